// The format editor's Preferences sheet with its System, Grid and File and folder pages.
#include "layouter/windows/dlg_opt_general.h"

#include <wx/artprov.h>
#include <wx/bmpcbox.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/fontenum.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

#include "base/files/file_functions.h"
#include "base/files/message_box.h"
#include "base/files/path_text.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/option_sheet_strings.h"
#include "layouter/windows/layouter_context.h"
#include "widgets/app/wx_text.h"
#include "widgets/controls/browse_edit.h"
#include "widgets/controls/number_field.h"
#include "base/text/number_text.h"

namespace dw::layouter {

namespace fs = std::filesystem;

namespace {

// Runs the preferences sheet from loading the settings to applying them. DoModal copies the
// current settings into the sheet's values, to which the pages hold references, so each page shows
// and changes its own part directly. OK first checks the typed numbers of the System and Grid
// pages on copies; a refused number keeps the sheet open on its page. Only after the sheet has
// ended with OK are the values applied to the program's settings and support paths. The folder
// page also keeps a history of format folders and stores it on its own OK.
wxString OptText(uint32_t id) { return wxString(LoadLayouterString(id)); }

// A whole number typed into an edit, read as the grids read their cells; nothing for any other
// text (an empty one included).
std::optional<int32_t> OptIntegerOf(const wxTextCtrl* edit) { return dw::TypedFieldInt(edit->GetValue().ToStdWstring()); }

// Shows the range message of a refused number, headed by its field's name, and puts the focus on
// the field.
void ShowOptRangeError(const OptionRangeError& error, wxWindow* field) {
  ShowMessage(NamedFieldMessage(NumberFieldLabel(field), error.Message()), std::wstring(), MB_OK | MB_ICONWARNING);
  // A field that is missing or is no text edit gets the message only. In an edit the whole text is
  // selected, so that typing replaces the refused number.
  if (auto* edit = dynamic_cast<wxTextCtrl*>(field)) {
    edit->SetFocus();
    edit->SelectAll();
  }
}

// True for files and folders alike. The error_code form of exists does not throw for a path that
// cannot be queried; such a path counts as missing.
bool OptPathExists(const std::wstring& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(PathFromText(path), ec);
}

// Packs red into the lowest byte, then green, then blue: red 0x12, green 0x34 and blue 0x56 give
// 0x563412.
uint32_t BgrOf(const wxColour& colour) {
  return static_cast<uint32_t>(colour.Red()) | (static_cast<uint32_t>(colour.Green()) << 8) |
         (static_cast<uint32_t>(colour.Blue()) << 16);
}
// The reverse of BgrOf; bits above the lowest 24 are dropped. The automatic marker is no real
// colour, so callers must sort it out before they come here.
wxColour ColourOfBgr(uint32_t value) {
  return wxColour(static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF),
                  static_cast<unsigned char>((value >> 16) & 0xFF));
}

wxStaticBoxSizer* OptGroup(wxWindow* parent, int id, uint32_t textId) {
  return new wxStaticBoxSizer(new wxStaticBox(parent, id, OptText(textId)), wxVERTICAL);
}

wxBoxSizer* OptUseInitialRow(wxWindow* page, int id) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->AddStretchSpacer();
  row->Add(new wxButton(page, id, OptText(IDS_OPT_USE_INITIAL)));
  return row;
}

// A filter of the page: the text with %s replaced by the file kind's name.
std::wstring OptFilter(uint32_t filterId, uint32_t nameId) {
  std::wstring filter = LoadLayouterString(filterId);
  const std::wstring name = LoadLayouterString(nameId);
  // The search goes on behind the inserted name, so a name that itself contains %s cannot make the
  // loop endless. With the name AB, "%s|%s" becomes "AB|%s" and the search resumes at 2, which
  // finds the second mark at 3.
  for (size_t at = filter.find(L"%s"); at != std::wstring::npos; at = filter.find(L"%s", at + name.size()))
    filter.replace(at, 2, name);
  return filter;
}

}  // namespace

// ---- the colour button

class CGridColourButton : public wxButton {
 public:
  CGridColourButton(wxWindow* parent, int id, wxSystemColour automatic)
      : wxButton(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), m_automatic(automatic) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChoose(); });
    ShowColour(kAutomaticColour);
  }
  // Returns the choice itself, which may be kAutomaticColour rather than a colour that can be
  // drawn.
  uint32_t GetColour() const { return m_colour; }
  // Keeps the value as given and resolves the automatic marker for the swatch only. An automatic
  // choice is therefore stored as automatic and not frozen to today's system colour.
  void ShowColour(uint32_t colour) {
    m_colour = colour;
    const wxColour shown = colour == kAutomaticColour ? wxSystemSettings::GetColour(m_automatic) : ColourOfBgr(colour);
    wxBitmap swatch(FromDIP(wxSize(40, 14)));
    {
      // The inner block ends the memory DC before SetBitmap, so that the bitmap is no longer
      // selected into a DC when the button takes it.
      wxMemoryDC dc(swatch);
      dc.SetBackground(wxBrush(shown));
      dc.Clear();
      dc.SetPen(*wxBLACK_PEN);
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRectangle(wxPoint(0, 0), swatch.GetSize());
    }
    SetBitmap(swatch);
  }

 private:
  void OnChoose() {
    wxMenu menu;
    menu.Append(1, OptText(IDS_OPT_COLOR_AUTOMATIC));
    menu.Append(2, OptText(IDS_OPT_COLOR_OTHER));
    // Closing the menu without a choice returns neither 1 nor 2, and the colour stays.
    const int chosen = GetPopupMenuSelectionFromUser(menu, wxPoint(0, GetSize().y));
    if (chosen == 1) {
      ShowColour(kAutomaticColour);
    } else if (chosen == 2) {
      wxColourData data;
      // The colour dialog opens on the colour now visible, which for the automatic choice is the
      // system's. After OK the button holds that explicit colour and no longer follows the system,
      // even if the user kept the suggestion.
      data.SetColour(m_colour == kAutomaticColour ? wxSystemSettings::GetColour(m_automatic) : ColourOfBgr(m_colour));
      wxColourDialog dialog(this, &data);
      if (dialog.ShowModal() == wxID_OK) ShowColour(BgrOf(dialog.GetColourData().GetColour()));
    }
  }

  wxSystemColour m_automatic;
  uint32_t m_colour = kAutomaticColour;
};

// ---- System page

CPageOptSystem::CPageOptSystem(wxWindow* book, OptionSystemValues& values)
    : CDwlayouterPropertyPage(book, 1056, LoadLayouterString(IDS_OPT_PAGE_SYSTEM)), m_values(values) {
  SetPageName(L"CPageOptSystem");
  // Kept as a member because CPageOptSystem1 adds its language list to the same sizer after this
  // constructor has run.
  m_top = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* openSave = OptGroup(this, IDC_GROUP_OPEN_SAVE, IDS_OPT_GROUP_OPEN_SAVE);
  wxWindow* box = openSave->GetStaticBox();
  m_autoOpen = new wxCheckBox(box, IDC_AUTO_OPEN, OptText(IDS_OPT_AUTO_OPEN));
  m_backup = new wxCheckBox(box, IDC_CREATE_BACKUP, OptText(IDS_OPT_CREATE_BACKUP));
  openSave->Add(m_autoOpen, 0, wxALL, 4);
  openSave->Add(m_backup, 0, wxALL, 4);
  auto* mru = new wxBoxSizer(wxHORIZONTAL);
  mru->Add(new wxStaticText(box, IDC_MRU_LABEL, OptText(IDS_OPT_MRU_COUNT)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  m_mru = new wxTextCtrl(box, IDC_MRU, wxString(), wxDefaultPosition, FromDIP(wxSize(60, -1)));
  mru->Add(m_mru, 0, wxALIGN_CENTER_VERTICAL);
  openSave->Add(mru, 0, wxALL, 4);
  m_top->Add(openSave, 0, wxEXPAND | wxALL, 6);
  wxStaticBoxSizer* window = OptGroup(this, IDC_GROUP_WINDOW, IDS_OPT_GROUP_WINDOW);
  // From here `box` is the second group's static box; the check boxes below must have it as
  // parent, not the first group's.
  box = window->GetStaticBox();
  m_tabTooltip = new wxCheckBox(box, IDC_TAB_TOOLTIP, OptText(IDS_OPT_TAB_TOOLTIP));
  m_lastTab = new wxCheckBox(box, IDC_LAST_TAB, OptText(IDS_OPT_LAST_TAB));
  m_contextTab = new wxCheckBox(box, IDC_CONTEXT_TAB, OptText(IDS_OPT_CONTEXT_TAB));
  m_savePos = new wxCheckBox(box, IDC_SAVE_POS, OptText(IDS_OPT_SAVE_DIALOG_POS));
  m_warning = new wxCheckBox(box, IDC_DISPLAY_WARNING, OptText(IDS_OPT_DISPLAY_WARNING));
  m_gdiPlus = new wxCheckBox(box, IDC_GDIPLUS, OptText(IDS_OPT_USE_GDIPLUS));
  // The casts give the list a single element type, without which the loop over different control
  // classes would not compile.
  for (wxWindow* w : {static_cast<wxWindow*>(m_tabTooltip), static_cast<wxWindow*>(m_lastTab),
                      static_cast<wxWindow*>(m_contextTab), static_cast<wxWindow*>(m_savePos),
                      static_cast<wxWindow*>(m_warning), static_cast<wxWindow*>(m_gdiPlus)})
    window->Add(w, 0, wxALL, 4);
  // The context tabs are not offered: the choice keeps its value.
  m_contextTab->Hide();
  m_top->Add(window, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  m_top->AddStretchSpacer();
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, IDC_INIT_DIALOGS, OptText(IDS_OPT_INIT_DIALOGS)));
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, IDC_USE_INITIAL, OptText(IDS_OPT_USE_INITIAL)));
  m_top->Add(buttons, 0, wxEXPAND | wxALL, 6);
  SetSizer(m_top);
  // Bound on the page with the button's id: button events travel up from the child to the page, so
  // the buttons need no members.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnUseInitialValue(); }, IDC_USE_INITIAL);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInitializeDialogs(); }, IDC_INIT_DIALOGS);
}

bool CPageOptSystem::OnInitDialog() {
  const bool result = CDwlayouterPropertyPage::OnInitDialog();
  // Cleared after the base initialisation, so that a freshly opened page does not count as edited.
  SetEditFlg(false);
  return result;
}

bool CPageOptSystem::TransferDataToWindow() {
  m_autoOpen->SetValue(m_values.autoOpen);
  m_backup->SetValue(m_values.createBackup);
  // ChangeValue, unlike SetValue, sends no text event, so filling the page does not look like
  // typing.
  m_mru->ChangeValue(std::to_wstring(m_values.mruCount));
  m_tabTooltip->SetValue(m_values.tabTooltips);
  m_lastTab->SetValue(m_values.activateLastTab);
  m_contextTab->SetValue(m_values.activateContextTab);
  m_savePos->SetValue(m_values.saveDialogPos);
  m_warning->SetValue(m_values.displayWarning);
  m_gdiPlus->SetValue(m_values.useGdiPlus);
  return true;
}

bool CPageOptSystem::TransferDataFromWindow() {
  m_values.autoOpen = m_autoOpen->GetValue();
  m_values.createBackup = m_backup->GetValue();
  // Text that is no whole number leaves the stored count as it was. On the OK path Check has
  // looked at the number before.
  if (const std::optional<int32_t> mru = OptIntegerOf(m_mru)) m_values.mruCount = *mru;
  m_values.tabTooltips = m_tabTooltip->GetValue();
  m_values.activateLastTab = m_lastTab->GetValue();
  m_values.activateContextTab = m_contextTab->GetValue();
  m_values.saveDialogPos = m_savePos->GetValue();
  m_values.displayWarning = m_warning->GetValue();
  m_values.useGdiPlus = m_gdiPlus->GetValue();
  return true;
}

// Works on a copy, so a refused number never reaches the sheet's values. Unreadable or empty text
// is passed on as -1 and judged by the same range check as a typed number. The other fields of the
// copy are the last values read, not the current controls.
std::optional<OptionRangeError> CPageOptSystem::Check() {
  const std::optional<int32_t> mru = OptIntegerOf(m_mru);
  OptionSystemValues probe = m_values;
  probe.mruCount = mru ? *mru : -1;
  return CheckSystemValues(probe);
}

void CPageOptSystem::OnOK() {
  CDwlayouterPropertyPage::OnOK();
  CResizePropertySheet* sheet = GetSheet();
  // Passes this session's choice to the open sheet itself, which otherwise would go by its earlier
  // flag when it closes.
  if (sheet) sheet->SetSaveDlgPosFlg(m_values.saveDialogPos);
  // Every dialog of the program takes over the warning choice.
  WriteSaveConfirmToAllDialogs(GetDialogDataKey(), m_values.displayWarning);
}

void CPageOptSystem::OnUseInitialValue() {
  // The controls are read first, so that input in fields which RestoreSystemValues does not reset
  // survives the refill.
  TransferDataFromWindow();
  RestoreSystemValues(m_values);
  TransferDataToWindow();
}

void CPageOptSystem::OnInitializeDialogs() {
  // The second button is the default, so pressing Enter means No; any answer other than Yes
  // changes nothing.
  if (ShowMessage(LoadLayouterString(IDS_OPT_INIT_DIALOGS_QUESTION), LoadLayouterString(IDS_OPT_CONFIRM),
                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != MsgResult::Yes)
    return;
  // Any result other than Done is reported as a failure and leaves the sheet's position flag
  // alone.
  if (ClearAllDialogData(GetDialogDataKey()) != DialogDataReset::Done) {
    ShowMessage(LoadLayouterString(IDS_OPT_INIT_DIALOGS_FAILED), LoadLayouterString(IDS_OPT_ERROR), MB_OK | MB_ICONERROR);
    return;
  }
  // The sheet's own place would be written again when it closes.
  if (CResizePropertySheet* sheet = GetSheet()) sheet->SetSaveDlgPosFlg(false);
  ShowMessage(LoadLayouterString(IDS_OPT_INIT_DIALOGS_DONE), LoadLayouterString(IDS_OPT_RESULT), MB_OK | MB_ICONINFORMATION);
}

// The list's positions are the stored values: 0 automatic, 1 Japanese, 2 English. Changing the
// order of the entries would change the meaning of languageChoice.
CPageOptSystem1::CPageOptSystem1(wxWindow* book, OptionSystemValues& values) : CPageOptSystem(book, values) {
  m_language = new wxChoice(this, IDC_LANGUAGE);
  for (uint32_t id : {IDS_OPT_LANGUAGE_AUTO, IDS_OPT_LANGUAGE_JAPANESE, IDS_OPT_LANGUAGE_ENGLISH})
    m_language->Append(OptText(id));
  // The program always runs in Japanese: the list is there, hidden, and keeps its value.
  m_language->Hide();
  m_top->Add(m_language, 0, wxALL, 6);
}

bool CPageOptSystem1::TransferDataToWindow() {
  CPageOptSystem::TransferDataToWindow();
  const int32_t choice = m_values.languageChoice;
  // A stored value outside 0 to 2 selects Japanese: 5 shows entry 1, and reading the page back
  // then stores 1.
  m_language->SetSelection(choice >= 0 && choice <= 2 ? choice : 1);
  return true;
}

bool CPageOptSystem1::TransferDataFromWindow() {
  CPageOptSystem::TransferDataFromWindow();
  // Without a selection the stored choice is kept, so wxNOT_FOUND is never written as a language.
  if (m_language->GetSelection() != wxNOT_FOUND) m_values.languageChoice = m_language->GetSelection();
  return true;
}

// ---- Grid page

CPageOptGrid::CPageOptGrid(wxWindow* book, OptionGridValues& values, GridFontChoice initialFont)
    : CDwlayouterPropertyPage(book, 989, LoadLayouterString(IDS_OPT_PAGE_GRID)),
      m_values(values),
      m_initialFont(std::move(initialFont)) {
  SetPageName(L"CPageOptGrid");
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* fields = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
  // The sizer fills its two columns in the order of adding, so each label must be followed by
  // exactly one item. That is why size and bold share a sizer of their own.
  const auto label = [&](uint32_t id) { fields->Add(new wxStaticText(this, wxID_ANY, OptText(id)), 0, wxALIGN_CENTER_VERTICAL); };
  label(IDS_OPT_FONT);
  m_font = new wxChoice(this, IDC_FONT);
  wxArrayString faces = wxFontEnumerator::GetFacenames();
  faces.Sort();
  m_font->Append(faces);
  fields->Add(m_font, 1, wxEXPAND);
  label(IDS_OPT_FONT_SIZE);
  auto* size = new wxBoxSizer(wxHORIZONTAL);
  m_size = new wxTextCtrl(this, IDC_SIZE, wxString(), wxDefaultPosition, FromDIP(wxSize(60, -1)));
  m_bold = new wxCheckBox(this, IDC_BOLD, OptText(IDS_OPT_BOLD));
  size->Add(m_size, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  size->Add(m_bold, 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(size);
  label(IDS_OPT_TEXT_COLOR);
  m_text = new CGridColourButton(this, IDC_TEXT_COLOR, wxSYS_COLOUR_WINDOWTEXT);
  fields->Add(m_text);
  label(IDS_OPT_BACK_COLOR);
  m_back = new CGridColourButton(this, IDC_BACK_COLOR, wxSYS_COLOUR_WINDOW);
  fields->Add(m_back);
  label(IDS_OPT_GRID_DECIMALS);
  m_decimals = new wxTextCtrl(this, IDC_DECIMALS, wxString(), wxDefaultPosition, FromDIP(wxSize(60, -1)));
  fields->Add(m_decimals);
  label(IDS_OPT_CURSOR_DIRECTION);
  // Position 0 moves right and position 1 moves down; the transfer functions rely on this order.
  m_cursor = new wxChoice(this, IDC_CURSOR);
  m_cursor->Append(OptText(IDS_OPT_CURSOR_RIGHT));
  m_cursor->Append(OptText(IDS_OPT_CURSOR_DOWN));
  fields->Add(m_cursor);
  // Columns count from 0, so the controls widen with the page and the labels keep their width.
  fields->AddGrowableCol(1, 1);
  top->Add(fields, 0, wxEXPAND | wxALL, 8);
  m_autoWidth = new wxCheckBox(this, IDC_AUTO_WIDTH, OptText(IDS_OPT_AUTO_COLUMN_WIDTH));
  m_osGray = new wxCheckBox(this, IDC_OS_GRAY, OptText(IDS_OPT_OS_GRAY_TEXT));
  m_autoMove = new wxCheckBox(this, IDC_AUTO_MOVE, OptText(IDS_OPT_AUTO_MOVE_CURSOR));
  for (wxWindow* w : {static_cast<wxWindow*>(m_autoWidth), static_cast<wxWindow*>(m_osGray), static_cast<wxWindow*>(m_autoMove)})
    top->Add(w, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
  top->AddStretchSpacer();
  top->Add(OptUseInitialRow(this, IDC_USE_INITIAL), 0, wxEXPAND | wxALL, 6);
  SetSizer(top);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnUseInitialValue(); }, IDC_USE_INITIAL);
}

bool CPageOptGrid::OnInitDialog() {
  const bool result = CDwlayouterPropertyPage::OnInitDialog();
  SetEditFlg(false);
  return result;
}

bool CPageOptGrid::TransferDataToWindow() {
  int face = m_values.font.face.empty() ? wxNOT_FOUND : m_font->FindString(wxString(m_values.font.face), true);
  // A stored font that this machine does not have is put at the top of the list and selected.
  // Without it the choice would be empty and the user could not see which face is set. An empty
  // face name selects nothing.
  if (face == wxNOT_FOUND && !m_values.font.face.empty()) face = static_cast<int>(m_font->Insert(wxString(m_values.font.face), 0));
  m_font->SetSelection(face);
  m_size->ChangeValue(std::to_wstring(m_values.ShownSize()));
  m_bold->SetValue(m_values.ShownBold());
  m_text->ShowColour(m_values.textColour);
  m_back->ShowColour(m_values.backColour);
  m_decimals->ChangeValue(std::to_wstring(m_values.decimals));
  // Only mode 1 means down. Any other stored mode shows as right and is written back as 0.
  m_cursor->SetSelection(m_values.cellMoveMode == 1 ? 1 : 0);
  m_autoWidth->SetValue(m_values.autoColumnWidth);
  m_osGray->SetValue(m_values.systemGrayText);
  m_autoMove->SetValue(m_values.autoMoveCursor);
  return true;
}

bool CPageOptGrid::TransferDataFromWindow() {
  // The character set stays the stored one: the desktop's fonts carry none of their own.
  if (m_font->GetSelection() != wxNOT_FOUND) m_values.font.face = m_font->GetStringSelection().ToStdWstring();
  // The size goes through TakeSize and the weight through TakeBold, the counterparts of ShownSize
  // and ShownBold, so the page never handles the stored form itself. Text that is no whole number
  // keeps the old size.
  if (const std::optional<int32_t> size = OptIntegerOf(m_size)) m_values.TakeSize(*size);
  m_values.TakeBold(m_bold->GetValue());
  m_values.textColour = m_text->GetColour();
  m_values.backColour = m_back->GetColour();
  if (const std::optional<int32_t> decimals = OptIntegerOf(m_decimals)) m_values.decimals = *decimals;
  m_values.cellMoveMode = m_cursor->GetSelection() == 1 ? 1 : 0;
  m_values.autoColumnWidth = m_autoWidth->GetValue();
  m_values.systemGrayText = m_osGray->GetValue();
  m_values.autoMoveCursor = m_autoMove->GetValue();
  return true;
}

// Puts only the typed decimals into the copy, with -1 for text that is no whole number; the page's
// values stay untouched if the check refuses them.
std::optional<OptionRangeError> CPageOptGrid::Check() {
  const std::optional<int32_t> decimals = OptIntegerOf(m_decimals);
  OptionGridValues probe = m_values;
  probe.decimals = decimals ? *decimals : -1;
  return CheckGridValues(probe);
}

void CPageOptGrid::OnUseInitialValue() {
  // The whole set is replaced, so unlike on the System page there is no need to read the controls
  // first. The font comes from the one given to the constructor.
  m_values = InitialGridValues(m_initialFont);
  TransferDataToWindow();
}

// ---- File and folder page

CPageOptFolder::CPageOptFolder(wxWindow* book, OptionFolderValues& values, const OptionFolderValues& initial)
    : CDwlayouterPropertyPage(book, 987, LoadLayouterString(IDS_OPT_PAGE_FOLDER)), m_values(values), m_initial(initial) {
  SetPageName(L"CPageOptFolder");
  // Writes through to the sheet's values, so the page has usable paths from the start; DoModal
  // later replaces them with the stored settings.
  m_values = m_initial;
  const wxBitmap warning = wxArtProvider::GetBitmap(wxART_WARNING, wxART_MENU);
  // Makes the icon that UpdateWarnings shows or hides. It captures locals by reference and may
  // therefore be used only within this constructor.
  const auto warningBitmap = [&](int id) {
    auto* bitmap = new wxStaticBitmap(this, id, warning);
    bitmap->SetToolTip(OptText(IDS_OPT_FILE_MISSING));
    return bitmap;
  };
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY, OptText(IDS_OPT_CURRENT_FORMAT_FOLDER)), 0, wxLEFT | wxRIGHT | wxTOP, 8);
  auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
  m_folders = new wxBitmapComboBox(this, IDC_FOLDER_LIST, wxString(), wxDefaultPosition, FromDIP(wxSize(360, -1)));
  m_folderWarning = warningBitmap(IDC_WARN_FOLDER);
  folderRow->Add(m_folders, 1, wxALIGN_CENTER_VERTICAL);
  folderRow->Add(m_folderWarning, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  folderRow->Add(new wxButton(this, IDC_BROWSE_FORMAT, wxT("..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
                 wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  folderRow->Add(new wxButton(this, IDC_OPEN_FORMAT, OptText(IDS_OPT_OPEN_FOLDER)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  top->Add(folderRow, 0, wxEXPAND | wxALL, 8);
  top->Add(new wxStaticText(this, wxID_ANY, OptText(IDS_OPT_SUPPORT_FOLDER)), 0, wxLEFT | wxRIGHT, 8);
  auto* supportRow = new wxBoxSizer(wxHORIZONTAL);
  m_support = new wxTextCtrl(this, IDC_SUPPORT, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
  supportRow->Add(m_support, 1, wxALIGN_CENTER_VERTICAL);
  supportRow->Add(new wxButton(this, IDC_OPEN_SUPPORT, OptText(IDS_OPT_BROWSE_FOLDER)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  top->Add(supportRow, 0, wxEXPAND | wxALL, 8);
  // One row per file: its box, its warning icon, its texts, its extension and the member that
  // holds its path. The member pointer lets both transfer functions and the warnings treat all
  // rows alike, so a further file needs just another row here and its member.
  const struct {
    int32_t id;
    int32_t warning;
    uint32_t label;
    uint32_t name;
    uint32_t filter;
    const wchar_t* extension;
    std::wstring OptionFolderValues::*value;
  } files[] = {
      {IDC_DEFAULT_FILE, IDC_WARN_DEFAULT, IDS_OPT_DEFAULT_FILE, IDS_OPT_DEFAULT_VALUE_FILE, IDS_OPT_TXT_FILTER, L"txt",
       &OptionFolderValues::defaultFile},
      {IDC_DRAW_SAMPLE, IDC_WARN_SAMPLE, IDS_OPT_DRAW_SAMPLE_FILE, IDS_OPT_DRAW_SAMPLE, IDS_OPT_HXF_FILTER, L"hxf",
       &OptionFolderValues::drawSampleFile},
      {IDC_VECTOR_INDEX, IDC_WARN_INDEX, IDS_OPT_VECTOR_INDEX, IDS_OPT_VECTOR_INDEX_FILE, IDS_OPT_VP_FILTER, L"vp",
       &OptionFolderValues::vectorIndexFile},
      {IDC_VECTOR_DATA, IDC_WARN_DATA, IDS_OPT_VECTOR_DATA, IDS_OPT_VECTOR_DATA_FILE, IDS_OPT_VP_FILTER, L"vp",
       &OptionFolderValues::vectorDataFile},
      {IDC_SYSTEM_FILE, IDC_WARN_SYSTEM, IDS_OPT_SYSTEM_FILE, IDS_OPT_SYSTEM_SETTING, IDS_OPT_INI_FILTER, L"ini",
       &OptionFolderValues::systemFile},
  };
  auto* grid = new wxFlexGridSizer(3, FromDIP(wxSize(6, 6)));
  for (const auto& f : files) {
    grid->Add(new wxStaticText(this, wxID_ANY, OptText(f.label)), 0, wxALIGN_CENTER_VERTICAL);
    auto* box = new CXREditBrowseCtrl(this, f.id);
    box->EnableFileBrowseButton(f.extension, OptFilter(f.filter, f.name));
    box->SetFileDialogTitle(FormatLayouterString(IDS_OPT_SELECT_FILE_TITLE, LoadLayouterString(f.name)));
    // Open dialogs: the file and its folder must exist, no read-only box.
    box->SetOpenSaveFlg(1);
    box->SetFlags(0x1000 | 0x800 | 0x4);
    grid->Add(box, 1, wxEXPAND);
    grid->Add(warningBitmap(f.warning), 0, wxALIGN_CENTER_VERTICAL);
    // The icon is remembered by id and looked up later, while the box is kept as a pointer.
    m_files.push_back({f.id, f.warning, f.value, box});
  }
  grid->AddGrowableCol(1, 1);
  top->Add(grid, 0, wxEXPAND | wxALL, 8);
  top->AddStretchSpacer();
  top->Add(OptUseInitialRow(this, IDC_USE_INITIAL), 0, wxEXPAND | wxALL, 6);
  SetSizer(top);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnUseInitialValue(); }, IDC_USE_INITIAL);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseFormatFolder(); }, IDC_BROWSE_FORMAT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpenFolder(IDC_OPEN_FORMAT); }, IDC_OPEN_FORMAT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpenFolder(IDC_OPEN_SUPPORT); }, IDC_OPEN_SUPPORT);
  m_folders->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) { OnFolderChosen(event.GetSelection()); });
  // This event also comes when the program sets the text, which is why OnFolderTyped looks at
  // m_filling.
  m_folders->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnFolderTyped(); });
  // A typed folder is taken over when the box loses the focus, not at each key. Skip passes the
  // event on, which the native control needs to finish its own focus handling.
  m_folders->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    OnFolderEditDone();
    event.Skip();
  });
  // The default-file box shows its warning as the text changes; the others when the page opens.
  for (const FileBox& f : m_files) {
    if (f.id == IDC_DEFAULT_FILE) f.box->GetEdit()->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateWarnings(); });
  }
}

bool CPageOptFolder::OnInitDialog() {
  const bool result = CDwlayouterPropertyPage::OnInitDialog();
  std::vector<std::wstring> stored;
  GetDialogData(L"FormFolderHistory", stored);
  // The history must be built before FillFolderList, which copies it into the box, and the
  // warnings come after that because they read the box's text.
  m_list = OpeningFolderList(stored, m_initial.formatFolder, m_values.formatFolder);
  FillFolderList();
  UpdateWarnings();
  SetEditFlg(false);
  return result;
}

bool CPageOptFolder::TransferDataToWindow() {
  // While the flag is set, OnFolderTyped ignores the text event of SetValue; otherwise filling the
  // box would pass for typing and be taken over at the next loss of focus.
  m_filling = true;
  if (m_values.formatFolder != m_folders->GetValue().ToStdWstring()) m_folders->SetValue(wxString(m_values.formatFolder));
  m_filling = false;
  m_support->ChangeValue(wxString(m_values.supportFolder));
  // Each chooser starts in its file's folder, or in the support folder when that is missing.
  std::error_code ec;
  for (const FileBox& f : m_files) {
    const std::wstring path = m_values.*f.value;
    f.box->SetText(path);
    // The folder is derived from the stored path without asking the disk; the next line tests
    // whether it is there. The error_code form keeps an unreachable path from throwing, and an
    // empty path goes straight to the support folder.
    const fs::path folder = PathFromText(path).parent_path();
    f.box->SetInitialDir(!path.empty() && fs::is_directory(folder, ec) ? TextFromPath(folder) : m_values.supportFolder);
  }
  return true;
}

bool CPageOptFolder::TransferDataFromWindow() {
  // Takes the text as it stands, even if it names no existing folder: the warning icon informs but
  // does not refuse. The support folder is read-only on this page and not read back.
  m_values.formatFolder = m_folders->GetValue().ToStdWstring();
  for (const FileBox& f : m_files) m_values.*f.value = f.box->GetText();
  return true;
}

void CPageOptFolder::OnOK() {
  CDwlayouterPropertyPage::OnOK();
  const std::vector<std::wstring> history = StoredFolderHistory(m_list);
  // With nothing to store, the history saved earlier is left as it is.
  if (history.empty()) return;
  SetDialogData(L"FormFolderHistory", history);
  StorePixelData(HKEY_CURRENT_USER);
}

void CPageOptFolder::FillFolderList() {
  m_filling = true;
  m_folders->Clear();
  const wxBitmap folder = wxArtProvider::GetBitmap(wxART_FOLDER, wxART_MENU);
  // The combo box gets its rows in the order of m_list, so that a row number is also an index into
  // m_list; OnFolderChosen depends on it. The folder icon marks the initial format folder.
  for (const std::wstring& entry : m_list)
    m_folders->Append(wxString(entry), IsSameHistoryFolder(entry, m_initial.formatFolder) ? folder : wxNullBitmap);
  // Entries are matched with the history's own comparison instead of plain text equality. A folder
  // that is not in the list is still shown, as text without a selected row.
  const auto at = std::find_if(m_list.begin(), m_list.end(),
                               [this](const std::wstring& e) { return IsSameHistoryFolder(e, m_values.formatFolder); });
  if (at != m_list.end()) m_folders->SetSelection(static_cast<int>(at - m_list.begin()));
  else m_folders->SetValue(wxString(m_values.formatFolder));
  m_filling = false;
}

void CPageOptFolder::MakeCurrentFolder(const std::wstring& folder) {
  AddFolderToHistory(m_list, folder, m_initial.formatFolder, true);
  m_values.formatFolder = folder;
  FillFolderList();
  // The folder is now taken over, so the next loss of focus has nothing left to do.
  m_typed = false;
  UpdateWarnings();
}

void CPageOptFolder::OnUseInitialValue() {
  m_values = m_initial;
  // Refreshes the support folder and the file boxes; the call after it brings the folder list, the
  // history and the warnings into line.
  TransferDataToWindow();
  MakeCurrentFolder(m_initial.formatFolder);
}

void CPageOptFolder::OnBrowseFormatFolder() {
  // The chooser gets the box's present text, and the same variable returns the chosen folder. When
  // it reports false, nothing is changed.
  std::wstring folder = m_folders->GetValue().ToStdWstring();
  const std::wstring title = FormatLayouterString(IDS_OPT_SELECT_FILE_TITLE, LoadLayouterString(IDS_OPT_FORMAT_FOLDER_NAME));
  if (zun_select_folder(folder, title.c_str())) MakeCurrentFolder(folder);
}

void CPageOptFolder::OnFolderChosen(int32_t index) {
  // Also turns away wxNOT_FOUND, which is negative.
  if (index < 0 || index >= static_cast<int32_t>(m_list.size())) return;
  MakeCurrentFolder(m_list[static_cast<size_t>(index)]);
}

void CPageOptFolder::OnFolderTyped() {
  // Ignores text set by the program, and any event that arrives after the sheet has called
  // StopListening.
  if (m_filling || !m_listening) return;
  m_typed = true;
  // Typing only updates the icon; the history would otherwise collect every half-typed path.
  m_folderWarning->Show(!OptPathExists(m_folders->GetValue().ToStdWstring()));
  Layout();
}

void CPageOptFolder::OnFolderEditDone() {
  if (!m_typed || !m_listening) return;
  // Cleared before the folder is tested, so a text is examined once and not again at each later
  // loss of focus. Text that names no folder stays in the box but does not enter the history.
  m_typed = false;
  const std::wstring typed = m_folders->GetValue().ToStdWstring();
  std::error_code ec;
  if (!typed.empty() && fs::is_directory(PathFromText(typed), ec)) MakeCurrentFolder(typed);
}

void CPageOptFolder::OnOpenFolder(int32_t button) {
  // Uses the text now in the box, so a folder can be opened before it is taken over. An empty text
  // does nothing.
  const std::wstring folder =
      button == IDC_OPEN_FORMAT ? m_folders->GetValue().ToStdWstring() : m_support->GetValue().ToStdWstring();
  if (folder.empty()) return;
  std::wstring error;
  if (!OpenFolderInFileManager(folder, &error))
    ShowMessage(FormatLayouterString(IDS_OPT_OPEN_FAILED, error), LoadLayouterString(IDS_OPT_ERROR), MB_OK | MB_ICONERROR);
}

// Reads the controls rather than the stored values, so the icons fit what the user sees. Layout
// follows because showing or hiding an icon changes the space left for its neighbours.
void CPageOptFolder::UpdateWarnings() {
  m_folderWarning->Show(!OptPathExists(m_folders->GetValue().ToStdWstring()));
  for (const FileBox& f : m_files) {
    if (wxWindow* warning = FindWindow(f.warning)) warning->Show(!OptPathExists(f.box->GetText()));
  }
  Layout();
}

bool CPageOptFolder::IsWarningShown(int32_t id) const {
  const wxWindow* warning = FindWindow(id);
  // IsShown tells the icon's own state, so the answer holds even while another page is in front.
  return warning && warning->IsShown();
}

// ---- the sheet

CDlgOptGeneral::CDlgOptGeneral(wxWindow* parent, const CSupportFilePath& defaults, const GridFontChoice& initialFont)
    : CDwlayouterPropertySheet(parent, LoadLayouterString(IDS_PREFERENCES)) {
  m_values.grid = InitialGridValues(initialFont);
  // Each page is given a reference into m_values, so later changes must be assigned into these
  // same members, as DoModal does.
  m_system = new CPageOptSystem1(GetBookCtrl(), m_values.system);
  m_grid = new CPageOptGrid(GetBookCtrl(), m_values.grid, initialFont);
  m_folder = new CPageOptFolder(GetBookCtrl(), m_values.folder, FolderValuesOf(defaults));
  // The order fixes the page numbers: 0 System, 1 Grid, 2 folder. OnOkClicked uses the first two
  // to bring a refused page forward.
  AddPage(m_system, true);
  AddPage(m_grid);
  AddPage(m_folder);
  SetDialogName(L"CDlgOptGeneral");
  if (wxWindow* ok = FindWindow(wxID_OK)) {
    // The pages' numbers are checked before the sheet's own OK runs.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOkClicked(); });
  }
}

CDlgOptGeneral::~CDlgOptGeneral() {
  // The pages outlive the values they show by the time the windows close.
  if (m_folder) m_folder->StopListening();
}

bool CDlgOptGeneral::OnInitDialog() {
  const bool result = CDwlayouterPropertySheet::OnInitDialog();
  LockDialogHeight();
  return result;
}

bool CDlgOptGeneral::OnOkClicked() {
  const struct {
    int32_t index;
    std::optional<OptionRangeError> refused;
    // Both pages are checked while the table is built, but only the first refusal in page order is
    // reported. The folder page has no numbers and takes no part.
    wxWindow* page;
  } checks[] = {{0, m_system->Check(), m_system}, {1, m_grid->Check(), m_grid}};
  for (const auto& check : checks) {
    if (!check.refused) continue;
    // The page is brought forward before the message, so the user sees the field and it can take
    // the focus afterwards.
    SetActivePage(check.index);
    ShowOptRangeError(*check.refused, check.page->FindWindow(check.refused->control));
    return false;
  }
  EndWithOk();
  return true;
}

int CDlgOptGeneral::DoModal(wxEvtHandler* notify) {
  LayouterContext& context = GetLayouterContext();
  // Loaded anew for each run and assigned into the existing members before ShowModal, because the
  // pages fill their controls from them when the sheet opens.
  const OptionSheetValues current = LoadOptionSheetValues(context.settings, context.supportPaths);
  m_values.system = current.system;
  m_values.grid = current.grid;
  m_values.folder = current.folder;
  const int result = ShowModal();
  // After a cancel the settings and support paths in the context remain as they were.
  if (result != wxID_OK) return result;
  const uint32_t grey = BgrOf(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
  ApplyOptionSheetValues(m_values, context.settings, context.supportPaths, grey, [notify] {
    // The event is queued, not handled on the spot, so the receiver runs only when control returns
    // to the event loop. wxQueueEvent takes ownership of the new event; without a receiver none is
    // created.
    if (notify) wxQueueEvent(notify, new wxCommandEvent(DW_EVT_LAYOUTER_LIST_FORMATS));
  });
  return result;
}

GridFontChoice DesktopGridFont() {
  const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  GridFontChoice choice;
  choice.face = font.GetFaceName().ToStdWstring();
  // A point size that is not positive is no usable height, so 9 takes its place.
  choice.height = font.GetPointSize() > 0 ? font.GetPointSize() : 9;
  choice.weight = font.GetNumericWeight();
  return choice;
}

void RunOptionsSheet(wxWindow* parent) {
  CDlgOptGeneral sheet(parent, GetLayouterContext().defaultPaths, DesktopGridFont());
  // Without a parent there is no one to tell about a changed format list, and DoModal accepts the
  // null handler.
  sheet.DoModal(parent ? parent->GetEventHandler() : nullptr);
}

}  // namespace dw::layouter
