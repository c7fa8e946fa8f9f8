/*
 * Counts the pages of a print job and drives a progress window when there is more than one. Begin
 * resets the counters and opens the window, BeforePage runs ahead of each page and turns a Cancel
 * into one call of the abort callback, and End drops both window and callback.
 */
#include "widgets/app/print_progress.h"

#include <wx/cmndata.h>
#include <wx/gtk/print.h>

#include <gtk/gtk.h>

#include "base/app/user_interface.h"

namespace dw {

CPrintJobProgress::CPrintJobProgress() = default;
CPrintJobProgress::~CPrintJobProgress() = default;

void CPrintJobProgress::Begin(const std::wstring& title, int32_t pages, PageText text, std::function<void()> abort) {
  End();
  m_text = std::move(text);
  m_abort = std::move(abort);
  m_pages = pages;
  m_begun = 0;
  m_cancelled = false;
  if (pages <= 1) return;
  m_progress = GetUserInterface().CreateProgress(title);
  if (!m_progress) return;
  m_progress->SetRange(0, pages);
  m_progress->SetPos(0);
  m_progress->PeekAndPump();
}

bool CPrintJobProgress::BeforePage() {
  if (m_cancelled) return false;
  if (m_progress) {
    if (m_text) m_progress->SetText(m_text(m_begun + 1, m_pages));
    m_progress->SetPos(m_begun);
    m_progress->PeekAndPump();
    // The flag is set and the window dropped before the abort runs; later calls return at the top,
    // so the abort runs once.
    if (!m_progress->IsContinue()) {
      m_cancelled = true;
      m_progress.reset();
      if (m_abort) m_abort();
      return false;
    }
  }
  ++m_begun;
  return true;
}

void CPrintJobProgress::End() {
  m_progress.reset();
  m_abort = nullptr;
}

bool CancelToolkitPrintJob(const wxPrintData& data) {
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  GtkPrintOperation* operation = native != nullptr ? native->GetPrintJob() : nullptr;
  if (operation == nullptr) return false;
  gtk_print_operation_cancel(operation);
  return true;
}

}  // namespace dw
