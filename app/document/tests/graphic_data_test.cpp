// Graphic Data written back from the dialog's items, the data-list options' rules, and the
// analysis-tool export: the project copy beside the workbook (read by iconv and xmllint), the
// tool copied over the workbook, the modified mark kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/document/exchange_ports.h"
#include "app/document/doc_layouts.h"
#include "app/document/exchange_ports.h"
#include "app/document/doc_sheets.h"
#include "app/document/doc_strings.h"
#include "app/document/exchange_ports.h"
#include "app/document/tests/network_fixture.h"
#include "app/document/tests/sheet_ports_fake.h"
#include "base/app/user_interface.h"
#include "entities/holder/hx_span_lists.h"
#include "keeper/tests/store_fixture.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace dw::doc::test {
namespace {

namespace fs = std::filesystem;
using dw::test::IdOf;

// Runs the real document commands against scripted dialogs and sheet ports, then checks the store,
// the message pane and the disk. CScriptedOutputDialogs keeps what it was shown, lets the test's
// edit change the items and gives canned answers. GraphicData plugs it into the inherited document
// in SetUp, with a current web and one route of two spans. The graphic-data tests put figures on
// those spans and call Layouts(); the export tests set up files in a fresh folder and call
// Sheets(). The data-list test needs no document and calls the rule function alone.
class CScriptedOutputDialogs : public IDocOutputDialogs {
 public:
  // Runs after the ids have been recorded, so shownIds holds what the document offered and not
  // what the test made of it. Left empty, it leaves the items untouched.
  std::function<void(std::vector<std::unique_ptr<CHxSpdxfin>>&)> edit;
  bool ok = true;
  std::vector<int32_t> shownIds;
  CDataListOptions options;
  bool listOk = true;
  std::wstring workbook;
  // Counts the requests for a workbook, so a test can tell a cancelled dialog from one that was
  // not opened.
  int fileDialogs = 0;

  // The edits go into the caller's vector even when ok is false; that is how the cancel test can
  // show that refused edits are dropped.
  bool EditGraphicData(CObjectManager&, std::vector<std::unique_ptr<CHxSpdxfin>>& items) override {
    shownIds.clear();
    for (const auto& item : items) shownIds.push_back(item->id());
    if (edit) edit(items);
    return ok;
  }
  bool EditDataListOptions(CDataListOptions& chosen) override {
    chosen = options;
    return listOk;
  }
  std::wstring AskAnalysisWorkbook(const std::wstring&) override {
    ++fileDialogs;
    return workbook;
  }
};

class GraphicData : public NetworkTest {
 protected:
  // The tests compare message texts word for word, so the language is fixed before anything is
  // logged. Both ports are passed by address and stay members of this fixture, which are destroyed
  // before the members of the base class.
  void SetUp() override {
    SetUiLanguage(Language::English);
    m_doc->SetOutputDialogs(&m_dialogs);
    m_doc->Sheets().SetSheetPorts(&m_ports);
    m_web = Net().Web(L"W1");
    m_route = Net().Route(m_web, L"R1", {10, 20});
    m_doc->SetCurWebId(m_web);
  }
  // Makes a stored figure with the given span and distance. sdihigh is left out on purpose of the
  // rewrite test, which expects a zero there after OK.
  CSpdxfin* Figure(int32_t spanId, const wchar_t* dist) {
    return Store().CreateSpdxfin(m_web, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"sdispanid", std::to_wstring(spanId)),
                                                      CKeyValue(L"sdidist", dist), CKeyValue(L"sdiscl", L"1.5"),
                                                      CKeyValue(L"sdifname", L"tree.dxf")});
  }
  IdList Figures() {
    IdList ids;
    Store().GetSpdxfinIdList(m_web, ids);
    return ids;
  }
  CScriptedOutputDialogs m_dialogs;
  CScriptedSheetPorts m_ports;
  int32_t m_web = 0;
  int32_t m_route = 0;
};

TEST_F(GraphicData, CancelWritesNothingButTheEntriesOfVanishedSpans) {
  const int32_t kept = IdOf(Figure(Net().Spans(m_route)[0], L"2.5"));
  // 424242 is no span made by the fixture, so this entry points at nothing.
  const int32_t orphan = IdOf(Figure(424242, L"1"));
  m_dialogs.ok = false;
  m_dialogs.edit = [](auto& items) {
    // Both changes, a new distance and an item without an id, must be lost with the cancel.
    items.front()->set_Sdidist(9);
    items.push_back(std::make_unique<CHxSpdxfin>());
  };
  EXPECT_FALSE(m_doc->Layouts().EditGraphicData());
  // The orphan was taken out before the dialog was filled, so the dialog saw one item of the two
  // stored.
  EXPECT_EQ(m_dialogs.shownIds, (std::vector<int32_t>{kept}));
  EXPECT_EQ(Figures(), (IdList{kept}));
  EXPECT_EQ(Store().GetSpdxfinObjectOriginal(kept)->GetSubAttribute(L"sdidist"), L"2.5");
  EXPECT_EQ(Store().GetSpdxfinObjectOriginal(orphan), nullptr);
  // The orphan's removal outlives the cancel but does not count as a change of the project.
  EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(GraphicData, OkRewritesWith13DecimalsCreatesAndDeletesByTheIds) {
  const int32_t edited = IdOf(Figure(Net().Spans(m_route)[0], L"2.5"));
  const int32_t removed = IdOf(Figure(Net().Spans(m_route)[1], L"3"));
  m_dialogs.edit = [&](auto& items) {
    EXPECT_EQ(items[0]->get_Rname(), L"R1");
    EXPECT_EQ(items[1]->get_Spno(), 2);
    items[0]->set_Sdidist(4.25);
    // The sign of the id says what happens on OK: a positive id rewrites its record, a negative
    // one deletes the record with the absolute value, and an item whose id was not set is created.
    items[1]->set_id(-removed);
    auto added = std::make_unique<CHxSpdxfin>();
    added->set_Sdiwebid(m_web);
    // The new figure takes the span whose old figure goes in the same run.
    added->set_Sdispanid(Net().Spans(m_route)[1]);
    added->SetOrder(3);
    items.push_back(std::move(added));
  };
  EXPECT_TRUE(m_doc->Layouts().EditGraphicData());
  EXPECT_TRUE(m_doc->IsModified());
  const CSpdxfin* record = Store().GetSpdxfinObjectOriginal(edited);
  EXPECT_EQ(record->GetSubAttribute(L"sdidist"), L"4.2500000000000");
  EXPECT_EQ(record->GetSubAttribute(L"sdiscl"), L"1.5000000000000") << "unchanged reals are rewritten too";
  EXPECT_EQ(record->GetSubAttribute(L"sdihigh"), L"0.0000000000000");
  EXPECT_EQ(Store().GetSpdxfinObjectOriginal(removed), nullptr);
  const IdList ids = Figures();
  // Two figures, less one deleted, plus one created. The check below takes the new record to be
  // the last id listed.
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(Store().GetSpdxfinObjectOriginal(ids.back())->GetSubAttribute(L"order"), L"3");
}

TEST_F(GraphicData, AFailedWriteIsReportedAndStopsTheRest) {
  const int32_t first = IdOf(Figure(Net().Spans(m_route)[0], L"2.5"));
  m_dialogs.edit = [&](auto& items) {
    auto gone = std::make_unique<CHxSpdxfin>();
    gone->set_id(-424242);  // no such record: the deletion fails
    // The failing item goes in front, so the edit to 7 comes after it and must not reach the
    // store: the distance stays 2.5.
    items.insert(items.begin(), std::move(gone));
    items.back()->set_Sdidist(7);
  };
  EXPECT_FALSE(m_doc->Layouts().EditGraphicData());
  ASSERT_FALSE(m_window.lines.empty());
  EXPECT_EQ(m_window.lines.back().text, L"Failed to write the graphic data.");
  EXPECT_EQ(Store().GetSpdxfinObjectOriginal(first)->GetSubAttribute(L"sdidist"), L"2.5");
}

TEST_F(GraphicData, WithoutACurrentWebTheErrorBoxSays2436) {
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  // Id 0 stands for no current web; the command has to stop before it opens the dialog.
  m_doc->SetCurWebId(0);
  EXPECT_FALSE(m_doc->Layouts().EditGraphicData());
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Failed to acquire the web.");
  EXPECT_TRUE(m_dialogs.shownIds.empty());
}

TEST(DataListOptions, TheNameBecomesCsvAndANameAndAnItemAreNeeded) {
  struct Case {
    const wchar_t* file;
    bool item;
    uint32_t refusal;
    const wchar_t* result;
  };
  // "x.txt" swaps its extension, "x.CSV" is kept because case does not matter, and the dot in
  // "dir.v/x" belongs to the folder, so ".csv" is appended. When an item is missing the name stays
  // as typed.
  for (const Case& c : {Case{L"x.txt", true, 0, L"x.csv"}, Case{L"x.CSV", true, 0, L"x.CSV"}, Case{L"dir.v/x", true, 0, L"dir.v/x.csv"},
                        Case{L"", true, IDS_NO_DATA_LIST_FILE, L""}, Case{L"x.txt", false, IDS_NO_DATA_LIST_ITEM, L"x.txt"}}) {
    CDataListOptions options;
    options.file = c.file;
    options.items[CDataListOptions::Span] = c.item;
    options.eachRoute = true;  // the two options never count as items
    EXPECT_EQ(CheckDataListOptions(options), c.refusal) << c.file;
    EXPECT_EQ(options.file, c.result);
  }
  EXPECT_TRUE(CDataListOptions{}.header) << "\"Output field name\" starts ticked";
}

TEST_F(GraphicData, AnEmptyToolSettingShows2777AndOpensNoDialog) {
  // No tool path was put in the ports, so the export refuses before it asks for a workbook.
  EXPECT_FALSE(m_doc->Sheets().ExportAnalysisTool());
  EXPECT_EQ(m_dialogs.fileDialogs, 0);
  ASSERT_EQ(m_window.lines.size(), 1u);
  EXPECT_EQ(m_window.lines[0].text, L"Analysis tool file not specified.");
}

TEST_F(GraphicData, ExportWritesTheProjectCopyReplacesTheWorkbookAndKeepsTheModifiedMark) {
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  const fs::path folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "analysis_export");
  std::ofstream(folder / "tool.xls") << "TOOL";
  std::ofstream(folder / "run1.xls") << "OLD";
  m_ports.paths[L"Runoff analysis tool File"] = (folder / "tool.xls").wstring();
  m_ports.paths[L"Excel Application"] = L"/usr/bin/spreadsheet";
  // The name is not ASCII, so the encoding of the written copy matters in the iconv check below.
  Store().GetWebObjectOriginal(m_web)->WriteSubAttribute(L"webname", L"管網１");
  // Set beforehand, so that an export which cleared the mark like an ordinary save would be
  // noticed.
  m_doc->SetModifiedFlag(true);

  m_dialogs.workbook.clear();
  EXPECT_TRUE(m_doc->Sheets().ExportAnalysisTool()) << "a cancelled dialog ends quietly";
  EXPECT_TRUE(m_ports.launched.empty());

  m_dialogs.workbook = (folder / "run1.xls").wstring();
  ASSERT_TRUE(m_doc->Sheets().ExportAnalysisTool());
  EXPECT_TRUE(m_doc->IsModified()) << "the copy is no save of the project";
  std::ifstream workbook(folder / "run1.xls");
  std::string content;
  std::getline(workbook, content);
  EXPECT_EQ(content, "TOOL");
  ASSERT_EQ(m_ports.launched.size(), 1u);
  EXPECT_EQ(m_ports.launched[0], (std::pair<std::wstring, std::wstring>{L"/usr/bin/spreadsheet", m_dialogs.workbook}));
  ASSERT_TRUE(fs::exists(folder / "run1.shxf"));
  // The steps are joined with &&, so a failed conversion or a missing web name gives a non-zero
  // status. sed changes the encoding declaration on the first line, because the text piped to
  // xmllint is UTF-8 by then; the pipe's status is that of xmllint.
  const std::string check = "iconv -f CP932 -t UTF-8 '" + (folder / "run1.shxf").string() + "' > '" +
                            (folder / "run1.utf8.xml").string() + "' && grep -q '管網１' '" +
                            (folder / "run1.utf8.xml").string() + "' && sed '1s/encoding *= *\"[^\"]*\"/encoding=\"UTF-8\"/' '" +
                            (folder / "run1.utf8.xml").string() + "' | xmllint --noout -";
  EXPECT_EQ(std::system(check.c_str()), 0) << check;

  // A link at the workbook's name is replaced by the copy; the file it named stays as it was.
  fs::create_directories(folder / "elsewhere");
  std::ofstream(folder / "elsewhere" / "mine.xls") << "MINE";
  fs::create_symlink(folder / "elsewhere" / "mine.xls", folder / "run3.xls");
  m_dialogs.workbook = (folder / "run3.xls").wstring();
  ASSERT_TRUE(m_doc->Sheets().ExportAnalysisTool());
  // symlink_status does not follow links, so a link still in place would not pass as a regular
  // file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "run3.xls")));
  EXPECT_EQ(dw::test::ReadWholeFile(folder / "run3.xls"), "TOOL");
  EXPECT_EQ(dw::test::ReadWholeFile(folder / "elsewhere" / "mine.xls"), "MINE");

  // A workbook that can't be written: reported, nothing started.
  m_ports.launched.clear();
  m_dialogs.workbook = (folder / "missing" / "run2.xls").wstring();
  EXPECT_FALSE(m_doc->Sheets().ExportAnalysisTool());
  EXPECT_TRUE(m_ports.launched.empty());
}

// Where the tool workbook is not installed, or can't be copied, the export leaves nothing
// behind: no project copy beside a workbook that was never written.
TEST_F(GraphicData, AnExportThatCannotCopyTheToolLeavesNoFile) {
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  const fs::path folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "analysis_refused");
  m_ports.paths[L"Runoff analysis tool File"] = (folder / "not_installed.xls").wstring();
  m_dialogs.workbook = (folder / "run1.xls").wstring();
  EXPECT_FALSE(m_doc->Sheets().ExportAnalysisTool());
  EXPECT_EQ(m_dialogs.fileDialogs, 0) << "asked for a workbook it could not make";
  ASSERT_FALSE(m_window.lines.empty());
  // The message has to carry the path, so the user can see which setting is meant.
  EXPECT_NE(m_window.lines.back().text.find(L"not_installed.xls"), std::wstring::npos);
  EXPECT_TRUE(fs::is_empty(folder));

  // The tool is there, the workbook's place is a folder: the copy fails after the project copy
  // was written, which goes again.
  std::ofstream(folder / "tool.xls") << "TOOL";
  // A folder at the workbook's own path makes the copy fail although the tool itself can be read.
  fs::create_directories(folder / "run2.xls");
  m_ports.paths[L"Runoff analysis tool File"] = (folder / "tool.xls").wstring();
  m_dialogs.workbook = (folder / "run2.xls").wstring();
  EXPECT_FALSE(m_doc->Sheets().ExportAnalysisTool());
  EXPECT_FALSE(fs::exists(folder / "run2.shxf")) << "a stray project copy was left";
  EXPECT_TRUE(m_ports.launched.empty());
}

}  // namespace
}  // namespace dw::doc::test
