// The pipe-class form and the section-group editor without windows: number fields rewritten
// with their decimals, the ranges, the keyword check, what is stored; groups added, renamed and
// deleted on the caller's copies with one id counter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/objectgrids/pipesec_forms.h"
#include "test_support/language_scope.h"

namespace dw::objectgrids::test {
namespace {

TEST(PipesecClassForm, NumbersKeywordAndFormula) {
  dw::test::CEnglishScope english;
  EXPECT_EQ(L"1.500000000", FixedDecimalsText(L"1.5", 9));
  EXPECT_EQ(L"1.2500", FixedDecimalsText(L"\uFF11\uFF0E\uFF12\uFF15", 4));
  // Text that is no number is left as typed: the store refuses it by name.
  EXPECT_EQ(L"abc", FixedDecimalsText(L"abc", 4));
  EXPECT_EQ(L"12abc", FixedDecimalsText(L"12abc", 4));
  EXPECT_EQ(L"1,5", FixedDecimalsText(L"1,5", 4));

  CHxSection other;
  other.set_id(7);
  other.SetSekeyword(L"HP");
  CHxSection self;
  self.set_id(8);
  self.SetSekeyword(L"VU");
  const CHxSectionPtrList classes = {&other, &self};

  CSectClassForm form;
  form.Show(self);
  EXPECT_EQ(L"0.0000", form.numbers[CSectClassForm::kGap]);
  EXPECT_EQ(L"0.000000000", form.numbers[CSectClassForm::kStdV]);
  std::wstring message;
  int field = 0;
  struct Case {
    const char* name;
    std::wstring keyword;
    CSectClassForm::Number number;
    std::wstring value;
    bool stored;
    int field;
  };
  const Case cases[] = {
      {"own keyword in edit mode", L"VU", CSectClassForm::kGap, L"1000", true, 0},
      {"case differs", L"hp", CSectClassForm::kMaxCover, L"100000", true, 0},
      {"duplicate keyword", L"HP", CSectClassForm::kGap, L"1", false, -1},
      {"gap above 1000", L"VU", CSectClassForm::kGap, L"1000.1", false, CSectClassForm::kGap},
      {"negative velocity", L"VU", CSectClassForm::kMinV, L"-1", false, CSectClassForm::kMinV},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSectClassForm edited = form;
    edited.keyword = c.keyword;
    edited.numbers[c.number] = c.value;
    CHxSection target = self;
    field = 0;
    EXPECT_EQ(c.stored, edited.Store(target, classes, false, message, field));
    EXPECT_EQ(c.field, field);
    if (c.stored) {
      EXPECT_EQ(c.keyword, target.GetSekeyword());
    }
  }
  // In new mode every class counts, its own id as well.
  CSectClassForm fresh = form;
  EXPECT_FALSE(fresh.Store(self, classes, true, message, field));
  EXPECT_EQ(L"Duplicate keywords.", message);

  // Kutter alone stores 1, neither 0; the flags follow the radio pairs.
  CSectClassForm formula = form;
  formula.keyword = L"NEW";
  formula.kutter = true;
  formula.waterCalc = true;
  CHxSection stored;
  ASSERT_TRUE(formula.Store(stored, classes, true, message, field));
  EXPECT_EQ(1, stored.GetSecvtype());
  EXPECT_EQ(1, stored.GetSewatercaleFlg());
  formula.kutter = false;
  ASSERT_TRUE(formula.Store(stored, classes, true, message, field));
  EXPECT_EQ(0, stored.GetSecvtype());
  formula.keyword.clear();
  EXPECT_FALSE(formula.CanOk());
}

class GroupEditorTest : public ::testing::Test {
 protected:
  ~GroupEditorTest() override {
    for (CHxSectGroup* group : groups) {
      for (CHxSectGroupRec* range : group->GetSectGroupRec()) delete range;
      delete group;
    }
  }
  CHxSectGroup* Stored(int32_t id, const std::wstring& name, int32_t order) {
    auto* group = new CHxSectGroup();
    group->SetID(id);
    group->SetSgname(name);
    group->SetOrder(order);
    auto* range = new CHxSectGroupRec();
    range->SetID(id * 10);
    range->SetSrsecgroupname(name);
    group->GetSectGroupRec().push_back(range);
    groups.push_back(group);
    return group;
  }
  static std::vector<std::wstring> Names(const CSectGroupEditor& editor) {
    std::vector<std::wstring> names;
    for (const CHxSectGroup* group : editor.Listed()) names.push_back(group->GetSgname());
    return names;
  }
  dw::test::CEnglishScope english;
  CHxSectGroupList groups;
  CHxSectGroupRec templ;
};

// The list box's order is alphabetical, not the characters' codes: case and width aside.
TEST_F(GroupEditorTest, GroupsAreListedAlphabetically) {
  Stored(1, L"main", 1);
  Stored(2, L"Branch", 2);
  Stored(3, L"ＡＢ", 3);
  Stored(4, L"a2", 4);
  Stored(5, L"Main", 5);
  Stored(6, L"汚水", 6);
  CSectGroupEditor editor(groups);
  EXPECT_EQ((std::vector<std::wstring>{L"a2", L"ＡＢ", L"Branch", L"Main", L"main", L"汚水"}), Names(editor));
}

TEST_F(GroupEditorTest, AddRenameDeleteOnTheCopies) {
  CHxSectGroup* a = Stored(1, L"A", 1);
  CHxSectGroup* b = Stored(2, L"B", 2);
  CHxSectGroup* c = Stored(3, L"C", 3);
  CSectGroupEditor editor(groups);
  EXPECT_EQ(L"The pipe section group name “B” is duplicated.", editor.CheckName(L"B", 0));
  EXPECT_EQ(L"", editor.CheckName(L"B", 2));  // its own name
  EXPECT_EQ(L"", editor.CheckName(L"b", 0));  // another letter case is another name

  // Listed at its alphabetical place, with one empty range; ids from one counter.
  CHxSectGroup* made = editor.Add(L"AB", templ);
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"AB", L"B", L"C"}), Names(editor));
  EXPECT_EQ(-1, made->GetID());
  ASSERT_EQ(1u, made->GetSectGroupRec().size());
  EXPECT_EQ(-2, made->GetSectGroupRec().front()->GetID());
  EXPECT_EQ(L"AB", made->GetSectGroupRec().front()->GetSrsecgroupname());
  EXPECT_EQ(4, made->GetOrder());
  // Added and deleted again: nothing is left to apply, no other order moves.
  ASSERT_TRUE(editor.Delete(made));
  EXPECT_EQ(3u, groups.size());

  // A rename carries into the ranges; the same name changes nothing.
  EXPECT_FALSE(editor.Rename(a, L"A"));
  EXPECT_TRUE(editor.Rename(a, L"Z"));
  EXPECT_EQ(L"Z", a->GetSectGroupRec().front()->GetSrsecgroupname());

  // Orders 1, 2, 3 less the group of order 2 become 1, 2; the stored group is only marked.
  ASSERT_TRUE(editor.Delete(b));
  EXPECT_EQ(0, b->GetID());
  EXPECT_EQ(0, b->GetSectGroupRec().front()->GetID());
  EXPECT_EQ(1, a->GetOrder());
  EXPECT_EQ(2, c->GetOrder());
  // Its name may be used again.
  EXPECT_EQ(L"", editor.CheckName(L"B", 0));
  ASSERT_TRUE(editor.Delete(c));
  EXPECT_FALSE(editor.Delete(a));  // the last listed group stays
  EXPECT_EQ(1u, editor.Listed().size());
}

}  // namespace
}  // namespace dw::objectgrids::test
