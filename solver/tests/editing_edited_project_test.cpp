// A sequence of divisions and connections of spans and routes, with the caller's deletions
// after each, leaves every reference of the web naming a stored record; the project it writes is
// read back by outside tools (tools/check_edited_network.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "solver/tests/editing_edit_fixture.h"
#include "test_support/scratch_folder.h"

namespace dw::test {
namespace {

namespace fs = std::filesystem;

class EditingEditedProjectTest : public EditingEditTest {
 protected:
  void Attach() {
    const int32_t facility = Facility(0, L"D300");
    store.CreateIntPos(routeP, facility, KeyValueArray{CKeyValue(L"ipspannum", L"4"), CKeyValue(L"ipindist", L"15.0"),
                                                       CKeyValue(L"ipdistdir", L"1")});
    store.CreateIntPos(routeP, facility, KeyValueArray{CKeyValue(L"ipspannum", L"0"), CKeyValue(L"ipindist", L"70.0"),
                                                       CKeyValue(L"ipdistdir", L"0")});
    GlChange(routeP, 3, 2.0, 0, 1, 12.0);
    GlChange(routeP, 0, 5.0, 1, 1, 12.0);
    Lateral(routeP, 2, 3.0, 1);
    Lateral(routeP, 5, 1.0, 0);
    store.CreateVjoint(routeP, KeyValueArray{CKeyValue(L"vjspnum", L"5"), CKeyValue(L"vjindist", L"2.0")});
    store.CreateAreaInq(routeP, KeyValueArray{CKeyValue(L"arspannum", L"3")});
    store.CreateFixInq(routeP, KeyValueArray{CKeyValue(L"fxspannum", L"5")});
    store.CreateOutq(routeP, KeyValueArray{CKeyValue(L"oqspannum", L"2")});
  }

  // Divides and connects spans and routes of P and the route P is made to flow into, deleting
  // what each connection absorbed as the main program does.
  void Edit() {
    lowerRoute = IdOf(store.CreateRoute(web, 0, KeyValueArray{CKeyValue(L"routenum", L"Q")}));
    std::vector<int32_t> nodes{nodesP.back(), GroundNode(12.0), GroundNode(12.0)};
    const std::vector<int32_t> spans = Chain(lowerRoute, nodes, {12.0, 8.0}, {12.0, 12.0});
    for (const int32_t id : spans) Stored(id)->WriteSubAttribute(L"spsecrecname", L"D300");
    store.GetRouteObjectOriginal(routeP)->SetConnectId(static_cast<uint32_t>(lowerRoute));
    store.CreateGlChange(lowerRoute, KeyValueArray{CKeyValue(L"glspannum", L"2"), CKeyValue(L"glindist", L"1.0"),
                                                   CKeyValue(L"glhilevel", L"1"), CKeyValue(L"glinhi", L"12.0")});

    ASSERT_TRUE(DivideSpan(spansP[3], 10.0));
    ASSERT_TRUE(ConnectSpan({spansP[0], spansP[1], spansP[2]}));
    for (const int32_t id : info.lstDelSpan) ASSERT_TRUE(store.DeleteSpanObjectOnly(id));
    ASSERT_TRUE(DivideRoute(routeP, 3));
    const int32_t divided = info.lNewRouteID;
    ASSERT_TRUE(ConnectRoute(routeP));
    ASSERT_EQ(info.lDelRouteID, divided);
    ASSERT_TRUE(store.DeleteRouteObject(info.lDelRouteID, true));
    ASSERT_TRUE(DivideSpan(RouteSpans(routeP).back(), 4.0));
    ASSERT_TRUE(ConnectRoute(routeP));
    ASSERT_TRUE(store.DeleteRouteObject(info.lDelRouteID, true));
  }

  int32_t lowerRoute = 0;
};

// Every span-id form names a span of the object's own route, and the route is one chain.
TEST_F(EditingEditedProjectTest, ReferencesNameStoredRecords) {
  Attach();
  Edit();
  const IdList chain = RouteSpans(routeP);
  ASSERT_EQ(chain.size(), 7u);  // 40, 10, 30, 4, 6, 12, 8
  double length = 0.0;
  for (const int32_t id : chain) length += Attr(Stored(id), L"splength");
  EXPECT_DOUBLE_EQ(length, 110.0);
  int32_t number = 1;
  for (const int32_t id : chain) EXPECT_EQ(Int(Stored(id), L"spno"), number++);
  const auto onRoute = [&](int32_t spanId) {
    const CSpan* span = Stored(spanId);
    return span != nullptr && static_cast<int32_t>(span->GetRouteId()) == routeP;
  };
  dw::RecordPtrList<CGlChange> points;
  store.GetGlChangeObjectListAll(points);
  ASSERT_EQ(points.size(), 3u);
  for (const CGlChange* p : points) EXPECT_TRUE(onRoute(Int(p, L"glspanid"))) << p->GetObjectId();
  dw::RecordPtrList<CLateral> laterals;
  store.GetLateralObjectListAll(laterals);
  for (const CLateral* l : laterals) EXPECT_TRUE(onRoute(Int(l, L"laspanid"))) << l->GetObjectId();
  dw::RecordPtrList<CIntPos> crossings;
  store.GetIntPosObjectListAll(crossings);
  for (const CIntPos* c : crossings) EXPECT_TRUE(onRoute(Int(c, L"ipspanid"))) << c->GetObjectId();
  // The point 70 m along the route from its top stays 70 m along it, whatever was joined.
  const CIntPos* along = crossings.back();
  double before = 0.0;
  for (const int32_t id : chain) {
    if (id == Int(along, L"ipspanid")) break;
    before += Attr(Stored(id), L"splength");
  }
  EXPECT_DOUBLE_EQ(before + Attr(along, L"ipdist"), 70.0);
}

// Writes the edited project for the outside check; the folder comes from DW_EDITED_DUMP.
TEST_F(EditingEditedProjectTest, DumpEditedProject) {
  Attach();
  Edit();
  const char* folder = std::getenv("DW_EDITED_DUMP");
  const fs::path out = folder ? fs::path(folder) : ScratchFolder(DW_TEST_OUT);
  fs::create_directories(out);
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(out / "edited.xml"), 16, error));
}

}  // namespace
}  // namespace dw::test
