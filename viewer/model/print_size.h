#pragma once
// The viewer's print size without a window: a magnification in percent (the page drawn at that
// scale from the paper's corner, only the drawing) or as displayed (the part of the page the
// window shows, scaled to fill the printable area, with the axes mark and the paper frame as
// the window shows them). The choice is the application's and is kept in the user's settings
// ("Settings": "Use Magnification", "Magnification"), so it holds for the next print and after
// a restart.
//
// The placement is the section views' (sectionview/section_print.h) as a pure function
// of the printer's metrics and the visible region.
#include <cstdint>
#include <string>

#include "sectionview/section_print.h"

class CProfileDrawPage;

namespace dw::viewer {

class CRavidViewModel;

inline constexpr int32_t kMinMagnification = 1;
inline constexpr int32_t kMaxMagnification = 100;

struct PrintSizeChoice {
  bool useMagnification = true;
  int32_t magnification = 100;
  bool operator==(const PrintSizeChoice&) const = default;
};

// The edit's text, read whole as a typed number, as the magnification: true with 1 .. 100 in
// value; false for anything else (empty, not a whole number, 0, 101), value then unchanged.
bool ParseMagnification(const std::wstring& text, int32_t& value);

// The stored choice (defaults: magnification, 100); a stored magnification outside 1 .. 100
// is taken as 100.
PrintSizeChoice LoadPrintSize(const std::wstring& profileName);
bool SavePrintSize(const std::wstring& profileName, const PrintSizeChoice& choice);

// Where and at what zoom a page prints: the printable area at magnification / 100, or the
// visible region scaled to the printable area from its lower-left corner.
outputs::SectionPrintPlan PlanViewerPrint(const outputs::SectionPrinterMetrics& metrics, const PrintSizeChoice& choice,
                                          const outputs::CRect& visible);
// Prints one page into the device: 0.1 mm units with y upwards, the plan's target's lower-left
// corner (left, bottom) at the device's printable corner (deviceOriginX/Y, pixels); then the
// view's print drawing (white page, marks only as displayed, the page at the plan's zoom).
void PrintViewerPage(platform::device::CDC& dc, const CRavidViewModel& model, CProfileDrawPage& page,
                     const outputs::SectionPrintPlan& plan, int32_t deviceOriginX = 0, int32_t deviceOriginY = 0);

class CRavidDoc;

// One print job over the document's pages: the plan is made once from the printer's metrics and
// the view's visible region; each page is built (without progress) when it has no entities and
// drawn straight from its page object, so the page the view shows and the document's current
// page stay as they were whatever pages are printed.
class CViewerPrintJob {
 public:
  CViewerPrintJob(CRavidDoc& doc, const CRavidViewModel& model, const PrintSizeChoice& choice);
  void Begin(const outputs::SectionPrinterMetrics& metrics);
  // False when the page is not in the list or could not be built.
  bool PrintPage(int32_t page, platform::device::CDC& dc, int32_t deviceOriginX = 0, int32_t deviceOriginY = 0);
  const outputs::SectionPrintPlan& Plan() const { return m_plan; }

 private:
  CRavidDoc& m_doc;
  const CRavidViewModel& m_model;
  PrintSizeChoice m_choice;
  outputs::SectionPrintPlan m_plan;
};

}  // namespace dw::viewer
