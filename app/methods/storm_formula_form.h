#pragma once
// The editors of the storm methods given by one closed formula, without a window: rational
// methods 1-3 (898, 918, 919, chosen by the rational type), the experimental method (899) and
// the linear curve method (900). Each shows its constants and flags and, through the base, the
// coefficient set and the concentration-time block; OK writes only what changed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/methods/calc_dialog_form.h"
#include "entities/method/hx_rainfall.h"

namespace dw::methods {

class CalcUsuiForm : public CalcRatioRyutatuForm {
 public:
  // One constant's edit: its control id, its label (string id) and its text.
  struct Constant {
    int32_t control;
    uint32_t label;
    std::wstring text;
  };

  // The template for the method: 898/918/919 by the rational type (0 when it has none of
  // these: the list does not edit such a method), 899 experimental, 900 linear.
  static int32_t TemplateFor(const CHxQr& method);
  // The working copy (a rational, experimental or linear method with a template).
  CalcUsuiForm(const CHxQr& copy, std::wstring title);

  // The dialog-data name: the class name of the template's editor.
  std::wstring GetDialogDataName() const;
  // The constants in control order, as "%.15g" of the copy's values.
  std::vector<Constant>& GetConstants() { return m_constants; }
  // 898: radios 10053/10054 ("qrtimemode") and check box 10033 ("qrfaiflg"); 899: check box
  // 10033 ("qeignoreflg").
  bool HasTimeMode() const { return GetTemplateId() == 898; }
  bool HasFlag() const { return GetTemplateId() == 898 || GetTemplateId() == 899; }
  int32_t timeMode = 0;
  bool flag = false;

  // OK: every constant a number and the concentration-time block read; the duplicate check;
  // then the name, the set number, each constant changed by more than 1e-10, each flag and the
  // flow-arrival data, each marking the copy edited when it changes. False keeps it open.
  bool OnOK();
  const CHxQr& GetCopy() const { return *m_copy; }

 private:
  struct Field {
    int32_t control;
    uint32_t label;
    std::function<double(const CHxQr&)> get;
    std::function<void(CHxQr&, double)> set;
  };
  std::unique_ptr<CHxQr> m_copy;
  std::vector<Field> m_fields;
  std::vector<Constant> m_constants;
};

}  // namespace dw::methods
