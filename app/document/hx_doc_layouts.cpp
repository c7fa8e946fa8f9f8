// Layout groups: the named page layouts of the longitudinal section. A group is a
// "profilearang" record; its rows are "profilelayout" records whose extra integer names the
// group. "OUTPROFILE" (the default output layout) and "CHKPROFILE" (the check layout, rebuilt
// from the current route and never listed to the person) come into being on first use, so an
// old or new project gains them without a conversion step. The project names its current
// output group in "curparangname".
#include <algorithm>
#include <cwchar>
#include <map>
#include <memory>

#include "app/document/doc_strings.h"
#include "app/document/doc_layouts.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

constexpr const wchar_t* kOutputGroup = L"OUTPROFILE";
constexpr const wchar_t* kCheckGroup = L"CHKPROFILE";
constexpr int32_t kRealDigits = 13;

// The twelve keys of a row, in the order they are written.
constexpr const wchar_t* kRowKeys[] = {L"order",        L"ploutpage",     L"ploutstspid", L"ploutendspid",
                                       L"ploutdir",     L"ploutsteps",    L"ploutaddleng", L"ploutstpos",
                                       L"ploutdrawleng", L"ploutendpos",  L"ploutdlhi",    L"ploutdlfix"};

// Turns a missing record into id 0, which the group and row methods here use to mean "none" or
// "failed".
int32_t LayoutRecordId(const CPipeObject* record) { return record != nullptr ? ObjectIdOf(*record) : 0; }

// A new group record, or null. A store that refuses the creation (no defaults for the kind)
// still keeps a record without attributes under the id it issued: a nameless group that every
// later lookup would add to. It goes again here.
CProfilearang* CreateGroupRecord(CObjectManager& store, const wchar_t* name) {
  CProfilearang* group = store.CreateProfilearang(KeyValueArray{CKeyValue(L"parangname", name)});
  if (group == nullptr) {
    const int32_t stray = store.GetCurrentObjectId();
    if (store.GetProfilearangObjectOriginal(stray) != nullptr) store.DeleteProfilearangObject(stray);
  }
  return group;
}

// The row's keys as a new record takes them: integers as decimal text, reals with 13 decimals.
KeyValueArray LayoutRowValues(const CProfileLayoutDat& row, int32_t order, bool withFix) {
  // Eleven values are always filled, and the twelfth, the fix flag, is appended only on request.
  // SaveProfileLayout asks for it; the check layout does not, so its rows are created without that
  // key. The order is a parameter because the check layout numbers its rows afresh, while a saved
  // page keeps the order each row carries.
  KeyValueArray values(11);
  values[0].SetInt(L"order", order);
  values[1].SetInt(L"ploutpage", row.GetPage());
  values[2].SetInt(L"ploutstspid", static_cast<int32_t>(row.GetSTSpanID()));
  values[3].SetInt(L"ploutendspid", static_cast<int32_t>(row.GetEndSpanID()));
  values[4].SetInt(L"ploutdir", static_cast<int32_t>(row.GetDir()));
  values[5].SetInt(L"ploutsteps", static_cast<int32_t>(row.GetSteps()));
  values[6].SetDbl(L"ploutaddleng", row.GetAddDist(), kRealDigits);
  values[7].SetDbl(L"ploutstpos", row.GetStPosition(), kRealDigits);
  values[8].SetDbl(L"ploutdrawleng", row.GetLength(), kRealDigits);
  values[9].SetDbl(L"ploutendpos", row.GetEndPosition(), kRealDigits);
  values[10].SetDbl(L"ploutdlhi", row.GetDlhi(), kRealDigits);
  if (withFix) {
    values.emplace_back();
    values.back().SetInt(L"ploutdlfix", row.IsDlFix() ? 1 : 0);
  }
  return values;
}

}  // namespace

// ---- groups ----

int32_t CDocLayouts::CreateLayoutGroup(const std::wstring& name) {
  if (m_pObjectManager == nullptr) return 0;
  return LayoutRecordId(CreateGroupRecord(*m_pObjectManager, name.c_str()));
}

// Gives the stored groups and creates the output or check group if its name is missing, so even a
// plain lookup can add records to the store. Groups created here come after the stored ones. When
// a creation fails the result is false, and the list may already hold some groups.
bool CDocLayouts::GetParangList(std::vector<CProfilearang*>& groups) {
  groups.clear();
  if (m_pObjectManager == nullptr) return false;
  RecordPtrList<CProfilearang> stored;
  m_pObjectManager->GetProfilearangObjectListAll(stored);
  bool output = false;
  bool check = false;
  for (CProfilearang* group : stored) {
    const std::wstring name = group->GetSubAttribute(L"parangname");
    output = output || name == kOutputGroup;
    check = check || name == kCheckGroup;
    groups.push_back(group);
  }
  for (const auto& [present, name] : {std::pair{output, kOutputGroup}, std::pair{check, kCheckGroup}}) {
    if (present) continue;
    CProfilearang* created = CreateGroupRecord(*m_pObjectManager, name);
    if (created == nullptr) return false;
    groups.push_back(created);
  }
  return !groups.empty();
}

// Goes through GetParangList, so asking for either of the two built-in names creates its group
// when it does not exist yet. If several groups share a name, the first in the list wins.
int32_t CDocLayouts::FindParangId(const std::wstring& name) {
  std::vector<CProfilearang*> groups;
  if (!GetParangList(groups)) return 0;
  for (const CProfilearang* group : groups)
    if (group->GetSubAttribute(L"parangname") == name) return LayoutRecordId(group);
  return 0;
}

// Reads the name only and does not check that a group with it exists; GetCurrentParangId does
// that. A project without the attribute, or no project at all, counts as using the default output
// group.
std::wstring CDocLayouts::GetCurrentParangName() const {
  const CProject* project = m_pObjectManager != nullptr ? m_pObjectManager->GetProjectObjectOriginal() : nullptr;
  std::wstring name = project != nullptr ? project->GetSubAttribute(L"curparangname") : std::wstring();
  return name.empty() ? std::wstring(kOutputGroup) : name;
}

int32_t CDocLayouts::GetCurrentParangId() {
  std::wstring name = GetCurrentParangName();
  // The name in the project may belong to a group that has since been renamed or deleted. In that
  // case the lookup is repeated with the default output group.
  int32_t id = FindParangId(name);
  if (id == 0) {
    name = kOutputGroup;
    id = FindParangId(name);
  }
  if (id == 0) {
    id = CreateLayoutGroup(kOutputGroup);
    // Without a store CreateLayoutGroup gives 0 and the method leaves here, which is why the lines
    // below may use the store pointer unchecked.
    if (id == 0 || CreateLayoutGroup(kCheckGroup) == 0) return 0;
  }
  // The name that was really found is written back, so a project that named no group, or one that
  // is gone, names the default output group from now on.
  if (CProject* project = m_pObjectManager->GetProjectObjectOriginal())
    project->WriteSubAttribute(L"curparangname", name);
  return id;
}

// Collects the rows whose extra integer equals the group's id, in store order. False also means
// that the group has no rows, so callers for which an empty group is normal ignore the result and
// use the list.
bool CDocLayouts::GetProfileLayoutList(int32_t groupId, std::vector<CProfilelayout*>& rows) const {
  rows.clear();
  if (m_pObjectManager == nullptr) return false;
  std::vector<CProfilelayout*> all;
  m_pObjectManager->GetProfilelayoutObjectAll(all);
  for (CProfilelayout* row : all)
    if (static_cast<int32_t>(row->GetRangeId()) == groupId) rows.push_back(row);
  return !rows.empty();
}

// ---- pages and rows ----

CProfileDrawPage& CDocLayouts::GetOutputPage() {
  // The page is made on first use and then kept, so later calls return the same object with
  // whatever was loaded into it last.
  if (m_outputPage == nullptr) m_outputPage = std::make_shared<CProfileDrawPage>();
  return *m_outputPage;
}

CProfileDrawPage& CDocLayouts::GetCheckPage() {
  if (m_checkPage == nullptr) m_checkPage = std::make_shared<CProfileDrawPage>();
  return *m_checkPage;
}

int32_t CDocLayouts::LoadProfileLayout() {
  if (m_pObjectManager == nullptr) return 0;
  CProfileDrawPage& page = GetOutputPage();
  // The two overloads return different things: the one called here gives the group's id or 0,
  // while this one gives the number of rows on the output page.
  return LoadProfileLayout(page) != 0 ? page.GetLayoutSize() : 0;
}

int32_t CDocLayouts::LoadProfileLayout(CProfileDrawPage& page) {
  const int32_t id = GetCurrentParangId();
  if (id == 0) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return 0;
  }
  return page.LoadProfileLayout(m_pObjectManager.get(), id) != 0 ? id : 0;
}

// Adds the page's rows to the group as new records and leaves rows already stored there alone, so
// a caller who wants to replace them must delete them first. A failure returns at once and the
// rows created before it stay.
bool CDocLayouts::SaveProfileLayout(CProfileDrawPage& page, int32_t groupId, IProgress* progress, int32_t position) {
  if (m_pObjectManager == nullptr) return false;
  for (int i = 0; i < page.GetLayoutSize(); ++i) {
    const CProfileLayoutDat* row = page.GetLayoutDat(i);
    if (row == nullptr) return false;
    if (m_pObjectManager->CreateProfilelayout(groupId, LayoutRowValues(*row, row->GetOrder(), true)) == nullptr)
      return false;
    if (progress != nullptr) {
      // The position counts on from the caller's start: with position 10 and three rows the bar is
      // set to 11, 12 and 13.
      progress->SetPos(position + i + 1);
      progress->PeekAndPump();
    }
  }
  return true;
}

int32_t CDocLayouts::CopyLayoutRow(const CProfilelayout& row, int32_t groupId) {
  if (m_pObjectManager == nullptr) return 0;
  KeyValueArray values;
  // The attributes are copied as text, so reals keep the digits they were stored with instead of
  // being read and formatted again.
  for (const wchar_t* key : kRowKeys) values.emplace_back(key, row.GetSubAttribute(key));
  // A group id of 0 means the copy goes into the same group as the row it was made from.
  const int32_t group = groupId != 0 ? groupId : static_cast<int32_t>(row.GetRangeId());
  return LayoutRecordId(m_pObjectManager->CreateProfilelayout(group, values));
}

void CDocLayouts::DeleteLayoutGroups(const IdList& groupIds) {
  if (m_pObjectManager == nullptr) return;
  // Areas and rows are found through the group's id, so they go before the group record; otherwise
  // they would stay behind under an id that no longer names a group.
  for (const int32_t group : groupIds) {
    IdList areas;
    m_pObjectManager->GetProfileareaIdList(group, areas);
    for (const int32_t id : areas) m_pObjectManager->DeleteProfileareaObject(id);
    IdList rows;
    m_pObjectManager->GetProfilelayoutIdList(group, rows);
    for (const int32_t id : rows) m_pObjectManager->DeleteProfilelayoutObject(id);
    m_pObjectManager->DeleteProfilearangObject(group);
  }
  SetModifiedFlag();
}

// Uses the current web and the route recorded on it as current. Without such a web the route is 0,
// and the other overload then reports the failure.
bool CDocLayouts::CreateDefaultProfileLayout() {
  const CWeb* web = m_pObjectManager != nullptr ? m_pObjectManager->GetWebObjectOriginal(m_curWebId) : nullptr;
  return CreateDefaultProfileLayout(m_curWebId, web != nullptr ? web->GetSubAttributeInt(L"webcurrentrouteid", 0) : 0);
}

bool CDocLayouts::CreateDefaultProfileLayout(int32_t webId, int32_t routeId) {
  const std::wstring confirmation = m_settings.GetSupportPath(L"Longitudinal format File for Confirmation");
  // FindParangId normally creates the check group itself, so the creation after it is only a
  // second attempt. With no store both give 0, and the missing web just below ends the method with
  // the message.
  int32_t group = FindParangId(kCheckGroup);
  if (group == 0) group = CreateLayoutGroup(kCheckGroup);
  const CWeb* web = m_pObjectManager != nullptr ? m_pObjectManager->GetWebObjectOriginal(webId) : nullptr;
  if (web == nullptr) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return false;
  }
  const CRoute* route = m_pObjectManager->GetRouteObjectOriginal(routeId);
  // A route that does not exist or belongs to another web is not an error: the layout is built
  // with route 0 instead. The id is corrected before it is remembered and passed on, so both uses
  // see the same value.
  if (route == nullptr || static_cast<int32_t>(route->GetWebId()) != webId) routeId = 0;
  m_checkWebId = webId;
  m_checkRouteId = routeId;

  CProfileDrawPage& page = GetCheckPage();
  if (m_settings.IsSlaveMode()) page.set_slave();
  // The page replaces the store's format by the confirmation format and promises nothing on a
  // failure: the store goes back to what it was.
  int shown = 1;
  m_pObjectManager->BeginTransaction();
  if (page.CreateChkLayout(m_pObjectManager.get(), group, confirmation, CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM,
                           webId, routeId, 3, &shown) == 0) {
    m_pObjectManager->AbortTransaction();
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return false;
  }
  m_pObjectManager->CommitTransaction();

  // The former check rows are removed only now, after the new layout has been built and committed,
  // so a layout that could not be built leaves them in place. The deletion must come before the
  // loop that creates the new rows, since that loop would otherwise add to the old ones.
  IdList rows;
  m_pObjectManager->GetProfilelayoutIdList(group, rows);
  for (const int32_t id : rows) {
    if (!m_pObjectManager->DeleteProfilelayoutObject(id)) {
      ShowMessageId(IDS_PLACEMENT_FAILED);
      return false;
    }
  }
  for (int i = 0; i < page.GetLayoutSize(); ++i) {
    const CProfileLayoutDat* row = page.GetLayoutDat(i);
    // The group comes from the row itself and not from the local variable. The order is the row's
    // place on the page counted from 1, so the first row gets 1 whatever order it carried.
    if (row == nullptr ||
        m_pObjectManager->CreateProfilelayout(static_cast<int32_t>(row->GetPlRangeID()),
                                              LayoutRowValues(*row, i + 1, false)) == nullptr) {
      ShowMessageId(IDS_PLACEMENT_FAILED);
      return false;
    }
  }
  // Remembered only after the rows are all stored; on the failure paths above, the previous page
  // number stays.
  m_checkPageNo = shown;
  return true;
}

// Gives the highest page number among the current group's rows, not the number of rows: rows on
// pages 1, 1 and 4 give 4. An empty group gives 0, and -1 means that no group could be found or
// made. If a row can't be read, the message is shown and the highest page seen so far is returned.
int32_t CDocLayouts::GetLayoutPageCount() {
  const int32_t group = GetCurrentParangId();
  if (group == 0) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return -1;
  }
  IdList rows;
  m_pObjectManager->GetProfilelayoutIdList(group, rows);
  int32_t highest = 0;
  for (const int32_t id : rows) {
    const std::unique_ptr<CProfilelayout> row = m_pObjectManager->GetProfilelayoutObject(id);
    if (row == nullptr) {
      ShowMessageId(IDS_PLACEMENT_FAILED);
      break;
    }
    highest = std::max(highest, row->GetSubAttributeInt(L"ploutpage", 0));
  }
  return highest;
}

// Lists the web of each row on the given page; a page of 0 or below takes the rows of all pages. A
// web appears once per row that leads to it, so three rows on web 5 give 5 three times, and a
// caller who needs distinct webs must remove the repeats.
bool CDocLayouts::GetLayoutWebList(IdList& webs, int32_t page) {
  webs.clear();
  std::vector<CProfilelayout*> rows;
  const int32_t group = GetCurrentParangId();
  if (group == 0 || !GetProfileLayoutList(group, rows)) return false;
  for (const CProfilelayout* row : rows) {
    if (page > 0 && row->GetSubAttributeInt(L"ploutpage", 0) != page) continue;
    int32_t spanId = row->GetSubAttributeInt(L"ploutstspid", 0);
    // The end span stands in when no start span is set. A start span that is set but no longer
    // exists does not fall back to it; the row is then skipped.
    if (spanId == 0) spanId = row->GetSubAttributeInt(L"ploutendspid", 0);
    if (spanId == 0) continue;
    const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(spanId);
    const CRoute* route = span != nullptr ? m_pObjectManager->GetRouteObjectOriginal(span->GetRouteId()) : nullptr;
    if (route == nullptr || m_pObjectManager->GetWebObjectOriginal(route->GetWebId()) == nullptr) continue;
    webs.push_back(static_cast<int32_t>(route->GetWebId()));
  }
  return !webs.empty();
}

// ---- the two commands ----

int CDocLayouts::CompareLayoutRowPage(const CProfilelayout* a, const CProfilelayout* b) {
  // A row without a page number counts as page 0 and sorts before page 1.
  const int32_t pa = a->GetSubAttributeInt(L"ploutpage", 0);
  const int32_t pb = b->GetSubAttributeInt(L"ploutpage", 0);
  return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

void CDocLayouts::FormatLayoutRowText(const CProfilelayout& row, std::wstring& text) const {
  const CRoute* lastRoute = nullptr;
  // "Span #n of Route(r)" for an existing span whose route has a number, else nothing.
  auto end = [&](const wchar_t* key) {
    const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(row.GetSubAttributeInt(key, 0));
    const CRoute* route = span != nullptr ? m_pObjectManager->GetRouteObjectOriginal(span->GetRouteId()) : nullptr;
    if (route == nullptr) return std::wstring();
    // Set before the number is looked at, so a route without a number still supplies the web name
    // although its end shows no text. The start is resolved first and the end second, so when both
    // have a route, the web is taken from the end's.
    lastRoute = route;
    const std::wstring number = route->GetSubAttribute(L"routenum");
    if (number.empty()) return std::wstring();
    return FormatDocString(IDS_SPAN_OF_ROUTE, number, span->GetSubAttribute(L"spno"));
  };
  std::wstring start = end(L"ploutstspid");
  const bool startGiven = !start.empty();
  if (!startGiven) start = LoadDocString(IDS_NOT_SPECIFIED);
  // An end that names nothing reads "not specified" after a given start, and stays empty
  // without one; an end that names a span is shown either way.
  std::wstring last = end(L"ploutendspid");
  if (last.empty() && startGiven) last = LoadDocString(IDS_NOT_SPECIFIED);
  const std::wstring range = last.empty() ? start : start + LoadDocString(IDS_RANGE_TO) + last;
  const CWeb* web = lastRoute != nullptr ? m_pObjectManager->GetWebObjectOriginal(lastRoute->GetWebId()) : nullptr;
  // Three fields separated by tabs: page, web name and span range. A missing web leaves the middle
  // field empty but keeps its tabs, so the range stays in the third column.
  text = FormatW(L"Page%d\t%ls\t%ls", row.GetSubAttributeInt(L"ploutpage", 0),
                 web != nullptr ? web->GetSubAttribute(L"webname").c_str() : L"", range.c_str());
}

// Lets the person choose, rename, delete and add layout groups, then applies the result to the
// store. False means only that the groups could not be listed; a cancelled dialog returns true
// with the current name unchanged.
bool CDocLayouts::SelectProfileLayoutGroup(std::wstring& name) {
  std::vector<CProfilearang*> groups;
  if (!GetParangList(groups)) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return false;
  }
  std::vector<CSelectLayoutData> entries;
  for (const CProfilearang* group : groups) {
    CSelectLayoutData entry;
    entry.m_id = LayoutRecordId(group);
    entry.m_name = group->GetSubAttribute(L"parangname");
    // Left out of the entries, the check group can't be chosen, renamed or deleted through this
    // list.
    if (entry.m_name == kCheckGroup) continue;
    std::vector<CProfilelayout*> rows;
    GetProfileLayoutList(entry.m_id, rows);
    // The sort is stable, so rows on the same page keep the order in which the store gave them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CProfilelayout* a, const CProfilelayout* b) { return CompareLayoutRowPage(a, b) < 0; });
    for (const CProfilelayout* row : rows) {
      std::wstring line;
      FormatLayoutRowText(*row, line);
      entry.m_members.push_back(line);
    }
    entries.push_back(std::move(entry));
  }
  name = GetCurrentParangName();
  if (m_pLayoutPorts == nullptr) return true;
  std::wstring chosen = name;
  if (!m_pLayoutPorts->SelectLayoutGroups(entries, chosen)) return true;
  if (chosen != name) {
    if (CProject* project = m_pObjectManager->GetProjectObjectOriginal())
      project->WriteSubAttribute(L"curparangname", chosen);
  }
  name = chosen;
  for (const CSelectLayoutData& entry : entries) {
    // An entry with an id is an existing group, and one with id 0 was added in the dialog. The
    // rename is tested first, so an entry marked both renamed and deleted is renamed and kept.
    // Entries with an id and neither mark are left alone.
    if (entry.m_id != 0 && entry.m_renamed) {
      if (CProfilearang* group = m_pObjectManager->GetProfilearangObjectOriginal(entry.m_id))
        group->WriteSubAttribute(L"parangname", entry.m_name);
    } else if (entry.m_id != 0 && entry.m_deleted) {
      DeleteLayoutGroups(IdList{entry.m_id});
    } else if (entry.m_id == 0) {
      const int32_t created = CreateLayoutGroup(entry.m_name);
      // A new group without a source stays empty; one with a source gets copies of that group's
      // rows.
      if (created == 0 || entry.m_sourceId == 0) continue;
      std::vector<CProfilelayout*> rows;
      GetProfileLayoutList(entry.m_sourceId, rows);
      for (const CProfilelayout* row : rows) CopyLayoutRow(*row, created);
    }
  }
  return true;
}

// Fills a row with the defaults defined for the "profilelayout" kind. Without a definition manager
// or such a definition the row stays as it was passed in, and a key missing from the definition
// leaves just its own field unchanged.
void CDocLayouts::LoadLayoutRowDefaults(CProfileLayoutDat& row) {
  CAttributeMap defaults;
  if (gpObDefManager == nullptr || !gpObDefManager->GetDefValue(L"profilelayout", defaults)) return;
  auto integer = [&](const wchar_t* key, auto apply) {
    // Text that does not begin with a number is read as 0, so such a default sets the field to 0
    // and does not skip it.
    if (const auto value = defaults.Lookup(key))
      apply(static_cast<int32_t>(std::wcstol(value->str().c_str(), nullptr, 10)));
  };
  auto real = [&](const wchar_t* key, auto apply) {
    if (const auto value = defaults.Lookup(key)) apply(WcstodC(value->str().c_str(), nullptr));
  };
  integer(L"ploutpage", [&](int32_t v) { row.SetPage(v); });
  integer(L"ploutstspid", [&](int32_t v) { row.SetSTSpanID(static_cast<uint32_t>(v)); });
  integer(L"ploutendspid", [&](int32_t v) { row.SetEndSpanID(static_cast<uint32_t>(v)); });
  integer(L"ploutdir", [&](int32_t v) { row.SetDir(static_cast<CProfileLayoutDat::LAYOUTDIR>(v)); });
  integer(L"ploutsteps", [&](int32_t v) { row.SetSteps(static_cast<CProfileLayoutDat::COLUMNSETTING>(v)); });
  real(L"ploutaddleng", [&](double v) { row.SetAddDist(v); });
  real(L"ploutdrawleng", [&](double v) { row.SetLength(v); });
  real(L"ploutendpos", [&](double v) { row.SetEndPosition(v); });
  real(L"ploutdlhi", [&](double v) { row.SetDlhi(v); });
  integer(L"ploutdlfix", [&](int32_t v) { row.SetDlFixFlg(v != 0); });
}

void CDocLayouts::EditProfileLayout() {
  CProfileDrawPage& page = GetOutputPage();
  // Loading the page again makes the dialog start from the stored rows. A result of 0 has already
  // been reported where no group was found, and a nonzero one means there is a store, so it can be
  // dereferenced below.
  const int32_t group = LoadProfileLayout(page);
  if (group == 0 || m_pLayoutPorts == nullptr) return;
  CProfileLayoutDat defaults;
  LoadLayoutRowDefaults(defaults);
  int32_t saved = 0;
  const int32_t result = m_pLayoutPorts->EditProfileLayout(*m_pObjectManager, group, m_doc, page, defaults, saved);
  if (result != kDialogOk && result != kCommandShowSectionView) return;
  // The port reports through "saved": 0 or less gives state 1, anything above gives state 2. A
  // dialog left in another way returns above and keeps the former state.
  m_layoutState = saved <= 0 ? 1 : 2;
  for (ISectionView* view : SectionViews()) {
    // The first visible view that is not a confirmation view is updated and ends the method, so
    // further views are not touched. The command that shows a section view is sent only when no
    // such view was found and the dialog asked for one.
    if (!view->IsFrameVisible() || view->IsConfirmationView()) continue;
    view->UpdateProfileView();
    return;
  }
  if (result == kCommandShowSectionView) m_pLayoutPorts->SendCommandToMain(kCommandShowSectionView);
}

}  // namespace dw::doc
