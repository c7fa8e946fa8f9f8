#!/usr/bin/env bash
# Installs the Debian packages the suite needs, and only those that are missing.
# This is the one place that names them. Runs as root, or through sudo.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ make pkg-config
  # the linker of every build: a third of GNU ld's time on the sanitizer-built test programs
  lld
  # the compiler of the sanitizer builds (tests), half GCC's CPU time for the same code, and
  # its sanitizer run-time libraries
  clang libclang-rt-14-dev
  # the generator of the wrappers' attribute code, and an independent number check in tests
  python3
  # locale data: the desktops the programs are tried under (below), and tests prove that numbers
  # ignore a decimal-comma locale
  locales
  libgtest-dev libgmock-dev libbenchmark-dev
  # XML parsing and the defaults-file writer
  libxerces-c-dev
  # the allocator of the programs and benchmarks of the builds without sanitizers
  libjemalloc-dev
  # GUI
  libwxgtk3.2-dev
  # the desktop's recent files: the main program hands opened projects to GTK's recent manager
  libgtk-3-dev
  # drawing and text
  libcairo2-dev libpango1.0-dev
  # raw output of plot files to printers
  libcups2-dev
  # GUI tests without a screen; Japanese glyphs
  xvfb xauth fonts-ipafont-gothic
  # the help test presses F1 in the running program through the X test extension
  libxtst-dev
  # an independent reader and writer of the desktop clipboard for the grid's clipboard tests
  xclip
  # the keys of Ravid's page walk (tools/ravid-page-memory.sh)
  xdotool
  # the bytes of a typed clipboard block as another program reads them (grid Copy test)
  xxd
  # independent readers that tests hold our output files against (iconv of the
  # code page 932 lists comes with libc-bin, the csv reader with python3)
  libxml2-utils libc-bin
  # an independent query of written files (ids unique per kind after renumbering)
  xmlstarlet
  # DXF reader that tests hold the drawing writer's files against
  python3-ezdxf
  # PDF page size and text positions (pdfinfo, pdftotext -bbox) of a rendered profile page
  poppler-utils
  # independent graph library that tests hold the network's flow ends against
  python3-networkx
  # root finder that tests hold the part-full depth of a circular pipe against
  python3-scipy
  # help files and documents open in the desktop's viewer through xdg-open
  xdg-utils
  # an independent check of the desktop entry the main program writes for itself
  desktop-file-utils
  # the desktop's file types: the install test makes the staged MIME caches and asks the desktop
  # (gio, through xdg-mime) what each kind of file is
  shared-mime-info libglib2.0-bin
  # an independent INI writer for the attribute files that the GIS CSV tests read, and the
  # reader of the plotter choice that plot settings write into the system setting file
  crudini
  # a second CSV parser that tests read every record of the flow tables with
  miller
  # an independent HP-GL reader (rasterises the plot files of the HPGL writer)
  hp2xx
  # a loopback IPP printer (ippeveprinter) that keeps the raw plot jobs dwplotlib sends, and a
  # pseudo-terminal pair (socat) that stands in for a serial port
  cups-ipp-utils socat
  # a scheduler of the test's own (cupsd, lpadmin, lpstat) with a raw queue on a file device, the
  # pass-through filter that carries a raw job to that file (the toolkit lists its printers
  # through its own print backend, which comes with GTK)
  cups-daemon cups-client cups-core-drivers
  # ippeveprinter will not start without DNS-SD: the spooling test runs a private message bus and
  # an avahi-daemon of its own on the loopback interface
  dbus-daemon avahi-daemon
  # an independent reader of Excel 97-2003 workbooks that tests hold the shipped sheet forms against
  python3-xlrd
  # the cursor the X server shows over a program's window (the busy cursor of a plot being sent)
  libxfixes-dev
  # the writer of the laid-out flow-report and quantity-ledger workbooks (".xlsx")
  libxlsxwriter-dev
  # the spreadsheet program that opens those workbooks for the engineer (the "Excel Application"
  # setting starts "libreoffice --calc"), with its desktop front end; the same build converts
  # headless for the tests, which hold the workbooks against it (printed to PDF, the page set-up
  # then read by poppler-utils) and against openpyxl
  python3-openpyxl libreoffice-calc libreoffice-gtk3
  # the accessibility bus and its client library: journeys find the toolkit's native controls
  # (buttons, menus, fields) by role and label and click them where they stand
  at-spi2-core libatspi2.0-dev
  # a real input method for the tests that type Japanese as a person does (test_support/
  # input_method.h): IBus with its Japanese engine anthy, the toolkit's module that talks to it,
  # the settings store it keeps its engines in (on the test's own session bus), and the system
  # python3 with its gi bindings, in which the engine is written
  ibus ibus-anthy ibus-gtk3 dconf-gsettings-backend dconf-service python3-gi gir1.2-ibus-1.0
  # the FUSE client of a folder two machines share over the network, for the tests of two
  # engineers on two machines (keeper/tests, the two-machine journey), and a removable FAT stick,
  # an image made with mkfs.vfat and mounted through FUSE (this kernel's own vfat may be
  # missing). Their server is OpenSSH's sftp-server alone (openssh-sftp-server), started by the
  # tests in a network namespace of their own, or joined to sshfs's passive mode over a socket
  # pair for the stalled-share journeys (test_support/sftp_share.h): it starts no service.
  # Debian's openssh-server would also start an SSH service on the machine, which `make test` has
  # no business doing, so it is not installed here; where it is, the two-machine tests serve the
  # folder through its sshd.
  sshfs openssh-sftp-server fusefat dosfstools
)

# The headless LibreOffice that earlier versions of this script installed. It conflicts with the
# desktop build and no person's desktop uses it, so it is the one thing an install here may take
# away: the desktop build replaces it. Nothing else is ever removed.
REPLACED_HEADLESS=(libreoffice-calc-nogui libreoffice-core-nogui)

usage() {
  cat <<'USAGE'
Usage: tools/install-deps.sh [--list | --help]
Installs the Debian packages the suite needs that are missing here, and generates the ja_JP and
de_DE UTF-8 locales, as root or through sudo. Nothing is removed but the headless LibreOffice
that the desktop build replaces; any other conflict is reported and left to you.
  --list     print the packages, one a line, and install nothing
  -h, --help print this text and install nothing
Exits non-zero when anything could not be installed.
USAGE
}

# More than one option is refused before any is acted on (`--list --help` lists nothing).
if [ $# -gt 1 ]; then
  echo "error: one option at most; nothing was installed" >&2
  usage >&2
  exit 2
fi
case "${1:-}" in
  "") ;;
  # The packages, one a line (for a dry run of apt by hand).
  --list) printf '%s\n' "${PACKAGES[@]}"; exit 0 ;;
  -h|--help) usage; exit 0 ;;
  *) echo "error: unknown option \"$1\"; nothing was installed" >&2; usage >&2; exit 2 ;;
esac

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# A desktop LibreOffice Calc that is there already opens the workbooks with whatever front end
# its owner chose (GTK, KDE, Qt or plain X11): its front end is not asked for again.
present() {
  case "$1" in
    libreoffice-gtk3) installed libreoffice-gtk3 || installed libreoffice-calc ;;
    *) installed "$1" ;;
  esac
}

missing=()
for p in "${PACKAGES[@]}"; do
  if ! present "$p"; then
    missing+=("$p")
  fi
done

# The desktops' locales the programs are tried under: the Japanese one (without it the C library
# falls back to the C locale, and the toolkit's own dialogs stay English under LANG=ja_JP.UTF-8),
# and a German one, whose decimal comma the programs must never write or read for a number.
# (The toolkit's Japanese messages come with GTK: libgtk-3-common.)
LOCALES=(ja_JP de_DE)
locale_missing=false
missing_locales=()
for l in "${LOCALES[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${l}\.utf-\?8"; then
    locale_missing=true
    missing_locales+=("$l.UTF-8")
  fi
done

# What is to be done, in the words of a refusal: the packages missing and the locales not
# generated, each named, and only what is so.
todo() {
  local what=()
  [ ${#missing[@]} -gt 0 ] && what+=("packages are missing (${missing[*]})")
  $locale_missing && what+=("the locales ${missing_locales[*]} are not generated")
  if [ ${#what[@]} -eq 2 ]; then
    printf '%s and %s' "${what[0]}" "${what[1]}"
  else
    printf '%s' "${what[0]}"
  fi
}

if [ ${#missing[@]} -eq 0 ] && ! $locale_missing; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
  # Asked once, before apt: a sudo that refuses (not in the sudoers, a wrong password) is
  # reported as such, not as apt failing under it.
  if ! sudo true; then
    echo "error: $(todo), and sudo refused to run commands as root for this user; nothing was installed" >&2
    exit 1
  fi
else
  echo "error: $(todo), and this user is neither root nor has sudo" >&2
  exit 1
fi

replaced=()
for p in "${REPLACED_HEADLESS[@]}"; do
  if installed "$p"; then
    replaced+=("$p")
  fi
done

# The replaced headless packages named for removal ("name-") when "$@" brings the desktop build
# in their place, into the array `drop`; else none.
drop_for() {
  drop=()
  local p
  for p in "$@"; do
    [ "$p" = libreoffice-calc ] && drop=("${replaced[@]/%/-}")
  done
  return 0
}

# The headless packages this run replaced with the desktop build (install_set), for the last words.
replaced_now=""

# The packages apt would remove to install "$@" (the replaced headless ones with them), one a
# line. Fails, printing apt's words, when apt cannot resolve them at all.
removals() {
  local out
  drop_for "$@"
  if ! out=$(apt-get install -s -q --no-install-recommends "$@" "${drop[@]}" 2>&1); then
    printf '%s\n' "$out" >&2
    return 1
  fi
  printf '%s\n' "$out" | awk '$1 == "Remv" && !seen[$2]++ { print $2 }'
}

# The packages among "$@" that are not a replaced headless one that `drop` names (drop_for).
others() {
  local r q keep
  for r in "$@"; do
    keep=true
    for q in "${drop[@]}"; do
      [ "$r-" = "$q" ] && keep=false
    done
    $keep && printf '%s ' "$r"
  done
  return 0
}

# Ends the run: apt (or the locale generator) failed, and what it printed stands above.
fail() {
  echo "error: $1" >&2
  exit 1
}

# Installs "$@" when apt removes nothing for them but the replaced headless packages. Returns 2,
# having installed nothing, when it would remove anything else; ends the run when apt fails.
install_set() {
  local removed
  removed=$(removals "$@") || fail "apt cannot install $* (its words above); nothing was installed"
  drop_for "$@"
  if [ -n "$(others $removed)" ]; then
    return 2
  fi
  if [ -n "$removed" ]; then
    echo "Replacing the headless LibreOffice (${replaced[*]}) with the desktop build"
    # One transaction: the desktop build is in place the moment the headless one goes.
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      "$@" "${drop[@]}" ||
      fail "apt-get install failed (exit status $?); the packages $* are not installed, and the headless LibreOffice (${replaced[*]}) is as apt left it"
    replaced_now="${replaced[*]}"
  else
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      --no-remove "$@" ||
      fail "apt-get install failed (exit status $?); the packages $* are not installed"
  fi
  return 0
}

# What apt would take away of the person's to install "$1", beyond the headless LibreOffice that
# the desktop build replaces: checked beside libreoffice-calc when that comes too (`with_calc`),
# since its front end alone would take the headless build without putting Calc in its place.
taken_by() {
  local removed
  if $with_calc && [ "$1" != libreoffice-calc ]; then
    removed=$(removals "$1" libreoffice-calc) || fail "apt cannot install $1 (its words above)"
    drop_for libreoffice-calc
  else
    removed=$(removals "$1") || fail "apt cannot install $1 (its words above)"
    drop_for "$1"
  fi
  others $removed
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  # apt-get update says "W: Failed to fetch" and may still end well when a source is out of
  # reach; the install below then fails on what it cannot fetch, and ends the run.
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
    fail "apt-get update failed (exit status $?); nothing was installed"
  status=0
  install_set "${missing[@]}" || status=$?
  if [ $status -eq 2 ]; then
    # Something would go: install the packages that take nothing away, and name the others.
    # The desktop Calc is decided first; when it is safe, the others are asked beside it.
    with_calc=false
    order=()
    for p in "${missing[@]}"; do
      [ "$p" = libreoffice-calc ] && order=(libreoffice-calc)
    done
    for p in "${missing[@]}"; do
      [ "$p" != libreoffice-calc ] && order+=("$p")
    done
    safe=()
    conflicting=()
    report=""
    for p in "${order[@]}"; do
      gone=$(taken_by "$p") || exit 1
      if [ -n "$gone" ]; then
        report+="  $p: apt would remove ${gone% }"$'\n'
        conflicting+=("$p")
      else
        safe+=("$p")
        [ "$p" = libreoffice-calc ] && with_calc=true
      fi
    done
    if [ ${#safe[@]} -gt 0 ]; then
      status=0
      install_set "${safe[@]}" || status=$?
      if [ $status -eq 2 ]; then
        conflicting+=("${safe[@]}")
        report+="  ${safe[*]}: apt would remove packages of yours when installed together"$'\n'
      fi
    fi
    {
      echo "error: these packages conflict with packages installed here and were not installed:"
      printf '%s' "$report"
      if [ -n "$replaced_now" ]; then
        echo "The headless LibreOffice ($replaced_now) was replaced with the desktop build; nothing else was removed."
      else
        echo "Nothing was removed."
      fi
      echo "Decide what may go, then install them by hand:"
      echo "  apt-get install --no-install-recommends ${conflicting[*]}"
    } >&2
    exit 1
  fi
fi

# Generated once (the package "locales" gives the sources); a second run finds them and does
# nothing. Entries are added to /etc/locale.gen, none taken away, and the locales generated before
# are kept (--keep-existing: no new archive).
for l in "${LOCALES[@]}"; do
  if locale -a 2>/dev/null | grep -qix "${l}\.utf-\?8"; then
    continue
  fi
  echo "Generating the ${l}.UTF-8 locale"
  if [ -f /etc/locale.gen ] && command -v locale-gen >/dev/null 2>&1; then
    if ! grep -q "^${l}.UTF-8 UTF-8" /etc/locale.gen; then
      echo "${l}.UTF-8 UTF-8" | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null ||
        fail "cannot add ${l}.UTF-8 to /etc/locale.gen"
    fi
    "${SUDO[@]}" locale-gen --keep-existing || fail "locale-gen failed (exit status $?)"
  else
    "${SUDO[@]}" localedef -i "$l" -c -f UTF-8 -A /usr/share/locale/locale.alias "${l}.UTF-8" ||
      fail "localedef failed for ${l}.UTF-8 (exit status $?)"
  fi
done
