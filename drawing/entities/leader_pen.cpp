/*
 * Fills the pens, text font and geometry of the leader types from a drawing format and a page,
 * then hands them out by type. CPenFontMan loads its CTypedPenFont entries one after another; each
 * picks a Row for its type, and LoadPenFont resolves that row. Draw switches and geometry come
 * from the format, pen numbers and the font from the page. Get only reads what the entries hold,
 * so a page's settings show up there only after Load.
 */
#include "drawing/entities/leader_pen.h"

#include "drawing/page/draw_page.h"

DW_IMPLEMENT_DYNCREATE(CLeaderPen, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CTypedPenFont, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CPenFontMan, dw::CObject)

// One row of the loader table: the pen and font types and the format keys of a leader type.
struct CTypedPenFont::Row {
  CDrawpendat::TYPE leaderPen;
  CDrawpendat::TYPE textPen;
  DrawFontType font;
  // Format attribute names, held as pointers to string literals, so a Row owns nothing and can be
  // copied freely.
  const wchar_t* draw;
  const wchar_t* text;
  const wchar_t* slant;
  const wchar_t* margin;
  const wchar_t* gap;
  const wchar_t* baseline;
  bool repeatAsCrossing;  // a failed load is repeated with the crossing row
};

namespace {

// The crossing settings every row falls back to.
constexpr CDrawpendat::TYPE kFallbackLeaderPen = 16;
constexpr CDrawpendat::TYPE kFallbackTextPen = 17;
constexpr DrawFontType kFallbackFont = 9;

// The order is draw, text, slant, margin, gap, baseline; crossingRow picks by position, so the
// keys must not be rearranged.
constexpr const wchar_t* kCrossing[6] = {L"ileaddraw", L"ileadtext", L"ileadslant",
                                         L"ileadmar",  L"ileadgap",  L"ileadbase"};

}  // namespace

// Sets switch, number and type whichever way the lookup goes. For a water leader line, type 50
// with a record gives that record's number and type 50; without one, type 16 and its number;
// without either, type 16 and number 1.
void CTypedPenFont::LoadPen(CLeaderPen& pen, const wchar_t* drawKey, CDrawpendat::TYPE type,
                            CDrawpendat::TYPE fallback, const CDrawformdat& form,
                            const CProfileDrawPage& page) const {
  // The switch depends on the format alone, not on which pen is found. An absent key reads as 0
  // and turns drawing off, although a fresh CLeaderPen has it on.
  pen.SetDrawFlg(form.GetSubAttributeInt(drawKey, 0) != 0);
  if (const CDrawpendat* record = page.FindPen(type)) {
    pen.SetPenNo(record->GetSubAttributeInt(L"dpdpen", 0));
    pen.SetPenType(type);
    return;
  }
  // The missing type is reported even when the crossing pen stands in for it.
  if (form.GetSubAttributeInt(L"dformtype", 0) != 1) page.ErrOutPen(type);
  if (const CDrawpendat* record = page.FindPen(fallback)) {
    pen.SetPenNo(record->GetSubAttributeInt(L"dpdpen", 0));
  } else {
    pen.SetPenNo(1);
  }
  pen.SetPenType(fallback);
}

bool CTypedPenFont::LoadPenFont(const Row& row, const CDrawformdat& form, const CProfileDrawPage& page) {
  LoadPen(m_leaderPen, row.draw, row.leaderPen, kFallbackLeaderPen, form, page);
  LoadPen(m_textPen, row.text, row.textPen, kFallbackTextPen, form, page);
  // The lookup works on a copy, so m_font and the geometry keep their old values when neither the
  // row's font type nor type 9 is found. Both pens have already been replaced by then.
  CProfileFontDat font = m_font;
  if (page.GetDrawFont(row.font, font) == 0 && page.GetDrawFont(kFallbackFont, font) == 0) return false;
  m_font = font;
  m_slant = form.GetSubAttributeDouble(row.slant, 0);
  m_margin = form.GetSubAttributeDouble(row.margin, 0);
  m_gap = form.GetSubAttributeDouble(row.gap, 0);
  m_baseline = form.GetSubAttributeInt(row.baseline, 0);
  return true;
}

bool CTypedPenFont::Load(const CDrawformdat& form, const CProfileDrawPage& page) {
  // Crossing-like types share these keys except for the margin, which is an argument because
  // laterals and ground-level change points have their own key.
  const auto crossingRow = [](CDrawpendat::TYPE leader, CDrawpendat::TYPE text, DrawFontType font,
                              const wchar_t* margin, bool repeat) {
    return Row{leader, text, font, kCrossing[0], kCrossing[1], kCrossing[2], margin, kCrossing[4], kCrossing[5],
               repeat};
  };
  Row row{};
  switch (m_type) {
    case CProfileMholeLeader::LEADER_NEWMHOLE:
    case CProfileMholeLeader::LEADER_OLDMHOLE:
      row = {14, 15, 8, L"mleaddraw", L"mleadtext", L"mleadslant", L"mleadmar", L"mleadgap", L"mleadbase", false};
      break;
    case CProfileMholeLeader::LEADER_INTERS: row = crossingRow(16, 17, 9, L"ileadmar", false); break;
    case CProfileMholeLeader::LEADER_INT_WATER: row = crossingRow(50, 51, 9, L"ileadmar", true); break;
    case CProfileMholeLeader::LEADER_INT_RAIN: row = crossingRow(53, 54, 9, L"ileadmar", true); break;
    case CProfileMholeLeader::LEADER_INT_SEWAGE: row = crossingRow(56, 57, 9, L"ileadmar", true); break;
    case CProfileMholeLeader::LEADER_INT_CHANNEL: row = crossingRow(59, 60, 9, L"ileadmar", true); break;
    case CProfileMholeLeader::LEADER_INT_GAS: row = crossingRow(62, 63, 9, L"ileadmar", true); break;
    case CProfileMholeLeader::LEADER_INT_ELEC: row = crossingRow(65, 66, 9, L"ileadmar", true); break;
    case CProfileMholeLeader::LEADER_INT_TEL: row = crossingRow(68, 69, 9, L"ileadmar", true); break;
    case CProfileMholeLeader::LEADER_LATERAL: row = crossingRow(39, 41, 13, L"ileadmarla", true); break;
    case CProfileMholeLeader::LEADER_GLCHANGE: row = crossingRow(40, 42, 14, L"ileadmargl", true); break;
    // An inflow-pipe leader, for example, ends here before anything in the entry is touched.
    default: return false;
  }
  if (LoadPenFont(row, form, page)) return true;
  if (!row.repeatAsCrossing) return false;
  return LoadPenFont(crossingRow(16, 17, 9, L"ileadmar", false), form, page);
}

// The order is fixed: Load treats slots 0 to 2 as required, and the named accessors of the class
// use the same indexes.
CPenFontMan::CPenFontMan()
    : m_entries{CTypedPenFont(CProfileMholeLeader::LEADER_NEWMHOLE),
                CTypedPenFont(CProfileMholeLeader::LEADER_OLDMHOLE),
                CTypedPenFont(CProfileMholeLeader::LEADER_INTERS),
                CTypedPenFont(CProfileMholeLeader::LEADER_INT_WATER),
                CTypedPenFont(CProfileMholeLeader::LEADER_INT_RAIN),
                CTypedPenFont(CProfileMholeLeader::LEADER_INT_SEWAGE),
                CTypedPenFont(CProfileMholeLeader::LEADER_INT_CHANNEL),
                CTypedPenFont(CProfileMholeLeader::LEADER_INT_GAS),
                CTypedPenFont(CProfileMholeLeader::LEADER_INT_ELEC),
                CTypedPenFont(CProfileMholeLeader::LEADER_INT_TEL),
                CTypedPenFont(CProfileMholeLeader::LEADER_LATERAL),
                CTypedPenFont(CProfileMholeLeader::LEADER_GLCHANGE)} {}

bool CPenFontMan::Load(const CDrawformdat& form, const CProfileDrawPage& page) {
  for (int i = 0; i < 3; ++i)
    if (!m_entries[i].Load(form, page)) return false;
  // An entry whose font is missing can still be found and answers with the pens just loaded and
  // the font and geometry it held before.
  for (int i = 3; i < 12; ++i) m_entries[i].Load(form, page);
  return true;
}

const CTypedPenFont* CPenFontMan::Find(LEADER_TYPE type) const {
  // Types are compared because the enum values are not slots: LEADER_INTERS is 10 but sits in slot
  // 2. If a setter has stored a type twice, the first match wins.
  for (const CTypedPenFont& entry : m_entries)
    if (entry.GetLeaderType() == type) return &entry;
  return nullptr;
}

bool CPenFontMan::Get(LEADER_TYPE type, CLeaderPen& leaderPen, CLeaderPen& textPen, CProfileFontDat& font,
                      double& slant, double& margin, double& gap, int32_t& baseline) const {
  const CTypedPenFont* entry = Find(type);
  if (entry == nullptr) return false;
  leaderPen = entry->GetLeaderPen();
  textPen = entry->GetLTextPen();
  font = entry->GetLTextFont();
  slant = entry->GetAng();
  margin = entry->GetMargin();
  gap = entry->GetGap();
  baseline = entry->GetBaseline();
  return true;
}

bool CPenFontMan::Get(LEADER_TYPE type, bool& leaderDraw, int32_t& leaderPenNo, CDrawpendat::TYPE& leaderPenType,
                      bool& textDraw, int32_t& textPenNo, CDrawpendat::TYPE& textPenType, CProfileFontDat& font,
                      double& slant) const {
  const CTypedPenFont* entry = Find(type);
  if (entry == nullptr) return false;
  leaderDraw = entry->GetLeaderPen().IsDraw();
  leaderPenNo = entry->GetLeaderPen().GetPenNo();
  leaderPenType = entry->GetLeaderPen().GetPenType();
  textDraw = entry->GetLTextPen().IsDraw();
  textPenNo = entry->GetLTextPen().GetPenNo();
  textPenType = entry->GetLTextPen().GetPenType();
  font = entry->GetLTextFont();
  slant = entry->GetAng();
  return true;
}
