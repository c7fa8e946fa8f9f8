#pragma once
// CRatiosetGrid: the grid of the coefficient-set view, one row per coefficient set of the
// project (the stored record is the row's object). Sets are referred to by their number
// ("rtnumber") from area sets, inflow area sets and the flow-calculation methods, so the grid
// issues numbers itself (always the lowest free one), closes the gap a deleted set leaves in
// the numbers of the later sets and, when the user agrees, in the area sets, and refuses to
// delete a set that something refers to. Whole rows copied and pasted become new sets.
//
// The references are counted once and kept until the store may have changed: the grid's own
// edits and every change the view hears of (hints, becoming active) drop the count, so the
// Delete Row state, asked on every command update, answers from the count.
#include <cstdint>
#include <map>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/shell/model/grid_column_setting.h"
#include "entities/method/hx_sewage.h"

class CObjectManager;
class CRaitoSet;

namespace dw {

namespace doc {
class CHxDoc;
}

inline constexpr int32_t kGridRatioset = 2609;
inline constexpr int kHxCmdAddRow = 33321;
// The default column table of the coefficient-set view (all ten columns shown).
std::vector<shell::_COLATTRIBUTE> RatiosetDefaultColumnTable();
void RegisterRatiosetColumnTable();

class CRatiosetGrid : public CZunGridX {
 public:
  CRatiosetGrid();
  // The document (the store, creating and deleting sets) and the sender of its hints; set
  // before setup.
  void SetDocument(doc::CHxDoc* doc, const void* sender) {
    m_doc = doc;
    m_sender = sender;
  }
  // The column setting of the view (2609); without one the default table.
  void SetColumnSetting(const shell::CGridColumnSetting* setting) { m_setting = setting; }
  const CHxRatioset& GetTemplateSet() const { return m_template; }
  bool GetLinkageFlag() const { return m_linkage; }

  bool HasSetNumber(int number);
  // 1: some object refers to the number; else 2: some refers to a higher one; else 0.
  int GetNumberUsage(int number);
  // The store may have changed: the references are counted again when next asked.
  void InvalidateNumberUsage() { m_usageValid = false; }
  // How often the references were counted (the tests and the benchmark read it).
  int GetUsageCountRuns() const { return m_usageRuns; }

  void OnSetup() override;
  bool IsRowProcessable(long row) override;
  void OnUpdateEditCut(HxCmdState* state) override;
  void OnEditPaste() override;
  // The Add Row command's text by what shows it; the enabled state is left as it is.
  void OnUpdateAppendRow(HxCmdState* state);
  // Add Row (33321) and Insert Row (32861) of the view both add a set at the end.
  bool RouteCommand(int commandId, HxCmdState* state) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  bool CanDeleteRow(int col, long row) override;
  int DeleteRowObject(long row) override;
  void OnRowDeleted(int col, long row) override;
  long GetRowObjectId(long row) override;
  long GetObjectIdOfParam(CUGCell::Param param) override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  bool SetObjectOrder(long row, CUGCell::Param object, int order) override;

 private:
  CRaitoSet* RowSet(long row) const { return reinterpret_cast<CRaitoSet*>(GetRowObject(row)); }
  int HeadingOf(int col) const;
  int LowestFreeNumber() const;
  CObjectManager* Store() const;
  void CountReferences();
  bool Refuse(bool interactive);

  doc::CHxDoc* m_doc = nullptr;
  const void* m_sender = nullptr;
  const shell::CGridColumnSetting* m_setting = nullptr;
  CHxRatioset m_template;
  CHxRatioset m_work;
  int m_numberCol = -1;
  bool m_linkage = true;
  // The references: how many objects refer to each number.
  std::map<int32_t, int> m_references;
  bool m_usageValid = false;
  int m_usageRuns = 0;
};

}  // namespace dw
