#!/usr/bin/env bash
# The Debian package built with cpack from this build: its name, version, files and declared
# dependencies, and the program unpacked from it starts offscreen and draws its first frame.
# Every Qt plugin and QML module that run loads belongs to a package the .deb depends on.
#   deb_test.sh <build dir> <app id> <version>
set -uo pipefail
build="$1" id="$2" version="$3"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log"; echo "FAIL: cpack failed"; exit 1; }
deb="$tmp/out/vaylodiary_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$tmp/out"; echo "FAIL: no $deb"; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = vaylodiary ] || fail "the package is not named vaylodiary"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version)"

contents="$(dpkg-deb --contents "$deb" | awk '{print $NF}')"
for f in usr/bin/vaylodiary "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
         "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/icons/hicolor/48x48/apps/$id.png" \
         "usr/share/icons/hicolor/64x64/apps/$id.png" "usr/share/icons/hicolor/128x128/apps/$id.png" \
         "usr/share/icons/hicolor/256x256/apps/$id.png"; do
  grep -qx "\./$f" <<<"$contents" || fail "the package does not hold /$f"
done
grep -v '/$' <<<"$contents" | grep -v '^\./usr/' && fail "the package holds files outside /usr"

depends="$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ *(.*//')"
# Worked out from the program's libraries, and the QML modules it loads.
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6qml6 libqt6quick6 libsqlite3-0 \
         qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml qml6-module-qtqml-workerscript \
         qml6-module-qtquick-layouts; do
  grep -qx "$p" <<<"$depends" || fail "the package does not depend on $p (Depends: $(dpkg-deb -f "$deb" Depends))"
done

# Built on Qt's private API: the package asks for exactly the Qt ABI this machine's Qt provides.
abi="$(dpkg-query -W -f '${Provides}' libqt6qml6 | tr ',' '\n' | grep -o 'qt6-declarative-abi (= [^)]*)')"
[ -n "$abi" ] || fail "libqt6qml6 provides no qt6-declarative-abi"
dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//' | grep -qxF "$abi" \
  || fail "the package does not depend on $abi (Depends: $(dpkg-deb -f "$deb" Depends))"

dpkg-deb -x "$deb" "$tmp/root"
program="$tmp/root/usr/bin/vaylodiary"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version 2>&1)" || fail "the unpacked program's --version exited with $?"
[ "$out" = "Vaylo Diary $version" ] || fail "the unpacked program's --version printed '$out'"

# A first start in a home of its own: the real user's diary is never touched.
home="$tmp/home"
mkdir -p "$home"
HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
  QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_DEBUG_PLUGINS=1 QML_IMPORT_TRACE=1 \
  "$program" --quit-after-first-frame >"$tmp/run.out" 2>"$tmp/run.err"
status=$?
[ "$status" -eq 0 ] || { tail -20 "$tmp/run.err"; fail "the unpacked program exited with $status"; }
grep -qF "drew its first screen" "$tmp/run.out" || fail "the unpacked program drew no first frame: $(cat "$tmp/run.out")"
[ -f "$home/data/Vaylo/Vaylo Diary/vaylodiary.db" ] || fail "the unpacked program's first start made no diary"

# Each Qt plugin and QML module it loaded, by the Debian package that holds it.
loaded="$( (grep '" loaded library' "$tmp/run.err"; grep 'qmldir' "$tmp/run.err") \
  | grep -o '/usr/lib/[^" ]*/qt6/\(plugins\|qml\)/[^" ]*\(\.so\|/qmldir\)' | sort -u)"
[ -n "$loaded" ] || fail "the run shows no loaded Qt plugin or QML module"
for f in $loaded; do
  owner="$(dpkg -S "$f" 2>/dev/null | head -1 | cut -d: -f1)"
  [ -n "$owner" ] || { fail "$f belongs to no Debian package"; continue; }
  grep -qx "$owner" <<<"$depends" || fail "the program loads $f of $owner, which the package does not depend on"
done

[ "$failures" -eq 0 ] && echo "Debian package: all checks passed"
exit $((failures > 0))
