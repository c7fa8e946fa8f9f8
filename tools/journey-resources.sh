#!/usr/bin/env bash
# Writes CTest's resource spec file for the journey programs: one resource "journey" with as many
# slots as journey programs may run at once (each takes one, cmake/DrainWright.cmake,
# dw_add_journey_tests). `make test` passes it to CTest (--resource-spec-file); by hand:
#   tools/journey-resources.sh 4 > build/test/journey-resources.json
#   cd build/test && ctest -L journey -LE single -j 8 --resource-spec-file journey-resources.json
set -eu
slots=${1:?usage: journey-resources.sh <slots>}
printf '{"version": {"major": 1, "minor": 0},\n "local": [{"journey": [{"id": "0", "slots": %d}]}]}\n' "$slots"
