// The underground-facility grid's row commands over a document: new rows as copies or from the
// templates, deletion with its notice before the records go, row paste skipping sewer
// crossings, the pipe-section code into facility and sewer rows, and leader strings from a
// system settings file written by python3's configparser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/document/doc_files.h"
#include "app/document/tests/doc_test_support.h"
#include "app/objectgrids/inters_grid_model.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"
#include "base/files/path_text.h"
#include "test_support/scratch_folder.h"

namespace dw::objectgrids::test {

namespace {

// Runs the row commands of CIntersGridModel on records in a document, then checks the store, the
// model's rows and the notices collected in m_views. Gas and Sewer seed the two kinds of crossing,
// and the tests call them before Model, which sets the model up from what the store holds by then.
// Both helpers return the id of the crossing, not of what it crosses; paste and the deletion
// notice work with that id.
class IntersCommands : public ObjectGridTest {
 protected:
  // Makes two linked records: a facility, and a crossing that joins it to the route. With shape 0
  // the width is a pipe code, so G150 is a valid value. The order goes on the crossing alone.
  int32_t Gas(int32_t route, int32_t order) {
    CInters* facility = Add<CInters>(Store(), Net().Next());
    facility->WriteSubAttribute(L"ittype", L"4");
    facility->WriteSubAttribute(L"shape", L"0");
    facility->WriteSubAttribute(L"inwidth", L"G150");
    CIntPos* point = Add<CIntPos>(Store(), Net().Next(), static_cast<uint32_t>(route),
                                  static_cast<uint32_t>(facility->GetObjectId()));
    point->WriteSubAttributeInt(L"order", order);
    point->WriteSubAttribute(L"ipspannum", L"2");
    point->WriteSubAttribute(L"ipindist", L"4");
    point->WriteSubAttribute(L"ipouttext", L"old");
    return static_cast<int32_t>(point->GetObjectId());
  }
  // The second link names a span of the main route instead of a facility, which is what makes this
  // a sewer row.
  int32_t Sewer(int32_t order) {
    CIntPos* point = Add<CIntPos>(Store(), Net().Next(), static_cast<uint32_t>(branch),
                                  static_cast<uint32_t>(Span(main, 1)));
    point->WriteSubAttributeInt(L"order", order);
    return static_cast<int32_t>(point->GetObjectId());
  }
  // Destroys the model of an earlier call, so a reference kept from that call is no longer valid.
  CIntersGridModel& Model() {
    m_model = std::make_unique<CIntersGridModel>(*m_doc, web, this);
    m_model->Setup();
    return *m_model;
  }
  // Facilities are counted over the whole store but crossings through the web, so a facility left
  // behind without its crossing would still be counted.
  size_t Count(bool facilities) {
    IdList ids;
    if (facilities) Store().GetIntersIdList(ids);
    else Store().GetIntPosIdListFromWeb(web, ids);
    return ids.size();
  }
  std::unique_ptr<CIntersGridModel> m_model;
};

TEST_F(IntersCommands, NewRowsCopyTheSourceOrStartOnTheCurrentRoute) {
  Gas(main, 1);
  const int32_t sewer = Sewer(2);
  CIntersGridModel& model = Model();
  // A copy of the facility row: same route, span number and distance, a facility of its own.
  CIntPos* copy = model.CreateRow(1, model.PointAt(0), 2);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(L"2", copy->GetSubAttribute(L"ipspannum"));
  EXPECT_DOUBLE_EQ(4.0, copy->GetSubAttributeDouble(L"ipindist", 0));
  EXPECT_EQ(main, model.RouteOfRow(1));
  ASSERT_NE(model.FacilityAt(1), nullptr);
  // If two rows shared one facility, an edit in one would show in the other.
  EXPECT_NE(model.FacilityAt(0), model.FacilityAt(1));
  EXPECT_EQ(L"G150", model.FacilityAt(1)->GetSubAttribute(L"inwidth"));
  // Gas wrote no order on the source facility, so the model itself must have numbered this one.
  EXPECT_EQ(L"2", model.FacilityAt(1)->GetSubAttribute(L"order"));
  // A copy of the sewer row takes the template facility.
  ASSERT_NE(model.CreateRow(3, Store().GetIntPosObjectOriginal(sewer), 4), nullptr);
  EXPECT_NE(model.FacilityAt(3), nullptr);
  EXPECT_EQ(branch, model.RouteOfRow(3));
  // Without a source: the web's current route, else its most downstream route, at span 1.
  Store().GetWebObjectOriginal(web)->WriteSubAttributeInt(L"webcurrentrouteid", branch);
  CIntPos* fresh = model.CreateRow(4, nullptr, 5);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(branch, model.RouteOfRow(4));
  // ipspanid holds the record id and ipspannum the number counted from 1, so number 1 goes with
  // index 0 of Span.
  EXPECT_EQ(std::to_wstring(Span(branch, 0)), fresh->GetSubAttribute(L"ipspanid"));
  EXPECT_EQ(L"1", fresh->GetSubAttribute(L"ipspannum"));
  // Zero names no route, which brings in the fallback to the most downstream one, here main.
  Store().GetWebObjectOriginal(web)->WriteSubAttributeInt(L"webcurrentrouteid", 0);
  ASSERT_NE(model.CreateRow(5, nullptr, 6), nullptr);
  EXPECT_EQ(main, model.RouteOfRow(5));
  // Two seeded crossings and four new ones make 6. There is one facility fewer, because the seeded
  // sewer crossing has none.
  EXPECT_EQ(6u, Count(false));
  EXPECT_EQ(5u, Count(true));
  // Each new crossing was announced with its route.
  int added = 0;
  for (const auto& notice : m_views.notices) added += (notice.flags & doc::kHintAdded) != 0;
  EXPECT_EQ(4, added);
}

TEST_F(IntersCommands, DeleteAnnouncesFirstAndASewerRowKeepsItsSpan) {
  const int32_t gas = Gas(main, 1);
  Sewer(2);
  CIntersGridModel& model = Model();
  // Dropping the earlier notices makes index 0 the first one sent by the deletion.
  m_views.notices.clear();
  EXPECT_EQ(1, model.DeleteRow(0));
  ASSERT_FALSE(m_views.notices.empty());
  EXPECT_EQ(doc::kHintDeleting | doc::kHintIntPos, m_views.notices[0].flags);
  EXPECT_EQ(gas, m_views.notices[0].id);
  EXPECT_EQ(0u, Count(true));
  EXPECT_EQ(1, model.GetRowCount());
  // The sewer crossing has moved up to row 0. The result tells the cases apart: 1 for a facility
  // row, 2 for a sewer row, -1 when no row is there.
  EXPECT_EQ(2, model.DeleteRow(0));
  EXPECT_EQ(0u, Count(false));
  EXPECT_NE(nullptr, SpanRecord(Span(main, 1)));
  EXPECT_EQ(-1, model.DeleteRow(0));
}

TEST_F(IntersCommands, PasteAppendsCopiesAfterTheLastRowSkippingSewerRows) {
  const int32_t a = Gas(main, 1), sewer = Sewer(2), b = Gas(branch, 3);
  CIntersGridModel& model = Model();
  // Copies follow the id list, not the row order: b gets order 4 and a gets order 5. The sewer id
  // and the unknown 999999 are passed over without using up a number.
  EXPECT_EQ(2, model.PasteRows({b, sewer, a, 999999}));
  ASSERT_EQ(5, model.GetRowCount());
  EXPECT_EQ(L"4", model.PointAt(3)->GetSubAttribute(L"order"));
  EXPECT_EQ(branch, model.RouteOfRow(3));
  EXPECT_EQ(L"5", model.PointAt(4)->GetSubAttribute(L"order"));
  EXPECT_EQ(main, model.RouteOfRow(4));
  model.SetSlaveMode(true);
  EXPECT_EQ(0, model.PasteRows({a}));
}

TEST_F(IntersCommands, PipeCodeIntoFacilityAndUnfixedSewerRows) {
  Gas(main, 1);
  Sewer(2);
  CIntersGridModel& model = Model();
  EXPECT_TRUE(model.TakesPipeCode(0));
  EXPECT_TRUE(model.TakesPipeCode(1));
  EXPECT_TRUE(model.SetPipeCode(0, L"G200"));
  EXPECT_TRUE(model.SetPipeCode(1, L"D450"));
  EXPECT_EQ(L"G200", model.FacilityAt(0)->GetSubAttribute(L"inwidth"));
  // The code lands on the crossed span, not on the crossing.
  EXPECT_EQ(L"D450", SpanRecord(Span(main, 1))->GetSubAttribute(L"spsecrecname"));
  // Written straight to the record without a new Setup, so the model has to look at the flag when
  // it is asked.
  SpanRecord(Span(main, 1))->WriteSubAttribute(L"secrecfixflg", L"1");
  EXPECT_FALSE(model.TakesPipeCode(1));
  // Shape 1 takes a number as width, so a pipe code no longer fits the row.
  model.SetCellListIndex(0, kColItShape, 1, false);
  EXPECT_FALSE(model.TakesPipeCode(0));
}

TEST_F(IntersCommands, LeaderStringsFromTheActiveTemplateSet) {
  const std::filesystem::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  const std::filesystem::path ini = folder / "hxsys.ini";
  // optionxform=str keeps the case of the keys, which configparser would otherwise turn to lower
  // case. ActiveNoteEx 2 selects section IntersNotesEx2; the texts in set 1 expose a read from the
  // wrong section.
  const std::string script =
      "import configparser,sys\n"
      "c=configparser.ConfigParser(interpolation=None)\n"
      "c.optionxform=str\n"
      "c['IntersControl']={'ActiveNoteEx':'2'}\n"
      "c['IntersNotesEx1']={'Type4Macro':'wrong set','Type1Macro':'wrong set'}\n"
      "c['IntersNotesEx2']={'Type4Macro':'Gas main','Type1Macro':'Storm sewer','Type2Macro':'Sanitary sewer'}\n"
      "c.write(open(sys.argv[1],'w'))\n";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before it is run.
  std::ofstream(folder / "make_inters_ini.py") << script;
  const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const std::string command =
      python + " '" + (folder / "make_inters_ini.py").string() + "' '" + ini.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  m_settings.settingFile = TextFromPath(ini);
  SetWebMode(2, 0);  // storm
  const int32_t gas = Gas(main, 1);
  Sewer(2);
  CIntersGridModel& model = Model();
  m_views.notices.clear();
  // Row 1 is listed twice but counts once, giving 2. The gas row has type 4 and takes Type4Macro;
  // the sewer row of a storm web has class 1 and takes Type1Macro.
  EXPECT_EQ(2, model.AutoGenerateStrings({1, 0, 1}));
  EXPECT_EQ(L"Gas main", model.CellText(0, kColItLeader));
  EXPECT_EQ(L"Storm sewer", model.CellText(1, kColItLeader));
  EXPECT_EQ(2u, m_views.notices.size());
  // Unchanged texts: no notice.
  m_views.notices.clear();
  EXPECT_EQ(0, model.AutoGenerateStrings({0, 1}));
  EXPECT_TRUE(m_views.notices.empty());
  const std::filesystem::path project = folder / "crossings.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(project), false));
  // Order 1 is the gas crossing, so this shows that the generated text also reaches the saved
  // file.
  EXPECT_EQ(doc::test::XmllintXpath(project, "string(//intpos[order/@contents=\"1\"]/ipouttext/@contents)"),
            "Gas main\n");
  (void)gas;
}

}  // namespace

}  // namespace dw::objectgrids::test
