#pragma once
// CProfileDraw: the older, smaller layout class of the library. It holds a row array and offers
// loading, automatic layout (direction only, no conditions), re-flow of every row, position
// update, check and the route search of the check layout, over the same row code as the page
// (layout_engine.h). No program uses it; it stays part of the library's interface.
//
// Store transactions: unless m_nCallMode is 1, CreateProfileLayout, UpdateProfileLayout,
// UpdateProfilePageLayout, CheckProfileLayout and CreateChkLayout open a transaction of their
// own, commit it when they succeed and abort it when they fail (so a failed call leaves the
// store as it was). With m_nCallMode 1 the caller owns the transaction.
//
// Messages: "ERR(%d):%s" by id, "ERR:%s" for a formatted text (104, 106, 107, 108); with
// m_nCallMode 0 to the message pane after a beep, otherwise in a message box.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"
#include "drawing/entities/layout_dat.h"
#include "keeper/store/store_types.h"

class CObjectManager;

class CProfileDraw : public dw::CObject {
 public:
  CProfileDraw() = default;
  ~CProfileDraw() override;
  CProfileDraw(const CProfileDraw&) = delete;
  CProfileDraw& operator=(const CProfileDraw&) = delete;

  // Replaces the rows by the group's stored rows (a row whose span is gone is dropped); 0 with
  // 103 when a row cannot be resolved.
  int LoadProfileLayout(CObjectManager* store, int32_t groupId);
  // Lays out every span of every route of the group's areas in the direction; 0 with 101 when
  // the store holds no format record, silently for the other failures.
  int CreateProfileLayout(CObjectManager* store, int32_t groupId, int dir);
  // Re-flows every row with page breaks from page 1.
  int UpdateProfileLayout(CObjectManager* store, int32_t groupId);
  // Positions of the rows of each page (last page 0: the first page alone).
  int UpdateProfilePageLayout(CObjectManager* store, int32_t groupId, int firstPage, int lastPage);
  // Checks every page of the range (last page 0: the first alone), going on after a page
  // beyond the paper.
  void CheckProfileLayout(CObjectManager* store, int firstPage, int lastPage);
  // Reads the format file and finds the route path as the page does, but builds no row: the
  // check array is emptied and *page is 0.
  int CreateChkLayout(CObjectManager* store, int32_t groupId, std::wstring path, int dir, int32_t webId,
                      int32_t routeId, int unused, int* page);

  int GetLayoutSize() const { return static_cast<int>(m_arLayoutDat.size()); }
  CProfileLayoutDat* GetLayoutDat(int index) const {
    return index >= 0 && index < GetLayoutSize() ? m_arLayoutDat[static_cast<size_t>(index)].get() : nullptr;
  }
  int GetChkLayoutSize() const { return static_cast<int>(m_arChkLayoutDat.size()); }

  int m_nCallMode = 0;
  CObjectManager* m_pObjectManager = nullptr;
  std::vector<std::unique_ptr<CProfileLayoutDat>> m_arLayoutDat;
  std::vector<std::unique_ptr<CProfileLayoutDat>> m_arChkLayoutDat;

 protected:
  void ErrOut(uint32_t id) const;
  void ErrOut(const wchar_t* text) const;
  // Exchange sort by order (equal orders may change places), then orders 1..n.
  void OrderSortLayout();
  // Reads the format file of the web's disposal type, as stored, into the store; no conversion.
  int LoadDrawForm(int32_t webId);
  // The area's routes ordered for drawing; 0 without a message.
  int GetAreaRouteIDList(int32_t webId, int32_t startRoute, int32_t endRoute, int dir, dw::IdList& routes);
  // The connection test; a missing span gives 0 without a message.
  int CheckLinkSpan(int32_t startSpan, int32_t endSpan, int dir);

 private:
  void Show(const std::wstring& message) const;
  class Transaction;
  class Messages;
};
