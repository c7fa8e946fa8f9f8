// The data manager's document: the running command's store and the Read data and Write data
// commands.
#include "switcher/dwswitcher_doc.h"

#include <wx/toplevel.h>

#include "switcher/data_wiz_window.h"
#include "switcher/dwswitcher_view.h"
#include "switcher/model/switcher_strings.h"
#include "widgets/app/dialog_focus.h"

namespace sw = dw::switcher;

// Both commands follow one pattern: a fresh store, a sheet pointing at it, a modal wizard over
// that sheet, and, only after Finish, a run that takes the same sheet and store. The store must
// therefore outlive the run and is dropped after it, also when the wizard was cancelled. The
// previous store is destroyed before its successor is constructed, so the document never holds two
// at once.
CObjectManager& CDwswitcherDoc::NewStore() {
  m_store.reset();
  m_store = std::make_unique<CObjectManager>();
  return *m_store;
}

void CDwswitcherDoc::OnReadData(wxWindow* parent) {
  CObjectManager& store = NewStore();
  // Read before the wizard opens, because the sheet needs the nagasaki option; the same values
  // then serve the run.
  const sw::SwitcherOptions options = sw::ReadSwitcherOptions(m_context.optionFile);
  sw::CDataWizSheet sheet;
  sheet.mode = sw::kModeCsvImport;
  sheet.store = &store;
  sheet.nagasakiOffered = options.nagasaki != 0 ? 1 : 0;
  sw::CDataWizard wizard(sheet, true);
  bool finished = false;
  {
    CDataWizWindow window(parent, wizard, sw::IDS_PROMPT_READ_DATA);
    finished = window.Run();
  }
  if (finished) {
    sw::CSwitcherRun run(m_view, m_context.legacy, m_context.supportFolder, options);
    // Marks where this run's messages start: with 40 lines already in the log, the value is 40.
    if (m_view) run.logLinesBefore = static_cast<std::size_t>(m_view->GetItemCount());
    run.RunImport(sheet, store);
  }
  m_store.reset();
  KeyboardToView();
}

void CDwswitcherDoc::OnWriteData(wxWindow* parent) {
  CObjectManager& store = NewStore();
  sw::CDataWizSheet sheet;
  sheet.mode = sw::kModeExport;
  sheet.store = &store;
  sw::CDataWizard wizard(sheet, false);
  bool finished = false;
  {
    CDataWizWindow window(parent, wizard, sw::IDS_PROMPT_WRITE_DATA);
    finished = window.Run();
  }
  if (finished) {
    sw::CSwitcherRun run(m_view, m_context.legacy, m_context.supportFolder,
                         sw::ReadSwitcherOptions(m_context.optionFile));
    if (m_view) run.logLinesBefore = static_cast<std::size_t>(m_view->GetItemCount());
    run.RunExport(sheet, store);
  }
  m_store.reset();
  KeyboardToView();
}

void CDwswitcherDoc::KeyboardToView() {
  if (!m_view) return;
  if (wxWindow::FindFocus() != m_view) m_view->SetFocus();
  dw::GiveKeyboardBack(dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(m_view)), m_view, true);
}
