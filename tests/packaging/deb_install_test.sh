#!/usr/bin/env bash
# Builds the .deb from a finished build, unpacks it into a scratch root and
# plays the installed game from there: it must find its own files beside its
# binary (a changed level in the scratch root shows), and the metadata must
# validate.  Usage: deb_install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/pellume-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "deb test: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image libsdl2-ttf libsdl2-mixer libsqlite3 fonts-mplus fonts-ipaexfont-gothic; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

dpkg -x "$deb" "$work/root"
root=$work/root/usr
[[ -x $root/bin/pellume ]] || fail "no usr/bin/pellume in the package"
for f in share/pellume/resources/CSV/StageListData.csv share/pellume/generated/ejdict.sqlite3 \
         share/pellume/generated/ejdict.sqlite3.LICENSE.txt share/icons/hicolor/scalable/apps/pellume.svg \
         share/icons/hicolor/256x256/apps/pellume.png share/doc/pellume/LICENSE share/doc/pellume/NOTICE.md; do
  [[ -s $root/$f ]] || fail "missing $f"
done
desktop-file-validate "$root"/share/applications/*.desktop
appstreamcli validate --no-net --explain "$root"/share/metainfo/*.metainfo.xml >"$work/appstream.log" ||
  { cat "$work/appstream.log" >&2; fail "metainfo does not validate"; }

"$root/bin/pellume" --version | grep -qx 'pellume [0-9.]*' || fail "--version"
LANG=ja_JP.UTF-8 LANGUAGE= LC_ALL= "$root/bin/pellume" --help | grep -q '使い方\|英単語パズル' || fail "--help in Japanese"

# The installed game reads the installed level, not the build tree's.
sed -i '2s/.*/Z,A,P,+,/' "$root/share/pellume/resources/CSV/stage1.csv"
script=$work/script.jsonl
printf '%s\n' '{"op":"load","scene":"GameScenePortrait","level":1}' '{"op":"state"}' '{"op":"quit"}' >"$script"
out=$("$root/bin/pellume" --screenshot "$work/shot.png" --script "$script" --data-dir "$work/data" --lang en --no-ads)
grep -q '"Z A P \."' <<<"$out" || fail "the installed level was not read: $out"
[[ $(stat -c %s "$work/shot.png") -gt 10000 ]] || fail "no screenshot"
echo "deb test: $(basename "$deb") installs, validates and plays"
