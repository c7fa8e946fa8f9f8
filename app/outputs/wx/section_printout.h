#pragma once
// Printing the section view through the toolkit: Print (57607) and Print Preview (57609) run
// this printout over the view's pages. Every page is built for its turn from the project as it
// stands (the page the view shows may predate a change that sent the view no notice); at the end
// the document's page is the view's again. The page's own progress window stays hidden during
// the job; a job of many pages shows the job's, whose Cancel stops it before the next page.
#include <cstdint>
#include <functional>
#include <memory>

#include <wx/print.h>

#include "sectionview/section_print.h"
#include "widgets/app/print_progress.h"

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
  // How the toolkit's job is cancelled when the person cancels it in the progress window (the
  // desktop's print operation); without it the page answers false, which stops a PDF file's run.
  void SetJobAbort(std::function<void()> abort) { m_abort = std::move(abort); }
  // Whether the person cancelled the job in its progress window, and at its how-many-th page.
  bool Cancelled() const { return m_progress.Cancelled(); }
  int32_t PagesBegun() const { return m_progress.PagesBegun(); }
  // The pages of the job (the range, or every page of the view).
  int32_t JobPages() const;

 private:
  CRavidView& m_view;
  dw::outputs::SectionPrintPlan m_plan;
  int32_t m_builds = 0;
  bool m_begun = false;
  bool m_plot = false;
  bool m_ranged = false;  // PlotPages or PrintPages: the job is m_first to m_last
  int32_t m_first = 0, m_last = 0;
  std::function<void()> m_abort;
  dw::CPrintJobProgress m_progress;
};
