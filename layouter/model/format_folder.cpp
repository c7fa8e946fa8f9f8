// The format folder as the editor deals with it: the file dialogs' requests and the pane's list and
// commands.
#include "layouter/model/format_folder.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/files/file_functions.h"
#include "base/files/path_text.h"
#include "keeper/files/atomic_file.h"
#include "layouter/model/folder_pane_strings.h"
#include "layouter/model/layouter_strings.h"

namespace dw::layouter {

namespace fs = std::filesystem;

namespace {

// Looks at the last path component alone, so a dot in a folder name does not count: "a.b/plan"
// gives "" and "a.b/plan.hxd" gives ".hxd". A name that is nothing but ".hxd" has no extension
// either.
std::wstring ExtensionOfName(const std::wstring& fileName) {
  const fs::path name = PathFromText(fileName).filename();
  return TextFromPath(name.extension());
}

// Compares the whole extension on a lowered copy: ".HXD" matches, ".hxdx" does not. Fill makes its
// own, case-sensitive comparison instead of calling this.
bool IsHxdExtension(const std::wstring& extension) {
  std::wstring lower = extension;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return lower == L".hxd";
}

}  // namespace

FileDialogRequest PromptFileNameRequest(const std::wstring& fileName, uint32_t titleId, uint32_t flags, bool open,
                                        const std::wstring& formatFolder) {
  FileDialogRequest request;
  request.open = open;
  request.filter = LoadLayouterString(open ? IDS_OPEN_FILTER : IDS_SAVE_AS_FILTER);
  request.defaultExtension = ExtensionOfName(fileName);
  request.fileName = fileName;
  request.callerFlags = flags;
  if (open) {
    request.fileMustExist = true;
    request.pathMustExist = true;
    request.hideReadOnly = true;
    request.resizable = true;
  } else {
    request.hideReadOnly = true;
    request.overwritePrompt = true;
  }
  // Save As shows the type of the name; Open with a ".hxd" name so lands on "All Files".
  request.filterIndex = IsHxdExtension(request.defaultExtension) ? 2 : 1;
  request.title = LoadLayouterString(titleId);
  if (request.title.empty()) throw std::invalid_argument("no text for the file dialog's title");
  request.initialFolder = formatFolder;
  return request;
}

// Cuts at every bar and then pairs neighbours. "A|*.a|B|*.b||" gives the parts A, *.a, B, *.b and
// one empty part; the loop takes two pairs and stops, because the fifth part has no partner.
std::vector<std::pair<std::wstring, std::wstring>> SplitFileFilter(const std::wstring& filter) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (size_t bar = filter.find(L'|'); bar != std::wstring::npos; bar = filter.find(L'|', start)) {
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  // A filter that does not end in a bar still keeps its last pattern: "A|*.a" yields the pair (A,
  // *.a).
  if (start < filter.size()) parts.push_back(filter.substr(start));
  std::vector<std::pair<std::wstring, std::wstring>> pairs;
  // The closing "||" leaves empty parts behind the last pair.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty() && parts[i + 1].empty()) break;
    pairs.emplace_back(parts[i], parts[i + 1]);
  }
  return pairs;
}

// Any extension the user typed is kept, even a different one: "plan.txt" stays as it is. Otherwise
// the default is appended with the dot it already carries, so "plan" and ".hxd" give "plan.hxd".
std::wstring WithDefaultExtension(const std::wstring& chosen, const std::wstring& defaultExtension) {
  if (chosen.empty() || defaultExtension.empty()) return chosen;
  if (!ExtensionOfName(chosen).empty()) return chosen;
  return chosen + defaultExtension;
}

// m_nextKey is left running on purpose: starting it again at 1 would let an old key find a new
// file. m_folder stays too, so Fill(Folder()) can reread the same folder.
void CFormatFileList::Clear() {
  m_items.clear();
  m_paths.clear();
  m_hasFolder = false;
}

void CFormatFileList::Fill(const std::wstring& folder) {
  Clear();
  m_folder = folder;
  std::error_code ec;
  const fs::path dir = PathFromText(folder);
  // The error code overload makes an unreadable path count as missing instead of throwing.
  // m_folder is already set here, so HasFolder, not an empty Folder(), tells that the folder is
  // missing.
  if (folder.empty() || !fs::is_directory(dir, ec)) {
    Item root;
    root.text = LoadLayouterString(IDS_FORMAT_FOLDER_MISSING);
    root.bold = true;
    m_items.push_back(root);
    return;
  }
  m_hasFolder = true;
  Item root;
  root.text = folder;
  root.bold = true;
  m_items.push_back(root);

  struct Found {
    std::wstring name;
    fs::path path;
  };
  std::vector<Found> found;
  // A folder that can't be opened gives an empty loop, and an error while stepping ends it with
  // the files found so far.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code keeps a failed type query of one entry from ending the whole listing
    // through ec.
    std::error_code typeError;
    if (it->is_directory(typeError)) continue;
    // Exactly these two, in this case: "x.HXD" or "x.hxd2" are no formats of this editor.
    const std::wstring extension = TextFromPath(it->path().extension());
    if (extension != L".hxd" && extension != L".hxdx") continue;
    found.push_back({TextFromPath(it->path().filename()), it->path()});
  }
  // The directory's own order is arbitrary here; the list shows the files by name.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.name < b.name; });
  for (const Found& f : found) {
    Item item;
    item.kind = ItemKind::File;
    item.text = f.name;
    item.image = FILEVIEW_IMAGE_FILE;
    item.selectedImage = FILEVIEW_IMAGE_FILE_SELECTED;
    item.readOnly = IsWriteProtected(f.path);
    // Keys start at 1, which leaves 0 for items without a path. After a list of three files (1 to
    // 3) the next Fill begins at 4.
    item.key = m_nextKey++;
    m_paths.emplace(item.key, TextFromPath(f.path));
    m_items.push_back(item);
  }
  if (found.empty()) {
    Item none;
    none.kind = ItemKind::NotFound;
    none.text = LoadLayouterString(IDS_NO_FORMAT_FILES);
    none.image = FILEVIEW_IMAGE_FILE;
    none.selectedImage = FILEVIEW_IMAGE_FILE_SELECTED;
    m_items.push_back(none);
  }
}

// The pointer leads into m_paths, so it must not be kept across a Clear or Fill.
const std::wstring* CFormatFileList::PathOf(uint32_t key) const {
  const auto it = m_paths.find(key);
  return it == m_paths.end() ? nullptr : &it->second;
}

const CFormatFileList::Item* CFormatFileList::ItemOf(uint32_t key) const {
  // The root and the "not found" item both carry 0; without this test a lookup of 0 would return
  // the root.
  if (key == 0) return nullptr;
  for (const Item& item : m_items)
    if (item.key == key) return &item;
  return nullptr;
}

// The "not found" item needs no case of its own: its key 0 has no entry in the path map, so the
// action stays None.
FileViewAction OpenActionFor(const CFormatFileList& list, const CFormatFileList::Item* selected) {
  FileViewAction action;
  if (!selected) return action;
  if (selected->kind == CFormatFileList::ItemKind::Root) {
    if (!list.Folder().empty()) action = {FileViewAction::Kind::OpenFolder, list.Folder()};
    return action;
  }
  if (const std::wstring* path = list.PathOf(selected->key)) action = {FileViewAction::Kind::OpenDocument, *path};
  return action;
}

FileViewAction LocationActionFor(const CFormatFileList& list, const CFormatFileList::Item* selected) {
  if (!selected || selected->kind == CFormatFileList::ItemKind::Root) return OpenActionFor(list, selected);
  FileViewAction action;
  // A file manager is not asked to select a file here: the file's folder is opened.
  if (const std::wstring* path = list.PathOf(selected->key))
    action = {FileViewAction::Kind::OpenFolder, TextFromPath(PathFromText(*path).parent_path())};
  return action;
}

std::vector<std::wstring> FolderOpenArgv(const std::wstring& folder) { return {L"xdg-open", folder}; }

std::optional<std::wstring> PropertiesPathFor(const CFormatFileList& list, const CFormatFileList::Item* selected) {
  if (!selected) return std::nullopt;
  const std::wstring* path = list.PathOf(selected->key);
  if (!path) return std::nullopt;
  return *path;
}

bool IsOtherFormatFolder(const std::wstring& current, const std::wstring& chosen) {
  if (chosen.empty()) return false;
  if (current.empty()) return true;
  std::error_code ec;
  const fs::path a = PathFromText(current);
  const fs::path b = PathFromText(chosen);
  // The folders themselves are compared only when both exist; otherwise the decision falls to the
  // path texts below.
  if (fs::is_directory(a, ec) && fs::is_directory(b, ec)) return !zun_IsSameFolder(current.c_str(), chosen.c_str());
  // Appending "" gives both sides a closing separator, so "/a/b", "/a/b/" and "/a/x/../b" all
  // count as one folder.
  return a.lexically_normal() / "" != b.lexically_normal() / "";
}

}  // namespace dw::layouter
