// The passes over every web that end a web import cost each web what its own spans cost, not a
// pass over the whole store: the blocks they take from the heap, counted over a project of 10
// webs and again after 70 more of the same webs, grow with the webs (×8), where a list of the
// web's spans taken from every span of the store grows with the webs squared (×45 here). The
// blocks are counted, not timed: the count is the same on every run.
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "intake/tests/web_fixture.h"
#include "test_support/counted_allocations.h"

namespace dw::test {
namespace {

using namespace dw::intake;

class WebPassesCostTest : public WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    store.CreateSvperarea({CKeyValue(L"saname", L"汚水標準")});
  }

  // A sanitary web as an import leaves it: a trunk of three spans and a lateral of two joining
  // its top, every span with its area set and a sanitary style, its ends where its nodes are.
  void AddWeb() {
    const int32_t n = ++m_webs;
    const int32_t web = Web(0, {CKeyValue(L"webname", L"web " + std::to_wstring(n))});
    auto node = [&] {
      ++m_nodes;
      return Node({CKeyValue(L"cx", std::to_wstring(m_nodes * 10) + L".0"), CKeyValue(L"cy", std::to_wstring(n) + L".0")});
    };
    auto chain = [&](int32_t route, int32_t bottom, int spans) {
      int32_t lower = bottom;
      for (int s = 1; s <= spans; ++s) {
        const int32_t upper = node();
        const CNode* from = NodeOf(upper);
        const CNode* to = NodeOf(lower);
        const int32_t span = Span(upper, lower, route,
                                  {CKeyValue(L"spno", std::to_wstring(spans + 1 - s)), CKeyValue(L"calcstylename", L"汚水標準"),
                                   CKeyValue(L"csx", Attr(from, L"cx")), CKeyValue(L"csy", Attr(from, L"cy")),
                                   CKeyValue(L"cex", Attr(to, L"cx")), CKeyValue(L"cey", Attr(to, L"cy"))});
        AreaSet(span, {CKeyValue(L"asarea", L"0.5")});
        lower = upper;
      }
      return lower;
    };
    const int32_t trunk = Route(web, {CKeyValue(L"routenum", L"1")});
    const int32_t top = chain(trunk, node(), 3);
    chain(Route(web, {CKeyValue(L"routenum", L"2")}, trunk), top, 2);
  }
  void AddWebs(int count) {
    for (int i = 0; i < count; ++i) AddWeb();
  }

  // The blocks one run of the pass takes, after a first run has made what it makes.
  long Allocations(const std::function<bool()>& pass) {
    EXPECT_TRUE(pass());
    dw::test::CountedAllocations counted;
    const bool done = pass();
    counted.Stop();
    EXPECT_TRUE(done);
    return counted.Count();
  }

  int m_webs = 0;
  int m_nodes = 0;
};

TEST_F(WebPassesCostTest, EachWebCostsItsOwnSpansNotTheStore) {
  struct Pass {
    const char* name;
    std::function<bool()> run;
  };
  const std::vector<Pass> passes = {
      {"the disposal change", [&] { return importer.DisposalChange(); }},
      {"the plan positions", [&] { return importer.WebPositionChk(); }},
  };
  AddWebs(10);
  std::vector<long> few;
  for (const Pass& pass : passes) few.push_back(Allocations(pass.run));
  AddWebs(70);
  for (std::size_t i = 0; i < passes.size(); ++i) {
    SCOPED_TRACE(passes[i].name);
    ASSERT_GT(few[i], 0);
    const long many = Allocations(passes[i].run);
    // Eight times the webs: eight times the blocks, with a quarter to spare for the lists that
    // grow by doubling.
    EXPECT_LE(many, few[i] * 10) << many << " blocks for 80 webs against " << few[i] << " for 10";
    EXPECT_GE(many, few[i] * 6) << "the pass did not go through the new webs";
  }
  // Nothing was wrong with the webs: the passes changed nothing and said nothing.
  EXPECT_TRUE(log.shownTexts.empty());
  dw::IdList changed;
  importer.GetChObj(changed);
  EXPECT_TRUE(changed.empty());
}

}  // namespace
}  // namespace dw::test
