#include "app/objectgrids/wx/pipesec_view.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "app/document/hx_doc.h"
#include "app/objectgrids/pipesec_strings.h"
#include "app/objectgrids/wx/pipesec_dialogs.h"
#include "app/shell/frame/frame_panes.h"
#include "app/shell/frame/main_frame.h"
#include "app/shell/model/frame_rules.h"
#include "widgets/app/toolkit_command_ids.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPipesecFrame, CNoWebChildFrame);
wxIMPLEMENT_DYNAMIC_CLASS(CPipesecView, CHxGridView);

using dw::objectgrids::CPipesecGrid3;
using dw::objectgrids::LoadPipesecString;

namespace {

constexpr uint32_t kPipesecTitleId = 3293;
constexpr int32_t kFirstColumnSet = 3316;

std::wstring ClassItemText(const CHxSection& section) {
  return dw::objectgrids::FormatPipesec(dw::objectgrids::IDS_PS_CLASS_TEXT,
                                        {section.GetSekeyword(), section.GetSename()});
}

}  // namespace

void RegisterPipesecView() {
  (void)CLASSINFO(CPipesecView);
  (void)CLASSINFO(CPipesecFrame);
  static dw::objectgrids::CCatalogueWindows catalogue;
  dw::doc::CHxDoc::SetProgramCatalogueDialogs(&catalogue);
}

void CPipesecFrame::SetFrameTitle(const std::wstring& text) {
  auto* view = dynamic_cast<CPipesecView*>(GetActiveView());
  CNoWebChildFrame::SetFrameTitle(view != nullptr ? view->FrameTitle(text) : text);
}

CPipesecView::CPipesecView() : CHxGridView(kPipesecTitleId) {}

CPipesecView::~CPipesecView() = default;

CPipesecGrid3* CPipesecView::PipesecGrid() const { return static_cast<CPipesecGrid3*>(GetGrid()); }

std::wstring CPipesecView::LoadTitle() const { return LoadPipesecString(dw::objectgrids::IDS_PS_TITLE); }

int CPipesecView::GetGridSettingsId(int) const {
  return PipesecGrid() != nullptr ? PipesecGrid()->GetColumnSetId() : kFirstColumnSet;
}

std::wstring CPipesecView::FrameTitle(const std::wstring& text) const {
  if (m_core == nullptr || PipesecGrid() == nullptr) return text;
  for (const CHxSection* section : PipesecGrid()->Data().GetSectionList())
    if (section != nullptr && section->id() == m_core->GetCurrentSectionId() && m_core->GetCurrentSectionId() != 0)
      return dw::objectgrids::FormatPipesec(dw::objectgrids::IDS_PS_FRAME_TITLE, {text, ClassItemText(*section)});
  return text;
}

bool CPipesecView::OnCreate(wxDocument* doc, long flags) {
  auto* document = dynamic_cast<dw::IHxViewDocument*>(doc);
  m_core = document != nullptr ? document->GetViewCore() : nullptr;
  if (m_core != nullptr) {
    auto grid = std::make_unique<CPipesecGrid3>(*m_core);
    grid->SetMessageSink([this](const std::wstring& text, bool beep) {
      if (beep) wxBell();
      if (CMainFrame* frame = GetMainFrame(); frame != nullptr && frame->GetMessagePane() != nullptr)
        dw::shell::AddMessagePaneLine(frame->GetMessagePane(), text);
    });
    SetGrid(std::move(grid));
  }
  if (!CHxGridView::OnCreate(doc, flags)) return false;
  wxWindow* frame = GetFrame();
  if (frame == nullptr || PipesecGrid() == nullptr) return true;
  const CPipesecGrid3* grid = PipesecGrid();
  m_windows = std::make_unique<dw::objectgrids::CPipesecWindows>(
      frame, [grid](int32_t pathId) {
        return grid->Settings().m_supportFiles.GetSupportFilePath(static_cast<CSupportFilePathParam::PathID>(pathId));
      });
  PipesecGrid()->SetDialogs(m_windows.get());
  // The strip with the class box and the switch above the grid.
  auto* strip = new wxPanel(frame, wxID_ANY);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(strip, wxID_ANY, LoadPipesecString(dw::objectgrids::IDS_PS_L_CLASS)), 0,
           wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
  m_combo = new wxChoice(strip, ToolkitCommandId(kSelectClass), wxDefaultPosition, wxSize(250, -1));
  row->Add(m_combo, 0, wxALL, 3);
  m_auto = new wxCheckBox(strip, ToolkitCommandId(kAutoCalc), LoadPipesecString(dw::objectgrids::IDS_PS_L_AUTO_CALC));
  row->Add(m_auto, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
  strip->SetSizer(row);
  if (wxSizer* sizer = frame->GetSizer()) sizer->Insert(0, strip, 0, wxEXPAND);
  m_combo->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { OnSelectPipeClass(event.GetSelection()); });
  m_auto->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAutoCalc(); });
  for (const int command : {kAutoCalc, kNewClass, kEditClass, kDeleteClass, kEditGroups, kCheckCodes, kPercolation}) {
    Bind(wxEVT_MENU, &CPipesecView::OnViewCommand, this, ToolkitCommandId(command));
    Bind(wxEVT_UPDATE_UI, &CPipesecView::OnViewUpdate, this, ToolkitCommandId(command));
  }
  frame->Layout();
  return true;
}

void CPipesecView::OnViewCommand(wxCommandEvent& event) {
  switch (CommandOfToolkitId(event.GetId())) {
    case kAutoCalc: OnAutoCalc(); break;
    case kNewClass: OnNewPipeClass(); break;
    case kEditClass: OnEditPipeClass(); break;
    case kDeleteClass: OnDeletePipeClass(); break;
    case kEditGroups: OnEditSectGroup(); break;
    case kCheckCodes: OnCheckSecrecname(); break;
    case kPercolation: OnPeneCalc(); break;
    default: event.Skip(); break;
  }
}

void CPipesecView::OnViewUpdate(wxUpdateUIEvent& event) {
  switch (CommandOfToolkitId(event.GetId())) {
    case kAutoCalc:
      event.Check(m_core != nullptr && m_core->IsPipesecAutoCalc());
      break;
    case kDeleteClass: event.Enable(CanDeletePipeClass()); break;
    default: event.Enable(m_core != nullptr); break;
  }
}

void CPipesecView::OnInitialUpdate() {
  CHxGridView::OnInitialUpdate();
  if (PipesecGrid() != nullptr) {
    dw::objectgrids::FitColumnsToHeadings(*PipesecGrid());
    PipesecGrid()->RedrawAll();
  }
  FillClassCombo();
  if (m_auto != nullptr && m_core != nullptr) m_auto->SetValue(m_core->IsPipesecAutoCalc());
  SetTitleAgain();
}

CHxSection* CPipesecView::ItemClass(int index) const {
  if (m_combo == nullptr || index < 0 || index >= static_cast<int>(m_combo->GetCount())) return nullptr;
  return static_cast<CHxSection*>(m_combo->GetClientData(static_cast<unsigned>(index)));
}

void CPipesecView::FillClassCombo() {
  if (m_combo == nullptr || PipesecGrid() == nullptr) return;
  m_combo->Clear();
  const int32_t current = m_core != nullptr ? m_core->GetCurrentSectionId() : 0;
  for (CHxSection* section : PipesecGrid()->Data().GetSectionList()) {
    if (section == nullptr) continue;
    const int at = m_combo->Append(wxString(ClassItemText(*section)), section);
    if (current == 0) m_index = 0;
    else if (section->id() == current) m_index = at;
  }
  if (m_index >= static_cast<int>(m_combo->GetCount())) m_index = 0;
  if (m_combo->GetCount() > 0) m_combo->SetSelection(m_index);
}

void CPipesecView::SetTitleAgain() {
  if (auto* frame = dynamic_cast<CChildFrame*>(GetFrame())) frame->SetFrameTitle(LoadTitle());
}

void CPipesecView::ShowPipeClass(CHxSection* section, bool rebuild) {
  CPipesecGrid3* grid = PipesecGrid();
  if (grid == nullptr || section == nullptr) return;
  // Each shape keeps its own layout: the shown set's first.
  StoreGridSettings(0);
  SaveGridSettings(0);
  grid->SetPaintMode(false);
  grid->SetCurrentClass(section);
  grid->LoadRows(rebuild);
  if (LoadGridSettings(0)) ApplyGridSettings(0);
  else grid->ApplyDefaultRowHeight();
  dw::objectgrids::FitColumnsToHeadings(*grid);
  grid->SetPaintMode(true);
  grid->RedrawAll();
  SetTitleAgain();
}

void CPipesecView::OnSelectPipeClass(int index) {
  CHxSection* section = ItemClass(index);
  if (index < 0 || index == m_index || section == nullptr || m_core == nullptr) return;
  const CHxSection* before = ItemClass(m_index);
  const bool rebuild = before == nullptr || before->GetSetype() != section->GetSetype();
  m_index = index;
  if (m_combo->GetSelection() != index) m_combo->SetSelection(index);
  m_core->SetCurrentSectionId(section->id());
  ShowPipeClass(section, rebuild);
}

void CPipesecView::OnAutoCalc() {
  if (m_core == nullptr) return;
  m_core->SetPipesecAutoCalc(!m_core->IsPipesecAutoCalc());
  if (m_auto != nullptr) m_auto->SetValue(m_core->IsPipesecAutoCalc());
}

void CPipesecView::OnNewPipeClass() {
  CPipesecGrid3* grid = PipesecGrid();
  if (grid == nullptr || m_core == nullptr) return;
  const CHxSection* before = ItemClass(m_index);
  CHxSection* section = grid->AddSection();
  if (section == nullptr) return;
  m_index = m_combo->Append(wxString(ClassItemText(*section)), section);
  m_combo->SetSelection(m_index);
  m_core->SetCurrentSectionId(section->id());
  ShowPipeClass(section, before == nullptr || before->GetSetype() != section->GetSetype());
  grid->AddFirstRow();
  m_core->SetModifiedFlag();
  SetTitleAgain();
}

void CPipesecView::OnEditPipeClass() {
  CHxSection* section = ItemClass(m_index);
  if (section == nullptr || PipesecGrid() == nullptr) return;
  if (!PipesecGrid()->EditSection(section)) return;
  // A changed keyword or name moves the item to the end of the box.
  m_combo->Delete(static_cast<unsigned>(m_index));
  m_index = m_combo->Append(wxString(ClassItemText(*section)), section);
  m_combo->SetSelection(m_index);
  m_core->SetCurrentSectionId(section->id());
  SetTitleAgain();
}

bool CPipesecView::CanDeletePipeClass() const { return m_combo != nullptr && m_combo->GetCount() >= 2; }

void CPipesecView::OnDeletePipeClass() {
  CHxSection* section = ItemClass(m_index);
  CPipesecGrid3* grid = PipesecGrid();
  if (section == nullptr || grid == nullptr) return;
  const bool wasCurrent = grid->GetCurrentClass() == section;
  const int deleted = m_index;
  const int32_t shape = section->GetSetype();
  if (!grid->DeleteSection(section)) return;
  m_combo->Delete(static_cast<unsigned>(deleted));
  // The item before it becomes current (the first stays first).
  m_index = std::max(0, deleted - 1);
  CHxSection* next = ItemClass(m_index);
  m_combo->SetSelection(m_index);
  if (next == nullptr) return;
  m_core->SetCurrentSectionId(next->id());
  if (wasCurrent) ShowPipeClass(next, next->GetSetype() != shape);
}

void CPipesecView::OnEditSectGroup() {
  if (PipesecGrid() != nullptr) PipesecGrid()->EditSectGroups();
}

void CPipesecView::OnCheckSecrecname() {
  if (PipesecGrid() != nullptr) PipesecGrid()->CheckSecrecname();
}

void CPipesecView::OnPeneCalc() {
  double k = 0;
  if (PipesecGrid() != nullptr && m_windows != nullptr && m_windows->PercolationK(k))
    PipesecGrid()->SetPaneRatioOfSelection(k);
}
