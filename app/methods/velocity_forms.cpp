// The assumed flow velocity and route velocity mode sub-dialogs of a storm editor, without a
// window.
#include "app/methods/velocity_forms.h"

#include <vector>

#include "app/methods/calc_dialog_form.h"
#include "app/methods/method_strings.h"
#include "base/text/format.h"

namespace dw::methods {

CalcAreasupveForm::CalcAreasupveForm(const CHxRyutatu& data, const std::wstring& methodName)
    : m_data(data),
      m_mode(data.GetSupvemode()),
      m_mainText(FormatW(L"%.15g", data.GetSupvemain())),
      m_subText(FormatW(L"%.15g", data.GetSupvesub())),
      m_ownedGrid(std::make_unique<CCalcAreaGrid>(CCalcAreaGrid::kAdditionalAreas, methodName)),
      m_grid(m_ownedGrid.get()) {
  std::vector<CHxQrAreasupve> rows;
  m_data.GetAreasupve(rows);
  for (const CHxQrAreasupve& row : rows) m_rows.push_back(std::make_unique<CHxQrAreasupve>(row));
  m_grid->SetRowList(&m_rows);
}

// Stops at the first field that fails: if the main velocity is no number, the branch one is not
// read.
bool CalcAreasupveForm::ReadControls(double* main, double* sub) const {
  return ReadNumberField(m_mainText, IDS_MAIN_LINE_VELOCITY, main) &&
         ReadNumberField(m_subText, IDS_BRANCH_LINE_VELOCITY, sub);
}

bool CalcAreasupveForm::OnDesignationMode(int32_t mode) {
  const int32_t old = m_mode;
  m_mode = mode == 0 ? 0 : 1;
  double main = 0, sub = 0;
  // The numbers are thrown away here. The read just decides whether the switch may stand, and the
  // data copy is not written until OK.
  if (ReadControls(&main, &sub)) return true;
  m_mode = old;
  return false;
}

bool CalcAreasupveForm::IsDeleteEnabled() {
  return m_mode == 1 && m_grid->GetNumberRows() > 0 && m_grid->CurrentRowHasObject();
}

bool CalcAreasupveForm::OnOK() {
  double main = 0, sub = 0;
  // Both velocities are read before anything is written, so a refused OK leaves the data copy
  // wholly unchanged.
  if (!ReadControls(&main, &sub)) return false;
  m_data.SetSupvemode(m_mode);
  m_data.SetSupvemain(main);
  m_data.SetSupvesub(sub);
  std::vector<CHxQrAreasupve> rows;
  for (const auto& row : m_rows)
    if (auto* r = dynamic_cast<const CHxQrAreasupve*>(row.get())) rows.push_back(*r);
  m_data.SetAreasupve(rows);
  return true;
}

// Any radio other than 0 or 1 is stored as mode 2, so -1 also gives 2.
void CalcRouteveForm::OnOK(int radio) { m_data.SetRouteVemode(radio == 0 ? 0 : radio == 1 ? 1 : 2); }

}  // namespace dw::methods
