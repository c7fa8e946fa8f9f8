#pragma once
// Helpers shared by the exporter's sources (not part of the library's interface).
#include <string>
#include <string_view>

#include "base/text/format.h"
#include "emit/csv_export.h"
#include "emit/emit_module.h"
#include "keeper/store/exchange_sort.h"

namespace dw::emit::detail {

// Puts ids in the order of their records' "order" (a text without a number counts as 0) with
// the store's exchange pass, whose order for equal keys is part of the files' contract: it is
// not stable, and replacing it by a stable sort would reorder existing exports.
template <class Fetch>
void SortIdsByOrder(dw::IdList& ids, Fetch fetch) {
  dw::ExchangeSortByKey(ids, [&](int32_t id) {
    const CPipeObject* record = fetch(id);
    return record != nullptr ? record->GetSubAttributeInt(L"order", 0) : 0;
  });
}

// The room a line builder starts with: a span line with its area groups fits, longer lines grow.
constexpr std::size_t kLineRoom = 4096;

inline int32_t Id(uint32_t reference) { return static_cast<int32_t>(reference); }

inline std::wstring Attr(const CPipeObject* record, std::wstring_view key) {
  return record != nullptr ? record->GetSubAttribute(key) : std::wstring();
}

// The legacy layout writes each value as soon as it is formed: ", " and the stored text, or a
// bare comma and a computed number, never quoted.
class CLegacyLine {
 public:
  explicit CLegacyLine(CCsvTextFile& file) : m_file(file) {}
  void Code(uint32_t code) { m_file.Write(FormatW(L"%u", code)); }
  // ", " and the text unchanged, empty or not.
  void Text(const std::wstring& text) { m_file.Write(L", " + text); }
  void Text(const CPipeObject* record, std::wstring_view key) { Text(Attr(record, key)); }
  // ", " and the text, "0" when it is empty.
  void Zero(const CPipeObject* record, std::wstring_view key) {
    const std::wstring text = Attr(record, key);
    Text(text.empty() ? std::wstring(L"0") : text);
  }
  void Int(int32_t value) { m_file.Write(FormatW(L",%d", value)); }
  void BlankInt(int32_t value) { m_file.Write(FormatW(L", %d", value)); }
  void Fixed4(double value) { m_file.Write(FormatW(L",%.4f", value)); }
  void Angle(const CPipeObject* record) {
    const double radians = record != nullptr ? record->GetSubAttributeDouble(L"ang", 0.0) : 0.0;
    m_file.Write(FormatW(L", %f", radians * CCsvExport::kRadToDeg));
  }
  void Bare() { m_file.Write(L","); }
  void Raw(const std::wstring& text) { m_file.Write(text); }
  // The "auname" of each user attribute, at most `columns` of them, then a bare comma for every
  // column left empty: house connections and vacuum joints end their lines alike.
  template <class Users>
  void UserNames(const Users& users, int32_t columns) {
    int32_t count = 0;
    for (const CPipeObject* user : users) {
      if (count >= columns) break;
      Text(user, L"auname");
      ++count;
    }
    for (; count < columns; ++count) Bare();
  }

 private:
  CCsvTextFile& m_file;
};

}  // namespace dw::emit::detail

template <class Body>
bool CCsvExport::Guarded(Body body) const {
  try {
    body();
    return true;
  } catch (const dw::emit::CCsvFileError& error) {
    SendMess(error.What(), 0);
    SendMess(dw::emit::IDS_CSV_FAILED, 1);
    return false;
  }
}
