#pragma once
// The search settings the grids share for the run (never written to disk), the history rule of
// the replace dialog's two combo boxes, and the port through which a grid opens its modeless
// replace dialog. No toolkit header: the dialog itself lives with the program's windows.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dw {

class CHxGrid;

// Where a dialog was last closed; an empty rectangle means none.
struct HxWindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
  bool maximized = false;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const HxWindowPlacement&) const = default;
};

struct HxSearchSettings {
  std::wstring search;
  std::wstring replacement;
  std::vector<std::wstring> searchHistory;
  std::vector<std::wstring> replacementHistory;
  int direction = 0;  // 0 along a row, then the next row; 1 down a column, then the next column
  bool caseSensitive = false;
  bool widthSensitive = false;
  bool wholeCell = false;
  HxWindowPlacement placement;
  bool operator==(const HxSearchSettings&) const = default;
};

// The one set of the process: empty at start, kept until the program ends.
HxSearchSettings& HxProcessSearchSettings();

// Entries a history keeps.
inline constexpr std::size_t kHxSearchHistorySize = 8;
// Puts the text at the top of the history: a text already listed moves up, the eight newest
// stay. An empty text changes nothing.
void HxAddToHistory(std::vector<std::wstring>* history, const std::wstring& text);

// The replace dialog as the grid sees it while it is open.
class IHxReplaceDialog {
 public:
  virtual ~IHxReplaceDialog() = default;
  // What the dialog holds now: texts, histories, direction, flags and placement.
  virtual HxSearchSettings GetSettings() const = 0;
  // "Only within the selected range".
  virtual bool SelectionOnly() const = 0;
};

// Creates and shows the modeless dialog for the grid with the settings to start from, the
// first state of "Only within the selected range" and the window that receives its messages
// (null: the grid's own). The program installs one; without it Replace opens nothing.
using HxReplaceDialogFactory = std::function<std::unique_ptr<IHxReplaceDialog>(
    CHxGrid* grid, const HxSearchSettings& start, bool selectionOnly, void* owner)>;
void HxSetReplaceDialogFactory(HxReplaceDialogFactory factory);
const HxReplaceDialogFactory& HxGetReplaceDialogFactory();

}  // namespace dw
