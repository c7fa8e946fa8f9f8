// The value classes of a flow-report layout: the filter's tolerance on its limits and its round
// trip through a record, and the options' equality (format paths without case), their reading
// from a layout that lacks keys, and what each writer touches.
#include <gtest/gtest.h>

#include <memory>

#include "app/document/flow_report_option.h"
#include "app/document/sheet_ports.h"
#include "entities/holder/hx_sheet.h"
#include "entities/network/hx_project.h"
#include "keeper/store/object_manager.h"
#include "keeper/tests/store_fixture.h"

namespace dw::doc::test {
namespace {

// Moves filter and option values between the value classes, layout records, the layout wrapper and
// the project, and compares what arrives. SetUp installs the defaults first, then creates a
// project whose current layout is "B", then the layouts "A" and "B" with kinds 0 and 1. Options
// are constructed from the store and so begin with the project's values; a later read from a
// layout replaces only what that layout supplies. The tests therefore give project and layout
// different numbers, to show which of the two a value came from.
class FlowReportValues : public ::testing::Test {
 protected:
  void SetUp() override {
    store.ReSetDefManager(dw::test::MakeDefaults());
    KeyValueArray project{CKeyValue(L"cursarangname", L"B"), CKeyValue(L"sheetrorder", L"2"),
                          CKeyValue(L"sheetouttype", L"1"),   CKeyValue(L"sheetwlinefig", L"2"),
                          CKeyValue(L"sheetforms", L"/f/San.xls")};
    store.CreateProject(project);
    layoutA = Layout(L"A", 0);
    layoutB = Layout(L"B", 1);
  }
  // The defaults manager is shared by all stores, so a temporary store is enough to reset it for
  // the tests that follow.
  void TearDown() override { CObjectManager().ReSetDefManager(new CObDefManager); }
  // Returns the new layout's id, or 0 if the store did not create it.
  int32_t Layout(const wchar_t* name, int kind) {
    KeyValueArray values{CKeyValue(L"sarangname", name), CKeyValue(L"sarangtype", std::to_wstring(kind))};
    CSheetarang* record = store.CreateSheetarang(values);
    return record != nullptr ? static_cast<int32_t>(record->GetObjectId()) : 0;
  }
  // Dereferences the lookup directly, so the id must belong to an existing layout.
  CSheetarang& Record(int32_t id) { return *store.GetSheetarangObjectOriginal(id); }
  CProject& Project() { return *store.GetProjectObjectOriginal(); }

  CObjectManager store;
  int32_t layoutA = 0, layoutB = 0;
};

TEST_F(FlowReportValues, FiltersEqualWithinTheToleranceAndSurviveARecord) {
  CDataSheetFilter a;
  a.sizeTest = true;
  a.diameterLimit = 300;
  a.widthLimit = 450.25;
  a.areaLimit = 0.125;
  a.logicalOperator = 1;
  CDataSheetFilter b = a;
  // All three limits move by 0.9e-5, in both directions, and the filters stay equal: each limit is
  // compared by itself, not by the sum of the differences. A single gap of 2e-5 is already too
  // much.
  b.diameterLimit += 0.9e-5;
  b.widthLimit -= 0.9e-5;
  b.areaLimit += 0.9e-5;
  EXPECT_TRUE(a == b);
  b.areaLimit = a.areaLimit + 2e-5;
  EXPECT_FALSE(a == b);
  // Copied afresh, so that the switch is the only difference left.
  b = a;
  b.planPass = true;
  EXPECT_FALSE(a == b) << "a switch compares exactly";

  ASSERT_TRUE(a.WriteToRecord(Record(layoutA)));
  // The limit is stored as text padded with zeros, and it reads back as an equal value.
  EXPECT_EQ(Record(layoutA).GetSubAttribute(L"sarangfltwidth"), L"450.2500000000000");
  EXPECT_EQ(Record(layoutA).GetSubAttribute(L"sarangfltfai"), L"1");
  CDataSheetFilter read;
  ASSERT_TRUE(read.ReadFromRecord(Record(layoutA)));
  EXPECT_TRUE(read == a);
  // Through the layout's wrapper and back.
  CHxSheetArang wrapper;
  a.WriteToSheetArang(wrapper);
  CDataSheetFilter viaWrapper;
  viaWrapper.ReadFromSheetArang(wrapper);
  EXPECT_TRUE(viaWrapper == a);
  // A record without the keys reads as a fresh filter.
  CDataSheetFilter none;
  none.ReadFromRecord(Record(layoutB));
  EXPECT_TRUE(none == CDataSheetFilter());
}

TEST_F(FlowReportValues, OptionsStartFromTheProjectAndCompareFormPathsWithoutCase) {
  const CDataSheetOption fresh(&store);
  EXPECT_EQ(fresh.name, L"B");
  EXPECT_EQ(fresh.kind, 1) << "the kind of the project's current layout";
  // These three come from the project's sheetrorder, sheetouttype and sheetwlinefig, whereas the
  // kind is looked up in layout "B" itself.
  EXPECT_EQ(fresh.values[CDataSheetOption::kOutputOrder], 2);
  EXPECT_EQ(fresh.values[CDataSheetOption::kOutputUnit], 1);
  EXPECT_EQ(fresh.values[CDataSheetOption::kDepthUnit], 2);
  EXPECT_EQ(fresh.forms[CDataSheetOption::kSanitaryForm], L"/f/San.xls");

  CDataSheetOption other = fresh;
  other.forms[CDataSheetOption::kSanitaryForm] = L"/F/SAN.XLS";
  EXPECT_TRUE(other == fresh) << "only the case of a path differs";
  other.forms[CDataSheetOption::kSanitaryForm] = L"/f/San2.xls";
  EXPECT_FALSE(other == fresh);
  // Each comparison restarts from the fresh options, so one field alone decides the result.
  other = fresh;
  other.name = L"b";
  EXPECT_FALSE(other == fresh) << "the layout name compares with case";
  other = fresh;
  other.values[CDataSheetOption::kFurtherInflow] = 1;
  EXPECT_FALSE(other == fresh) << "every integer counts, the one no dialog edits too";
}

TEST_F(FlowReportValues, ALayoutWithoutSomeKeysReadsTheProjectsValuesForThem) {
  CSheetarang& layout = Record(layoutA);
  layout.WriteSubAttributeInt(L"sheetrorder", 3);
  layout.WriteSubAttributeInt(L"sheetqrall", 1);
  // Removes every other field key, whatever the creation filled in, so that those keys are certain
  // to be missing.
  for (int i = 0; i < CDataSheetOption::kFieldCount; ++i) {
    const std::wstring key = CDataSheetOption::FieldKey(i);
    if (key != L"sheetrorder" && key != L"sheetqrall") layout.DeleteSubAttribute(key);
  }
  // The order matters: construction loads the project's values, then the read lays the layout over
  // them. The output order goes from 2 to 3, while the output unit, missing in the layout, stays
  // 1.
  CDataSheetOption options(&store);
  options.ReadFromRecord(layout);
  EXPECT_EQ(options.name, L"A");
  EXPECT_EQ(options.kind, 0);
  EXPECT_EQ(options.values[CDataSheetOption::kOutputOrder], 3) << "stored in the layout";
  EXPECT_EQ(options.values[CDataSheetOption::kTotalWithMargin], 1) << "stored in the layout";
  EXPECT_EQ(options.values[CDataSheetOption::kOutputUnit], 1) << "the project's";
  EXPECT_EQ(options.values[CDataSheetOption::kDepthUnit], 2) << "the project's";
  EXPECT_EQ(options.forms[CDataSheetOption::kSanitaryForm], L"/f/San.xls") << "paths are not read from a layout";
}

TEST_F(FlowReportValues, WritersTouchOnlyTheirKeys) {
  CDataSheetOption options(&store);
  options.name = L"A";
  options.kind = 0;
  options.values[CDataSheetOption::kOutputOrder] = 1;
  // Four different names, so that a path written under the wrong key would show.
  options.forms = {L"s.xls", L"v.xls", L"r.xls", L"c.xls"};

  // Paths only: the four paths, not the name or the integers.
  options.WriteToProjectRecord(Project(), true);
  EXPECT_EQ(Project().GetSubAttribute(L"cursarangname"), L"B");
  EXPECT_EQ(Project().GetSubAttribute(L"sheetrorder"), L"2");
  EXPECT_EQ(Project().GetSubAttribute(L"sheetformr"), L"r.xls");
  EXPECT_EQ(Project().GetSubAttribute(L"sheetformc"), L"c.xls");
  // With false the name and integers are written as well: the current layout changes from "B" to
  // "A" and the order from 2 to 1.
  options.WriteToProjectRecord(Project(), false);
  EXPECT_EQ(Project().GetSubAttribute(L"cursarangname"), L"A");
  EXPECT_EQ(Project().GetSubAttribute(L"sheetrorder"), L"1");

  // A layout gets its name, kind and integers, never the paths.
  options.WriteToRecord(Record(layoutB));
  EXPECT_EQ(Record(layoutB).GetSubAttribute(L"sarangname"), L"A");
  EXPECT_EQ(Record(layoutB).GetSubAttribute(L"sarangtype"), L"0");
  EXPECT_EQ(Record(layoutB).GetSubAttribute(L"sheetrorder"), L"1");
  EXPECT_FALSE(Record(layoutB).IsSubAttribute(L"sheetforms"));

  // Store: into the layout of the id, else into the project through its wrapper.
  options.values[CDataSheetOption::kOutputOrder] = 3;
  // The id names a layout, so the 3 goes there and the project keeps the 1 written before.
  ASSERT_TRUE(options.Store(store, layoutA));
  EXPECT_EQ(Record(layoutA).GetSubAttribute(L"sheetrorder"), L"3");
  EXPECT_EQ(Project().GetSubAttribute(L"sheetrorder"), L"1");
  options.values[CDataSheetOption::kOutputOrder] = 0;
  // No layout has id 999, and that is not an error: the call returns true and the project takes
  // the values, its order going from 1 to 0. A true result therefore does not tell which of the
  // two was written.
  ASSERT_TRUE(options.Store(store, 999));
  EXPECT_EQ(Project().GetSubAttribute(L"sheetrorder"), L"0");
  EXPECT_EQ(GetCurrentProjectWrapper(store).GetSheetforms(), L"s.xls");

  // Through the layout's wrapper.
  CHxSheetArang wrapper;
  options.WriteToSheetArang(wrapper);
  CDataSheetOption back(&store);
  back.ReadFromSheetArang(wrapper);
  // The paths are copied over by hand, so the comparison rests on the name, the kind and the
  // integers that went through the wrapper.
  back.forms = options.forms;
  EXPECT_TRUE(back == options);
}

}  // namespace
}  // namespace dw::doc::test
