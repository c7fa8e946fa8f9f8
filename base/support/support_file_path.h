#pragma once
// The table of the 24 support folders and files of every program, keyed by PathID: default
// locations from the installation's machine key and the desktop's folders, the user's choices
// under the registry key "Support Files", choosing a file or folder for a row, and moving the
// rows that lie in one folder to another.
//
// Paths are kept as the texts they were given (settings written on Windows may use
// backslashes; both separators are read as such). Default paths use forward slashes; a folder
// row that stands for a whole folder (the user folder, the install folder) ends in one.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/app/runtime_class.h"
#include "base/registry/reg_types.h"
#include "base/support/support_path_param.h"

class CSupportFilePath : public dw::CObject {
  DW_DECLARE_DYNCREATE(CSupportFilePath)

 public:
  using PathID = CSupportFilePathParam::PathID;

  // No rows; the remember flag set.
  CSupportFilePath();
  CSupportFilePath(const CSupportFilePath& other);
  CSupportFilePath& operator=(const CSupportFilePath& other);
  ~CSupportFilePath() override;

  // Deletes all rows.
  void Init();
  void ClearSupportFilePathParam();
  void Copy(const CSupportFilePath& other);

  // The 24 rows with their defaults (names from dwbase's strings) and empty paths.
  void SetDefault();
  // The same, then the default paths of the installation maker\product\version (see the .cpp).
  void SetDefault(const wchar_t* maker, const wchar_t* product, const wchar_t* version);
  // The user data folder when the installation recorded none (an install for all users, which has
  // no shared documents folder here): <documents>/maker/product/version; empty without documents.
  static std::wstring DefaultUserDataFolder(const std::wstring& maker, const std::wstring& product,
                                            const std::wstring& version);
  // The user data folder a program uses when the installation recorded an empty one: the suite's
  // <documents>/KELDMARROW/DRAIN WRIGHT/<version> once it holds a "support" folder (the main
  // program fills it at its first start), the install folder until then. `version` may carry a
  // program's profile "N" ("19.0.0N").
  static std::wstring SuiteUserDataFolderOr(const std::wstring& version, const std::wstring& installFolder);

  int32_t GetCount() const { return static_cast<int32_t>(m_params.size()); }
  bool IsExistSupportFilePathParam(PathID id) const { return id >= 0 && id < GetCount(); }
  CSupportFilePathParam* GetSupportFilePathParam(PathID id);
  const CSupportFilePathParam* GetSupportFilePathParam(PathID id) const;
  // The row; std::out_of_range for an id without a row.
  CSupportFilePathParam& operator[](PathID id) { return *m_params.at(id); }
  const CSupportFilePathParam& operator[](PathID id) const { return *m_params.at(id); }
  // Copies row over the row of that id; nothing when there is none.
  void SetSupportFilePathParam(PathID id, const CSupportFilePathParam& row);

  // The row's path text; empty when there is no row.
  std::wstring GetSupportFilePath(PathID id) const;
  // The row's SetPathStr; false when there is no row.
  bool SetSupportFilePath(PathID id, const std::wstring& path);
  // A folder row's path; a file row's folder (its path without the last element).
  std::wstring GetFolderName(PathID id) const;

  // Lets the person choose a file or folder for the row, starting from the caller's path text.
  // True with path replaced when the choice differs from it; the row is not changed.
  bool SelectFile(PathID id, std::wstring& path, void* parentWindow = nullptr, bool withShellManager = false) const;

  // Moves the rows that lie in oldFolder to newFolder (rows 19 to 22 never move). A file
  // missing in the new folder keeps its row (except the calculation log) and, with
  // reportMissing, is listed in a message. Always true.
  bool ChangePath(const std::wstring& oldFolder, const std::wstring& newFolder, bool reportMissing);
  // Sets the support folder row to newFolder, then ChangePath.
  bool ChangeSupportPath(const std::wstring& oldFolder, const std::wstring& newFolder, bool reportMissing);
  // The same from the support folder row's current path.
  bool ChangeSupportPath(const std::wstring& newFolder, bool reportMissing);

  // Overlays the user's choices stored under root\subKey ("Support Files" when empty); each
  // stored path is taken only when it passes its row's test. False without a root or when the
  // key can't be read; a missing key changes nothing and gives true.
  bool LoadProfile(HKEY root, const std::wstring& subKey, bool tempForm, bool cad);
  // Writes the rows to root\subKey: empty paths delete their value. Failures are not reported.
  void SaveProfile(HKEY root, const std::wstring& subKey, bool tempForm, bool cad) const;

  // Any row edited.
  bool IsEdit() const;
  void ClearEditFlg();
  bool IsRememberLastFolder() const { return m_bRememberLastFolder; }
  void SetRememberLastFolderFlg(bool remember) { m_bRememberLastFolder = remember; }

 private:
  std::map<PathID, std::unique_ptr<CSupportFilePathParam>> m_params;
  bool m_bRememberLastFolder = true;
};
