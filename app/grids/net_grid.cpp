#include "app/grids/net_grid.h"

#include <algorithm>

#include "app/grids/net_grid_strings.h"
#include "base/files/message_box.h"
#include "records/base/pipe_object.h"

namespace dw {

CNetGrid::CNetGrid() { SetTextLookup([](int id) { return LoadNetGridString(static_cast<uint32_t>(id)); }); }

void CNetGrid::RebuildRowIndex() {
  m_rowIndex.clear();
  for (long r = 0; r < GetNumberRows(); ++r) {
    const auto* record = static_cast<const CPipeObject*>(GetRowObject(r));
    if (record != nullptr) m_rowIndex.emplace(record, r);
  }
}

long CNetGrid::RowOfRecord(const CPipeObject* record) {
  if (record == nullptr) return -1;
  auto it = m_rowIndex.find(record);
  if (it != m_rowIndex.end() && it->second < GetNumberRows() && GetRowObject(it->second) == record) return it->second;
  // Rows moved since the index was built (or the record is new to it): one rebuild answers.
  RebuildRowIndex();
  it = m_rowIndex.find(record);
  return it == m_rowIndex.end() ? -1 : it->second;
}

int CNetGrid::ColumnOfHeading(int headingId) const {
  for (int c = 0; c < GetSheetColumnCount(0); ++c)
    if (GetColumn(0, c)->heading == headingId) return c;
  return -1;
}

int CNetGrid::HeadingOfColumn(int col) const {
  const _COLATTRIBUTE* column = col >= 0 ? GetColumn(0, col) : nullptr;
  return column ? column->heading : 0;
}

void CNetGrid::RefreshObjectRow(const void* record) {
  const long row = RowOfRecord(static_cast<const CPipeObject*>(record));
  if (row < 0) return;
  RefreshRow(row);
  RedrawRow(row);
}

void CNetGrid::ShowLine(const std::wstring& text) {
  m_refusalText = text;
  if (m_ports.window) m_ports.window->AppendMessageLine(text, true);
}

void CNetGrid::ShowLineId(uint32_t id, const wchar_t* argument) {
  ShowLine(InsertMessageArgs(LoadNetGridString(id), argument, nullptr));
}

MsgResult CNetGrid::Ask(uint32_t textId, uint32_t captionId, const wchar_t* argument, MsgButtons buttons) {
  const std::wstring text = InsertMessageArgs(LoadNetGridString(textId), argument, nullptr);
  const MsgResult first = buttons == MsgButtons::OkCancel ? MsgResult::Ok : MsgResult::Yes;
  return GetUserInterface().MessageBox(text, LoadNetGridString(captionId), buttons, MsgIcon::Question, first);
}

void CNetGrid::NotifyPanes(uint32_t flags, const CPipeObject* record, int32_t extra) {
  if (m_ports.panes) m_ports.panes->NotifyObjectChange(Sender(), flags, record, extra);
}

void CNetGrid::BroadcastHint(uint32_t code, const CHxObject* object) {
  if (m_ports.doc) m_ports.doc->BroadcastHint(Sender(), code, object);
}

void CNetGrid::TakeInputOrderColumn() { m_rowNumberColumn = ColumnOfHeading(3029); }

std::vector<long> CNetGrid::SelectedRows() {
  std::vector<long> rows;
  int col;
  long row;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
    if (row >= 0 && std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  return rows;
}

}  // namespace dw
