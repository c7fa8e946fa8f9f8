#!/usr/bin/env bash
# tools/install-deps.sh against a pretend machine: dpkg-query, apt-get, locale and id on a PATH
# of their own answer from the case's files, and apt-get notes every call that would change the
# machine. Each case says what is installed, which packages apt would remove to install a
# package, and which apt calls (and exit status) must follow; a removal must never happen but
# for the headless LibreOffice packages the desktop build replaces.
set -u
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../install-deps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin="$work/bin"
mkdir -p "$bin"

cat > "$bin/dpkg-query" <<'FAKE'
#!/bin/sh
# dpkg-query -W -f='${Status}' <package>
for p; do :; done
grep -qx "$p" "$PRETEND/installed" && printf 'install ok installed'
exit 0
FAKE
cat > "$bin/apt-get" <<'FAKE'
#!/bin/sh
# A simulation (-s) prints a Remv line for each package named for removal ("name-") and for each
# package that conflicts lines of $PRETEND/conflicts ("<package> <what it removes>") name.
for a; do
  if [ "$a" = -s ]; then
    for p; do
      case "$p" in
        -*) ;;
        *-) echo "Remv ${p%-} [1.0]" ;;
        *) awk -v p="$p" '$1 == p { print "Remv " $2 " [1.0]" }' "$PRETEND/conflicts" ;;
      esac
    done
    exit 0
  fi
done
echo "apt-get $*" >> "$PRETEND/calls"
# A machine without its package sources: the case's "fails" file names the apt command that
# ends as apt ends when it cannot fetch (update or install).
if [ -f "$PRETEND/fails" ] && [ "$(cat "$PRETEND/fails")" = "$1" ]; then
  echo "E: Failed to fetch http://deb.debian.org/debian/pool/main/x/xclip/xclip_0.13-2_amd64.deb  Temporary failure resolving 'deb.debian.org'" >&2
  exit 100
fi
exit 0
FAKE
printf '#!/bin/sh\necho ja_JP.utf8\n' > "$bin/locale"
printf '#!/bin/sh\necho 0\n' > "$bin/id"
chmod +x "$bin"/*

failures=0
# run <case> <expected status> <missing packages> <extra installed> <conflicts> <expected calls>
#     [<apt command that fails> [<script's arguments>...]]
run() {
  local name=$1 status=$2 missing=$3 extra=$4 conflicts=$5 expected=$6 fails=${7:-}
  shift $(($# < 7 ? $# : 7))
  local case_dir="$work/$name"
  mkdir -p "$case_dir"
  "$script" --list | grep -vxF -f <(printf '%s\n' $missing) > "$case_dir/installed"
  printf '%s\n' $extra >> "$case_dir/installed"
  printf '%s\n' "$conflicts" > "$case_dir/conflicts"
  if [ -n "$fails" ]; then echo "$fails" > "$case_dir/fails"; fi
  : > "$case_dir/calls"
  PRETEND="$case_dir" PATH="$bin:$PATH" "$script" "$@" > "$case_dir/out" 2>&1
  local code=$?
  local calls
  calls=$(grep -v '^apt-get update' "$case_dir/calls")
  # The help and a refused option touch nothing, not even apt's lists.
  if [ $# -gt 0 ]; then calls=$(cat "$case_dir/calls"); fi
  if [[ $code != "$status" || "$calls" != "$expected" ]]; then
    echo "FAIL $name: status $code (expected $status)"
    echo "  apt calls:"; sed 's/^/    /' <<< "$calls"
    echo "  expected:"; sed 's/^/    /' <<< "$expected"
    echo "  output:"; sed 's/^/    /' "$case_dir/out"
    failures=$((failures + 1))
  fi
}

# says <case> <line>...: the case's output holds each line.
says() {
  local name=$1 line
  shift
  for line; do
    if ! grep -qF -- "$line" "$work/$name/out"; then
      echo "FAIL $name: the output does not say \"$line\":"
      sed 's/^/    /' "$work/$name/out"
      failures=$((failures + 1))
    fi
  done
}

# The headless LibreOffice of earlier versions: one transaction installs the desktop build and
# takes the headless packages away, nothing else.
run headless-replaced 0 "libreoffice-calc libreoffice-gtk3" "libreoffice-calc-nogui libreoffice-core-nogui" "" \
  "apt-get install -y -q --no-install-recommends libreoffice-calc libreoffice-gtk3 libreoffice-calc-nogui- libreoffice-core-nogui-"
# A desktop LibreOffice Calc with another front end counts as present: apt is not called.
run desktop-calc-present 0 "libreoffice-gtk3" "libreoffice-kf5" "" ""
# A missing package that removes nothing is installed so that apt may remove nothing.
run plain-missing 0 "hp2xx xclip" "" "" "apt-get install -y -q --no-install-recommends --no-remove xclip hp2xx"
# A package that would take away one of the person's: not installed, named with what it would
# remove and the command to install it by hand; the others are installed.
run conflict-reported 1 "hp2xx xclip" "" "xclip xsel-desktop" \
  "apt-get install -y -q --no-install-recommends --no-remove hp2xx"
says conflict-reported "xclip: apt would remove xsel-desktop" "apt-get install --no-install-recommends xclip"
# The desktop front end conflicting with another of the person's: Calc replaces the headless
# build, the front end is reported and not installed, the other stays.
run desktop-conflict 1 "libreoffice-calc libreoffice-gtk3" "libreoffice-calc-nogui libreoffice-core-nogui" \
  "libreoffice-gtk3 libreoffice-kf5" \
  "apt-get install -y -q --no-install-recommends libreoffice-calc libreoffice-calc-nogui- libreoffice-core-nogui-"
says desktop-conflict "libreoffice-gtk3: apt would remove libreoffice-kf5"
# The desktop Calc itself conflicting with another of the person's: the headless build stays
# (nothing comes in its place), the rest is installed without removing anything.
run calc-conflict 1 "libreoffice-calc libreoffice-gtk3" "libreoffice-calc-nogui libreoffice-core-nogui" \
  "libreoffice-calc libreoffice7-calc" \
  "apt-get install -y -q --no-install-recommends --no-remove libreoffice-gtk3"

# The help is not an install: it names the options and ends well; an unknown option is refused.
# (Packages are missing in both cases, so an install would show in the calls.)
run help 0 "xclip" "" "" "" "" --help
says help "Usage: tools/install-deps.sh" "--list" "--help"
run short-help 0 "xclip" "" "" "" "" -h
says short-help "Usage: tools/install-deps.sh"
run unknown-option 2 "xclip" "" "" "" "" --yes
says unknown-option 'unknown option "--yes"' "nothing was installed"

# apt that cannot fetch (no network): the run ends with apt's status seen as a failure and says
# so, whichever apt call it is, so that make run and make test stop there.
run install-fails 1 "xclip" "" "" "apt-get install -y -q --no-install-recommends --no-remove xclip" install
says install-fails "E: Failed to fetch" "error: apt-get install failed (exit status 100)" "xclip are not installed"
run update-fails 1 "xclip" "" "" "" update
says update-fails "error: apt-get update failed (exit status 100); nothing was installed"
# ... also when it is the install beside a conflict that fails.
run install-fails-beside-conflict 1 "hp2xx xclip" "" "xclip xsel-desktop" \
  "apt-get install -y -q --no-install-recommends --no-remove hp2xx" install
says install-fails-beside-conflict "error: apt-get install failed (exit status 100)"
if grep -qF "these packages conflict" "$work/install-fails-beside-conflict/out"; then
  echo "FAIL install-fails-beside-conflict: a failed install is followed by the conflict report"
  failures=$((failures + 1))
fi

# The headless replacement beside another, unrelated conflict: the desktop front end alone would
# take the headless core away (as apt does), beside Calc it takes nothing; it is installed with
# Calc, the other conflict is reported, and the last words say what was replaced.
run replaced-beside-conflict 1 "libreoffice-calc libreoffice-gtk3 xclip" \
  "libreoffice-calc-nogui libreoffice-core-nogui" \
  "libreoffice-gtk3 libreoffice-core-nogui
xclip xsel-desktop" \
  "apt-get install -y -q --no-install-recommends libreoffice-calc libreoffice-gtk3 libreoffice-calc-nogui- libreoffice-core-nogui-"
says replaced-beside-conflict "xclip: apt would remove xsel-desktop" \
  "The headless LibreOffice (libreoffice-calc-nogui libreoffice-core-nogui) was replaced with the desktop build; nothing else was removed." \
  "apt-get install --no-install-recommends xclip"
for wrong in "libreoffice-gtk3: apt would remove" "Nothing was removed"; do
  if grep -qF "$wrong" "$work/replaced-beside-conflict/out"; then
    echo "FAIL replaced-beside-conflict: the output says \"$wrong\":"
    sed 's/^/    /' "$work/replaced-beside-conflict/out"
    failures=$((failures + 1))
  fi
done
# Where nothing was replaced, the report says that nothing was removed.
says conflict-reported "Nothing was removed."

if [[ $failures != 0 ]]; then exit 1; fi
echo "install-deps.sh removes nothing but the replaced headless LibreOffice, reports every other conflict, fails when apt fails, and installs nothing for --help"
