// The viewer's layout dialog's work without its window: the group's rows, the page commands and OK.
#include "viewer/model/layout_dialog_model.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "base/app/user_interface.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "records/kinds/record_classes.h"
#include "records/kinds/span.h"
#include "viewer/model/layout_dialog_strings.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_strings.h"

namespace dw::viewer {

namespace {

std::wstring Real13(double v) {
  wchar_t buf[80];
  std::swprintf(buf, 80, L"%.*f", 13, v);
  return buf;
}

}  // namespace

// The row's web is not written. What ties the stored row to a web is its two span ids, and Ok
// checks beforehand that both lead to the row's own web.
dw::KeyValueArray RvLayoutAttributes(const CProfileLayoutDat& l) {
  return {
      CKeyValue(L"order", std::to_wstring(l.GetOrder())),
      CKeyValue(L"ploutpage", std::to_wstring(l.GetPage())),
      CKeyValue(L"ploutstspid", std::to_wstring(static_cast<int32_t>(l.GetSTSpanID()))),
      CKeyValue(L"ploutendspid", std::to_wstring(static_cast<int32_t>(l.GetEndSpanID()))),
      CKeyValue(L"ploutdir", std::to_wstring(static_cast<int32_t>(l.GetDir()))),
      CKeyValue(L"ploutsteps", std::to_wstring(static_cast<int32_t>(l.GetSteps()))),
      CKeyValue(L"ploutaddleng", Real13(l.GetAddDist())),
      CKeyValue(L"ploutstpos", Real13(l.GetStPosition())),
      CKeyValue(L"ploutdrawleng", Real13(l.GetLength())),
      CKeyValue(L"ploutendpos", Real13(l.GetEndPosition())),
      CKeyValue(L"ploutdlhi", Real13(l.GetDlhi())),
      CKeyValue(L"ploutdlfix", l.IsDlFix() ? L"1" : L"0"),
  };
}

// The default warning is a message box; SetWarn replaces it, and an empty function silences it
// because Tell tests before calling.
CRvDrawLayoutModel::CRvDrawLayoutModel() {
  m_warn = [](uint32_t id) {
    GetUserInterface().MessageBox(LoadRavidString(id), std::wstring(), MsgButtons::Ok, MsgIcon::Warning,
                                  MsgResult::Ok);
  };
}

// Defined here because the header only forward-declares CProfileDrawPage, and the unique_ptr needs
// the complete type to delete it.
CRvDrawLayoutModel::~CRvDrawLayoutModel() = default;

// Picks the group by the name the project holds as current, or the output group's name when that
// is empty, then loads it into the page and puts the grid on top. The other methods rely on the
// store, page and grid set here, so they may run only after this has returned true. A missing
// store or project id returns false without a message.
bool CRvDrawLayoutModel::Create(CObjectManager* store) {
  m_store = store;
  int32_t projectId = 0;
  if (!store || !store->GetProjectId(projectId)) return false;
  const CProject* project = store->GetProjectObjectOriginal();
  m_groupName = project ? project->GetSubAttribute(L"curparangname") : std::wstring();
  if (m_groupName.empty()) m_groupName = kOutputGroupName;
  dw::IdList groups;
  m_groupId = -1;
  if (store->GetProfilearangIdList(groups) && !groups.empty()) {
    for (int32_t id : groups) {
      const CProfilearang* g = store->GetProfilearangObjectOriginal(id);
      if (g && g->GetSubAttribute(L"parangname") == m_groupName) {
        m_groupId = id;
        break;
      }
    }
    // Groups exist but none bears the wanted name: this fails rather than adding another, since
    // groups are made only when the store has none.
    if (m_groupId < 0) {
      Tell(IDS_PLACEMENT_FAILED);
      return false;
    }
  } else {
    int32_t out = 0, check = 0;
    if (!store->CreateProfilearang({CKeyValue(L"parangname", kOutputGroupName)}, &out) ||
        !store->CreateProfilearang({CKeyValue(L"parangname", kCheckGroupName)}, &check)) {
      Tell(IDS_PLACEMENT_FAILED);
      return false;
    }
    m_groupId = out;
    // The project's current name may differ from that of the group just made, so the name is set
    // again to match m_groupId.
    m_groupName = kOutputGroupName;
  }
  m_page = std::make_unique<CProfileDrawPage>();
  m_page->SetCallApp(CProfileDrawPage::CALLAPP_VIEWER);
  m_page->SetSupportFile(m_support);
  if (!m_page->LoadProfileLayout(store, m_groupId)) return false;
  if (m_page->GetLayoutSize() > 0) m_page->CheckProfileLayout(store, 1, 1, 0);
  // The grid keeps a plain pointer to the page. The page is declared before the grid, so on
  // destruction the grid goes first.
  m_grid = std::make_unique<CDrawLayoutGrid>(store, m_page.get());
  // The grid gets a copy of the warning as it is now; a SetWarn on the model after Create does not
  // reach it.
  m_grid->SetWarn(m_warn);
  dw::IdList webs;
  // The list itself is not used; a failure to read it is told, but the dialog still opens.
  if (!store->GetWebIdList(webs)) Tell(IDS_WEB_DATA_FAILED);
  return true;
}

// The grid finds its layouts through plain pointers into the page, so the rows are loaded again
// after each page command.
void CRvDrawLayoutModel::Confirm() {
  m_page->CheckProfileLayout(m_store, m_firstPage, m_lastPage, 0);
  m_grid->ReloadRows();
}

void CRvDrawLayoutModel::PositionWithoutBreaks() {
  m_page->UpdateProfilePageLayout(m_store, m_groupId, m_firstPage, m_lastPage, 0);
  m_grid->ReloadRows();
}

void CRvDrawLayoutModel::PositionWithBreaks(int32_t noSplit) {
  m_page->UpdateProfileLayout(m_store, m_groupId, m_firstPage, m_lastPage, noSplit);
  m_grid->ReloadRows();
}

// The rows are reloaded even when the placement fails, so the grid shows whatever the page then
// holds.
bool CRvDrawLayoutModel::AutomaticPlacement(const _DRAWLAYOUTOPTION& options) {
  const bool laidOut = m_page->CreateProfileLayout(m_store, m_groupId, options) != 0;
  m_grid->ReloadRows();
  return laidOut;
}

// With rows showing webs 3 and 7 and areas for webs 3, 5 and 3, the question names web 3 alone,
// and once.
std::wstring CRvDrawLayoutModel::AppendQuestion(const std::vector<int32_t>& areaWebs) const {
  if (!m_page || m_page->GetLayoutSize() == 0) return {};
  std::vector<int32_t> shown;
  for (int i = 0; i < m_page->GetLayoutSize(); ++i)
    if (const CProfileLayoutDat* row = m_page->GetLayoutDat(i)) shown.push_back(static_cast<int32_t>(row->GetWebID()));
  std::vector<int32_t> named;
  std::wstring names;
  for (int32_t web : areaWebs) {
    if (std::find(named.begin(), named.end(), web) != named.end()) continue;
    named.push_back(web);
    const CPipeObject* record = m_store ? m_store->GetWebObjectOriginal(web) : nullptr;
    if (record == nullptr || std::find(shown.begin(), shown.end(), web) == shown.end()) continue;
    names += (names.empty() ? L"" : L", ") + record->GetSubAttribute(L"webname");
  }
  if (!names.empty()) return FormatRavidString(IDS_DLG_RANGE_APPEND_WEBS, names);
  // No area's web is shown yet, so the question gives the highest page number among the rows, at
  // least 1.
  int32_t pages = 1;
  for (int i = 0; i < m_page->GetLayoutSize(); ++i)
    if (const CProfileLayoutDat* row = m_page->GetLayoutDat(i)) pages = std::max<int32_t>(pages, row->GetPage());
  return FormatRavidString(IDS_DLG_RANGE_APPEND_PAGES, std::to_wstring(pages));
}

// Also 0 when the route names a web that has no record, so a result other than 0 stands for a web
// that exists.
uint32_t CRvDrawLayoutModel::WebOfSpan(uint32_t spanId) const {
  const CSpan* span = m_store->GetSpanObjectOriginal(static_cast<int32_t>(spanId));
  if (!span) return 0;
  const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  if (!route) return 0;
  return m_store->GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId())) ? route->GetWebId() : 0;
}

bool CRvDrawLayoutModel::CreateLayoutRecord(int32_t groupId, const dw::KeyValueArray& attributes) {
  int32_t id = 0;
  return m_store->CreateProfilelayout(groupId, attributes, &id);
}

bool CRvDrawLayoutModel::DeleteLayoutRecord(int32_t id) { return m_store->DeleteProfilelayoutObject(id); }

// Checks all rows before the store is touched, and stops at the first bad cell. The start span's
// test also refuses web 0, because WebOfSpan gives 0 for a broken chain and would otherwise match
// a row without a web. A row of web 4 whose end span lies in web 6 puts the cursor on its end
// route.
bool CRvDrawLayoutModel::Ok() {
  CDrawLayoutGrid& grid = *m_grid;
  for (long row = 0; row < grid.GetNumberRows(); ++row) {
    const CProfileLayoutDat* l = grid.LayoutOf(row);
    int col = -1;
    if (!l) col = 1;
    else if (l->GetPage() < 1) col = kLayoutColPage;
    else if (WebOfSpan(l->GetSTSpanID()) != l->GetWebID() || l->GetWebID() == 0) col = kLayoutColStartRoute;
    else if (WebOfSpan(l->GetEndSpanID()) != l->GetWebID()) col = kLayoutColEndRoute;
    if (col >= 0) {
      grid.ClearSelections();
      grid.GotoCell(col, row);
      return false;
    }
  }
  // The group's rows are replaced as one change: a failure leaves the stored rows as they were.
  m_store->BeginTransaction();
  // The ids are gathered before the first delete, so the loop does not walk a list that its own
  // deletes change.
  dw::IdList stored;
  m_store->GetProfilelayoutIdList(m_groupId, stored);
  for (int32_t id : stored) {
    if (!DeleteLayoutRecord(id)) {
      // The abort comes before the message, so the transaction is no longer open while the user
      // reads the warning.
      m_store->AbortTransaction();
      Tell(IDS_LAYOUT_REMOVE_FAILED);
      return false;
    }
  }
  // Rows are written in the page's own sequence, which need not be the grid's; the order attribute
  // carries each row's place.
  for (int i = 0; i < m_page->GetLayoutSize(); ++i) {
    if (!CreateLayoutRecord(m_groupId, RvLayoutAttributes(*m_page->GetLayoutDat(i)))) {
      m_store->AbortTransaction();
      Tell(IDS_LAYOUT_CREATE_FAILED);
      return false;
    }
  }
  m_store->CommitTransaction();
  return true;
}

}  // namespace dw::viewer
