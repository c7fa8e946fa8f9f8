// Building longitudinal-section pages and naming their drawing forms. The section views ask the
// document for a page: it picks the layout group, the form of the web's disposal type, the
// page number and the on-screen strokes, and hands them to its drawing page. The form-file list
// of the format folder is rebuilt on the section view's worker thread, so it lives behind a
// lock; every other step runs on the user-interface thread.
#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <system_error>

#include "app/document/doc_files.h"
#include "app/document/doc_layouts.h"
#include "app/document/doc_network.h"
#include "app/document/doc_strings.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "base/text/tag_value.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"

namespace dw::doc {

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kWmClose = 0x0010;

// The project key of each disposal type of a web (0 to 5).
constexpr const wchar_t* kFormKeys[] = {L"drawforms", L"drawformv", L"drawformr",
                                        L"drawformc", L"drawformvs", L"drawformvv"};

std::wstring FormKeyValue(const CProject& project, int32_t disposalType) {
  if (disposalType < 0 || disposalType >= static_cast<int32_t>(std::size(kFormKeys))) return {};
  return project.GetSubAttribute(kFormKeys[disposalType]);
}

std::mutex& DrawFormFilesLock() {
  static std::mutex lock;
  return lock;
}

std::vector<CTagValueStr>& DrawFormFiles() {
  static std::vector<CTagValueStr> files;
  return files;
}

std::vector<ISectionView*>& SectionViewList() {
  static std::vector<ISectionView*> views;
  return views;
}

// ".hxd" in any case. The format box offers the folder's ".hxd" files only: an exported
// ".hxdx" file is opened by its path from the project, never chosen from the list.
bool IsListedDrawFormExtension(const fs::path& file) {
  std::wstring extension = TextFromPath(file.extension());
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return extension == L".hxd";
}

bool IsExistingFile(const std::wstring& path) {
  std::error_code error;
  return !path.empty() && fs::exists(PathFromText(path), error) && !fs::is_directory(PathFromText(path), error);
}

std::wstring TrimBlanks(const std::wstring& text) {
  const auto blank = [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::wstring(first, last) : std::wstring();
}

}  // namespace

// ---- the section views ----

void JoinSectionViews(ISectionView* view) {
  LeaveSectionViews(view);
  SectionViewList().insert(SectionViewList().begin(), view);
}

void LeaveSectionViews(ISectionView* view) { std::erase(SectionViewList(), view); }

std::vector<ISectionView*> SectionViews() { return SectionViewList(); }

void CDocLayouts::SendToRavidViews(uint32_t message, int64_t wParam, int64_t lParam) {
  for (ISectionView* view : SectionViews()) {
    if (!view->IsFrameVisible()) continue;
    if (message == kWmClose) {
      view->CloseFrame();
      return;
    }
    if (!view->IsConfirmationView()) view->ReceiveMessage(message, wParam, lParam);
  }
}

std::wstring CDocLayouts::UnlinkedLayoutRowText(int32_t groupId, const std::wstring& groupName, int32_t page) const {
  std::vector<CProfilelayout*> rows;
  if (m_pObjectManager == nullptr || !GetProfileLayoutList(groupId, rows)) return {};
  std::vector<const CProfilelayout*> pageRows;
  for (const CProfilelayout* row : rows)
    if (row->GetSubAttributeInt(L"ploutpage", 0) == page) pageRows.push_back(row);
  return UnlinkedRowTextOf(pageRows, groupName, page);
}

std::wstring CDocLayouts::UnlinkedRowTextOf(const std::vector<const CProfilelayout*>& pageRows,
                                            const std::wstring& groupName, int32_t page) const {
  if (m_pObjectManager == nullptr) return {};
  for (const CProfilelayout* row : pageRows) {
    const int32_t start = row->GetSubAttributeInt(L"ploutstspid", 0);
    const int32_t end = row->GetSubAttributeInt(L"ploutendspid", 0);
    const bool against = row->GetSubAttributeInt(L"ploutdir", 0) == 1;
    // A row that names no span is a row never laid out, not one a change broke.
    IdList run;
    if (start == 0 || end == 0 ||
        m_pObjectManager->GetLowerSpanObjectList(against ? end : start, against ? start : end, run))
      continue;
    return FormatDocString(IDS_LAYOUT_ROW_UNLINKED, std::to_wstring(page), groupName,
                           std::to_wstring(row->GetSubAttributeInt(L"order", 0)));
  }
  return {};
}

// ---- forms ----

bool CDocLayouts::GetLayoutDrawFormName(std::wstring& name, int32_t page) {
  name.clear();
  const CProject* project = m_pObjectManager != nullptr ? m_pObjectManager->GetProjectObjectOriginal() : nullptr;
  if (project == nullptr) return false;
  IdList webs;
  if (!GetLayoutWebList(webs, page)) return false;
  int32_t type = -1;
  m_doc.Network().GetWebDisposalType(webs.front(), type);
  name = FormKeyValue(*project, type);
  return true;
}

bool CDocLayouts::LayoutDrawFormNameOf(const std::vector<const CProfilelayout*>& pageRows, std::wstring& name) {
  // As GetLayoutWebList's first web of the page: the first row naming a span of a stored web.
  name.clear();
  const CProject* project = m_pObjectManager != nullptr ? m_pObjectManager->GetProjectObjectOriginal() : nullptr;
  if (project == nullptr) return false;
  for (const CProfilelayout* row : pageRows) {
    int32_t spanId = row->GetSubAttributeInt(L"ploutstspid", 0);
    if (spanId == 0) spanId = row->GetSubAttributeInt(L"ploutendspid", 0);
    if (spanId == 0) continue;
    const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(spanId);
    const CRoute* route = span != nullptr ? m_pObjectManager->GetRouteObjectOriginal(span->GetRouteId()) : nullptr;
    if (route == nullptr || m_pObjectManager->GetWebObjectOriginal(route->GetWebId()) == nullptr) continue;
    int32_t type = -1;
    m_doc.Network().GetWebDisposalType(static_cast<int32_t>(route->GetWebId()), type);
    name = FormKeyValue(*project, type);
    return true;
  }
  return false;
}

std::wstring CDocLayouts::GetCurrentDrawFormName() const {
  if (m_pObjectManager == nullptr) return {};
  const CProject* project = m_pObjectManager->GetProjectObjectOriginal();
  int32_t type = -1;
  if (project == nullptr || !m_doc.Network().GetWebDisposalType(m_curWebId, type)) return {};
  return FormKeyValue(*project, type);
}

const CDrawformdat* CDocLayouts::GetDrawFormRecord() const {
  IdList ids;
  if (m_pObjectManager == nullptr || !m_pObjectManager->GetDrawformdatIdList(ids) || ids.empty()) return nullptr;
  return m_pObjectManager->GetDrawformdatObjectOriginal(ids.front());
}

bool CDocLayouts::GetDrawFormFileName(std::wstring& name) const {
  const CDrawformdat* record = GetDrawFormRecord();
  name = record != nullptr ? record->GetSubAttribute(L"dformname") : std::wstring();
  return record != nullptr;
}

bool CDocLayouts::EnumDrawFormFiles(const std::wstring& folder, const std::wstring& defaultFolder) {
  {
    std::lock_guard<std::mutex> lock(DrawFormFilesLock());
    DrawFormFiles().clear();
  }
  std::vector<CTagValueStr> found = ListDrawFormFiles(folder.empty() ? defaultFolder : folder);
  std::lock_guard<std::mutex> lock(DrawFormFilesLock());
  DrawFormFiles() = std::move(found);
  return !DrawFormFiles().empty();
}

std::vector<CTagValueStr> CDocLayouts::ListDrawFormFiles(const std::wstring& chosen) {
  std::vector<CTagValueStr> found;
  std::error_code error;
  const fs::path root = PathFromText(chosen);
  if (chosen.empty() || !fs::exists(root, error) || !fs::is_directory(root, error)) return found;
  for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error) || !IsListedDrawFormExtension(it->path())) continue;
    // The path as the folder lists it: lowering its case would name another file, or none, on
    // a case-sensitive file system.
    const fs::path absolute = fs::absolute(it->path(), error);
    const std::wstring path = TextFromPath(error ? it->path() : absolute);
    const std::wstring title = TextFromPath(it->path().stem());
    std::wstring formName;
    std::list<std::unique_ptr<CPipeObject>> records;
    std::wstring message;
    if (CObjectManager::ReadDrawformdat(path, records, message, false) && !records.empty()) {
      if (const auto* format = dynamic_cast<const CDrawformdat*>(records.front().get()))
        formName = format->GetSubAttribute(L"dformname");
    }
    found.emplace_back(path.c_str(), (formName.empty() ? title : formName).c_str(), 0);
  }
  return found;
}

std::vector<CTagValueStr> CDocLayouts::GetDrawFormFiles() {
  std::lock_guard<std::mutex> lock(DrawFormFilesLock());
  return DrawFormFiles();
}

// ---- pages ----

void CDocLayouts::UpdateProfilePageLayout(CProfileDrawPage& page, int32_t groupId, int32_t pageNo, int32_t pageCount) {
  CProfileDrawPage::set_support(m_settings.GetSupportPath(L"Support Folder").c_str());
  page.UpdateProfilePageLayout(m_pObjectManager.get(), groupId, pageNo, pageCount, 0);
}

bool CDocLayouts::CreatePageProfile(int32_t kind, bool clearMessages) {
  if (m_pObjectManager == nullptr) return false;
  if (kind != 0 && clearMessages && m_pWindow != nullptr) m_pWindow->ClearMessagePane();
  const bool check = kind != 1;
  std::wstring groupName = L"CHKPROFILE";
  if (!check) {
    const CProject* project = m_pObjectManager->GetProjectObjectOriginal();
    groupName = project != nullptr ? TrimBlanks(project->GetSubAttribute(L"curparangname")) : std::wstring();
    if (groupName.empty()) groupName = L"OUTPROFILE";
  } else if (kind == 2 && !CreateDefaultProfileLayout()) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return false;
  }
  const int32_t group = FindParangId(groupName);
  if (group == 0) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return false;
  }
  auto support = [this](const wchar_t* name) { return m_settings.GetSupportPath(name); };
  const std::wstring vectorIndex = support(L"Vector index File");
  const std::wstring vectorData = support(L"Vector data File");
  const std::wstring supportFolder = support(L"Support Folder");
  const std::wstring settingFile = support(L"System setting File");

  CProfileDrawPage& page = check ? GetCheckPage() : GetOutputPage();
  for (int lineType = 0; lineType < 5; ++lineType) {
    int strokes[7];
    for (int key = 0; key < 7; ++key)
      strokes[key] = settingFile.empty() ? 0
                                         : platform::ini::GetPrivateProfileInt(FormatW(L"DRAWLTYPE%d", lineType),
                                                                          FormatW(L"PARA%d", key + 1), 0, settingFile);
    page.SetViewLtypeStroke(lineType, 7, strokes);
  }

  int32_t pageNo = check ? m_checkPageNo : m_outputPageNo;
  std::wstring form;
  if (check) {
    form = support(L"Longitudinal format File for Confirmation");
  } else {
    // The page's rows of the group, listed once for a run of pages (a print or an export), not
    // by a walk of every row of the store for each page.
    std::vector<const CProfilelayout*> pageRows;
    const bool listed = page.StoredRowsOfGroupPage(m_pObjectManager.get(), group, pageNo, pageRows);
    if (const std::wstring unlinked = listed ? UnlinkedRowTextOf(pageRows, groupName, pageNo) : std::wstring();
        !unlinked.empty()) {
      page.ClearDrawEntArray();  // nothing of the page as it was is drawn, printed or written
      Line(unlinked, true);
      return false;
    }
    // The form of the page's first web; the current group is the one built unless its name
    // needed the fallbacks GetCurrentParangId takes.
    const bool named = GetCurrentParangId() == group ? listed && LayoutDrawFormNameOf(pageRows, form)
                                                     : GetLayoutDrawFormName(form, pageNo);
    if (!named) {
      ShowMessageId(IDS_PLACEMENT_FAILED);
      return false;
    }
    if (!PathFromText(form).has_parent_path())
      form = TextFromPath(PathFromText(support(L"Longitudinal format Folder")) / PathFromText(form));
    if (!IsExistingFile(form)) {
      ShowMessageId(IDS_FORMAT_FILE_MISSING);
      if (!GetLayoutDrawFormName(form, 1)) {
        ShowMessageId(IDS_PLACEMENT_FAILED);
        return false;
      }
    }
  }
  if (m_settings.IsSlaveMode()) page.set_slave();
  page.set_webfname(m_pathName.c_str());
  if (!form.empty()) page.set_drawfname(form.c_str());
  if (page.CreatePageProfile(m_pObjectManager.get(), group, pageNo, vectorIndex, vectorData, supportFolder, nullptr,
                             check))
    return true;
  // The page's own message came first; this line says which page it stopped and where.
  const std::wstring why = page.DescribeBuildFailure();
  Line(FormatDocString(IDS_PAGE_NOT_BUILT, std::to_wstring(pageNo)) + (why.empty() ? std::wstring() : L" " + why), true);
  return false;
}

}  // namespace dw::doc
