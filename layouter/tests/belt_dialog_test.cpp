// The bands dialog and the band option base without a window: the compare-then-write within
// 1e-5, the list of segment-data item numbers, the row the dialog reopens on, and one run of
// the bands setup command from the document to a saved format that xmllint reads.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/files/path_text.h"
#include "layouter/model/belt_dialog_model.h"
#include "layouter/model/format_document.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/setup_commands.h"
#include "layouter_fixture.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;

int RunShell(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BeltOptionBase, ItemNumbersShowInTextOrderAndOkCountsTheReorderingAsAChange) {
  CHxDrawbeltdat band;
  band.SetDbdkdin(1);
  band.SetDbdkdgrnum(L"3;12;2");
  ly::CBeltOptionBlankValues values;
  values.ReadBelt(band);
  EXPECT_EQ(values.itemNumbers, (std::vector<std::wstring>{L"12", L"2", L"3"}));
  // Cancel asks (check only) and writes nothing; OK writes the new order.
  EXPECT_TRUE(values.WriteBelt(band, true));
  EXPECT_EQ(band.GetDbdkdgrnum(), L"3;12;2");
  EXPECT_TRUE(values.WriteBelt(band, false));
  EXPECT_EQ(band.GetDbdkdgrnum(), L"12;2;3");
  // Read again in text order: nothing differs.
  values.ReadBelt(band);
  EXPECT_FALSE(values.WriteBelt(band, true));
  EXPECT_FALSE(values.WriteBelt(band, false));
}

TEST(BeltOptionBase, AddingItemNumbers) {
  ly::CBeltOptionCommon0Values values;
  values.itemNumbers = {L"12"};
  const struct {
    const wchar_t* typed;
    ly::BeltItemAdd result;
  } cases[] = {{L"1", ly::BeltItemAdd::Added},        {L"12", ly::BeltItemAdd::AlreadyListed},
               {L"5abc", ly::BeltItemAdd::Refused},    {L"0", ly::BeltItemAdd::Refused},
               {L"abc", ly::BeltItemAdd::Refused},     {L" -3", ly::BeltItemAdd::Refused},
               {L"1,5", ly::BeltItemAdd::Refused},     {L"1.5", ly::BeltItemAdd::Refused},
               {L"\uFF11\uFF12", ly::BeltItemAdd::AlreadyListed},
               {L" 7", ly::BeltItemAdd::Added},        {L"\uFF15", ly::BeltItemAdd::Added}};
  for (const auto& c : cases) EXPECT_EQ(values.AddItem(c.typed), c.result) << std::wstring(c.typed).size();
  // The list holds the plain digits of what was typed: a comma never splits one into two.
  EXPECT_EQ(values.itemNumbers, (std::vector<std::wstring>{L"1", L"12", L"5", L"7"}));
  EXPECT_EQ(values.JoinedItems(), L"1;12;5;7");
  // Deleting selects the entry now at the same place, or the last one.
  EXPECT_EQ(values.DeleteItem(1), 1);
  EXPECT_EQ(values.DeleteItem(2), 1);
  EXPECT_EQ(values.DeleteItem(9), -1);
  ly::test::ReadShippedDefaults();
  dw::test::CEnglishScope english;
  EXPECT_EQ(ly::LoadLayouterString(ly::IDS_INPUT_ONE_OR_MORE), L"Please input 1 or more.");
}

TEST(BeltOptionBase, TheBlankBandComparesItsTruthValuesAsTruthValues) {
  CHxDrawbeltdat band;
  band.SetDbdgcin(5);
  band.SetDbdmmin(0);
  ly::CBeltOptionBlankValues values;
  values.ReadBelt(band);
  EXPECT_TRUE(values.changePoint);
  EXPECT_FALSE(values.WriteBelt(band, true));
  values.intermediateManholes = true;
  EXPECT_TRUE(values.WriteBelt(band, true));
  EXPECT_EQ(band.GetDbdmmin(), 0);
  EXPECT_TRUE(values.WriteBelt(band, false));
  EXPECT_EQ(band.GetDbdmmin(), 1);
  EXPECT_EQ(band.GetDbdgcin(), 5);
}

TEST(BeltsDialog, ValuesWithinOneHundredThousandthOfAMillimetreCountUnchanged) {
  CHxDrawFormdat format;
  format.SetBeltbgap(10.0);
  format.SetBeltarwleng(5.0);
  ly::BeltFormFields fields;
  fields.Read(format);
  fields.bottomMargin = 10.0 + 0.9e-5;
  EXPECT_FALSE(fields.Write(format, false));
  EXPECT_EQ(format.GetBeltbgap(), 10.0);
  fields.bottomMargin = 10.00002;
  fields.arrowLength = -4.0;
  EXPECT_TRUE(fields.Write(format, true));
  EXPECT_EQ(format.GetBeltbgap(), 10.0);
  EXPECT_TRUE(fields.Write(format, false));
  EXPECT_DOUBLE_EQ(format.GetBeltbgap(), 10.00002);
  EXPECT_EQ(format.GetBeltarwleng(), -4.0);
  // The arrow takes any number; the margins 0..1000.
  EXPECT_EQ(fields.FirstOutOfRange(), 0u);
  fields.rightMargin = 1000.5;
  EXPECT_EQ(fields.FirstOutOfRange(), 10497u);
  fields.twoRows = !format.GetProfiledouble();
  fields.rightMargin = 0;
  EXPECT_TRUE(fields.Write(format, false));
  EXPECT_EQ(format.GetProfiledouble(), fields.twoRows);
}

class BeltsSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    ly::test::ReadShippedDefaults();
    ASSERT_TRUE(doc.NewFormat());
    doc.SetModifiedFlag(false);
    ly::BeltDialogLastRow() = 0;
  }
  void TearDown() override { ly::UnregisterSetupDialog(ly::ID_VERTICAL_BANDS); }
  dw::IdList BandIds() {
    dw::IdList ids;
    doc.GetDrawbeltdatIdList(ids, false);
    return ids;
  }
  ly::CFormatDocument doc;
  std::function<void(const std::wstring&)> report = [](const std::wstring&) {};
};

// The bands dialog as the command runs it, with the test's edits between opening and closing.
class CSessionDialog : public ly::ISetupDialog {
 public:
  CSessionDialog(std::function<void(ly::CBeltsDialogSession&)> edit, bool ok, bool* sawEditable)
      : m_edit(std::move(edit)), m_ok(ok), m_sawEditable(sawEditable) {}
  bool Run(ly::SetupCopies& copies) override {
    m_session.Begin(copies);
    if (m_sawEditable) *m_sawEditable = m_session.CanEditSimple() || m_session.CanEditDisplayFormat();
    if (m_edit) m_edit(m_session);
    m_edited = m_ok ? m_session.Ok(copies) : m_session.Cancel(copies);
    return m_ok;
  }
  bool IsEdit() const override { return m_edited; }

 private:
  std::function<void(ly::CBeltsDialogSession&)> m_edit;
  bool m_ok;
  bool* m_sawEditable;
  bool m_edited = false;
  ly::CBeltsDialogSession m_session;
};

void RegisterSession(std::function<void(ly::CBeltsDialogSession&)> edit, bool ok = true, bool* sawEditable = nullptr) {
  ly::RegisterSetupDialog(ly::ID_VERTICAL_BANDS,
                          [=] { return std::make_unique<CSessionDialog>(edit, ok, sawEditable); });
}

TEST_F(BeltsSetup, NoBandsDisablesEditAndDataViewStyleAndOkWithoutAChangeWritesNothing) {
  for (int32_t id : BandIds()) ASSERT_TRUE(doc.DeleteDrawbeltdatObject(id));
  doc.SetModifiedFlag(false);
  bool sawEditable = true;
  RegisterSession({}, true, &sawEditable);
  EXPECT_FALSE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_BANDS, report));
  EXPECT_FALSE(sawEditable);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(BeltsSetup, OkWithoutAChangeLeavesTheDocumentAndReopeningStartsOnTheLastRow) {
  ASSERT_GT(doc.CreateDrawbeltdat(doc.BandDefaults()), 0u);
  ASSERT_GT(doc.CreateDrawbeltdat(doc.BandDefaults()), 0u);
  ASSERT_GT(doc.CreateDrawbeltdat(doc.BandDefaults()), 0u);
  doc.SetModifiedFlag(false);
  int32_t opened = -1;
  RegisterSession([&](ly::CBeltsDialogSession& s) {
    opened = s.currentRow;
    s.currentRow = 2;
  });
  EXPECT_FALSE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_BANDS, report));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(opened, 0);
  // Cancel keeps the row too.
  RegisterSession([&](ly::CBeltsDialogSession& s) { opened = s.currentRow; }, false);
  EXPECT_FALSE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_BANDS, report));
  EXPECT_EQ(opened, 2);
}

TEST_F(BeltsSetup, RowsChangedThroughTheCommandAreSavedAsWellFormedXml) {
  const dw::IdList before = BandIds();
  RegisterSession([](ly::CBeltsDialogSession& s) {
    ly::CBeltGridModel& grid = s.Grid();
    const int32_t added = grid.AppendRow();
    grid.SetKindPosition(added, 29);
    grid.SetTitle(added, L"斜距離 <&> \"x\"");
    const int32_t gone = grid.AppendRow();
    grid.DeleteRows({gone});
    if (grid.RowCount() > 1) grid.DeleteRows({0});
    s.Fields().bottomMargin += 1.5;
  });
  ASSERT_TRUE(ly::RunSetupCommand(doc, ly::ID_VERTICAL_BANDS, report));
  EXPECT_TRUE(doc.IsModified());
  const dw::IdList after = BandIds();
  EXPECT_EQ(after.size(), before.size() > 1 ? before.size() : before.size() + 1);
  bool found = false;
  for (int32_t id : after) {
    CHxDrawbeltdat band(doc.GetDrawbeltdatObjectOriginal(id));
    if (band.GetDbdtltext() != L"斜距離 <&> \"x\"") continue;
    found = true;
    EXPECT_EQ(band.GetDbdtype(), 42);
    EXPECT_TRUE(band.GetDbddtcline());
  }
  EXPECT_TRUE(found);

  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path file = dir / "bands.hxd";
  std::wstring message;
  ASSERT_TRUE(doc.SaveFormat(dw::TextFromPath(file), false, message)) << std::string(message.begin(), message.end());
  std::string output;
  EXPECT_EQ(RunShell("iconv -f CP932 -t UTF-8 '" + file.string() + "' | sed '1s/SHIFT-JIS/UTF-8/' | xmllint --noout -",
                     output),
            0)
      << output;
  ly::CFormatDocument back;
  ASSERT_TRUE(back.ReadFormatFile(dw::TextFromPath(file), message));
  dw::IdList reread;
  back.GetDrawbeltdatIdList(reread, false);
  EXPECT_EQ(reread.size(), after.size());
}

}  // namespace
