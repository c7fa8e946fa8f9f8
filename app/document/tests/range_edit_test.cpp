// Range Data (the band-text groups of a web edited in a dialog) and automatic range data (the
// rules of the settings, saved by the list dialog, and the run of one setting).
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/document/doc_files.h"
#include "app/document/doc_layouts.h"
#include "app/document/doc_strings.h"
#include "app/document/tests/network_fixture.h"
#include "app/document/tests/range_ports_fake.h"
#include "base/app/user_interface.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace dw::doc::test {
namespace {

// The spans are 10, 20 and 30 long, so the end of a whole-span text already tells which span it
// lies on. The spans are shown as s1, s2 and s3 because their ids depend on the store.
class RangeEditTest : public NetworkTest {
 protected:
  void SetUp() override {
    m_web = Net().Web(L"W");
    m_route = Net().Route(m_web, L"A", {10, 20, 30});
    // The edit command takes no web and works on the current one, so it has to be set here; one
    // test sets it back to 0 to reach the error.
    m_doc->SetCurWebId(m_web);
    m_doc->Layouts().SetRangeDataPorts(&m_ports);
  }
  int32_t Span(int n) { return Net().Spans(m_route)[static_cast<std::size_t>(n)]; }
  // Stored texts get mode 0 and the interval 0-5. Those that the program adds to complete a group
  // have mode 1 and cover the whole span, so the two are easy to tell apart in the expected rows.
  void Text(int32_t span, const wchar_t* group, const wchar_t* text, const wchar_t* number = L"4") {
    Store().CreateDrawbelttx(m_web, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"dbtspanid", N(span)),
                                                  CKeyValue(L"dbtgrname", group), CKeyValue(L"dbttxnum", number),
                                                  CKeyValue(L"dbtstdist", L"0"), CKeyValue(L"dbtenddist", L"5"),
                                                  CKeyValue(L"dbtmode", L"0"), CKeyValue(L"dbttext", text)});
  }
  // "span group number order mode start-end text" of every stored text of the web.
  std::vector<std::wstring> Texts() {
    std::vector<std::wstring> rows;
    IdList ids;
    Store().GetDrawbelttxIdList(m_web, ids);
    for (const int32_t id : ids) {
      const CDrawbelttx* t = Store().GetDrawbelttxObjectOriginal(id);
      // Distances are read with -1 as the default, so a missing attribute shows up as a negative
      // number. Empty parts keep their separator: a text without a group has two spaces after the
      // span, and one without words ends in a space.
      rows.push_back(SpanName(t->GetSubAttributeInt(L"dbtspanid", 0)) + L" " + t->GetSubAttribute(L"dbtgrname") +
                     L" " + t->GetSubAttribute(L"dbttxnum") + L" " + t->GetSubAttribute(L"order") + L" " +
                     t->GetSubAttribute(L"dbtmode") + L" " + FormatW(L"%g", t->GetSubAttributeDouble(L"dbtstdist", -1)) +
                     L"-" + FormatW(L"%g", t->GetSubAttributeDouble(L"dbtenddist", -1)) + L" " +
                     t->GetSubAttribute(L"dbttext"));
    }
    return rows;
  }
  std::wstring SpanName(int32_t id) {
    for (int n = 0; n < 3; ++n)
      if (Span(n) == id) return FormatW(L"s%d", n + 1);
    // Reached for an id that is none of the three spans, so a stray text shows in a comparison
    // instead of passing for a real one.
    return L"s?";
  }
  static std::wstring N(int32_t id) { return FormatW(L"%d", id); }

  CScriptedUserInterface m_ui;
  CUserInterfaceScope m_uiScope{m_ui};
  dw::test::CEnglishScope m_english;
  CScriptedRangePorts m_ports;
  int32_t m_web = 0;
  int32_t m_route = 0;
};

// ---- Range Data ----

TEST_F(RangeEditTest, AGroupShowsEverySpanAndOkCreatesTheMissingText) {
  // Spans 1 and 3 have a text, which leaves a gap on span 2 for the dialog's data to fill.
  Text(Span(0), L"A", L"first");
  Text(Span(2), L"A", L"third");
  // Cancel has to come first. It leaves the store as it was, so the dialog offers the same three
  // texts in both passes; after OK the text of span 2 would be stored and no longer new.
  for (const int32_t answer : {kDialogCancel, kDialogOk}) {
    SCOPED_TRACE(answer);
    m_doc->SetModifiedFlag(false);
    std::vector<std::wstring> shown;
    m_ports.groupsDialog = [&](CDrawbelttxGroupList& groups) {
      for (const auto& container : groups)
        for (const CHxDrawbelttx* t : container->GetHxDrawbelttxPtrArray())
          shown.push_back(container->GetName() + L" " + SpanName(t->GetDbtspanid()) + FormatW(L" %d %d %d %g ", t->GetOrder(),
                                                                              t->GetDbtmode(), t->GetDbttxnum(),
                                                                              t->GetDbtenddist()) +
                          (t->IsNew() ? L"new " : L"") + t->GetDbttext());
      return answer;
    };
    m_doc->Layouts().EditRangeData();
    // The added text comes after the stored ones, even though its span lies between theirs. Its
    // order is 3, one more than the two texts already there, it takes the group's number 4, and it
    // ends at 20, the length of its span.
    EXPECT_EQ((std::vector<std::wstring>{L"A s1 1 0 4 5 first", L"A s3 1 0 4 5 third", L"A s2 3 1 4 20 new "}), shown);
    if (answer == kDialogCancel) {
      EXPECT_EQ(2u, Texts().size());
      EXPECT_FALSE(m_doc->IsModified());
    } else {
      EXPECT_EQ((std::vector<std::wstring>{L"s1 A 4 1 0 0-5 first", L"s3 A 4 1 0 0-5 third",
                                           L"s2 A 4 3 1 0-20 "}),
                Texts());
      EXPECT_TRUE(m_doc->IsModified());
    }
  }
  // The group is complete now: OK without change writes nothing and still marks modified.
  m_doc->SetModifiedFlag(false);
  // Replaces the earlier script, which refers to variables of the finished loop.
  m_ports.groupsDialog = [](CDrawbelttxGroupList&) { return kDialogOk; };
  m_doc->Layouts().EditRangeData();
  EXPECT_EQ(3u, Texts().size());
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(RangeEditTest, RenameDeleteAndAddGroupsAreAppliedOnOk) {
  Text(Span(0), L"A", L"a");
  Text(Span(1), L"B", L"b");
  Text(Span(2), L"", L"nameless");
  Text(Span(2), L"C", L"c");
  m_ports.groupsDialog = [&](CDrawbelttxGroupList& groups) {
    EXPECT_EQ(nullptr, groups.Find(L""));  // texts without a group are not shown
    CDrawbelttxContainer* a = groups.Find(L"A");
    // The name and number are set on the group alone. Applying the change carries them to its
    // texts, the stored one and the two added ones, so all three rows read A2 and 9.
    a->SetName(L"A2");
    a->SetNumber(9);
    a->SetState(CDrawbelttxContainer::STATE_CHANGE);
    // The whole group goes, including the texts added for the other spans, so no row of B is left.
    groups.Find(L"B")->SetState(CDrawbelttxContainer::STATE_DELETE);
    // The front text is the stored one, with the added texts behind it. Only this one is deleted:
    // C keeps its added texts on s1 and s2 with the orders 2 and 3, and span 3 is not filled
    // again.
    groups.Find(L"C")->GetHxDrawbelttxPtrArray().front()->SetLogicalDeleteFlg(true);  // the stored text
    // A group made from nothing gets a text for each of the three spans, numbered 1 to 3.
    groups.Add(m_doc->Layouts().CreateDrawbelttxContainer(m_web, L"D", 3));
    return kDialogOk;
  };
  m_doc->Layouts().EditRangeData();
  EXPECT_EQ((std::vector<std::wstring>{
                L"s1 A2 9 1 0 0-5 a", L"s3  4 1 0 0-5 nameless",
                // completion texts of A (renamed with it) and C, then the new group D
                L"s2 A2 9 2 1 0-20 ", L"s3 A2 9 3 1 0-30 ", L"s1 C 4 2 1 0-10 ", L"s2 C 4 3 1 0-20 ",
                L"s1 D 3 1 1 0-10 ", L"s2 D 3 2 1 0-20 ", L"s3 D 3 3 1 0-30 "}),
            Texts());
}

TEST_F(RangeEditTest, TextsOfDeletedSpansGoEvenWhenCancelled) {
  Text(Span(1), L"A", L"kept", L"2");
  // No span has this id, so the text stands for one whose span has been deleted.
  Store().CreateDrawbelttx(m_web, KeyValueArray{CKeyValue(L"dbtspanid", L"999999"), CKeyValue(L"dbtgrname", L"A")});
  m_ports.groupsDialog = [](CDrawbelttxGroupList& groups) {
    // One stored text and two added ones make three. The stray text is already out of the group
    // when the dialog opens, and its removal does not depend on the answer.
    EXPECT_EQ(3u, groups.Find(L"A")->GetHxDrawbelttxPtrArray().size());
    return kDialogCancel;
  };
  m_doc->Layouts().EditRangeData();
  EXPECT_EQ((std::vector<std::wstring>{L"s2 A 2 1 0 0-5 kept"}), Texts());
  // The cleaning up does not count as an edit by the user.
  EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(RangeEditTest, WithoutACurrentWebTheCommandSaysSo) {
  m_doc->SetCurWebId(0);
  m_ports.groupsDialog = [](CDrawbelttxGroupList&) -> int32_t { ADD_FAILURE() << "no dialog"; return 0; };
  m_ports.listDialog = [](CHxRetainAutoData&, std::wstring&, bool&) -> int32_t { ADD_FAILURE() << "no dialog"; return 0; };
  m_doc->Layouts().EditRangeData();
  m_doc->Layouts().AutoSettingRangeData();
  // One message from each of the two commands. Neither dialog may open, which the failing scripts
  // check.
  ASSERT_EQ(2u, m_ui.shownMessages.size());
  for (const auto& shown : m_ui.shownMessages) EXPECT_EQ(L"Failed to acquire the web.", shown.text);
}

TEST_F(RangeEditTest, AppliedTextsReadBackInXmllint) {
  Text(Span(0), L"A", L"first");
  m_ports.groupsDialog = [](CDrawbelttxGroupList& groups) {
    // Index 1 is the first added text, on span 2, because the stored text of span 1 comes before
    // it. It is new and has words typed into it before it is saved.
    groups.Find(L"A")->GetHxDrawbelttxPtrArray()[1]->SetDbttext(L"typed");
    return kDialogOk;
  };
  m_doc->Layouts().EditRangeData();
  const fs::path folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "xmllint_range_data");
  const fs::path file = folder / "range.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(file), false));
  // The web's id is an attribute of the element itself, while the other values are child elements
  // with a contents attribute, so the two conditions are written differently.
  const std::string web = "//drawbelttx[@dbtwebid=\"" + std::to_string(m_web) + "\"]";
  // The output ends with a line break, which is therefore part of the expected text.
  EXPECT_EQ("3\n", XmllintXpath(file, "count(" + web + ")"));
  const std::string second = web + "[dbtspanid/@contents=\"" + std::to_string(Span(1)) + "\"]";
  EXPECT_EQ("typed\n", XmllintXpath(file, "string(" + second + "/dbttext/@contents)"));
  EXPECT_EQ("20.0000000000000\n", XmllintXpath(file, "string(" + second + "/dbtenddist/@contents)"));
  EXPECT_EQ("1\n", XmllintXpath(file, "string(" + second + "/dbtmode/@contents)"));
}

// ---- automatic range data ----

class AutoRangeTest : public RangeEditTest {
 protected:
  // The depth 2.5 and the number 7 are there to be lost: a save resets both, so they show whether
  // a stored rule was rewritten. The returned id stays 0 if the creation does not fill it in.
  int32_t Rule(const wchar_t* setting, const wchar_t* order, const wchar_t* text) {
    int32_t id = 0;
    Store().CreateRetainauto(m_web,
                             KeyValueArray{CKeyValue(L"order", order), CKeyValue(L"ragrname", setting),
                                           CKeyValue(L"ramode", L"1"), CKeyValue(L"rastrange", L"1.5"),
                                           CKeyValue(L"raendrange", L"3"), CKeyValue(L"ratext", text),
                                           CKeyValue(L"radepth", L"2.5"), CKeyValue(L"ratxnum", L"7")},
                             &id);
    return id;
  }
  // "setting order text start-end radepth ratxnum" of every rule of the web.
  std::vector<std::wstring> Rules() {
    // The numbers are kept as stored text and not parsed, because the way they are written tells
    // which path wrote them.
    std::vector<std::wstring> rows;
    IdList ids;
    Store().GetRetainautoIdList(m_web, ids);
    for (const int32_t id : ids) {
      const CRetainauto* r = Store().GetRetainautoObjectOriginal(id);
      rows.push_back(r->GetSubAttribute(L"ragrname") + L" " + r->GetSubAttribute(L"order") + L" " +
                     r->GetSubAttribute(L"ratext") + L" " + r->GetSubAttribute(L"rastrange") + L"-" +
                     r->GetSubAttribute(L"raendrange") + L" " + r->GetSubAttribute(L"radepth") + L" " +
                     r->GetSubAttribute(L"ratxnum"));
    }
    return rows;
  }
  static int32_t Cancel(CHxRetainAutoData&, std::wstring&, bool&) { return kDialogCancel; }
};

TEST_F(AutoRangeTest, OkWithoutChangeRewritesEveryRule) {
  Rule(L"S", L"1", L"shallow");
  Rule(L"S", L"2", L"deep");
  // Set to a value other than 0 so that the reset by the save can be seen.
  Store().GetWebObjectOriginal(m_web)->WriteSubAttribute(L"wbretainmax", L"3");
  std::vector<std::wstring> loaded;
  m_ports.listDialog = [&](CHxRetainAutoData& data, std::wstring&, bool&) {
    CHxRetainAutoRecList rules;
    data.GetRetainautolist(rules);
    // The loaded depth is already 0 although 2.5 is stored, so the old value is dropped on loading
    // and the dialog never sees it.
    for (const CHxRetainAutoRec* r : rules)
      loaded.push_back(FormatW(L"%d %g-%g %g ", r->GetOrder(), r->get_Strange(), r->get_Endrange(), r->GetRadepth()) +
                       r->get_Text());
    EXPECT_EQ(L"W", data.GetWebName());
    return kDialogOk;
  };
  m_doc->Layouts().AutoSettingRangeData();
  EXPECT_EQ((std::vector<std::wstring>{L"1 1.5-3 0 shallow", L"2 1.5-3 0 deep"}), loaded);
  // The ranges go from 1.5 and 3 to thirteen decimals, which proves that unchanged rules are
  // written too.
  EXPECT_EQ((std::vector<std::wstring>{L"S 1 shallow 1.5000000000000-3.0000000000000 0.0 0",
                                       L"S 2 deep 1.5000000000000-3.0000000000000 0.0 0"}),
            Rules());
  EXPECT_EQ(L"0", Store().GetWebObjectOriginal(m_web)->GetSubAttribute(L"wbretainmax"));
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(AutoRangeTest, ADeletedSettingTakesItsStoredRulesAndLeavesNoNewOnes) {
  Rule(L"Gone", L"1", L"x");
  Rule(L"Kept", L"1", L"k");
  m_ports.listDialog = [&](CHxRetainAutoData& data, std::wstring&, bool&) {
    // One rule joins a stored setting and the other a new one. The deletion comes after the
    // adding, so it has to take the stored rule of Gone as well as the one added a moment before.
    for (const wchar_t* setting : {L"Gone", L"New"}) {
      auto rule = std::make_unique<CHxRetainAutoRec>();
      rule->set_Grname(setting);
      rule->SetOrder(2);
      rule->set_Strange(0.25);
      // A third has no finite decimal form, so the stored 0.3333333333333 shows where the text is
      // cut.
      rule->set_Endrange(1.0 / 3.0);
      rule->set_Text(L"added");
      // The data takes ownership of the rule; the local pointer is empty afterwards.
      data.AdoptRetainAutoRec(std::move(rule));
    }
    data.del_Grname(L"Gone");
    return kDialogOk;
  };
  m_doc->Layouts().AutoSetRangeData(m_web);
  // The depth of the rewritten rule reads 0.0 and that of the created one 0.0000000000000. The two
  // are written differently, and a comparison of texts has to expect both.
  EXPECT_EQ((std::vector<std::wstring>{L"Kept 1 k 1.5000000000000-3.0000000000000 0.0 0",
                                       L"New 2 added 0.2500000000000-0.3333333333333 0.0000000000000 0"}),
            Rules());
  // Cancel in the list dialog saves nothing.
  m_doc->SetModifiedFlag(false);
  m_ports.listDialog = [](CHxRetainAutoData& data, std::wstring&, bool&) {
    data.del_Grname(L"Kept");
    return kDialogCancel;
  };
  m_doc->Layouts().AutoSetRangeData(m_web);
  EXPECT_EQ(2u, Rules().size());
  EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(AutoRangeTest, ASuccessfulRunCompletesTheGroupAndReopensTheList) {
  Text(Span(1), L"Old", L"o");
  Text(Span(2), L"Other", L"p");
  // A second text of Old, so that the run dialog is seen to offer each group name once.
  Text(Span(0), L"Old", L"q");
  std::vector<std::wstring> script = {L"run", L"cancel"};
  m_ports.listDialog = [&](CHxRetainAutoData&, std::wstring& setting, bool& edited) {
    // The call is counted before the script runs, so the first call has number 1 and takes step 0.
    // A third opening would make at() throw instead of passing unnoticed.
    const std::wstring step = script.at(static_cast<std::size_t>(m_ports.listCalls - 1));
    setting = L"S";
    edited = false;
    return step == L"run" ? kAutoSettingRun : kDialogCancel;
  };
  std::vector<std::wstring> offered;
  m_ports.runDialog = [&](const std::vector<std::wstring>& groups, int32_t& mode, std::wstring& group) {
    offered = groups;
    mode = 1;
    group = L"Target";
    return kDialogOk;
  };
  std::wstring ran;
  // The scripted scan writes no texts of its own, so whatever the target group holds afterwards
  // comes from the completion step that follows a successful run.
  m_ports.scan = [&](const std::wstring& setting, int32_t mode, const std::wstring& group) {
    ran = setting + FormatW(L" %d ", mode) + group;
    return kAutoScanDone;
  };
  m_doc->Layouts().AutoSetRangeData(m_web);
  EXPECT_EQ((std::vector<std::wstring>{L"Old", L"Other"}), offered);
  EXPECT_EQ(L"S 1 Target", ran);
  // The list opens once to start the run and once again after it; the second answer, Cancel, ends
  // the command.
  EXPECT_EQ(2, m_ports.listCalls);
  std::vector<std::wstring> target;
  for (const std::wstring& row : Texts())
    if (row.find(L" Target ") != std::wstring::npos) target.push_back(row);
  // Three whole spans with mode 1. The number is 0 because the group had no text to take one from.
  EXPECT_EQ((std::vector<std::wstring>{L"s1 Target 0 1 1 0-10 ", L"s2 Target 0 2 1 0-20 ", L"s3 Target 0 3 1 0-30 "}),
            target);
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(AutoRangeTest, AFailedRunShowsTheMessageOnceAndStops) {
  // This script adds a rule each time the list opens, so the two passes of the loop leave two
  // rules.
  m_ports.listDialog = CScriptedRangePorts::AddRuleAndRun(L"S", L"saved before the run");
  m_ports.runDialog = [](const std::vector<std::wstring>& groups, int32_t&, std::wstring& group) {
    EXPECT_TRUE(groups.empty());
    group = L"T";
    return kDialogOk;
  };
  // Both results end the command after one list call, but only kAutoScanFailed shows a message; -1
  // stops it silently.
  for (const int32_t result : {kAutoScanFailed, -1}) {
    SCOPED_TRACE(result);
    m_ports.listCalls = 0;
    m_ui.shownMessages.clear();
    m_ports.scan = [&](const std::wstring&, int32_t, const std::wstring&) { return result; };
    m_doc->Layouts().AutoSetRangeData(m_web);
    EXPECT_EQ(1, m_ports.listCalls);
    if (result == kAutoScanFailed) {
      ASSERT_EQ(1u, m_ui.shownMessages.size());
      EXPECT_EQ(L"Automatic section data setup failed.", m_ui.shownMessages[0].text);
    } else {
      EXPECT_TRUE(m_ui.shownMessages.empty());
    }
  }
  // The rules are saved before the run starts, so a failed scan does not take them back. The
  // group, in contrast, is not completed.
  EXPECT_EQ(2u, Rules().size());
  EXPECT_TRUE(Texts().empty());
}

TEST_F(AutoRangeTest, AFailedSaveIsReportedAndEndsTheCommand) {
  const int32_t id = Rule(L"S", L"1", L"r");
  m_ports.listDialog = [&](CHxRetainAutoData& data, std::wstring&, bool&) {
    CHxRetainAutoRecList rules;
    data.GetRetainautolist(rules);
    // The save looks for the stored rule by its id, and none has this one, so the save fails and
    // the run must not begin.
    rules.front()->SetID(-(id + 1000));  // names no stored rule
    return kAutoSettingRun;
  };
  m_ports.runDialog = [](const std::vector<std::wstring>&, int32_t&, std::wstring&) -> int32_t {
    ADD_FAILURE() << "the run must not open after a failed save";
    return kDialogCancel;
  };
  m_doc->Layouts().AutoSetRangeData(m_web);
  EXPECT_EQ(1, m_ports.listCalls);
  // This failure is reported as a line in the window, not as a message box like the failed scan.
  ASSERT_EQ(1u, m_window.lines.size());
  EXPECT_EQ(L"The automatic range data rules could not be saved.", m_window.lines[0].text);
  EXPECT_EQ(1u, Rules().size());
}

// Cancel of the run dialog goes back to the list with the rules stored a moment before; a run
// done prepares its group; the saved project shows rules and group to an outside reader.
TEST_F(AutoRangeTest, CancelledRunReturnsToTheListAndTheSavedProjectReadsInXmllint) {
  // Counts the rules that each opening of the list finds: none at first, then the one saved before
  // the cancelled run, and still one after the run that was done.
  std::vector<std::wstring> seen;
  m_ports.listDialog = [&](CHxRetainAutoData& data, std::wstring& setting, bool& edited) {
    CHxRetainAutoRecList rules;
    data.GetRetainautolist(rules);
    seen.push_back(FormatW(L"%d", static_cast<int>(rules.size())));
    // The first opening adds the rule and asks for a run, the second only asks for a run, and the
    // third answers OK. Adding a rule again would give two in the saved project.
    if (m_ports.listCalls == 1) return CScriptedRangePorts::AddRuleAndRun(L"Depth", L"Sheet pile")(data, setting, edited);
    setting = L"Depth";
    return m_ports.listCalls == 2 ? kAutoSettingRun : kDialogOk;
  };
  int runs = 0;
  m_ports.runDialog = [&](const std::vector<std::wstring>&, int32_t& mode, std::wstring& group) {
    mode = 0;
    group = L"Walls";
    // The first run dialog is cancelled, which leads back to the list without a scan; the second
    // goes through.
    return ++runs == 1 ? kDialogCancel : kDialogOk;
  };
  m_ports.scan = [](const std::wstring&, int32_t, const std::wstring&) { return kAutoScanDone; };
  m_doc->Layouts().AutoSetRangeData(m_web);
  EXPECT_EQ((std::vector<std::wstring>{L"0", L"1", L"1"}), seen);
  EXPECT_EQ(2, runs);
  const fs::path folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "xmllint_auto_range");
  const fs::path file = folder / "auto.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(file), false));
  EXPECT_EQ("Sheet pile\n", XmllintXpath(file, "string(//retainauto[ragrname/@contents=\"Depth\"]/ratext/@contents)"));
  EXPECT_EQ("1\n", XmllintXpath(file, "count(//retainauto)"));
  // The mode 1 is that of the added texts and has nothing to do with the run's own mode, which was
  // 0. One text for each span makes three.
  EXPECT_EQ("3\n", XmllintXpath(file, "count(//drawbelttx[dbtgrname/@contents=\"Walls\"][dbtmode/@contents=\"1\"])"));
}

}  // namespace
}  // namespace dw::doc::test
