#pragma once
// The viewer's output dialogs: "Output File" (105) over the output file rules of
// viewer/model/output_file_sel.h, "Parameter settings for drawing" (101) over the plotter choice
// of viewer/model/plotter_choice.h, and the print size, a small dialog of our own that Print and
// Print Setup open (the toolkit's print dialog takes no controls of ours). The controls keep the
// ids the dialogs have always had.
#include <cstdint>
#include <functional>
#include <string>

#include <wx/dialog.h>

#include "viewer/model/output_file_sel.h"
#include "viewer/model/plotter_choice.h"
#include "viewer/model/print_size.h"

class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
class wxButton;

class COutputFileSelDlg : public wxDialog {
 public:
  enum : int {
    IDD = 105,
    IDC_ALL = 10022,
    IDC_PAGES = 10023,
    IDC_CURRENT = 10024,
    IDC_FOLDER = 10045,
    IDC_FOLDER_BROWSE = 10047,
    IDC_BASE = 10049,
    IDC_FILE = 10051,
    IDC_FILE_BROWSE = 10054,
    IDC_CREATOR = 10055,
    IDC_AFFILIATION = 10056,
    IDC_FROM = 10108,
    IDC_TO = 10109,
  };
  // data.kind and data.range are set by the command; lastFolder starts the file browser.
  COutputFileSelDlg(wxWindow* parent, const dw::viewer::COutputFileSelData& data, std::wstring lastFolder);

  const dw::viewer::COutputFileSelData& Data() const { return m_data; }
  // OK's checks: the data from the controls, then the first failing message in a plain box.
  bool TakeData();
  // The range radio buttons.
  void SelectRange(int32_t range);
  // The browse buttons' choices as the system's dialogs would make them (tests call them).
  void TakeChosenFolder(const std::wstring& folder);
  void TakeChosenFile(const std::wstring& file);
  // Replaces the system's folder and file choosers (tests); false: cancelled.
  std::function<bool(std::wstring&)> chooseFolder;
  std::function<bool(std::wstring&)> chooseFile;

 private:
  void Build();
  void ApplyEnabling();
  void FillControls();
  void ReadControls();
  void BrowseFolder();
  void BrowseFile();

  dw::viewer::COutputFileSelData m_data;
  std::wstring m_lastFolder;
  wxRadioButton* m_ranges[3] = {};
  wxTextCtrl* m_from = nullptr;
  wxTextCtrl* m_to = nullptr;
  wxStaticText* m_fromLabel = nullptr;
  wxStaticText* m_toLabel = nullptr;
  wxTextCtrl* m_folder = nullptr;
  wxButton* m_folderBrowse = nullptr;
  wxTextCtrl* m_base = nullptr;
  wxStaticText* m_baseLabel = nullptr;
  wxTextCtrl* m_file = nullptr;
  wxButton* m_fileBrowse = nullptr;
  wxTextCtrl* m_creator = nullptr;
  wxTextCtrl* m_affiliation = nullptr;
  wxStaticText* m_creatorLabel = nullptr;
  wxStaticText* m_affiliationLabel = nullptr;
};

class CDlgProfileDataSet : public wxDialog {
 public:
  enum : int { IDD = 101, IDC_MAKER = 10019, IDC_MODEL = 10020 };
  // The choice has been read (CPlotterChoice::Read answered 0).
  CDlgProfileDataSet(wxWindow* parent, dw::viewer::CPlotterChoice& choice);
  wxChoice* Makers() const { return m_makers; }
  wxChoice* Models() const { return m_models; }
  // The combos' selection changes, as the toolkit sends them.
  void OnMakerSelected(int index);
  void OnModelSelected(int index);

 private:
  void FillModels();

  dw::viewer::CPlotterChoice& m_choice;
  wxChoice* m_makers = nullptr;
  wxChoice* m_models = nullptr;
};

class CDlgPrintSize : public wxDialog {
 public:
  enum : int {
    IDC_MAGNIFICATION_VALUE = 10000,
    IDC_MAGNIFICATION = 10032,
    IDC_AS_DISPLAYED = 10034,
    IDC_GROUP = 10036,
    IDC_PERCENT = 10038,
  };
  CDlgPrintSize(wxWindow* parent, const dw::viewer::PrintSizeChoice& choice);
  const dw::viewer::PrintSizeChoice& Choice() const { return m_choice; }
  // OK's check: a magnification of 1 to 100 when it is chosen (else a warning and false).
  bool TakeChoice();
  void SelectAsDisplayed(bool asDisplayed);
  wxTextCtrl* Edit() const { return m_edit; }
  wxStaticText* Percent() const { return m_percent; }

 private:
  dw::viewer::PrintSizeChoice m_choice;
  wxRadioButton* m_magnification = nullptr;
  wxRadioButton* m_asDisplayed = nullptr;
  wxTextCtrl* m_edit = nullptr;
  wxStaticText* m_percent = nullptr;
};
