// The settings store behind the registry functions: names, types, enumeration, deletion, its
// text file, damaged files, and two processes writing at once.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/scratch_folder.h"

extern char** environ;

namespace reg = dw::platform::registry;
namespace fs = std::filesystem;

namespace {

constexpr int kValuesPerWriter = 60;
constexpr const char kSecondWriterVariable[] = "DW_REGISTRY_SECOND_WRITER";

std::wstring Numbered(const wchar_t* prefix, int i) { return prefix + std::to_wstring(i); }

// Writes kValuesPerWriter values named prefix0, prefix1... under HKCU\Software\Race.
bool WriteRaceValues(const wchar_t* prefix) {
  reg::Key key = nullptr;
  if (reg::CreateKey(reg::CurrentUser(), L"Software\\Race", reg::kAllAccess, key) != reg::Status::Ok) return false;
  bool ok = true;
  for (int i = 0; i < kValuesPerWriter; ++i) {
    ok = reg::SetValue(key, Numbered(prefix, i), reg::kTypeDword, reg::DwordBytes(static_cast<uint32_t>(i))) ==
             reg::Status::Ok &&
         ok;
  }
  reg::CloseKey(key);
  return ok;
}

// When this program is started as the second writer of the two-process test, it waits for the
// go signal (a file), writes its values and ends before any test runs.
int RunAsSecondWriter() {
  const char* go = std::getenv(kSecondWriterVariable);
  if (!go) return 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(go)) {
    if (std::chrono::steady_clock::now() > deadline) std::exit(3);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::exit(WriteRaceValues(L"second") ? 0 : 2);
}

[[maybe_unused]] const int kSecondWriter = RunAsSecondWriter();

struct OpenedKey {
  reg::Key key = nullptr;
  ~OpenedKey() {
    if (key) reg::CloseKey(key);
  }
};

std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
  std::vector<uint8_t> out;
  for (int b : list) out.push_back(static_cast<uint8_t>(b));
  return out;
}

TEST(RegistryStore, NamesIgnoreCaseButKeepTheirSpelling) {
  dw::test::ScopedConfigHome home;
  OpenedKey made;
  bool created = false;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Maker\\Ｔｏｏｌ", reg::kAllAccess, made.key, &created));
  EXPECT_TRUE(created);
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(made.key, L"Width", reg::kTypeDword, reg::DwordBytes(42)));
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(made.key, L"WIDTH", reg::kTypeDword, reg::DwordBytes(43)));

  OpenedKey again;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"SOFTWARE\\maker\\ｔｏｏｌ", reg::kAllAccess, again.key, &created));
  EXPECT_FALSE(created);
  std::vector<uint8_t> data;
  ASSERT_EQ(reg::Status::Ok, reg::QueryValue(again.key, L"width", nullptr, &data));
  EXPECT_EQ(reg::DwordBytes(43), data);
  std::wstring name;
  ASSERT_EQ(reg::Status::Ok, reg::EnumValue(again.key, 0, name, nullptr, nullptr));
  EXPECT_EQ(L"Width", name);  // the first spelling stays
  EXPECT_EQ(reg::Status::NoMoreItems, reg::EnumValue(again.key, 1, name, nullptr, nullptr));

  OpenedKey maker;
  ASSERT_EQ(reg::Status::Ok, reg::OpenKey(reg::CurrentUser(), L"software\\MAKER", reg::kRead, maker.key));
  ASSERT_EQ(reg::Status::Ok, reg::EnumKey(maker.key, 0, name));
  EXPECT_EQ(L"Ｔｏｏｌ", name);
}

TEST(RegistryStore, EnumerationOrderAndKeyInformation) {
  dw::test::ScopedConfigHome home;
  OpenedKey key;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Order", reg::kAllAccess, key.key));
  for (const wchar_t* sub : {L"beta", L"Alpha", L"gamma"}) {
    OpenedKey child;
    ASSERT_EQ(reg::Status::Ok, reg::CreateKey(key.key, sub, reg::kAllAccess, child.key));
  }
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"zeta", reg::kTypeString, reg::StringBytes(L"z")));
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"a😀", reg::kTypeBinary, Bytes({1, 2, 3, 4, 5})));

  std::vector<std::wstring> keys;
  std::wstring name;
  for (uint32_t i = 0; reg::EnumKey(key.key, i, name) == reg::Status::Ok; ++i) keys.push_back(name);
  EXPECT_EQ((std::vector<std::wstring>{L"Alpha", L"beta", L"gamma"}), keys);  // by name, ignoring case
  std::vector<std::wstring> values;
  for (uint32_t i = 0; reg::EnumValue(key.key, i, name, nullptr, nullptr) == reg::Status::Ok; ++i) values.push_back(name);
  EXPECT_EQ((std::vector<std::wstring>{L"zeta", L"a😀"}), values);  // as created

  reg::KeyInfo info;
  ASSERT_EQ(reg::Status::Ok, reg::QueryInfo(key.key, info));
  EXPECT_EQ(3u, info.subKeys);
  EXPECT_EQ(5u, info.maxSubKeyLength);
  EXPECT_EQ(2u, info.values);
  EXPECT_EQ(4u, info.maxValueNameLength);  // "zeta"; "a😀" is three UTF-16 units
  EXPECT_EQ(5u, info.maxValueDataLength);
}

TEST(RegistryStore, DeletionAndHandles) {
  dw::test::ScopedConfigHome home;
  OpenedKey key;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Del\\Leaf\\Deeper", reg::kAllAccess, key.key));
  OpenedKey del;
  ASSERT_EQ(reg::Status::Ok, reg::OpenKey(reg::CurrentUser(), L"Software\\Del", reg::kAllAccess, del.key));
  EXPECT_EQ(reg::Status::HasSubKeys, reg::DeleteKey(del.key, L"Leaf"));
  EXPECT_EQ(reg::Status::NotFound, reg::DeleteKey(del.key, L"Nothing"));
  EXPECT_EQ(reg::Status::NotFound, reg::DeleteValue(del.key, L"Nothing"));
  ASSERT_EQ(reg::Status::Ok, reg::DeleteTree(del.key, L"Leaf"));
  // The handle to the deleted key no longer reaches anything.
  EXPECT_EQ(reg::Status::NotFound, reg::SetValue(key.key, L"x", reg::kTypeDword, reg::DwordBytes(1)));
  OpenedKey gone;
  EXPECT_EQ(reg::Status::NotFound, reg::OpenKey(reg::CurrentUser(), L"Software\\Del\\Leaf", reg::kRead, gone.key));
  EXPECT_EQ(nullptr, gone.key);

  // The key of the installed software is always there and can't be deleted.
  OpenedKey software;
  EXPECT_EQ(reg::Status::Ok, reg::OpenKey(reg::LocalMachine(), L"software", reg::kRead, software.key));
  EXPECT_EQ(reg::Status::AccessDenied, reg::DeleteTree(reg::CurrentUser(), L"Software"));

  // Rights of the handle, closed and unknown handles.
  OpenedKey readOnly;
  ASSERT_EQ(reg::Status::Ok, reg::OpenKey(reg::CurrentUser(), L"Software\\Del", reg::kRead, readOnly.key));
  EXPECT_EQ(reg::Status::AccessDenied, reg::SetValue(readOnly.key, L"x", reg::kTypeDword, reg::DwordBytes(1)));
  EXPECT_EQ(reg::Status::AccessDenied, reg::CreateKey(readOnly.key, L"New", reg::kRead, gone.key));
  reg::Key closed = nullptr;
  ASSERT_EQ(reg::Status::Ok, reg::OpenKey(reg::CurrentUser(), L"Software", reg::kRead, closed));
  EXPECT_EQ(reg::Status::Ok, reg::CloseKey(closed));
  EXPECT_EQ(reg::Status::InvalidArgument, reg::CloseKey(closed));
  EXPECT_EQ(reg::Status::InvalidArgument, reg::CloseKey(nullptr));
  EXPECT_EQ(reg::Status::Ok, reg::CloseKey(reg::CurrentUser()));  // the roots stay open
  EXPECT_EQ(reg::Status::InvalidArgument,
            reg::OpenKey(reg::CurrentUser(), L"Software\\" + std::wstring(256, L'k'), reg::kRead, gone.key));
}

TEST(RegistryStore, CopyTreeIntoItsOwnSubKeyEnds) {
  dw::test::ScopedConfigHome home;
  OpenedKey source;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Src\\Sub", reg::kAllAccess, source.key));
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(source.key, L"v", reg::kTypeDword, reg::DwordBytes(7)));
  OpenedKey target;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Src\\Sub\\Copy", reg::kAllAccess, target.key));
  ASSERT_EQ(reg::Status::Ok, reg::CopyTree(reg::CurrentUser(), L"Software\\Src", target.key));
  OpenedKey copied;
  ASSERT_EQ(reg::Status::Ok,
            reg::OpenKey(reg::CurrentUser(), L"Software\\Src\\Sub\\Copy\\Sub", reg::kRead, copied.key));
  std::vector<uint8_t> data;
  ASSERT_EQ(reg::Status::Ok, reg::QueryValue(copied.key, L"v", nullptr, &data));
  EXPECT_EQ(reg::DwordBytes(7), data);
  EXPECT_EQ(reg::Status::NotFound, reg::CopyTree(reg::CurrentUser(), L"Software\\None", target.key));
}

// Every value survives the text file byte for byte, also forms that have no readable spelling.
TEST(RegistryFile, RoundTripKeepsEveryByte) {
  dw::test::ScopedConfigHome home;
  struct Case {
    std::wstring name;
    uint32_t type;
    std::vector<uint8_t> data;
  };
  const std::vector<Case> cases = {
      {L"text", reg::kTypeString, reg::StringBytes(L"C:\\Users\\\"quoted\"\n日本語 100%")},
      {L"empty text", reg::kTypeString, reg::StringBytes(L"")},
      {L"no terminator", reg::kTypeString, Bytes({0x41, 0})},
      {L"odd bytes", reg::kTypeString, Bytes({0x41, 0, 0})},
      {L"dword", reg::kTypeDword, reg::DwordBytes(0xDEADBEEF)},
      {L"short dword", reg::kTypeDword, Bytes({1, 2})},
      {L"qword", reg::kTypeQword, reg::QwordBytes(1099511627776ull)},
      {L"binary", reg::kTypeBinary, Bytes({0, 255, 16})},
      {L"empty binary", reg::kTypeBinary, {}},
      {L"multi", reg::kTypeMultiString, reg::MultiStringBytes(std::vector<std::wstring>{L"a", L"", L"b,\"c\""})},
      {L"no texts", reg::kTypeMultiString, {}},
      {L"lone NUL", reg::kTypeMultiString, Bytes({0, 0})},
      {L"expand", reg::kTypeExpandString, reg::StringBytes(L"%HOME%")},
      {L"name with \"quotes\", = and \\", reg::kTypeDword, reg::DwordBytes(1)},
      {L"", reg::kTypeString, reg::StringBytes(L"the default value")},
  };
  const std::wstring path = L"Software\\Odd %{names}\\[x] ]\\日本";
  {
    OpenedKey key;
    ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), path, reg::kAllAccess, key.key));
    for (const Case& c : cases) ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, c.name, c.type, c.data));
  }
  const std::string text = dw::test::ReadWholeFile(home.UserFile());
  EXPECT_EQ(0u, text.find("; DrainWright settings store, format 2\n"));
  const std::string end = "\n\n; end of the settings store\n";
  EXPECT_EQ(text.size() - end.size(), text.rfind(end));
  EXPECT_NE(std::string::npos, text.find("\"dword\"=dword:deadbeef\n")) << text;
  EXPECT_NE(std::string::npos, text.find("\"qword\"=qword:0000010000000000\n"));
  EXPECT_NE(std::string::npos, text.find("\"binary\"=hex:00,ff,10\n"));
  EXPECT_NE(std::string::npos, text.find("\"multi\"=multi:\"a\",\"\",\"b,\\\"c\\\"\"\n"));
  EXPECT_NE(std::string::npos, text.find("\"expand\"=hex(2):25,00,"));

  // Another process (here: the same one after the file moved) reads exactly the same values.
  const fs::path elsewhere = home.Dir() / "copy";
  fs::create_directories(elsewhere / "user");
  fs::copy_file(home.UserFile(), elsewhere / "user" / "registry.txt");
  setenv("DW_CONFIG_HOME", elsewhere.c_str(), 1);
  OpenedKey key;
  ASSERT_EQ(reg::Status::Ok, reg::OpenKey(reg::CurrentUser(), path, reg::kRead, key.key));
  for (const Case& c : cases) {
    uint32_t type = 0;
    std::vector<uint8_t> data;
    ASSERT_EQ(reg::Status::Ok, reg::QueryValue(key.key, c.name, &type, &data)) << c.name.size();
    EXPECT_EQ(c.type, type);
    EXPECT_EQ(c.data, data);
  }
  // Saving the same values again writes the same text.
  {
    OpenedKey writer;
    ASSERT_EQ(reg::Status::Ok, reg::OpenKey(reg::CurrentUser(), path, reg::kAllAccess, writer.key));
    ASSERT_EQ(reg::Status::Ok, reg::SetValue(writer.key, L"added", reg::kTypeDword, reg::DwordBytes(1)));
    ASSERT_EQ(reg::Status::Ok, reg::DeleteValue(writer.key, L"added"));
  }
  EXPECT_EQ(text, dw::test::ReadWholeFile(elsewhere / "user" / "registry.txt"));
}

// Another program may rewrite the file within one tick of the clock, at the same size and, as
// inodes are reused, under the same number: a stamp that did not move is no proof the file did
// not. The next write must start from the text on disk, not from the tree last read.
TEST(RegistryFile, AWriteKeepsAnOutsideChangeThatLeftTheStampAlone) {
  dw::test::ScopedConfigHome home;
  OpenedKey key;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Stamp", reg::kAllAccess, key.key));
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"first", reg::kTypeDword, reg::DwordBytes(0x11111111)));
  const std::string before = dw::test::ReadWholeFile(home.UserFile());
  const size_t at = before.find("dword:11111111");
  ASSERT_NE(std::string::npos, at);
  struct stat st {};
  ASSERT_EQ(0, ::stat(home.UserFile().c_str(), &st));
  std::string outside = before;
  outside.replace(at, 14, "dword:22222222");
  {
    // Rewritten in place (same inode, same size), then its time put back.
    FILE* file = std::fopen(home.UserFile().c_str(), "r+b");
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(outside.size(), std::fwrite(outside.data(), 1, outside.size(), file));
    std::fclose(file);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, home.UserFile().c_str(), times, 0));
  }
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"second", reg::kTypeDword, reg::DwordBytes(3)));
  std::vector<uint8_t> data;
  uint32_t type = 0;
  ASSERT_EQ(reg::Status::Ok, reg::QueryValue(key.key, L"first", &type, &data));
  EXPECT_EQ(reg::DwordBytes(0x22222222), data);
  EXPECT_NE(std::string::npos, dw::test::ReadWholeFile(home.UserFile()).find("dword:22222222"));
}

TEST(RegistryFile, SavesLeaveNoTemporaryOrLockFileAndKeepThePrivateMode) {
  dw::test::ScopedConfigHome home;
  OpenedKey key;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Saved", reg::kAllAccess, key.key));
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"n", reg::kTypeDword, reg::DwordBytes(static_cast<uint32_t>(i))));
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(home.UserFile().parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ((std::vector<std::string>{"registry.txt"}), names);  // nor the lock file
  struct stat st {};
  ASSERT_EQ(0, ::stat(home.UserFile().c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777u);
  EXPECT_EQ(home.UserFile(), reg::StoreFile(reg::Root::CurrentUser));
  EXPECT_EQ(home.MachineFile(), reg::StoreFile(reg::Root::LocalMachine));
}

// Values saved in one batch: none reaches the file before the batch ends, then all of them in one
// write; an inner batch joins the outer one; a value whose key is gone by then fails alone.
TEST(RegistryStore, BatchWritesItsValuesTogether) {
  dw::test::ScopedConfigHome home;
  OpenedKey key;
  OpenedKey gone;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Batch", reg::kAllAccess, key.key));
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Gone", reg::kAllAccess, gone.key));
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"before", reg::kTypeDword, reg::DwordBytes(1)));
  const std::string before = dw::test::ReadWholeFile(home.UserFile());
  {
    reg::WriteBatch batch;
    for (int i = 0; i < 200; ++i) {
      ASSERT_EQ(reg::Status::Ok,
                reg::SetValue(key.key, Numbered(L"v", i), reg::kTypeDword, reg::DwordBytes(static_cast<uint32_t>(i))));
    }
    ASSERT_EQ(reg::Status::Ok, reg::SetValue(gone.key, L"lost", reg::kTypeDword, reg::DwordBytes(9)));
    {
      reg::WriteBatch inner;
      ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"inner", reg::kTypeDword, reg::DwordBytes(7)));
      EXPECT_EQ(reg::Status::Ok, inner.Commit());
    }
    EXPECT_EQ(before, dw::test::ReadWholeFile(home.UserFile()));
    uint32_t type = 0;
    EXPECT_EQ(reg::Status::NotFound, reg::QueryValue(key.key, L"v0", &type, nullptr));
    ASSERT_EQ(reg::Status::Ok, reg::DeleteKey(reg::CurrentUser(), L"Software\\Gone"));
    EXPECT_EQ(reg::Status::NotFound, batch.Commit());
  }
  for (const std::wstring& name : {Numbered(L"v", 0), Numbered(L"v", 199), std::wstring(L"inner"), std::wstring(L"before")}) {
    std::vector<uint8_t> data;
    EXPECT_EQ(reg::Status::Ok, reg::QueryValue(key.key, name, nullptr, &data)) << name.size();
  }
  const std::string after = dw::test::ReadWholeFile(home.UserFile());
  EXPECT_EQ(std::string::npos, after.find("lost"));
  EXPECT_EQ(std::string::npos, after.find("Gone"));
}

// A batch of thousands of values into one key (a grid dialog's rows): each name, in whatever
// case, changes the one value the key holds of it, and a new one comes after the others.
TEST(RegistryStore, ABatchOfManyValuesFindsEachOfThemByName) {
  dw::test::ScopedConfigHome home;
  OpenedKey key;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Rows", reg::kAllAccess, key.key));
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"Kept", reg::kTypeDword, reg::DwordBytes(1)));
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"Row5", reg::kTypeDword, reg::DwordBytes(1)));
  {
    reg::WriteBatch batch;
    for (int i = 0; i < 3000; ++i)
      ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, Numbered(L"Row", i), reg::kTypeDword,
                                               reg::DwordBytes(static_cast<uint32_t>(i))));
    ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"ROW7", reg::kTypeDword, reg::DwordBytes(70)));
    ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"row2999", reg::kTypeDword, reg::DwordBytes(29990)));
  }
  std::vector<std::wstring> names;
  for (uint32_t index = 0;; ++index) {
    std::wstring name;
    if (reg::EnumValue(key.key, index, name, nullptr, nullptr) != reg::Status::Ok) break;
    names.push_back(name);
  }
  ASSERT_EQ(3001u, names.size());  // "Row5" written once more, no second value of any name
  EXPECT_EQ(L"Kept", names[0]);
  EXPECT_EQ(L"Row5", names[1]);
  EXPECT_EQ(Numbered(L"Row", 0), names[2]);
  EXPECT_EQ(Numbered(L"Row", 2999), names.back());
  const auto dword = [&](const std::wstring& name) {
    std::vector<uint8_t> data;
    if (reg::QueryValue(key.key, name, nullptr, &data) != reg::Status::Ok || data.size() != 4) return -1;
    return static_cast<int>(data[0] | data[1] << 8 | data[2] << 16);
  };
  EXPECT_EQ(5, dword(L"Row5"));
  EXPECT_EQ(70, dword(Numbered(L"Row", 7)));
  EXPECT_EQ(29990, dword(Numbered(L"Row", 2999)));
  EXPECT_EQ(1, dword(L"Kept"));
}

// A key very many levels deep, as a damaged or hostile file may hold one: it reads, its parents are
// not written again each with its full path (each key once), and the tree is released without
// running out of stack.
TEST(RegistryFile, KeysManyLevelsDeepAreWrittenOnceAndReleased) {
  for (const int depth : {1000, 100000}) {
    SCOPED_TRACE(depth);
    dw::test::ScopedConfigHome home;
    std::string path;
    for (int i = 0; i < depth; ++i) path += i == 0 ? "level" : "\\level";
    dw::test::WriteWholeFile(home.UserFile(), "; DrainWright settings store, format 2\n[" + path +
                                                  "]\n\"v\"=dword:00000001\n; end of the settings store\n");
    const size_t size = dw::test::ReadWholeFile(home.UserFile()).size();
    {
      OpenedKey other;
      ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Other", reg::kAllAccess, other.key));
      ASSERT_EQ(reg::Status::Ok, reg::SetValue(other.key, L"n", reg::kTypeDword, reg::DwordBytes(2)));
    }
    const std::string text = dw::test::ReadWholeFile(home.UserFile());
    EXPECT_NE(std::string::npos, text.find("[" + path + "]\n\"v\"=dword:00000001\n"));
    EXPECT_LT(text.size(), size + 200);
    OpenedKey deepest;
    std::wstring wide(path.begin(), path.end());
    EXPECT_EQ(reg::Status::Ok, reg::OpenKey(reg::CurrentUser(), wide, reg::kRead, deepest.key));
  }
}

std::vector<reg::Problem> g_problems;
void RecordProblem(const reg::Problem& problem) { g_problems.push_back(problem); }

// A damaged file is reported once, every operation fails, and nothing is written over it.
TEST(RegistryFile, DamagedFileIsReportedAndNeverOverwritten) {
  dw::test::ScopedConfigHome home;
  const std::string damaged =
      "; DrainWright settings store, format 1\n"
      "\n"
      "[Software\\Maker]\n"
      "\"Width\"=dword:0000002a\n"
      "\"Height\"=dword:00zz\n"
      "\"Name\"=sz:\"kept\"\n";
  dw::test::WriteWholeFile(home.UserFile(), damaged);
  g_problems.clear();
  std::optional<reg::ProblemHandlerScope> recording(std::in_place, &RecordProblem);

  OpenedKey key;
  EXPECT_EQ(reg::Status::Damaged, reg::OpenKey(reg::CurrentUser(), L"Software\\Maker", reg::kAllAccess, key.key));
  EXPECT_EQ(reg::Status::Damaged, reg::CreateKey(reg::CurrentUser(), L"Software\\Other", reg::kAllAccess, key.key));
  EXPECT_EQ(reg::Status::Damaged, reg::SetValue(reg::CurrentUser(), L"x", reg::kTypeDword, reg::DwordBytes(1)));
  EXPECT_EQ(damaged, dw::test::ReadWholeFile(home.UserFile()));
  ASSERT_EQ(1u, g_problems.size());
  EXPECT_EQ(home.UserFile(), g_problems[0].file);
  EXPECT_EQ(5, g_problems[0].line);

  // Other kinds of damage: wrong first line, a value before any key, a repeated value.
  const std::pair<std::string, int32_t> more[] = {
      {"[Software]\n", 1},
      {"; DrainWright settings store, format 1\n\"a\"=dword:00000001\n", 2},
      {"; DrainWright settings store, format 1\n[A]\n\"a\"=dword:00000001\n\"A\"=dword:00000002\n", 4},
      {"; DrainWright settings store, format 1\n[A\\\\B]\n", 2},
      {"; DrainWright settings store, format 1\n[A]\n\"a\"=sz:\"open\n", 3},
      {"; DrainWright settings store, format 1\n[A]\n\"a\"=multi:\"x\"\"y\"\n", 3},
  };
  for (const auto& [text, line] : more) {
    g_problems.clear();
    dw::test::WriteWholeFile(home.UserFile(), text);
    EXPECT_EQ(reg::Status::Damaged, reg::OpenKey(reg::CurrentUser(), L"Software", reg::kRead, key.key)) << text;
    ASSERT_EQ(1u, g_problems.size()) << text;
    EXPECT_EQ(line, g_problems[0].line) << text;
  }
  recording.reset();

  // Once the file is removed the store starts empty again.
  fs::remove(home.UserFile());
  EXPECT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Other", reg::kAllAccess, key.key));
}

// A file that lost its end is damaged even where what is left still reads: it is reported once
// and left as it is, and no change is saved over it. A missing file is an empty root; a file of
// the earlier format, which had no end line, still reads and gets one at the next change.
TEST(RegistryFile, IncompleteFilesAreDamagedAndLeftAlone) {
  dw::test::ScopedConfigHome home;
  {
    OpenedKey key;
    ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), L"Software\\Maker", reg::kAllAccess, key.key));
    ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"Name", reg::kTypeString, reg::StringBytes(L"a long name")));
    ASSERT_EQ(reg::Status::Ok, reg::SetValue(key.key, L"Bytes", reg::kTypeBinary, Bytes({1, 2, 3, 4})));
  }
  const std::string whole = dw::test::ReadWholeFile(home.UserFile());
  const size_t name = whole.find("a long name");
  const size_t bytes = whole.find("01,02,03,04");
  ASSERT_NE(std::string::npos, name);
  ASSERT_NE(std::string::npos, bytes);
  const auto lineOf = [&](size_t at) {
    return static_cast<int32_t>(std::count(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1);
  };

  const struct {
    const char* name;
    std::string text;
    int32_t line;  // 0: the file as a whole
  } cases[] = {
      {"cut inside a text value", whole.substr(0, name + 4), lineOf(name)},
      {"cut inside a byte list (what is left still reads)", whole.substr(0, bytes + 5), 0},
      {"cut after a whole line", whole.substr(0, whole.find('\n', bytes) + 1), 0},
      {"zero length", "", 0},
      {"text after the end line", whole + "[Software\\Later]\n", lineOf(whole.size())},
  };
  const reg::ProblemHandler previous = reg::SetProblemHandler(&RecordProblem);
  for (const auto& c : cases) {
    g_problems.clear();
    dw::test::WriteWholeFile(home.UserFile(), c.text);
    OpenedKey key;
    EXPECT_EQ(reg::Status::Damaged, reg::OpenKey(reg::CurrentUser(), L"Software\\Maker", reg::kRead, key.key))
        << c.name;
    EXPECT_EQ(reg::Status::Damaged, reg::SetValue(reg::CurrentUser(), L"x", reg::kTypeDword, reg::DwordBytes(1)))
        << c.name;
    EXPECT_EQ(reg::Status::Damaged, reg::DeleteTree(reg::CurrentUser(), L"Software\\Maker")) << c.name;
    EXPECT_EQ(c.text, dw::test::ReadWholeFile(home.UserFile())) << c.name;
    ASSERT_EQ(1u, g_problems.size()) << c.name;
    EXPECT_EQ(c.line, g_problems[0].line) << c.name;
  }
  reg::SetProblemHandler(previous);

  fs::remove(home.UserFile());
  {
    OpenedKey key;
    EXPECT_EQ(reg::Status::NotFound, reg::OpenKey(reg::CurrentUser(), L"Software\\Maker", reg::kRead, key.key));
    EXPECT_EQ(reg::Status::Ok, reg::OpenKey(reg::CurrentUser(), L"Software", reg::kRead, key.key));
  }

  dw::test::WriteWholeFile(home.UserFile(),
                           "; DrainWright settings store, format 1\n\n[Software\\Old]\n\"n\"=dword:00000007\n");
  OpenedKey old;
  ASSERT_EQ(reg::Status::Ok, reg::OpenKey(reg::CurrentUser(), L"Software\\Old", reg::kAllAccess, old.key));
  std::vector<uint8_t> data;
  ASSERT_EQ(reg::Status::Ok, reg::QueryValue(old.key, L"n", nullptr, &data));
  EXPECT_EQ(reg::DwordBytes(7), data);
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(old.key, L"m", reg::kTypeDword, reg::DwordBytes(8)));
  EXPECT_EQ("; DrainWright settings store, format 2\n\n[Software\\Old]\n\"n\"=dword:00000007\n"
            "\"m\"=dword:00000008\n\n; end of the settings store\n",
            dw::test::ReadWholeFile(home.UserFile()));
}

// The handler hook is never empty: a scope installs one and puts the one before back, and
// removing every handler leaves the default in force.
TEST(RegistryFile, ProblemHandlerHookIsNeverEmpty) {
  const reg::ProblemHandler before = reg::GetProblemHandler();
  ASSERT_NE(nullptr, before);
  {
    reg::ProblemHandlerScope scope(&RecordProblem);
    EXPECT_EQ(&RecordProblem, reg::GetProblemHandler());
  }
  EXPECT_EQ(before, reg::GetProblemHandler());
  const reg::ProblemHandler installed = reg::SetProblemHandler(nullptr);
  EXPECT_EQ(before, installed);
  EXPECT_NE(nullptr, reg::GetProblemHandler());
  EXPECT_NE(nullptr, reg::SetProblemHandler(installed));
  EXPECT_EQ(before, reg::GetProblemHandler());
}

// Two programs write different values under one key at the same moment; every value of both
// is there afterwards, and no lock file.
TEST(RegistryProcesses, TwoWritersAtOnceLoseNothing) {
  dw::test::ScopedConfigHome home;
  const fs::path go = home.Dir() / "go";
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(kSecondWriterVariable) + "=" + go.string());
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string filter = "--gtest_filter=-*";
  char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(0, posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()));

  dw::test::WriteWholeFile(go, "go");
  EXPECT_TRUE(WriteRaceValues(L"first"));
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));

  OpenedKey key;
  ASSERT_EQ(reg::Status::Ok, reg::OpenKey(reg::CurrentUser(), L"Software\\Race", reg::kRead, key.key));
  reg::KeyInfo info;
  ASSERT_EQ(reg::Status::Ok, reg::QueryInfo(key.key, info));
  EXPECT_EQ(2u * kValuesPerWriter, info.values);
  for (const wchar_t* prefix : {L"first", L"second"}) {
    for (int i = 0; i < kValuesPerWriter; ++i) {
      std::vector<uint8_t> data;
      ASSERT_EQ(reg::Status::Ok, reg::QueryValue(key.key, Numbered(prefix, i), nullptr, &data)) << Numbered(prefix, i).size();
      EXPECT_EQ(reg::DwordBytes(static_cast<uint32_t>(i)), data);
    }
  }
  // Each writer deleted the lock file it held; none is left beside the settings.
  EXPECT_FALSE(fs::exists(home.UserFile().string() + ".lock"));
}

}  // namespace
