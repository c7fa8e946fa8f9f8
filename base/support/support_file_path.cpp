/*
 * Keeps the support paths as rows in a map and fills them in layers: SetDefault builds the rows,
 * its three-argument form gives them paths, LoadProfile lays the stored choices over these and
 * SaveProfile writes them back. LoadProfile sets paths only on rows that exist, so a SetDefault
 * has to run before it. Both profile methods walk ProfileOrder and so agree on which rows are
 * stored. Changing a path raises the row's edit flag, which IsEdit gathers; the default setup
 * clears the flags at its end, while loading leaves them raised for paths that changed.
 */
#include "base/support/support_file_path.h"

#include <vector>

#include "base/app/dwbase_module.h"
#include "base/app/resource_override.h"
#include "base/files/file_functions.h"
#include "base/files/message_box.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/registry/product_key.h"
#include "base/registry/reg_registry.h"
#include "base/registry/reg_value.h"
#include "base/support/support_rows.h"
#include "base/text/format.h"
#include "platform/shell/shell.h"

DW_IMPLEMENT_DYNCREATE(CSupportFilePath, dw::CObject)

namespace {

using P = CSupportFilePathParam;
using PathID = CSupportFilePathParam::PathID;
using dw::support_detail::Row;

bool IsPathSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// A folder text with a separator at its end.
std::wstring WithSeparator(const std::wstring& folder) {
  // Empty text falls through and becomes "/", the root, so a caller that may hold an empty folder
  // checks for that first.
  if (!folder.empty() && IsPathSeparator(folder.back())) return folder;
  return folder + L"/";
}

// Joins a folder and a name with one separator between them and none at the end.
std::wstring Combine(const std::wstring& folder, const std::wstring& name) {
  // An empty side adds no separator: "" with "sheet" gives "sheet", not "/sheet".
  if (folder.empty()) return name;
  if (name.empty()) return folder;
  return WithSeparator(folder) + name;
}

std::wstring FolderText(const std::filesystem::path& path) { return dw::TextFromPath(path); }

// The normal form of a folder for comparison: no "." or ".." steps, forward slashes, one
// separator at the end. Letter case is kept: names differ by case on this system.
std::wstring NormalFolder(const std::wstring& folder) {
  if (folder.empty()) return folder;
  // Works on the text alone, so the folder need not exist and links are not followed:
  // "/data/a/../support" and "/data/support/" both give "/data/support/".
  return WithSeparator(dw::TextFromPath(dw::PathFromText(folder).lexically_normal()));
}

std::wstring Trim(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t\r\n");
  if (first == std::wstring::npos) return std::wstring();
  const size_t last = text.find_last_not_of(L" \t\r\n");
  return text.substr(first, last - first + 1);
}

bool PathExists(const std::wstring& text) {
  if (text.empty()) return false;
  // With the error code a failed check gives false instead of an exception, so a place that can't
  // be read counts as missing.
  std::error_code ec;
  return std::filesystem::exists(dw::PathFromText(text), ec);
}

// Replaces each "%s" of a filter by the row's name, as it is.
std::wstring FillFilter(const std::wstring& filter, const std::wstring& name) {
  std::wstring out;
  // The inserted name is not scanned again and any other percent sign is copied, so "%s (*.log)"
  // with the name "Log" gives "Log (*.log)".
  for (size_t i = 0; i < filter.size(); ++i) {
    if (filter[i] == L'%' && i + 1 < filter.size() && filter[i + 1] == L's') {
      out += name;
      ++i;
    } else {
      out += filter[i];
    }
  }
  return out;
}

// The result points into the list and lives only as long as it does; the first match wins.
const CRegEntry* FindEntry(const CRegistry::EntryList& list, const wchar_t* name) {
  for (const auto& entry : list) {
    if (entry->GetEntryName() == name) return entry.get();
  }
  return nullptr;
}

}  // namespace

CSupportFilePath::CSupportFilePath() = default;

CSupportFilePath::CSupportFilePath(const CSupportFilePath& other) : dw::CObject() { Copy(other); }

CSupportFilePath& CSupportFilePath::operator=(const CSupportFilePath& other) {
  Copy(other);
  return *this;
}

CSupportFilePath::~CSupportFilePath() = default;

// Only the rows go; the remember flag keeps its value here, whereas SetDefault sets it back to
// true.
void CSupportFilePath::Init() { m_params.clear(); }

void CSupportFilePath::ClearSupportFilePathParam() { m_params.clear(); }

void CSupportFilePath::Copy(const CSupportFilePath& other) {
  // Without this test, copying a table onto itself would clear its rows before they were read.
  if (this == &other) return;
  m_params.clear();
  // Each row is cloned, edit flag included, so the two tables share no row. Pointers taken earlier
  // from this table's rows are dead after the clear.
  for (const auto& [id, row] : other.m_params) m_params.emplace(id, std::make_unique<CSupportFilePathParam>(*row));
  m_bRememberLastFolder = other.m_bRememberLastFolder;
}

void CSupportFilePath::SetDefault() {
  dw::support_detail::EnsureSupportStrings();
  ZUResourceOverride guard(GetDwbaseModuleHandle());
  m_params.clear();
  // Ids run from 0 without gaps; IsExistSupportFilePathParam relies on this when it compares an id
  // with the number of rows.
  for (int32_t id = 0; id < dw::support_detail::kRowCount; ++id) {
    m_params.emplace(static_cast<PathID>(id), std::make_unique<CSupportFilePathParam>(static_cast<PathID>(id)));
  }
  m_bRememberLastFolder = true;
}

// Default paths: the installation's machine key SOFTWARE\maker\product\version names the user
// data folder U ("userdata_path", else the documents folder with maker, product and version
// appended) and the install folder ("install_path"). U and the rows below it follow; the
// temporary sheet folder lies in the temporary folder.
void CSupportFilePath::SetDefault(const wchar_t* maker, const wchar_t* product, const wchar_t* version) {
  // Builds the rows first, because the at() calls below throw for an id without a row. It also
  // drops all earlier paths.
  SetDefault();
  // A null argument becomes empty text; building a wstring from null is undefined.
  const std::wstring m = maker ? maker : L"";
  const std::wstring p = product ? product : L"";
  const std::wstring v = version ? version : L"";
  std::wstring userData;
  HKEY key = nullptr;
  if (dw::platform::registry::OpenKey(HKEY_LOCAL_MACHINE, zun_product_key_path(L"SOFTWARE", m, p, v),
                                      KEY_READ, key) == dw::platform::registry::Status::Ok) {
    // A missing value gives the same empty text as a machine key that can't be opened, and both
    // lead to the documents folder below.
    userData = zun_get_reg_string(key, P::LITERAL_REG_USERDATA_FOLDER, L"");
    const std::wstring install = zun_get_reg_string(key, P::LITERAL_REG_INSTALL_FOLDER, L"");
    // An empty install path stays empty rather than becoming the root folder.
    if (!install.empty()) m_params.at(P::PATH_INSTALL_FOLDER)->SetPathStr(WithSeparator(install));
    dw::platform::registry::CloseKey(key);
  }
  namespace shell = dw::platform::shell;
  std::filesystem::path documents;
  const bool haveDocuments = shell::GetFolder(shell::Folder::Documents, documents);
  std::wstring user = userData;
  if (user.empty()) {
    // With neither a recorded user folder nor a documents folder there is nothing to build on: the
    // paths stay empty, except a recorded install folder. Setting that one raised its edit flag,
    // so the flags are cleared on this way out too.
    if (!haveDocuments) {
      ClearEditFlg();
      return;
    }
    user = DefaultUserDataFolder(m, p, v);
  }
  user = WithSeparator(user);

  m_params.at(P::PATH_USER_FOLDER)->SetPathStr(user);
  // The separator already at the end of the user folder is not doubled: "/data/" and a row name
  // "sheet" give "/data/sheet", with none at the end.
  for (PathID id : {P::PATH_SUPPORT_FOLDER, P::PATH_SHEET_FOLDER, P::PATH_JUDANFORMAT_FOLDER, P::PATH_SAMPLE_FOLDER,
                    P::PATH_VOLC_FOLDER}) {
    m_params.at(id)->SetPathStr(Combine(user, Row(id).fileName));
  }
  std::filesystem::path temp;
  // A temporary folder of "/tmp" gives "/tmp/KELDMARROW/sheet"; without one, a user folder of
  // "/data/" gives "/data/sheet/TEMP".
  if (shell::GetFolder(shell::Folder::Temp, temp)) {
    m_params.at(P::PATH_SHEETTEMP_FOLDER)->SetPathStr(Combine(Combine(FolderText(temp), P::LITERAL_COMPANY), P::LITERAL_SHEET));
  } else {
    m_params.at(P::PATH_SHEETTEMP_FOLDER)->SetPathStr(Combine(Combine(user, P::LITERAL_SHEET), P::LITERAL_TEMP));
  }
  // Read back only after the loop above has set this row; any earlier the text would be empty and
  // the files below would get bare names. The range covers ids 6 to 18, so an id added between
  // them becomes a file in the support folder.
  const std::wstring support = m_params.at(P::PATH_SUPPORT_FOLDER)->GetPathStr();
  for (int32_t id = P::PATH_DEFAULT_FILE; id <= P::PATH_DRAWSAMPLE_FILE; ++id) {
    m_params.at(static_cast<PathID>(id))->SetPathStr(Combine(support, Row(id).fileName));
  }
  // This row holds a command with its options, not a path, which is why its stored value is later
  // tested only for being non-empty.
  m_params.at(P::PATH_EXCEL)->SetPathStr(P::LITERAL_EXCEL);
  if (haveDocuments) m_params.at(P::PATH_LASTSAVE_FOLDER)->SetPathStr(FolderText(documents));
  ClearEditFlg();  // defaults are no change of the person's
}

std::wstring CSupportFilePath::DefaultUserDataFolder(const std::wstring& maker, const std::wstring& product,
                                                     const std::wstring& version) {
  namespace shell = dw::platform::shell;
  std::filesystem::path documents;
  if (!shell::GetFolder(shell::Folder::Documents, documents)) return {};
  // Combine skips an empty part: "/home/u/Documents" with no maker, product "P" and version "1.0"
  // gives "/home/u/Documents/P/1.0". Nothing is created on disk.
  return Combine(Combine(Combine(FolderText(documents), maker), product), version);
}

std::wstring CSupportFilePath::SuiteUserDataFolderOr(const std::wstring& version, const std::wstring& installFolder) {
  // One capital N at the end is dropped, so "19.0.0N" looks in the folder of "19.0.0"; a small n
  // stays.
  const bool profile = !version.empty() && version.back() == L'N';
  const std::wstring user =
      DefaultUserDataFolder(L"KELDMARROW", L"DRAIN WRIGHT", profile ? version.substr(0, version.size() - 1) : version);
  std::error_code missing;
  // Only the presence of the support folder counts, not what it holds, and a check that fails
  // counts as absent. The install folder is returned as given, even when empty.
  if (user.empty() || !std::filesystem::is_directory(dw::PathFromText(Combine(user, L"support")), missing))
    return installFolder;
  return user;
}

// The table keeps ownership. The pointer holds until the rows are rebuilt or cleared by
// SetDefault, Init or Copy.
CSupportFilePathParam* CSupportFilePath::GetSupportFilePathParam(PathID id) {
  auto it = m_params.find(id);
  return it == m_params.end() ? nullptr : it->second.get();
}

const CSupportFilePathParam* CSupportFilePath::GetSupportFilePathParam(PathID id) const {
  auto it = m_params.find(id);
  return it == m_params.end() ? nullptr : it->second.get();
}

void CSupportFilePath::SetSupportFilePathParam(PathID id, const CSupportFilePathParam& row) {
  // Copies into the existing row, so pointers to it stay valid. The given row's own id and edit
  // flag come along, so its id has to match the key it is stored under.
  if (CSupportFilePathParam* mine = GetSupportFilePathParam(id)) mine->Copy(row);
}

std::wstring CSupportFilePath::GetSupportFilePath(PathID id) const {
  const CSupportFilePathParam* row = GetSupportFilePathParam(id);
  return row ? row->GetPathStr() : std::wstring();
}

// True says that the row exists, not that its text changed; setting the same text leaves the edit
// flag as it was.
bool CSupportFilePath::SetSupportFilePath(PathID id, const std::wstring& path) {
  CSupportFilePathParam* row = GetSupportFilePathParam(id);
  if (!row) return false;
  row->SetPathStr(path);
  return true;
}

std::wstring CSupportFilePath::GetFolderName(PathID id) const {
  const CSupportFilePathParam* row = GetSupportFilePathParam(id);
  if (!row) return std::wstring();
  const std::wstring& path = row->GetPathStr();
  if (row->IsFolder() || path.empty()) return path;
  const size_t last = path.find_last_of(L"/\\");
  // A bare file name names no folder.
  if (last == std::wstring::npos) return std::wstring();
  // The two root forms keep their separator, since "" or "C:" alone would no longer name the root;
  // other paths lose it, so "/data/calc.log" gives "/data".
  if (last == 0) return path.substr(0, 1);                                   // "/b.txt" gives "/"
  if (last == 2 && path[1] == L':') return path.substr(0, 3);                // "C:\b.txt" gives "C:\"
  return path.substr(0, last);
}

// The row supplies only the title, the kind of choice and the filter; the start comes from the
// caller's path, and storing the result is left to the caller. False covers a missing row, a
// cancelled choice and an unchanged one alike.
bool CSupportFilePath::SelectFile(PathID id, std::wstring& path, void*, bool withShellManager) const {
  dw::support_detail::EnsureSupportStrings();
  ZUResourceOverride guard(GetDwbaseModuleHandle());
  const CSupportFilePathParam* row = GetSupportFilePathParam(id);
  if (!row) return false;
  const dw::ModuleHandle module = GetDwbaseModuleHandle();
  const std::wstring name =
      row->GetName().empty() ? dw::LoadResString(module, dw::support_detail::kIdSupportFile) : row->GetName();
  const std::wstring title =
      dw::InsertMessageArgs(dw::LoadResString(module, dw::support_detail::kIdSelection), name.c_str(), nullptr);
  std::wstring chosen;
  if (row->IsFolder()) {
    if (withShellManager) {
      if (!dw::GetPathChooser().ChooseFolder(title, path, chosen)) return false;
    } else {
      // Here the one variable carries the starting folder in and the choice out.
      chosen = path;
      if (!zun_select_folder(chosen, title.c_str())) return false;
    }
  } else {
    dw::IPathChooser& chooser = dw::GetPathChooser();
    const std::wstring filter = row->GetFilter().empty() ? std::wstring() : FillFilter(row->GetFilter(), name);
    std::wstring initial;
    // The start is the folder part of the path. A separator at position 0 is handled apart, so
    // "/b.txt" starts in "/" and not in an empty folder.
    const size_t last = path.find_last_of(L"/\\");
    if (last != std::wstring::npos && last > 0) initial = path.substr(0, last);
    if (last == 0) initial = path.substr(0, 1);
    // A bare command such as "libreoffice --calc" has no folder part, so choosing a program starts
    // in the programs folder.
    if (initial.empty() && (id == P::PATH_ACAD || id == P::PATH_EXCEL)) {
      std::filesystem::path programs;
      if (dw::platform::shell::GetFolder(dw::platform::shell::Folder::Programs, programs)) initial = FolderText(programs);
    }
    // The calculation log need not exist yet: only its folder must.
    const bool mustExist = id != P::PATH_CALCLOG_FILE;
    if (!chooser.ChooseFile(title, filter, initial, mustExist, chosen)) return false;
  }
  // Compared as text, so the same file written in another way counts as a new choice.
  if (chosen == path) return false;
  path = chosen;
  return true;
}

bool CSupportFilePath::ChangePath(const std::wstring& oldFolder, const std::wstring& newFolder, bool reportMissing) {
  // This text always ends in a separator, so a row holding a bare name, whose folder is empty,
  // never matches it.
  const std::wstring from = NormalFolder(WithSeparator(oldFolder));
  std::vector<std::wstring> missing;
  for (auto& [id, row] : m_params) {
    // Skips ids 19 to 22; the temporary sheet folder, 23, lies past this range and can move.
    if (id >= P::PATH_ACAD && id <= P::PATH_INSTALL_FOLDER) continue;
    const std::wstring path = Trim(row->GetPathStr());
    if (path.empty()) continue;
    const size_t last = path.find_last_of(L"/\\");
    // Splits after the last separator: "/old/header.dxf" gives "/old/" and "header.dxf", and
    // moving to "/new" gives "/new/header.dxf". Only direct children match, so "/old/sub/a.txt"
    // stays. A path that ends in a separator is its own folder with an empty name and becomes the
    // new folder itself.
    const std::wstring folder = last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
    const std::wstring name = last == std::wstring::npos ? path : path.substr(last + 1);
    if (NormalFolder(folder) != from) continue;
    const std::wstring moved = Combine(newFolder, name);
    // Tested before the row is touched, so a row whose target is missing still names its old
    // place. The calculation log need not exist yet.
    if (id != P::PATH_CALCLOG_FILE && !PathExists(moved)) {
      if (reportMissing) missing.push_back(name);
      continue;
    }
    row->SetPathStr(moved);
    // Set explicitly because SetPathStr raises the flag only when the text differs.
    row->SetEditFlg(true);
  }
  // One message lists all the missing names, after the rows that could move have moved.
  if (!missing.empty()) {
    dw::support_detail::EnsureSupportStrings();
    ZUResourceOverride guard(GetDwbaseModuleHandle());
    std::wstring text = dw::LoadResString(GetDwbaseModuleHandle(), dw::support_detail::kIdNotChanged);
    for (const std::wstring& name : missing) text += L"\n" + name;
    dw::ShowMessage(text, L"", MB_OK);
  }
  return true;
}

bool CSupportFilePath::ChangeSupportPath(const std::wstring& oldFolder, const std::wstring& newFolder,
                                         bool reportMissing) {
  // The support row takes the new folder without a test that it exists; ChangePath tests the rows
  // it moves.
  if (CSupportFilePathParam* row = GetSupportFilePathParam(P::PATH_SUPPORT_FOLDER)) row->SetPathStr(newFolder);
  return ChangePath(oldFolder, newFolder, reportMissing);
}

bool CSupportFilePath::ChangeSupportPath(const std::wstring& newFolder, bool reportMissing) {
  // The old folder is passed as a copy; a reference into the row would already read as the new
  // folder when ChangePath compares with it.
  return ChangeSupportPath(GetSupportFilePath(P::PATH_SUPPORT_FOLDER), newFolder, reportMissing);
}

namespace {

// What a stored text has to meet before LoadProfile takes it; SaveProfile ignores it.
enum class Test { Exists, NotEmpty };

struct LoadStep {
  PathID id;
  Test test;
};

// The order in which stored rows are read and written.
std::vector<LoadStep> ProfileOrder(bool tempForm, bool cad) {
  // With both switches on the list has 23 rows, all but PATH_INSTALL_FOLDER, which is therefore
  // neither loaded nor saved here. A switch that is off leaves its row out of both directions, so
  // a value stored for it is not touched.
  std::vector<LoadStep> steps = {{P::PATH_USER_FOLDER, Test::Exists},      {P::PATH_SUPPORT_FOLDER, Test::Exists},
                                 {P::PATH_SHEET_FOLDER, Test::Exists},     {P::PATH_SHEETTEMP_FOLDER, Test::Exists},
                                 {P::PATH_JUDANFORMAT_FOLDER, Test::Exists}, {P::PATH_SAMPLE_FOLDER, Test::Exists},
                                 {P::PATH_VOLC_FOLDER, Test::Exists}};
  for (int32_t id = P::PATH_DEFAULT_FILE; id <= P::PATH_VECTORDATA_FILE; ++id) {
    steps.push_back({static_cast<PathID>(id), Test::Exists});
  }
  steps.push_back({P::PATH_CALCLOG_FILE, Test::NotEmpty});
  for (PathID id : {P::PATH_QUICKFORM_FILE, P::PATH_HXSYS_FILE, P::PATH_SWMMTOOL_FILE, P::PATH_DRAWSAMPLE_FILE}) {
    steps.push_back({id, Test::Exists});
  }
  steps.push_back({P::PATH_EXCEL, Test::NotEmpty});
  if (tempForm) steps.push_back({P::PATH_TEMPFORM_FILE, Test::NotEmpty});
  if (cad) steps.push_back({P::PATH_ACAD, Test::NotEmpty});
  steps.push_back({P::PATH_LASTSAVE_FOLDER, Test::Exists});
  return steps;
}

}  // namespace

bool CSupportFilePath::LoadProfile(HKEY root, const std::wstring& subKey, bool tempForm, bool cad) {
  if (!root) return false;
  const std::wstring key = subKey.empty() ? P::LITERAL_REG_SUPPORT_FILES : subKey;
  CRegistry::EntryList list;
  if (!CRegistry::Load(root, key, list, KEY_READ)) return false;
  for (const LoadStep& step : ProfileOrder(tempForm, cad)) {
    const CRegEntry* entry = FindEntry(list, Row(step.id).registryName);
    std::wstring text;
    // A missing entry, or one that gives no text, leaves the row's present path in place.
    if (!entry || !entry->Get(text)) continue;
    // A stored path that no longer exists is passed over, so the row falls back on what it held
    // before the load, normally the default.
    const bool passes = step.test == Test::Exists ? PathExists(text) : !text.empty();
    if (passes) SetSupportFilePath(step.id, text);
  }
  // The flag changes only when its entry was read; otherwise it keeps its value.
  bool remember = false;
  if (const CRegEntry* entry = FindEntry(list, P::LITERAL_REG_REMEMBER_LASTSAVE_FOLDER); entry && entry->Get(remember)) {
    m_bRememberLastFolder = remember;
  }
  return true;
}

void CSupportFilePath::SaveProfile(HKEY root, const std::wstring& subKey, bool tempForm, bool cad) const {
  const std::wstring key = subKey.empty() ? P::LITERAL_REG_SUPPORT_FILES : subKey;
  CRegistry::EntryList list;
  for (const LoadStep& step : ProfileOrder(tempForm, cad)) {
    const CSupportFilePathParam* row = GetSupportFilePathParam(step.id);
    if (!row) continue;
    const wchar_t* name = Row(step.id).registryName;
    // The stored value has to go, or the next LoadProfile would bring the old path back.
    if (row->GetPathStr().empty()) {
      if (root) CRegistry::DeleteEntry(root, key, name);
    } else {
      list.push_back(std::make_unique<CRegEntry>(name, row->GetPathStr()));
    }
  }
  list.push_back(std::make_unique<CRegEntry>(P::LITERAL_REG_REMEMBER_LASTSAVE_FOLDER, m_bRememberLastFolder));
  if (root) CRegistry::Save(root, key, list, KEY_WRITE);
}

// Covers the rows only; a change of the remember flag does not show here.
bool CSupportFilePath::IsEdit() const {
  for (const auto& [id, row] : m_params) {
    if (row->IsEdit()) return true;
  }
  return false;
}

void CSupportFilePath::ClearEditFlg() {
  for (auto& [id, row] : m_params) row->SetEditFlg(false);
}
