// Import Data: the entry and mode dialogs, the source opened beside the project, and the copy steps
// in their order.
#include "app/exchange/model/import_manipulate.h"

#include "app/exchange/model/exchange_strings.h"
#include "base/app/user_interface.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"

namespace dw::exchange {

// Takes an import from the first dialog to commit or abort. Import loads the chosen file into a
// temporary source store, RunChosenMode turns the mode dialog's answers into member flags and id
// lists, and RunSteps acts on those members inside a transaction on the destination store. The
// source store exists only for the run, so each way out after its creation goes through
// DropSource.
DW_IMPLEMENT_DYNCREATE(CImportRouteArea, dw::CObject)

void ShowFormattedResourceTextInOutputPane(uint32_t id, const std::wstring& argument, bool beep) {
  IMessageOutput& pane = GetMessageOutput();
  if (beep) pane.Beep();
  pane.ShowMessage(FormatExchangeString(id, argument));
}

void ShowExchangeTextInOutputPane(uint32_t id) {
  IMessageOutput& pane = GetMessageOutput();
  pane.Beep();
  pane.ShowMessage(LoadExchangeString(id));
}

CImportWebManipulate::CImportWebManipulate(CObjectManager* destination, IImportDialogs& dialogs)
    : m_pDestManager(destination), m_dialogs(dialogs) {}

CImportWebManipulate::~CImportWebManipulate() = default;

void CImportWebManipulate::DropSource() {
  // m_source owns the store and m_pSrcManager only points into it, so both are cleared together;
  // otherwise the plain pointer would be left dangling.
  m_source.reset();
  m_pSrcManager = nullptr;
}

// Sets all eight project DB flags at once. RunChosenMode calls it only after an OK, so a dialog
// ended any other way leaves the members as they were.
void CImportWebManipulate::TakeFlags(const CProjectDbFlags& flags) {
  m_bImportSection = flags[CProjectDbFlags::ImportSection];
  m_bOverwriteSection = flags[CProjectDbFlags::OverwriteSection];
  m_bImportManHole = flags[CProjectDbFlags::ImportManHole];
  m_bOverwriteManHole = flags[CProjectDbFlags::OverwriteManHole];
  m_bImportRaitoSet = flags[CProjectDbFlags::ImportRaitoSet];
  m_bOverwriteRaitoSet = flags[CProjectDbFlags::OverwriteRaitoSet];
  m_bImportCalc = flags[CProjectDbFlags::ImportCalc];
  m_bOverwriteCalc = flags[CProjectDbFlags::OverwriteCalc];
}

// The mode dialog; false for Cancel. Any other end takes nothing, so that no step runs.
bool CImportWebManipulate::RunChosenMode(int32_t mode) {
  CObjectManager& source = *m_pSrcManager;
  switch (mode) {
    case kModeProjectDb: {
      CProjectDbFlags flags;
      const int32_t end = m_dialogs.RunProjectDbDlg(flags);
      if (end == kImportResultCancel) return false;
      if (end == kImportResultOk) TakeFlags(flags);
      return true;
    }
    case kModeWeb: {
      CImportWebChoice choice;
      const int32_t end = m_dialogs.RunWebDlg(source, choice);
      if (end == kImportResultCancel) return false;
      if (end != kImportResultOk) return true;
      TakeFlags(choice.flags);
      using K = CAttachedKinds;
      const auto& k = choice.kinds.values;
      m_bImportAreaInq = k[K::AreaInq];
      m_bImportFixInq = k[K::FixInq];
      m_bImportMountInq = k[K::MountInq];
      m_bImportAreaOutq = k[K::AreaOutq];
      m_bImportOutq = k[K::Outq];
      m_bImportInters = k[K::Inters];
      m_bImportGlChange = k[K::GlChange];
      m_bImportLateral = k[K::Lateral];
      m_bImportRangeData = k[K::RangeData];
      m_bImportGraphic = k[K::Graphic];
      m_bImportProfileLayout = k[K::ProfileLayout];
      m_bImportSheetLayout = k[K::SheetLayout];
      // Appended rather than assigned; Import empties this list and m_listCalcDestWebId at the
      // start, so ids from an earlier run do not add up.
      m_listWebId.insert(m_listWebId.end(), choice.webIds.begin(), choice.webIds.end());
      return true;
    }
    case kModeRoute: {
      CImportRouteChoice choice;
      const int32_t end = m_dialogs.RunRouteDlg(*m_pDestManager, source, choice);
      if (end == kImportResultCancel) return false;  // the rows go with the choice
      if (end != kImportResultOk) return true;
      TakeFlags(choice.flags);
      // The worker takes over the rows here, and m_listRouteArea holds plain pointers to them. The
      // owning list must therefore outlive every use of the other, and the pointers are rebuilt
      // whenever the rows are replaced.
      m_ownedRouteAreas = std::move(choice.rows);
      m_listRouteArea.clear();
      for (const auto& row : m_ownedRouteAreas) m_listRouteArea.push_back(row.get());
      // The routes carry every kind hung on them; span data and layouts stay behind.
      m_bImportAreaInq = m_bImportFixInq = m_bImportMountInq = m_bImportAreaOutq = 1;
      m_bImportOutq = m_bImportInters = m_bImportGlChange = m_bImportLateral = 1;
      return true;
    }
    case kModeParameters: {
      CImportCalcChoice choice;
      const int32_t end = m_dialogs.RunCalcParaDlg(*m_pDestManager, source, choice);
      if (end == kImportResultCancel) return false;
      if (end != kImportResultOk) return true;
      TakeFlags(choice.flags);
      // RunSteps copies parameters only when this id is not 0 and at least one destination web was
      // chosen.
      m_lCalcSrcWebId = choice.sourceWebId;
      m_listCalcDestWebId.insert(m_listCalcDestWebId.end(), choice.destWebIds.begin(), choice.destWebIds.end());
      return true;
    }
    default:
      return true;
  }
}

bool CImportWebManipulate::Import() {
  m_listWebId.clear();
  m_listCalcDestWebId.clear();
  std::wstring path;
  const int32_t mode = m_dialogs.RunImportDlg(path);
  if (mode == kImportResultCancel) return false;

  m_source = std::make_unique<CObjectManager>();
  m_pSrcManager = m_source.get();
  m_pSrcManager->Initialize();
  std::wstring error;
  // A file that cannot be read ends the run before the destination is touched; the text put in
  // error is shown in a message box.
  if (!m_pSrcManager->CreatePipeObjectFromFile(path, error, false)) {
    DropSource();
    GetUserInterface().MessageBox(error, LoadExchangeString(IDS_ERROR_CAPTION), MsgButtons::Ok, MsgIcon::Error,
                                  MsgResult::Ok);
    return false;
  }
  int32_t projectId = 0;
  // GetProjectId also serves as the test that a project exists in the destination; without one
  // there is nothing to import into.
  if (m_pDestManager == nullptr || !m_pDestManager->GetProjectId(projectId)) {
    DropSource();
    ShowExchangeTextInOutputPane(IDS_NO_PROJECT);
    return false;
  }
  m_pDestProject = m_pDestManager->GetProjectObjectOriginal();
  // The dialogs read both stores, so they run after the file is loaded but before the transaction
  // begins. A Cancel then has nothing to roll back.
  if (!RunChosenMode(mode)) {
    DropSource();
    return false;
  }

  m_dialogs.BeginWaitCursor();
  // A run that stops part-way takes back what it had made and changed: the project is as before.
  m_pDestManager->BeginTransaction();
  const bool ok = RunSteps();
  if (ok) {
    m_pDestManager->CommitTransaction();
  } else {
    m_pDestManager->AbortTransaction();
    // The abort has undone the objects these ids name. CImportExchange::Import hands over
    // non-empty lists even after a failure, so ids left here would be reported as webs or routes
    // that no longer exist.
    for (IdList& ids : m_listNewId) ids.clear();
    ShowExchangeTextInOutputPane(IDS_IMPORT_ROLLED_BACK);
  }
  m_dialogs.EndWaitCursor();
  if (ok) ShowExchangeTextInOutputPane(IDS_IMPORT_COMPLETED);
  // Only now, because the steps read their records through m_pSrcManager.
  DropSource();
  return ok;
}

// Runs the chosen steps in a fixed order and returns false at the first failure, on which Import
// aborts the transaction. Each part is governed by its own flag or list, so a mode that filled
// only the web list runs only the web step.
bool CImportWebManipulate::RunSteps() {
  if (m_bImportSection || m_bImportManHole || m_bImportRaitoSet || m_bImportCalc)
    ShowExchangeTextInOutputPane(IDS_PROJECT_DB_IMPORTING);
  if (m_bImportSection && !ImportPipeSectionDB()) return false;
  if (m_bImportManHole && !ImportManHoles()) return false;
  if (m_bImportRaitoSet && !ImportRaitoSets()) return false;
  if (m_bImportCalc) {
    // The ten calculation steps share one signature, so they are called through member pointers in
    // the order listed; a failure keeps the rest from running.
    for (bool (CImportWebManipulate::*step)() :
         {&CImportWebManipulate::ImportSvperareas, &CImportWebManipulate::ImportSvperpopulas,
          &CImportWebManipulate::ImportSvyokohamas, &CImportWebManipulate::ImportQrrationals,
          &CImportWebManipulate::ImportQrexperiments, &CImportWebManipulate::ImportQrmultis,
          &CImportWebManipulate::ImportQrlines, &CImportWebManipulate::ImportQrrivers,
          &CImportWebManipulate::ImportCombis, &CImportWebManipulate::ImportRurals}) {
      if (!(this->*step)()) return false;
    }
  }
  if (!m_listWebId.empty()) {
    ShowExchangeTextInOutputPane(IDS_WEB_IMPORTING);
    if (!ImportWebs(m_listWebId)) return false;
  }
  if (!m_listRouteArea.empty()) {
    ShowExchangeTextInOutputPane(IDS_ROUTES_APPENDING);
    const bool appended = AppendRoutes();
    // The rows were the worker's until the routes were appended.
    m_listRouteArea.clear();
    // The pointer list is emptied before the rows it points to are destroyed, and both before the
    // result is tested, so a failed append leaves no rows behind either.
    m_ownedRouteAreas.clear();
    if (!appended) return false;
  }
  if (m_lCalcSrcWebId != 0 && !m_listCalcDestWebId.empty()) {
    ShowExchangeTextInOutputPane(IDS_PARAMETERS_IMPORTING);
    if (!ImportCalculationParameters(m_lCalcSrcWebId, m_listCalcDestWebId)) return false;
  }
  return true;
}

}  // namespace dw::exchange
