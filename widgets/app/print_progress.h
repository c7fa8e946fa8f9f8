#pragma once
// The progress window of a print job of many pages, with Cancel: opened when the job begins, it
// shows the page being printed, repaints and sees its Cancel before every page, and a Cancel
// cancels the toolkit's job, so that no page after it is drawn and nothing of the job is sent
// (the desktop's print operation drops a cancelled job whole; a PDF file is not written).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class wxPrintData;

namespace dw {

class IProgress;

class CPrintJobProgress {
 public:
  // The text of the window before the n-th page of the job's `pages` (1-based).
  using PageText = std::function<std::wstring(int32_t n, int32_t pages)>;

  CPrintJobProgress();
  ~CPrintJobProgress();
  CPrintJobProgress(const CPrintJobProgress&) = delete;
  CPrintJobProgress& operator=(const CPrintJobProgress&) = delete;

  // Opens the window for a job of more than one page. `abort` cancels the toolkit's job (empty
  // where a page that answers false stops it, as in a PDF file's run).
  void Begin(const std::wstring& title, int32_t pages, PageText text, std::function<void()> abort);
  // Before the next page: false once the person has cancelled (the job then cancelled, once).
  bool BeforePage();
  // Closes the window.
  void End();
  bool Cancelled() const { return m_cancelled; }
  // The pages begun since Begin.
  int32_t PagesBegun() const { return m_begun; }

 private:
  std::unique_ptr<IProgress> m_progress;
  PageText m_text;
  std::function<void()> m_abort;
  int32_t m_pages = 0;
  int32_t m_begun = 0;
  bool m_cancelled = false;
};

// Cancels the desktop's print operation that the print data (or a copy of it handed to the
// toolkit's printer) runs; false when it runs none.
bool CancelToolkitPrintJob(const wxPrintData& data);

}  // namespace dw
