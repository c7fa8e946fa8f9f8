#include "entities/base/hx_object.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cwctype>
#include <map>
#include <mutex>
#include <utility>

#include "base/app/module.h"
#include "base/text/format.h"
#include "base/text/split.h"
#include "entities/base/entities_module.h"
#include "records/base/refused_numbers.h"

DW_IMPLEMENT_DYNAMIC(CHxObject, dw::CObject)

namespace dw {

int32_t HxReadInt(std::wstring_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == L' ' || (text[i] >= L'\t' && text[i] <= L'\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
  long long value = 0;
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    value = value * 10 + (text[i] - L'0');
    if (value > static_cast<long long>(INT32_MAX) + 1) break;  // clamped below
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// A stored text that gives no finite number ("inf", "1e999") reads as 0, as the records do.
double HxReadDouble(const std::wstring& text) {
  const double value = WcstodC(text.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0;
}

CDisplayTable::CDisplayTable(std::span<const SDisplayRow> rows) {
  m_rows.reserve(rows.size());
  for (const SDisplayRow& row : rows) m_rows.emplace(row.key, &row);  // keeps the first row
}

const SDisplayRow* CDisplayTable::Find(std::wstring_view key) const {
  const auto it = m_rows.find(key);
  return it == m_rows.end() ? nullptr : it->second;
}

namespace {

// Texts and lists of the library's string table per language. Nodes of a std::map never move,
// so the references handed out stay valid for the life of the process.
struct TextCache {
  std::mutex mutex;
  std::map<std::pair<int, uint32_t>, std::wstring> texts;
  std::map<std::pair<int, uint32_t>, std::vector<std::wstring>> lists;
};

TextCache& Cache() {
  static TextCache cache;
  return cache;
}

}  // namespace

const std::wstring& EntityString(uint32_t id) {
  TextCache& c = Cache();
  const std::pair<int, uint32_t> key(static_cast<int>(GetUiLanguage()), id);
  std::lock_guard lock(c.mutex);
  auto it = c.texts.find(key);
  if (it == c.texts.end()) it = c.texts.emplace(key, LoadResString(GetDwentitiesModuleHandle(), id)).first;
  return it->second;
}

const std::vector<std::wstring>& EntityValueList(uint32_t id) {
  TextCache& c = Cache();
  const std::pair<int, uint32_t> key(static_cast<int>(GetUiLanguage()), id);
  std::lock_guard lock(c.mutex);
  auto it = c.lists.find(key);
  if (it == c.lists.end()) {
    std::vector<std::wstring> items;
    zun_parse_string(LoadResString(GetDwentitiesModuleHandle(), id).c_str(), L"\n", items);
    it = c.lists.emplace(key, std::move(items)).first;
  }
  return it->second;
}

const std::wstring& ValueListItem(const std::vector<std::wstring>& list, int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    throw CInvalidArgException("value list index " + std::to_string(index) + " outside the list of " +
                               std::to_string(list.size()));
  }
  return list[static_cast<std::size_t>(index)];
}

}  // namespace dw

// ---- CHxObject ------------------------------------------------------------------------------

CHxObject::CHxObject(CPipeObject* record) : m_id(static_cast<int32_t>(record->GetObjectId())), m_object(record) {
  // While the base is being built the derived classes' overrides are not in force yet, so only
  // the base's own keys are read here.
  CHxObject::Initialize(record->GetSubAttribute());
}

void CHxObject::Initialize() { ClearBase(); }

void CHxObject::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
}

void CHxObject::ReadOrder(const dw::CAttributeMap& map) {
  if (const auto text = dw::LookupText(map, L"order")) m_order = dw::HxReadInt(*text);
}

void CHxObject::GetSubAttrib(std::vector<CKeyValue>& list) const { set_keyvalue(L"order", m_order, list); }

void CHxObject::Flush(CPipeObject* record) const {
  std::vector<CKeyValue> list;
  list.reserve(128);  // the largest record kinds write about a hundred pairs
  GetSubAttrib(list);
  record->AddSubAttribute(list);
}

void CHxObject::Copy(CPipeObject* record) {
  set_object(record);
  m_id = static_cast<int32_t>(record->GetObjectId());
  // The record's map is shared copy-on-write; reading it needs no copy of its own.
  Initialize(record->GetSubAttribute());
}

void CHxObject::Copy(const CHxObject* other) {
  m_object = other->m_object;
  m_id = other->m_id;
  m_order = other->m_order;
  m_xdata = other->m_xdata;
  m_state = other->m_state;
}

int CHxObject::IsEqual(const CHxObject* other) const { return EqualBase(*other) ? 1 : 0; }

// An unbound wrapper has nothing to write into and no attribute: a no-op and false rather than
// a crash in the pane that asks.
void CHxObject::flush() const {
  if (m_object) Flush(m_object);
}

bool CHxObject::IsSubAttribute(const wchar_t* key) const { return m_object && m_object->IsSubAttribute(key); }

stTRANSFORMEDSUBATTRIB CHxObject::GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) {
  values.clear();
  stTRANSFORMEDSUBATTRIB result;
  result.key = key;
  if (m_object) {
    if (const auto stored = m_object->FindSubAttribute(key)) result.value = stored->str();
  }
  result.name = key;
  result.dispvalue = result.value;
  return result;
}

const dw::SDisplayRow* CHxObject::ApplyDisplayRow(const dw::CDisplayTable& table, stTRANSFORMEDSUBATTRIB& result,
                                                  std::vector<std::wstring>& values) const {
  const dw::SDisplayRow* row = table.Find(result.key);
  if (!row) return nullptr;
  result.nameid = row->nameId;
  result.name = dw::EntityString(static_cast<uint32_t>(row->nameId));
  switch (row->show) {
    case dw::EDisplay::Text:
    case dw::EDisplay::Own:
      break;
    case dw::EDisplay::Number:
      result.kind = 1;
      break;
    case dw::EDisplay::Path:
      result.kind = 3;
      result.fileflg = 1;
      break;
    case dw::EDisplay::List:
    case dw::EDisplay::ListPlusOne: {
      const std::vector<std::wstring>& list = dw::EntityValueList(static_cast<uint32_t>(row->listId));
      values = list;  // the caller has the list even when the index below is refused
      int32_t index = dw::HxReadInt(result.value);
      if (row->show == dw::EDisplay::ListPlusOne && index < INT32_MAX) ++index;
      result.dispvalue = dw::ValueListItem(list, index);
      break;
    }
  }
  return row;
}

// ---- shared functions -----------------------------------------------------------------------

void set_keyvalue(const wchar_t* key, const wchar_t* text, std::vector<CKeyValue>& list) {
  list.emplace_back(key, text ? text : L"");
}

void set_keyvalue(const wchar_t* key, const std::wstring& text, std::vector<CKeyValue>& list) {
  list.emplace_back(key, text);
}

// std::to_chars never looks at a locale and gives the same digits as printf's "%d" and
// "%.13f" (both are exact), at a fraction of the cost of a formatted print: a span writes some
// seventy numbers on every flush.
namespace {

std::wstring Widen(const char* first, const char* last) { return std::wstring(first, last); }

}  // namespace

void set_keyvalue(const wchar_t* key, int32_t value, std::vector<CKeyValue>& list) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  list.emplace_back(key, Widen(buffer, end));
}

void set_keyvalue(const wchar_t* key, double value, std::vector<CKeyValue>& list) {
  if (!std::isfinite(value)) {
    list.emplace_back(key, dw::FormatStoredDouble(value, 13, key));
    return;
  }
  char buffer[512];  // DBL_MAX has 309 digits before the point
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 13);
  if (result.ec == std::errc()) {
    list.emplace_back(key, Widen(buffer, result.ptr));
  } else {
    list.emplace_back(key, dw::FormatW(L"%.*f", 13, value));
  }
}

void set_order(CPipeObject* record, int32_t order) { record->WriteSubAttribute(L"order", dw::FormatW(L"%d", order)); }

void get_attrib_value_array(uint32_t id, std::vector<std::wstring>& values) {
  zun_parse_string(dw::LoadResString(GetDwentitiesModuleHandle(), id).c_str(), L"\n", values);
}
