#pragma once
// The program's side of the import and export: their dialogs run modally over the main window,
// and the document's exchange port served by the import and export workers with them. The
// program's commands lend ProgramWebExchange() to the document (CDocFiles::SetWebExchange) for
// Import Data and Export Data.
#include <cstdint>
#include <string>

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

// The program's exchange port: the import and export workers with the program's dialogs.
doc::IWebExchange& ProgramWebExchange();

// Clone Web on the store with the program's copy dialog (872): 0 done, 1 cancelled, -1 failed.
int32_t ProgramCloneWeb(CObjectManager& store);
// The conversion-set dialog (809) over the setting file: true for OK with the set number and the
// record order.
bool ProgramChooseConversionSet(const std::wstring& settingFile, int32_t& setNumber, int32_t& order);
// The data-list dialog (810) on the options; true for OK with the options checked.
bool ProgramEditDataListOptions(doc::CDataListOptions& options);

}  // namespace dw::exchange
