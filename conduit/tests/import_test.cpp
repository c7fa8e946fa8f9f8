// The catalogue import: another catalogue's classes, sections and groups appended after the open
// ones; the refusals that change nothing; the class limit; an outside reader of the saved file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/codepage.h"
#include "base/files/path_text.h"
#include "conduit/tests/view_fixture.h"
#include "records/base/pipe_object.h"
#include "test_support/command_output.h"
#include "test_support/scratch_folder.h"
#include "test_support/scripted_path_chooser.h"

namespace dw::conduit::test {
namespace {

namespace fs = std::filesystem;

// Each test passes a folder name of its own, so their files cannot collide.
fs::path ImportScratch(const char* name) { return dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "import" / name); }

// The catalogue to import from, built record by record.
struct SourceCatalogue {
  CDwconduitDoc doc{ConduitInfo(), &ConduitDefaults()};
  // Set up without OnNewDocument, so this catalogue lacks the class H and the group HGROUP of a
  // new one, which would clash with the open catalogue's. The store comes first because the
  // profile is kept in it.
  SourceCatalogue() {
    doc.CreateStore();
    doc.ResetProfile();
  }
  // Rows named keyword1, keyword2… in creation order, with the file orders given.
  void Class(const std::wstring& keyword, int32_t shape, int32_t order, const std::vector<int32_t>& rowOrders) {
    CQcSection section = doc.GetDefaultSection();
    section.SetSekeyword(keyword);
    section.SetSename(keyword + L" name");
    section.SetType(shape);
    // Gives each class a value that depends on its order, so a test can tell that the parameter
    // came from the right class: order 2 gives 82.
    section.SetSewdepth(80 + order);
    // A failed ASSERT leaves this helper, not the calling test, and works only because the helper
    // returns void.
    ASSERT_TRUE(doc.CreateSectionRecord(order, section, true));
    int n = 1;
    for (int32_t rowOrder : rowOrders) {
      // The shape decides the concrete row type, which is then handled through its parent class.
      // The same shape must go to CreateRowByShape, so that the row is stored as what it is.
      std::unique_ptr<CQcPipeParent> row = QcNewShapeObject(shape);
      doc.LoadRowDefaults(*row);
      row->SetSectionkey(keyword);
      row->SetName(keyword + std::to_wstring(n++));
      ASSERT_TRUE(doc.CreateRowByShape(shape, rowOrder, *row));
    }
  }
  void Group(const std::wstring& name, int32_t order, const std::vector<std::pair<int32_t, std::wstring>>& ranges) {
    CQcSectGroup group;
    group.SetOrder(order);
    group.SetSgname(name);
    ASSERT_TRUE(doc.CreateGroupRecord(group));
    // A range names its group and its class by text, not by id. Its start section is the class's
    // first created row, P1 for the class P, so that class is expected to have one.
    for (const auto& [rangeOrder, key] : ranges) {
      CQcSectGroupRec range;
      range.SetOrder(rangeOrder);
      range.SetSrsecgroupname(name);
      range.SetSrsectionkey(key);
      range.SetSrstsecname(key + L"1");
      ASSERT_TRUE(doc.CreateRangeRecord(range));
    }
  }
  // Returns the path as the text ImportFile and the scripted chooser take. The check is an EXPECT
  // because an ASSERT cannot be used in a function that returns a value.
  std::wstring Save(const fs::path& file) {
    std::wstring message;
    EXPECT_TRUE(doc.SaveCatalogue(TextFromPath(file), message)) << platform::text::ToUtf8(message);
    return TextFromPath(file);
  }
};

struct ImportTest : ViewCommandsTest {
  // Like the two helpers after it, this reads the open document and not the grid, and turns each
  // record into "name:order" in sorted order, so one comparison covers content, sequence and
  // numbering.
  std::vector<std::wstring> Keywords() {
    IdList ids;
    doc->GetSortedSectionIds(ids);
    std::vector<std::wstring> keywords;
    for (int32_t id : ids) {
      CQcSection section;
      doc->ReadSection(id, section);
      keywords.push_back(section.GetSekeyword() + L":" + std::to_wstring(section.GetOrder()));
    }
    return keywords;
  }
  std::vector<std::wstring> Groups() {
    IdList ids;
    doc->GetSortedGroupIds(ids);
    std::vector<std::wstring> names;
    for (int32_t id : ids) {
      CQcSectGroup group;
      doc->ReadGroup(id, group);
      names.push_back(group.GetSgname() + L":" + std::to_wstring(group.GetOrder()));
    }
    return names;
  }
  // "name:order" of each row of the class, by order.
  std::vector<std::wstring> Rows(const std::wstring& keyword) {
    // The keyword must be that of an existing class: its id selects the rows, and its shape
    // decides how each one is read.
    const int32_t id = doc->GetStore()->GetSectionId(keyword);
    CQcSection section;
    doc->ReadSection(id, section);
    IdList ids;
    doc->GetSortedRowIds(id, ids);
    std::vector<std::wstring> rows;
    for (int32_t rowId : ids) {
      auto row = doc->ReadRowByShape(section.GetType(), rowId);
      // A row is tied to its class by keyword, so one listed under the class but naming another is
      // reported from here.
      EXPECT_EQ(row->GetSectionkey(), keyword);
      rows.push_back(row->GetName() + L":" + std::to_wstring(row->GetOrder()));
    }
    return rows;
  }
};

TEST_F(ImportTest, ClassesSectionsAndGroupsComeAfterTheOpenOnes) {
  const fs::path dir = ImportScratch("after");
  SourceCatalogue source;
  // P1, P2 and P3 get the orders 5, 9 and 7. Sorted by order they are P1, P3, P2, and the import
  // numbers them 1, 2, 3. The class itself has order 2, so it comes after E although it was
  // created first.
  source.Class(L"P", kQcShapePipe, 2, {5, 9, 7});
  source.Class(L"E", kQcShapeEgg, 1, {3, 1});
  source.Class(L"Z", kQcShapeCBox, 3, {});  // no sections: an empty tab, and the import goes on
  source.Class(L"U", kQcShapeUBox, 4, {2});
  // Created before G2 but with the higher order, so it arrives behind G2. Its ranges are given out
  // of order too, 4 for P and 2 for E, and are read back as E, then P.
  source.Group(L"G1", 2, {{4, L"P"}, {2, L"E"}});
  source.Group(L"G2", 1, {{7, L"U"}});
  const std::wstring file = source.Save(dir / "source.hxs");

  Show();
  // Cleared after the set-up, so that the modified flag seen below can only come from the import.
  doc->SetModifiedFlag(false);
  dw::test::CScriptedPathChooser chooser;
  chooser.answers = {file};
  CPathChooserScope chooserScope(chooser);
  ASSERT_TRUE(view->OnImport());
  EXPECT_EQ(chooser.filters, (std::vector<std::wstring>{L"dwconduit File (*.hxs)|*.hxs|All Files (*.*)|*.*||"}));
  EXPECT_TRUE(ui.boxes.empty()) << platform::text::ToUtf8(ui.Last());
  EXPECT_TRUE(doc->IsModified());
  // H keeps order 1, and the imported classes continue from there: E, P, Z and U had 1, 2, 3 and 4
  // in their file and become 2, 3, 4 and 5.
  EXPECT_EQ(Keywords(), (std::vector<std::wstring>{L"H:1", L"E:2", L"P:3", L"Z:4", L"U:5"}));
  // Sections numbered from 1 in each class, in their file order.
  EXPECT_EQ(Rows(L"P"), (std::vector<std::wstring>{L"P1:1", L"P3:2", L"P2:3"}));
  EXPECT_EQ(Rows(L"E"), (std::vector<std::wstring>{L"E2:1", L"E1:2"}));
  EXPECT_EQ(Rows(L"U"), (std::vector<std::wstring>{L"U1:1"}));
  // Every parameter of the class comes along.
  CQcSection p;
  ASSERT_TRUE(doc->ReadSection(doc->GetStore()->GetSectionId(L"P"), p));
  EXPECT_EQ(p.GetSename(), L"P name");
  EXPECT_EQ(p.GetSewdepth(), 82);
  // The grid shows each class as a tab with its rows bound to the new records.
  ASSERT_EQ(grid->GetNumberTabs(), 5);
  EXPECT_EQ(grid->GetTabLabel(2), L"P");
  // Behind H and E, the tab at index 2 is P; index 3, looked at next, is the empty Z.
  grid->SetCurrentTab(grid->GetTabId(2));
  ASSERT_EQ(grid->GetNumberRows(), 3);
  // The second row is P3, the one created third, and its order column shows the new number 2
  // instead of the file's 7.
  EXPECT_EQ(grid->QuickGetText(1, 1), L"P3");
  EXPECT_EQ(grid->QuickGetText(0, 1), L"2");
  grid->SetCurrentTab(grid->GetTabId(3));
  EXPECT_EQ(grid->GetNumberRows(), 0);
  // Groups after the open one; ranges keep the orders of the file.
  EXPECT_EQ(Groups(), (std::vector<std::wstring>{L"HGROUP:1", L"G2:2", L"G1:3"}));
  const int32_t g1 = doc->GetStore()->GetSectGroupId(L"G1");
  IdList ranges;
  ASSERT_TRUE(doc->GetSortedRangeIds(g1, ranges));
  std::vector<std::wstring> seen;
  for (int32_t id : ranges) {
    CQcSectGroupRec range;
    doc->ReadRange(id, range);
    seen.push_back(range.GetSrsectionkey() + L":" + std::to_wstring(range.GetOrder()) + L":" + range.GetSrstsecname());
  }
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"E:2:E1", L"P:4:P1"}));
  EXPECT_EQ(doc->GetStore()->CheckIndexes(), "");

  // A group edit on top, then the saved catalogue read by an outside reader.
  view->SetGroupDialog([](CQcGroupList& list, int) {
    // Stands in for the group dialog and edits the list as a user would. The ranges have to be
    // renamed together with the group, since the name is their link to it; otherwise the counts
    // below would still find one under G2.
    for (auto& group : list.Groups())
      if (group->GetSgname() == L"G2") {
        group->SetSgname(L"G2X");
        for (CQcSectGroupRec* range : group->Ranges()) range->SetSrsecgroupname(L"G2X");
      }
    return true;
  });
  ASSERT_TRUE(view->OnEditGroups());
  const fs::path saved = dir / "saved.hxs";
  ASSERT_TRUE(doc->OnSaveDocument(TextFromPath(saved)));
  // The catalogue is saved in code page 932, so it is converted to UTF-8 before xmllint reads it
  // from the pipe.
  const std::string utf8 = "iconv -f CP932 -t UTF-8 '" + saved.string() + "' | ";
  // With --noout a well-formed file prints nothing, so "ok" is the whole output. Errors are sent
  // to the same stream and would show up in the comparison.
  EXPECT_EQ(dw::test::CommandOutput(utf8 + "xmllint --noout - 2>&1 && echo ok"), "ok\n");
  // Counts range records that name the group, not groups: two for G1, one for the renamed G2X,
  // none under the old name.
  const auto count = [&](const std::string& group) {
    return dw::test::CommandOutput(utf8 + "xmllint --xpath 'count(//secgrouprec[srsecgroupname/@contents=\"" + group +
                     "\"])' - 2>&1");
  };
  EXPECT_EQ(count("G1"), "2\n");
  EXPECT_EQ(count("G2X"), "1\n");
  EXPECT_EQ(count("G2"), "0\n");
  EXPECT_EQ(count("HGROUP"), "1\n");
  // Finds the range through its class U and reads the group name it carries, so the rename is
  // checked on the very record that came from the file.
  EXPECT_EQ(dw::test::CommandOutput(utf8 + "xmllint --xpath 'string(//secgrouprec[srsectionkey/@contents=\"U\"]/srsecgroupname/@contents)' - 2>&1"),
            "G2X\n");
}

TEST_F(ImportTest, IntoSixtyClassesOnlyTheFirstFourComeWithOneWarning) {
  const fs::path dir = ImportScratch("limit");
  SourceCatalogue source;
  // Created from F6 down to F1, each with its own number as order. Creation order is thus the
  // reverse of file order, and the four classes taken must be the first by order, not the first
  // created.
  for (int i = 6; i >= 1; --i) source.Class(L"F" + std::to_wstring(i), kQcShapePipe, i, {1});
  source.Group(L"FG", 1, {{1, L"F1"}});
  source.Group(L"FG2", 2, {{1, L"F2"}});
  const std::wstring file = source.Save(dir / "six.hxs");
  // These 59 classes and H make 60, which leaves room for four: F1 to F4 become 61 to 64, while F5
  // and F6 stay out.
  for (int i = 2; i <= 60; ++i) AddClass(L"C" + std::to_wstring(i), kQcShapePipe, {}, i);
  // 63 groups: the file's first comes in as the 64th, the second is refused.
  for (int i = 2; i <= 63; ++i) {
    // Together with HGROUP these 62 groups make 63, so one place is free.
    CQcSectGroup group;
    group.SetOrder(i);
    group.SetSgname(L"OG" + std::to_wstring(i));
    ASSERT_TRUE(doc->CreateGroupRecord(group));
  }
  Show();
  // Reaching a limit is no refusal: the import returns true, having taken what fits.
  EXPECT_TRUE(view->ImportFile(file));
  // One message for the classes and one for the groups, in that order. Two classes are left out,
  // yet the class warning comes once.
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, L"Tube seed to import a total of more than 64. \nRead up to 64 in total.");
  EXPECT_EQ(ui.Last(), L"Pipe section group to import a total of more than 64. \nRead a total of up to 64.");
  const std::vector<std::wstring> keywords = Keywords();
  ASSERT_EQ(keywords.size(), 64u);
  // Counting back four from the end relies on the size asserted just above.
  EXPECT_EQ(std::vector<std::wstring>(keywords.end() - 4, keywords.end()),
            (std::vector<std::wstring>{L"F1:61", L"F2:62", L"F3:63", L"F4:64"}));
  EXPECT_EQ(grid->GetNumberTabs(), 64);
  const std::vector<std::wstring> groups = Groups();
  ASSERT_EQ(groups.size(), 64u);
  EXPECT_EQ(groups.back(), L"FG:64");
}

TEST_F(ImportTest, RefusedFilesChangeNothing) {
  const fs::path dir = ImportScratch("refused");
  const std::wstring self = TextFromPath(dir / "self.hxs");
  // Saved with both H and K, the file clashes with the open catalogue in each class; the message
  // names H, the first of them.
  AddClass(L"K", kQcShapePipe, {1});
  ASSERT_TRUE(doc->OnSaveDocument(self));

  SourceCatalogue groupClash;
  // Q is new to the open catalogue, so the classes alone would be accepted and the group is what
  // causes the refusal. The later check of the keywords shows that Q is not left behind.
  groupClash.Class(L"Q", kQcShapePipe, 1, {1});
  groupClash.Group(L"HGROUP", 1, {});
  const std::wstring clash = groupClash.Save(dir / "group.hxs");

  SourceCatalogue manhole;
  manhole.Class(L"M", kQcShapePipe, 1, {1});
  // The class M is an ordinary pipe class; what sets this catalogue apart is its profile, changed
  // here and written back before the save so that it goes into the file.
  CFileProfile profile = manhole.doc.GetStore()->GetProfileObject();
  profile.SetIntention(13);
  manhole.doc.GetStore()->SetProfileObject(profile);
  const std::wstring other = manhole.Save(dir / "m.hxm");

  struct Case {
    std::wstring file;
    std::wstring message;
    MsgIcon icon;
  };
  const Case cases[] = {
      {self,
       L"Type of pipe H is duplicated. Cannot import them. \n If you want to import again, you should delete the "
       L"duplicated type of pipe.",
       MsgIcon::Warning},
      {clash,
       L"Section DB group of pipe HGROUP is duplicated. Cannot import them. \n If you want to import again, you "
       L"should delete the duplicated section DB group of pipe.",
       MsgIcon::Warning},
      {other, L"m.hxm holds a manhole catalogue, not a pipe-section catalogue.\ndwconduit version of data is not in 19.0.0N.",
       MsgIcon::Warning},
  };
  Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::text::ToUtf8(c.file));
    // Reset in each pass, so the flag and the single message checked below belong to this file
    // alone.
    doc->SetModifiedFlag(false);
    ui.boxes.clear();
    EXPECT_FALSE(view->ImportFile(c.file));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.Last(), c.message);
    EXPECT_EQ(ui.boxes.back().icon, c.icon);
    // The three files are tried on the same document, one after another, so anything a refused
    // import left behind would also show in the passes after it.
    EXPECT_EQ(Keywords(), (std::vector<std::wstring>{L"H:1", L"K:2"}));
    EXPECT_EQ(Groups(), (std::vector<std::wstring>{L"HGROUP:1"}));
    EXPECT_EQ(grid->GetNumberTabs(), 2);
    EXPECT_FALSE(doc->IsModified());
  }
  // A file that cannot be read shows the reader's error.
  ui.boxes.clear();
  // The file was never created in this folder. The wording of the reader's error is left open: an
  // error icon and some text are enough.
  EXPECT_FALSE(view->ImportFile(TextFromPath(dir / "missing.hxs")));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes.back().icon, MsgIcon::Error);
  EXPECT_FALSE(ui.Last().empty());
  // A cancelled file dialog does nothing at all.
  dw::test::CScriptedPathChooser chooser;
  // The chooser has no answers, which counts as cancelled, so OnImport returns false without a
  // message.
  CPathChooserScope chooserScope(chooser);
  ui.boxes.clear();
  EXPECT_FALSE(view->OnImport());
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace dw::conduit::test
