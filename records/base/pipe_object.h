#pragma once
// CPipeObject: the persistent record every object kind derives from. An object id, a map of
// named text attributes, a status word and one extra integer. Every number, flag and text the
// suite stores about a project, a network, a catalogue entry or a drawing format is an attribute
// of some record, read and written by name through the typed accessors here.
//
// The accessors are the most frequently called functions of the suite: each is one hash lookup
// or insertion plus the text conversion, and nothing else.
//
// Attribute values are text: integers "%d", doubles "%.*f" with the caller's decimals (13 in the
// record classes), flags "1"/"0". A missing attribute reads as the caller's default; a present
// but malformed value reads as its leading number or 0, never as the default.
//
// CPipeObjectContainer pairs a record pointer (not owned) with a kind number and two message
// words.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/app/runtime_class.h"
#include "records/base/attribute_map.h"
#include "records/base/number_memo.h"
#include "records/base/record_text.h"
#include "records/base/text_output.h"

class CKeyValue;
// The conversion context of records written by older data versions; defined with the drawing-
// format conversions.
struct stCONVERTINFO;

class CPipeObject : public dw::CObject {
 public:
  CPipeObject() noexcept = default;
  explicit CPipeObject(uint32_t id) noexcept : m_dwObjectId(id) {}
  CPipeObject(const CPipeObject& other) noexcept;
  // Copies through the virtual Copy, so assigning through a base reference copies the kind's
  // own members too.
  CPipeObject& operator=(const CPipeObject& other);
  ~CPipeObject() override;

  // Makes this record a copy of the source: id, status, extra integer and every attribute
  // (attributes the source lacks are gone afterwards). Kind classes add their own members.
  // A null source or the record itself changes nothing.
  virtual void Copy(const CPipeObject* source);
  // True when the name is exactly the class name the record's class is registered under
  // ("CSpan" for a span record).
  virtual bool IsTypeOf(const std::wstring& className) const;
  // Brings attributes written by an older data version up to date; the base changes nothing
  // and returns true.
  virtual bool VersionConvert(const stCONVERTINFO& info);
  // Whether an attribute read from a file is stored: by default only a non-empty value.
  virtual bool ValidateSubAttribute(const std::wstring& name, const std::wstring& value) const;

  uint32_t GetObjectId() const noexcept { return m_dwObjectId; }
  void SetObjectId(uint32_t id) noexcept { m_dwObjectId = id; }
  // The status word belongs to the callers (single bits such as 1, 2, 0x20); never written.
  int32_t GetStatus() const noexcept { return m_nStatus; }
  void SetStatus(int32_t status) noexcept { m_nStatus = status; }
  // A free integer for callers; never written.
  int32_t GetExData() const noexcept { return m_nExData; }
  void SetExData(int32_t value) noexcept { m_nExData = value; }

  // Whole-map access.
  const dw::CAttributeMap& GetSubAttribute() const noexcept { return m_mapSubAttribute; }
  void GetSubAttribute(dw::CAttributeMap& target) const { target = m_mapSubAttribute; }
  void SetSubAttribute(const dw::CAttributeMap& source) { m_mapSubAttribute = source; }
  // Replaces the array's contents by one pair per attribute, in the map's order.
  void GetSubAttribute(std::vector<CKeyValue>& target) const;
  // Sets each pair in array order (a later pair with the same key wins); others stay.
  void AddSubAttribute(const std::vector<CKeyValue>& pairs);
  // The map with the pairs set over it, as SetSubAttribute(base) then AddSubAttribute(pairs)
  // give it (the same names in the same order), made in one step: the record shares the base's
  // storage while the pairs change nothing, else takes one block of its own with room for every
  // pair and a little more, instead of copying the base at the first pair and growing.
  void SetSubAttribute(const dw::CAttributeMap& base, const std::vector<CKeyValue>& pairs);

  // Single attributes.
  // The value, or an empty text when missing.
  std::wstring GetSubAttribute(std::wstring_view name) const;
  // The value, or the default when missing (empty for a null default); an attribute stored
  // empty gives the empty value.
  std::wstring GetSubAttribute(std::wstring_view name, const wchar_t* defaultValue) const;
  // True and the value when present; false and the value untouched otherwise.
  bool GetSubAttribute(std::wstring_view name, std::wstring& value) const;
  int32_t GetSubAttributeInt(std::wstring_view name, int32_t defaultValue) const;
  double GetSubAttributeDouble(std::wstring_view name, double defaultValue) const;
  bool GetSubAttributeBool(std::wstring_view name, bool defaultValue) const;
  // The stored value itself, or nothing when missing; the view is valid until the record is
  // next changed.
  std::optional<dw::CAttributeValue> FindSubAttribute(std::wstring_view name) const noexcept {
    return m_mapSubAttribute.Lookup(name);
  }
  // The same reads by the name's handle (dw::AttrKey<L"name">()): no look-up of the text.
  std::wstring GetSubAttribute(dw::CAttributeName name) const;
  std::wstring GetSubAttribute(dw::CAttributeName name, const wchar_t* defaultValue) const;
  bool GetSubAttribute(dw::CAttributeName name, std::wstring& value) const;
  // The number a present value reads as (the reading rules above), from its characters: a byte
  // each, or a wchar_t each when wide.
  static int32_t ReadStoredInt(const void* data, std::size_t length, bool wide);
  static double ReadStoredDouble(const void* data, std::size_t length, bool wide);
  // (The typed number reads inline: the engines read hundreds of numbers a span, many of them
  // missing, which then cost no call. A value stored a byte a character, nearly every number,
  // goes straight to the stored-form reading, not through ReadStoredInt / ReadStoredDouble.)
  int32_t GetSubAttributeInt(dw::CAttributeName name, int32_t defaultValue) const {
    const std::optional<dw::CAttributeValue> v = m_mapSubAttribute.Lookup(name);
    if (!v) return defaultValue;
    int32_t value = 0;
    if (v->IsNarrow() && dw::ReadPlainInt32(v->NarrowData(), v->size(), value)) return value;
    return ReadStoredInt(v->Data(), v->size(), !v->IsNarrow());
  }
  double GetSubAttributeDouble(dw::CAttributeName name, double defaultValue) const {
    const std::optional<dw::CAttributeValue> v = m_mapSubAttribute.Lookup(name);
    if (!v) return defaultValue;
    if (v->IsNarrow() && !v->empty()) return dw::ReadStoredNarrowDouble(v->NarrowData(), v->size());
    return ReadStoredDouble(v->Data(), v->size(), !v->IsNarrow());
  }
  bool GetSubAttributeBool(dw::CAttributeName name, bool defaultValue) const;
  std::optional<dw::CAttributeValue> FindSubAttribute(dw::CAttributeName name) const noexcept {
    return m_mapSubAttribute.Lookup(name);
  }
  bool IsSubAttribute(dw::CAttributeName name) const noexcept { return m_mapSubAttribute.Lookup(name).has_value(); }

  // A null value stores an empty text.
  void WriteSubAttribute(std::wstring_view name, const wchar_t* value);
  void WriteSubAttribute(std::wstring_view name, std::wstring_view value);
  // The same by the name's handle (the reader's path: no lookup of the name's text).
  void WriteSubAttribute(dw::CAttributeName name, std::wstring_view value) { m_mapSubAttribute.SetAt(name, value); }
  // A text of characters below U+0100 given a byte each (a number's text, say): stored as the
  // wide write of the same characters stores it, without their narrowing.
  void WriteSubAttributeNarrow(dw::CAttributeName name, std::string_view bytes) { m_mapSubAttribute.SetNarrow(name, bytes); }
  void WriteSubAttributeInt(std::wstring_view name, int32_t value);
  // "%.*f": exactly `digits` decimals, no exponent; a negative count gives six.
  void WriteSubAttributeDouble(std::wstring_view name, double value, int32_t digits);
  void WriteSubAttributeBool(std::wstring_view name, bool value);
  // The same writes by the name's handle.
  void WriteSubAttributeInt(dw::CAttributeName name, int32_t value);
  void WriteSubAttributeDouble(dw::CAttributeName name, double value, int32_t digits);
  void WriteSubAttributeBool(dw::CAttributeName name, bool value) { m_mapSubAttribute.SetAt(name, value ? L"1" : L"0"); }
  bool IsSubAttribute(std::wstring_view name) const noexcept { return m_mapSubAttribute.Contains(name); }
  bool DeleteSubAttribute(std::wstring_view name) { return m_mapSubAttribute.RemoveKey(name); }
  // Room for the attributes (a reader that knows their number); and giving back what growing
  // left unused once a record is complete. Neither changes an attribute.
  void ReserveSubAttributes(std::size_t count, std::size_t textBytes) { m_mapSubAttribute.Reserve(count, textBytes); }
  void ShrinkSubAttributes() { m_mapSubAttribute.ShrinkToFit(); }

  // Writes the record as one element of a data file: the start tag with id and references, one
  // line per attribute, the end tag. Below data version 14 values are checked against code
  // page 932 first. Problems are listed in the file-output messages (file_output.h). False
  // when a write failed.
  bool FileOut(dw::ITextOutput& file, int32_t dataVersion, bool sorted) const;
  // The text escaped for an XML attribute value: & < > and " as entities, tab, line feed and
  // carriage return as character references, characters that XML forbids as '?'.
  static std::wstring MarkToString(std::wstring_view text);

 protected:
  // The element name of the kind ("span").
  virtual const std::wstring& GetHxObjectName() const = 0;
  // The start tag of the element: a tab, "<element id = "n" ...>" and a line feed.
  virtual std::wstring GetMainAttributeString() const;
  // Writes the attribute lines; false only when a write failed.
  bool StoreSubAttribute(dw::ITextOutput& file, int32_t dataVersion, bool sorted) const;

 private:
  // WriteSubAttributeDouble's general cases: a value that is not finite, a negative count, a
  // value or count beyond the stored-form writer's.
  void WriteOtherDouble(dw::CAttributeName name, double value, int32_t digits);

  // The map first and the three 32-bit members after it: they end 4 bytes short of the record's
  // alignment, where the id a kind refers to by (a change point's route, an area set's span)
  // is laid, so that such a record is 32 bytes instead of 40 (the allocator's 48).
  dw::CAttributeMap m_mapSubAttribute;
  uint32_t m_dwObjectId = 0;
  int32_t m_nStatus = 0;
  int32_t m_nExData = 0;
};

class CPipeObjectContainer : public dw::CObject {
 public:
  CPipeObjectContainer() noexcept = default;
  CPipeObjectContainer(const CPipeObjectContainer& other) noexcept = default;
  CPipeObjectContainer& operator=(const CPipeObjectContainer& other) noexcept = default;
  // Copies the four members; the record pointer is shared, not duplicated.
  const CPipeObjectContainer& Copy(const CPipeObjectContainer& other) noexcept {
    *this = other;
    return *this;
  }

  CPipeObject* GetPipeObject() noexcept { return m_pObject; }
  const CPipeObject* GetPipeObject() const noexcept { return m_pObject; }
  void SetPipeObject(CPipeObject* object) noexcept { m_pObject = object; }
  int32_t GetType() const noexcept { return m_nType; }
  void SetType(int32_t type) noexcept { m_nType = type; }
  int32_t GetLparam() const noexcept { return m_lParam; }
  void SetLparam(int32_t value) noexcept { m_lParam = value; }
  uint32_t GetWparam() const noexcept { return m_wParam; }
  void SetWparam(uint32_t value) noexcept { m_wParam = value; }

  // True when the element name is one of "web", "route", "span", "node", "drawsecinfodat",
  // "drawbelttx", "glchange" and the held record is of that kind's class (or derived from it).
  bool IsTypeOf(const std::wstring& elementName) const;

 private:
  CPipeObject* m_pObject = nullptr;
  int32_t m_nType = 0;
  int32_t m_lParam = 0;
  uint32_t m_wParam = 0;
};
