// The road-code list file: the road codes alone, written, read back and written again.
#include <gtest/gtest.h>

#include <string>

#include "keeper/files/light_readers.h"
#include "keeper/files/roadcode_list.h"
#include "keeper/tests/file_test_support.h"

namespace dw::filetest {
namespace {

// A store with two road codes and a node beside them, which the list leaves out.
void BuildRoadcodes(CObjectManager& store, int32_t dataVersion) {
  CFileProfile profile;
  profile.SetAppName(L"DrainWright");
  profile.SetVersion(L"1.0.0");
  profile.SetDataver(dataVersion);
  store.SetProfileObject(profile);
  CPipeObject* first = Add<CRoadcode>(store, 3);
  first->WriteSubAttribute(L"rccode", L"R-01");
  first->WriteSubAttribute(L"rcname", L"国道１号 & <側道>");
  Add<CNode>(store, 4)->WriteSubAttribute(L"nodename", L"人孔№1");
  Add<CRoadcode>(store, 7)->WriteSubAttribute(L"rcname", L"市道");
}

// Both data versions: the file holds the road codes and no other kind; read into a new store
// with its header, they are written again to the same bytes, ids and keys as they were.
TEST(RoadcodeListFile, WrittenReadAndWrittenAgainKeepsTheBytes) {
  CEnglishScope english;
  const fs::path dir = OutDir("roadcode_list");
  for (int32_t version : {16, 13}) {
    SCOPED_TRACE(version);
    CObjectManager first;
    BuildRoadcodes(first, version);
    const fs::path path = dir / ("list" + std::to_string(version) + ".xml");
    std::wstring error;
    ASSERT_TRUE(SaveRoadcodeListFile(first, TextFromPath(path), version, error)) << U8(error);
    const std::string written = ReadWholeFile(path);
    EXPECT_EQ(std::string::npos, written.find(version == 16 ? std::string("<\0n\0o\0d\0e\0", 10) : "<node"));

    OwnedRecordList records;
    std::wstring message;
    ASSERT_TRUE(ReadRoadcodeListFile(TextFromPath(path), records, message)) << U8(message);
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(3u, records.front()->GetObjectId());
    EXPECT_EQ(L"国道１号 & <側道>", records.front()->GetSubAttribute(L"rcname"));
    EXPECT_EQ(7u, records.back()->GetObjectId());

    CObjectManager second;
    CFileProfile profile;
    ASSERT_TRUE(ReadProfileFile(TextFromPath(path), profile, message)) << U8(message);
    second.SetProfileObject(profile);
    for (auto& record : records) {
      const auto id = static_cast<int32_t>(record->GetObjectId());
      ASSERT_TRUE(second.GetContainer(objectdata::ROADCODE)->AddRecord(id, record.get()));
      record.release();
    }
    const fs::path again = dir / ("again" + std::to_string(version) + ".xml");
    ASSERT_TRUE(SaveRoadcodeListFile(second, TextFromPath(again), version, error)) << U8(error);
    EXPECT_EQ(written, ReadWholeFile(again));
  }
}

}  // namespace
}  // namespace dw::filetest
