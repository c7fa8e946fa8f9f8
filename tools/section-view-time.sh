#!/usr/bin/env bash
# The seconds a section view of a long route takes to open in the started DrainWright: starts the
# program (classic look) on the project over a fresh user folder, clicks the web named in the
# project view (the third web row: the long route's web of dw_bench_viewer_section_project
# --route --out=...), waits until the title names it, then opens the view
#
#   confirmation  F7 (the confirmation view of the web's route);
#   normal        Longitudinal section drawing > View through the menu bar by the keyboard (the
#                 project's own layout, page 1);
#
# and prints the seconds from the key until the program came to rest (the end of its last tenth
# of a second at more than half a core, two seconds of less after it) with the view drawn, then presses
# Ctrl+Right (the next page) and prints the seconds until the program was at rest again with the
# screen changed: the window answered. Needs an X server (DISPLAY) and xdotool; run it on one of
# its own:
#
#   tools/own-display.sh tools/section-view-time.sh build/release/bin/DrainWright <project> \
#       confirmation|normal [web-name]
set -u

if [ $# -lt 3 ] || { [ "$3" != confirmation ] && [ "$3" != normal ]; }; then
  echo "usage: $0 <DrainWright> <project> confirmation|normal [web-name]" >&2
  exit 2
fi
project=$(realpath "$2")
kind=$3
web=${4:-Tree}
. "$(dirname "$0")/started-program.sh"

# The end of the program's last busy tenth of a second (busy: more than half a core), once two
# seconds not busy followed it. With a web chosen in the project view the idle program keeps using
# some (2 to 4 % of a core with a web of 8,000 spans, 20 % with 64,000); the work of a key runs on
# the one main thread at a whole core.
rest_since() {
  rest_moment 60
  echo "$rest"
}

# A digest of the screen's picture (read from the X server, which answers while the program is
# busy), through libX11 by python3's ctypes: the machine has no screenshot program.
# picture <step>: with SECTION_VIEW_SHOTS=<stem> the picture is also written as <stem>-<step>.ppm.
picture() {
  SHOT_FILE=${SECTION_VIEW_SHOTS:+${SECTION_VIEW_SHOTS}-$1.ppm} python3 - <<'PY'
import ctypes, ctypes.util, hashlib, os
x = ctypes.CDLL(ctypes.util.find_library("X11"))
class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDisplayWidth.argtypes = x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XGetImage.restype = ctypes.POINTER(XImage)
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
d = x.XOpenDisplay(None)
w, h = x.XDisplayWidth(d, 0), x.XDisplayHeight(d, 0)
image = x.XGetImage(d, x.XDefaultRootWindow(d), 0, 0, w, h, 0xFFFFFFFF, 2).contents
data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
print(hashlib.md5(data).hexdigest())
if os.environ.get("SHOT_FILE"):
    with open(os.environ["SHOT_FILE"], "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (w, h))
        for y in range(h):
            row = data[y * image.bytes_per_line:y * image.bytes_per_line + 4 * w]
            out.write(bytes(b for i in range(0, 4 * w, 4) for b in (row[i + 2], row[i + 1], row[i])))
PY
}

# Away from every widget: a pointer resting on the tree or a button keeps the toolkit busy.
pointer_off() { xdotool mousemove 1279 1023; }

start_program "$1" -classic "$project"
wait_frame
# The project view's third web row (the frame stands at 50,50 without a window manager).
xdotool mousemove 132 287 click 1
pointer_off
for _ in $(seq 1 100); do
  case "$(xdotool getwindowname "$window")" in *"($web)"*) break ;; esac
  sleep 0.1
done
case "$(xdotool getwindowname "$window")" in
  *"($web)"*) ;;
  *) echo "$0: the web $web is not the current web: $(xdotool getwindowname "$window")" >&2; exit 1 ;;
esac
rest_since >/dev/null
xdotool windowfocus "$window"
before=$(picture before)
start=$(now_seconds)
if [ "$kind" = confirmation ]; then
  xdotool key F7
else
  # F10 opens File; Longitudinal section drawing is the ninth menu; View its second item.
  xdotool key F10
  xdotool key --delay 100 Right Right Right Right Right Right Right Right Down Down Return
fi
opened=$(rest_since)
shown=$(picture shown)
if [ "$before" = "$shown" ]; then
  echo "$0: the screen did not change: no view opened" >&2
  exit 1
fi
printf '%s view, %s: shown and at rest after %.2f s (CPU %.1f s in all, peak resident %.0f MB)\n' "$kind" \
  "$(basename "$project")" "$(echo "$opened - $start" | bc -l)" "$(cpu_seconds)" "$(echo "$(peak_kb) / 1024" | bc -l)"

# The next page: a click on the drawing (beside the page, in the pan mode the view starts in)
# gives it the keyboard.
xdotool mousemove 1000 560 click 1
pointer_off
start=$(now_seconds)
xdotool key ctrl+Right
paged=$(rest_since)
if [ "$(picture paged)" = "$shown" ]; then
  echo "$0: Ctrl+Right changed nothing on the screen" >&2
  exit 1
fi
printf 'next page: at rest after %.2f s\n' "$(echo "$paged - $start" | bc -l)"
stop_program
exit 0
