#pragma once
// The export writers' tests: a store with a project and one web built record by record, a
// scripted user interface that records the boxes shown, and a reader that splits a written
// file into its lines and fields.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/tests/store_fixture.h"
#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"

extern char** environ;

namespace dw::test {

// One line of a written file and its comma-separated fields (nothing is quoted in these files).
struct CsvRow {
  std::wstring text;
  std::vector<std::wstring> fields;
  std::wstring Code() const { return fields.empty() ? std::wstring() : fields.front(); }
};

// The lines of a code page 932 file; every line must end in CR LF.
inline std::vector<CsvRow> ReadCsvRows(const std::filesystem::path& file) {
  const std::wstring text = platform::text::FromCp932(ReadWholeFile(file));
  std::vector<CsvRow> rows;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find(L"\r\n", start);
    EXPECT_NE(end, std::wstring::npos) << "a line without CR LF in " << file;
    if (end == std::wstring::npos) break;
    CsvRow row;
    row.text = text.substr(start, end - start);
    size_t from = 0;
    for (;;) {
      const size_t comma = row.text.find(L',', from);
      row.fields.push_back(row.text.substr(from, comma == std::wstring::npos ? std::wstring::npos : comma - from));
      if (comma == std::wstring::npos) break;
      from = comma + 1;
    }
    rows.push_back(std::move(row));
    start = end + 2;
  }
  return rows;
}

// The rows with that record code.
inline std::vector<CsvRow> RowsOf(const std::vector<CsvRow>& rows, const std::wstring& code) {
  std::vector<CsvRow> out;
  for (const CsvRow& r : rows)
    if (r.Code() == code) out.push_back(r);
  return out;
}

// Runs crudini with the arguments (no shell), its standard input read from the file when one
// is given; its exit status.
inline int RunCrudini(const std::vector<std::string>& arguments, const std::filesystem::path& input = {}) {
  std::vector<std::string> all{"crudini"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "crudini", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A store with a project and a web of the given disposal type, English messages, and the
// scripted user interface installed.
class CsvStoreTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    SetUiLanguage(Language::English);
    store.CreateProject(KeyValueArray{CKeyValue(L"prjname", L"P"), CKeyValue(L"cityname", L"C"),
                                      CKeyValue(L"company", L"Co")});
    web = IdOf(store.CreateWeb(disposalType, KeyValueArray{CKeyValue(L"webname", L"7")}));
    out = ScratchFolder(DW_TEST_OUT);
  }

  std::wstring OutFile(const char* name) const { return TextFromPath(out / name); }

  int32_t Node(const wchar_t* manholeNumber = L"") {
    return IdOf(store.CreateNode(KeyValueArray{CKeyValue(L"mholeno", manholeNumber)}));
  }
  int32_t Route(const wchar_t* number, int32_t connect = 0) {
    return IdOf(store.CreateRoute(web, connect, KeyValueArray{CKeyValue(L"routenum", number)}));
  }
  // Spans of the lengths down a chain of nodes numbered from 1, starting at the given node (a
  // new one when 0); their ids. The nodes' manhole numbers are their places in the chain.
  std::vector<int32_t> Spans(int32_t route, std::initializer_list<double> lengths, int32_t top = 0) {
    std::vector<int32_t> ids;
    int32_t upper = top != 0 ? top : Node(L"1");
    int32_t no = 1;
    for (double length : lengths) {
      const int32_t lower = Node(std::to_wstring(no + 1).c_str());
      ids.push_back(IdOf(store.CreateSpanNoarea(
          upper, lower, route,
          KeyValueArray{CKeyValue(L"splength", FormatW(L"%.1f", length)), CKeyValue(L"spno", std::to_wstring(no))})));
      ++no;
      upper = lower;
    }
    return ids;
  }
  std::vector<std::wstring> Shown() const {
    std::vector<std::wstring> texts;
    for (const auto& s : ui.shownMessages) texts.push_back(s.text);
    return texts;
  }

  int32_t disposalType = 1;
  int32_t web = 0;
  std::filesystem::path out;
  CScriptedUserInterface ui;
  CUserInterfaceScope uiScope{ui};
};

}  // namespace dw::test
