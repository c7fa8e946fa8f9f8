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
)

# The headless LibreOffice that earlier versions of this script installed. It conflicts with the
# desktop build and no person's desktop uses it, so it is the one thing an install here may take
# away: the desktop build replaces it. Nothing else is ever removed.
REPLACED_HEADLESS=(libreoffice-calc-nogui libreoffice-core-nogui)

# `install-deps.sh --list` prints the packages, one a line (for a dry run of apt by hand).
if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${PACKAGES[@]}"
  exit 0
fi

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
for l in "${LOCALES[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${l}\.utf-\?8"; then
    locale_missing=true
  fi
done

if [ ${#missing[@]} -eq 0 ] && ! $locale_missing; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "error: packages are missing (${missing[*]}) or the ${LOCALES[*]} UTF-8 locales are not generated, and this user is neither root nor has sudo" >&2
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

# The packages apt would remove to install "$@" (the replaced headless ones with them), one a
# line. Fails, printing apt's words, when apt cannot resolve them at all.
removals() {
  local out
  drop_for "$@"
  if ! out=$(apt-get install -s -q --no-install-recommends "$@" "${drop[@]}" 2>&1); then
    printf '%s\n' "$out" >&2
    return 1
  fi
  printf '%s\n' "$out" | awk '$1 == "Remv" { print $2 }'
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

# Installs "$@" when apt removes nothing for them but the replaced headless packages. Returns 2,
# having installed nothing, when it would remove anything else.
install_set() {
  local removed
  removed=$(removals "$@") || return 1
  drop_for "$@"
  if [ -n "$(others $removed)" ]; then
    return 2
  fi
  if [ -n "$removed" ]; then
    echo "Replacing the headless LibreOffice ($(echo $removed)) with the desktop build"
    # One transaction: the desktop build is in place the moment the headless one goes.
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      "$@" "${drop[@]}"
  else
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      --no-remove "$@"
  fi
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  status=0
  install_set "${missing[@]}" || status=$?
  if [ $status -eq 1 ]; then
    exit 1
  fi
  if [ $status -eq 2 ]; then
    # Something would go: install the packages that take nothing away, and name the others.
    safe=()
    conflicting=()
    report=""
    for p in "${missing[@]}"; do
      removed=$(removals "$p") || exit 1
      drop_for "$p"
      gone=$(others $removed)
      if [ -n "$gone" ]; then
        report+="  $p: apt would remove ${gone% }"$'\n'
        conflicting+=("$p")
      else
        safe+=("$p")
      fi
    done
    if [ ${#safe[@]} -gt 0 ]; then
      install_set "${safe[@]}" || true
    fi
    {
      echo "error: these packages conflict with packages installed here and were not installed:"
      printf '%s' "$report"
      echo "Nothing was removed. Decide what may go, then install them by hand:"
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
      echo "${l}.UTF-8 UTF-8" | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${SUDO[@]}" locale-gen --keep-existing
  else
    "${SUDO[@]}" localedef -i "$l" -c -f UTF-8 -A /usr/share/locale/locale.alias "${l}.UTF-8"
  fi
done
