// The document's exchange port as the import and export workers serve it.
#include "app/exchange/model/import_exchange.h"

#include "app/exchange/model/import_manipulate.h"

namespace dw::exchange {

bool CImportExchange::Export(CObjectManager& store) {
  if (m_exportDialogs == nullptr) return false;
  CExportWebManipulate worker(&store, *m_exportDialogs);
  worker.Export();
  return worker.LastOutcome() == CExportWebManipulate::kWritten;
}

bool CImportExchange::Import(CObjectManager& store, IdList& createdWebs, IdList& appendedRoutes) {
  CImportWebManipulate worker(&store, m_dialogs);
  const bool imported = worker.Import();
  const IdList& webs = worker.GetNewIdList(CImportWebManipulate::kNewWeb);
  const IdList& routes = worker.GetNewIdList(CImportWebManipulate::kNewRoute);
  // Also after a stop that made webs or routes: they stay, and the document reports them. A stop
  // before anything was made leaves the caller's lists alone.
  if (imported || !webs.empty() || !routes.empty()) {
    createdWebs = webs;
    appendedRoutes = routes;
  }
  return imported;
}

}  // namespace dw::exchange
