// The data-file reader: round trips with the writer, the layout rules, the rejection table, the
// merge read, failed reads that leave the store as it was, progress and cancel, repeated network
// names, and documents that try to reach outside the file.
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/files/xml/safe_sax_parser.h"
#include "keeper/tests/file_test_support.h"

namespace dw::filetest {
namespace {

class ProjectFileReader : public ::testing::Test {
 protected:
  void SetUp() override { m_dir = test::ScratchFolder(DW_TEST_OUT); }

  // Writes a data-version-16 file holding the text between the root tags.
  fs::path File16(const std::string& name, const std::wstring& body, bool withOuterRoot = true) {
    std::wstring text = L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n";
    text += withOuterRoot ? L"<xrroot>\n<pipedata>\n" + body + L"</pipedata>\n</xrroot>\n"
                          : L"<pipedata>\n" + body + L"</pipedata>\n";
    const fs::path path = m_dir / name;
    WriteWholeFile(path, Utf16File(text));
    return path;
  }

  bool Read(CObjectManager& store, const fs::path& path, bool merge = false) {
    m_message.clear();
    return CreatePipeObjectFromFile(store, TextFromPath(path), m_message, merge);
  }

  CEnglishScope m_english;
  fs::path m_dir;
  std::wstring m_message;
};

// Written, read into a new store and written again: the same bytes, in both data versions, and
// the counter is the highest id. The golden files are written by hand, so this also holds for a
// file that our writer did not make.
TEST_F(ProjectFileReader, RoundTripKeepsTheBytes) {
  for (const char* name : {"small.v16.xml", "small.v13.xml", "empty.v16.xml", "empty.v13.xml"}) {
    const int32_t version = std::string(name).find("v16") != std::string::npos ? 16 : 13;
    CObjectManager store;
    ASSERT_TRUE(Read(store, DataFile(name))) << name << ": " << U8(m_message);
    EXPECT_EQ(ReadWholeFile(DataFile(name)), WrittenBytes(store, version)) << name;
    EXPECT_EQ(std::string(name).find("small") == 0 ? 9 : 0, store.GetCurrentObjectId()) << name;
  }
  // From our own writer, through a real file.
  for (int32_t version : {16, 13}) {
    CObjectManager first;
    BuildSmallProject(first, version);
    first.SetCurrentObjectId(40);  // above the highest id: a read sets it to the highest id
    const fs::path path = m_dir / ("own" + std::to_string(version) + ".xml");
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(first, TextFromPath(path), version, error));
    CObjectManager second;
    ASSERT_TRUE(Read(second, path)) << U8(m_message);
    EXPECT_EQ(9, second.GetCurrentObjectId());
    const std::string again = WrittenBytes(second, version);
    CObjectManager third;
    WriteWholeFile(m_dir / "again.xml", again);
    ASSERT_TRUE(Read(third, m_dir / "again.xml"));
    EXPECT_EQ(again, WrittenBytes(third, version));
  }
}

// Tab, line feed and carriage return inside values come back as they were after save and open.
TEST_F(ProjectFileReader, ControlCharactersInValuesSurvive) {
  CObjectManager store;
  ASSERT_TRUE(Read(store, DataFile("small.v13.xml"))) << U8(m_message);
  EXPECT_EQ(L"a<b & \"c\">\t行1\n行2\r", store.GetSpanDb().GetHead()->GetSubAttribute(L"spmemo"));
  EXPECT_EQ(L"MH-01'x", store.GetManHoleDb().GetHead()->GetSubAttribute(L"mhcode"));
  // Characters code page 932 lacks come back from their references, one beyond 16 bits too.
  EXPECT_EQ(L"café \U00020B9Fる", store.GetWebDb().GetHead()->GetSubAttribute(L"webmemo"));
  CObjectManager utf16;
  ASSERT_TRUE(Read(utf16, DataFile("small.v16.xml")));
  EXPECT_EQ(L"café \U00020B9Fる", utf16.GetWebDb().GetHead()->GetSubAttribute(L"webmemo"));
  EXPECT_EQ(L"DrainWright", utf16.GetProfileObject().GetAppName());
}

TEST_F(ProjectFileReader, LayoutRules) {
  const std::wstring body =
      L"\t<NODE id = \"5\">\n\t\t<nodename contents = \"a\"/>\n\t\t<empty contents = \"\"/>\n\t\t<nocontents/>\n"
      L"\t\t<pipedata/>\n\t</NODE>\n"
      L"\t<node id = \"-\">\n\t</node>\n"
      L"\t<span id = \"7\" uppernode = \"5\" lowernode = \"0\" routeid = \"-3\">\n\t</span>\n";
  for (bool outer : {true, false}) {
    CObjectManager store;
    ASSERT_TRUE(Read(store, File16("layout.xml", body, outer))) << U8(m_message);
    const CNode* node = store.GetNodeDb().FindObject(5);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(L"a", node->GetSubAttribute(L"nodename"));
    EXPECT_FALSE(node->IsSubAttribute(L"empty"));
    EXPECT_FALSE(node->IsSubAttribute(L"nocontents"));
    EXPECT_NE(nullptr, store.GetNodeDb().FindObject(0));  // a lone "-" reads as 0
    const CSpan* span = store.GetSpanDb().FindObject(7);
    ASSERT_NE(nullptr, span);
    EXPECT_EQ(L"\t<span id = \"7\" uppernode = \"5\" lowernode = \"0\" routeid = \"-3\">\n",
              [&] {
                CStringTextOutput t;
                span->FileOut(t, 16, false);
                return t.Text().substr(0, t.Text().find(L'\n') + 1);
              }());
    EXPECT_EQ(7, store.GetCurrentObjectId());
  }
}

// Whether an empty value is kept is the record's choice (the drawing format keeps six keys of
// its own even when empty): the reader stores exactly what the record accepts.
TEST_F(ProjectFileReader, RecordDecidesWhichValuesAreKept) {
  CObjectManager store;
  ASSERT_TRUE(Read(store, File16("format.xml",
                                 L"\t<drawformdat id = \"1\">\n\t\t<llslanttx1 contents = \"\"/>\n"
                                 L"\t\t<llsectx2 contents = \"\"/>\n\t\t<dformname contents = \"\"/>\n"
                                 L"\t\t<dformmemo contents = \"m\"/>\n\t</drawformdat>\n")))
      << U8(m_message);
  const CDrawformdat* format = store.GetDrawformdatDb().GetHead();
  ASSERT_NE(nullptr, format);
  // The lower leader's texts are settings even when empty; other empty values are dropped.
  EXPECT_TRUE(format->IsSubAttribute(L"llslanttx1"));
  EXPECT_TRUE(format->IsSubAttribute(L"llsectx2"));
  EXPECT_EQ(L"", format->GetSubAttribute(L"llsectx2", L"absent"));
  EXPECT_FALSE(format->IsSubAttribute(L"dformname"));
  EXPECT_EQ(L"m", format->GetSubAttribute(L"dformmemo"));
}

// Each element of the table is rejected with "<element> ID=<id> data is illegal.", and a read
// that fails, plain or merged, leaves the store exactly as it was.
TEST_F(ProjectFileReader, RejectionTableLeavesTheStoreAsItWas) {
  struct Case {
    const char* name;
    std::wstring element;
    std::wstring plain;  // the message of a plain read
    std::wstring merge;  // of a merge read into a store whose counter is 100 (ids shift by 101)
  } cases[] = {
      {"missing id", L"<node nid = \"5\">", L"node ID=-1 data is illegal.", L"node ID=-1 data is illegal."},
      {"empty id", L"<node id = \"\">", L"node ID=-1 data is illegal.", L"node ID=-1 data is illegal."},
      {"plus sign", L"<node id = \"+5\">", L"node ID=-1 data is illegal.", L"node ID=-1 data is illegal."},
      {"blank", L"<node id = \" 5\">", L"node ID=-1 data is illegal.", L"node ID=-1 data is illegal."},
      {"not a number", L"<Node id = \"5x\">", L"Node ID=-1 data is illegal.", L"Node ID=-1 data is illegal."},
      {"beyond 32 bits", L"<node id = \"4294967301\">", L"node ID=-1 data is illegal.",
       L"node ID=-1 data is illegal."},
      {"unknown element", L"<nodes id = \"5\">", L"the element <nodes> is no record of a project file; the file was not read.",
       L"the element <nodes> is no record of a project file; the file was not read."},
      {"missing reference", L"<span id = \"5\" uppernode = \"1\" lowernode = \"2\">", L"span ID=5 data is illegal.",
       L"span ID=106 data is illegal."},
      {"reference not a number", L"<route id = \"5\" webid = \"x\" connectid = \"0\">",
       L"route ID=5 data is illegal.", L"route ID=106 data is illegal."},
      {"repeated node", L"<node id = \"10\">", L"node ID=10 data is illegal.", L"node ID=111 data is illegal."},
      {"id above the limit", L"<node id = \"2147483547\">", L"node ID=2147483547 data is illegal.",
       L"node ID=2147483547 data is illegal."},
  };
  for (bool merge : {false, true}) {
    for (const Case& c : cases) {
      CObjectManager store;
      BuildSmallProject(store, 16);
      store.SetCurrentObjectId(merge ? 100 : 9);
      // The file first adds a record (under an id no record of the store holds: one id never
      // serves two kinds), adds to an outflow that the store holds (in a plain read),
      // and overwrites a header value; then the bad element comes.
      const std::wstring tag = c.element.substr(1, c.element.find(L' ') - 1);
      const std::wstring body = L"\t<node id = \"10\">\n\t\t<nodename contents = \"new\"/>\n\t</node>\n"
                                L"\t<areaoutq id = \"8\" aorouteid = \"3\">\n\t\t<aoname contents = \"changed\"/>\n"
                                L"\t</areaoutq>\n\t<profile>\n\t\t<appname contents = \"Other\"/>\n\t</profile>\n\t" +
                                c.element + L"\n\t</" + tag + L">\n";
      const std::wstring before = StoreAccount(store);
      const fs::path file = File16("reject.xml", body);
      EXPECT_FALSE(Read(store, file, merge)) << c.name;
      EXPECT_EQ(merge ? c.merge : c.plain, What(m_message)) << c.name << (merge ? " (merge)" : "");
      EXPECT_EQ(before, StoreAccount(store)) << c.name << (merge ? " (merge)" : "");
    }
  }
  // The same file without the bad element reads, and does change the store.
  CObjectManager store;
  BuildSmallProject(store, 16);
  ASSERT_TRUE(Read(store, File16("good.xml", L"\t<areaoutq id = \"8\" aorouteid = \"3\">\n"
                                             L"\t\t<aoname contents = \"changed\"/>\n\t</areaoutq>\n")));
  EXPECT_EQ(L"changed", store.GetAreaOutqDb().FindObject(8)->GetSubAttribute(L"aoname"));
}

// A file that names more different attributes than any project has is refused before the
// process-wide name table (never emptied) fills with its names; the store stays as it was, and
// the next read still takes the names a project has.
TEST_F(ProjectFileReader, AFileOfEndlesslyManyAttributeNamesIsRefused) {
  CObjectManager store;
  BuildSmallProject(store, 16);
  const std::wstring before = StoreAccount(store);
  const std::size_t namesBefore = AttributeNameCount();
  std::wstring body = L"\t<node id = \"10\">\n";
  for (std::size_t i = 0; i < kFileReadAttributeNameLimit + 100; ++i) {
    body += L"\t\t<manyname" + std::to_wstring(i) + L" contents = \"1\"/>\n";
  }
  body += L"\t</node>\n";
  EXPECT_FALSE(Read(store, File16("names.xml", body)));
  EXPECT_EQ(What(m_message), L"The file names too many different attributes (more than 16384): it is not a project file "
                       L"and was not read.");
  EXPECT_EQ(before, StoreAccount(store));
  EXPECT_LE(AttributeNameCount() - namesBefore, kFileReadAttributeNameLimit);
  EXPECT_TRUE(Read(store, File16("small.xml", L"\t<areaoutq id = \"8\" aorouteid = \"3\">\n"
                                                 L"\t\t<aoname contents = \"read\"/>\n\t</areaoutq>\n")));
  EXPECT_EQ(L"read", store.GetAreaOutqDb().FindObject(8)->GetSubAttribute(L"aoname"));
}

// The merge example: into a store whose counter is 100, span 3 with nodes 1 and 2 becomes span
// 104 with nodes 102 and 103, route 0 stays 0; every reference sub-attribute moves with the ids,
// aospanid included; values and other sub-attributes stay; the counter becomes the highest id.
TEST_F(ProjectFileReader, MergeShiftsIdsAndReferences) {
  CObjectManager store;
  BuildSmallProject(store, 16);
  store.SetCurrentObjectId(100);
  const fs::path file = File16(
      "merge.xml",
      L"\t<profile>\n\t\t<appname contents = \"Imported\"/>\n\t\t<maxobjectid contents = \"12\"/>\n\t</profile>\n"
      L"\t<node id = \"1\">\n\t</node>\n\t<node id = \"2\">\n\t</node>\n"
      L"\t<span id = \"3\" uppernode = \"1\" lowernode = \"2\" routeid = \"0\">\n\t\t<splength contents = \"7\"/>\n"
      L"\t</span>\n"
      L"\t<web id = \"4\" disposaltype = \"2\">\n\t\t<webname contents = \"支線\"/>\n\t</web>\n"
      L"\t<intpos id = \"5\" obj1id = \"3\" obj2id = \"0\">\n\t\t<ipspanid contents = \"7\"/>\n\t</intpos>\n"
      L"\t<areaoutq id = \"6\" aorouteid = \"0\">\n\t\t<aospanid contents = \"7\"/>\n"
      L"\t\t<aoname contents = \"7\"/>\n\t</areaoutq>\n"
      L"\t<glchange id = \"8\" glrouteid = \"0\">\n\t\t<glspanid contents = \"x\"/>\n\t\t<glglid contents = \"0\"/>\n"
      L"\t</glchange>\n"
      L"\t<section id = \"9\" setype = \"3\">\n\t</section>\n"
      L"\t<project id = \"10\">\n\t\t<activweb contents = \"4\"/>\n\t</project>\n");
  ASSERT_TRUE(Read(store, file, true)) << U8(m_message);

  const CSpan* span = store.GetSpanDb().FindObject(104);
  ASSERT_NE(nullptr, span);
  EXPECT_EQ(102u, span->GetUpperNodeId());
  EXPECT_EQ(103u, span->GetLowerNodeId());
  EXPECT_EQ(0u, span->GetRouteId());
  EXPECT_EQ(L"7", span->GetSubAttribute(L"splength"));
  EXPECT_EQ(2, store.GetWebDb().FindObject(105)->GetDisposalType());  // a value, not shifted
  EXPECT_EQ(3, store.GetSectionDb().FindObject(110)->GetSeType());
  const CIntPos* point = store.GetIntPosDb().FindObject(106);
  EXPECT_EQ(104u, point->GetObj1Id());
  EXPECT_EQ(0u, point->GetObj2Id());
  EXPECT_EQ(L"108", point->GetSubAttribute(L"ipspanid"));
  const CAreaOutq* outflow = store.GetAreaOutqDb().FindObject(107);
  EXPECT_EQ(L"108", outflow->GetSubAttribute(L"aospanid"));
  EXPECT_EQ(L"7", outflow->GetSubAttribute(L"aoname"));
  const CGlChange* change = store.GetGlChangeDb().FindObject(109);
  EXPECT_EQ(L"0", change->GetSubAttribute(L"glspanid"));  // not a number: 0
  EXPECT_EQ(L"0", change->GetSubAttribute(L"glglid"));
  EXPECT_EQ(L"105", store.GetProjectDb().FindObject(111)->GetSubAttribute(L"activweb"));
  EXPECT_EQ(L"2", store.GetProjectDb().FindObject(1)->GetSubAttribute(L"activweb"));  // the store's own
  EXPECT_EQ(L"Imported", store.GetProfileObject().GetAppName());
  EXPECT_EQ(111, store.GetCurrentObjectId());
}

TEST_F(ProjectFileReader, MergeShiftNearTheLimit) {
  struct Case {
    int64_t id;       // in the file
    bool read;        // merged into a store whose counter is 100
    int32_t shown;    // the id the message names
  } cases[] = {
      {2147483445, true, 0},            // becomes 2147483546, the largest id a container takes
      {2147483446, false, 2147483547},  // shifted past what the container takes
      {2147483546, false, 2147483546},  // the shifted id would reach 2147483647: unshifted in the message
      {2147483600, false, 2147483600},  // a 32-bit sum would wrap round to a negative id
  };
  for (const Case& c : cases) {
    CObjectManager store;
    store.SetCurrentObjectId(100);
    const fs::path file = File16("edge.xml", L"\t<node id = \"" + std::to_wstring(c.id) + L"\">\n\t</node>\n");
    EXPECT_EQ(c.read, Read(store, file, true)) << c.id;
    if (c.read) {
      EXPECT_NE(nullptr, store.GetNodeDb().FindObject(static_cast<int32_t>(c.id + 101)));
    } else {
      EXPECT_EQ(L"node ID=" + std::to_wstring(c.shown) + L" data is illegal.", What(m_message)) << c.id;
      EXPECT_EQ(0u, store.GetNodeDb().GetCount());
    }
  }
}

// Records of one kind mostly list the same names in the same order, and the reader looks for a
// name first where the last record of the kind had it: records whose names differ in set, order
// and count each keep their own, as does the header record between them.
TEST_F(ProjectFileReader, RecordsOfAKindWithOtherNamesInOtherPlaces) {
  CObjectManager store;
  ASSERT_TRUE(Read(store, File16("nodes.xml",
                                 L"\t<node id = \"1\">\n\t\t<a contents = \"1a\"/>\n\t\t<b contents = \"1b\"/>\n"
                                 L"\t\t<c contents = \"1c\"/>\n\t</node>\n"
                                 L"\t<profile>\n\t\t<b contents = \"pb\"/>\n\t</profile>\n"
                                 L"\t<node id = \"2\">\n\t\t<b contents = \"2b\"/>\n\t\t<a contents = \"2a\"/>\n\t</node>\n"
                                 L"\t<node id = \"3\">\n\t\t<a contents = \"3a\"/>\n\t\t<d contents = \"3d\"/>\n"
                                 L"\t\t<c contents = \"3c\"/>\n\t\t<e contents = \"3e\"/>\n\t</node>\n")))
      << U8(m_message);
  const struct {
    int32_t id;
    std::vector<std::pair<std::wstring, std::wstring>> values;  // in the order read
  } cases[] = {
      {1, {{L"a", L"1a"}, {L"b", L"1b"}, {L"c", L"1c"}}},
      {2, {{L"b", L"2b"}, {L"a", L"2a"}}},
      {3, {{L"a", L"3a"}, {L"d", L"3d"}, {L"c", L"3c"}, {L"e", L"3e"}}},
  };
  for (const auto& c : cases) {
    const CNode* node = store.GetNodeDb().FindObject(c.id);
    ASSERT_NE(nullptr, node) << c.id;
    std::vector<std::pair<std::wstring, std::wstring>> read;
    for (const auto& [name, value] : node->GetSubAttribute()) read.emplace_back(name, value.str());
    EXPECT_EQ(c.values, read) << c.id;
  }
  EXPECT_EQ(L"pb", store.GetProfileObject().GetSubAttribute(L"b"));
}

// A change point, crossing or lateral read without the span id and distance that the set-up
// places into it has room for them: writing them moves none of its values (its block is not
// grown and left behind), whatever the record's place among its kind.
TEST_F(ProjectFileReader, PlacedRecordsTakeTheirSpanAndDistanceWithoutGrowing) {
  CObjectManager store;
  std::wstring body;
  const auto point = [&](int id, const std::wstring& kind, const std::wstring& prefix, const std::wstring& values) {
    body += L"\t<" + kind + L" id = \"" + std::to_wstring(id) + L"\" " + prefix + L"routeid = \"0\">\n" + values +
            L"\t</" + kind + L">\n";
  };
  const auto value = [](const std::wstring& name, const std::wstring& text) {
    return L"\t\t<" + name + L" contents = \"" + text + L"\"/>\n";
  };
  for (int id = 1; id <= 3; ++id)
    point(id, L"glchange", L"gl",
          value(L"glspannum", std::wstring(static_cast<std::size_t>(id), L'7')) + value(L"glindist", L"4") +
              value(L"glelev", L"39.5"));
  point(4, L"glchange", L"gl", value(L"glspannum", L"12") + value(L"glelev", L"1.25") + value(L"gltype", L"1"));
  point(5, L"glchange", L"gl", value(L"glspanid", L"9") + value(L"glelev", L"2.5"));
  body += L"\t<intpos id = \"6\" obj1id = \"0\" obj2id = \"0\">\n" + value(L"ipspannum", L"1") +
          value(L"ipindist", L"14") + L"\t</intpos>\n";
  point(7, L"lateral", L"la", value(L"laspannum", L"2") + value(L"laindist", L"8"));
  ASSERT_TRUE(Read(store, File16("placed.xml", body))) << U8(m_message);
  const struct {
    int32_t id;
    const wchar_t* spanId;
    const wchar_t* dist;
  } cases[] = {{1, L"glspanid", L"gldist"}, {2, L"glspanid", L"gldist"}, {3, L"glspanid", L"gldist"},
               {4, L"glspanid", L"gldist"}, {6, L"ipspanid", L"ipdist"},  {7, L"laspanid", L"ladist"}};
  for (const auto& c : cases) {
    CPipeObject* record = c.id == 6   ? static_cast<CPipeObject*>(store.GetIntPosObjectOriginal(c.id))
                          : c.id == 7 ? static_cast<CPipeObject*>(store.GetLateralObjectOriginal(c.id))
                                      : static_cast<CPipeObject*>(store.GetGlChangeObjectOriginal(c.id));
    ASSERT_NE(nullptr, record) << c.id;
    const dw::CAttributeMap& map = record->GetSubAttribute();
    const std::size_t count = map.size();
    ASSERT_GE(count, 2u) << c.id;
    const unsigned char* first = map.ValueAt(0).NarrowData();
    const std::wstring firstValue = map.ValueAt(0).str();
    record->WriteSubAttribute(c.spanId, L"123456");
    record->WriteSubAttributeDouble(c.dist, 123.25, 13);  // "123.2500000000000": 17 characters
    EXPECT_EQ(first, map.ValueAt(0).NarrowData()) << c.id << ": the record grew to take its placed values";
    EXPECT_EQ(firstValue, map.ValueAt(0).str()) << c.id;
    EXPECT_EQ(count + 2, map.size()) << c.id;
    EXPECT_EQ(L"123456", record->GetSubAttribute(c.spanId)) << c.id;
    EXPECT_EQ(L"123.2500000000000", record->GetSubAttribute(c.dist)) << c.id;
  }
  // A record that carries its span id already is read as it is: the set-up writes nothing new.
  const CGlChange* placed = store.GetGlChangeObjectOriginal(5);
  ASSERT_NE(nullptr, placed);
  EXPECT_EQ(L"9", placed->GetSubAttribute(L"glspanid"));
  EXPECT_EQ(2u, placed->GetSubAttribute().size());
}

TEST_F(ProjectFileReader, RepeatedIds) {
  CObjectManager store;
  ASSERT_TRUE(Read(store, File16("outflows.xml",
                                 L"\t<areaoutq id = \"4\" aorouteid = \"1\">\n\t\t<a contents = \"1\"/>\n\t</areaoutq>\n"
                                 L"\t<areaoutq id = \"4\" aorouteid = \"2\">\n\t\t<b contents = \"2\"/>\n\t</areaoutq>\n")))
      << U8(m_message);
  ASSERT_EQ(1u, store.GetAreaOutqDb().GetCount());
  const CAreaOutq* outflow = store.GetAreaOutqDb().GetHead();
  EXPECT_EQ(1, outflow->GetRouteId());
  EXPECT_EQ(L"1", outflow->GetSubAttribute(L"a"));
  EXPECT_EQ(L"2", outflow->GetSubAttribute(L"b"));

  CObjectManager nodes;
  EXPECT_FALSE(Read(nodes, File16("nodes.xml", L"\t<node id = \"4\">\n\t</node>\n\t<node id = \"4\">\n\t</node>\n")));
  EXPECT_EQ(L"node ID=4 data is illegal.", What(m_message));
  EXPECT_EQ(0u, nodes.GetNodeDb().GetCount());
}

TEST_F(ProjectFileReader, MissingAndMalformedFiles) {
  CObjectManager store;
  EXPECT_FALSE(Read(store, m_dir / "none.xml"));
  EXPECT_EQ(L"Can not find the file " + TextFromPath(m_dir / "none.xml") + L".", m_message);

  WriteWholeFile(m_dir / "empty.xml", "");
  EXPECT_FALSE(Read(store, m_dir / "empty.xml"));
  EXPECT_EQ(0u, m_message.find(L"Error at file.\n")) << U8(m_message);

  const fs::path cut = m_dir / "cut.xml";
  std::string bytes = ReadWholeFile(DataFile("small.v16.xml"));
  WriteWholeFile(cut, bytes.substr(0, bytes.size() / 2));
  const std::wstring before = StoreAccount(store);
  EXPECT_FALSE(Read(store, cut));
  EXPECT_EQ(0u, m_message.find(L"Error at file.\n" + TextFromPath(cut) + L", line ")) << U8(m_message);
  EXPECT_EQ(before, StoreAccount(store));
}

// Files above 1,000,000 bytes show progress and can be cancelled; a cancelled read leaves the
// store as it was.
TEST_F(ProjectFileReader, ProgressAndCancel) {
  auto fileOfSize = [&](const std::string& name, std::size_t size) {
    std::string text = "<?xml version=\"1.0\"?>\n<pipedata>\n";
    const std::string tail = "</pipedata>\n";
    int id = 1;
    while (text.size() + tail.size() + 40 < size) {
      text += "<node id=\"" + std::to_string(id++) + "\"><n contents=\"x\"/></node>\n";
    }
    text += "<!--" + std::string(size - text.size() - tail.size() - 8, 'x') + "-->\n" + tail;
    EXPECT_EQ(size, text.size());
    WriteWholeFile(m_dir / name, text);
    return m_dir / name;
  };
  {
    CScriptedUserInterface ui;
    CUserInterfaceScope scope(ui);
    CObjectManager store;
    ASSERT_TRUE(Read(store, fileOfSize("small.xml", 1000000))) << U8(m_message);
    EXPECT_TRUE(ui.progressPositions.empty());
    EXPECT_EQ(0, ui.progressUpper);
    ASSERT_TRUE(Read(store, fileOfSize("large.xml", 1000001), true)) << U8(m_message);
    EXPECT_EQ(1000001, ui.progressUpper);
    EXPECT_FALSE(ui.progressPositions.empty());
  }
  CScriptedUserInterface ui;
  ui.cancelAtPosition = 400000;
  CUserInterfaceScope scope(ui);
  CObjectManager store;
  BuildSmallProject(store, 16);
  const std::wstring before = StoreAccount(store);
  EXPECT_FALSE(Read(store, m_dir / "large.xml", true));
  EXPECT_EQ(L"Cancelled reading.", m_message);
  EXPECT_EQ(before, StoreAccount(store));
  const int32_t counter = store.GetCurrentObjectId();
  EXPECT_EQ(10, store.GetNextObjectId());  // later creates do not collide with anything
  EXPECT_EQ(9, counter);
}

// Every web name of the store ends up unique; the person is asked about the later web of each
// repeated pair, and a question left unanswered is asked again.
TEST_F(ProjectFileReader, RepeatedWebNamesAreRenamed) {
  CObjectManager store;
  BuildSmallProject(store, 16);  // web 2 "本線"
  CScriptedUserInterface ui;
  ui.taskAnswers = {2, 1};  // closed once, then the offered name taken
  CUserInterfaceScope scope(ui);
  const fs::path file = File16("webs.xml", L"\t<web id = \"1\" disposaltype = \"0\">\n\t\t<webname contents = \"本線\"/>\n"
                                           L"\t</web>\n\t<web id = \"2\" disposaltype = \"0\">\n"
                                           L"\t\t<webname contents = \"本線 (2)\"/>\n\t</web>\n");
  ASSERT_TRUE(Read(store, file, true)) << U8(m_message);
  ASSERT_EQ(3u, store.GetWebDb().GetCount());
  EXPECT_EQ(2u, ui.shownTasks.size());
  EXPECT_NE(std::wstring::npos, ui.shownTasks[0].content.find(L"本線"));
  std::vector<std::wstring> names;
  for (const CWeb* web : store.GetWebDb()) names.push_back(web->GetSubAttribute(L"webname"));
  EXPECT_EQ((std::vector<std::wstring>{L"本線", L"本線 (3)", L"本線 (2)"}), names);
}

// A thousand webs of one name: one question for each web after the first, each offering a name
// no web has, and every name distinct in the end.
TEST_F(ProjectFileReader, ManyWebsOfOneNameAreEachAskedAboutOnce) {
  constexpr int kWebs = 1000;
  std::wstring body;
  for (int i = 1; i <= kWebs; ++i)
    body += L"\t<web id = \"" + std::to_wstring(i) + L"\" disposaltype = \"0\">\n\t\t<webname contents = \"W\"/>\n\t</web>\n";
  const fs::path file = File16("same_names.xml", body);
  CObjectManager store;
  CScriptedUserInterface ui;
  ui.taskAnswers.assign(kWebs, 1);
  CUserInterfaceScope scope(ui);
  ASSERT_TRUE(Read(store, file)) << U8(m_message);
  EXPECT_EQ(static_cast<size_t>(kWebs - 1), ui.shownTasks.size());
  std::unordered_set<std::wstring> names;
  for (const CWeb* web : store.GetWebDb()) names.insert(web->GetSubAttribute(L"webname"));
  EXPECT_EQ(static_cast<size_t>(kWebs), names.size());
  EXPECT_EQ(1u, names.count(L"W"));
  EXPECT_EQ(1u, names.count(L"W (1000)"));
}

class CAccessWatch {
 public:
  explicit CAccessWatch(const fs::path& path) {
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(m_fd, path.c_str(), IN_OPEN | IN_ACCESS);
  }
  ~CAccessWatch() { close(m_fd); }
  bool Touched() const {
    char buf[4096];
    return read(m_fd, buf, sizeof buf) > 0;
  }

 private:
  int m_fd;
};

// A document type declaration naming a local file, an external entity, and the "billion laughs"
// expansion are all refused before anything is fetched or expanded; the store stays as it was.
TEST_F(ProjectFileReader, DocumentsThatReachOutsideAreRefused) {
  const fs::path sentinel = m_dir / "sentinel.xml";
  WriteWholeFile(sentinel, "<!ENTITY leak \"secret\">\n<node id=\"99\"/>\n");
  std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE pipedata [\n<!ENTITY l0 \"ha\">\n";
  for (int i = 1; i <= 40; ++i) {
    laughs += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) laughs += "&l" + std::to_string(i - 1) + ";";
    laughs += "\">\n";
  }
  laughs += "]>\n<pipedata><node id=\"1\"><name contents=\"&l40;\"/></node></pipedata>\n";
  const std::string s = sentinel.string();
  const std::pair<const char*, std::string> files[] = {
      {"doctype.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE pipedata SYSTEM \"" + s + "\">\n<pipedata/>\n"},
      {"entity.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE pipedata [<!ENTITY x SYSTEM \"" + s +
                         "\">]>\n<pipedata>&x;<node id=\"1\"><a contents=\"&x;\"/></node></pipedata>\n"},
      {"laughs.xml", laughs},
  };
  for (const auto& [name, text] : files) {
    WriteWholeFile(m_dir / name, text);
    CObjectManager store;
    BuildSmallProject(store, 16);
    const std::wstring before = StoreAccount(store);
    CAccessWatch watch(sentinel);
    EXPECT_FALSE(Read(store, m_dir / name)) << name;
    EXPECT_EQ(0u, m_message.find(L"Error at file.\n" + TextFromPath(m_dir / name) + L", line ")) << U8(m_message);
    EXPECT_NE(std::wstring::npos, m_message.find(xml::DoctypeRefusedText())) << name;
    EXPECT_FALSE(watch.Touched()) << name << " read the sentinel";
    EXPECT_EQ(before, StoreAccount(store)) << name;
  }
}

TEST_F(ProjectFileReader, RelativePathsAndTheCurrentDirectory) {
  const fs::path cwd = fs::current_path();
  fs::current_path(m_dir);
  WriteWholeFile(m_dir / "rel.xml", ReadWholeFile(DataFile("small.v16.xml")));
  CObjectManager store;
  const bool ok = CreatePipeObjectFromFile(store, L"rel.xml", m_message, false);
  const fs::path after = fs::current_path();
  fs::current_path(cwd);
  EXPECT_TRUE(ok) << U8(m_message);
  EXPECT_EQ(m_dir, after);
  EXPECT_EQ(1u, store.GetSpanDb().GetCount());
}

}  // namespace
}  // namespace dw::filetest

namespace dw::filetest {
namespace {

// The store's own file members: a read with the save-read flag on lists every record it stored,
// in file order; a failed read lists nothing; the header-only read changes only the header.
TEST(ProjectFileStoreMembers, SaveReadListAndHeaderRead) {
  CEnglishScope english;
  const fs::path dir = OutDir("store-members");
  CObjectManager source;
  BuildSmallProject(source, 16);
  std::wstring error;
  const fs::path path = dir / "small.xml";
  ASSERT_TRUE(SavePipeDataFile(source, TextFromPath(path), 16, error)) << U8(error);

  CObjectManager store;
  store.SetSaveReadObject(true);
  std::wstring message;
  ASSERT_TRUE(store.CreatePipeObjectFromFile(TextFromPath(path), message, false)) << U8(message);
  RecordPtrList<CPipeObject> listed;
  store.GetSaveReadObject(listed);
  RecordPtrList<CPipeObject> all;
  store.GetAllObject(all);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.size(), listed.size());

  CObjectManager failing;
  failing.SetSaveReadObject(true);
  WriteWholeFile(dir / "bad.xml", Utf16File(L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n<xrroot>\n<pipedata>\n"
                                         L"<node id = \"1\">\n</node>\n<node id = \"1\">\n</node>\n</pipedata>\n</xrroot>\n"));
  EXPECT_FALSE(failing.CreatePipeObjectFromFile(TextFromPath(dir / "bad.xml"), message, false));
  RecordPtrList<CPipeObject> none;
  failing.GetSaveReadObject(none);
  EXPECT_TRUE(none.empty());

  CObjectManager header;
  ASSERT_TRUE(header.GetProfileFromFile(TextFromPath(path), message)) << U8(message);
  EXPECT_EQ(source.GetProfileObject().GetSubAttribute(), header.GetProfileObject().GetSubAttribute());
  EXPECT_EQ(0, header.GetCurrentObjectId());
}

}  // namespace
}  // namespace dw::filetest
