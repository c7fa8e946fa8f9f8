// The wizard's pages driven without windows: the four page sequences, the refusals with their
// warnings, what the pages hand over to the sheet, and the pages that read the project.
#include "switcher/model/data_wiz_sheet.h"

#include <gtest/gtest.h>

#include "switcher/model/switcher_strings.h"
#include "switcher/tests/switcher_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace dw::switcher;

// Each test starts with a three-web project already on disk and a sheet tied to an empty store.
// The store is declared ahead of the sheet that points at it, so it is also destroyed after it.
class SwitcherWizard : public dw::switcher::test::SwitcherTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it makes the folder that WriteProject writes into and
    // installs the defaults.
    SwitcherTest::SetUp();
    // The names are deliberately out of sorted order, so a page that lists them sorted can be told
    // from one that lists them as stored.
    project = WriteProject("net.hxx", {L"Ｃ管網", L"A web", L"B web"});
    // Sharing the fixture's store lets a test look up the webs that a page has read.
    sheet.store = &store;
  }

  CObjectManager store;
  CDataWizSheet sheet;
  fs::path project;
};

// Drives each run from its first page to the one with a Finish button, noting page and buttons on
// arrival, then goes back to the start. Finish itself is not pressed here.
TEST_F(SwitcherWizard, TheFourRunsWalkTheirPageSequences) {
  const fs::path sima = folder / "survey.sim";
  struct Case {
    const char* what;
    bool import;
    // The export has no such page, so its -1 is never used.
    int32_t modeIndex;  // the entry chosen on page 141
    std::vector<int32_t> pages;
    std::vector<WizButtons> buttons;
  };
  // Page 132 opens the export but closes the keyed CSV and municipal runs. In the SIMA run it
  // comes last but one, as page 146 needs the webs of the project read there.
  const Case cases[] = {
      {"export", false, -1, {132, 134, 136, 138},
       {WizButtons::Next, WizButtons::BackNext, WizButtons::BackNext, WizButtons::BackFinish}},
      {"keyed CSV", true, 0, {141, 134, 136, 132},
       {WizButtons::Next, WizButtons::BackNext, WizButtons::BackNext, WizButtons::BackFinish}},
      {"SIMA", true, 1, {141, 135, 143, 132, 146},
       {WizButtons::Next, WizButtons::BackNext, WizButtons::BackNext, WizButtons::BackNext, WizButtons::BackFinish}},
      {"municipal", true, 2, {141, 135, 132},
       {WizButtons::Next, WizButtons::BackNext, WizButtons::BackFinish}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new sheet for each case keeps the choices of one run out of the next.
    CDataWizSheet s;
    s.store = &store;
    s.mode = c.import ? kModeCsvImport : kModeExport;
    // Only the municipal case offers the third entry, because offering it also changes which entry
    // is preselected.
    s.nagasakiOffered = c.modeIndex == 2 ? 1 : 0;
    CDataWizard wizard(s, c.import);
    // The opening page is noted before any step, so a run of five pages takes four calls of Next.
    std::vector<int32_t> seen{wizard.Current()};
    std::vector<WizButtons> buttons{wizard.Buttons()};
    // The limit of 8 ends the loop if no Finish page turns up; the longest run needs 4 steps.
    for (int step = 0; step < 8 && wizard.Buttons() != WizButtons::BackFinish; ++step) {
      // What each page needs to let the wizard on.
      switch (wizard.Current()) {
        case kPageImportmode: wizard.importmode.selection = c.modeIndex; break;
        case kPageObjsel: wizard.objsel.kinds[kKindWeb] = true; break;
        case kPageCsvsel: wizard.csvsel.files[kKindWeb] = L"web.csv"; break;
        // Reached only in the export and SIMA runs. In the other two this page already has the
        // Finish button, so the loop has ended.
        case kPageHxfsel: wizard.hxfsel.file = dw::TextFromPath(project); break;
        // No file is ever written at this path; the page lets the wizard on with the name alone.
        case kPageSimasel: wizard.simasel.file = dw::TextFromPath(sima); break;
        default: break;
      }
      // A failure here ends the whole test, not just the case, since later steps would only repeat
      // the same page.
      ASSERT_NE(wizard.Next(), kStay) << "stayed on page " << wizard.Current();
      seen.push_back(wizard.Current());
      buttons.push_back(wizard.Buttons());
    }
    EXPECT_EQ(seen, c.pages);
    EXPECT_EQ(buttons, c.buttons);
    // Back walks the same road home.
    std::vector<int32_t> back{wizard.Current()};
    while (wizard.Back() != kStay) back.push_back(wizard.Current());
    EXPECT_EQ(back, std::vector<int32_t>(c.pages.rbegin(), c.pages.rend()));
  }
  // Messages are not cleared between cases, so this covers all four runs. The streamed text is
  // evaluated only on failure, when there is a front element to take.
  EXPECT_TRUE(ui.shownMessages.empty()) << dw::platform::text::ToUtf8(Shown().front());
}

// Checks which kind the warning names when several lack a file, and that batch mode asks for the
// batch file alone.
TEST_F(SwitcherWizard, TheCsvPageRefusesTheFirstChosenKindWithoutAFile) {
  struct Case {
    const char* what;
    std::vector<int32_t> kinds;
    int32_t csvMode;
    bool batchSet;
    const wchar_t* named;  // null: passes
  };
  // The third case lists graphic data first yet expects the regional outflow to be named: the
  // page's own order decides, not the order of choosing. In the last case the kinds have no files,
  // and the batch file is enough.
  const Case cases[] = {
      {"graphic data alone", {kKindSpdxfin}, 0, false, L"Graphic data"},
      {"interval data", {kKindBelttx}, 0, false, L"DL Upper text"},
      {"first in table order", {kKindSpdxfin, kKindAreaOutq}, 0, false, L"Regional outflow"},
      {"batch without its file", {kKindWeb, kKindLateral}, 1, false, L"Batch"},
      {"batch with its file, kinds without", {kKindWeb, kKindLateral}, 1, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The scripted interface belongs to the fixture and gathers messages across cases; without
    // this the exact comparison would see earlier ones.
    ui.shownMessages.clear();
    // No store is set, as no case gets beyond arriving at the project page, where nothing has been
    // read yet.
    CDataWizSheet s;
    s.mode = kModeCsvImport;
    s.csvMode = c.csvMode;
    CDataWizard wizard(s, true);
    ASSERT_EQ(wizard.Next(), kPageObjsel);
    for (int32_t k : c.kinds) wizard.objsel.kinds[k] = true;
    ASSERT_EQ(wizard.Next(), kPageCsvsel);
    if (c.batchSet) wizard.csvsel.batchFile = L"all.csv";
    const int32_t target = wizard.Next();
    if (c.named) {
      EXPECT_EQ(target, kStay);
      EXPECT_EQ(wizard.Current(), kPageCsvsel);
      EXPECT_EQ(Shown(), std::vector<std::wstring>{std::wstring(c.named) + L" CSV file is not set up."});
      EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::Warning);
    } else {
      EXPECT_EQ(target, kPageHxfsel);
      EXPECT_TRUE(ui.shownMessages.empty());
      // The batch name is typed into the page and reaches the sheet when Next leaves it.
      EXPECT_EQ(s.batchFile, L"all.csv");
    }
  }
}

TEST_F(SwitcherWizard, PagesKeepTheirValuesGoingBackAndForth) {
  sheet.mode = kModeCsvImport;
  CDataWizard wizard(sheet, true);
  ASSERT_EQ(wizard.Next(), kPageObjsel);
  // Nothing chosen: the data page refuses.
  EXPECT_EQ(wizard.Next(), kStay);
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"Data not selected."});
  // Deletion is offered for an import; the export test expects it hidden.
  EXPECT_TRUE(wizard.objsel.deletionShown);
  EXPECT_TRUE(wizard.objsel.webUpdateOnly);
  wizard.objsel.kinds[kKindWeb] = wizard.objsel.kinds[kKindLateral] = true;
  // Delete flags sit one place below their kind, on the page and on the sheet alike.
  wizard.objsel.deletes[kKindLateral - 1] = true;
  ASSERT_EQ(wizard.Next(), kPageCsvsel);
  // Rows follow the kinds chosen on the page before. The row at kKindCount, one past the last
  // kind, is the batch file's and stays off while files are given per kind.
  EXPECT_TRUE(wizard.csvsel.rowEnabled[kKindWeb]);
  EXPECT_TRUE(wizard.csvsel.rowEnabled[kKindLateral]);
  EXPECT_FALSE(wizard.csvsel.rowEnabled[kKindFixInq]);
  EXPECT_FALSE(wizard.csvsel.rowEnabled[kKindCount]);
  wizard.csvsel.files[kKindWeb] = L"web.csv";
  wizard.csvsel.files[kKindLateral] = L"lateral.csv";
  // This kind was not chosen, so its row is disabled, but the text is still kept.
  wizard.csvsel.files[kKindInters] = L"typed but not chosen.csv";
  // Entering the file page a second time must set the rows again without emptying the names.
  ASSERT_EQ(wizard.Back(), kPageObjsel);
  ASSERT_EQ(wizard.Next(), kPageCsvsel);
  EXPECT_EQ(wizard.csvsel.files[kKindWeb], L"web.csv");
  EXPECT_EQ(wizard.csvsel.files[kKindLateral], L"lateral.csv");
  ASSERT_EQ(wizard.Next(), kPageHxfsel);
  // Every kind's file goes to the sheet, the unchosen ones too.
  EXPECT_EQ(sheet.kindFiles[kKindInters], L"typed but not chosen.csv");
  EXPECT_EQ(sheet.kindFlags[kKindLateral], 1);
  EXPECT_EQ(sheet.deleteFlags[kKindLateral - 1], 1);
  EXPECT_EQ(sheet.webUpdateOnly, 1);

  // The radio buttons: batch enables only its row.
  wizard.SetCsvMode(1);
  EXPECT_TRUE(wizard.csvsel.rowEnabled[kKindCount]);
  EXPECT_FALSE(wizard.csvsel.rowEnabled[kKindWeb]);
}

// Finish is tried on one wizard with no name, a missing file and a real one, to show that a
// refusal leaves it usable.
TEST_F(SwitcherWizard, TheProjectPageShowsTheStoresMessageAndStays) {
  sheet.mode = kModeCsvImport;
  CDataWizard wizard(sheet, true);
  wizard.Next();
  wizard.objsel.kinds[kKindWeb] = true;
  wizard.Next();
  wizard.csvsel.files[kKindWeb] = L"web.csv";
  // The results of the two earlier Next calls are not tested, but a refusal there would show here
  // as the wrong page.
  ASSERT_EQ(wizard.Next(), kPageHxfsel);

  EXPECT_FALSE(wizard.Finish());
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"Invalid HXF File name."});
  // Cleared so that the count of one and index 0 below belong to the second refusal.
  ui.shownMessages.clear();
  const fs::path missing = folder / "missing.hxx";
  wizard.hxfsel.file = dw::TextFromPath(missing);
  EXPECT_FALSE(wizard.Finish());
  EXPECT_EQ(wizard.Current(), kPageHxfsel);
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  // Only the file name is looked for, leaving the rest of the wording free.
  EXPECT_NE(ui.shownMessages[0].text.find(L"missing.hxx"), std::wstring::npos)
      << dw::platform::text::ToUtf8(ui.shownMessages[0].text);
  EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::Warning);
  // The path goes to the sheet only after a successful read.
  EXPECT_TRUE(sheet.hxfPath.empty());

  wizard.hxfsel.file = dw::TextFromPath(project);
  EXPECT_TRUE(wizard.Finish());
  EXPECT_EQ(sheet.hxfPath, dw::TextFromPath(project));
  dw::IdList webs;
  store.GetWebIdList(webs);
  // Exactly the project's three webs: the failed tries added nothing.
  EXPECT_EQ(webs.size(), 3u);
}

TEST_F(SwitcherWizard, TheWebPageHandsOverTheSelectedIdsInListOrder) {
  CDataWizard wizard(sheet, false);
  wizard.hxfsel.file = dw::TextFromPath(project);
  // In an export this step reads the project into the store.
  ASSERT_EQ(wizard.Next(), kPageObjsel);
  EXPECT_FALSE(wizard.objsel.deletionShown);
  EXPECT_EQ(wizard.Prompt(), L"Select the data to export.");
  wizard.objsel.kinds[kKindWeb] = true;
  ASSERT_EQ(wizard.Next(), kPageCsvsel);
  // The export's browse buttons save, with an overwrite prompt.
  EXPECT_TRUE(wizard.Browse(kPageCsvsel, kKindWeb).save);
  // Browse takes the row number, so kKindCount again means the batch row.
  EXPECT_EQ(wizard.Browse(kPageCsvsel, kKindCount).title, L"Select Batch CSV File");
  wizard.csvsel.files[kKindWeb] = L"web.csv";
  ASSERT_EQ(wizard.Next(), kPageWebsel);
  // The file holds Ｃ管網 first, but the page sorts by name. This must hold before the positions
  // selected below mean anything.
  ASSERT_EQ(wizard.websel.names, (std::vector<std::wstring>{L"A web", L"B web", L"Ｃ管網"}));

  EXPECT_FALSE(wizard.Finish());
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"No web is selected."});

  wizard.websel.selected = {0, 1, 2};
  ASSERT_TRUE(wizard.Finish());
  EXPECT_TRUE(wizard.Finished());
  // Ids are looked up by name, so the expectation does not depend on how the store numbers webs.
  EXPECT_EQ(sheet.webIds, (dw::IdList{store.GetWebIdFormName(L"A web"), store.GetWebIdFormName(L"B web"),
                                      store.GetWebIdFormName(L"Ｃ管網")}));
}

// A name the store holds twice (a web made after the read) stands for the first web of that
// name in stored order, as the store's look-up by name finds it.
TEST_F(SwitcherWizard, AWebNameHeldTwiceStandsForTheFirstWebOfThatName) {
  CDataWizard wizard(sheet, false);
  wizard.hxfsel.file = dw::TextFromPath(project);
  ASSERT_EQ(wizard.Next(), kPageObjsel);
  // Looked up while the name is still unique, which fixes the id that both entries must later
  // give.
  const int32_t first = store.GetWebIdFormName(L"B web");
  ASSERT_NE(first, 0);
  // Added after the project was read, yet listed below: the page takes its names from the store
  // later than the read.
  ASSERT_NE(store.CreateWeb(0, {CKeyValue(L"webname", L"B web")}), nullptr);
  wizard.objsel.kinds[kKindWeb] = true;
  ASSERT_EQ(wizard.Next(), kPageCsvsel);
  wizard.csvsel.files[kKindWeb] = L"web.csv";
  ASSERT_EQ(wizard.Next(), kPageWebsel);
  ASSERT_EQ(wizard.websel.names, (std::vector<std::wstring>{L"A web", L"B web", L"B web", L"Ｃ管網"}));
  wizard.websel.selected = {1, 2, 3};
  ASSERT_TRUE(wizard.Finish());
  // Positions 1 and 2 both read "B web" and both give the first web's id; the added web's own id
  // is not handed over.
  EXPECT_EQ(sheet.webIds, (dw::IdList{first, first, store.GetWebIdFormName(L"Ｃ管網")}));
}

TEST_F(SwitcherWizard, TheImportModePageOffersTheMunicipalFileWhenTheOptionSaysSo) {
  sheet.mode = kModeCsvImport;
  {
    // The entries are filled when the wizard is built, so changing the option calls for a second
    // wizard.
    CDataWizard wizard(sheet, true);
    EXPECT_EQ(wizard.importmode.entries.size(), 2u);
    EXPECT_EQ(wizard.importmode.selection, 0);
  }
  sheet.nagasakiOffered = 1;
  CDataWizard wizard(sheet, true);
  ASSERT_EQ(wizard.importmode.entries.size(), 3u);
  EXPECT_EQ(wizard.importmode.entries[2], L"CSV File(Nagasaki)");
  // Offering the municipal file also preselects it, so Next goes straight to its file page.
  EXPECT_EQ(wizard.importmode.selection, 2);
  ASSERT_EQ(wizard.Next(), kPageSimasel);
  // Leaving the first page replaces the sheet's import mode with the chosen entry's.
  EXPECT_EQ(sheet.mode, kModeNagasakiImport);
  EXPECT_EQ(wizard.Next(), kStay);
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"Invalid file name."});
  wizard.simasel.file = L"ledger.csv";
  ASSERT_EQ(wizard.Next(), kPageHxfsel);
  EXPECT_TRUE(wizard.Browse(kPageHxfsel, 0).save);
  // The municipal run writes the project: the page does not read it, and says so.
  EXPECT_EQ(wizard.Prompt(), LoadSwitcherString(IDS_PROMPT_HXF_LEDGER));
  EXPECT_NE(wizard.Prompt(), LoadSwitcherString(IDS_PROMPT_HXF_IMPORT));
  // Nothing exists under this name, so Finish has nothing to ask about.
  wizard.hxfsel.file = dw::TextFromPath(folder / "new.hxf");
  EXPECT_TRUE(wizard.Finish());
  EXPECT_EQ(sheet.nagasakiFile, L"ledger.csv");
  EXPECT_EQ(sheet.hxfPath, dw::TextFromPath(folder / "new.hxf"));
  EXPECT_TRUE(ui.shownMessages.size() == 1u);  // the file name warning above, no question
}

// A ledger builds a new project: one that exists at the name, webs and all, is replaced only
// after a question whose No (the default) keeps the wizard on the page and the sheet unset.
TEST_F(SwitcherWizard, TheLedgerAsksBeforeItReplacesAnExistingProject) {
  sheet.mode = kModeCsvImport;
  sheet.nagasakiOffered = 1;
  for (dw::MsgResult answer : {dw::MsgResult::No, dw::MsgResult::Yes}) {
    SCOPED_TRACE(answer == dw::MsgResult::Yes ? "Yes" : "No");
    // Each answer gets its own sheet, so a path set by one cannot hide in the other's result.
    CDataWizSheet s;
    s.store = &store;
    s.mode = kModeCsvImport;
    s.nagasakiOffered = 1;
    CDataWizard wizard(s, true);
    ASSERT_EQ(wizard.Next(), kPageSimasel);
    wizard.simasel.file = L"ledger.csv";
    ASSERT_EQ(wizard.Next(), kPageHxfsel);
    wizard.hxfsel.file = dw::TextFromPath(project);
    ui.shownMessages.clear();
    // The answer is queued before Finish, which asks its question during the call.
    ui.messageAnswers.push_back(answer);
    EXPECT_EQ(wizard.Finish(), answer == dw::MsgResult::Yes);
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    EXPECT_EQ(ui.shownMessages[0].buttons, dw::MsgButtons::YesNo);
    EXPECT_EQ(ui.shownMessages[0].text, FormatSwitcherString(IDS_LEDGER_REPLACES_PROJECT, dw::TextFromPath(project)));
    EXPECT_EQ(s.hxfPath, answer == dw::MsgResult::Yes ? dw::TextFromPath(project) : std::wstring());
    // Finish does not move the wizard, so the page is the same after Yes as after No.
    EXPECT_EQ(wizard.Current(), kPageHxfsel);
  }
}

TEST_F(SwitcherWizard, TheSimaOptionsStartFromTheSheetAndTheSingleWebPageChoosesOne) {
  sheet.mode = kModeCsvImport;
  CDataWizard wizard(sheet, true);
  wizard.importmode.selection = 1;
  ASSERT_EQ(wizard.Next(), kPageSimasel);
  wizard.simasel.file = L"survey.sim";
  ASSERT_EQ(wizard.Next(), kPageSimaoption);
  // These are the values of an untouched sheet; all three are changed below so that one not handed
  // over would show.
  EXPECT_EQ(wizard.simaoption.searchMode, 0);
  EXPECT_EQ(wizard.simaoption.glMode, 1);
  EXPECT_TRUE(wizard.simaoption.pointName);
  wizard.simaoption.searchMode = 1;
  wizard.simaoption.glMode = 2;
  wizard.simaoption.pointName = false;
  ASSERT_EQ(wizard.Next(), kPageHxfsel);
  wizard.hxfsel.file = dw::TextFromPath(project);
  ASSERT_EQ(wizard.Next(), kPageWebselSingle);
  EXPECT_FALSE(wizard.Finish());
  // Position 1 is "B web" in the sorted list; in stored order it would be "A web".
  wizard.webselSingle.selected = {1};
  ASSERT_TRUE(wizard.Finish());
  EXPECT_EQ(sheet.webIds, dw::IdList{store.GetWebIdFormName(L"B web")});
  EXPECT_EQ(sheet.simaSearchMode, 1);
  EXPECT_EQ(sheet.simaGlMode, 2);
  // The page's bool arrives on the sheet as 0 or 1.
  EXPECT_EQ(sheet.simaPointName, 0);
  EXPECT_EQ(sheet.simaFile, L"survey.sim");
}

}  // namespace
