// The manhole number transfer window's format editor and what its OK leaves in the settings
// store: "<Edit...>" opens the format editor (936) on the last format with the current row's
// macros and values; its OK puts the edited format on top of the list and renumbers the
// preview, its Cancel changes nothing. OK of the transfer window changes the user's settings
// file by the window's stored values and nothing else.
#include "app/calcdialogs/wx/renumber_dialogs.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/document/tests/network_fixture.h"
#include "app/grids/renumber_grid.h"
#include "app/macros/wx/macro_pick_dialogs.h"
#include "base/app/user_interface.h"
#include "base/registry/reg_entry.h"
#include "base/registry/reg_registry.h"
#include "base/registry/reg_types.h"
#include "base/text/format.h"
#include "platform/text/codepage.h"
#include "test_support/config_home.h"
#include "widgets/tests/gui_harness.h"

namespace {

using dw::test::Pump;
using namespace dw::calcdlg;

// Routes 1 <- 2 <- 3, 4 into 2, 5 into 3, manholes numbered "N<id>", in a settings folder of the
// test's own.
class RenumberFormatEditor : public dw::doc::test::NetworkTest {
 protected:
  RenumberFormatEditor() {
    m_root = dw::test::TestRegistryRoot();
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    dw::SetUiLanguage(dw::Language::English);
    CDlgMacro::ResetRememberedWidth();
    m_web = Net().Web(L"W", L"END");
    const int32_t r1 = Net().Route(m_web, L"1", {10});
    const int32_t r2 = Net().Route(m_web, L"2", {10}, r1);
    const int32_t r3 = Net().Route(m_web, L"3", {10, 10}, r2);
    Net().Route(m_web, L"4", {10}, r2);
    Net().Route(m_web, L"5", {10}, r3);
    for (const CNode* node : Store().GetNodeDb())
      Store().GetNodeObjectOriginal(static_cast<int32_t>(node->GetObjectId()))
          ->WriteSubAttribute(L"mholeno", dw::FormatW(L"N%u", node->GetObjectId()));
  }
  ~RenumberFormatEditor() override {
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  template <class T>
  static T* Control(wxWindow* dialog, int id) {
    return dynamic_cast<T*>(dialog->FindWindow(id));
  }
  // storeOnCancel as the program has it: Cancel stores the layout and placement.
  CDlgRenumberMholeno* OpenManholes(bool storeOnCancel = false) {
    auto* dialog = new CDlgRenumberMholeno(m_web, &Store());
    dialog->SetStoreOnCancel(storeOnCancel);
    dialog->Show();
    Pump(50);
    return dialog;
  }
  static void Close(CDlgRenumberMholeno* dialog) {
    dialog->Destroy();
    Pump();
  }
  static std::vector<std::wstring> ComboEntries(wxComboBox* combo) {
    std::vector<std::wstring> entries;
    for (unsigned i = 0; i < combo->GetCount(); ++i) entries.push_back(combo->GetString(i).ToStdWstring());
    return entries;
  }
  static std::vector<std::wstring> NewNumbers(const CDlgRenumberMholeno& dialog) {
    std::vector<std::wstring> numbers;
    for (const dw::CRenumberGridData* row : dialog.Rows()) numbers.push_back(row->newNumber);
    return numbers;
  }

  dw::test::ScopedConfigHome m_home;
  std::wstring m_root;
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_scope{m_ui};
  dw::CScriptedMessageOutput m_output;
  dw::CMessageOutputScope m_outputScope{m_output};
  int32_t m_web = 0;
};

// Picks "<Edit...>" as a person does: the combo's selection event.
void PickEditEntry(wxComboBox* combo) {
  const int edit = static_cast<int>(combo->GetCount()) - 1;
  combo->SetSelection(edit);
  wxCommandEvent picked(wxEVT_COMBOBOX, combo->GetId());
  picked.SetEventObject(combo);
  picked.SetInt(edit);
  combo->GetEventHandler()->ProcessEvent(picked);
}

const XRCMacroItem* FindMacro(const XRCMacroItemArray& items, const std::wstring& key) {
  const auto it = std::find_if(items.begin(), items.end(), [&](const XRCMacroItem& i) { return i.GetMacro() == key; });
  return it != items.end() ? &*it : nullptr;
}

TEST_F(RenumberFormatEditor, EditEntryOpensTheEditorOnTheLastFormatAndItsOkOrCancelDecides) {
  CDlgRenumberMholeno* dialog = OpenManholes();
  auto* combo = Control<wxComboBox>(dialog, CDlgRenumberBase::IDC_FORMAT);
  ASSERT_EQ((std::vector<std::wstring>{L"[M:ROUTENUM]-[M:SPNO2]", L"<Edit...>"}), ComboEntries(combo));
  const auto* first = static_cast<const dw::CRenumberMholenoGridData*>(dialog->Rows().front());
  const std::vector<std::wstring> before = NewNumbers(*dialog);

  // OK of the editor: the edited text becomes the format on top and the preview follows it.
  bool seen = false;
  dw::test::ModalDriver<CDlgMacro> editor([&](CDlgMacro* d) {
    seen = true;
    EXPECT_EQ(L"[M:ROUTENUM]-[M:SPNO2]", d->GetEdit()->GetValue().ToStdWstring());
    // The macros of the current (first) row's context, with their values.
    const XRCMacroItem* number = FindMacro(d->m_macroItems, L"[M:MHOLENO]");
    const XRCMacroItem* route = FindMacro(d->m_macroItems, L"[M:ROUTENUM]");
    const XRCMacroItem* web = FindMacro(d->m_macroItems, L"[M:WEBNAME]");
    EXPECT_NE(nullptr, number);
    EXPECT_NE(nullptr, route);
    EXPECT_NE(nullptr, web);
    if (number != nullptr) EXPECT_EQ(dw::FormatW(L"N%d", first->id), number->GetValue());
    if (route != nullptr) EXPECT_EQ(first->routenum, route->GetValue());
    if (web != nullptr) EXPECT_EQ(L"W", web->GetValue());
    EXPECT_EQ(static_cast<long>(d->m_macroItems.size()), d->GetList()->GetItemCount());
    d->GetEdit()->SetValue(L"[M:ROUTENUM]/[M:MHOLENO]#");
    dw::test::ClickId(d, wxID_OK);
  });
  PickEditEntry(combo);
  Pump();
  ASSERT_TRUE(seen);
  EXPECT_TRUE(editor.Acted());
  EXPECT_EQ((std::vector<std::wstring>{L"[M:ROUTENUM]/[M:MHOLENO]#", L"[M:ROUTENUM]-[M:SPNO2]"}),
            dialog->Transfer().formats);
  EXPECT_EQ(0, dialog->Transfer().formatSel);
  EXPECT_EQ((std::vector<std::wstring>{L"[M:ROUTENUM]/[M:MHOLENO]#", L"[M:ROUTENUM]-[M:SPNO2]", L"<Edit...>"}),
            ComboEntries(combo));
  EXPECT_EQ(L"[M:ROUTENUM]/[M:MHOLENO]#", combo->GetValue().ToStdWstring());
  const std::vector<std::wstring> edited = NewNumbers(*dialog);
  ASSERT_EQ(before.size(), edited.size());
  for (std::size_t i = 0; i < edited.size(); ++i) {
    const auto* row = static_cast<const dw::CRenumberMholenoGridData*>(dialog->Rows()[i]);
    EXPECT_EQ(row->routenum + L"/" + dw::FormatW(L"N%d", row->id) + std::to_wstring(i + 1), edited[i]);
  }

  // Cancel of the editor: the list, the choice and the preview stay as they were.
  dw::test::ModalDriver<CDlgMacro> cancelled([](CDlgMacro* d) {
    EXPECT_EQ(L"[M:ROUTENUM]/[M:MHOLENO]#", d->GetEdit()->GetValue().ToStdWstring());
    d->GetEdit()->SetValue(L"thrown away");
    dw::test::ClickId(d, wxID_CANCEL);
  });
  PickEditEntry(combo);
  Pump();
  EXPECT_TRUE(cancelled.Acted());
  EXPECT_EQ((std::vector<std::wstring>{L"[M:ROUTENUM]/[M:MHOLENO]#", L"[M:ROUTENUM]-[M:SPNO2]"}),
            dialog->Transfer().formats);
  EXPECT_EQ(0, dialog->Transfer().formatSel);
  EXPECT_EQ(L"[M:ROUTENUM]/[M:MHOLENO]#", combo->GetValue().ToStdWstring());
  EXPECT_EQ(edited, NewNumbers(*dialog));
  dialog->OnCancel();
  Pump();
  Close(dialog);
}

// The settings file as key -> its value lines, in file order.
using SettingsLines = std::map<std::string, std::vector<std::string>>;

SettingsLines ReadSettings(const std::filesystem::path& file) {
  SettingsLines keys;
  std::ifstream in(file, std::ios::binary);
  std::string line, key = "(before any key)";
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      key = line;
      keys[key];  // a key line of its own counts, even without values
      continue;
    }
    keys[key].push_back(line);
  }
  return keys;
}

TEST_F(RenumberFormatEditor, OkChangesTheSettingsFileByTheStoredValuesOnly) {
  // Values of other dialogs and other keys are there before.
  ASSERT_TRUE(CRegistry::Save(HKEY_CURRENT_USER, L"Software\\" + m_root + L"\\DialogData\\CDlgRenumberRoutenum",
                              CRegEntry(L"renum route startnum", L"7"), KEY_ALL_ACCESS));
  ASSERT_TRUE(CRegistry::Save(HKEY_CURRENT_USER, L"Software\\" + m_root + L"\\Settings", CRegEntry(L"Unit", L"m"),
                              KEY_ALL_ACCESS));
  // One showing with Cancel stores the layout and placement only; what OK adds is the rest.
  CDlgRenumberMholeno* dialog = OpenManholes(true);
  dialog->OnCancel();
  Pump();
  Close(dialog);
  const SettingsLines before = ReadSettings(m_home.UserFile());
  ASSERT_FALSE(before.empty());

  dialog = OpenManholes();
  Control<wxTextCtrl>(dialog, CDlgRenumberMholeno::IDC_LOWER)->ChangeValue(L"2");
  Control<wxTextCtrl>(dialog, CDlgRenumberMholeno::IDC_START)->ChangeValue(L"5");
  Control<wxCheckBox>(dialog, CDlgRenumberMholeno::IDC_CONTRAST)->SetValue(true);
  dialog->OnOK();
  Pump();
  ASSERT_FALSE(dialog->IsShown());
  const SettingsLines after = ReadSettings(m_home.UserFile());
  Close(dialog);

  // Every key but the window's own reads as before.
  const std::string own = dw::platform::text::ToUtf8(L"[Software\\" + m_root + L"\\DialogData\\CDlgRenumberMholeno]");
  for (const auto& [key, lines] : before) {
    if (key == own) continue;
    const auto it = after.find(key);
    ASSERT_NE(after.end(), it) << key;
    EXPECT_EQ(lines, it->second) << key;
  }
  for (const auto& [key, lines] : after) EXPECT_TRUE(key == own || before.count(key) != 0) << "new key " << key;

  // The window's key: what was there stays, and the lines added are the stored values, one
  // line per value, each named as the window names it.
  const auto was = before.find(own);
  const auto is = after.find(own);
  ASSERT_NE(after.end(), is);
  const std::vector<std::string> kept = was != before.end() ? was->second : std::vector<std::string>{};
  std::vector<std::string> added;
  for (const std::string& line : is->second)
    if (std::find(kept.begin(), kept.end(), line) == kept.end()) added.push_back(line);
  for (const std::string& line : kept)
    EXPECT_NE(is->second.end(), std::find(is->second.begin(), is->second.end(), line)) << "dropped " << line;
  std::vector<std::string> names;
  for (const std::string& line : added) {
    ASSERT_EQ('"', line.front()) << line;
    names.push_back(line.substr(1, line.find('"', 1) - 1));
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = {"renum manhole current format", "renum manhole delta",
                                       "renum manhole dir",            "renum manhole flag eda",
                                       "renum manhole flag edge",      "renum manhole flag fix",
                                       "renum manhole flag report",    "renum manhole format 0",
                                       "renum manhole format number",  "renum manhole lowernum",
                                       "renum manhole order",          "renum manhole startnum",
                                       "renum manhole type",           "renum manhole uppernum"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, names);
  // The values themselves, read back through the store.
  const std::wstring key = L"Software\\" + m_root + L"\\DialogData\\CDlgRenumberMholeno";
  const auto text = [&](const wchar_t* name) {
    CRegEntry entry(name, L"");
    EXPECT_TRUE(CRegistry::Load(HKEY_CURRENT_USER, key, entry, KEY_READ));
    std::wstring value;
    EXPECT_TRUE(entry.Get(value)) << name;
    return value;
  };
  EXPECT_EQ(L"2", text(L"renum manhole lowernum"));
  EXPECT_EQ(L"5", text(L"renum manhole startnum"));
  EXPECT_EQ(L"[M:ROUTENUM]-[M:SPNO2]", text(L"renum manhole format 0"));
  CRegEntry contrast(L"renum manhole flag fix", 0u);
  ASSERT_TRUE(CRegistry::Load(HKEY_CURRENT_USER, key, contrast, KEY_READ));
  uint32_t flag = 0;
  EXPECT_TRUE(contrast.Get(flag));
  EXPECT_EQ(1U, flag);
}

}  // namespace
