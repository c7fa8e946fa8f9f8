#!/usr/bin/env bash
# Runs a command on an X server of its own, started for it and stopped after it: windows of
# tests running side by side never meet, so a screenshot shows the one program's windows.
# The server chooses a free display number itself (-displayfd), so servers started at the same
# moment can't race for one number. Listing a test program's tests needs no display.
#   tools/own-display.sh <program> [arguments...]
set -u

for arg in "$@"; do
  if [ "$arg" = "--gtest_list_tests" ]; then exec "$@"; fi
done

ready=$(mktemp) || exit 1
# The server's own messages, shown only when it ends before the command does.
said=$(mktemp) || exit 1
# -noreset: the server does not reset when a test's last client leaves, so the next test's
# first connection never meets a server in the middle of its reset.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$ready" 2>"$said" &
server=$!
# The server is given ten seconds to end on SIGTERM, then killed: a server that never ends would
# keep the run's output open, and CTest waiting, after the command is done.
stop_server() {
  kill "$server" 2>/dev/null
  { sleep 10 </dev/null >/dev/null 2>&1; kill -KILL "$server" 2>/dev/null; } &
  local killer=$!
  wait "$server" 2>/dev/null
  kill "$killer" 2>/dev/null
  rm -f "$ready" "$said"
}
trap stop_server EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The number is written once the server accepts connections; a loaded machine may take a while.
for _ in $(seq 1 600); do
  [ -s "$ready" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "own-display.sh: the X server did not start" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$ready" ]; then
  echo "own-display.sh: the X server did not start within a minute" >&2
  exit 1
fi

DISPLAY=":$(head -n 1 "$ready")" "$@"
status=$?
if ! kill -0 "$server" 2>/dev/null; then
  echo "own-display.sh: the X server ended before the command did; it said:" >&2
  tail -n 20 "$said" >&2
fi
exit "$status"
