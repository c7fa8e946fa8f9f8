// What the conversion-file import keeps, the conversion export and the project writer write as
// numbers a reader takes back: each seed of the conversion reader's fuzz corpus (a parameter
// set, a NUL, the file) and the hostile records of these tests are imported, exported with the
// same set and saved as a project in both encodings. No output holds "inf" or "nan".
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "tabular/convert.h"
#include "test_support/store/written_numbers.h"

namespace dw::test {
namespace {

namespace fs = std::filesystem;

// The source tree: three folders above this folder's data folder (which need not exist).
const fs::path kSourceRoot = fs::path(DW_TEST_DATA).parent_path().parent_path().parent_path();

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::wstring TextOf(const std::string& bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
    return platform::text::FromUtf16Le(std::string_view(bytes).substr(2));
  return platform::text::FromCp932(bytes);
}

class CDefaultAnswers : public CHeadlessUserInterface {
 public:
  MsgResult MessageBox(const std::wstring&, const std::wstring&, MsgButtons, MsgIcon, MsgResult answer) override {
    return answer;
  }
};

class ConversionWrittenNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    m_out = fs::path(DW_TEST_OUT) / "written_numbers";
    fs::create_directories(m_out);
    auto* defaults = new CObDefManager;
    for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
      defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
    m_owner.ReSetDefManager(defaults);
  }
  void TearDown() override {
    m_owner.ReSetDefManager(new CObDefManager);
    platform::ini::ClearProfileCache();
  }

  // Imports the records with set 1 of the parameters into a new web, exports the web with the
  // same set and saves the store: what each output holds that is a word for no number.
  std::vector<std::string> ImportAndWrite(const std::string& set, const std::string& records, const std::string& what) {
    std::vector<std::string> found;
    const fs::path ini = m_out / "convert.ini";
    std::ofstream(ini, std::ios::binary | std::ios::trunc) << set;
    platform::ini::ClearProfileCache();
    CUserInterfaceScope scope(m_answers);
    CObjectManager store;
    store.CreateProject({});
    const CWeb* web = store.CreateWeb(0, {CKeyValue(L"webname", L"W")});
    tabular::CConvert convert;
    convert.m_strIniPath = TextFromPath(ini);
    convert.m_nSetNumber = 1;
    convert.m_nWebId = ObjectIdOf(*web);
    convert.m_pStore = &store;
    if (convert.ReadSet() == 0) return found;
    tabular::CLineReader reader(records);
    const bool imported = convert.ImportRecords(reader);
    ++m_imported;
    if (imported) {
      tabular::CConvert exporter;
      exporter.m_strIniPath = TextFromPath(ini);
      exporter.m_nSetNumber = 1;
      exporter.m_nWebId = ObjectIdOf(*web);
      exporter.m_pStore = &store;
      if (exporter.ReadSet() != 0 && exporter.BuildExport(0, false) != 0) {
        const std::string at = WordForNoNumber(TextOf(exporter.Output()));
        if (!at.empty()) found.push_back(what + " exported, " + at);
      }
    }
    for (const char* name : {"project.hxp", "project.hxpx"}) {
      const fs::path file = m_out / name;
      std::wstring error;
      if (!SavePipeDataFile(store, TextFromPath(file), fs::path(name).extension() == ".hxpx" ? 16 : 13, error)) {
        found.push_back(what + ": not saved as " + name);
        continue;
      }
      const std::string at = WordForNoNumber(TextOf(Bytes(file)));
      if (!at.empty()) found.push_back(what + " saved as " + name + ", " + at);
    }
    return found;
  }

  CObjectManager m_owner;
  CDefaultAnswers m_answers;
  fs::path m_out;
  int m_imported = 0;
};

TEST_F(ConversionWrittenNumbers, SeedsAndHostileRecordsWriteNoWordForANumber) {
  std::vector<std::pair<std::string, std::string>> inputs;  // name, parameters NUL records
  std::vector<fs::path> seeds;
  for (const auto& entry : fs::directory_iterator(kSourceRoot / "tools" / "fuzz" / "corpus" / "conversion_file"))
    seeds.push_back(entry.path());
  std::sort(seeds.begin(), seeds.end());
  for (const fs::path& seed : seeds) inputs.emplace_back(seed.filename().string(), Bytes(seed));
  // A span of CSV records whose length, levels and inverts are no finite numbers.
  const std::string set = "[C1]\nFormat=1\nFields=500,1,8,9,45,86,87,51,52\nCols=2,10,8,8,8.2,8.3,8.3,8.3,8.3\n";
  for (const char* values : {"1e999,inf,nan,-1e999", "0x1p99999,INF,NaN,-inf"})
    inputs.emplace_back(std::string("hostile ") + values,
                        set + std::string(1, '\0') + "0,1,A1,A2,10.5," + values + "\r\n1,,A2,End,0\r\n");
  for (const auto& [name, bytes] : inputs) {
    const std::size_t nul = bytes.find('\0');
    ASSERT_NE(nul, std::string::npos) << name;
    for (const std::string& found : ImportAndWrite(bytes.substr(0, nul), bytes.substr(nul + 1), name))
      ADD_FAILURE() << found;
  }
  EXPECT_EQ(m_imported, static_cast<int>(inputs.size()));
}

}  // namespace
}  // namespace dw::test
