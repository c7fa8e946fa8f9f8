// The editing engine's selection of a web's spans by their covering range or by the depth of the
// hydraulic grade line below the planned ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/tests/editing_fixture.h"

namespace dw::test {
namespace {

// Gives five stored spans known covers and grade-line levels, then asks the engine which of a
// web's spans meet one or two conditions. Function qr_sp3 judges the covering range and qr_sp4 the
// depth. SetUp fills the spans, and the tables name the expected ones by position in "all", which
// Of turns into ids to compare with what Select returns. The last test calls the engine directly,
// because there the earlier content of the output list and the failing calls matter.
class EditingSpanSelectionTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    EditingStoreTest::SetUp();
    all = {spansA[0], spansA[1], spansA[2], spansB[0], spansB[1]};
    // Covering ranges and grade-line depths (planned ground minus "mwhigh") per span.
    const struct {
      // The two end covers come in either order, and the range runs from the smaller to the
      // larger: span 1 has 2.5 and 2.0, so 2.0-2.5.
      double up, low, gradeLine;
    } spans[] = {{0.8, 1.6, 11.0}, {2.5, 2.0, 12.5}, {0.3, 0.5, 8.0}, {1.0, 1.0, 14.0}, {1.9, 1.7, 12.0}};
    for (size_t i = 0; i < all.size(); ++i) {
      CSpan* s = Stored(all[i]);
      // The covering range needs a section, so without this name the qr_sp3 calls would fail.
      s->WriteSubAttribute(L"spsecrecname", L"D300");
      s->WriteSubAttribute(L"uppercentcover", Text(spans[i].up));
      s->WriteSubAttribute(L"lowercentcover", Text(spans[i].low));
      s->WriteSubAttribute(L"mwhigh", Text(spans[i].gradeLine));
    }
  }
  // Starts from an empty list because the engine appends to what it is given. Sorting makes the
  // comparison independent of the order in which spans are found.
  std::vector<int32_t> Select(const wchar_t* function, const wchar_t* op1, const wchar_t* v1, const wchar_t* op2,
                              const wchar_t* v2) {
    IdList out;
    EXPECT_TRUE(engine.GetCalcObjectByFunction(&store, web, function, op1, v1, op2, v2, out, 2, nullptr));
    std::vector<int32_t> ids(out.begin(), out.end());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  std::vector<int32_t> Of(std::initializer_list<int> indexes) const {
    std::vector<int32_t> ids;
    for (const int i : indexes) ids.push_back(all[static_cast<size_t>(i)]);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  std::vector<int32_t> all;
  CProSimEx engine;
};

// The operators > and >= test the larger cover, < and <= the smaller. Span 0 (0.8-1.6) therefore
// meets both >= 1.5 and <= 1.0, though no single cover could.
TEST_F(EditingSpanSelectionTest, ByCoveringRange) {
  // Ranges: 0 0.8-1.6, 1 2.0-2.5, 2 0.3-0.5, 3 1.0, 4 1.7-1.9.
  const struct {
    const wchar_t *op1, *v1, *op2, *v2;
    std::vector<int32_t> selected;
  } cases[] = {
      {L">=", L"1.5", L"", L"", Of({0, 1, 4})},
      {L"<=", L"1.0", L"", L"", Of({0, 2, 3})},
      {L">", L"1.6", L"", L"", Of({1, 4})},
      {L"<", L"0.8", L"", L"", Of({2})},
      {L"", L"", L"", L"", Of({0, 1, 2, 3, 4})},  // no condition
      {L"~", L"5", L"", L"", Of({0, 1, 2, 3, 4})},  // an unknown operator holds
      // Both conditions must hold: a span that meets only the second is left out.
      {L">=", L"1.5", L"<=", L"1.0", Of({0})},
      {L">", L"1.6", L"<=", L"1.0", Of({})},
      {L">=", L"2.2", L"<=", L"1.0", Of({})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.op1 << "' '" << c.v1 << "' '" << c.op2 << "' '" << c.v2 << "'");
    EXPECT_EQ(Select(L"qr_sp3", c.op1, c.v1, c.op2, c.v2), c.selected);
  }
}

// A depth is one value, so two conditions bound it from both sides: > 0.2 with < 1.6 drops span 3
// (0.0) and span 2 (2.0).
TEST_F(EditingSpanSelectionTest, ByGradeLineDepth) {
  // Depths: 0 1.0, 1 0.5, 2 2.0, 3 0.0, 4 1.5.
  const struct {
    const wchar_t *op1, *v1, *op2, *v2;
    std::vector<int32_t> selected;
  } cases[] = {
      {L"==", L"1.0", L"", L"", Of({0})},          {L"!=", L"1.0", L"", L"", Of({1, 2, 3, 4})},
      {L">=", L"1.5", L"", L"", Of({2, 4})},       {L">", L"1.5", L"", L"", Of({2})},
      {L"<", L"0.5", L"", L"", Of({3})},           {L"<=", L"0.5", L"", L"", Of({1, 3})},
      {L">", L"0.2", L"<", L"1.6", Of({0, 1, 4})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.op1 << "' '" << c.v1 << "' '" << c.op2 << "' '" << c.v2 << "'");
    EXPECT_EQ(Select(L"qr_sp4", c.op1, c.v1, c.op2, c.v2), c.selected);
  }
}

TEST_F(EditingSpanSelectionTest, ListGrowsAndFailures) {
  // Preloaded with the very span that "< 0.8" selects, so a duplicate shows that the engine
  // neither clears the list nor checks it for ids already there.
  IdList out{all[2]};
  ASSERT_TRUE(engine.GetCalcObjectByFunction(&store, web, L"qr_sp3", L"<", L"0.8", L"", L"", out, 2, nullptr));
  EXPECT_EQ(out, (IdList{all[2], all[2]}));  // kept, and appended again
  // An unknown function name counts as success and adds nothing, whereas an unknown web id fails.
  ASSERT_TRUE(engine.GetCalcObjectByFunction(&store, web, L"qr_sp9", L"", L"", L"", L"", out, 2, nullptr));
  EXPECT_EQ(out.size(), 2u);
  EXPECT_FALSE(engine.GetCalcObjectByFunction(&store, 999999, L"qr_sp3", L"", L"", L"", L"", out, 2, nullptr));

  // A span without a section has no covering range: the selection stops.
  Stored(all[3])->WriteSubAttribute(L"spsecrecname", L"");
  out.clear();
  EXPECT_FALSE(engine.GetCalcObjectByFunction(&store, web, L"qr_sp3", L"", L"", L"", L"", out, 2, nullptr));
  // The depth does not depend on the section, so the same span passes here.
  EXPECT_TRUE(engine.GetCalcObjectByFunction(&store, web, L"qr_sp4", L"", L"", L"", L"", out, 2, nullptr));
}

}  // namespace
}  // namespace dw::test
