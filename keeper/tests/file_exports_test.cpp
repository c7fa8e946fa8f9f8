// Selective exports (one web, the drawing format) and the merge of catalogue records by name.
#include <gtest/gtest.h>

#include "base/app/user_interface.h"
#include "keeper/tests/file_test_support.h"
#include "records/base/file_output.h"

namespace dw::filetest {
namespace {

class Exports : public ::testing::Test {
 protected:
  // Held for the whole of each test, because message texts are compared with their English
  // wording.
  CEnglishScope m_english;
  CObjectManager store;

  // Web 1: route 2; nodes 3 to 6; node 3 above two spans (3->4, 3->5), then 4->6 and 5->6, so 6
  // is the flow end. An inflow and an outflow with their area sets, a ratio set; web 20 beside it.
  void BuildWeb() {
    // The trailing arguments are links. A route names its web and then the route it flows into,
    // with 0 for none; a span names its upper node, its lower node and its route. Span 7 thus runs
    // from node 3 to node 4 on route 2.
    Add<CWeb>(store, 1);
    Add<CRoute>(store, 2, 1u, 0u);
    for (int32_t id = 3; id <= 6; ++id) Add<CNode>(store, id);
    Add<CSpan>(store, 7, 3u, 4u, 2u);
    Add<CSpan>(store, 8, 3u, 5u, 2u);
    Add<CSpan>(store, 9, 4u, 6u, 2u);
    Add<CSpan>(store, 10, 5u, 6u, 2u);
    Add<CAreaOutq>(store, 11, 2u);
    Add<COutareaset>(store, 12, 11u);
    Add<CAreaInq>(store, 13, 2u);
    Add<CInareaset>(store, 14, 13u);
    Add<CIcpInq>(store, 15, 3);
    Add<CWeb>(store, 20);
    Add<CRoute>(store, 21, 20u, 0u);
    Add<CNode>(store, 23);
    Add<CNode>(store, 24);
    Add<CSpan>(store, 22, 23u, 24u, 21u);
    Add<CRaitoSet>(store, 30);
    // The ids above are given by hand, so the counter is set to the highest of them. The header of
    // the exported web is expected to give 30 as well.
    store.SetCurrentObjectId(30);
  }

  // Wraps the export in the opening and closing writes, so the bytes end with the closing lines
  // even when the export itself fails or is cancelled. The result code goes back to the caller
  // unchecked, since some tests expect a failure.
  std::string ExportWeb(int32_t web, int32_t version, int32_t& result) {
    CMemoryByteOutput out;
    CEncodedWriter file(out, version);
    std::wstring error;
    EXPECT_TRUE(store.StartWritePipeData(file, error, version));
    result = store.ExportWebData(web, file, version);
    EXPECT_TRUE(store.EndWritePipeData(file, error, version));
    return out.Bytes();
  }
};

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  // The search goes on one character after the last hit, so overlapping matches count: "aa" is
  // found twice in "aaa".
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Four spans have eight ends but only four nodes between them: node 3 starts two spans and node 6
// ends two. Writing the nodes span by span without remembering them would repeat ids.
TEST_F(Exports, WebExportWritesEachNodeOnceAndReadsBack) {
  BuildWeb();
  const fs::path dir = OutDir("web_export");
  for (int32_t version : {16, 13}) {
    int32_t result = 99;
    const std::string bytes = ExportWeb(1, version, result);
    EXPECT_EQ(CObjectManager::kExportDone, result);
    const fs::path file = dir / ("web.v" + std::to_string(version) + ".xml");
    WriteWholeFile(file, bytes);
    std::string report;
    EXPECT_TRUE(XmllintAccepts(file, version, &report)) << report;

    // Our own reader refuses an id it has seen: the file reads back whole.
    CObjectManager back;
    std::wstring message;
    ASSERT_TRUE(back.CreatePipeObjectFromFile(TextFromPath(file), message, false)) << U8(message);
    // The store holds six nodes, five spans and two webs. Reading back four, four and one shows
    // that web 20 and what hangs on it stayed out of the export.
    EXPECT_EQ(4u, back.GetNodeDb().GetCount());
    EXPECT_EQ(4u, back.GetSpanDb().GetCount());
    EXPECT_EQ(1u, back.GetWebDb().GetCount());
    EXPECT_EQ(1u, back.GetIcpInqDb().GetCount());
    // The ratio set was added without a link to web 1, yet it is expected to go out with it.
    EXPECT_EQ(1u, back.GetRaitoSetDb().GetCount());
    EXPECT_EQ(1u, back.GetAreaInqDb().GetCount());
    EXPECT_EQ(1u, back.GetInareasetDb().GetCount());
    // Outflows exist only from data version 14 on.
    EXPECT_EQ(version >= 14 ? 1u : 0u, back.GetAreaOutqDb().GetCount());
    // Area set 12 belongs to outflow 11, so it has to disappear together with it at version 13;
    // written alone it would refer to a record that is not in the file.
    EXPECT_EQ(version >= 14 ? 1u : 0u, back.GetOutareasetDb().GetCount());
    EXPECT_EQ(30, back.GetProfileObject().GetMaxObjectId());
    // This value marks the kind of export in the written header; the drawing format below carries
    // 17 in the same place.
    EXPECT_EQ(L"14", back.GetProfileObject().GetSubAttribute(L"intention"));
  }
  // The store's own header record is not changed.
  EXPECT_FALSE(store.GetProfileObject().IsSubAttribute(L"intention"));
}

TEST_F(Exports, WebWithoutSpansFailsAndCancelStops) {
  BuildWeb();
  Add<CWeb>(store, 40);
  Add<CRoute>(store, 41, 40u, 0u);
  int32_t result = 0;
  const std::string bytes = ExportWeb(40, 16, result);
  EXPECT_EQ(CObjectManager::kExportFailed, result);
  // Version 16 is written in UTF-16LE, so the search text has to be converted first. Finding the
  // route once also proves that the encoding matches, without which the span count of 0 would mean
  // nothing.
  EXPECT_EQ(1u, Count(bytes, platform::text::ToUtf16Le(L"<route ")));  // header, web and route went out first
  EXPECT_EQ(0u, Count(bytes, platform::text::ToUtf16Le(L"<span ")));

  // Set up only after the failed export, so that it can't affect that one. The interface is
  // declared before the scope that installs it and therefore outlives it. Web 1 exports fully in
  // the test above, so the cancelled result here comes from the scripted answer.
  CScriptedUserInterface ui;
  ui.cancelAtPosition = 0;
  CUserInterfaceScope scope(ui);
  ExportWeb(1, 16, result);
  EXPECT_EQ(CObjectManager::kExportCancelled, result);
}

// A disk that fills up while the drawing format is written: the export answers false wherever the
// write fails, the closing lines included, and the file error's text is listed for the caller.
TEST_F(Exports, DrawingFormatWriteFailuresAreReported) {
  // Takes bytes until the room is used up. A chunk that does not fit is refused whole and leaves
  // the room as it was: with room 10, a write of 6 leaves 4, a write of 5 throws, and a write of 3
  // would still pass.
  class CFillingOutput : public IByteOutput {
   public:
    explicit CFillingOutput(size_t room) : m_room(room) {}
    void WriteBytes(std::string_view bytes) override {
      // The check has to come before the subtraction: the room is unsigned and would wrap round to
      // a huge value.
      if (bytes.size() > m_room) throw CFileWriteError(L"No space left on device");
      m_room -= bytes.size();
    }

   private:
    size_t m_room;
  };
  for (int32_t id : {40, 30, 35}) Add<CDrawpendat>(store, id)->WriteSubAttribute(L"old", std::to_wstring(id));
  // A first export without a limit measures the full size, so the points of failure below follow
  // the format when it changes instead of being fixed numbers.
  CMemoryByteOutput whole;
  CEncodedWriter complete(whole, 13);
  ASSERT_TRUE(store.ExportDrawFigureData(complete, 13));
  const size_t size = whole.Bytes().size();
  // Within a record the system's text is listed; within the closing lines, which part failed.
  const std::pair<size_t, const wchar_t*> cases[] = {{size / 2, L"No space left on device"},
                                                     {size - 3, L"Failed to write the root tag."}};
  for (const auto& [room, listedText] : cases) {
    SCOPED_TRACE(room);
    // The list of error texts is shared by the whole program. Without clearing it, the text of one
    // case could satisfy the check of the next, and the last one would be left for later tests.
    ClearFileOutErrorString();
    CFillingOutput out(room);
    CEncodedWriter file(out, 13);
    EXPECT_FALSE(store.ExportDrawFigureData(file, 13));
    std::vector<std::wstring> listed;
    GetFileOutErrorString(listed);
    // Stops the test here on an empty list, because taking the last entry of one is undefined.
    ASSERT_FALSE(listed.empty());
    EXPECT_NE(listed.back().find(listedText), std::wstring::npos) << U8(listed.back());
  }
  ClearFileOutErrorString();
}

// Numbers run through the kinds in turn, form, pens, fonts, and within a kind by the old id: the
// pens are added as 40, 30, 35 and are expected as 30, 35, 40 under the new ids 2, 3, 4.
TEST_F(Exports, DrawingFormatIsNumberedOneToN) {
  // Each record carries its old id as an attribute, the only way to tell after the renumbering
  // which record received which number.
  Add<CDrawformdat>(store, 100)->WriteSubAttribute(L"old", L"100");
  for (int32_t id : {40, 30, 35}) Add<CDrawpendat>(store, id)->WriteSubAttribute(L"old", std::to_wstring(id));
  for (int32_t id : {7, 8}) Add<CDrawfontdat>(store, id)->WriteSubAttribute(L"old", std::to_wstring(id));
  CMemoryByteOutput out;
  CEncodedWriter file(out, 13);
  ASSERT_TRUE(store.ExportDrawFigureData(file, 13));
  const fs::path path = OutDir("draw_figure") / "format.v13.xml";
  WriteWholeFile(path, out.Bytes());
  std::string report;
  EXPECT_TRUE(XmllintAccepts(path, 13, &report)) << report;

  CObjectManager back;
  std::wstring message;
  ASSERT_TRUE(back.CreatePipeObjectFromFile(TextFromPath(path), message, false)) << U8(message);
  // Six records take the numbers 1 to 6, and the header is expected to give 7, one above the last
  // of them, unlike the web export, whose header gives the highest id itself.
  EXPECT_EQ(7, back.GetProfileObject().GetMaxObjectId());
  EXPECT_EQ(L"17", back.GetProfileObject().GetSubAttribute(L"intention"));
  const std::pair<int32_t, const wchar_t*> expected[] = {{1, L"100"}, {2, L"30"}, {3, L"35"}, {4, L"40"}, {5, L"7"}, {6, L"8"}};
  RecordPtrList<CPipeObject> all;
  back.GetAllObject(all);
  ASSERT_EQ(6u, all.size());
  // The new id and the old one must be found on the same record; the order in which the containers
  // deliver the records does not matter.
  for (const auto& [id, old] : expected) {
    bool found = false;
    for (const CPipeObject* record : all)
      found = found || (static_cast<int32_t>(record->GetObjectId()) == id && record->GetSubAttribute(L"old") == old);
    EXPECT_TRUE(found) << id;
  }
  // The stored records keep their ids.
  EXPECT_EQ(100u, store.GetDrawformdatDb().GetHead()->GetObjectId());
}

// ---- merge by name ----

struct MergeCase {
  const char* what;
  // One list of name and value pairs for each record; an empty list makes a record without
  // attributes.
  std::vector<std::vector<std::pair<const wchar_t*, const wchar_t*>>> records;
  // Positions in the records above, counted from 0, in the order in which the merge is expected to
  // list the removed records.
  std::vector<int32_t> removedIndexes;
};

// Runs each case in a store of its own, where the ids start at 1, so the record at index 2 has id
// 3. The merge is passed as a member pointer, which lets one routine check several kinds.
template <class T>
void RunMergeCases(const std::vector<MergeCase>& cases, bool (CObjectManager::*merge)(RecordPtrList<CPipeObject>&)) {
  for (const MergeCase& c : cases) {
    CObjectManager store;
    // Kept so that the removed records can be recognised by address; after the merge these
    // pointers are only compared, never followed.
    std::vector<T*> records;
    int32_t id = 1;
    for (const auto& pairs : c.records) {
      T* record = Add<T>(store, id++);
      for (const auto& [name, value] : pairs) record->WriteSubAttribute(name, value);
      records.push_back(record);
    }
    // The loop leaves the id one above the last record, 4 after three records. A merge must not
    // move the counter, which is checked against this value below.
    store.SetCurrentObjectId(id);
    RecordPtrList<CPipeObject> removed;
    removed.push_back(nullptr);  // what the list held stays in front
    ASSERT_TRUE((store.*merge)(removed)) << c.what;
    RecordPtrList<CPipeObject> expected{nullptr};
    for (int32_t index : c.removedIndexes) expected.push_back(records[static_cast<std::size_t>(index)]);
    EXPECT_EQ(expected, removed) << c.what;
    EXPECT_EQ(c.records.size() - c.removedIndexes.size(), store.GetContainer(T::kObjectType)->GetCount()) << c.what;
    EXPECT_EQ(id, store.GetCurrentObjectId()) << c.what;
    for (int32_t index : c.removedIndexes)
      EXPECT_EQ(nullptr, store.GetContainer(T::kObjectType)->FindRecord(static_cast<int32_t>(index + 1))) << c.what;
  }
}

TEST(CatalogueMerge, RulesByKind) {
  // Of records with the same name the first stays and the later ones go. Names are compared
  // exactly, and a missing name counts as an empty one, so the three records of the third case
  // share one key and only the first is left.
  RunMergeCases<CPipe>({{"A B A", {{{L"pename", L"A"}}, {{L"pename", L"B"}}, {{L"pename", L"A"}}}, {2}},
                        {"case and blanks differ", {{{L"pename", L"A"}}, {{L"pename", L"a"}}, {{L"pename", L"A "}}}, {}},
                        {"no key shares the empty key", {{}, {{L"pename", L""}}, {}}, {1, 2}},
                        {"empty kind", {}, {}}},
                       &CObjectManager::MergePipData);
  // Both parts of the key are compared as text: areas 1 and 1.0 under method M2 stay apart
  // although they are equal as numbers.
  RunMergeCases<CQrmultidat>({{"method and area",
                               {{{L"qmdqrmultiname", L"M1"}, {L"qmdarea", L"1"}},
                                {{L"qmdqrmultiname", L"M1"}, {L"qmdarea", L"2"}},
                                {{L"qmdqrmultiname", L"M1"}, {L"qmdarea", L"1"}},
                                {{L"qmdqrmultiname", L"M2"}, {L"qmdarea", L"1"}},
                                {{L"qmdqrmultiname", L"M2"}, {L"qmdarea", L"1.0"}}},
                               {2}}},
                             &CObjectManager::MergeQrmultidatData);
  auto range = [](const wchar_t* key, const wchar_t* start, const wchar_t* end) {
    return std::vector<std::pair<const wchar_t*, const wchar_t*>>{
        {L"srsecgroupname", L"G"}, {L"srsectionkey", key}, {L"srstsecname", start}, {L"srendsecname", end}};
  };
  // Equal fields are not the rule for this kind: the last two records agree in all four fields and
  // both stay, while the second goes although its key and range differ from the first.
  RunMergeCases<CSectGroupRec>({{"group ranges",
                                 {range(L"K1", L"S1", L"E1"), range(L"K2", L"E1", L"E2"), range(L"K1", L"S3", L"E3"),
                                  range(L"K2", L"S4", L"E4"), range(L"K2", L"S4", L"E4")},
                                 {1, 2}}},
                               &CObjectManager::MergeSecgroupRecData);
  // The type is compared as a number, so 01 repeats 1 and the second record goes. The two marks of
  // type 2 are equal as well and both are expected to stay, so equality alone does not remove a
  // mark.
  RunMergeCases<CPpMark>({{"code and integer type",
                           {{{L"pmkcode", L"C"}, {L"pmktype", L"1"}},
                            {{L"pmkcode", L"C"}, {L"pmktype", L"01"}},
                            {{L"pmkcode", L"C"}, {L"pmktype", L"2"}},
                            {{L"pmkcode", L"C"}, {L"pmktype", L"2"}}},
                           {1}}},
                         &CObjectManager::MergePpMarkData);
  RunMergeCases<CAttBox>({{"attbox", {{{L"abcode2", L"X"}}, {{L"abcode2", L"X"}}}, {1}}}, &CObjectManager::MergeAttboxData);
}

TEST(CatalogueMerge, SortByOrder) {
  CObjectManager store;
  RecordPtrList<CPipeObject> list;
  // An empty list is a success, not an error.
  EXPECT_TRUE(store.SortOrderPipeObject(list, -1, -1));
  // The list to be sorted holds bare pointers, so this vector owns the records and has to outlive
  // it in use.
  std::vector<std::unique_ptr<CPipe>> records;
  // The element type is spelled out because a plain braced list mixing strings and nullptr has no
  // common type to deduce. The nullptr stands for a record without an order, which is expected in
  // front and printed as a dash.
  for (const wchar_t* order : std::initializer_list<const wchar_t*>{L"3", L"1", nullptr, L"2", L"1"}) {
    records.push_back(std::make_unique<CPipe>());
    if (order) records.back()->WriteSubAttribute(L"order", order);
    list.push_back(records.back().get());
  }
  EXPECT_TRUE(store.SortOrderPipeObject(list, -1, -1));
  std::wstring orders;
  for (const CPipeObject* record : list) orders += record->GetSubAttribute(L"order", L"-") + L" ";
  EXPECT_EQ(L"- 1 1 2 3 ", orders);
  // The pair -1, -1 sorts the whole list; 0, 9 on these five records is refused with an exception,
  // not with a false answer.
  EXPECT_THROW(store.SortOrderPipeObject(list, 0, 9), std::invalid_argument);
}

}  // namespace
}  // namespace dw::filetest
