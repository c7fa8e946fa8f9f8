// The pipe-section database view over its grid, with the class box and the automatic-calculation
// switch.
#include "app/objectgrids/wx/pipesec_view.h"

#include <wx/docview.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <utility>

#include "app/document/doc_catalogues.h"
#include "app/dialogs/dialog_strings.h"
#include "app/grids/pipesec_grid.h"
#include "app/objectgrids/pipesec_strings.h"
#include "app/objectgrids/wx/pipesec_dialogs.h"
#include "app/workbench/frame/command_art.h"
#include "app/workbench/frame/frame_extensions.h"
#include "app/workbench/frame/frame_panes.h"
#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/frame_rules.h"
#include "app/shell/model/ribbon_layout.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "grid/model/ug_cell.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"

// Hosts the pipe-section grid as a document view, with a class box and an automatic-calculation
// switch either in a strip above the grid or in the frame's classic toolbar. OnCreate builds the
// grid and one of the two boxes, and OnInitialUpdate fills the box. From then on m_items holds the
// classes, m_index the current item and the document's catalogues the current class id. The class
// commands keep these in step and, when another class must be shown, go through ShowPipeClass,
// which swaps the column layout. In the classic look NotifyOtherFrames passes class changes to the
// document's other views.
wxIMPLEMENT_DYNAMIC_CLASS(CPipesecFrame, CNoWebChildFrame);
wxIMPLEMENT_DYNAMIC_CLASS(CPipesecView, CHxGridView);

using dw::objectgrids::CPipesecGrid3;
using dw::objectgrids::LoadPipesecString;

namespace {

constexpr uint32_t kPipesecTitleId = 3293;
// Shape n uses column set 3316 + n, so shapes 0 to 4 take 3316 to 3320.
constexpr int32_t kFirstColumnSet = 3316;

constexpr int32_t kPipesecContext = 33346;

std::wstring ClassItemText(const CHxSection& section) {
  return dw::objectgrids::FormatPipesec(dw::objectgrids::IDS_PS_CLASS_TEXT,
                                        {section.GetSekeyword(), section.GetSename()});
}

// Borrowed, not owned: the map must stay alive while a grid can still ask for its columns. Null
// means no settings, and columns then show unfiltered.
const dw::shell::CGridColumnSettingMap* g_pipesecColumnSettings = nullptr;

// Whether the program's column settings show a column of a shape's set. A set the settings do
// not hold, or hold only as a plain table without headings (written before the view gave its
// table), shows every column.
bool PipesecColumnShown(int32_t setId, int32_t heading) {
  if (g_pipesecColumnSettings == nullptr) return true;
  const auto found = g_pipesecColumnSettings->find(setId);
  if (found == g_pipesecColumnSettings->end() || !found->second) return true;
  const std::vector<dw::shell::_COLATTRIBUTE>& visible = found->second->GetVisibleColumns();
  const auto named = [](const dw::shell::_COLATTRIBUTE& c) { return c.headingId != 0; };
  if (std::none_of(visible.begin(), visible.end(), named)) return true;
  return std::any_of(visible.begin(), visible.end(),
                     [heading](const dw::shell::_COLATTRIBUTE& c) { return c.headingId == heading; });
}

// A command's label on the view's ribbon tab (without its key tip mark).
std::wstring PipesecCommandLabel(int32_t id, dw::Language language) {
  for (const dw::shell::RibbonCategory& category : dw::shell::GetRibbonLayout(language).categories) {
    // Ids 33201 and 33190 are looked up in every category, the others just in the pipe-section
    // context category. The first match wins, and an id without an element gives an empty label.
    if (category.contextId != kPipesecContext && id != 33201 && id != 33190) continue;
    for (const dw::shell::RibbonPanel& panel : category.panels)
      for (const dw::shell::RibbonElement& element : panel.elements) {
        if (element.id != id) continue;
        std::wstring label = element.label;
        label.erase(std::remove(label.begin(), label.end(), L'&'), label.end());
        return label;
      }
  }
  return {};
}

}  // namespace

void SetPipesecViewColumnSettings(const dw::shell::CGridColumnSettingMap* settings) {
  g_pipesecColumnSettings = settings;
}

std::vector<dw::shell::_COLATTRIBUTE> PipesecDefaultColumnTable(int32_t shape) {
  std::vector<dw::shell::_COLATTRIBUTE> table;
  for (const dw::CPipesecGrid2::Column& column : dw::CPipesecGrid2::ColumnTable(shape)) {
    dw::shell::_COLATTRIBUTE c;
    c.show = 1;
    c.headingId = column.heading;
    c.unitId = column.unit;
    c.cellType = dw::UGCT_NORMAL;
    c.cellStyle = 4;
    c.dataType = column.kind == dw::kHxValueText ? dw::UGCELLDATA_STRING : dw::UGCELLDATA_NUMBER;
    c.decimals = column.decimals;
    c.readOnly = column.readOnly ? 1 : 0;
    table.push_back(c);
  }
  return table;
}

void RegisterPipesecView() {
  (void)CLASSINFO(CPipesecView);
  (void)CLASSINFO(CPipesecFrame);
  // Static because the catalogues are given its address, so the object must outlast this call.
  static dw::objectgrids::CCatalogueWindows catalogue;
  dw::doc::CDocCatalogues::SetProgramCatalogueDialogs(&catalogue);
  // The display-items dialog lists each shape's columns by their headings.
  for (int32_t shape = 0; shape <= 4; ++shape)
    dw::shell::SetDefaultColumnTable(kFirstColumnSet + shape, PipesecDefaultColumnTable(shape));
}

void CPipesecFrame::SetFrameTitle(const std::wstring& text) {
  auto* view = dynamic_cast<CPipesecView*>(GetActiveView());
  // The base class gets the finished text; a frame whose active view is of another kind, or that
  // has none, shows the plain text.
  CNoWebChildFrame::SetFrameTitle(view != nullptr ? view->FrameTitle(text) : text);
}

bool CPipesecFrame::CreateClassicToolbar() {
  // A second call keeps the existing toolbar, so pointers to it and to its combo stay valid.
  if (m_toolbar != nullptr) return true;
  auto* toolbar = new wxToolBar(this, ToolkitCommandId(kToolbarId), wxDefaultPosition, wxDefaultSize,
                                wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
  if (toolbar == nullptr || toolbar->GetHandle() == nullptr) {
    if (toolbar != nullptr) toolbar->Destroy();
    dw::GetUserInterface().MessageBox(dw::objectgrids::LoadPipesecString(dw::objectgrids::IDS_PS_TOOLBAR_CREATE_FAILED),
                                      {}, dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
    return false;
  }
  toolbar->SetName(dw::ToWx(dw::dialogs::LoadDialogString(dw::dialogs::IDS_PIPE_SECTION_DB)));
  toolbar->SetToolBitmapSize(wxSize(16, 16));
  // The combo takes the place of the placeholder button, as the framework's reset does.
  m_combo = new CSectionToolBarComboBoxButton(toolbar, ToolkitCommandId(CPipesecView::kSelectClass));
  toolbar->AddControl(m_combo);
  const dw::Language language = dw::GetUiLanguage();
  const auto tool = [&](int32_t command, wxItemKind kind) {
    const std::wstring label = PipesecCommandLabel(command, language);
    // The visible label follows the UI language, while the bitmap is requested with the English
    // label, so that request is the same in each language.
    toolbar->AddTool(ToolkitCommandId(command), dw::ToWx(label),
                     CommandBitmap(command, PipesecCommandLabel(command, dw::Language::English), 16), dw::ToWx(label),
                     kind);
  };
  tool(CPipesecView::kAutoCalc, wxITEM_CHECK);
  toolbar->AddSeparator();
  for (const int32_t command : {CPipesecView::kNewClass, CPipesecView::kEditClass, CPipesecView::kDeleteClass})
    tool(command, wxITEM_NORMAL);
  toolbar->AddSeparator();
  for (const int32_t command : {33201, 33190}) tool(command, wxITEM_NORMAL);
  toolbar->AddSeparator();
  for (const int32_t command : {CPipesecView::kEditGroups, CPipesecView::kCheckCodes, CPipesecView::kPercolation})
    tool(command, wxITEM_NORMAL);
  if (!toolbar->Realize()) {
    toolbar->Destroy();
    // Destroying the toolbar takes the combo, its child, with it; the pointer is cleared so that
    // FindClassComboIndex and the view do not reach a dead control. m_toolbar is still null here,
    // so a later call tries again.
    m_combo = nullptr;
    dw::GetUserInterface().MessageBox(dw::objectgrids::LoadPipesecString(dw::objectgrids::IDS_PS_TOOLBAR_LOAD_FAILED),
                                      {}, dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
    return false;
  }
  m_toolbar = toolbar;
  // Docked at the top, above the view.
  if (wxSizer* sizer = GetSizer()) sizer->Insert(0, toolbar, 0, wxEXPAND);
  Layout();
  return true;
}

int CPipesecFrame::FindClassComboIndex(int32_t objectId) const {
  if (m_combo == nullptr) return -1;
  // Matched by object id and not by pointer, since each view holds section objects of its own.
  for (unsigned i = 0; i < m_combo->GetCount(); ++i) {
    const auto* section = static_cast<const CHxSection*>(m_combo->GetClientData(i));
    if (section != nullptr && section->id() == objectId) return static_cast<int>(i);
  }
  return -1;
}

CPipesecView::CPipesecView() : CHxGridView(kPipesecTitleId) {}

CPipesecView::~CPipesecView() = default;

// The cast is unchecked and relies on OnCreate installing no other type of grid. Callers test for
// null because OnCreate sets no grid when the document has no core.
CPipesecGrid3* CPipesecView::PipesecGrid() const { return static_cast<CPipesecGrid3*>(GetGrid()); }

std::wstring CPipesecView::LoadTitle() const { return LoadPipesecString(dw::objectgrids::IDS_PS_TITLE); }

int CPipesecView::GetGridSettingsId(int) const {
  // The id follows the shape shown, so a layout must be stored before the grid changes class and
  // loaded after it.
  return PipesecGrid() != nullptr ? PipesecGrid()->GetColumnSetId() : kFirstColumnSet;
}

std::wstring CPipesecView::FrameTitle(const std::wstring& text) const {
  if (m_core == nullptr || PipesecGrid() == nullptr) return text;
  // An id of 0 stands for no current class and leaves the text as it is, as does an id that is not
  // in this grid's list.
  for (const CHxSection* section : PipesecGrid()->Data().GetSectionList())
    if (section != nullptr && section->id() == m_core->Catalogues().GetCurrentSectionId() && m_core->Catalogues().GetCurrentSectionId() != 0)
      return dw::objectgrids::FormatPipesec(dw::objectgrids::IDS_PS_FRAME_TITLE, {text, ClassItemText(*section)});
  return text;
}

bool CPipesecView::OnCreate(wxDocument* doc, long flags) {
  auto* document = dynamic_cast<dw::IHxViewDocument*>(doc);
  m_core = document != nullptr ? document->GetViewCore() : nullptr;
  if (m_core != nullptr) {
    auto grid = std::make_unique<CPipesecGrid3>(*m_core);
    // The visible columns of each shape's set as the program's column settings say.
    grid->SetColumnFilter(PipesecColumnShown);
    SetGrid(std::move(grid));
  }
  if (!CHxGridView::OnCreate(doc, flags)) return false;
  wxWindow* frame = GetFrame();
  if (frame == nullptr || PipesecGrid() == nullptr) return true;
  const CPipesecGrid3* grid = PipesecGrid();
  // The windows ask the grid for support file paths through a raw pointer, so they may be used
  // only while this view's grid exists.
  m_windows = std::make_unique<dw::objectgrids::CPipesecWindows>(
      frame, [grid](int32_t pathId) {
        return grid->Settings().m_supportFiles.GetSupportFilePath(static_cast<CSupportFilePathParam::PathID>(pathId));
      });
  PipesecGrid()->SetDialogs(m_windows.get());
  for (const int command : {kAutoCalc, kNewClass, kEditClass, kDeleteClass, kEditGroups, kCheckCodes, kPercolation}) {
    // Events arrive under toolkit ids, not under the command numbers, hence the mapping here and
    // the way back in OnViewCommand and OnViewUpdate. Binding one without the other would leave a
    // command without its state.
    Bind(wxEVT_MENU, &CPipesecView::OnViewCommand, this, ToolkitCommandId(command));
    Bind(wxEVT_UPDATE_UI, &CPipesecView::OnViewUpdate, this, ToolkitCommandId(command));
  }
  // The classic look: the frame's own toolbar with the class combo. Its tools' commands and
  // states are the view's (the grid's Insert and Delete Row through the grid view).
  auto* pipesecFrame = dynamic_cast<CPipesecFrame*>(frame);
  if (IsClassicLook() && pipesecFrame != nullptr) {
    // Without its toolbar the frame goes on with no class box: the commands that need one do
    // nothing (the failure was shown).
    if (!pipesecFrame->CreateClassicToolbar()) return true;
    CSectionToolBarComboBoxButton* combo = pipesecFrame->GetClassComboButton();
    // m_items points at whichever box is in use, so the class code further down need not know the
    // look; m_combo and m_auto stay null in this branch.
    m_items = combo;
    // The chosen item as the event names it: the box's own handler, which remembers it, may run
    // after this one.
    combo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
      event.Skip();
      OnSelectPipeClass(event.GetSelection());
    });
    wxToolBar* toolbar = pipesecFrame->GetToolBar();
    // The toolbar belongs to the frame, so its events are handed to the view; one that the view
    // does not handle is skipped and goes on along the usual way.
    toolbar->Bind(wxEVT_TOOL, [this](wxCommandEvent& event) {
      if (!ProcessEvent(event)) event.Skip();
    });
    toolbar->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
      if (!ProcessEvent(event)) event.Skip();
    });
    frame->Layout();
    return true;
  }
  // The strip with the class box and the switch above the grid.
  auto* strip = new wxPanel(frame, wxID_ANY);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(strip, wxID_ANY, LoadPipesecString(dw::objectgrids::IDS_PS_L_CLASS)), 0,
           wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
  m_combo = new wxChoice(strip, ToolkitCommandId(kSelectClass), wxDefaultPosition, wxSize(250, -1));
  m_items = m_combo;
  row->Add(m_combo, 0, wxALL, 3);
  m_auto = new wxCheckBox(strip, ToolkitCommandId(kAutoCalc), LoadPipesecString(dw::objectgrids::IDS_PS_L_AUTO_CALC));
  row->Add(m_auto, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
  strip->SetSizer(row);
  if (wxSizer* sizer = frame->GetSizer()) sizer->Insert(0, strip, 0, wxEXPAND);
  m_combo->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { OnSelectPipeClass(event.GetSelection()); });
  m_auto->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAutoCalc(); });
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
      // The check mark is read from the document and not from a control, so that views of one
      // document show the same state.
      event.Check(m_core != nullptr && m_core->Catalogues().IsPipesecAutoCalc());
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
  if (m_auto != nullptr && m_core != nullptr) m_auto->SetValue(m_core->Catalogues().IsPipesecAutoCalc());
  SetTitleAgain();
}

// The item data is an untyped pointer that the box neither owns nor deletes, so a section must
// outlive its item.
CHxSection* CPipesecView::ItemClass(int index) const {
  if (m_items == nullptr || index < 0 || index >= static_cast<int>(m_items->GetCount())) return nullptr;
  return static_cast<CHxSection*>(m_items->GetClientData(static_cast<unsigned>(index)));
}

// Compares addresses, so it finds just this view's own section objects. For a class that comes
// from another view, get the own object through the grid's FindSection first, as
// OnClassChangedElsewhere does.
int CPipesecView::ItemOfClass(const CHxSection* section) const {
  if (m_items == nullptr || section == nullptr) return -1;
  for (unsigned i = 0; i < m_items->GetCount(); ++i)
    if (m_items->GetClientData(i) == section) return static_cast<int>(i);
  return -1;
}

bool CPipesecView::IsClassicLook() const {
  const CMainFrame* main = GetMainFrame();
  return main != nullptr && main->IsClassicLook();
}

void CPipesecView::FillClassCombo() {
  if (m_items == nullptr || PipesecGrid() == nullptr) return;
  m_items->Clear();
  const int32_t current = m_core != nullptr ? m_core->Catalogues().GetCurrentSectionId() : 0;
  for (CHxSection* section : PipesecGrid()->Data().GetSectionList()) {
    if (section == nullptr) continue;
    const int at = m_items->Append(wxString(ClassItemText(*section)), section);
    // Without a current id the first item is taken, otherwise the item with that id: with ids 5, 8
    // and 9 and current id 8, m_index becomes 1.
    if (current == 0) m_index = 0;
    else if (section->id() == current) m_index = at;
  }
  // When the id was not found, m_index keeps its earlier value, which may lie beyond the end of a
  // shorter list; the first item is then used.
  if (m_index >= static_cast<int>(m_items->GetCount())) m_index = 0;
  if (m_items->GetCount() > 0) m_items->SetSelection(m_index);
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
  // From here on GetGridSettingsId names the new shape's set, which is why the old layout had to
  // be saved above.
  grid->SetCurrentClass(section);
  grid->LoadRows(rebuild);
  // A shape with stored settings gets them back, one without gets the default row height. Both
  // come after LoadRows, because they apply to the rows just loaded.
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
  // Classes of one shape share their columns, so going from one to another reloads the rows alone.
  const bool rebuild = before == nullptr || before->GetSetype() != section->GetSetype();
  m_index = index;
  if (m_items->GetSelection() != index) m_items->SetSelection(index);
  // Set before ShowPipeClass, whose last step builds the frame title from this id.
  m_core->Catalogues().SetCurrentSectionId(section->id());
  ShowPipeClass(section, rebuild);
}

void CPipesecView::OnAutoCalc() {
  if (m_core == nullptr) return;
  // The document's value is toggled and the check box is then set from it, not the other way
  // round, so menu, toolbar and check box lead to the same result.
  m_core->Catalogues().SetPipesecAutoCalc(!m_core->Catalogues().IsPipesecAutoCalc());
  if (m_auto != nullptr) m_auto->SetValue(m_core->Catalogues().IsPipesecAutoCalc());
}

void CPipesecView::OnNewPipeClass() {
  CPipesecGrid3* grid = PipesecGrid();
  // Without a class box (a frame whose toolbar could not be made) the class commands do nothing.
  if (grid == nullptr || m_core == nullptr || m_items == nullptr) return;
  // Taken before Append moves m_index, to tell below whether the new class has another shape.
  const CHxSection* before = ItemClass(m_index);
  CHxSection* section = grid->AddSection();
  if (section == nullptr) return;
  m_index = m_items->Append(wxString(ClassItemText(*section)), section);
  m_items->SetSelection(m_index);
  m_core->Catalogues().SetCurrentSectionId(section->id());
  ShowPipeClass(section, before == nullptr || before->GetSetype() != section->GetSetype());
  grid->AddFirstRow();
  m_core->SetModifiedFlag();
  SetTitleAgain();
  NotifyOtherFrames(kClassCreated, *section);
}

void CPipesecView::OnEditPipeClass() {
  CHxSection* section = ItemClass(m_index);
  if (section == nullptr || PipesecGrid() == nullptr) return;
  if (!PipesecGrid()->EditSection(section)) return;
  // A changed keyword or name moves the item to the end of the box.
  m_items->Delete(static_cast<unsigned>(m_index));
  // With four items and item 1 edited, the deletion leaves three and the new item lands at 3.
  // Deleting the selected item also drops the selection, so it is set again. The section object
  // stays the same, so the grid is not reloaded.
  m_index = m_items->Append(wxString(ClassItemText(*section)), section);
  m_items->SetSelection(m_index);
  m_core->Catalogues().SetCurrentSectionId(section->id());
  SetTitleAgain();
  NotifyOtherFrames(kClassEdited, *section);
}

// Two items are the minimum, so that a class is left to show after the deletion; without a box the
// command is disabled.
bool CPipesecView::CanDeletePipeClass() const { return m_items != nullptr && m_items->GetCount() >= 2; }

void CPipesecView::OnDeletePipeClass() {
  CHxSection* section = ItemClass(m_index);
  CPipesecGrid3* grid = PipesecGrid();
  if (section == nullptr || grid == nullptr) return;
  // What is needed from the section is read now, because the pointer must not be used once
  // DeleteSection has succeeded.
  const bool wasCurrent = grid->GetCurrentClass() == section;
  const int deleted = m_index;
  const int32_t shape = section->GetSetype();
  // The other frames hear of it while the class's values are still at hand.
  const CHxSection gone(*section);
  if (!grid->DeleteSection(section)) return;
  m_items->Delete(static_cast<unsigned>(deleted));
  AfterItemRemoved(deleted, wasCurrent, shape);
  NotifyOtherFrames(kClassDeleted, gone);
}

// Keeps m_index on the right item after a removal. With current item 3, removing 4 changes nothing
// and removing 1 gives 2; removing the current 3 shows 2, and removing a current 0 shows the new
// 0. The removed class's shape comes as an argument, since its section is already gone.
void CPipesecView::AfterItemRemoved(int deleted, bool wasCurrent, int32_t shape) {
  if (!wasCurrent && deleted > m_index) return;
  if (!wasCurrent) {
    // An item before the current one went: the selection moves down with it, nothing reloads.
    m_index = std::max(0, m_index - 1);
    if (m_items->GetCount() > 0) m_items->SetSelection(m_index);
    return;
  }
  // The item before it becomes current (the first stays first).
  m_index = std::max(0, deleted - 1);
  CHxSection* next = ItemClass(m_index);
  if (next == nullptr) return;
  m_items->SetSelection(m_index);
  m_core->Catalogues().SetCurrentSectionId(next->id());
  ShowPipeClass(next, next->GetSetype() != shape);
}

void CPipesecView::NotifyOtherFrames(uint32_t operation, const CHxSection& section) {
  // With the ribbon this returns at once: class changes are exchanged only between views in
  // classic pipe-section frames.
  if (!IsClassicLook() || GetDocument() == nullptr || dynamic_cast<CPipesecFrame*>(GetFrame()) == nullptr) return;
  for (wxView* other : GetDocument()->GetViewsVector()) {
    auto* view = dynamic_cast<CPipesecView*>(other);
    if (view == nullptr || view == this || dynamic_cast<CPipesecFrame*>(view->GetFrame()) == nullptr) continue;
    view->OnClassChangedElsewhere(operation, section);
  }
}

void CPipesecView::OnClassChangedElsewhere(uint32_t operation, const CHxSection& section) {
  CPipesecGrid3* grid = PipesecGrid();
  if (grid == nullptr || m_items == nullptr) return;
  if (operation == kClassCreated) {
    // A wrapper of its own, added to the box; the selection and the document stay as they are.
    CHxSection* mine = grid->AdoptSection(section);
    // A class that is already in the box is not added again, so a repeated notice adds no second
    // item.
    if (ItemOfClass(mine) < 0) m_items->Append(wxString(ClassItemText(*mine)), mine);
    return;
  }
  // The section passed in belongs to the sender; this view works on its own object with the same
  // id.
  CHxSection* mine = grid->FindSection(section.id());
  const int item = ItemOfClass(mine);
  if (mine == nullptr || item < 0) return;
  if (operation == kClassEdited) {
    // The new values are taken over first, since the item text below is made from this view's
    // object.
    grid->TakeEditedSection(*mine, section);
    const bool wasCurrent = item == m_index;
    m_items->Delete(static_cast<unsigned>(item));
    const int at = m_items->Append(wxString(ClassItemText(*mine)), mine);
    if (wasCurrent) {
      m_index = at;
      m_items->SetSelection(m_index);
      SetTitleAgain();
    } else {
      // Items behind the removed one have moved down by one: with current item 3 and item 1
      // edited, the current class is now at 2.
      if (item < m_index) --m_index;
      m_items->SetSelection(m_index);
    }
    return;
  }
  if (operation == kClassDeleted) {
    // As this view's own deletion, without asking and without touching the store.
    const int32_t shape = mine->GetSetype();
    // The item goes before the grid forgets the class, so the box is not left with a pointer to
    // it; the shape is read first for the same reason.
    m_items->Delete(static_cast<unsigned>(item));
    grid->ForgetDeletedSection(mine);
    AfterItemRemoved(item, item == m_index, shape);
  }
}

void CPipesecView::OnActivateView(bool activate, wxView* activated, wxView* deactivated) {
  // With the ribbon, the document's current class follows the view that comes forward (the one
  // ribbon combo of the original shows the class of the view in front; here each view has its own
  // box, which already shows it). A classic frame keeps the class last chosen anywhere.
  if (!IsClassicLook() && activate && activated == this && m_core != nullptr) {
    if (const CHxSection* shown = ItemClass(m_index); shown != nullptr && shown->id() != m_core->Catalogues().GetCurrentSectionId())
      m_core->Catalogues().SetCurrentSectionId(shown->id());
  }
  CHxGridView::OnActivateView(activate, activated, deactivated);
}

void CPipesecView::OnEditSectGroup() {
  if (PipesecGrid() != nullptr) PipesecGrid()->EditSectGroups();
}

void CPipesecView::OnCheckSecrecname() {
  if (PipesecGrid() != nullptr) PipesecGrid()->CheckSecrecname();
}

void CPipesecView::OnPeneCalc() {
  double k = 0;
  // The conditions run from left to right: the selection is changed only when PercolationK
  // returned true, with k as that call left it.
  if (PipesecGrid() != nullptr && m_windows != nullptr && m_windows->PercolationK(k))
    PipesecGrid()->SetPaneRatioOfSelection(k);
}
