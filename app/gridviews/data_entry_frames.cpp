// The data-entry commands on the program's template and main window: bring a web's view forward or
// open one.
#include "app/gridviews/data_entry_frames.h"

#include <wx/aui/auibook.h>
#include <wx/event.h>
#include <wx/menu.h>

#include "app/document/doc_network.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/grid_view_rules.h"
#include "app/workbench/frame/child_frame.h"
#include "app/workbench/frame/main_frame.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/sdmv_template.h"

namespace {

// Takes the first document in the template's list, which the callers here treat as the open
// project. A null template gives a null document, and since a dynamic_cast of null is null again,
// callers test only the cast result.
wxDocument* ProjectDocument(CSDMVTemplate* views) {
  if (views == nullptr) return nullptr;
  CSDMVTemplate::POSITION position = views->GetFirstDocPosition();
  return views->GetNextDoc(position);
}

}  // namespace

// Without a template, or without a view class for the command, the answer is false whatever
// m_registered would say. An empty m_registered adds no condition, so the template's answer then
// stands alone.
bool CDataEntryFrames::IsViewRegistered(int32_t commandId) const {
  return m_views != nullptr && m_views->GetViewClass(commandId) != nullptr && (!m_registered || m_registered(commandId));
}

intptr_t CDataEntryFrames::FindChildFrameForCommand(int32_t commandId) {
  // The document's current web: the one a new view of the command would show.
  auto* document = dynamic_cast<dw::IHxViewDocument*>(ProjectDocument(m_views));
  // Web 0 is searched for when there is no document or it does not implement IHxViewDocument.
  const int32_t web = document ? document->GetViewCurrentWebId() : 0;
  // The frame pointer travels through the toolkit-free interface as an integer: 0 means no tab was
  // found, and ActivateFrame casts any other value back to CChildFrame.
  return m_frame ? reinterpret_cast<intptr_t>(m_frame->FindChildFrameForCommand(commandId, web, m_views)) : 0;
}

void CDataEntryFrames::ActivateFrame(intptr_t frame) {
  wxAuiNotebook* tabs = m_frame ? m_frame->GetDocumentTabs() : nullptr;
  if (tabs == nullptr) return;
  // The notebook only compares the pointer with its pages, so a frame that is no longer a tab
  // gives wxNOT_FOUND and the selection stays as it is.
  const int index = tabs->GetPageIndex(reinterpret_cast<CChildFrame*>(frame));
  if (index != wxNOT_FOUND) tabs->SetSelection(static_cast<size_t>(index));
}

bool CDataEntryFrames::CreateFrame(int32_t commandId) {
  // The command's frame and view pair has to be made current first, because CreateFrameAndView
  // receives only the document and is not told which command asked. A failure further down leaves
  // this pair current.
  if (m_views == nullptr || !m_views->SetCurrentFrmViewAt(commandId)) return false;
  m_views->MakeVisible(true);
  wxDocument* doc = ProjectDocument(m_views);
  return doc != nullptr && m_views->CreateFrameAndView(doc) != nullptr;
}

void CDataEntryFrames::ShowCreateFailed() {
  dw::GetUserInterface().MessageBox(dw::LoadDataGridString(dw::IDS_DG_CREATE_FAILED), std::wstring(),
                                    dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
}

// Starts from the binding's state, or a default one when no state function was given, and replaces
// only webRecord and disposalType. Without a document core or object manager, both keep the values
// they started with.
dw::DataEntryState CurrentDataEntryState(const DataEntryBinding& binding) {
  dw::DataEntryState state = binding.state ? binding.state() : dw::DataEntryState{};
  auto* document = dynamic_cast<dw::IHxViewDocument*>(ProjectDocument(binding.views ? binding.views() : nullptr));
  dw::doc::CHxDoc* core = document ? document->GetViewCore() : nullptr;
  if (core != nullptr && core->GetObjectManager() != nullptr) {
    const int32_t web = core->GetCurWebId();
    state.webRecord = core->GetObjectManager()->GetWebObjectOriginal(web) != nullptr;
    // Cleared before the lookup so that a web without a record reports 0 and not the value that
    // came with the binding's state.
    state.disposalType = 0;
    if (state.webRecord) core->Network().GetWebDisposalType(web, state.disposalType);
  }
  return state;
}

// Each lambda holds its own copy of the binding, so the caller's argument may go away after this
// call. Template and frame are fetched anew for each event and never kept, which lets commands
// work when either is made or replaced after binding.
void BindDataEntryCommands(wxEvtHandler& handler, DataEntryBinding binding) {
  const int first = ToolkitCommandId(dw::kFirstDataEntryCommand);
  const int last = ToolkitCommandId(dw::kLastDataEntryCommand);
  // Bind takes the range with both ends included, so the toolkit ids of the first and last command
  // must enclose those of all the commands between them.
  handler.Bind(
      wxEVT_MENU,
      [binding](wxCommandEvent& event) {
        CDataEntryFrames frames(binding.views ? binding.views() : nullptr, binding.frame ? binding.frame() : nullptr,
                                binding.registered);
        dw::OnDataEntryCommand(CommandOfToolkitId(event.GetId()), frames);
      },
      first, last);
  handler.Bind(
      wxEVT_UPDATE_UI,
      [binding](wxUpdateUIEvent& event) {
        const int32_t command = CommandOfToolkitId(event.GetId());
        // No frame is needed here: only IsViewRegistered is called on this object, and it reads
        // just the template and the registration function.
        CDataEntryFrames frames(binding.views ? binding.views() : nullptr, nullptr, binding.registered);
        dw::HxCmdState state;
        // Menus ask with their item; the ribbon's buttons carry no accelerator.
        state.kind = dynamic_cast<wxMenu*>(event.GetEventObject()) != nullptr ? 1 : 0;
        state.text = event.GetText().ToStdWstring();
        // Kept for comparison, so the element's text is set only when UpdateWebCommand changed it;
        // an empty text is never passed on.
        const std::wstring before = state.text;
        dw::UpdateWebCommand(command, CurrentDataEntryState(binding), &state, frames.IsViewRegistered(command));
        event.Enable(state.enabled);
        if (state.text != before && !state.text.empty()) event.SetText(state.text);
      },
      first, last);
  // Bound separately because 32848 lies outside the data-entry range 32793 to 32803. It opens a
  // dialog through the document's network instead of a frame, so no CDataEntryFrames takes part.
  const int endPoint = ToolkitCommandId(kEndPointManholeCommand);
  handler.Bind(
      wxEVT_MENU,
      [binding](wxCommandEvent&) {
        auto* document = dynamic_cast<dw::IHxViewDocument*>(ProjectDocument(binding.views ? binding.views() : nullptr));
        // Without a document core the command does nothing.
        if (dw::doc::CHxDoc* core = document ? document->GetViewCore() : nullptr) core->Network().EditEndPointManholes();
      },
      endPoint);
  handler.Bind(
      wxEVT_UPDATE_UI,
      [binding](wxUpdateUIEvent& event) {
        dw::HxCmdState state;
        // Only the enabled flag is used; any text written to the state is dropped.
        dw::UpdateWebCommand(kEndPointManholeCommand, CurrentDataEntryState(binding), &state);
        event.Enable(state.enabled);
      },
      endPoint);
}
