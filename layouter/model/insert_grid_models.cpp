// The inserted-figure and inserted-text grids' records without a window.
#include "layouter/model/insert_grid_models.h"

#include <cmath>

#include "base/text/format.h"
#include "layouter/model/grid_rules.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

// Lets two grids show and edit inserted figures and inserted texts by row and column, on top of
// the shared record slots. Loading builds a default record for new rows, fills the slots and
// renumbers the orders. CellText turns a record's fields into display text, while the setters
// check row, column and value and then write back. Most setters return true for an accepted value
// even if it equals the stored one, and raise the modified flag only on a real change, so the
// result tells acceptance, not modification.
constexpr double kInsertTolerance = 0.00001;

// The %g format keeps six significant digits and drops trailing zeros, so 12.50 shows as 12.5 and
// 1234.5678 as 1234.57. The cell text can therefore be coarser than the stored value.
std::wstring InsertNumberText(double value) { return dw::FormatW(L"%g", value); }

template <typename Record>
void RenumberLoaded(CRecordGridSlots<Record>& grid) {
  for (int32_t row = 0; row < grid.RowCount(); ++row) grid.SetRowOrder(row, row + 1);
  // Must follow the loop: renumbering is part of loading and must not leave the grid looking
  // edited by the user.
  grid.ClearModified();
}

// Stores a real that differs by more than the tolerance.
template <typename Record, typename Set>
bool StoreReal(CRecordGridSlots<Record>& grid, Record& record, double (Record::*get)() const, Set set, double value) {
  // With 10.0 stored, 10.000001 counts as the same value: the record and the flag stay untouched,
  // yet the input is still accepted. Small differences from a round trip through text thus cause
  // no modification.
  if (std::fabs((record.*get)() - value) > kInsertTolerance) {
    (record.*set)(value);
    grid.SetModified();
  }
  return true;
}

std::wstring DropItem(uint32_t list, int32_t position) {
  const std::vector<std::wstring> items = SplitDropListItems(LoadLayouterString(list));
  // A position outside the list gives an empty cell instead of reading past the items.
  return position >= 0 && static_cast<size_t>(position) < items.size() ? items[static_cast<size_t>(position)] : std::wstring();
}

}  // namespace

// ---- inserted figures

void CInDxfGridModel::Load(const std::vector<CHxDrawindxfdat>& records, const CAttributeMap& defaults) {
  CHxDrawindxfdat templ;
  templ.Initialize(defaults);
  // Qualified because this class's own Load hides the base one; the template must already hold the
  // defaults when it is passed in.
  CRecordGridSlots::Load(records, templ, false);
  RenumberLoaded(*this);
}

bool CInDxfGridModel::IsPointEditable(int32_t row) const {
  const CHxDrawindxfdat* record = Row(row);
  return record && record->GetDiddinsmode() == CHxDrawindxfdat::AtPoint;
}

std::wstring CInDxfGridModel::CellText(int32_t col, int32_t row) const {
  const CHxDrawindxfdat* record = Row(row);
  if (!record) return {};
  switch (col) {
    case INDXF_COL_ORDER: return std::to_wstring(record->GetOrder());
    case INDXF_COL_FILE: return record->GetDiddfname();
    // A negative stored mode is shown as the first item; the record itself is not corrected.
    case INDXF_COL_MODE: return DropItem(IDS_INSERT_MODE_ITEMS, std::max<int32_t>(record->GetDiddinsmode(), 0));
    case INDXF_COL_X: return InsertNumberText(record->GetDiddposx());
    case INDXF_COL_Y: return InsertNumberText(record->GetDiddposy());
    case INDXF_COL_ANGLE: return InsertNumberText(record->GetDiddang());
    case INDXF_COL_SCALE: return InsertNumberText(record->GetDiddscl());
    default: return {};
  }
}

bool CInDxfGridModel::SetText(int32_t row, int32_t col, const std::wstring& text) {
  CHxDrawindxfdat* record = MutableRow(row);
  if (!record || col != INDXF_COL_FILE) return false;
  if (record->GetDiddfname() != text) {
    record->SetDiddfname(text);
    SetModified();
  }
  return true;
}

bool CInDxfGridModel::SetDouble(int32_t row, int32_t col, double value) {
  CHxDrawindxfdat* record = MutableRow(row);
  if (!record) return false;
  switch (col) {
    case INDXF_COL_X:
      // The point check comes first, so a coordinate is refused in any other insert mode, even
      // when it equals the stored one.
      return IsPointEditable(row) && StoreReal(*this, *record, &CHxDrawindxfdat::GetDiddposx, &CHxDrawindxfdat::SetDiddposx, value);
    case INDXF_COL_Y:
      return IsPointEditable(row) && StoreReal(*this, *record, &CHxDrawindxfdat::GetDiddposy, &CHxDrawindxfdat::SetDiddposy, value);
    case INDXF_COL_ANGLE:
      return StoreReal(*this, *record, &CHxDrawindxfdat::GetDiddang, &CHxDrawindxfdat::SetDiddang, value);
    case INDXF_COL_SCALE:
      // Refused before anything is stored. Zero passes, as does a negative value within the
      // tolerance.
      if (value < -kInsertTolerance) return false;
      return StoreReal(*this, *record, &CHxDrawindxfdat::GetDiddscl, &CHxDrawindxfdat::SetDiddscl, value);
    default:
      return false;
  }
}

bool CInDxfGridModel::SetDropList(int32_t row, int32_t col, int32_t position) {
  CHxDrawindxfdat* record = MutableRow(row);
  // The position is used directly as the enum value, so this range check has to precede the cast
  // below.
  if (!record || col != INDXF_COL_MODE || position < 0 || position > CHxDrawindxfdat::AtLaterals) return false;
  if (record->GetDiddinsmode() != position) {
    record->SetDiddinsmode(static_cast<CHxDrawindxfdat::INSERT_MODE>(position));
    SetModified();
  }
  return true;
}

// ---- inserted texts

void CInTextGridModel::Load(const std::vector<CHxDrawintextdat>& records, const CAttributeMap& defaults) {
  CHxDrawintextdat templ;
  templ.Initialize(defaults);
  CRecordGridSlots::Load(records, templ, false);
  RenumberLoaded(*this);
}

int32_t CInTextGridModel::DropListPosition(int32_t col, int32_t row) const {
  const CHxDrawintextdat* record = Row(row);
  if (!record) return -1;
  switch (col) {
    // Colours and widths are stored from 1 while list positions start at 0: a stored 3 gives
    // position 2. A stored 0 or less falls back to position 0. SetDropList applies the reverse
    // mapping.
    case INTEXT_COL_VIEW_COLOR: return std::max(record->GetDitdcolorview() - 1, 0);
    case INTEXT_COL_VIEW_WIDTH: return std::max(record->GetDitdlwidth() - 1, 0);
    case INTEXT_COL_SXF_COLOR: return std::max(record->GetDitdcolorsfc() - 1, 0);
    case INTEXT_COL_SXF_WIDTH: return std::max(record->GetDitdlwidthsfc() - 1, 0);
    case INTEXT_COL_HPOS: return std::max(record->GetDitdhpos(), 0);
    case INTEXT_COL_VPOS: return std::max(record->GetDitdvpos(), 0);
    // The flag runs opposite to the position: true is item 0 and false is item 1.
    case INTEXT_COL_VECTOR: return record->GetDitdvtr() ? 0 : 1;
    default: return -1;
  }
}

std::wstring CInTextGridModel::CellText(int32_t col, int32_t row) const {
  const CHxDrawintextdat* record = Row(row);
  if (!record) return {};
  switch (col) {
    case INTEXT_COL_ORDER: return std::to_wstring(record->GetOrder());
    case INTEXT_COL_TEXT: return record->GetDitdtext();
    case INTEXT_COL_X: return InsertNumberText(record->GetDitdposx());
    case INTEXT_COL_Y: return InsertNumberText(record->GetDitdposy());
    case INTEXT_COL_ANGLE: return InsertNumberText(record->GetDitdang());
    case INTEXT_COL_PEN: return std::to_wstring(record->GetDitdpen());
    case INTEXT_COL_CAD_LAYER: return record->GetDitdlayerdxf();
    case INTEXT_COL_CAD_COLOR: return std::to_wstring(record->GetDitdcolordxf());
    case INTEXT_COL_SXF_LAYER: return record->GetDitdlayersfc();
    case INTEXT_COL_FACE: return record->GetDitdname();
    case INTEXT_COL_SIZE: return InsertNumberText(record->GetDitdsize());
    case INTEXT_COL_SCALE: return InsertNumberText(record->GetDitdjisscl());
    // The drop-list columns take their position from DropListPosition, so the text shown and the
    // position reported for the list cannot disagree.
    case INTEXT_COL_VIEW_COLOR: return DropItem(IDS_PEN_VIEW_COLORS, DropListPosition(col, row));
    case INTEXT_COL_VIEW_WIDTH: return DropItem(IDS_PEN_VIEW_WIDTHS, DropListPosition(col, row));
    case INTEXT_COL_SXF_COLOR: return DropItem(IDS_PEN_SXF_COLORS, DropListPosition(col, row));
    case INTEXT_COL_SXF_WIDTH: return DropItem(IDS_PEN_SXF_WIDTHS, DropListPosition(col, row));
    case INTEXT_COL_HPOS: return DropItem(IDS_INSERT_HPOS_ITEMS, DropListPosition(col, row));
    case INTEXT_COL_VPOS: return DropItem(IDS_INSERT_VPOS_ITEMS, DropListPosition(col, row));
    case INTEXT_COL_VECTOR: return DropItem(IDS_FONT_VECTOR_ITEMS, DropListPosition(col, row));
    default: return {};
  }
}

bool CInTextGridModel::SetText(int32_t row, int32_t col, const std::wstring& text) {
  CHxDrawintextdat* record = MutableRow(row);
  if (!record) return false;
  // The switch only picks a getter and setter pair; the comparison and store below are shared.
  // Both pointers must be set together in each accepted case, since they are called without a null
  // check.
  std::wstring (CHxDrawintextdat::*get)() const = nullptr;
  decltype(&CHxDrawintextdat::SetDitdtext) set = nullptr;
  switch (col) {
    case INTEXT_COL_TEXT: get = &CHxDrawintextdat::GetDitdtext; set = &CHxDrawintextdat::SetDitdtext; break;
    case INTEXT_COL_CAD_LAYER: get = &CHxDrawintextdat::GetDitdlayerdxf; set = &CHxDrawintextdat::SetDitdlayerdxf; break;
    case INTEXT_COL_SXF_LAYER: get = &CHxDrawintextdat::GetDitdlayersfc; set = &CHxDrawintextdat::SetDitdlayersfc; break;
    default: return false;
  }
  if ((record->*get)() != text) {
    (record->*set)(text);
    SetModified();
  }
  return true;
}

bool CInTextGridModel::SetDouble(int32_t row, int32_t col, double value) {
  CHxDrawintextdat* record = MutableRow(row);
  if (!record) return false;
  switch (col) {
    case INTEXT_COL_X: return StoreReal(*this, *record, &CHxDrawintextdat::GetDitdposx, &CHxDrawintextdat::SetDitdposx, value);
    case INTEXT_COL_Y: return StoreReal(*this, *record, &CHxDrawintextdat::GetDitdposy, &CHxDrawintextdat::SetDitdposy, value);
    case INTEXT_COL_ANGLE: return StoreReal(*this, *record, &CHxDrawintextdat::GetDitdang, &CHxDrawintextdat::SetDitdang, value);
    case INTEXT_COL_SIZE:
    case INTEXT_COL_SCALE: {
      // The text keeps no line gap: the size rule moves a gap nobody reads, and only the size is
      // stored.
      CFontValues values = FontValuesOf(*record);
      // Works on a copy of the record's font values, so a refused size or scale leaves the record
      // as it was.
      const FontTake taken = col == INTEXT_COL_SIZE ? TakeFontSize(values, value) : TakeFontScale(values, value);
      if (taken == FontTake::Refused) return false;
      if (taken == FontTake::Changed) {
        if (col == INTEXT_COL_SIZE) record->SetDitdsize(values.size);
        else record->SetDitdjisscl(values.scale);
        SetModified();
      }
      return true;
    }
    default:
      return false;
  }
}

bool CInTextGridModel::SetDropList(int32_t row, int32_t col, int32_t position) {
  CHxDrawintextdat* record = MutableRow(row);
  if (!record || position < 0) return false;
  int32_t (CHxDrawintextdat::*get)() const = nullptr;
  decltype(&CHxDrawintextdat::SetDitdcolorview) set = nullptr;
  // Default for the 1-based colours and widths, so position 2 stores 3. The two reference columns
  // replace it with the position itself.
  int32_t value = position + 1;
  switch (col) {
    case INTEXT_COL_VIEW_COLOR: get = &CHxDrawintextdat::GetDitdcolorview; set = &CHxDrawintextdat::SetDitdcolorview; break;
    case INTEXT_COL_VIEW_WIDTH: get = &CHxDrawintextdat::GetDitdlwidth; set = &CHxDrawintextdat::SetDitdlwidth; break;
    case INTEXT_COL_SXF_COLOR: get = &CHxDrawintextdat::GetDitdcolorsfc; set = &CHxDrawintextdat::SetDitdcolorsfc; break;
    case INTEXT_COL_SXF_WIDTH: get = &CHxDrawintextdat::GetDitdlwidthsfc; set = &CHxDrawintextdat::SetDitdlwidthsfc; break;
    case INTEXT_COL_HPOS: get = &CHxDrawintextdat::GetDitdhpos; set = &CHxDrawintextdat::SetDitdhpos; value = position; break;
    case INTEXT_COL_VPOS: get = &CHxDrawintextdat::GetDitdvpos; set = &CHxDrawintextdat::SetDitdvpos; value = position; break;
    case INTEXT_COL_VECTOR:
      // Handled apart from the other columns because the field is a bool and position 0 means
      // true; it returns before the shared store, which would call null pointers.
      if (record->GetDitdvtr() != (position == 0)) {
        record->SetDitdvtr(position == 0);
        SetModified();
      }
      return true;
    default:
      return false;
  }
  if ((record->*get)() != value) {
    (record->*set)(value);
    SetModified();
  }
  return true;
}

bool CInTextGridModel::SetSpin(int32_t row, int32_t col, SpinAction action, int32_t typed) {
  CHxDrawintextdat* record = MutableRow(row);
  if (!record) return false;
  int32_t value = 0;
  if (col == INTEXT_COL_PEN) {
    // Pens are stepped with the limits 0 and 9, CAD colours with 1 and 256. An unchanged result
    // returns early, so the modified flag is not raised.
    value = StepSpinValue(action, record->GetDitdpen(), typed, 0, 9);
    if (value == record->GetDitdpen()) return true;
    record->SetDitdpen(value);
  } else if (col == INTEXT_COL_CAD_COLOR) {
    value = StepSpinValue(action, record->GetDitdcolordxf(), typed, 1, 256);
    if (value == record->GetDitdcolordxf()) return true;
    record->SetDitdcolordxf(value);
  } else {
    return false;
  }
  SetModified();
  return true;
}

bool CInTextGridModel::SetFontPick(int32_t row, const CFontPick& pick) {
  CHxDrawintextdat* record = MutableRow(row);
  if (!record) return false;
  CFontValues values = FontValuesOf(*record);
  // Unlike the other setters, this returns false for a pick that changes nothing as well as for a
  // refused one, so true means the record was modified.
  if (TakeFontPick(values, pick, FontPickRule::UncheckedKeepSpacing) != FontTake::Changed) return false;
  // Writes the whole set of values back, as one pick may alter several font fields at once.
  StoreFontValues(values, *record);
  SetModified();
  return true;
}

}  // namespace dw::layouter
