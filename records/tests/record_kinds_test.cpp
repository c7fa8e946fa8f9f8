// The kind table, the 93 record classes, their start tags and copy rules.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/text/codepage.h"
#include "records/base/object_types.h"
#include "records/kinds/record_classes.h"

namespace {

// The start tag is protected; FileOut of a record without attributes shows it.
std::wstring StartTagOf(const CPipeObject& record) {
  dw::CStringTextOutput out;
  record.FileOut(out, 16, false);
  const std::wstring& text = out.Text();
  // A text with no newline gives an empty string, because npos + 1 wraps to 0. The substring is a
  // copy, so it outlives the local output.
  return text.substr(0, text.find(L'\n') + 1);
}

std::wstring ElementOf(const CPipeObject& record) {
  dw::CStringTextOutput out;
  record.FileOut(out, 16, false);
  const std::wstring& text = out.Text();
  const std::size_t close = text.rfind(L"\t</");
  // The 5 is the three characters of the tab, "<" and "/" plus the closing ">" and newline. For
  // "\t</span>\n", 9 characters with close at 0, this takes 9 - 0 - 5 = 4 characters from index 3:
  // "span".
  return text.substr(close + 3, text.size() - close - 5);
}

TEST(RecordKindTable, NamesAndNumbers) {
  EXPECT_EQ(L"span", objectdata::Type2Name(2));
  // 98 still has a name, while 99 and the -1 that an unknown name yields both give an empty one,
  // so a failed lookup can be passed back in.
  EXPECT_EQ(L"sectintpos", objectdata::Type2Name(98));
  EXPECT_EQ(L"", objectdata::Type2Name(99));
  EXPECT_EQ(L"", objectdata::Type2Name(-1));
  EXPECT_EQ(objectdata::DRAWBELTTX, objectdata::Name2Type(L"drawbelttx"));
  EXPECT_EQ(62, objectdata::Name2Type(L"drawbelttx"));
  // Matching is exact: a capital letter or a leading space is enough to miss.
  EXPECT_EQ(objectdata::NOTYPE, objectdata::Name2Type(L"Span"));
  EXPECT_EQ(-1, objectdata::Name2Type(L""));
  EXPECT_EQ(-1, objectdata::Name2Type(L" span"));
  EXPECT_EQ(-1, objectdata::Name2Type(L"profile"));  // the header is not a kind
  EXPECT_EQ(objectdata::LAYER, objectdata::Name2Type(L"layer"));  // kinds without a class are in the table
}

TEST(RecordKindTable, EveryKindRoundTripsAndNamesAreUnique) {
  std::set<std::wstring> names;
  for (int32_t n = 0; n < objectdata::kObjectTypeCount; ++n) {
    const std::wstring& name = objectdata::Type2Name(n);
    // Stops the test here, since an empty name looks up as -1 and the checks below would only
    // repeat the failure.
    ASSERT_FALSE(name.empty()) << n;
    EXPECT_EQ(n, objectdata::Name2Type(name)) << n;
    EXPECT_TRUE(names.insert(name).second) << "duplicate element name " << n;
  }
}

TEST(RecordClasses, EveryClassedKindIsCreatedByNameWithItsElementName) {
  for (int32_t n = 0; n < objectdata::kObjectTypeCount; ++n) {
    std::unique_ptr<CPipeObject> record = dw::CreateRecordOfType(n);
    // Kinds with a class come first in the numbering; from this count on a kind has only its name,
    // and both calls must answer null.
    if (n >= objectdata::kRecordTypeCount) {
      EXPECT_EQ(nullptr, record) << n;
      EXPECT_EQ(nullptr, dw::RecordClassName(n));
      continue;
    }
    ASSERT_NE(nullptr, record) << n;
    const char* className = dw::RecordClassName(n);
    // Created by class name through the registry, as the file reader does.
    std::unique_ptr<dw::CObject> byName(dw::CRuntimeClass::CreateObject(className));
    ASSERT_NE(nullptr, byName) << className;
    EXPECT_STREQ(className, byName->GetRuntimeClass()->m_lpszClassName);
    // The runtime class names CObject as its direct base, although the cast below shows that the
    // object is also a CPipeObject. Walking the runtime classes would therefore not lead to
    // CPipeObject; the C++ cast does.
    EXPECT_EQ(dw::CObject::GetThisClass(), byName->GetRuntimeClass()->m_pBaseClass) << className;
    auto* created = dynamic_cast<CPipeObject*>(byName.get());
    ASSERT_NE(nullptr, created) << className;
    EXPECT_EQ(0u, created->GetObjectId());
    EXPECT_TRUE(created->GetSubAttribute().empty());
    EXPECT_TRUE(created->IsTypeOf(dw::platform::text::FromUtf8(className)));
    // The element it writes is the kind's name, and a new record writes id 0.
    EXPECT_EQ(objectdata::Type2Name(n), ElementOf(*created)) << className;
    // Left without the closing bracket, because some kinds write references after the id.
    const std::wstring expectedStart = L"\t<" + objectdata::Type2Name(n) + L" id = \"0\"";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(0u, StartTagOf(*created).rfind(expectedStart, 0)) << className;
  }
  EXPECT_STREQ("CRaitoSet", dw::RecordClassName(objectdata::RATIOSET));
  EXPECT_STREQ("CManHole", dw::RecordClassName(objectdata::MANHOLE));
  EXPECT_STREQ("CDivideSpanRec", dw::RecordClassName(objectdata::DIVSPANREC));
}

TEST(RecordClasses, StartTagsNameTheReferences) {
  struct Case {
    std::unique_ptr<CPipeObject> record;
    const wchar_t* tag;
  };
  // References follow the id in the order of the constructor's arguments, and an unset one is
  // written as "0", not left out.
  Case cases[] = {
      {std::make_unique<CSpan>(12, 3, 4, 5), L"\t<span id = \"12\" uppernode = \"3\" lowernode = \"4\" routeid = \"5\">\n"},
      {std::make_unique<CSpan>(), L"\t<span id = \"0\" uppernode = \"0\" lowernode = \"0\" routeid = \"0\">\n"},
      {std::make_unique<CRoute>(7, 1, 2), L"\t<route id = \"7\" webid = \"1\" connectid = \"2\">\n"},
      {std::make_unique<CWeb>(1, 2), L"\t<web id = \"1\" disposaltype = \"2\">\n"},
      {std::make_unique<CBorder>(1, 2), L"\t<border id = \"1\" ppdispotype = \"2\">\n"},
      {std::make_unique<CSection>(4, -3), L"\t<section id = \"4\" setype = \"-3\">\n"},
      {std::make_unique<CIcpInq>(5, 6), L"\t<icpinq id = \"5\" icnodeid = \"6\">\n"},
      {std::make_unique<CIntPos>(8, 9, 10), L"\t<intpos id = \"8\" obj1id = \"9\" obj2id = \"10\">\n"},
      {std::make_unique<CInareaset>(2, 3), L"\t<inareaset id = \"2\" iasareainid = \"3\">\n"},
      {std::make_unique<CAttuser>(2, 3), L"\t<attuser id = \"2\" aulaid = \"3\">\n"},
      {std::make_unique<CLcarry>(2, 3), L"\t<lcarry id = \"2\" lcarryexecid = \"3\">\n"},
      {std::make_unique<CManHole>(9), L"\t<manhole id = \"9\">\n"},
      {std::make_unique<CPipe>(9), L"\t<pipe id = \"9\">\n"},
      {std::make_unique<CQrexperiment>(9), L"\t<qrexperiment id = \"9\">\n"},
      // Ids are printed as signed 32-bit decimals.
      {std::make_unique<CNode>(0xFFFFFFFFu), L"\t<node id = \"-1\">\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.tag, StartTagOf(*c.record));
}

TEST(RecordClasses, ReferenceAccessorsKeepTheirValueTypes) {
  CIntPos pos;
  pos.SetObj1Id(-1);  // signed setter, unsigned getter
  EXPECT_EQ(0xFFFFFFFFu, pos.GetObj1Id());
  // 0xFFFFFFFE has the same 32 bits as -2, which is what the signed getter hands back.
  CAreaOutq outq(1, 0xFFFFFFFEu);
  EXPECT_EQ(-2, outq.GetRouteId());  // signed getter
  CIcpInq icp(-4, -5);
  EXPECT_EQ(-5, icp.GetNodeID());
  // The value checks convert between signed and unsigned, so they could still pass if a return
  // type changed; these fix the types at compile time.
  static_assert(std::is_same_v<decltype(outq.GetRouteId()), int32_t>);
  static_assert(std::is_same_v<decltype(pos.GetObj2Id()), uint32_t>);
  static_assert(std::is_same_v<decltype(CSection().GetSeType()), int32_t>);
  static_assert(std::is_same_v<decltype(CWeb().GetDisposalType()), int32_t>);

  // Nothing validates references.
  CRoute route;
  route.SetWebId(424242);
  EXPECT_EQ(424242u, route.GetWebId());
}

TEST(RecordClasses, CopyTakesReferencesFromTheSameClassOnly) {
  CIcpInq icp(1, 77);
  icp.WriteSubAttribute(L"old", L"x");
  CNode node(40);
  node.WriteSubAttribute(L"ndname", L"N1");
  node.SetStatus(2);
  node.SetExData(3);
  // A record of another class hands over the id, status, extra data and the whole attribute set,
  // replacing "old" instead of merging with it. The node reference 77 stays, as CNode has none to
  // give.
  icp.Copy(&node);
  EXPECT_EQ(40u, icp.GetObjectId());
  EXPECT_EQ(L"N1", icp.GetSubAttribute(L"ndname"));
  EXPECT_FALSE(icp.IsSubAttribute(L"old"));
  EXPECT_EQ(2, icp.GetStatus());
  EXPECT_EQ(3, icp.GetExData());
  EXPECT_EQ(77, icp.GetNodeID());
  // The temporary lives until the end of the statement, so the pointer holds for the whole call.
  icp.Copy(std::make_unique<CIcpInq>(5, 88).get());
  EXPECT_EQ(88, icp.GetNodeID());

  CWeb web(1, 0);
  web = CWeb(2, 3);
  EXPECT_EQ(3, web.GetDisposalType());
  CIntPos a(1, 2, 3), b;
  b = a;
  EXPECT_EQ(2u, b.GetObj1Id());
  EXPECT_EQ(3u, b.GetObj2Id());
  CGeometry g(1, 99), h;
  CPipeObject& base = h;
  // Assigning through the base reference must still carry the 99; an assignment that handled only
  // the CPipeObject part would leave h's reference at its default.
  base = g;
  EXPECT_EQ(99u, h.GetGmobjId());
}

TEST(RecordClasses, RunoffKindsCopyOnlyTheBaseMultiArea) {
  CQrexperiment experiment;
  experiment.SetMultiArea(2.5);  // its own value, hiding the base's
  EXPECT_DOUBLE_EQ(2.5, experiment.GetMultiArea());
  // The cast picks the base's accessor, which still reads 0.0: the object holds two separate
  // values under one name.
  EXPECT_DOUBLE_EQ(0.0, static_cast<CQrMultiArea&>(experiment).GetMultiArea());
  static_cast<CQrMultiArea&>(experiment).SetMultiArea(1.5);

  CQrexperiment copy(experiment);
  // The copy constructor carries over the base's 1.5, but the class's own value starts again at
  // 0.0 instead of taking 2.5.
  EXPECT_DOUBLE_EQ(0.0, copy.GetMultiArea());
  EXPECT_DOUBLE_EQ(1.5, static_cast<CQrMultiArea&>(copy).GetMultiArea());
  CQrexperiment target;
  target.SetMultiArea(9.0);
  target.Copy(&experiment);
  // Copy differs from the constructor here: it leaves the target's own 9.0 as it was and replaces
  // only the base's value.
  EXPECT_DOUBLE_EQ(9.0, target.GetMultiArea());
  EXPECT_DOUBLE_EQ(1.5, static_cast<CQrMultiArea&>(target).GetMultiArea());

  CQrline line;
  line.SetMultiArea(4.0);
  CQrline other;
  other.Copy(&line);
  // For CQrline the value set through the object itself does arrive, unlike the 2.5 above.
  EXPECT_DOUBLE_EQ(4.0, other.GetMultiArea());
}

}  // namespace
