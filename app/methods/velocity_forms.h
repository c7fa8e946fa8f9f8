#pragma once
// The two sub-dialogs of a storm editor's flow-arrival block, without a window: the assumed
// flow velocity (template 902: one velocity for main and one for branch lines, or a table of
// additional areas with their velocity) and the route velocity mode (template 852). Each works
// on its own copy of the flow-arrival data, which the editor takes over after OK.
#include <cstdint>
#include <memory>
#include <string>

#include "app/methods/calc_area_grid.h"
#include "entities/method/hx_rainfall.h"

namespace dw::methods {

class CalcAreasupveForm {
 public:
  // The designation mode and the velocities are the data's; the rows are copied into wrappers
  // the form owns (logically deleted ones included) and handed to the grid, which the form
  // creates in its additional-area form under the method's name.
  CalcAreasupveForm(const CHxRyutatu& data, const std::wstring& methodName);

  CCalcAreaGrid& Grid() { return *m_grid; }
  // Hands the grid to the window that hosts it (once); the form keeps using it while it lives.
  std::unique_ptr<CCalcAreaGrid> ReleaseGrid() { return std::move(m_ownedGrid); }
  const CCalcAreaGrid::RowList& Rows() const { return m_rows; }

  int32_t GetMode() const { return m_mode; }
  const std::wstring& GetMainText() const { return m_mainText; }
  const std::wstring& GetSubText() const { return m_subText; }
  void SetMainText(std::wstring text) { m_mainText = std::move(text); }
  void SetSubText(std::wstring text) { m_subText = std::move(text); }

  // A radio clicked (0 per main/branch line, 1 per additional area): the controls are read;
  // when a velocity is no number the old mode is put back and false returned.
  bool OnDesignationMode(int32_t mode);
  // The enabling of the update handlers.
  bool IsMainBranchEnabled() const { return m_mode == 0; }
  bool IsGridEnabled() const { return m_mode == 1; }  // also shown only then, and Add enabled
  bool IsDeleteEnabled();
  // OK: reads the controls (false keeps the dialog open), then writes the mode, the two
  // velocities and every row of the list (new and logically deleted ones included, in list
  // order) into the data copy.
  bool OnOK();
  const CHxRyutatu& GetData() const { return m_data; }

 private:
  bool ReadControls(double* main, double* sub) const;

  CHxRyutatu m_data;
  int32_t m_mode;
  std::wstring m_mainText;
  std::wstring m_subText;
  CCalcAreaGrid::RowList m_rows;  // declared before the grid, which points into it
  std::unique_ptr<CCalcAreaGrid> m_ownedGrid;
  CCalcAreaGrid* m_grid;
};

class CalcRouteveForm {
 public:
  explicit CalcRouteveForm(const CHxRyutatu& data) : m_data(data) {}
  // The radio that opens checked: 0 (10053), 1 (10054), 2 (10055) for any other mode.
  static int RadioOfMode(int32_t mode) { return mode == 0 ? 0 : mode == 1 ? 1 : 2; }
  int GetRadio() const { return RadioOfMode(m_data.GetRouteVemode()); }
  // OK with the checked radio (0, 1, else 2) as the route velocity mode.
  void OnOK(int radio);
  const CHxRyutatu& GetData() const { return m_data; }

 private:
  CHxRyutatu m_data;
};

}  // namespace dw::methods
