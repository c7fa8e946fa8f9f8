#pragma once
// The viewer's output commands on its frame: File/Output (DXF 32776, HPGL 32775, SFC 32807, P21
// 32808, BFO 32810), Plot out (32779, Ctrl+L), Print (57607), Print Preview (57609), Print
// Setup (57606) and Tools/Parameter settings for drawing (32780), each enabled when the pages
// are ready. The work is the headless runs of viewer/model/output_runs.h and print_size.h; this
// layer asks the person through the dialogs (or, in tests, through the replaceable choosers)
// and tells the outcome.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <wx/cmndata.h>
#include <wx/prntbase.h>

#include "sectionview/section_export.h"
#include "viewer/model/output_file_sel.h"
#include "viewer/model/output_runs.h"
#include "viewer/model/plotter_choice.h"
#include "viewer/model/print_size.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_settings.h"
#include "widgets/app/raw_printer_choice.h"
#include "widgets/app/print_progress.h"

class CMainFrame;
class wxMenuBar;
class wxUpdateUIEvent;
namespace dw::platform::device {
class CImageDC;
}

// The pages of the document printed through the toolkit: the plan is made when printing begins,
// every page is drawn from its own page object on white; the page shown stays shown. A job of
// many pages shows its progress window, whose Cancel stops it before the next page.
class CRavidViewerPrintout : public wxPrintout {
 public:
  CRavidViewerPrintout(dw::viewer::CRavidDoc& doc, const dw::viewer::CRavidViewModel& model,
                       const dw::viewer::PrintSizeChoice& choice);
  // Only the pages first to last (a print or plot of a range): the job knows no other page, the
  // toolkit's printer counts and numbers them from first.
  void LimitPages(int32_t first, int32_t last);
  bool HasPage(int page) override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  void OnBeginPrinting() override;
  bool OnPrintPage(int page) override;
  void OnEndPrinting() override;
  // How the toolkit's job is cancelled from the job's progress window (see CPrintJobProgress).
  void SetJobAbort(std::function<void()> abort) { m_abort = std::move(abort); }
  bool Cancelled() const { return m_progress.Cancelled(); }

 private:
  dw::viewer::CRavidDoc& m_doc;
  dw::viewer::CViewerPrintJob m_job;
  int32_t m_first = 0, m_last = 0;  // 0: every page
  std::function<void()> m_abort;
  dw::CPrintJobProgress m_progress;
};

class CRavidOutputCommands {
 public:
  enum : int {
    ID_OUT_HPGL = 32775,
    ID_OUT_DXF = 32776,
    ID_PLOT_OUT = 32779,
    ID_DRAW_PARAMETERS = 32780,
    ID_OUT_SFC = 32807,
    ID_OUT_P21 = 32808,
    ID_OUT_BFO = 32810,
    ID_PRINT_SETUP = 57606,
    ID_PRINT = 57607,
    ID_PRINT_PREVIEW = 57609,
  };

  CRavidOutputCommands(CMainFrame& frame, dw::viewer::RavidSettings& settings);
  ~CRavidOutputCommands();

  // The menu items in the frame's File and Tools menus, and their handlers.
  void AddMenuItems(wxMenuBar& bar);
  // The stored print size of the program's settings.
  void SetProfileName(const std::wstring& profileName);
  const dw::viewer::PrintSizeChoice& PrintSize() const { return m_printSize; }

  // ---- the commands
  void OnOutput(int32_t kind);
  void OnPlotOut();
  void OnDrawParameters();
  // The print size dialog; the choice is the application's (and stored) only once the print or
  // page setup that follows is confirmed.
  bool OnPrintSize(dw::viewer::PrintSizeChoice& chosen);
  // Print Setup: the print size, then the toolkit's page setup (printer and paper). A paper
  // chosen here is the one every later Print starts with.
  void OnPrintSetup();
  // Print: the print size, then the desktop's print dialog (printer, pages, copies); the pages
  // chosen print on the paper of the page's drawing format (size and orientation) unless Print
  // Setup chose one. Print to File writes them into the PDF named.
  void OnPrint();
  void OnPrintPreview();

  // ---- what tests replace: the person's choices, the spooler and the program starter
  std::function<bool(dw::viewer::COutputFileSelData&)> chooseOutput;
  std::function<bool(dw::outputs::SectionPlotRequest&)> choosePlot;
  std::function<bool(dw::viewer::CPlotterChoice&)> choosePlotter;
  std::function<bool(dw::viewer::PrintSizeChoice&)> choosePrintSize;
  std::function<bool(dw::RawPrinterChoice&)> choosePrinter;
  dw::outputs::ISectionSpooler* spooler = nullptr;
  dw::viewer::ViewerProgramStarter startProgram;
  std::wstring temporaryFolder;  // empty: the per-user plot folder

  dw::viewer::ViewerOutputFiles OutputFiles() const;

 private:
  void OnUpdateUi(wxUpdateUIEvent& event);
  void Warn(const std::wstring& text) const;
  // Plot Out into the file the desktop's print dialog named: the pages asked for, whole and at
  // full size, into a PDF; a box says what was written, or why nothing was.
  void PlotToFile(const dw::outputs::SectionPlotRequest& request);
  void KeepPrintSize(const dw::viewer::PrintSizeChoice& chosen);
  // Print into the file the desktop's print dialog named (PDF only); the status line says what
  // was written, a box why nothing was.
  void PrintToFile(CRavidViewerPrintout& printout, const dw::RawPrinterChoice& job, int32_t pages);
  // The printout's pages into a PDF on the drawing format's paper; false when it was not written.
  bool PrintoutToPdf(CRavidViewerPrintout& printout, const std::wstring& file);
  // The paper of the drawing format in the print data, unless the person chose one.
  void TakeFormatPaper();
  // The image the outputs measure texts' outlines in, made when first asked for.
  dw::platform::device::CImageDC* Outlines();

  CMainFrame& m_frame;
  dw::viewer::RavidSettings& m_settings;
  std::wstring m_profileName;
  dw::viewer::PrintSizeChoice m_printSize;
  wxPrintDialogData m_printData;
  bool m_paperChosen = false;
  std::unique_ptr<dw::platform::device::CImageDC> m_outlines;
};
