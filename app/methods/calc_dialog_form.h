#pragma once
// The rules every flow-calculation method editor shares, without a window: the method's name
// with its duplicate check and the name-changed flag (CCalcDialog's part), the choice of the
// standard coefficient set (CCalcRatioDialog's) and the flow-arrival block of the storm
// editors (CCalcRatioRyutatuDialog's). The window layer shows these values in its controls and
// calls the operations below from its handlers; message boxes go through the user interface
// in force, so tests answer them with a script.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "entities/method/hx_rainfall.h"
#include "entities/method/hx_sewage.h"

namespace dw::methods {

// Reads a field's text as a number (C locale, surrounding blanks allowed); on failure shows
// "Enter a number for <label>." and returns false.
bool ReadNumberField(const std::wstring& text, uint32_t labelId, double* value);
// The list entry a stored name selects: the last equal to it, else the first (-1 for none).
int SelectByName(const std::vector<std::wstring>& names, const std::wstring& name);
// A double as the editors show it: "%f" in the C locale.
std::wstring FormatSetValue(double value);

class CalcDialogForm {
 public:
  CalcDialogForm(int32_t templateId, std::wstring name, std::wstring title)
      : m_templateId(templateId), m_name(std::move(name)), m_title(std::move(title)) {}
  virtual ~CalcDialogForm() = default;

  int32_t GetTemplateId() const { return m_templateId; }
  // The text of name edit 10000.
  const std::wstring& GetName() const { return m_name; }
  void SetName(std::wstring name) { m_name = std::move(name); }
  // Empty: the template's caption stays.
  const std::wstring& GetTitle() const { return m_title; }
  // Set by the method list for a method being added: the name edit is read-only.
  bool IsNameReadOnly() const { return m_readOnlyName; }
  void SetNameReadOnly(bool on) { m_readOnlyName = on; }
  // The names the method must not take.
  void SetOtherNames(std::vector<std::wstring> names) { m_otherNames = std::move(names); }
  const std::vector<std::wstring>& GetOtherNames() const { return m_otherNames; }
  bool IsNameChanged() const { return m_nameChanged; }
  // Called when a check refuses the name: the window selects the edit's text and focuses it.
  void SetNameFocusHook(std::function<void()> hook) { m_focusName = std::move(hook); }

  // True when no other name equals the name (exact, case-sensitive); else message 2184 with
  // "Process name" (error icon), the name edit focused, false.
  bool CheckDuplicateName() const;
  // When the name differs from the copy's: sets it, marks the copy edited and sets the
  // name-changed flag.
  void ApplyName(CHxCalc& copy);

 protected:
  void FocusName() const {
    if (m_focusName) m_focusName();
  }

 private:
  int32_t m_templateId;
  std::wstring m_name;
  std::wstring m_title;
  bool m_readOnlyName = false;
  std::vector<std::wstring> m_otherNames;
  bool m_nameChanged = false;
  std::function<void()> m_focusName;
};

// One entry of coefficient-set combo 10794: its text and its item data (the set's number).
struct RatioItem {
  std::wstring text;
  int32_t number = 0;
};

class CalcRatioForm : public CalcDialogForm {
 public:
  CalcRatioForm(int32_t templateId, int32_t ratioNumber, std::wstring name, std::wstring title)
      : CalcDialogForm(templateId, std::move(name), std::move(title)), m_ratioNumber(ratioNumber) {}

  // Every coefficient set of the store in the store's order; set before Open.
  void SetRatiosets(std::vector<CHxRatioset> sets) { m_sets = std::move(sets); }
  // The grid setting "Display ratioset comment".
  void SetDisplayComment(bool on) { m_displayComment = on; }
  bool IsDisplayComment() const { return m_displayComment; }

  // The opening: the hook for the method's set (when one has its number), the combo's items
  // and the first item with the method's number selected. True when the focus belongs in the
  // combo (a method being added).
  bool Open();
  const std::vector<RatioItem>& GetItems() const { return m_items; }
  int GetSelection() const { return m_selection; }
  // The person chose an item (CBN_SELENDOK): nothing for no selection or data -1; else the
  // number becomes the item's and the hook shows that set.
  void SelectItem(int index);
  int32_t GetRatioNumber() const { return m_ratioNumber; }

  // Shows the chosen set's values in the heir's controls.
  virtual void OnRatiosetChanged(const CHxRatioset& set) = 0;

 protected:
  const CHxRatioset* FindSet(int32_t number) const;

 private:
  int32_t m_ratioNumber;
  std::vector<CHxRatioset> m_sets;
  bool m_displayComment = true;
  std::vector<RatioItem> m_items;
  int m_selection = -1;
};

class CalcAreasupveForm;
class CalcRouteveForm;

// The flow-arrival block of the storm editors.
class CalcRatioRyutatuForm : public CalcRatioForm {
 public:
  CalcRatioRyutatuForm(int32_t templateId, const CHxRyutatu& data, int32_t ratioNumber, std::wstring name,
                       std::wstring title);

  // The five arrival-time mode texts of combo 10795, in mode order.
  static std::vector<std::wstring> ModeTexts();
  int32_t GetMode() const { return m_mode; }
  // Combo 10795's selection (0-4; other values are not taken).
  void SetMode(int32_t mode);
  // Edit 10621.
  const std::wstring& GetInflowTimeText() const { return m_inflowText; }
  void SetInflowTimeText(std::wstring text) { m_inflowText = std::move(text); }
  // Static 10796: the chosen set's rain runoff ratio.
  const std::wstring& GetRunoffText() const { return m_runoffText; }
  // "Flow velocity per route..." (10466) only in mode 0.
  bool IsRouteVelocityEnabled() const { return m_mode == 0; }

  // Reads the mode and the inflow time into the data copy; false (with the field's message)
  // when the time is no number.
  bool ReadControls();
  const CHxRyutatu& GetData() const { return m_data; }
  // The sub-dialogs: each works on its own copy of the data; on OK the copy replaces ours.
  void TakeAssumedVelocity(const CHxRyutatu& data) { m_data = data; }
  void TakeRouteVelocity(const CHxRyutatu& data) { m_data = data; }

  void OnRatiosetChanged(const CHxRatioset& set) override;

 private:
  CHxRyutatu m_data;
  int32_t m_mode = 0;
  std::wstring m_inflowText;
  std::wstring m_runoffText;
};

}  // namespace dw::methods
