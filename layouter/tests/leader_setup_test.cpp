// The leader setup sheet and its text and section dialogs without a display: what OK without a
// touch leaves, the two combined lists ("mleadtext"/"mleadtype", "lleadtext"/"lleadtype"), the
// collecting order (a never-opened page, the section choice, the never-written route-number
// mode), the backslash-n lists, the downward output order by mode, the range checks and
// "Use initial value".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouter/model/layouter_strings.h"
#include "base/app/user_interface.h"
#include "layouter/model/format_document.h"
#include "layouter/model/leader_setup.h"
#include "layouter/model/leader_strings.h"
#include "layouter/model/leader_texts.h"
#include "layouter/tests/layouter_fixture.h"

namespace {

namespace ly = dw::layouter;
using Kind = ly::CLeaderPageModel::Kind;

// The tests follow a record's way through the sheet: Distribute hands each page its copy, Load
// fills the page's form from it, StorePages checks the forms and writes them to the copies, and
// Collect joins the copies into m_working. The member format is the record before the sheet, kept
// for comparison.
class LeaderSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    defaults = doc.FormatDefaults();
    format.Initialize(defaults);
  }
  // A sheet on the format with every page handed its copy.
  void Open(ly::CLeaderSetupModel& sheet) const {
    // Both are set before Distribute, which passes them on to the pages; a later change to
    // m_working would not be in the copies already handed out.
    sheet.m_working = format;
    sheet.m_defaults = defaults;
    sheet.Distribute();
  }
  // Load stands for showing the page. A page without it counts as never opened, and OK leaves its
  // values alone.
  void OpenAllPages(ly::CLeaderSetupModel& sheet) const {
    for (Kind kind : {Kind::FLOW, Kind::UPPER, Kind::LOWER, Kind::MID, Kind::SPACE}) sheet.Page(kind).Load();
  }
  // Does what the OK button does: the pages are collected only when none refused. Otherwise the id
  // of the control to focus is returned and m_working stays as it was.
  uint32_t Ok(ly::CLeaderSetupModel& sheet) const {
    Kind refused = Kind::FLOW;
    const uint32_t focus = sheet.StorePages(refused);
    if (focus == 0) sheet.Collect();
    return focus;
  }
  ly::CFormatDocument doc;
  dw::CAttributeMap defaults;
  CHxDrawFormdat format;
};

TEST_F(LeaderSetup, OkWithoutATouchChangesNothingUnlessTheDownwardListMustNormaliseTheType) {
  // With the text on, type 2 survives. With it off the list shows its "no text" entry, which has
  // no room for a type: type 0 comes back as 0, but type 2 also becomes 0 and so counts as an
  // edit.
  const struct {
    bool text;
    int32_t type;
    bool edited;
    int32_t storedType;
  } cases[] = {{true, 2, false, 2}, {false, 0, false, 0}, {false, 2, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "lleadtext " << c.text << " lleadtype " << c.type);
    format.GetLdrLowerData().SetLleadtext(c.text);
    format.GetLdrLowerData().SetLleadtype(c.type);
    ly::CLeaderSetupModel sheet;
    Open(sheet);
    OpenAllPages(sheet);
    ASSERT_EQ(Ok(sheet), 0u);
    EXPECT_EQ(sheet.IsEdit(), c.edited);
    EXPECT_EQ(sheet.m_working.GetLdrLowerData().GetLleadtype(), c.storedType);
    // A copy of the original with only the type replaced: comparing all attributes shows that no
    // other value moved on the way through the five pages.
    CHxDrawFormdat expected(format);
    expected.GetLdrLowerData().SetLleadtype(c.storedType);
    EXPECT_TRUE(sheet.m_working.IsEqualAttribute(expected));
  }
  // Without the downward page opened even that record stays as it is.
  ly::CLeaderSetupModel sheet;
  // The format still holds the last case, text off with type 2, which is the one an opened
  // downward page would change.
  Open(sheet);
  sheet.Page(Kind::UPPER).Load();
  ASSERT_EQ(Ok(sheet), 0u);
  EXPECT_FALSE(sheet.IsEdit());
  EXPECT_EQ(sheet.m_working.GetLdrLowerData().GetLleadtype(), 2);
}

TEST_F(LeaderSetup, TheUpwardListShowsTypePlusOneAndDontDrawKeepsTheType) {
  format.SetMleadtext(true);
  format.SetMleadtype(1);
  ly::CLeaderSetupModel sheet;
  Open(sheet);
  ly::CLeaderPageModel& up = sheet.Page(Kind::UPPER);
  up.Load();
  // Entry 0 of the list means "don't draw", so the types start at entry 1 and type 1 is shown as
  // entry 2.
  EXPECT_EQ(up.Form().Int(L"mleadstring"), 2);
  up.Form().Set(L"mleadstring", 0.0);
  ASSERT_EQ(Ok(sheet), 0u);
  EXPECT_TRUE(sheet.IsEdit());
  EXPECT_FALSE(sheet.m_working.GetMleadtext());
  // Unlike the downward list, switching the text off here leaves the type alone, so type 1 is
  // still there behind the entry 0.
  EXPECT_EQ(sheet.m_working.GetMleadtype(), 1);

  // And back: "Vertical" is type 0 with the text switched on.
  ly::CLeaderSetupModel again;
  // The second sheet starts from what the first one stored: text off, type 1. Choosing entry 1
  // then has to change both, giving text on and type 0.
  format = sheet.m_working;
  Open(again);
  again.Page(Kind::UPPER).Load();
  EXPECT_EQ(again.Page(Kind::UPPER).Form().Int(L"mleadstring"), 0);
  again.Page(Kind::UPPER).Form().Set(L"mleadstring", 1.0);
  ASSERT_EQ(Ok(again), 0u);
  EXPECT_TRUE(again.m_working.GetMleadtext());
  EXPECT_EQ(again.m_working.GetMleadtype(), 0);
}

TEST_F(LeaderSetup, PagesAreCollectedInOrderAndAPageNeverOpenedKeepsItsValues) {
  format.SetLleadon(1);
  format.SetGleadrange(7.5);
  format.SetIleadgap(12.0);
  ly::CLeaderSetupModel sheet;
  Open(sheet);
  // Only the flow page opened and changed; the others' copies are edited behind their back
  // (as a page that was never shown never reads its controls, nothing of it may reach the record).
  sheet.Page(Kind::FLOW).Load();
  sheet.Page(Kind::FLOW).Form().Set(L"lleadon", 3.0);
  // These two forms are filled without Load, so StorePages must skip them. If it didn't, 1.0 would
  // replace the 7.5 and 12.0 set above and the comparison at the end would fail.
  sheet.Page(Kind::SPACE).Form().Set(L"gleadrange", 1.0);
  sheet.Page(Kind::MID).Form().Set(L"ileadgap", 1.0);
  ASSERT_EQ(Ok(sheet), 0u);
  EXPECT_TRUE(sheet.IsEdit());
  EXPECT_EQ(sheet.m_working.GetLleadon(), 3);
  CHxDrawFormdat expected(format);
  expected.SetLleadon(3);
  EXPECT_TRUE(sheet.m_working.IsEqualAttribute(expected));
}

TEST_F(LeaderSetup, ASectionChoiceSurvivesALaterDownwardEdit) {
  ly::CLeaderSetupModel sheet;
  Open(sheet);
  sheet.Page(Kind::UPPER).Load();
  ly::CLeaderFormModel section(ly::LeaderSectionForm());
  // The section dialog works on its own copy of the sheet's record; nothing reaches the sheet
  // until TakeSection.
  section.m_record = sheet.m_working;
  section.Load();
  EXPECT_EQ(section.Form().Int(L"bdsecwid1"), format.GetLdrLowerData().GetLdrSectionData().GetBdsecwid1());
  section.Form().Set(L"bdsecwid1", 1.0);
  section.Form().Set(L"bdsecwid2", 3.0);
  section.Form().Set(L"bdsecwid3", 2.0);
  // Store answers whether the dialog changed anything, and only then is there something to hand
  // over.
  ASSERT_TRUE(section.Store());
  sheet.TakeSection(section.m_record);
  // Afterwards the downward page is opened and edited: its block still holds the old section.
  ly::CLeaderPageModel& low = sheet.Page(Kind::LOWER);
  low.Load();
  low.Form().Set(L"leadhleng", 25.0);
  // The collecting must take the length 25 from the downward page but the section from the sheet.
  // Copying the page's block whole would bring back the old section widths.
  ASSERT_EQ(Ok(sheet), 0u);
  const auto& stored = sheet.m_working.GetLdrLowerData();
  EXPECT_DOUBLE_EQ(stored.GetLeadhleng(), 25.0);
  EXPECT_EQ(stored.GetLdrSectionData().GetBdsecwid1(), 1);
  EXPECT_EQ(stored.GetLdrSectionData().GetBdsecwid2(), 3);
  EXPECT_EQ(stored.GetLdrSectionData().GetBdsecwid3(), 2);
  EXPECT_TRUE(sheet.IsEdit());
  // A section dialog confirmed without a change reports nothing.
  ly::CLeaderFormModel unchanged(ly::LeaderSectionForm());
  unchanged.m_record = sheet.m_working;
  unchanged.Load();
  EXPECT_FALSE(unchanged.Store());
}

TEST_F(LeaderSetup, ListsAreJoinedWithBackslashNAndEmptyEntriesComeBack) {
  ly::CLeaderTextUpModel up;
  up.m_record = format;
  up.m_record.SetMlnewmholetx(L"");
  up.m_record.SetMloldmholetx(L"only");
  up.Load();
  // An empty text gives no entries at all, not one empty entry, and with nothing selected there is
  // nothing to edit.
  EXPECT_TRUE(up.NewList().entries.empty());
  EXPECT_FALSE(up.NewList().CanEdit());
  ASSERT_EQ(up.OldList().entries, std::vector<std::wstring>{L"only"});
  EXPECT_EQ(up.OldList().selection, 0);
  for (const wchar_t* text : {L"a", L"", L"b"}) up.NewList().Add(text);
  // Each added entry becomes the selected one, so after three the selection is 2.
  EXPECT_EQ(up.NewList().selection, 2);
  ASSERT_TRUE(up.Store());
  // The separator is the two characters backslash and n, not a line break. The empty middle entry
  // leaves two separators side by side, which is how it is found again on loading.
  EXPECT_EQ(up.m_record.GetMlnewmholetx(), L"a\\n\\nb");

  ly::CLeaderTextUpModel back;
  back.m_record = up.m_record;
  back.Load();
  EXPECT_EQ(back.NewList().entries, (std::vector<std::wstring>{L"a", L"", L"b"}));
  // Edit replaces in place, Delete selects what moved up, or the last entry.
  back.NewList().selection = 1;
  back.NewList().Edit(L"x");
  EXPECT_EQ(back.NewList().entries, (std::vector<std::wstring>{L"a", L"x", L"b"}));
  back.NewList().Delete();
  EXPECT_EQ(back.NewList().entries, (std::vector<std::wstring>{L"a", L"b"}));
  // Of a, x, b the middle one was deleted, so b moved up into index 1 and stays selected. The next
  // Delete removes the last entry and the selection steps back to 0, then to -1 when the list is
  // empty.
  EXPECT_EQ(back.NewList().selection, 1);
  back.NewList().Delete();
  EXPECT_EQ(back.NewList().selection, 0);
  back.NewList().Delete();
  EXPECT_EQ(back.NewList().selection, -1);
  EXPECT_FALSE(back.NewList().CanEdit());
  back.NewList().Delete();  // without a selection nothing happens
  EXPECT_TRUE(back.NewList().entries.empty());
}

TEST_F(LeaderSetup, TheUpwardRouteNumberModeIsZeroedInTheDialogButNeverWrittenByTheSheet) {
  for (int32_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    RoutenumFormatData data = format.GetMLeadRoutenumFormatData();
    data.SetMode(mode);
    format.SetMLeadRoutenumFormatData(data);
    ly::CLeaderSetupModel sheet;
    Open(sheet);
    sheet.Page(Kind::UPPER).Load();
    ly::CLeaderTextUpModel texts;
    texts.m_record = sheet.Page(Kind::UPPER).Copy();
    texts.Load();
    // Storing the dialog always sets the mode to 0, so with mode 1 it reports a change though
    // nobody touched it, and with mode 0 it reports none.
    const bool edited = texts.Store();
    EXPECT_EQ(edited, mode != 0);
    EXPECT_EQ(texts.m_record.GetMLeadRoutenumFormatData().GetMode(), 0);
    if (edited) sheet.TakeUpperTexts(texts.m_record);
    ASSERT_EQ(Ok(sheet), 0u);
    // The sheet leaves the mode out when it collects, so the record keeps 1. The edit mark is set
    // all the same, because the confirmed dialog was taken over: an edited sheet doesn't imply a
    // different record.
    EXPECT_EQ(sheet.m_working.GetMLeadRoutenumFormatData().GetMode(), mode);
    EXPECT_EQ(sheet.IsEdit(), mode != 0);
  }
}

TEST_F(LeaderSetup, DetailChangesAndTextsReachTheRecordThroughTheTextDialogsCopy) {
  ly::CLeaderSetupModel sheet;
  Open(sheet);
  sheet.Page(Kind::UPPER).Load();
  ly::CLeaderTextUpModel texts;
  texts.m_record = sheet.Page(Kind::UPPER).Copy();
  texts.Load();
  // The route-number block isn't part of the form. It is fetched, changed and set back as a whole,
  // and Store then writes it to the record together with the form's values.
  RoutenumFormatData data = texts.RouteNumbers();
  data.SetWidth(data.GetWidth() + 3.0);
  texts.SetRouteNumbers(data);
  texts.Form().Set(L"mlinpipetx", L"IN");
  texts.Form().Set(L"mnumfrac", 3.0);
  ASSERT_TRUE(texts.Store());
  sheet.TakeUpperTexts(texts.m_record);
  // Opening "Detail..." again starts from the confirmed change.
  ly::CLeaderTextUpModel second;
  second.m_record = sheet.Page(Kind::UPPER).Copy();
  second.Load();
  EXPECT_DOUBLE_EQ(second.RouteNumbers().GetWidth(), data.GetWidth());
  ASSERT_EQ(Ok(sheet), 0u);
  EXPECT_EQ(sheet.m_working.GetMlinpipetx(), L"IN");
  EXPECT_EQ(sheet.m_working.GetMnumfrac(), 3);
  EXPECT_DOUBLE_EQ(sheet.m_working.GetMLeadRoutenumFormatData().GetWidth(), data.GetWidth());

  ly::CLeaderFormModel mid(ly::LeaderMidTextForm());
  mid.m_record = sheet.MidTextRecord();
  mid.Load();
  mid.Form().Set(L"mlohaultx", L"AH");
  ASSERT_TRUE(mid.Store());
  // The page is loaded before the texts are taken over, so its form must not write older texts
  // over them when the sheet is collected.
  sheet.Page(Kind::MID).Load();
  sheet.TakeMidTexts(mid.m_record);
  ASSERT_EQ(Ok(sheet), 0u);
  EXPECT_EQ(sheet.m_working.GetMlohaultx(), L"AH");
}

TEST_F(LeaderSetup, TheOutputOrderFollowsTheModeAndModeOneAlwaysStoresThreeLast) {
  const struct {
    // In mode 1 only the numbers 1 and 2 are listed: a stored 3, 2, 1 shows as 2, 1 and is written
    // back as 2, 1, 3, which is an edit, while 1, 2, 3 comes back unchanged. Modes 2 and 3 list
    // all three, and mode 0 lists none and leaves the stored order alone.
    int32_t mode;
    int32_t stored[3];
    std::vector<int32_t> listed;
    bool edited;  // the list moved a number to another place
  } cases[] = {{2, {2, 3, 1}, {2, 3, 1}, false}, {3, {1, 2, 3}, {1, 2, 3}, false}, {1, {3, 2, 1}, {2, 1}, true},
               {1, {1, 2, 3}, {1, 2}, false},    {0, {2, 3, 1}, {}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    ly::CLeaderTextLowModel low;
    for (int i = 0; i < 3; ++i) low.m_text.SetLleadtxtorder(i, c.stored[i]);
    low.m_mode = c.mode;
    low.Load();
    EXPECT_EQ(low.Order(), c.listed);
    // Starts as true, so the cases that expect no edit pass only if Store really sets it to false.
    bool edited = true;
    ASSERT_EQ(low.Store(edited), 0u);
    EXPECT_EQ(edited, c.edited);
    for (size_t i = 0; i < c.listed.size(); ++i) EXPECT_EQ(low.m_text.GetLleadtxtorder(static_cast<int>(i)), c.listed[i]);
    EXPECT_EQ(low.m_text.GetLleadtxtorder(2), c.mode == 1 ? 3 : c.stored[2]);
  }
  // A move is an edit and reaches the order keys in list order.
  ly::CLeaderTextLowModel low;
  low.m_mode = 2;
  low.Load();
  // A new model has the order 1, 2, 3; moving the first entry down makes it 2, 1, 3.
  low.MoveDown(0);
  bool edited = false;
  ASSERT_EQ(low.Store(edited), 0u);
  EXPECT_TRUE(edited);
  EXPECT_EQ(low.m_text.GetLleadtxtorder(0), 2);
  EXPECT_EQ(low.m_text.GetLleadtxtorder(1), 1);
  EXPECT_EQ(low.m_text.GetLleadtxtorder(2), 3);
}

TEST_F(LeaderSetup, RefusedValuesKeepTheSheetOpenAndStoreNothing) {
  // The refusals are shown as messages. The scripted interface collects them instead of opening a
  // window, for as long as the scope lives.
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // Each row has a value outside the range and one inside it, most of them right at the limit: a
  // slant of 90.5 is refused and 90 accepted. The last column is the control that must get the
  // focus.
  const struct {
    Kind page;
    const wchar_t* value;
    double refused, accepted;
    uint32_t focus;
  } cases[] = {{Kind::UPPER, L"mleadslant", 90.5, 90.0, ly::IDC_LDR_UP_SLANT},
               {Kind::UPPER, L"mleadgap", 1000.5, 1000.0, ly::IDC_LDR_UP_GAP},
               {Kind::LOWER, L"leadhleng", -1.0, 0.0, ly::IDC_LDR_LOW_LENGTH},
               {Kind::MID, L"ileadmar", 1001.0, 999.0, ly::IDC_LDR_MID_MAR},
               {Kind::SPACE, L"gleadrange", 100.5, 100.0, ly::IDC_LDR_SPACE_RANGE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value);
    ly::CLeaderSetupModel sheet;
    Open(sheet);
    sheet.Page(c.page).Load();
    sheet.Page(c.page).Form().Set(c.value, c.refused);
    ui.shownMessages.clear();
    // None of the cases uses the flow page, so finding the expected page here proves that
    // StorePages named it.
    Kind refusedPage = Kind::FLOW;
    EXPECT_EQ(sheet.StorePages(refusedPage), c.focus);
    EXPECT_EQ(refusedPage, c.page);
    EXPECT_FALSE(ui.shownMessages.empty());
    EXPECT_FALSE(sheet.IsEdit());
    // The same sheet goes on after the refusal: correcting the value is enough for OK to pass,
    // with no need to load the page again.
    sheet.Page(c.page).Form().Set(c.value, c.accepted);
    EXPECT_EQ(Ok(sheet), 0u);
  }
  // The downward dialog refuses a prefix of 256 characters.
  ly::CLeaderTextLowModel low;
  low.Load();
  low.Form().Set(L"llslanttx1", std::wstring(256, L'x'));
  bool edited = false;
  EXPECT_EQ(low.Store(edited), ly::IDC_LDRLOW_SLANTTX1);
  // The refused prefix stays in the form but not in the text record. One character less, 255, is
  // stored.
  EXPECT_TRUE(low.m_text.GetLlslanttx1().empty());
  low.Form().Set(L"llslanttx1", std::wstring(255, L'x'));
  EXPECT_EQ(low.Store(edited), 0u);
  EXPECT_TRUE(edited);
}

TEST_F(LeaderSetup, UseInitialValueAsksAndReloadsOnlyTheControls) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // Values set by hand, so that a reload from the defaults can be told from the stored ones.
  format.SetGleadslant(45.0);
  format.SetMleadbase(1);
  format.SetMleadbaseglmode(3);
  ly::CLeaderSetupModel sheet;
  Open(sheet);
  ly::CLeaderPageModel& space = sheet.Page(Kind::SPACE);
  space.Load();
  ui.messageAnswers = {dw::MsgResult::No};
  // Answering No leaves the form as it was, and the question has been shown just once.
  EXPECT_FALSE(space.ResetToDefaults());
  EXPECT_DOUBLE_EQ(space.Form().Number(L"gleadslant"), 45.0);
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, ly::LoadLayouterString(ly::IDS_LDR_RESET_QUESTION));
  EXPECT_EQ(ui.shownMessages[0].caption, ly::LoadLayouterString(ly::IDS_LDR_CONFIRM));
  EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::Warning);
  ui.messageAnswers = {dw::MsgResult::Yes};
  EXPECT_TRUE(space.ResetToDefaults());
  CHxDrawFormdat initial;
  initial.Initialize(defaults);
  EXPECT_DOUBLE_EQ(space.Form().Number(L"gleadslant"), initial.GetGleadslant());
  // Nothing is stored before OK; Cancel only reports the difference.
  EXPECT_DOUBLE_EQ(space.Copy().GetGleadslant(), 45.0);
  // The form holds the default slant and the copy still 45, so the expected answer is worked out
  // from the default instead of being fixed; asking must not store anything either.
  EXPECT_EQ(space.CheckOnCancel(), initial.GetGleadslant() != 45.0);
  EXPECT_DOUBLE_EQ(space.Copy().GetGleadslant(), 45.0);

  // The ground kind is live only for "Ground line", and its stored value is written back as is.
  ly::CLeaderPageModel& up = sheet.Page(Kind::UPPER);
  up.Load();
  // The base is 1 here, so the ground kind is disabled; entry 2 enables it.
  EXPECT_FALSE(up.Form().IsEnabled(ly::IDC_LDR_UP_BASEGL));
  up.Form().Set(L"mleadbase", 2.0);
  EXPECT_TRUE(up.Form().IsEnabled(ly::IDC_LDR_UP_BASEGL));
  up.Form().Set(L"mleadbase", 1.0);
  ASSERT_EQ(up.Store(), 0u);
  // The base is back at 1 and the ground kind disabled again, yet its 3 survives the store: a
  // disabled control must not blank its value.
  EXPECT_EQ(up.Copy().GetMleadbaseglmode(), 3);
}

// A form field with a key the record doesn't know could be neither loaded nor stored, so each
// field of the seven forms is looked up and a miss is reported by its key.
TEST(LeaderKeys, EveryKeyOfTheTablesIsALeaderKey) {
  for (const ly::COptionForm& form : {ly::LeaderFlowForm(), ly::LeaderUpperForm(), ly::LeaderLowerForm(),
                                      ly::LeaderMidForm(), ly::LeaderSpaceForm(), ly::LeaderMidTextForm(),
                                      ly::LeaderSectionForm()})
    for (const ly::OptionField& field : form.fields) EXPECT_TRUE(ly::CLeaderOptionRecord::HasKey(field.key)) << field.key;
  // "mleadrmode" is not among them: the sheet has no way to write it.
  EXPECT_FALSE(ly::CLeaderOptionRecord::HasKey(L"mleadrmode"));
}

}  // namespace
