// What every flow-calculation method editor shares without a window: the name, the coefficient set,
// flow arrival.
#include "app/methods/calc_dialog_form.h"

#include <cmath>
#include <cwctype>
#include <optional>

#include "app/methods/method_strings.h"
#include "base/files/message_box.h"
#include "base/text/format.h"
#include "base/text/number_text.h"

namespace dw::methods {

bool ReadNumberField(const std::wstring& text, uint32_t labelId, double* value) {
  // The whole text, read as the grids read their cells (full-width digits taken, a comma or an
  // exponent refused).
  const std::optional<double> typed = TypedFieldReal(text);
  // Infinity and NaN are refused along with text that is no number. On refusal the caller's value
  // stays untouched.
  if (!typed || !std::isfinite(*typed)) {
    ShowMessage(FormatMethodString(IDS_NOT_A_NUMBER, LoadMethodString(labelId)), {}, MB_OK | MB_ICONWARNING);
    return false;
  }
  *value = *typed;
  return true;
}

// Searching backwards makes the last duplicate win: in {A, B, A} the name A gives 2. An unknown
// name in the same list gives 0.
int SelectByName(const std::vector<std::wstring>& names, const std::wstring& name) {
  for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i)
    if (names[i] == name) return i;
  return names.empty() ? -1 : 0;
}

std::wstring FormatSetValue(double value) { return FormatW(L"%f", value); }

// ---- CalcDialogForm

bool CalcDialogForm::CheckDuplicateName() const {
  for (const std::wstring& other : m_otherNames) {
    if (other != m_name) continue;
    FocusName();
    const std::wstring kind = LoadMethodString(IDS_PROCESS_NAME);
    ShowMessage(FormatMethodString(IDS_DUPLICATE, kind), {}, MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

// The name-changed flag is not cleared again, so it stays set even if a later call finds the names
// equal.
void CalcDialogForm::ApplyName(CHxCalc& copy) {
  if (m_name == copy.GetName()) return;
  copy.SetName(m_name);
  copy.SetEditFlg(true);
  m_nameChanged = true;
}

// ---- CalcRatioForm

const CHxRatioset* CalcRatioForm::FindSet(int32_t number) const {
  // The returned pointer leads into m_sets and holds only until SetRatiosets replaces the vector.
  for (const CHxRatioset& set : m_sets)
    if (set.GetNumber() == number) return &set;
  return nullptr;
}

bool CalcRatioForm::Open() {
  if (const CHxRatioset* set = FindSet(m_ratioNumber)) OnRatiosetChanged(*set);
  // The items are rebuilt from nothing, so opening twice does not double them. The selection stays
  // -1 when no set has the method's number.
  m_items.clear();
  m_selection = -1;
  for (const CHxRatioset& set : m_sets) {
    RatioItem item;
    item.number = set.GetNumber();
    // A set without a comment falls back to its number, for example "3", so that no entry is
    // blank.
    item.text = m_displayComment && !set.GetComment().empty() ? set.GetComment() : FormatW(L"%d", item.number);
    m_items.push_back(std::move(item));
  }
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    if (m_items[i].number == m_ratioNumber) {
      m_selection = static_cast<int>(i);
      // The first match wins when numbers repeat, as it does in FindSet, so the selected entry and
      // the values shown belong to the same set.
      break;
    }
  }
  return IsNameReadOnly();
}

void CalcRatioForm::SelectItem(int index) {
  if (index < 0 || index >= static_cast<int>(m_items.size())) return;
  m_selection = index;
  // An item numbered -1 can be selected, but the method keeps its previous set number and the
  // values shown do not change.
  if (m_items[index].number == -1) return;
  m_ratioNumber = m_items[index].number;
  if (const CHxRatioset* set = FindSet(m_ratioNumber)) OnRatiosetChanged(*set);
}

// ---- CalcRatioRyutatuForm

CalcRatioRyutatuForm::CalcRatioRyutatuForm(int32_t templateId, const CHxRyutatu& data, int32_t ratioNumber,
                                           std::wstring name, std::wstring title)
    : CalcRatioForm(templateId, ratioNumber, std::move(name), std::move(title)), m_data(data) {
  m_mode = m_data.GetArrtime();
  // Up to 15 significant digits without trailing zeros: 2.5 reads "2.5", where FormatSetValue
  // would give "2.500000".
  m_inflowText = FormatW(L"%.15g", m_data.GetTimein());
}

std::vector<std::wstring> CalcRatioRyutatuForm::ModeTexts() {
  std::vector<std::wstring> texts;
  // The five texts must have consecutive ids in mode order, since the mode number is the offset
  // from the first.
  for (uint32_t i = 0; i < 5; ++i) texts.push_back(LoadMethodString(IDS_ARRIVAL_MODE_FIRST + i));
  return texts;
}

void CalcRatioRyutatuForm::SetMode(int32_t mode) {
  if (mode >= 0 && mode <= 4) m_mode = mode;
}

bool CalcRatioRyutatuForm::ReadControls() {
  double time = 0;
  // The time is checked before anything is stored, so a refused field leaves both the mode and the
  // time in m_data as they were.
  if (!ReadNumberField(m_inflowText, IDS_INFLOW_TIME, &time)) return false;
  m_data.SetArrtime(m_mode);
  m_data.SetTimein(time);
  return true;
}

void CalcRatioRyutatuForm::OnRatiosetChanged(const CHxRatioset& set) { m_runoffText = FormatSetValue(set.GetRainratio()); }

}  // namespace dw::methods
