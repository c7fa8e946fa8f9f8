#!/usr/bin/env bash
# The layers of the suite, as the build enforces them: each top folder may include our headers
# only from the folders its row names, and only the rows that name "wx" may include a toolkit
# header (wx/, gtk/, gdk/). A file in <folder>/tests/ may include what <folder> may, plus
# <folder>/tests and test_support. Includes are written from the project root; one without a
# folder names a header beside the file. A folder that holds code and has no row fails: give it
# one, below the folders it builds on (docs/decisions.md, "Layers"); each folder of app/ has a row
# of its own, and the app/ rows may not name each other in a cycle.
#
# Usage: check-includes.sh [root]   (the repository by default). Prints every include that breaks
# a rule as "file:line: include (folder may include: ...)" and exits 1 when there is one.
set -u
cd "${1:-$(dirname "$0")/..}" || exit 2

libraries="platform base grid records keeper entities xsect solver drawing flowtable tabular plotlib intake emit sectionview setupext widgets"
# The main program's folders that whole groups of rows build on, bottom up.
app_core="app/document app/sheetbook"
app_grids="app/grids app/shell/model $app_core"
app_dialogs="app/dialogs/wx app/dialogs $app_grids"
app_frame="app/workbench/frame app/workbench/panes/wx app/workbench/panes $app_dialogs"
app_views="app/workbench/views $app_frame"
app_shelldialogs="app/shelldialogs app/outputdialogs/wx app/outputdialogs $app_dialogs"
declare -A allowed=(
  [platform]="platform"
  # The SXF and BFO writer layers: libraries of their own over the code page conversion; the BFO
  # layer writes its file itself, names its temporary file by the writers' hidden names and gives
  # it a replaced file's rules (platform/files).
  [platform/sxf]="platform/sxf platform/text"
  [platform/bfo]="platform/bfo platform/files"
  [base]="base platform"
  # The grid control over wxGrid: its window answers through the base's message box; its model
  # (grid/model) stays headless over the stand-ins alone.
  [grid]="grid base platform wx"
  [grid/model]="grid/model platform"
  # Its windowed tests start the toolkit with the widgets' test harness.
  [grid/tests]="grid base platform wx widgets/tests"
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
  # The longitudinal-section view's rules without a window (the main program, the viewer and the
  # format editor stand on them): the drawing page, the pen wrappers of the layer rules and the
  # device only.
  [sectionview]="sectionview drawing entities solver xsect keeper records base platform"
  # The install extension links only the platform stand-ins.
  [setupext]="setupext platform"
  [widgets]="$libraries wx"
  # The main program, bottom up: each folder of app/ may include the libraries and the app/
  # folders below it, never one above it; the check below fails on a cycle among these rows.
  # A folder named in a row lets in its sub-folders only where they have no row of their own:
  # app/dialogs does not let in app/dialogs/wx.
  # The laid-out workbooks and the project document's headless core.
  [app/sheetbook]="app/sheetbook $libraries"
  [app/document]="app/document app/sheetbook $libraries"
  # The shell's base: the settings and rules every area reads (headless).
  [app/shell/model]="app/shell/model $app_core $libraries"
  # The auto string macros' rules, and the headless rules of the dialogs, the output dialogs and
  # the calculation forms.
  [app/macros]="app/macros $libraries"
  [app/dialogs]="app/dialogs app/shell/model $app_core $libraries"
  [app/outputdialogs]="app/outputdialogs $app_core $libraries"
  [app/calcdialogs]="app/calcdialogs $app_core $libraries"
  # The project explorer's and properties pane's rules.
  [app/workbench/panes]="app/workbench/panes app/shell/model $app_core $libraries"
  # The grid base and the data grids over the grid control, headless.
  [app/grids]="app/grids app/shell/model $app_core $libraries"
  # The areas' headless rules over the grid base.
  [app/calcdialogs/model]="app/calcdialogs/model app/calcdialogs $app_grids $libraries"
  [app/exchange/model]="app/exchange/model $app_grids $libraries"
  [app/methods]="app/methods $app_grids $libraries"
  [app/objectgrids]="app/objectgrids $app_grids $libraries"
  [app/panes]="app/panes $app_grids $libraries"
  # The main program's dialog windows and their base, over the headless dialog rules.
  [app/dialogs/wx]="app/dialogs/wx app/dialogs $app_grids $libraries wx"
  # Windows over the dialog base: the string macro editors, the method editors, the output
  # dialogs and the explorer and properties panes.
  [app/macros/wx]="app/macros/wx app/macros $app_dialogs $libraries wx"
  [app/methods/wx]="app/methods/wx app/methods $app_dialogs $libraries wx"
  [app/outputdialogs/wx]="app/outputdialogs/wx app/outputdialogs $app_dialogs $libraries wx"
  [app/workbench/panes/wx]="app/workbench/panes/wx app/workbench/panes $app_dialogs $libraries wx"
  # The shell's frame (it docks the panes) and the view bases over it.
  [app/workbench/frame]="app/workbench/frame app/workbench/panes/wx app/workbench/panes $app_dialogs $libraries wx"
  [app/workbench/views]="app/workbench/views $app_frame $libraries wx"
  # The layout, print and range-name dialogs over the dialog and output-dialog bases; the range
  # data's automatic settings and range-value editor over them (one library, dwshelldialogs).
  [app/shelldialogs]="app/shelldialogs app/outputdialogs/wx app/outputdialogs $app_dialogs $libraries wx"
  [app/autosettings/model]="app/autosettings/model $app_shelldialogs $libraries"
  [app/rangevalues/model]="app/rangevalues/model $app_shelldialogs $libraries"
  [app/autosettings]="app/autosettings app/autosettings/model $app_shelldialogs $libraries wx"
  [app/rangevalues]="app/rangevalues app/rangevalues/model app/autosettings app/autosettings/model $app_shelldialogs $libraries wx"
  # The areas' windows over the view bases.
  [app/gridviews]="app/gridviews $app_views $libraries wx"
  [app/panes/wx]="app/panes/wx app/panes $app_views $libraries wx"
  [app/objectgrids/wx]="app/objectgrids/wx app/objectgrids app/outputdialogs/wx app/outputdialogs $app_views $libraries wx"
  # Its window, over the program's view bases.
  [app/outputs/wx]="app/outputs/wx sectionview app/outputdialogs/wx app/outputdialogs $app_views $libraries wx"
  [app/calcdialogs/wx]="app/calcdialogs/wx app/calcdialogs/model app/calcdialogs app/macros/wx app/macros app/methods/wx app/methods $app_dialogs $libraries wx"
  [app/exchange/wx]="app/exchange/wx app/exchange/model app/panes/wx app/panes $app_views $libraries wx"
  # The program itself, which alone assembles the areas: the application, its document and
  # document manager, the command tables' registration and the commands that open the areas'
  # windows.
  [app/program]="app $libraries wx"
  # The headless grid layers' windowed tests show them in the grid control's window.
  [app/grids/tests/gui]="app/grids app/shell/model $app_core grid base platform widgets test_support wx"
  # The section view's output windows are tested with the web frame's printing beside them.
  [app/outputs/wx/tests/outputs]="app/outputs/wx sectionview app/outputdialogs/wx app/outputdialogs app/panes/wx app/panes $app_views $libraries wx"
  # The layout dialogs' library holds the range-data windows as well: its tests open them.
  [app/shelldialogs/tests]="app/shelldialogs app/rangevalues app/rangevalues/model app/autosettings app/autosettings/model $app_shelldialogs $libraries wx"
  # The shell model's tests.
  [app/shell/tests]="app/shell/model $app_core $libraries"
  # The tests of the calculation forms hold those of their transfer rules; the document's tests
  # export the section pages of the pages they lay out.
  [app/calcdialogs/tests]="app/calcdialogs/model app/calcdialogs $app_grids $libraries"
  [app/document/tests]="app/document app/sheetbook sectionview $libraries"
  # The journeys drive the started program; they include no app/ header of their own.
  [app/journeys]="app/journeys test_support $libraries wx"
  # Files of app/ outside every folder above have no row: a new folder needs one.
  [app]=""
  # The data manager links only the libraries its runs use; its rules (switcher/model) are headless.
  [switcher]="switcher widgets intake emit keeper records base platform wx"
  # The pipe-section editor: its rules (conduit/model) and the catalogue grid base it shares with
  # the manhole editor (conduit/gridbase) are headless over the grid control's model.
  [conduit]="conduit widgets grid keeper xsect records base platform wx"
  # The manhole editor: its rules (shaft/model) are headless and stand on the catalogue grid base.
  [shaft]="shaft conduit/gridbase widgets grid keeper records base platform wx"
  # The section viewer: its rules (viewer/model) are headless over the drawing page and the
  # section views' shared zoom-and-pan model; it plots through the plot spooling library. Its
  # tests design the networks they draw.
  [viewer]="viewer sectionview widgets grid drawing solver plotlib keeper records base platform wx"
  # The plot manager links only the plot spooling library and the toolkit (the terminate watch
  # of the widgets is compiled into it from its source); its rules (plotdesk/model) are headless.
  [plotdesk]="plotdesk plotlib base platform widgets/app wx"
  # Its windowed tests drive the window with the widgets' test harness.
  [plotdesk/tests/gui]="plotdesk plotlib base platform widgets/tests test_support wx"
  # The format editor: its rules (layouter/model) are headless over the drawing page, the format
  # wrappers and the section views' shared zoom-and-pan model; its windows over the widgets.
  [layouter]="layouter sectionview widgets grid drawing entities solver xsect keeper records base platform wx"
  # The step review's windows: a library of their own above dwsolver (window_subfolders below).
  [solver/stepreview/wx]="solver xsect keeper records base platform widgets wx"
  # The document benchmark times an open with the progress window's event pump: it starts the toolkit.
  # The range-value benchmark measures the range-value editor's grids without windows; the import
  # benchmark the import's steps without their dialogs; the format editor's grid benchmark its window layer.
  # The Auto Setting File and the string-macro settings are measured without their dialogs.
  [bench]="bench $libraries app/document sectionview app/grids app/workbench/panes app/panes app/rangevalues/model app/objectgrids app/methods app/calcdialogs app/calcdialogs/model app/exchange/model app/autosettings/model app/macros switcher/model viewer/model layouter/model layouter/windows conduit/model shaft/model test_support wx"
)
# Folders that hold no code of the suite.
skipped=" build cmake docs support tools "
# Sub-folders of a window-layer folder that stay headless (their rules are tested without a
# display): no toolkit header there.
headless_subfolders="viewer/model plotdesk/model layouter/model app/macros app/shell/model app/workbench/panes app/panes app/document grid/model app/grids switcher/model app/dialogs app/objectgrids app/methods app/calcdialogs app/rangevalues/model app/autosettings/model app/exchange/model conduit/model conduit/gridbase shaft/model"
# Sub-folders of a headless folder that are window libraries of their own, with their own row.
window_subfolders="test_support/gui plotdesk/tests/gui app/macros/wx app/outputs/wx solver/stepreview/wx app/grids/tests/gui app/dialogs/wx app/workbench/panes/wx app/methods/wx app/objectgrids/wx app/calcdialogs/wx app/panes/wx"

status=0
report() {
  echo "$1"
  status=1
}

# The row that holds a path: the longest row name it lies under ("" when none).
row_of() {
  local best= key
  for key in "${!allowed[@]}"; do
    [[ $1 == "$key"/* && ${#key} -gt ${#best} ]] && best=$key
  done
  echo "$best"
}

# The app/ rows keep an order without a cycle: no row reaches itself through the app/ rows it
# names. Each cycle is reported once per row on it, with the path that closes it.
declare -A app_on_path=()
app_reaches() {  # app_reaches <start> <row> <path>
  local next
  for next in ${allowed[$2]}; do
    [[ $next == app/* && -n ${allowed[$next]+set} && $next != "$2" ]] || continue
    if [[ $next == "$1" ]]; then
      report "$1: the app/ rows include each other in a cycle: $3 -> $next"
      return 0
    fi
    [[ -n ${app_on_path[$next]+set} ]] && continue
    app_on_path[$next]=1
    app_reaches "$1" "$next" "$3 -> $next" && return 0
  done
  return 1
}
for key in "${!allowed[@]}"; do
  [[ $key == app/* ]] || continue
  app_on_path=()
  app_reaches "$key" "$key" "$key"
done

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
      # A sub-folder with a row of its own (platform/sxf) keeps to that row.
      row=$folder
      for sub in "${!allowed[@]}"; do
        [[ $sub == */* && $file == "$sub"/* && ${#sub} -gt ${#row} ]] && row=$sub
      done
      may=${allowed[$row]}
      # A folder of app/ with no row of its own: named once, its includes not checked.
      if [[ $row == app ]]; then
        report "${file%/*}: no row in the include rules of tools/check-includes.sh (each folder of app/ has one)"
        skip=$file
      fi
      [[ $file == "$folder"/tests/* || $file == "$folder"/*/tests/* ]] && may="$may $folder/tests test_support"
      for sub in $headless_subfolders; do
        [[ $file == "$sub"/* ]] && may=${may// wx/}
      done
      for sub in $window_subfolders; do
        # A deeper row of its own (app/outputs/wx/tests/outputs) keeps to that row.
        if [[ $file == "$sub"/* && ${#row} -le ${#sub} ]]; then
          may=${allowed[$sub]}
          [[ $file == "$sub"/tests/* ]] && may="$may $sub/tests test_support"
        fi
      done
    fi
    [[ $file == "${skip-}" ]] && continue
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(wx|gtk|gdk)/ ]]; then
      [[ " $may " == *" wx "* ]] || report "$file:$line: $text (toolkit headers belong to the window layer; $folder may include: $may)"
      continue
    fi
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]] || continue
    target=${BASH_REMATCH[1]}
    [[ $target == */* ]] || continue  # beside the file
    # The row the included header belongs to: a prefix lets in a sub-folder of its folder that
    # has a row of its own only when the sub-folder is named as well (app/dialogs/wx is above
    # app/dialogs).
    own=$(row_of "$target")
    ok=0
    # The main program's tests share their fixtures across its folders.
    [[ $file == app/*/tests/* && $target == app/*/tests/* ]] && ok=1
    for prefix in $may; do
      [[ $target == "$prefix"/* ]] || continue
      [[ $prefix == app/* && $own == "$prefix"/* ]] && continue
      ok=1 && break
    done
    [[ $ok == 1 ]] || report "$file:$line: $text ($folder may include: $may)"
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$folder" --include='*.h' --include='*.cpp' | sort -t: -k1,1 -k2,2n)
done

[[ $status == 0 ]] && echo "every include keeps to its layer"
exit $status
