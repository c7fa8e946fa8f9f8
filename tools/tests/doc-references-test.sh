#!/bin/bash
# The docs check on a copy of the tree, changed one way at a time: each change that makes the docs
# disagree with the tree (a library the build defines that the docs do not draw or list, a figure
# node or a count the tree does not have, a library drawn in another layer, a file of the document
# map gone or missing, a program source that opens without saying what it holds) makes the check
# end with 1 and name the fault; the copy as it is passes.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
checker="$here/../check-doc-references.py"
tmp="$(mktemp -d)"
pristine="$tmp.pristine"
trap 'rm -rf "$tmp" "$pristine"' EXIT
mkdir "$pristine"
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$pristine" -xf -
failed=0

# Each case's copy is linked to the pristine one file by file: an edit replaces a file (sed -i, rm,
# append_to), never writes into it.
append_to() { cat "$1" - > "$1.new" && mv "$1.new" "$1"; }

# One case: its name, the edit (a shell command run in a fresh copy), the texts the check must print.
run_case() {
  local name="$1" edit="$2" out status expected
  shift 2
  rm -rf "$tmp" && cp -al "$pristine" "$tmp"
  (cd "$tmp" && eval "$edit")
  out="$(python3 "$checker" "$tmp")"
  status=$?
  if [ "$status" -ne 1 ]; then echo "$name: the check passed (exit $status)"; failed=1; return; fi
  for expected in "$@"; do
    if ! grep -qF -- "$expected" <<<"$out"; then
      echo "$name: not named: $expected"; echo "$out" | head -5; failed=1
    fi
  done
}

out="$(python3 "$checker" "$pristine")" || { echo "the unchanged copy fails:"; echo "$out" | head; failed=1; }

run_case "a library the docs do not know" \
  'mkdir extra && echo "dw_add_library(NAME dwextra DIRS extra LINK dwbase)" > extra/CMakeLists.txt' \
  "library dwextra (extra/) is not in the layers table" \
  "docs/architecture.dot: library dwextra is not drawn" \
  '"twenty libraries": the tree has 21 libraries the build defines outside app/'
run_case "a library of the thread-sanitizer build alone is none of the suite's" \
  'printf "if(DW_TSAN)\n  add_library(dwtsanonly STATIC x.cpp)\nendif()\n" | append_to base/CMakeLists.txt; sed -i "s/^  dwplotlib \[/  dwtsanonly;\n  dwplotlib [/" docs/architecture.dot' \
  "node dwtsanonly is neither a library below the programs nor a program of the build"
run_case "a library of the main program the subsystems table lacks" \
  'echo "dw_add_library(NAME dwextrawx DIRS app/extra LINK dwbase)" | append_to app/CMakeLists.txt' \
  "library dwextrawx (app/) is not in the subsystems table"
run_case "a figure node the tree does not have" \
  'sed -i "s/^  dwplotlib \[/  dwghost; dwghost -> dwbase;\n  dwplotlib [/" docs/architecture.dot' \
  "node dwghost is neither a library below the programs nor a program of the build"
run_case "a library left out of the figure" \
  'sed -i "/dwstepreview/d" docs/architecture.dot' \
  "library dwstepreview is not drawn"
run_case "a library drawn in the platform cluster" \
  'sed -i "s/dwsxf; dwbfo; }/dwsxf; dwbfo; dwgrid; }/" docs/architecture.dot' \
  "dwgrid (grid/) is drawn in the cluster platform"
run_case "a figure edge the layers table does not have" \
  'sed -i "s/dwgrid -> dwbase;/dwgrid -> dwbase; dwgrid -> dwrecords;/" docs/architecture.dot' \
  "dwgrid links dwbase, dwrecords; the layers table builds it on dwbase"
run_case "a count of libraries the tree does not have" \
  'sed -i "s/over twenty libraries/over fourteen libraries/" README.md' \
  '"fourteen libraries": the tree has 20 libraries the build defines outside app/'
run_case "a count of the main program's libraries" \
  'sed -i "s/twenty-seven libraries in \`app\/\`/twenty-eight libraries in \`app\/\`/" docs/architecture.md' \
  '"twenty-eight libraries": the tree has 27 libraries the build defines in app/'
run_case "a count of programs in digits" \
  'sed -i "s/^Seven programs/8 programs/; s/tables. Seven programs/tables. 8 programs/" README.md' \
  '"8 programs": the tree has 7 programs the build installs'
run_case "a file the document map lists that is gone" \
  'rm app/document/hx_doc_divide.cpp' \
  "app/document/hx_doc_divide.cpp, listed for CDocNetwork, does not exist"
run_case "a file defining an area's members that the map does not list" \
  'printf "// Spans joined.\nnamespace dw::doc {\nvoid CDocNetwork::JoinAll() {}\n}\n" > app/document/doc_network_join.cpp' \
  "app/document/doc_network_join.cpp defines members of CDocNetwork and is not in its row of the area map"
run_case "a file the map lists under another class" \
  'sed -i "s/| \`hx_doc_queries.cpp\` (queries and sums), /| /; s/| \`hx_doc_calc.cpp\` (the design commands), /| \`hx_doc_calc.cpp\` (the design commands), \`hx_doc_queries.cpp\`, /" docs/architecture.md' \
  "app/document/hx_doc_queries.cpp, listed for CDocCalc, defines none of its members"
run_case "a program source that opens with code" \
  'sed -i "1i #include <string>" plotdesk/dlg_plot.cpp' \
  "plotdesk/dlg_plot.cpp:1: the file does not open with a comment saying what it holds"
run_case "a program source whose first comment says nothing" \
  'sed -i "1s/.*/\/\//" viewer/model/ravid_doc.cpp' \
  "viewer/model/ravid_doc.cpp:1: the file does not open with a comment"

[ "$failed" -eq 0 ] && echo "the check passes the tree and names each disagreement made in its copy"
exit "$failed"
