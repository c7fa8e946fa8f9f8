#!/usr/bin/env bash
# The include rules hold the checker to a small tree of its own (data/include_rules) with one
# wrong include of each kind beside right ones: it must fail, and report those lines and only
# those, so that a checker that passes everything can't pass this test.
set -u
here=$(cd "$(dirname "$0")" && pwd)
actual=$("$here/../check-includes.sh" "$here/data/include_rules")
code=$?
if [[ $code != 1 ]]; then
  echo "the checker ended with $code on a tree with wrong includes; expected 1"
  echo "$actual"
  exit 1
fi
if ! diff <(cat "$here/include_rules_expected.txt") <(echo "$actual"); then
  echo "the checker's report differs from include_rules_expected.txt (lines < expected, > reported)"
  exit 1
fi
echo "the checker reports every wrong include of the sample tree, and nothing else"
