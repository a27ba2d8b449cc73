#!/usr/bin/env bash
# The evening reminder and one diary window, as real processes on a private session bus with a
# stand-in notification service (python3-dbusmock), the clock set with faketime:
#   - `--remind` with no notification service: nothing shown, nothing written, it ends;
#   - `--remind` before the time, or on a day already recorded: no notification, nothing written;
#   - `--remind` at the time on a day not recorded: the notification (app name, title, body, action),
#     still nothing written; its action starts the diary, which then owns its name on the bus;
#   - `--remind` with the diary open leaves the reminder to it;
#   - a second start shows the first diary (which answers on the bus) and ends; a minimised
#     window comes back, in front.
#   reminder_test.sh <program>
set -uo pipefail
program="$1"
# On a display of its own (for the window a second start raises) and a session bus of its own.
if [ -z "${VAYLO_REMINDER_TEST_BUS:-}" ]; then
  exec env VAYLO_REMINDER_TEST_BUS=1 xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi
py=/usr/bin/python3
app_id=example.vaylodiary.VayloDiary
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software TZ=Europe/London
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
data="$XDG_DATA_HOME/Vaylo/Vaylo Diary"

bus_owner_pid() {
  "$py" - "$1" <<'PY'
import dbus, sys
bus = dbus.SessionBus()
name = sys.argv[1]
if not bus.name_has_owner(name):
    sys.exit(1)
print(int(bus.get_object('org.freedesktop.DBus', '/org/freedesktop/DBus').GetConnectionUnixProcessID(name)))
PY
}
wait_for() {   # wait_for <seconds> <command...>
  local tries=$(($1 * 10)); shift
  for ((i = 0; i < tries; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
# The program at a moment of the clock (libfaketime): at <"2025-03-05 20:01:00"> <command...>.
# The faketime wrapper would wait for every process that inherits its pipe, the diary the
# reminder starts among them; the library alone does not.
faketime_lib="$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)"
[ -n "$faketime_lib" ] || { echo "FAIL: libfaketime is not installed (scripts/install-deps installs faketime)"; exit 1; }
# A program built with AddressSanitizer accepts the library loaded before its runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
at() { local moment="$1"; shift; env LD_PRELOAD="$faketime_lib" FAKETIME="@$moment" "$@"; }
# The same within <seconds>: within <seconds> <moment> <command...>.
within() { local secs="$1" moment="$2"; shift 2; timeout "$secs" env LD_PRELOAD="$faketime_lib" FAKETIME="@$moment" "$@"; }
# Running, not ended (an ended child stays a zombie until waited for).
alive() { [ -e "/proc/$1" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status"; }
notify_count() { grep -c ' Notify ' "$work/notify.log" 2>/dev/null || true; }
# Every file of the diary's folder with its bytes and times.
folder_state() { (cd "$data" && find . -type f -exec stat -c '%n %s %Y %i' {} + -exec sha256sum {} + | sort); }


# A diary begun on 3 March 2025, two weeks long, with the reminder on at 20:00.
"$program" --quit-after-first-frame >/dev/null 2>&1 || fail "the diary did not start to make its files"
[ -f "$data/vaylodiary.db" ] || { echo "FAIL: no database at $data"; exit 1; }
start_ms=$(($(date -d '2025-03-03 10:00:00' +%s) * 1000))
cat >"$data/brenlow.json" <<JSON
{"store": "brenlow", "version": 1, "values": {
  "diaryNumber": {"type": "int", "value": 1},
  "start_date": {"type": "dateTime", "value": $start_ms},
  "currentDiaryDuration": {"type": "int", "value": 2},
  "saveSymptoms": {"type": "textList", "value": ["Exhaustion", "PENE"]},
  "saveEnergyDomain": {"type": "bool", "value": false},
  "sleepPerNight": {"type": "int", "value": 8},
  "estimatedBaseline": {"type": "int", "value": 40},
  "additionalSymptoms": {"type": "textList", "value": []},
  "disclaimerShown": {"type": "bool", "value": true},
  "eveningReminder": {"type": "bool", "value": true},
  "eveningReminderTime": {"type": "int", "value": 1200}}}
JSON
all_low="$(printf 'low,%.0s' $(seq 47))low"
sqlite3 "$data/vaylodiary.db" \
  "INSERT INTO vaylo_settings VALUES (1, 'startDate', '3/2/2025'), (1, 'savedSymptoms', 'Exhaustion,PENE'), (1, 'estimatedBaseline', '40');
   INSERT INTO vaylo_diary_data (diaryNumber, dateRecorded, segments, dayComplete) VALUES (1, 2, '$all_low', 'yes');"
touch -d '2025-01-01 12:00' "$data"/*
before="$(folder_state)"

# With no notification service on the bus: nothing shown, nothing written, and the program ends.
out="$(within 20 '2025-03-05 20:01:00' "$program" --remind 2>&1)" || fail "--remind with no notification service exited with $?: $out"
[ "$(folder_state)" = "$before" ] || fail "--remind with no notification service changed the diary's files"

"$py" -m dbusmock --template notification_daemon -l "$work/notify.log" >"$work/mock.out" 2>&1 &
pids+=($!)
wait_for 15 bus_owner_pid org.freedesktop.Notifications || { echo "FAIL: the notification stand-in did not start"; exit 1; }

# Before the time, and on day 2 (recorded): nothing.
for moment in '2025-03-05 19:00:00' '2025-03-04 20:05:00'; do
  within 20 "$moment" "$program" --remind || fail "--remind at $moment exited with $?"
done
[ "$(notify_count)" -eq 0 ] || fail "a notification came before the time or on a recorded day: $(cat "$work/notify.log")"
[ "$(folder_state)" = "$before" ] || fail "--remind without a notification changed the diary's files"

# At the time on day 3, not recorded: the notification, and it waits for its action.
at '2025-03-05 20:01:00' "$program" --remind >"$work/remind.out" 2>&1 &
remind=$!
pids+=($remind)
wait_for 15 grep -q ' Notify ' "$work/notify.log" || fail "no notification at the time on a day not recorded"
line="$(grep ' Notify ' "$work/notify.log" | head -1)"
for wanted in '"Vaylo Diary" 0 "example.vaylodiary.VayloDiary" "Vaylo Diary" "Today is not recorded yet."' \
              '["record-today", "Record today"]' '"desktop-entry": "example.vaylodiary.VayloDiary"'; do
  grep -qF -- "$wanted" <<<"$line" || fail "the notification lacks $wanted: $line"
done
sleep 0.5
alive "$remind" || fail "--remind ended while its notification's action could still be chosen"
[ "$(folder_state)" = "$before" ] || fail "--remind with its notification changed the diary's files"

# The action: the diary starts (on today's page) and the reminder-only program ends.
"$py" - <<'PY'
import dbus
mock = dbus.SessionBus().get_object('org.freedesktop.Notifications', '/org/freedesktop/Notifications')
mock.EmitSignal('', 'ActionInvoked', 'us', [dbus.UInt32(1), 'record-today'], dbus_interface='org.freedesktop.DBus.Mock')
PY
wait_for 20 bus_owner_pid "$app_id" || fail "the notification's action did not start the diary"
diary="$(bus_owner_pid "$app_id")"
[ -n "$diary" ] && pids+=("$diary")
wait_for 10 sh -c "[ ! -e /proc/$remind ] || grep -q '^State:[[:space:]]*Z' /proc/$remind/status" || fail "--remind did not end after its action"

# With the diary open, --remind leaves the reminder to it.
count="$(notify_count)"
within 20 '2025-03-05 20:02:00' "$program" --remind || fail "--remind with the diary open exited with $?"
[ "$(notify_count)" -eq "$count" ] || fail "--remind sent a second notification beside the open diary"

# A second start shows the first and ends; the first keeps its name.
out="$(within 30 '2025-03-05 20:03:00' "$program" 2>&1)" || fail "a second start exited with $?: $out"
grep -qF "already open" <<<"$out" || fail "a second start did not say the diary is open: $out"
out="$(within 30 '2025-03-05 20:03:00' "$program" --record-today 2>&1)" || fail "a second start with --record-today exited with $?: $out"
[ "$(bus_owner_pid "$app_id")" = "$diary" ] || fail "the first diary no longer owns its name"
alive "$diary" || fail "the first diary ended"

# On the display, with a window manager: the first window minimised, a second start brings it back
# in front.
kill "$diary" 2>/dev/null
wait_for 10 sh -c "! $py -c 'import dbus,sys; sys.exit(0 if dbus.SessionBus().name_has_owner(\"$app_id\") else 1)'" \
  || fail "the diary did not end"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
env -u QT_QPA_PLATFORM "$program" >"$work/window.out" 2>&1 &
first=$!
pids+=($first)
window="$(timeout 20 xdotool search --sync --onlyvisible --pid "$first" 2>/dev/null | tail -1)"
if [ -z "$window" ]; then
  fail "the diary's window did not show: $(cat "$work/window.out")"
else
  hidden() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
  xdotool windowminimize "$window"
  wait_for 5 hidden || fail "the window could not be minimised for the check"
  out="$(timeout 30 env -u QT_QPA_PLATFORM "$program" 2>&1)" || fail "a second start beside a window exited with $?: $out"
  wait_for 5 sh -c "! xprop -id $window _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN" \
    || fail "a second start did not bring the minimised window back"
  wait_for 5 sh -c "[ \"\$(xdotool getactivewindow)\" = $window ]" || fail "the first window is not in front after a second start"
  [ "$(xdotool search --onlyvisible --class vaylodiary 2>/dev/null | wc -l)" -le 1 ] || fail "a second window opened"
fi

[ "$failures" -eq 0 ] && echo "reminder and one window: all checks passed"
exit $((failures > 0))
