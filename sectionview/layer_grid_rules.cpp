/*
 * Presents a format's pens as the rows of a layer grid: it makes the text of each cell and applies
 * edits of layer names, line types and colours. The constructor chooses the rows and clears the
 * edit marks; accepted edits then set marks on pens and the changed flag. Showing and editing
 * share a map from layer name to colour, which holds the rows of a layer to one colour. The map
 * fills as cells are shown, so showing a layer colour can itself rewrite an item.
 */
#include "sectionview/layer_grid_rules.h"

#include <cerrno>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <string>
#include <vector>

#include "sectionview/section_output_strings.h"
#include "base/text/format.h"
#include "entities/format/disp_pen.h"
#include "entities/format/hx_drawpendat.h"

namespace dw::outputs {

namespace {

// The typed text as a whole decimal number (blanks around it allowed).
bool ParseTypedNumber(const std::wstring& text, int32_t& value) {
  const wchar_t* begin = text.c_str();
  wchar_t* end = nullptr;
  // wcstol sets errno on overflow but does not reset it on success, so an older error would make a
  // good number fail.
  errno = 0;
  const long number = std::wcstol(begin, &end, 10);
  if (end == begin || errno != 0) return false;
  while (*end != L'\0' && std::iswspace(static_cast<wint_t>(*end))) ++end;
  // Text left after the number refuses it, so "12a" is no number. The range is tested apart from
  // errno because long is wider than 32 bits on some platforms.
  if (*end != L'\0' || number < INT32_MIN || number > INT32_MAX) return false;
  value = static_cast<int32_t>(number);
  return true;
}

std::wstring LineTypeText(int32_t value) {
  const std::wstring list = LoadSectionOutputString(IDS_SO_LAYER_LINETYPES);
  // Starts with one empty entry to take the text before the first line break.
  std::vector<std::wstring> entries(1);
  for (const wchar_t c : list) {
    if (c == L'\n') entries.emplace_back();
    else entries.back() += c;
  }
  // Line types count from 1, so value 3 shows entry 2. Values below 1 show the first entry, and
  // values past the list show nothing.
  const int32_t index = value < 1 ? 0 : value - 1;
  return index < static_cast<int32_t>(entries.size()) ? entries[static_cast<size_t>(index)] : std::wstring();
}

const wchar_t* AttributeOfColumn(int32_t column) {
  switch (column) {
    case kLayerColLayer: return L"dplayerdxf";
    case kLayerColLayerColour: return L"dplcolorlayer";
    case kLayerColLineType: return L"dpltypedxf";
    case kLayerColColour: return L"dplcolordxf";
    default: return nullptr;
  }
}

// An item that stands for no pen of the format (a pen type the format lacks) shows defaults:
// it neither gives its layer a colour nor takes one.
bool HasPens(const CDispPenItem* item) {
  if (!item) return false;
  if (item->GetHxDrawpendat()) return true;
  for (const CDispPenItem* child : item->GetChildItemArray())
    if (HasPens(child)) return true;
  return false;
}

}  // namespace

// Steps wrap around at the ends: in a range of 1 to 9, up from 9 gives 1 and down from 1 gives 9.
// Typed text that is no number or out of range returns the current value, which SetSpin takes as
// no change.
int32_t NextSpinValue(int32_t current, int32_t kind, const std::wstring& typed, int32_t min, int32_t max) {
  switch (kind) {
    case kSpinUp: return current + 1 > max ? min : current + 1;
    case kSpinDown: return current - 1 < min ? max : current - 1;
    case kSpinTyped: {
      int32_t value = 0;
      if (ParseTypedNumber(typed, value) && value >= min && value <= max) return value;
      return current;
    }
    default: return current;
  }
}

CLayerGridRules::CLayerGridRules(CDispPen& pens) {
  pens.SetViewMode(CDispPen::VIEWMODE_STANDARD);
  // Null items and types from 93 up get no row, so a row number is an index into m_items and not
  // into the pens' array. The pointers are kept, not copies, so the items must stay alive as long
  // as the grid uses them.
  for (CDispPenItem* item : pens.GetArray())
    if (item && item->GetDpdtype() < 93) m_items.push_back(item);
  // The view's own corrections of out-of-range values are no edit of the person's: the marks
  // count this grid's edits only.
  const std::function<void(CDispPenItem*)> clear = [&clear](CDispPenItem* item) {
    if (CHxDrawpendat* pen = item ? item->GetHxDrawpendat() : nullptr) pen->SetEditFlg(false);
    // The function calls itself through the captured reference, so pens at every depth of a group
    // are unmarked.
    if (item)
      for (CDispPenItem* child : item->GetChildItemArray()) clear(child);
  };
  // Every view's items: a pen the standard view leaves out is written back all the same.
  for (const auto mode : {CDispPen::VIEWMODE_SIMPLE, CDispPen::VIEWMODE_STANDARD, CDispPen::VIEWMODE_DETAIL})
    for (CDispPenItem* item : pens.GetArray(mode)) clear(item);
}

// Null for a row outside the grid; the cell and edit methods test for it and then show or change
// nothing.
CDispPenItem* CLayerGridRules::Item(int32_t row) const {
  return row >= 0 && row < RowCount() ? m_items[static_cast<size_t>(row)] : nullptr;
}

// The mark is kept on the pen, so an item without one gets none itself but still passes the call
// on to its children.
void CLayerGridRules::MarkEdited(CDispPenItem* item, bool withChildren) {
  if (!item) return;
  if (CHxDrawpendat* pen = item->GetHxDrawpendat()) pen->SetEditFlg(true);
  if (!withChildren) return;
  for (CDispPenItem* child : item->GetChildItemArray()) MarkEdited(child, true);
}

void CLayerGridRules::SetItemLayerColour(CDispPenItem* item, int32_t colour, bool withChildren) {
  item->SetDplcolorlayer(colour, withChildren);
  MarkEdited(item, withChildren);
}

std::wstring CLayerGridRules::ShowCell(int32_t row, int32_t column) {
  CDispPenItem* item = Item(row);
  if (!item) return {};
  switch (column) {
    case kLayerColOrder: return FormatW(L"%d", row + 1);
    case kLayerColItem: {
      // The item's own text comes first, then the name of its pen type, and the "undefined" text
      // only when both are missing or empty.
      std::wstring text = item->GetDummyString();
      if (!text.empty()) return text;
      const CHxDrawpendat* pen = item->GetHxDrawpendat();
      if (pen && CHxDrawpendat::GetDpdtypeString(pen->GetDpdtype(), text) && !text.empty()) return text;
      return LoadSectionOutputString(IDS_SO_LAYER_UNDEFINED);
    }
    case kLayerColLayer: return item->GetDplayerdxf();
    case kLayerColLayerColour: {
      const std::wstring layer = item->GetDplayerdxf();
      // The first row shown with a layer sets that layer's colour, and later rows are brought into
      // line. If row 0 shows layer A with colour 3 and row 1 has A with 5, showing row 1 rewrites
      // it and its children to 3 and counts as a change. The outcome thus depends on the order in
      // which cells are shown.
      const auto found = m_layerColours.find(layer);
      if (!HasPens(item)) {
        // shown as it is
      } else if (found == m_layerColours.end()) {
        m_layerColours.emplace(layer, item->GetDplcolorlayer());
      } else if (found->second != item->GetDplcolorlayer()) {
        SetItemLayerColour(item, found->second, true);
        m_changed = true;
      }
      return FormatW(L"%d", item->GetDplcolorlayer());
    }
    case kLayerColLineType: return LineTypeText(item->GetDpltypedxf());
    case kLayerColColour: {
      const int32_t colour = item->GetDplcolordxf();
      // The top value of the range is shown as the "by layer" text instead of a number.
      return colour == kPenColourMax ? LoadSectionOutputString(IDS_SO_LAYER_BYLAYER) : FormatW(L"%d", colour);
    }
    default: return {};
  }
}

bool CLayerGridRules::IsMixed(int32_t row, int32_t column) const {
  const CDispPenItem* item = Item(row);
  const wchar_t* key = AttributeOfColumn(column);
  // Columns without an attribute, such as the order and item name, are not reported as mixed, nor
  // are rows outside the grid.
  return item && key && !item->GetState(key);
}

bool CLayerGridRules::SetLayerName(int32_t row, const std::wstring& name, std::vector<int32_t>& rewritten) {
  CDispPenItem* item = Item(row);
  if (!item || name == item->GetDplayerdxf()) return false;
  // A refused name returns before any flag, mark or map entry is touched.
  if (!item->SetDplayerdxf(name, true)) return false;
  m_changed = true;
  MarkEdited(item, true);
  // A row that joins a known layer takes that layer's colour and is reported in rewritten so its
  // colour cell can be redrawn; for a new name, the item's present colour becomes the layer's.
  const auto found = m_layerColours.find(name);
  if (found == m_layerColours.end()) {
    m_layerColours.emplace(name, item->GetDplcolorlayer());
  } else if (found->second != item->GetDplcolorlayer()) {
    SetItemLayerColour(item, found->second, true);
    rewritten.push_back(row);
  }
  return true;
}

bool CLayerGridRules::SetLineType(int32_t row, int32_t listIndex) {
  CDispPenItem* item = Item(row);
  if (!item || listIndex < 0 || listIndex >= kLineTypeCount) return false;
  // List positions count from 0 and stored line types from 1, so choosing position 2 stores 3.
  const int32_t value = listIndex + 1;
  // A mixed group takes the choice even when its first pen already has it.
  if (value == item->GetDpltypedxf() && item->GetState(L"dpltypedxf")) return false;
  item->SetDpltypedxf(value, true);
  m_changed = true;
  MarkEdited(item, true);
  return true;
}

bool CLayerGridRules::SetSpin(int32_t row, int32_t column, int32_t kind, const std::wstring& typed,
                              std::vector<int32_t>& rewritten) {
  CDispPenItem* item = Item(row);
  if (!item) return false;
  if (column == kLayerColColour) {
    const int32_t current = item->GetDplcolordxf();
    const int32_t next = NextSpinValue(current, kind, typed, kPenColourMin, kPenColourMax);
    if (next == current) return false;
    item->SetDplcolordxf(next, true);
  } else if (column == kLayerColLayerColour) {
    const int32_t current = item->GetDplcolorlayer();
    const int32_t next = NextSpinValue(current, kind, typed, kLayerColourMin, kLayerColourMax);
    if (next == current) return false;
    item->SetDplcolorlayer(next, true);
    rewritten.push_back(row);
    const std::wstring layer = item->GetDplayerdxf();
    // Brings the other rows of the same layer to the new colour, passing over rows without pens
    // and rows that already have it. Each changed row is added to rewritten, after the edited row
    // itself.
    for (int32_t other = 0; other < RowCount(); ++other) {
      CDispPenItem* peer = m_items[static_cast<size_t>(other)];
      if (other == row || !HasPens(peer) || peer->GetDplayerdxf() != layer || peer->GetDplcolorlayer() == next) continue;
      // The item alone takes it; a group's own pens keep theirs.
      peer->SetDplcolorlayer(next, false);
      // Only a peer without children is marked, since the pens below a group were not changed.
      if (peer->GetChildItemArray().empty()) MarkEdited(peer, false);
      rewritten.push_back(other);
    }
    // Without this the map would keep the old colour, and the next ShowCell of these rows would
    // set them back to it.
    m_layerColours[layer] = next;
  } else {
    return false;
  }
  m_changed = true;
  // The setters above also wrote to the children, so the marks go down to them as well.
  MarkEdited(item, true);
  return true;
}

}  // namespace dw::outputs
