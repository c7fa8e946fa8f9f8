// The Font setting dialog: the font grid beside the vector-font scales and the AutoCAD mode.
#include "layouter/windows/dlg_font.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <memory>

#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"
#include "layouter/windows/layouter_context.h"
#include "grid/ug_window.h"

namespace dw::layouter {

// Edits a list of fonts in a grid and the format's font options in a table-built form, side by
// side. Both halves report to one edit flag. The constructor holds references to the caller's
// format and fonts, which must outlive the dialog, and writes to them only in OnOK, after the form
// was read and validated. CFontSetupDialog connects this to the setup command by copying the fonts
// out of the SetupCopies and back.
CDlgFont::CDlgFont(CHxDrawFormdat& format, std::vector<CHxDrawfontdat>& fonts, wxWindow* parent)
    : CDlgTBGrid(902, parent), m_format(format), m_fonts(fonts), m_form(FontScalesForm()) {
  SetTitle(wxString(LoadLayouterString(IDS_FONT_CAPTION)));
  auto grid = std::make_unique<CGridFont>(fonts);
  // The raw pointer is taken before the move, which leaves the unique_ptr empty; from then on
  // m_grid is used without owning the grid.
  m_grid = grid.get();
  dw::CUGWindow* gridWindow = AttachGrid(std::move(grid));
  auto* side = new wxBoxSizer(wxVERTICAL);
  m_controls.Build(this, side, m_form);
  // The groups are as wide as their titles.
  side->SetMinSize(FromDIP(wxSize(260, -1)));
  for (uint32_t id : {IDC_FONT_ACAD_NONE, IDC_FONT_ACAD_SIZE, IDC_FONT_ACAD_LOOKS})
    if (wxWindow* radio = m_controls.Find(id)) radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnModeChosen(); });
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(gridWindow, 1, wxEXPAND | wxALL, 10);
  body->Add(side, 0, wxTOP | wxRIGHT | wxBOTTOM, 10);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(body, 1, wxEXPAND);
  top->Add(MakeOkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(top);
  SetSize(FromDIP(wxSize(1100, 560)));
}

bool CDlgFont::OnInitDialog() {
  SetDialogName(L"CDlgFont");
  const bool result = CDlgTBGrid::OnInitDialog();
  m_grid->SetCursorDown(GetLayouterContext().settings.cellMoveMode != 0);
  CFormatOptionRecord record(m_format);
  m_form.Read(record);
  m_controls.Show(m_form);
  m_edited = false;
  return result;
}

// The rules need the newly chosen mode in m_form, so the controls are read first. A text that does
// not parse ends this with the message and leaves the enabling as it was.
void CDlgFont::OnModeChosen() {
  if (!m_controls.Read(m_form)) return;
  m_controls.ApplyRules(m_form);
}

void CDlgFont::OnOK() {
  m_bCancel = false;
  if (!m_controls.Read(m_form)) return;
  // Validate answers the id of the refused control, or 0 if all values pass. Nothing has been
  // written at this point, so a refusal leaves the caller's fonts and format as they were.
  if (const uint32_t refused = m_form.Validate()) {
    if (wxWindow* field = m_controls.Find(refused)) field->SetFocus();
    return;
  }
  m_edited = false;
  if (m_grid->IsFontListModified()) {
    m_fonts = m_grid->Model().Fonts();
    m_edited = true;
  }
  CFormatOptionRecord record(m_format);
  if (m_form.Write(record, false)) m_edited = true;
  SaveGridLayout();
  EndWith(wxID_OK);
}

void CDlgFont::OnCancel() {
  m_bCancel = true;
  // Cancel is never refused: a field that holds no number counts as unchanged.
  m_controls.SetQuiet(true);
  m_controls.Read(m_form);
  m_controls.SetQuiet(false);
  // The comparison runs against a local copy, which keeps the caller's format out of reach of
  // Cancel. It is skipped when the font list has changed, since that alone sets the flag.
  CHxDrawFormdat format(m_format);
  CFormatOptionRecord record(format);
  m_edited = m_grid->IsFontListModified() || m_form.Write(record, true);
  SaveGridLayout();
  CloseByCancel(*this, m_edited);
}

namespace {

class CFontSetupDialog : public ISetupDialog {
 public:
  bool Run(SetupCopies& copies) override {
    std::vector<CHxDrawfontdat> fonts;
    // Null entries are skipped, and the dialog works on values, so the store's fonts stay as they
    // are until an OK with changes.
    for (const auto& font : copies.fonts)
      if (font) fonts.push_back(*font);
    CDlgFont dialog(copies.format, fonts);
    const bool ok = dialog.ShowModal() == wxID_OK;
    // The flag is taken after Cancel too, so IsEdit can be true although Run returned false.
    m_edited = dialog.IsEdited();
    if (ok && m_edited) {
      // Only the listed fonts go back; fonts of other kinds stay in the store untouched.
      copies.fonts.clear();
      for (const CHxDrawfontdat& font : fonts) copies.fonts.push_back(std::make_unique<CHxDrawfontdat>(font));
    }
    return ok;
  }
  bool IsEdit() const override { return m_edited; }

 private:
  bool m_edited = false;
};

}  // namespace

void RegisterFontDialog() {
  RegisterSetupDialog(ID_VERTICAL_FONT, [] { return std::make_unique<CFontSetupDialog>(); });
}

}  // namespace dw::layouter
