#pragma once
// The one progress window of the suite: a small modeless window with a bar and a Cancel button
// that a long operation creates, feeds with positions, pumps between work items and asks
// whether to go on:
//
//   CDlgProgress progress(nullptr);
//   progress.SetRange(0, count);
//   for (i = 0; i < count; ++i) {
//     progress.SetPos(i);
//     progress.PeekAndPump(1);
//     if (!progress.IsContinue()) break;
//     ...
//   }
//
// While it exists its parent (the main window when none is given) is disabled. Cancel,
// Escape, or Escape typed anywhere while PeekAndPump(1) runs, only hide it and set the
// cancelled state; the caller stops at its next IsContinue and destroys the object.
#include <chrono>
#include <cstdint>
#include <memory>

#include <wx/colour.h>
#include <wx/evtloop.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/weakref.h>

#include "widgets/dialogs/progress_scale.h"

// The bar: maps the caller's range onto 0..100 and redraws only on every sixth position, and
// only when the bar's position changes.
class CProgressCtrlX : public wxGauge {
 public:
  CProgressCtrlX(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

  void SetRange(uint32_t minimum, uint32_t maximum);
  void SetPos(int32_t position);

  // The bar's own 0..100 position, as the native control counts it.
  int32_t GetBarPos() const { return GetValue(); }
  // Moves the bar by delta (clamped to 0..100); returns the previous position.
  int32_t OffsetPos(int32_t delta);
  // Sets the step of StepIt; returns the previous step (10 at first).
  int32_t SetStep(int32_t step);
  // Moves by the step, wrapping to 0 past the end as the native control does; returns the
  // previous position.
  int32_t StepIt();

  // Stored and returned only: the toolkit paints the bar.
  wxColour GetForeColor() const { return m_foreColor; }
  void SetForeColor(const wxColour& c) { m_foreColor = c; }
  wxColour GetBkColor() const { return m_bkColor; }
  void SetBkColor(const wxColour& c) { m_bkColor = c; }
  wxColour GetTextForeColor() const { return m_textForeColor; }
  void SetTextForeColor(const wxColour& c) { m_textForeColor = c; }
  wxColour GetTextBkColor() const { return m_textBkColor; }
  void SetTextBkColor(const wxColour& c) { m_textBkColor = c; }

  const dw::CProgressScale& GetScale() const { return m_scale; }

 private:
  dw::CProgressScale m_scale;
  int32_t m_step = 10;
  wxColour m_foreColor;
  wxColour m_bkColor;
  wxColour m_textForeColor;
  wxColour m_textBkColor;
};

class CDlgProgress : public wxDialog {
 public:
  enum { IDD = 1501, IDC_PROGRESS = 2006, IDC_CANCEL = 2 };

  // Creates and shows the window at once, centred over the parent, and disables the parent.
  // Without a parent the application's main window serves; with neither nothing is disabled.
  explicit CDlgProgress(wxWindow* parent = nullptr);
  // Re-enables and repaints the parent, whether or not the operation was cancelled.
  ~CDlgProgress() override;

  void SetRange(uint32_t minimum, uint32_t maximum) { m_progress->SetRange(minimum, maximum); }
  void SetPos(int32_t position) { m_progress->SetPos(position); }
  int32_t OffsetPos(int32_t delta) { return m_progress->OffsetPos(delta); }
  int32_t SetStep(int32_t step) { return m_progress->SetStep(step); }
  int32_t StepIt() { return m_progress->StepIt(); }

  // Lets every waiting event of the program run; with cancelOnEscape non-zero an Escape key
  // pressed in any window of the program cancels. Returns at once once cancelled, and also
  // within kPumpInterval of the last pump: callers pump once per work item, and running the
  // event loop that often would cost more than the work (a cancel still answers in time).
  void PeekAndPump(int32_t cancelOnEscape = 1);
  static constexpr std::chrono::milliseconds kPumpInterval{50};
  // Non-zero until the dialog has been cancelled.
  int32_t IsContinue() const { return m_bCancelled ? 0 : 1; }

  // The Cancel button, Escape and PeekAndPump end here: hides the window, sets the state.
  // Nothing happens once cancelling has been taken away.
  virtual void OnCancel();
  // For work that can't stop half-way: the window shows no Cancel button and neither Escape
  // nor closing it cancels, so it never promises what the work would not do.
  void OfferNoCancel();
  bool OffersCancel() const { return m_cancellable; }
  // The window is never run modally: -1 without doing anything.
  int ShowModal() override { return -1; }
  int DoModal() { return -1; }

  CProgressCtrlX* GetProgressCtrl() const { return m_progress; }
  wxWindow* GetDisabledParent() const { return m_disabledParent; }

 private:
  void OnCancelButton(wxCommandEvent& event);
  void OnCloseWindow(wxCloseEvent& event);

  CProgressCtrlX* m_progress = nullptr;
  wxWeakRef<wxWindow> m_disabledParent;
  // The control that had the keyboard as the work began: it has it again when the work ends
  // (disabling the parent took it away).
  wxWeakRef<wxWindow> m_focusBefore;
  bool m_bCancelled = false;
  bool m_cancellable = true;
  std::chrono::steady_clock::time_point m_lastPump{};  // the epoch: the first call pumps
  // The loop the pumps run on while no event loop runs (a project opened at start, before the
  // main loop): made once, not once a pump.
  std::unique_ptr<wxEventLoopBase> m_pumpLoop;
};
