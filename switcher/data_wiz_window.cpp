// The data manager wizard's windows over its headless pages.
#include "switcher/data_wiz_window.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "switcher/model/switcher_strings.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/text_wrap.h"
#include "widgets/app/widgets_strings.h"
#include "widgets/app/wx_text.h"

namespace sw = dw::switcher;

namespace {

wxString WizardText(uint32_t id) { return dw::ToWx(sw::LoadSwitcherString(id)); }

// Drops the bars that end the filter, since wxWidgets expects plain description and pattern pairs:
// "CSV|*.csv||" becomes "CSV|*.csv". Bars between the pairs stay.
wxString WizardWildcard(const std::wstring& filter) {
  std::wstring text = filter;
  while (!text.empty() && text.back() == L'|') text.pop_back();
  return dw::ToWx(text);
}

}  // namespace

// The caption is the last line of the prompt text, or the whole text if it has one line. The model
// is held by reference and must outlive the window.
CDataWizWindow::CDataWizWindow(wxWindow* parent, sw::CDataWizard& wizard, uint32_t promptId)
    : wxWizard(parent, wxID_ANY, WizardText(promptId).AfterLast('\n')), m_wizard(wizard) {
  for (int32_t id : wizard.Pages()) m_pages[id] = new CDataWizPage(this, id);
  // An empty page that serves as a non-null answer when wxWizard asks whether there is a page
  // before or after. The real destination is set in OnBeforeChange.
  m_neighbour = new wxWizardPageSimple(this);
  // With the pages in the page area's sizer, the wizard can size itself for the largest of them,
  // not just the first.
  for (auto& [id, page] : m_pages) GetPageAreaSizer()->Add(page);
  Bind(wxEVT_WIZARD_BEFORE_PAGE_CHANGED, &CDataWizWindow::OnBeforeChange, this);
  Bind(wxEVT_WIZARD_PAGE_SHOWN, &CDataWizWindow::OnShown, this);
  SetPageSize(wxSize(560, 420));
}

// Gives null for an id that has no page.
CDataWizPage* CDataWizWindow::PageOf(int32_t id) const {
  const auto found = m_pages.find(id);
  return found == m_pages.end() ? nullptr : found->second;
}

CDataWizPage* CDataWizWindow::CurrentPage() const { return dynamic_cast<CDataWizPage*>(GetCurrentPage()); }

// Starts at the model's current page, which must be among its Pages(). Success needs both the
// toolkit's finish and the model's own, so closing the window early gives false.
bool CDataWizWindow::Run() {
  CDataWizPage* first = PageOf(m_wizard.Current());
  first->Load();
  return RunWizard(first) && m_wizard.Finished();
}

// Lets the model decide each move. wxWizard sends this event before it asks the page for GetNext
// or GetPrev, so the target set here is the one it then receives.
void CDataWizWindow::OnBeforeChange(wxWizardEvent& event) {
  auto* page = dynamic_cast<CDataWizPage*>(event.GetPage());
  if (!page) return;
  // The model's Next, Back and Finish work on its own fields, so the controls are read into it
  // first, also when going back.
  page->Store();
  int32_t target = sw::kStay;
  if (event.GetDirection()) {
    if (m_wizard.Buttons() == sw::WizButtons::BackFinish) {
      if (m_wizard.Finish()) {
        // A null next page is how wxWizard learns that the wizard is complete. If Finish fails,
        // target is still kStay and the veto below keeps the page open.
        page->SetTarget(nullptr);
        return;
      }
    } else {
      target = m_wizard.Next();
    }
  } else {
    target = m_wizard.Back();
  }
  if (target == sw::kStay) {
    event.Veto();
    return;
  }
  page->SetTarget(PageOf(target));
}

// Loads the page only now, because the move may have changed what the model holds for it. The
// first page is loaded in Run as well, which does no harm as Load only reads the model.
void CDataWizWindow::OnShown(wxWizardEvent& event) {
  if (auto* page = dynamic_cast<CDataWizPage*>(event.GetPage())) page->Load();
  // The buttons speak the program's language, not the toolkit's.
  if (wxWindow* back = FindWindow(wxID_BACKWARD)) back->SetLabel(WizardText(sw::IDS_WIZARD_BACK));
  if (wxWindow* next = FindWindow(wxID_FORWARD)) {
    // The forward button is one button with two meanings, so its label is set again for each page
    // from the model's button state.
    next->SetLabel(WizardText(m_wizard.Buttons() == sw::WizButtons::BackFinish ? sw::IDS_WIZARD_FINISH
                                                                              : sw::IDS_WIZARD_NEXT));
  }
  if (wxWindow* cancel = FindWindow(wxID_CANCEL)) cancel->SetLabel(dw::ToWx(dw::LoadWidgetsString(dw::widgets::IDS_BUTTON_CANCEL)));
  // The new labels can differ in width from the toolkit's.
  Layout();
}

// Makes the controls empty; their values come with Load. The owner and id are set before Build,
// which picks the controls by id.
CDataWizPage::CDataWizPage(CDataWizWindow* parent, int32_t id) : wxWizardPage(parent), m_owner(parent), m_id(id) {
  Build();
}

// Answers two questions. During a change it hands out the target from OnBeforeChange; otherwise
// wxWizard is asking whether Back should be enabled, and null means no.
wxWizardPage* CDataWizPage::GetPrev() const {
  if (m_hasTarget) {
    // The model's target serves only the change under way.
    auto* self = const_cast<CDataWizPage*>(this);
    // Cleared after one use, so that the next call is answered from the model again. The cast is
    // needed because the toolkit declares this method const.
    self->m_hasTarget = false;
    return m_target;
  }
  const sw::CDataWizard& w = m_owner->Model();
  if (w.Current() != m_id || w.Buttons() == sw::WizButtons::Next) return nullptr;
  return m_owner->Neighbour();
}

// Works like GetPrev for the forward button. Null on the page with BackFinish marks it as the last
// one, so wxWizard treats the button as Finish.
wxWizardPage* CDataWizPage::GetNext() const {
  if (m_hasTarget) {
    auto* self = const_cast<CDataWizPage*>(this);
    self->m_hasTarget = false;
    return m_target;
  }
  const sw::CDataWizard& w = m_owner->Model();
  if (w.Current() == m_id && w.Buttons() == sw::WizButtons::BackFinish) return nullptr;
  if (w.Current() != m_id) return nullptr;
  return m_owner->Neighbour();
}

// Makes the controls that this id needs; the others are not created. Load, Store and Browse switch
// on the same id, so a control added here needs its lines in Load and Store too.
void CDataWizPage::Build() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_prompt = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
  top->Add(m_prompt, 0, wxEXPAND | wxALL, kPromptBorder);
  // Rows of label, edit and browse button, their columns aligned.
  auto* rows = new wxFlexGridSizer(3, 4, 4);
  rows->AddGrowableCol(1);
  // Adds one label, edit and button to three lists in step. The row passed in must equal the
  // position in those lists, because Browse uses it as the index of the edit to fill.
  auto fileRow = [this, rows](const wxString& label, int32_t row) {
    auto* text = new wxStaticText(this, wxID_ANY, label);
    m_labels.push_back(text);
    rows->Add(text, 0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new wxTextCtrl(this, wxID_ANY);
    m_files.push_back(edit);
    rows->Add(edit, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    auto* button = new wxButton(this, wxID_ANY, WizardText(sw::IDS_BROWSE));
    button->Bind(wxEVT_BUTTON, [this, row](wxCommandEvent&) { Browse(row); });
    m_browse.push_back(button);
    rows->Add(button);
  };
  switch (m_id) {
    case sw::kPageImportmode: {
      auto* line = new wxBoxSizer(wxHORIZONTAL);
      line->Add(new wxStaticText(this, wxID_ANY, WizardText(sw::IDS_LABEL_MODE)), 0,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
      m_modeList = new wxChoice(this, wxID_ANY);
      line->Add(m_modeList, 1);
      top->Add(line, 0, wxEXPAND | wxALL, 6);
      break;
    }
    case sw::kPageObjsel: {
      auto* grid = new wxFlexGridSizer(2, 4, 12);
      for (int32_t k = 0; k < sw::kKindCount; ++k) {
        m_kinds.push_back(new wxCheckBox(this, wxID_ANY, WizardText(sw::IDS_CHECK_KIND_FIRST + k)));
        grid->Add(m_kinds.back());
      }
      top->Add(grid, 0, wxALL, 6);
      m_deletionBox = new wxStaticBox(this, wxID_ANY, WizardText(sw::IDS_DELETION_GROUP));
      auto* box = new wxStaticBoxSizer(m_deletionBox, wxVERTICAL);
      auto* deletes = new wxFlexGridSizer(2, 4, 12);
      // The first kind has no deletion box, so the lists are shifted by one: m_deletes[0] belongs
      // to kind 1. The loops in Load and Store therefore run while k + 1 is below the count.
      for (int32_t k = 1; k < sw::kKindCount; ++k) {
        m_deletes.push_back(new wxCheckBox(m_deletionBox, wxID_ANY, WizardText(sw::IDS_CHECK_KIND_FIRST + k)));
        deletes->Add(m_deletes.back());
      }
      box->Add(deletes, 0, wxALL, 4);
      m_updateOnly = new wxCheckBox(m_deletionBox, wxID_ANY, WizardText(sw::IDS_WEB_UPDATE_ONLY));
      box->Add(m_updateOnly, 0, wxALL, 4);
      top->Add(box, 0, wxEXPAND | wxALL, 6);
      break;
    }
    case sw::kPageCsvsel: {
      auto* modes = new wxBoxSizer(wxHORIZONTAL);
      m_first = new wxRadioButton(this, wxID_ANY, WizardText(sw::IDS_RADIO_INDIVIDUAL), wxDefaultPosition, wxDefaultSize,
                                  wxRB_GROUP);
      m_second = new wxRadioButton(this, wxID_ANY, WizardText(sw::IDS_RADIO_BATCH));
      // Store keeps the file names typed so far, SetCsvMode then switches the model, and Load
      // shows its rows. Without the first step, Load would overwrite the typed names with the old
      // ones.
      m_first->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Store(); m_owner->Model().SetCsvMode(0); Load(); });
      m_second->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Store(); m_owner->Model().SetCsvMode(1); Load(); });
      modes->Add(m_first, 0, wxRIGHT, 12);
      modes->Add(m_second);
      top->Add(modes, 0, wxALL, 4);
      for (int32_t k = 0; k < sw::kKindCount; ++k) fileRow(WizardText(sw::IDS_CHECK_KIND_FIRST + k) + ":", k);
      // The batch file takes the row after the kinds, index kKindCount, which Load and Store rely
      // on.
      fileRow(WizardText(sw::IDS_KIND_BATCH) + ":", sw::kKindCount);
      top->Add(rows, 0, wxEXPAND | wxALL, 4);
      break;
    }
    case sw::kPageHxfsel:
    case sw::kPageSimasel:
      fileRow(WizardText(sw::IDS_LABEL_FILE), 0);
      top->Add(rows, 0, wxEXPAND | wxALL, 4);
      break;
    case sw::kPageSimaoption: {
      auto* search = new wxStaticBoxSizer(wxVERTICAL, this, WizardText(sw::IDS_SEARCH_ROUTE_GROUP));
      m_first = new wxRadioButton(search->GetStaticBox(), wxID_ANY, WizardText(sw::IDS_ROUTE_NAME), wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP);
      m_second = new wxRadioButton(search->GetStaticBox(), wxID_ANY, WizardText(sw::IDS_ROUTE_NUMBER));
      search->Add(m_first, 0, wxALL, 2);
      search->Add(m_second, 0, wxALL, 2);
      top->Add(search, 0, wxEXPAND | wxALL, 6);
      auto* gl = new wxStaticBoxSizer(wxVERTICAL, this, WizardText(sw::IDS_GL_MODE_GROUP));
      // Only the first button opens a group. The next two join it, so the three exclude one
      // another, and their position is the model's glMode.
      int style = wxRB_GROUP;
      for (uint32_t id : {sw::IDS_PLANNED_GL, sw::IDS_EXISTING_GL, sw::IDS_PLANNED_EXISTING_GL}) {
        m_glModes.push_back(new wxRadioButton(gl->GetStaticBox(), wxID_ANY, WizardText(id), wxDefaultPosition,
                                              wxDefaultSize, style));
        style = 0;
        gl->Add(m_glModes.back(), 0, wxALL, 2);
      }
      top->Add(gl, 0, wxEXPAND | wxALL, 6);
      m_pointName = new wxCheckBox(this, wxID_ANY, WizardText(sw::IDS_POINT_NAME_STATION));
      top->Add(m_pointName, 0, wxALL, 6);
      break;
    }
    case sw::kPageWebsel:
    case sw::kPageWebselSingle:
      m_webs = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 260), 0, nullptr,
                             m_id == sw::kPageWebsel ? wxLB_EXTENDED : wxLB_SINGLE);
      top->Add(m_webs, 1, wxEXPAND | wxALL, 6);
      break;
    default:
      break;
  }
  // The pages with file rows hand this grid to the top sizer, which then owns it. On the other
  // pages it is still empty and has no owner, so it is freed here.
  if (rows->IsEmpty()) delete rows;
  SetSizer(top);
}

// Copies the model into the controls; Store is the way back. It can be called repeatedly, and must
// be after the model changes, or the next Store writes the old values back.
void CDataWizPage::Load() {
  sw::CDataWizard& w = m_owner->Model();
  ShowPrompt(w.Prompt());
  switch (m_id) {
    case sw::kPageImportmode:
      m_modeList->Clear();
      for (const std::wstring& e : w.importmode.entries) m_modeList->Append(dw::ToWx(e));
      m_modeList->SetSelection(w.importmode.selection);
      break;
    case sw::kPageObjsel:
      for (int32_t k = 0; k < sw::kKindCount; ++k) m_kinds[k]->SetValue(w.objsel.kinds[k]);
      for (int32_t k = 0; k + 1 < sw::kKindCount; ++k) {
        m_deletes[k]->SetValue(w.objsel.deletes[k]);
        // The deletion boxes are hidden, not removed, so Store can read them whether or not they
        // are shown.
        m_deletes[k]->Show(w.objsel.deletionShown);
      }
      m_updateOnly->SetValue(w.objsel.webUpdateOnly);
      m_updateOnly->Show(w.objsel.deletionShown);
      m_deletionBox->Show(w.objsel.deletionShown);
      break;
    case sw::kPageCsvsel:
      m_first->SetValue(w.csvsel.csvMode == 0);
      m_second->SetValue(w.csvsel.csvMode == 1);
      for (int32_t r = 0; r <= sw::kKindCount; ++r) {
        // ChangeValue sets the text without sending a text event, unlike SetValue.
        m_files[r]->ChangeValue(dw::ToWx(r == sw::kKindCount ? w.csvsel.batchFile : w.csvsel.files[r]));
        m_files[r]->Enable(w.csvsel.rowEnabled[r]);
        m_browse[r]->Enable(w.csvsel.rowEnabled[r]);
        m_labels[r]->Enable(w.csvsel.rowEnabled[r]);
      }
      break;
    case sw::kPageHxfsel:
      m_files[0]->ChangeValue(dw::ToWx(w.hxfsel.file));
      break;
    case sw::kPageSimasel:
      m_files[0]->ChangeValue(dw::ToWx(w.simasel.file));
      break;
    case sw::kPageSimaoption:
      m_first->SetValue(w.simaoption.searchMode == 0);
      m_second->SetValue(w.simaoption.searchMode != 0);
      for (int32_t i = 0; i < 3; ++i) m_glModes[i]->SetValue(w.simaoption.glMode == i);
      m_pointName->SetValue(w.simaoption.pointName);
      break;
    case sw::kPageWebsel:
    case sw::kPageWebselSingle: {
      const sw::WebListPage& list = m_id == sw::kPageWebsel ? w.websel : w.webselSingle;
      // Every web's name put in at once, with the list frozen: a city's thousands of webs put in
      // one at a time each laid the list out again.
      wxArrayString names;
      names.reserve(list.names.size());
      for (const std::wstring& name : list.names) names.push_back(dw::ToWx(name));
      m_webs->Freeze();
      m_webs->Set(names);
      // Set has dropped the earlier selection, so it is made again from the model's indices into
      // names.
      for (int32_t i : list.selected) m_webs->SetSelection(i);
      m_webs->Thaw();
      break;
    }
    default:
      break;
  }
  // The prompt's line count and the hidden controls can change the space each row needs.
  Layout();
}

void CDataWizPage::ShowPrompt(const std::wstring& prompt) {
  // Broken into lines that fit the page (its border taken off), in either language: a Japanese
  // sentence has no spaces for the toolkit's own wrapping to break at.
  int width = GetClientSize().x;
  // Before its first layout the page may have no width yet, so the wizard's page size stands in.
  if (width <= 0) width = m_owner->GetPageSize().x;
  width -= 2 * kPromptBorder;
  const wxStaticText* label = m_prompt;
  const std::wstring lines =
      width > 0 ? dw::WrapText(prompt, width, [label](std::wstring_view piece) {
        return static_cast<double>(label->GetTextExtent(dw::ToWx(std::wstring(piece))).x);
      })
                : prompt;
  m_prompt->SetLabel(dw::ToWx(lines));
}

// Copies the controls into the model without checking them; whether the page may be left is the
// model's decision in Next or Finish.
void CDataWizPage::Store() {
  sw::CDataWizard& w = m_owner->Model();
  switch (m_id) {
    case sw::kPageImportmode:
      // With no entry chosen this is wxNOT_FOUND, -1.
      w.importmode.selection = m_modeList->GetSelection();
      break;
    case sw::kPageObjsel:
      for (int32_t k = 0; k < sw::kKindCount; ++k) w.objsel.kinds[k] = m_kinds[k]->GetValue();
      for (int32_t k = 0; k + 1 < sw::kKindCount; ++k) w.objsel.deletes[k] = m_deletes[k]->GetValue();
      w.objsel.webUpdateOnly = m_updateOnly->GetValue();
      break;
    case sw::kPageCsvsel:
      w.csvsel.csvMode = m_second->GetValue() ? 1 : 0;
      for (int32_t k = 0; k < sw::kKindCount; ++k) w.csvsel.files[k] = dw::FromWx(m_files[k]->GetValue());
      w.csvsel.batchFile = dw::FromWx(m_files[sw::kKindCount]->GetValue());
      break;
    case sw::kPageHxfsel:
      w.hxfsel.file = dw::FromWx(m_files[0]->GetValue());
      break;
    case sw::kPageSimasel:
      w.simasel.file = dw::FromWx(m_files[0]->GetValue());
      break;
    case sw::kPageSimaoption:
      w.simaoption.searchMode = m_second->GetValue() ? 1 : 0;
      for (int32_t i = 0; i < 3; ++i) {
        // If no button is set, the model keeps its earlier mode.
        if (m_glModes[i]->GetValue()) w.simaoption.glMode = i;
      }
      w.simaoption.pointName = m_pointName->GetValue();
      break;
    case sw::kPageWebsel:
    case sw::kPageWebselSingle: {
      sw::WebListPage& list = m_id == sw::kPageWebsel ? w.websel : w.webselSingle;
      list.selected.clear();
      wxArrayInt chosen;
      m_webs->GetSelections(chosen);
      for (int i : chosen) list.selected.push_back(i);
      // The model gets its indices in ascending order, whatever order the list box reports them
      // in.
      std::sort(list.selected.begin(), list.selected.end());
      break;
    }
    default:
      break;
  }
}

// The model supplies the title, filter and open or save choice. Storing first lets it work from
// what the page shows now, including text typed since the last Load.
void CDataWizPage::Browse(int32_t row) {
  Store();
  const sw::BrowseSpec spec = m_owner->Model().Browse(m_id, row);
  wxFileDialog dialog(this, dw::ToWx(spec.title), wxString(), wxString(), WizardWildcard(spec.filter),
                      spec.save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  // On cancel the edit keeps its text.
  if (dialog.ShowModal() != wxID_OK) return;
  wxString path = dialog.GetPath();
  if (!path.Contains(".") && !spec.defaultExtension.empty()) path += "." + dw::ToWx(spec.defaultExtension);
  m_files[row]->ChangeValue(path);
  // ChangeValue sends no event, so the chosen path is put into the model here.
  Store();
}
