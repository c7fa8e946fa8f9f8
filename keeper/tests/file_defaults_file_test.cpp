// The defaults file: what the reader takes from a file, that a save writes only changes, and
// that a failed save leaves the earlier file.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "keeper/files/ob_def_manager.h"
#include "keeper/tests/file_test_support.h"

namespace dw::filetest {
namespace {

class DefaultsFile : public ::testing::Test {
 protected:
  CEnglishScope m_english;
  CObDefManager manager;

  std::wstring Value(const CObDefault& set, const wchar_t* key) {
    const auto value = set.GetSubattribute().Lookup(key);
    return value ? value->str() : L"<none>";
  }
};

TEST_F(DefaultsFile, AnyRootNamesExactlyAndContentsInAnyCase) {
  const fs::path dir = OutDir("defaults_read");
  const fs::path file = dir / "defaults.xml";
  WriteWholeFile(file,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<anything>\n"
                 "  <!-- a comment -->\n"
                 "  <node><nodename contents=\"N\"/><depth Contents=\"1.5\"/><bare/></node>\n"
                 "  <Node><ignored contents=\"x\"/></Node>\n"
                 "  <wrapper><span><spno CONTENTS=\"\xE8\xB7\xAF\"/></span></wrapper>\n"
                 "  <node><nodename contents=\"second\"/><nodename contents=\"last wins\"/></node>\n"
                 "</anything>\n");
  std::wstring message;
  manager.SetEditFlg(true);
  ASSERT_TRUE(manager.ReadDefFile(TextFromPath(file), message)) << U8(message);
  EXPECT_FALSE(manager.IsEdit());
  const auto& sets = manager.GetDefList();
  ASSERT_EQ(3u, sets.size());
  auto it = sets.begin();
  EXPECT_EQ(L"node", (*it)->GetObjName());
  EXPECT_EQ(objectdata::NODE, (*it)->GetObjType());
  EXPECT_EQ(L"N", Value(**it, L"nodename"));
  EXPECT_EQ(L"1.5", Value(**it, L"depth"));
  EXPECT_EQ(L"", Value(**it, L"bare"));
  EXPECT_EQ(3u, (*it)->GetSubattribute().size());
  ++it;
  EXPECT_EQ(L"span", (*it)->GetObjName());
  EXPECT_EQ(L"\u8DEF", Value(**it, L"spno"));
  ++it;
  EXPECT_EQ(L"last wins", Value(**it, L"nodename"));

  // A second read appends the same sets again.
  ASSERT_TRUE(manager.ReadDefFile(TextFromPath(file), message));
  EXPECT_EQ(6u, sets.size());

  // A pair named as a kind is a pair of its set, and the pairs after it stay the set's (its end
  // ended the set: a saved set holding such a pair read back without the rest; found by the
  // fuzzer).
  const fs::path named = dir / "kind_named_pair.xml";
  WriteWholeFile(named,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pipedata>\n"
                 "  <project><project contents=\"p\"/><prjname contents=\"kept\"/></project>\n"
                 "  <node><nodename contents=\"N\"/></node>\n</pipedata>\n");
  CObDefManager other;
  ASSERT_TRUE(other.ReadDefFile(TextFromPath(named), message)) << U8(message);
  ASSERT_EQ(2u, other.GetDefList().size());
  const CObDefault& project = *other.GetDefList().front();
  EXPECT_EQ(L"project", project.GetObjName());
  EXPECT_EQ(L"p", Value(project, L"project"));
  EXPECT_EQ(L"kept", Value(project, L"prjname"));
  EXPECT_EQ(L"N", Value(*other.GetDefList().back(), L"nodename"));
}

TEST_F(DefaultsFile, ReadFailures) {
  const fs::path dir = OutDir("defaults_fail");
  std::wstring message;
  EXPECT_FALSE(manager.ReadDefFile(TextFromPath(dir / "missing.xml"), message));
  EXPECT_EQ(L"File(" + TextFromPath(dir / "missing.xml") + L") not found.", message);

  // A document type declaration is refused before any entity could be expanded; the sets read
  // before a failure stay and the edit flag keeps its value.
  WriteWholeFile(dir / "doctype.xml",
                 "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"x\">]><r><node><a contents=\"&e;\"/></node></r>");
  manager.SetEditFlg(true);
  EXPECT_FALSE(manager.ReadDefFile(TextFromPath(dir / "doctype.xml"), message));
  EXPECT_TRUE(manager.IsEdit());
  WriteWholeFile(dir / "broken.xml", "<r><node><a contents=\"1\"/></node><web>");
  EXPECT_FALSE(manager.ReadDefFile(TextFromPath(dir / "broken.xml"), message));
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(2u, manager.GetDefList().size());  // node, then web: read before the failure
}

TEST_F(DefaultsFile, SaveWritesOnlyChangesAndReadsBackTheSame) {
  const fs::path dir = OutDir("defaults_save");
  const fs::path file = dir / "defaults.xml";
  WriteWholeFile(file,
                 "<?xml version=\"1.0\"?><pipedata><node><nodename contents=\"A &amp; B\"/></node>"
                 "<web><webname contents=\"\xE7\xB6\xB2\"/><memo contents=\"\"/></web></pipedata>");
  std::wstring message = L"untouched";
  ASSERT_TRUE(manager.ReadDefFile(TextFromPath(file), message));
  const std::string original = ReadWholeFile(file);
  fs::remove(file);
  // Nothing changed since the read: nothing is written.
  EXPECT_EQ(CObDefManager::kSaveDone, manager.SaveDefFile(TextFromPath(file), L"2.0", message));
  EXPECT_FALSE(fs::exists(file));

  CAttributeMap change;
  change.SetAt(L"nodename", L"changed <1>");
  ASSERT_TRUE(manager.UpdateDefValue(L"node", change));
  EXPECT_EQ(CObDefManager::kSaveDone, manager.SaveDefFile(TextFromPath(file), L"2.0", message));
  EXPECT_EQ(L"untouched", message);
  const std::string written = ReadWholeFile(file);
  EXPECT_NE(std::string::npos, written.find("<!--Default attributes defined by DRAIN Wright 2.0.-->"));
  EXPECT_NE(std::string::npos, written.find("<pipedata>"));
  EXPECT_TRUE(XmllintAccepts(file, 16));

  CObDefManager again;
  ASSERT_TRUE(again.ReadDefFile(TextFromPath(file), message)) << U8(message);
  ASSERT_EQ(2u, again.GetDefList().size());
  EXPECT_EQ(L"changed <1>", Value(*again.GetDefList().front(), L"nodename"));
  EXPECT_EQ(L"\u7DB2", Value(*again.GetDefList().back(), L"webname"));
  EXPECT_EQ(L"", Value(*again.GetDefList().back(), L"memo"));
}

// A save that can't write leaves the earlier file whole and says so by its code.
TEST_F(DefaultsFile, FailedSaveKeepsTheEarlierFile) {
  const fs::path dir = OutDir("defaults_protected");
  const fs::path file = dir / "defaults.xml";
  WriteWholeFile(file, "earlier");
  ASSERT_EQ(0, chmod(file.c_str(), 0444));
  manager.GetDefList().push_back(std::make_unique<CObDefault>(objectdata::NODE));
  manager.SetEditFlg(true);
  std::wstring message;
  EXPECT_EQ(CObDefManager::kSaveWriteFailed, manager.SaveDefFile(TextFromPath(file), L"1", message));
  EXPECT_FALSE(message.empty());
  EXPECT_EQ("earlier", ReadWholeFile(file));
  EXPECT_EQ(CObDefManager::kSaveWriteFailed,
            manager.SaveDefFile(TextFromPath(dir / "no such folder" / "d.xml"), L"1", message));

  // A key that is no XML name is a DOM error; nothing is written.
  CAttributeMap bad;
  bad.SetAt(L"1 bad", L"x");
  manager.GetDefList().front()->SetSubattribute(bad);
  EXPECT_EQ(CObDefManager::kSaveDomError, manager.SaveDefFile(TextFromPath(dir / "d2.xml"), L"1", message));
  EXPECT_EQ(0, message.rfind(L"DOMException code is:", 0));
  EXPECT_FALSE(fs::exists(dir / "d2.xml"));
}

}  // namespace
}  // namespace dw::filetest
