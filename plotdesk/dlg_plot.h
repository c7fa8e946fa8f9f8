#pragma once
// The plot manager's window "Dwplotdesk": the list of plot files (several may be selected), the
// output printer, and the File and Help menus. The toolkit gives menus to frames only, so the
// window is a frame in a dialog's dress. Its work is CPlotDesk's; the file and printer choices
// and the messages go through replaceable functions so that tests drive the window without
// the system's dialogs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "plotdesk/model/plot_desk.h"
#include "widgets/app/toolkit_command_ids.h"

class wxListBox;
class wxStaticText;

class CDlgPlot : public wxFrame {
 public:
  enum : int {
    ID_FILE_LIST = 1001,
    ID_OUTPUT = 1002,
    // The menu commands, shifted below the toolkit's limit as every program of the suite does.
    ID_SELECT_FILE = ToolkitCommandId(32768),
    ID_PLOT_OUT = ToolkitCommandId(32772),
    ID_DESELECT_FILE = ToolkitCommandId(32773),
    ID_EXIT = ToolkitCommandId(32774),
    ID_OUTPUT_SETTINGS = ToolkitCommandId(57606),
    ID_ABOUT = ToolkitCommandId(57664),
    // F1: the help of the program.
    ID_HELP_F1 = ToolkitCommandId(57670),
  };

  // The output printer is the system's default, else "No plotter.".
  explicit CDlgPlot(const std::wstring& defaultPrinter);

  // The person's choices: the files to add (empty: cancelled), a printer (false: cancelled).
  std::function<std::vector<std::wstring>()> chooseFiles;
  std::function<bool(std::wstring& printer)> choosePrinter;
  std::function<void(const std::wstring& text)> showWarning;
  // The spooler Plot out sends through (the plot library's unless a test sets another).
  dw::plotdesk::IPlotDeskSpooler* spooler = nullptr;

  void SelectOutputFiles();
  // Files added to the list as Select output file adds them (the files the desktop opens the
  // program with).
  void AddFiles(const std::vector<std::wstring>& files);
  void DeselectOutputFiles();
  void OutputSettings();
  void PlotOut();
  void ShowAbout();

  const dw::plotdesk::CPlotDesk& Desk() const { return m_desk; }
  wxListBox* FileList() const { return m_list; }
  wxStaticText* OutputText() const { return m_output; }

 private:
  void BuildMenus();
  void ShowHelp();
  void ShowFiles();
  std::vector<std::wstring> ChooseFilesWithDialog();
  bool ChoosePrinterWithDialog(std::wstring& printer);

  dw::plotdesk::CPlotDesk m_desk;
  dw::plotdesk::CPlotlibDeskSpooler m_plotlib;
  wxListBox* m_list = nullptr;
  wxStaticText* m_output = nullptr;
};
