#!/usr/bin/env bash
# The install step on a staging root: `cmake --install` of a build with DESTDIR, HOME and the
# documents folder in a scratch folder, the user data for the current user; then the staged
# machine settings, the copies (stat against the placed files) and the desktop entries
# (desktop-file-validate), a second install over a changed copy, and the uninstall.
#
# Usage: check_install.sh <build folder> <scratch folder>
# Run as root, the install runs as "nobody": the user data of one person is never installed by
# root (the install step refuses it), and the copies must belong to whoever installs.
set -uo pipefail
build=$(realpath "$1")
rm -rf "$2" && mkdir -p "$2" || exit 1
scratch=$(realpath "$2")
stage=$scratch/stage
home=$scratch/home
docs=$home/Documents
mkdir -p "$home"

fail() {
  echo "FAIL: $*"
  [ -f "$scratch/install.log" ] && tail -n 30 "$scratch/install.log"
  exit 1
}

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
major=$(sed -n 's/^CMAKE_PROJECT_VERSION_MAJOR:STATIC=//p' "$build/CMakeCache.txt")
version=$major.0.0
installed=$stage$prefix/share/drainwright
user=$docs/KELDMARROW/DRAIN\ WRIGHT/$version

as=()
if [ "$(id -u)" = 0 ]; then
  if ! setpriv --reuid=65534 --regid=65534 --clear-groups test -r "$build/cmake_install.cmake"; then
    echo "the build tree is not readable by an unprivileged user: skipped"
    exit 77
  fi
  chown -R 65534:65534 "$scratch"
  # cmake --install writes its manifest into the build tree at the end.
  touch "$build/install_manifest.txt"
  owner=$(stat -c %u:%g "$build/install_manifest.txt")
  chown 65534:65534 "$build/install_manifest.txt"
  trap 'chown "$owner" "$build/install_manifest.txt"' EXIT
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
installer=$("${as[@]}" id -un)

in_scratch() {
  env -u DW_CONFIG_HOME DESTDIR="$stage" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DOCUMENTS_DIR="$docs" \
    DW_INSTALL_SCOPE=user "$@"
}
run_install() { in_scratch "$@" "${as[@]}" cmake --install "$build" > "$scratch/install.log" 2>&1; }

# No lock file of the settings store stays in the stage or the home the install ran in.
no_lock_left() {
  local left
  left=$(find "$scratch" -name '*.lock' -print)
  [ -z "$left" ] || fail "lock files left after $1: $left"
}

# 1. A first install.
run_install || fail "the first install failed"
grep -q "installation of this version: new" "$scratch/install.log" || fail "the probe did not say new"
settings=$stage/etc/drainwright/registry.txt
[ -f "$settings" ] || fail "no staged machine settings at $settings"
no_lock_left "the first install"
for key in "DWLAYOUTER\\$version" "RAVID\\${version}N" "DWSHAFT\\${version}N" "DRAIN WRIGHT\\$version" \
           "DWCONDUIT\\${version}N" "DWPLOTDESK\\$version" "DWSWITCHER\\$version"; do
  section=$(h="[SOFTWARE\\KELDMARROW\\$key]" awk '$0 == ENVIRON["h"] {on = 1; next} /^\[/ {on = 0} on' "$settings")
  grep -qxF "\"install_path\"=sz:\"$prefix/share/drainwright/\"" <<< "$section" || fail "$key: install_path"
  grep -qxF "\"userdata_path\"=sz:\"$user/\"" <<< "$section" || fail "$key: userdata_path"
done

count=0
while IFS= read -r -d '' placed; do
  relative=${placed#"$installed"/}
  copy=$user/$relative
  [ -f "$copy" ] || fail "$relative was not copied to the user data folder"
  [ "$(stat -c '%U %a %Y' "$copy")" = "$(stat -c '%U %a %Y' "$placed")" ] ||
    fail "$relative: copy $(stat -c '%U %a %Y' "$copy"), placed $(stat -c '%U %a %Y' "$placed")"
  [ "$(stat -c %U "$copy")" = "$installer" ] || fail "$relative does not belong to $installer"
  cmp -s "$copy" "$placed" || fail "$relative differs from the placed file"
  count=$((count + 1))
done < <(find "$installed/support" "$installed/form" "$installed/sample" "$installed/sheet" -type f -print0)
[ "$count" -gt 0 ] || fail "no user data was installed"
[ -e "$user/bin" ] || [ -n "$(find "$user" -name 'DrainWright' -print -quit)" ] && fail "a program was copied"
[ "$(find "$user" -type f | wc -l)" -eq "$count" ] || fail "the user data folder holds other files"

for entry in "$stage$prefix"/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
done

# The desktop's view of the install: an entry for each of the seven programs, each icon an
# installed file, each file type an entry claims defined by an installed package (or by the
# desktop's own), and a file of each family recognised as its type once the package's caches are
# made (a staged install leaves that to the package: it is done here on the stage).
share=$stage$prefix/share
for program in DrainWright Ravid dwlayouter dwconduit dwshaft dwswitcher dwplotdesk; do
  entry=$share/applications/$program.desktop
  [ -f "$entry" ] || fail "no desktop entry for $program"
  grep -qx "Exec=$program\( %f\)\?\( .*\)\?" "$entry" || fail "$program: Exec does not start $program"
  [ -x "$stage$prefix/bin/$program" ] || fail "$program: not installed in bin"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -n "$icon" ] || fail "$program: no Icon="
  [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$program: icon $icon is not installed"
  xmllint --noout "$share/icons/hicolor/scalable/apps/$icon.svg" || fail "$program: icon $icon is no SVG"
  for type in $(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' '); do
    grep -qs "type=\"$type\"" "$share"/mime/packages/*.xml /usr/share/mime/packages/freedesktop.org.xml ||
      fail "$program claims $type, which no package defines"
  done
done
for package in "$share"/mime/packages/*.xml; do
  xmllint --noout "$package" || fail "$package is not well-formed"
done
"${as[@]}" update-mime-database "$share/mime" > "$scratch/mime.log" 2>&1 || fail "update-mime-database on the stage failed: $(cat "$scratch/mime.log")"
samples=$scratch/samples
mkdir -p "$samples"
while read -r name type; do
  printf '<?xml version = "1.0" encoding = "SHIFT-JIS"?>\r\n<pipedata>\r\n</pipedata>\r\n' > "$samples/$name"
  [ "$type" = application/vnd.hp-hpgl ] && printf 'IN;SP1;PU0,0;PD100,100;\n' > "$samples/$name"
  found=$(XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$scratch/nodata" XDG_CURRENT_DESKTOP=GNOME \
            xdg-mime query filetype "$samples/$name" 2>/dev/null)
  [ "$found" = "$type" ] || fail "xdg-mime gives '$found' for $name, not $type"
done <<'SAMPLES'
plan.hxx application/x-drainwright-hxx
plan.hxf application/x-drainwright-hxf
plan.phxf application/x-drainwright-phxf
web.hxw application/x-drainwright-hxw
sample.hxd application/x-drainwright-hxd
sample.hxdx application/x-drainwright-hxdx
standard.hxs application/x-drainwright-hxs
standard.hxm application/x-drainwright-hxm
other.kdp application/x-keldmarrow-kdp
page1.plt application/vnd.hp-hpgl
SAMPLES
# The help pages of every program in both languages.
for lang in ja en; do
  for page in drainwright ravid dwlayouter dwconduit dwshaft dwswitcher dwplotdesk; do
    [ -f "$share/help/$lang/drainwright/$page.html" ] || fail "no help page $lang/$page.html"
  done
done

# 2. Again, over a copy the user changed: the user's file stays, the new one takes a free name.
echo "mine" > "$user/support/hxsys.ini"
touch -d '2001-01-01' "$user/support/hxsys.ini"
DW_INSTALL_COLLISION=rename run_install || fail "the second install failed"
[ "$(cat "$user/support/hxsys.ini")" = "mine" ] || fail "the user's changed file was overwritten"
cmp -s "$user/support/hxsys(1).ini" "$installed/support/hxsys.ini" || fail "no hxsys(1).ini beside the user's file"
[ "$(find "$user" -name '*(1)*' | wc -l)" -eq 1 ] || fail "unchanged copies were not overwritten in place"
no_lock_left "the second install"

# 3. The uninstall deletes the user data when asked to.
in_scratch "${as[@]}" "$stage$prefix/lib/drainwright/dwsetup" uninstall --delete-user-data --stage "$stage" \
  > "$scratch/uninstall.log" 2>&1 || fail "the uninstall failed"
[ ! -e "$docs/KELDMARROW" ] || fail "the user data folder is still there"
[ -d "$docs" ] || fail "the documents folder went too"
no_lock_left "the uninstall"
echo "install step checked: $count user data files"
