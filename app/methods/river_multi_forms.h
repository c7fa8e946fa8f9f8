#pragma once
// The two storm editors with a table of per-area rows, without a window: the river flow method
// (901, with drainage-area/concentration-time rows used when its check box is on) and the
// combined flow method (903, a storm method per drainage area and one for the maximum area).
// The area grid (CCalcAreaGrid) owns the rows while the dialog is open; OK takes its row list.
#include <cstdint>
#include <string>
#include <vector>

#include "app/methods/calc_dialog_form.h"
#include "entities/method/hx_rainfall.h"

namespace dw::methods {

class CalcRiverForm : public CalcRatioRyutatuForm {
 public:
  CalcRiverForm(const CHxQrriver& copy, std::wstring title);

  // Edits 10001-10004: G, a, m, b.
  std::wstring gText, aText, mText, bText;
  // Check box 10033: the grid and its two buttons are shown only while it is set; its rows
  // are kept and compared on OK either way.
  bool timeByArea = false;
  bool IsGridShown() const { return timeByArea; }
  // The copy's river-time rows, for the grid to start from.
  std::vector<CHxQrrivertime> GetRows() const;

  // OK with the grid's rows in list order (logically deleted ones included): the constants
  // must be numbers and are written at once, as the data exchange does (the list finds such a
  // change by comparison); the duplicate check; the name; the flow-arrival data; then the rows
  // replace the copy's when their live count differs or, row by row in id order, any differs.
  bool OnOK(const std::vector<CHxQrrivertime>& gridRows);
  const CHxQrriver& GetCopy() const { return m_copy; }

 private:
  CHxQrriver m_copy;
};

class CalcMultiForm : public CalcDialogForm {
 public:
  CalcMultiForm(const CHxQrmulti& copy, std::vector<std::wstring> stormNames, std::wstring title);

  // List 10044: the storm names in the given order, the last equal to "qmmaxqrname" selected,
  // else the first (a stale name selects the first).
  const std::vector<std::wstring>& GetStormNames() const { return m_storm; }
  int GetMaxSelection() const { return m_maxSel; }
  void SelectMax(int index);
  // The grid's drop-down list: each storm name followed by a line feed.
  std::wstring GetGridList() const;
  std::vector<CHxQrmultidat> GetRows() const;

  // OK: the duplicate check; the name; then, changed or not, all the grid's rows (logically
  // deleted ones included) and the selected maximum-area method.
  bool OnOK(const std::vector<CHxQrmultidat>& gridRows);
  const CHxQrmulti& GetCopy() const { return m_copy; }

 private:
  CHxQrmulti m_copy;
  std::vector<std::wstring> m_storm;
  int m_maxSel = -1;
};

}  // namespace dw::methods
