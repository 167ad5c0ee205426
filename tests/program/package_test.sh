#!/usr/bin/env bash
# The Debian package as a school's machine gets it: tools/package builds it;
# lintian, appstreamcli, desktop-file-validate and man find nothing to say
# about it; apt-get installs it; the installed program runs from /usr/bin and
# finds INFO.DOC where the package put it; apt-get purges it, and the machine
# has the packages it had before.
# Skipped (status 77): when not root (it installs the package), without the
# packaging tools (tools/deps package installs them), or when the package
# is already installed here (the test leaves that one alone).
# Usage: package_test.sh SOURCE_FOLDER OUTPUT_FOLDER
set -u
src=$1 out=$2
fail=0
bad() { echo "FAIL: $*"; fail=1; }

[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing the package needs root"; exit 77; }
for tool in dpkg-deb dpkg-shlibdeps dpkg-buildflags cpack rsvg-convert lintian appstreamcli \
            desktop-file-validate man readelf file apt-get; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "SKIP: $tool is not installed (tools/deps package installs it)"; exit 77; }
done
status=$(dpkg-query -W -f='${db:Status-Status}' vuridi-rezuruz 2>/dev/null)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
  echo "SKIP: vuridi-rezuruz is already on this machine ($status); the test leaves it as it is"
  exit 77
fi

rm -rf "$out" && mkdir -p "$out"
version=$(sed -n 's/^project(vuridi_rezuruz VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
arch=$(dpkg --print-architecture)

# --- Built by tools/package, in a folder of its own.
"$src/tools/package" --no-deps "$out/build" >"$out/build.log" 2>&1 ||
  { echo "FAIL: tools/package"; tail -n 40 "$out/build.log"; exit 1; }
deb="$out/build/vuridi-rezuruz_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "FAIL: no $deb:"; ls "$out/build"; exit 1; }
echo "built $(basename "$deb"), $(stat -c %s "$deb") bytes"

# --- Its fields: a section, a maintainer, the libraries the program links to.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = education ] || bad "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || bad "no Maintainer"
for lib in libc6 libsdl2-2.0-0 libpng16-16 libcups2 libstdc++6; do
  field Depends | grep -q "\b$lib\b" || bad "Depends lacks $lib: $(field Depends)"
done

# --- Its files: all under /usr, each where the program, man, the menus and
# the software centres look.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$out/files.txt"
outside=$(grep -v '^usr/' "$out/files.txt")
[ -z "$outside" ] || bad "files outside /usr: $outside"
sizes="16 22 24 32 48 64 128 256"
wanted="usr/bin/vuridi-rezuruz usr/share/vuridi-rezuruz/INFO.DOC
  usr/share/applications/vuridi-rezuruz.desktop
  usr/share/metainfo/org.tamikzidu.VuridiRezuruz.metainfo.xml
  usr/share/man/man1/vuridi-rezuruz.1.gz usr/share/man/fr/man1/vuridi-rezuruz.1.gz
  usr/share/doc/vuridi-rezuruz/copyright usr/share/doc/vuridi-rezuruz/changelog.gz
  usr/share/icons/hicolor/scalable/apps/vuridi-rezuruz.svg"
for size in $sizes; do wanted="$wanted usr/share/icons/hicolor/${size}x${size}/apps/vuridi-rezuruz.png"; done
for f in $wanted; do grep -qx "$f" "$out/files.txt" || bad "the package lacks /$f"; done

root="$out/root"
dpkg-deb -x "$deb" "$root"
for size in $sizes; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/vuridi-rezuruz.png"
  file "$png" | grep -q "PNG image data, $size x $size," || bad "icon ${size}x${size}: $(file -b "$png")"
done

# The program hardened as Debian's own: bound at start (bind now), read-only
# relocations, position-independent, stack protector and fortified calls.
program="$root/usr/bin/vuridi-rezuruz"
readelf -d "$program" | grep -q 'BIND_NOW' || bad "the program is not linked with -z now"
readelf -lW "$program" | grep -q 'GNU_RELRO' || bad "the program has no RELRO segment"
readelf -h "$program" | grep -q 'DYN' || bad "the program is not position-independent"
readelf -S "$program" | grep -q '\.symtab' && bad "the program is not stripped"
readelf --dyn-syms -W "$program" | grep -q '__stack_chk_fail' || bad "no stack protector"
readelf --dyn-syms -W "$program" | grep '_chk@' | grep -vq '__stack_chk_fail' ||
  bad "no fortified function (_FORTIFY_SOURCE)"

# --- lintian: no error and no warning (overrides are in the package, each
# with its reason).
lintian --fail-on error,warning "$deb" >"$out/lintian.txt" 2>&1
lintian_status=$?
grep -v '^running with root privileges' "$out/lintian.txt"
if [ $lintian_status != 0 ] || grep -q '^[EW]:' "$out/lintian.txt"; then bad "lintian (status $lintian_status)"; fi

# --- AppStream, the desktop entry, the manual pages.
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$out/appstream.txt" 2>&1 ||
  bad "appstreamcli validate: $(cat "$out/appstream.txt")"
grep -E '^[EW]:' "$out/appstream.txt" && bad "appstreamcli has warnings"
desktop-file-validate "$root/usr/share/applications/vuridi-rezuruz.desktop" >"$out/desktop.txt" 2>&1 ||
  bad "desktop-file-validate failed"
[ -s "$out/desktop.txt" ] && bad "desktop-file-validate: $(cat "$out/desktop.txt")"

# Each page renders without a word from groff, has its sections, and tells
# every option --help lists.
options=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || bad "--help lists no option"
check_page() {  # page, name, sections...
  local page=$1 name=$2; shift 2
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$out/$name.txt" 2>"$out/$name.err"
  [ -s "$out/$name.err" ] && bad "man warns on $name: $(cat "$out/$name.err")"
  for section in "$@"; do grep -qx "$section" "$out/$name.txt" || bad "$name has no section $section"; done
  for option in $options; do grep -q -- "$option" "$out/$name.txt" || bad "$name does not tell $option"; done
}
check_page "$root/usr/share/man/man1/vuridi-rezuruz.1.gz" man-en \
  NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES
check_page "$root/usr/share/man/fr/man1/vuridi-rezuruz.1.gz" man-fr \
  NOM SYNOPSIS DESCRIPTION OPTIONS "CODE DE RETOUR" FICHIERS EXEMPLES

# --- Installed by apt-get, then purged whatever happens, with the packages
# that install brought in and nothing else: the list is taken right around
# the install (which holds the dpkg lock), so a package another command
# installs meanwhile is left alone.
installed() { dpkg-query -W -f='${db:Status-Status} ${binary:Package}\n' | awk '$1 == "installed" {print $2}' | sort; }
: >"$out/brought.txt"
purge() {
  local brought
  brought=$(grep -vx 'vuridi-rezuruz\(:[a-z0-9]*\)\?' "$out/brought.txt" || true)
  [ -n "$brought" ] && echo "purging what the package brought in: $brought"
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 vuridi-rezuruz $brought \
    >"$out/purge.log" 2>&1 || { echo "FAIL: apt-get purge"; cat "$out/purge.log"; fail=1; }
  installed >"$out/after.txt"
  local left
  left=$(comm -12 "$out/brought.txt" "$out/after.txt")
  [ -z "$left" ] || { echo "FAIL: still installed after the purge: $left"; fail=1; }
  [ -e /usr/bin/vuridi-rezuruz ] || [ -e /usr/share/vuridi-rezuruz ] && { echo "FAIL: files left after purge"; fail=1; }
}
trap 'purge; exit $fail' EXIT
installed >"$out/before.txt"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" \
  >"$out/install.log" 2>&1 || { echo "FAIL: apt-get install"; cat "$out/install.log"; fail=1; }
installed >"$out/installed.txt"
comm -13 "$out/before.txt" "$out/installed.txt" >"$out/brought.txt"
[ "$fail" = 0 ] || exit
echo "installed: $(dpkg-query -W -f='${Package} ${Version} ${db:Status-Status}' vuridi-rezuruz)"

[ "$(/usr/bin/vuridi-rezuruz --version)" = "vuridi-rezuruz $version" ] || bad "--version: $(/usr/bin/vuridi-rezuruz --version)"
[ "$(man -w vuridi-rezuruz 2>&1)" = /usr/share/man/man1/vuridi-rezuruz.1.gz ] || bad "man -w: $(man -w vuridi-rezuruz 2>&1)"
[ "$(man -L fr -w vuridi-rezuruz 2>&1)" = /usr/share/man/fr/man1/vuridi-rezuruz.1.gz ] ||
  bad "man -L fr -w: $(man -L fr -w vuridi-rezuruz 2>&1)"

# The installed program, from a folder without INFO.DOC: the menu's
# information item shows INFO.DOC's first page and prints it whole, then the
# last item shows the final report, printed too.
run="$out/run"
mkdir -p "$run"
cat >"$run/info_and_report.script" <<'EOF'
# Title and notice; the information item (tenth); its first page; Esc; the
# item again and I prints INFO.DOC; Esc; the last item and I prints the
# final report; Esc leaves.
key Enter
key Enter
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Enter
key Enter
key Esc
key Enter
key I
key Esc
key Down
key Enter
key I
key Esc
EOF
(cd "$run" && timeout 60 /usr/bin/vuridi-rezuruz --headless --seed 1 --clock "2026-12-22 09:05" \
   --script info_and_report.script --printer file:printed.txt --trace trace.txt \
   >stdout.txt 2>stderr.txt)
run_status=$?
echo "the installed program: status $run_status, $(wc -l <"$run/printed.txt" 2>/dev/null || echo 0) lines printed"
[ $run_status = 0 ] || bad "the installed program ended with status $run_status: $(cat "$run/stderr.txt")"
grep -q 'TAMIK ZIDU  -  VURIDI REZURUZ' "$run/trace.txt" || bad "the information screen did not show INFO.DOC"
grep -q 'Il manque un fichier' "$run/trace.txt" && bad "the installed program did not find INFO.DOC"
for line in '                    TAMIK ZIDU  -  VURIDI REZURUZ' '  CREDITS ET LICENCES' \
            '                              Fin du document.' 'Vuridi Rezuruz .* Début : 9h 5mn' \
            'Taux global :'; do
  grep -q -- "$line" "$run/printed.txt" || bad "the printed file lacks: $line"
done
exit $fail
