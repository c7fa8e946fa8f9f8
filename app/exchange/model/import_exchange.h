#pragma once
// The project document's exchange port as the import and export workers serve it: Import Data
// builds an import worker on the document's store with the dialogs given here, runs it and hands
// back the webs and routes it created (also when it stopped after making some), from which the
// document decides what to refresh and what to report; Export Data runs the export worker with
// its own dialogs.
#include "app/document/exchange_ports.h"
#include "app/exchange/model/export_web.h"
#include "app/exchange/model/import_types.h"

namespace dw::exchange {

class CImportExchange : public doc::IWebExchange {
 public:
  // Without export dialogs the port offers the import only: Export writes nothing.
  explicit CImportExchange(IImportDialogs& dialogs, IExportWebDialogs* exportDialogs = nullptr)
      : m_dialogs(dialogs), m_exportDialogs(exportDialogs) {}
  // True when the file was written.
  bool Export(CObjectManager& store) override;
  bool Import(CObjectManager& store, IdList& createdWebs, IdList& appendedRoutes) override;

 private:
  IImportDialogs& m_dialogs;
  IExportWebDialogs* m_exportDialogs;
};

}  // namespace dw::exchange
