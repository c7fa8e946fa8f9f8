// The simple band editor: frame lines chosen on a drawn sample, heights and the three text groups.
#include "layouter/windows/dlg_belt_edit_simple.h"

#include <cairo.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "layouter/model/belt_option_tables.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"
#include "platform/device/cairo_dc.h"
#include "platform/device/font_map.h"
#include "widgets/app/cairo_image.h"

namespace dw::layouter {

namespace dev = dw::platform::device;

namespace {

// Texts come from template 1042, the one this dialog is built on; control 0 yields the dialog
// title.
wxString EditorText(uint32_t control) { return wxString(LoadTemplateText(1042, control)); }

// Ties a font button to the form keys of its text group, so that PickFont can serve all three
// groups with the same code.
struct FontGroup {
  uint32_t button;
  // The middle part of the group's keys: "tl" gives dbdtlname, dbdtlttbold, dbdtlttita and so on.
  const wchar_t* p;
  // Kept as a whole key because it does not follow that pattern: the size of "tl" is dbdbtlsize.
  const wchar_t* size;
};
constexpr FontGroup kFontGroups[] = {
    {10567, L"tl", L"dbdbtlsize"}, {10574, L"ut", L"dbdbutsize"}, {10580, L"dt", L"dbdbdtsize"}};

}  // namespace

// Returns a reference to a function-local static, so assigning to the result replaces the picker
// for every later PickFont call, in all instances of the dialog.
std::function<bool(wxWindow*, SimpleBandFont&)>& CDlgBeltEditSimple::FontPicker() {
  static std::function<bool(wxWindow*, SimpleBandFont&)> picker = RunFixedFontPicker;
  return picker;
}

// The band is copied into m_belt and edited there; the caller's band is not written to.
CDlgBeltEditSimple::CDlgBeltEditSimple(const CHxDrawbeltdat& band, wxWindow* parent)
    : TBeltOptionFormDialog<CDlgBeltOption>(1042, parent), m_values(MakeSimpleBandForm()) {
  m_belt = band;
  m_target = TARGET_BELT;
  auto* body = new wxBoxSizer(wxVERTICAL);
  m_sample = new wxPanel(this, 10563, wxDefaultPosition, FromDIP(wxSize(640, 150)), wxFULL_REPAINT_ON_RESIZE);
  // With this style the toolkit does not erase the background before a paint event. PaintSample
  // covers the whole client area itself, so the sample does not flicker.
  m_sample->SetBackgroundStyle(wxBG_STYLE_PAINT);
  body->Add(m_sample, 1, wxEXPAND | wxBOTTOM, 6);
  auto* lineButtons = new wxBoxSizer(wxHORIZONTAL);
  for (uint32_t id : {10041u, 10042u, 10043u}) {
    auto* button = new wxButton(this, static_cast<wxWindowID>(id), EditorText(id));
    lineButtons->Add(button, 0, wxRIGHT, 4);
    button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
      if (id == 10041) SetAllLines(true);
      else if (id == 10042) SetAllLines(false);
      else OnDetail();
    });
  }
  body->Add(lineButtons, 0, wxBOTTOM, 6);
  m_form = &m_values;
  // The sample and its line buttons are added to the form's sizer before the generated controls
  // are built, which puts them above those controls.
  LayOutFormDialog(this, m_values, [this, body](COptionForm& form, wxSizer* formBody) {
    formBody->Add(body, 1, wxEXPAND);
    m_controls.Build(this, formBody, form, 1042);
    BuildFormBindings();
  });
  // The three face names cannot be typed; they change only through PickFont. The cast gives null
  // when the control is missing or of another kind, and the step is then skipped.
  if (auto* face = dynamic_cast<wxTextCtrl*>(m_controls.Find(10568))) face->SetEditable(false);
  if (auto* face = dynamic_cast<wxTextCtrl*>(m_controls.Find(10575))) face->SetEditable(false);
  if (auto* face = dynamic_cast<wxTextCtrl*>(m_controls.Find(10581))) face->SetEditable(false);
  m_sample->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(m_sample);
    PaintSample(dc);
  });
  // The sample's lines are computed in pixels, so each size change needs a new layout.
  m_sample->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    LayoutSample();
  });
  m_sample->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
    // The event is relative to the panel, while m_layout is in the dialog's client coordinates.
    // With the panel at (10, 10), a click at (5, 7) becomes (15, 17).
    const wxPoint at = ScreenToClient(m_sample->ClientToScreen(event.GetPosition()));
    OnSampleClick(at.x, at.y);
    event.Skip();
  });
}

// Fit comes before the base call because CDlgBeltOption::OnInitDialog locks the height, and the
// fitted height is the one to lock. The form is read from m_belt before Show copies it into the
// controls.
bool CDlgBeltEditSimple::OnInitDialog() {
  SetDialogName(L"CDlgBeltEditSimple");
  Fit();
  const bool result = CDlgBeltOption::OnInitDialog();
  SetTitle(EditorText(0));
  m_detailEdited = false;
  CBandOptionRecord record(m_belt);
  m_values.Read(record);
  LayoutSample();
  m_controls.Show(m_values);
  return result;
}

void CDlgBeltEditSimple::LayoutSample() {
  // The sample's rectangle in the dialog's client coordinates.
  const wxPoint at = ScreenToClient(m_sample->GetScreenPosition());
  const wxSize size = m_sample->GetSize();
  // The qualified name selects the namespace's free function; unqualified, the lookup would stop
  // at this member, which takes no arguments.
  m_layout = dw::layouter::LayoutSample({at.x, at.y, at.x + size.x, at.y + size.y});
  m_sample->Refresh();
}

// Draws into an off-screen cairo image and copies it to the window in one go. Returns without
// drawing while there is no layout or the panel has no area.
void CDlgBeltEditSimple::PaintSample(wxDC& dc) {
  const wxSize size = m_sample->GetClientSize();
  if (m_layout.IsEmpty() || size.x <= 0 || size.y <= 0) return;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
  cairo_t* cr = cairo_create(surface);
  {
    // The inner block ends the device's life before cairo_destroy releases the context it draws
    // on.
    dev::CCairoDC device(cr, size.x, size.y);
    // The sample's own coordinates: the layout is in the dialog's client area.
    const int32_t ox = m_layout.sample.left, oy = m_layout.sample.top;
    device.FillSolidRect(0, 0, size.x, size.y, dev::RGB(255, 255, 255));
    // Shifts a segment from dialog to panel coordinates and draws it. Lines switched off are drawn
    // in light grey instead of being omitted, so the user can still see where to click.
    const auto line = [&](const SampleSegment& s, bool drawn) {
      dev::CPen pen;
      pen.CreatePen(PS_SOLID, s.penWidth, drawn ? dev::RGB(0, 0, 0) : dev::RGB(196, 196, 196));
      const dev::CPen old = device.SelectObject(pen);
      device.MoveTo(s.x1 - ox, s.y1 - oy);
      device.LineTo(s.x2 - ox, s.y2 - oy);
      // The old pen is selected again before the local one goes out of scope.
      device.SelectObject(old);
    };
    // The line index is also the index into kBeltSampleLineKeys, so the LINE_ constants and the
    // key table must keep the same order.
    const auto drawn = [&](int32_t index) { return m_values.Truth(kBeltSampleLineKeys[index]); };
    for (int32_t i : {LINE_TITLE_TOP, LINE_TITLE_BOTTOM, LINE_TITLE_CENTER, LINE_TITLE_LEFT, LINE_TITLE_RIGHT})
      line(LineSegment(m_layout, i), drawn(i));
    // The caption, centred in the title frame's upper half, in the system's small title font.
    dev::LOGFONTW lf{};
    const wxFont system = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // A negative lfHeight asks for a character height rather than a cell height; it is at least 9
    // pixels.
    lf.lfHeight = -std::max(9, system.GetPixelSize().y);
    const std::wstring face = system.GetFaceName().ToStdWstring();
    // lfFaceName holds 32 characters. Copying at most 31 into the zeroed structure leaves a
    // terminating zero.
    std::copy_n(face.begin(), std::min<size_t>(face.size(), 31), lf.lfFaceName);
    dev::CFont font(lf);
    const dev::CFont oldFont = device.SelectObject(font);
    device.SetTextColor(dev::RGB(0, 0, 0));
    device.SetBkMode(TRANSPARENT);
    device.SetTextAlign(TA_CENTER | TA_BASELINE);
    // Centred on the midpoint between L and Xa: with L 20, Xa 120 and ox 10, x is 140 / 2 - 10 =
    // 60. The 5 added to y moves the baseline below the middle of the upper half.
    device.TextOut((m_layout.L + m_layout.Xa) / 2 - ox, (m_layout.T + m_layout.Ym) / 2 - oy + 5, m_caption);
    device.SelectObject(oldFont);
    // Relies on the title lines having the indexes before LINE_BELOW_TITLE_LEFT. The arrows are
    // one line to the form but several segments on the sample, all sharing one state.
    for (int32_t i = LINE_BELOW_TITLE_LEFT; i < LINE_COUNT; ++i) {
      if (i == LINE_DATA_ARROWS) {
        for (const SampleSegment& s : ArrowSegments(m_layout)) line(s, drawn(i));
        continue;
      }
      line(LineSegment(m_layout, i), drawn(i));
    }
  }
  cairo_destroy(cr);
  // Cairo requires a flush before the pixels of an image surface are read directly. The surface is
  // destroyed only after the bitmap has been made from it.
  cairo_surface_flush(surface);
  dc.DrawBitmap(wxBitmap(ImageFromCairoSurface(surface, size.x, size.y)), 0, 0);
  cairo_surface_destroy(surface);
}

// Takes dialog client coordinates; a click that hits no line changes nothing.
void CDlgBeltEditSimple::OnSampleClick(int32_t x, int32_t y) {
  const int32_t hit = HitTestLine(m_layout, x, y);
  if (hit < 0) return;
  std::array<bool, LINE_COUNT> lines{};
  for (int32_t i = 0; i < LINE_COUNT; ++i) lines[i] = m_values.Truth(kBeltSampleLineKeys[i]);
  // The toggle receives the complete set of states and the complete set is stored back, so
  // whatever it changes reaches the form.
  ToggleSampleLine(lines, hit);
  for (int32_t i = 0; i < LINE_COUNT; ++i) m_values.Set(kBeltSampleLineKeys[i], lines[i] ? 1.0 : 0.0);
  // Only the box around the clicked line is repainted, moved into panel coordinates: a left of 110
  // with the sample at 10 becomes 100.
  const SampleBox box = LineRepaintBox(m_layout, hit);
  m_sample->RefreshRect(wxRect(box.left - m_layout.sample.left, box.top - m_layout.sample.top, box.right - box.left,
                               box.bottom - box.top));
}

void CDlgBeltEditSimple::SetAllLines(bool drawn) {
  for (const wchar_t* key : kBeltSampleLineKeys) m_values.Set(key, drawn ? 1.0 : 0.0);
  m_sample->Refresh();
}

void CDlgBeltEditSimple::OnFormButton(uint32_t id) { PickFont(id); }

// The controls are read into m_values first, because Show rewrites all of them at the end and
// would otherwise discard what the user has just typed. An id that belongs to no font group is
// ignored.
void CDlgBeltEditSimple::PickFont(uint32_t fontButton) {
  const FontGroup* group = nullptr;
  for (const FontGroup& g : kFontGroups)
    if (g.button == fontButton) group = &g;
  if (!group) return;
  m_bCancel = false;
  if (!ReadAll()) return;
  if (const uint32_t focus = m_values.Validate()) {
    if (wxWindow* window = m_controls.Find(focus)) window->SetFocus();
    return;
  }
  const std::wstring p = group->p;
  SimpleBandFont font;
  font.face = m_values.Text(L"dbd" + p + L"name");
  // A group without a face starts on the one last confirmed in this picker.
  if (font.face.empty()) font.face = LastSimpleBandFace();
  const int32_t size = static_cast<int32_t>(m_values.Number(group->size));
  // A size of zero or less is offered as 12 points.
  font.pointSize = size > 0 ? size : 12;
  font.bold = m_values.Truth(L"dbd" + p + L"ttbold");
  font.italic = m_values.Truth(L"dbd" + p + L"ttita");
  font.underline = m_values.Truth(L"dbd" + p + L"ttunder");
  font.strikeOut = m_values.Truth(L"dbd" + p + L"ttout");
  // Cancelling leaves the form as it was; the values are stored only below this point.
  if (!FontPicker()(this, font)) return;
  if (!font.face.empty()) LastSimpleBandFace() = font.face;
  m_values.Set(L"dbd" + p + L"name", font.face);
  m_values.Set(group->size, font.pointSize);
  m_values.Set(L"dbd" + p + L"ttbold", font.bold ? 1.0 : 0.0);
  m_values.Set(L"dbd" + p + L"ttita", font.italic ? 1.0 : 0.0);
  m_values.Set(L"dbd" + p + L"ttunder", font.underline ? 1.0 : 0.0);
  m_values.Set(L"dbd" + p + L"ttout", font.strikeOut ? 1.0 : 0.0);
  // A confirmed pick also resets the group's "vtr" entry, for example dbdtlvtr.
  m_values.Set(L"dbd" + p + L"vtr", 0.0);
  m_controls.Show(m_values);
}

// The detail dialog's changes go straight into m_belt, past the form. A later comparison of the
// form with m_belt cannot notice them, so m_detailEdited remembers them.
void CDlgBeltEditSimple::OnDetail() {
  std::unique_ptr<CDlgBeltOptionPlain> detail = CreateBeltDetailDialog(m_belt, m_codeZeroSetting, this);
  if (detail->ShowModal() == wxID_OK && detail->IsEdited()) {
    CopyBeltDetailSettings(detail->Spec(), detail->m_belt, m_belt);
    m_detailEdited = true;
  }
}

// With checkOnly the result still tells whether the form differs from m_belt, but nothing is
// stored.
bool CDlgBeltEditSimple::WriteAll(bool checkOnly) {
  CBandOptionRecord record(m_belt);
  return m_values.Write(record, checkOnly);
}

void CDlgBeltEditSimple::OnOK() {
  m_bCancel = false;
  if (!ReadAll()) return;
  if (const uint32_t focus = m_values.Validate()) {
    if (wxWindow* window = m_controls.Find(focus)) window->SetFocus();
    return;
  }
  // WriteAll must stand first: with the operands swapped, a detail edit would short-circuit the
  // expression and the form would never be stored.
  m_edited = WriteAll(false) || m_detailEdited;
  EndWith(wxID_OK);
}

void CDlgBeltEditSimple::OnCancel() {
  m_bCancel = true;
  if (!ReadAll()) return;
  // Here the order is free, since WriteAll only compares.
  m_edited = m_detailEdited || WriteAll(true);
  CloseByCancel(*this, m_edited);
}

// The font is changed only after OK; on Cancel it returns false and the caller's values stay as
// they were. The controls are children of the local dialog, which destroys them with itself.
bool RunFixedFontPicker(wxWindow* parent, SimpleBandFont& font) {
  wxDialog dialog(parent, wxID_ANY, wxString(LoadTemplateText(1042, 10567)));
  // The second argument limits the list to fixed-width faces.
  wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, true);
  faces.Sort();
  auto* list = new wxListBox(&dialog, wxID_ANY, wxDefaultPosition, dialog.FromDIP(wxSize(280, 220)), faces);
  // A face that is not installed starts on the face the drawing would use for it.
  wxString start(font.face);
  if (faces.Index(start) == wxNOT_FOUND) start = wxString(dev::ResolveInstalledFontFace(font.face));
  // If the substitute face is not listed either, nothing is selected, and confirming without a
  // choice keeps the face that was passed in.
  if (const int at = faces.Index(start); at != wxNOT_FOUND) list->SetSelection(at);
  // The range of the spin control keeps the returned size between 1 and 500.
  auto* size = new wxSpinCtrl(&dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1,
                              500, font.pointSize);
  auto* bold = new wxCheckBox(&dialog, wxID_ANY, wxT("B"));
  auto* italic = new wxCheckBox(&dialog, wxID_ANY, wxT("I"));
  auto* underline = new wxCheckBox(&dialog, wxID_ANY, wxT("U"));
  auto* strike = new wxCheckBox(&dialog, wxID_ANY, wxT("S"));
  bold->SetValue(font.bold);
  italic->SetValue(font.italic);
  underline->SetValue(font.underline);
  strike->SetValue(font.strikeOut);
  auto* styles = new wxBoxSizer(wxHORIZONTAL);
  styles->Add(size, 0, wxRIGHT, 8);
  for (wxCheckBox* box : {bold, italic, underline, strike}) styles->Add(box, 0, wxRIGHT, 6);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(list, 1, wxEXPAND | wxALL, 10);
  top->Add(styles, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  top->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  dialog.SetSizerAndFit(top);
  if (dialog.ShowModal() != wxID_OK) return false;
  if (list->GetSelection() != wxNOT_FOUND) font.face = list->GetStringSelection().ToStdWstring();
  font.pointSize = size->GetValue();
  font.bold = bold->GetValue();
  font.italic = italic->GetValue();
  font.underline = underline->GetValue();
  font.strikeOut = strike->GetValue();
  return true;
}

}  // namespace dw::layouter
