/*
 * Runs one stop of the calculation as a modal dialog, with the span's values and edits on the left
 * and its drawing, layers and lists on the right. BuildControls creates the controls, OnInitDialog
 * loads the working span and fills them, and m_ready then lets the event handlers act. Edits go
 * into m_span, from which m_data is collected again and Rebuild makes a new drawing.
 * SpanCaleUpDate commits the working span, and Finish puts the view, scales, column widths and
 * zoom into m_opening. m_closing shuts the handlers out once an end has begun.
 */
#include "solver/stepreview/wx/step_dlg.h"

#include <algorithm>
#include <iterator>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "base/registry/reg_types.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/stepreview/step_preview.h"
#include "solver/stepreview/step_viewport.h"
#include "solver/stepreview/stepreview_strings.h"
#include "solver/stepreview/wx/ez_ravid_view.h"
#include "solver/stepreview/wx/step_texts.h"
#include "widgets/app/wx_text.h"
#include "widgets/controls/color_controls.h"

using namespace dw::stepreview;
using dw::solver::StepField;

namespace {

// Runs parallel to kEditIds, kEditLabels and kFixIds: row i of the edits works on kFields[i], so a
// change of order has to be made in all of them. Row 0 is the section, which is a name; the other
// rows are numbers, and the loops that treat them as such start at 1.
constexpr StepField kFields[7] = {StepField::Section,    StepField::Gradient,   StepField::DropPipe,
                                  StepField::UpperLevel, StepField::UpperCover, StepField::LowerLevel,
                                  StepField::LowerCover};
constexpr int32_t kUpdateFailed = 2363;
// Device pixels that one click on a panning spin button moves the picture.
constexpr int kPanStep = 10;

// Turns a control id into its row; the handlers ignore an event when it returns -1.
int IndexOf(const int32_t* ids, size_t n, int32_t id) {
  for (size_t i = 0; i < n; ++i)
    if (ids[i] == id) return static_cast<int>(i);
  return -1;
}

wxCursor HandCursor(bool closed) {
  // A hand of our own: a palm with four fingers, spread when open, curled when closed.
  wxBitmap bitmap(16, 16);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxLIGHT_GREY_BRUSH);
    dc.DrawRoundedRectangle(3, 7, 10, 8, 2);
    // Open fingers start at row 1 and closed ones at row 5. The height 8 - top + 1 ends both at
    // row 8, which overlaps the palm starting at row 7, so no gap shows.
    const int top = closed ? 5 : 1;
    // The x positions come out as 3, 5, 8 and 11, so the last finger ends at column 12 together
    // with the palm.
    for (int i = 0; i < 4; ++i) dc.DrawRectangle(3 + i * 2 + (i > 0 ? i - 1 : 0), top, 2, 8 - top + 1);
    // The bitmap must be released from the memory DC before ConvertToImage reads it.
    dc.SelectObject(wxNullBitmap);
  }
  wxImage image = bitmap.ConvertToImage();
  // White becomes transparent, which removes the cleared background; the hand itself is drawn in
  // black and grey only.
  image.SetMaskColour(255, 255, 255);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 8);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 8);
  return wxCursor(image);
}

}  // namespace

// m_view and m_scales start from the opening's values and are changed during the dialog; Finish
// puts them back into m_opening. The controls are built here but stay empty until OnInitDialog.
CStepDlg::CStepDlg(wxWindow* parent, CObjectManager* store, int32_t spanId, dw::solver::CStepOpening& opening)
    : CResizeDialog(IDD_STEP), m_store(store), m_spanId(spanId), m_opening(opening), m_view(opening.view),
      m_scales(opening.scales) {
  Create(parent, wxID_ANY, dw::ToWx(CaptionText(IDD_STEP)), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  BuildControls();
  SetEscapeId(wxID_CANCEL);
}

// Lays the dialog out in pixels with running positions: y goes down the left column, zy and
// listTop down the right one, and the client size is set from what both columns needed. Widths
// come from measured texts, so the Japanese and the English wording both fit. The order of
// creation is also the tab order, so moving a block changes how the Tab key walks the dialog.
void CStepDlg::BuildControls() {
  auto du = [this](int x, int y) { return ConvertDialogToPixels(wxSize(x, y)); };
  const int gap = du(4, 0).x, row = du(0, 13).y, lineH = du(0, 12).y, margin = du(7, 7).x;
  // Buttons and spin buttons take at least the height the theme asks for.
  auto* probeButton = new wxButton(this, wxID_ANY, L"Xg");
  const int buttonH = std::max(du(0, 14).y, probeButton->GetBestSize().y);
  probeButton->Destroy();
  auto* probeSpin = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
  const wxSize spinSize = probeSpin->GetBestSize();
  probeSpin->Destroy();
  auto textWidth = [this](const std::wstring& t) { return GetTextExtent(dw::ToWx(t)).x; };

  // Left: values, edits with their "Fix" boxes, the scales and "Update the drawing".
  int labelW = 0;
  // The widest text of both label groups sets one common width, which keeps the values and the
  // edits in one column.
  for (int32_t id : kValueLabels) labelW = std::max(labelW, textWidth(StepText(IDD_STEP, id)));
  for (int32_t id : kEditLabels) labelW = std::max(labelW, textWidth(StepText(IDD_STEP, id)));
  labelW += gap;
  const int valueW = du(60, 0).x;
  auto* probe = new wxCheckBox(this, wxID_ANY, dw::ToWx(StepText(IDD_STEP, kFixText)));
  const int fixW = probe->GetBestSize().x + gap;
  probe->Destroy();
  int y = margin;
  for (size_t i = 0; i < std::size(kValueLabels); ++i) {
    new wxStaticText(this, kValueLabels[i], dw::ToWx(StepText(IDD_STEP, kValueLabels[i])), wxPoint(margin, y + 2),
                     wxSize(labelW, lineH - 2), wxST_NO_AUTORESIZE);
    // Value box i gets the id 2063 + 2 * i, so 2063, 2065, 2067 and so on. The resize rules in
    // OnInitDialog name these ids as plain numbers and have to follow a change here.
    m_values[i] = new wxStaticText(this, 2063 + 2 * static_cast<int>(i), wxString(), wxPoint(margin + labelW, y),
                                   wxSize(valueW, lineH), wxST_NO_AUTORESIZE | wxALIGN_RIGHT | wxBORDER_SUNKEN);
    y += row;
  }
  y += gap;
  const int editH = std::max(lineH, du(0, 14).y);
  for (size_t i = 0; i < std::size(kEditIds); ++i) {
    new wxStaticText(this, kEditLabels[i], dw::ToWx(StepText(IDD_STEP, kEditLabels[i])), wxPoint(margin, y + 3),
                     wxSize(labelW, lineH - 2), wxST_NO_AUTORESIZE);
    // The first edit holds the section's name and is left-aligned; the numbers are right-aligned.
    m_edits[i] = new wxTextCtrl(this, kEditIds[i], wxString(), wxPoint(margin + labelW, y), wxSize(valueW, editH),
                                i == 0 ? 0 : wxTE_RIGHT);
    m_fixes[i] = new wxCheckBox(this, kFixIds[i], dw::ToWx(StepText(IDD_STEP, kFixText)),
                                wxPoint(margin + labelW + valueW + gap, y + 2), wxSize(fixW, lineH));
    const int index = static_cast<int>(i);
    // A typed value is applied when the focus leaves its box, not on each key. Skip lets the
    // native control handle the loss of focus as well, and index is captured by value because the
    // loop has long ended when the event arrives.
    m_edits[i]->Bind(wxEVT_KILL_FOCUS, [this, index](wxFocusEvent& e) {
      e.Skip();
      LeaveEdit(kEditIds[index]);
    });
    m_fixes[i]->Bind(wxEVT_CHECKBOX, &CStepDlg::OnFix, this);
    y += editH + du(0, 2).y;
  }
  const int leftW = labelW + valueW + gap + fixW;
  // The scales.
  y += gap;
  const int hLabelW = textWidth(StepText(IDD_STEP, IDC_SCALE_H_LABEL)) + gap;
  const int vLabelW = textWidth(StepText(IDD_STEP, IDC_SCALE_V_LABEL)) + gap;
  const int scaleEditW = du(34, 0).x;
  // The column is as wide as the wider of two things, the edit rows or both scales side by side,
  // and the update button takes the same width.
  const int groupW = std::max(leftW, hLabelW + vLabelW + 2 * scaleEditW + 4 * gap);
  const int groupH = editH + du(0, 18).y;
  new wxStaticBox(this, IDC_SCALE_GROUP, dw::ToWx(StepText(IDD_STEP, IDC_SCALE_GROUP)), wxPoint(margin, y),
                  wxSize(groupW, groupH));
  const int sy = y + du(0, 12).y;
  int sx = margin + gap;
  new wxStaticText(this, IDC_SCALE_H_LABEL, dw::ToWx(StepText(IDD_STEP, IDC_SCALE_H_LABEL)), wxPoint(sx, sy + 3),
                   wxSize(hLabelW, lineH - 2), wxST_NO_AUTORESIZE);
  sx += hLabelW;
  m_scaleH = new wxTextCtrl(this, IDC_SCALE_H, wxString(), wxPoint(sx, sy), wxSize(scaleEditW, editH), wxTE_RIGHT);
  sx += scaleEditW + 2 * gap;
  new wxStaticText(this, IDC_SCALE_V_LABEL, dw::ToWx(StepText(IDD_STEP, IDC_SCALE_V_LABEL)), wxPoint(sx, sy + 3),
                   wxSize(vLabelW, lineH - 2), wxST_NO_AUTORESIZE);
  sx += vLabelW;
  m_scaleV = new wxTextCtrl(this, IDC_SCALE_V, wxString(), wxPoint(sx, sy), wxSize(scaleEditW, editH), wxTE_RIGHT);
  for (wxTextCtrl* edit : {m_scaleH, m_scaleV}) {
    const int32_t id = edit->GetId();
    // The scales follow the same pattern as the edits: OnScale checks and applies the text once
    // the focus leaves the box.
    edit->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& e) {
      e.Skip();
      OnScale(id);
    });
  }
  y += groupH + gap;
  auto* update = new wxButton(this, IDC_UPDATE_DRAWING, dw::ToWx(StepText(IDD_STEP, IDC_UPDATE_DRAWING)),
                              wxPoint(margin, y), wxSize(groupW, buttonH));
  update->Bind(wxEVT_BUTTON, &CStepDlg::OnUpdateDrawing, this);
  const int leftBottom = y + buttonH;

  // Right: the preview with its zoom and panning, the layers, the two lists.
  const int rx = margin + groupW + 2 * gap;
  const int spinW = spinSize.x;
  const int previewW = du(300, 0).x, previewH = du(0, 150).y;
  m_preview = new CEzRavidView(this, IDC_PREVIEW, wxPoint(rx, margin), wxSize(previewW, previewH));
  auto* panY = new wxSpinButton(this, IDC_PAN_Y, wxPoint(rx + previewW + 2, margin), spinSize, wxSP_VERTICAL);
  int zy = margin + previewH + gap;
  const int zoomLabelW = textWidth(StepText(IDD_STEP, IDC_ZOOM_LABEL)) + gap;
  int zx = rx;
  new wxStaticText(this, IDC_ZOOM_LABEL, dw::ToWx(StepText(IDD_STEP, IDC_ZOOM_LABEL)), wxPoint(zx, zy + 3),
                   wxSize(zoomLabelW, lineH - 2), wxST_NO_AUTORESIZE);
  zx += zoomLabelW;
  m_zoomEdit = new wxTextCtrl(this, IDC_ZOOM_EDIT, L"100 %", wxPoint(zx, zy), wxSize(du(40, 0).x, editH),
                              wxTE_READONLY | wxTE_RIGHT);
  zx += du(40, 0).x;
  m_zoomSpin = new wxSpinButton(this, IDC_ZOOM_SPIN, wxPoint(zx, zy), spinSize, wxSP_VERTICAL);
  zx += spinW + 2 * gap;
  auto* full = new wxButton(this, IDC_FULL_VIEW, dw::ToWx(StepText(IDD_STEP, IDC_FULL_VIEW)), wxPoint(zx, zy));
  full->SetSize(wxSize(full->GetBestSize().x, buttonH));
  zx += full->GetSize().x + 2 * gap;
  auto* panX = new wxSpinButton(this, IDC_PAN_X, wxPoint(zx, zy), wxDefaultSize, wxSP_HORIZONTAL);
  panX->SetSize(panX->GetBestSize());
  zy += std::max({editH, buttonH, spinSize.y, panX->GetSize().y}) + gap;

  // The layers, in rows as wide as the preview.
  const int viewTop = zy;
  int lx = rx + gap, ly = zy + du(0, 11).y;
  // id only counts the eight places, and order turns the place into the control id. The table
  // needs as many entries as the id range has, or the index would run past its end.
  for (int32_t id = IDC_LAYER_FIRST; id <= IDC_LAYER_PREVIOUS; ++id) {
    // The template's order: "Span" and "Previous span" before "Water line".
    static const int32_t order[8] = {2089, 2090, 2091, 2092, 2093, 2094, 2096, 2095};
    const int32_t layer = order[id - IDC_LAYER_FIRST];
    auto* check = new wxCheckBox(this, layer, dw::ToWx(StepText(IDD_STEP, layer)), wxPoint(lx, ly));
    const int w = check->GetBestSize().x + gap;
    // A box that would pass the right edge opens a new row. It is moved after creation because its
    // width is known only then.
    if (lx + w > rx + previewW + spinW) {
      lx = rx + gap;
      ly += lineH + 2;
      check->Move(lx, ly);
    }
    lx += w;
    check->Bind(wxEVT_CHECKBOX, &CStepDlg::OnLayer, this);
  }
  // The frame is created after the boxes, since its height depends on how many rows they took.
  const int viewH = ly + lineH + gap - viewTop;
  new wxStaticBox(this, IDC_VIEW_GROUP, dw::ToWx(StepText(IDD_STEP, IDC_VIEW_GROUP)), wxPoint(rx, viewTop),
                  wxSize(previewW + spinW + 2, viewH));
  int listTop = viewTop + viewH + gap;
  const int listW = (previewW + spinW + 2 - gap) / 2;
  new wxStaticText(this, IDC_INLET_LABEL, dw::ToWx(StepText(IDD_STEP, IDC_INLET_LABEL)), wxPoint(rx, listTop),
                   wxSize(listW, lineH - 2), wxST_NO_AUTORESIZE);
  new wxStaticText(this, IDC_CLEARANCE_LABEL, dw::ToWx(StepText(IDD_STEP, IDC_CLEARANCE_LABEL)),
                   wxPoint(rx + listW + gap, listTop), wxSize(listW, lineH - 2), wxST_NO_AUTORESIZE);
  listTop += lineH;
  // The lists reach down to the end of the left column but are never less than 60 dialog units
  // tall.
  const int listH = std::max(du(0, 60).y, leftBottom - listTop);
  m_inletList = new CColorListCtrl(this, IDC_INLET_LIST, wxPoint(rx, listTop), wxSize(listW, listH));
  m_clearanceList = new CColorListCtrl(this, IDC_CLEARANCE_LIST, wxPoint(rx + listW + gap, listTop), wxSize(listW, listH));
  const int rightW = previewW + spinW + 2;

  // Bottom: the breakpoint mark and the three ends.
  const int by = std::max(leftBottom, listTop + listH) + 2 * gap;
  m_suspend = new wxCheckBox(this, IDC_SUSPEND, dw::ToWx(StepText(IDD_STEP, IDC_SUSPEND)), wxPoint(margin, by + 3));
  m_suspend->Bind(wxEVT_CHECKBOX, &CStepDlg::OnSuspend, this);
  const std::wstring texts[3] = {StepText(IDD_STEP, IDC_PAUSE_NEXT), StepText(IDD_STEP, kContinueText),
                                 StepText(IDD_STEP, kTerminateText)};
  const int ids[3] = {IDC_PAUSE_NEXT, wxID_OK, wxID_CANCEL};
  int buttonW = du(90, 0).x;
  for (const std::wstring& t : texts) buttonW = std::max(buttonW, textWidth(t) + 3 * gap);
  // The three buttons are set flush right: their start is the right edge less three widths and the
  // two gaps between them.
  int bx = rx + rightW - 3 * buttonW - 2 * gap;
  for (int i = 0; i < 3; ++i) {
    auto* b = new wxButton(this, ids[i], dw::ToWx(texts[i]), wxPoint(bx, by), wxSize(buttonW, buttonH));
    if (ids[i] == wxID_OK) b->SetDefault();
    // Only this button needs a handler of its own; the other two carry the standard ids and end
    // through OnOK and OnCancel.
    if (ids[i] == IDC_PAUSE_NEXT) b->Bind(wxEVT_BUTTON, &CStepDlg::OnPauseNext, this);
    bx += buttonW + gap;
  }
  SetClientSize(wxSize(rx + rightW + margin, by + buttonH + margin));

  // Zoom, panning and the mouse over the preview.
  m_zoomSpin->SetRange(0, dw::solver::kStepZoomLast);
  m_zoomSpin->SetValue(dw::solver::kStepZoomHundred);
  // The veto stops the spin button from changing its own value. SpinZoom changes the preview
  // instead, and the step the preview reports sets the button's value in OnZoomChanged, so the two
  // cannot drift apart.
  m_zoomSpin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& e) {
    e.Veto();
    SpinZoom(1);
  });
  m_zoomSpin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& e) {
    e.Veto();
    SpinZoom(-1);
  });
  // The values of the panning buttons are not read; each click is just a push in one direction.
  // The range is wide so that clicks both ways keep coming.
  panX->SetRange(-10000, 10000);
  panY->SetRange(-10000, 10000);
  panX->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { m_preview->ScrollView(kPanStep, 0, true); });
  panX->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { m_preview->ScrollView(-kPanStep, 0, true); });
  // Up lowers the origin's y, because device y runs downwards, and so moves the picture up.
  panY->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { m_preview->ScrollView(0, -kPanStep, true); });
  panY->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { m_preview->ScrollView(0, kPanStep, true); });
  full->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_preview->ZoomFull(); });
  // The preview sends this event to its parent, so it is caught on the dialog itself.
  Bind(DW_EVT_STEP_ZOOM_CHANGED, &CStepDlg::OnZoomChanged, this);
  // Static, so the cursors are made on the first build and shared by later dialogs, and the
  // lambdas can use them without a capture.
  static const wxCursor open = HandCursor(false), closed = HandCursor(true);
  m_preview->SetCursor(open);
  // One wheel event is one zoom step, however large its rotation.
  m_preview->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) { SpinZoom(e.GetWheelRotation() > 0 ? 1 : -1); });
  // Pressing the button only remembers the start point; the picture stays where it is during the
  // drag. Capturing the mouse makes sure the release arrives even when it happens outside the
  // preview.
  m_preview->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    m_dragFrom = e.GetPosition();
    m_dragging = true;
    m_preview->SetCursor(closed);
    PreviewTakesFocus();
    if (!m_preview->HasCapture()) m_preview->CaptureMouse();
  });
  m_preview->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
    m_preview->SetCursor(m_dragging ? closed : open);
    PreviewTakesFocus();
    e.Skip();
  });
  m_preview->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
    // A drag that left the picture keeps it (the mouse is captured) until the button is up.
    if (!m_dragging) PreviewGivesFocusBack();
    e.Skip();
  });
  m_preview->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
    // The capture may already be gone by now, and releasing a mouse that is not held is an error
    // in wxWidgets.
    if (m_preview->HasCapture()) m_preview->ReleaseMouse();
    m_preview->SetCursor(open);
    // A release without a press seen here, for example after the capture was lost, moves nothing.
    if (!m_dragging) return;
    m_dragging = false;
    const wxPoint to = e.GetPosition();
    // The whole way is applied at once: a drag from (100, 80) to (130, 60) scrolls by (30, -20).
    m_preview->ScrollView(to.x - m_dragFrom.x, to.y - m_dragFrom.y, true);
    if (!wxRect(m_preview->GetClientSize()).Contains(to)) PreviewGivesFocusBack();
  });
  // wxWidgets expects a window that captures the mouse to handle losing it. The drag is dropped
  // without scrolling.
  m_preview->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragging = false; });

  for (CColorListCtrl* list : {m_inletList, m_clearanceList}) {
    list->SetBkColorMode(2);
    list->EnableCheckBoxes(true);
    // Checking and unchecking share one handler, which reads the new state from the list rather
    // than from the event type.
    list->Bind(wxEVT_LIST_ITEM_CHECKED, &CStepDlg::OnListCheck, this);
    list->Bind(wxEVT_LIST_ITEM_UNCHECKED, &CStepDlg::OnListCheck, this);
    list->Bind(wxEVT_LIST_COL_RIGHT_CLICK, &CStepDlg::OnColumnMenu, this);
  }
  Bind(DW_EVT_COLORLIST_CHANGED, &CStepDlg::OnListColour, this);
  Bind(wxEVT_CLOSE_WINDOW, &CStepDlg::OnClose, this);
}

// Destroying a focused edit can still send a kill-focus event, so m_closing is set first to make
// the handlers return. The children go here and not in the base destructor, because their handlers
// use members that would be gone by then.
CStepDlg::~CStepDlg() {
  m_closing = true;
  DestroyChildren();
}

// Gives the preview the focus while the mouse is over it, which wheel events need on platforms
// that send them to the focused window. Taking the focus away from an edit also fires its
// kill-focus handler, so merely moving the mouse onto the picture applies a typed value.
void CStepDlg::PreviewTakesFocus() {
  wxWindow* focused = wxWindow::FindFocus();
  // Called on every mouse movement. Without this return the remembered window would be overwritten
  // by the preview itself, and the focus could not go back.
  if (focused == m_preview) return;
  m_focusBeforePreview = focused;
  m_previewHasTakenFocus = true;
  m_preview->SetFocus();
}

void CStepDlg::PreviewGivesFocusBack() {
  if (!m_previewHasTakenFocus) return;
  m_previewHasTakenFocus = false;
  wxWindow* before = m_focusBeforePreview.get();
  m_focusBeforePreview = nullptr;
  // The focus is returned only if the preview still has it, so a control that was chosen in the
  // meantime keeps it. before is null when no window had the focus on entry.
  if (before != nullptr && wxWindow::FindFocus() == m_preview) before->SetFocus();
}

// wxID_CANCEL and codes not named here end as terminate, so an unexpected end never lets the run
// go on.
int32_t CStepDlg::AnswerOf(int code) {
  if (code == wxID_OK) return dw::kStepContinue;
  if (code == IDC_PAUSE_NEXT) return dw::kStepPauseNext;
  if (code == IDC_UPDATE_DRAWING) return dw::kStepUpdateDrawing;
  return dw::kStepTerminate;
}

int32_t CStepDlg::Review() { return AnswerOf(ShowModal()); }

// Fills the dialog in a fixed order: resize rules, working span, values, lists, layers, scales and
// last the picture. m_ready is set at the very end, so events raised while the controls are being
// filled are ignored by the handlers that test it.
bool CStepDlg::OnInitDialog() {
  SetDialogName(L"CStepDlg");
  CResizeDialog::OnInitDialog();
  // Controls are named by id, and one control may have several rows, one for each direction it
  // moves or stretches in. The numbers of a row of controls belong together: the eight layer boxes
  // move by 20, 30 and so on up to 90 and stretch by 10, which ends at 100. They follow the order
  // on screen, so 2096 stands before 2095. A control added in BuildControls needs its rows here.
  static const tagDLGCTLINFO rules[] = {
      {2050, DLGCTL_STRETCH_X, 10, {}}, {2051, DLGCTL_STRETCH_X, 10, {}}, {2052, DLGCTL_STRETCH_X, 10, {}},
      {2053, DLGCTL_STRETCH_X, 10, {}}, {2054, DLGCTL_STRETCH_X, 10, {}}, {2055, DLGCTL_STRETCH_X, 10, {}},
      {2061, DLGCTL_STRETCH_X, 10, {}}, {2064, DLGCTL_STRETCH_X, 10, {}}, {2066, DLGCTL_STRETCH_X, 10, {}},
      {2068, DLGCTL_STRETCH_X, 10, {}}, {2070, DLGCTL_STRETCH_X, 10, {}}, {2072, DLGCTL_STRETCH_X, 10, {}},
      {2074, DLGCTL_STRETCH_X, 10, {}}, {2076, DLGCTL_STRETCH_X, 10, {}}, {2078, DLGCTL_STRETCH_X, 10, {}},
      {2080, DLGCTL_STRETCH_X, 10, {}}, {2102, DLGCTL_STRETCH_X, 10, {}},
      {2063, DLGCTL_MOVE_X, 10, {}}, {2063, DLGCTL_STRETCH_X, 10, {}}, {2065, DLGCTL_MOVE_X, 10, {}},
      {2065, DLGCTL_STRETCH_X, 10, {}}, {2067, DLGCTL_MOVE_X, 10, {}}, {2067, DLGCTL_STRETCH_X, 10, {}},
      {2069, DLGCTL_MOVE_X, 10, {}}, {2069, DLGCTL_STRETCH_X, 10, {}}, {2071, DLGCTL_MOVE_X, 10, {}},
      {2071, DLGCTL_STRETCH_X, 10, {}}, {2073, DLGCTL_MOVE_X, 10, {}}, {2073, DLGCTL_STRETCH_X, 10, {}},
      {2075, DLGCTL_MOVE_X, 10, {}}, {2075, DLGCTL_STRETCH_X, 10, {}}, {2077, DLGCTL_MOVE_X, 10, {}},
      {2077, DLGCTL_STRETCH_X, 10, {}}, {2079, DLGCTL_MOVE_X, 10, {}}, {2079, DLGCTL_STRETCH_X, 10, {}},
      {2081, DLGCTL_MOVE_X, 10, {}}, {2081, DLGCTL_STRETCH_X, 10, {}},
      {2007, DLGCTL_MOVE_X, 10, {}}, {2007, DLGCTL_STRETCH_X, 10, {}}, {2008, DLGCTL_MOVE_X, 10, {}},
      {2008, DLGCTL_STRETCH_X, 10, {}}, {2013, DLGCTL_MOVE_X, 10, {}}, {2013, DLGCTL_STRETCH_X, 10, {}},
      {2009, DLGCTL_MOVE_X, 10, {}}, {2009, DLGCTL_STRETCH_X, 10, {}}, {2011, DLGCTL_MOVE_X, 10, {}},
      {2011, DLGCTL_STRETCH_X, 10, {}}, {2010, DLGCTL_MOVE_X, 10, {}}, {2010, DLGCTL_STRETCH_X, 10, {}},
      {2012, DLGCTL_MOVE_X, 10, {}}, {2012, DLGCTL_STRETCH_X, 10, {}},
      {2032, DLGCTL_MOVE_X, 20, {}}, {2018, DLGCTL_MOVE_X, 20, {}}, {2034, DLGCTL_MOVE_X, 20, {}},
      {2019, DLGCTL_MOVE_X, 20, {}}, {2021, DLGCTL_MOVE_X, 20, {}}, {2020, DLGCTL_MOVE_X, 20, {}},
      {2022, DLGCTL_MOVE_X, 20, {}},
      {2049, DLGCTL_MOVE_X, 20, {}}, {2049, DLGCTL_STRETCH_X, 20, {}}, {2005, DLGCTL_MOVE_X, 40, {}},
      {2005, DLGCTL_STRETCH_X, 20, {}}, {2098, DLGCTL_MOVE_X, 60, {}}, {2024, DLGCTL_MOVE_X, 60, {}},
      {2024, DLGCTL_STRETCH_X, 20, {}}, {2099, DLGCTL_MOVE_X, 80, {}}, {2099, DLGCTL_STRETCH_X, 20, {}},
      {2023, DLGCTL_MOVE_X, 20, {}}, {2023, DLGCTL_STRETCH_X, 80, {}}, {2023, DLGCTL_STRETCH_Y, 70, {}},
      {2101, DLGCTL_MOVE_X, 100, {}}, {2101, DLGCTL_STRETCH_Y, 70, {}},
      {2103, DLGCTL_STRETCH_X, 20, {}}, {2104, DLGCTL_STRETCH_X, 5, {}}, {2030, DLGCTL_MOVE_X, 5, {}},
      {2030, DLGCTL_STRETCH_X, 5, {}}, {2105, DLGCTL_MOVE_X, 10, {}}, {2105, DLGCTL_STRETCH_X, 5, {}},
      {2031, DLGCTL_MOVE_X, 15, {}}, {2031, DLGCTL_STRETCH_X, 5, {}}, {2002, DLGCTL_STRETCH_X, 20, {}},
      {2062, DLGCTL_MOVE_X, 20, {}}, {2062, DLGCTL_MOVE_Y, 70, {}}, {2062, DLGCTL_STRETCH_X, 80, {}},
      {2089, DLGCTL_MOVE_X, 20, {}}, {2090, DLGCTL_MOVE_X, 30, {}}, {2091, DLGCTL_MOVE_X, 40, {}},
      {2092, DLGCTL_MOVE_X, 50, {}}, {2093, DLGCTL_MOVE_X, 60, {}}, {2094, DLGCTL_MOVE_X, 70, {}},
      {2096, DLGCTL_MOVE_X, 80, {}}, {2095, DLGCTL_MOVE_X, 90, {}},
      {2089, DLGCTL_MOVE_Y, 70, {}}, {2090, DLGCTL_MOVE_Y, 70, {}}, {2091, DLGCTL_MOVE_Y, 70, {}},
      {2092, DLGCTL_MOVE_Y, 70, {}}, {2093, DLGCTL_MOVE_Y, 70, {}}, {2094, DLGCTL_MOVE_Y, 70, {}},
      {2096, DLGCTL_MOVE_Y, 70, {}}, {2095, DLGCTL_MOVE_Y, 70, {}},
      {2089, DLGCTL_STRETCH_X, 10, {}}, {2090, DLGCTL_STRETCH_X, 10, {}}, {2091, DLGCTL_STRETCH_X, 10, {}},
      {2092, DLGCTL_STRETCH_X, 10, {}}, {2093, DLGCTL_STRETCH_X, 10, {}}, {2094, DLGCTL_STRETCH_X, 10, {}},
      {2096, DLGCTL_STRETCH_X, 10, {}}, {2095, DLGCTL_STRETCH_X, 10, {}},
      {2057, DLGCTL_MOVE_Y, 70, {}}, {2057, DLGCTL_STRETCH_X, 50, {}}, {2056, DLGCTL_MOVE_X, 50, {}},
      {2056, DLGCTL_MOVE_Y, 70, {}}, {2056, DLGCTL_STRETCH_X, 50, {}},
      {2035, DLGCTL_MOVE_Y, 70, {}}, {2035, DLGCTL_STRETCH_X, 50, {}}, {2035, DLGCTL_STRETCH_Y, 30, {}},
      {2033, DLGCTL_MOVE_X, 50, {}}, {2033, DLGCTL_MOVE_Y, 70, {}}, {2033, DLGCTL_STRETCH_X, 50, {}},
      {2033, DLGCTL_STRETCH_Y, 30, {}},
      {2036, DLGCTL_MOVE_Y, 100, {}}, {2036, DLGCTL_STRETCH_X, 10, {}}, {2000, DLGCTL_MOVE_X, 70, {}},
      {2000, DLGCTL_MOVE_Y, 100, {}}, {2000, DLGCTL_STRETCH_X, 10, {}}, {wxID_OK, DLGCTL_MOVE_X, 80, {}},
      {wxID_OK, DLGCTL_MOVE_Y, 100, {}}, {wxID_OK, DLGCTL_STRETCH_X, 10, {}},
      {wxID_CANCEL, DLGCTL_MOVE_X, 90, {}}, {wxID_CANCEL, DLGCTL_MOVE_Y, 100, {}},
      {wxID_CANCEL, DLGCTL_STRETCH_X, 10, {}},
  };
  SetControlProperty(rules, static_cast<int32_t>(std::size(rules)));

  // A working span that is already loaded is kept; SpanCaleInit reports success with 1.
  if (!m_spanReady) {
    if (m_store == nullptr || m_span.SpanCaleInit(m_store, nullptr, m_spanId, false, true) != 1) {
      // Without its span the dialog can show nothing: it ends as "Terminate" would.
      m_closing = true;
      // Deferred to the event loop, so that the dialog finishes initialising before it ends.
      CallAfter([this] { EndWith(wxID_CANCEL); });
      return true;
    }
    m_spanReady = true;
  }
  dw::solver::CollectStepSpan(*m_store, m_span, m_opening.previousSpan, m_data);
  ShowValues();
  FillLists();
  // Kept in a local because the flag may be cleared just below. The box is checked for 1 only, so
  // a one-time breakpoint (2) shows as unchecked.
  const int32_t breakFlag = m_span.GetBreakFlg();
  if (breakFlag == 2) {
    // A breakpoint for once: spent as soon as it has stopped the run, whatever the dialog ends with.
    m_span.SetBreakFlg(0);
    // The attribute is also written to the stored span directly, so clearing it does not depend on
    // a later commit of m_span.
    if (CSpan* stored = m_store->GetSpanObjectOriginal(m_spanId)) stored->WriteSubAttribute(L"breakflg", L"0");
  }
  m_suspend->SetValue(breakFlag == 1);
  SetTitle(dw::ToWx(CaptionText(IDD_STEP) + L" - " + m_data.title));
  // The layers as carried.
  const std::pair<int32_t, const dw::solver::tagDISPLAYINFO*> layers[] = {
      {2089, &m_view.elevationLines}, {2090, &m_view.upstreamManhole}, {2091, &m_view.downstreamManhole},
      {2092, &m_view.plannedGround},  {2093, &m_view.existingGround},  {2096, &m_view.previousSpan},
      {2094, &m_view.span},           {2095, &m_view.waterLine}};
  for (const auto& [id, info] : layers) static_cast<wxCheckBox*>(FindWindow(id))->SetValue(info->visible);
  // The starting value for OnLayer, which puts the water line back to this state when the span is
  // switched on again.
  m_waterBeforeSpanOff = m_view.waterLine.visible;
  FindWindow(IDC_LAYER_WATER)->Enable(m_view.span.visible);
  // Without a previous span there is nothing to draw, so its box cannot be used.
  FindWindow(IDC_LAYER_PREVIOUS)->Enable(m_opening.previousSpan.Present());
  m_scaleH->ChangeValue(std::to_wstring(m_scales.horizontal));
  m_scaleV->ChangeValue(std::to_wstring(m_scales.vertical));
  // Has to come before the preview's first paint, which fits the picture when no step is set. An
  // opening without a valid step and origin is ignored by Restore and so leads to that fit.
  m_preview->RestoreView(m_opening.zoomStep, m_opening.originX, m_opening.originY);
  // Until the preview has been prepared its Redraw does nothing, so this normally just hands over
  // the entities for the first paint to render.
  Rebuild();
  m_ready = true;
  return true;
}

void CStepDlg::OnShowWindow(bool show, uint32_t status) {
  CResizeDialog::OnShowWindow(show, status);
  // Stored widths are applied when the window is shown and therefore win over the carried ones
  // that FillLists has set. The m_ready test skips a dialog whose span could not be loaded.
  if (show && m_ready) ReadColumnSettings();
}

void CStepDlg::ShowValues() {
  for (size_t i = 0; i < m_values.size(); ++i) m_values[i]->SetLabel(dw::ToWx(m_data.values[i]));
  ShowEditValues();
}

// Writes the edits and "Fix" boxes anew from m_span. Text that was typed but not applied is lost,
// which is how LeaveEdit takes back a refused entry.
void CStepDlg::ShowEditValues() {
  m_edits[0]->ChangeValue(dw::ToWx(m_span.GetSecRecName()));
  for (size_t i = 1; i < std::size(kEditIds); ++i)
    m_edits[i]->ChangeValue(dw::ToWx(dw::solver::EditText(dw::solver::StoredValue(m_span, kFields[i]))));
  for (size_t i = 0; i < std::size(kFixIds); ++i) m_fixes[i]->SetValue(dw::solver::StepFixChecked(m_span, kFields[i]));
}

void CStepDlg::FillLists() {
  // Must run before the lists are filled: FillList looks up the entry of each row with at(), which
  // does not add a missing one.
  dw::solver::RegisterStepRows(m_view, m_data);
  using namespace dw::solver;
  FillList(m_clearanceList, m_data.clearanceRows,
           {IDS_SR_TYPE, IDS_SR_FIGURE, IDS_SR_WIDTH, IDS_SR_HEIGHT, IDS_SR_DISTANCE, 2480, IDS_SR_INVERT,
            IDS_SR_OFFSET},
           false, m_opening.clearanceWidths);
  FillList(m_inletList, m_data.inletRows, {IDS_SR_INFLOW_ROUTE, IDS_SR_SPAN, 2488, IDS_SR_INVERT, 2479}, true,
           m_opening.inletWidths);
}

// Fills one list: the given columns plus a last one for the colour, then a row for each entry with
// its box and colour taken from the maps in m_view. The widths come last. BuildControls has
// already bound the check events, so it matters that m_ready is still false here.
void CStepDlg::FillList(CColorListCtrl* list, const std::vector<dw::solver::CStepListRow>& rows,
                        const std::vector<uint32_t>& columns, bool inlet, const std::vector<int32_t>& widths) {
  std::vector<uint32_t> all = columns;
  all.push_back(dw::solver::IDS_SR_COLOUR);
  for (size_t c = 0; c < all.size(); ++c) {
    const wxString title = dw::ToWx(dw::solver::LoadSolverString(all[c]));
    list->InsertColumn(static_cast<long>(c), title, wxLIST_FORMAT_RIGHT, GetTextExtent(title).x + 12);
  }
  list->SetColorColumn(static_cast<int32_t>(all.size() - 1));
  for (const dw::solver::CStepListRow& r : rows) {
    const long at = list->InsertItem(list->GetItemCount(), dw::ToWx(r.cells.empty() ? std::wstring() : r.cells[0]));
    for (size_t c = 1; c < r.cells.size(); ++c) list->SetItem(at, static_cast<long>(c), dw::ToWx(r.cells[c]));
    // Packs the kind above the low 24 bits that hold the object id: kind 2 and id 517 give
    // 0x02000205. EntryOfRow takes it apart again, so ids have to stay below 16777216 or they
    // would spill into the kind.
    list->SetItemData(at, (static_cast<long>(r.kind) << 24) | r.objectId);
    const dw::solver::tagDISPLAYINFO& entry = dw::solver::StepMapOf(m_view, r.kind, inlet).at(r.objectId);
    list->SetColumnColor(static_cast<int32_t>(at), entry.colour);
    list->CheckItem(at, entry.visible);
  }
  for (size_t c = 0; c < all.size(); ++c) {
    // A missing or zero width means that none was carried, and the column is then sized to its
    // heading.
    const int w = c < widths.size() ? widths[c] : 0;
    list->SetColumnWidth(static_cast<int>(c), w > 0 ? w : wxLIST_AUTOSIZE_USEHEADER);
  }
  list->ApplyColors();
}

// Makes the whole entity list anew from m_data, m_view and m_scales and redraws it; nothing is
// updated in place. A change to one of these three shows in the picture only after a call here,
// which is why the handlers for edits, layers, scales and list rows end with it.
void CStepDlg::Rebuild() {
  dw::solver::CStepPreviewInput input;
  input.picture = &m_data.picture;
  input.scales = m_scales;
  input.view = &m_view;
  input.previousSpan = m_opening.previousSpan;
  input.levels = m_data.levels;
  input.perMille = dw::solver::LoadSolverString(dw::solver::IDS_SR_PER_MILLE);
  m_preview->Entities() = dw::solver::MakeStepEntities(input, &m_opening.currentSpan);
  m_preview->Redraw();
}

// Applies one edit to the working span. A refused text is put back with a message, an unchanged
// one does nothing, and an accepted one marks the dialog as edited and refreshes values and
// picture.
void CStepDlg::LeaveEdit(int32_t editId) {
  if (m_closing || !m_ready) return;
  const int index = IndexOf(kEditIds, std::size(kEditIds), editId);
  if (index < 0) return;
  const std::wstring text = m_edits[static_cast<size_t>(index)]->GetValue().ToStdWstring();
  const dw::solver::EditOutcome outcome = dw::solver::ApplyStepEdit(m_span, kFields[index], text);
  if (outcome == dw::solver::EditOutcome::Refused) {
    // The stored value and its "Fix" stay; the box shows them again and the person sees why.
    ShowEditValues();
    dw::GetUserInterface().MessageBox(dw::solver::LoadSolverString(dw::solver::IDS_SR_NOT_A_NUMBER),
                                      CaptionText(IDD_STEP), dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                      dw::MsgResult::Ok);
    return;
  }
  // Returning before m_edited is set means that tabbing through the fields does not count as an
  // edit for Terminate.
  if (outcome == dw::solver::EditOutcome::Unchanged) return;
  m_edited = true;
  ShowEditValues();
  // All values are collected again, not just the edited one, because the picture and the value
  // boxes are both fed from m_data.
  dw::solver::CollectStepSpan(*m_store, m_span, m_opening.previousSpan, m_data);
  for (size_t i = 0; i < m_values.size(); ++i) m_values[i]->SetLabel(dw::ToWx(m_data.values[i]));
  Rebuild();
}

void CStepDlg::OnFix(wxCommandEvent& event) {
  if (m_closing || !m_ready) return;
  const int index = IndexOf(kFixIds, std::size(kFixIds), event.GetId());
  if (index < 0) return;
  dw::solver::ApplyStepFix(m_span, kFields[index], event.IsChecked());
  // The box is set from the span again, so it shows what the span holds even if the change was not
  // taken.
  m_fixes[static_cast<size_t>(index)]->SetValue(dw::solver::StepFixChecked(m_span, kFields[index]));
  m_edited = true;
}

void CStepDlg::OnSuspend(wxCommandEvent& event) {
  if (m_closing || !m_ready) return;
  // The box knows only 0 and 1; the one-time value 2 is never set from here.
  m_span.SetBreakFlg(event.IsChecked() ? 1 : 0);
  m_edited = true;
}

// Returns a pointer into m_view, so what the caller writes through it is what the next Rebuild
// draws. An id that is no layer gives null.
dw::solver::tagDISPLAYINFO* CStepDlg::LayerOf(int32_t checkId) {
  switch (checkId) {
    case 2089: return &m_view.elevationLines;
    case 2090: return &m_view.upstreamManhole;
    case 2091: return &m_view.downstreamManhole;
    case 2092: return &m_view.plannedGround;
    case 2093: return &m_view.existingGround;
    case 2094: return &m_view.span;
    case 2095: return &m_view.waterLine;
    case 2096: return &m_view.previousSpan;
    default: return nullptr;
  }
}

void CStepDlg::OnLayer(wxCommandEvent& event) {
  if (m_closing || !m_ready) return;
  dw::solver::tagDISPLAYINFO* layer = LayerOf(event.GetId());
  if (!layer) return;
  layer->visible = event.IsChecked();
  auto* water = static_cast<wxCheckBox*>(FindWindow(IDC_LAYER_WATER));
  if (event.GetId() == IDC_LAYER_SPAN) {
    // Water belongs to the span: it goes with it and comes back as it was.
    if (event.IsChecked()) {
      water->SetValue(m_waterBeforeSpanOff);
    } else {
      // With water on, switching the span off stores true here and clears the box; switching the
      // span on again checks it from this value.
      m_waterBeforeSpanOff = water->GetValue();
      water->SetValue(false);
    }
    water->Enable(event.IsChecked());
    // SetValue sends no event for a check box, so the view's flag has to be brought into line by
    // hand.
    m_view.waterLine.visible = water->GetValue();
  } else if (event.GetId() == IDC_LAYER_WATER) {
    // A direct click on water also updates the remembered state, so both ways of changing it
    // agree.
    m_waterBeforeSpanOff = event.IsChecked();
  }
  Rebuild();
}

// Checks and applies one of the two scales. edit and value are chosen together by id, so the same
// code reads the box and writes the matching member.
void CStepDlg::OnScale(int32_t editId) {
  if (m_closing || !m_ready) return;
  wxTextCtrl* edit = editId == IDC_SCALE_H ? m_scaleH : m_scaleV;
  uint32_t& value = editId == IDC_SCALE_H ? m_scales.horizontal : m_scales.vertical;
  const auto number = dw::solver::ReadEditNumber(edit->GetValue().ToStdWstring());
  // The order matters: number is read only once it is known to exist. A fraction fails because 2.5
  // cast to an integer gives 2, and negative numbers are raised to 0 because casting them to an
  // unsigned type is undefined.
  if (!number || *number != static_cast<double>(static_cast<int64_t>(*number)) ||
      !dw::solver::CStepScales::Valid(static_cast<uint32_t>(std::max(*number, 0.0)))) {
    edit->ChangeValue(std::to_wstring(value));
    dw::GetUserInterface().MessageBox(dw::GetUiLanguage() == dw::Language::Japanese
                                          ? L"1 から 10000 までの整数を入力してください。"
                                          : L"Please enter an integer between 1 and 10000.",
                                      CaptionText(IDD_STEP), dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                      dw::MsgResult::Ok);
    return;
  }
  // Compared as numbers, so rewriting 100 as 100.0 does not cause a new drawing.
  if (static_cast<uint32_t>(*number) == value) return;
  value = static_cast<uint32_t>(*number);
  Rebuild();
}

// Commits the working span. With writeEdits the contents of all boxes are written into it first,
// even if the focus never left them; the button handlers pass false, since LeaveEdit, OnFix and
// OnSuspend have applied the changes already. False means that no span is loaded or the commit
// failed, and those handlers then leave the dialog open.
bool CStepDlg::ApplySpanData(bool writeEdits) {
  if (!m_spanReady) return false;
  if (writeEdits) {
    m_span.SetSecRecName(m_edits[0]->GetValue().ToStdWstring());
    dw::solver::ApplyStepFix(m_span, StepField::Section, m_fixes[0]->GetValue());
    const int32_t mode = m_span.GetRtglmode();
    for (size_t i = 1; i < std::size(kEditIds); ++i) {
      const auto v = dw::solver::ReadEditNumber(m_edits[i]->GetValue().ToStdWstring());
      // A text that is no number leaves the stored value alone, without a message, but the "Fix"
      // box of its row is still applied below.
      if (v) {
        switch (kFields[i]) {
          case StepField::Gradient: m_span.SetSlant(*v); break;
          case StepField::DropPipe: m_span.SetSubSecFai(*v); break;
          case StepField::UpperLevel: m_span.SetUpperCentInv(*v); break;
          case StepField::UpperCover: m_span.SetUpCentCover(*v, mode); break;
          case StepField::LowerLevel: m_span.SetLowCentInv(*v); break;
          case StepField::LowerCover: {
            CSpan* lowerSpan = nullptr;
            CNode* lowerNode = nullptr;
            // The lower cover is the only field whose setter also takes the lower span and node,
            // so they are looked up first.
            m_span.GetLowerObject(m_store, lowerSpan, lowerNode);
            m_span.SetLowCentCover(*v, mode, lowerSpan, lowerNode);
            break;
          }
          // The section was written before the loop, which starts at row 1; the case only
          // completes the switch.
          case StepField::Section: break;
        }
      }
      dw::solver::ApplyStepFix(m_span, kFields[i], m_fixes[i]->GetValue());
    }
    m_span.SetBreakFlg(m_suspend->GetValue() ? 1 : 0);
  }
  // A one-time breakpoint must not be committed, or the run would stop here again.
  if (m_span.GetBreakFlg() == 2) m_span.SetBreakFlg(0);
  if (m_span.SpanCaleUpDate() == 0) {
    dw::GetUserInterface().MessageBox(dw::solver::LoadSolverString(kUpdateFailed), CaptionText(IDD_STEP),
                                      dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
    return false;
  }
  return true;
}

// Saves the state of the dialog in m_opening. It reads from live controls, so it has to run before
// the dialog ends.
void CStepDlg::Finish() {
  // Every row's box and colour back into the maps, then what the next opening carries.
  for (CColorListCtrl* list : {m_inletList, m_clearanceList})
    for (long row = 0; row < list->GetItemCount(); ++row) {
      dw::solver::tagDISPLAYINFO& entry = EntryOfRow(list, row);
      entry.visible = list->IsItemChecked(row);
      entry.colour = list->GetColumnColor(static_cast<int32_t>(row));
    }
  auto widths = [](CColorListCtrl* list) {
    // The widths are saved in column order with the colour column last, just as FillList reads
    // them.
    std::vector<int32_t> out;
    for (int c = 0; c < list->GetColumnCount(); ++c) out.push_back(list->GetColumnWidth(c));
    return out;
  };
  m_opening.inletWidths = widths(m_inletList);
  m_opening.clearanceWidths = widths(m_clearanceList);
  m_opening.view = m_view;
  m_opening.scales = m_scales;
  // The step is still -1 if the preview was never prepared; Restore ignores that, and the next
  // preview fits its picture.
  m_opening.zoomStep = m_preview->GetZoomStep();
  m_opening.originX = m_preview->GetOriginX();
  m_opening.originY = m_preview->GetOriginY();
}

// Finds the display entry of a list row by undoing the packing of FillList: 0x02000205 gives kind
// 2 and id 517. The list decides between the inlet map and the others, and the kind picks the map
// and the default that goes with it. The result is a reference into m_view, so writing to it
// changes what is drawn.
dw::solver::tagDISPLAYINFO& CStepDlg::EntryOfRow(CColorListCtrl* list, long row) {
  const long data = static_cast<long>(list->GetItemData(row));
  const int32_t kind = static_cast<int32_t>(data >> 24), id = static_cast<int32_t>(data & 0xFFFFFF);
  const bool inlet = list == m_inletList;
  const dw::solver::tagDISPLAYINFO& deflt = inlet                                  ? m_view.inletSpanDefault
                                            : kind == dw::solver::kStepChangePoint ? m_view.changePointDefault
                                            : kind == dw::solver::kStepHouse       ? m_view.houseConnectionDefault
                                                                                   : m_view.crossingDefault;
  return dw::solver::tagSTEPVIEWINFO::Entry(dw::solver::StepMapOf(m_view, kind, inlet), id, deflt);
}

void CStepDlg::OnListCheck(wxListEvent& event) {
  if (m_closing || !m_ready) return;
  auto* list = static_cast<CColorListCtrl*>(event.GetEventObject());
  const long row = event.GetIndex();
  dw::solver::tagDISPLAYINFO& entry = EntryOfRow(list, row);
  const bool checked = list->IsItemChecked(row);
  // Nothing to draw when the map already agrees with the box.
  if (entry.visible == checked) return;
  entry.visible = checked;
  Rebuild();
}

void CStepDlg::OnListColour(CColorListEvent& event) {
  if (m_closing || !m_ready) return;
  auto* list = static_cast<CColorListCtrl*>(event.GetEventObject());
  // Written straight into the map, so the next Rebuild draws the object in its new colour.
  EntryOfRow(list, event.item).colour = event.newColor;
  Rebuild();
}

// Offers automatic column widths for the list whose heading was clicked. Closing the menu without
// a choice changes nothing.
void CStepDlg::OnColumnMenu(wxListEvent& event) {
  const size_t which = event.GetEventObject() == m_inletList ? 0 : 1;
  wxMenu menu;
  menu.AppendCheckItem(ID_AUTO_COLUMN_WIDTH, dw::ToWx(StepText(IDD_STEP, ID_AUTO_COLUMN_WIDTH)));
  menu.Check(ID_AUTO_COLUMN_WIDTH, m_autoWidth[which]);
  if (GetPopupMenuSelectionFromUser(menu) != ID_AUTO_COLUMN_WIDTH) return;
  m_autoWidth[which] = !m_autoWidth[which];
  // Switching it off forgets the stored widths: the next opening starts from the current ones.
  if (!m_autoWidth[which]) ClearDialogData();
}

// Value names count lists from 1 and columns from 0: the first list's switch is AutoWidth1-0, and
// the fourth column of the second list is Column2-3. StoreColumnSettings builds the same names, so
// the two must be changed together.
void CStepDlg::ReadColumnSettings() {
  CColorListCtrl* lists[2] = {m_inletList, m_clearanceList};
  const std::wstring autoName = dw::solver::LoadSolverString(dw::solver::IDS_SR_AUTO_WIDTH_VALUE);
  const std::wstring columnName = dw::solver::LoadSolverString(dw::solver::IDS_SR_COLUMN_VALUE);
  for (size_t l = 0; l < 2; ++l) {
    uint32_t value = 0;
    // With no stored switch the list keeps the widths it has, and its columns are not looked up.
    if (!GetDialogData(dw::solver::FormatPositional(autoName, {std::to_wstring(l + 1), L"0"}), value)) continue;
    m_autoWidth[l] = value == 1;
    // Automatic width ignores stored widths, so the columns stay as FillList left them.
    if (m_autoWidth[l]) continue;
    for (int c = 0; c < lists[l]->GetColumnCount(); ++c) {
      uint32_t width = 0;
      if (GetDialogData(dw::solver::FormatPositional(columnName, {std::to_wstring(l + 1), std::to_wstring(c)}), width))
        lists[l]->SetColumnWidth(c, static_cast<int>(width));
    }
  }
}

void CStepDlg::StoreColumnSettings() {
  CColorListCtrl* lists[2] = {m_inletList, m_clearanceList};
  const std::wstring autoName = dw::solver::LoadSolverString(dw::solver::IDS_SR_AUTO_WIDTH_VALUE);
  const std::wstring columnName = dw::solver::LoadSolverString(dw::solver::IDS_SR_COLUMN_VALUE);
  for (size_t l = 0; l < 2; ++l) {
    SetDialogData(dw::solver::FormatPositional(autoName, {std::to_wstring(l + 1), L"0"}),
                  static_cast<uint32_t>(m_autoWidth[l] ? 1 : 0));
    // Only the switch is stored for automatic width; the reader skips the columns in that case.
    if (m_autoWidth[l]) continue;
    for (int c = 0; c < lists[l]->GetColumnCount(); ++c)
      SetDialogData(dw::solver::FormatPositional(columnName, {std::to_wstring(l + 1), std::to_wstring(c)}),
                    static_cast<uint32_t>(lists[l]->GetColumnWidth(c)));
  }
}

// Commits first, because a failed commit must leave the dialog open and its handlers active. Only
// then is m_closing set, so that focus changes during the end apply nothing more, and Finish runs
// while the controls still exist.
void CStepDlg::OnOK() {
  if (m_closing) return;
  if (!ApplySpanData(false)) return;
  StoreColumnSettings();
  m_closing = true;
  Finish();
  CResizeDialog::OnOK();
}

void CStepDlg::OnPauseNext(wxCommandEvent&) {
  if (m_closing) return;
  if (!ApplySpanData(false)) return;
  StoreColumnSettings();
  // This end does not go through CResizeDialog::OnOK, so the size and place are stored here.
  StorePixelData(HKEY_CURRENT_USER);
  m_closing = true;
  Finish();
  EndWith(IDC_PAUSE_NEXT);
}

// Ends like the other buttons but stores neither column settings nor window place; widths, zoom
// and origin travel in m_opening alone.
void CStepDlg::OnUpdateDrawing(wxCommandEvent&) {
  if (m_closing) return;
  if (!ApplySpanData(false)) return;
  m_closing = true;
  Finish();
  EndWith(IDC_UPDATE_DRAWING);
}

void CStepDlg::Terminate() {
  // Read before m_closing is set below, so that an end already under way is not followed by a
  // second commit.
  const bool wasClosing = m_closing;
  m_closing = true;
  // What the edits and "Fix" boxes wrote stays in the store; nothing else of the span changes.
  if (m_spanReady && m_edited && !wasClosing) m_span.SpanCaleUpDate();
  // Freed only after the commit above. Clearing m_spanReady makes a later ApplySpanData return
  // false instead of using the freed span.
  m_span.SpanCaleFree();
  m_spanReady = false;
  // Without a loaded span the lists and the view were never filled, and Finish would overwrite
  // m_opening with that state. Finish needs the controls and m_view but not the span, so it can
  // follow the release.
  if (m_ready) {
    StoreColumnSettings();
    Finish();
  }
  StorePixelData(HKEY_CURRENT_USER);
  EndWith(wxID_CANCEL);
}

void CStepDlg::OnCancel() { Terminate(); }

void CStepDlg::OnClose(wxCloseEvent&) {
  // The close box commits what the boxes show, then ends as "Terminate" does.
  if (!m_closing && m_ready) ApplySpanData(true);
  // ApplySpanData has just written the boxes and committed, so clearing the mark keeps Terminate
  // from committing again.
  m_edited = false;
  Terminate();
}

void CStepDlg::OnZoomChanged(wxCommandEvent& event) {
  // The step is used as a table index below, so it is brought into 0..25 first; step 19, for
  // instance, shows as 200 %.
  const int step = dw::solver::ClampZoomStep(event.GetInt());
  m_zoomEdit->ChangeValue(dw::FormatW(L"%d %%", dw::solver::kStepZoomPercent[static_cast<size_t>(step)]));
  m_zoomSpin->SetValue(step);
}

// Moves the zoom by one step for the spin button and the wheel. Before the first fit the step is
// -1 and counts as 100 %, so a click up gives step 10, which is 110 %. At either end the clamp
// holds the step. The zoom box is not touched here: the preview reports its step, and
// OnZoomChanged updates the display.
void CStepDlg::SpinZoom(int delta) {
  const int32_t current = m_preview->GetZoomStep() < 0 ? dw::solver::kStepZoomHundred : m_preview->GetZoomStep();
  const int32_t step = dw::solver::ClampZoomStep(current + delta);
  m_preview->SetZoom(step);
}
