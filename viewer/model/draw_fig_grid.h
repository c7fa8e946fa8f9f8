#pragma once
// The value-digits grid: the 28 value kinds of a network's drawing-figure record, each with its
// printed digits (0 to 10) and rounding; and the dialog's work around it (the network choice,
// which drops unsaved edits, and OK, which hands the copy to the store).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "keeper/store/object_manager.h"
#include "viewer/model/rv_grid.h"

class CDrawfig;

namespace dw::viewer {

enum : int { kFigColItem = 0, kFigColDigits, kFigColRounding, kFigColCount };
inline constexpr int kFigRows = 28;

class CDrawFigGrid : public CRvDlgGrid {
 public:
  CDrawFigGrid();
  ~CDrawFigGrid() override;
  // The record shown (a copy the grid owns); the grid is rebuilt for it when attached.
  void SetRecord(std::unique_ptr<CDrawfig> record) { m_record = std::move(record); }
  CDrawfig* Record() const { return m_record.get(); }
  std::unique_ptr<CDrawfig> TakeRecord() { return std::move(m_record); }

  void OnSetup() override;
  void Rebuild();
  bool RefreshCell(int col, long row, int32_t key) override;
  bool StoreInteger(int col, long row, int32_t value) override;
  bool AcceptPastedInteger(int col, long row, int32_t value) override;
  bool OnSpin(int col, long row, bool up) override;
  bool StoreListIndex(int col, long row, int32_t index) override;

 private:
  std::unique_ptr<CDrawfig> m_record;
};

class CRvDrawFigModel {
 public:
  using Warn = std::function<void(uint32_t textId)>;
  explicit CRvDrawFigModel(CObjectManager* store) : m_store(store) {}
  void SetWarn(Warn warn) { m_warn = std::move(warn); }
  // False means no dialog (1102 told when the networks cannot be listed; silent when the first
  // network has no drawing-figure record).
  bool Create();
  CDrawFigGrid& Grid() { return m_grid; }
  const std::vector<int32_t>& WebIds() const { return m_webs; }
  // Shows the network's record instead; edits of the one shown before are dropped.
  bool SelectNetwork(int index);
  // Hands the shown copy to the store.
  bool Ok();

 private:
  std::unique_ptr<CDrawfig> FirstRecord(int32_t webId) const;
  CObjectManager* m_store;
  std::vector<int32_t> m_webs;
  CDrawFigGrid m_grid;
  Warn m_warn;
};

}  // namespace dw::viewer
