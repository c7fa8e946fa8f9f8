// The viewer's document: the open project's store, its current web and layout group, and the pages
// built.
#include "viewer/model/ravid_doc.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <system_error>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "drawing/entities/ent_base.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/span_walk.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "records/base/key_value.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/band_migration.h"
#include "viewer/model/ravid_strings.h"

namespace dw::viewer {

namespace fs = std::filesystem;

namespace {

constexpr int32_t kRealDigits = 13;

std::wstring LowerExtension(const std::wstring& path) {
  std::wstring ext = dw::TextFromPath(dw::PathFromText(path).extension());
  for (wchar_t& c : ext) c = static_cast<wchar_t>(std::towlower(c));
  return ext;
}

int32_t IntAttribute(const CPipeObject& record, const wchar_t* name) {
  return static_cast<int32_t>(std::wcstol(record.GetSubAttribute(name).c_str(), nullptr, 10));
}

std::wstring FormatLocal(std::time_t time, const wchar_t* pattern) {
  std::tm local{};
  localtime_r(&time, &local);
  wchar_t text[64];
  const size_t n = std::wcsftime(text, std::size(text), pattern, &local);
  return std::wstring(text, n);
}

// The layout row's values as a new record takes them: integers as decimal text, reals with 13
// decimals; the datum-line fix is the layout dialog's and is not written here.
dw::KeyValueArray CheckRowValues(const CProfileLayoutDat& row, int32_t order) {
  dw::KeyValueArray values(11);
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
  return values;
}

}  // namespace

bool IRavidDocPort::AskYesNo(const std::wstring& text) {
  return GetUserInterface().MessageBox(text, std::wstring(), MsgButtons::YesNo, MsgIcon::Warning, MsgResult::No) ==
         MsgResult::Yes;
}

void CRavidDocDefaultPort::ShowWarning(const std::wstring& text) {
  GetUserInterface().MessageBox(text, std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

void CRavidDocDefaultPort::ShowMessage(const std::wstring& text) {
  GetUserInterface().MessageBox(text, std::wstring(), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok);
}

CRavidDoc::CRavidDoc(const RavidDocContext& context, IRavidDocPort& port) : m_context(context), m_port(port) {}

CRavidDoc::~CRavidDoc() {
  m_pages.clear();
  DropBuilder();
}

void CRavidDoc::DropBuilder() {
  m_run.reset();
  m_builder.reset();
}

std::wstring CRavidDoc::LastBuildFailure() const { return m_builder ? m_builder->DescribeBuildFailure() : std::wstring(); }

bool CRavidDoc::BuildListedPage(int32_t page, CProfileDrawPage& pageObject) {
  if (!m_builder) {
    m_builder = NewPage();
    m_run = std::make_unique<CProfilePageRun>(*m_builder);
  }
  m_builder->SetProgressDlgDisp(pageObject.GetProgressDlgDisp());
  const bool built = BuildPage(page, *m_builder);
  if (built) {
    dw::platform::device::CRect extent(static_cast<int32_t>(m_builder->GetRectLeftMm() * 10),
                                       static_cast<int32_t>(m_builder->GetRectTopMm() * 10),
                                       static_cast<int32_t>(m_builder->GetRectRightMm() * 10),
                                       static_cast<int32_t>(m_builder->GetRectBottomMm() * 10));
    extent.NormalizeRect();
    for (size_t i = 0; i < m_pages.size(); ++i)
      if (m_pages[i].get() == &pageObject) m_extents[i] = extent;
    // The builder keeps the room of its list for the next build; the page's list is as long as
    // its drawing.
    pageObject.SetDrawEnt(m_builder->TakeAllEnt());
  }
  m_builder->ClearDrawEntArray();
  if (built) KeepDrawing(page);
  return built;
}

void CRavidDoc::SetKeptDrawings(int32_t pages) {
  m_keptDrawings = pages < 1 ? 1 : pages;
  DropOldDrawings();
}

void CRavidDoc::KeepDrawing(int32_t page) {
  m_drawn.erase(std::remove(m_drawn.begin(), m_drawn.end(), page), m_drawn.end());
  m_drawn.push_back(page);
  DropOldDrawings();
}

void CRavidDoc::DropOldDrawings() {
  // The oldest first; the page shown stays wherever it stands in the order, and so does the
  // newest (a page just built for output is in use until the next is asked for).
  size_t i = 0;
  while (m_drawn.size() > static_cast<size_t>(m_keptDrawings) && i + 1 < m_drawn.size()) {
    const int32_t page = m_drawn[i];
    if (page == m_currentPage) {
      ++i;
      continue;
    }
    if (page >= 1 && page <= GetPageCount()) m_pages[static_cast<size_t>(page - 1)].reset();
    m_drawn.erase(m_drawn.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool CRavidDoc::GetPaperSize(int32_t& width, int32_t& height) const {
  width = height = 0;
  if (!m_builder) return false;
  int w = 0, h = 0;
  if (m_builder->GetPaperSize(&w, &h) == 0) return false;
  width = w;
  height = h;
  return true;
}

dw::platform::device::CRect CRavidDoc::GetPageExtent(const CProfileDrawPage* page) const {
  for (size_t i = 0; i < m_pages.size(); ++i)
    if (m_pages[i].get() == page) return m_extents[i];
  return {};
}

void CRavidDoc::DeleteContents() {
  m_pagesReady = false;
  m_port.UpdateAllViews(kHintEmptied, nullptr);
  m_pages.clear();
  m_extents.clear();
  m_drawn.clear();
  // The builder holds records of the store: it goes before them.
  DropBuilder();
  Initialize();
  m_currentPage = 1;
  m_currentWeb = 0;
}

bool CRavidDoc::OnOpenDocument(const std::wstring& path) {
  SetModifiedFlag(false);
  const bool read = ReadProject(path, 1);
  if (read) {
    m_pathName = path;
    m_stampedFile = dw::AbsolutePathFromText(path);
    m_stamp = dw::FileStamp::Of(m_stampedFile);
  }
  return read;
}

bool CRavidDoc::ReadProject(const std::wstring& path, int32_t page) {
  DeleteContents();
  m_currentPage = page;
  std::wstring message;
  // Taken before the read: a file swapped in while it is read is not the one a save expects.
  dw::OpenedFile opened = dw::OpenedFile::Of(dw::AbsolutePathFromText(path));
  if (!dw::CreatePipeObjectFromFile(*this, path, message, false)) {
    // Nothing of a file that failed stays in the store.
    Initialize();
    m_port.ShowWarning(message);
    return false;
  }
  m_opened = std::move(opened);
  CProfileDrawPage* shown = nullptr;
  bool built = false;
  {
    // A city's file: the settings brought up to date, the figures completed and the first page
    // built take a second; the loading window stays up through them and the program keeps
    // answering. A layout to be made first asks with its own dialog, after this window.
    std::unique_ptr<dw::IProgress> loading = dw::LoadingProgressAfterRead(path);
    const dw::CKeepAnswering answering(loading.get());
    MigrateBandSettings(*this);
    dw::KeepWindowAnswering(true);
    CProfileDrawPage::CompleteDrawFigures(*this);
    dw::KeepWindowAnswering(true);
    m_currentWeb = 0;
    if (GetCurrentWebId() != 0 && (m_context.quickCheck || HasLayoutRows())) {
      shown = BuildPages(page, false);
      built = true;
    }
  }
  if (GetCurrentWebId() == 0) {
    m_port.ShowWarning(LoadRavidString(IDS_NO_WEB));
    return true;
  }
  if (!built) shown = BuildPages(page, false);
  if (shown != nullptr) m_port.UpdateAllViews(kHintShowPage, shown);
  return true;
}

int32_t CRavidDoc::GetCurrentWebId() {
  if (m_currentWeb != 0) return m_currentWeb;
  const CProject* project = GetProjectObjectOriginal();
  if (project == nullptr) return 0;
  m_currentWeb = IntAttribute(*project, L"activweb");
  if (m_currentWeb == 0) {
    dw::IdList webs;
    if (GetWebIdList(webs) && !webs.empty()) m_currentWeb = webs.front();
  }
  return m_currentWeb;
}

int32_t CRavidDoc::GetShownWebId() {
  if (m_pagesReady) {
    std::vector<const CProfilelayout*> rows;
    const int32_t group = FindGroup(CurrentGroupName());
    if (group > 0 && GetProfilelayoutIdList(static_cast<uint32_t>(group), m_currentPage, true, rows) && !rows.empty()) {
      const CSpan* span = GetSpanObjectOriginal(rows.front()->GetSubAttributeInt(L"ploutstspid", 0));
      const CRoute* route = span ? GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
      if (route != nullptr && GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId())) != nullptr)
        return static_cast<int32_t>(route->GetWebId());
    }
  }
  return GetCurrentWebId();
}

std::unique_ptr<CProfileDrawPage> CRavidDoc::NewPage() {
  // Every page object knows the document's store: the writers read its pens and format.
  auto page = std::make_unique<CProfileDrawPage>(this);
  page->SetCallApp(CProfileDrawPage::CALLAPP_VIEWER);
  return page;
}

CProfileDrawPage* CRavidDoc::BuildPages(int32_t page, bool progress) {
  m_pagesReady = false;
  m_pages.push_back(NewPage());
  m_extents.assign(1, {});
  if (m_context.quickCheck) {
    page = CreateCheckLayout(*m_pages.front());
    if (page <= 0) {
      DeletePages();
      return nullptr;
    }
    m_currentPage = page;
  } else if (!EnsureLayout()) {
    DeletePages();
    return nullptr;
  }
  CProfileDrawPage* first = m_pages.front().get();
  first->SetProgressDlgDisp(progress);
  if (!BuildListedPage(1, *first)) {
    DeletePages();
    return nullptr;
  }
  // The builder holds the group's rows of that build.
  const int32_t count = m_builder->GetMaxPage(0);
  // The other pages get their page objects when they are first asked for.
  m_pages.resize(static_cast<size_t>(std::max(count, 1)));
  m_extents.resize(m_pages.size());
  // A page beyond the rebuilt group (a refresh after the file lost pages) shows page 1.
  if (page < 1 || page > GetPageCount()) page = 1;
  m_currentPage = page;
  CProfileDrawPage* target = GetPage(page);
  if (page != 1) {
    target->SetProgressDlgDisp(false);
    if (!BuildListedPage(page, *target)) {
      DeletePages();
      return nullptr;
    }
  }
  m_pagesReady = true;
  return target;
}

std::wstring CRavidDoc::CurrentGroupName() const {
  if (m_context.quickCheck) return kCheckGroupName;
  const CProject* project = GetProjectObjectOriginal();
  std::wstring name = project != nullptr ? project->GetSubAttribute(L"curparangname") : std::wstring();
  return name.empty() ? std::wstring(kOutputGroupName) : name;
}

int32_t CRavidDoc::FindGroup(const std::wstring& name) const {
  dw::IdList groups;
  if (!GetProfilearangIdList(groups)) return 0;
  for (const int32_t id : groups) {
    const CProfilearang* group = GetProfilearangObjectOriginal(id);
    if (group != nullptr && group->GetSubAttribute(L"parangname") == name) return id;
  }
  return 0;
}

bool CRavidDoc::BuildPage(int32_t page, CProfileDrawPage& pageObject) {
  dw::IdList groups;
  if (!GetProfilearangIdList(groups) || groups.empty()) return false;
  const int32_t group = FindGroup(CurrentGroupName());
  if (group <= 0) {
    m_port.ShowWarning(LoadRavidString(IDS_PLACEMENT_FAILED));
    return false;
  }
  // The screen's line types of the system settings file.
  for (int type = 0; type <= 4; ++type) {
    const std::wstring section = dw::FormatW(L"DRAWLTYPE%d", type);
    int values[7];
    for (int i = 0; i < 7; ++i) {
      values[i] = dw::platform::ini::GetPrivateProfileInt(section, dw::FormatW(L"PARA%d", i + 1), 0,
                                                          m_context.systemSettingFile);
    }
    pageObject.SetViewLtypeStroke(type, 7, values);
  }
  return pageObject.CreatePageProfile(this, group, page, m_context.vectorIndexFile, m_context.vectorDataFile,
                                      m_context.supportFolder, nullptr, false);
}

void CRavidDoc::DeletePages() {
  m_pages.clear();
  m_extents.clear();
  m_drawn.clear();
  DropBuilder();
  m_pagesReady = false;
}

bool CRavidDoc::RebuildPages() {
  DeletePages();
  m_currentPage = 1;
  CProfileDrawPage* page = BuildPages(1, true);
  if (page == nullptr) return false;
  m_port.UpdateAllViews(kHintShowPage, page);
  return true;
}

bool CRavidDoc::HasLayoutRows() const {
  const int32_t group = FindGroup(CurrentGroupName());
  if (group <= 0) return false;
  // A row counts as the page build counts it: both of its spans still in the network.
  dw::IdList rows;
  if (!GetProfilelayoutIdList(group, rows)) return false;
  for (const int32_t id : rows) {
    const CProfilelayout* row = GetProfilelayoutObjectOriginal(id);
    if (row != nullptr && dw::drawing::RowSpansInNetwork(*this, *row)) return true;
  }
  return false;
}

bool CRavidDoc::EnsureLayout() {
  if (GetProjectObjectOriginal() == nullptr) return false;
  const int32_t group = FindGroup(CurrentGroupName());
  if (group < 0) {
    m_port.ShowMessage(LoadRavidString(IDS_PLACEMENT_FAILED));
    return false;
  }
  if (HasLayoutRows()) return true;
  if (!m_port.RunLayoutDialog(*this)) return false;
  SetModifiedFlag(true);
  return true;
}

int32_t CRavidDoc::CreateCheckLayout(CProfileDrawPage& pageObject) {
  int32_t group = FindGroup(kCheckGroupName);
  if (group == 0) {
    const CProfilearang* created =
        CreateProfilearang(dw::KeyValueArray{CKeyValue(L"parangname", kCheckGroupName)});
    if (created == nullptr) return -1;
    group = static_cast<int32_t>(created->GetObjectId());
  }
  const CProject* project = GetProjectObjectOriginal();
  // A project that names no active web (one the main program never saved) shows its first.
  int32_t web = project != nullptr ? GetCurrentWebId() : 0;
  if (GetWebObjectOriginal(web) == nullptr) {
    dw::IdList webs;
    web = GetWebIdList(webs) && !webs.empty() ? webs.front() : 0;
  }
  const CWeb* webRecord = GetWebObjectOriginal(web);
  const int32_t route = webRecord != nullptr ? IntAttribute(*webRecord, L"webcurrentrouteid") : 0;

  int page = 0;
  BeginTransaction();
  if (!pageObject.CreateChkLayout(this, group, m_context.quickViewFile, CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM, web,
                                  route, 3, &page)) {
    AbortTransaction();
    return -1;
  }
  CommitTransaction();

  dw::IdList rows;
  GetProfilelayoutIdList(group, rows);
  for (const int32_t id : rows) {
    if (!DeleteProfilelayoutObject(id)) return -1;
  }
  for (int i = 0; i < pageObject.GetLayoutSize(); ++i) {
    const CProfileLayoutDat* row = pageObject.GetLayoutDat(i);
    if (row == nullptr || CreateProfilelayout(group, CheckRowValues(*row, i + 1)) == nullptr) return -1;
  }
  return page;
}

CProfileDrawPage* CRavidDoc::GetPage(int32_t page) {
  if (page < 1 || page > GetPageCount()) return nullptr;
  std::unique_ptr<CProfileDrawPage>& object = m_pages[static_cast<size_t>(page - 1)];
  if (!object) object = NewPage();
  return object.get();
}

bool CRavidDoc::HasDrawing(int32_t page) const {
  if (page < 1 || page > GetPageCount()) return false;
  const CProfileDrawPage* object = m_pages[static_cast<size_t>(page - 1)].get();
  return object != nullptr && object->GetEntSize() > 0;
}

CProfileDrawPage* CRavidDoc::ShowPage(int32_t page) {
  if (m_pages.empty()) return nullptr;
  if (page < 1 || page > GetPageCount()) page = 1;
  m_currentPage = page;
  CProfileDrawPage* object = GetPage(page);
  if (object->GetEntSize() < 1) {
    object->SetProgressDlgDisp(true);
    BuildListedPage(page, *object);
  } else {
    KeepDrawing(page);
  }
  return object;
}

CProfileDrawPage* CRavidDoc::PageForOutput(int32_t page, bool progress) {
  CProfileDrawPage* object = GetPage(page);
  if (object != nullptr && object->GetEntSize() < 1) {
    object->SetProgressDlgDisp(progress);
    BuildListedPage(page, *object);
  } else if (object != nullptr) {
    KeepDrawing(page);
  }
  return object;
}

bool CRavidDoc::CanSave() const { return !m_context.quickCheck && m_pagesReady; }

int32_t CRavidDoc::SaveFilterIndex(const std::wstring& path) {
  const std::wstring ext = LowerExtension(path);
  if (ext == L".kdp") return 3;
  if (ext == L".hxf") return 2;
  return 1;
}

int32_t CRavidDoc::DataVersionForPath(const std::wstring& path) {
  return LowerExtension(path) == L".hxx" ? kUnicodeDataVersion : kCodePageDataVersion;
}

bool CRavidDoc::DoSaveAs(const std::wstring& path) {
  m_saveAs = true;
  const bool saved = OnSaveDocument(path);
  m_saveAs = false;
  return saved;
}

bool CRavidDoc::OnSaveDocument(const std::wstring& path) {
  if (m_context.quickCheck) return false;  // quick-check mode writes nothing
  if (!m_saveAs && !IsModified()) return true;
  const int32_t version = DataVersionForPath(path);
  CFileProfile profile = GetProfileObject();
  const std::time_t now = clock();
  profile.SetDate(FormatLocal(now, L"%Y %m %d").c_str());
  profile.SetTime(FormatLocal(now, L"%H %M").c_str());
  profile.SetDataver(version);
  SetProfileObject(profile);

  // A name that no longer holds the file read here (a link or another file put there since) is
  // never saved over: the save stops, naming what stands there, before any question of a change.
  if (std::wstring refused; !dw::NameStillHoldsOpened(m_opened, dw::AbsolutePathFromText(path), refused)) {
    m_port.ShowWarning(refused);
    return false;
  }
  // Another program's work is never replaced unasked: a project another program holds open, or
  // the file read here changed by another program since. From the look to the write the file is
  // locked against the other programs' saves (one under way is waited for, its file then seen).
  dw::CReplaceLock replaceLock;
  const bool busy = replaceLock.Take(dw::AbsolutePathFromText(path), 30000) == dw::CReplaceLock::Result::Busy;
  if (const dw::LockFinding lock = dw::InspectLock(dw::AbsolutePathFromText(path)); lock.readError != 0) {
    std::wstring question = FormatRavidString(IDS_SAVE_LOCK_UNREADABLE, path, dw::TextFromPath(lock.file));
    if (const std::size_t at = question.find(L"%3"); at != std::wstring::npos)
      question.replace(at, 2, dw::platform::text::FromUtf8(std::strerror(lock.readError)));
    if (!m_port.AskYesNo(question)) return false;
  } else if (lock.state == dw::LockState::Live || lock.state == dw::LockState::Unverified) {
    if (!m_port.AskYesNo(FormatRavidString(IDS_SAVE_OVER_HELD, path, lock.holder.Describe()))) return false;
  } else if (std::error_code same; m_stamp.valid && !m_stampedFile.empty() &&
             fs::equivalent(m_stampedFile, dw::AbsolutePathFromText(path), same) &&
             (busy || dw::FileStamp::Of(m_stampedFile) != m_stamp)) {
    if (!m_port.AskYesNo(FormatRavidString(IDS_SAVE_OVER_CHANGED, path))) return false;
  }
  // No file is replaced without its copy. The copy is made only once the new file stands whole
  // (a save that cannot happen leaves none), holds the bytes of the file replaced with its rules,
  // and is a new regular file at its name, never written through a link standing there.
  dw::DocumentSave save;
  save.opened = &m_opened;
  save.backup = dw::BackupNameOf(dw::AbsolutePathFromText(path));
  StringArray notices;
  save.notices = &notices;
  std::wstring error;
  if (!dw::SavePipeDataFile(*this, path, version, error, save)) {
    m_port.ShowWarning(error);
    return false;
  }
  for (const std::wstring& notice : notices) m_port.ShowWarning(notice);
  SetModifiedFlag(false);
  m_pathName = path;
  replaceLock.Release();
  m_stampedFile = dw::AbsolutePathFromText(path);
  m_stamp = dw::FileStamp::Of(m_stampedFile);
  return true;
}

}  // namespace dw::viewer
