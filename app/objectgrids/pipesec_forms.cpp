// The pipe-class and section-group dialogs' rules without their windows.
#include "app/objectgrids/pipesec_forms.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/objectgrids/pipesec_strings.h"
#include "base/text/fold_string.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "entities/base/hx_object.h"

namespace dw::objectgrids {

namespace {

// The whole text, read as the grids read their cells, as a finite number; false for anything else.
bool ReadNumber(const std::wstring& text, double& value) {
  // An empty optional means that the text could not be read as a number. Infinity and NaN are
  // refused as well; NaN matters most, because it compares false with both limits and would slip
  // through the range check in Store.
  const std::optional<double> typed = TypedFieldReal(text);
  if (!typed || !std::isfinite(*typed)) return false;
  // The output is touched only on success, so a caller's starting value of 0 survives a refused
  // text.
  value = *typed;
  return true;
}

}  // namespace

std::wstring FixedDecimalsText(const std::wstring& text, int decimals) {
  // Text that is no number stays as typed, for the store to refuse by name.
  double value = 0;
  if (!ReadNumber(text, value)) return text;
  // With 4 decimals "1.5" becomes "1.5000". Digits beyond the given number are rounded away.
  return FormatW(L"%.*f", decimals, value);
}

void CSectClassForm::Show(const CHxSection& section) {
  shape = section.GetSetype();
  attribute = section.GetSeattib();
  keyword = section.GetSekeyword();
  name = section.GetSename();
  sheetMark = section.GetSesheetmk();
  sheetFile = section.GetSesheetfile();
  drawMark = section.GetSedrawmk();
  drawFile = section.GetSedrawfile();
  sizeText = section.GetSeplanetext();
  // The order must be that of the enum Number, since the index also picks the decimals here and
  // the label, limit and setter in Store.
  const double values[kNumbers] = {section.GetSewdepth(), section.GetSegap(),  section.GetSemincover(),
                                   section.GetSemaxcover(), section.GetSestdv(), section.GetSeminv(),
                                   section.GetSemaxv()};
  // Indexes from kStdV on get 9 decimals and those before it 4, so 0.8 shows as "0.8000" in kGap
  // and as "0.800000000" in kMinV. Store reads these texts back, so they decide the precision that
  // is kept.
  for (int n = 0; n < kNumbers; ++n) numbers[n] = FormatW(L"%.*f", Decimals(static_cast<Number>(n)), values[n]);
  waterCalc = section.GetSewatercaleFlg() != 0;
  slantCalc = section.GetSeslantcaleFlg() != 0;
  // One number carries two switches: 1 is Kutter, 2 is Manning, 3 is both. Any other value leaves
  // both off.
  const int32_t formula = section.GetSecvtype();
  kutter = formula == 1 || formula == 3;
  manning = formula == 2 || formula == 3;
}

// Does all checks before the first setter runs, so a refused form leaves the class as it was. The
// message and field are written only on a refusal, and the first failing number is the one
// reported.
bool CSectClassForm::Store(CHxSection& section, const CHxSectionPtrList& classes, bool isNew, std::wstring& message,
                           int& field) const {
  double values[kNumbers] = {};
  for (int n = 0; n < kNumbers; ++n) {
    const Number number = static_cast<Number>(n);
    // Both limits are allowed values: kGap takes 0 to 1000, the others 0 to 100000. The number is
    // read first, as the comparisons need its value.
    if (!ReadNumber(numbers[n], values[n]) || values[n] < 0 || values[n] > Upper(number)) {
      static const uint32_t labels[kNumbers] = {IDS_PS_L_WATER_DEPTH, IDS_PS_L_GAP,   IDS_PS_L_MIN_COVER,
                                                IDS_PS_L_MAX_COVER,   IDS_PS_L_STD_V, IDS_PS_L_MIN_V,
                                                IDS_PS_L_MAX_V};
      message = LoadPipesecString(labels[n]) + L": " +
                FormatPipesec(IDS_PS_RANGE, {L"0", FormatW(L"%g", Upper(number))});
      field = n;
      return false;
    }
  }
  for (const CHxSection* other : classes) {
    // An existing class is left out by its id, or it would clash with its own keyword. A new one
    // is compared with every live class. Deleted classes do not block a keyword.
    if (other == nullptr || other->IsLogicalDelete() || (!isNew && other->id() == section.id())) continue;
    if (other->GetSekeyword() == keyword) {
      message = LoadPipesecString(IDS_PS_DUP_KEYWORD);
      field = -1;
      return false;
    }
  }
  section.SetSetype(shape);
  section.SetSekeyword(keyword);
  section.SetSename(name);
  section.SetSeattib(attribute);
  section.SetSesheetmk(sheetMark);
  section.SetSesheetfile(sheetFile);
  section.SetSedrawmk(drawMark);
  section.SetSedrawfile(drawFile);
  section.SetSeplanetext(sizeText);
  section.SetSewdepth(values[kWaterDepth]);
  section.SetSegap(values[kGap]);
  section.SetSemincover(values[kMinCover]);
  section.SetSemaxcover(values[kMaxCover]);
  section.SetSewatercaleFlg(waterCalc ? 1 : 0);
  section.SetSeslantcaleFlg(slantCalc ? 1 : 0);
  // The reverse of Show: Kutter adds 1 and Manning adds 2, so both ticked give 3 and none gives 0.
  section.SetSecvtype((kutter ? 1 : 0) | (manning ? 2 : 0));
  section.SetSestdv(values[kStdV]);
  section.SetSeminv(values[kMinV]);
  section.SetSemaxv(values[kMaxV]);
  return true;
}

// Id 0 marks a group that was deleted but still waits in the list, so it is passed over. The
// pointers stay the property of the list and go stale when Delete frees a group.
std::vector<CHxSectGroup*> CSectGroupEditor::Listed() const {
  std::vector<CHxSectGroup*> listed;
  for (CHxSectGroup* group : m_groups)
    if (group != nullptr && group->GetID() != 0) listed.push_back(group);
  // Alphabetically, as the sorted list box shows them: letter case and character width do not
  // decide the place ("a2", "ＡＢ", "Branch", "main"); names alike but for those keep their
  // character order.
  const auto key = [](const CHxSectGroup* group) {
    // When the folding returns 0 the key becomes empty, which puts that name ahead of the others.
    std::wstring folded;
    if (zun_map_string(group->GetSgname().c_str(), 0, 0, folded) == 0) folded.clear();
    return folded;
  };
  std::stable_sort(listed.begin(), listed.end(), [&key](const CHxSectGroup* a, const CHxSectGroup* b) {
    const std::wstring ka = key(a), kb = key(b);
    return ka != kb ? ka < kb : a->GetSgname() < b->GetSgname();
  });
  return listed;
}

// The comparison is exact, so "Main" and "main" may stand side by side although Listed sorts them
// as alike. The edited group is left out, so it may keep its own name.
std::wstring CSectGroupEditor::CheckName(const std::wstring& name, int32_t editedId) const {
  for (const CHxSectGroup* group : m_groups)
    if (group != nullptr && group->GetID() != 0 && group->GetID() != editedId && group->GetSgname() == name)
      return FormatPipesec(IDS_PS_GROUP_DUPLICATED, {name});
  return {};
}

// Groups and ranges draw on one counter: starting from -1, the first group gets -1 and its range
// -2. The negative id later tells Delete that the group was made here. The name is not checked;
// CheckName has to come first.
CHxSectGroup* CSectGroupEditor::Add(const std::wstring& name, const CHxSectGroupRec& rangeTemplate) {
  auto* group = new CHxSectGroup();
  group->SetID(NextId());
  // After the listed ones: with the count alone it would share the last group's order, and
  // deleting it again would lower that group's order too.
  group->SetOrder(static_cast<int32_t>(Listed().size()) + 1);
  group->SetSgname(name);
  // The range starts as a copy of the template, so its id, order, record link and group name are
  // all set anew; otherwise it would still point at the template's record.
  auto* range = new CHxSectGroupRec(rangeTemplate);
  range->SetID(NextId());
  range->SetOrder(1);
  range->SetSectGroupRecObject(nullptr);
  range->SetSrsecgroupname(name);
  group->GetSectGroupRec().push_back(range);
  m_groups.push_back(group);
  return group;
}

bool CSectGroupEditor::Rename(CHxSectGroup* group, const std::wstring& name) {
  if (group == nullptr || group->GetSgname() == name) return false;
  group->SetSgname(name);
  for (CHxSectGroupRec* range : group->GetSectGroupRec()) range->SetSrsecgroupname(name);
  return true;
}

// A group with a negative id is freed with its ranges, so the caller's pointer is dead afterwards.
// A stored one stays in the list with id 0, which lets whoever saves the list see what was
// removed.
bool CSectGroupEditor::Delete(CHxSectGroup* group) {
  if (group == nullptr || Listed().size() <= 1) return false;
  // Read now, because the group may be freed before the orders are closed up.
  const int32_t order = group->GetOrder();
  if (group->GetID() < 0) {
    for (CHxSectGroupRec* range : group->GetSectGroupRec()) delete range;
    group->GetSectGroupRec().clear();
    m_groups.remove(group);
    delete group;
  } else {
    for (CHxSectGroupRec* range : group->GetSectGroupRec()) range->SetID(0);
    group->SetID(0);
  }
  for (CHxSectGroup* other : m_groups)
    if (other->GetID() != 0 && other->GetOrder() >= order) other->SetOrder(other->GetOrder() - 1);
  return true;
}

}  // namespace dw::objectgrids
