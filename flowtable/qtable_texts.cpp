// Small text builders: the out text of an inflow or outflow with the section's mark and size in
// place of "[M:SECDISP]", the section texts of a span's section, and a route number in its
// main-line form. Sizes are stored in metres and printed in millimetres.
#include <filesystem>

#include "base/files/path_text.h"
#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"

namespace {

constexpr std::wstring_view kSectionPlaceholder = L"[M:SECDISP]";

// Rounds to whole millimetres without decimals: 0.25 gives "250".
std::wstring Mm(double metres) { return dw::FormatW(L"%.0f", metres * 1000.0); }

}  // namespace

// A text without the placeholder comes back unchanged and needs no store lookup. With it, a lookup
// that fails at any step returns an empty text, so no half-filled text reaches the table. For a
// pipe of 0.25 with mark "P", "to [M:SECDISP] A" becomes "to P250 A". Only the first placeholder
// is replaced.
std::wstring CQtableOut::GetOutText(const std::wstring& outText, const std::wstring& sectionName) const {
  const std::size_t at = outText.find(kSectionPlaceholder);
  if (at == std::wstring::npos) return outText;
  const std::wstring left = outText.substr(0, at);
  const std::wstring right = outText.substr(at + kSectionPlaceholder.size());

  std::wstring kind;
  // The lookup also fills the kind word, and the kind decides which getter the id is passed to
  // below.
  const int32_t id = static_cast<int32_t>(m_objMan->GetSectRecId(sectionName, kind, nullptr));
  if (id == 0) return {};
  const CPipeObject* shape = nullptr;
  std::wstring key;
  std::wstring size;
  // An open box or U-shaped gutter prints bottom(top)xheight when its widths differ at all.
  auto box = [&](const wchar_t* keyName, const wchar_t* top, const wchar_t* bottom, const wchar_t* height) {
    // Reads through shape, so the branch must have set it and tested it for null before calling.
    // Bottom 0.3, top 0.4 and height 0.5 give "300(400)x500"; with both widths 0.3 it is
    // "300x500".
    key = shape->GetSubAttribute(keyName);
    const double t = shape->GetSubAttributeDouble(top, 0);
    const double b = shape->GetSubAttributeDouble(bottom, 0);
    const double h = shape->GetSubAttributeDouble(height, 0);
    size = t != b ? Mm(b) + L"(" + Mm(t) + L")x" + Mm(h) : Mm(t) + L"x" + Mm(h);
  };
  if (kind == L"pipe") {
    if ((shape = m_objMan->GetPipeObjectOriginal(id)) == nullptr) return {};
    key = shape->GetSubAttribute(L"pesectionkey");
    size = Mm(shape->GetSubAttributeDouble(L"pedia2", 0));
  } else if (kind == L"cbox") {
    if ((shape = m_objMan->GetCboxObjectOriginal(id)) == nullptr) return {};
    key = shape->GetSubAttribute(L"cbsectionkey");
    size = Mm(shape->GetSubAttributeDouble(L"cbwidth", 0)) + L"x" + Mm(shape->GetSubAttributeDouble(L"cbheight", 0));
  } else if (kind == L"obox") {
    if ((shape = m_objMan->GetOboxObjectOriginal(id)) == nullptr) return {};
    box(L"obsectionkey", L"obtwidth", L"obbwidth", L"obheight");
  } else if (kind == L"ubox") {
    if ((shape = m_objMan->GetUboxObjectOriginal(id)) == nullptr) return {};
    box(L"ubsectionkey", L"ubtwidth", L"ubbwidth", L"ubheight");
  } else {
    // Every other kind word is looked up as an egg shape, the same fallback as in ShapeKeysOf.
    if ((shape = m_objMan->GetEggObjectOriginal(id)) == nullptr) return {};
    key = shape->GetSubAttribute(L"egsectionkey");
    size = Mm(shape->GetSubAttributeDouble(L"egdia2", 0));
  }
  const int32_t sectionId = m_objMan->GetSectionId(key);
  const CSection* section = sectionId != 0 ? m_objMan->GetSectionObjectOriginal(sectionId) : nullptr;
  if (section == nullptr) return {};
  return left + section->GetSubAttribute(L"sesheetmk") + size + right;
}

// The result must be tested, not the texts: when the section key finds no section, the method
// returns false with the dimensions already filled. All outputs are cleared first, so nothing from
// an earlier call remains.
bool CQtableOut::GetSectionString(CPipeSection::tagSPEC& spec, std::wstring& dimensions, std::wstring& mark,
                                  std::wstring& sheetFile, std::wstring& subDimensions, std::wstring& keyword,
                                  int& code) const {
  dimensions.clear();
  mark.clear();
  sheetFile.clear();
  subDimensions.clear();
  keyword.clear();
  code = 0;
  if (!m_objMan->GetPipeSpec(spec)) return false;
  if (spec.kindName == L"pipe" || spec.kindName == L"egg") {
    dimensions = Mm(spec.secondDiameter);
  } else if (spec.kindName == L"cbox") {
    dimensions = Mm(spec.topWidth) + L"x" + Mm(spec.height);
  } else if (spec.kindName == L"obox" || spec.kindName == L"ubox") {
    // The main text carries the bottom width, and the top width goes to its own text only when the
    // two differ by more than the tolerance. Bottom 0.3, top 0.4 and height 0.5 give "300x500" and
    // "400".
    dimensions = Mm(spec.bottomWidth) + L"x" + Mm(spec.height);
    if (!zun_same_double(spec.topWidth, spec.bottomWidth, 1e-5)) subDimensions = Mm(spec.topWidth);
  } else {
    // Unlike GetOutText, an unknown kind word is a failure here and is not taken for an egg.
    return false;
  }
  const int32_t sectionId = m_objMan->GetSectionId(spec.sectionKey);
  const CSection* section = sectionId != 0 ? m_objMan->GetSectionObjectOriginal(sectionId) : nullptr;
  if (section == nullptr) return false;

  mark = section->GetSubAttribute(L"sesheetmk");
  sheetFile = section->GetSubAttribute(L"sesheetfile");
  // A section without a sheet file keeps an empty name. For the viewer the stored name only tells
  // that a picture exists; the path is built from the mark, as the mark plus ".bmp" in the support
  // folder.
  if (!sheetFile.empty()) {
    const std::filesystem::path support = dw::PathFromText(m_supportPath);
    if (m_viewerOut) {
      sheetFile = dw::TextFromPath(support / dw::PathFromText(mark + L".bmp"));
    } else {
      sheetFile = FindMarkFile(sheetFile);
    }
  }
  keyword = section->GetSubAttribute(L"sekeyword");
  // Attribute and type packed into one number: attribute 2 and type 3 give 32. The two can be told
  // apart only while the attribute stays below 10.
  code = section->GetSubAttributeInt(L"seattib", 0) + 10 * section->GetSeType();
  return true;
}

// Route type 0 is the main line: "12" becomes "(12)" when main and sub routes are told apart. The
// type is passed in because the span record takes it from the calculation.
std::wstring CQtableOut::GetKansenString(int routeType, const std::wstring& routeNumber) const {
  return m_isMainSub && routeType == 0 ? L"(" + routeNumber + L")" : routeNumber;
}
