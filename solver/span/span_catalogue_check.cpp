// What a pipe class lacks for the design: told after a span finds no section to take or cannot
// compute its velocity, so that the person learns which value of the catalogue to fill in. The
// velocity and the capacity of a size need its flow area and wetted perimeter for the span's
// formula, its roughness coefficient and its number of barrels: a class whose every size has 0
// for one of them carries no flow. A class of fixed velocity runs at its standard velocity.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/solver_constants.h"
#include "solver/span/span_cale.h"

using namespace dw::solver;
using namespace dw::solver_constants;

namespace {

// The attribute prefix of a size record's kind; null for another kind.
const wchar_t* SizePrefix(const std::wstring& kind) {
  if (kind == L"pipe") return L"pe";
  if (kind == L"cbox") return L"cb";
  if (kind == L"obox") return L"ob";
  if (kind == L"ubox") return L"ub";
  if (kind == L"egg") return L"eg";
  return nullptr;
}

// The values a size needs to carry a flow, in the order they are named.
enum Need { kArea, kPerimeter, kRoughness, kBarrels, kNeeds };
constexpr uint32_t kNeedWords[kNeeds] = {IDS_SV_WORD_FLOW_AREA, IDS_SV_WORD_WETTED_PERIMETER, IDS_SV_WORD_ROUGHNESS,
                                         IDS_SV_WORD_BARRELS};

// One pipe class of the selection list and what its listed sizes lack for one formula.
struct ClassSizes {
  std::wstring keyword;
  int32_t sizes = 0;
  int32_t usable = 0;          // sizes lacking nothing
  int32_t lacking[kNeeds] = {};  // sizes with 0 for each value
};

}  // namespace

std::vector<std::wstring> CSpanCale::CatalogueShortfalls() const {
  std::vector<std::wstring> texts;
  if (m_pObjectManager == nullptr || !IsLoaded()) return texts;
  const bool branch = GetType() != 0;
  const std::list<std::wstring>* list = branch ? GetSubSecList() : GetMainSecList();
  std::vector<std::wstring> names;
  if (list != nullptr) names.assign(list->begin(), list->end());
  if (names.empty() && !GetSecRecName().empty()) names.push_back(GetSecRecName());
  const bool manning = GetCvType() != 0;

  std::vector<ClassSizes> classes;
  for (const std::wstring& name : names) {
    std::wstring kind;
    CPipeSection* row = nullptr;
    if (m_pObjectManager->GetSectRecId(name, kind, &row) == 0 || row == nullptr) continue;
    const wchar_t* prefix = SizePrefix(kind);
    if (prefix == nullptr) continue;
    const std::wstring p(prefix);
    const std::wstring keyword = row->GetSubAttribute(p + L"sectionkey");
    auto at = classes.begin();
    while (at != classes.end() && at->keyword != keyword) ++at;
    if (at == classes.end()) at = classes.insert(classes.end(), ClassSizes{keyword});
    ++at->sizes;
    // Circular and egg-shaped sizes have one roughness coefficient; boxes and gutters one for
    // the bottom and one for the side walls, which the section's coefficient weighs together.
    const bool walls = kind == L"cbox" || kind == L"obox" || kind == L"ubox";
    const double roughness = walls ? std::max(row->GetSubAttributeDouble(p + L"bnv", 0.0), row->GetSubAttributeDouble(p + L"snv", 0.0))
                                   : row->GetSubAttributeDouble(p + L"nv", 0.0);
    const bool zero[kNeeds] = {row->GetSubAttributeDouble(p + (manning ? L"wamng" : L"waktr"), 0.0) <= kEps,
                               row->GetSubAttributeDouble(p + (manning ? L"wpmng" : L"wpktr"), 0.0) <= kEps,
                               roughness <= kEps, row->GetSubAttributeInt(p + L"rate", 0) <= 0};
    bool usable = true;
    for (int n = 0; n < kNeeds; ++n) {
      if (zero[n]) {
        ++at->lacking[n];
        usable = false;
      }
    }
    if (usable) ++at->usable;
  }

  CDwsolverResourceOverride guard;
  const std::wstring group =
      m_pWebRec ? m_pWebRec->GetSubAttribute(branch ? L"wbsecgroupnamesub" : L"wbsecgroupnamemain") : std::wstring();
  const std::wstring formula = LoadSolverString(manning ? IDS_SV_FORMULA_MANNING : IDS_SV_FORMULA_KUTTER);
  for (const ClassSizes& c : classes) {
    const int32_t sectionId = m_pObjectManager->GetSectionId(c.keyword);
    const auto section = sectionId != 0 ? m_pObjectManager->GetSectionObject(sectionId) : nullptr;
    if (!section) continue;
    // A class of fixed velocity (pressure pipes) runs every span at its standard velocity.
    if (section->GetSubAttributeInt(L"seattib", 0) == 1 && section->GetSubAttributeDouble(L"sestdv", 0.0) <= kEps) {
      texts.push_back(FormatPositional(LoadSolverString(IDS_SV_CLASS_ZERO_FIXED_VELOCITY), {c.keyword, group}));
    }
    if (c.usable > 0) continue;
    // The values 0 in every size; when each size lacks another, those 0 in any.
    bool everySize = false;
    for (int n = 0; n < kNeeds; ++n) everySize = everySize || c.lacking[n] == c.sizes;
    std::wstring values;
    bool areaOrPerimeter = false;
    for (int n = 0; n < kNeeds; ++n) {
      if (c.lacking[n] == 0 || (everySize && c.lacking[n] != c.sizes)) continue;
      if (!values.empty()) values += LoadSolverString(IDS_SV_WORD_LIST_SEPARATOR);
      values += LoadSolverString(kNeedWords[n]);
      areaOrPerimeter = areaOrPerimeter || n == kArea || n == kPerimeter;
    }
    // Flow areas and wetted perimeters are what the calculation on input fills in when a size is
    // typed; a class without it takes them as entered.
    std::wstring reason;
    if (areaOrPerimeter && section->GetSubAttributeInt(L"sewatercale", 0) != 1)
      reason = LoadSolverString(IDS_SV_CLASS_VALUES_NOT_ENTERED);
    texts.push_back(FormatPositional(LoadSolverString(IDS_SV_CLASS_NO_FLOW), {c.keyword, group, formula, values, reason}));
  }
  return texts;
}

void CSpanCale::TellCatalogueShortfalls(uint32_t messageId, int32_t kind) {
  if (m_pErrOut == nullptr) return;
  for (const std::wstring& text : CatalogueShortfalls()) m_pErrOut->MakeMessageOnce(text, kind, this, messageId);
}
