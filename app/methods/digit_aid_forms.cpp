// The calculated digits and the subsidy auto settings dialogs without a window.
#include "app/methods/digit_aid_forms.h"

#include <cwctype>

#include "app/methods/calc_dialog_form.h"
#include "app/methods/method_strings.h"
#include "base/files/message_box.h"
#include "base/text/format.h"

namespace dw::methods {

namespace {

constexpr int32_t kSlopeDigitsEdit = 10183;
constexpr int32_t kPipeSizeEdit = 10617;
constexpr int32_t kOutflowEdit = 10618;
constexpr int32_t kAreaEdit = 10620;

// A whole number written with digits only (blanks around allowed); false otherwise.
bool ReadWholeNumber(const std::wstring& text, long* value) {
  // The range [first, last) shrinks from both ends. For a blank text the first loop runs to the
  // end, so first equals last and the text is refused below.
  std::size_t first = 0, last = text.size();
  while (first < last && std::iswspace(text[first])) ++first;
  while (last > first && std::iswspace(text[last - 1])) --last;
  // Nine digits at most keep the value at 999999999 or less, which fits a 32-bit long, so the loop
  // below cannot overflow. Leading zeros count towards the nine.
  if (first == last || last - first > 9) return false;
  long parsed = 0;
  for (std::size_t i = first; i < last; ++i) {
    // A sign is refused here too, so the result is never negative and callers test the upper bound
    // alone.
    if (text[i] < L'0' || text[i] > L'9') return false;
    parsed = parsed * 10 + (text[i] - L'0');
  }
  *value = parsed;
  return true;
}

}  // namespace

CalcFigForm::CalcFigForm(const CHxCalcFig& holder) : m_holder(holder) {
  slopeDigitsText = FormatW(L"%d", holder.GetCfslfig());
  const int32_t mode = holder.GetCfslmode();
  slopeRounding = mode >= 0 && mode < 6 ? mode : -1;
}

std::vector<std::wstring> CalcFigForm::SlopeRoundingTexts() {
  std::vector<std::wstring> texts;
  std::wstring item;
  for (wchar_t c : LoadMethodString(IDS_SLOPE_ROUNDINGS)) {
    if (c == L'\n') {
      texts.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  // Only a list text without a closing line break leaves an item here; with one, no blank entry is
  // added.
  if (!item.empty()) texts.push_back(item);
  return texts;
}

void CalcFigForm::Spin(int step) {
  long value = 0;
  // An unreadable text or one above 10 counts as 0, so a step up from "abc" gives 1 and a step
  // down gives 10.
  if (!ReadWholeNumber(slopeDigitsText, &value) || value > kMaxSlopeDigits) value = 0;
  long next = value + step;
  if (next > kMaxSlopeDigits) next = 0;
  if (next < 0) next = kMaxSlopeDigits;
  slopeDigitsText = FormatW(L"%ld", next);
}

bool CalcFigForm::OnOK(const std::vector<CHxCmnFig>& gridItems) {
  long digits = 0;
  // The check comes before the first setter, so a refused OK leaves the holder copy as it was.
  if (!ReadWholeNumber(slopeDigitsText, &digits) || digits > kMaxSlopeDigits) {
    if (m_focus) m_focus(kSlopeDigitsEdit);
    ShowMessage(FormatMethodString(IDS_RANGE, LoadMethodString(IDS_SLOPE), L"0", FormatW(L"%d", kMaxSlopeDigits)), {},
                MB_OK | MB_ICONWARNING);
    return false;
  }
  m_holder.SetCfslfig(static_cast<int32_t>(digits));
  m_holder.SetCfslmode(slopeRounding >= 0 && slopeRounding < 6 ? slopeRounding : -1);
  m_holder.GetvecFig() = gridItems;
  return true;
}

AidParamForm::AidParamForm(const CHxAidData& data) : m_data(data) {
  aidFlag = data.GetAidFlag();
  inAreaFlag = data.GetAidInAreaFlag();
  pipeSizeText = FormatSetValue(data.GetAidFai());
  outflowText = FormatSetValue(data.GetAidQr());
  areaText = FormatSetValue(data.GetAidArea());
}

bool AidParamForm::OnOK() {
  struct Field {
    const std::wstring* text;
    uint32_t label;
    int32_t control;
    double value;
  };
  // The order here is both the order of the checks and the index order of the setters below;
  // moving an entry means changing both.
  Field fields[] = {{&areaText, IDS_AREA_CRITERIA, kAreaEdit, 0.0},
                    {&pipeSizeText, IDS_PIPE_SIZE_CRITERIA, kPipeSizeEdit, 0.0},
                    {&outflowText, IDS_OUTFLOW_CRITERIA, kOutflowEdit, 0.0}};
  for (Field& field : fields) {
    bool ok = false;
    if (ReadNumberField(*field.text, field.label, &field.value)) {
      // A NaN fails both comparisons and is refused like a value out of range.
      ok = field.value >= 0.0 && field.value <= kMaxThreshold;
      if (!ok)
        ShowMessage(FormatMethodString(IDS_RANGE, LoadMethodString(field.label), L"0", L"10000"), {},
                    MB_OK | MB_ICONWARNING);
    }
    if (!ok) {
      if (m_focus) m_focus(field.control);
      return false;
    }
  }
  // Reached only when all three thresholds passed, so the copy never holds a partial set.
  m_data.SetAidFlag(aidFlag);
  m_data.SetAidInAreaFlag(inAreaFlag);
  m_data.SetAidArea(fields[0].value);
  m_data.SetAidFai(fields[1].value);
  m_data.SetAidQr(fields[2].value);
  return true;
}

}  // namespace dw::methods
