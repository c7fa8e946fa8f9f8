/* How long a program's window takes to answer: sends the window the window manager's ping
 * (_NET_WM_PING, which the toolkit answers from its event loop, on the root window) one after
 * another for a number of seconds and prints the longest wait for an answer and how many waits
 * were longer than a limit. A program busy in one event answers when that event is over, so the
 * longest wait is the longest time the window did not answer its events. Built by the measuring
 * scripts that use it (tools/explorer-hover.sh, tools/city-outputs.sh, tools/switcher-city.sh,
 * tools/calc-time.sh):
 *
 *   cc -O2 -o x-answer-probe tools/x-answer-probe.c -lX11
 *   x-answer-probe <window id> <seconds> [limit ms, 200] [gap ms, 50]
 *   x-answer-probe shown <seconds> [limit ms, 200] [gap ms, 50]
 *
 * "shown" asks, each time, the largest window then shown on the server's screen (a top-level,
 * not a menu or a tip): a program that shows a loading window first and its main window later
 * is asked through whichever stands, as the person sees it. A wait whose window goes away (a
 * progress window closed) goes on with the window shown next, from the time it was asked.
 *
 * SIGTERM or SIGINT ends it before its seconds are over, with the figures of the answers so far
 * (a script that measures a step of no known length stops it when the step is over); a wait
 * still running then counts as it stands.
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>

static volatile sig_atomic_t stopped = 0;
static void stop(int signal_number) {
  (void)signal_number;
  stopped = 1;
}

/* A window that went away between the choice and the question is not an error of the probe. */
static int ignore_errors(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

/* The largest top-level window on the screen that is mapped and has a name; 0 when none. */
static Window largest_shown(Display* display, Window root) {
  Window parent, back, *children = NULL;
  unsigned int count = 0;
  Window best = 0;
  long area = 0;
  if (!XQueryTree(display, root, &back, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
    if (attributes.map_state != IsViewable || attributes.override_redirect) continue;
    char* name = NULL;
    if (!XFetchName(display, children[i], &name) || name == NULL) continue;
    XFree(name);
    const long size = (long)attributes.width * attributes.height;
    if (size > area) {
      area = size;
      best = children[i];
    }
  }
  if (children != NULL) XFree(children);
  return best;
}

/* The question (the ping of `event`, its serial set) to `window`. */
static void ask(Display* display, XEvent* event, Window window) {
  event->xclient.window = window;
  event->xclient.data.l[2] = (long)window;
  XSendEvent(display, window, False, NoEventMask, event);
  XFlush(display);
}

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s <window id> <seconds> [limit ms] [gap ms]\n", argv[0]);
    return 2;
  }
  const int follow_shown = strcmp(argv[1], "shown") == 0;
  Window window = follow_shown ? 0 : (Window)strtoul(argv[1], NULL, 0);
  signal(SIGTERM, stop);
  signal(SIGINT, stop);
  const double seconds = atof(argv[2]);
  const double limit = argc > 3 ? atof(argv[3]) : 200.0;
  const double gap = argc > 4 ? atof(argv[4]) : 50.0;
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "%s: no X server\n", argv[0]);
    return 1;
  }
  struct sigaction action = {0};
  action.sa_handler = stop;
  sigaction(SIGTERM, &action, NULL);
  const Window root = DefaultRootWindow(display);
  if (follow_shown) XSetErrorHandler(ignore_errors);
  XSelectInput(display, root, SubstructureNotifyMask);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  const int fd = ConnectionNumber(display);
  const double end = now_ms() + seconds * 1000.0;
  long serial = 0, over = 0, answered = 0;
  double longest = 0.0, total = 0.0;
  while (now_ms() < end && !stopped) {
    if (follow_shown) {
      window = largest_shown(display, root);
      if (window == 0) {
        struct timespec pause = {0, (long)(gap * 1e6)};
        nanosleep(&pause, NULL);
        continue;
      }
    }
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)ping;
    event.xclient.data.l[1] = ++serial;
    const double sent = now_ms();
    ask(display, &event, window);
    int got = 0;
    while (!got && !stopped) {
      while (!got && XPending(display) > 0) {
        XEvent reply;
        XNextEvent(display, &reply);
        if (reply.type == ClientMessage && reply.xclient.message_type == protocols &&
            (Atom)reply.xclient.data.l[0] == ping && reply.xclient.data.l[1] == serial)
          got = 1;
        if (follow_shown && (reply.type == UnmapNotify || reply.type == DestroyNotify) &&
            (reply.type == UnmapNotify ? reply.xunmap.window : reply.xdestroywindow.window) == window) {
          /* The asked window went away unanswered: the same question to the one shown now. */
          window = largest_shown(display, root);
          if (window != 0) ask(display, &event, window);
        }
      }
      if (got || stopped) break;
      if (now_ms() - sent > 60000.0) break; /* the program is gone or never answers */
      if (follow_shown && window == 0 && (window = largest_shown(display, root)) != 0) ask(display, &event, window);
      fd_set ready;
      FD_ZERO(&ready);
      FD_SET(fd, &ready);
      struct timeval wait = {0, 10000};
      select(fd + 1, &ready, NULL, NULL, &wait);
    }
    const double took = now_ms() - sent;
    if (!got && stopped) {
      if (took > longest) longest = took;
      if (took > limit) ++over;
      break;
    }
    if (!got) {
      printf("no answer within 60 s\n");
      return 1;
    }
    ++answered;
    total += took;
    if (took > longest) longest = took;
    if (took > limit) {
      ++over;
      /* When, on the monotonic clock (perf record -k CLOCK_MONOTONIC samples on it), to find
       * what the program did meanwhile. */
      fprintf(stderr, "an answer after %.1f ms, asked at %.3f s\n", took, sent / 1000.0);
    }
    struct timespec pause = {0, (long)(gap * 1e6)};
    nanosleep(&pause, NULL);
  }
  printf("%ld answers, longest %.1f ms, mean %.1f ms, %ld over %.0f ms\n", answered, longest,
         answered ? total / answered : 0.0, over, limit);
  XCloseDisplay(display);
  return 0;
}
