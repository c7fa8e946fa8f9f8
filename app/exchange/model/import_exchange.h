#pragma once
// The project document's exchange port as the import worker serves it: Import Data builds a
// worker on the document's store with the dialogs given here, runs it and hands back the webs
// and routes it created, from which the document decides what to refresh.
#include "app/document/exchange_ports.h"
#include "app/exchange/model/import_types.h"

namespace dw::exchange {

class CImportExchange : public doc::IWebExchange {
 public:
  explicit CImportExchange(IImportDialogs& dialogs) : m_dialogs(dialogs) {}
  // Web export is a worker of its own with its own dialog; this port offers the import only
  // and writes nothing here.
  bool Export(CObjectManager& store) override;
  bool Import(CObjectManager& store, IdList& createdWebs, IdList& appendedRoutes) override;

 private:
  IImportDialogs& m_dialogs;
};

}  // namespace dw::exchange
