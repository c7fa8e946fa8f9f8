// The hydraulic values of one catalogue size from its pipe class, through the section calculators.
#include "conduit/model/row_check.h"

#include <memory>

#include "records/kinds/record_classes.h"
#include "xsect/cbox_cale.h"
#include "xsect/egg_cale.h"
#include "xsect/obox_cale.h"
#include "xsect/pipe_cale.h"
#include "xsect/ubox_cale.h"

namespace dw::conduit {

namespace {

// The shape's inputs as the calculator reads them (the nominal diameter, base, rate, margins,
// vacuum flow and infiltration are not inputs).
constexpr const wchar_t* kQcRoundInputs[] = {L"dia", L"thick", L"nv"};

// The calculator is built on a raw pointer to the shape record. Members are destroyed in reverse
// order, so shape must stay declared first for the record to outlive the calculator.
struct QcCaleRecords {
  std::unique_ptr<CPipeObject> shape;
  std::unique_ptr<CSectionCale> cale;
};

// The cast is needed because FindNumber and the virtual ShapeFields are not const; the row is only
// read here.
void QcCopyInputs(const CQcPipeParent& row, CPipeObject& record, bool round) {
  const std::wstring prefix = row.Prefix();
  CQcPipeParent& values = const_cast<CQcPipeParent&>(row);
  if (round) {
    // The pointer is used without a null test, so each suffix in kQcRoundInputs must exist in
    // CQcRoundParent::ShapeFields.
    for (const wchar_t* suffix : kQcRoundInputs)
      record.WriteSubAttribute(prefix + suffix, QcNumberText(*values.FindNumber(suffix)));
    return;
  }
  for (const QcNumberField& f : values.ShapeFields()) record.WriteSubAttribute(prefix + f.suffix, QcNumberText(*f.value));
}

// The section is borrowed by the calculator and must outlive the result. For a type outside the
// five shapes both pointers stay null.
QcCaleRecords QcMakeCalculator(const CQcPipeParent& row, CSection* section) {
  QcCaleRecords made;
  switch (row.GetType()) {
    case kQcShapePipe: {
      auto record = std::make_unique<CPipe>(1);
      QcCopyInputs(row, *record, true);
      made.cale = std::make_unique<CPipeCale>(section, record.get());
      // Moving the unique_ptr hands over ownership without relocating the record, so the address
      // the calculator was given stays valid.
      made.shape = std::move(record);
      break;
    }
    case kQcShapeCBox: {
      auto record = std::make_unique<CCbox>(1);
      QcCopyInputs(row, *record, false);
      made.cale = std::make_unique<CCboxCale>(section, record.get());
      made.shape = std::move(record);
      break;
    }
    case kQcShapeOBox: {
      auto record = std::make_unique<CObox>(1);
      QcCopyInputs(row, *record, false);
      made.cale = std::make_unique<COboxCale>(section, record.get());
      made.shape = std::move(record);
      break;
    }
    case kQcShapeUBox: {
      auto record = std::make_unique<CUbox>(1);
      QcCopyInputs(row, *record, false);
      made.cale = std::make_unique<CUboxCale>(section, record.get());
      made.shape = std::move(record);
      break;
    }
    case kQcShapeEgg: {
      auto record = std::make_unique<CEgg>(1);
      QcCopyInputs(row, *record, true);
      made.cale = std::make_unique<CEggCale>(section, record.get());
      made.shape = std::move(record);
      break;
    }
    default: break;
  }
  return made;
}

}  // namespace

// Results are collected in locals and reach the row only after the last calculation has succeeded,
// which is what keeps a refused row unchanged.
bool ComputeRowHydraulics(const CQcSection& qcSection, CQcPipeParent& row) {
  CSection section(1, row.GetType());
  section.WriteSubAttribute(L"sewdepth", QcNumberText(qcSection.GetSewdepth()));
  section.WriteSubAttribute(L"segap", QcNumberText(qcSection.GetSegap()));
  section.WriteSubAttribute(L"sestdv", QcNumberText(qcSection.GetSestdv()));
  section.WriteSubAttribute(L"seminv", QcNumberText(qcSection.GetSeminv()));
  section.WriteSubAttribute(L"semaxv", QcNumberText(qcSection.GetSemaxv()));
  section.WriteSubAttribute(L"semate", QcIntText(qcSection.GetSemate()));
  const bool storeArea = qcSection.GetSewatercale() == 1;
  const bool storeSlant = qcSection.GetSeslantcale() == 1;
  // Type 3 sets both flags and stores both sets of gradients; a type outside 1 to 3 sets neither,
  // so no gradient is stored even when seslantcale is 1.
  const bool manning = qcSection.GetSecvtype() == 2 || qcSection.GetSecvtype() == 3;
  const bool kutter = qcSection.GetSecvtype() == 1 || qcSection.GetSecvtype() == 3;

  QcCaleRecords made = QcMakeCalculator(row, &section);
  if (!made.cale || !made.cale->IsLegalInputData()) return false;
  double area = 0, perimeter = 0;
  if (made.cale->calcWaWp(&area, &perimeter, made.cale->getFullWh()) != CSectionCale::kCaleDone) return false;
  // The fresh area and perimeter go to the calculator before the gradients are solved, whether or
  // not the row will store them. The row's own wamng, waktr, wpmng and wpktr are never read.
  made.cale->SetWaMng(area);
  made.cale->SetWaKtr(area);
  made.cale->SetWpMng(perimeter);
  made.cale->SetWpKtr(perimeter);
  // The order standard, minimum, maximum is relied on below, where index 0, 1 and 2 of the results
  // go to the matching fields.
  const double velocities[3] = {made.cale->GetStdV(), made.cale->GetMinV(), made.cale->GetMaxV()};
  double mng[3] = {}, ktr[3] = {};
  for (int i = 0; i < 3; ++i)
    if (!made.cale->calcRevVelocityM(&mng[i], velocities[i])) return false;
  for (int i = 0; i < 3; ++i)
    if (!made.cale->calcRevVelocityK(&ktr[i], velocities[i])) return false;
  // Writing to the row starts here; any new step that can fail belongs above this point.
  if (storeArea) {
    row.SetWamng(area);
    row.SetWaktr(area);
    row.SetWpmng(perimeter);
    row.SetWpktr(perimeter);
  }
  if (storeSlant && manning) {
    // The solved gradient is a plain ratio and the row holds per mille, so 0.0025 is stored as
    // 2.5.
    row.SetStdslantmng(mng[0] * 1000);
    row.SetMinslantmng(mng[1] * 1000);
    row.SetMaxslantmng(mng[2] * 1000);
  }
  if (storeSlant && kutter) {
    row.SetStdslantktr(ktr[0] * 1000);
    row.SetMinslantktr(ktr[1] * 1000);
    row.SetMaxslantktr(ktr[2] * 1000);
  }
  return true;
}

}  // namespace dw::conduit
