#!/usr/bin/env bash
# An install into a temporary prefix puts every file in its place, and the files agree on one app
# id: the desktop entry starts the installed program and names the installed icon, the metainfo
# launches the desktop entry.
#   install_test.sh <build dir> <app id> <version>
set -uo pipefail
build="$1" id="$2" version="$3"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install failed"; exit 1; }

expected=(
  bin/vaylodiary
  "share/applications/$id.desktop"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/icons/hicolor/48x48/apps/$id.png"
  "share/icons/hicolor/64x64/apps/$id.png"
  "share/icons/hicolor/128x128/apps/$id.png"
  "share/icons/hicolor/256x256/apps/$id.png"
  "share/metainfo/$id.metainfo.xml"
)
for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
# Nothing else: no test, benchmark or library of the build lands in the prefix.
extra="$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))"
[ -z "$extra" ] || fail "more than the app is installed: $extra"

[ -x "$prefix/bin/vaylodiary" ] || fail "bin/vaylodiary is not executable"
file -b "$prefix/bin/vaylodiary" | grep -q '^ELF' || fail "bin/vaylodiary is not a program"
for size in 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file -b "$png" | grep -q "PNG image data, $size x $size," || fail "the ${size}x${size} icon is $(file -b "$png")"
done
file -b "$prefix/share/icons/hicolor/scalable/apps/$id.svg" | grep -q 'SVG' || fail "the scalable icon is not an SVG"

desktop="$prefix/share/applications/$id.desktop"
grep -qx "Name=Vaylo Diary" "$desktop" || fail "the desktop entry is not named Vaylo Diary"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "the desktop entry starts '$exec_line', which is not installed"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\" date=\"[0-9-]*\">" "$metainfo" || fail "the metainfo has no release $version"
grep -q '@[A-Z_]*@' "$metainfo" && fail "the metainfo holds unfilled values: $(grep -o '@[A-Z_]*@' "$metainfo" | sort -u)"

[ "$failures" -eq 0 ] && echo "install: all checks passed"
exit $((failures > 0))
