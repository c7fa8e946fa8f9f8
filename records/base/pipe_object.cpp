#include "records/base/pipe_object.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <new>
#include <system_error>
#include <type_traits>

#include "base/text/format.h"
#include "base/text/number_text.h"
#include "records/base/key_value.h"
#include "records/base/number_memo.h"
#include "records/base/record_text.h"
#include "records/base/refused_numbers.h"

CPipeObject::CPipeObject(const CPipeObject& other) noexcept
    : dw::CObject(other),
      m_mapSubAttribute(other.m_mapSubAttribute),
      m_dwObjectId(other.m_dwObjectId),
      m_nStatus(other.m_nStatus),
      m_nExData(other.m_nExData) {}

CPipeObject& CPipeObject::operator=(const CPipeObject& other) {
  Copy(&other);
  return *this;
}

CPipeObject::~CPipeObject() = default;

void CPipeObject::Copy(const CPipeObject* source) {
  if (!source || source == this) return;
  m_dwObjectId = source->m_dwObjectId;
  m_mapSubAttribute = source->m_mapSubAttribute;
  m_nStatus = source->m_nStatus;
  m_nExData = source->m_nExData;
}

bool CPipeObject::IsTypeOf(const std::wstring& className) const {
  const char* registered = GetRuntimeClass()->m_lpszClassName;
  std::size_t i = 0;
  for (; registered[i] != '\0'; ++i) {
    if (i >= className.size() || className[i] != static_cast<wchar_t>(static_cast<unsigned char>(registered[i])))
      return false;
  }
  return i == className.size();
}

bool CPipeObject::VersionConvert(const stCONVERTINFO&) { return true; }

bool CPipeObject::ValidateSubAttribute(const std::wstring&, const std::wstring& value) const {
  return !value.empty();
}

void CPipeObject::GetSubAttribute(std::vector<CKeyValue>& target) const {
  target.clear();
  target.reserve(m_mapSubAttribute.size());
  for (const auto& [name, value] : m_mapSubAttribute) target.emplace_back(name, value.str());
}

void CPipeObject::AddSubAttribute(const std::vector<CKeyValue>& pairs) {
  for (const CKeyValue& kv : pairs) m_mapSubAttribute.SetAt(kv.KeyHandle(), kv.GetValueRef());
}

void CPipeObject::SetSubAttribute(const dw::CAttributeMap& base, const std::vector<CKeyValue>& pairs) {
  // The pairs as the map's writes: on the stack for every create but the largest, in storage
  // that is not first filled with empty writes.
  using Write = dw::CAttributeMap::Write;
  static_assert(std::is_trivially_copyable_v<Write> && std::is_trivially_destructible_v<Write>);
  constexpr std::size_t kOnStack = 64;
  alignas(Write) unsigned char onStack[kOnStack * sizeof(Write)];
  const std::size_t count = pairs.size();
  std::unique_ptr<unsigned char[]> onHeap;
  unsigned char* storage = onStack;
  if (count > kOnStack) {
    onHeap = std::make_unique_for_overwrite<unsigned char[]>(count * sizeof(Write));
    storage = onHeap.get();
  }
  Write* writes = reinterpret_cast<Write*>(storage);
  const CKeyValue* pair = pairs.data();
  for (std::size_t i = 0; i < count; ++i) new (writes + i) Write{pair[i].KeyHandle(), pair[i].GetValueRef()};
  // (No pairs: no writes to point at; GCC otherwise takes the untouched stack room for read.)
  m_mapSubAttribute.AssignOverlaid(base, count == 0 ? nullptr : writes, count);
}

namespace {

// Hands the value to a parser of null-terminated wide text; short values (every number) go
// through a buffer on the stack.
template <class Parse>
auto ParseValue(const dw::CAttributeValue& value, Parse parse) {
  wchar_t buffer[80];
  if (value.size() < sizeof buffer / sizeof buffer[0]) {
    for (std::size_t i = 0; i < value.size(); ++i) buffer[i] = value[i];
    buffer[value.size()] = L'\0';
    return parse(static_cast<const wchar_t*>(buffer));
  }
  const std::wstring text = value.str();
  return parse(text.c_str());
}

// The reading rules of a looked-up value, the same whether the name came as text or handle.
std::wstring TextOf(const std::optional<dw::CAttributeValue>& v) { return v ? v->str() : std::wstring(); }

bool AssignOf(const std::optional<dw::CAttributeValue>& v, std::wstring& value) {
  if (!v) return false;
  v->AssignTo(value);
  return true;
}

// The general rules for a value that the stored forms' reading leaves to them. (Apart, with the
// value's parts in registers, so that the short ways keep no copy of the value on the stack.)
[[gnu::noinline]] int32_t OtherInt(const void* data, std::size_t length, bool wide) {
  return ParseValue(dw::CAttributeValue(data, length, wide), [](const wchar_t* t) { return dw::ReadLeadingInt32(t); });
}

[[gnu::noinline]] double OtherDouble(const void* data, std::size_t length, bool wide) {
  return ParseValue(dw::CAttributeValue(data, length, wide), [](const wchar_t* t) { return dw::ReadLeadingDouble(t); });
}

}  // namespace

// An empty value reads as 0 by both rules (no number), without a copy for the general ones.
int32_t CPipeObject::ReadStoredInt(const void* data, std::size_t length, bool wide) {
  if (length == 0) return 0;
  int32_t value = 0;
  if (!wide && dw::ReadPlainInt32(static_cast<const unsigned char*>(data), length, value)) return value;
  return OtherInt(data, length, wide);
}

double CPipeObject::ReadStoredDouble(const void* data, std::size_t length, bool wide) {
  if (length == 0) return 0.0;
  if (!wide) return dw::ReadStoredNarrowDouble(static_cast<const unsigned char*>(data), length);
  return OtherDouble(data, length, wide);
}

namespace {

int32_t IntOf(const std::optional<dw::CAttributeValue>& v, int32_t defaultValue) {
  return v ? CPipeObject::ReadStoredInt(v->Data(), v->size(), !v->IsNarrow()) : defaultValue;
}

double DoubleOf(const std::optional<dw::CAttributeValue>& v, double defaultValue) {
  return v ? CPipeObject::ReadStoredDouble(v->Data(), v->size(), !v->IsNarrow()) : defaultValue;
}

bool BoolOf(const std::optional<dw::CAttributeValue>& v, bool defaultValue) {
  return v ? ParseValue(*v, [](const wchar_t* t) { return zun_wtob(t); }) : defaultValue;
}

}  // namespace

std::wstring CPipeObject::GetSubAttribute(std::wstring_view name) const { return TextOf(m_mapSubAttribute.Lookup(name)); }

std::wstring CPipeObject::GetSubAttribute(dw::CAttributeName name) const { return TextOf(m_mapSubAttribute.Lookup(name)); }

std::wstring CPipeObject::GetSubAttribute(std::wstring_view name, const wchar_t* defaultValue) const {
  if (const auto v = m_mapSubAttribute.Lookup(name)) return v->str();
  return defaultValue ? std::wstring(defaultValue) : std::wstring();
}

std::wstring CPipeObject::GetSubAttribute(dw::CAttributeName name, const wchar_t* defaultValue) const {
  if (const auto v = m_mapSubAttribute.Lookup(name)) return v->str();
  return defaultValue ? std::wstring(defaultValue) : std::wstring();
}

bool CPipeObject::GetSubAttribute(std::wstring_view name, std::wstring& value) const {
  return AssignOf(m_mapSubAttribute.Lookup(name), value);
}

bool CPipeObject::GetSubAttribute(dw::CAttributeName name, std::wstring& value) const {
  return AssignOf(m_mapSubAttribute.Lookup(name), value);
}

int32_t CPipeObject::GetSubAttributeInt(std::wstring_view name, int32_t defaultValue) const {
  return IntOf(m_mapSubAttribute.Lookup(name), defaultValue);
}

double CPipeObject::GetSubAttributeDouble(std::wstring_view name, double defaultValue) const {
  return DoubleOf(m_mapSubAttribute.Lookup(name), defaultValue);
}

bool CPipeObject::GetSubAttributeBool(std::wstring_view name, bool defaultValue) const {
  return BoolOf(m_mapSubAttribute.Lookup(name), defaultValue);
}

bool CPipeObject::GetSubAttributeBool(dw::CAttributeName name, bool defaultValue) const {
  return BoolOf(m_mapSubAttribute.Lookup(name), defaultValue);
}

void CPipeObject::WriteSubAttribute(std::wstring_view name, const wchar_t* value) {
  m_mapSubAttribute.SetAt(name, value ? std::wstring_view(value) : std::wstring_view());
}

void CPipeObject::WriteSubAttribute(std::wstring_view name, std::wstring_view value) {
  m_mapSubAttribute.SetAt(name, value);
}

// Numbers are formatted into a buffer on the stack: the same texts as printf's "%d" and "%.*f"
// in the C locale, without a locale switch or a text on the heap, so that writing a number over
// an existing one costs no allocation (the engines write tens of numbers per span).
void CPipeObject::WriteSubAttributeInt(std::wstring_view name, int32_t value) {
  WriteSubAttributeInt(dw::InternAttributeName(name), value);
}

void CPipeObject::WriteSubAttributeInt(dw::CAttributeName name, int32_t value) {
  char buffer[16];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  m_mapSubAttribute.SetNarrow(name, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

void CPipeObject::WriteSubAttributeDouble(std::wstring_view name, double value, int32_t digits) {
  WriteSubAttributeDouble(dw::InternAttributeName(name), value, digits);
}

void CPipeObject::WriteSubAttributeDouble(dw::CAttributeName name, double value, int32_t digits) {
  // Nearly every value the engines store takes the short way: a finite value at a count of
  // decimals the stored-form writer takes, its text remembered (or formatted into the tables).
  if (digits >= 0 && std::isfinite(value)) {
    const std::string_view text = dw::PlainFixedTextMemo(value, digits);
    if (!text.empty()) {
      m_mapSubAttribute.SetNarrow(name, text);
      return;
    }
  }
  WriteOtherDouble(name, value, digits);
}

void CPipeObject::WriteOtherDouble(dw::CAttributeName name, double value, int32_t digits) {
  if (!std::isfinite(value)) {
    // A level or length that is not a number never reaches a file: 0 is stored and the run hears of it.
    dw::NoteRefusedNumber(GetHxObjectName(), m_dwObjectId, dw::AttributeNameText(name));
    value = 0.0;
  }
  const int decimals = digits < 0 ? 6 : digits;
  char buffer[400];
  static_assert(sizeof buffer >= dw::kPlainFixedRoom);
  // The short way's writer first; the rest goes to to_chars, and past its buffer to the
  // formatting helper.
  if (const char* end = dw::WritePlainFixed(buffer, value, decimals)) {
    m_mapSubAttribute.SetNarrow(name, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    return;
  }
  if (decimals <= 40) {
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error == std::errc()) {
      m_mapSubAttribute.SetNarrow(name, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
      return;
    }
  }
  m_mapSubAttribute.SetAt(name, dw::FormatW(L"%.*f", decimals, value));
}

void CPipeObject::WriteSubAttributeBool(std::wstring_view name, bool value) {
  m_mapSubAttribute.SetAt(name, value ? L"1" : L"0");
}

std::wstring CPipeObject::GetMainAttributeString() const {
  return dw::FormatW(L"\t<%ls %ls = \"%d\">\n", GetHxObjectName().c_str(), L"id",
                     static_cast<int32_t>(m_dwObjectId));
}
