// What the properties pane shows: number formatting, the span's derived figures, the summary
// groups' orders and sums; and the margin check against the catalogue's section record.
#include "app/workbench/panes/property_sets.h"
#include "app/workbench/panes/tests/explorer_fixture.h"

namespace dw::panes::test {
namespace {

// Adds catalogue sections to the network fixture. Each class key gets one class object, however
// many section records refer to it.
class PropertySetsTest : public ExplorerTest {
 protected:
  // A pipe-class object and one section record of the shape in it.
  template <class Record>
  Record* Section(const wchar_t* nameKey, const wchar_t* code, const wchar_t* classKeyAttr, const wchar_t* classKey,
                  const wchar_t* className) {
    Record* record = doc::test::Add<Record>(Store(), Net().Next());
    record->WriteSubAttribute(nameKey, code);
    record->WriteSubAttribute(classKeyAttr, classKey);
    // For a key not yet seen, operator[] inserts id 0, the lookup finds no object and the class is
    // created. A later call with the same key finds it and adds only the record, so its className
    // is ignored.
    if (Store().GetSectionObjectOriginal(m_classIds[classKey]) == nullptr) {
      const int32_t id = Net().Next();
      CSection* pipeClass = doc::test::Add<CSection>(Store(), id, 0);
      pipeClass->WriteSubAttribute(L"sekeyword", classKey);
      pipeClass->WriteSubAttribute(L"sename", className);
      m_classIds[classKey] = id;
    }
    return record;
  }
  std::map<std::wstring, int32_t> m_classIds;
};

// Empty text and text that is no number both show as zero instead of failing.
TEST(PropertyNumbers, NumberTextsShowSixDecimals) {
  EXPECT_EQ(PropertyNumberText(L"12.5"), L"12.500000");
  EXPECT_EQ(PropertyNumberText(L""), L"0.000000");
  EXPECT_EQ(PropertyNumberText(L"abc"), L"0.000000");
}

// Three ways to get an empty result: a null document, a kind of -1, and a valid kind whose id is
// not in the store.
TEST_F(PropertySetsTest, NothingWithoutADocumentOrForAnUnknownKind) {
  EXPECT_TRUE(CPropertySets(nullptr).Build(kKindProject, 1, 0).empty());
  EXPECT_TRUE(CPropertySets(m_doc.get()).Build(-1, 0, 0).empty());
  EXPECT_TRUE(CPropertySets(m_doc.get()).Build(kKindSpan, 999999, 0).empty());
}

// Main's spans are 0, 30 and 40 long, and the branch of 100 + 20 joins at main's top node, so all
// of it lies upstream of every span of main.
TEST_F(PropertySetsTest, SpanSlopeDistanceAndUpstreamPipeLength) {
  const int32_t web = Net().Web(L"W");
  const int32_t main = Net().Route(web, L"M", {0.0, 30.0, 40.0});
  Net().Route(web, L"B", {100.0, 20.0}, main);
  CSpan* third = SpanRecord(Net().Spans(main)[2]);
  // Covers of 1 and 4 differ by 3; with the length cut from 40 to 4 the slope distance is the
  // hypotenuse, sqrt(9 + 16) = 5.
  third->WriteSubAttribute(L"upcovernew", L"1.0");
  third->WriteSubAttribute(L"lowcovernew", L"4.0");
  third->WriteSubAttribute(L"splength", L"4.0");
  CPropertySets sets(m_doc.get());
  const std::vector<PropertyNode> first = sets.Build(kKindSpan, static_cast<uint32_t>(Net().Spans(main)[0]), 0);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0].Find(L"Slope distance")->value, L"0.000000");
  EXPECT_EQ(first[0].children[4].label, L"Slope distance");  // right behind the length
  EXPECT_EQ(first[0].Find(L"Total length of pipes")->value, L"120.000000");  // the branch only

  const std::vector<PropertyNode> groups = sets.Build(kKindSpan, third->GetObjectId(), 0);
  EXPECT_EQ(groups[0].Find(L"Slope distance")->value, L"5.000000");
  // 0 + 30 from main above the span plus 120 from the branch; the span's own length is left out.
  EXPECT_EQ(groups[0].Find(L"Total length of pipes")->value, L"150.000000");
  const PropertyNode* routes = groups[0].Find(L"Route");
  ASSERT_NE(routes, nullptr);
  // The asserts stop the test before a missing group or a short list is indexed.
  ASSERT_EQ(routes->children.size(), 2u);
  EXPECT_EQ(routes->children[0].label, L"M");
  EXPECT_EQ(routes->children[0].value, L"30.000000");  // only above the span
  EXPECT_EQ(routes->children[1].value, L"120.000000");
}

// Spans are grouped by the class of the section they name, and classes are ordered by key, not by
// creation: "a" is added first here yet comes second. A span whose section name matches no record
// falls into a last row of its own.
TEST_F(PropertySetsTest, PipeClassSummaryOrdersAndSums) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"R", {1234000.0, 500.0, 67.0, 3.0});
  Section<CPipe>(L"pename", L"P1", L"pesectionkey", L"a", L"Small");
  Section<CPipe>(L"pename", L"P2", L"pesectionkey", L"B", L"");
  const std::vector<int32_t>& spans = Net().Spans(route);
  SpanRecord(spans[0])->WriteSubAttribute(L"spsecrecname", L"P1");
  SpanRecord(spans[1])->WriteSubAttribute(L"spsecrecname", L"P2");
  SpanRecord(spans[2])->WriteSubAttribute(L"spsecrecname", L"P1");
  SpanRecord(spans[3])->WriteSubAttribute(L"spsecrecname", L"unknown");
  CPropertySets sets(m_doc.get());
  const PropertyNode lengths = sets.LengthSummary(web);
  // The sum is 1234570, shown with six significant digits, hence 1.23457e+06.
  EXPECT_EQ(lengths.children[0].value, L"1.23457e+06 m");
  const PropertyNode& unit = lengths.children[1];
  ASSERT_EQ(unit.children.size(), 5u);
  EXPECT_EQ(unit.children[0].label, L"B");  // no name: the key; "B" before "a"
  EXPECT_EQ(unit.children[0].value, L"500 m");
  EXPECT_EQ(unit.children[2].label, L"Small");
  ASSERT_EQ(unit.children[3].children.size(), 1u);  // P1 once, with both spans
  // Spans 0 and 2 both use P1: 1234000 + 67 = 1234067, rounded to six digits.
  EXPECT_EQ(unit.children[3].children[0].value, L"1.23407e+06 m");
  EXPECT_EQ(unit.children[4].label, L"Pipe class not specified");
  EXPECT_EQ(unit.children[4].value, L"3 m");
  const PropertyNode counts = sets.PipeCountSummary(web);
  EXPECT_EQ(counts.children[0].value, L"4");
  EXPECT_EQ(counts.children[1].children[3].children[0].value, L"2");

  const PropertyNode none = sets.LengthSummary(Net().Web(L"Empty"));
  EXPECT_EQ(none.children[0].value, L"0 m");
  // A web without spans gets a zero total and no class rows, not even the one for unspecified
  // classes.
  EXPECT_TRUE(none.children[1].children.empty());
}

// Sets with the same number are summed across routes, and the rows are sorted by numeric value: as
// text, "10" would come before "9".
TEST_F(PropertySetsTest, AdditionalAreaCountsTheSpansAboveAndEveryUpstreamRoute) {
  const int32_t web = Net().Web(L"W");
  const int32_t main = Net().Route(web, L"M", {1.0, 1.0, 1.0});
  const int32_t branch = Net().Route(web, L"B", {1.0, 1.0}, main);
  const std::vector<int32_t>& spans = Net().Spans(main);
  Net().AreaSet(spans[0], L"10", 1.5);
  Net().AreaSet(spans[1], L"9", 2.0);
  Net().AreaSet(spans[2], L"10", 100.0);  // below the span: not counted
  Net().AreaSet(Net().Spans(branch)[0], L"x", 0.25);
  Net().AreaSet(Net().Spans(branch)[1], L"9", 0.5);
  const PropertyNode area = CPropertySets(m_doc.get()).AreaSummary(main, spans[1], 2);
  EXPECT_EQ(area.children[0].value, L"2 ha");      // the span's own sets
  EXPECT_EQ(area.children[1].value, L"4.25 ha");   // 1.5 + 2 + the branch in full
  const PropertyNode& perSet = area.children[2];
  ASSERT_EQ(perSet.children.size(), 3u);
  EXPECT_EQ(perSet.children[0].label, L"0");  // "x" is no number
  EXPECT_EQ(perSet.children[1].label, L"9");
  // 2.0 on the span itself plus 0.5 on the branch, both under number 9.
  EXPECT_EQ(perSet.children[1].value, L"2.5 ha");
  EXPECT_EQ(perSet.children[2].label, L"10");
}

// Four margins exist per box, by route kind and by formula. Only the one that applies is 0.2; the
// two others set here are 0.9, so picking a wrong one would flag 0.2 and 0.3 as well.
TEST_F(PropertySetsTest, ClosedBoxOnAnExistingRouteIsHeldAgainstItsKutterMargin) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"R", {5.0});
  RouteRecord(route)->WriteSubAttribute(L"rtattrib", L"1");
  CCbox* box = Section<CCbox>(L"cbname", L"BOX1", L"cbsectionkey", L"K", L"Boxes");
  box->WriteSubAttribute(L"cboldmarginktr", L"0.2");
  box->WriteSubAttribute(L"cbnewmarginktr", L"0.9");
  box->WriteSubAttribute(L"cboldmarginmng", L"0.9");
  CSpan* span = SpanRecord(Net().Spans(route)[0]);
  span->WriteSubAttribute(L"spsecrecname", L"BOX1");
  span->WriteSubAttribute(L"spcvtype", L"0");
  // A margin equal to the limit passes; only a smaller one is flagged. The same span serves all
  // rounds, so the second also shows that the bit set by the first is cleared again.
  for (const auto& [margin, flagged] : {std::pair{L"0.1", true}, std::pair{L"0.2", false}, std::pair{L"0.3", false}}) {
    span->WriteSubAttribute(L"spmargin", margin);
    CProjectExplorerModel::CheckSpanStatus(*m_doc, span);
    EXPECT_EQ((span->GetStatus() & 0x4) != 0, flagged) << margin;
  }
  span->WriteSubAttribute(L"spsecrecname", L"gone");  // not fixed, not found: both bits go
  // Both bits are set by hand first, so finding them gone proves that the check cleared them and
  // did not merely leave them unset.
  span->SetStatus(0x24);
  CProjectExplorerModel::CheckSpanStatus(*m_doc, span);
  EXPECT_EQ(span->GetStatus() & 0x24, 0);
}

}  // namespace
}  // namespace dw::panes::test
