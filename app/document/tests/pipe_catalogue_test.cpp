// The pipe-section catalogue as the database view and the selection dialog edit it (loading in
// order, applying by edit state, repairing webs' group names) and the manhole database dialog's
// round trip, with the dialogs scripted.
#include <gtest/gtest.h>

#include <functional>

#include "app/document/catalogue_templates.h"
#include "app/document/doc_catalogues.h"
#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/network_fixture.h"
#include "entities/network/hx_node.h"
#include "keeper/files/ob_def_manager.h"

namespace dw::doc::test {
namespace {

// Views that also record the messages sent to every view.
class CCatalogueViews : public CRecordingViews {
 public:
  // CRecordingViews::Clear knows nothing of this field, so a test that reuses the views has to
  // clear it separately, as the selection dialog test does before each case.
  std::vector<CFrameMessage> viewMessages;
  // The message is copied, so it can be checked after the call that sent it has returned. The
  // pointer argument is ignored: a message counts whatever is passed there.
  void SendToViews(const void*, const CFrameMessage& message) override { viewMessages.push_back(message); }
};

// The two catalogue dialogs, each acting as its test says.
class CScriptedCatalogueDialogs : public ICatalogueDialogs {
 public:
  // A test sets the function before it runs the command that opens the dialog; calling an empty
  // std::function throws std::bad_function_call.
  std::function<int32_t(CHxPipeData&, const CPipeTemplates&, std::wstring&, bool&)> pipe;
  std::function<int32_t(std::vector<CHxManhole*>&, const CHxManhole&, std::wstring&, int32_t&)> manhole;
  // The caller's own references are passed on, so whatever the script does to the data, the code
  // and the changed flag is what the command under test sees.
  int32_t SelectPipeSection(CHxPipeData& data, const CPipeTemplates& templates, std::wstring& code,
                            bool& changed) override {
    return pipe(data, templates, code, changed);
  }
  int32_t EditManholes(std::vector<CHxManhole*>& rows, const CHxManhole& templ, std::wstring& code,
                       int32_t& chosenId) override {
    return manhole(rows, templ, code, chosenId);
  }
};

// The helpers write records straight into the store as text attributes, past the catalogue code,
// so a load is tested against records that the code did not make itself. Section and member, group
// and range, and web and group are all tied by name and not by id.
class PipeCatalogue : public DocOverStore {
 protected:
  // The base builds the document and store first, since both calls below need m_doc. The views and
  // dialogs are handed over by address and belong to the fixture.
  void SetUp() override {
    DocOverStore::SetUp();
    m_doc.SetViewPorts(&m_views, nullptr);
    m_doc.Catalogues().SetCatalogueDialogs(&m_dialogs);
  }
  // The order is passed as text, the form in which the attribute is stored, and the keyword is
  // what members name to belong to this section.
  CSection* Section(int32_t id, const wchar_t* keyword, const wchar_t* order) {
    CSection* section = Add<CSection>(*m_store, id, 0);
    section->WriteSubAttribute(L"sekeyword", keyword);
    section->WriteSubAttribute(L"order", order);
    return section;
  }
  // A member belongs to the section whose sekeyword equals its pesectionkey. The name follows from
  // the id: member 10 is P10.
  CPipe* Member(int32_t id, const wchar_t* keyword, const wchar_t* order) {
    CPipe* pipe = Add<CPipe>(*m_store, id);
    pipe->WriteSubAttribute(L"pesectionkey", keyword);
    pipe->WriteSubAttribute(L"pename", L"P" + std::to_wstring(id));
    pipe->WriteSubAttribute(L"order", order);
    return pipe;
  }
  void Group(int32_t id, const wchar_t* name, int32_t order) {
    CSectGroup* group = Add<CSectGroup>(*m_store, id);
    group->WriteSubAttribute(L"sgname", name);
    group->WriteSubAttributeInt(L"order", order);
  }
  // The range finds its group by name, so renaming a group means renaming its ranges too.
  void Range(int32_t id, const wchar_t* group, int32_t order) {
    CSectGroupRec* range = Add<CSectGroupRec>(*m_store, id);
    range->WriteSubAttribute(L"srsecgroupname", group);
    range->WriteSubAttributeInt(L"order", order);
  }
  // The ids keep the order of the list, so one comparison checks both which members are there and
  // how they are sorted.
  std::vector<int32_t> MemberIds(const CHxSection& section) {
    std::vector<int32_t> ids;
    for (const auto& member : section.GetKandanmenList()) ids.push_back(member->id());
    return ids;
  }

  CCatalogueViews m_views;
  CScriptedCatalogueDialogs m_dialogs;
};

TEST_F(PipeCatalogue, LoadsByOrderOverTheStoredRecordsAndDropsNegativeMembers) {
  // Stored against their order on purpose: section 2 has order 1 and must come first, which a load
  // in id order would get wrong.
  Section(1, L"B", L"2");
  Section(2, L"A", L"1");
  int32_t id = 10;
  // Ids 10 to 13 get the orders 3, 1, 2 and -1. Sorted by order that is 11, 12, 10, and 13 drops
  // out for its negative order.
  for (const wchar_t* order : {L"3", L"1", L"2", L"-1"}) Member(id++, L"A", order);
  Member(20, L"B", L"1");
  Group(30, L"G2", 2);
  Group(31, L"G1", 1);
  // The same reversal as for the sections: range 33 has order 1 and range 32 order 2, so G1 must
  // list 33 before 32, and G1 itself comes before G2 although its id is higher.
  Range(32, L"G1", 2);
  Range(33, L"G1", 1);
  Range(34, L"G2", 1);

  CHxPipeData data;
  ASSERT_TRUE(m_doc.Catalogues().GetPipeData(&data));
  ASSERT_EQ(2u, data.GetSectionList().size());
  EXPECT_EQ(2, data.GetSectionList()[0]->id());
  EXPECT_EQ((std::vector<int32_t>{11, 12, 10}), MemberIds(*data.GetSectionList()[0]));
  EXPECT_EQ((std::vector<int32_t>{20}), MemberIds(*data.GetSectionList()[1]));
  EXPECT_EQ(nullptr, m_store->GetPipeObjectOriginal(13));  // order -1: deleted by the load
  // The wrappers are bound to the stored records: a flush is seen at once.
  EXPECT_EQ(m_store->GetSectionObjectOriginal(2), data.GetSectionList()[0]->object());
  ASSERT_EQ(2u, data.GetSecgroupList().size());
  const CHxSectGroup* first = data.GetSecgroupList().front();
  EXPECT_EQ(L"G1", first->GetSgname());
  std::vector<int32_t> ranges;
  for (const CHxSectGroupRec* range : first->GetSectGroupRec()) ranges.push_back(range->GetID());
  EXPECT_EQ((std::vector<int32_t>{33, 32}), ranges);
  data.Clear(false);
  EXPECT_NE(nullptr, m_store->GetSectionObjectOriginal(2));  // records stay the store's
}

TEST_F(PipeCatalogue, WithoutSectionsNothingLoadsNotEvenGroups) {
  // The group is stored, so an empty group list after the load shows that the missing sections
  // stopped it, not a lack of groups.
  Group(30, L"G", 1);
  CHxPipeData data;
  EXPECT_FALSE(m_doc.Catalogues().GetPipeData(&data));
  EXPECT_TRUE(data.GetSectionList().empty());
  EXPECT_TRUE(data.GetSecgroupList().empty());
}

// Two ways of marking an edit meet here. Sections and members carry delete, edit and new flags;
// groups and ranges carry their state in the id, where 0 removes the stored record, -1 creates
// one, and a real id is written back.
TEST_F(PipeCatalogue, ApplyingFollowsEachWrappersStateMembersBeforeSections) {
  Section(1, L"A", L"1");
  Member(10, L"A", L"1");
  Member(11, L"A", L"2");
  Section(2, L"D", L"2");
  Group(30, L"OLD", 1);
  Range(31, L"OLD", 1);
  Range(32, L"OLD", 2);
  Group(40, L"KEEP", 2);
  CWeb* web = Add<CWeb>(*m_store, 50, 0u);
  web->WriteSubAttribute(L"wbsecgroupnamemain", L"OLD");
  web->WriteSubAttribute(L"wbsecgroupnamesub", L"KEEP");
  // The ids given by hand end at 50, so starting the counter at 100 keeps created records clear of
  // them.
  m_store->SetCurrentObjectId(100);

  CHxPipeData data;
  ASSERT_TRUE(m_doc.Catalogues().GetPipeData(&data));
  // Sections are sorted by order, so index 0 is A and index 1 is D. Both names refer to wrappers
  // inside the data and must not be used after it is cleared.
  CHxSection& a = *data.GetSectionList()[0];
  CHxSection& d = *data.GetSectionList()[1];
  a.GetKandanmenList()[0]->SetLogicalDeleteFlg(true);
  // The list holds a more general member type, so the cast is needed to reach the name; it gives
  // null for another kind of member, hence the check. This is member 11, second by order.
  auto* renamed = dynamic_cast<CHxPipe*>(a.GetKandanmenList()[1].get());
  ASSERT_NE(nullptr, renamed);
  renamed->SetName(L"renamed");
  renamed->SetEditFlg(true);
  // A deleted section with a new member: the member is created, then the section goes.
  auto added = std::make_unique<CHxPipe>();
  added->SetSectionkey(L"D");
  added->SetName(L"new pipe");
  added->SetNewFlg(true);
  // The list takes ownership, and the local pointer is null from here on.
  d.GetKandanmenList().push_back(std::move(added));
  d.SetLogicalDeleteFlg(true);
  // The group OLD goes with its first range; its second range moves to a new group NEW.
  CHxSectGroup* old = data.GetSecgroupList().front();
  // The front range is 31 with order 1, which goes; the back one is 32 with order 2, which
  // survives under a new group name and later gives the web its group.
  old->GetSectGroupRec().front()->SetID(0);
  old->GetSectGroupRec().back()->SetSrsecgroupname(L"NEW");
  old->SetID(0);
  auto* fresh = new CHxSectGroup();
  fresh->SetID(-1);
  fresh->SetSgname(L"NEW");
  fresh->SetOrder(3);
  data.GetSecgroupList().push_back(fresh);

  ASSERT_TRUE(m_doc.Catalogues().SetPipeData(&data));
  EXPECT_EQ(nullptr, m_store->GetPipeObjectOriginal(10));
  EXPECT_EQ(L"renamed", m_store->GetPipeObjectOriginal(11)->GetSubAttribute(L"pename"));
  EXPECT_EQ(nullptr, m_store->GetSectionObjectOriginal(2));
  IdList pipes;
  m_store->GetPipeIdList(pipes);
  // Members 10 and 11 were stored; 10 is deleted and one is created, which leaves two. The created
  // one is expected last, behind 11.
  ASSERT_EQ(2u, pipes.size());
  // The new member is in the store although its section D is gone. That is the outcome of handling
  // members before sections: the delete of the section neither prevents the creation nor takes the
  // member along.
  EXPECT_EQ(L"D", m_store->GetPipeObjectOriginal(pipes.back())->GetSubAttribute(L"pesectionkey"));
  EXPECT_EQ(nullptr, m_store->GetSectGroupRecObjectOriginal(31));
  EXPECT_EQ(L"NEW", m_store->GetSectGroupRecObjectOriginal(32)->GetSubAttribute(L"srsecgroupname"));
  // Zero is the answer for a name that no group has.
  EXPECT_EQ(0, m_store->GetSectGroupId(L"OLD"));
  EXPECT_NE(0, m_store->GetSectGroupId(L"NEW"));
  // The web's main group is gone: it takes the last range's group; its sub group still exists.
  EXPECT_EQ(L"NEW", web->GetSubAttribute(L"wbsecgroupnamemain"));
  EXPECT_EQ(L"KEEP", web->GetSubAttribute(L"wbsecgroupnamesub"));
  EXPECT_TRUE(m_doc.IsModified());  // the member deletes mark it
  data.Clear(false);
  // An empty text is the passing result: the store's indexes still agree with its records after
  // the deletes, the renames and the creations.
  EXPECT_EQ("", m_store->CheckIndexes());
}

// The counterpart of the test before: there a range was left to give the web a name, here the only
// range goes with its group and nothing can replace OLD.
TEST_F(PipeCatalogue, AWebLosingItsGroupWithNoRangeLeftGetsAnEmptyName) {
  Section(1, L"A", L"1");
  Group(30, L"OLD", 1);
  Range(31, L"OLD", 1);
  CWeb* web = Add<CWeb>(*m_store, 50, 0u);
  web->WriteSubAttribute(L"wbsecgroupnamemain", L"OLD");
  CHxPipeData data;
  ASSERT_TRUE(m_doc.Catalogues().GetPipeData(&data));
  data.GetSecgroupList().front()->GetSectGroupRec().front()->SetID(0);
  data.GetSecgroupList().front()->SetID(0);
  ASSERT_TRUE(m_doc.Catalogues().SetPipeData(&data));
  // The attribute has to stay on the web with an empty value; it is not removed. The two checks
  // keep those outcomes apart.
  EXPECT_TRUE(web->IsSubAttribute(L"wbsecgroupnamemain"));
  EXPECT_EQ(L"", web->GetSubAttribute(L"wbsecgroupnamemain"));
  data.Clear(false);
}

// A renamed group keeps its webs: they take its new name, not that of whichever group holds the
// last range in the list; two groups that swap names swap their webs.
TEST_F(PipeCatalogue, ARenamedGroupTakesItsWebsAlong) {
  Section(1, L"A", L"1");
  Group(30, L"OLD", 1);
  Range(31, L"OLD", 1);
  Group(40, L"P", 2);
  Range(41, L"P", 1);
  Group(50, L"Q", 3);
  Range(51, L"Q", 1);
  // LAST holds the last range in the list. Falling back to that range's group would give the web
  // LAST in place of NEW, so the two rules give different results here.
  Group(60, L"LAST", 4);
  Range(61, L"LAST", 1);
  CWeb* renamedWeb = Add<CWeb>(*m_store, 70, 0u);
  renamedWeb->WriteSubAttribute(L"wbsecgroupnamemain", L"OLD");
  renamedWeb->WriteSubAttribute(L"wbsecgroupnamesub", L"LAST");
  // One web names both swapped groups, which shows up renaming in steps: P to Q and then Q to P
  // would leave P in both attributes. The right result is Q and P, each looked up from its old
  // name once.
  CWeb* swappedWeb = Add<CWeb>(*m_store, 71, 0u);
  swappedWeb->WriteSubAttribute(L"wbsecgroupnamemain", L"P");
  swappedWeb->WriteSubAttribute(L"wbsecgroupnamesub", L"Q");

  CHxPipeData data;
  ASSERT_TRUE(m_doc.Catalogues().GetPipeData(&data));
  ASSERT_EQ(4u, data.GetSecgroupList().size());
  // The ids stay as loaded, which is what makes this a rename and not a delete with a creation.
  // The ranges are renamed as well because they point to the group by name.
  const auto rename = [](CHxSectGroup* group, const wchar_t* name) {
    group->SetSgname(name);
    for (CHxSectGroupRec* range : group->GetSectGroupRec()) range->SetSrsecgroupname(name);
  };
  // The list is sorted by order, so the three steps reach OLD, P and Q; LAST is left alone.
  auto group = data.GetSecgroupList().begin();
  rename(*group++, L"NEW");
  rename(*group++, L"Q");
  rename(*group, L"P");
  ASSERT_TRUE(m_doc.Catalogues().SetPipeData(&data));
  data.Clear(false);

  EXPECT_EQ(0, m_store->GetSectGroupId(L"OLD"));
  // The id is still 30: the stored record was given a new name, not replaced.
  EXPECT_EQ(30, m_store->GetSectGroupId(L"NEW"));
  EXPECT_EQ(L"NEW", m_store->GetSectGroupRecObjectOriginal(31)->GetSubAttribute(L"srsecgroupname"));
  EXPECT_EQ(L"NEW", renamedWeb->GetSubAttribute(L"wbsecgroupnamemain"));
  EXPECT_EQ(L"LAST", renamedWeb->GetSubAttribute(L"wbsecgroupnamesub"));
  EXPECT_EQ(L"Q", swappedWeb->GetSubAttribute(L"wbsecgroupnamemain"));
  EXPECT_EQ(L"P", swappedWeb->GetSubAttribute(L"wbsecgroupnamesub"));
  EXPECT_EQ("", m_store->CheckIndexes());
}

TEST_F(PipeCatalogue, SelectionDialogAppliesOnlyAChangedCatalogueOnOk) {
  Section(1, L"A", L"1");
  Member(10, L"A", L"1");
  CAttributeMap pipeDefaults;
  // The default value comes back in the templates handed to the dialog, where the script checks it
  // by name.
  pipeDefaults.SetAt(L"pename", L"template pipe");
  ASSERT_TRUE(gpObDefManager->SetDefValue(L"pipe", pipeDefaults));
  struct Case {
    const char* name;
    int32_t result;
    // This is what the dialog reports, not whether it touched the data: the script adds a member
    // in all three cases, so only the result and this flag can decide what is applied.
    bool changed;
    std::wstring chosen;
    std::wstring code;    // what the caller receives
    bool applied;         // the catalogue is applied: the new member is created
  };
  const Case cases[] = {
      {"OK without change", kDialogOk, false, L"P-300", L"P-300", false},
      {"OK with a change", kDialogOk, true, L"", L"", true},
      {"Cancel", kDialogCancel, true, L"P-300", L"", false},
  };
  for (const Case& c : cases) {
    // The cases share one document and one store, so the flag and the recorded messages start
    // afresh each time, and created members are counted as a difference.
    m_doc.SetModifiedFlag(false);
    m_views.Clear();
    m_views.viewMessages.clear();
    int32_t created = 0;
    m_dialogs.pipe = [&](CHxPipeData& data, const CPipeTemplates& templates, std::wstring& code, bool& changed) {
      EXPECT_EQ(L"template pipe", templates.pipe.GetName());
      // A new member from the template: created only when the catalogue is applied.
      auto added = std::make_unique<CHxPipe>(templates.pipe);
      added->SetSectionkey(L"A");
      added->SetNewFlg(true);
      data.GetSectionList().front()->GetKandanmenList().push_back(std::move(added));
      code = c.chosen;
      changed = c.changed;
      return c.result;
    };
    IdList before;
    m_store->GetPipeIdList(before);
    // A code left over from before must not survive: both Cancel and an empty choice have to
    // overwrite it with an empty text.
    std::wstring code = L"stale";
    EXPECT_EQ(c.result, m_doc.Catalogues().EditPipeSectionDb(code)) << c.name;
    EXPECT_EQ(c.code, code) << c.name;
    IdList after;
    m_store->GetPipeIdList(after);
    created = static_cast<int32_t>(after.size() - before.size());
    EXPECT_EQ(c.applied ? 1 : 0, created) << c.name;
    EXPECT_EQ(c.applied, m_doc.IsModified()) << c.name;
    // The emptiness test must come first, since back() on an empty list is undefined.
    const bool broadcast = !m_views.mainMessages.empty() && m_views.mainMessages.back().message == 0x531;
    EXPECT_EQ(c.applied, broadcast) << c.name;
    EXPECT_EQ(c.applied ? 1u : 0u, m_views.viewMessages.size()) << c.name;
  }
}

TEST_F(PipeCatalogue, ManholeDialogWritesEveryRowOnOkAndNothingOnCancel) {
  CManHole* stored = Add<CManHole>(*m_store, 1);
  stored->WriteSubAttribute(L"order", L"1");
  stored->WriteSubAttribute(L"mhcode", L"MH1");
  stored->WriteSubAttribute(L"mhheight", L"1.5");
  m_store->SetCurrentObjectId(100);

  // Cancel: the store is untouched and the rows are freed (the sanitizer would see a leak).
  m_dialogs.manhole = [](std::vector<CHxManhole*>& rows, const CHxManhole&, std::wstring& code, int32_t& id) {
    // Changes only the wrapper. The stored height must still read 1.5 afterwards, because Cancel
    // never writes the row back.
    rows.front()->SetMhheight(9.0);
    code = L"MH1";
    id = rows.front()->GetManHoleObjectID();
    return kDialogCancel;
  };
  std::wstring code = L"stale";
  EXPECT_EQ(kDialogCancel, m_doc.Catalogues().EditManholeDb(code));
  EXPECT_EQ(L"", code);
  EXPECT_EQ(L"1.5", stored->GetSubAttribute(L"mhheight"));
  EXPECT_FALSE(m_doc.IsModified());

  // OK on an unchanged catalogue with no current row: rewritten, modified, no code.
  m_dialogs.manhole = [](std::vector<CHxManhole*>&, const CHxManhole&, std::wstring& code, int32_t& id) {
    // A code is given but the id is 0, meaning no current row. The caller must get an empty code,
    // so the id decides and not the text.
    code = L"MH1";
    id = 0;
    return kDialogOk;
  };
  EXPECT_EQ(kDialogOk, m_doc.Catalogues().EditManholeDb(code));
  EXPECT_EQ(L"", code);
  EXPECT_TRUE(m_doc.IsModified());
  // The text shows that the row was really rewritten: 1.5 passed through a number and came back
  // with thirteen decimals, although nobody edited it.
  EXPECT_EQ(L"1.5000000000000", m_store->GetManHoleObjectOriginal(1)->GetSubAttribute(L"mhheight"));

  // OK with a new row from the template, current: created, its code returned.
  m_dialogs.manhole = [](std::vector<CHxManhole*>& rows, const CHxManhole& templ, std::wstring& code, int32_t& id) {
    auto* added = new CHxManhole(templ);
    // The id -1 marks a row to be created, as with the groups. Returned as the chosen id it also
    // counts as a current row, since only 0 means none, so MH2 reaches the caller.
    added->SetManHoleObjectID(-1);
    added->SetMhcode(L"MH2");
    rows.push_back(added);
    code = L"MH2";
    id = -1;
    return kDialogOk;
  };
  EXPECT_EQ(kDialogOk, m_doc.Catalogues().EditManholeDb(code));
  EXPECT_EQ(L"MH2", code);
  EXPECT_NE(0u, m_store->GetManHoleId(L"MH2"));
  EXPECT_EQ("", m_store->CheckIndexes());
}

}  // namespace
}  // namespace dw::doc::test
