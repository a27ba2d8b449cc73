#!/usr/bin/env bash
# The program's command line: --help and --version answer without a display, an unknown option
# is refused, and without any display the program says so in one line instead of Qt's plugin error.
#   command_line_test.sh <program> <version>
set -uo pipefail
program="$1" version="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

out="$(no_display "$program" --help 2>&1)" || fail "--help exited with $?"
for wanted in "Usage:" "--help" "--version" "energy-limiting chronic illness"; do
  grep -qF -- "$wanted" <<<"$out" || fail "--help does not show '$wanted': $out"
done

out="$(no_display "$program" --version 2>&1)" || fail "--version exited with $?"
[ "$out" = "Vaylo Diary $version" ] || fail "--version printed '$out', not 'Vaylo Diary $version'"

out="$(no_display "$program" 2>&1)" && fail "without a display the program exited with 0"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "without a display it printed more than one line: $out"
grep -qF "QT_QPA_PLATFORM=offscreen" <<<"$out" || fail "without a display it does not say how to run offscreen: $out"
grep -qi "plugin" <<<"$out" && fail "without a display Qt's plugin message shows: $out"

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
out="$(HOME="$home" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen "$program" --no-such-option 2>&1)" \
  && fail "an unknown option was accepted"
grep -qF "Unknown option 'no-such-option'" <<<"$out" || fail "an unknown option is not named: $out"
[ ! -e "$home/data" ] || fail "an unknown option still opened the diary"

# Qt's own options reach Qt: a platform chosen on the command line is a display.
out="$(no_display env HOME="$home" XDG_DATA_HOME="$home/data" QT_QUICK_BACKEND=software \
       "$program" -platform offscreen -reverse --quit-after-first-frame 2>&1)" \
  || fail "with Qt's options -platform offscreen -reverse it exited with $?: $out"
grep -qF "drew its first screen" <<<"$out" || fail "with Qt's options it drew no first frame: $out"

[ "$failures" -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
