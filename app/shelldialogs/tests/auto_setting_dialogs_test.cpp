// The automatic range-data settings: the Auto Setting File written and read back (sections
// beyond AKMax left alone, settings that exist refused per section), and the list, setting and
// run dialogs as windows: refusals that show the setting dialog again, edits of the rule set,
// Run, the question before a group is overwritten, and screenshots in both languages.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/autosettings/auto_setting_dialogs.h"
#include "app/autosettings/auto_setting_rules_dialog.h"
#include "app/autosettings/model/auto_setting_file.h"
#include "widgets/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/shelldialogs/range_name_dialog.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "platform/ini/profile.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
using dw::FormatW;
using dw::test::ClickId;
using dw::test::Pump;
using dw::test::SetText;

// Acts on every showing of a modal dialog of type T, one action per showing, in turn.
template <typename T>
class EachShowing : public wxTimer {
 public:
  // The ticks come from the event loop of the modal dialog itself, which blocks the code that
  // opened it. The object must therefore exist before the click that opens the dialog and live
  // until that click returns.
  explicit EachShowing(std::deque<std::function<void(T*)>> acts) : m_acts(std::move(acts)) { Start(20); }
  ~EachShowing() override { Stop(); }
  // Zero after the opening click has returned means that each expected showing took place. Acts
  // still left mean that the dialog was shown less often than planned.
  std::size_t Left() const { return m_acts.size(); }
  // One tick runs at most one act and then returns, because an act may close the dialog and so
  // change the window list this loop is walking.
  void Notify() override {
    for (wxWindow* w : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<T*>(w);
      // Other top-level windows, such as the list dialog underneath, are passed over, and so is a
      // T that is not in its modal loop.
      if (!dialog || !dialog->IsModal()) continue;
      // The surplus dialog is ended as cancelled, so that the test fails here instead of hanging
      // in a modal loop nobody answers.
      if (m_acts.empty()) {
        ADD_FAILURE() << "a showing more than the test expected";
        dialog->EndModal(wxID_CANCEL);
        return;
      }
      // The act leaves the queue before it runs. It may open a modal loop of its own, in which
      // this timer ticks again, and an act still at the front would then run twice.
      auto act = std::move(m_acts.front());
      m_acts.pop_front();
      act(dialog);
      return;
    }
  }

 private:
  std::deque<std::function<void(T*)>> m_acts;
};

// Adds one rule with order 1, lower limit mode 1 and base number 1, and returns a pointer to the
// record now held by the data, so callers can chain SetOrder(2). The id carries the state:
// positive for a stored rule, 0 for one not stored yet, negative for a stored rule marked deleted.
CHxRetainAutoRec* AddRule(CHxRetainAutoData& data, int32_t id, const wchar_t* name, int32_t mode, double low = 0,
                          double high = 0, const wchar_t* text = L"", const wchar_t* pipeClass = L"") {
  auto rule = std::make_unique<CHxRetainAutoRec>();
  rule->SetID(id);
  rule->SetOrder(1);
  rule->set_Grname(name);
  rule->set_Mode(mode);
  rule->set_Strange(low);
  rule->set_Strangemode(1);
  rule->set_Endrange(high);
  rule->set_Basenum(1);
  rule->set_Text(text);
  rule->set_Basetx(pipeClass);
  return data.AdoptRetainAutoRec(std::move(rule));
}

// Fills a new list on each call, but the list holds pointers to the rules in the data.
// Rules(data).front() therefore stays usable after the temporary list is gone, as long as the data
// lives.
CHxRetainAutoRecList Rules(const CHxRetainAutoData& data) {
  CHxRetainAutoRecList rules;
  data.GetRetainautolist(rules);
  return rules;
}

// Reads in binary mode, so two results compare byte for byte. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns a path at which no file exists, since a leftover of an earlier run is removed. Calling
// it again with the same name deletes what was written in between, so a test keeps the returned
// path.
fs::path Scratch(const std::string& name) {
  const fs::path dir = dw::test::OutDir() / "auto_settings";
  fs::create_directories(dir);
  fs::remove(dir / name);
  return dir / name;
}

TEST(AutoSettingFile, ExportedRulesReadBackAndSectionsBeyondTheCountStay) {
  const fs::path path = Scratch("rules.ini");
  {
    // The four old sections have no AKControl before them. Three rules are exported below, so
    // sections 1 to 3 are replaced and only Old4 can remain. The inner block closes the stream,
    // which puts the text on disk before the export opens the file.
    std::ofstream old(path);
    for (int n = 1; n <= 4; ++n) old << "[AKDAT" << n << "]\nRAGRNAME=Old" << n << "\nRAMODE=1\n";
  }
  CHxRetainAutoData data;
  AddRule(data, -4, L"Gone", 1);  // a stored setting deleted in the dialog
  AddRule(data, 2, L"Depth", 1, 1.5, 3.0, L"Sheet pile");
  // AddRule gives order 1, so the second rule of the same name is moved to 2. Rules that share a
  // name together form one setting.
  AddRule(data, 0, L"Depth", 1, 3.0, 999.99, L"Caisson")->SetOrder(2);
  AddRule(data, 0, L"Class", 21, 0, 0, L"Light", L"VU");
  ASSERT_TRUE(dw::shell::ExportAutoSettingFile(data, path.wstring()));
  // Drops what the ini layer holds in memory, so that the import further down has to read the file
  // itself.
  dw::platform::ini::ClearProfileCache();
  const std::string text = ReadAll(path);
  // Four rules went in, but the one with id -4 is deleted and neither counted nor written.
  EXPECT_NE(std::string::npos, text.find("AKMax=3"));
  // Limits are written with 13 decimals, so 1.5 becomes 1.5000000000000.
  EXPECT_NE(std::string::npos, text.find("RASTRANGE=1.5000000000000"));
  EXPECT_NE(std::string::npos, text.find("RAGRNAME=Old4"));  // beyond AKMax: left in the file
  EXPECT_EQ(std::string::npos, text.find("Gone"));

  // Read back beside a project that has "Class" already: its section is refused, once.
  CHxRetainAutoData other;
  AddRule(other, 9, L"Class", 21);
  std::vector<std::wstring> duplicates;
  // The result counts rules, not settings: both Depth sections are taken, Class is not. The second
  // Depth is no duplicate of the first, because only names present before the import are refused.
  EXPECT_EQ(2, dw::shell::ImportAutoSettingFile(other, path.wstring(), duplicates));
  EXPECT_EQ(std::vector<std::wstring>{L"Class"}, duplicates);
  const CHxRetainAutoRecList rules = Rules(other);
  ASSERT_EQ(3u, rules.size());
  // Skips the Class rule that was there first; imported rules are added behind it.
  auto it = std::next(rules.begin());
  for (const auto& [order, low, high, text] : {std::tuple{1, 1.5, 3.0, L"Sheet pile"}, std::tuple{2, 3.0, 999.99, L"Caisson"}}) {
    const CHxRetainAutoRec* rule = *it++;
    // An imported rule is new to this project and gets id 0, whatever id it had where it was
    // exported (the first Depth had 2).
    EXPECT_EQ(0, rule->GetID());
    EXPECT_EQ(L"Depth", rule->get_Grname());
    EXPECT_EQ(order, rule->GetOrder());
    EXPECT_EQ(1, rule->get_Mode());
    EXPECT_DOUBLE_EQ(low, rule->get_Strange());
    EXPECT_EQ(1, rule->get_Strangemode());
    EXPECT_DOUBLE_EQ(high, rule->get_Endrange());
    EXPECT_EQ(1, rule->get_Basenum());
    EXPECT_EQ(text, rule->get_Text());
  }
}

// A limit that reads as no finite number is refused with its section and key, and the export
// never writes such a limit: the file stays as it was.
TEST(AutoSettingFile, LimitsThatAreNoNumberAreRefusedBothWays) {
  const fs::path path = Scratch("hostile.ini");
  {
    std::ofstream file(path);
    // -1e999 looks like an ordinary number but lies beyond the range of a double. Written with 13
    // decimals, -1e239 takes a sign, 240 digits, a point and 13 digits, 255 characters in all,
    // while 1e293 would take 294 + 1 + 13 = 308.
    file << "[AKControl]\nAKMax=6\n"
         << "[AKDAT1]\nRAGRNAME=A\nRAMODE=1\nRASTRANGE=inf\n"
         << "[AKDAT2]\nRAGRNAME=B\nRAMODE=1\nRASTRANGE=1\nRAENDRANGE=nan\n"
         << "[AKDAT3]\nRAGRNAME=C\nRAMODE=1\nRASTRANGE=-1e999\n"
         << "[AKDAT4]\nRAGRNAME=D\nRAMODE=1\nRASTRANGE=1.5\nRAENDRANGE=2\n"
         << "[AKDAT5]\nRAGRNAME=E\nRAMODE=1\nRASTRANGE=1\nRAENDRANGE=1e293\n"
         << "[AKDAT6]\nRAGRNAME=F\nRAMODE=1\nRASTRANGE=-1e239\nRAENDRANGE=1e238\n";
  }
  dw::platform::ini::ClearProfileCache();
  CHxRetainAutoData data;
  std::vector<std::wstring> duplicates, refused;
  // A limit whose 13 decimals a settings value cannot hold (1e293: 294 digits) is refused too;
  // -1e239 still fits.
  EXPECT_EQ(2, dw::shell::ImportAutoSettingFile(data, path.wstring(), duplicates, &refused));
  // Each entry gives the section, the key and the value as it stands in the file. Sections 1, 2, 3
  // and 5 are refused, which leaves 4 and 6 for the count of 2 above.
  EXPECT_EQ((std::vector<std::wstring>{L"[AKDAT1] RASTRANGE=inf", L"[AKDAT2] RAENDRANGE=nan", L"[AKDAT3] RASTRANGE=-1e999",
                                       L"[AKDAT5] RAENDRANGE=1e293"}),
            refused);
  ASSERT_EQ(2u, Rules(data).size());
  EXPECT_EQ(L"D", Rules(data).front()->get_Grname());
  // What was taken exports and reads back as the same numbers.
  const fs::path exported = Scratch("hostile-exported.ini");
  fs::remove(exported);
  dw::platform::ini::ClearProfileCache();
  ASSERT_TRUE(dw::shell::ExportAutoSettingFile(data, exported.wstring()));
  dw::platform::ini::ClearProfileCache();
  CHxRetainAutoData again;
  ASSERT_EQ(2, dw::shell::ImportAutoSettingFile(again, exported.wstring(), duplicates));
  // Compared exactly, not with EXPECT_DOUBLE_EQ: the digits written must give back the very same
  // double, even at this size.
  EXPECT_EQ(-1e239, Rules(again).back()->get_Strange());
  EXPECT_EQ(1e238, Rules(again).back()->get_Endrange());

  // The import file now serves as the export target, so any byte written by a refused export shows
  // up as a difference.
  const std::string before = ReadAll(path);
  // The sound rule stands before the bad one. An export that wrote rule by rule would already have
  // changed the file when it met the bad limit, so all limits have to be checked before the first
  // write. 1e293 is finite and fails only by its length.
  for (const double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1e293}) {
    CHxRetainAutoData out;
    AddRule(out, 0, L"Good", 1, 1.0, 2.0);
    AddRule(out, 0, L"Bad", 1, 0.0, bad);
    EXPECT_FALSE(dw::shell::ExportAutoSettingFile(out, path.wstring()));
    EXPECT_EQ(before, ReadAll(path));
  }
}

// A setting name, ground-level text or section text with a control character (which neither
// this file nor a project file can hold) refuses its section with the key and the character's
// code; the sound sections around it are taken, and the export writes them back.
TEST(AutoSettingFile, TextsWithAControlCharacterAreRefusedWithTheirSection) {
  const fs::path path = Scratch("control.ini");
  {
    // Binary mode, so the control characters reach the file unchanged.
    std::ofstream file(path, std::ios::binary);
    // The zero byte goes in through a std::string of length 1, since a character literal sent to
    // the stream would end at the first zero.
    file << "[AKControl]\nAKMax=4\n"
         << "[AKDAT1]\nRAGRNAME=A\x01\nRAMODE=1\n"
         << "[AKDAT2]\nRAGRNAME=B\nRAMODE=1\nRABASETX=G" << std::string(1, '\0') << "L\n"
         << "[AKDAT3]\nRAGRNAME=C\nRAMODE=1\nRATEXT=x\x1by\n"
         << "[AKDAT4]\nRAGRNAME=D\nRAMODE=1\nRATEXT=Timber\n";
  }
  dw::platform::ini::ClearProfileCache();
  CHxRetainAutoData data;
  std::vector<std::wstring> duplicates, refused;
  EXPECT_EQ(1, dw::shell::ImportAutoSettingFile(data, path.wstring(), duplicates, &refused));
  // The character is shown as its code in angle brackets at the place where it stood, and the text
  // around it is kept. G<0x00>L also proves that the value is read past the zero byte and not cut
  // there.
  EXPECT_EQ((std::vector<std::wstring>{L"[AKDAT1] RAGRNAME=A<0x01>", L"[AKDAT2] RABASETX=G<0x00>L",
                                       L"[AKDAT3] RATEXT=x<0x1B>y"}),
            refused);
  ASSERT_EQ(1u, Rules(data).size());
  const fs::path exported = Scratch("control-exported.ini");
  fs::remove(exported);
  dw::platform::ini::ClearProfileCache();
  ASSERT_TRUE(dw::shell::ExportAutoSettingFile(data, exported.wstring()));
  dw::platform::ini::ClearProfileCache();
  CHxRetainAutoData again;
  EXPECT_EQ(1, dw::shell::ImportAutoSettingFile(again, exported.wstring(), duplicates));
  ASSERT_EQ(1u, Rules(again).size());
  EXPECT_EQ(L"Timber", Rules(again).front()->get_Text());
}

TEST(AutoSettingFile, SectionsWithoutANameOrACriterionAreSkippedQuietly) {
  const fs::path path = Scratch("partial.ini");
  {
    std::ofstream file(path);
    // Section 1 has a mode but no name, section 2 a name but no mode. Section 3 has both and is
    // the only one that can be taken.
    file << "[AKControl]\nAKMax=4\n[AKDAT1]\nRAMODE=1\n[AKDAT2]\nRAGRNAME=NoMode\n"
         << "[AKDAT3]\nRAGRNAME=Cover\nRAMODE=11\nRASTRANGE=abc\nRATEXT=Shoring\n";
  }
  dw::platform::ini::ClearProfileCache();
  CHxRetainAutoData data;
  std::vector<std::wstring> duplicates;
  EXPECT_EQ(1, dw::shell::ImportAutoSettingFile(data, path.wstring(), duplicates));  // AKDAT4 is missing
  EXPECT_TRUE(duplicates.empty());
  ASSERT_EQ(1u, Rules(data).size());
  const CHxRetainAutoRec* rule = Rules(data).front();
  EXPECT_EQ(L"Cover", rule->get_Grname());
  EXPECT_EQ(11, rule->get_Mode());
  // Letters such as abc read as 0 and the section is still taken, unlike inf, nan or an
  // overflowing number, which refuse it.
  EXPECT_EQ(0.0, rule->get_Strange());
  EXPECT_EQ(L"Shoring", rule->get_Text());
}

// Files the program did not write: each adds only the sections it holds in full, and a file that
// claims no sections adds nothing to the rules already there.
TEST(AutoSettingFile, MalformedFilesAddOnlyTheSectionsTheyHold) {
  // Longer than a text value may be: the last case expects it back cut to 255 characters.
  const std::string longText(300, 'x');
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::wstring> added;  // "name mode low/high text-length:text-start"
  };
  const std::string one = "[AKDAT1]\nRAGRNAME=A\nRAMODE=1\nRATEXT=t1\n";
  // Two cases bound how the count is used. With AKMax=3 and no section 2, section 3 must still be
  // found, so a gap does not end the reading. With AKMax=2147483647 the import must still finish,
  // so the count alone cannot drive the loop to its end. An unknown mode (99) or a mode in letters
  // drops the section like a missing one.
  const Case cases[] = {
      {"no AKMax", one, {}},
      {"AKMax 0", "[AKControl]\nAKMax=0\n" + one, {}},
      {"AKMax negative", "[AKControl]\nAKMax=-3\n" + one, {}},
      {"AKMax beyond the sections", "[AKControl]\nAKMax=3\n" + one + "[AKDAT3]\nRAGRNAME=C\nRAMODE=13\n",
       {L"A 1 0/0 2:t1", L"C 13 0/0 0:"}},
      {"AKMax at the integer limit", "[AKControl]\nAKMax=2147483647\n" + one, {L"A 1 0/0 2:t1"}},
      {"no name, no criterion, unknown criteria",
       "[AKControl]\nAKMax=5\n[AKDAT1]\nRAMODE=1\n[AKDAT2]\nRAGRNAME=B\n[AKDAT3]\nRAGRNAME=C\nRAMODE=99\n"
       "[AKDAT4]\nRAGRNAME=D\nRAMODE=abc\n[AKDAT5]\nRAGRNAME=E\nRAMODE=21\n",
       {L"E 21 0/0 0:"}},
      {"text limits and an over-long text",
       "[AKControl]\nAKMax=1\n[AKDAT1]\nRAGRNAME=F\nRAMODE=2\nRASTRANGE=abc\nRAENDRANGE=2.5\nRATEXT=" + longText +
           "\n",
       {L"F 2 0/2.5 255:xxx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = Scratch("malformed.ini");
    // The temporary stream is destroyed at the end of this statement, so the file is closed before
    // the import reads it.
    std::ofstream(path) << c.file;
    dw::platform::ini::ClearProfileCache();
    CHxRetainAutoData data;
    // A rule that was there before, used to see that no file removes or replaces it.
    AddRule(data, 7, L"Kept", 11);
    std::vector<std::wstring> duplicates;
    EXPECT_EQ(static_cast<int32_t>(c.added.size()), dw::shell::ImportAutoSettingFile(data, path.wstring(), duplicates));
    EXPECT_TRUE(duplicates.empty());
    CHxRetainAutoRecList rules = Rules(data);
    // An assertion that ends the test, because front() and pop_front() below need a list that is
    // not empty.
    ASSERT_FALSE(rules.empty());
    EXPECT_EQ(L"Kept", rules.front()->get_Grname());
    rules.pop_front();
    std::vector<std::wstring> added;
    // Packs each added rule into one string to compare. In the last case mode 2, a lower limit of
    // abc, an upper limit of 2.5 and 300 characters of text give "F 2 0/2.5 255:xxx".
    for (const CHxRetainAutoRec* rule : rules)
      added.push_back(rule->get_Grname() +
                      FormatW(L" %d %g/%g %d:", rule->get_Mode(), rule->get_Strange(), rule->get_Endrange(),
                              static_cast<int>(rule->get_Text().size())) +
                      rule->get_Text().substr(0, 3));
    EXPECT_EQ(c.added, added);
  }
}

// What the program writes, read by outside readers of ini files: Debian's crudini and Python's
// configparser find AKMax and every key of every section with the values written.
TEST(AutoSettingFile, ExportedFileReadsInCrudiniAndConfigparser) {
  const fs::path path = Scratch("outside.ini");
  CHxRetainAutoData data;
  AddRule(data, 3, L"Depth", 1, 1.5, 3.0, L"Sheet pile");
  AddRule(data, 0, L"Class", 21, 0, 0, L"Light", L"VU")->SetOrder(2);
  AddRule(data, -9, L"Gone", 1);
  // The cache is not cleared after this call, unlike in the tests above: the other programs read
  // the disk, so the export must have written the file in full when it returns.
  ASSERT_TRUE(dw::shell::ExportAutoSettingFile(data, path.wstring()));
  // Returns everything the command prints to standard output, joining lines longer than the buffer
  // from their pieces. If the command cannot be started or the tool is not installed, the result
  // is empty and the comparison fails.
  auto run = [](const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[512];
      while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
      pclose(pipe);
    }
    return out;
  };
  // The quotes keep a path with spaces together as one argument for the shell.
  std::string file = "'";
  file += path.string();
  file += "'";
  EXPECT_EQ("2\n", run("crudini --get " + file + " AKControl AKMax"));
  // The ten keys of a section. An empty class is still written as a key with an empty value, and
  // RAENDRANGEMODE is 0 because AddRule sets only the mode of the lower limit.
  const std::pair<const char*, const char*> keys[] = {
      {"ORDER", "1"},          {"RAGRNAME", "Depth"},        {"RAMODE", "1"},
      {"RASTRANGE", "1.5000000000000"}, {"RASTRANGEMODE", "1"}, {"RAENDRANGE", "3.0000000000000"},
      {"RAENDRANGEMODE", "0"}, {"RABASETX", ""},             {"RABASENUM", "1"},
      {"RATEXT", "Sheet pile"}};
  for (const auto& [key, value] : keys)
    EXPECT_EQ(std::string(value) + "\n", run("crudini --get " + file + " AKDAT1 " + key)) << key;
  EXPECT_EQ("VU\n", run("crudini --get " + file + " AKDAT2 RABASETX"));
  EXPECT_EQ("21\n", run("crudini --get " + file + " AKDAT2 RAMODE"));
  // RawConfigParser takes percent signs as they are, and optionxform=str stops it from turning
  // keys into lower case, so they must match in the case written. The final len() counts the keys
  // of the second section, which gives the 10 in the expected line.
  const std::string python =
      "python3 -c \"import configparser,sys; c=configparser.RawConfigParser(); c.optionxform=str; "
      "c.read(sys.argv[1], encoding='utf-8'); "
      "print(c['AKControl']['AKMax'], ' '.join(c.sections()), c['AKDAT1']['RASTRANGE'], c['AKDAT2']['RATEXT'], "
      "len(c['AKDAT2']))\" " + file;
  EXPECT_EQ("2 AKControl AKDAT1 AKDAT2 1.5000000000000 Light 10\n", run(python));
}

class AutoSettingWindows : public DialogWindowTest {
 protected:
  // The expected message texts are English, so the language is set for each test, after the base
  // class has done its own set-up.
  void SetUp() override {
    DialogWindowTest::SetUp();
    dw::SetUiLanguage(dw::Language::English);
  }
  // The texts of the message boxes in the order shown, so a test can compare number, order and
  // wording in one step.
  std::vector<std::wstring> Messages() const {
    std::vector<std::wstring> texts;
    for (const auto& shown : m_ui.shownMessages) texts.push_back(shown.text);
    return texts;
  }
  dw::CScriptedUserInterface m_ui;
  // Declared after m_ui on purpose: members are destroyed in reverse order, so the scope ends
  // before the interface it refers to.
  dw::CUserInterfaceScope m_scope{m_ui};
};

// Builds an act that fills in the setting dialog and presses OK. The name is captured as a pointer
// only, so it must outlive the act, as string literals do. With modeButton 0 the mode is left as
// the dialog presets it.
std::function<void(CAutokukanNewDlg*)> Enter(const wchar_t* name, int modeButton = 0, bool existing = false) {
  return [=](CAutokukanNewDlg* d) {
    SetText(d->FindWindow(CAutokukanNewDlg::IDC_NAME), name);
    if (modeButton > 0) {
      auto* button = dynamic_cast<wxRadioButton*>(d->FindWindow(modeButton));
      // SetValue changes the button without sending an event, so the click is sent by hand for the
      // dialog's handlers to see it.
      button->SetValue(true);
      wxCommandEvent click(wxEVT_RADIOBUTTON, modeButton);
      click.SetEventObject(button);
      button->GetEventHandler()->ProcessEvent(click);
    }
    // Follows the mode, which has a say in this button: with mode 21 it is disabled.
    if (existing) {
      auto* button = dynamic_cast<wxRadioButton*>(d->FindWindow(CAutokukanNewDlg::IDC_EXISTING));
      button->SetValue(true);
      wxCommandEvent click(wxEVT_RADIOBUTTON, CAutokukanNewDlg::IDC_EXISTING);
      click.SetEventObject(button);
      button->GetEventHandler()->ProcessEvent(click);
    }
    // If the dialog refuses the input it is shown again, and that new showing takes the next act
    // of EachShowing.
    ClickId(d, wxID_OK);
  };
}

TEST_F(AutoSettingWindows, ListAddsEditsAndDeletesSettingsInTheRuleSetAndEndsWithRun) {
  CHxRetainAutoData data;
  AddRule(data, 3, L"Depth", 1);
  CAutokukanListDlg dialog(data, nullptr);
  dialog.SetStoreOnCancel(false);
  std::vector<std::wstring> listed;
  std::vector<std::wstring> prefilled;
  // Starts as true, so the check for false at the end can pass only if the probe dialog really
  // ran.
  bool groundEnabledForPipeClass = true;
  const int result = dw::test::RunModal<CAutokukanListDlg>(dialog, [&](CAutokukanListDlg* d) {
    {
      // Empty and taken names show the setting dialog again with what was entered.
      EachShowing<CAutokukanNewDlg> add({Enter(L""), Enter(L"Depth"), Enter(L"Cover", 10056, true)});
      // The click returns only after all three showings are over. The braces then destroy the
      // timer before the next one is created, as two of them would compete for the same dialogs.
      ClickId(d, CAutokukanListDlg::IDC_ADD);
      EXPECT_EQ(0u, add.Left());
    }
    {
      // The setting added a moment ago is not stored yet, and still taken.
      EachShowing<CAutokukanNewDlg> again({Enter(L"Cover"), [](CAutokukanNewDlg* n) { ClickId(n, wxID_CANCEL); }});
      ClickId(d, CAutokukanListDlg::IDC_ADD);
    }
    // Sorted by name: Cover comes before Depth although it was added later.
    listed = d->ListedNames();
    auto* list = dynamic_cast<wxListBox*>(d->FindWindow(CAutokukanListDlg::IDC_LIST));
    list->SetSelection(0);  // "Cover"
    {
      EachShowing<CAutokukanNewDlg> edit({[&](CAutokukanNewDlg* n) {
        prefilled.push_back(dynamic_cast<wxTextCtrl*>(n->FindWindow(CAutokukanNewDlg::IDC_NAME))->GetValue().ToStdWstring());
        // Enter returns a function, which is called here at once on the open dialog. Button 10059
        // is the choice that gives mode 21, as the check on the rule set at the end shows.
        Enter(L"Pipes", 10059)(n);
      }});
      ClickId(d, CAutokukanListDlg::IDC_EDIT);
    }
    {
      // Opened directly and not through the list, with the mode set beforehand, to look at a
      // control without changing the rule set.
      CAutokukanNewDlg probe(d);
      probe.m_nMode = 21;
      probe.SetStoreOnCancel(false);
      dw::test::RunModal<CAutokukanNewDlg>(probe, [&](CAutokukanNewDlg* n) {
        groundEnabledForPipeClass = n->FindWindow(CAutokukanNewDlg::IDC_EXISTING)->IsEnabled();
        ClickId(n, wxID_CANCEL);
      });
    }
    // Looked up by name, as renaming Cover to Pipes has moved the entries.
    list->SetSelection(list->FindString(L"Depth", true));
    ClickId(d, CAutokukanListDlg::IDC_DELETE);
    list->SetSelection(list->FindString(L"Pipes", true));
    ClickId(d, CAutokukanListDlg::IDC_RUN);
  });
  EXPECT_EQ(CAutokukanListDlg::IDC_RUN, result);
  EXPECT_EQ(L"Pipes", dialog.GetRunSetting());
  EXPECT_TRUE(dialog.IsEdit());
  EXPECT_EQ((std::vector<std::wstring>{L"Cover", L"Depth"}), listed);
  EXPECT_EQ(std::vector<std::wstring>{L"Cover"}, prefilled);
  EXPECT_FALSE(groundEnabledForPipeClass);
  EXPECT_EQ((std::vector<std::wstring>{L"Input value is invalid.", L"Duplicate setting name.",
                                       L"Duplicate setting name."}),
            Messages());
  const CHxRetainAutoRecList rules = Rules(data);
  ASSERT_EQ(2u, rules.size());
  EXPECT_EQ(-3, rules.front()->GetID());  // the stored setting is marked deleted
  const CHxRetainAutoRec* added = rules.back();
  // Renaming changed the rule that was added in place, so there is one new record and not a second
  // one beside a deleted Cover.
  EXPECT_EQ(0, added->GetID());
  EXPECT_EQ(1, added->GetOrder());
  EXPECT_EQ(L"Pipes", added->get_Grname());
  EXPECT_EQ(21, added->get_Mode());
  EXPECT_EQ(1, added->get_Basenum());
}

TEST_F(AutoSettingWindows, ListExportsAndImportsThroughTheAutoSettingFile) {
  const fs::path path = Scratch("list.ini");
  CHxRetainAutoData source;
  AddRule(source, 1, L"Depth", 2, 1.0, 2.0, L"Timbering");
  ASSERT_TRUE(dw::shell::ExportAutoSettingFile(source, path.wstring()));
  dw::platform::ini::ClearProfileCache();
  CHxRetainAutoData data;
  AddRule(data, 5, L"Depth", 1);
  CAutokukanListDlg dialog(data, nullptr);
  dialog.SetStoreOnCancel(false);
  // The path is given beforehand, so Import and its message can be tested without choosing a file.
  dialog.SetFileForTest(path.wstring());
  std::vector<std::wstring> afterImport;
  dw::test::RunModal<CAutokukanListDlg>(dialog, [&](CAutokukanListDlg* d) {
    ClickId(d, CAutokukanListDlg::IDC_IMPORT);  // "Depth" exists: refused with its name
    auto* list = dynamic_cast<wxListBox*>(d->FindWindow(CAutokukanListDlg::IDC_LIST));
    list->SetSelection(0);
    ClickId(d, CAutokukanListDlg::IDC_DELETE);
    ClickId(d, CAutokukanListDlg::IDC_IMPORT);  // gone now: taken in
    afterImport = d->ListedNames();
    ClickId(d, wxID_OK);
  });
  EXPECT_EQ(std::vector<std::wstring>{L"Duplicate setting name.[Depth]"}, Messages());
  EXPECT_EQ(std::vector<std::wstring>{L"Depth"}, afterImport);
  // The deleted rule stays in the set as -5 and no longer blocks its name. The rule from the file
  // stands beside it, known by its mode 2, where the old one had 1.
  const CHxRetainAutoRecList rules = Rules(data);
  ASSERT_EQ(2u, rules.size());
  EXPECT_EQ(-5, rules.front()->GetID());
  EXPECT_EQ(2, rules.back()->get_Mode());
  EXPECT_EQ(L"Timbering", rules.back()->get_Text());
}

// An import whose names all exist shows one box per section and adds nothing; one of one new
// name gives one list line with its rules in the file's order.
TEST_F(AutoSettingWindows, ImportRefusesExistingNamesPerSectionAndGathersANewNameInOneLine) {
  const fs::path taken = Scratch("taken.ini");
  // Depth appears twice to show that the boxes come per section and not per name: three sections
  // give three boxes for two names.
  std::ofstream(taken) << "[AKControl]\nAKMax=3\n[AKDAT1]\nRAGRNAME=Depth\nRAMODE=1\n"
                          "[AKDAT2]\nRAGRNAME=Depth\nRAMODE=1\n[AKDAT3]\nRAGRNAME=Cover\nRAMODE=11\n";
  const fs::path fresh = Scratch("fresh.ini");
  std::ofstream(fresh) << "[AKControl]\nAKMax=3\n[AKDAT1]\nRAGRNAME=Walls\nRAMODE=3\nORDER=1\nRATEXT=first\n"
                          "[AKDAT2]\nRAGRNAME=Walls\nRAMODE=3\nORDER=2\nRATEXT=second\n"
                          "[AKDAT3]\nRAGRNAME=Walls\nRAMODE=3\nORDER=3\nRATEXT=third\n";
  dw::platform::ini::ClearProfileCache();
  CHxRetainAutoData data;
  AddRule(data, 1, L"Depth", 1);
  AddRule(data, 2, L"Cover", 11);
  CAutokukanListDlg dialog(data, nullptr);
  dialog.SetStoreOnCancel(false);
  std::vector<std::vector<std::wstring>> listed;
  dw::test::RunModal<CAutokukanListDlg>(dialog, [&](CAutokukanListDlg* d) {
    // Both imports run in the same open dialog, and the list is noted after each, so the first
    // listing shows that nothing was added.
    for (const fs::path& file : {taken, fresh}) {
      d->SetFileForTest(file.wstring());
      ClickId(d, CAutokukanListDlg::IDC_IMPORT);
      listed.push_back(d->ListedNames());
    }
    ClickId(d, wxID_OK);
  });
  EXPECT_EQ((std::vector<std::wstring>{L"Duplicate setting name.[Depth]", L"Duplicate setting name.[Depth]",
                                       L"Duplicate setting name.[Cover]"}),
            Messages());
  EXPECT_EQ((std::vector<std::vector<std::wstring>>{{L"Cover", L"Depth"}, {L"Cover", L"Depth", L"Walls"}}), listed);
  std::vector<std::wstring> texts;
  for (const CHxRetainAutoRec* rule : Rules(data))
    if (rule->get_Grname() == L"Walls") texts.push_back(FormatW(L"%d ", rule->GetOrder()) + rule->get_Text());
  EXPECT_EQ((std::vector<std::wstring>{L"1 first", L"2 second", L"3 third"}), texts);
}

// Delete in the rules dialog is off while one row is left.
TEST_F(AutoSettingWindows, RulesDialogKeepsItsLastRow) {
  CHxRetainAutoData data;
  AddRule(data, 1, L"Depth", 1);
  CAutokukandatDlg dialog(data, L"Depth", 1, nullptr);
  dialog.SetStoreOnCancel(false);
  std::vector<bool> deletable;
  dw::test::RunModal<CAutokukandatDlg>(dialog, [&](CAutokukandatDlg* r) {
    // The first pass looks at one row and finds Delete off. The row added at its end makes two,
    // and the second pass finds Delete on.
    for (int pass = 0; pass < 2; ++pass) {
      // Controls are normally enabled or disabled in idle time. This call forces it now, so that
      // IsEnabled gives the current state.
      r->UpdateWindowUI(wxUPDATE_UI_RECURSE);
      deletable.push_back(r->FindWindow(CAutokukandatDlg::IDC_DELETE)->IsEnabled());
      r->Grid().AddRow();
    }
    ClickId(r, wxID_CANCEL);
  });
  EXPECT_EQ((std::vector<bool>{false, true}), deletable);
}

TEST_F(AutoSettingWindows, RulesOfASettingAreEditedInTheGridAndOnlyOkHandsThemBack) {
  CHxRetainAutoData data;
  AddRule(data, 1, L"Depth", 1, 0, 1.5, L"Shoring");
  AddRule(data, 2, L"Depth", 1, 1.5, 3.0, L"Sheet pile")->SetOrder(2);
  AddRule(data, 3, L"Class", 21, 0, 0, L"Light", L"VU");
  CAutokukanListDlg dialog(data, nullptr);
  dialog.SetStoreOnCancel(false);
  std::vector<int> columns;
  const int result = dw::test::RunModal<CAutokukanListDlg>(dialog, [&](CAutokukanListDlg* d) {
    auto* list = dynamic_cast<wxListBox*>(d->FindWindow(CAutokukanListDlg::IDC_LIST));
    list->SetSelection(list->FindString(L"Depth", true));
    {
      // Cancel hands nothing back.
      EachShowing<CAutokukandatDlg> cancelled({[](CAutokukandatDlg* r) {
        // The first two arguments are column and row, both counted from 0; column 5 holds the
        // section text.
        r->Grid().ApplyEditedValue(5, 0, 1, true, L"Caisson", true);
        ClickId(r, wxID_CANCEL);
      }});
      ClickId(d, CAutokukanListDlg::IDC_SETTING);
    }
    {
      EachShowing<CAutokukandatDlg> rules({[&](CAutokukandatDlg* r) {
        CAutokukandatGrid& grid = r->Grid();
        // A setting with limits has 6 columns, a pipe-class setting 3, which is why the class
        // stands in column 1 further down.
        columns.push_back(grid.GetNumberCols());
        grid.ApplyEditedValue(1, 0, 1, true, L"0.5", true);   // lower limit
        grid.ApplyEditedValue(2, 0, 1, false, L"1", true);    // lower limit standard "<="
        grid.ApplyEditedValue(5, 0, 1, true, L"Timbering", true);
        grid.AddRow();                                         // takes the last rule's ground level
        grid.ApplyEditedValue(5, 2, 1, true, L"Caisson", true);
        // Row 1 is the stored rule with id 2, so it ends as -2 in the rule set. The row added
        // above then moves up to order 2, since deleted rules are not counted.
        grid.GotoCell(1, 1);
        grid.SelectRowAt(1);
        grid.OnDeleteRow();                                    // a stored rule: marked deleted
        ClickId(r, wxID_OK);
      }});
      ClickId(d, CAutokukanListDlg::IDC_SETTING);
    }
    list->SetSelection(list->FindString(L"Class", true));
    {
      // A pipe-class setting: an empty and a repeated class keep the dialog open; the class of a
      // rule deleted here may be given again.
      EachShowing<CAutokukandatDlg> rules({[&](CAutokukandatDlg* r) {
        CAutokukandatGrid& grid = r->Grid();
        columns.push_back(grid.GetNumberCols());
        EXPECT_FALSE(grid.ApplyEditedValue(1, 0, 1, true, L"", true));
        grid.AddRow();
        // The added row has no class yet, so this OK is refused. The next one fails because VU is
        // now in rows 0 and 1. Once row 0 is deleted, the third OK is accepted. A refusal leaves
        // this dialog open, so all three clicks belong to one act.
        ClickId(r, wxID_OK);
        grid.ApplyEditedValue(1, 1, 1, true, L"VU", true);
        ClickId(r, wxID_OK);
        grid.GotoCell(1, 0);
        grid.SelectRowAt(0);
        grid.OnDeleteRow();
        ClickId(r, wxID_OK);
      }});
      ClickId(d, CAutokukanListDlg::IDC_SETTING);
    }
    ClickId(d, wxID_OK);
  });
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ((std::vector<int>{6, 3}), columns);
  EXPECT_EQ((std::vector<std::wstring>{L"Pipe class has not been entered. Pipe class is required.",
                                       L"Duplicate pipe class (VU)."}),
            Messages());
  // Each rule becomes name, id, order, lower limit/mode-upper limit/mode, base number, class and
  // text. The added Depth rule reads "0 2 0/0-0/0 1 :Caisson": its limits and modes are 0, and
  // only the base number 1 comes from the row above.
  std::vector<std::wstring> rules;
  for (const CHxRetainAutoRec* rule : Rules(data))
    rules.push_back(rule->get_Grname() + FormatW(L" %d %d %g/%d-%g/%d %d ", rule->GetID(), rule->GetOrder(),
                                                 rule->get_Strange(), rule->get_Strangemode(), rule->get_Endrange(),
                                                 rule->get_Endrangemode(), rule->get_Basenum()) +
                    rule->get_Basetx() + L":" + rule->get_Text());
  EXPECT_EQ((std::vector<std::wstring>{L"Depth 1 1 0.5/1-1.5/0 1 :Timbering", L"Depth -2 2 1.5/1-3/0 1 :Sheet pile",
                                       L"Depth 0 2 0/0-0/0 1 :Caisson", L"Class -3 1 0/1-0/0 1 VU:Light",
                                       L"Class 0 1 0/0-0/0 1 VU:"}),
            rules);
}

TEST_F(AutoSettingWindows, RunAsksBeforeOverwritingAnExistingGroupOnly) {
  struct Case {
    const wchar_t* target;
    bool append;
    std::deque<dw::MsgResult> answers;
    std::size_t questions;
  };
  // The first case answers No and then Yes, so the question appears twice. Appending to G1 or
  // overwriting the freshly made New loses no data and asks nothing.
  for (const Case& c : {Case{L"G1", false, {dw::MsgResult::No, dw::MsgResult::Yes}, 2},
                        Case{L"G1", true, {}, 0}, Case{L"New", false, {}, 0}}) {
    SCOPED_TRACE(c.target);
    m_ui.shownMessages.clear();
    m_ui.messageAnswers = c.answers;
    CAutokukanRunDlg dialog({L"G1", L"A"}, nullptr);
    dialog.SetStoreOnCancel(false);
    std::vector<std::wstring> opening;
    const int result = dw::test::RunModal<CAutokukanRunDlg>(dialog, [&](CAutokukanRunDlg* d) {
      // Taken before Create adds a name. The groups were passed as G1, A and are listed sorted.
      opening = d->ListedNames();
      {
        // Create opens the name dialog and blocks until it closes, so the driver that fills it in
        // must exist before the click.
        dw::test::ModalDriver<CRangNameDlg> name([](CRangNameDlg* n) {
          SetText(n->FindWindow(CRangNameDlg::IDC_NAME), L"New");
          ClickId(n, wxID_OK);
        });
        ClickId(d, CAutokukanRunDlg::IDC_CREATE);
      }
      auto* list = dynamic_cast<wxListBox*>(d->FindWindow(CAutokukanRunDlg::IDC_LIST));
      list->SetSelection(list->FindString(c.target, true));
      // Overwrite is the preset: without this step the run mode comes back as 0, with it as 1.
      if (c.append) dynamic_cast<wxRadioButton*>(d->FindWindow(CAutokukanRunDlg::IDC_APPEND))->SetValue(true);
      // Two questions give 2 / 2 = 1 and so two clicks, the second possible because No leaves the
      // dialog open. No questions give a single click.
      for (std::size_t i = 0; i <= c.questions / 2; ++i) ClickId(d, CAutokukanRunDlg::IDC_RUN);
    });
    EXPECT_EQ(wxID_OK, result);
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"G1"}), opening);
    EXPECT_EQ(c.target, dialog.GetTarget());
    EXPECT_EQ(c.append ? 1 : 0, dialog.GetRunMode());
    ASSERT_EQ(c.questions, m_ui.shownMessages.size());
    for (const auto& shown : m_ui.shownMessages)
      EXPECT_EQ(L"Are you sure you want to initialize section data [G1]?", shown.text);
  }
  // Without groups nothing is chosen: the run mode and Run are off until a created name is
  // selected; that name runs in overwrite mode without a question.
  m_ui.shownMessages.clear();
  CAutokukanRunDlg empty({}, nullptr);
  empty.SetStoreOnCancel(false);
  std::vector<bool> modeEnabled, runEnabled;
  const int result = dw::test::RunModal<CAutokukanRunDlg>(empty, [&](CAutokukanRunDlg* d) {
    // Records the state of both controls after forcing the update. It is called on opening, after
    // Create and after the selection, which gives the three values in each expected list.
    auto look = [&] {
      d->UpdateWindowUI(wxUPDATE_UI_RECURSE);
      modeEnabled.push_back(d->FindWindow(CAutokukanRunDlg::IDC_OVERWRITE)->IsEnabled());
      runEnabled.push_back(d->FindWindow(CAutokukanRunDlg::IDC_RUN)->IsEnabled());
    };
    look();
    {
      dw::test::ModalDriver<CRangNameDlg> name([](CRangNameDlg* n) {
        SetText(n->FindWindow(CRangNameDlg::IDC_NAME), L"Made");
        ClickId(n, wxID_OK);
      });
      ClickId(d, CAutokukanRunDlg::IDC_CREATE);
    }
    look();  // created, not selected
    auto* list = dynamic_cast<wxListBox*>(d->FindWindow(CAutokukanRunDlg::IDC_LIST));
    list->SetSelection(0);
    // SetSelection sends no event, so the one a user's choice would cause is sent by hand.
    wxCommandEvent selected(wxEVT_LISTBOX, CAutokukanRunDlg::IDC_LIST);
    selected.SetEventObject(list);
    selected.SetInt(0);
    list->GetEventHandler()->ProcessEvent(selected);
    look();
    ClickId(d, CAutokukanRunDlg::IDC_RUN);
  });
  EXPECT_EQ((std::vector<bool>{false, false, true}), modeEnabled);
  EXPECT_EQ((std::vector<bool>{false, false, true}), runEnabled);
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ(L"Made", empty.GetTarget());
  EXPECT_EQ(0, empty.GetRunMode());
  EXPECT_TRUE(m_ui.shownMessages.empty());
}

TEST_F(AutoSettingWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  CHxRetainAutoData data;
  AddRule(data, 1, L"Depth", 1);
  AddRule(data, 2, L"Cover", 11);
  AddRule(data, 3, L"Class", 21, 0, 0, L"Light", L"VU");
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    // Set before the dialogs are built, and they are built anew for each language, so that their
    // labels come out in it.
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    // Created with new and shown without a modal loop, so all five are on screen together. They
    // must be released with Destroy and not with delete.
    auto* list = new CAutokukanListDlg(data, nullptr);
    auto* setting = new CAutokukanNewDlg(nullptr);
    setting->m_strName = L"Depth";
    auto* run = new CAutokukanRunDlg({L"Retaining", L"Timbering"}, nullptr);
    auto* rules = new CAutokukandatDlg(data, L"Depth", 1, nullptr);
    auto* classes = new CAutokukandatDlg(data, L"Class", 21, nullptr);
    // The casts to the common base are needed because the elements of a braced list in a range-for
    // must have one type.
    for (CHxResizeDialog* dialog : {static_cast<CHxResizeDialog*>(list), static_cast<CHxResizeDialog*>(setting),
                                    static_cast<CHxResizeDialog*>(run), static_cast<CHxResizeDialog*>(rules),
                                    static_cast<CHxResizeDialog*>(classes)}) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
    }
    // Gives the windows time to be laid out and painted; a picture taken at once could be blank.
    Pump(100);
    for (const auto& [window, name] : {std::pair<wxWindow*, std::string>{list, "auto_setting_list"},
                                       std::pair<wxWindow*, std::string>{setting, "auto_setting_new"},
                                       std::pair<wxWindow*, std::string>{run, "auto_setting_run"},
                                       std::pair<wxWindow*, std::string>{rules, "auto_setting_rules"},
                                       std::pair<wxWindow*, std::string>{classes, "auto_setting_pipe_classes"}}) {
      EXPECT_FALSE(dw::test::SaveScreenshot(window, name + suffix).empty()) << name;
      // Compared with an empty list rather than tested with empty(), so that a failure prints the
      // controls that were cut.
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(window)) << name << suffix;
    }
    list->Destroy();
    setting->Destroy();
    run->Destroy();
    rules->Destroy();
    classes->Destroy();
    // Destroy only marks a top-level window for deletion, which the event loop carries out later.
    // Pumping here lets that happen before the next language is set and while data, which three of
    // the dialogs were given, still exists.
    Pump();
  }
}

}  // namespace
