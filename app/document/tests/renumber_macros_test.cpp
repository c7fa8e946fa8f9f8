// The macros of a manhole's new number, resolved for the row's node.
#include <gtest/gtest.h>

#include <string>

#include "app/document/renumber_macros.h"
#include "app/document/tests/network_fixture.h"
#include "keeper/macros/macro_args.h"

namespace dw::doc::test {
namespace {

class ManholeMacroTest : public NetworkTest {};

TEST_F(ManholeMacroTest, NumberTextResolvedForTheRowsNode) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"R1", {30, 40});
  const int32_t span = Net().Spans(route)[1];
  const int32_t node = static_cast<int32_t>(SpanRecord(span)->GetUpperNodeId());
  Store().GetNodeObjectOriginal(node)->WriteSubAttribute(L"mholeno", L"N-7");
  XRCMacroArgPipeObject arg;
  arg.SetObjMan(&Store());
  arg.SetPipeObjectId(12345);  // the dialog's own id: each row names its node in a clone
  std::wstring text = L"[M:MHOLENO]-2";
  EXPECT_TRUE(ResolveManholeNumberMacros(&Store(), web, route, span, node, arg, text));
  EXPECT_EQ(L"N-7-2", text);
  EXPECT_EQ(12345u, arg.GetPipeObjectId());
  // Not a pipe-object argument: the text stays.
  XRCArgHeader plain;
  text = L"[M:MHOLENO]-2";
  EXPECT_FALSE(ResolveManholeNumberMacros(&Store(), web, route, span, node, plain, text));
  EXPECT_EQ(L"[M:MHOLENO]-2", text);
}

}  // namespace
}  // namespace dw::doc::test
