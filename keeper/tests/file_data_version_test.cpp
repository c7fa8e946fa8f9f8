// A file of a newer data version than the readers know is refused on its header, whether it is
// read into an empty store, merged into a filled one or read for its catalogue records, and the
// store stays as it was; the versions the readers know read as before.
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <memory>

#include "keeper/files/project_reader.h"
#include "keeper/tests/file_test_support.h"

namespace dw::filetest {
namespace {

// The version text goes into the header as it stands, without escaping, so a caller can pass text
// such as "99 new" but no markup characters. The node after the header shows whether a reader went
// on past a refusal, as it would raise the store's node count.
std::string FileOfDataVersion(const std::string& version) {
  return "<?xml version = \"1.0\" encoding = \"UTF-8\"?>\n<pipedata>\n\t<profile>\n\t\t<dataver contents = \"" + version +
         "\"/>\n\t</profile>\n\t<node id = \"5\">\n\t\t<nodename contents = \"n\"/>\n\t</node>\n</pipedata>\n";
}

TEST(DataVersionRead, ANewerVersionIsRefusedOnEveryReadAndTheStoreStaysAsItWas) {
  CEnglishScope english;
  const fs::path dir = OutDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  struct Case {
    const char* version;
    bool merge;
    bool reads;
  } cases[] = {{"17", false, false}, {"17", true, false}, {"99 new", false, false},
               {"16", false, true},  {"13", true, true}};
  // The merge flag also goes into the file name, because version 17 occurs twice and the two cases
  // would otherwise share one file.
  for (const Case& c : cases) {
    const fs::path file = dir / (std::string("v") + c.version + (c.merge ? "m" : "") + ".xml");
    WriteWholeFile(file, FileOfDataVersion(c.version));
    CObjectManager store;
    // A merge needs a store that already holds something. With this node the count before the read
    // is 1, so a refused merge that emptied the store or added node 5 would show.
    if (c.merge) store.CreateNode(KeyValueArray{CKeyValue(L"nodename", L"kept")});
    const std::size_t nodes = store.GetNodeDb().GetCount();
    const int32_t counter = store.GetCurrentObjectId();
    std::wstring message;
    EXPECT_EQ(c.reads, CreatePipeObjectFromFile(store, TextFromPath(file), message, c.merge)) << c.version;
    if (c.reads) continue;
    // The message is expected to quote the version as it was written, so "99 new" appears whole
    // and not as 99. Widening it char by char works because these texts are plain ASCII.
    EXPECT_EQ(L"The file was written in data version " + std::wstring(c.version, c.version + std::strlen(c.version)) +
                  L", newer than this program reads; it was not read.",
              What(message));
    EXPECT_EQ(nodes, store.GetNodeDb().GetCount()) << c.version;
    EXPECT_EQ(counter, store.GetCurrentObjectId()) << c.version;
    // The header record counts as part of the store too: a refused read must not leave the file's
    // version behind in it.
    EXPECT_EQ(0, store.GetProfileObject().GetDataver()) << c.version;
  }
}

// These readers fill a list owned by the caller instead of a store. The file holds one section and
// one manhole, so a count of 1 from each reader also shows that it passes over the other kind.
TEST(DataVersionRead, TheCatalogueReadersRefuseANewerVersionToo) {
  CEnglishScope english;
  const fs::path dir = OutDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  for (const char* version : {"17", "16"}) {
    const fs::path file = dir / (std::string("sections") + version + ".xml");
    WriteWholeFile(file, "<?xml version = \"1.0\" encoding = \"UTF-8\"?>\n<pipedata>\n\t<profile>\n\t\t<dataver "
                         "contents = \"" + std::string(version) + "\"/>\n\t</profile>\n\t<section id = \"5\" setype = \"0\">"
                         "\n\t\t<sekeyword contents = \"K\"/>\n\t</section>\n\t<manhole id = \"6\">\n\t\t<mhcode "
                         "contents = \"M\"/>\n\t</manhole>\n</pipedata>\n");
    const bool known = std::string(version) == "16";
    std::list<std::unique_ptr<CPipeObject>> sections, manholes;
    std::wstring message;
    EXPECT_EQ(known, CObjectManager::ReadSection(TextFromPath(file), sections, message)) << version;
    EXPECT_EQ(known ? 1u : 0u, sections.size()) << version;
    EXPECT_EQ(known, CObjectManager::ReadManhole(TextFromPath(file), manholes, message)) << version;
    EXPECT_EQ(known ? 1u : 0u, manholes.size()) << version;
    if (!known) {
      EXPECT_EQ(L"The file was written in data version 17, newer than this program reads; it was not read.", message);
    }
  }
}

}  // namespace
}  // namespace dw::filetest
