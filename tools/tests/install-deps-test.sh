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
# The locales generated here: the case's "locales" file, else both the script wants.
cat > "$bin/locale" <<'FAKE'
#!/bin/sh
if [ -f "$PRETEND/locales" ]; then cat "$PRETEND/locales"; else printf 'C.utf8\nde_DE.utf8\nja_JP.utf8\n'; fi
FAKE
# Root, unless the case's "uid" file names another user.
cat > "$bin/id" <<'FAKE'
#!/bin/sh
if [ -f "$PRETEND/uid" ]; then cat "$PRETEND/uid"; else echo 0; fi
FAKE
# A sudo that runs the command, or refuses as sudo does when the case's "sudo-refuses" is there.
cat > "$bin/sudo" <<'FAKE'
#!/bin/sh
if [ -f "$PRETEND/sudo-refuses" ]; then
  echo "eng is not in the sudoers file." >&2
  exit 1
fi
echo "sudo $1" >> "$PRETEND/sudo-calls"
exec "$@"
FAKE
chmod +x "$bin"/*
# A machine without sudo: the fakes and the few programs the script runs before it asks for root.
nosudo="$work/nosudo-bin"
mkdir -p "$nosudo"
for f in dpkg-query apt-get locale id; do ln -s "$bin/$f" "$nosudo/$f"; done
for f in bash env grep cat awk; do ln -s "$(command -v "$f")" "$nosudo/$f"; done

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
  PRETEND="$case_dir" PATH="${CASE_PATH:-$bin:$PATH}" "$script" "$@" > "$case_dir/out" 2>&1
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

# never_says <case> <line>...: the case's output holds none of the lines.
never_says() {
  local name=$1 line
  shift
  for line; do
    if grep -qF -- "$line" "$work/$name/out"; then
      echo "FAIL $name: the output says \"$line\":"
      sed 's/^/    /' "$work/$name/out"
      failures=$((failures + 1))
    fi
  done
}

# untouched <case>: apt was not called at all, not even for its lists.
untouched() {
  if [ -s "$work/$1/calls" ]; then
    echo "FAIL $1: apt was called:"; sed 's/^/    /' "$work/$1/calls"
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
# Two options are refused before either is acted on: no list, no install.
for args in "--list --help" "--help --list" "--list --list"; do
  name="two-options-${args// /}"
  run "$name" 2 "xclip" "" "" "" "" $args
  says "$name" "one option at most" "nothing was installed"
  never_says "$name" "xclip" "lld"
done

# Another user than root: through a sudo that works, the install runs as it does for root; a
# sudo that refuses is named as the refusal, before apt is called; without sudo the refusal
# names what is to be done, the packages and the locales each only when they are missing.
mkdir -p "$work/through-sudo" && echo 1000 > "$work/through-sudo/uid"
run through-sudo 0 "xclip" "" "" "apt-get install -y -q --no-install-recommends --no-remove xclip"
if ! grep -qx "sudo true" "$work/through-sudo/sudo-calls" || ! grep -qx "sudo env" "$work/through-sudo/sudo-calls"; then
  echo "FAIL through-sudo: apt was not run through sudo:"; sed 's/^/    /' "$work/through-sudo/sudo-calls"
  failures=$((failures + 1))
fi
mkdir -p "$work/sudo-refuses" && echo 1000 > "$work/sudo-refuses/uid" && : > "$work/sudo-refuses/sudo-refuses"
run sudo-refuses 1 "xclip" "" "" ""
untouched sudo-refuses
says sudo-refuses "eng is not in the sudoers file." "packages are missing (xclip)" "sudo refused" "nothing was installed"
never_says sudo-refuses "apt-get" "locales"
#   <case> <missing packages> <locales generated here> <said> <never said>
while IFS='|' read -r name pkgs locales said unsaid; do
  mkdir -p "$work/$name" && echo 1000 > "$work/$name/uid"
  printf '%s\n' $locales > "$work/$name/locales"
  CASE_PATH="$nosudo" run "$name" 1 "$pkgs" "" "" ""
  untouched "$name"
  says "$name" "$said" "neither root nor has sudo"
  never_says "$name" $unsaid
done <<'CASES'
no-sudo-packages|xclip hp2xx|ja_JP.utf8 de_DE.utf8|error: packages are missing (xclip hp2xx), and this user|locales
no-sudo-locale|| C.utf8 ja_JP.UTF-8|error: the locales de_DE.UTF-8 are not generated, and this user|packages
no-sudo-both|xclip|C.utf8|error: packages are missing (xclip) and the locales ja_JP.UTF-8 de_DE.UTF-8 are not generated, and|apt-get
CASES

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
echo "install-deps.sh removes nothing but the replaced headless LibreOffice, reports every other conflict, fails when apt or sudo fails, names what is missing, and installs nothing for --help"
