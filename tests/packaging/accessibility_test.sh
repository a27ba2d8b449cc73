#!/usr/bin/env bash
# The installed program as a screen reader reads it: installs the build into a temporary prefix and
# runs accessibility_test.py on a virtual display (Xvfb) with a session bus of its own.
#   accessibility_test.sh <build dir>
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; echo "FAIL: cmake --install failed"; exit 1; }

# Two virtual displays started at the same moment can pick the same number: a display, a bus
# or a window manager that did not come up is tried once more; a program that fails is not.
# TMPDIR keeps xvfb-run's own folder in ours, also when it is stopped by the timeout.
for attempt in 1 2; do
  run="$tmp/run$attempt"
  TMPDIR="$tmp" timeout -k 5 100 xvfb-run -a -e "$tmp/xvfb$attempt.log" -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- /usr/bin/python3 "$here/accessibility_test.py" "$prefix/bin/vaylodiary" "$run" </dev/null
  status=$?
  [ -e "$run/started" ] && exit "$status"
  echo "the virtual display, a bus or the window manager did not start (attempt $attempt, exit status $status):"
  cat "$tmp/xvfb$attempt.log" 2>/dev/null
done
echo "FAIL: twice no virtual display with its buses and window manager could be started (see above)"
exit 1
