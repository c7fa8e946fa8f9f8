// Printing and previewing the section view's pages through the toolkit's printout.
#include "app/outputs/wx/section_printout.h"

#include <algorithm>
#include <memory>

#include "app/document/hx_doc.h"
#include "base/files/message_box.h"
#include "sectionview/outputs_strings.h"
#include "app/outputs/wx/ravid_view.h"
#include "drawing/page/draw_page.h"
#include "platform/device/cairo_dc.h"
#include "widgets/app/printout_device.h"

CRavidPrintout::CRavidPrintout(CRavidView& view)
    : wxPrintout(wxString(dw::outputs::LoadOutputsString(view.IsConfirmationView() ? dw::outputs::IDS_PV_TITLE_CONFIRMATION
                                                                                   : dw::outputs::IDS_PV_TITLE_NORMAL)
                              .c_str())),
      m_view(view) {}

void CRavidPrintout::PlotPages(int32_t first, int32_t last) {
  PrintPages(first, last);
  m_plot = true;
}

void CRavidPrintout::PrintPages(int32_t first, int32_t last) {
  m_ranged = true;
  m_first = std::max<int32_t>(1, first);
  m_last = std::min<int32_t>(last, m_view.GetPageCount());
}

bool CRavidPrintout::HasPage(int page) {
  return page >= 1 && page <= m_view.GetPageCount() && (!m_ranged || (page >= m_first && page <= m_last));
}

void CRavidPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = *pageFrom = 1;
  *maxPage = *pageTo = m_view.GetPageCount();
  // A range is the whole job: the toolkit's printer then prints it as "all pages" (a from-to
  // narrower than the minimum and maximum would become a page range of its print settings).
  if (m_ranged) {
    *minPage = *pageFrom = m_first;
    *maxPage = *pageTo = m_last;
  }
}

int32_t CRavidPrintout::JobPages() const {
  return m_ranged ? std::max<int32_t>(0, m_last - m_first + 1) : std::max<int32_t>(0, m_view.GetPageCount());
}

dw::outputs::SectionPrinterMetrics CRavidPrintout::Metrics() const {
  dw::outputs::SectionPrinterMetrics metrics;
  const wxRect paper = GetPaperRectPixels();
  metrics.paperLeftPx = paper.x;
  metrics.paperTopPx = paper.y;
  GetPPIPrinter(&metrics.ppiX, &metrics.ppiY);
  GetPageSizeMM(&metrics.printableWidthMm, &metrics.printableHeightMm);
  return metrics;
}

void CRavidPrintout::OnBeginPrinting() {
  wxPrintout::OnBeginPrinting();
  dw::outputs::CProfileViewModel* model = m_view.Model();
  // A plot is the whole page at full size, as the plotter draws it.
  m_plan = m_plot ? dw::outputs::PlanSectionPrint(Metrics(), true, 100, dw::outputs::CRect())
                  : dw::outputs::PlanSectionPrint(Metrics(), m_view.IsPrintByScaling(), m_view.GetPrintScale(),
                                                  model ? model->GetVisibleRegion() : dw::outputs::CRect());
  if (CProfileDrawPage* page = m_view.GetDrawPage()) page->SetProgressDlgDisp(false);
  // The job's pages are drawn from the store as it is now, not from answers a run of page
  // changes kept.
  m_view.DropHeldPageRun();
  m_begun = true;
  // A preview draws its pages one at a time as they are shown: no job window there.
  m_progress.Begin(
      GetTitle().ToStdWstring(), IsPreview() ? 0 : JobPages(),
      [](int32_t n, int32_t pages) {
        return dw::InsertMessageArgs(dw::outputs::LoadOutputsString(dw::outputs::IDS_PV_PRINTING_PAGE),
                                     std::to_wstring(n).c_str(), std::to_wstring(pages).c_str());
      },
      m_abort);
}

bool CRavidPrintout::OnPrintPage(int page) {
  if (!HasPage(page)) return false;
  // Cancelled in the job's progress window: no page is begun after it.
  if (!m_progress.BeforePage()) return false;
  // The page the view holds is built again too: it was drawn before whatever changed since, and
  // a change that sent no notice (or one still queued) would print on it as it was.
  ++m_builds;
  if (!m_view.BuildPageForOutput(page)) return false;
  // The frame is named after the view while it prints.
  m_view.ShowViewName();
  dw::CPrintoutDevice printer(*this);
  dw::platform::device::CCairoDC* device = printer.Device();
  dw::outputs::CDrawPageSource* source = m_view.PageSource();
  dw::outputs::CProfileViewModel* model = m_view.Model();
  if (device == nullptr || source == nullptr || model == nullptr) return false;
  dw::outputs::SectionPrintLook look;
  look.axis = model->GetShowAxis();
  look.paperFrame = model->GetShowPaperFrame();
  look.paper = model->GetPaperRect();
  dw::outputs::PrintSectionPage(*device, *source, m_plan, look, true);
  return true;
}

void CRavidPrintout::OnEndPrinting() {
  m_progress.End();
  if (m_begun) {
    // The document's page goes back to the one the view shows.
    if (m_view.GetDocumentPage() != m_view.GetCurrentPage()) {
      ++m_builds;
      m_view.BuildPageForOutput(m_view.GetCurrentPage());
    }
    if (CProfileDrawPage* page = m_view.GetDrawPage()) page->SetProgressDlgDisp(true);
    m_begun = false;
  }
  wxPrintout::OnEndPrinting();
}
