#pragma once
// XRCMacro: the resolver of one object kind. It lists the macros of its kind (its catalogue)
// and turns an item into a value text for one record. The base dispatches an item by its data
// type to the attribute resolvers and gives the plain attribute texts; a per-kind resolver
// replaces the operations whose values it computes, and builds its catalogue from a table of
// rows (XRCMacroCatalogue below), which is made once per language and then only copied.
//
// Every resolving operation takes the argument (which object, which settings), the manager
// (its unresolved-macro flag), the record the argument names (may be null) and the item that
// receives the value. Given no record it returns false and leaves the item alone; a false
// result leaves the value to the manager. Resolvers keep nothing between calls.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"
#include "keeper/macros/macro_args.h"
#include "keeper/macros/macro_item.h"

class XRCMacroManager;

class XRCMacro : public dw::CObject {
 public:
  XRCMacro() = default;
  ~XRCMacro() override;

  // Whether the resolver serves the kind: its own kind only (a copied resolver has none).
  virtual bool IsTargetObjectType(objectdata::OBJECTTYPE kind) const;
  // The catalogue, without and with an argument; the number of rows. The base lists none.
  virtual int GetUIInfo(XRCMacroItemArray& items) const;
  virtual int GetUIInfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) const;
  // Takes over the source's parameters (the base has none); the kind stays. Returns this.
  virtual XRCMacro* Copy(const XRCMacro* source);
  // A new resolver of the same class; the caller owns it.
  virtual XRCMacro* Clone() const = 0;
  // Parameters that a resolver reads before it resolves; the base takes none and says false.
  virtual bool SetParameter(const CObjectManager* manager, uint32_t objectId, const void* parameter,
                            XRCMacroItem& item);
  // The dispatch: an item naming an attribute goes to the resolver of its data type (text for
  // every unknown type); a computed macro to ResolveMacroValue; other items stay unresolved.
  // When the result is false and the manager writes unresolved macros back, the value becomes
  // the item's placeholder (without a manager nothing is written).
  virtual bool ResolveMacro(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                            const CPipeObject* record, XRCMacroItem& item) const;

  objectdata::OBJECTTYPE GetObjectType() const { return m_objectType; }

 protected:
  explicit XRCMacro(objectdata::OBJECTTYPE kind) : m_objectType(kind) {}
  // A copy serves no kind (kind -1).
  XRCMacro(const XRCMacro& other);
  XRCMacro& operator=(const XRCMacro& other);

  // The placeholder itself when the manager writes unresolved macros back, else empty; true.
  virtual bool ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                 const CPipeObject* record, XRCMacroItem& item) const;
  // The attribute's text as stored (empty when missing).
  virtual bool ResolveIntAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                     const CPipeObject* record, XRCMacroItem& item) const;
  // The attribute as a double (0 when missing), rounded by the item's mode (mode 3: not
  // rounded) and printed with its figure as decimals.
  virtual bool ResolveDoubleAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                        const CPipeObject* record, XRCMacroItem& item) const;
  virtual bool ResolveCharAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                      const CPipeObject* record, XRCMacroItem& item) const;
  // "Yes" or "No" (false when missing) in the language of dwkeeper's strings.
  virtual bool ResolveBoolAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                      const CPipeObject* record, XRCMacroItem& item) const;

 private:
  objectdata::OBJECTTYPE m_objectType = objectdata::NOTYPE;
};

namespace dw::macro {

// The rounding of a family of drawn values: a mode of zun_round_double and the decimals.
struct Rounding {
  int32_t mode = 0;
  int32_t figure = 4;
};

// The two integer attributes of the drawing settings that hold one family's rounding.
struct RoundingNames {
  const wchar_t* mode;
  const wchar_t* figure;
};

// The families' roundings from the drawing settings (a missing attribute reads 0); every
// family is mode 0, figure 4 without settings.
std::vector<Rounding> ReadRoundings(const CDrawfig* drawfig, std::span<const RoundingNames> names);

// v rounded by the mode (3 and above: unchanged) and printed with the figure as decimals, in
// the C locale with halves away from zero; signed puts "+" before positive values.
std::wstring RoundedText(double v, int32_t figure, int32_t mode, bool signed_ = false);

inline constexpr int kNoRounding = -1;

// Upper-cased keys ("[M:ROUTENUM]"), sorted and without repeats: the macros a text names. A
// text names a handful of the catalogue's rows, and copying the whole catalogue for each text
// costs more than resolving them.
using MacroKeys = std::vector<std::wstring>;
bool HasKey(const MacroKeys& keys, const std::wstring& key);

// One row of a catalogue table.
struct CatalogueRow {
  XRCMacroItem::MACROTYPE macroType;
  XRCMacroItem::DATATYPE dataType;
  const wchar_t* attrib;  // L"" when the row names none
  const wchar_t* macro;   // null: the key is made from the attribute
  uint32_t descId;
  int rounding;  // index of the family in the resolver's roundings, or kNoRounding
};

// A resolver's catalogue: the rows with their texts, made once per language on first use.
class CCatalogue {
 public:
  CCatalogue(objectdata::OBJECTTYPE kind, uint32_t objectNameId, std::span<const CatalogueRow> rows);

  // Empties the array, then appends every row with the object id and the rounding of its
  // family (mode 0, figure 4 for rows without one); the number of rows.
  int Fill(uint32_t objectId, std::span<const Rounding> roundings, XRCMacroItemArray& items) const;
  // The same for the rows whose key is among `wanted` only, in the catalogue's order (all rows
  // for null).
  int Fill(uint32_t objectId, std::span<const Rounding> roundings, const MacroKeys* wanted,
           XRCMacroItemArray& items) const;

 private:
  const XRCMacroItemArray& Rows() const;

  objectdata::OBJECTTYPE m_kind;
  uint32_t m_objectNameId;
  std::span<const CatalogueRow> m_rows;
  mutable std::mutex m_mutex;
  mutable std::array<std::unique_ptr<XRCMacroItemArray>, 2> m_byLanguage;
};

// The record as a span, route, ... when it is one (null otherwise).
template <class Record>
const Record* As(const CPipeObject* record) {
  return dynamic_cast<const Record*>(record);
}

}  // namespace dw::macro

// The members every resolver of a kind declares (see project_resolvers.h): at the top of the
// class; it leaves the class in its public section.
#define DW_DECLARE_MACRO_RESOLVER(cls)                                                       \
  DW_DECLARE_DYNCREATE(cls)                                                                  \
                                                                                             \
 public:                                                                                     \
  cls();                                                                                     \
  cls(const cls& other);                                                                     \
  cls& operator=(const cls& other);                                                          \
  ~cls() override;                                                                           \
                                                                                             \
  XRCMacro* Clone() const override;                                                          \
  int GetUIInfo(XRCMacroItemArray& items) const override;                                    \
  int GetUIInfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) const override; \
  static int get_uiinfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items);    \
  static int get_uiinfo(XRCMacroItemArray& items) { return get_uiinfo(nullptr, items); }

// The members every resolver of a kind shares (see project_resolvers.h): in the resolver's
// source file, with the class's get_uiinfo defined there.
#define DW_IMPLEMENT_MACRO_RESOLVER(cls, kind)                                              \
  DW_IMPLEMENT_DYNCREATE(cls, ::dw::CObject)                                                 \
  cls::cls() : XRCMacro(kind) {}                                                             \
  cls::cls(const cls& other) : XRCMacro(other) {}                                            \
  cls& cls::operator=(const cls& other) {                                                    \
    Copy(&other);                                                                            \
    return *this;                                                                            \
  }                                                                                          \
  cls::~cls() = default;                                                                     \
  XRCMacro* cls::Clone() const { return new cls(*this); }                                    \
  int cls::GetUIInfo(XRCMacroItemArray& items) const { return get_uiinfo(nullptr, items); }  \
  int cls::GetUIInfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) const { \
    return get_uiinfo(argument, items);                                                      \
  }
