#pragma once
// The breakpoint dialog of the profile design: the span just designed with its values, its
// edits and "Fix" boxes, a zoomable preview and the two lists of what meets it. It works on a
// span calculation of its own, which reaches the store when the dialog commits, and it hands the
// carried view state back through the opening it was given.
//
//   CStepDlg dlg(parent, store, spanId, opening);  // opening: CStepCarry::Prepare()
//   dlg.SetAppRootKey(key);
//   int32_t answer = dlg.Review();  // kStepContinue, kStepPauseNext, kStepUpdateDrawing, kStepTerminate
#include <array>
#include <cstdint>
#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

#include "solver/span/span_cale.h"
#include "solver/stepreview/step_collect.h"
#include "solver/stepreview/step_edits.h"
#include "solver/stepreview/step_view_info.h"
#include "widgets/dialogs/resize_dialog.h"

class CColorListCtrl;
class CColorListEvent;
class CEzRavidView;
class wxCheckBox;
class wxListEvent;
class wxSpinButton;
class wxSpinEvent;
class wxStaticText;
class wxTextCtrl;

class CStepDlg : public CResizeDialog {
 public:
  CStepDlg(wxWindow* parent, CObjectManager* store, int32_t spanId, dw::solver::CStepOpening& opening);
  // The controls go first, while their focus handlers still reach a whole dialog, which then
  // ignores them.
  ~CStepDlg() override;

  // Runs the dialog modally; the answer of the button that ended it.
  int32_t Review();
  static int32_t AnswerOf(int code);

  // Commits the dialog to the span: with writeEdits also the edit boxes' texts and "Fix"
  // boxes. False (and the dialog stays open) when the update fails.
  bool ApplySpanData(bool writeEdits);

  CEzRavidView* GetPreview() const { return m_preview; }
  CSpanCale& GetSpan() { return m_span; }
  const dw::solver::CStepSpanData& GetData() const { return m_data; }
  const dw::solver::tagSTEPVIEWINFO& GetView() const { return m_view; }
  // Handlers the tests drive as the toolkit would.
  void LeaveEdit(int32_t editId);
  void SpinZoom(int delta);

 protected:
  bool OnInitDialog() override;
  void OnShowWindow(bool show, uint32_t status) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void BuildControls();
  void ShowValues();
  void ShowEditValues();
  void FillLists();
  void FillList(CColorListCtrl* list, const std::vector<dw::solver::CStepListRow>& rows,
                const std::vector<uint32_t>& columns, bool inlet, const std::vector<int32_t>& widths);
  void Rebuild();
  void Finish();
  void StoreColumnSettings();
  void ReadColumnSettings();
  void Terminate();
  dw::solver::tagDISPLAYINFO* LayerOf(int32_t checkId);
  dw::solver::tagDISPLAYINFO& EntryOfRow(CColorListCtrl* list, long row);

  void OnFix(wxCommandEvent& event);
  void OnSuspend(wxCommandEvent& event);
  void OnLayer(wxCommandEvent& event);
  void OnScale(int32_t editId);
  void OnPauseNext(wxCommandEvent& event);
  void OnUpdateDrawing(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnZoomChanged(wxCommandEvent& event);
  void OnListCheck(wxListEvent& event);
  void OnListColour(CColorListEvent& event);
  void OnColumnMenu(wxListEvent& event);

  CObjectManager* m_store;
  int32_t m_spanId;
  dw::solver::CStepOpening& m_opening;
  CSpanCale m_span;
  dw::solver::CStepSpanData m_data;
  dw::solver::tagSTEPVIEWINFO m_view;
  dw::solver::CStepScales m_scales;
  std::array<wxTextCtrl*, 7> m_edits{};
  std::array<wxCheckBox*, 7> m_fixes{};
  std::array<wxStaticText*, 10> m_values{};
  wxTextCtrl* m_scaleH = nullptr;
  wxTextCtrl* m_scaleV = nullptr;
  wxTextCtrl* m_zoomEdit = nullptr;
  wxSpinButton* m_zoomSpin = nullptr;
  wxCheckBox* m_suspend = nullptr;
  CEzRavidView* m_preview = nullptr;
  CColorListCtrl* m_inletList = nullptr;
  CColorListCtrl* m_clearanceList = nullptr;
  std::array<bool, 2> m_autoWidth{true, true};
  bool m_waterBeforeSpanOff = true;
  bool m_spanReady = false;
  bool m_ready = false;
  bool m_closing = false;
  bool m_edited = false;  // a handler wrote into the span
  wxPoint m_dragFrom;
  bool m_dragging = false;
  // The preview takes the focus while the mouse is over it (so the wheel zooms it) and gives it
  // back to the window that had it when the mouse leaves.
  void PreviewTakesFocus();
  void PreviewGivesFocusBack();
  wxWeakRef<wxWindow> m_focusBeforePreview;
  bool m_previewHasTakenFocus = false;
};
