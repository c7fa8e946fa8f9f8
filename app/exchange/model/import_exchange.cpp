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
  if (!worker.Import()) return false;
  createdWebs = worker.GetNewIdList(CImportWebManipulate::kNewWeb);
  appendedRoutes = worker.GetNewIdList(CImportWebManipulate::kNewRoute);
  return true;
}

}  // namespace dw::exchange
