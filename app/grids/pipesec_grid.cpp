#include "app/grids/pipesec_grid.h"

#include <memory>
#include <vector>

#include "entities/section/hx_pipe_parent.h"
#include "entities/section/hx_section.h"
#include "records/kinds/record_classes.h"
#include "xsect/cbox_cale.h"
#include "xsect/egg_cale.h"
#include "xsect/obox_cale.h"
#include "xsect/pipe_cale.h"
#include "xsect/ubox_cale.h"

namespace dw {

namespace {

constexpr int kDigits = 13;

// The dimensions each shape's calculator reads.
const std::vector<const wchar_t*>& ShapeKeys(int32_t shape) {
  static const std::vector<std::vector<const wchar_t*>> keys = {
      {L"pedia", L"pethick", L"penv"},
      {L"cbwidth", L"cbheight", L"cbbrad", L"cbtrad", L"cbthunch", L"cbbhunch", L"cbthunchr", L"cbbhunchr",
       L"cbbthick", L"cbtthick", L"cbbnv", L"cbsnv", L"cbtnv"},
      {L"obtwidth", L"obbwidth", L"obheight", L"obbrad", L"obbhunch", L"obbthick", L"obtthick", L"obbnv", L"obsnv",
       L"obbhunchr"},
      {L"ubtwidth", L"ubbwidth", L"ubheight", L"ubbhunchr", L"ubbthick", L"ubtthick", L"ubbnv", L"ubsnv"},
      {L"egdia", L"egthick", L"egnv"},
  };
  return keys[static_cast<std::size_t>(shape)];
}

// The temporary shape record and its calculator.
struct Calculator {
  std::unique_ptr<CPipeObject> record;
  std::unique_ptr<CSectionCale> cale;
};

Calculator MakeCalculator(int32_t shape, CSection* section) {
  Calculator c;
  switch (shape) {
    case 0: { auto r = std::make_unique<CPipe>(); c.cale = std::make_unique<CPipeCale>(section, r.get()); c.record = std::move(r); break; }
    case 1: { auto r = std::make_unique<CCbox>(); c.cale = std::make_unique<CCboxCale>(section, r.get()); c.record = std::move(r); break; }
    case 2: { auto r = std::make_unique<CObox>(); c.cale = std::make_unique<COboxCale>(section, r.get()); c.record = std::move(r); break; }
    case 3: { auto r = std::make_unique<CUbox>(); c.cale = std::make_unique<CUboxCale>(section, r.get()); c.record = std::move(r); break; }
    case 4: { auto r = std::make_unique<CEgg>(); c.cale = std::make_unique<CEggCale>(section, r.get()); c.record = std::move(r); break; }
    default: break;
  }
  return c;
}

}  // namespace

bool CPipesecGrid2::CalcValues(int32_t shape, const CHxSection& sectionWrapper, const CHxPipeParent& row,
                               CWaWpSlant* out) {
  if (shape < 0 || shape > 4) return false;
  CSection section;
  section.WriteSubAttributeDouble(L"sewdepth", sectionWrapper.GetSewdepth(), kDigits);
  section.WriteSubAttributeDouble(L"segap", sectionWrapper.GetSegap(), kDigits);
  section.WriteSubAttributeDouble(L"sestdv", sectionWrapper.GetSestdv(), kDigits);
  section.WriteSubAttributeDouble(L"seminv", sectionWrapper.GetSeminv(), kDigits);
  section.WriteSubAttributeDouble(L"semaxv", sectionWrapper.GetSemaxv(), kDigits);
  section.WriteSubAttributeInt(L"semate", sectionWrapper.GetSemate());

  Calculator calc = MakeCalculator(shape, &section);
  // The row's dimensions as its wrapper writes them.
  std::vector<CKeyValue> pairs;
  row.GetSubAttrib(pairs);
  for (const wchar_t* key : ShapeKeys(shape))
    for (const CKeyValue& pair : pairs)
      if (pair.GetKey() == key) calc.record->WriteSubAttribute(key, pair.GetValue());
  CSectionCale& cale = *calc.cale;
  if (!cale.IsLegalInputData()) return false;

  CWaWpSlant r;
  const double depth = cale.getFullWh();
  if (cale.calcWaWp(&r.wa, &r.wp, depth) != CSectionCale::kCaleDone) return false;
  cale.SetWaMng(r.wa);
  cale.SetWpMng(r.wp);
  cale.SetWaKtr(r.wa);
  cale.SetWpKtr(r.wp);
  const double velocities[3] = {cale.GetStdV(), cale.GetMinV(), cale.GetMaxV()};
  double* manning[3] = {&r.stdSlantMng, &r.minSlantMng, &r.maxSlantMng};
  double* kutter[3] = {&r.stdSlantKtr, &r.minSlantKtr, &r.maxSlantKtr};
  for (int i = 0; i < 3; ++i) {
    if (cale.calcRevVelocityM(manning[i], velocities[i]) != CSectionCale::kSolveDone) return false;
    *manning[i] *= 1000.0;
  }
  for (int i = 0; i < 3; ++i) {
    if (cale.calcRevVelocityK(kutter[i], velocities[i]) != CSectionCale::kSolveDone) return false;
    *kutter[i] *= 1000.0;
  }
  *out = r;
  return true;
}

bool CPipesecGrid2::AutoCalcSectionValues(int32_t shape, const CHxSection& section, CHxPipeParent& row) {
  const bool water = section.GetSewatercaleFlg();
  const bool slant = section.GetSeslantcaleFlg();
  if (!water && !slant) return true;
  const int32_t formula = section.GetSecvtype();
  const bool manning = formula == 2 || formula == 3;
  const bool kutter = formula == 1 || formula == 3;
  CWaWpSlant r;
  if (!CalcValues(shape, section, row, &r)) return false;
  if (water) {
    if (manning) {
      row.SetWamng(r.wa);
      row.SetWpmng(r.wp);
    }
    if (kutter) {
      row.SetWaktr(r.wa);
      row.SetWpktr(r.wp);
    }
  }
  if (slant) {
    if (manning) {
      row.SetStdslantmng(r.stdSlantMng);
      row.SetMinslantmng(r.minSlantMng);
      row.SetMaxslantmng(r.maxSlantMng);
    }
    if (kutter) {
      row.SetStdslantktr(r.stdSlantKtr);
      row.SetMinslantktr(r.minSlantKtr);
      row.SetMaxslantktr(r.maxSlantKtr);
    }
  }
  return true;
}

}  // namespace dw
