// Which drawing format a page uses and how it is bound for one build: the web's format file by
// its disposal type (looked for in the "form" folder of the support folder when the project's
// path is gone), the store's format otherwise; pens borrowed, fonts copied with their alignment
// rewritten, bands, range-value items and inserts borrowed in their order.
#include <filesystem>
#include <system_error>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "drawing/drawing_module.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/layout_engine.h"
#include "drawing/page/support_dir.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::drawing::FileExists;

// Alignment written into a bound font copy by its "dfttype".
void RewriteAlignment(CDrawfontdat& font) {
  int h = 0, v = 1;
  switch (font.GetSubAttributeInt(L"dfttype", 0)) {
    case 1: h = 2, v = 1; break;
    case 2: h = 2, v = 2; break;
    case 3: h = 1, v = 0; break;
    default: break;
  }
  font.WriteSubAttributeInt(L"dfthpos", h);
  font.WriteSubAttributeInt(L"dftvpos", v);
}

// The store's first format record, or null when the store lists none.
const CDrawformdat* FirstStoredFormat(const CObjectManager* store) {
  dw::IdList ids;
  if (store == nullptr || !store->GetDrawformdatIdList(ids) || ids.empty()) return nullptr;
  return store->GetDrawformdatObjectOriginal(ids.front());
}

}  // namespace

namespace dw::drawing {

const wchar_t* FormKeyOfDisposal(int32_t disposal) {
  switch (disposal) {
    case 0: return L"drawforms";
    case 1: return L"drawformv";
    case 2: return L"drawformr";
    case 3: return L"drawformc";
    case 4: return L"drawformvs";
    default: return L"drawformvv";
  }
}

bool ReplaceFormatFromFile(CObjectManager& store, const std::wstring& path) {
  const CFileProfile header = store.GetProfileObject();
  store.DrawFigureInitialize();
  std::wstring message;
  const bool read = store.CreatePipeObjectFromFile(path, message, true);
  store.SetProfileObject(header);
  return read;
}

}  // namespace dw::drawing

bool CProfileDrawPage::GetDrawformFilename(int32_t webId, const std::wstring& supportFile,
                                           std::wstring& fileName) const {
  if (m_store == nullptr) return false;
  const CWeb* web = m_store->GetWebObjectOriginal(webId);
  if (web == nullptr) return false;
  int32_t projectId = 0;
  if (!m_store->GetProjectId(projectId)) return false;
  const CProject* project = m_store->GetProjectObjectOriginal(projectId);
  if (project == nullptr) return false;
  const std::wstring path = project->GetSubAttribute(dw::drawing::FormKeyOfDisposal(web->GetDisposalType()));
  if (FileExists(path)) {
    fileName = path;
    return true;
  }
  // A path from another machine: the file of the same name in the "form" folder that lies in
  // the folder of the support path: beside "support" when the path is the support folder (as in
  // the user folder), inside it when the path names a file there. A separator at the end of the
  // folder's path changes nothing.
  const size_t cut = path.find_last_of(L"\\/");
  const std::wstring name = cut == std::wstring::npos ? path : path.substr(cut + 1);
  if (name.empty()) return false;
  std::wstring support = supportFile;
  while (!support.empty() && (support.back() == L'/' || support.back() == L'\\')) support.pop_back();
  const size_t folderEnd = support.find_last_of(L"\\/");
  if (folderEnd == std::wstring::npos) return false;
  const std::wstring folder = folderEnd == 0 ? support.substr(0, 1) : support.substr(0, folderEnd);
  const std::wstring candidate = dw::drawing::JoinPath(folder, {L"form", name});
  if (!FileExists(candidate)) return false;
  fileName = candidate;
  return true;
}

int CProfileDrawPage::LoadDrawForm(int32_t webId) {
  std::wstring name;
  // A page that has not been built yet (the layout operations of a dialog) has no support file
  // of its own: the program's support folder, set for the process, stands in for it.
  const std::wstring support = m_strSupport.empty() ? get_support() : m_strSupport;
  if (m_store == nullptr || !GetDrawformFilename(webId, support, name)) return 0;
  bool reused = false;
  if (!ReadFormatFileOnce(name, &reused)) return 0;
  m_strDrawFName = name;
  if (!reused) FormVersionConvert();
  ReadFormat();
  return 1;
}

bool CProfileDrawPage::ReadFormatFileOnce(const std::wstring& path, bool* reused) {
  *reused = false;
  std::error_code sizeError, timeError;
  const std::filesystem::path file = dw::PathFromText(path);
  const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
  const auto time = std::filesystem::last_write_time(file, timeError);
  const bool known = !sizeError && !timeError;
  const std::int64_t modified = known ? static_cast<std::int64_t>(time.time_since_epoch().count()) : 0;
  // Inside a run the file read for an earlier page is bound again while neither the file nor the
  // store changed since; a file written meanwhile (another size or time) is read anew.
  if (m_pageRunDepth > 0 && known && m_formatRead.store == m_store && m_formatRead.path == path &&
      m_formatRead.size == size && m_formatRead.modified == modified &&
      m_formatRead.nextId == m_store->GetNextObjectId()) {
    *reused = true;
    return true;
  }
  m_formatRead = FormatRead();
  ++m_formatReads;
  if (!dw::drawing::ReplaceFormatFromFile(*m_store, path)) return false;
  if (m_pageRunDepth > 0 && known) m_formatRead = FormatRead{path, size, modified, m_store, m_store->GetNextObjectId()};
  return true;
}

int CProfileDrawPage::SetDrawForm() {
  dw::IdList ids;
  if (!m_store->GetDrawformdatIdList(ids) || ids.empty()) {
    ErrOut(101);
    return 0;
  }
  const CDrawformdat* first = m_store->GetDrawformdatObjectOriginal(ids.front());
  const int32_t formType = first ? first->GetSubAttributeInt(L"dformtype", 0) : 0;
  std::wstring groupName;
  if (const CProfilearang* group = m_store->GetProfilearangObjectOriginal(m_lProfilearangId))
    groupName = group->GetSubAttribute(L"parangname");
  int32_t webId = 0;
  if (!m_listLayout.empty()) {
    const CSpan* span = m_store->GetSpanObjectOriginal(m_listLayout.front()->GetSubAttributeInt(L"ploutstspid", 0));
    const CRoute* route = span ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
    if (route) webId = static_cast<int32_t>(route->GetWebId());
  }
  auto reread = [&]() -> const CDrawformdat* {
    ids.clear();
    if (!m_store->GetDrawformdatIdList(ids) || ids.empty()) return nullptr;
    return m_store->GetDrawformdatObjectOriginal(ids.front());
  };
  const CDrawformdat* chosen = first;
  if (formType == 1 && groupName != L"CHKPROFILE") {
    if (LoadDrawForm(webId) == 0) return 0;
    chosen = reread();
    if (chosen == nullptr) {
      ErrOut(101);
      return 0;
    }
  } else if (formType != 1 && !m_strDrawFName.empty()) {
    bool reused = false;
    const bool read = ReadFormatFileOnce(m_strDrawFName, &reused);
    if (read && !reused) FormVersionConvert();
    chosen = read ? reread() : nullptr;
    ReadFormat();
    if (chosen == nullptr) {
      ErrOut(101);
      return 0;
    }
  }
  if (chosen == nullptr) {
    ErrOut(101);
    return 0;
  }
  m_pDrawformdat = chosen;
  m_missingFontsTold.clear();

  ids.clear();
  if (!m_store->GetDrawpendatIdList(ids)) {
    ErrOut(110);
    return 0;
  }
  for (int32_t id : ids)
    if (const CDrawpendat* pen = m_store->GetDrawpendatObjectOriginal(id)) m_listDrawpen.push_back(pen);
  ids.clear();
  if (!m_store->GetDrawfontdatIdList(ids)) {
    ErrOut(111);
    return 0;
  }
  for (int32_t id : ids) {
    std::unique_ptr<CDrawfontdat> copy = m_store->GetDrawfontdatObject(id);
    if (!copy) continue;
    RewriteAlignment(*copy);
    m_listDrawfont.push_back(std::move(copy));
  }
  ids.clear();
  if (m_store->GetDrawbeltdatIdList(ids, true))
    for (int32_t id : ids)
      if (const CDrawbeltdat* band = m_store->GetDrawbeltdatObjectOriginal(id)) m_listDrawbelt.push_back(band);
  ids.clear();
  if (m_store->GetDrawsecinfodatIdList(ids, true))
    for (int32_t id : ids)
      if (const CDrawsecinfodat* item = m_store->GetDrawsecinfodatObjectOriginal(id)) m_listDrawsecinfo.push_back(item);
  ids.clear();
  if (m_store->GetDrawindxfdatIdList(ids))
    for (int32_t id : ids)
      if (const CDrawindxfdat* figure = m_store->GetDrawindxfdatObjectOriginal(id)) m_listDrawindxf.push_back(figure);
  ids.clear();
  if (m_store->GetDrawintextdatIdList(ids))
    for (int32_t id : ids)
      if (const CDrawintextdat* text = m_store->GetDrawintextdatObjectOriginal(id)) m_listDrawintext.push_back(text);
  return 1;
}

bool CProfileDrawPage::GetDrawFig(const CObjectManager* store, int32_t spanId, const CDrawfig** drawfig,
                                  const CCalcfig** calcfig) {
  if (drawfig) *drawfig = nullptr;
  if (calcfig) *calcfig = nullptr;
  if (drawfig == nullptr && calcfig == nullptr) return true;
  if (store == nullptr) return false;
  const CSpan* span = store->GetSpanObjectOriginal(spanId);
  const CRoute* route = span ? store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
  if (route == nullptr) return false;
  const auto webId = static_cast<int32_t>(route->GetWebId());
  dw::IdList ids;
  if (drawfig) {
    if (!store->GetDrawfigIdList(webId, ids) || ids.empty()) return false;
    *drawfig = store->GetDrawfigObjectOriginal(ids.front());
  }
  ids.clear();
  if (calcfig) {
    if (!store->GetCalcfigIdList(webId, ids) || ids.empty()) return false;
    *calcfig = store->GetCalcfigObjectOriginal(ids.front());
  }
  return true;
}

int CProfileDrawPage::CompleteDrawFigures(CObjectManager& store) {
  dw::CAttributeMap defaults;
  if (!store.GetDefValue(L"drawfig", defaults) || defaults.empty()) return 0;
  dw::IdList webs;
  if (!store.GetWebIdList(webs)) return 0;
  int written = 0;
  for (int32_t web : webs) {
    dw::IdList ids;
    if (!store.GetDrawfigIdList(web, ids)) continue;
    for (int32_t id : ids) {
      CDrawfig* record = store.GetDrawfigObjectOriginal(id);
      if (record == nullptr) continue;
      for (const auto& [key, value] : defaults) {
        if (record->IsSubAttribute(std::wstring_view(key))) continue;
        record->WriteSubAttribute(key, value.str());
        ++written;
      }
    }
  }
  return written;
}

int CProfileDrawPage::GetStringList(const std::wstring& text, std::vector<std::wstring>& lines) {
  // Pieces go to the head, so the list holds them last first.
  size_t start = 0;
  for (;;) {
    const size_t mark = text.find(L"\\n", start);
    const std::wstring piece = text.substr(start, mark == std::wstring::npos ? std::wstring::npos : mark - start);
    lines.insert(lines.begin(), piece);
    if (mark == std::wstring::npos) break;
    start = mark + 2;
  }
  return 1;
}

int CProfileDrawPage::GetPaperSize(int* width, int* height) {
  CProfileDrawRcOverride guard;
  *width = 297;
  *height = 210;
  const CDrawformdat* format = FirstStoredFormat(m_store);
  if (format == nullptr) {
    ErrOut(101);
    return 0;
  }
  *width = static_cast<int>(format->GetSubAttributeDouble(L"dfdpaperwidth", 0) * 10);
  *height = static_cast<int>(format->GetSubAttributeDouble(L"dfdpaperhight", 0) * 10);
  return 1;
}

int CProfileDrawPage::GetDrawFormatInfo(CObjectManager* store, std::wstring& name, int* paperType, double* width,
                                        double* height) {
  CProfileDrawRcOverride guard;
  const CDrawformdat* format = FirstStoredFormat(store);
  if (format == nullptr) {
    ErrOut(101);
    return 0;
  }
  name = format->GetSubAttribute(L"dformname");
  *paperType = format->GetSubAttributeInt(L"dfdpapertype", 0);
  *width = format->GetSubAttributeDouble(L"dfdpaperwidth", 0);
  *height = format->GetSubAttributeDouble(L"dfdpaperhight", 0);
  return 1;
}

int CProfileDrawPage::GetDrawFormatScale(CObjectManager* store, double* xScale, double* yScale) {
  CProfileDrawRcOverride guard;
  const CDrawformdat* format = FirstStoredFormat(store);
  if (format == nullptr) {
    ErrOut(101);
    return 0;
  }
  *xScale = format->GetSubAttributeDouble(L"dfdxacale", 0);
  *yScale = format->GetSubAttributeDouble(L"dfdyscale", 0);
  return 1;
}
