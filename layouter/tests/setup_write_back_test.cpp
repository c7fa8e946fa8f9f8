// The write-back of the setup commands through scripted dialogs: one table of what a record
// list's wrappers become, the paper dialog's comparison, a refused delete reported, and the
// commands without a dialog.
#include <gtest/gtest.h>

#include <functional>

#include "layouter/model/format_document.h"
#include "layouter/model/setup_commands.h"
#include "layouter_fixture.h"
#include "records/kinds/draw_format.h"

namespace {

namespace ly = dw::layouter;

// A dialog that changes the copies as the test says and ends as it says.
class CScriptedSetupDialog : public ly::ISetupDialog {
 public:
  CScriptedSetupDialog(std::function<void(ly::SetupCopies&)> edit, bool ok, bool edited)
      : m_edit(std::move(edit)), m_ok(ok), m_edited(edited) {}
  // An empty function stands for a dialog closed without touching the copies; calling it would
  // throw, so it is tested first.
  bool Run(ly::SetupCopies& copies) override {
    if (m_edit) m_edit(copies);
    return m_ok;
  }
  // The answer is fixed by the test and doesn't depend on what `m_edit` did. That lets a test
  // claim an edit without a change, or a change without an edit.
  bool IsEdit() const override { return m_edited; }

 private:
  std::function<void(ly::SetupCopies&)> m_edit;
  bool m_ok, m_edited;
};

// Registers the scripted dialog for the command while it lives.
class CScriptedCommand {
 public:
  // The registered function builds a new dialog at each call. It captures by value because it
  // outlives the constructor's parameters; captured by reference they would dangle by the time the
  // command runs.
  CScriptedCommand(int32_t command, std::function<void(ly::SetupCopies&)> edit, bool ok = true, bool edited = true)
      : m_command(command) {
    ly::RegisterSetupDialog(command, [=] { return std::make_unique<CScriptedSetupDialog>(edit, ok, edited); });
  }
  // Without this the dialog would stay registered after its test, and the test that expects the
  // commands to be unavailable would depend on the order of the tests.
  ~CScriptedCommand() { ly::UnregisterSetupDialog(m_command); }

 private:
  int32_t m_command;
};

// Returns the ids in the order the document lists them; the tests rely on that order when they
// compare positions before and after a command.
std::vector<int32_t> Ids(const ly::CFormatDocument& doc, bool pens) {
  dw::IdList ids;
  if (pens) doc.GetDrawpendatIdList(ids);
  else doc.GetDrawbeltdatIdList(ids, false);
  return {ids.begin(), ids.end()};
}

class SetupWriteBack : public ::testing::Test {
 protected:
  // The shipped defaults are read before the new format is made. The modified flag is then
  // cleared, so a flag found set later comes from what the test itself did.
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    doc.SetModifiedFlag(false);
  }
  ly::CFormatDocument doc;
  std::vector<std::wstring> reports;
  std::function<void(const std::wstring&)> report = [this](const std::wstring& t) { reports.push_back(t); };
};

// Four wrappers cover the four cases of id or no id, deleted or not. The id decides between an
// existing record and a new one, and the delete mark decides whether a new one is dropped.
TEST_F(SetupWriteBack, EachWrapperOfARecordListBecomesDeleteFlushCreateOrNothing) {
  const std::vector<int32_t> before = Ids(doc, true);
  // The edit indexes pens 0 and 1 without a check; a third pen makes sure that at least one stays
  // untouched.
  ASSERT_GE(before.size(), 3u);
  CScriptedCommand pens(ly::ID_VERTICAL_PEN, [](ly::SetupCopies& c) {
    c.pens[0]->SetLogicalDeleteFlg(true);                 // id + deleted: delete
    c.pens[1]->SetOrder(777);                             // id: flush
    auto added = std::make_unique<CHxDrawpendat>();       // no id: create
    added->SetOrder(901);
    c.pens.push_back(std::move(added));
    auto dropped = std::make_unique<CHxDrawpendat>();     // no id + deleted: nothing
    dropped->SetLogicalDeleteFlg(true);
    c.pens.push_back(std::move(dropped));
  });
  ASSERT_TRUE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_PEN, report));
  const std::vector<int32_t> after = Ids(doc, true);
  EXPECT_EQ(after.size(), before.size());  // one deleted, one created
  EXPECT_EQ(doc.GetDrawpendatObjectOriginal(before[0]), nullptr);
  EXPECT_EQ(doc.GetDrawpendatObjectOriginal(before[1])->GetSubAttributeInt(L"order", 0), 777);
  // The pens that stay keep their ids.
  for (size_t i = 1; i < before.size(); ++i) EXPECT_NE(doc.GetDrawpendatObjectOriginal(before[i]), nullptr);
  // The created pen is expected last in the id list, and its order 901 tells it from the pens that
  // were there before.
  EXPECT_EQ(doc.GetDrawpendatObjectOriginal(after.back())->GetSubAttributeInt(L"order", 0), 901);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(reports.empty());
}

TEST_F(SetupWriteBack, OneNewAndOneChangedBandGiveOneCreateAndOneFlush) {
  ASSERT_GT(doc.CreateDrawbeltdat(doc.BandDefaults()), 0u);
  const std::vector<int32_t> before = Ids(doc, false);
  ASSERT_EQ(before.size(), 1u);
  CScriptedCommand bands(ly::ID_VERTICAL_BANDS, [](ly::SetupCopies& c) {
    // Inside the lambda a failed ASSERT leaves just the lambda; the command then carries on with
    // the copies as they are.
    ASSERT_EQ(c.bands.size(), 1u);
    c.bands[0]->SetOrder(5);
    auto added = std::make_unique<CHxDrawbeltdat>(*c.bands[0]);
    // The copy takes over the id of the first band. Set to 0 it counts as new; otherwise two
    // wrappers would name the same record and none would be created.
    added->set_id(0);
    added->SetOrder(6);
    c.bands.push_back(std::move(added));
  });
  ASSERT_TRUE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_BANDS, report));
  const std::vector<int32_t> after = Ids(doc, false);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(doc.GetDrawbeltdatObjectOriginal(after[0])->GetSubAttributeInt(L"order", 0), 5);
  EXPECT_EQ(doc.GetDrawbeltdatObjectOriginal(after[1])->GetSubAttributeInt(L"order", 0), 6);
}

// The paper command goes by comparing the copies with the document, not by IsEdit. With IsEdit
// true and nothing changed it returns false and leaves the modified flag as it was, set or clear;
// with IsEdit false and a changed order it writes.
TEST_F(SetupWriteBack, PaperOkWithoutAChangeWritesNothingAndKeepsTheModifiedState) {
  for (bool modified : {false, true}) {
    doc.SetModifiedFlag(modified);
    CScriptedCommand paper(ly::ID_VERTICAL_PAPER, nullptr, true, true);
    EXPECT_FALSE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_PAPER, report));
    EXPECT_EQ(doc.IsModified(), modified);
  }
  doc.SetModifiedFlag(false);
  CScriptedCommand paper(ly::ID_VERTICAL_PAPER, [](ly::SetupCopies& c) { c.format.SetOrder(3); }, true, false);
  EXPECT_TRUE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_PAPER, report));
  EXPECT_EQ(doc.GetDrawformdatObjectOriginal()->GetSubAttributeInt(L"order", 0), 3);
  EXPECT_TRUE(doc.IsModified());
}

// Each row changes the order to 44, and in each the change must be dropped. Leader and DL end with
// OK but without an edit, where paper would have written; font has an edit but ends with Cancel.
TEST_F(SetupWriteBack, CancelOrNoEditWritesNothingAndLeaderOkWithoutChangeToo) {
  const struct {
    int32_t command;
    bool ok, edited;
  } cases[] = {{ly::ID_VERTICAL_LEADER, true, false}, {ly::ID_VERTICAL_FONT, false, true},
               {ly::ID_VERTICAL_DL, true, false}};
  for (const auto& c : cases) {
    CScriptedCommand command(c.command, [](ly::SetupCopies& s) { s.format.SetOrder(44); }, c.ok, c.edited);
    EXPECT_FALSE(ly::RunSetupCommand(doc, c.command, report)) << c.command;
    EXPECT_FALSE(doc.IsModified()) << c.command;
    EXPECT_NE(doc.GetDrawformdatObjectOriginal()->GetSubAttributeInt(L"order", 0), 44) << c.command;
  }
}

TEST_F(SetupWriteBack, AFontAddedAndRemovedBeforeOkCreatesNothing) {
  // The lambda is called on the spot, so the count is taken before the dialog runs and can stay
  // const.
  const size_t fonts = [&] {
    dw::IdList ids;
    doc.GetDrawfontdatIdList(ids);
    return ids.size();
  }();
  CScriptedCommand font(ly::ID_VERTICAL_FONT, [](ly::SetupCopies& c) {
    auto added = std::make_unique<CHxDrawfontdat>();
    added->SetLogicalDeleteFlg(true);
    c.fonts.push_back(std::move(added));
  });
  // The command still returns true: its result tells that the write-back ran, not that a record
  // came of it.
  EXPECT_TRUE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_FONT, report));
  dw::IdList ids;
  doc.GetDrawfontdatIdList(ids);
  EXPECT_EQ(ids.size(), fonts);
}

// A delete that fails adds one report naming the id, and the loop goes on: the second pen is gone
// afterwards and the command still returns true.
TEST_F(SetupWriteBack, ARefusedDeleteIsReportedAndTheRestStillRuns) {
  const std::vector<int32_t> before = Ids(doc, true);
  CScriptedCommand pens(ly::ID_VERTICAL_PEN, [&](ly::SetupCopies& c) {
    c.pens[0]->set_id(999999);  // a record the store does not hold
    c.pens[0]->SetLogicalDeleteFlg(true);
    c.pens[1]->SetLogicalDeleteFlg(true);
  });
  ASSERT_TRUE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_PEN, report));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(L"999999"), std::wstring::npos);
  EXPECT_EQ(doc.GetDrawpendatObjectOriginal(before[1]), nullptr);
}

TEST_F(SetupWriteBack, ACommandWithoutADialogIsUnavailableAndDoesNothing) {
  // No CScriptedCommand is alive here, so each command has to report itself unavailable and
  // RunSetupCommand has to return false without touching the document.
  for (int32_t command : ly::SetupCommands()) {
    EXPECT_FALSE(ly::IsSetupCommandAvailable(command)) << command;
    EXPECT_FALSE(ly::RunSetupCommand(doc, command, report)) << command;
  }
  EXPECT_FALSE(doc.IsModified());
}

}  // namespace
