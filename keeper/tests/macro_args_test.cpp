// Macro arguments: construction from other arguments, copies, the records they name and the
// neighbouring spans of a span argument.
#include "keeper/macros/macro_args.h"

#include <gtest/gtest.h>

#include <memory>

#include "keeper/tests/macro_fixture.h"

namespace dw::test {
namespace {

// Checks how macro arguments are built from one another, cloned, and used to find records in the
// store. Junction lays out a small network and SpanArgument points an argument at one of its
// spans; SetUpperAndLowerSpanId then fills in the neighbours, which needs the store and the span
// id to be set first. Junction returns the span and its inflows in the list but leaves the span
// below in lowerSpan, which stays 0 until Junction has run. The other tests cover what a
// conversion, a clone and a record lookup keep or drop.
class MacroArgTest : public MacroTest {
 protected:
  // A span fed by the given inflowing spans (their lower inverts in order), with one span
  // below it; returns the inflow ids after the span's own id.
  IdList Junction(std::initializer_list<const wchar_t*> inverts) {
    const int32_t web = Web();
    const int32_t main = Route(web);
    const int32_t top = Node();
    const int32_t middle = Node();
    const int32_t bottom = Node();
    IdList ids{Span(top, middle, main)};
    lowerSpan = Span(middle, bottom, main);
    // Each inflow lies on a route of its own that leads into the main route. For inverts 10.2 and
    // 9.8 the list is the main span, the 10.2 branch, then the 9.8 branch.
    for (const wchar_t* invert : inverts) {
      const int32_t branch = Route(web, main);
      // The branch ends at the node where the main span begins. Its upper node is new, so nothing
      // flows into the branch itself.
      ids.push_back(Span(Node(), top, branch, {CKeyValue(L"lowercentinv", invert)}));
    }
    return ids;
  }
  XRCMacroArgSpan SpanArgument(int32_t spanId) {
    XRCMacroArgSpan argument;
    // The argument keeps a pointer to the fixture's store, so it must not outlive the test.
    argument.SetObjMan(&store);
    argument.SetPipeObjectId(static_cast<uint32_t>(spanId));
    return argument;
  }
  int32_t lowerSpan = 0;
};

TEST_F(MacroArgTest, UpperAndLowerSpans) {
  const IdList ids = Junction({L"10.2", L"9.8"});
  auto it = ids.begin();
  const int32_t span = *it++;
  const auto high = static_cast<uint32_t>(*it++);
  const auto low = static_cast<uint32_t>(*it);

  XRCMacroArgSpan argument = SpanArgument(span);
  argument.SetUpperAndLowerSpanId();
  // The lower inverts decide: 9.8 makes the second branch the minimum and 10.2 makes the first the
  // maximum. With no drawn span chosen, the minimum one is taken for drawing.
  EXPECT_EQ(low, argument.GetUpperMinSpanId());
  EXPECT_EQ(high, argument.GetUpperMaxSpanId());
  EXPECT_EQ(low, argument.GetUpperDrwSpanId());
  EXPECT_EQ(static_cast<uint32_t>(lowerSpan), argument.GetLowerSpanId());

  // A drawn span the caller chose stays.
  XRCMacroArgSpan chosen = SpanArgument(span);
  // The choice has to be made before the neighbours are looked up; the lookup fills the drawn span
  // only where none is set.
  chosen.SetUpperDrwSpanId(high);
  chosen.SetUpperAndLowerSpanId();
  EXPECT_EQ(high, chosen.GetUpperDrwSpanId());
  EXPECT_EQ(low, chosen.GetUpperMinSpanId());

  // Nothing flows into a branch's top span: only the span below is looked for.
  XRCMacroArgSpan top = SpanArgument(static_cast<int32_t>(high));
  // 77 is a marker: it survives because, without inflows, the upper ids are left as they were and
  // not reset to 0. The lower span is still found, although it lies on another route.
  top.SetUpperMinSpanId(77);
  top.SetUpperAndLowerSpanId();
  EXPECT_EQ(77u, top.GetUpperMinSpanId());
  EXPECT_EQ(0u, top.GetUpperDrwSpanId());
  EXPECT_EQ(static_cast<uint32_t>(span), top.GetLowerSpanId());
}

TEST_F(MacroArgTest, EqualInvertsGoToTheFirstInflow) {
  // With a tie the earlier inflow wins both ways, so the minimum and the maximum can be the same
  // span.
  const IdList ids = Junction({L"9.5", L"9.5"});
  XRCMacroArgSpan argument = SpanArgument(ids.front());
  argument.SetUpperAndLowerSpanId();
  const auto first = static_cast<uint32_t>(*std::next(ids.begin()));
  EXPECT_EQ(first, argument.GetUpperMinSpanId());
  EXPECT_EQ(first, argument.GetUpperMaxSpanId());
}

TEST_F(MacroArgTest, ConstructionFromOtherArguments) {
  XRCMacroArgPipeObject web;
  web.SetObjMan(&store);
  web.SetDrawfig(&drawfig);
  web.SetInifilePath(L"notes.ini");
  web.SetPipeObjectType(objectdata::WEB);
  web.SetPipeObjectId(17);
  // The conversion takes over the store, the drawing settings and the ini path, but the kind
  // becomes SPAN and id 17 is dropped, since the id of a web does not name a span.
  const XRCMacroArgSpan fromWeb(&web);
  EXPECT_EQ(&store, fromWeb.GetObjMan());
  EXPECT_EQ(&drawfig, fromWeb.GetDrawfig());
  EXPECT_EQ(L"notes.ini", fromWeb.GetInifilePath());
  EXPECT_EQ(objectdata::SPAN, fromWeb.GetPipeObjectType());
  EXPECT_EQ(0u, fromWeb.GetPipeObjectId());

  XRCMacroArgSpan span;
  span.SetPipeObjectId(5);
  span.SetDir(1);
  // Passed as a base pointer, the source counts as a general argument: id 5 is kept because the
  // kind is already SPAN, but the direction is lost. Clone below keeps the direction as well.
  const XRCMacroArgSpan fromSpan(static_cast<const XRCMacroArgPipeObject*>(&span));
  EXPECT_EQ(5u, fromSpan.GetPipeObjectId());
  EXPECT_EQ(0, fromSpan.GetDir());  // own fields start fresh
  std::unique_ptr<XRCArgHeader> clone(span.Clone());
  ASSERT_TRUE(clone->IsKindOf(DW_RUNTIME_CLASS(XRCMacroArgSpan)));
  EXPECT_EQ(1, static_cast<XRCMacroArgSpan*>(clone.get())->GetDir());

  const XRCMacroArgSection section;
  EXPECT_EQ(objectdata::SECTION, section.GetPipeObjectType());
  EXPECT_EQ(objectdata::NOTYPE, section.GetPipeSectionType());
  EXPECT_EQ(0u, section.GetKandanmenId());
}

TEST_F(MacroArgTest, SectionCopiesOwnTheirRecords) {
  auto source = std::make_unique<XRCMacroArgSection>();
  // The argument takes ownership of this record, so the test must not delete it.
  auto* pipe = new CPipe(41);
  pipe->WriteSubAttribute(L"pename", L"P300");
  source->SetPipeSection(pipe);
  source->SetPipeSectionType(objectdata::PIPE);
  std::unique_ptr<XRCArgHeader> clone(source->Clone());
  // The source goes, and its record with it, before the clone is read. A clone that shared the
  // record would now point at freed memory.
  source.reset();
  const auto* copy = static_cast<XRCMacroArgSection*>(clone.get());
  ASSERT_NE(nullptr, copy->GetPipeSection());
  // The old pointer serves only as an address to compare; it must not be dereferenced any more.
  EXPECT_NE(pipe, copy->GetPipeSection());
  EXPECT_NE(nullptr, dynamic_cast<const CPipe*>(copy->GetPipeSection()));
  // This id was never set on the argument; it comes from the record, which was created with id 41.
  EXPECT_EQ(41u, copy->GetKandanmenId());
  EXPECT_EQ(L"P300", copy->GetPipeSection()->GetSubAttribute(L"pename"));
  EXPECT_EQ(objectdata::PIPE, copy->GetPipeSectionType());
}

TEST_F(MacroArgTest, RecordsTheArgumentsName) {
  const int32_t project = IdOf(store.CreateProject(none));
  const int32_t route = Route(Web());
  const int32_t span = Span(Node(), Node(), route);
  XRCMacroArgPipeObject plain;
  plain.SetPipeObjectType(objectdata::PROJECT);
  EXPECT_EQ(nullptr, plain.GetPipeObject(&store));  // id 0
  plain.SetPipeObjectId(999);
  EXPECT_EQ(project, IdOf(plain.GetPipeObject(&store)));  // any id but 0
  plain.SetPipeObjectType(objectdata::ROUTE);
  plain.SetPipeObjectId(static_cast<uint32_t>(route));
  EXPECT_EQ(RouteRec(route), plain.GetPipeObject(&store));
  // The id still names a route, but the lookup goes by kind and id together, so asking for a
  // manhole finds nothing.
  plain.SetPipeObjectType(objectdata::MANHOLE);
  EXPECT_EQ(nullptr, plain.GetPipeObject(&store));

  XRCMacroArgSpan spanArgument(&plain);  // a route kind turns into a span argument with id 0
  spanArgument.SetPipeObjectId(static_cast<uint32_t>(span));
  spanArgument.SetPipeObjectType(objectdata::WEB);  // the span form looks up a span whatever the kind
  EXPECT_EQ(SpanRec(span), spanArgument.GetPipeObject(&store));

  CProfilelayout first;
  CProfilelayout second;
  XRCMacroArgProfilelayout layouts;
  // Null entries are dropped and the order of the rest is kept. The list holds the caller's own
  // pointers, not copies of the layouts.
  layouts.SetDrawlayoutList({&first, nullptr, &second});
  EXPECT_EQ((XRCMacroArgProfilelayout::LayoutList{&first, &second}), layouts.GetDrawlayoutList());
}

}  // namespace
}  // namespace dw::test
