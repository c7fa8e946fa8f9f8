// The pipe-class dialog's rules: the decimals its edits show, the bounds, the keyword check and
// the values stored back; the group-name rule of the name dialog; the browse folder.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/codepage.h"
#include "conduit/model/sect_form.h"
#include "conduit/tests/conduit_fixture.h"

namespace dw::conduit::test {
namespace {

// The form holds numbers as text, so a value survives the round trip only to the decimals shown:
// nine for the velocity, four for the clearance and the cover.
TEST(SectForm, NumbersShowTheirDecimalsAndComeBackAsShown) {
  CQcSection section;
  section.SetSestdv(0.5);
  section.SetSegap(0.5);
  section.SetSemincover(1.234567);  // six decimals
  section.SetSecvtype(2);
  section.SetSewatercale(1);
  section.SetSemate(7);
  section.SetOrder(3);
  SectFormValues values = SectFormFromSection(section);
  EXPECT_EQ(values.stdVelocity, L"0.500000000");
  EXPECT_EQ(values.clearance, L"0.5000");
  EXPECT_FALSE(values.kutter);
  EXPECT_TRUE(values.manning);
  EXPECT_TRUE(values.waterCalc);
  EXPECT_FALSE(values.slantCalc);
  std::wstring message;
  EXPECT_EQ(CheckSectForm(values, message), 0);
  // Starts as a copy of the class, so the checks on Semate and Order show that storing the form
  // leaves those values as they were.
  CQcSection back = section;
  SectFormToSection(values, back);
  // 1.234567 is shown with four decimals as 1.2346, and that text is what gets read back, so the
  // remaining digits are lost.
  EXPECT_EQ(back.GetSemincover(), 1.2346);
  EXPECT_EQ(back.GetSestdv(), 0.5);
  EXPECT_EQ(back.GetSemate(), 7);
  EXPECT_EQ(back.GetOrder(), 3);

  // The formula boxes make the flow type: neither, Kutter, Manning, both.
  const std::pair<std::pair<bool, bool>, int32_t> types[] = {
      {{false, false}, 0}, {{true, false}, 1}, {{false, true}, 2}, {{true, true}, 3}};
  // Kutter counts 1 and Manning counts 2, so both boxes together give 3. The reverse split is
  // checked above, where type 2 ticks Manning only.
  for (const auto& [boxes, type] : types) {
    values.kutter = boxes.first;
    values.manning = boxes.second;
    SectFormToSection(values, back);
    EXPECT_EQ(back.GetSecvtype(), type);
  }
}

TEST(SectForm, ValuesOutsideTheirBoundsKeepTheDialogOpen) {
  // The message is compared with its English text at the end, so the language is fixed for this
  // test.
  dw::test::CEnglishScope english;
  const SectFormValues good = SectFormFromSection(CQcSection());
  // The member pointer lets each case change one text in an otherwise acceptable form, so a
  // returned id can only come from that field.
  struct Case {
    std::wstring SectFormValues::*field;
    std::wstring text;
    int id;
  };
  // CheckSectForm returns the id of the refused control, or 0 when the form passes. The upper
  // bound is inclusive: a ratio of 100 passes and 100.5 does not. A keyword may have 255
  // characters but not 256.
  const Case cases[] = {{&SectFormValues::depthRatio, L"100.5", kSectDepthRatio},
                        {&SectFormValues::depthRatio, L"100", 0},
                        {&SectFormValues::clearance, L"-0.1", kSectClearance},
                        {&SectFormValues::maxCover, L"1000.0001", kSectMaxCover},
                        {&SectFormValues::maxVelocity, L"abc", kSectMaxVelocity},
                        {&SectFormValues::minVelocity, L"", kSectMinVelocity},
                        {&SectFormValues::keyword, std::wstring(256, L'K'), kSectKeyword},
                        {&SectFormValues::keyword, std::wstring(255, L'K'), 0}};
  for (const Case& c : cases) {
    SectFormValues values = good;
    values.*c.field = c.text;
    std::wstring message;
    EXPECT_EQ(CheckSectForm(values, message), c.id) << platform::text::ToUtf8(c.text);
    // The message is filled exactly when a field is refused.
    EXPECT_EQ(message.empty(), c.id == 0);
  }
  SectFormValues ratio = good;
  ratio.depthRatio = L"100.5";
  std::wstring message;
  CheckSectForm(ratio, message);
  EXPECT_EQ(message, L"Please enter a number between 0 and 100.");
}

TEST_F(ConduitDocTest, AKeywordIsCheckedOnlyWhenChangedAndExactly) {
  // The new document already holds class "H", so "U" and "H" are the two keywords in use below.
  AddClass(L"U", kQcShapeUBox, {});
  EXPECT_TRUE(IsKeywordTaken(*doc, L"", L"U"));     // a new class with an existing keyword
  EXPECT_FALSE(IsKeywordTaken(*doc, L"U", L"U"));   // unchanged: never checked
  EXPECT_FALSE(IsKeywordTaken(*doc, L"", L"u"));    // letter case makes another keyword
  // Changing "U" to "H" runs into the other class, so the check applies as soon as the keyword
  // differs from the old one.
  EXPECT_TRUE(IsKeywordTaken(*doc, L"U", L"H"));
  EXPECT_FALSE(IsKeywordTaken(*doc, L"U", L"NEW"));
}

// Both slash kinds count as separators, even mixed in one path, and the last one stays in the
// result. Text without a separator gives an empty folder.
TEST(SectForm, TheBrowseFolderIsTheTextUpToItsLastSeparator) {
  EXPECT_EQ(FolderOfFileText(L"C:\\figs\\round.bmp"), L"C:\\figs\\");
  EXPECT_EQ(FolderOfFileText(L"/home/me/figs/round.dxf"), L"/home/me/figs/");
  EXPECT_EQ(FolderOfFileText(L"/home/me\\mixed/x.dxf"), L"/home/me\\mixed/");
  EXPECT_EQ(FolderOfFileText(L"round.bmp"), L"");
}

TEST(GroupNames, ANameClashesOnlyWithAnotherLiveGroup) {
  CQcGroupList list;
  const auto add = [&](int32_t id, const std::wstring& name) {
    auto group = std::make_unique<CQcSectGroup>();
    group->SetId(id);
    group->SetSgname(name);
    list.Groups().push_back(std::move(group));
  };
  add(5, L"A");
  add(0, L"GONE");  // deleted in the dialog
  // A negative id belongs to a group not yet stored. It is still live, so its name is taken,
  // unlike that of a group with id 0.
  add(-1, L"NEW");
  EXPECT_FALSE(IsGroupNameTaken(list, 5, L"A"));  // its own name
  EXPECT_TRUE(IsGroupNameTaken(list, 0, L"A"));   // a new group
  EXPECT_TRUE(IsGroupNameTaken(list, 5, L"NEW"));
  EXPECT_FALSE(IsGroupNameTaken(list, 5, L"GONE"));
  EXPECT_FALSE(IsGroupNameTaken(list, 5, L"a"));
}

}  // namespace
}  // namespace dw::conduit::test
