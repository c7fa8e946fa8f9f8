#pragma once
// What the document's smaller outputs and edits take from the windows around it: the web export
// and import workers, the Graphic Data dialog, the data-list dialog and the analysis workbook's
// file dialog. The windows report their own failures; tests script them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "keeper/store/store_types.h"

class CObjectManager;
class CHxSpdxfin;

namespace dw::doc {

class IWebExchange {
 public:
  virtual ~IWebExchange() = default;
  // Web choice, save dialog and writing; false when nothing was written.
  virtual bool Export(CObjectManager& store) = 0;
  // The webs it created and the routes it appended to existing webs, also when it stopped after
  // making some (they stay in the store); false when it stopped.
  virtual bool Import(CObjectManager& store, IdList& createdWebs, IdList& appendedRoutes) = 0;
};

// The ticks of "Output data list": one per object kind of the writer, then the two options.
struct CDataListOptions {
  enum Item : int {
    Route, Span, Calc, Node, Area, Parameter, Glchange, Inters, Lateral, Areainq, Fixinq, Mountinq, Outq, Areaoutq,
    Ratioset, DrawLayout, SheetLayout, VolcLayout, Dltext, Pipedat, Mholedat, Spdxfin, ItemCount
  };
  std::array<bool, ItemCount> items{};
  bool eachRoute = false;
  bool header = true;  // "Output field name" starts ticked
  std::wstring file;
  bool AnyItem() const;
};
// The dialog's OK rule: 2407 without a file name, 2408 without an object item (the two options
// don't count); otherwise 0 and the name with ".csv" in place of any other extension.
uint32_t CheckDataListOptions(CDataListOptions& options);

class IDocOutputDialogs {
 public:
  virtual ~IDocOutputDialogs() = default;
  // Graphic Data (870) on copies of the items; the dialog's edits are merged back into items
  // however it ends (ids 0 of the list dropped, stored ids overwritten, new rows appended).
  // True for OK.
  virtual bool EditGraphicData(CObjectManager& store, std::vector<std::unique_ptr<CHxSpdxfin>>& items) = 0;
  // Output data list (810): true for OK with options checked by CheckDataListOptions.
  virtual bool EditDataListOptions(CDataListOptions& options) = 0;
  // The target workbook of the analysis tool (save dialog, ".xls"): empty for Cancel.
  virtual std::wstring AskAnalysisWorkbook(const std::wstring& filter) = 0;
};

}  // namespace dw::doc
