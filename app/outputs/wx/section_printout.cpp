#include "app/outputs/wx/section_printout.h"

#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <memory>

#include "app/document/hx_doc.h"
#include "app/outputs/model/outputs_strings.h"
#include "app/outputs/wx/ravid_view.h"
#include "drawing/page/draw_page.h"
#include "platform/device/cairo_dc.h"

namespace {

// Our drawing device over the printout's DC: a printer's DC hands out its Cairo context, a
// preview's or a file's is a graphics DC. A preview's page is the printer's shrunk to the
// screen, so its resolution is the printer's times the ratio of the two widths.
class CSectionPrintDevice {
 public:
  explicit CSectionPrintDevice(wxPrintout& printout) {
    wxDC* dc = printout.GetDC();
    if (dc == nullptr) return;
    void* native = dc->GetImpl()->GetCairoContext();
    if (native == nullptr)
      if (wxGraphicsContext* context = dc->GetGraphicsContext()) native = context->GetNativeContext();
    m_cr = static_cast<cairo_t*>(native);
    int w = 0, h = 0, ppiX = 0, ppiY = 0;
    printout.GetPageSizePixels(&w, &h);
    printout.GetPPIPrinter(&ppiX, &ppiY);
    if (m_cr == nullptr || w <= 0 || h <= 0 || ppiX <= 0) return;
    int dcW = 0, dcH = 0;
    dc->GetSize(&dcW, &dcH);
    double dpi = ppiX;
    if (dcW > 0 && dcH > 0 && dcW != w) {
      dpi = ppiX * static_cast<double>(dcW) / w;
      w = dcW;
      h = dcH;
    }
    cairo_save(m_cr);
    m_saved = true;
    m_device = std::make_unique<dw::platform::device::CCairoDC>(m_cr, w, h, dpi, true);
  }
  ~CSectionPrintDevice() {
    m_device.reset();
    if (m_saved) cairo_restore(m_cr);
  }
  CSectionPrintDevice(const CSectionPrintDevice&) = delete;
  CSectionPrintDevice& operator=(const CSectionPrintDevice&) = delete;
  dw::platform::device::CCairoDC* Device() const { return m_device.get(); }

 private:
  cairo_t* m_cr = nullptr;
  bool m_saved = false;
  std::unique_ptr<dw::platform::device::CCairoDC> m_device;
};

}  // namespace

CRavidPrintout::CRavidPrintout(CRavidView& view)
    : wxPrintout(wxString(dw::outputs::LoadOutputsString(view.IsConfirmationView() ? dw::outputs::IDS_PV_TITLE_CONFIRMATION
                                                                                   : dw::outputs::IDS_PV_TITLE_NORMAL)
                              .c_str())),
      m_view(view) {}

bool CRavidPrintout::HasPage(int page) { return page >= 1 && page <= m_view.GetPageCount(); }

void CRavidPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = *pageFrom = 1;
  *maxPage = *pageTo = m_view.GetPageCount();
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
  m_plan = dw::outputs::PlanSectionPrint(Metrics(), m_view.IsPrintByScaling(), m_view.GetPrintScale(),
                                         model ? model->GetVisibleRegion() : dw::outputs::CRect());
  if (CProfileDrawPage* page = m_view.GetDrawPage()) page->SetProgressDlgDisp(false);
  m_begun = true;
}

bool CRavidPrintout::OnPrintPage(int page) {
  if (!HasPage(page)) return false;
  if (m_view.GetDocumentPage() != page) {
    ++m_builds;
    if (!m_view.BuildPageForOutput(page)) return false;
  }
  CSectionPrintDevice printer(*this);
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
