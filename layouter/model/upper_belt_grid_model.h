#pragma once
// The range-value grid's records without a window: one range-value item per row over
// CRecordGridSlots, the 12 kinds of the "Item" list and their "dsidtype", the kind change taking
// the template's display format, the item number that only "String of segment data" edits, the
// item height, the two centreline switches and the font columns; and which option dialog and
// which detail dialog the current row opens.
//
// A kind the list does not offer shows as "Blank" but keeps its stored kind until the row's kind
// is chosen; new rows are not marked new (the write-back creates records for items without an id).
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_drawsecinfodat.h"
#include "layouter/model/font_columns.h"
#include "layouter/model/record_grid_slots.h"

namespace dw::layouter {

constexpr int32_t kUpperKindCount = 12;
// The "dsidtype" at a position of the "Item" list; -1 outside the list.
int32_t UpperKindOfPosition(int32_t position);
// The list position of a kind; -1 for kinds the list does not offer.
int32_t UpperPositionOfKind(int32_t kind);
std::wstring UpperKindItems();

enum UpperGridColumn : int32_t {
  UPPER_COL_ORDER = 0,
  UPPER_COL_ITEM = 1,
  UPPER_COL_ITEM_NUMBER = 2,
  UPPER_COL_HEIGHT = 3,
  UPPER_COL_CLINE = 4,
  UPPER_COL_CARROW = 5,
  UPPER_COL_FONT = 6,  // first of the five font columns
  UPPER_COLUMN_COUNT = UPPER_COL_FONT + FONT_COLUMN_COUNT
};

// What "Data View Style" opens for a kind.
enum class UpperOptionDialog {
  None,
  Conduits,        // CDlgBeltOptionBdpdp
  RouteNumber,     // CDlgBeltOptionBdrnmr
  Slope,           // CDlgBeltOptionBdslant
  RouteDistance,   // CDlgBeltOptionAddStringWithRevision, caption 2304
  ManholeDistance, // CDlgUpperBeltBdmh on template 1014
  Step,            // CDlgBeltOptionStep
  PipeType,        // CDlgBeltOptionSection
  AddString,       // CDlgBeltOptionAddString with the captions of UpperAddStringCaptions
};
UpperOptionDialog UpperOptionDialogOfKind(int32_t kind);
// The caption ids CDlgBeltOptionAddString takes for kinds 32 to 35 (title, first, second); all 0
// for another kind.
struct UpperAddStringCaptions {
  uint32_t title = 0;
  uint32_t first = 0;
  uint32_t second = 0;
};
UpperAddStringCaptions UpperAddStringCaptionsOfKind(int32_t kind);

// The display-format attributes a kind change takes from the template item.
void CopyUpperDisplayFormat(const CHxDrawsecinfodat& from, CHxDrawsecinfodat& to);

class CUpperBeltGridModel : public CRecordGridSlots<CHxDrawsecinfodat> {
 public:
  // The items that are not logically deleted, in the host's order, and the template of new rows.
  void Load(const std::vector<CHxDrawsecinfodat>& items, const CHxDrawsecinfodat& templ);

  // The "Item" position shown (0 for a kind the list does not offer); -1 outside the grid.
  int32_t KindPosition(int32_t row) const;
  std::wstring CellText(int32_t col, int32_t row) const;
  // Whether "Section data item number" is editable: only for "String of segment data".
  bool IsItemNumberEditable(int32_t row) const;

  // Each returns false when the value is refused (the cell keeps the old value).
  bool SetKindPosition(int32_t row, int32_t position);
  bool SetItemNumber(int32_t row, int32_t number);
  bool SetDouble(int32_t row, int32_t col, double value);
  bool SetDropList(int32_t row, int32_t col, int32_t position);
  // A font picked for the row: the size stored unchecked, the gap left where it was.
  bool SetFontPick(int32_t row, const CFontPick& pick);

  // "Data View Style" and "Edit" of the range values dialog: enabled for a current row whose
  // kind is not 0, and whose kind needs the code-zero manhole settings.
  bool CanEditDisplayFormat(int32_t row) const;
  bool CanEditDetail(int32_t row) const;
  // Whether the detail command opens the dialog with the code-zero manhole settings (template
  // 1055) rather than the drawing mode alone (template 1053).
  bool DetailHasCodeZero(int32_t row) const;

 private:
  std::vector<std::wstring> m_captions;
};

}  // namespace dw::layouter
