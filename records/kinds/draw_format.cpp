/*
 * Brings a format record and its pens and fonts up to the present attributes, and keeps the
 * pen-type table and the default pen table. Each VersionConvert here tests the generation flags it
 * is given and writes without looking whether an attribute is already there, so a flag set for an
 * up-to-date record would overwrite its settings. The pen conversion also depends on shared state:
 * it reads the default pen table, which must hold the real colours and widths before the first pen
 * is converted.
 */
#include "records/kinds/draw_format.h"

#include <array>

#include "records/base/records_module.h"
#include "records/kinds/record_classes.h"
#include "records/kinds/record_decimals.h"

using namespace dw::record_decimals;

DW_IMPLEMENT_DYNCREATE(CPenNumberPenType, ::dw::CObject)

// ---- stCONVERTINFO ---------------------------------------------------------------------------

bool& stCONVERTINFO::Flag(int32_t index) noexcept {
  // The position in this array is the flag's number, so the entries must stay in the order of the
  // numbers, unused ones included; index 10 gives noDrawcodezeromholeline.
  bool* const flags[] = {&noDbdgcin,       &noOpenpipetop, &mergeOldItemTypes,       &noPen37,
                         &noLvlmemotxbase, &noPen44,       &noPen50,                 &unused7,
                         &noRtablerfracex, &unused9,       &noDrawcodezeromholeline, &noDrawcodezeromhole,
                         &unused12};
  if (index < 0 || index >= static_cast<int32_t>(std::size(flags))) {
    thread_local bool dummy;
    // Cleared on every call, so that a value a caller stored through an earlier out-of-range
    // reference is not read back as a set flag.
    dummy = false;
    return dummy;
  }
  return *flags[index];
}

// Returns a copy, so the reference into the const object gained by the cast never reaches the
// caller.
bool stCONVERTINFO::Flag(int32_t index) const noexcept { return const_cast<stCONVERTINFO*>(this)->Flag(index); }

// ---- CDrawformdat ----------------------------------------------------------------------------

bool CDrawformdat::VersionConvert(const stCONVERTINFO& info) {
  bool changed = false;
  if (info.noOpenpipetop) {
    WriteSubAttributeBool(L"openpipetop", false);
    changed = true;
  }
  if (info.noLvlmemotxbase) {
    WriteSubAttributeInt(L"lvlmemotxbase", 1);
    // One old margin feeds two new ones: an "ileadmar" of 3 gives 3 to both, and a missing one
    // gives 0 to both.
    const double margin = GetSubAttributeDouble(L"ileadmar", 0.0);
    WriteSubAttributeDouble(L"ileadmargl", margin, kDecimals);
    WriteSubAttributeDouble(L"ileadmarla", margin, kDecimals);
    changed = true;
  }
  if (info.noRtablerfracex) {
    WriteSubAttributeInt(L"rtablerfracex", GetSubAttributeInt(L"rtablerfrac", 0));
    WriteSubAttributeInt(L"mleadrfracex", GetSubAttributeInt(L"mleadrfrac", 0));
    WriteSubAttributeInt(L"lleadrfracex", GetSubAttributeInt(L"lleadrfrac", 0));
    changed = true;
  }
  if (info.noDrawcodezeromholeline) {
    WriteSubAttributeBool(L"drawsecinfoleaderbase", false);
    WriteSubAttributeBool(L"drawcodezeromholeleader", false);
    WriteSubAttributeBool(L"drawcodezeromholeline", true);
    WriteSubAttributeBool(L"drawcodezeromholeedgeline", true);
    WriteSubAttributeBool(L"settingcodezeromholebeltline", true);
    WriteSubAttributeBool(L"drawcodezeromholebeltline", false);
    WriteSubAttributeBool(L"drawcodezeromholebeltedgeline", true);
    WriteSubAttributeInt(L"sumcodezeromholemode", 0);
    WriteSubAttributeBool(L"drawcodezeromholebeltinteritemline", false);
    WriteSubAttributeBool(L"drawcodezeromholebeltedgeinteritemline", true);
    changed = true;
  }
  if (!info.noDrawcodezeromhole) return changed;
  // The result is false only when flag 10 is clear and both belt-line attributes read false. With
  // flag 10 clear, "settingcodezeromholebeltline" false and "drawcodezeromholebeltline" true, for
  // example, "drawcodezeromhole" becomes true.
  const bool draw = info.noDrawcodezeromholeline || GetSubAttributeBool(L"settingcodezeromholebeltline", false)
                        ? true
                        : GetSubAttributeBool(L"drawcodezeromholebeltline", false);
  WriteSubAttributeBool(L"drawcodezeromhole", draw);
  return true;
}

bool CDrawformdat::ValidateSubAttribute(const std::wstring& name, const std::wstring& value) const {
  static const wchar_t* const kKeptEmpty[] = {L"llslanttx1", L"llslanttx2", L"llinvtx1",
                                              L"llinvtx2",   L"llsectx1",   L"llsectx2"};
  for (const wchar_t* key : kKeptEmpty) {
    // Accepted before the value is looked at; other names go to the base class's rule.
    if (name == key) return true;
  }
  return CPipeObject::ValidateSubAttribute(name, value);
}

// ---- CDrawpendat -----------------------------------------------------------------------------

namespace {

// The pen types in the order the format editor creates them; a row's name is 2000 + type for
// the types 1 to 92.
constexpr std::array<int32_t, 93> kPenTypes = {
    1,  2,  3,  4,  5,  6,  7,  71, 72, 8,  73, 74, 9,  75, 76, 37, 38, 77, 78, 10, 87, 88, 11, 89,
    90, 12, 91, 92, 44, 79, 80, 45, 81, 82, 46, 83, 84, 47, 48, 85, 86, 14, 15, 13, 49, 52, 55, 58,
    61, 64, 67, 16, 50, 53, 56, 59, 62, 65, 68, 17, 51, 54, 57, 60, 63, 66, 69, 70, 39, 41, 40, 42,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 43, 35, 36, 200};

struct DefaultPen {
  uint32_t color = 0;
  uint32_t width = 0;
};
// Filled by the programs on the user-interface thread before a conversion.
std::array<DefaultPen, 8> g_defaultPens{};

bool InDefaultTable(int32_t index) noexcept { return index >= 0 && index < static_cast<int32_t>(g_defaultPens.size()); }

}  // namespace

int32_t CDrawpendat::GetPentypeNum() noexcept { return static_cast<int32_t>(kPenTypes.size()); }

CDrawpendat::TYPE CDrawpendat::GetPentype(int32_t row) noexcept {
  return row >= 0 && row < GetPentypeNum() ? kPenTypes[row] : 0;
}

uint32_t CDrawpendat::GetPentypeTextResId(int32_t row) noexcept {
  const TYPE type = GetPentype(row);
  if (type == 200) return dw::IDS_PENTYPE_200;
  if (type >= 1 && type <= 92) return static_cast<uint32_t>(2000 + type);
  return 0;
}

std::wstring CDrawpendat::GetPentypeString(TYPE type) {
  if (type == 0) return {};
  for (int32_t row = 0; row < GetPentypeNum(); ++row) {
    if (kPenTypes[row] != type) continue;
    const uint32_t id = GetPentypeTextResId(row);
    // Type 37 stands in row 15 and loads string 2037; an id of 0 means the row has no text.
    return id ? dw::LoadRecordsString(id) : std::wstring();
  }
  return {};
}

uint32_t CDrawpendat::GetDefaultColor(int32_t index) noexcept {
  return InDefaultTable(index) ? g_defaultPens[index].color : 0;
}
void CDrawpendat::SetDefaultColor(int32_t index, uint32_t color) noexcept {
  if (InDefaultTable(index)) g_defaultPens[index].color = color;
}
uint32_t CDrawpendat::GetDefaultWidth(int32_t index) noexcept {
  return InDefaultTable(index) ? g_defaultPens[index].width : 0;
}
void CDrawpendat::SetDefaultWidth(int32_t index, uint32_t width) noexcept {
  if (InDefaultTable(index)) g_defaultPens[index].width = width;
}

bool CDrawpendat::VersionConvert(const stCONVERTINFO& info) {
  bool changed = false;
  if (info.noOpenpipetop) {
    // Older formats named one of eight numbered pens instead of a colour and a width.
    const int32_t pen = GetSubAttributeInt(L"dpdpen", 0);
    if (pen >= 1 && pen <= 8) {
      // The pen number counts from 1 and the table from 0, and the stored colour and width are one
      // above the table's: pen 3 with colour 4 in entry 2 gives "dplcolor" 5. A pen number outside
      // 0 to 8 leaves both attributes as they are.
      WriteSubAttributeInt(L"dplcolor", static_cast<int32_t>(GetDefaultColor(pen - 1) + 1));
      WriteSubAttributeInt(L"dplwidth", static_cast<int32_t>(GetDefaultWidth(pen - 1) + 1));
    } else if (pen == 0) {
      // No pen number, or 0, gets what an all-zero table entry would give.
      WriteSubAttributeInt(L"dplcolor", 1);
      WriteSubAttributeInt(L"dplwidth", 1);
    }
    changed = true;
  }
  if (info.noOpenpipetop || info.noPen37 || info.noLvlmemotxbase || info.noPen44 || info.noPen50) {
    WriteSubAttributeInt(L"order", GetPentypeOrder(GetDpdtype()));
    return true;
  }
  return changed;
}

// ---- CDrawfontdat ----------------------------------------------------------------------------

bool CDrawfontdat::VersionConvert(const stCONVERTINFO& info) {
  if (!info.noOpenpipetop) return false;
  // A "dftsize" of 3 gives a pitch of 3.5; a missing size counts as 0 and gives 0.5.
  WriteSubAttributeDouble(L"dftlgap", GetSubAttributeDouble(L"dftsize", 0.0) + 0.5, kDecimals);
  return true;
}
