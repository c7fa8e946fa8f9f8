#!/usr/bin/env bash
# The layers of the suite, as the build enforces them: each top folder may include our headers
# only from the folders its row names, and only the rows that name "wx" may include a toolkit
# header (wx/, gtk/, gdk/). A file in <folder>/tests/ may include what <folder> may, plus
# <folder>/tests and test_support. Includes are written from the project root; one without a
# folder names a header beside the file. A folder that holds code and has no row fails: give it
# one, below the folders it builds on (docs/decisions.md, "Layers").
#
# Usage: check-includes.sh [root]   (the repository by default). Prints every include that breaks
# a rule as "file:line: include (folder may include: ...)" and exits 1 when there is one.
set -u
cd "${1:-$(dirname "$0")/..}" || exit 2

libraries="platform base records keeper entities xsect solver drawing flowtable tabular plotlib intake emit setupext widgets"
declare -A allowed=(
  [platform]="platform"
  # The grid control is the one platform folder over the toolkit; its model stays headless.
  [platform/grid]="platform base wx"
  # Its windowed tests start the toolkit with the widgets' test harness.
  [platform/grid/tests]="platform base wx widgets/tests"
  # The SXF and BFO writer layers: libraries of their own over the code page conversion.
  [platform/sxf]="platform/sxf platform/text"
  [platform/bfo]="platform/bfo"
  [base]="base platform"
  [test_support]="test_support base platform"
  # What only the windowed test programs use: the screen's picture as a toolkit image.
  [test_support/gui]="test_support base platform wx"
  # What the tests of the libraries over the store share: a store made hostile, a written text searched.
  [test_support/store]="test_support keeper records base platform"
  [records]="records base platform"
  [keeper]="keeper records base platform"
  [entities]="entities keeper records base platform"
  [xsect]="xsect records base platform"
  [solver]="solver xsect keeper records base platform"
  [drawing]="drawing solver xsect keeper records base platform"
  [intake]="intake emit keeper records base platform"
  [emit]="emit keeper records base platform"
  [flowtable]="flowtable solver xsect keeper records base platform"
  [tabular]="tabular solver xsect keeper records base platform"
  [plotlib]="plotlib base platform"
  # The install extension links only the platform stand-ins.
  [setupext]="setupext platform"
  [widgets]="$libraries wx"
  [app]="app $libraries wx"
  # The data manager links only the libraries its runs use; its rules (switcher/model) are headless.
  [switcher]="switcher widgets intake emit keeper records base platform wx"
  # The pipe-section editor: its rules (conduit/model) and the catalogue grid base it shares with
  # the manhole editor (conduit/gridbase) are headless over the grid control's model.
  [conduit]="conduit widgets keeper xsect records base platform wx"
  # The manhole editor: its rules (shaft/model) are headless and stand on the catalogue grid base.
  [shaft]="shaft conduit/gridbase widgets keeper records base platform wx"
  # The section viewer: its rules (viewer/model) are headless over the drawing page and the
  # section views' shared zoom-and-pan model; it plots through the plot spooling library. Its
  # tests design the networks they draw.
  [viewer]="viewer app/outputs/model widgets drawing solver plotlib keeper records base platform wx"
  # The plot manager links only the plot spooling library and the toolkit (the terminate watch
  # of the widgets is compiled into it from its source); its rules (plotdesk/model) are headless.
  [plotdesk]="plotdesk plotlib base platform widgets/app wx"
  # Its windowed tests drive the window with the widgets' test harness.
  [plotdesk/tests/gui]="plotdesk plotlib base platform widgets/tests test_support wx"
  # The format editor: its rules (layouter/model) are headless over the drawing page, the format
  # wrappers and the section views' shared zoom-and-pan model; its windows over the widgets.
  [layouter]="layouter app/outputs/model widgets drawing entities solver xsect keeper records base platform wx"
  # The step review's windows: a library of their own above dwsolver (window_subfolders below).
  [solver/stepreview/wx]="solver xsect keeper records base platform widgets wx"
  # The headless grid layers' windowed tests show them in the grid control's window.
  [app/grids/tests/gui]="app platform widgets test_support wx"
  # The main program's dialog windows, over the headless dialog rules of app/dialogs.
  [app/dialogs/wx]="app $libraries wx"
  # The auto string macro dialogs' windows, over their headless rules in app/macros.
  [app/macros/wx]="app $libraries wx"
  # The method editors' windows, over their headless forms in app/methods.
  [app/methods/wx]="app $libraries wx"
  # The explorer and properties panes' windows, over their headless rules in app/shell/panes.
  [app/shell/panes/wx]="app $libraries wx"
  # The route, span and design views' windows, over the headless grids of app/grids.
  [app/grids/wx]="app $libraries wx"
  # The area and inflow views and the area-set dialog, over the headless grids of app/objectgrids.
  [app/objectgrids/wx]="app $libraries wx"
  # The longitudinal-section view's rules without a window (the viewer and the format editor
  # reuse them): the drawing page, the pen wrappers of the layer rules and the device only.
  [app/outputs/model]="app/outputs/model drawing entities solver xsect keeper records base platform"
  # Its window, over the program's view bases.
  [app/outputs/wx]="app $libraries wx"
  # The calculation and design dialogs' windows, over their headless forms in app/calcdialogs.
  [app/calcdialogs/wx]="app $libraries wx"
  # The web frame, its tree pane, web view and printing, over the headless route tree of app/panes.
  [app/panes/wx]="app $libraries wx"
  # The document benchmark times an open with the progress window's event pump: it starts the toolkit.
  # The range-value benchmark measures the range-value editor's grids without windows; the import
  # benchmark the import's steps without their dialogs; the format editor's grid benchmark its window layer.
  # The Auto Setting File and the string-macro settings are measured without their dialogs.
  [bench]="bench $libraries app/document app/outputs/model app/grids app/shell/panes app/panes app/rangevalues/model app/objectgrids app/methods app/calcdialogs app/exchange/model app/autosettings/model app/macros switcher/model viewer/model layouter/model layouter/windows conduit/model shaft/model test_support wx"
)
# Folders that hold no code of the suite.
skipped=" build cmake docs support tools "
# Sub-folders of a window-layer folder that stay headless (their rules are tested without a
# display): no toolkit header there.
headless_subfolders="viewer/model plotdesk/model layouter/model app/macros app/outputs/model app/shell/model app/shell/panes app/panes app/document platform/grid/model app/grids switcher/model app/dialogs app/objectgrids app/methods app/calcdialogs app/rangevalues/model app/autosettings/model app/exchange/model conduit/model conduit/gridbase shaft/model"
# Sub-folders of a headless folder that are window libraries of their own, with their own row.
window_subfolders="test_support/gui plotdesk/tests/gui app/macros/wx app/outputs/wx solver/stepreview/wx app/grids/tests/gui app/dialogs/wx app/shell/panes/wx app/grids/wx app/methods/wx app/objectgrids/wx app/calcdialogs/wx app/panes/wx"

status=0
report() {
  echo "$1"
  status=1
}

for dir in */; do
  folder=${dir%/}
  [[ $skipped == *" $folder "* ]] && continue
  if ! find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print -quit | grep -q .; then continue; fi
  if [[ -z ${allowed[$folder]+set} ]]; then
    report "$folder: no row in the include rules of tools/check-includes.sh"
    continue
  fi
  previous=
  while IFS=: read -r file line text; do
    # What a file may include depends on its path alone: worked out once per file (its lines
    # come together), not once per include line.
    if [[ $file != "$previous" ]]; then
      previous=$file
      # A sub-folder with a row of its own (platform/grid) keeps to that row.
      row=$folder
      for sub in "${!allowed[@]}"; do
        [[ $sub == */* && $file == "$sub"/* && ${#sub} -gt ${#row} ]] && row=$sub
      done
      may=${allowed[$row]}
      [[ $file == "$folder"/tests/* || $file == "$folder"/*/tests/* ]] && may="$may $folder/tests test_support"
      for sub in $headless_subfolders; do
        [[ $file == "$sub"/* ]] && may=${may// wx/}
      done
      for sub in $window_subfolders; do
        if [[ $file == "$sub"/* ]]; then
          may=${allowed[$sub]}
          [[ $file == "$sub"/tests/* ]] && may="$may $sub/tests test_support"
        fi
      done
    fi
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(wx|gtk|gdk)/ ]]; then
      [[ " $may " == *" wx "* ]] || report "$file:$line: $text (toolkit headers belong to the window layer; $folder may include: $may)"
      continue
    fi
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]] || continue
    target=${BASH_REMATCH[1]}
    [[ $target == */* ]] || continue  # beside the file
    ok=0
    for prefix in $may; do
      [[ $target == "$prefix"/* ]] && ok=1 && break
    done
    [[ $ok == 1 ]] || report "$file:$line: $text ($folder may include: $may)"
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$folder" --include='*.h' --include='*.cpp' | sort -t: -k1,1 -k2,2n)
done

[[ $status == 0 ]] && echo "every include keeps to its layer"
exit $status
