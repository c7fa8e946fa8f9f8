/*
 * Keeps an object kind and its element name together with a map of default attributes, and
 * converts numbered text lists to and from that map. Kind and name are looked up from each other
 * only where a constructor or a flag asks for it, so the two can differ. The list converters share
 * ListKeys and ItemIndex, which settle the key spelling: a count attribute bounds the item
 * indexes, and items are found by scanning the map.
 */
#include "records/base/ob_default.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "base/text/format.h"
#include "records/base/record_text.h"
#include "records/base/records_module.h"

DW_IMPLEMENT_DYNCREATE(CObDefault, dw::CObject)

CObDefault::CObDefault(objectdata::OBJECTTYPE type) : m_eType(type), m_strName(objectdata::Type2Name(type)) {}

CObDefault::CObDefault(const std::wstring& name) : m_eType(objectdata::Name2Type(name)), m_strName(name) {}

CObDefault::CObDefault(objectdata::OBJECTTYPE type, std::wstring name) : m_eType(type), m_strName(std::move(name)) {}

CObDefault::CObDefault(objectdata::OBJECTTYPE type, const dw::CAttributeMap& attributes)
    : m_eType(type), m_strName(objectdata::Type2Name(type)), m_mapAttribute(attributes) {}

void CObDefault::SetObjType(objectdata::OBJECTTYPE type, bool withName) {
  m_eType = type;
  if (withName) m_strName = objectdata::Type2Name(type);
}

void CObDefault::SetObjName(std::wstring name, bool withType) {
  m_strName = std::move(name);
  // The lookup reads the member because the parameter has already been moved from.
  if (withType) m_eType = objectdata::Name2Type(m_strName);
}

void CObDefault::Copy(const CObDefault& other) {
  if (&other == this) return;
  m_eType = other.m_eType;
  m_strName = other.m_strName;
  m_mapAttribute = other.m_mapAttribute;
  m_bEdit = other.m_bEdit;
}

bool CObDefault::IsEqual(const CObDefault& other) const {
  if (m_eType != other.m_eType || m_mapAttribute.size() != other.m_mapAttribute.size()) return false;
  // With the sizes equal, looking the names up in one direction is enough. Sets holding a=1 and
  // a=9 count as equal.
  for (const auto& attribute : m_mapAttribute) {
    if (!other.m_mapAttribute.Contains(attribute.first)) return false;
  }
  return true;
}

void CopyCObDefaultPtrList(const CObDefaultPtrList& source, CObDefaultPtrList& destination) {
  if (&source == &destination) return;
  // This destroys the destination's old sets, so pointers to them taken earlier must not be used
  // afterwards.
  ClearCObDefaultPtrList(destination);
  for (const auto& set : source) {
    // Null entries are left out, so the copy can be shorter than the source and positions after a
    // null move down by one.
    if (set) destination.push_back(std::make_unique<CObDefault>(*set));
  }
}

void CopyCObDefaultPtrArray(const CObDefaultPtrArray& source, CObDefaultPtrArray& destination) {
  if (&source == &destination) return;
  ClearCObDefaultPtrArray(destination);
  for (const auto& set : source) {
    if (set) destination.push_back(std::make_unique<CObDefault>(*set));
  }
}

void ClearCObDefaultPtrList(CObDefaultPtrList& list) { list.clear(); }

void ClearCObDefaultPtrArray(CObDefaultPtrArray& array) { array.clear(); }

namespace {

// The count key and item prefix of a kind's text list; false for kinds without one. The keys
// live in the string table so that both languages carry the same ones.
bool ListKeys(int32_t type, std::wstring& countKey, std::wstring& prefix) {
  if (type == objectdata::SECTION) {
    countKey = dw::LoadRecordsString(2094);
    prefix = dw::LoadRecordsString(2095);
    return true;
  }
  if (type == objectdata::MANHOLE) {
    countKey = dw::LoadRecordsString(2096);
    prefix = dw::LoadRecordsString(2097);
    return true;
  }
  return false;
}

// The index of an item key: the prefix followed by a decimal number as "%d" writes it.
bool ItemIndex(const std::wstring& key, const std::wstring& prefix, int32_t& index) {
  if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
  const wchar_t* digits = key.c_str() + prefix.size();
  // Refusing leading zeros gives each index a single spelling: "hxs0" passes and "hxs01" does not,
  // so two keys never claim the same item.
  if (digits[0] == L'0' && digits[1] != L'\0') return false;
  int64_t v = 0;
  for (const wchar_t* p = digits; *p; ++p) {
    // This also turns away the count key, which starts with the item prefix: "hxsNUM" fails at the
    // N.
    if (*p < L'0' || *p > L'9') return false;
    v = v * 10 + (*p - L'0');
    // Checked after every digit, so v is at most INT32_MAX before the next multiplication and the
    // 64-bit sum can't overflow.
    if (v > INT32_MAX) return false;
  }
  index = static_cast<int32_t>(v);
  return true;
}

}  // namespace

bool CStringArrayToCObDefault(int32_t type, const std::vector<std::wstring>& texts, CObDefault& set, bool clear) {
  if (clear) {
    // The reset comes before the checks below, so the set is changed even when the function then
    // returns false.
    set.SetObjType(objectdata::PROJECT, true);
    set.GetSubattribute().RemoveAll();
  }
  if (texts.empty()) return false;
  std::wstring countKey, prefix;
  if (!ListKeys(type, countKey, prefix)) return false;
  dw::CAttributeMap& attributes = set.GetSubattribute();
  // Without clear, items of an earlier, longer list stay in the map. Writing two texts over five
  // leaves items 2 to 4 behind, but the count of 2 makes the reader skip them.
  attributes.SetAt(countKey, dw::FormatW(L"%d", static_cast<int>(texts.size())));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    attributes.SetAt(dw::FormatW(L"%ls%d", prefix.c_str(), static_cast<int>(i)), texts[i]);
  }
  return true;
}

bool CObDefaultToCStringArray(int32_t type, const CObDefault& set, std::vector<std::wstring>& texts, bool clear) {
  if (clear) texts.clear();
  std::wstring countKey, prefix;
  if (!ListKeys(type, countKey, prefix)) return false;
  const dw::CAttributeMap& attributes = set.GetSubattribute();
  const auto count = attributes.Lookup(countKey);
  if (!count) return false;
  const int32_t n = dw::ReadLeadingInt32(count->str().c_str());
  // The items are found among the attributes rather than by counting up to n, so that a
  // damaged count in a defaults file costs nothing; the order is the item order all the same.
  std::vector<std::pair<int32_t, std::size_t>> items;  // item index, position in the map
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    int32_t index = 0;
    // Empty items are dropped rather than kept as gaps: with "a", "" and "c" stored, the caller
    // gets "a" and "c", and "c" moves from index 2 to 1.
    if (ItemIndex(dw::AttributeNameText(attributes.NameAt(i)), prefix, index) && index < n &&
        !attributes.ValueAt(i).empty()) {
      items.emplace_back(index, i);
    }
  }
  // Sorts by the numeric index, so item 2 comes before item 10 whatever order the map holds them
  // in.
  std::sort(items.begin(), items.end());
  for (const auto& item : items) texts.push_back(attributes.ValueAt(item.second).str());
  const bool appended = !items.empty();
  return appended;
}
