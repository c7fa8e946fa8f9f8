// Output-digit settings read into rows and written back, the crossing notes of the active
// template set, and the document's side of web export and import.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "app/document/doc_files.h"
#include "app/document/doc_network.h"
#include "app/document/doc_sheets.h"
#include "app/document/doc_strings.h"
#include "app/document/tests/network_fixture.h"
#include "entities/holder/hx_sheet.h"
#include "entities/method/hx_calc.h"
#include "keeper/tests/store_fixture.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace dw::doc::test {
namespace {

using dw::test::IdOf;

// Drives the document's sheet, network and file parts over in-memory stores and checks what ends
// up in records, result strings and recording ports. The digit tests fill a holder from a stored
// record, edit the holder's rows, write it back and then look at the record's keys directly; a
// holder has to be filled before it can be written. The crossing tests rewrite the settings file
// between resolutions, so each note has to follow the file's current text. The exchange tests plug
// in a scripted worker, whose answer, lists and new records decide between tree rebuild, view
// closing and the modified flag.
class DigitSettings : public NetworkTest {
 protected:
  void SetUp() override { m_web = Net().Web(L"W1"); }
  int32_t m_web = 0;
};

TEST_F(DigitSettings, ADrawingRecordWithOnlyTheGradientDigitsGives28RowsAndWritesBackAsDecimals) {
  SetUiLanguage(Language::English);
  // Just two keys are stored, and "3x" is no clean number: it reads as 3 in row 27 and goes back
  // as "3", so a write replaces the text with the parsed value.
  CDrawfig* record = Store().CreateDrawfig(m_web, KeyValueArray{CKeyValue(L"dfslfig", L"2"), CKeyValue(L"dfmanmode", L"3x")});
  ASSERT_NE(record, nullptr);
  CHxDrawfig holder;
  ASSERT_TRUE(m_doc->Sheets().GetDrawFigList(m_web, &holder));
  const auto& rows = holder.GetvecFig();
  // The row count does not depend on the keys present; a missing key gives a row value of 0, as
  // the gradient's second value shows.
  ASSERT_EQ(rows.size(), 28u);
  EXPECT_EQ(rows[10].GetResourceID(), 2316);
  EXPECT_EQ(rows[10].GetContents(), L"Gradient");
  EXPECT_EQ(rows[10].GetFig(), 2);
  EXPECT_EQ(rows[10].GetStoe(), 0);
  EXPECT_EQ(rows[26].GetContents(), L"Population density") << "row 27 carries dfman*, named by 2332";
  EXPECT_EQ(rows[26].GetStoe(), 3);
  EXPECT_EQ(rows[27].GetResourceID(), 2966);
  EXPECT_EQ(Store().GetDrawfigObjectOriginal(IdOf(record))->GetSubAttribute(L"dfspanlenfig"), L"")
      << "reading writes nothing";

  // A row writes both of its keys: the digits become "3", and the mode, absent from the record and
  // not set here, is stored as "0".
  holder.GetvecFig()[1].SetFig(3);
  holder.GetvecFig().erase(holder.GetvecFig().begin() + 4);  // a removed row leaves its keys alone
  CHxCmnFig foreign;
  foreign.SetResourceID(2967);  // a calculation row
  foreign.SetFig(9);
  // The erase moved the dfman* row from index 26 to 25, yet its value still reaches dfmanmode, so
  // rows are matched by resource ID and not by position. A row whose ID is not in the drawing list
  // is passed over, and the call still returns true.
  holder.GetvecFig().push_back(foreign);
  ASSERT_TRUE(m_doc->Sheets().SetDrawFigList(holder));
  const CDrawfig* stored = Store().GetDrawfigObjectOriginal(IdOf(record));
  EXPECT_EQ(stored->GetSubAttribute(L"dfspanlenfig"), L"3");
  EXPECT_EQ(stored->GetSubAttribute(L"dfspanlenmode"), L"0");
  EXPECT_EQ(stored->GetSubAttribute(L"dfmanmode"), L"3");
  EXPECT_EQ(stored->GetSubAttribute(L"dfphfig"), L"");
  EXPECT_EQ(stored->GetSubAttribute(L"dftimecalcfig"), L"");
}

TEST_F(DigitSettings, SheetAndCalculationListsKeepTheirOwnRowsAndTheGradientPair) {
  CSheetfig* sheet = Store().CreateSheetfig(m_web, KeyValueArray{CKeyValue(L"sfgapfig", L"5")});
  Store().CreateSheetfig(m_web, KeyValueArray{CKeyValue(L"sfroutelenfig", L"7")});  // a second: never read
  CHxSheetfig sheetHolder;
  ASSERT_TRUE(m_doc->Sheets().GetSheetFigList(m_web, &sheetHolder));
  EXPECT_EQ(sheetHolder.GetvecFig().size(), 27u);
  // Row 0 reads 0 and not 7, which shows that the values came from the first record alone.
  EXPECT_EQ(sheetHolder.GetvecFig()[0].GetFig(), 0);
  CHxCmnFig gap;
  gap.SetResourceID(2966);
  gap.SetFig(1);
  sheetHolder.GetvecFig().push_back(gap);
  ASSERT_TRUE(m_doc->Sheets().SetSheetFigList(sheetHolder));
  EXPECT_EQ(Store().GetSheetfigObjectOriginal(IdOf(sheet))->GetSubAttribute(L"sfgapfig"), L"5") << "2966 is no sheet row";

  // The calculation list has no gradient row; digits and mode travel in the holder's own Cfslfig
  // and Cfslmode members instead, and are written back with the rows.
  CCalcfig* calc = Store().CreateCalcfig(m_web, KeyValueArray{CKeyValue(L"cfslfig", L"4"), CKeyValue(L"cfslmode", L"1")});
  CHxCalcFig calcHolder;
  ASSERT_TRUE(m_doc->Sheets().GetCalcFigList(m_web, &calcHolder));
  EXPECT_EQ(calcHolder.GetvecFig().size(), 18u);
  for (const CHxCmnFig& row : calcHolder.GetvecFig()) EXPECT_NE(row.GetResourceID(), 2316);
  EXPECT_EQ(calcHolder.GetCfslfig(), 4);
  calcHolder.SetCfslmode(2);
  ASSERT_TRUE(m_doc->Sheets().SetCalcFigList(calcHolder));
  EXPECT_EQ(Store().GetCalcfigObjectOriginal(IdOf(calc))->GetSubAttribute(L"cfslmode"), L"2");
}

TEST_F(DigitSettings, AWebWithoutARecordReadsFalseAndAnUnfilledHolderWritesNothing) {
  CHxDrawfig drawHolder;
  EXPECT_FALSE(m_doc->Sheets().GetDrawFigList(m_web, &drawHolder));
  EXPECT_TRUE(drawHolder.GetvecFig().empty());
  EXPECT_FALSE(m_doc->Sheets().SetDrawFigList(drawHolder));
  CHxCalcFig calcHolder;
  EXPECT_FALSE(m_doc->Sheets().GetCalcFigList(m_web, &calcHolder));
  EXPECT_FALSE(m_doc->Sheets().SetCalcFigList(calcHolder));
  // No read was tried with this holder, so the write is refused for want of a fill, not merely
  // after a failed one.
  CHxSheetfig sheetHolder;
  EXPECT_FALSE(m_doc->Sheets().SetSheetFigList(sheetHolder));
}

// ---- crossing notes ----

class CrossingNotes : public NetworkTest {
 protected:
  // Only the path is set here; the file itself is written by the test through Ini.
  void SetUp() override {
    const auto folder = dw::test::ScratchFolder(DW_TEST_OUT);
    m_settings.settingFile = (folder / "hxsys.ini").wstring();
    m_web = Net().Web(L"W1");
    m_route = Net().Route(m_web, L"R1", {10, 20});
  }
  // Replaces the whole file. The temporary stream closes at the end of the statement, so the text
  // is on disk before the next line can resolve a note.
  void Ini(const char* text) { std::ofstream(std::filesystem::path(m_settings.settingFile)) << text; }
  int32_t m_web = 0;
  int32_t m_route = 0;
};

TEST_F(CrossingNotes, TheTemplateFollowsTheActiveSetAndTheFacilityOrTheOtherSpansWeb) {
  CIntPos* crossing = Net().Crossing(m_route, {{L"ipspannum", L"1"}, {L"ipdist", L"2"}});
  // The crossing's second object is the facility record. Its ittype of 4 selects the Type4Macro
  // entry, hence the GAS notes below.
  const int32_t facility = static_cast<int32_t>(crossing->GetObj2Id());
  Store().GetIntersObjectOriginal(facility)->WriteSubAttribute(L"ittype", L"4");
  const int32_t otherWeb = Net().Web(L"W2");
  const int32_t otherRoute = Net().Route(otherWeb, L"S1", {5});
  const int32_t otherSpan = Net().Spans(otherRoute).front();
  Ini("[IntersNotesEx0]\nType1Macro=STORM0\nType2Macro=SANITARY0\nType4Macro=GAS0\n"
      "[IntersNotesEx3]\nType4Macro=GAS3\n");
  // One resolution: settings text put ahead of the note sections, the id to resolve against, the
  // disposal type given to the other web, and the expected note.
  struct Case {
    const char* control;
    int32_t other;
    int32_t disposal;
    const wchar_t* note;
  };
  // Without a control section set 0 is active, and ActiveNoteEx=3 turns GAS0 into GAS3. Against a
  // span the other web's disposal type decides: 2 takes Type1Macro, while 3 and 0 both take
  // Type2Macro.
  for (const Case& c : {Case{"", facility, 0, L"GAS0"}, Case{"[IntersControl]\nActiveNoteEx=3\n", facility, 0, L"GAS3"},
                        Case{"", otherSpan, 2, L"STORM0"}, Case{"", otherSpan, 3, L"SANITARY0"},
                        Case{"", otherSpan, 0, L"SANITARY0"}}) {
    Ini((std::string(c.control) + "[IntersNotesEx0]\nType1Macro=STORM0\nType2Macro=SANITARY0\nType4Macro=GAS0\n"
                                  "[IntersNotesEx3]\nType4Macro=GAS3\n").c_str());
    Store().GetWebObjectOriginal(otherWeb)->SetDisposalType(c.disposal);
    // Seeded with a text that no case expects, so a resolution that returned true without writing
    // the note would fail.
    std::wstring note = L"unchanged";
    ASSERT_TRUE(m_doc->Network().ResolveIntersNote(IdOf(crossing), c.other, note)) << c.note;
    EXPECT_EQ(note, c.note);
  }
  std::wstring note = L"kept";
  // An unknown crossing and an unknown other object both return false and leave the caller's
  // string as it was.
  EXPECT_FALSE(m_doc->Network().ResolveIntersNote(424242, facility, note));
  EXPECT_FALSE(m_doc->Network().ResolveIntersNote(IdOf(crossing), 424242, note));
  EXPECT_EQ(note, L"kept");
}

// ---- web export and import ----

class CScriptedExchange : public IWebExchange {
 public:
  // What Import hands back. The lists are filled in whether ok is true or false, so a failing
  // import can still report them.
  IdList webs, routes;
  bool ok = true;
  std::wstring stampedDate, stampedTime;
  bool Export(CObjectManager& store) override {
    // Captured during the call, so the document must have stamped the profile before it hands over
    // the store.
    stampedDate = store.GetProfileObject().GetSubAttribute(L"date");
    stampedTime = store.GetProfileObject().GetSubAttribute(L"time");
    return ok;
  }
  // Run before the answer: what a worker makes in the store before it stops.
  std::function<void(CObjectManager&)> make;
  bool Import(CObjectManager& store, IdList& createdWebs, IdList& appendedRoutes) override {
    // Must run before the lists are copied, because the hook may fill webs and routes itself.
    if (make) make(store);
    createdWebs = webs;
    appendedRoutes = routes;
    return ok;
  }
};

TEST(WebExchange, ExportStampsOneClockReadingAndImportRefreshesTreeOrClosesViews) {
  // The instant below is built as UTC, so local time has to be UTC too or the stamped hour would
  // shift.
  setenv("TZ", "UTC", 1);
  tzset();
  CRecordingSettings settings;
  CRecordingWindow window;
  CRecordingViews views;
  CRecordingFrames frames;
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, so these fields mean 7 March 2024, 09:05.
  when.tm_year = 124;
  when.tm_mon = 2;
  when.tm_mday = 7;
  when.tm_hour = 9;
  when.tm_min = 5;
  const std::time_t instant = timegm(&when);
  CHxDoc doc(settings, &window, [instant] { return instant; });
  doc.SetObjectManager(std::make_unique<CObjectManager>());
  doc.SetViewPorts(&views, &frames);
  CScriptedExchange exchange;
  doc.Files().SetWebExchange(&exchange);
  ASSERT_TRUE(doc.Files().ExportWeb());
  EXPECT_EQ(exchange.stampedDate, L"2024 03 07");
  EXPECT_EQ(exchange.stampedTime, L"09 05");

  // Views 1 and 2 are to get the message: each has one of the two middle flags and the last one
  // set. View 3 has neither middle flag, and view 4 lacks the last.
  frames.views = {{1, 5, true, false, true}, {2, 5, false, true, true}, {3, 0, false, false, true},
                  {4, 5, true, false, false}};
  exchange.routes = {77};
  ASSERT_TRUE(doc.Files().ImportWeb());
  ASSERT_EQ(frames.sent.size(), 2u);
  EXPECT_EQ(frames.sent[0].first, 1);
  EXPECT_EQ(frames.sent[1].first, 2);
  EXPECT_EQ(frames.sent[0].second.message, 0x0010u);
  EXPECT_EQ(window.treeRebuilds, 0);
  EXPECT_TRUE(doc.IsModified()) << "an import writes records";

  frames.sent.clear();
  // The route list still holds 77, but with a new web reported a successful import rebuilds the
  // tree and sends no view a message.
  exchange.webs = {9};
  ASSERT_TRUE(doc.Files().ImportWeb());
  EXPECT_EQ(window.treeRebuilds, 1);
  EXPECT_TRUE(frames.sent.empty());

  doc.SetModifiedFlag(false);
  // The lists still name 9 and 77, yet no record was made, so a failed import leaves the flag
  // down.
  exchange.ok = false;
  EXPECT_FALSE(doc.Files().ImportWeb());
  EXPECT_FALSE(doc.IsModified());
}

// An import that stops after it made records keeps them (they are the worker's to keep), but
// not unannounced: the project is marked changed, the tree is rebuilt, views of appended routes
// close, and the message pane counts the records that stayed and names the webs among them.
TEST(WebExchange, AStopPartWayMarksTheProjectAndSaysWhatStayed) {
  CRecordingSettings settings;
  CRecordingWindow window;
  CRecordingViews views;
  CRecordingFrames frames;
  CHxDoc doc(settings, &window);
  doc.SetObjectManager(std::make_unique<CObjectManager>());
  CObjectManager& store = *doc.GetObjectManager();
  // The defaults are the library's, shared by every store: left empty again at the end.
  store.ReSetDefManager(dw::test::MakeDefaults());
  // Declared after the document, so it is destroyed first, while the store it refers to still
  // exists; it also runs when an ASSERT leaves the test early.
  struct EmptyDefaultsAtEnd {
    CObjectManager& store;
    ~EmptyDefaultsAtEnd() { store.ReSetDefManager(new CObDefManager); }
  } emptyAtEnd{store};
  store.CreateProject({});
  ASSERT_NE(store.CreateWeb(0, {CKeyValue(L"webname", L"existing")}), nullptr);
  doc.SetViewPorts(&views, &frames);
  frames.views = {{1, 5, true, false, true}};
  CScriptedExchange exchange;
  exchange.ok = false;
  exchange.make = [&exchange](CObjectManager& s) {
    const CWeb* web = s.CreateWeb(0, {CKeyValue(L"webname", L"half")});
    const CRoute* route = s.CreateRoute(ObjectIdOf(*web), 0, {CKeyValue(L"routenum", L"1")});
    exchange.webs = {ObjectIdOf(*web)};
    exchange.routes = {ObjectIdOf(*route)};
  };
  doc.Files().SetWebExchange(&exchange);
  RecordPtrList<CPipeObject> before;
  store.GetAllObject(before);
  // Cleared after the setup, so a raised flag can only come from the import.
  doc.SetModifiedFlag(false);
  EXPECT_FALSE(doc.Files().ImportWeb());
  EXPECT_TRUE(doc.IsModified());
  // Here the rebuild and the view message both happen, unlike the successful import above that
  // reported a web and a route.
  EXPECT_EQ(window.treeRebuilds, 1);
  ASSERT_EQ(frames.sent.size(), 1u);
  RecordPtrList<CPipeObject> after;
  store.GetAllObject(after);
  ASSERT_FALSE(window.lines.empty());
  // The count is the growth of the whole store, and only the new web is named, not "existing".
  EXPECT_EQ(window.lines.back().text,
            FormatDocString(IDS_IMPORT_LEFT_RECORDS, std::to_wstring(after.size() - before.size()), L"[half]"));
}

}  // namespace
}  // namespace dw::doc::test
