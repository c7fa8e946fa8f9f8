#pragma once
// The program's side of the import: its dialogs run modally over the main window, and the
// document's exchange port served by the import worker with them. The program's command lends
// ProgramWebExchange() to the document (CHxDoc::SetWebExchange) for Import Data.
#include "app/exchange/model/import_exchange.h"
#include "app/exchange/model/import_types.h"

class wxWindow;

namespace dw::exchange {

class CImportWindows : public IImportDialogs {
 public:
  // The dialogs' parent; null for the application's top window.
  explicit CImportWindows(wxWindow* parent = nullptr) : m_parent(parent) {}
  int32_t RunImportDlg(std::wstring& path) override;
  int32_t RunProjectDbDlg(CProjectDbFlags& flags) override;
  int32_t RunWebDlg(CObjectManager& source, CImportWebChoice& choice) override;
  int32_t RunRouteDlg(CObjectManager& dest, CObjectManager& source, CImportRouteChoice& choice) override;
  int32_t RunCalcParaDlg(CObjectManager& dest, CObjectManager& source, CImportCalcChoice& choice) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;

 private:
  wxWindow* Parent() const;
  wxWindow* m_parent;
};

// The program's exchange port: the import worker with the program's dialogs.
doc::IWebExchange& ProgramWebExchange();

}  // namespace dw::exchange
