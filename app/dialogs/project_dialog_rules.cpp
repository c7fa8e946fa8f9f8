// The project and web dialogs' rules without a window: enabled controls and how values reach the
// edited copy.
#include "app/dialogs/project_dialog_rules.h"

#include "entities/network/hx_project.h"
#include "entities/network/hx_web.h"

namespace dw::dialogs {

// Carries values between the dialogs' plain structs and the CHxProject or CHxWeb copy being
// edited. The functions ending in Of read a wrapper into a struct, and the Apply functions send
// the struct back through setters whose result 0 means refused. Format paths and web texts are
// reached by index through a getter switch and a setter switch that must keep the same order.
// Nothing is rolled back after a refusal, so values set before it stay in the copy.
const wchar_t* const kProjectFormatKeys[8] = {L"drawforms",  L"drawformv",  L"drawformr",  L"drawformc",
                                              L"sheetforms", L"sheetformv", L"sheetformr", L"sheetformc"};

namespace {

// The format path of index i of ProjectInfoValues::formats.
std::wstring ProjectPathAt(const CHxProject& p, int i) {
  // The case order must match SetProjectPathAt and kProjectFormatKeys: 0 is drawforms, 4 is
  // sheetforms, and 7 reaches sheetformc through the default.
  switch (i) {
    case 0: return p.GetDrawforms();
    case 1: return p.GetDrawformv();
    case 2: return p.GetDrawformr();
    case 3: return p.GetDrawformc();
    case 4: return p.GetSheetforms();
    case 5: return p.GetSheetformv();
    case 6: return p.GetSheetformr();
    default: return p.GetSheetformc();
  }
}

// Writes the path that ProjectPathAt reads for the same index. The setters' results are not looked
// at, so a path cannot make ApplyProjectInfo return false.
void SetProjectPathAt(CHxProject& p, int i, const std::wstring& path) {
  switch (i) {
    case 0: p.SetDrawforms(path); break;
    case 1: p.SetDrawformv(path); break;
    case 2: p.SetDrawformr(path); break;
    case 3: p.SetDrawformc(path); break;
    case 4: p.SetSheetforms(path); break;
    case 5: p.SetSheetformv(path); break;
    case 6: p.SetSheetformr(path); break;
    default: p.SetSheetformc(path); break;
  }
}

// The text of index i of WebInfoValues::texts.
std::wstring WebTextAt(const CHxWeb& w, int i) {
  // Index 0 has to stay the web name, because ApplyWebInfo hands texts[0] to the duplicate test.
  switch (i) {
    case 0: return w.GetWebname();
    case 1: return w.GetPersonname();
    case 2: return w.GetAreaname1();
    case 3: return w.GetAreaname2();
    case 4: return w.GetSubareaname1();
    case 5: return w.GetSubareaname2();
    default: return w.GetOutareaname();
  }
}

// Passes a refusal on as false, so that ApplyWebInfo can stop at that text.
bool SetWebTextAt(CHxWeb& w, int i, const std::wstring& text) {
  switch (i) {
    case 0: return w.SetWebname(text) != 0;
    case 1: return w.SetPersonname(text) != 0;
    case 2: return w.SetAreaname1(text) != 0;
    case 3: return w.SetAreaname2(text) != 0;
    case 4: return w.SetSubareaname1(text) != 0;
    case 5: return w.SetSubareaname2(text) != 0;
    default: return w.SetOutareaname(text) != 0;
  }
}

// The five values both project dialogs set, in their order; false at the first refusal.
bool ApplyProjectBasics(const std::wstring& name, const std::wstring& city, const std::wstring& company,
                        bool interpolate, bool split, CHxProject& project) {
  // The && chain fixes the order: a refused name leaves the other four values unset, while a
  // refused company leaves name and city already changed.
  return project.SetPrjname(name) != 0 && project.SetCityname(city) != 0 && project.SetCompany(company) != 0 &&
         project.SetAutoglflg(interpolate ? 1 : 0) != 0 && project.SetAutodivspanflg(split ? 1 : 0) != 0;
}

}  // namespace

bool CanConfirmNewProject(const NewProjectValues& values) {
  return !values.sectionFiles.empty() && !values.manholeFiles.empty() && !values.name.empty();
}

// The section and manhole file lists do not reach the project here; they stay with the caller.
bool ApplyNewProject(const NewProjectValues& values, CHxProject& project) {
  return ApplyProjectBasics(values.name, values.city, values.company, values.interpolateGroundLevel, values.splitSpan,
                            project);
}

// Both file lists stay empty, so the result fails CanConfirmNewProject until files are filled in.
// A nonzero flag reads as true and is written back as 1.
NewProjectValues NewProjectValuesOf(const CHxProject& project) {
  NewProjectValues values;
  values.name = project.GetPrjname();
  values.city = project.GetCityname();
  values.company = project.GetCompany();
  values.interpolateGroundLevel = project.GetAutoglflg() != 0;
  values.splitSpan = project.GetAutodivspanflg() != 0;
  return values;
}

ProjectInfoValues ProjectInfoValuesOf(const CHxProject& project) {
  const NewProjectValues basics = NewProjectValuesOf(project);
  ProjectInfoValues values;
  values.name = basics.name;
  values.city = basics.city;
  values.company = basics.company;
  values.interpolateGroundLevel = basics.interpolateGroundLevel;
  values.splitSpan = basics.splitSpan;
  for (int i = 0; i < 8; ++i) values.formats[i] = ProjectPathAt(project, i);
  return values;
}

bool ApplyProjectInfo(const ProjectInfoValues& values, CHxProject& project) {
  // The five basic values go first, so a refusal among them returns before a format path is
  // overwritten.
  if (!ApplyProjectBasics(values.name, values.city, values.company, values.interpolateGroundLevel, values.splitSpan,
                          project))
    return false;
  for (int i = 0; i < 8; ++i) SetProjectPathAt(project, i, values.formats[i]);
  return true;
}

// The first of several equal entries wins, and an empty list gives -1.
int32_t AgriculturalIndex(const std::vector<std::wstring>& entries, const std::wstring& agricultural) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == agricultural) return static_cast<int32_t>(i);
  return -1;
}

NewWebValues NewWebValuesOf(const CHxWeb& web) {
  NewWebValues values;
  values.name = web.GetWebname();
  values.author = web.GetPersonname();
  values.treatment = web.GetDisposaltype();
  values.areaDistribution = web.GetWbareasetflg() != 0 ? 1 : 0;
  return values;
}

// An empty taken function skips the name test. The web's own id goes along so that it may keep its
// name, and a duplicate returns before anything is written.
WebApply ApplyNewWeb(const NewWebValues& values, int32_t agriculturalIndex, CHxWeb& web, const WebNameTaken& taken) {
  if (taken && taken(values.name, web.id())) return WebApply::DuplicateName;
  // With agriculturalIndex 1, treatment 1 stores flag 1 even when the radio is 0; treatment 2 with
  // radio 0 stores 0.
  const int32_t areaFlag = values.treatment == agriculturalIndex ? 1 : values.areaDistribution;
  // The area flag comes last, so a refused treatment leaves it as it was, although name and author
  // are already set.
  const bool accepted = web.SetWebname(values.name) != 0 && web.SetPersonname(values.author) != 0 &&
                        web.SetDisposaltype(values.treatment) != 0 && web.SetWbareasetflg(areaFlag) != 0;
  return accepted ? WebApply::Done : WebApply::Refused;
}

WebInfoValues WebInfoValuesOf(const CHxWeb& web) {
  WebInfoValues values;
  for (int i = 0; i < 7; ++i) values.texts[i] = WebTextAt(web, i);
  return values;
}

WebApply ApplyWebInfo(const WebInfoValues& values, CHxWeb& web, const WebNameTaken& taken) {
  if (taken && taken(values.texts[0], web.id())) return WebApply::DuplicateName;
  // A refusal at index 3 leaves texts 0 to 2 written and 4 to 6 untouched.
  for (int i = 0; i < 7; ++i)
    if (!SetWebTextAt(web, i, values.texts[i])) return WebApply::Refused;
  return WebApply::Done;
}

bool ValidateExplorerSettings(int32_t comboIndex, ExplorerSettingsValues& values) {
  // The range is tested before the write; -1, a combo box without a selection, is turned down
  // here.
  if (comboIndex < 0 || comboIndex > 1) return false;
  values.spanViewMode = comboIndex;
  return true;
}

}  // namespace dw::dialogs
