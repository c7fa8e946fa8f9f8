// The initial-value pages and the list dialog's rules: choices written as "1"/"0" only when
// changed, untouched values leaving the edit flag clear, absent keys left out, a list edit
// closed with "Close" counting as a change, and the list dialog's commands and enable rules.
#include "app/dialogs/default_value_pages.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/dialogs/dialog_strings.h"
#include "app/dialogs/list_edit_rules.h"
#include "base/app/module.h"
#include "keeper/files/ob_def_manager.h"

namespace dw::dialogs {
namespace {

namespace fs = std::filesystem;

// Drives the initial-value pages and CListEditRules with plain data in place of a grid or dialog.
// A page starts from a record like the one built here, AddProperties turns it into rows, ApplyGrid
// takes the modified values, and RunListEditor calls a function where the list dialog would open.
// LoadDefaults and SaveDefaults connect a page to a CObDefManager. The list tests select indexes,
// run a command, then look at the entries, the selection or the edit flag. Tests that compare
// displayed words switch to English first and back to Japanese at the end.
dw::shell::CObDefaultProject ProjectDefaultsWith(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  dw::shell::CObDefaultProject defaults;
  for (const auto& [key, value] : pairs) defaults.GetSubattribute().SetAt(std::wstring_view(key), std::wstring_view(value));
  defaults.m_pipeSectionFiles = {L"/support/standard.hxs"};
  defaults.m_supportFolder = L"/support";
  return defaults;
}

// Searches the top level only, not the children of a group. The pointer refers into rows and is
// valid only as long as that vector is; nullptr means the label has no row.
const DefaultRow* FindRow(const std::vector<DefaultRow>& rows, uint32_t labelId) {
  for (const DefaultRow& row : rows)
    if (row.labelId == labelId) return &row;
  return nullptr;
}

TEST(DefaultValuePages, ProjectRowsLeaveOutMissingKeysButKeepListsAndGroups) {
  SetUiLanguage(Language::English);
  // The record has no company key, and defsv is its only flow method key; the checks below rest on
  // both.
  CPropertyGridProjectData page(ProjectDefaultsWith({{L"prjname", L"P"}, {L"autodivspanflg", L"1"}, {L"defsv", L"SV"}}));
  const std::vector<DefaultRow> rows = page.AddProperties();
  EXPECT_EQ(nullptr, FindRow(rows, IDS_DESIGN_COMPANY));
  ASSERT_NE(nullptr, FindRow(rows, IDS_PIPE_SECTION_DB));
  // The list row appears although the helper fills only the pipe section files.
  EXPECT_EQ(L"Collection", FindRow(rows, IDS_MANHOLE_DB)->value);
  EXPECT_EQ(L"Do", FindRow(rows, IDS_SPAN_AUTO_DIVIDE)->value);
  for (uint32_t group : {IDS_SECTION_GROUP_NAME, IDS_FLOW_METHOD_NAME, IDS_LONGITUDINAL_FORMAT, IDS_FLOW_REPORT_FORMAT})
    ASSERT_NE(nullptr, FindRow(rows, group)) << group;
  // A group without keys in the record is still shown, but empty, while the flow method group gets
  // its single child from defsv.
  EXPECT_TRUE(FindRow(rows, IDS_SECTION_GROUP_NAME)->children.empty());
  ASSERT_EQ(1u, FindRow(rows, IDS_FLOW_METHOD_NAME)->children.size());
  EXPECT_EQ(L"defsv", FindRow(rows, IDS_FLOW_METHOD_NAME)->children[0].key);
  EXPECT_EQ(L"Pipe Section DB", page.GetList(0).name);
  SetUiLanguage(Language::Japanese);
}

TEST(DefaultValuePages, OnlyChangedValuesReachTheRecordAndSetItsEditFlag) {
  SetUiLanguage(Language::English);
  struct Case {
    const char* name;
    std::vector<ModifiedValue> modified;
    bool edited;
    const wchar_t* split;
    const wchar_t* project;
  };
  // Each case starts from prjname "P" and autodivspanflg "1". A stored "1" is displayed as "Do",
  // so sending "Do" back is no change, while "Do not" turns it into "0".
  const Case cases[] = {
      {"untouched", {}, false, L"1", L"P"},
      {"the same text typed again", {{L"prjname", L"P"}, {L"autodivspanflg", L"Do"}}, false, L"1", L"P"},
      {"Do not on a stored 1", {{L"autodivspanflg", L"Do not"}}, true, L"0", L"P"},
      {"a new name", {{L"prjname", L"Q"}}, true, L"1", L"Q"},
  };
  for (const Case& c : cases) {
    // A new page for each case keeps an edit flag set by one case from reaching the next.
    CPropertyGridProjectData page(ProjectDefaultsWith({{L"prjname", L"P"}, {L"autodivspanflg", L"1"}}));
    page.AddProperties();
    EXPECT_EQ(c.edited, page.ApplyGrid(c.modified)) << c.name;
    EXPECT_EQ(c.edited, page.GetRecord()->IsEdit()) << c.name;
    EXPECT_EQ(c.split, page.GetRecord()->GetSubattribute().Lookup(std::wstring_view(L"autodivspanflg"))->str()) << c.name;
    EXPECT_EQ(c.project, page.GetRecord()->GetSubattribute().Lookup(std::wstring_view(L"prjname"))->str()) << c.name;
  }
  // The drop-pipe flag stored as 5 shows "Do"; "Do not" writes 0, "Do" again 1.
  dw::shell::CObDefaultSubsec subsec;
  subsec.GetSubattribute().SetAt(std::wstring_view(L"wbsubsecflg"), std::wstring_view(L"5"));
  CPropertyGridSubsecData drop(subsec);
  EXPECT_EQ(L"Do", drop.AddProperties().at(0).value);
  drop.ApplyGrid({{L"wbsubsecflg", L"Do not"}});
  EXPECT_EQ(L"0", drop.GetRecord()->GetSubattribute().Lookup(std::wstring_view(L"wbsubsecflg"))->str());
  drop.ApplyGrid({{L"wbsubsecflg", L"Do"}});
  EXPECT_EQ(L"1", drop.GetRecord()->GetSubattribute().Lookup(std::wstring_view(L"wbsubsecflg"))->str());
  SetUiLanguage(Language::Japanese);
}

TEST(DefaultValuePages, AListEditClosedWithCloseCountsAsAChangeAndReachesTheManager) {
  CPropertyGridProjectData page(ProjectDefaultsWith({{L"prjname", L"P"}}));
  page.AddProperties();
  // Closed by the close box (or Close without an edit): no change.
  EXPECT_FALSE(page.RunListEditor(0, [](CDlgListParam&) { return false; }));
  // No modified values and no accepted list edit: the result is false, which gives the check after
  // the accepted edit its meaning.
  EXPECT_FALSE(page.ApplyGrid({}));
  // "Close" after an edit, even one that leaves the paths as they were.
  EXPECT_TRUE(page.RunListEditor(0, [](CDlgListParam& list) {
    EXPECT_EQ(L"/support", list.folder);  // the list dialog starts in the support folder
    return true;
  }));
  // The modified values are empty again, so true can come only from the list edit accepted just
  // before.
  EXPECT_TRUE(page.ApplyGrid({}));
  EXPECT_TRUE(page.GetRecord()->IsEdit());
  // The paths are the same as at the start, so the change was not found by comparing the lists.
  EXPECT_EQ((std::vector<std::wstring>{L"/support/standard.hxs"}), page.GetProjectRecord().m_pipeSectionFiles);

  CObDefManager manager;
  auto row = std::make_unique<CObDefault>(L"project");
  row->GetSubattribute().SetAt(std::wstring_view(L"prjname"), std::wstring_view(L"old"));
  // The manager's list takes over the record; row is null after the move and must not be used
  // again.
  manager.GetDefList().push_back(std::move(row));
  EXPECT_EQ(1, page.LoadDefaults(L"project", manager));
  EXPECT_TRUE(page.ApplyGrid({{L"prjname", L"new"}}));
  EXPECT_TRUE(page.SaveDefaults(manager));
  // Reads the value back from the manager and not from the page, which proves that SaveDefaults
  // passed it on.
  CAttributeMap stored;
  ASSERT_TRUE(manager.GetDefValue(L"project", stored));
  EXPECT_EQ(L"new", stored.Lookup(std::wstring_view(L"prjname"))->str());
}

// Creates a real file, because AddFiles takes only existing files and compares them by identity on
// disk.
fs::path ListScratchFile(const std::string& name) {
  const fs::path dir = fs::path(DW_TEST_OUT) / "list_dialog";
  fs::create_directories(dir);
  std::ofstream(dir / name) << "x";
  return dir / name;
}

TEST(ListEditRules, CommandsTheirEnableRulesAndTheEditFlag) {
  // Every text equals its starting index, so the results below show directly which entries went or
  // moved.
  CListEditRules list({L"0", L"1", L"2", L"3", L"4"});
  EXPECT_FALSE(list.CanDelete());
  EXPECT_TRUE(list.CanDeleteAll());
  // The indexes are given in descending order, although the rules keep the selection ascending.
  list.Select({3, 1});
  EXPECT_TRUE(list.CanDelete());
  EXPECT_FALSE(list.CanMoveUp());  // two selected
  // Removes 1 and 3 as counted before the deletion. Erasing index 1 and then index 3 of the
  // shortened list would take out "4" instead of "3".
  list.DeleteSelected();
  EXPECT_EQ((std::vector<std::wstring>{L"0", L"2", L"4"}), list.Entries());
  EXPECT_TRUE(list.IsEdit());

  list.SetEditFlg(false);
  list.Select({0});
  EXPECT_FALSE(list.CanMoveUp());
  // Entry "0" changes places with "2", and the selection follows it from 0 to 1, so a repeated
  // command would move the same entry.
  EXPECT_TRUE(list.MoveDown());
  EXPECT_EQ((std::vector<std::wstring>{L"2", L"0", L"4"}), list.Entries());
  EXPECT_EQ((std::vector<int32_t>{1}), list.Selection());
  list.Select({2});
  // The last of three entries: 2 + 1 is not below 3.
  EXPECT_FALSE(list.CanMoveDown());
  EXPECT_TRUE(list.MoveUp());
  EXPECT_EQ((std::vector<std::wstring>{L"2", L"4", L"0"}), list.Entries());
  list.DeleteAll();
  EXPECT_FALSE(list.CanDeleteAll());
}

TEST(ListEditRules, AFileAlreadyListedIsNotAddedAgainButOtherCaseIsAnotherFile) {
  const fs::path lower = ListScratchFile("cat.hxs");
  const fs::path upper = ListScratchFile("CAT.hxs");
  CListEditRules list({lower.wstring()});
  // The first path is another spelling of the listed cat.hxs and the second does not exist, so
  // nothing is appended and the edit flag stays clear.
  EXPECT_EQ(0, list.AddFiles({(lower.parent_path() / "." / "cat.hxs").wstring(), L"/no/such/file.hxs"}));
  EXPECT_FALSE(list.IsEdit());
  // Holds only where the file system keeps cat.hxs and CAT.hxs as two files.
  EXPECT_EQ(1, list.AddFiles({upper.wstring()}));
  EXPECT_TRUE(list.IsEdit());
  list.ReplaceEntries({});
  EXPECT_EQ(2u, list.Entries().size());  // an add function returning nothing changes nothing
}

}  // namespace
}  // namespace dw::dialogs
