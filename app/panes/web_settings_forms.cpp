// The web setting dialogs without their windows: what they show, how controls enable, what OK
// writes.
#include "app/panes/web_settings_forms.h"

#include <algorithm>
#include <cwctype>

#include "keeper/store/object_manager.h"

namespace dw {

namespace {

// Each form that works on a web record copies its attributes into plain members in Load, changes
// only those members while the controls are used, and writes them back in Save. Load has to run
// before Save, because Save writes the members whether or not they were ever read. A web is looked
// up anew by id in both steps; an id of zero or less gives null without asking the store, and a
// null web ends the step before anything is read or written. The export form at the end needs no
// store and works on a list of names alone.
const CWeb* FormWeb(const CObjectManager& store, int32_t webId) {
  return webId > 0 ? const_cast<CObjectManager&>(store).GetWebObjectOriginal(webId) : nullptr;
}
CWeb* FormWeb(CObjectManager& store, int32_t webId) {
  return webId > 0 ? store.GetWebObjectOriginal(webId) : nullptr;
}

// Decimals of every double written here: 3.25 is stored as 3.2500000000000.
constexpr int32_t kFormDigits = 13;

// Compares character by character after the length check, which keeps the index inside the text.
// An empty start matches every text.
bool StartsWithNoCase(const std::wstring& text, const std::wstring& start) {
  if (start.size() > text.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (std::towlower(text[i]) != std::towlower(start[i])) return false;
  return true;
}

// The entry must begin with the stored name, not the other way round: "BR" finds "Branch", but
// "Branch2" does not and falls back to entry 0. An empty stored name also gives entry 0, and -1
// comes back only for an empty list.
int SelectByPrefix(const std::vector<std::wstring>& list, const std::wstring& stored) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (StartsWithNoCase(list[i], stored)) return static_cast<int>(i);
  return list.empty() ? -1 : 0;
}

// The position is the list number shared by kListSizes, m_stored, m_selection and m_touched, so
// the order must stay the same in all of them.
constexpr const wchar_t* kStepKeys[4] = {L"invpos", L"seinvway", L"esinvway", L"steppos"};
// Indexed by Flag, from kAutoFullV to kMholeDepTip in the order of the enum. kPipeBase and kIncrQ2
// come after these because they are stored as numbers under their own keys.
constexpr const wchar_t* kOtherKeys[] = {L"autofullvflg", L"routevroundflg", L"routesecflg", L"routeslant",
                                         L"divconveyflg", L"pressurepipeavoidingflg", L"mholetypeflg",
                                         L"mholedepthflg", L"mholedeptipflg"};
// Indexed by kind: 0 junction, 1 intermediate.
constexpr const wchar_t* kClassKeys[2] = {L"wbmhmmode", L"wbmhsmode"};

}  // namespace

// ---- 883 ----

void CWebTolerateForm::Load(const CObjectManager& store, int32_t webId) {
  const CWeb* web = FormWeb(store, webId);
  if (web == nullptr) return;
  stdv = web->GetSubAttributeDouble(L"wbstdv", 0);
  minv = web->GetSubAttributeDouble(L"wbminv", 0);
  maxv = web->GetSubAttributeDouble(L"wbmaxv", 0);
  maxCoverMain = web->GetSubAttributeDouble(L"wbmaxcovermain", 0);
  maxCoverSub = web->GetSubAttributeDouble(L"wbmaxcoversub", 0);
}

void CWebTolerateForm::Save(CObjectManager& store, int32_t webId) const {
  CWeb* web = FormWeb(store, webId);
  if (web == nullptr) return;
  web->WriteSubAttributeDouble(L"wbstdv", stdv, kFormDigits);
  web->WriteSubAttributeDouble(L"wbminv", minv, kFormDigits);
  web->WriteSubAttributeDouble(L"wbmaxv", maxv, kFormDigits);
  web->WriteSubAttributeDouble(L"wbmaxcovermain", maxCoverMain, kFormDigits);
  web->WriteSubAttributeDouble(L"wbmaxcoversub", maxCoverSub, kFormDigits);
}

// ---- 887 ----

void CWebSectGroupForm::Load(const CObjectManager& store, int32_t webId) {
  const CWeb* web = FormWeb(store, webId);
  if (web == nullptr) return;
  StringArray names;
  store.GetSectGroupNameList(names);
  // The selections are indexes into this copy, so it must be filled before they are sought, and
  // Save takes the names from it rather than from the store.
  groups.assign(names.begin(), names.end());
  main = SelectByPrefix(groups, web->GetSubAttribute(L"wbsecgroupnamemain"));
  sub = SelectByPrefix(groups, web->GetSubAttribute(L"wbsecgroupnamesub"));
}

void CWebSectGroupForm::Save(CObjectManager& store, int32_t webId) const {
  CWeb* web = FormWeb(store, webId);
  if (web == nullptr) return;
  // An index outside the list, such as the -1 of an empty list, gives an empty name.
  const auto text = [this](int index) {
    return index >= 0 && index < static_cast<int>(groups.size()) ? groups[static_cast<std::size_t>(index)] : std::wstring();
  };
  // The whole name of the entry is written, so a stored "BR" that selected "Branch" becomes
  // "Branch" on OK even if nothing was picked.
  web->WriteSubAttribute(L"wbsecgroupnamemain", text(main));
  web->WriteSubAttribute(L"wbsecgroupnamesub", text(sub));
}

// ---- 884 ----

void CWebStepForm::Load(const CObjectManager& store, int32_t webId) {
  const CWeb* web = FormWeb(store, webId);
  if (web == nullptr) return;
  for (int i = 0; i < 3; ++i) m_stored[i] = web->GetSubAttributeInt(kStepKeys[i], 0);
  m_stored[3] = web->GetSubAttributeInt(kStepKeys[3], 0);
  // A stored 9 in a list of four shows entry 3 and a stored -2 shows entry 0; m_stored keeps the
  // raw number for Save.
  for (int i = 0; i < 4; ++i) m_selection[i] = std::clamp(m_stored[i], 0, kListSizes[i] - 1);
  // The step position counts only where the bottom level is sought at the manhole edge.
  if (m_selection[0] == 0) {
    m_selection[3] = 0;
    // Without this mark Save would write a stored position outside the list, say 7, back in place
    // of the 0 that is shown.
    m_touched[3] = true;
  }
  // Taken after the reset above, so a position that was just cleared also drops both stored
  // checks.
  const bool steps = m_selection[3] != 0;
  m_roundUp = steps && web->GetSubAttributeInt(L"steproundupflg", 0) != 0;
  m_dropPipeSteps = steps && web->GetSubAttributeInt(L"subsecstepinflg", 0) != 0;
  ApplyRules();
}

// The position is cleared before the checks are looked at, so one pass is enough: choosing entry 0
// in list 0 while the position is 2 sets the position to 0 and then both checks to false.
void CWebStepForm::ApplyRules() {
  if (m_selection[0] == 0 && m_selection[3] != 0) {
    m_selection[3] = 0;
    m_touched[3] = true;
  }
  if (m_selection[3] == 0) m_roundUp = m_dropPipeSteps = false;
}

// A list or index out of range, or a step position while that list is disabled, is ignored and
// changes nothing.
void CWebStepForm::Select(int list, int index) {
  if (list < 0 || list > 3 || index < 0 || index >= kListSizes[list]) return;
  if (list == 3 && !StepPositionEnabled()) return;
  m_selection[list] = index;
  // Set even when the entry already shown is picked again; a stored 9 shown as entry 3 is then
  // saved as 3.
  m_touched[list] = true;
  ApplyRules();
}

// Ignored while the step position is 0, which keeps the rule that both checks are off without
// steps.
void CWebStepForm::SetRoundUp(bool on) {
  if (StepChecksEnabled()) m_roundUp = on;
}

void CWebStepForm::SetDropPipeSteps(bool on) {
  if (StepChecksEnabled()) m_dropPipeSteps = on;
}

void CWebStepForm::Save(CObjectManager& store, int32_t webId) const {
  CWeb* web = FormWeb(store, webId);
  if (web == nullptr) return;
  for (int i = 0; i < 4; ++i) {
    const bool outside = m_stored[i] < 0 || m_stored[i] >= kListSizes[i];
    // Only a value outside its list that nobody touched goes back raw: 9 stays 9. In all other
    // cases the shown entry is written.
    web->WriteSubAttributeInt(kStepKeys[i], outside && !m_touched[i] ? m_stored[i] : m_selection[i]);
  }
  web->WriteSubAttribute(L"steproundupflg", m_roundUp ? L"1" : L"0");
  web->WriteSubAttribute(L"subsecstepinflg", m_dropPipeSteps ? L"1" : L"0");
}

// ---- 885 ----

void CWebMainLineAutoForm::Load(const CObjectManager& store, int32_t webId) {
  const CWeb* web = FormWeb(store, webId);
  if (web == nullptr) return;
  const int32_t choice = web->GetSubAttributeInt(L"mainsewerflg", 0);
  // 5 stands for radio 1 with the area check and 6 for radio 2 with it; Save packs them again by
  // adding 4.
  m_includeArea = choice == 5 || choice == 6;
  // A stored choice outside 0-6 shows as no automatic decision.
  m_radio = choice == 5 ? 1 : choice == 6 ? 2 : choice >= 0 && choice <= 4 ? choice : 0;
  // One member serves three attributes, and the radio decides which is read. Radios 1 and 2 share
  // the area.
  switch (m_radio) {
    case 1:
    case 2: m_value = web->GetSubAttributeDouble(L"mainsewerarea", 0); break;
    case 3: m_value = web->GetSubAttributeDouble(L"mainsewerqr", 0); break;
    case 4: m_value = web->GetSubAttributeDouble(L"mainsewerhouse", 0); break;
    default: m_value = 0;
  }
}

// The area check is left alone, so going from radio 1 to 3 and back finds it as it was.
void CWebMainLineAutoForm::Choose(int radio) {
  if (radio >= 0 && radio <= 4) m_radio = radio;
}

uint32_t CWebMainLineAutoForm::UnitString() const {
  switch (m_radio) {
    case 1:
    case 2: return 3307;
    case 3: return 3305;
    case 4: return 3308;
    default: return 0;
  }
}

void CWebMainLineAutoForm::Save(CObjectManager& store, int32_t webId) const {
  CWeb* web = FormWeb(store, webId);
  if (web == nullptr) return;
  // Radio 0 has no key, so no number is written then; the attributes of the radios not chosen keep
  // their stored values.
  const wchar_t* key = m_radio == 1 || m_radio == 2 ? L"mainsewerarea" : m_radio == 3 ? L"mainsewerqr"
                     : m_radio == 4               ? L"mainsewerhouse"
                                                  : nullptr;
  if (key != nullptr) web->WriteSubAttributeDouble(key, m_value, kFormDigits);
  // Radio 2 with the check gives 6, while radio 3 stays 3 even if the check is still set from
  // before.
  int choice = m_radio;
  // The check mark counts only where it is enabled.
  if (m_includeArea && (m_radio == 1 || m_radio == 2)) choice += 4;
  web->WriteSubAttributeInt(L"mainsewerflg", choice);
}

// ---- 886 ----

void CWebOtherSetForm::Load(const CObjectManager& store, int32_t webId) {
  const CWeb* web = FormWeb(store, webId);
  if (web == nullptr) return;
  for (int i = 0; i <= kMholeDepTip; ++i) m_flags[i] = web->GetSubAttributeBool(kOtherKeys[i], false);
  if (!m_flags[kMholeDepth]) m_flags[kMholeDepTip] = false;
  m_flags[kPipeBase] = web->GetSubAttributeInt(L"pipebasedefine", 0) == 1;
  m_flags[kIncrQ2] = web->GetSubAttributeInt(L"wbincrq2flg", 0) != 0;
  for (int kind = 0; kind < 2; ++kind) {
    // 10 means both boxes. Any other number than 0, 1 or 10 leaves both clear, and Save then skips
    // the key, so the stored number survives.
    const int32_t mode = web->GetSubAttributeInt(kClassKeys[kind], 0);
    m_class[kind][0] = mode == 0 || mode == 10;
    m_class[kind][1] = mode == 1 || mode == 10;
  }
  IdList routes;
  IdList spans;
  CObjectManager& s = const_cast<CObjectManager&>(store);
  // The ratio shown is that of the first span of the first route; without a route or span the
  // member keeps its value, 1.0 in a new form.
  if (s.GetRouteIdList(webId, routes) && !routes.empty() && s.GetSpanIdList(routes.front(), spans) && !spans.empty()) {
    if (const CSpan* span = s.GetSpanObjectOriginal(spans.front())) m_ratio = span->GetSubAttributeDouble(L"spincrq2val", 1.0);
  }
}

void CWebOtherSetForm::Set(Flag flag, bool on) {
  if (flag == kMholeDepTip && !m_flags[kMholeDepth]) return;
  m_flags[flag] = on;
  // The tip depends on the depth flag, so it goes off together with it and does not come back when
  // depth is switched on again.
  if (flag == kMholeDepth && !on) m_flags[kMholeDepTip] = false;
}

void CWebOtherSetForm::SetClassBox(int kind, int box, bool on) {
  if (kind < 0 || kind > 1 || box < 0 || box > 1 || !ClassEnabled()) return;
  m_class[kind][box] = on;
  // With only box 0 checked, unchecking it leaves both clear for a moment and then checks box 1.
  if (!m_class[kind][0] && !m_class[kind][1]) m_class[kind][1 - box] = true;
}

void CWebOtherSetForm::Save(CObjectManager& store, int32_t webId) const {
  CWeb* web = FormWeb(store, webId);
  if (web == nullptr) return;
  for (int i = 0; i <= kMholeDepTip; ++i) web->WriteSubAttributeBool(kOtherKeys[i], m_flags[i]);
  web->WriteSubAttribute(L"pipebasedefine", m_flags[kPipeBase] ? L"1" : L"0");
  for (int kind = 0; kind < 2; ++kind) {
    const bool diameter = m_class[kind][0];
    const bool depth = m_class[kind][1];
    if (diameter || depth) web->WriteSubAttribute(kClassKeys[kind], diameter && depth ? L"10" : diameter ? L"0" : L"1");
  }
  // On is written as 2, though Load takes any number but 0 as on.
  web->WriteSubAttribute(L"wbincrq2flg", m_flags[kIncrQ2] ? L"2" : L"0");
  RecordPtrList<CSpan> spans;
  // One ratio goes to all spans of the web, replacing values that differed from the first span's.
  if (store.GetSpanObjectListFromWeb(webId, spans))
    for (CSpan* span : spans) span->WriteSubAttributeDouble(L"spincrq2val", m_ratio, kFormDigits);
}

// ---- 882 ----

CWebExportSelectForm::CWebExportSelectForm(std::vector<std::wstring> webNames) : names(std::move(webNames)) {
  // Sorted by character code, so capitals come before small letters. The selection is an index
  // into the sorted list and is set after the sort.
  std::stable_sort(names.begin(), names.end());
  selection = names.empty() ? -1 : 0;
}

bool CWebExportSelectForm::Accept(std::wstring& chosen, int& outputSections, int& outputManholes) const {
  // Tested before the first output is assigned, so a refusal leaves all three of the caller's
  // variables untouched.
  if (selection < 0 || selection >= static_cast<int>(names.size())) return false;
  chosen = names[static_cast<std::size_t>(selection)];
  outputSections = sections ? 1 : 0;
  outputManholes = manholes ? 1 : 0;
  return true;
}

}  // namespace dw
