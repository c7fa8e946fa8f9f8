/*
 * Keeps an array of layout rows and runs the shared row code over it: loading, creating,
 * re-flowing, positioning and checking. The public operations first store the object manager they
 * are given, because the protected helpers work on that member. Those that change the store open a
 * Transaction, read the format file into the store, fetch the format record and pass its paper
 * frame with the rows to the row code. An early return aborts the transaction; reaching Commit()
 * keeps the changes. The update and check operations work on rows already in the array, so a load
 * or a creation has to come first.
 */
#include "drawing/page/profile_draw.h"

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "drawing/drawing_module.h"
#include "drawing/page/layout_engine.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"

// The operation's own transaction unless the caller owns one (m_nCallMode 1): committed by
// Commit(), aborted when the operation leaves without committing.
class CProfileDraw::Transaction {
 public:
  // With m_nCallMode 1 the member stays null, which turns begin, commit and abort into no-ops, so
  // the operations need no second path for a caller's transaction.
  Transaction(const CProfileDraw& owner, CObjectManager* store)
      : m_store(owner.m_nCallMode != 1 ? store : nullptr) {
    if (m_store) m_store->BeginTransaction();
  }
  ~Transaction() {
    if (m_store) m_store->AbortTransaction();
  }
  // A copy would end the same store transaction a second time.
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  // Clearing the pointer is what keeps the destructor from aborting after the commit. The result
  // is passed through so that an operation can end with "return transaction.Commit()".
  int Commit(int result = 1) {
    if (m_store) m_store->CommitTransaction();
    m_store = nullptr;
    return result;
  }

 private:
  CObjectManager* m_store;
};

// Carries the row code's reports to the owner's ErrOut. It holds a reference, so it must not
// outlive the CProfileDraw it was made for.
class CProfileDraw::Messages : public dw::drawing::LayoutMessages {
 public:
  explicit Messages(const CProfileDraw& owner) : m_owner(owner) {}
  void Report(uint32_t id) override { m_owner.ErrOut(id); }
  // The id is dropped here; c_str() selects the text overload of ErrOut, so the message has no
  // number.
  void ReportText(uint32_t, const std::wstring& text) override { m_owner.ErrOut(text.c_str()); }

 private:
  const CProfileDraw& m_owner;
};

CProfileDraw::~CProfileDraw() = default;

void CProfileDraw::ErrOut(uint32_t id) const {
  Show(dw::FormatW(L"ERR(%d):%ls", static_cast<int>(id), dw::drawing::LoadDrawingString(id).c_str()));
}

void CProfileDraw::ErrOut(const wchar_t* text) const { Show(L"ERR:" + std::wstring(text ? text : L"")); }

// The same m_nCallMode also governs the transactions: a caller that owns the transaction (1) gets
// its messages in a box, which waits for an answer.
void CProfileDraw::Show(const std::wstring& message) const {
  if (m_nCallMode == 0) {
    dw::IMessageOutput& pane = dw::GetMessageOutput();
    pane.Beep();
    pane.ShowMessage(message);
  } else {
    dw::GetUserInterface().MessageBox(message, L"", dw::MsgButtons::Ok, dw::MsgIcon::Information, dw::MsgResult::Ok);
  }
}

// Orders 30, 10, 20 end as rows 10, 20, 30 renumbered 1, 2, 3. Equal orders can swap: with 2a, 2b,
// 1 the exchange of 2a and 1 leaves 1, 2b, 2a. Every row pointer must be set.
void CProfileDraw::OrderSortLayout() {
  const size_t n = m_arLayoutDat.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (m_arLayoutDat[j]->GetOrder() < m_arLayoutDat[i]->GetOrder()) std::swap(m_arLayoutDat[i], m_arLayoutDat[j]);
  for (size_t i = 0; i < n; ++i) m_arLayoutDat[i]->SetOrder(static_cast<int32_t>(i + 1));
}

// The path comes from the project, under the key for the web's disposal type. Reading it replaces
// the format in the store, so callers run this inside their transaction and fetch the format
// record afterwards. It gives 0 without a message.
int CProfileDraw::LoadDrawForm(int32_t webId) {
  if (m_pObjectManager == nullptr) return 0;
  const CWeb* web = m_pObjectManager->GetWebObjectOriginal(webId);
  int32_t projectId = 0;
  if (web == nullptr || !m_pObjectManager->GetProjectId(projectId)) return 0;
  const CProject* project = m_pObjectManager->GetProjectObjectOriginal(projectId);
  if (project == nullptr) return 0;
  const std::wstring path = project->GetSubAttribute(dw::drawing::FormKeyOfDisposal(web->GetDisposalType()));
  return dw::drawing::ReplaceFormatFromFile(*m_pObjectManager, path) ? 1 : 0;
}

int CProfileDraw::GetAreaRouteIDList(int32_t webId, int32_t startRoute, int32_t endRoute, int dir,
                                     dw::IdList& routes) {
  dw::IdList gathered;
  // GatherAreaRoutes reports success as 0, the opposite of OrderRoutes below.
  if (dw::drawing::GatherAreaRoutes(*m_pObjectManager, webId, startRoute, endRoute, gathered) != 0) return 0;
  return dw::drawing::OrderRoutes(*m_pObjectManager, dir == 0 ? 0 : 1, gathered, routes) ? 1 : 0;
}

int CProfileDraw::CheckLinkSpan(int32_t startSpan, int32_t endSpan, int dir) {
  Messages messages(*this);
  return dw::drawing::CheckRowLink(*m_pObjectManager, static_cast<uint32_t>(startSpan),
                                   static_cast<uint32_t>(endSpan), dir, false, messages);
}

// The array is emptied before the store is tested, so a null store leaves no rows. A group whose
// id list cannot be read counts as success with an empty array. When a row fails with 103, the
// rows loaded before it stay in the array, not yet sorted.
int CProfileDraw::LoadProfileLayout(CObjectManager* store, int32_t groupId) {
  CProfileDrawRcOverride guard;
  m_pObjectManager = store;
  m_arLayoutDat.clear();
  dw::IdList ids;
  if (store == nullptr) return 0;
  if (store->GetProfilelayoutIdList(groupId, ids)) {
    for (int32_t id : ids) {
      const CProfilelayout* record = store->GetProfilelayoutObjectOriginal(id);
      if (record == nullptr) continue;
      // Tested before SetLayout, so that a row whose spans are gone is skipped and does not end
      // the load with 103.
      if (!dw::drawing::RowSpansInNetwork(*store, *record)) continue;
      auto row = std::make_unique<CProfileLayoutDat>();
      if (!row->SetLayout(store, record, true)) {
        ErrOut(103);
        return 0;
      }
      m_arLayoutDat.push_back(std::move(row));
    }
  }
  // Closes the gaps left by skipped rows: stored orders 1, 2, 4 become 1, 2, 3.
  OrderSortLayout();
  return 1;
}

// Runs the layout pass over areas, their ordered routes and the sorted spans of each route. The
// old rows are cleared at the start, so after a failure past that point the array is empty.
int CProfileDraw::CreateProfileLayout(CObjectManager* store, int32_t groupId, int dir) {
  CProfileDrawRcOverride guard;
  m_pObjectManager = store;
  if (store == nullptr) return 0;
  Transaction transaction(*this, store);
  m_arLayoutDat.clear();
  dw::IdList areas;
  if (!store->GetProfileareaIdList(groupId, areas) || areas.empty()) return 0;
  const CProfilearea* firstArea = store->GetProfileareaObjectOriginal(areas.front());
  // The web of the first area chooses the format for the whole group, even when later areas belong
  // to other webs.
  if (firstArea == nullptr || LoadDrawForm(firstArea->GetSubAttributeInt(L"pareawebid", 0)) == 0) return 0;
  const CDrawformdat* format = store->GetDrawformdatObjectOriginal();
  if (format == nullptr) {
    ErrOut(101);
    return 0;
  }
  dw::drawing::LayoutRows rows;
  dw::drawing::LayoutPass pass(*store, dw::drawing::PaperFrame::Of(*format), rows, static_cast<uint32_t>(groupId), dir,
                               0, 1, nullptr);
  for (int32_t areaId : areas) {
    const CProfilearea* area = store->GetProfileareaObjectOriginal(areaId);
    if (area == nullptr) continue;
    dw::IdList routes;
    if (!GetAreaRouteIDList(area->GetSubAttributeInt(L"pareawebid", 0), area->GetSubAttributeInt(L"pareastrouteid", 0),
                            area->GetSubAttributeInt(L"pareaendrouteid", 0), dir, routes))
      return 0;
    pass.BeginArea();
    for (int32_t routeId : routes) {
      dw::RecordPtrList<const CSpan> spans;
      if (!store->GetSortSpanInRoute(static_cast<uint32_t>(routeId), spans, dir != 0)) return 0;
      // BeginRoute needs the route's first span, so a route without spans is passed over.
      if (spans.empty()) continue;
      if (!pass.BeginRoute(*spans.front(), static_cast<uint32_t>(routeId), false)) return 0;
      for (const CSpan* span : spans)
        if (!pass.AddSpan(*span)) return 0;
    }
  }
  if (!pass.Finish()) return 0;
  // The rows are taken only when the whole layout succeeded.
  m_arLayoutDat = std::move(rows);
  return transaction.Commit();
}

// Works on the rows in the array; the group id is not used. An empty array is a success. An abort
// restores the store, but the sorting of the array is not undone.
int CProfileDraw::UpdateProfileLayout(CObjectManager* store, int32_t) {
  CProfileDrawRcOverride guard;
  m_pObjectManager = store;
  if (store == nullptr) return 0;
  Transaction transaction(*this, store);
  OrderSortLayout();
  if (m_arLayoutDat.empty()) return transaction.Commit();
  if (LoadDrawForm(static_cast<int32_t>(m_arLayoutDat.front()->GetWebID())) == 0) return 0;
  const CDrawformdat* format = store->GetDrawformdatObjectOriginal();
  if (format == nullptr) {
    ErrOut(101);
    return 0;
  }
  dw::drawing::ReflowOptions options;
  options.allRows = true;
  options.keepFixedDatum = false;
  options.report103 = false;
  options.reportMissingSpan = false;
  Messages messages(*this);
  if (!dw::drawing::ReflowRows(*store, dw::drawing::PaperFrame::Of(*format), m_arLayoutDat, options, messages))
    return 0;
  return transaction.Commit();
}

// Takes the rows in their present sequence, without the sorting that UpdateProfileLayout does. The
// first row that is set supplies the web for the format file; with no such row the call succeeds.
// A lastPage of 0 is handed on as it is.
int CProfileDraw::UpdateProfilePageLayout(CObjectManager* store, int32_t, int firstPage, int lastPage) {
  CProfileDrawRcOverride guard;
  m_pObjectManager = store;
  if (store == nullptr) return 0;
  Transaction transaction(*this, store);
  const CProfileLayoutDat* first = nullptr;
  for (const auto& row : m_arLayoutDat)
    if (row && first == nullptr) first = row.get();
  if (first == nullptr) return transaction.Commit();
  if (LoadDrawForm(static_cast<int32_t>(first->GetWebID())) == 0) return 0;
  const CDrawformdat* format = store->GetDrawformdatObjectOriginal();
  if (format == nullptr) {
    ErrOut(101);
    return 0;
  }
  Messages messages(*this);
  if (!dw::drawing::PositionPages(*store, dw::drawing::PaperFrame::Of(*format), m_arLayoutDat, firstPage, lastPage,
                                  false, false, messages))
    return 0;
  return transaction.Commit();
}

// Gives no result: findings reach the user through the messages, and the commit follows whatever
// the check found. The format read for the check is therefore kept in the store as well.
void CProfileDraw::CheckProfileLayout(CObjectManager* store, int firstPage, int lastPage) {
  CProfileDrawRcOverride guard;
  m_pObjectManager = store;
  if (store == nullptr) return;
  Transaction transaction(*this, store);
  if (m_arLayoutDat.empty()) {
    transaction.Commit();
    return;
  }
  if (LoadDrawForm(static_cast<int32_t>(m_arLayoutDat.front()->GetWebID())) == 0) return;
  const CDrawformdat* format = store->GetDrawformdatObjectOriginal();
  if (format == nullptr) {
    ErrOut(101);
    return;
  }
  Messages messages(*this);
  // The page range is settled here: first page 3 with last page 0 checks page 3 alone.
  dw::drawing::CheckPages(*store, dw::drawing::PaperFrame::Of(*format), m_arLayoutDat, firstPage,
                          lastPage == 0 ? firstPage : lastPage, false, false, messages);
  transaction.Commit();
}

// The format comes from the caller's path, not from the project. The route search and ordering
// serve as a test: their failure gives 0, while the ordered list itself goes no further. Until
// both succeed, the check array and *page keep their old contents; page may be null.
int CProfileDraw::CreateChkLayout(CObjectManager* store, int32_t, std::wstring path, int dir, int32_t webId,
                                  int32_t routeId, int, int* page) {
  CProfileDrawRcOverride guard;
  m_pObjectManager = store;
  if (store == nullptr) return 0;
  Transaction transaction(*this, store);
  const bool read = dw::drawing::ReplaceFormatFromFile(*store, path);
  if (!read || store->GetDrawformdatObjectOriginal() == nullptr) {
    ErrOut(101);
    return 0;
  }
  dw::IdList chain, ordered;
  if (dw::drawing::GatherCheckPath(*store, webId, routeId, chain) != 0) return 0;
  if (!dw::drawing::OrderRoutes(*store, dir == 0 ? 0 : 1, chain, ordered)) return 0;
  m_arChkLayoutDat.clear();
  if (page) *page = 0;
  return transaction.Commit();
}
