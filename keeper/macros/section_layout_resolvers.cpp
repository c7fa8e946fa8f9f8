/*
 * Builds the macro catalogues of pipe sections, drawing formats and page layouts and resolves
 * their items to text. Section items take one of three paths: name, symbol and size text come from
 * the section record, the "[M:SEC...]" dimensions are handed to XRCMacroManager, and the plain
 * dimensions are read from the cross-section record and scaled by the key's unit suffix. Catalogue
 * and resolver depend on each other, since the decimals and the "x" parameter set while filling
 * are read back from the item when it is resolved. Section and page-layout values need their own
 * argument class, which is checked by dynamic_cast.
 */
#include "keeper/macros/section_layout_resolvers.h"

#include <cstring>

#include "base/text/format.h"
#include "keeper/macros/macro_item_kinds.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/macros/macro_strings.h"
#include "keeper/macros/macro_values.h"
#include "keeper/store/object_manager.h"

using namespace dw::macro_item_kinds;

DW_IMPLEMENT_MACRO_RESOLVER(XRCMacroSection, objectdata::SECTION)
DW_IMPLEMENT_MACRO_RESOLVER(XRCMacroDrawformdat, objectdata::DRAWFORMDAT)
DW_IMPLEMENT_MACRO_RESOLVER(XRCMacroProfilelayout, objectdata::PROFILELAYOUT)

namespace {

using dw::macro::CatalogueRow;
using dw::macro::kNoRounding;

// ---- section ----

// Metre rows print three decimals, millimetre and centimetre rows none.
enum SectionFamily { kMetres, kWhole };
// Indexed by SectionFamily, so the order must match the enum. Each entry holds the rounding mode
// and then the number of decimals.
const dw::macro::Rounding kSectionRoundings[] = {{0, 3}, {0, 0}};

// Looks for "MM" anywhere in the key because X, T or TX may follow it: "[M:SECHIMMX]" becomes
// kWhole and "[M:SECHIX]" kMetres. "CM" is not recognised, so the centimetre rows further down
// state their family themselves.
#define DW_DIM(key, desc) {kMacro, kDouble, L"", key, desc, (std::wcsstr(key, L"MM") != nullptr ? kWhole : kMetres)}

// The order matters: IsSectionDimensionKey addresses the DW_DIM rows by position, indexes 3 to 30.
// A row inserted before or among them, or one removed, means that its loop bounds must change too.
const CatalogueRow kSectionRows[] = {
    {kMacro, kText, L"sename", L"[M:SECNAME]", 893, kNoRounding},
    {kMacro, kText, L"seplanetext", L"[M:SECSIZE]", 892, kNoRounding},
    {kMacro, kText, L"sedrawmk", L"[M:SECTEXT]", 854, kNoRounding},
    DW_DIM(L"[M:SECFAI]", 857),      DW_DIM(L"[M:SECFAIMM]", 858),    DW_DIM(L"[M:SECFAI2]", 855),
    DW_DIM(L"[M:SECFAI2MM]", 856),   DW_DIM(L"[M:SECHI]", 859),       DW_DIM(L"[M:SECHIX]", 860),
    DW_DIM(L"[M:SECHIMM]", 861),     DW_DIM(L"[M:SECHIMMX]", 862),    DW_DIM(L"[M:SECWID]", 863),
    DW_DIM(L"[M:SECWIDX]", 864),     DW_DIM(L"[M:SECWIDMM]", 865),    DW_DIM(L"[M:SECWIDMMX]", 866),
    DW_DIM(L"[M:SECBWID]", 867),     DW_DIM(L"[M:SECBWIDX]", 868),    DW_DIM(L"[M:SECBWIDMM]", 869),
    DW_DIM(L"[M:SECBWIDMMX]", 870),  DW_DIM(L"[M:SECBWIDT]", 871),    DW_DIM(L"[M:SECBWIDTX]", 872),
    DW_DIM(L"[M:SECBWIDMMT]", 873),  DW_DIM(L"[M:SECBWIDMMTX]", 874), DW_DIM(L"[M:SECTWID]", 875),
    DW_DIM(L"[M:SECTWIDX]", 876),    DW_DIM(L"[M:SECTWIDMM]", 877),   DW_DIM(L"[M:SECTWIDMMX]", 878),
    DW_DIM(L"[M:SECTWIDT]", 879),    DW_DIM(L"[M:SECTWIDTX]", 880),   DW_DIM(L"[M:SECTWIDMMT]", 881),
    DW_DIM(L"[M:SECTWIDMMTX]", 882),
    {kMacro, kDouble, L"", L"[M:DIA]", 906, kMetres},   {kMacro, kDouble, L"", L"[M:DIACM]", 907, kWhole},
    {kMacro, kDouble, L"", L"[M:DIAMM]", 908, kWhole},  {kMacro, kDouble, L"", L"[M:DDIA]", 909, kMetres},
    {kMacro, kDouble, L"", L"[M:DDIACM]", 910, kWhole}, {kMacro, kDouble, L"", L"[M:DDIAMM]", 911, kWhole},
    {kMacro, kDouble, L"", L"[M:HEI]", 912, kMetres},   {kMacro, kDouble, L"", L"[M:HEICM]", 913, kWhole},
    {kMacro, kDouble, L"", L"[M:HEIMM]", 914, kWhole},  {kMacro, kDouble, L"", L"[M:WID]", 915, kMetres},
    {kMacro, kDouble, L"", L"[M:WIDCM]", 916, kWhole},  {kMacro, kDouble, L"", L"[M:WIDMM]", 917, kWhole},
    {kMacro, kDouble, L"", L"[M:TWID]", 918, kMetres},  {kMacro, kDouble, L"", L"[M:TWIDCM]", 919, kWhole},
    {kMacro, kDouble, L"", L"[M:TWIDMM]", 920, kWhole}, {kMacro, kDouble, L"", L"[M:BWID]", 921, kMetres},
    {kMacro, kDouble, L"", L"[M:BWIDCM]", 922, kWhole}, {kMacro, kDouble, L"", L"[M:BWIDMM]", 923, kWhole},
};
#undef DW_DIM

// The cross-section keys shared with notes: rows 4 to 31, and "[M:SECTEXT]".
bool IsSectionDimensionKey(const std::wstring& key) {
  // This row has index 2, outside the range below, and is therefore tested by name.
  if (key == L"[M:SECTEXT]") return true;
  // Covers the 28 DW_DIM rows, from "[M:SECFAI]" at index 3 to "[M:SECTWIDMMTX]" at index 30.
  for (std::size_t i = 3; i < 31; ++i)
    if (key == kSectionRows[i].macro) return true;
  return false;
}

const dw::macro::CCatalogue& SectionCatalogue() {
  static const dw::macro::CCatalogue catalogue(objectdata::SECTION, 314, kSectionRows);
  return catalogue;
}

// Which record dimension a catalogue key asks for, and for which shapes.
struct RecordDimension {
  // The key without "[M:", the unit suffix and "]", so "DIA" serves "[M:DIA]", "[M:DIACM]" and
  // "[M:DIAMM]".
  const wchar_t* stem;
  // A pointer to member lets one loop read any of the dimensions.
  double CPipeSection::tagSPEC::*field;
  bool roundShapes;  // pipe and egg; otherwise the key's own shapes below
  bool boxes;        // closed box
  bool channels;     // open and U-shaped
};

// Each stem appears once, so the first match is final. The field topWidth is used twice: it holds
// the diameter of round shapes and the top width of channels, and the shape flags keep the two
// readings apart.
const RecordDimension kRecordDimensions[] = {
    {L"DIA", &CPipeSection::tagSPEC::topWidth, true, false, false},
    {L"DDIA", &CPipeSection::tagSPEC::secondDiameter, true, false, false},
    {L"HEI", &CPipeSection::tagSPEC::outerHeight, false, true, true},
    {L"WID", &CPipeSection::tagSPEC::outerWidth, false, true, false},
    {L"TWID", &CPipeSection::tagSPEC::topWidth, false, false, true},
    {L"BWID", &CPipeSection::tagSPEC::bottomWidth, false, false, true},
};

// ---- drawing format and layouts ----

const CatalogueRow kDrawformdatRows[] = {
    {kAttrib, kText, L"dformname", nullptr, 903, kNoRounding},
    {kAttrib, kText, L"tltext", nullptr, 904, kNoRounding},
    {kMacro, kDouble, L"dfdxacale", L"[M:DRAWHSCALE]", 896, kNoRounding},
    {kMacro, kDouble, L"dfdyscale", L"[M:DRAWVSCALE]", 897, kNoRounding},
};

// The rows with an empty attribute name depend on the whole list of layouts and are computed by
// ResolveMacroValue.
const CatalogueRow kProfilelayoutRows[] = {
    {kMacro, kInt, L"ploutpage", L"[M:DRAWPAGE]", 895, kNoRounding},
    {kMacro, kInt, L"", L"[M:DRAWNL]", 899, kNoRounding},
    {kMacro, kInt, L"", L"[M:DRAWPAGEALL]", 898, kNoRounding},
};

uint32_t ObjectIdOf(const XRCMacroArgPipeObject* argument) {
  return argument != nullptr ? argument->GetPipeObjectId() : 0;
}

}  // namespace

int XRCMacroSection::get_uiinfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) {
  // A null argument passes and gives the catalogue for object id 0; only an argument of another
  // class empties the list.
  if (argument != nullptr && dynamic_cast<const XRCMacroArgSection*>(argument) == nullptr) {
    items.clear();
    return 0;
  }
  const int count = SectionCatalogue().Fill(ObjectIdOf(argument), kSectionRoundings, items);
  for (XRCMacroItem& item : items) {
    const std::wstring& key = item.GetMacro();
    // Marks the X variants, such as "[M:SECHIX]" but not "[M:SECHI]", with the parameter "x".
    // ResolveMacroValue passes it on to ResolveSectionMacro2 together with the key. "[M:SECTEXT]"
    // is not affected, as it ends in "T]".
    if (key.size() > 3 && key.compare(0, 6, L"[M:SEC") == 0 && key.ends_with(L"X]")) item.SetStrParam(L"x");
  }
  return count;
}

bool XRCMacroSection::ResolveCharAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                             const CPipeObject* record, XRCMacroItem& item) const {
  const auto* section = dynamic_cast<const XRCMacroArgSection*>(argument);
  // Both the argument and the record must be of the section kind: the size text below combines the
  // record's template with the argument's cross-section.
  if (section == nullptr || dynamic_cast<const CSection*>(record) == nullptr) return false;
  const std::wstring& key = item.GetMacro();
  if (key == L"[M:SECNAME]" || key == L"[M:SECTEXT]") {
    const std::wstring text = record->GetSubAttribute(key == L"[M:SECNAME]" ? L"sename" : L"sedrawmk");
    // An empty name or symbol counts as unresolved here, and the item is left unchanged.
    if (text.empty()) return false;
    item.SetValue(text);
    return true;
  }
  if (key == L"[M:SECSIZE]") {
    // The size text is filled for the type of the cross-section, so it cannot be built when the
    // argument has none.
    if (section->GetPipeSection() == nullptr) return false;
    const std::wstring kindName = objectdata::Type2Name(section->GetPipeSectionType());
    std::wstring text;
    // The template comes from the section record; the store, the cross-section id and the type
    // name tell which dimensions go into it.
    if (!XRCMacroManager::ch_pipemacro(section->GetObjMan(), record->GetSubAttribute(L"seplanetext"),
                                       section->GetKandanmenId(), kindName, text)) {
      return false;
    }
    item.SetValue(text);
    return true;
  }
  return XRCMacro::ResolveCharAttribValue(argument, manager, record, item);
}

bool XRCMacroSection::ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* /*manager*/,
                                        const CPipeObject* /*record*/, XRCMacroItem& item) const {
  const auto* section = dynamic_cast<const XRCMacroArgSection*>(argument);
  if (section == nullptr || section->GetObjMan() == nullptr) return false;
  const std::wstring& key = item.GetMacro();
  if (IsSectionDimensionKey(key)) {
    std::wstring text;
    // The cross-section is looked up by the section's name, not taken from the argument's own
    // record as for the plain dimensions below. The number of decimals comes from the item.
    if (!XRCMacroManager::ResolveSectionMacro2(section->GetObjMan(), key, section->GetSecname(), item.GetRoundFig(),
                                               item.GetStrParam(), text)) {
      return false;
    }
    item.SetValue(text);
    return true;
  }
  // Five characters are the least for "[M:", one letter and "]". Shorter keys must stop here,
  // since the size minus 4 below would wrap around for fewer than four characters.
  if (key.size() < 5) return false;
  // Cuts off "[M:" and "]": "[M:HEICM]" has 9 characters, so 5 are taken from position 3, giving
  // "HEICM". The suffix step then leaves "HEI" with factor 100.
  std::wstring stem = key.substr(3, key.size() - 4);
  double factor = 1.0;
  if (stem.ends_with(L"CM") || stem.ends_with(L"MM")) {
    // The factor must be chosen before the suffix is cut off, because the stem no longer shows the
    // unit afterwards.
    factor = stem.ends_with(L"CM") ? 100.0 : 1000.0;
    stem.resize(stem.size() - 2);
  }
  for (const RecordDimension& d : kRecordDimensions) {
    // The whole stem is compared, so "WID" does not match the entries "TWID" or "BWID".
    if (stem != d.stem) continue;
    if (section->GetPipeSection() == nullptr) return false;
    const objectdata::OBJECTTYPE shape = section->GetPipeSectionType();
    // A dimension is given only for shapes that have it: "[M:DIA]" fails for a closed box, and
    // "[M:HEI]" works for closed, open and U-shaped boxes but not for a pipe.
    const bool fits = (d.roundShapes && (shape == objectdata::PIPE || shape == objectdata::EGG)) ||
                      (d.boxes && shape == objectdata::CBOX) ||
                      (d.channels && (shape == objectdata::OBOX || shape == objectdata::UBOX));
    if (!fits) return false;
    const double v = section->GetSpec().*d.field;
    // The record holds metres. A height of 0.25 gives "0.250" for "[M:HEI]", "25" for "[M:HEICM]"
    // and "250" for "[M:HEIMM]", with the decimals set by the catalogue.
    item.SetValue(dw::FormatFixedW(v * factor, item.GetRoundFig()));
    return true;
  }
  return false;
}

int XRCMacroDrawformdat::get_uiinfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) {
  static const dw::macro::CCatalogue catalogue(objectdata::DRAWFORMDAT, 902, kDrawformdatRows);
  return catalogue.Fill(ObjectIdOf(argument), {}, items);
}

bool XRCMacroDrawformdat::ResolveDoubleAttribValue(const XRCMacroArgPipeObject* argument,
                                                   const XRCMacroManager* manager, const CPipeObject* record,
                                                   XRCMacroItem& item) const {
  if (argument == nullptr || argument->GetObjMan() == nullptr) return false;
  const std::wstring& attrib = item.GetAttrib();
  // These names must match the attribute column of kDrawformdatRows letter for letter, or the
  // scales fall through to the base class.
  if (attrib == L"dfdxacale" || attrib == L"dfdyscale") {
    std::wstring text;
    // One helper serves both scales, and the flag selects the horizontal one. It works from the
    // object id stored in the item, not from the record.
    if (!xrcmacro::ResolveMcDrawscale(argument->GetObjMan(), item.GetObjectId(), attrib == L"dfdxacale", text)) {
      return false;
    }
    item.SetValue(text);
    return true;
  }
  return XRCMacro::ResolveDoubleAttribValue(argument, manager, record, item);
}

int XRCMacroProfilelayout::get_uiinfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) {
  static const dw::macro::CCatalogue catalogue(objectdata::PROFILELAYOUT, 905, kProfilelayoutRows);
  return catalogue.Fill(ObjectIdOf(argument), {}, items);
}

bool XRCMacroProfilelayout::ResolveMacroValue(const XRCMacroArgPipeObject* argument,
                                              const XRCMacroManager* /*manager*/, const CPipeObject* /*record*/,
                                              XRCMacroItem& item) const {
  // The list of layouts exists only on this argument class, so any other argument, or null,
  // resolves nothing.
  const auto* layouts = dynamic_cast<const XRCMacroArgProfilelayout*>(argument);
  if (layouts == nullptr || layouts->GetObjMan() == nullptr) return false;
  std::wstring text;
  bool ok = false;
  if (item.GetMacro() == L"[M:DRAWNL]") {
    ok = xrcmacro::ResolveMcDrawnl(layouts->GetObjMan(), layouts->GetDrawlayoutList(), text);
  } else if (item.GetMacro() == L"[M:DRAWPAGEALL]") {
    ok = xrcmacro::ResolveMcDrawpageall(layouts->GetObjMan(), layouts->GetDrawlayoutList(), text);
  }
  // With an unknown key or a failed helper ok stays false, and the item keeps the value it had.
  if (ok) item.SetValue(text);
  return ok;
}
