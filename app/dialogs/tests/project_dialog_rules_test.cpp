// The project and web dialogs' rules: enable rules, the order in which values reach the
// wrapper copy, refusals, the duplicate web name (case counts) and the agricultural entry.
#include "app/dialogs/project_dialog_rules.h"

#include <gtest/gtest.h>

#include "app/dialogs/dialog_strings.h"
#include "base/app/module.h"
#include "entities/network/hx_project.h"
#include "entities/network/hx_web.h"

namespace dw::dialogs {
namespace {

// Runs the dialog rules on real CHxProject and CHxWeb objects, without a store or a window. The
// usual path is to fill a values struct, apply it, and read the wrapper back to see what was
// stored and what stayed as it was. A lambda plays the part of the project's other webs in the
// duplicate test. Tables of cases take one rule through several inputs, with a new values struct
// for each.
TEST(NewProjectRules, OkNeedsANameAndAFileInEachList) {
  struct Case {
    const wchar_t* name;
    std::vector<std::wstring> sections, manholes;
    bool ok;
  };
  const Case cases[] = {
      {L"", {L"/a.hxs"}, {L"/a.hxm"}, false},
      {L"Plan", {}, {L"/a.hxm"}, false},
      {L"Plan", {L"/a.hxs"}, {}, false},
      {L"Plan", {L"/missing.hxs"}, {L"/missing.hxm"}, true},  // taken over paths count unchecked
  };
  for (const Case& c : cases) {
    NewProjectValues v;
    v.name = c.name;
    v.sectionFiles = c.sections;
    v.manholeFiles = c.manholes;
    // The distance from the start of the array is the case's index, printed on failure; it works
    // because c is a reference into cases.
    EXPECT_EQ(c.ok, CanConfirmNewProject(v)) << static_cast<int>(&c - cases);
  }
  NewProjectValues v;
  EXPECT_FALSE(IsInterpolationEnabled(v));
  v.splitSpan = true;
  EXPECT_TRUE(IsInterpolationEnabled(v));
}

TEST(NewProjectRules, ValuesReachTheCopyAndAnEmptyNameStopsAtOnce) {
  CHxProject project;
  project.SetCityname(L"old city");
  // The project has no name yet, so the struct starts with an empty one. The city is changed next
  // so that a write after the refusal would show.
  NewProjectValues v = NewProjectValuesOf(project);
  v.city = L"Keldmarrow";
  EXPECT_FALSE(ApplyNewProject(v, project));  // the name is refused first: nothing else is set
  EXPECT_EQ(L"old city", project.GetCityname());
  v.name = L"Plan 1;2";
  v.company = L"Drain Co.";
  v.interpolateGroundLevel = true;
  v.splitSpan = true;
  ASSERT_TRUE(ApplyNewProject(v, project));
  EXPECT_EQ(L"Plan 1;2", project.GetPrjname());
  EXPECT_EQ(L"Keldmarrow", project.GetCityname());
  EXPECT_EQ(1, project.GetAutoglflg());
  EXPECT_EQ(1, project.GetAutodivspanflg());
}

TEST(NewProjectRules, ProjectInformationStoresEveryFormatPathEvenEmpty) {
  CHxProject project;
  // Without a name the basic values would be refused and the format paths never reached.
  project.SetPrjname(L"P");
  project.SetDrawforms(L"/old/form.hxdx");
  ProjectInfoValues v = ProjectInfoValuesOf(project);
  EXPECT_EQ(L"/old/form.hxdx", v.formats[0]);
  v.formats[0].clear();
  // Using the first and the last index would reveal an order that differs between reading, writing
  // and the key table.
  v.formats[7] = L"/sheets/combined.xlsm";
  ASSERT_TRUE(ApplyProjectInfo(v, project));
  EXPECT_EQ(L"", project.GetDrawforms());
  EXPECT_EQ(L"/sheets/combined.xlsm", project.GetSheetformc());
  EXPECT_STREQ(L"sheetformc", kProjectFormatKeys[7]);
}

TEST(WebDialogRules, NamesAreComparedWithCaseAndTheWebsOwnIdIsSkipped) {
  // The project's webs: id 5 "Main".
  const WebNameTaken taken = [](const std::wstring& name, int32_t excluded) { return name == L"Main" && excluded != 5; };
  CHxWeb fresh;
  NewWebValues v;
  // Differs from the listed "Main" only in case, so it counts as free.
  v.name = L"main";
  v.treatment = 0;
  EXPECT_EQ(WebApply::Done, ApplyNewWeb(v, 1, fresh, taken));
  EXPECT_EQ(L"main", fresh.GetWebname());
  CHxWeb another;
  v.name = L"Main";
  EXPECT_EQ(WebApply::DuplicateName, ApplyNewWeb(v, 1, another, taken));
  // The name is still empty, so the duplicate test ran before the first setter.
  EXPECT_EQ(L"", another.GetWebname());

  CHxWeb existing;
  // The lambda ignores a match for id 5, which lets this web keep "Main".
  existing.set_id(5);
  existing.SetWebname(L"Main");
  WebInfoValues info = WebInfoValuesOf(existing);
  info.texts[6] = L"Outfall 3";
  EXPECT_EQ(WebApply::Done, ApplyWebInfo(info, existing, taken));  // keeping its own name
  EXPECT_EQ(L"Outfall 3", existing.GetOutareaname());
  CHxWeb other;
  // With id 6 the same name belongs to another web and is reported as a duplicate.
  other.set_id(6);
  info.texts[0] = L"Main";
  EXPECT_EQ(WebApply::DuplicateName, ApplyWebInfo(info, other, taken));
  info.texts[0] = L"";
  // An empty name is not taken, so it passes the duplicate test and is refused by the setter
  // instead.
  EXPECT_EQ(WebApply::Refused, ApplyWebInfo(info, other, taken));
}

TEST(WebDialogRules, AgriculturalForcesAreaSetFlagOneAndNoSelectionIsRefused) {
  SetUiLanguage(Language::English);
  std::vector<std::wstring> entries = {L"Sanitary", L"Agricultural", L"Storm", L"Combined"};
  // The lookup needs English at this moment, because the entries are English and the comparison is
  // exact.
  const int32_t agricultural = AgriculturalIndex(entries, LoadDialogString(IDS_AGRICULTURAL));
  SetUiLanguage(Language::Japanese);
  // The cases below treat index 1 as the agricultural entry, so another result ends the test here.
  ASSERT_EQ(1, agricultural);
  EXPECT_EQ(-1, AgriculturalIndex(entries, L"agricultural"));  // exact comparison
  EXPECT_FALSE(IsAreaDistributionEnabled(1, agricultural));
  EXPECT_TRUE(IsAreaDistributionEnabled(2, agricultural));

  struct Case {
    int32_t treatment, radio;
    WebApply result;
    int32_t flag;
  };
  // In the last case the radio asks for flag 1, but treatment -1 is refused before the flag is
  // written, so it stays 0.
  for (const Case& c : {Case{1, 0, WebApply::Done, 1}, Case{2, 0, WebApply::Done, 0}, Case{2, 1, WebApply::Done, 1},
                        Case{-1, 1, WebApply::Refused, 0}}) {
    CHxWeb web;
    NewWebValues v;
    v.name = L"W";
    v.treatment = c.treatment;
    v.areaDistribution = c.radio;
    // The empty braces make an empty WebNameTaken, which switches the name test off.
    EXPECT_EQ(c.result, ApplyNewWeb(v, agricultural, web, {})) << c.treatment << "/" << c.radio;
    EXPECT_EQ(c.flag, web.GetWbareasetflg()) << c.treatment << "/" << c.radio;
  }
}

TEST(ExplorerSettingsRules, SpanViewModeIsHeldToTheTwoEntries) {
  ExplorerSettingsValues v;
  // -1 and 2 are the nearest values on either side of the accepted range 0..1.
  for (int32_t index : {-1, 2}) EXPECT_FALSE(ValidateExplorerSettings(index, v));
  EXPECT_TRUE(ValidateExplorerSettings(1, v));
  EXPECT_EQ(1, v.spanViewMode);
}

}  // namespace
}  // namespace dw::dialogs
