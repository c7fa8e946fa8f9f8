// The river flow and combined flow storm editors without a window, with their per-area rows.
#include "app/methods/river_multi_forms.h"

#include <algorithm>

#include "app/methods/method_strings.h"
#include "base/text/format.h"

namespace dw::methods {

// ---- CalcRiverForm

CalcRiverForm::CalcRiverForm(const CHxQrriver& copy, std::wstring title)
    : CalcRatioRyutatuForm(901, copy.GetRyutatu(), copy.GetRatiosetnum(), copy.GetName(), std::move(title)),
      m_copy(copy) {
  // Fifteen significant digits give a typed decimal back as it was typed: a stored 0.1 shows as
  // 0.1, where seventeen digits would show 0.10000000000000001.
  gText = FormatW(L"%.15g", copy.GetQvriverg());
  aText = FormatW(L"%.15g", copy.GetQvrivera());
  mText = FormatW(L"%.15g", copy.GetQvriverm());
  bText = FormatW(L"%.15g", copy.GetQvriverb());
  timeByArea = copy.GetQvtimeflg() != 0;
}

std::vector<CHxQrrivertime> CalcRiverForm::GetRows() const {
  std::vector<CHxQrrivertime> rows;
  m_copy.GetQrrivertime(rows);
  return rows;
}

bool CalcRiverForm::OnOK(const std::vector<CHxQrrivertime>& gridRows) {
  double g = 0, a = 0, m = 0, b = 0;
  // The chain stops at the first field that is no number, so the fields after it are not read. All
  // four constants go to locals first, so a failure here leaves the copy as it was.
  if (!ReadNumberField(gText, IDS_CONST_G, &g) || !ReadNumberField(aText, IDS_CONST_A_LOWER, &a) ||
      !ReadNumberField(mText, IDS_CONST_M, &m) || !ReadNumberField(bText, IDS_CONST_B, &b) || !ReadControls())
    return false;
  m_copy.SetRatiosetnum(GetRatioNumber());
  m_copy.SetQvriverg(g);
  m_copy.SetQvriverm(m);
  m_copy.SetQvrivera(a);
  m_copy.SetQvriverb(b);
  m_copy.SetQvtimeflg(timeByArea ? 1 : 0);
  if (!CheckDuplicateName()) return false;
  ApplyName(m_copy);
  if (!(GetData() == m_copy.GetRyutatu())) {
    m_copy.SetRyutatu(GetData());
    m_copy.SetEditFlg(true);
  }

  std::vector<CHxQrrivertime> stored;
  m_copy.GetQrrivertime(stored);
  const auto live = static_cast<std::size_t>(
      std::count_if(gridRows.begin(), gridRows.end(), [](const CHxQrrivertime& r) { return !r.IsLogicalDelete(); }));
  bool replace = live != stored.size();
  if (!replace) {
    // Same count: compare in id order, so that a stored row deleted and a new one added still
    // differ.
    std::vector<CHxQrrivertime> collected(gridRows.begin(), gridRows.begin() + static_cast<std::ptrdiff_t>(live));
    auto byId = [](const CHxQrrivertime& l, const CHxQrrivertime& r) { return l.id() < r.id(); };
    // A stable sort keeps rows that share an id in their list order, so such rows are still
    // compared pairwise in the order they were given.
    std::stable_sort(collected.begin(), collected.end(), byId);
    std::stable_sort(stored.begin(), stored.end(), byId);
    // The loop ends at the first differing pair, as one difference is enough to replace the whole
    // set.
    for (std::size_t i = 0; i < live && !replace; ++i)
      replace = collected[i].id() != stored[i].id() || collected[i].IsEqual(&stored[i]) == 0;
  }
  if (replace) {
    m_copy.SetQrrivertime(gridRows);
    m_copy.SetEditFlg(true);
  }
  return true;
}

// ---- CalcMultiForm

CalcMultiForm::CalcMultiForm(const CHxQrmulti& copy, std::vector<std::wstring> stormNames, std::wstring title)
    : CalcDialogForm(903, copy.GetName(), std::move(title)), m_copy(copy), m_storm(std::move(stormNames)) {
  m_maxSel = SelectByName(m_storm, copy.GetQmmaxqrname());
}

void CalcMultiForm::SelectMax(int index) {
  // An index outside the list is ignored and the earlier selection stays. With three names 0 to 2
  // are taken, while -1 and 3 change nothing.
  if (index >= 0 && index < static_cast<int>(m_storm.size())) m_maxSel = index;
}

std::wstring CalcMultiForm::GetGridList() const {
  std::wstring list;
  // The line feed ends each name and does not merely separate them: names A and B give "A\nB\n",
  // and no names give an empty text.
  for (const std::wstring& name : m_storm) list += name + L"\n";
  return list;
}

std::vector<CHxQrmultidat> CalcMultiForm::GetRows() const {
  std::vector<CHxQrmultidat> rows;
  m_copy.GetQrmultidat(rows);
  return rows;
}

bool CalcMultiForm::OnOK(const std::vector<CHxQrmultidat>& gridRows) {
  // The check comes before the first write, so a refused name leaves the name, the rows and the
  // maximum-area method of the copy unchanged.
  if (!CheckDuplicateName()) return false;
  ApplyName(m_copy);
  m_copy.SetQrmultidat(gridRows);
  // The sign is tested before the cast, because -1 as a size_t would index far past the end of the
  // list. Without a selection an empty name is stored.
  m_copy.SetQmmaxqrname(m_maxSel >= 0 ? m_storm[static_cast<std::size_t>(m_maxSel)] : std::wstring());
  return true;
}

}  // namespace dw::methods
