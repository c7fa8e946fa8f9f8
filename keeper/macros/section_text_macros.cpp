// The cross-section keys of notes and section texts, the size templates of the catalogue
// records, and the span and manhole information templates.
#include <cfloat>
#include <map>
#include <optional>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/macros/template_expansion.h"
#include "keeper/store/object_manager.h"

namespace {

// A dimension stored as the smallest positive normal double has not been set.
constexpr double kUnset = DBL_MIN;

// Ties the kind name that GetSectRecId reports to the container its records live in and to the
// attribute by which such a record names its section.
struct SectionKind {
  const wchar_t* name;
  objectdata::OBJECTTYPE type;
  const wchar_t* sectionKey;
};

// A kind missing here makes its sections unknown to the functions below. A new row also needs its
// own branch in the prefix chain of SectionValue and in the switch of ch_pipemacro, because both
// treat a kind they do not list as a ubox.
const SectionKind kSectionKinds[] = {
    {L"pipe", objectdata::PIPE, L"pesectionkey"}, {L"cbox", objectdata::CBOX, L"cbsectionkey"},
    {L"obox", objectdata::OBOX, L"obsectionkey"}, {L"ubox", objectdata::UBOX, L"ubsectionkey"},
    {L"egg", objectdata::EGG, L"egsectionkey"},
};

// The match is exact, case included. The pointer goes into the static table, so it stays valid and
// is not to be freed.
const SectionKind* KindNamed(const std::wstring& name) {
  for (const SectionKind& kind : kSectionKinds)
    if (name == kind.name) return &kind;
  return nullptr;
}

// Also serves the SECTION and MANHOLE containers, not just the five kinds above. A missing
// container gives null, which callers must expect.
const CPipeObject* StoredSectionRecord(const CObjectManager& store, objectdata::OBJECTTYPE kind, uint32_t id) {
  const dw::CObjectContainer* container = store.GetContainer(kind);
  return container != nullptr ? container->FindRecord(static_cast<int32_t>(id)) : nullptr;
}

// The dimension of a record, nullopt when missing or unset.
std::optional<double> Dimension(const CPipeObject* record, const wchar_t* attrib) {
  // The null attribute comes from ch_pipemacro, for a key that does not fit the kind, such as DIA
  // on a box.
  if (record == nullptr || attrib == nullptr) return std::nullopt;
  // The exact comparison is meant: kUnset is a marker, not a measurement. A stored 0.0 is not the
  // marker and counts as a real dimension.
  const double v = record->GetSubAttributeDouble(attrib, kUnset);
  if (v == kUnset) return std::nullopt;
  return v;
}

// The T families read the same attributes as BWid and TWid but skip the test that suppresses equal
// widths.
enum class Family { Text, Fai, Fai2, Hi, Wid, BWid, BWidT, TWid, TWidT };

// A parsed key: mm multiplies the stored value by 1000, x appends the caller's separator after the
// number.
struct SectionKey {
  Family family;
  bool mm;
  bool x;
};

// The map is built on the first call and holds complete keys with their brackets, so a lookup is
// one exact match. For example "[M:SECBWIDMMTX]" gives BWidT with mm and x both set.
std::optional<SectionKey> FindSectionKey(const std::wstring& key) {
  static const std::map<std::wstring, SectionKey> keys = [] {
    std::map<std::wstring, SectionKey> map;
    map[L"[M:SECTEXT]"] = {Family::Text, false, false};
    // The diameters have no X forms, so "[M:SECFAIX]" is not found.
    const std::pair<const wchar_t*, Family> plain[] = {{L"FAI", Family::Fai}, {L"FAI2", Family::Fai2}};
    for (const auto& [stem, family] : plain) {
      map[std::wstring(L"[M:SEC") + stem + L"]"] = {family, false, false};
      map[std::wstring(L"[M:SEC") + stem + L"MM]"] = {family, true, false};
    }
    const std::pair<const wchar_t*, Family> marked[] = {
        {L"HI", Family::Hi}, {L"WID", Family::Wid}, {L"BWID", Family::BWid}, {L"TWID", Family::TWid}};
    for (const auto& [stem, family] : marked) {
      const std::wstring s = std::wstring(L"[M:SEC") + stem;
      map[s + L"]"] = {family, false, false};
      map[s + L"X]"] = {family, false, true};
      map[s + L"MM]"] = {family, true, false};
      map[s + L"MMX]"] = {family, true, true};
    }
    // The widths that print even when both are equal.
    for (const auto& [stem, family] : {std::pair{L"BWID", Family::BWidT}, std::pair{L"TWID", Family::TWidT}}) {
      // The T stands after MM and before X; "[M:SECTWIDXT]" is therefore no key.
      const std::wstring s = std::wstring(L"[M:SEC") + stem;
      map[s + L"T]"] = {family, false, false};
      map[s + L"TX]"] = {family, false, true};
      map[s + L"MMT]"] = {family, true, false};
      map[s + L"MMTX]"] = {family, true, true};
    }
    return map;
  }();
  const auto it = keys.find(key);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

// Nothing and Suppressed both leave the text empty and differ in what the callers report:
// ResolveSectionMacro fails on Unknown alone, ResolveSectionMacro2 on Nothing as well.
enum class Outcome { Unknown, Nothing, Suppressed, Value };

// The value of a section key; Unknown when the name or its kind can't be found.
Outcome SectionValue(const CObjectManager* store, const std::wstring& key, const std::wstring& name, int figures,
                     const std::wstring& separator, std::wstring& out) {
  // Cleared before the first return, so no outcome can leave text from an earlier call behind.
  out.clear();
  if (store == nullptr) return Outcome::Unknown;
  std::wstring kindName;
  const uint32_t id = store->GetSectRecId(name, kindName, nullptr);
  if (id == 0) return Outcome::Unknown;
  const SectionKind* kind = KindNamed(kindName);
  if (kind == nullptr) return Outcome::Unknown;
  const CPipeObject* record = StoredSectionRecord(*store, kind->type, id);
  // The key is looked up after the name. A key that does not exist thus gives Nothing for a known
  // section, but Unknown for an unknown one.
  const std::optional<SectionKey> sk = FindSectionKey(key);
  if (!sk) return Outcome::Nothing;
  // The symbol is two steps away: the record holds a section key, the key gives a section id, and
  // the SECTION record of that id holds "sedrawmk". A break on the way gives Nothing, while an
  // empty symbol on a section that was found is still a Value.
  if (sk->family == Family::Text) {
    if (record == nullptr) return Outcome::Nothing;
    int32_t sectionId = 0;
    const std::wstring sectionKey = record->GetSubAttribute(kind->sectionKey);
    if (sectionKey.empty() || !store->GetSectId(sectionKey, sectionId)) return Outcome::Nothing;
    const CPipeObject* section = StoredSectionRecord(*store, objectdata::SECTION, static_cast<uint32_t>(sectionId));
    if (section == nullptr) return Outcome::Nothing;
    out = section->GetSubAttribute(L"sedrawmk");
    return Outcome::Value;
  }
  // A cbox is neither round nor channel: it has a height and a single width, but no diameters and
  // no separate top and bottom widths. A family that does not fit the kind leaves v empty and ends
  // as Nothing.
  const bool round = kind->type == objectdata::PIPE || kind->type == objectdata::EGG;
  const bool channel = kind->type == objectdata::OBOX || kind->type == objectdata::UBOX;
  const wchar_t* prefix = kind->type == objectdata::PIPE   ? L"pe"
                          : kind->type == objectdata::EGG  ? L"eg"
                          : kind->type == objectdata::CBOX ? L"cb"
                          : kind->type == objectdata::OBOX ? L"ob"
                                                           : L"ub";
  const auto attr = [&](const wchar_t* rest) { return std::wstring(prefix) + rest; };
  std::optional<double> v;
  bool checkUnset = true;
  switch (sk->family) {
    case Family::Fai:
      if (round) v = Dimension(record, attr(kind->type == objectdata::PIPE ? L"dia" : L"dia").c_str());
      break;
    case Family::Fai2:
      if (round) v = Dimension(record, attr(L"dia2").c_str());
      break;
    case Family::Hi:
      if (!round) v = Dimension(record, attr(L"height").c_str());
      break;
    case Family::Wid:
      // The box width is printed whatever it holds.
      checkUnset = false;
      if (kind->type == objectdata::CBOX && record != nullptr) v = record->GetSubAttributeDouble(L"cbwidth", 0.0);
      break;
    case Family::BWid:
    case Family::TWid:
    case Family::BWidT:
    case Family::TWidT: {
      if (!channel) break;
      const bool bottom = sk->family == Family::BWid || sk->family == Family::BWidT;
      const std::optional<double> own = Dimension(record, attr(bottom ? L"bwidth" : L"twidth").c_str());
      const std::optional<double> other = Dimension(record, attr(bottom ? L"twidth" : L"bwidth").c_str());
      // With both widths at 0.6, the plain bottom key and the plain top key are both suppressed,
      // while "[M:SECBWIDT]" still prints. The test needs both widths: if the other one is unset,
      // the span's own width goes on to be printed.
      if ((sk->family == Family::BWid || sk->family == Family::TWid) && own && other &&
          zun_same_double(*own, *other, 1e-5)) {
        return Outcome::Suppressed;
      }
      v = own;
      break;
    }
    case Family::Text: break;
  }
  (void)checkUnset;
  if (!v) return Outcome::Nothing;
  double value = *v;
  // Scaling must come before rounding, since figures counts the decimals of the printed unit. A
  // stored 0.25 with mm and zero figures becomes 250 and prints as "250"; rounded first, its
  // fraction would be lost.
  if (sk->mm) value *= 1000.0;
  value = zun_round_double(value, figures, 0);
  out = dw::FormatFixedW(value, figures);
  // Added only behind a printed number, so an empty or suppressed dimension leaves no stray
  // separator in the text.
  if (sk->x) out += separator;
  return Outcome::Value;
}

}  // namespace

// True means that the section and its kind were found, not that there is text: "[M:SECHI]" on a
// pipe returns true with out empty.
bool XRCMacroManager::ResolveSectionMacro(const CObjectManager* manager, const std::wstring& key,
                                          const std::wstring& name, int figures, const std::wstring& separator,
                                          std::wstring& out) {
  return SectionValue(manager, key, name, figures, separator, out) != Outcome::Unknown;
}

// Stricter than ResolveSectionMacro: "[M:SECHI]" on a pipe returns false here. A width suppressed
// for equality still counts as resolved, with out empty.
bool XRCMacroManager::ResolveSectionMacro2(const CObjectManager* manager, const std::wstring& key,
                                           const std::wstring& name, int figures, const std::wstring& separator,
                                           std::wstring& out) {
  const Outcome outcome = SectionValue(manager, key, name, figures, separator, out);
  return outcome == Outcome::Value || outcome == Outcome::Suppressed;
}

// Expands a size template for one record. A record that is not stored is no failure: its size keys
// become empty and the result is still true.
bool XRCMacroManager::ch_pipemacro(const CObjectManager* manager, const std::wstring& text, uint32_t recordId,
                                   const std::wstring& kindName, std::wstring& out) {
  out.clear();
  const SectionKind* kind = KindNamed(kindName);
  if (kind == nullptr || manager == nullptr) return false;
  const CPipeObject* record = StoredSectionRecord(*manager, kind->type, recordId);
  // Maps a key stem, its unit already removed, to the attribute of this kind. Null means the kind
  // has no such dimension, and the key then expands to empty text.
  const auto source = [&](const std::wstring& stem) -> const wchar_t* {
    switch (kind->type) {
      case objectdata::PIPE:
        return stem == L"DIA" ? L"pedia" : stem == L"DDIA" ? L"pedia2" : nullptr;
      case objectdata::EGG:
        return stem == L"DIA" ? L"egdia" : stem == L"DDIA" ? L"egdia2" : nullptr;
      case objectdata::CBOX:
        return stem == L"HEI" ? L"cbheight" : stem == L"WID" ? L"cbwidth" : nullptr;
      case objectdata::OBOX:
        return stem == L"HEI" ? L"obheight" : stem == L"TWID" ? L"obtwidth" : stem == L"BWID" ? L"obbwidth" : nullptr;
      default:
        return stem == L"HEI" ? L"ubheight" : stem == L"TWID" ? L"ubtwidth" : stem == L"BWID" ? L"ubbwidth" : nullptr;
    }
  };
  out = dw::macro::ExpandTemplate(text, {L"[", false}, [&](const std::wstring& key) -> std::optional<std::wstring> {
    // Five characters is the shortest key with a stem: "[M:", one letter and the closing bracket.
    // Other keys are handed back to ExpandTemplate as nullopt, which is distinct from the empty
    // text given for a size key without a value.
    if (key.size() < 5 || key.compare(0, 3, L"[M:") != 0) return std::nullopt;
    std::wstring stem = key.substr(3, key.size() - 4);
    double factor = 1.0;
    int figures = 3;
    // "[M:DIAMM]" has the stem "DIAMM", which is cut to "DIA" with factor 1000 and no decimals, so
    // 0.25 prints as "250". "[M:DIACM]" gives "25" and "[M:DIA]" gives "0.250". The length test
    // keeps a bare "MM" or "CM" from being cut to nothing.
    if (stem.size() > 2 && (stem.ends_with(L"CM") || stem.ends_with(L"MM"))) {
      factor = stem.ends_with(L"CM") ? 100.0 : 1000.0;
      figures = 0;
      stem.resize(stem.size() - 2);
    }
    const std::optional<double> v = Dimension(record, source(stem));
    if (!v) return std::wstring();
    return dw::FormatFixedW(*v * factor, figures);
  });
  return true;
}

// Fails when the span, its section record name or the kind can't be found. If only the record or
// its section is missing, the template is still expanded, with name, symbol and size empty.
bool XRCMacroManager::get_spaninfomacro(const CObjectManager* manager, const std::wstring& text, uint32_t spanId,
                                        std::wstring& out) {
  out.clear();
  if (manager == nullptr) return false;
  const CSpan* span = manager->GetSpanObjectOriginal(static_cast<int32_t>(spanId));
  if (span == nullptr) return false;
  std::wstring kindName;
  const uint32_t id = manager->GetSectRecId(span->GetSubAttribute(L"spsecrecname"), kindName, nullptr);
  if (id == 0) return false;
  const SectionKind* kind = KindNamed(kindName);
  if (kind == nullptr) return false;
  std::wstring name, symbol, size;
  if (const CPipeObject* record = StoredSectionRecord(*manager, kind->type, id)) {
    const int32_t sectionId = manager->GetSectionId(record->GetSubAttribute(kind->sectionKey));
    if (const CPipeObject* section = StoredSectionRecord(*manager, objectdata::SECTION, static_cast<uint32_t>(sectionId))) {
      name = section->GetSubAttribute(L"sename");
      symbol = section->GetSubAttribute(L"sedrawmk");
      // The section's "seplanetext" is itself a template. It is expanded here first, so that
      // "[M:SECSIZE]" below inserts finished text. The result needs no check, as manager and kind
      // are already known to be good.
      ch_pipemacro(manager, section->GetSubAttribute(L"seplanetext"), id, kindName, size);
    }
  }
  out = dw::macro::ExpandTemplate(text, {}, [&](const std::wstring& key) -> std::optional<std::wstring> {
    if (key == L"[M:SCOMMENT]") return span->GetSubAttribute(L"spcommentf");
    if (key == L"[M:SECNAME]") return name;
    if (key == L"[M:SECTEXT]") return symbol;
    if (key == L"[M:SECSIZE]") return size;
    return std::nullopt;
  });
  return true;
}

// The node is required, the manhole record is not: a node without one still gets its number,
// station and comment.
bool XRCMacroManager::get_mholeinfomacro(const CObjectManager* manager, const std::wstring& text, uint32_t nodeId,
                                         std::wstring& out) {
  out.clear();
  if (manager == nullptr) return false;
  const CNode* node = manager->GetNodeObjectOriginal(static_cast<int32_t>(nodeId));
  if (node == nullptr) return false;
  const uint32_t manholeId = manager->GetManHoleId(node->GetSubAttribute(L"manholecode"));
  const CPipeObject* manhole = manholeId != 0 ? StoredSectionRecord(*manager, objectdata::MANHOLE, manholeId) : nullptr;
  // Lets the keys of a missing manhole record expand to empty text instead of reading through
  // null.
  const auto of = [](const CPipeObject* record, const wchar_t* attrib) {
    return record != nullptr ? record->GetSubAttribute(attrib) : std::wstring();
  };
  out = dw::macro::ExpandTemplate(text, {L"[", true}, [&](const std::wstring& key) -> std::optional<std::wstring> {
    if (key == L"[M:MHOLENO]") return of(node, L"mholeno");
    if (key == L"[M:MHNAME]") return of(manhole, L"mhname");
    // Read from the node, so the code prints even when no catalogue record matches it.
    if (key == L"[M:MHCODE]") return of(node, L"manholecode");
    if (key == L"[M:MHMAKER]") return of(manhole, L"mhmaker");
    if (key == L"[M:STATIONNO]") return of(node, L"ndstationno");
    if (key == L"[M:NCOMMENT]") return of(node, L"ndcommentf");
    return std::nullopt;
  });
  return true;
}
