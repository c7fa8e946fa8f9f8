#pragma once
// The layout dialog's work without its window: finding (or making) the current layout group,
// loading its rows into a drawing page and the page-layout grid, the page-layout commands on a
// page range, and OK, which checks every row and replaces the group's stored layouts in one
// store transaction.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keeper/store/object_manager.h"
#include "viewer/model/draw_layout_grid.h"

class CProfileDrawPage;
struct _DRAWLAYOUTOPTION;

namespace dw::viewer {

class CRvDrawLayoutModel {
 public:
  using Warn = std::function<void(uint32_t textId)>;
  CRvDrawLayoutModel();
  ~CRvDrawLayoutModel();

  void SetWarn(Warn warn) { m_warn = std::move(warn); }
  // The support folder the page finds the networks' formats beside (set before Create).
  void SetSupportFolder(const std::wstring& folder) { m_support = folder; }
  // False means the dialog is not shown (1042 told when the group is not there or cannot be made).
  bool Create(CObjectManager* store);
  CDrawLayoutGrid& Grid() { return *m_grid; }
  CProfileDrawPage& Page() { return *m_page; }
  int32_t GroupId() const { return m_groupId; }
  const std::wstring& GroupName() const { return m_groupName; }

  int32_t m_firstPage = 1;
  int32_t m_lastPage = 1;

  // The buttons; each rebuilds the grid's rows afterwards.
  void Confirm();
  void PositionWithoutBreaks();
  void PositionWithBreaks(int32_t noSplit);
  // True when the layout was made.
  bool AutomaticPlacement(const _DRAWLAYOUTOPTION& options);
  // The question asked before an automatic placement appends rows to a group laid out already
  // (Yes appends, No replaces the rows, Cancel lays nothing out): the webs of `areaWebs` (the
  // placement's areas) that the rows show already, else the group's page count. Empty when the
  // group has no rows.
  std::wstring AppendQuestion(const std::vector<int32_t>& areaWebs) const;

  // OK: false keeps the dialog open (the cursor on the failing cell, or 1104/1105 told with the
  // store unchanged).
  bool Ok();

 protected:
  // The store's create and delete of page-layout records, apart so that a failing store can be
  // tried.
  virtual bool CreateLayoutRecord(int32_t groupId, const dw::KeyValueArray& attributes);
  virtual bool DeleteLayoutRecord(int32_t id);

 private:
  void Tell(uint32_t id) const {
    if (m_warn) m_warn(id);
  }
  // The network a span belongs to through its route, 0 when either is missing.
  uint32_t WebOfSpan(uint32_t spanId) const;

  CObjectManager* m_store = nullptr;
  int32_t m_groupId = -1;
  std::wstring m_groupName;
  std::wstring m_support;
  std::unique_ptr<CProfileDrawPage> m_page;
  std::unique_ptr<CDrawLayoutGrid> m_grid;
  Warn m_warn;
};

// The attributes of one stored page-layout row ("%.*f" with 13 decimals for the reals).
dw::KeyValueArray RvLayoutAttributes(const CProfileLayoutDat& layout);

}  // namespace dw::viewer
