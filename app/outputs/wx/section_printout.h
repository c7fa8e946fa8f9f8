#pragma once
// Printing the section view through the toolkit: Print (57607) and Print Preview (57609) run
// this printout over the view's pages. Every page is built for its turn from the project as it
// stands (the page the view shows may predate a change that sent the view no notice); at the end
// the document's page is the view's again. The page's progress window
// stays hidden during the job.
#include <cstdint>
#include <memory>

#include <wx/print.h>

#include "sectionview/section_print.h"

class CRavidView;

class CRavidPrintout : public wxPrintout {
 public:
  explicit CRavidPrintout(CRavidView& view);
  // A plot written into a file: the pages first to last (of the view's), each whole and at full
  // size, whatever the view's printing method.
  void PlotPages(int32_t first, int32_t last);
  // A print of the pages first to last only (of the view's), by the view's printing method. The
  // job knows no other page: the toolkit's printer counts and numbers the pages from first.
  void PrintPages(int32_t first, int32_t last);
  bool HasPage(int page) override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  void OnBeginPrinting() override;
  bool OnPrintPage(int page) override;
  void OnEndPrinting() override;
  const dw::outputs::SectionPrintPlan& Plan() const { return m_plan; }
  // The page builds the job made (tests: one per printed page other than the view's).
  int32_t BuildCount() const { return m_builds; }
  dw::outputs::SectionPrinterMetrics Metrics() const;

 private:
  CRavidView& m_view;
  dw::outputs::SectionPrintPlan m_plan;
  int32_t m_builds = 0;
  bool m_begun = false;
  bool m_plot = false;
  bool m_ranged = false;  // PlotPages or PrintPages: the job is m_first to m_last
  int32_t m_first = 0, m_last = 0;
};
