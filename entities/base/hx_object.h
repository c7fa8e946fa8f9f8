#pragma once
// CHxObject: the base of every typed wrapper. A wrapper reads the text attributes of one
// record into typed members, offers one getter and one setter per member, and writes itself
// back as key/value pairs. It never owns its record: copies refer to the same record, and
// destroying a wrapper leaves the record alone.
//
// The cycle callers follow: bind a wrapper to the record the store keeps (or default-construct
// it), read and change it, mark it new, edited or logically deleted, and when the user confirms
// apply the marks (delete by id, create, or `flush` into the record). No wrapper operation sets
// a mark by itself.
//
// Conversions that every wrapper class shares:
//  - text to member: an integer takes the text's leading decimal number ("12abc" is 12, "abc"
//    is 0), a double the leading decimal number with fraction and exponent, a text is taken
//    unchanged; a key the map lacks leaves the member at its default; a value that fails the
//    member's test keeps the default;
//  - member to text: integers "%d", doubles "%.*f" with 13 decimals (1.5 is 1.5000000000000),
//    texts unchanged; always in the C numeric conventions, whatever the process locale.
//
// The attribute members of each derived class come from its table in entities/tables/ through
// tools/gen-entity-tables.py (docs/entity-tables.md); this header holds what they share.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/app/runtime_class.h"
#include "base/numeric/compare.h"
#include "records/base/attribute_map.h"
#include "records/base/key_value.h"
#include "records/base/pipe_object.h"

// The display record of one attribute, as the properties pane and the grids show it.
struct stTRANSFORMEDSUBATTRIB {
  std::wstring key;        // the attribute name asked for
  std::wstring value;      // the record's stored text (empty when it lacks the attribute)
  std::wstring name;       // the label: the attribute name unless the class gives one
  std::wstring spare;      // always empty
  std::wstring dispvalue;  // the text to show
  int32_t fileflg = 0;     // 1 for a file or folder path
  int32_t kind = 2;        // 1 a number, 2 plain text (also value lists), 3 a file path
  int32_t nameid = 0;      // string id of the label; 0 when the label is the attribute name
};

namespace dw {

// What the display call raises for an index outside a value list; the caller (the program's
// pane) catches it.
class CInvalidArgException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The leading decimal integer of a text (blanks, an optional sign, digits); 0 when there is
// none, clamped to the 32-bit range.
int32_t HxReadInt(std::wstring_view text);
// The leading decimal number of a text (fraction and exponent included); 0 when there is none.
double HxReadDouble(const std::wstring& text);
// The text stored under a key of a record's map, or nothing when the map lacks the key.
inline std::optional<std::wstring> LookupText(const CAttributeMap& map, std::wstring_view key) {
  if (const auto value = map.Lookup(key)) return value->str();
  return std::nullopt;
}

// How a display row shows its attribute.
enum class EDisplay : uint8_t {
  Text,         // the stored text
  Number,       // the stored text, edited as a number (kind 1)
  Path,         // the stored text, edited as a file path (kind 3, fileflg 1)
  List,         // the item of the value list that the stored integer selects
  ListPlusOne,  // the same with the stored integer plus one (codes that start at -1)
  Own,          // the label only; the class fills the value itself
};

struct SDisplayRow {
  const wchar_t* key;
  int32_t nameId;
  EDisplay show;
  int32_t listId;  // for List and ListPlusOne
};

// The display rows of one class, looked up by key in constant time. The first row of a key
// wins, as a scan in table order would find it.
class CDisplayTable {
 public:
  explicit CDisplayTable(std::span<const SDisplayRow> rows);
  // The row of the key (compared exactly), or null.
  const SDisplayRow* Find(std::wstring_view key) const;

 private:
  std::unordered_map<std::wstring_view, const SDisplayRow*> m_rows;
};

// A text of the library's string table in the current language, loaded once per language.
const std::wstring& EntityString(uint32_t id);
// A value list of the library's string table, split at line feeds, loaded once per language.
const std::vector<std::wstring>& EntityValueList(uint32_t id);
// The item at the index; CInvalidArgException outside the list.
const std::wstring& ValueListItem(const std::vector<std::wstring>& list, int32_t index);

}  // namespace dw

class CHxObject : public dw::CObject {
  DW_DECLARE_DYNAMIC(CHxObject)

 public:
  // State flags: independent bits of one word.
  static constexpr int32_t STATE_NA = 0;
  static constexpr int32_t STATE_NEW = 0x1;        // made by the user, not in the store yet
  static constexpr int32_t STATE_EDIT = 0x10;      // changed since it was bound
  static constexpr int32_t STATE_DELETE = 0x100;   // logically deleted

  ~CHxObject() override = default;

  // Every member to its default; order, xdata and state to 0; id and record stay.
  virtual void Initialize();
  // Initialize(), then "order" and the class's own keys from the map.
  virtual void Initialize(const dw::CAttributeMap& map);
  // Appends "order" and one pair per written member; nothing is removed from the list.
  virtual void GetSubAttrib(std::vector<CKeyValue>& list) const;
  // Writes every pair of GetSubAttrib into the record; its other attributes keep their values.
  virtual void Flush(CPipeObject* record) const;
  // Binds the wrapper to the record (not null) and reads it; the state flags are cleared.
  virtual void Copy(CPipeObject* record);
  // Copies record, id, order, xdata and state, and the members of a wrapper of the same class.
  virtual void Copy(const CHxObject* other);
  // 1 when order, xdata, state and the members are equal (record and id are not compared).
  virtual int IsEqual(const CHxObject* other) const;
  // Flush into the bound record; nothing when the wrapper is not bound.
  virtual void flush() const;
  // The display record of one attribute, with its value list in `values` (emptied first); an
  // unbound wrapper shows every stored value as empty. Raises dw::CInvalidArgException for a stored index outside its list.
  virtual stTRANSFORMEDSUBATTRIB GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values);

  bool IsNew() const { return (m_state & STATE_NEW) != 0; }
  bool IsEdit() const { return (m_state & STATE_EDIT) != 0; }
  bool IsLogicalDelete() const { return (m_state & STATE_DELETE) != 0; }
  void SetNewFlg(bool on) { SetBit(STATE_NEW, on); }
  void SetEditFlg(bool on) { SetBit(STATE_EDIT, on); }
  void SetLogicalDeleteFlg(bool on) { SetBit(STATE_DELETE, on); }
  void ClearState() { m_state = STATE_NA; }

  int32_t id() const { return m_id; }
  void set_id(int32_t id) { m_id = id; }
  CPipeObject* object() const { return m_object; }
  int32_t GetOrder() const { return m_order; }
  void SetOrder(int32_t order) { m_order = order; }
  // A free word for the caller, wide enough for an address; copied and compared, never stored.
  uintptr_t GetXData() const { return m_xdata; }
  void SetXData(uintptr_t xdata) { m_xdata = xdata; }
  // Whether the bound record has the attribute; false when the wrapper is not bound.
  bool IsSubAttribute(const wchar_t* key) const;

 protected:
  CHxObject() noexcept = default;
  CHxObject(const CHxObject& other) noexcept = default;
  // Binds to the record (not null) and reads only "order": the derived classes read their own
  // keys through the binding Copy.
  explicit CHxObject(CPipeObject* record);
  CHxObject& operator=(const CHxObject& other) noexcept = default;

  int32_t GetState() const { return m_state; }
  void SetState(int32_t state) { m_state = state; }
  // Order, xdata and state to 0.
  void ClearBase() {
    m_order = 0;
    m_xdata = 0;
    m_state = STATE_NA;
  }
  // Reads "order" from the map when present.
  void ReadOrder(const dw::CAttributeMap& map);
  // Order, xdata and state equal.
  bool EqualBase(const CHxObject& other) const {
    return m_order == other.m_order && m_xdata == other.m_xdata && m_state == other.m_state;
  }
  // Applies the class's display row of the result's key: label, then value and kind. Returns
  // the row (null when the key has none) so the class can finish Own rows.
  const dw::SDisplayRow* ApplyDisplayRow(const dw::CDisplayTable& table, stTRANSFORMEDSUBATTRIB& result,
                                         std::vector<std::wstring>& values) const;

 private:
  void set_object(CPipeObject* record) { m_object = record; }
  void SetBit(int32_t bit, bool on) { m_state = on ? (m_state | bit) : (m_state & ~bit); }

  int32_t m_state = STATE_NA;
  int32_t m_id = 0;
  CPipeObject* m_object = nullptr;  // not owned
  int32_t m_order = 0;
  uintptr_t m_xdata = 0;
};

// The four operators that every wrapper class standing for one record kind declares, with one
// behaviour for all: assignment copies (or binds to a record), == and != compare through
// IsEqual.
#define DW_HX_OPERATORS(Cls, Record)                                           \
  const Cls& operator=(const Cls& other) {                                     \
    Copy(static_cast<const CHxObject*>(&other));                               \
    return *this;                                                              \
  }                                                                            \
  const Cls& operator=(Record& record) {                                       \
    Copy(static_cast<CPipeObject*>(&record));                                  \
    return *this;                                                              \
  }                                                                            \
  int operator==(const Cls& other) const { return IsEqual(&other); }           \
  int operator!=(const Cls& other) const { return IsEqual(&other) ? 0 : 1; }

// Appends (key, text) at the end of the list; never looks for an existing pair of the key.
void set_keyvalue(const wchar_t* key, const wchar_t* text, std::vector<CKeyValue>& list);
void set_keyvalue(const wchar_t* key, const std::wstring& text, std::vector<CKeyValue>& list);
// The value as "%d".
void set_keyvalue(const wchar_t* key, int32_t value, std::vector<CKeyValue>& list);
// The value as "%.*f" with 13 decimals.
void set_keyvalue(const wchar_t* key, double value, std::vector<CKeyValue>& list);
// Writes the record's "order" as "%d".
void set_order(CPipeObject* record, int32_t order);
// Loads the text of the id from the current resource module and splits it at line feeds into
// values (emptied first; a trailing line feed gives no empty item).
void get_attrib_value_array(uint32_t id, std::vector<std::wstring>& values);
