// The external inflow grid's rules over a document: sheets and column sets per disposal type,
// the writers and their refusals, the mountain flow length, where a new inflow goes, the
// area-set sums and dialog write-back, route deletions, and Auto-generate Strings from a
// settings file written by an independent ini writer (Python's configparser), read back from the
// saved project by xmllint.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "app/document/doc_files.h"
#include "app/objectgrids/inareaset_grid_model.h"
#include "app/objectgrids/inflow_grid_model.h"
#include "app/objectgrids/objectgrid_strings.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"
#include "base/files/path_text.h"
#include "test_support/scratch_folder.h"

namespace dw::objectgrids::test {

// Exercises the inflow grid's model over a document and its store. A test sets the web's disposal
// type, seeds inflows where rows must already exist, opens the model, edits cells by sheet, row
// and column key, and then reads back the cell text or the stored attributes. The messages a
// writer raises collect in the fixture's shown list, and the document's modified flag is cleared
// just before a step whose marking is checked. Area-set lists stay with the test, which passes
// them to the model for write-back and frees them afterwards.
class InflowGridModelTest : public ObjectGridTest {
 protected:
  // The model is handed the web and not the disposal type, so the type has to be set on the web
  // before the model is built. Inflows made before this call are there as rows when it returns.
  std::unique_ptr<CInflowGridModel> Open(int32_t disposal) {
    SetWebMode(disposal, 0);
    auto model = std::make_unique<CInflowGridModel>(*m_doc, web, this);
    model->Setup(true);
    return model;
  }
  // An out-of-area inflow without the companion area set the store gives a new one.
  int32_t AreaInq(int32_t route, const wchar_t* spannum = L"1") {
    // The companion set is deleted at once, because it would otherwise add its own area and
    // households to the sums the tests compare.
    const auto id =
        static_cast<int32_t>(Store().CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", spannum)})->GetObjectId());
    Store().DeleteAreaInqInareaset(id);
    return id;
  }
};

TEST_F(InflowGridModelTest, SheetsAndColumnSetsFollowTheDisposalType) {
  struct Case {
    int32_t disposal;
    int sheets;
    int32_t firstSet, areaKey;
  };
  // Type 1 is the odd one in the column set, showing households where the others show area. Types
  // 2 and 3 differ in having a third sheet.
  for (const Case c : {Case{0, 2, 2615, kColArea}, Case{1, 2, 3244, kColHouses}, Case{2, 3, 2615, kColArea},
                       Case{3, 3, 2615, kColArea}}) {
    EXPECT_EQ(Open(c.disposal)->GetSheetCount(), c.sheets) << c.disposal;
    EXPECT_EQ(InflowColumnSetId(0, c.disposal), c.firstSet);
    const std::vector<ObjectColumn> columns = InflowColumnSet(0, c.disposal, true, false);
    ASSERT_GT(columns.size(), 3u);
    EXPECT_EQ(columns[3].key, c.areaKey);
    // The figure is a sum over the inflow's area sets, so it changes through the area-set dialog
    // and not by typing in the cell.
    EXPECT_TRUE(columns[3].readOnly);
    EXPECT_EQ(columns.back().key, 2130);
  }
  EXPECT_EQ(InflowColumnSetId(1, 0), 2616);
  EXPECT_EQ(InflowColumnSetId(2, 2), 2617);
  // The last argument decides whether route and span can be edited: both are read-only exactly
  // when it is true.
  for (const bool slave : {false, true}) {
    for (const ObjectColumn& column : InflowColumnSet(1, 0, false, slave)) {
      if (column.key == kColInflowRoute || column.key == kColInflowSpan) {
        EXPECT_EQ(column.readOnly, slave);
      }
    }
  }
}

// The headings of the fixed inflow sheet carry their units: the inlet flow in m3/s, as the
// pipe bottom in m, in both languages.
TEST_F(InflowGridModelTest, TheFixedInflowHeadingsCarryTheirUnits) {
  for (const Language language : {Language::English, Language::Japanese}) {
    SetUiLanguage(language);
    std::map<int32_t, std::wstring> units;
    // A question mark stands in for a unit key that has no text, so a column lacking a unit (no
    // entry) can be told from one whose unit text is empty.
    for (const ObjectColumn& column : InflowColumnSet(1, 0, false, false))
      if (column.unit != 0) units[column.key] = ColumnKeyText(column.unit).empty() ? L"?" : ColumnKeyText(column.unit);
    EXPECT_EQ(L"m3/s", units[kColInletFlow]);
    EXPECT_EQ(1u, units.count(kColPipeBottom));
    EXPECT_EQ(language == Language::English ? L"Inlet flow" : L"流入量", ColumnKeyText(kColInletFlow));
  }
  // The language outlives the loop, and the tests below compare English messages, so it is put
  // back here.
  SetUiLanguage(Language::English);
}

TEST_F(InflowGridModelTest, AgriculturalSheetShowsSummedHouseholds) {
  Ratiosets({L"Paddy", L"", L"Upland"});
  const int32_t inflow = AreaInq(main);
  // Right and left households add up over both sets: 2 + 1.5 + 4 + 0 = 7.5, and the areas 0.25 +
  // 0.25 = 0.5. Set 2 has no comment and so appears as its number; it is listed before set 3
  // although set 3 is created first.
  for (const auto& [set, right, left] : {std::tuple{3, L"2", L"1.5"}, std::tuple{2, L"4", L"0"}})
    Store().CreateInareaset(inflow, KeyValueArray{CKeyValue(L"iasratiosetnum", std::to_wstring(set)),
                                                  CKeyValue(L"iashouser", right), CKeyValue(L"iashousel", left),
                                                  CKeyValue(L"iasarea", L"0.25")});
  auto model = Open(1);
  EXPECT_EQ(model->CellText(0, 0, kColHouses), L"7.5000");
  EXPECT_EQ(model->CellText(0, 0, kColArea), L"0.5000");
  EXPECT_EQ(model->CellText(0, 0, kColRatioset), L"2,Upland");
}

TEST_F(InflowGridModelTest, WritersRefuseBadValues) {
  AreaInq(main);
  Net().Route(web, L"7", {5}, branch);
  auto model = Open(2);
  struct Case {
    int kind;  // 0 integer, 1 list, 2 text
    int32_t key;
    // Must hold more than 32 bits: 4294967299 is 2^32 + 3, and cut to 32 bits it would become 3, a
    // span that route 1 does have, so the entry would be accepted instead of refused.
    long value;
    std::wstring text;
    bool ok;
    std::wstring message;
  };
  // The cases run in order on one row and build on each other. Span 3 is accepted first, so the
  // refusals of 4, 7 and 4294967299 must leave 3 standing, and the route moves to 7 only in the
  // last case.
  for (const Case& c : {Case{0, kColInflowSpan, 0, L"", false, L"Invalid input value for Inflow span number."},
                        Case{0, kColInflowSpan, -1, L"", false, L"Invalid input value for Inflow span number."},
                        Case{0, kColInflowSpan, 3, L"", true, L""},
                        // Route 1 has three spans: a span past its last is refused, the old one kept.
                        Case{0, kColInflowSpan, 4, L"", false,
                             L"Inflow span number: route 1 has no span 4; the value is left as it was."},
                        Case{0, kColInflowSpan, 7, L"", false,
                             L"Inflow span number: route 1 has no span 7; the value is left as it was."},
                        Case{0, kColInflowSpan, 4294967299L, L"", false,
                             L"Inflow span number: route 1 has no span 4294967299; the value is left as it was."},
                        Case{1, kColInheritance, 6, L"", false, L"Invalid input value for Inheritance."},
                        Case{1, kColInheritance, -1, L"", false, L"Invalid input value for Inheritance."},
                        Case{1, kColInheritance, 5, L"", true, L""},
                        Case{2, kColInflowRoute, 0, L"", false, L"Enter the route number."},
                        Case{2, kColInflowRoute, 0, L"99", false, L"The specified route number ( 99 ) does not exist."},
                        Case{2, kColInflowRoute, 0, L"7", true, L""}}) {
    shown.clear();
    const bool ok = c.kind == 0   ? model->SetCellInt(0, 0, c.key, c.value)
                    : c.kind == 1 ? model->SetCellListIndex(0, 0, c.key, static_cast<int>(c.value))
                                  : model->SetCellText(0, 0, c.key, c.text);
    EXPECT_EQ(ok, c.ok) << c.key << " " << c.value << " " << c.text;
    if (!c.ok) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].first, c.message);
    }
  }
  // Still 3 after the refused spans and after the change of route, which leaves the span number
  // alone.
  EXPECT_EQ(model->CellText(0, 0, kColInflowSpan), L"3");
  // The list index is stored as it is. Indexes run from 0 to 5, so 5 is the last one taken and 6
  // the first refused.
  EXPECT_EQ(Store().GetAreaInqObjectOriginal(model->IdAt(0, 0))->GetSubAttribute(L"artlsetflg"), L"5");
  EXPECT_EQ(model->CellText(0, 0, kColInflowRoute), L"7");
  // The index order is the reverse of a yes/no flag: 0 is Reference and 1 is Not reference.
  EXPECT_TRUE(model->SetCellListIndex(0, 0, kColPipeReference, 1));
  EXPECT_EQ(model->CellText(0, 0, kColPipeReference), L"Not reference");
  EXPECT_TRUE(model->SetCellListIndex(0, 0, kColPipeReference, 0));
  EXPECT_EQ(model->CellText(0, 0, kColPipeReference), L"Reference");
}

// The inflow's route typed through an input method: full-width and mixed numbers name the route
// whose number reads the same, for a row's route and for a new row on a typed route; a number
// naming no route is refused with what was typed.
TEST_F(InflowGridModelTest, FullWidthRouteNumbersNameTheRoute) {
  const int32_t twelve = Net().Route(web, L"12", {5}, branch);
  AreaInq(main);
  auto model = Open(2);
  struct Case {
    const wchar_t* typed;
    int32_t route;  // 0: refused
  };
  // The last two are refused for different reasons: the full-width 3 is a number but no route has
  // it, while 12 followed by a letter is refused whole and not read as 12.
  const Case cases[] = {{L"2", branch}, {L"２", branch}, {L"１２", twelve}, {L"1２", twelve}, {L"３", 0}, {L"１２a", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
    // Back to route 1 before each entry, so an accepted one has to change the route and a refused
    // one has to leave it at main.
    ASSERT_TRUE(model->SetCellText(0, 0, kColInflowRoute, L"1"));
    shown.clear();
    EXPECT_EQ(model->SetCellText(0, 0, kColInflowRoute, c.typed), c.route != 0);
    EXPECT_EQ(model->GetRouteOfRow(0, 0), c.route != 0 ? c.route : main);
    // Read again for each entry, since every accepted one adds a row. The new row goes to the end,
    // so its index equals the count before it.
    const long rows = model->GetRowCount(kSheetAreaInq);
    const long made = model->CreateRowOnTypedRoute(kSheetAreaInq, c.typed);
    if (c.route != 0) {
      ASSERT_EQ(made, rows);
      EXPECT_EQ(model->GetRouteOfRow(kSheetAreaInq, made), c.route);
      EXPECT_TRUE(shown.empty());
    } else {
      EXPECT_EQ(made, -1);
      EXPECT_EQ(model->GetRowCount(kSheetAreaInq), rows);
      // One message comes from the cell writer and one from the row creation, both since the clear
      // above. The text quotes the characters as typed, not their half-width reading.
      ASSERT_EQ(shown.size(), 2u);
      EXPECT_EQ(shown[0].first, L"The specified route number ( " + std::wstring(c.typed) + L" ) does not exist.");
    }
  }
}

TEST_F(InflowGridModelTest, MountainFlowLengthFollowsAreaAndGradient) {
  // Starts at -1 so that the 0 written on failure can be told from a value left untouched.
  double length = -1;
  EXPECT_TRUE(MountainFlowLength(1, 0, &length));
  // The result is rounded to four decimals, 79.78845608 becoming 79.7885, which is why an exact
  // comparison holds here and the steeper case below needs a tolerance.
  EXPECT_DOUBLE_EQ(length, 79.7885);
  EXPECT_FALSE(MountainFlowLength(0, 0, &length));
  EXPECT_EQ(length, 0);
  EXPECT_TRUE(MountainFlowLength(1, 1, &length));  // 45 degrees: the slope is sqrt(2) longer
  EXPECT_NEAR(length, 79.78845608 * std::sqrt(2.0), 1e-4);

  auto model = Open(2);
  ASSERT_EQ(model->CreateRow(kSheetMountInq, -1, false), 0);
  ASSERT_TRUE(model->SetCellDouble(kSheetMountInq, 0, kColArea, 1));
  EXPECT_EQ(model->CellText(kSheetMountInq, 0, kColFlowLength), L"79.7885");
  shown.clear();
  // The area itself is accepted even though no length can be worked out from it: the edit returns
  // true, the length becomes 0 and one message is shown.
  ASSERT_TRUE(model->SetCellDouble(kSheetMountInq, 0, kColArea, 0));
  // The default of -1 shows that a 0 was really stored, not that the attribute is absent.
  EXPECT_EQ(Store().GetMountInqObjectOriginal(model->IdAt(kSheetMountInq, 0))->GetSubAttributeDouble(L"mtlength", -1), 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::make_pair(std::wstring(L"Failed to calculate flow path length."), true));
}

TEST_F(InflowGridModelTest, NewInflowTakesTheCurrentOrMostDownstreamRoute) {
  auto model = Open(3);
  m_doc->SetModifiedFlag(false);
  // No anchor and no current route set, so the new inflow falls back to the most downstream route,
  // main.
  ASSERT_EQ(model->CreateRow(kSheetFixInq, -1, false), 0);
  EXPECT_EQ(model->GetRouteOfRow(kSheetFixInq, 0), main);
  EXPECT_TRUE(m_doc->IsModified());
  Store().GetWebObjectOriginal(web)->WriteSubAttributeInt(L"webcurrentrouteid", branch);
  ASSERT_EQ(model->CreateRow(kSheetAreaInq, -1, false), 0);
  EXPECT_EQ(model->GetRouteOfRow(kSheetAreaInq, 0), branch);
  // Inserted below an anchor: the anchor's route, orders kept 1..n.
  Store().GetWebObjectOriginal(web)->WriteSubAttributeInt(L"webcurrentrouteid", 0);
  // With the current route cleared, a plain new row would go to main; getting branch shows that
  // the anchor row's route is used.
  ASSERT_EQ(model->CreateRow(kSheetAreaInq, 0, true), 1);
  EXPECT_EQ(model->GetRouteOfRow(kSheetAreaInq, 1), branch);
  // Only rows 0 and 1 exist, so anchor 5 names no row and nothing is created.
  EXPECT_EQ(model->CreateRow(kSheetAreaInq, 5, true), -1);
  EXPECT_EQ(model->CellText(kSheetAreaInq, 1, kColOrder), L"2");
  // Copies keep route and attributes and go to the end.
  model->SetCellText(kSheetAreaInq, 0, kColLeader, L"north");
  const std::vector<long> made = model->PasteObjects(kSheetAreaInq, {model->IdAt(kSheetAreaInq, 0)});
  ASSERT_EQ(made, std::vector<long>{2});
  EXPECT_EQ(model->CellText(kSheetAreaInq, 2, kColLeader), L"north");
  EXPECT_EQ(model->CellText(kSheetAreaInq, 2, kColOrder), L"3");
  // Removing row 0 moves the later rows up and renumbers them: the copy, at row 2 with order 3,
  // ends at row 1 with order 2.
  ASSERT_TRUE(model->DeleteRows(kSheetAreaInq, {0}));
  EXPECT_EQ(model->GetRowCount(kSheetAreaInq), 2);
  EXPECT_EQ(model->CellText(kSheetAreaInq, 1, kColOrder), L"2");
}

TEST_F(InflowGridModelTest, DeletedRouteTakesItsInflows) {
  AreaInq(branch);
  AreaInq(main);
  auto model = Open(0);
  ASSERT_EQ(model->GetRowCount(kSheetAreaInq), 2);
  const CHxRoute route(Store().GetRouteObjectOriginal(branch));
  int other = 0;
  // The notice comes from a sender other than the model and carries the route, which can still be
  // read from the store at this point. The model drops the row on that route and keeps the one on
  // main.
  model->OnUpdate(&other, 0x40002, &route);
  ASSERT_EQ(model->GetRowCount(kSheetAreaInq), 1);
  EXPECT_EQ(model->GetRouteOfRow(kSheetAreaInq, 0), main);
}

TEST_F(InflowGridModelTest, AreaSetDialogResultIsWrittenAfterOk) {
  Ratiosets({L"a", L"b"});
  AreaInq(main);
  auto model = Open(0);
  // Empty, because the companion set was removed when the inflow was made.
  std::vector<CHxAreaSet*> list = LoadInareasetList(Store(), model->IdAt(0, 0));
  {
    CInareasetGridModel dialog(model->IdAt(0, 0), 0, CInareasetGridModel::kInArea, Store());
    dialog.SetAreaSetList(list);
    dialog.Setup(true);
    EXPECT_EQ(dialog.CreateRow(0, false), -1);  // no anchor row in an empty list
  }
  // Stands for a set added in the dialog: it wraps no stored object yet, so the write-back has to
  // create one.
  CHxInareaset* first = new CHxInareaset;
  first->SetRatiosetnum(2);
  first->SetArea(0.75);
  list.push_back(first);
  m_doc->SetModifiedFlag(false);
  EXPECT_TRUE(model->ApplyAreaSetDialog(0, list));
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(model->CellText(0, 0, kColArea), L"0.7500");
  EXPECT_EQ(model->CellText(0, 0, kColRatioset), L"b");
  // The write-back does not take over the wrappers; the list is still the caller's to free.
  ClearCHxAreasetPtrArray(list);
}

TEST_F(InflowGridModelTest, AutoGenerateStringsResolvesEachSelectedRowOnce) {
  const std::filesystem::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  const std::filesystem::path ini = folder / "hxsys.ini";
  // The identity optionxform keeps the capitals in the key names, which configparser would
  // otherwise turn to lower case. ActiveNoteEx 2 selects the second notes section, and the first
  // holds a wrong note so that a wrong choice shows. FixinqQrFig 3 gives three decimals, so a flow
  // of 2 reads 2.000.
  const std::string script =
      "import configparser,sys\n"
      "c=configparser.ConfigParser(interpolation=None)\n"
      "c.optionxform=str\n"
      "c['FixinqControl']={'ActiveNoteEx':'2'}\n"
      "c['FixinqNotesEx1']={'FixinqMacro':'wrong note'}\n"
      "c['FixinqNotesEx2']={'FixinqMacro':'Q=[M:FIXINQQR]','FixinqQrFig':'3'}\n"
      "c.write(open(sys.argv[1],'w'))\n";
  // The unnamed stream is closed at the end of this statement, so the script is complete on disk
  // before the interpreter reads it.
  std::ofstream(folder / "make_ini.py") << script;
  // The system interpreter directly: a version manager's shim on PATH costs seconds per start.
  const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const std::string command = python + " '" + (folder / "make_ini.py").string() + "' '" + ini.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);

  auto model = Open(0);
  for (const wchar_t* flow : {L"0.125", L"2"}) {
    const long row = model->CreateRow(kSheetFixInq, -1, false);
    model->SetCellDouble(kSheetFixInq, row, kColInletFlow, HxReadDouble(flow));
  }
  m_doc->SetModifiedFlag(false);
  // Row 1 is selected twice but handled once, so the count is 2 and not 3.
  EXPECT_EQ(model->AutoGenerateStrings(kSheetFixInq, {1, 0, 1}, TextFromPath(ini)), 2);
  EXPECT_TRUE(m_doc->IsModified());
  const std::wstring first = model->CellText(kSheetFixInq, 0, kColLeader);
  EXPECT_EQ(first, L"Q=0.125");
  EXPECT_EQ(model->CellText(kSheetFixInq, 1, kColLeader), L"Q=2.000");
  // Again: nothing changes, nothing is marked.
  m_doc->SetModifiedFlag(false);
  // The strings already match what would be generated, so no row counts as changed and the
  // document stays unmarked.
  EXPECT_EQ(model->AutoGenerateStrings(kSheetFixInq, {0, 1}, TextFromPath(ini)), 0);
  EXPECT_FALSE(m_doc->IsModified());

  const std::filesystem::path project = folder / "inflows.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(project), false));
  // The line break at the end is xmllint's own output, not part of the saved text.
  EXPECT_EQ(doc::test::XmllintXpath(project, "string(//fixinq[1]/fxouttext/@contents)"), "Q=0.125\n");
}

}  // namespace dw::objectgrids::test
