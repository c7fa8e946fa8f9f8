/*
 * Turns macro items into value texts and builds the catalogues those items come from. ResolveMacro
 * picks a resolving operation by the item's attribute and data type, and derived resolvers replace
 * single operations by overriding them. Rounding travels inside the item: ReadRoundings takes it
 * from the drawing settings, Fill stamps it on the copied rows, and ResolveDoubleAttribValue hands
 * it to RoundedText. The state shared between calls is each CCatalogue's cached rows, one array
 * per language behind a mutex.
 */
#include "keeper/macros/macro_resolver.h"

#include <algorithm>

#include "base/app/module.h"
#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/macros/macro_strings.h"
#include "keeper/store/keeper_resource_override.h"

XRCMacro::~XRCMacro() = default;

// m_objectType is left out of the initializer list on purpose of the contract that a copy claims
// no kind: it falls back to NOTYPE. Clones made through this constructor therefore fail
// IsTargetObjectType, and their holder has to know the kind itself.
XRCMacro::XRCMacro(const XRCMacro& other) : dw::CObject(other) {}

// Goes through the virtual Copy, so a derived override decides which parameters move; the target's
// own kind is untouched.
XRCMacro& XRCMacro::operator=(const XRCMacro& other) {
  Copy(&other);
  return *this;
}

bool XRCMacro::IsTargetObjectType(objectdata::OBJECTTYPE kind) const {
  // A resolver without a kind (a copy) claims none, not even "no kind".
  return m_objectType != objectdata::NOTYPE && kind == m_objectType;
}

int XRCMacro::GetUIInfo(XRCMacroItemArray& /*items*/) const { return 0; }

int XRCMacro::GetUIInfo(const XRCMacroArgPipeObject* /*argument*/, XRCMacroItemArray& /*items*/) const { return 0; }

XRCMacro* XRCMacro::Copy(const XRCMacro* /*source*/) { return this; }

bool XRCMacro::SetParameter(const CObjectManager* /*manager*/, uint32_t /*objectId*/, const void* /*parameter*/,
                            XRCMacroItem& /*item*/) {
  return false;
}

bool XRCMacro::ResolveMacro(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                            const CPipeObject* record, XRCMacroItem& item) const {
  bool resolved = false;
  // The attribute is tested before the macro type: a MACROTYPE_MACRO item that also names an
  // attribute goes by its data type and does not reach ResolveMacroValue.
  if (!item.GetAttrib().empty()) {
    switch (item.GetDataType()) {
      case XRCMacroItem::DATATYPE_INT: resolved = ResolveIntAttribValue(argument, manager, record, item); break;
      case XRCMacroItem::DATATYPE_DOUBLE: resolved = ResolveDoubleAttribValue(argument, manager, record, item); break;
      case XRCMacroItem::DATATYPE_BOOL: resolved = ResolveBoolAttribValue(argument, manager, record, item); break;
      default: resolved = ResolveCharAttribValue(argument, manager, record, item); break;
    }
  } else if (item.GetMacroType() == XRCMacroItem::MACROTYPE_MACRO) {
    resolved = ResolveMacroValue(argument, manager, record, item);
  }
  // The placeholder is written but the result stays false, so the caller can still tell that no
  // value was found. With the flag off, the item keeps whatever value it had.
  if (!resolved && manager != nullptr && manager->IsOutputUnresolvedMacro()) item.SetValue(item.GetMacro());
  return resolved;
}

// Answers true, which skips the placeholder step in ResolveMacro; that is why both outcomes are
// written here. With the flag off the value is cleared, not left as it was.
bool XRCMacro::ResolveMacroValue(const XRCMacroArgPipeObject* /*argument*/, const XRCMacroManager* manager,
                                 const CPipeObject* /*record*/, XRCMacroItem& item) const {
  item.SetValue(manager != nullptr && manager->IsOutputUnresolvedMacro() ? item.GetMacro() : std::wstring());
  return true;
}

bool XRCMacro::ResolveIntAttribValue(const XRCMacroArgPipeObject* /*argument*/, const XRCMacroManager* /*manager*/,
                                     const CPipeObject* record, XRCMacroItem& item) const {
  if (record == nullptr) return false;
  item.SetValue(record->GetSubAttribute(item.GetAttrib()));
  return true;
}

bool XRCMacro::ResolveDoubleAttribValue(const XRCMacroArgPipeObject* /*argument*/,
                                        const XRCMacroManager* /*manager*/, const CPipeObject* record,
                                        XRCMacroItem& item) const {
  if (record == nullptr) return false;
  // A missing attribute reads as 0.0 and is printed like a real zero, for instance "0.00" at
  // figure 2.
  const double v = record->GetSubAttributeDouble(item.GetAttrib(), 0.0);
  item.SetValue(dw::macro::RoundedText(v, item.GetRoundFig(), item.GetRoundMode()));
  return true;
}

bool XRCMacro::ResolveCharAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                      const CPipeObject* record, XRCMacroItem& item) const {
  // The qualified call bypasses virtual dispatch: overriding ResolveIntAttribValue does not change
  // how text attributes resolve.
  return XRCMacro::ResolveIntAttribValue(argument, manager, record, item);
}

bool XRCMacro::ResolveBoolAttribValue(const XRCMacroArgPipeObject* /*argument*/, const XRCMacroManager* /*manager*/,
                                      const CPipeObject* record, XRCMacroItem& item) const {
  if (record == nullptr) return false;
  const bool b = record->GetSubAttributeBool(item.GetAttrib(), false);
  item.SetValue(XRCMacroItem::GetDescFromRes(b ? dw::kIdsMacroYes : dw::kIdsMacroNo));
  return true;
}

namespace dw::macro {

// Entry i of the result belongs to names[i], with or without settings. CatalogueRow::rounding
// indexes this order, so the names and the table must change together.
std::vector<Rounding> ReadRoundings(const CDrawfig* drawfig, std::span<const RoundingNames> names) {
  std::vector<Rounding> roundings(names.size());
  if (drawfig == nullptr) return roundings;
  for (std::size_t i = 0; i < names.size(); ++i) {
    roundings[i].mode = drawfig->GetSubAttributeInt(names[i].mode, 0);
    roundings[i].figure = drawfig->GetSubAttributeInt(names[i].figure, 0);
  }
  return roundings;
}

std::wstring RoundedText(double v, int32_t figure, int32_t mode, bool signed_) {
  // Mode 3 skips this step, yet the formatting still limits the decimals: 2.346 at figure 2 prints
  // "2.35".
  if (mode != 3) v = zun_round_double(v, figure, mode);
  return signed_ ? FormatSignedFixedW(v, figure) : FormatFixedW(v, figure);
}

// The rows are held as a span, not copied, so the table must outlive the catalogue.
CCatalogue::CCatalogue(objectdata::OBJECTTYPE kind, uint32_t objectNameId, std::span<const CatalogueRow> rows)
    : m_kind(kind), m_objectNameId(objectNameId), m_rows(rows) {}

// The returned reference stays valid after the lock is released, because a filled slot is not
// replaced while the catalogue lives.
const XRCMacroItemArray& CCatalogue::Rows() const {
  const std::size_t language = GetUiLanguage() == Language::English ? 1 : 0;
  std::lock_guard<std::mutex> lock(m_mutex);
  std::unique_ptr<XRCMacroItemArray>& rows = m_byLanguage[language];
  if (!rows) {
    CDwkeeperResourceOverride guard;
    auto built = std::make_unique<XRCMacroItemArray>();
    built->reserve(m_rows.size());
    const std::wstring objectName = XRCMacroItem::GetDescFromRes(m_objectNameId);
    for (const CatalogueRow& row : m_rows) {
      const std::wstring macro = row.macro != nullptr ? std::wstring(row.macro)
                                                      : XRCMacroItem::GetMacroFromAttrib(row.attrib);
      XRCMacroItem item;
      // Object id and family rounding differ from call to call, so the cached row holds defaults
      // and Fill sets them on its copies.
      item.Set(row.macroType, row.dataType, m_kind, objectName, row.attrib, macro, row.descId, 0, 0, 4, L"", L"",
               0, L"");
      built->push_back(std::move(item));
    }
    // Stored once complete: if building throws, the slot stays null and the next call builds
    // again.
    rows = std::move(built);
  }
  return *rows;
}

// Binary search relies on the keys being sorted; in an unsorted list a present key can be missed.
// The comparison is exact, so both sides need the same case.
bool HasKey(const MacroKeys& keys, const std::wstring& key) {
  return std::binary_search(keys.begin(), keys.end(), key);
}

int CCatalogue::Fill(uint32_t objectId, std::span<const Rounding> roundings, XRCMacroItemArray& items) const {
  return Fill(objectId, roundings, nullptr, items);
}

int CCatalogue::Fill(uint32_t objectId, std::span<const Rounding> roundings, const MacroKeys* wanted,
                     XRCMacroItemArray& items) const {
  const XRCMacroItemArray& rows = Rows();
  items.clear();
  if (wanted == nullptr) items.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (wanted != nullptr && !HasKey(*wanted, rows[i].GetMacro())) continue;
    XRCMacroItem& item = items.emplace_back(rows[i]);
    item.SetObjectId(objectId);
    // Rows() makes one item per table row in table order, so index i names the same row in both,
    // even when `wanted` skips some.
    const int family = m_rows[i].rounding;
    // A family beyond the given roundings keeps the row's defaults: with two roundings, family 1
    // is stamped and family 2 stays at mode 0, figure 4.
    if (family != kNoRounding && static_cast<std::size_t>(family) < roundings.size()) {
      item.SetRoundMode(roundings[family].mode);
      item.SetRoundFig(roundings[family].figure);
    }
  }
  return static_cast<int>(items.size());
}

}  // namespace dw::macro
