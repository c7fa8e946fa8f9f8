#pragma once
// One row of the table of support folders and files: which folder or file it is, whether it is
// a folder, its path, its display name and file-dialog filter, and the flags of the option page.
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/app/runtime_class.h"

class CSupportFilePathParam : public dw::CObject {
  DW_DECLARE_DYNCREATE(CSupportFilePathParam)

 public:
  enum PathID : int32_t {
    PATH_NONE = -1,
    PATH_USER_FOLDER = 0,
    PATH_SUPPORT_FOLDER = 1,
    PATH_SHEET_FOLDER = 2,
    PATH_JUDANFORMAT_FOLDER = 3,
    PATH_SAMPLE_FOLDER = 4,
    PATH_VOLC_FOLDER = 5,
    PATH_DEFAULT_FILE = 6,
    PATH_PROJECTDEF_FILE = 7,
    PATH_HEADERDXF_FILE = 8,
    PATH_TABLEDXF_FILE = 9,
    PATH_BLOCKDXF_FILE = 10,
    PATH_VECTORINDEX_FILE = 11,
    PATH_VECTORDATA_FILE = 12,
    PATH_CALCLOG_FILE = 13,
    PATH_QUICKFORM_FILE = 14,
    PATH_HXSYS_FILE = 15,
    PATH_SWMMTOOL_FILE = 16,
    PATH_TEMPFORM_FILE = 17,
    PATH_DRAWSAMPLE_FILE = 18,
    PATH_ACAD = 19,
    PATH_EXCEL = 20,
    PATH_LASTSAVE_FOLDER = 21,
    PATH_INSTALL_FOLDER = 22,
    PATH_SHEETTEMP_FOLDER = 23,
  };
  enum PathType : int32_t { PATHTYPE_NONE = -1, PATHTYPE_FILE = 0, PATHTYPE_FOLDER = 1 };

  // Folder and file names.
  static constexpr const wchar_t* LITERAL_SUPPORT = L"support";
  static constexpr const wchar_t* LITERAL_SHEET = L"sheet";
  static constexpr const wchar_t* LITERAL_FORM = L"form";
  static constexpr const wchar_t* LITERAL_SAMPLE = L"sample";
  static constexpr const wchar_t* LITERAL_VOLC = L"volc";
  static constexpr const wchar_t* LITERAL_TEMP = L"TEMP";
  static constexpr const wchar_t* LITERAL_COMPANY = L"KELDMARROW";
  static constexpr const wchar_t* LITERAL_ZUDATADEFAULT_TXT = L"zudata_default.txt";
  static constexpr const wchar_t* LITERAL_PROJECTDEF_TXT = L"projectdef.txt";
  static constexpr const wchar_t* LITERAL_HEADER_DXF = L"header.dxf";
  static constexpr const wchar_t* LITERAL_TABLE_DXF = L"table.dxf";
  static constexpr const wchar_t* LITERAL_BLOCK_DXF = L"blocks.dxf";
  static constexpr const wchar_t* LITERAL_INDEX_VP = L"index.vp";
  static constexpr const wchar_t* LITERAL_DATA_VP = L"data.vp";
  static constexpr const wchar_t* LITERAL_CALC_LOG = L"calc.log";
  static constexpr const wchar_t* LITERAL_QUICKFORM_TXT = L"quickform.txt";
  static constexpr const wchar_t* LITERAL_HXSYS_INI = L"hxsys.ini";
  static constexpr const wchar_t* LITERAL_XRSWMMTOOL_XLS = L"xr_swmmtool.xls";
  static constexpr const wchar_t* LITERAL_ZUDATATEMPFORM_TXT = L"zudata_tempform.txt";
  static constexpr const wchar_t* LITERAL_DRAWSAMPLE_HXF = L"drawsample.hxf";
  // The spreadsheet program of the calculation sheets and lists: LibreOffice Calc (a program on
  // PATH with its options; the desktop's application for the file when it can't be started).
  static constexpr const wchar_t* LITERAL_EXCEL = L"libreoffice --calc";
  // Registry names.
  static constexpr const wchar_t* LITERAL_REG_SUPPORT_FILES = L"Support Files";
  static constexpr const wchar_t* LITERAL_REG_USER_FOLDER = L"User Folder";
  static constexpr const wchar_t* LITERAL_REG_SUPPORT_FOLDER = L"Support Folder";
  static constexpr const wchar_t* LITERAL_REG_SHEET_FOLDER = L"Sheet Folder";
  static constexpr const wchar_t* LITERAL_REG_JUDANFORMAT_FOLDER = L"Ravid Format Folder";
  static constexpr const wchar_t* LITERAL_REG_SAMPLE_FOLDER = L"Sample Folder";
  static constexpr const wchar_t* LITERAL_REG_VOLC_FOLDER = L"Volc Folder";
  static constexpr const wchar_t* LITERAL_REG_DEFAULT_FILE = L"Default File";
  static constexpr const wchar_t* LITERAL_REG_PROJECTDEF_FILE = L"Project Default Data File";
  static constexpr const wchar_t* LITERAL_REG_HEADERDXF_FILE = L"Default Dxf Header File";
  static constexpr const wchar_t* LITERAL_REG_TABLEDXF_FILE = L"Default Dxf Table File";
  static constexpr const wchar_t* LITERAL_REG_BLOCKDXF_FILE = L"Default Dxf Block File";
  static constexpr const wchar_t* LITERAL_REG_VECTORINDEX_FILE = L"Vector Index File";
  static constexpr const wchar_t* LITERAL_REG_VECTORDATA_FILE = L"Vector Data File";
  static constexpr const wchar_t* LITERAL_REG_CALCLOG_FILE = L"Calc Log File";
  static constexpr const wchar_t* LITERAL_REG_QUICKFORM_FILE = L"Quick Form File";
  static constexpr const wchar_t* LITERAL_REG_HXSYS_FILE = L"System Setting File";
  static constexpr const wchar_t* LITERAL_REG_SWMMTOOL_FILE = L"Swmm Tool File";
  static constexpr const wchar_t* LITERAL_REG_TEMPFORM_FILE = L"Temp Form File";
  static constexpr const wchar_t* LITERAL_REG_DRAWSAMPLE_FILE = L"Draw Sample File";
  static constexpr const wchar_t* LITERAL_REG_ACAD = L"acad";
  static constexpr const wchar_t* LITERAL_REG_EXCEL = L"Excel Application";
  static constexpr const wchar_t* LITERAL_REG_LASTSAVE_FOLDER = L"Last Output Folder";
  static constexpr const wchar_t* LITERAL_REG_REMEMBER_LASTSAVE_FOLDER = L"Remember Last Output Folder";
  static constexpr const wchar_t* LITERAL_REG_SHEETTEMP_FOLDER = L"Sheet Temp Folder";
  static constexpr const wchar_t* LITERAL_REG_USERDATA_FOLDER = L"userdata_path";
  static constexpr const wchar_t* LITERAL_REG_INSTALL_FOLDER = L"install_path";

  // Not set: id and type -1, empty texts, visible, not read-only, not edited, caller value 0.
  CSupportFilePathParam();
  CSupportFilePathParam(const CSupportFilePathParam& other);
  // The row's defaults (SetDefault), names from the current string module.
  explicit CSupportFilePathParam(PathID id);
  CSupportFilePathParam(PathID id, PathType type, const std::wstring& path, const std::wstring& name,
                        const std::wstring& filter, bool visible, bool readonly, int32_t lParam);
  ~CSupportFilePathParam() override = default;

  CSupportFilePathParam& operator=(const CSupportFilePathParam& other);
  void Copy(const CSupportFilePathParam& other);
  // Back to the not-set state.
  void Init();
  // The defaults of row id (0 to 23); any other id leaves the row not set.
  void SetDefault(PathID id);

  // Every field equal, paths compared element by element (either separator, runs as one).
  bool IsEqual(const CSupportFilePathParam& other) const;
  // The row's path and the text name the same existing file or folder.
  bool IsEqual(const std::wstring& path) const;
  bool operator==(const CSupportFilePathParam& other) const { return IsEqual(other); }
  bool operator!=(const CSupportFilePathParam& other) const { return !IsEqual(other); }

  PathID GetPathId() const { return m_pathId; }
  void SetPathId(PathID id) { m_pathId = id; }
  PathType GetPathType() const { return m_pathType; }
  // Sets the edit flag when the type changes.
  void SetPathType(PathType type);
  bool IsFolder() const { return m_pathType == PATHTYPE_FOLDER; }
  std::filesystem::path GetPath() const;
  void SetPath(const std::filesystem::path& path);
  const std::wstring& GetPathStr() const { return m_path; }
  // Replaces the path and sets the edit flag when the text differs (file names on this system
  // differ by letter case too).
  void SetPathStr(const std::wstring& path);
  const std::wstring& GetName() const { return m_name; }
  void SetName(const std::wstring& name);
  const std::wstring& GetFilter() const { return m_filter; }
  void SetFilter(const std::wstring& filter);
  bool IsVisible() const { return m_bVisible; }
  void SetVisibleFlg(bool visible) { m_bVisible = visible; }
  bool IsReadonly() const { return m_bReadonly; }
  void SetReadonlyFlg(bool readonly) { m_bReadonly = readonly; }
  bool IsEdit() const { return m_bEdit; }
  void SetEditFlg(bool edit) { m_bEdit = edit; }
  int32_t GetLParam() const { return m_lParam; }
  void SetLParam(int32_t value) { m_lParam = value; }

 private:
  PathID m_pathId = PATH_NONE;
  PathType m_pathType = PATHTYPE_NONE;
  std::wstring m_path;
  std::wstring m_name;
  std::wstring m_filter;
  bool m_bVisible = true;
  bool m_bReadonly = false;
  bool m_bEdit = false;
  int32_t m_lParam = 0;
};
