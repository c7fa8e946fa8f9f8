// A record of 100,000 distinct attributes, far past any real record: it is written, read back and
// written again with the same bytes, in both encodings (the attribute map is indexed at every
// size, so the read stays linear).
#include <gtest/gtest.h>

#include <string>

#include "keeper/files/project_reader.h"
#include "keeper/tests/file_test_support.h"

namespace dw::filetest {
namespace {

TEST(ProjectFileHugeRecord, ReadsAndWritesBackIdentically) {
  constexpr int kAttributes = 100000;
  const fs::path dir = OutDir("huge_record");
  for (int32_t version : {13, 16}) {
    CObjectManager store;
    CFileProfile profile;
    profile.SetDataver(version);
    store.SetProfileObject(profile);
    CPipeObject* node = Add<CNode>(store, 1);
    for (int i = 0; i < kAttributes; ++i) node->WriteSubAttribute(L"h" + std::to_wstring(i), std::to_wstring(i % 977));
    store.SetCurrentObjectId(1);
    const std::string written = WrittenBytes(store, version);
    const fs::path file = dir / ("huge.v" + std::to_string(version) + ".xml");
    WriteWholeFile(file, written);

    CObjectManager read;
    std::wstring message;
    ASSERT_TRUE(CreatePipeObjectFromFile(read, TextFromPath(file), message, false)) << U8(message);
    const CNode* back = read.GetNodeObjectOriginal(1);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(static_cast<std::size_t>(kAttributes), back->GetSubAttribute().size());
    EXPECT_EQ(L"123", back->GetSubAttribute(L"h123"));
    EXPECT_EQ(std::to_wstring(99999 % 977), back->GetSubAttribute(L"h99999"));
    EXPECT_EQ(written, WrittenBytes(read, version)) << "version " << version;
  }
}

}  // namespace
}  // namespace dw::filetest
