/*
 * Holds the values of one support row, loads its defaults and compares it with another row or a
 * path. SetDefault empties the row and then takes type, texts and flags from the table entry of
 * its id, leaving the path empty for the owner to fill. SetPathStr, SetName, SetFilter and
 * SetPathType raise the edit flag on a real change; SetPath does not.
 */
#include "base/support/support_path_param.h"

#include "base/app/dwbase_module.h"
#include "base/app/module.h"
#include "base/files/path_text.h"
#include "base/support/support_rows.h"

DW_IMPLEMENT_DYNCREATE(CSupportFilePathParam, dw::CObject)

namespace {

// The names of a path, either separator, runs of separators counting as one.
std::vector<std::wstring> PathElements(const std::wstring& path) {
  std::vector<std::wstring> elements;
  std::wstring current;
  for (wchar_t c : path) {
    if (c == L'/' || c == L'\\') {
      if (!current.empty()) elements.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) elements.push_back(current);
  // The root is kept as an element of its own, so "/a//b/" gives "/", "a", "b" and differs from
  // "a/b". No name can be mistaken for it, since names hold no separator.
  const bool rooted = !path.empty() && (path[0] == L'/' || path[0] == L'\\');
  if (rooted) elements.insert(elements.begin(), L"/");
  return elements;
}

}  // namespace

CSupportFilePathParam::CSupportFilePathParam() = default;

CSupportFilePathParam::CSupportFilePathParam(const CSupportFilePathParam& other) : dw::CObject() { Copy(other); }

CSupportFilePathParam::CSupportFilePathParam(PathID id) { SetDefault(id); }

// The edit flag is no parameter: it starts false, even with a path given.
CSupportFilePathParam::CSupportFilePathParam(PathID id, PathType type, const std::wstring& path,
                                             const std::wstring& name, const std::wstring& filter, bool visible,
                                             bool readonly, int32_t lParam)
    : m_pathId(id),
      m_pathType(type),
      m_path(path),
      m_name(name),
      m_filter(filter),
      m_bVisible(visible),
      m_bReadonly(readonly),
      m_lParam(lParam) {}

CSupportFilePathParam& CSupportFilePathParam::operator=(const CSupportFilePathParam& other) {
  Copy(other);
  return *this;
}

void CSupportFilePathParam::Copy(const CSupportFilePathParam& other) {
  if (this == &other) return;
  m_pathId = other.m_pathId;
  m_pathType = other.m_pathType;
  m_path = other.m_path;
  m_name = other.m_name;
  m_filter = other.m_filter;
  m_bVisible = other.m_bVisible;
  m_bReadonly = other.m_bReadonly;
  m_bEdit = other.m_bEdit;
  m_lParam = other.m_lParam;
}

// Assigns a fresh row through Copy, so a new field is reset here only once Copy lists it as well.
void CSupportFilePathParam::Init() { *this = CSupportFilePathParam(); }

void CSupportFilePathParam::SetDefault(PathID id) {
  Init();
  // Init has already run, so an id out of range leaves an unset row and never reaches the table
  // lookup.
  if (id < 0 || id >= dw::support_detail::kRowCount) return;
  dw::support_detail::EnsureSupportStrings();
  const dw::support_detail::RowSpec& row = dw::support_detail::Row(id);
  m_pathId = id;
  m_pathType = static_cast<PathType>(row.type);
  // dwbase's own texts: other libraries use the same ids for texts of their own.
  m_name = dw::LoadResString(GetDwbaseModuleHandle(), row.nameId);
  // A filter id of 0 means the row has no filter.
  m_filter = row.filterId ? dw::LoadResString(GetDwbaseModuleHandle(), row.filterId) : std::wstring();
  m_bVisible = row.visible;
  m_bReadonly = row.readonly;
  m_bEdit = false;
  m_lParam = 0;
}

// The edit flag counts too, so an edited row differs from an unedited one with the same values.
bool CSupportFilePathParam::IsEqual(const CSupportFilePathParam& other) const {
  return m_pathId == other.m_pathId && m_pathType == other.m_pathType &&
         PathElements(m_path) == PathElements(other.m_path) && m_name == other.m_name && m_filter == other.m_filter &&
         m_bVisible == other.m_bVisible && m_bReadonly == other.m_bReadonly && m_bEdit == other.m_bEdit &&
         m_lParam == other.m_lParam;
}

// Asks the file system, so a link equals its target, while two equal texts of a missing file give
// false. A failed check also gives false.
bool CSupportFilePathParam::IsEqual(const std::wstring& path) const {
  std::error_code ec;
  const std::filesystem::path mine = GetPath();
  const std::filesystem::path theirs = dw::PathFromText(path);
  if (mine.empty() || theirs.empty() || !std::filesystem::exists(mine, ec) || !std::filesystem::exists(theirs, ec)) {
    return false;
  }
  return std::filesystem::equivalent(mine, theirs, ec) && !ec;
}

void CSupportFilePathParam::SetPathType(PathType type) {
  if (type != m_pathType) m_bEdit = true;
  m_pathType = type;
}

std::filesystem::path CSupportFilePathParam::GetPath() const { return dw::PathFromText(m_path); }

void CSupportFilePathParam::SetPath(const std::filesystem::path& path) { m_path = dw::TextFromPath(path); }

void CSupportFilePathParam::SetPathStr(const std::wstring& path) {
  // Compared character by character: a different separator alone is a change. The early return
  // leaves a flag raised earlier as it is.
  if (path == m_path) return;
  m_path = path;
  m_bEdit = true;
}

void CSupportFilePathParam::SetName(const std::wstring& name) {
  if (name == m_name) return;
  m_name = name;
  m_bEdit = true;
}

void CSupportFilePathParam::SetFilter(const std::wstring& filter) {
  if (filter == m_filter) return;
  m_filter = filter;
  m_bEdit = true;
}
