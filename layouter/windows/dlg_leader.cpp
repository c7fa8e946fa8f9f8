// The leader setup sheet with its five pages over the headless leader model.
#include "layouter/windows/dlg_leader.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include <memory>
#include <utility>

#include "layouter/model/layouter_strings.h"
#include "layouter/model/leader_strings.h"
#include "layouter/model/setup_commands.h"
#include "layouter/windows/dlg_leader_text.h"

namespace dw::layouter {

// ---- CPageLdrBase ------------------------------------------------------------------------

CPageLdrBase::CPageLdrBase(wxWindow* book, CLeaderPageModel& model, uint32_t templateId, uint32_t captionId,
                           std::wstring pageName)
    : CDwlayouterPropertyPage(book, templateId, LoadLayouterString(captionId)),
      m_model(model),
      m_pageName(std::move(pageName)) {
  auto* body = new wxBoxSizer(wxVERTICAL);
  m_controls.Build(this, body, m_model.Form());
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(body, 1, wxEXPAND | wxALL, 10);
  SetSizer(top);
  for (const OptionControl& c : m_model.Form().controls) {
    wxWindow* window = m_controls.Find(c.id);
    if (!window) continue;
    const uint32_t id = c.id;
    if (c.type == OptionControlType::Check)
      window->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnFormCommand(id); });
    else if (c.type == OptionControlType::Choice)
      window->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent&) { OnFormCommand(id); });
    else if (c.type == OptionControlType::Button)
      window->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnFormButton(id); });
  }
}

bool CPageLdrBase::OnInitDialog() {
  SetPageName(m_pageName);
  const bool result = CDwlayouterPropertyPage::OnInitDialog();
  const bool opened = m_model.IsOpened();
  m_model.Load();
  m_model.SetOpened(opened);
  Refresh();
  return result;
}

void CPageLdrBase::MarkOpened() { m_model.SetOpened(true); }

void CPageLdrBase::Refresh() {
  m_controls.Show(m_model.Form());
  m_controls.ApplyRules(m_model.Form());
  Layout();
}

bool CPageLdrBase::ReadControls() { return m_controls.Read(m_model.Form()); }

uint32_t CPageLdrBase::StorePage() {
  const uint32_t focus = m_model.Store();
  if (focus == 0) SetEditFlg(m_model.IsEdited());
  return focus;
}

bool CPageLdrBase::CheckOnCancel() {
  if (!m_model.IsOpened() || !ReadControls()) return false;
  const bool edited = m_model.CheckOnCancel();
  SetEditFlg(edited);
  return edited;
}

void CPageLdrBase::OnFormCommand(uint32_t id) {
  if (!ReadControls()) return;
  if (m_model.Form().onCommand) m_model.Form().onCommand(m_model.Form(), id);
  Refresh();
}

void CPageLdrBase::OnFormButton(uint32_t id) {
  if (id == IDC_LDR_SECTION) {
    if (CDlgLeader2* sheet = LeaderSheet()) sheet->OpenSectionDialog();
  } else if (id == IDC_LDR_INITIAL) {
    if (m_model.ResetToDefaults()) Refresh();
  }
}

CDlgLeader2* CPageLdrBase::LeaderSheet() const { return dynamic_cast<CDlgLeader2*>(GetSheet()); }

// ---- the five pages ----------------------------------------------------------------------

CPageLdrFlow::CPageLdrFlow(wxWindow* book, CLeaderPageModel& model)
    : CPageLdrBase(book, model, 994, IDS_LDR_PAGE_FLOW, L"CPageLdrFlow") {}

CPageLdrUpper::CPageLdrUpper(wxWindow* book, CLeaderPageModel& model)
    : CPageLdrBase(book, model, 995, IDS_LDR_PAGE_UPPER, L"CPageLdrUpper") {}

void CPageLdrUpper::OnFormButton(uint32_t id) {
  CDlgLeader2* sheet = LeaderSheet();
  if (id != IDC_LDR_UP_TEXTS || !sheet) return CPageLdrBase::OnFormButton(id);
  CDlgLeaderTextUp texts(this);
  texts.m_model.m_record = m_model.Copy();
  texts.m_model.m_defaults = sheet->m_model.m_defaults;
  if (texts.ShowModal() == wxID_OK && texts.IsEdited()) {
    sheet->m_model.TakeUpperTexts(texts.m_model.m_record);
    SetEditFlg(true);
  }
}

CPageLdrLower::CPageLdrLower(wxWindow* book, CLeaderPageModel& model)
    : CPageLdrBase(book, model, 996, IDS_LDR_PAGE_LOWER, L"CPageLdrLower") {}

void CPageLdrLower::OnFormButton(uint32_t id) {
  CDlgLeader2* sheet = LeaderSheet();
  if (id != IDC_LDR_LOW_TEXTS || !sheet) return CPageLdrBase::OnFormButton(id);
  if (!ReadControls()) return;
  CDlgLeaderTextLow texts(this);
  texts.m_model.m_text = m_model.Copy().GetLdrLowerData().GetLdrTextData();
  texts.m_model.m_defaults = sheet->m_model.m_defaults;
  texts.m_model.m_mode = m_model.Form().Int(L"lleadstring");
  if (texts.ShowModal() == wxID_OK && texts.IsEdited()) {
    sheet->m_model.TakeLowerTexts(texts.m_model.m_text);
    SetEditFlg(true);
  }
}

CPageLdrMid::CPageLdrMid(wxWindow* book, CLeaderPageModel& model)
    : CPageLdrBase(book, model, 997, IDS_LDR_PAGE_MID, L"CPageLdrMid") {}

void CPageLdrMid::OnFormButton(uint32_t id) {
  CDlgLeader2* sheet = LeaderSheet();
  if (id != IDC_LDR_MID_TEXTS || !sheet) return CPageLdrBase::OnFormButton(id);
  CDlgLeaderTextMid texts(this);
  texts.m_model.m_record = m_model.Copy();
  texts.m_model.m_defaults = sheet->m_model.m_defaults;
  if (texts.ShowModal() == wxID_OK && texts.IsEdited()) {
    sheet->m_model.TakeMidTexts(texts.m_model.m_record);
    SetEditFlg(true);
  }
}

CPageLdrSpace::CPageLdrSpace(wxWindow* book, CLeaderPageModel& model)
    : CPageLdrBase(book, model, 998, IDS_LDR_PAGE_SPACE, L"CPageLdrSpace") {}

// ---- CDlgLeader2 -------------------------------------------------------------------------

CDlgLeader2::CDlgLeader2(wxWindow* parent) : CDwlayouterPropertySheet(parent, LoadLayouterString(IDS_DRAWER_SETTING)) {
  SetDialogName(L"CDlgLeader2");
  // OK is ours: a refused value keeps the sheet open on its page.
  if (wxWindow* ok = FindWindow(wxID_OK)) ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOkButton(); });
  GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    if (CPageLdrBase* page = dynamic_cast<CPageLdrBase*>(GetActivePage())) page->MarkOpened();
    event.Skip();
  });
}

void CDlgLeader2::Prepare() {
  if (m_prepared) return;
  m_prepared = true;
  m_model.Distribute();
  wxWindow* book = GetBookCtrl();
  using K = CLeaderPageModel;
  AddPage(new CPageLdrFlow(book, m_model.Page(K::FLOW)));
  AddPage(new CPageLdrUpper(book, m_model.Page(K::UPPER)));
  AddPage(new CPageLdrLower(book, m_model.Page(K::LOWER)));
  AddPage(new CPageLdrMid(book, m_model.Page(K::MID)));
  AddPage(new CPageLdrSpace(book, m_model.Page(K::SPACE)));
}

int CDlgLeader2::DoModal() {
  Prepare();
  return ShowModal();
}

bool CDlgLeader2::OnInitDialog() {
  const bool result = CDwlayouterPropertySheet::OnInitDialog();
  LockDialogHeight();
  if (CPageLdrBase* page = dynamic_cast<CPageLdrBase*>(GetActivePage())) page->MarkOpened();
  return result;
}

CPageLdrBase* CDlgLeader2::Page(CLeaderPageModel::Kind kind) const {
  return dynamic_cast<CPageLdrBase*>(GetPage(static_cast<int32_t>(kind)));
}

void CDlgLeader2::OpenSectionDialog() {
  CDlgLeaderSec section(this);
  section.m_model.m_record = m_model.m_working;
  if (section.ShowModal() == wxID_OK && section.IsEdited()) {
    m_model.TakeSection(section.m_model.m_record);
    SetEditFlg(true);
  }
}

void CDlgLeader2::OnOkButton() {
  for (int32_t i = 0; i < GetPageCount(); ++i) {
    auto* page = dynamic_cast<CPageLdrBase*>(GetPage(i));
    if (!page || !page->Model().IsOpened()) continue;
    if (!page->ReadControls()) {
      SetActivePage(i);
      return;
    }
  }
  for (int32_t i = 0; i < GetPageCount(); ++i) {
    auto* page = dynamic_cast<CPageLdrBase*>(GetPage(i));
    if (!page) continue;
    if (const uint32_t focus = page->StorePage()) {
      SetActivePage(i);
      if (wxWindow* control = page->Control(focus)) control->SetFocus();
      return;
    }
  }
  // The sheet's placement and active page, stored by the active page as every sheet does.
  if (CResizePropertyPage* active = GetActivePage()) active->CResizePropertyPage::OnOK();
  m_model.Collect();
  EndWith(wxID_OK);
}

namespace {

class CLeaderSetupDialog : public ISetupDialog {
 public:
  bool Run(SetupCopies& copies) override {
    CDlgLeader2 sheet;
    sheet.m_model.m_working = copies.format;
    sheet.m_model.m_defaults = copies.formatDefaults;
    sheet.m_leaderFont = copies.leaderFont;
    const bool ok = sheet.DoModal() == wxID_OK;
    m_edited = ok && sheet.IsEdit();
    if (ok) copies.format = sheet.m_model.m_working;
    return ok;
  }
  bool IsEdit() const override { return m_edited; }

 private:
  bool m_edited = false;
};

}  // namespace

void RegisterLeaderDialog() {
  RegisterSetupDialog(ID_VERTICAL_LEADER, [] { return std::make_unique<CLeaderSetupDialog>(); });
}

}  // namespace dw::layouter
