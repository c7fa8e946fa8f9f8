// The bands grid's records without a window: one band copy per row, the band kinds and their types.
#include "layouter/model/belt_grid_model.h"

#include <algorithm>

#include "layouter/model/grid_rules.h"
#include "layouter/model/layouter_strings.h"

namespace dw::layouter {

namespace {

// Holds an editable copy of the bands and tells the grid which band stands in which row. Bands sit
// in m_slots at a fixed place; m_rows lists one-based slot keys in display order, so sorting and
// moving rearrange m_rows while a key keeps naming the same band. Load must run first, since it
// sets the template and captions that new rows and kind changes draw on. Edits raise the modified
// flag, and Bands hands the result back in slot order.
constexpr int32_t kSlopeDistanceKind = 42;
constexpr int32_t kSegmentDataKind = 45;
constexpr int32_t kWaterLevelKind = 46;

}  // namespace

int32_t BeltKindOfPosition(int32_t position) {
  // Position and type agree only for the first 28 rows: position 27 gives type 27, but position 28
  // gives 32 and position 35, the last, gives 48.
  return position >= 0 && position < kBeltKindCount ? kBeltKinds[position].type : -1;
}

int32_t BeltPositionOfKind(int32_t kind) {
  const auto found =
      std::find_if(std::begin(kBeltKinds), std::end(kBeltKinds), [kind](const BeltKind& k) { return k.type == kind; });
  return found == std::end(kBeltKinds) ? -1 : static_cast<int32_t>(found - std::begin(kBeltKinds));
}

std::wstring BeltKindItems() { return LoadLayouterString(IDS_BELT_KIND_ITEMS); }

std::vector<std::wstring> BeltKindCaptions() { return SplitDropListItems(BeltKindItems()); }

// Type, order, title and unit are not in this list, so a kind change leaves the order alone and
// ChangeBeltType sets the other three itself.
void CopyBeltDisplayFormat(const CHxDrawbeltdat& from, CHxDrawbeltdat& to) {
#define DW_BELT_COPY(Name) to.Set##Name(from.Get##Name())
  DW_BELT_COPY(Dbdgcin);
  DW_BELT_COPY(Dbdmmin);
  DW_BELT_COPY(Dbdflg1);
  DW_BELT_COPY(Dbdflg2);
  DW_BELT_COPY(Dbdflg3);
  DW_BELT_COPY(Dbdflg4);
  DW_BELT_COPY(Dbdflg5);
  DW_BELT_COPY(Dbdflg6);
  DW_BELT_COPY(Dbdflg7);
  DW_BELT_COPY(Dbdflg8);
  DW_BELT_COPY(Dbdftext1);
  DW_BELT_COPY(Dbdatext1);
  DW_BELT_COPY(Dbdftext2);
  DW_BELT_COPY(Dbdatext2);
  DW_BELT_COPY(Dbdftext3);
  DW_BELT_COPY(Dbdatext3);
  DW_BELT_COPY(Dbdaveflg);
  DW_BELT_COPY(Dbdavetl);
  DW_BELT_COPY(Dbdavetltx);
  DW_BELT_COPY(Dbdrttype);
  DW_BELT_COPY(Dbdrtwsize);
  DW_BELT_COPY(Dbdrthsize);
  DW_BELT_COPY(Dbdrtwline);
  DW_BELT_COPY(Dbdrtfra);
  DW_BELT_COPY(Dbdkdin);
  DW_BELT_COPY(Dbdkdgrnum);
  DW_BELT_COPY(Dbdrevision);
  DW_BELT_COPY(Dbdrevision1);
  DW_BELT_COPY(Dbdrevision2);
  DW_BELT_COPY(Dbdrevision3);
  DW_BELT_COPY(Dbdrevision4);
  DW_BELT_COPY(Dbdrevisionflg1);
  DW_BELT_COPY(Dbdrevisionflg2);
  DW_BELT_COPY(Dbdrevisionflg3);
  DW_BELT_COPY(Dbdrevisionflg4);
  DW_BELT_COPY(Dbdoperation1);
  DW_BELT_COPY(Dbdoperation2);
  DW_BELT_COPY(Dbdoperation3);
  DW_BELT_COPY(Dbdoperation4);
  DW_BELT_COPY(Dbdrounding1);
  DW_BELT_COPY(Dbdrounding2);
  DW_BELT_COPY(Dbdrounding3);
  DW_BELT_COPY(Dbdrounding4);
  DW_BELT_COPY(Dbdrtfraex);
  DW_BELT_COPY(Dbdrtfraexp1);
  DW_BELT_COPY(Dbdrtfraexp2);
  DW_BELT_COPY(Dbdrtfraexp3);
  DW_BELT_COPY(Dbdrtfraexp4);
  DW_BELT_COPY(Dbdrtfraexp5);
  DW_BELT_COPY(Dbdrtfraexp6);
#undef DW_BELT_COPY
}

void CBeltGridModel::Load(const std::vector<CHxDrawbeltdat>& bands, const CHxDrawbeltdat& templ) {
  // The template and captions must be in place before the kind repair below, because
  // ChangeBeltType reads both.
  m_template = templ;
  m_captions = BeltKindCaptions();
  m_slots.clear();
  m_rows.clear();
  for (const CHxDrawbeltdat& band : bands) {
    m_slots.push_back({band, false});
    // The key is the slot index plus one, taken after the push: the first band gets key 1, which
    // leaves 0 free to mean no row.
    m_rows.push_back(static_cast<int32_t>(m_slots.size()));
  }
  // Runs while the rows still follow the host's order; a band of type 33, for example, has no list
  // position and is turned into type 0 with the template's format and unit.
  for (int32_t row = 0; row < RowCount(); ++row)
    if (BeltPositionOfKind(Band(row)->GetDbdtype()) < 0) ChangeBeltType(row, 0, BeltKindOfPosition(0));
  std::stable_sort(m_rows.begin(), m_rows.end(), [this](int32_t a, int32_t b) {
    return m_slots[a - 1].band.GetOrder() < m_slots[b - 1].band.GetOrder();
  });
  // Cleared last because ChangeBeltType above may have set it.
  m_modified = false;
}

int32_t CBeltGridModel::RowKey(int32_t row) const {
  return row >= 0 && row < RowCount() ? m_rows[row] : 0;
}

const CHxDrawbeltdat* CBeltGridModel::Band(int32_t row) const {
  const int32_t key = RowKey(row);
  if (key <= 0 || key > static_cast<int32_t>(m_slots.size()) || m_slots[key - 1].removed) return nullptr;
  return &m_slots[key - 1].band;
}

// The pointer goes into m_slots, so it must not be kept across NewSlot, whose push_back can move
// the bands.
CHxDrawbeltdat* CBeltGridModel::MutableBand(int32_t row) { return const_cast<CHxDrawbeltdat*>(Band(row)); }

int32_t CBeltGridModel::GetRowOrder(int32_t row) const {
  const CHxDrawbeltdat* band = Band(row);
  return band ? band->GetOrder() : -1;
}

bool CBeltGridModel::SetRowOrder(int32_t row, int32_t order) {
  CHxDrawbeltdat* band = MutableBand(row);
  if (!band) return false;
  if (band->GetOrder() != order) {
    band->SetOrder(order);
    m_modified = true;
  }
  return true;
}

int32_t CBeltGridModel::KindPosition(int32_t row) const {
  const CHxDrawbeltdat* band = Band(row);
  // A kind missing from the list counts as position 0; -1 is left for a row without a band.
  return band ? std::max(BeltPositionOfKind(band->GetDbdtype()), 0) : -1;
}

std::wstring CBeltGridModel::CellText(int32_t col, int32_t row) const {
  const CHxDrawbeltdat* band = Band(row);
  if (!band) return {};
  switch (col) {
    case BELT_COL_ORDER:
      return std::to_wstring(band->GetOrder());
    case BELT_COL_ITEM: {
      const int32_t position = KindPosition(row);
      return position < static_cast<int32_t>(m_captions.size()) ? m_captions[position] : std::wstring();
    }
    case BELT_COL_TITLE:
      return band->GetDbdtltext();
    case BELT_COL_UNIT:
      return band->GetDbduttext();
    default:
      return {};
  }
}

bool CBeltGridModel::SetTitle(int32_t row, const std::wstring& text) {
  CHxDrawbeltdat* band = MutableBand(row);
  if (band && band->GetDbdtltext() != text) {
    band->SetDbdtltext(text);
    m_modified = true;
  }
  return true;
}

bool CBeltGridModel::SetUnit(int32_t row, const std::wstring& text) {
  CHxDrawbeltdat* band = MutableBand(row);
  if (band && band->GetDbduttext() != text) {
    band->SetDbduttext(text);
    m_modified = true;
  }
  return true;
}

bool CBeltGridModel::SetKindPosition(int32_t row, int32_t position) {
  CHxDrawbeltdat* band = MutableBand(row);
  const int32_t kind = BeltKindOfPosition(position);
  if (!band || kind < 0) return false;
  // Choosing the kind the band already has does nothing, so its own format settings survive; a
  // different kind overwrites them from the template.
  if (kind != band->GetDbdtype()) {
    ChangeBeltType(row, position, kind);
    if (kind == kSlopeDistanceKind) band->SetDbddtcline(true);
  }
  return true;
}

void CBeltGridModel::ChangeBeltType(int32_t row, int32_t position, int32_t kind) {
  CHxDrawbeltdat* band = MutableBand(row);
  if (!band) return;
  band->SetDbdtype(kind);
  m_modified = true;
  // Copied before the kind 45 test below, so that the test sees the template's dbdkdgrnum and
  // fills in 1 only when that is empty.
  CopyBeltDisplayFormat(m_template, *band);
  std::wstring title;
  // Kinds 45 and 46 end with an empty title; the others take their caption when the list has one.
  if (kind == kSegmentDataKind) {
    if (band->GetDbdkdgrnum().empty()) band->SetDbdkdgrnum(L"1");
  } else if (kind != kWaterLevelKind && position < static_cast<int32_t>(m_captions.size())) {
    title = m_captions[position];
  }
  if (title != band->GetDbdtltext()) band->SetDbdtltext(title);
  if (m_template.GetDbduttext() != band->GetDbduttext()) band->SetDbduttext(m_template.GetDbduttext());
}

int32_t CBeltGridModel::NewSlot(int32_t order) {
  CHxDrawbeltdat band(m_template);
  // An id of 0 marks the band as not coming from the file, which DeleteRows tests to choose
  // between marking and dropping.
  band.set_id(0);
  band.SetOrder(order);
  band.SetNewFlg(true);
  m_slots.push_back({band, false});
  m_modified = true;
  return static_cast<int32_t>(m_slots.size());
}

int32_t CBeltGridModel::AppendRow() {
  // Counted before the row is added: with three rows the new band gets order 4 and the returned
  // row is 3.
  const int32_t key = NewSlot(RowCount() + 1);
  m_rows.push_back(key);
  return RowCount() - 1;
}

int32_t CBeltGridModel::InsertRow(int32_t current, bool above) {
  const int32_t currentKey = RowKey(current);
  if (currentKey == 0) return -1;
  const int32_t order = GetRowOrder(current);
  const int32_t position = above ? current : current + 1;
  const int32_t key = NewSlot(order);
  m_rows.insert(m_rows.begin() + position, key);
  // The key passed is that of the upper of the two rows: the new one when inserting above, the
  // current one when inserting below.
  ShiftRowOrders(*this, order, +1, above ? key : currentKey);
  return position;
}

void CBeltGridModel::DeleteRows(const std::vector<int32_t>& rows) {
  const std::vector<int32_t> distinct = DistinctSelectedRows(rows);
  // Going from the back relies on ascending rows: for rows 1 and 3, erasing 3 first leaves index 1
  // valid.
  for (auto it = distinct.rbegin(); it != distinct.rend(); ++it) {
    const int32_t row = *it;
    const int32_t key = RowKey(row);
    if (key == 0) continue;
    Slot& slot = m_slots[key - 1];
    const int32_t order = slot.band.GetOrder();
    // The slot stays in both cases, since erasing it would shift the keys of all later bands.
    if (slot.band.id() != 0) slot.band.SetLogicalDeleteFlg(true);
    else slot.removed = true;
    m_rows.erase(m_rows.begin() + row);
    m_modified = true;
    if (order >= 0) ShiftRowOrders(*this, order, -1, 0);
  }
}

bool CBeltGridModel::CanMoveRow(int32_t kind, int32_t row) const {
  int32_t target = 0;
  return GetLineMoveTarget(true, kind, row, RowCount(), target);
}

bool CBeltGridModel::MoveRow(int32_t kind, int32_t row, int32_t& target) {
  if (!GetLineMoveTarget(true, kind, row, RowCount(), target)) return false;
  MoveGridRow(m_rows, row, target);
  // The order column is the sorted column (ascending): the shown numbers are the bands' orders.
  const auto [start, forwards] = RenumberStartOfMove(kind, row, target);
  for (const auto& [at, number] : RenumberOrderColumn(RowCount(), start, forwards, 1)) SetRowOrder(at, number);
  m_modified = true;
  return true;
}

void CBeltGridModel::SyncRows(const std::vector<int32_t>& keys) {
  std::vector<int32_t> rows;
  for (int32_t key : keys)
    if (std::find(m_rows.begin(), m_rows.end(), key) != m_rows.end()) rows.push_back(key);
  // Taken over only if the counts match, so a list that lacks a row changes nothing; keys must not
  // repeat, as only the count is compared.
  if (rows.size() == m_rows.size()) m_rows = rows;
}

void CBeltGridModel::ReplaceBand(int32_t row, const CHxDrawbeltdat& band) {
  CHxDrawbeltdat* target = MutableBand(row);
  if (!target) return;
  *target = band;
  m_modified = true;
}

bool CBeltGridModel::CanEditDisplayFormat(int32_t row) const {
  const CHxDrawbeltdat* band = Band(row);
  if (!band) return false;
  return band->GetDbdtype() != 0 || band->GetDbddrawmode() == 2;
}

std::vector<CHxDrawbeltdat> CBeltGridModel::Bands() const {
  std::vector<CHxDrawbeltdat> bands;
  for (const Slot& slot : m_slots)
    if (!slot.removed) bands.push_back(slot.band);
  return bands;
}

}  // namespace dw::layouter
