/*
 * Puts a Cairo drawing device over a printout's DC, runs a printout into a PDF held in memory, and
 * sets a sheet's paper and orientation in the print data. The device borrows the DC's Cairo
 * context between a save and a restore. The PDF run plays the printer's part: it sets DC,
 * resolution and page sizes before the printout's callbacks, and replaces the target file only
 * when the pages and the surface succeeded.
 */
#include "widgets/app/printout_device.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/cmndata.h>
#include <wx/graphics.h>
#include <wx/paper.h>
#include <wx/prntbase.h>

#include <algorithm>
#include <string>

#include "platform/device/cairo_dc.h"
#include "platform/files/whole_file.h"

namespace dw {

CPrintoutDevice::CPrintoutDevice(wxPrintout& printout) {
  wxDC* dc = printout.GetDC();
  if (dc == nullptr) return;
  void* native = dc->GetImpl()->GetCairoContext();
  if (native == nullptr)
    if (wxGraphicsContext* context = dc->GetGraphicsContext()) native = context->GetNativeContext();
  cairo_t* cr = static_cast<cairo_t*>(native);
  int w = 0, h = 0, ppiX = 0, ppiY = 0;
  printout.GetPageSizePixels(&w, &h);
  printout.GetPPIPrinter(&ppiX, &ppiY);
  if (cr == nullptr || w <= 0 || h <= 0 || ppiX <= 0) return;
  int dcW = 0, dcH = 0;
  dc->GetSize(&dcW, &dcH);
  // When the DC's width differs from the page's, the resolution shrinks by the same ratio: a page
  // 4960 pixels wide at 600 dpi on a DC 992 wide gives 600 * 992 / 4960 = 120 dpi.
  double dpi = ppiX;
  if (dcW > 0 && dcH > 0 && dcW != w) {
    dpi = ppiX * static_cast<double>(dcW) / w;
    w = dcW;
    h = dcH;
  }
  cairo_save(cr);
  m_cr = cr;
  m_saved = true;
  m_device = std::make_unique<platform::device::CCairoDC>(cr, w, h, dpi, true);
}

CPrintoutDevice::~CPrintoutDevice() {
  // The device draws on the context, so it goes first; only then is the state saved in the
  // constructor put back.
  m_device.reset();
  if (m_saved) cairo_restore(static_cast<cairo_t*>(m_cr));
}

bool RunPrintoutToPdf(wxPrintout& printout, const std::string& path, double widthMm, double heightMm, int dpi) {
  if (widthMm <= 0 || heightMm <= 0 || dpi <= 0) return false;
  constexpr double kPointsPerMm = 72.0 / 25.4;
  // The document is made in memory and written as a new file renamed over the name: whatever
  // stands there (a link to someone's file, a named pipe) is replaced, never written through,
  // and a failed print leaves the earlier file as it was.
  std::string bytes;
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(append, &bytes, widthMm * kPointsPerMm, heightMm * kPointsPerMm);
  cairo_t* cr = cairo_create(surface);
  // User units are the printer's pixels, as on a printer's context.
  cairo_scale(cr, 72.0 / dpi, 72.0 / dpi);
  // At 600 dpi a sheet 210 mm wide gives 210 / 25.4 * 600 = 4960 pixels, the fraction dropped; the
  // scale above makes each pixel 0.12 points.
  const int w = static_cast<int>(widthMm / 25.4 * dpi);
  const int h = static_cast<int>(heightMm / 25.4 * dpi);
  bool printed = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  if (printed) {
    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
    wxGraphicsContext* context = renderer != nullptr ? renderer->CreateContextFromNativeContext(cr) : nullptr;
    printed = context != nullptr;
    if (printed) {
      // The DC owns the graphics context, and leaving this block destroys both before
      // cairo_destroy releases the Cairo context under them.
      wxGCDC dc(context);
      printout.SetDC(&dc);
      printout.SetPPIScreen(96, 96);
      printout.SetPPIPrinter(dpi, dpi);
      printout.SetPageSizePixels(w, h);
      printout.SetPageSizeMM(static_cast<int>(widthMm), static_cast<int>(heightMm));
      printout.SetPaperRectPixels(wxRect(0, 0, w, h));
      printout.OnPreparePrinting();
      int minPage = 0, maxPage = 0, from = 0, to = 0;
      printout.GetPageInfo(&minPage, &maxPage, &from, &to);
      printout.OnBeginPrinting();
      printed = from >= 1 && to >= from;
      for (int page = from; printed && page <= to; ++page) {
        if (!printout.HasPage(page)) continue;
        // A page that fails ends the loop, yet OnEndPrinting still runs to match OnBeginPrinting.
        printed = printout.OnPrintPage(page);
        cairo_show_page(cr);
      }
      printout.OnEndPrinting();
      printout.SetDC(nullptr);
    }
  }
  cairo_destroy(cr);
  // Finishing flushes the rest of the document through append, so bytes is complete, and the
  // status final, only after this call.
  cairo_surface_finish(surface);
  printed = printed && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return printed && platform::files::ReplaceWholeFile(path, bytes) == 0;
}

bool SetFormatPaper(wxPrintData& data, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return false;
  // Papers are named upright.
  const wxSize upright(std::min(width, height), std::max(width, height));
  const wxPrintPaperType* known = wxThePrintPaperDatabase ? wxThePrintPaperDatabase->FindPaperType(upright) : nullptr;
  if (known != nullptr) {
    data.SetPaperId(known->GetId());
  } else {
    data.SetPaperId(wxPAPER_NONE);
    // Tenths of a millimetre are rounded to whole ones: 2105 becomes (2105 + 5) / 10 = 211.
    data.SetPaperSize(wxSize((upright.x + 5) / 10, (upright.y + 5) / 10));
  }
  data.SetOrientation(width > height ? wxLANDSCAPE : wxPORTRAIT);
  return true;
}

}  // namespace dw
