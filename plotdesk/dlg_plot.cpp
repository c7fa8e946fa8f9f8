// The plot manager's window: the plot file list, the output printer and the File and Help menus.
#include "plotdesk/dlg_plot.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <filesystem>
#include <iterator>

#include "plotdesk/model/plotdesk_strings.h"
#include "base/app/help_page.h"
#include "platform/shell/shell.h"

namespace pd = dw::plotdesk;

namespace {

wxString PlotDeskText(uint32_t id) { return wxString(pd::LoadPlotDeskString(id)); }
wxString PlotDeskPrompt(uint32_t id) { return PlotDeskText(id).BeforeFirst('\n'); }

// The wildcard of a filter string ("a|b|c|d||"): the toolkit takes no trailing bars.
wxString PlotDeskWildcard(uint32_t id) {
  wxString filter = PlotDeskText(id);
  while (filter.EndsWith("|")) filter.RemoveLast();
  return filter;
}

// The About box: the icon, the version and the copyright line, and OK.
class CDlgAbout : public wxDialog {
 public:
  explicit CDlgAbout(wxWindow* parent) : wxDialog(parent, 100, PlotDeskText(pd::IDS_ABOUT_TITLE)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_PRINT, wxART_MESSAGE_BOX)), 0,
             wxALL, 10);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(new wxStaticText(this, wxID_ANY, PlotDeskText(pd::IDS_ABOUT_VERSION)), 0, wxBOTTOM, 6);
    texts->Add(new wxStaticText(this, wxID_ANY, PlotDeskText(pd::IDS_ABOUT_COPYRIGHT)));
    row->Add(texts, 1, wxALL | wxALIGN_CENTER_VERTICAL, 10);
    sizer->Add(row, 1, wxEXPAND);
    sizer->Add(new wxButton(this, wxID_OK), 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(sizer);
  }
};

}  // namespace

CDlgPlot::CDlgPlot(const std::wstring& defaultPrinter)
    : wxFrame(nullptr, 102, PlotDeskText(pd::IDS_APP_TITLE), wxDefaultPosition, wxSize(560, 360),
              wxDEFAULT_FRAME_STYLE & ~wxMAXIMIZE_BOX) {
  SetIcon(wxArtProvider::GetIcon(wxART_PRINT, wxART_FRAME_ICON));
  m_desk.SetPrinter(defaultPrinter);
  BuildMenus();
  auto* panel = new wxPanel(this);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(panel, wxID_ANY, PlotDeskText(pd::IDS_LABEL_FILES)), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  m_list = new wxListBox(panel, ID_FILE_LIST, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                         wxLB_EXTENDED | wxLB_HSCROLL | wxLB_NEEDED_SB);
  sizer->Add(m_list, 1, wxEXPAND | wxALL, 10);
  auto* output = new wxBoxSizer(wxHORIZONTAL);
  output->Add(new wxStaticText(panel, wxID_ANY, PlotDeskText(pd::IDS_LABEL_OUTPUT)), 0, wxRIGHT, 8);
  m_output = new wxStaticText(panel, ID_OUTPUT, wxString(m_desk.Printer()));
  output->Add(m_output, 1);
  sizer->Add(output, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  panel->SetSizer(sizer);
  CreateStatusBar();
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { SelectOutputFiles(); }, ID_SELECT_FILE);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { DeselectOutputFiles(); }, ID_DESELECT_FILE);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OutputSettings(); }, ID_OUTPUT_SETTINGS);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { PlotOut(); }, ID_PLOT_OUT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, ID_EXIT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowAbout(); }, ID_ABOUT);
  // The help command goes to the help of the program, "dwplotdesk.chm" beside it in its HTML form.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowHelp(); }, ID_HELP_F1);
  // Ctrl+P plots out, as the File menu shows: the list would take it as its own key otherwise.
  wxAcceleratorEntry keys[] = {{wxACCEL_NORMAL, WXK_F1, ID_HELP_F1}, {wxACCEL_CTRL, 'P', ID_PLOT_OUT}};
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));
}

void CDlgPlot::ShowHelp() {
  // The help file beside the program ("dwplotdesk.chm") is shipped as an HTML page of the
  // interface's language, opened in the desktop's viewer; a message names a page that is missing
  // or cannot be shown.
  const std::filesystem::path exe(wxStandardPaths::Get().GetExecutablePath().utf8_string());
  const dw::HelpPage page = dw::HelpPageFor(exe.parent_path() / (exe.stem().string() + ".chm"), dw::GetUiLanguage());
  // The opener is watched: an end of it that says it found no viewer (3), or another failure,
  // is said in a message on the main thread.
  const wxString shownPage = wxString::FromUTF8(page.file.string());
  const dw::HelpShown shown = dw::ShowHelpPage(page, [shownPage](const std::vector<std::wstring>& argv) {
    return dw::platform::shell::StartProgramWatched(argv, [shownPage](int32_t exitCode) {
      if (exitCode == 0 || wxTheApp == nullptr) return;
      wxTheApp->CallAfter([exitCode, shownPage] {
        wxString text = PlotDeskText(exitCode == 3 ? pd::IDS_HELP_NO_VIEWER : pd::IDS_HELP_VIEWER_FAILED);
        text.Replace("%1", wxString::Format("%d", static_cast<int>(exitCode)));
        wxMessageBox(text + "\n" + shownPage, PlotDeskText(pd::IDS_APP_TITLE), wxOK | wxICON_WARNING);
      });
    });
  });
  if (shown == dw::HelpShown::Opened) return;
  const uint32_t failure = shown == dw::HelpShown::PageMissing ? pd::IDS_HELP_NOT_FOUND : pd::IDS_HELP_NOT_OPENED;
  wxMessageBox(PlotDeskText(failure) + "\n" + wxString::FromUTF8(page.file.string()), PlotDeskText(pd::IDS_APP_TITLE),
               wxOK | wxICON_WARNING, this);
}

void CDlgPlot::BuildMenus() {
  auto* file = new wxMenu;
  file->Append(ID_SELECT_FILE, PlotDeskText(pd::IDS_LABEL_SELECT_FILE), PlotDeskPrompt(pd::IDS_CMD_SELECT_FILE));
  file->Append(ID_DESELECT_FILE, PlotDeskText(pd::IDS_LABEL_DESELECT_FILE), PlotDeskPrompt(pd::IDS_CMD_DESELECT_FILE));
  file->AppendSeparator();
  file->Append(ID_OUTPUT_SETTINGS, PlotDeskText(pd::IDS_LABEL_OUTPUT_SETTINGS),
               PlotDeskPrompt(pd::IDS_CMD_OUTPUT_SETTINGS));
  file->Append(ID_PLOT_OUT, PlotDeskText(pd::IDS_LABEL_PLOT_OUT), PlotDeskPrompt(pd::IDS_CMD_PLOT_OUT));
  file->AppendSeparator();
  file->Append(ID_EXIT, PlotDeskText(pd::IDS_LABEL_EXIT), PlotDeskPrompt(pd::IDS_CMD_EXIT));
  auto* help = new wxMenu;
  help->Append(ID_ABOUT, PlotDeskText(pd::IDS_LABEL_ABOUT), PlotDeskPrompt(pd::IDS_CMD_ABOUT));
  auto* bar = new wxMenuBar;
  bar->Append(file, PlotDeskText(pd::IDS_MENU_FILE));
  bar->Append(help, PlotDeskText(pd::IDS_MENU_HELP));
  SetMenuBar(bar);
}

void CDlgPlot::ShowFiles() {
  m_list->Freeze();
  m_list->Clear();
  for (const std::wstring& file : m_desk.Files()) m_list->Append(wxString(file));
  m_list->Thaw();
}

std::vector<std::wstring> CDlgPlot::ChooseFilesWithDialog() {
  wxFileDialog dialog(this, wxString(), wxString(), wxString(), PlotDeskWildcard(pd::IDS_PLT_FILTER),
                      wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
  std::vector<std::wstring> chosen;
  if (dialog.ShowModal() != wxID_OK) return chosen;
  wxArrayString paths;
  dialog.GetPaths(paths);
  for (const wxString& path : paths) chosen.push_back(path.ToStdWstring());
  return chosen;
}

bool CDlgPlot::ChoosePrinterWithDialog(std::wstring& printer) {
  const std::vector<std::wstring> names = pd::PrinterNames();
  if (names.empty()) {
    wxMessageBox(PlotDeskText(pd::IDS_NO_PRINTERS), PlotDeskText(pd::IDS_APP_TITLE), wxOK | wxICON_WARNING, this);
    return false;
  }
  wxArrayString choices;
  for (const std::wstring& name : names) choices.Add(wxString(name));
  wxSingleChoiceDialog dialog(this, PlotDeskText(pd::IDS_PRINTER_CHOICE_PROMPT),
                              PlotDeskText(pd::IDS_PRINTER_CHOICE_TITLE), choices);
  const int current = choices.Index(wxString(m_desk.Printer()));
  if (current != wxNOT_FOUND) dialog.SetSelection(current);
  if (dialog.ShowModal() != wxID_OK) return false;
  printer = dialog.GetStringSelection().ToStdWstring();
  return true;
}

void CDlgPlot::SelectOutputFiles() {
  AddFiles(chooseFiles ? chooseFiles() : ChooseFilesWithDialog());
}

void CDlgPlot::AddFiles(const std::vector<std::wstring>& files) {
  if (files.empty()) return;
  m_desk.AddFiles(files);
  ShowFiles();
}

void CDlgPlot::DeselectOutputFiles() {
  wxArrayInt selections;
  m_list->GetSelections(selections);
  std::vector<int32_t> positions(selections.begin(), selections.end());
  m_desk.RemoveSelected(positions);
  ShowFiles();
}

void CDlgPlot::OutputSettings() {
  std::wstring printer;
  const bool chosen = choosePrinter ? choosePrinter(printer) : ChoosePrinterWithDialog(printer);
  if (!chosen) return;
  m_desk.SetPrinter(printer);
  m_output->SetLabel(wxString(m_desk.Printer()));
  Layout();
}

void CDlgPlot::PlotOut() {
  if (m_desk.Files().empty()) return;
  // The busy cursor shows while each file is sent: the plot spooling library's own, through the
  // hooks the program installs.
  const pd::PlotDeskResult result = m_desk.PlotOut(spooler ? *spooler : m_plotlib);
  ShowFiles();
  // How many went stands in the status bar after every run; a run that left files says why.
  SetStatusText(wxString(result.summary));
  if (result.message.empty()) return;
  if (showWarning) showWarning(result.message);
  else wxMessageBox(wxString(result.message), PlotDeskText(pd::IDS_APP_TITLE), wxOK | wxICON_WARNING, this);
}

void CDlgPlot::ShowAbout() {
  CDlgAbout about(this);
  about.ShowModal();
}
