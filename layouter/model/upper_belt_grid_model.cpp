// The range-value grid's records without a window: one item per row, the 12 kinds and their types.
#include "layouter/model/upper_belt_grid_model.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/text/format.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/grid_rules.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

// Holds the range-value items as grid rows and turns cell edits into changes of the row's item.
// The order of this table is the order of the "Item" list, so positions, captions and stored kinds
// are tied together by index, and a change here needs the same change in the caption string. Load
// fills captions and rows first; CellText then reads them, and the setters fetch a mutable row,
// check the input, and mark the model modified only when a stored value really changes.
constexpr int32_t kUpperKinds[kUpperKindCount] = {0, 1, 2, 4, 6, 7, 22, 27, 32, 33, 34, 35};
constexpr int32_t kUpperSegmentDataKind = 35;
// Height edits no larger than this count as no change, so rounding in the cell's text does not
// mark the grid modified.
constexpr double kUpperHeightTolerance = 0.00001;

// Position 0 is the "draw" text, 1 the other; SetDropList reads positions the same way. A list
// with too few items gives an empty text.
std::wstring DrawItemText(bool draw) {
  const std::vector<std::wstring> items = SplitDropListItems(LoadLayouterString(IDS_UPPER_DRAW_ITEMS));
  const size_t position = draw ? 0 : 1;
  return position < items.size() ? items[position] : std::wstring();
}

}  // namespace

// Position 6 gives kind 22, for example, and UpperPositionOfKind leads from 22 back to 6.
int32_t UpperKindOfPosition(int32_t position) {
  return position >= 0 && position < kUpperKindCount ? kUpperKinds[position] : -1;
}

// Kind 3 is not in the table and gives -1, which KindPosition turns into 0 for display.
int32_t UpperPositionOfKind(int32_t kind) {
  const auto found = std::find(std::begin(kUpperKinds), std::end(kUpperKinds), kind);
  return found == std::end(kUpperKinds) ? -1 : static_cast<int32_t>(found - std::begin(kUpperKinds));
}

std::wstring UpperKindItems() { return LoadLayouterString(IDS_UPPER_KIND_ITEMS); }

UpperOptionDialog UpperOptionDialogOfKind(int32_t kind) {
  switch (kind) {
    case 1: return UpperOptionDialog::Conduits;
    case 2: return UpperOptionDialog::RouteNumber;
    case 4: return UpperOptionDialog::Slope;
    case 6: return UpperOptionDialog::RouteDistance;
    case 7: return UpperOptionDialog::ManholeDistance;
    case 22: return UpperOptionDialog::Step;
    case 27: return UpperOptionDialog::PipeType;
    // These four share one dialog and differ only in the captions from
    // UpperAddStringCaptionsOfKind.
    case 32: case 33: case 34: case 35: return UpperOptionDialog::AddString;
    default: return UpperOptionDialog::None;
  }
}

UpperAddStringCaptions UpperAddStringCaptionsOfKind(int32_t kind) {
  switch (kind) {
    case 32: return {IDS_LIFT_HEIGHT, IDS_ADD_PREFIX, IDS_ADD_SUFFIX};
    case 33: return {IDS_SPAN_NUMBER, IDS_ADD_PREFIX, IDS_ADD_SUFFIX};
    // Here the two texts are not prefix and suffix but alternatives, the non-subsidized one first.
    case 34: return {IDS_SUBSIDIZED, IDS_NON_SUBSIDIZED_TEXT, IDS_SUBSIDIZED_TEXT};
    case 35: return {IDS_SEGMENT_STRING, IDS_ADD_PREFIX, IDS_ADD_SUFFIX};
    default: return {};
  }
}

// The kind, order, item number, height, centreline switches and font are not in the list, so a row
// keeps them when its kind changes. The macro pastes each name into a getter and setter pair, and
// a setter is called only where the values differ. A new display attribute needs its own line here
// to follow a kind change.
void CopyUpperDisplayFormat(const CHxDrawsecinfodat& from, CHxDrawsecinfodat& to) {
#define DW_UPPER_COPY(Name) \
  if (to.Get##Name() != from.Get##Name()) to.Set##Name(from.Get##Name())
  DW_UPPER_COPY(Dsidgcin);
  DW_UPPER_COPY(Dsidmmin);
  DW_UPPER_COPY(Dsidflg1);
  DW_UPPER_COPY(Dsidflg2);
  DW_UPPER_COPY(Dsidflg3);
  DW_UPPER_COPY(Dsidflg4);
  DW_UPPER_COPY(Dsidflg5);
  DW_UPPER_COPY(Dsidflg6);
  DW_UPPER_COPY(Dsidflg7);
  DW_UPPER_COPY(Dsidflg8);
  DW_UPPER_COPY(Dsidflg9);
  DW_UPPER_COPY(Dsidftext1);
  DW_UPPER_COPY(Dsidatext1);
  DW_UPPER_COPY(Dsidftext2);
  DW_UPPER_COPY(Dsidatext2);
  DW_UPPER_COPY(Dsidftext3);
  DW_UPPER_COPY(Dsidatext3);
  DW_UPPER_COPY(Dsidaveflg);
  DW_UPPER_COPY(Dsidavetl);
  DW_UPPER_COPY(Dsidavetltx);
  DW_UPPER_COPY(Dsidrttype);
  DW_UPPER_COPY(Dsidrtwsize);
  DW_UPPER_COPY(Dsidrthsize);
  DW_UPPER_COPY(Dsidrtwline);
  DW_UPPER_COPY(Dsidrtfra);
  DW_UPPER_COPY(Dsidrevision);
#undef DW_UPPER_COPY
}

void CUpperBeltGridModel::Load(const std::vector<CHxDrawsecinfodat>& items, const CHxDrawsecinfodat& templ) {
  // The captions are indexed by list position, so they must be loaded before CellText can name a
  // kind.
  m_captions = SplitDropListItems(UpperKindItems());
  CRecordGridSlots::Load(items, templ, true);
}

int32_t CUpperBeltGridModel::KindPosition(int32_t row) const {
  const CHxDrawsecinfodat* item = Row(row);
  // The clamp to 0 shows an unlisted kind as the first entry, while -1 is kept for a row that does
  // not exist.
  return item ? std::max(UpperPositionOfKind(item->GetDsidtype()), 0) : -1;
}

bool CUpperBeltGridModel::IsItemNumberEditable(int32_t row) const {
  const CHxDrawsecinfodat* item = Row(row);
  return item && item->GetDsidtype() == kUpperSegmentDataKind;
}

std::wstring CUpperBeltGridModel::CellText(int32_t col, int32_t row) const {
  const CHxDrawsecinfodat* item = Row(row);
  if (!item) return {};
  switch (col) {
    case UPPER_COL_ORDER:
      return std::to_wstring(item->GetOrder());
    case UPPER_COL_ITEM: {
      // The row is known to exist here, so the position is not negative and the cast is harmless;
      // the bounds test covers a caption list shorter than the table.
      const auto position = static_cast<size_t>(KindPosition(row));
      return position < m_captions.size() ? m_captions[position] : std::wstring();
    }
    case UPPER_COL_ITEM_NUMBER:
      return std::to_wstring(item->GetDsidgrnum());
    case UPPER_COL_HEIGHT:
      // %g writes up to six significant digits without trailing zeros, so 5.50 shows as 5.5.
      return dw::FormatW(L"%g", item->GetDsiddathi());
    case UPPER_COL_CLINE:
      return DrawItemText(item->GetDsidcline());
    case UPPER_COL_CARROW:
      return DrawItemText(item->GetDsidcarw());
    default:
      // The font columns start at 6, so column 8 is font column 2; a column outside the grid gives
      // an empty text.
      return col >= UPPER_COL_FONT && col < UPPER_COLUMN_COUNT ? FontCellText(FontValuesOf(*item), col - UPPER_COL_FONT)
                                                               : std::wstring();
  }
}

bool CUpperBeltGridModel::SetKindPosition(int32_t row, int32_t position) {
  CHxDrawsecinfodat* item = MutableRow(row);
  const int32_t kind = UpperKindOfPosition(position);
  if (!item || kind < 0) return false;
  // Choosing the kind already stored is accepted but does not fetch the template's format again,
  // so the row's own display settings survive. A row of unlisted kind 3 shows position 0, yet
  // choosing position 0 changes it, because the stored kinds 3 and 0 are compared.
  if (kind != item->GetDsidtype()) {
    item->SetDsidtype(kind);
    CopyUpperDisplayFormat(Template(), *item);
    SetModified();
  }
  return true;
}

bool CUpperBeltGridModel::SetItemNumber(int32_t row, int32_t number) {
  CHxDrawsecinfodat* item = MutableRow(row);
  // Numbers start at 1, and a kind other than 35 refuses the edit even if the caller did not ask
  // IsItemNumberEditable first.
  if (!item || !IsItemNumberEditable(row) || number < 1) return false;
  if (item->GetDsidgrnum() != number) {
    item->SetDsidgrnum(number);
    SetModified();
  }
  return true;
}

bool CUpperBeltGridModel::SetDouble(int32_t row, int32_t col, double value) {
  CHxDrawsecinfodat* item = MutableRow(row);
  if (!item) return false;
  if (col == UPPER_COL_HEIGHT) {
    // A height of 5 set to 5.000005 is accepted but not stored, as the difference lies within the
    // tolerance; 5.1 is stored.
    if (std::fabs(value - item->GetDsiddathi()) > kUpperHeightTolerance) {
      item->SetDsiddathi(value);
      SetModified();
    }
    return true;
  }
  // The edit is made on separate font values; the item changes only through StoreFontValues, so a
  // refused value leaves it as it was.
  CFontValues values = FontValuesOf(*item);
  FontTake taken = FontTake::Refused;
  switch (col - UPPER_COL_FONT) {
    case FONT_COL_SIZE: taken = TakeFontSize(values, value); break;
    case FONT_COL_SPACING: taken = TakeFontSpacing(values, value); break;
    case FONT_COL_SCALE: taken = TakeFontScale(values, value); break;
    default: return false;
  }
  if (taken == FontTake::Changed) {
    StoreFontValues(values, *item);
    SetModified();
  }
  return taken != FontTake::Refused;
}

bool CUpperBeltGridModel::SetDropList(int32_t row, int32_t col, int32_t position) {
  CHxDrawsecinfodat* item = MutableRow(row);
  if (!item) return false;
  // Must come before the position is read as a switch, since here it is an index into the kinds.
  if (col == UPPER_COL_ITEM) return SetKindPosition(row, position);
  const bool on = position == 0;
  if (col == UPPER_COL_CLINE) {
    if (item->GetDsidcline() != on) {
      item->SetDsidcline(on);
      SetModified();
    }
    return true;
  }
  if (col == UPPER_COL_CARROW) {
    if (item->GetDsidcarw() != on) {
      item->SetDsidcarw(on);
      SetModified();
    }
    return true;
  }
  if (col != UPPER_COL_FONT + FONT_COL_VECTOR) return false;
  CFontValues values = FontValuesOf(*item);
  if (TakeVectorFont(values, position) == FontTake::Changed) {
    StoreFontValues(values, *item);
    SetModified();
  }
  return true;
}

bool CUpperBeltGridModel::SetFontPick(int32_t row, const CFontPick& pick) {
  CHxDrawsecinfodat* item = MutableRow(row);
  if (!item) return false;
  CFontValues values = FontValuesOf(*item);
  // Unlike the other setters, this one also answers false when the pick changes nothing, so true
  // means the row was altered.
  if (TakeFontPick(values, pick, FontPickRule::UncheckedKeepGap) != FontTake::Changed) return false;
  StoreFontValues(values, *item);
  SetModified();
  return true;
}

bool CUpperBeltGridModel::CanEditDisplayFormat(int32_t row) const {
  const CHxDrawsecinfodat* item = Row(row);
  return item && item->GetDsidtype() != 0;
}

// Uses the same test by which UpperDetailSpecFor chooses its template, so a row that passes gets
// the form with the code-zero fields.
bool CUpperBeltGridModel::CanEditDetail(int32_t row) const {
  const CHxDrawsecinfodat* item = Row(row);
  return item && item->IsNeedCodeZeroMhole();
}

bool CUpperBeltGridModel::DetailHasCodeZero(int32_t row) const { return CanEditDetail(row); }

}  // namespace dw::layouter
