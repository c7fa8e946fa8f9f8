// The section view's file outputs and plotting: the output file dialog (829) or the print
// dialog chooses, the headless loops of sectionview/section_export drive the page, and
// the drawing page's writers write it.
#include <wx/cmndata.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_files.h"
#include "app/document/doc_layouts.h"
#include "app/outputdialogs/wx/output_dialogs.h"
#include "sectionview/section_output_strings.h"
#include "sectionview/outputs_strings.h"
#include "app/outputs/wx/layer_dialog.h"
#include "app/outputs/wx/section_printout.h"
#include "app/outputs/wx/ravid_view.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/shell_services.h"
#include "app/shell/model/shell_strings.h"
#include "app/shell/model/support_file_rules.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/support/support_path_param.h"
#include "drawing/page/draw_page.h"
#include "entities/format/hx_drawpendat.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "platform/device/cairo_dc.h"
#include "platform/shell/shell.h"
#include "platform/text/codepage.h"
#include "widgets/app/dialog_focus.h"
#include "widgets/app/print_progress.h"
#include "widgets/app/printout_device.h"
#include "plotlib/plotlib.h"
#include "widgets/app/raw_printer_choice.h"
#include "base/files/path_text.h"

using dw::outputs::SectionOutputKind;
using dw::outputs::IDS_PV_MENU_PRINT_PREVIEW;
using dw::outputs::LoadOutputsString;

// The view's pages as the output loops use them: a page change sets the document's page of the
// view's mode and rebuilds it (type 1 in the normal view, 0 in the confirmation view).
class CRavidOutputPages : public dw::outputs::ISectionOutputPages {
 public:
  CRavidOutputPages(CRavidView& view, std::wstring author, std::wstring department)
      : m_view(view), m_author(std::move(author)), m_department(std::move(department)) {
    if (m_view.m_model) m_origin = m_view.m_model->GetViewportOrg();
  }
  bool HasDocument() const override { return m_view.Core() != nullptr && m_view.m_page != nullptr; }
  int32_t PageCount() const override { return m_view.m_pageCount; }
  bool BuildPageAt(int32_t page) override {
    // Cancelled in the output's progress window: no page is built or written after it.
    if (m_progress != nullptr && !m_progress->BeforePage()) return false;
    return m_view.BuildPageForOutput(page);
  }
  // The progress window of an output of many pages (not owned; null: none).
  void ShowProgressIn(dw::CPrintJobProgress* progress) { m_progress = progress; }
  int WritePage(SectionOutputKind kind, const std::wstring& path, dw::platform::device::CDC* dc) override {
    CProfileDrawPage* page = m_view.m_page;
    if (!page) return 0;
    switch (kind) {
      case SectionOutputKind::Dxf:
        return page->DxfOutProfile13(path, Support(CSupportFilePathParam::PATH_HEADERDXF_FILE),
                                     Support(CSupportFilePathParam::PATH_TABLEDXF_FILE),
                                     Support(CSupportFilePathParam::PATH_BLOCKDXF_FILE));
      case SectionOutputKind::Sfc: return page->SfcOutProfile(path, m_author, m_department, 0.001, 0.001);
      case SectionOutputKind::P21: return page->P21OutProfile(path, m_author, m_department, 0.001, 0.001);
      case SectionOutputKind::Hpgl:
        // The text outlines come from our own drawing device, never from a printer's.
        return page->HpglOutProfile(path, Support(CSupportFilePathParam::PATH_HXSYS_FILE),
                                    dc ? dc : m_view.m_memory.get());
    }
    return 0;
  }
  void ShowHeldPage() override {
    if (!m_view.m_model) return;
    // The loop built every page into the view's one page: the page the view shows (its page box
    // still names it) is built again, and the document's page of the view's mode set back to it.
    const int32_t held = m_view.m_currentPage;
    if (held >= 1 && held <= m_view.m_pageCount && m_view.BuildPageForOutput(held)) {
      // Its extent and paper, as a page change sets them.
      m_view.m_model->UpdateDrawingExtent();
      m_view.m_model->UpdatePaperRect();
    }
    m_view.m_model->RecalcClientRect();
    // The same part of the page in the window as before the output, at the same zoom.
    m_view.m_model->SetViewportOrigin(m_origin);
    m_view.m_model->Render(true);
  }
  std::wstring Support(CSupportFilePathParam::PathID id) const {
    dw::IHxViewDocument* document = m_view.ViewDocument();
    const dw::shell::CHxSettings* settings = document ? document->GetViewSettings() : nullptr;
    return settings ? settings->m_supportFiles.GetSupportFilePath(id) : std::wstring();
  }

 private:
  CRavidView& m_view;
  std::wstring m_author, m_department;
  dw::outputs::CPoint m_origin;
  dw::CPrintJobProgress* m_progress = nullptr;
};

namespace {

// The raw spooler of the plot library.
class CPlotlibSpooler : public dw::outputs::ISectionSpooler {
 public:
  bool FindPort(const std::wstring& printer, std::wstring& port) override {
    return zun_get_parallelport_name(printer, port);
  }
  bool SendFile(const std::wstring& printer, const std::wstring& port, const std::wstring& file) override {
    return zun_print_file(printer, port, file);
  }
};

// The message pane (the process's message output) as the program starter reports to it.
class CSectionOutputPane : public dw::shell::IOutputPane {
 public:
  void Beep() override { dw::GetMessageOutput().Beep(); }
  void AppendText(const std::wstring& text) override { dw::GetMessageOutput().ShowMessage(text); }
  // The program starter's texts are the shell's, as in the main window's own pane.
  intptr_t AppendResourceText(uint32_t id) override {
    AppendText(dw::shell::LoadShellString(id));
    return 1;
  }
};

void SayInMessagePane(const std::wstring& text) { dw::GetMessageOutput().ShowMessage(text); }

}  // namespace

void CRavidView::SayInMessagePane(const std::wstring& text) { ::SayInMessagePane(text); }

namespace {

dw::outdlg::DrawOutputType DialogTypeOfKind(int32_t kind) { return static_cast<dw::outdlg::DrawOutputType>(kind); }

}  // namespace

void CRavidView::SetOutputPorts(ExportChooser exportChooser, PlotChooser plotChooser,
                                dw::outputs::ISectionSpooler* spooler) {
  m_exportChooser = std::move(exportChooser);
  m_plotChooser = std::move(plotChooser);
  m_spooler = spooler;
}

bool CRavidView::ExportFiles(int32_t kind) {
  ExportChoice choice;
  if (m_exportChooser) {
    if (!m_exportChooser(kind, m_pageCount, choice)) return false;
  } else {
    dw::doc::CHxDoc* core = Core();
    dw::outdlg::COutputFileContext context;
    context.documentOpen = core != nullptr;
    CRavidOutputPages pages(*this, L"", L"");
    context.saveFolder = pages.Support(CSupportFilePathParam::PATH_LASTSAVE_FOLDER);
    context.cadAvailable = !pages.Support(CSupportFilePathParam::PATH_ACAD).empty();
    // The project's name is its file's name without the extension: "plan.hxx" proposes
    // "plan(<web>) - Longitudinal Section", and each page's file then gets its ".dxf".
    if (wxDocument* document = GetDocument())
      context.projectName = dw::TextFromPath(dw::PathFromText(document->GetUserReadableName().ToStdWstring()).stem());
    if (core) {
      if (CObjectManager* store = core->GetObjectManager())
        if (CWeb* web = store->GetWebObjectOriginal(GetPageWebId(m_currentPage)))
          context.webName = web->GetSubAttribute(L"webname");
    }
    context.hasPens = m_page != nullptr && !m_page->GetPenList().empty();
    LayerEdits layerEdits;
    context.editLayers = [this, &layerEdits] { return EditLayers(layerEdits); };
    dw::outdlg::COutputFileSelDlg dialog(DialogTypeOfKind(kind), static_cast<uint32_t>(m_pageCount), context);
    dialog.fromConfirmationView = m_confirmation;
    // Cancel: the layer edits go with their copies, the project as it was.
    if (dialog.ShowModal() != wxID_OK) return false;
    if (dialog.pensEdited) WriteLayerEdits(layerEdits);
    choice.request.range = dialog.choice.range;
    choice.request.firstPage = dialog.startPage;
    choice.request.lastPage = dialog.endPage;
    choice.request.path = dialog.choice.range == dw::outdlg::kCurrentPage ? dialog.choice.file : dialog.choice.folder;
    choice.request.baseName = dialog.choice.baseFile;
    choice.request.extension = dialog.Extension();
    choice.request.displayCad = dialog.displayCad;
    choice.author = dialog.author;
    choice.department = dialog.department;
    choice.layersChanged = dialog.pensEdited;
  }
  dw::outputs::SectionExportRequest& request = choice.request;
  if (request.range != dw::outputs::kSectionPageRange) {
    request.firstPage = 1;
    request.lastPage = m_pageCount;
  }
  if (kind != static_cast<int32_t>(SectionOutputKind::Dxf)) request.displayCad = false;
  if (choice.layersChanged && Core() != nullptr) {
    const dw::MsgResult answer = dw::GetUserInterface().MessageBox(
        dw::outputs::LoadSectionOutputString(dw::outputs::IDS_SO_LAYERS_CHANGED),
        dw::outputs::LoadSectionOutputString(dw::outputs::IDS_SO_CONFIRMATION), dw::MsgButtons::YesNo,
        dw::MsgIcon::Information, dw::MsgResult::Yes);
    if (answer == dw::MsgResult::Yes) {
      const int32_t first = request.range == dw::outputs::kSectionCurrentPage ? m_currentPage : request.firstPage;
      Core()->Files().ExportDrawFormat(GetPageFormatFile(first));
    }
  }
  return WriteOutputFiles(kind, request.range, request.path, request.baseName, request.extension, request.firstPage,
                          request.lastPage, choice.author, choice.department, request.displayCad);
}

bool CRavidView::EditLayers(LayerEdits& held) {
  dw::doc::CHxDoc* core = Core();
  CObjectManager* store = core ? core->GetObjectManager() : nullptr;
  if (!store || !m_page) return false;
  // The first time: copies of the pens the page draws with, bound to their records.
  if (held.empty()) {
    for (const CDrawpendat* pen : m_page->GetPenList()) {
      CDrawpendat* record = pen ? store->GetDrawpendatObjectOriginal(static_cast<int32_t>(pen->GetObjectId())) : nullptr;
      if (!record) continue;
      CHxDrawpendat bound(record);
      auto copy = std::make_unique<CHxDrawpendat>();
      copy->Copy(&bound);
      copy->SetEditFlg(false);
      held.push_back(std::move(copy));
    }
  }
  // The dialog edits copies of its own: its Cancel leaves the held pens as they were.
  LayerEdits working;
  std::vector<CHxDrawpendat*> pens;
  for (const auto& pen : held) {
    auto copy = std::make_unique<CHxDrawpendat>();
    copy->Copy(pen.get());
    pens.push_back(copy.get());
    working.push_back(std::move(copy));
  }
  dw::CAttributeMap defaults;
  store->GetDefValue(L"drawpendat", defaults);
  CDlgLayer dialog(wxGetActiveWindow(), pens, defaults);
  if (dialog.ShowModal() != wxID_OK || !dialog.IsEdited()) return false;
  for (size_t i = 0; i < held.size(); ++i) held[i]->Copy(working[i].get());
  return true;
}

void CRavidView::WriteLayerEdits(const LayerEdits& held) {
  dw::doc::CHxDoc* core = Core();
  if (!core) return;
  // The next page build draws and writes with them.
  bool written = false;
  for (const auto& pen : held)
    if (pen->IsEdit() && pen->id() != 0 && !pen->IsLogicalDelete()) {
      pen->flush();
      written = true;
    }
  if (written) core->SetModifiedFlag();
}

bool CRavidView::WriteOutputFiles(int32_t kind, int32_t range, const std::wstring& path, const std::wstring& baseName,
                                  const std::wstring& extension, int32_t firstPage, int32_t lastPage,
                                  const std::wstring& author, const std::wstring& department, bool displayCad) {
  CRavidOutputPages pages(*this, author, department);
  dw::outputs::SectionExportRequest request;
  request.kind = static_cast<SectionOutputKind>(kind);
  request.range = range;
  request.path = path;
  request.baseName = baseName;
  request.extension = extension;
  request.firstPage = firstPage;
  request.lastPage = lastPage;
  request.displayCad = displayCad;
  const std::wstring cad = pages.Support(CSupportFilePathParam::PATH_ACAD);
  // An output of many pages shows one progress window for the whole output, whose Cancel stops
  // it before the next page (the files written before it are kept); the page's own window, one
  // for each page's build, stays hidden meanwhile.
  dw::CPrintJobProgress progress;
  const bool manyPages = range != dw::outputs::kSectionCurrentPage && lastPage > firstPage;
  const bool pageProgress = m_page != nullptr && m_page->GetProgressDlgDisp();
  if (manyPages) {
    if (m_page != nullptr) m_page->SetProgressDlgDisp(false);
    progress.Begin(
        dw::outputs::SectionOutputKindName(request.kind), lastPage - firstPage + 1,
        [](int32_t n, int32_t count) {
          return dw::InsertMessageArgs(LoadOutputsString(dw::outputs::IDS_PV_WRITING_PAGE), std::to_wstring(n).c_str(),
                                       std::to_wstring(count).c_str());
        },
        {});
    pages.ShowProgressIn(&progress);
  }
  const dw::outputs::SectionExportResult result =
      dw::outputs::WriteSectionOutputFiles(pages, request, cad, [](const std::wstring& program, const std::wstring& file) {
        CSectionOutputPane pane;
        dw::shell::LaunchExternalProgram(program, file, &pane,
                                         [](const std::vector<std::wstring>& argv) {
                                           return dw::shell::IsExecutableProgram(argv.front()) &&
                                                  dw::platform::shell::StartProgram(argv);
                                         });
      });
  progress.End();
  pages.ShowProgressIn(nullptr);
  if (manyPages && m_page != nullptr) m_page->SetProgressDlgDisp(pageProgress);
  if (!result.refused.empty())
    dw::GetUserInterface().MessageBox(result.refused, dw::outputs::LoadSectionOutputString(dw::outputs::IDS_SO_CONFIRMATION),
                                      dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
  else if (progress.Cancelled())
    SayInMessagePane(dw::InsertMessageArgs(LoadOutputsString(dw::outputs::IDS_PV_EXPORT_CANCELLED),
                                           std::to_wstring(result.failedPage).c_str(),
                                           std::to_wstring(result.written.size()).c_str()));
  else if (pages.HasDocument())
    SayInMessagePane(dw::outputs::SectionExportDoneMessage(request.kind, result));
  // The page box, the page pane and the view's page stay as they were.
  return result.ok;
}

void CRavidView::OnPlotOut() {
  dw::outputs::SectionPlotRequest request;
  if (m_plotChooser) {
    if (!m_plotChooser(m_pageCount, request)) return;
  } else {
    dw::RawPrinterChoice chosen;
    if (!dw::ChooseRawPrinter(RavidFrame(), wxString(), m_pageCount, m_currentPage, chosen)) return;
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
  // Without a printer there is nothing to plot to.
  if (request.printer.empty()) {
    SayInMessagePane(dw::outputs::LoadSectionOutputString(dw::outputs::IDS_SO_PLOT_NO_PRINTER));
    return;
  }
  CPlotlibSpooler plotlib;
  CRavidOutputPages pages(*this, L"", L"");
  const dw::outputs::SectionPlotResult result =
      dw::outputs::PlotSectionPages(pages, m_spooler ? *m_spooler : plotlib, request, m_memory.get(), SayInMessagePane);
  // What reached the printer (the run has said why when nothing did).
  if (const std::wstring sent = dw::outputs::PlotSentMessage(request, result); !sent.empty()) SayInMessagePane(sent);
}

void CRavidView::PlotToFile(const dw::outputs::SectionPlotRequest& request) {
  // The pages are drawn as the view prints them, into a PDF.
  if (const std::wstring refused = dw::outputs::PlotFileRefusal(request); !refused.empty()) {
    SayInMessagePane(refused);
    return;
  }
  int32_t first = 1, last = 1;
  dw::outputs::PlotPageSpan(request, m_currentPage, m_pageCount, first, last);
  first = std::max<int32_t>(first, 1);
  last = std::min(last, m_pageCount);
  CRavidPrintout printout(*this);
  printout.PlotPages(first, last);
  const bool written = first <= last && PrintToPdf(printout, request.file);
  SayInMessagePane(dw::outputs::PlotFileResultMessage(request.file, written, last - first + 1));
}

bool CRavidView::PrintToPdf(CRavidPrintout& printout, const std::wstring& file) {
  // On the paper of the page's format; A3 landscape when it names none.
  int32_t width = 0, height = 0;
  if (!m_page || m_page->GetPaperSize(&width, &height) == 0 || width <= 0 || height <= 0) {
    width = 4200;  // 0.1 mm
    height = 2970;
  }
  const bool printed = dw::RunPrintoutToPdf(printout, dw::platform::text::ToUtf8(file), width / 10.0, height / 10.0, 300);
  if (m_model) m_model->Render(true);
  return printed;
}

int32_t CRavidView::GetDocumentPage() const {
  const dw::doc::CHxDoc* core = Core();
  return core ? (m_confirmation ? core->Layouts().GetCheckPageNo() : core->Layouts().GetOutputPageNo()) : 0;
}

bool CRavidView::BuildPageForOutput(int32_t page) {
  dw::doc::CHxDoc* core = Core();
  if (!core) return false;
  if (m_confirmation) core->Layouts().SetCheckPageNo(page);
  else core->Layouts().SetOutputPageNo(page);
  return BuildPage(m_confirmation ? 0 : 1, true);
}

namespace {

CRavidView::PrintChooser& LentPrintChooser() {
  static CRavidView::PrintChooser chooser;
  return chooser;
}

}  // namespace

void CRavidView::SetPrintChooser(PrintChooser chooser) { LentPrintChooser() = std::move(chooser); }

bool CRavidView::ChoosePrintMethod(wxPrintDialogData& job) {
  const PrintChooser& chooser = LentPrintChooser();
  if (!chooser) return false;
  PrintMethodChoice method{m_printByScaling, m_printScale};
  if (!chooser(RavidFrame(), method, job)) return false;
  SetPrintMethod(method.byScaling, method.scale);
  return true;
}

void CRavidView::ChosenPages(const wxPrintDialogData& job, int32_t& first, int32_t& last) const {
  first = 1;
  last = m_pageCount;
  if (job.GetSelection()) {
    first = last = m_currentPage;
  } else if (!job.GetAllPages()) {
    first = job.GetFromPage();
    last = std::max(job.GetToPage(), job.GetFromPage());
  }
  first = std::clamp<int32_t>(first, 1, std::max(1, m_pageCount));
  last = std::clamp<int32_t>(last, first, std::max(1, m_pageCount));
}

wxPrintData CRavidView::FormatPaper(wxPrintData data) const {
  int width = 0, height = 0;
  if (m_page != nullptr && m_page->GetPaperSize(&width, &height) != 0) dw::SetFormatPaper(data, width, height);
  return data;
}

bool CRavidView::OnFilePrint(bool prompt, wxPrintData* data) {
  if (!m_model || !m_page) return false;
  static wxPrintDialogData lastChoice;
  wxPrintDialogData dialogData(data ? wxPrintDialogData(*data) : lastChoice);
  // The job is on the paper of the page's format, in its orientation, whatever printer data it
  // starts from (the last job's, the caller's): never the toolkit's default paper.
  dialogData.SetPrintData(FormatPaper(dialogData.GetPrintData()));
  dialogData.SetMinPage(1);
  dialogData.SetMaxPage(m_pageCount);
  dialogData.EnablePrintToFile(false);
  dialogData.EnableSelection(false);
  CRavidPrintout printout(*this);
  // The program's print dialog chooses the printing method, the printer and the pages; the job
  // then runs without the toolkit's dialog, over the pages chosen only.
  if (prompt && LentPrintChooser()) {
    wxPrintDialogData job(dialogData);
    job.SetAllPages(true);
    job.SetSelection(false);
    job.SetFromPage(m_currentPage);
    job.SetToPage(m_currentPage);
    if (!ChoosePrintMethod(job)) return false;
    // The printer and its settings as chosen, on the format's paper (a chooser that hands back
    // the printer's own data brings its default paper with it).
    const wxPrintData printerData = FormatPaper(job.GetPrintData());
    dialogData.SetPrintData(printerData);
    int32_t first = 1, last = m_pageCount;
    ChosenPages(job, first, last);
    printout.PrintPages(first, last);
    prompt = false;
    // "Print to File" in the desktop's dialog: the pages into the PDF it named, on the paper of
    // the page's format, and the message pane says where (or that it could not).
    if (printerData.GetPrintMode() == wxPRINT_MODE_FILE && !printerData.GetFilename().empty()) {
      const bool printed = PrintToPdf(printout, printerData.GetFilename().ToStdWstring());
      const std::wstring file = printerData.GetFilename().ToStdWstring();
      if (printout.Cancelled()) {
        SayPrintCancelled(printout);
        return false;
      }
      SayInMessagePane(dw::InsertMessageArgs(
          LoadOutputsString(printed ? dw::outputs::IDS_PV_PRINTED_TO_FILE : dw::outputs::IDS_PV_PRINT_FILE_FAILED),
          file.c_str(), nullptr));
      return printed;
    }
  }
  wxPrinter printer(&dialogData);
  // Cancel in the job's progress window cancels the desktop's print operation, which runs on a
  // copy of these print data (the copies share the operation).
  const wxPrintData jobData = dialogData.GetPrintData();
  printout.SetJobAbort([jobData] { dw::CancelToolkitPrintJob(jobData); });
  const bool printed = printer.Print(RavidFrame(), &printout, prompt);
  if (!data) lastChoice = printer.GetPrintDialogData();
  if (printout.Cancelled()) SayPrintCancelled(printout);
  if (m_model) m_model->Render(true);
  return printed && !printout.Cancelled();
}

void CRavidView::SayPrintCancelled(const CRavidPrintout& printout) {
  SayInMessagePane(dw::InsertMessageArgs(LoadOutputsString(dw::outputs::IDS_PV_PRINT_CANCELLED),
                                         std::to_wstring(printout.PagesBegun() + 1).c_str(),
                                         std::to_wstring(printout.JobPages()).c_str()));
}

void CRavidView::OnFilePrintPreview() {
  if (!m_model || !m_page) return;
  wxPrintData paper = FormatPaper(wxPrintData());
  auto* preview = new wxPrintPreview(new CRavidPrintout(*this), new CRavidPrintout(*this), &paper);
  if (!preview->IsOk()) {
    delete preview;
    return;
  }
  auto* frame = new wxPreviewFrame(preview, RavidFrame(), wxString(LoadOutputsString(IDS_PV_MENU_PRINT_PREVIEW).c_str()));
  // The preview shuts out the program's other windows while it shows; when it closes, the
  // keyboard goes back to the main window, to the control that had it (the view's drawing
  // area), so that its keys (Ctrl+S) work again without a click.
  dw::GiveKeyboardBackWhenClosed(frame, RavidFrame() ? RavidFrame()->GetCanvas() : nullptr);
  frame->Initialize();
  frame->Show();
}
