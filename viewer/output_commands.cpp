// The viewer's output commands on its frame: file output, plot, print, preview and their settings.
#include "viewer/output_commands.h"

#include <wx/menu.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/utils.h>

#include <algorithm>

#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/files/path_text.h"
#include "platform/device/cairo_dc.h"
#include "platform/shell/shell.h"
#include "platform/text/codepage.h"
#include "sectionview/section_export.h"
#include "plotlib/plotlib.h"
#include "viewer/main_frame.h"
#include "viewer/model/output_file_sel.h"
#include "viewer/model/output_strings.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/model/ravid_view_model.h"
#include "viewer/output_dialogs.h"
#include "viewer/ravid_view.h"
#include "widgets/app/dialog_focus.h"
#include "widgets/app/printout_device.h"
#include "widgets/app/raw_printer_choice.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"

namespace vw = dw::viewer;

namespace {

wxString CommandText(uint32_t id) { return dw::ToWx(vw::LoadRavidString(id)); }
wxString CommandPrompt(uint32_t id) { return CommandText(id).BeforeFirst('\n'); }

// The plot library's raw spooler.
class CViewerPlotSpooler : public dw::outputs::ISectionSpooler {
 public:
  bool FindPort(const std::wstring& printer, std::wstring& port) override {
    return zun_get_parallelport_name(printer, port);
  }
  bool SendFile(const std::wstring& printer, const std::wstring& port, const std::wstring& file) override {
    return zun_print_file(printer, port, file);
  }
};

}  // namespace

// ---- the printout

CRavidViewerPrintout::CRavidViewerPrintout(vw::CRavidDoc& doc, const vw::CRavidViewModel& model,
                                           const vw::PrintSizeChoice& choice)
    : wxPrintout(CommandText(vw::IDS_APP_TITLE)), m_doc(doc), m_job(doc, model, choice) {}

void CRavidViewerPrintout::LimitPages(int32_t first, int32_t last) {
  m_first = first;
  m_last = last;
}

bool CRavidViewerPrintout::HasPage(int page) {
  return page >= 1 && page <= m_doc.GetPageCount() && (m_first == 0 || (page >= m_first && page <= m_last));
}

void CRavidViewerPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = *pageFrom = 1;
  *maxPage = *pageTo = m_doc.GetPageCount();
  // A range is the whole job: the toolkit's printer then prints it as "all pages" (a from-to
  // narrower than the minimum and maximum would become a page range of its print settings, which
  // the desktop's print system cuts from the job's pages once more).
  if (m_first != 0) {
    *minPage = *pageFrom = m_first;
    *maxPage = *pageTo = m_last;
  }
}

void CRavidViewerPrintout::OnBeginPrinting() {
  wxPrintout::OnBeginPrinting();
  dw::outputs::SectionPrinterMetrics metrics;
  const wxRect paper = GetPaperRectPixels();
  metrics.paperLeftPx = paper.x;
  metrics.paperTopPx = paper.y;
  GetPPIPrinter(&metrics.ppiX, &metrics.ppiY);
  GetPageSizeMM(&metrics.printableWidthMm, &metrics.printableHeightMm);
  m_job.Begin(metrics);
  int minPage = 0, maxPage = 0, from = 0, to = 0;
  GetPageInfo(&minPage, &maxPage, &from, &to);
  // A preview draws its pages one at a time as they are shown: no job window there.
  m_progress.Begin(
      GetTitle().ToStdWstring(), IsPreview() ? 0 : std::max(0, to - from + 1),
      [](int32_t n, int32_t pages) {
        return dw::InsertMessageArgs(vw::LoadRavidString(vw::IDS_PRINTING_PAGE), std::to_wstring(n).c_str(),
                                     std::to_wstring(pages).c_str());
      },
      m_abort);
}

void CRavidViewerPrintout::OnEndPrinting() {
  m_progress.End();
  wxPrintout::OnEndPrinting();
}

bool CRavidViewerPrintout::OnPrintPage(int page) {
  if (!HasPage(page)) return false;
  // Cancelled in the job's progress window: no page is begun after it.
  if (!m_progress.BeforePage()) return false;
  dw::CPrintoutDevice printer(*this);
  if (printer.Device() == nullptr) return false;
  return m_job.PrintPage(page, *printer.Device());
}

// ---- the commands

dw::platform::device::CImageDC* CRavidOutputCommands::Outlines() {
  // Made at the first output, not at the start: 1.2 MB a session without output would hold.
  if (!m_outlines) m_outlines = std::make_unique<dw::platform::device::CImageDC>(640, 480);
  return m_outlines.get();
}

CRavidOutputCommands::CRavidOutputCommands(CMainFrame& frame, vw::RavidSettings& settings)
    : m_frame(frame), m_settings(settings) {
  m_printData.EnablePrintToFile(false);
  m_printData.EnableSelection(false);
}

CRavidOutputCommands::~CRavidOutputCommands() = default;

void CRavidOutputCommands::AddMenuItems(wxMenuBar& bar) {
  wxMenu* file = bar.GetMenu(0);
  auto* output = new wxMenu;
  const struct {
    int id;
    uint32_t label;
  } kinds[] = {{ID_OUT_DXF, vw::IDS_LABEL_OUT_DXF},
               {ID_OUT_HPGL, vw::IDS_LABEL_OUT_HPGL},
               {ID_OUT_SFC, vw::IDS_LABEL_OUT_SFC},
               {ID_OUT_P21, vw::IDS_LABEL_OUT_P21},
               {ID_OUT_BFO, vw::IDS_LABEL_OUT_BFO}};
  for (const auto& k : kinds) output->Append(ToolkitCommandId(k.id), CommandText(k.label), CommandPrompt(k.id));
  // Before Print Setup: the outputs, Plot out, then Print and Print Preview.
  size_t at = 0;
  file->FindChildItem(ToolkitCommandId(ID_PRINT_SETUP), &at);
  file->Insert(at++, wxID_ANY, CommandText(vw::IDS_LABEL_OUTPUT), output);
  file->Insert(at++, ToolkitCommandId(ID_PLOT_OUT), CommandText(vw::IDS_LABEL_PLOT_OUT), CommandPrompt(ID_PLOT_OUT));
  file->InsertSeparator(at++);
  file->Insert(at++, ToolkitCommandId(ID_PRINT), CommandText(vw::IDS_LABEL_PRINT), CommandPrompt(ID_PRINT));
  file->Insert(at++, ToolkitCommandId(ID_PRINT_PREVIEW), CommandText(vw::IDS_LABEL_PRINT_PREVIEW),
               CommandPrompt(ID_PRINT_PREVIEW));
  wxMenu* tools = bar.GetMenu(2);
  tools->AppendSeparator();
  tools->Append(ToolkitCommandId(ID_DRAW_PARAMETERS), CommandText(vw::IDS_LABEL_DRAW_PARAMETERS),
                CommandPrompt(ID_DRAW_PARAMETERS));

  for (const auto& k : kinds) {
    const int32_t kind = k.id == ID_OUT_DXF    ? vw::kOutputDxf
                         : k.id == ID_OUT_HPGL ? vw::kOutputHpgl
                         : k.id == ID_OUT_SFC  ? vw::kOutputSfc
                         : k.id == ID_OUT_P21  ? vw::kOutputP21
                                               : vw::kOutputBfo;
    m_frame.Bind(wxEVT_MENU, [this, kind](wxCommandEvent&) { OnOutput(kind); }, ToolkitCommandId(k.id));
  }
  m_frame.Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPlotOut(); }, ToolkitCommandId(ID_PLOT_OUT));
  m_frame.Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnDrawParameters(); }, ToolkitCommandId(ID_DRAW_PARAMETERS));
  m_frame.Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPrintSetup(); }, ToolkitCommandId(ID_PRINT_SETUP));
  m_frame.Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPrint(); }, ToolkitCommandId(ID_PRINT));
  m_frame.Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPrintPreview(); }, ToolkitCommandId(ID_PRINT_PREVIEW));
  for (int id : {ID_OUT_HPGL, ID_OUT_DXF, ID_PLOT_OUT, ID_DRAW_PARAMETERS, ID_OUT_SFC, ID_OUT_P21, ID_OUT_BFO,
                 ID_PRINT_SETUP, ID_PRINT, ID_PRINT_PREVIEW})
    m_frame.Bind(wxEVT_UPDATE_UI, &CRavidOutputCommands::OnUpdateUi, this, ToolkitCommandId(id));
}

void CRavidOutputCommands::OnUpdateUi(wxUpdateUIEvent& event) { event.Enable(m_frame.Document().ArePagesReady()); }

void CRavidOutputCommands::SetProfileName(const std::wstring& profileName) {
  m_profileName = profileName;
  m_printSize = vw::LoadPrintSize(profileName);
}

vw::ViewerOutputFiles CRavidOutputCommands::OutputFiles() const {
  return {m_settings.dxfHeaderFile, m_settings.dxfTableFile, m_settings.dxfBlockFile, m_settings.systemSettingFile};
}

void CRavidOutputCommands::Warn(const std::wstring& text) const {
  dw::GetUserInterface().MessageBox(text, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
}

void CRavidOutputCommands::OnOutput(int32_t kind) {
  vw::CRavidDoc& doc = m_frame.Document();
  if (!doc.ArePagesReady()) return;
  vw::COutputFileSelData data;
  data.kind = kind;
  // The folder the last output went to ("Last Output Folder", which File > Open also sets) is
  // offered again.
  data.folder = m_settings.lastFolder;
  // A base name is proposed, as the main program's output dialog does: the project and group.
  data.baseFileName = vw::ProposedOutputBaseName(doc.GetPathName(), doc.CurrentGroupName());
  if (chooseOutput) {
    if (!chooseOutput(data)) return;
  } else {
    COutputFileSelDlg dialog(&m_frame, data, m_settings.lastFolder);
    if (dialog.ShowModal() != wxID_OK) return;
    data = dialog.Data();
  }
  const std::wstring written = vw::OutputFileEnablingFor(data.range, data.kind).folder
                                   ? data.folder
                                   : dw::TextFromPath(dw::PathFromText(data.file).parent_path());
  if (!written.empty()) m_settings.lastFolder = written;
  wxBusyCursor busy;
  vw::CRavidOutputTarget target(doc, OutputFiles(), Outlines());
  const vw::ViewerProgramStarter start = startProgram ? startProgram : [](const std::vector<std::wstring>& argv) {
    return dw::platform::shell::StartProgram(argv);
  };
  const vw::ViewerOutputResult result = vw::RunViewerOutput(target, data, m_settings.cadApplication, start);
  // The status line says where the files went (or what failed).
  m_frame.SetStatusText(dw::ToWx(vw::ViewerOutputDoneMessage(data.kind, result)), 0);
}

void CRavidOutputCommands::OnPlotOut() {
  vw::CRavidDoc& doc = m_frame.Document();
  if (!doc.ArePagesReady()) return;
  dw::outputs::SectionPlotRequest request;
  if (choosePlot) {
    if (!choosePlot(request)) return;
  } else {
    dw::RawPrinterChoice chosen;
    if (!dw::ChooseRawPrinter(&m_frame, CommandText(ID_PLOT_OUT).AfterFirst('\n'), doc.GetPageCount(),
                              doc.GetCurrentPage(), chosen))
      return;
    request.printer = chosen.printer;
    request.copies = chosen.copies;
    request.selection = chosen.selection;
    request.pageRange = chosen.pageRange;
    request.fromPage = chosen.fromPage;
    request.toPage = chosen.toPage;
    request.file = chosen.file;
    request.fileFormat = chosen.fileFormat;
  }
  if (!request.file.empty()) {
    PlotToFile(request);
    return;
  }
  wxBusyCursor busy;
  CViewerPlotSpooler plotlib;
  vw::CRavidOutputTarget target(doc, OutputFiles(), Outlines());
  auto report = [this](const std::wstring& text) { Warn(text); };
  const dw::outputs::SectionPlotResult result =
      temporaryFolder.empty() ? vw::PlotViewerPages(target, spooler ? *spooler : plotlib, request, report)
                              : vw::PlotViewerPages(target, spooler ? *spooler : plotlib, request, report, temporaryFolder);
  // The status line says what reached the printer (a box has said why nothing did).
  m_frame.SetStatusText(dw::ToWx(dw::outputs::PlotSentMessage(request, result)), 0);
}

void CRavidOutputCommands::PlotToFile(const dw::outputs::SectionPlotRequest& request) {
  if (const std::wstring refused = dw::outputs::PlotFileRefusal(request); !refused.empty()) {
    Warn(refused);
    return;
  }
  vw::CRavidDoc& doc = m_frame.Document();
  int32_t first = 1, last = 1;
  dw::outputs::PlotPageSpan(request, doc.GetCurrentPage(), doc.GetPageCount(), first, last);
  first = std::max<int32_t>(first, 1);
  last = std::min(last, doc.GetPageCount());
  bool written = false;
  {
    // The whole page at full size, as the plotter draws it.
    CRavidViewerPrintout printout(doc, m_frame.View()->Model(), vw::PrintSizeChoice{true, 100});
    printout.LimitPages(first, last);
    written = first <= last && PrintoutToPdf(printout, request.file);
  }
  m_frame.View()->Model().Render(true);
  const std::wstring said = dw::outputs::PlotFileResultMessage(request.file, written, last - first + 1);
  if (written)
    dw::GetUserInterface().MessageBox(said, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Information, dw::MsgResult::Ok);
  else
    Warn(said);
}

void CRavidOutputCommands::OnDrawParameters() {
  if (!m_frame.Document().ArePagesReady()) return;
  vw::CPlotterChoice choice;
  const std::wstring& file = m_settings.systemSettingFile;
  if (const uint32_t refused = choice.Read(file); refused != 0) {
    Warn(vw::FormatRavidString(refused, file));
    return;
  }
  if (choosePlotter) {
    if (!choosePlotter(choice)) return;
  } else {
    CDlgProfileDataSet dialog(&m_frame, choice);
    if (dialog.ShowModal() != wxID_OK) return;
  }
  if (const uint32_t refused = choice.Write(); refused != 0) Warn(vw::FormatRavidString(refused, file));
}

bool CRavidOutputCommands::OnPrintSize(vw::PrintSizeChoice& chosen) {
  chosen = m_printSize;
  if (choosePrintSize) return choosePrintSize(chosen);
  CDlgPrintSize dialog(&m_frame, m_printSize);
  if (dialog.ShowModal() != wxID_OK) return false;
  chosen = dialog.Choice();
  return true;
}

void CRavidOutputCommands::KeepPrintSize(const vw::PrintSizeChoice& chosen) {
  m_printSize = chosen;
  if (!m_profileName.empty()) vw::SavePrintSize(m_profileName, m_printSize);
}

void CRavidOutputCommands::TakeFormatPaper() {
  int32_t width = 0, height = 0;
  if (m_paperChosen || !m_frame.Document().GetPaperSize(width, height)) return;
  wxPrintData data = m_printData.GetPrintData();
  if (dw::SetFormatPaper(data, width, height)) m_printData.SetPrintData(data);
}

void CRavidOutputCommands::OnPrintSetup() {
  vw::PrintSizeChoice chosen;
  if (!OnPrintSize(chosen)) return;
  if (choosePrintSize) {
    KeepPrintSize(chosen);
    return;
  }
  // The printer and paper chosen here are the ones Print starts with.
  TakeFormatPaper();
  wxPageSetupDialogData setup(m_printData.GetPrintData());
  wxPageSetupDialog dialog(&m_frame, &setup);
  if (dialog.ShowModal() != wxID_OK) return;
  m_printData.SetPrintData(dialog.GetPageSetupDialogData().GetPrintData());
  m_paperChosen = true;
  KeepPrintSize(chosen);
}

void CRavidOutputCommands::OnPrint() {
  vw::CRavidDoc& doc = m_frame.Document();
  vw::PrintSizeChoice chosen;
  if (!doc.ArePagesReady() || !OnPrintSize(chosen)) return;
  TakeFormatPaper();
  // The desktop's print dialog chooses the printer, the pages and the copies; the job then runs
  // without the toolkit's own dialog, over the pages chosen only.
  dw::RawPrinterChoice job;
  if (choosePrinter) {
    if (!choosePrinter(job)) return;
  } else if (!dw::ChooseRawPrinter(&m_frame, CommandText(ID_PRINT).AfterFirst('\n'), doc.GetPageCount(),
                                   doc.GetCurrentPage(), job)) {
    return;
  }
  int32_t first = 1, last = 1;
  dw::ChosenPageSpan(job, doc.GetCurrentPage(), doc.GetPageCount(), first, last);
  CRavidViewerPrintout printout(doc, m_frame.View()->Model(), chosen);
  printout.LimitPages(first, last);
  if (!job.file.empty()) {
    // "Print to File": the pages into the PDF the dialog named, on the paper of the drawing
    // format; the status line says where (a box, when it could not).
    PrintToFile(printout, job, last - first + 1);
    if (job.fileFormat == "pdf") KeepPrintSize(chosen);
    m_frame.View()->Model().Render(true);
    return;
  }
  wxPrintData data = m_printData.GetPrintData();
  data.SetPrinterName(job.printer);
  data.SetPrintMode(wxPRINT_MODE_PRINTER);
  data.SetFilename(wxString());
  data.SetNoCopies(static_cast<int>(std::max(1, job.copies)));
  wxPrintDialogData dialogData(data);
  dialogData.SetAllPages(true);
  wxPrinter printer(&dialogData);
  // Cancel in the job's progress window cancels the desktop's print operation, which runs on a
  // copy of these print data (the copies share the operation).
  printout.SetJobAbort([data] { dw::CancelToolkitPrintJob(data); });
  if (printer.Print(&m_frame, &printout, false)) {
    m_printData.SetPrintData(data);
    KeepPrintSize(chosen);
  }
  m_frame.View()->Model().Render(true);
}

bool CRavidOutputCommands::PrintoutToPdf(CRavidViewerPrintout& printout, const std::wstring& file) {
  // On the paper of the drawing format, A3 landscape when it names none.
  int32_t width = 0, height = 0;
  if (!m_frame.Document().GetPaperSize(width, height) || width <= 0 || height <= 0) {
    width = 4200;  // 0.1 mm
    height = 2970;
  }
  wxBusyCursor busy;
  return dw::RunPrintoutToPdf(printout, dw::platform::text::ToUtf8(file), width / 10.0, height / 10.0, 300);
}

void CRavidOutputCommands::PrintToFile(CRavidViewerPrintout& printout, const dw::RawPrinterChoice& job, int32_t pages) {
  if (job.fileFormat != "pdf") {
    Warn(vw::FormatRavidString(vw::IDS_PRINT_ONLY_PDF, job.file));
    return;
  }
  if (!PrintoutToPdf(printout, job.file)) {
    Warn(vw::FormatRavidString(vw::IDS_PRINT_TO_FILE_FAILED, job.file));
    return;
  }
  const std::wstring count = std::to_wstring(pages);
  m_frame.SetStatusText(dw::ToWx(vw::FormatRavidString(vw::IDS_PRINTED_TO_FILE, job.file, count)), 0);
}

void CRavidOutputCommands::OnPrintPreview() {
  vw::CRavidDoc& doc = m_frame.Document();
  if (!doc.ArePagesReady()) return;
  const vw::CRavidViewModel& model = m_frame.View()->Model();
  TakeFormatPaper();
  auto* preview = new wxPrintPreview(new CRavidViewerPrintout(doc, model, m_printSize),
                                     new CRavidViewerPrintout(doc, model, m_printSize), &m_printData);
  if (!preview->IsOk()) {
    delete preview;
    return;
  }
  auto* frame = new wxPreviewFrame(preview, &m_frame, CommandText(ID_PRINT_PREVIEW).AfterFirst('\n'));
  // Closed, it gives the keyboard back to the main window (its keys work again without a click).
  dw::GiveKeyboardBackWhenClosed(frame, &m_frame);
  frame->Initialize();
  frame->Show();
}
