#!/usr/bin/env bash
# Empties a test program's settings folder (its DW_CONFIG_HOME), then runs the program in its
# place. Tests that keep no folder of their own write keys of their process's own names into
# the program's folder, and every settings write rewrites the whole file: kept from run to run,
# the file grows with every run and so does the time each later run spends on it (a tree's
# tenth run took about twice the CPU time of its first). Each whole run starts as a clean clone's.
#   tools/fresh-home.sh <folder> <program> [arguments...]
set -u
folder=$1
shift
case "$folder" in
  */*.home) ;;
  *) echo "fresh-home.sh: $folder is not a test program's settings folder (<program>.home)" >&2; exit 2 ;;
esac
rm -rf -- "$folder" && mkdir -p -- "$folder" || exit 1
exec "$@"
