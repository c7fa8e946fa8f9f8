// Macro items and the resolver base: item state, keys, descriptions, and how an attribute item
// turns into text by its data type.
#include "keeper/macros/macro_item.h"

#include <gtest/gtest.h>

#include "keeper/macros/project_resolvers.h"
#include "keeper/macros/macro_strings.h"
#include "keeper/store/keeper_module.h"
#include "keeper/store/keeper_resource_override.h"
#include "keeper/tests/macro_fixture.h"

namespace dw::test {
namespace {

using Item = XRCMacroItem;

// Follows a macro item from its initial state to its resolved text. The plain tests cover
// resetting an item, building its key and fetching its description from the string table. The
// fixture tests send attribute items through a resolver, which reads the attribute named by the
// item from a record, formats it by data type and rounding pair, and stores the text in the item.
// When that fails, a flag on the manager decides whether the item's value is replaced by its
// placeholder. UI language and resource handle are process-wide state, so the order of the steps
// that switch them matters.
TEST(MacroItem, NewAndReinitialisedItemsAreAlike) {
  Item item;
  Item fresh;
  // The values differ from the initial ones, so a field that Initislize forgets shows up in the
  // loop below; object id 17, for example, has to return to 0.
  item.Set(Item::MACROTYPE_ATTRIB, Item::DATATYPE_DOUBLE, objectdata::SPAN, L"Span", L"splength", L"[M:SPLENGTH]",
           502, 17, 1, 2, L"d", L"v", 9, L"s");
  EXPECT_EQ(Item::MACROTYPE_ATTRIB, item.GetMacroType());
  EXPECT_EQ(17u, item.GetObjectId());
  EXPECT_EQ(L"s", item.GetStrParam());
  item.Initislize();
  // The same expectations run on a reset item and on an untouched one, which ties Initislize to
  // the constructor: a default changed in one has to change in the other.
  for (const Item* i : {&item, &fresh}) {
    EXPECT_EQ(Item::MACROTYPE_MACRO, i->GetMacroType());
    EXPECT_EQ(Item::DATATYPE_CHAR, i->GetDataType());
    EXPECT_EQ(objectdata::NOTYPE, i->GetObjectType());
    EXPECT_EQ(0u, i->GetObjectId());
    EXPECT_EQ(4, i->GetRoundFig());
    EXPECT_EQ(0, i->GetRoundMode());
    EXPECT_EQ(0, i->GetINTPTRParam());
    EXPECT_TRUE(i->GetMacro().empty() && i->GetDesc().empty() && i->GetValue().empty() && i->GetAttrib().empty());
  }
}

TEST(MacroItem, KeysAndDescriptions) {
  // The key is the attribute name in upper case, wrapped as [M:...].
  EXPECT_EQ(L"[M:MHOLEDEPTH]", Item::GetMacroFromAttrib(L"mholedepth"));
  EXPECT_EQ(L"[M:ROUTENUM]", Item::GetMacroFromAttrib(L"routenum"));
  {
    CEnglishScope english;
    EXPECT_EQ(L"Route length", Item::GetDescFromRes(458));
  }
  // The same id now gives the Japanese text, so the description follows the language at the time
  // of the call.
  SetUiLanguage(Language::Japanese);
  EXPECT_EQ(L"路線延長", Item::GetDescFromRes(458));
  // An id without a string gives an empty text, not an error.
  EXPECT_EQ(L"", Item::GetDescFromRes(99999));
  // The description comes from dwkeeper's table even while another module is current, and the
  // guard puts that module back.
  CModule other("other-module");
  SetResourceHandle(&other);
  EXPECT_EQ(L"はい", Item::GetDescFromRes(kIdsMacroYes));
  EXPECT_EQ(&other, GetResourceHandle());
  {
    // Nested guards must each put back what they found: the inner one leaves the keeper module
    // current for the outer one, and only the outer one brings back the other module.
    CDwkeeperResourceOverride outer;
    {
      CDwkeeperResourceOverride inner;
      EXPECT_EQ(&GetKeeperModule(), GetResourceHandle());
    }
    EXPECT_EQ(&GetKeeperModule(), GetResourceHandle());
  }
  EXPECT_EQ(&other, GetResourceHandle());
  // The handle points at a local module, so it has to be cleared before that module goes out of
  // scope.
  SetResourceHandle(nullptr);
}

class MacroItemResolveTest : public MacroTest {};

// Attribute items through the base dispatch. The expected texts are decimal arithmetic
// (ROUND_HALF_UP after the 0.0001-unit bias of the rounding modes), not this code's formula.
TEST_F(MacroItemResolveTest, AttributeItemsByDataType) {
  XRCMacroProject resolver;  // the project resolver resolves with the base operations only
  CProject record;
  struct Case {
    const wchar_t* stored;
    int32_t figure;
    int32_t mode;
    const wchar_t* expected;
  };
  // For 12.345 with figure 2 the value is 1234.5 units of 0.01. Mode 1 shifts it down to
  // 1234.4999, which rounds to 12.34, while modes 0 and 2 give 12.35. Half up means towards the
  // larger number, so -1.005 becomes -1.00. The figure is also the number of decimals written: 0.5
  // with figure 3 becomes 0.500, and figure 0 leaves no decimal point.
  const Case cases[] = {
      {L"12.345", 2, 0, L"12.35"}, {L"12.345", 2, 1, L"12.34"},  {L"12.345", 2, 2, L"12.35"},
      {L"12.345", 1, 3, L"12.3"},  {L"0.5", 3, 3, L"0.500"},     {L"-1.005", 2, 0, L"-1.00"},
      {L"2.5", 0, 0, L"3"},        {L"1234.5", 0, 3, L"1235"},   {L"0.125", 2, 3, L"0.13"},
      {L"7", 0, 1, L"7"},          {L"3.14159", 4, 2, L"3.1416"}, {L"-2.346", 2, 1, L"-2.35"},
  };
  // The stored text has a decimal point whatever the locale. Parsing or printing by the C locale
  // would stop at the point in 12.345 or write a comma, and the second run would fail.
  InBothLocales([&] {
    for (const Case& c : cases) {
      record.WriteSubAttribute(L"value", c.stored);
      Item item(Item::MACROTYPE_ATTRIB, Item::DATATYPE_DOUBLE);
      item.SetAttrib(L"value");
      item.SetRoundFig(c.figure);
      item.SetRoundMode(c.mode);
      // A failed ASSERT returns from this lambda only, so the run in the other locale still takes
      // place.
      ASSERT_TRUE(resolver.ResolveMacro(nullptr, &manager, &record, item));
      EXPECT_EQ(c.expected, item.GetValue()) << c.stored << " figure " << c.figure << " mode " << c.mode;
    }
  });
}

TEST_F(MacroItemResolveTest, BoolIntTextAndUnknownTypes) {
  XRCMacroProject resolver;
  CProject record;
  record.WriteSubAttribute(L"flag", L"1");
  record.WriteSubAttribute(L"count", L"0012");
  Item item(Item::MACROTYPE_ATTRIB, Item::DATATYPE_BOOL);
  item.SetAttrib(L"flag");
  ASSERT_TRUE(resolver.ResolveMacro(nullptr, &manager, &record, item));
  EXPECT_EQ(L"Yes", item.GetValue());
  // The item is resolved again without being reset: the text is fetched on each resolve and
  // overwrites the value from before.
  SetUiLanguage(Language::Japanese);
  ASSERT_TRUE(resolver.ResolveMacro(nullptr, &manager, &record, item));
  EXPECT_EQ(L"はい", item.GetValue());
  SetUiLanguage(Language::English);
  // A missing attribute counts as false and still resolves, unlike a missing record, which makes
  // the call fail.
  item.SetAttrib(L"missing");
  ASSERT_TRUE(resolver.ResolveMacro(nullptr, &manager, &record, item));
  EXPECT_EQ(L"No", item.GetValue());

  // Integers and texts as stored; a data type outside the list is text.
  for (int type : {0, 2, 7}) {
    // The leading zeros of 0012 must survive, so an integer is not parsed and printed again. The
    // cast makes a value outside the enumerators on purpose.
    Item text(Item::MACROTYPE_ATTRIB, static_cast<Item::DATATYPE>(type));
    text.SetAttrib(L"count");
    ASSERT_TRUE(resolver.ResolveMacro(nullptr, &manager, &record, text));
    EXPECT_EQ(L"0012", text.GetValue());
  }
}

TEST_F(MacroItemResolveTest, UnresolvedItemsFollowTheManagersFlag) {
  XRCMacroProject resolver;
  Item item(Item::MACROTYPE_ATTRIB, Item::DATATYPE_DOUBLE);
  item.SetAttrib(L"value");
  item.SetMacro(L"[M:VALUE]");
  // A marker that tells an untouched value from one that was overwritten or cleared.
  item.SetValue(L"kept");
  // No record: false, and the placeholder is written back while the flag is set.
  manager.SetUnresolvedMacroOutputFlg(false);
  EXPECT_FALSE(resolver.ResolveMacro(nullptr, &manager, nullptr, item));
  EXPECT_EQ(L"kept", item.GetValue());
  manager.SetUnresolvedMacroOutputFlg(true);
  EXPECT_FALSE(resolver.ResolveMacro(nullptr, &manager, nullptr, item));
  EXPECT_EQ(L"[M:VALUE]", item.GetValue());
  // An attribute-type item without attribute is never resolved.
  Item bare(Item::MACROTYPE_ATTRIB);
  bare.SetMacro(L"[M:BARE]");
  CProject record;
  // A record is given here, so the failure comes from the missing attribute alone. The flag is
  // still set from above, hence the placeholder in the value.
  EXPECT_FALSE(resolver.ResolveMacro(nullptr, &manager, &record, bare));
  EXPECT_EQ(L"[M:BARE]", bare.GetValue());
}

TEST_F(MacroItemResolveTest, CopiesServeNoKindAndItemsFindTheirRecords) {
  const XRCMacroWeb web;
  // A copy keeps its class but not the kinds it serves, so a copied or cloned resolver cannot be
  // picked by object kind; only the original answers for WEB.
  const XRCMacroWeb copy(web);
  std::unique_ptr<XRCMacro> clone(web.Clone());
  EXPECT_TRUE(web.IsTargetObjectType(objectdata::WEB));
  // The range starts below zero so that out-of-range kinds are refused as well.
  for (int kind = -1; kind < 60; ++kind) {
    EXPECT_FALSE(copy.IsTargetObjectType(static_cast<objectdata::OBJECTTYPE>(kind)));
    EXPECT_FALSE(clone->IsTargetObjectType(static_cast<objectdata::OBJECTTYPE>(kind)));
  }
  EXPECT_NE(nullptr, dynamic_cast<XRCMacroWeb*>(clone.get()));

  const int32_t route = Route(Web());
  const int32_t span = Span(Node(), Node(), route);
  Item item;
  item.SetObjectId(static_cast<uint32_t>(span));
  // An item of kind SECTION is looked up among the spans, so its object id has to be a span id.
  item.SetObjectType(objectdata::SECTION);
  EXPECT_EQ(SpanRec(span), item.GetPipeObject(&store));
  // The id still names the span, so the lookup as a route finds nothing; once the route's id is
  // set, the same kind succeeds.
  item.SetObjectType(objectdata::ROUTE);
  EXPECT_EQ(nullptr, item.GetPipeObject(&store));
  item.SetObjectId(static_cast<uint32_t>(route));
  EXPECT_EQ(RouteRec(route), item.GetPipeObject(&store));
  item.SetObjectType(objectdata::MANHOLE);
  EXPECT_EQ(nullptr, item.GetPipeObject(&store));
}

}  // namespace
}  // namespace dw::test
