// The attribute keys of band and range-value item copies, reached by name.
#include "layouter/model/option_keys.h"

#include "layouter/model/drawing_setup_keys.h"

#include <cmath>
#include <cwctype>
#include <unordered_map>
#include <variant>

namespace dw::layouter {

namespace {

// Turns a lower-case key name into a getter and setter pair of one of three record classes, so
// that dialog tables can read and write records without knowing member types. Each list macro
// names K once per key; a table function defines K for its class, expands the list into map
// entries and undefines K again. GetValue and SetValue look the key up and let std::visit run the
// branch for the member's type, converting to or from OptionValue. The record classes join a table
// with the object they refer to. Tables are built on first use.
template <class R>
struct KeyAccessor {
  using IntPair = std::pair<int32_t (R::*)() const, void (R::*)(int32_t)>;
  using BoolPair = std::pair<bool (R::*)() const, void (R::*)(bool)>;
  using DoublePair = std::pair<double (R::*)() const, void (R::*)(double)>;
  using TextPair = std::pair<std::wstring (R::*)() const, void (R::*)(const std::wstring&)>;
  // The four pair types differ, so the alternative held also records the member's type; that lets
  // one map mix integer, truth, double and text members.
  std::variant<IntPair, BoolPair, DoublePair, TextPair> access;
};

// The getter's exact type picks the pair. A getter of some other type, such as one returning
// int64_t, falls into the last branch and fails to compile there, so a new kind of member needs an
// alternative in the variant, a branch here and a branch in SetValue.
template <class R, class G, class S>
KeyAccessor<R> MakeAccessor(G get, S set) {
  using A = KeyAccessor<R>;
  if constexpr (std::is_same_v<G, int32_t (R::*)() const>) return A{typename A::IntPair{get, set}};
  else if constexpr (std::is_same_v<G, bool (R::*)() const>) return A{typename A::BoolPair{get, set}};
  else if constexpr (std::is_same_v<G, double (R::*)() const>) return A{typename A::DoublePair{get, set}};
  else return A{typename A::TextPair{get, set}};
}

// The key of an accessor is its name in lower case ("Dbdflg6" reads "dbdflg6").
std::wstring KeyOf(const wchar_t* name) {
  std::wstring key(name);
  // Lookups compare the caller's key as given, so it must already be in lower case: "dbdflg6" is
  // found, "Dbdflg6" is not.
  for (wchar_t& c : key) c = static_cast<wchar_t>(std::towlower(c));
  return key;
}

// A hit replaces the whole OptionValue: a number result leaves the text empty and a text result
// leaves the number 0.
template <class R>
bool GetValue(const std::unordered_map<std::wstring, KeyAccessor<R>>& table, const R& record, const std::wstring& key,
              OptionValue& value) {
  const auto found = table.find(key);
  if (found == table.end()) return false;
  std::visit(
      [&](const auto& pair) {
        const auto stored = (record.*(pair.first))();
        // The local is const, so its type has to be decayed before it can match std::wstring. The
        // number branch serves the other three kinds: true becomes 1.0, and an int32_t fits a
        // double exactly.
        if constexpr (std::is_same_v<std::decay_t<decltype(stored)>, std::wstring>) value = OptionValue::Text(stored);
        else value = OptionValue::Number(static_cast<double>(stored));
      },
      found->second.access);
  return true;
}

// The accessor's type decides which half of the value is used and isText is not consulted, so the
// caller must fill the matching half: OptionValue::Text(L"5") given to an integer key stores 0,
// because its number is 0.0.
template <class R>
bool SetValue(const std::unordered_map<std::wstring, KeyAccessor<R>>& table, R& record, const std::wstring& key,
              const OptionValue& value) {
  const auto found = table.find(key);
  if (found == table.end()) return false;
  // The same number lands differently by member type: 0.2 sets a truth member but stores 0 in an
  // integer one. Halves round away from zero, so 2.5 stores 3 and -2.5 stores -3. Doubles pass
  // unchanged.
  std::visit(
      [&](const auto& pair) {
        using Pair = std::decay_t<decltype(pair)>;
        if constexpr (std::is_same_v<Pair, typename KeyAccessor<R>::TextPair>) (record.*(pair.second))(value.text);
        else if constexpr (std::is_same_v<Pair, typename KeyAccessor<R>::BoolPair>)
          (record.*(pair.second))(value.number != 0.0);
        else if constexpr (std::is_same_v<Pair, typename KeyAccessor<R>::IntPair>)
          (record.*(pair.second))(static_cast<int32_t>(std::lround(value.number)));
        else (record.*(pair.second))(value.number);
      },
      found->second.access);
  return true;
}

// Every persisted key of a band (the angle texts are never stored and are left out).
#define DW_BAND_OPTION_KEYS \
  K(Dbdtype) K(Dbdtltext) K(Dbduttext) K(Dbddathi) K(Dbdgaphi) K(Dbdtltline) \
  K(Dbdtlbline) K(Dbdtlcline) K(Dbdtllline) K(Dbdtlrline) K(Dbdtlulline) K(Dbdtlurline) \
  K(Dbdbktline) K(Dbdbkbline) K(Dbdbkcline) K(Dbddttline) K(Dbddtbline) K(Dbddtcline) \
  K(Dbddtcarw) K(Dbddtlline) K(Dbddtrline) K(Dbddtulline) K(Dbddturline) K(Dbddtmline) \
  K(Dbddtumline) K(Dbddtgline) K(Dbddtugline) K(Dbdtlvtr) K(Dbdtlname) K(Dbdtlttbold) \
  K(Dbdtlttita) K(Dbdtlttunder) K(Dbdtlttout) K(Dbdbtlsize) K(Dbdtllgap) K(Dbdtljisscl) \
  K(Dbdtlhpos) K(Dbdtlvpos) K(Dbdtldir) K(Dbdutvtr) K(Dbdutname) K(Dbdutttbold) \
  K(Dbdutttita) K(Dbdutttunder) K(Dbdutttout) K(Dbdbutsize) K(Dbdutlgap) K(Dbdutjisscl) \
  K(Dbduthpos) K(Dbdutvpos) K(Dbdutdir) K(Dbddtvtr) K(Dbddtname) K(Dbddtttbold) \
  K(Dbddtttita) K(Dbddtttunder) K(Dbddtttout) K(Dbdbdtsize) K(Dbddtlgap) K(Dbddtjisscl) \
  K(Dbddthpos) K(Dbddtvpos) K(Dbddtdir) K(Dbddtunit) K(Dbddtbdist) K(Dbddtfigflg) \
  K(Dbddtfig) K(Dbddtfigmode) K(Dbdavedir) K(Dbdavetldir) K(Dbdgcin) K(Dbdmmin) \
  K(Dbdflg1) K(Dbdflg2) K(Dbdflg3) K(Dbdflg4) K(Dbdflg5) K(Dbdflg6) \
  K(Dbdflg7) K(Dbdflg8) K(Dbdflg9) K(Dbdftext1) K(Dbdatext1) K(Dbdftext2) \
  K(Dbdatext2) K(Dbdftext3) K(Dbdatext3) K(Dbdaveflg) K(Dbdavetl) K(Dbdavetltx) \
  K(Dbdrttype) K(Dbdrtwsize) K(Dbdrthsize) K(Dbdrtwspace) K(Dbdrtwline) K(Dbdrtwlineeda) \
  K(Dbdrtfra) K(Dbdkdin) K(Dbdkdgrnum) K(Dbdrevision) K(Dbdrevision1) K(Dbdrevision2) \
  K(Dbdrevision3) K(Dbdrevision4) K(Dbdrevisionflg1) K(Dbdrevisionflg2) K(Dbdrevisionflg3) K(Dbdrevisionflg4) \
  K(Dbdoperation1) K(Dbdoperation2) K(Dbdoperation3) K(Dbdoperation4) K(Dbdrounding1) K(Dbdrounding2) \
  K(Dbdrounding3) K(Dbdrounding4) K(Dbdrtfraex) K(Dbdrtfraexp1) K(Dbdrtfraexp2) K(Dbdrtfraexp3) \
  K(Dbdrtfraexp4) K(Dbdrtfraexp5) K(Dbdrtfraexp6) K(Drawcodezeromhole) K(Drawcodezeromholebeltline) K(Drawcodezeromholebeltedgeline) \
  K(Sumcodezeromholemode) K(Drawcodezeromholebeltinteritemline) K(Drawcodezeromholebeltedgeinteritemline) K(Dbddtfig1) K(Dbddtfigmode1) K(Dbddtfig2) \
  K(Dbddtfigmode2) K(Dbddtfig3) K(Dbddtfigmode3) K(Dbddtfig4) K(Dbddtfigmode4) K(Dbddrawmode) \
  K(Dbdtlansiscl) K(Dbdutansiscl) K(Dbddtansiscl) \

#define DW_SECINFO_OPTION_KEYS \
  K(Dsidtype) K(Dsiddathi) K(Dsidcline) K(Dsidcarw) K(Dsidvtr) K(Dsidname) \
  K(Dsidttbold) K(Dsidttita) K(Dsidttunder) K(Dsidttout) K(Dsidsize) K(Dsidlgap) \
  K(Dsidjisscl) K(Dsidhpos) K(Dsidvpos) K(Dsidtdir) K(Dsidtunit) K(Dsidgrnum) \
  K(Dsidgcin) K(Dsidmmin) K(Dsidflg1) K(Dsidflg2) K(Dsidflg3) K(Dsidflg4) \
  K(Dsidflg5) K(Dsidflg6) K(Dsidflg7) K(Dsidflg8) K(Dsidflg9) K(Dsidftext1) \
  K(Dsidatext1) K(Dsidftext2) K(Dsidatext2) K(Dsidftext3) K(Dsidatext3) K(Dsidaveflg) \
  K(Dsidavetl) K(Dsidavetltx) K(Dsidrttype) K(Dsidrtwsize) K(Dsidrthsize) K(Dsidrtwspace) \
  K(Dsidrevision) K(Dsidrtwline) K(Dsidrtwlineeda) K(Dsidrtfra) K(Dsidrevision1) K(Dsidrevision2) \
  K(Dsidrevision3) K(Dsidrevision4) K(Dsidrevisionflg1) K(Dsidrevisionflg2) K(Dsidrevisionflg3) K(Dsidrevisionflg4) \
  K(Dsidoperation1) K(Dsidoperation2) K(Dsidoperation3) K(Dsidoperation4) K(Dsidrounding1) K(Dsidrounding2) \
  K(Dsidrounding3) K(Dsidrounding4) K(Dsidrtfraex) K(Dsidrtfraexp1) K(Dsidrtfraexp2) K(Dsidrtfraexp3) \
  K(Dsidrtfraexp4) K(Dsidrtfraexp5) K(Dsidrtfraexp6) K(Drawcodezeromhole) K(Sumcodezeromholemode) K(Dsiddrawmode) \
  K(Dsidansiscl) \

// The format's keys that its setup dialogs edit.
#define DW_FORMAT_OPTION_KEYS \
  K(Dformname) K(Dfdpapertype) K(Dfdpaperwidth) K(Dfdpaperhight) K(Dfdxacale) K(Dfdyscale) \
  DW_DRAWING_SETUP_OPTION_KEYS \
  K(Viewjisscl) K(Viewansiscl) K(Dxfjisscl) K(Dxfansiscl) K(Jacadmode) \
  K(Dlvgap) K(Dllgap) K(Dllengauto) K(Dlrgap) K(Dlfadd) K(Dlradd) K(Dlfig) K(Dlxplus) K(Dlyplus) \
  K(Lvlmkdraw) K(Lvlmkhifix) K(Lvlmkhi) K(Lvlmkgap1draw) K(Lvlmkgap1) K(Lvlmkgap1rev) K(Lvlmkgap2) \
  K(Lvlmkgap2rev) K(Lvlmkgap3draw) K(Lvlmkgap3) K(Lvlmkgap3rev) K(Lvlmkby) K(Lvlmkaddpm) K(Lvlmkfig) \
  K(Lvlmemoscale) K(Lvlmemoleng1) K(Lvlmemoleng2) K(Lvlmemoleng2text) K(Lvlmemotext1) K(Lvlmemotext2) \
  K(Lvlmemotxbase) K(Lvlmkstep) K(Pipedlgap) K(Lvlmkcngstep) K(Lvlmkcng) \
  K(Rtabletl) K(Rtableposx) K(Rtableposy) K(Rtablefrm) K(Rtablecol) K(Rtablerow) K(Rtablehi) K(Rtablewid) K(Rtablernum) \

const std::unordered_map<std::wstring, KeyAccessor<CHxDrawFormdat>>& FormatKeys() {
// Stringizing keeps the list's spelling, so Dfdpaperhight is reached as "dfdpaperhight". A name
// added to a list needs both a Get and a Set member of that spelling, with one of the four
// signatures, or the build fails.
#define K(Name) {KeyOf(L## #Name), MakeAccessor<CHxDrawFormdat>(&CHxDrawFormdat::Get##Name, &CHxDrawFormdat::Set##Name)},
  // DW_DRAWING_SETUP_OPTION_KEYS is expanded inside this initializer as part of the list, so K
  // must still be defined here.
  static const std::unordered_map<std::wstring, KeyAccessor<CHxDrawFormdat>> table{DW_FORMAT_OPTION_KEYS};
#undef K
  return table;
}

// The local static is initialized once, even if several threads arrive together, and the returned
// reference stays valid until the program ends.
const std::unordered_map<std::wstring, KeyAccessor<CHxDrawbeltdat>>& BandKeys() {
#define K(Name) {KeyOf(L## #Name), MakeAccessor<CHxDrawbeltdat>(&CHxDrawbeltdat::Get##Name, &CHxDrawbeltdat::Set##Name)},
  static const std::unordered_map<std::wstring, KeyAccessor<CHxDrawbeltdat>> table{DW_BAND_OPTION_KEYS};
#undef K
  return table;
}

// Drawcodezeromhole and Sumcodezeromholemode stand in this list and in the band's; each table
// binds the names to its own class, so the two records do not mix.
const std::unordered_map<std::wstring, KeyAccessor<CHxDrawsecinfodat>>& SecinfoKeys() {
#define K(Name) \
  {KeyOf(L## #Name), MakeAccessor<CHxDrawsecinfodat>(&CHxDrawsecinfodat::Get##Name, &CHxDrawsecinfodat::Set##Name)},
  static const std::unordered_map<std::wstring, KeyAccessor<CHxDrawsecinfodat>> table{DW_SECINFO_OPTION_KEYS};
#undef K
  return table;
}

}  // namespace

// The band is held by reference and must outlive this object.
bool CBandOptionRecord::Get(const std::wstring& key, OptionValue& value) const {
  return GetValue(BandKeys(), m_band, key, value);
}
// A write reaches the referenced band at once, so a caller that may cancel has to bind a copy.
bool CBandOptionRecord::Set(const std::wstring& key, const OptionValue& value) {
  return SetValue(BandKeys(), m_band, key, value);
}
bool CSecinfoOptionRecord::Get(const std::wstring& key, OptionValue& value) const {
  return GetValue(SecinfoKeys(), m_item, key, value);
}
bool CSecinfoOptionRecord::Set(const std::wstring& key, const OptionValue& value) {
  return SetValue(SecinfoKeys(), m_item, key, value);
}

bool CFormatOptionRecord::Get(const std::wstring& key, OptionValue& value) const {
  return GetValue(FormatKeys(), m_format, key, value);
}
// True means that the key was found, not that the value changed; an unknown key leaves the format
// untouched.
bool CFormatOptionRecord::Set(const std::wstring& key, const OptionValue& value) {
  return SetValue(FormatKeys(), m_format, key, value);
}

// Looks in the table without needing a record; the key must be in lower case here too.
bool IsFormatOptionKey(const std::wstring& key) { return FormatKeys().count(key) != 0; }
bool IsBandOptionKey(const std::wstring& key) { return BandKeys().count(key) != 0; }
bool IsSecinfoOptionKey(const std::wstring& key) { return SecinfoKeys().count(key) != 0; }

}  // namespace dw::layouter
