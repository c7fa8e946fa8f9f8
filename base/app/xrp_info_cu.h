#pragma once
// The add-on's settings for the person (see xrp_info.h for the key and the path rule): install,
// user, document and support folders, a program folder per CAD release (tags r15 to r22), the
// support files derived from them, and the options of the add-on's plan and section drawing,
// ground-level text pick-up, house-connection boxes, pipe labels and the link to DrainWright.
//
// Each field is one value of the settings key (the table in xrp_info_cu.cpp names them): texts
// as REG_SZ, numbers and colours as REG_DWORD, reals as REG_SZ decimal text. The viewer ("acad")
// and the DrainWright program path are written only when set.
//
// The indexed accessors take zero-based indexes: item states 0 to 62, layers and section names
// 0 to 9. An index out of range reads as 0 or an empty text and is not stored.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/app/xrp_info.h"

class CXrpInfoCU : public CXrpInfo {
  DW_DECLARE_DYNCREATE(CXrpInfoCU)

 public:
  static constexpr int32_t kItemStateNum = 63;
  static constexpr int32_t kLayerNum = 10;
  static constexpr int32_t kLeaderSecNum = 10;
  static constexpr int32_t kReleaseNum = 8;

  // Init with no folder.
  CXrpInfoCU();
  // Init with no folder only when initialise is true; otherwise every text is empty and every
  // number 0 until Init or LoadData fills them.
  explicit CXrpInfoCU(bool initialise);
  // Every field of the source, the installed version included.
  CXrpInfoCU(const CXrpInfoCU& other) = default;
  // Assignment would hide that Copy keeps the installed version: use Copy.
  CXrpInfoCU& operator=(const CXrpInfoCU&) = delete;
  ~CXrpInfoCU() override = default;

  // Empties the key names; install folder and user folder := folder (or the parent of dwbase's
  // folder) without trailing separators; installed version 0; UpdateFiles; every option back to
  // its default. The viewer and the DrainWright program path keep what they hold.
  void Init(const wchar_t* folder) override;
  // Recomputes the derived folders and files from the install folder I and user folder U:
  // U/USERS, U/Support, I/bin_r15 ... I/bin_r22, the support files in U/Support, the XML dump
  // file, the plan/section folder, the DrainWright calculation folder and the SWMM tool
  // workbook. Creates no folder or file.
  void UpdateFiles();
  // Key names and every field but the installed version, which stays.
  void Copy(const CXrpInfo* source) override;

  // Reads "mru", then every other value in the table's order; false at the first value that is
  // missing or can't be read, keeping what was taken before. The insertion point, the margins
  // and the minimum size are each taken over only once their whole group was read. The
  // variant without a key reads the settings key below the user root.
  bool LoadData(HKEY key);
  bool LoadData();
  // The same values, each absent one keeping its field (a real to 15 decimals).
  void LoadDataUseDefault(HKEY key);
  void LoadDataUseDefault();
  // Writes every value; failures are not reported. The variant without a key creates the
  // settings key as an ordinary key, so the settings last beyond the session.
  void SaveData(HKEY key) const override;
  void SaveData() const override;

  // Folders: the setters remove trailing separators.
  void SetInstallFolder(const wchar_t* folder);
  int32_t GetInstallver() const { return m_nInstallVer; }
  void SetInstallver(int32_t version) { m_nInstallVer = version; }
  // The program folder of a release tag ("r16" ... "r22", any letter case); any other tag
  // (r15, an unknown one, empty or null) is the r15 folder.
  std::wstring GetBinFolder(const wchar_t* release) const;
  void SetBinFolder(const wchar_t* release, const wchar_t* folder);
  std::wstring GetUserFolder() const { return m_strUserFolder; }
  void SetUserFolder(const wchar_t* folder);
  std::wstring GetUserDocFolder() const { return m_strUserDocFolder; }
  void SetUserDocFolder(const wchar_t* folder);
  std::wstring GetSupportFolder() const { return m_strSupportFolder; }
  void SetSupportFolder(const wchar_t* folder);

  // Files and other texts: stored as given.
  std::wstring GetVectorFontIndexFile() const { return m_strVectorFontIndexFile; }
  void SetVectorFontIndexFile(const wchar_t* file) { m_strVectorFontIndexFile = Text(file); }
  std::wstring GetVectorFontDataFile() const { return m_strVectorFontDataFile; }
  void SetVectorFontDataFile(const wchar_t* file) { m_strVectorFontDataFile = Text(file); }
  std::wstring GetDefaultFile() const { return m_strDefaultFile; }
  void SetDefaultFile(const wchar_t* file) { m_strDefaultFile = Text(file); }
  std::wstring GetProjecDefaultFile() const { return m_strProjectDefaultFile; }
  void SetProjecDefaultFile(const wchar_t* file) { m_strProjectDefaultFile = Text(file); }
  std::wstring GetAttboxFile() const { return m_strAttboxFile; }
  void SetAttboxFile(const wchar_t* file) { m_strAttboxFile = Text(file); }
  std::wstring GetPpmarkFile() const { return m_strPpmarkFile; }
  void SetPpmarkFile(const wchar_t* file) { m_strPpmarkFile = Text(file); }
  std::wstring GetSectionMarkLeftFile() const { return m_strSectionMarkLeftFile; }
  void SetSectionMarkLeftFile(const wchar_t* file) { m_strSectionMarkLeftFile = Text(file); }
  std::wstring GetSectionMarkRightFile() const { return m_strSectionMarkRightFile; }
  void SetSectionMarkRightFile(const wchar_t* file) { m_strSectionMarkRightFile = Text(file); }
  std::wstring GetComdefFile() const { return m_strComdefFile; }
  void SetComdefFile(const wchar_t* file) { m_strComdefFile = Text(file); }
  std::wstring GetRavidViewer() const { return m_strRavidViewer; }
  void SetRavidViewer(const wchar_t* program) { m_strRavidViewer = Text(program); }
  std::wstring GetExcel() const { return m_strExcel; }
  void SetExcel(const wchar_t* program) { m_strExcel = Text(program); }
  std::wstring GetXMLDumpFile() const { return m_strXmlDumpFile; }
  void SetXMLDumpFile(const wchar_t* file) { m_strXmlDumpFile = Text(file); }

  int32_t GetMoveCursorMode() const { return m_nMoveCursorMode; }
  void SetMoveCursorMode(int32_t mode) { m_nMoveCursorMode = mode; }
  double GetMinSlant() const { return m_dMinSlant; }
  void SetMinSlant(double value) { m_dMinSlant = value; }
  double GetMinLoss() const { return m_dMinLoss; }
  void SetMinLoss(double value) { m_dMinLoss = value; }
  double GetMaxLoss() const { return m_dMaxLoss; }
  void SetMaxLoss(double value) { m_dMaxLoss = value; }
  int32_t GetGUIOrder() const { return m_nGuiOrder; }
  void SetGUIOrder(int32_t order) { m_nGuiOrder = order; }
  int32_t GetMkObjAreaOrder() const { return m_nAreaOrder; }
  void SetMkObjAreaOrder(int32_t order) { m_nAreaOrder = order; }
  int32_t GetMkObjDistOrder() const { return m_nDistOrder; }
  void SetMkObjDistOrder(int32_t order) { m_nDistOrder = order; }
  int32_t GetMkObjHeightOrder() const { return m_nHeightOrder; }
  void SetMkObjHeightOrder(int32_t order) { m_nHeightOrder = order; }
  double GetProfileIntLeng() const { return m_dProfileIntLeng; }
  void SetProfileIntLeng(double value) { m_dProfileIntLeng = value; }

  // The plan and section drawing.
  int32_t GetRavidHeimenGaibu() const { return m_nHeimenGaibu; }
  void SetRavidHeimenGaibu(int32_t value) { m_nHeimenGaibu = value; }
  std::wstring GetRavidHeimenFolder() const { return m_strHeimenFolder; }
  void SetRavidHeimenFolder(const wchar_t* folder);
  std::wstring GetRavidHeimenBasefile() const { return m_strHeimenBasefile; }
  void SetRavidHeimenBasefile(const wchar_t* name) { m_strHeimenBasefile = Text(name); }
  int32_t GetRavidHeimenNaibu() const { return m_nHeimenNaibu; }
  void SetRavidHeimenNaibu(int32_t value) { m_nHeimenNaibu = value; }
  // Getters of groups skip a null pointer.
  void GetRavidHeimenInsPos(double* x, double* y, double* z) const;
  void SetRavidHeimenInsPos(double x, double y, double z);
  // index 0, 1 or 2 sets x, y or z.
  void SetRavidHeimenInsPos(int32_t index, double value);
  int32_t GetRavidHeimenDrawHeimen() const { return m_nHeimenDrawHeimen; }
  void SetRavidHeimenDrawHeimen(int32_t value) { m_nHeimenDrawHeimen = value; }
  void GetRavidHeimenMargin(double* top, double* bottom, double* right, double* left) const;
  void SetRavidHeimenMargin(double top, double bottom, double right, double left);
  void GetRavidHeimenMinSize(double* width, double* height) const;
  void SetRavidHeimenMinSize(double width, double height);
  int32_t GetRavidHeimenLayermode() const { return m_nHeimenLayerMode; }
  void SetRavidHeimenLayermode(int32_t mode) { m_nHeimenLayerMode = mode; }
  int32_t GetRavidHeimenArrange() const { return m_nHeimenArrange; }
  void SetRavidHeimenArrange(int32_t mode) { m_nHeimenArrange = mode; }
  std::wstring GetRavidHeimenPrefix() const { return m_strHeimenPrefix; }
  void SetRavidHeimenPrefix(const wchar_t* text) { m_strHeimenPrefix = Text(text); }
  std::wstring GetRavidHeimenPostfix() const { return m_strHeimenPostfix; }
  void SetRavidHeimenPostfix(const wchar_t* text) { m_strHeimenPostfix = Text(text); }
  int32_t GetRavidHeimenItemStateNum() const { return kItemStateNum; }
  int32_t GetRavidHeimenItemState(int32_t index) const;
  void SetRavidHeimenItemState(int32_t index, int32_t state);
  int32_t GetRavidHeimenLayerNum() const { return kLayerNum; }
  std::wstring GetRavidHeimenLayername(int32_t index) const;
  void SetRavidHeimenLayername(int32_t index, const wchar_t* name);
  uint32_t GetRavidHeimenColor(int32_t index) const;
  void SetRavidHeimenColor(int32_t index, uint32_t colour);
  int32_t GetRavidHeimenLineweight(int32_t index) const;
  void SetRavidHeimenLineweight(int32_t index, int32_t weight);

  // Ground-level text pick-up.
  std::wstring GetGlTextLayer() const { return m_strGlTextLayer; }
  void SetGlTextLayer(const wchar_t* layer) { m_strGlTextLayer = Text(layer); }
  double GetGlSeekArea() const { return m_dGlSeekArea; }
  void SetGlSeekArea(double value) { m_dGlSeekArea = value; }
  int32_t GetGlMark() const { return m_nGlMark; }
  void SetGlMark(int32_t mark) { m_nGlMark = mark; }
  std::wstring GetGlDelStringLeft() const { return m_strGlDelLeft; }
  void SetGlDelStringLeft(const wchar_t* text) { m_strGlDelLeft = Text(text); }
  std::wstring GetGlDelStringRight() const { return m_strGlDelRight; }
  void SetGlDelStringRight(const wchar_t* text) { m_strGlDelRight = Text(text); }

  // House-connection boxes and pipes.
  int32_t GetTakBoxType() const { return m_nTakBoxType; }
  void SetTakBoxType(int32_t type) { m_nTakBoxType = type; }
  double GetTakBoxRad() const { return m_dTakBoxRad; }
  void SetTakBoxRad(double value) { m_dTakBoxRad = value; }
  double GetTakBoxHeight() const { return m_dTakBoxHeight; }
  void SetTakBoxHeight(double value) { m_dTakBoxHeight = value; }
  double GetTakBoxWidth() const { return m_dTakBoxWidth; }
  void SetTakBoxWidth(double value) { m_dTakBoxWidth = value; }
  double GetTakPipePenWidth() const { return m_dTakPipePenWidth; }
  void SetTakPipePenWidth(double value) { m_dTakPipePenWidth = value; }
  int32_t GetTakPipePenColor() const { return m_nTakPipePenColor; }
  void SetTakPipePenColor(int32_t colour) { m_nTakPipePenColor = colour; }
  double GetTakBoxPenWidth() const { return m_dTakBoxPenWidth; }
  void SetTakBoxPenWidth(double value) { m_dTakBoxPenWidth = value; }
  int32_t GetTakBoxPenColor() const { return m_nTakBoxPenColor; }
  void SetTakBoxPenColor(int32_t colour) { m_nTakBoxPenColor = colour; }

  // Pipe labels.
  int32_t GetExsPipeLeaderFlg() const { return m_nExsPipeLeaderFlg; }
  void SetExsPipeLeaderFlg(int32_t flag) { m_nExsPipeLeaderFlg = flag; }
  int32_t GetExsPipeLeaderSecNum() const { return kLeaderSecNum; }
  std::wstring GetExsPipeLeaderSec(int32_t index) const;
  void SetExsPipeLeaderSec(int32_t index, const wchar_t* name);
  int32_t GetExsBoxSizeFlg() const { return m_nExsBoxSizeFlg; }
  void SetExsBoxSizeFlg(int32_t flag) { m_nExsBoxSizeFlg = flag; }
  int32_t GetExsBoxSize2danFlg() const { return m_nExsBoxSize2danFlg; }
  void SetExsBoxSize2danFlg(int32_t flag) { m_nExsBoxSize2danFlg = flag; }
  std::wstring GetExsBoxSize2danWord() const { return m_strExsBoxSize2danWord; }
  void SetExsBoxSize2danWord(const wchar_t* word) { m_strExsBoxSize2danWord = Text(word); }

  std::wstring GetMru() const { return m_strMru; }
  void SetMru(const wchar_t* text) { m_strMru = Text(text); }

  // The link to DrainWright.
  int32_t GetHXcalcMode() const { return m_nHxCalcMode; }
  void SetHXcalcMode(int32_t mode) { m_nHxCalcMode = mode; }
  std::wstring GetHXcalcPath() const { return m_strHxCalcPath; }
  void SetHXcalcPath(const wchar_t* folder) { m_strHxCalcPath = Text(folder); }
  std::wstring GetLinkHXexePath() const { return m_strHxExePath; }
  void SetLinkHXexePath(const wchar_t* program) { m_strHxExePath = Text(program); }
  std::wstring GetSwmmToolPath() const { return m_strSwmmToolPath; }
  void SetSwmmToolPath(const wchar_t* file) { m_strSwmmToolPath = Text(file); }

  // U/Menu/XRP_Base
  std::wstring GetMenuPath() const;
  // "<program folder of the release>;U/Fonts;U/Menu"
  std::wstring GetAcadSupportPath(const wchar_t* release) const;

 private:
  struct Field;
  // Every value of the settings key, in reading order.
  static const std::vector<Field>& Fields();
  static std::wstring Text(const wchar_t* text) { return text ? text : L""; }
  static int32_t ReleaseSlot(const wchar_t* release);

  std::wstring m_strInstallFolder;
  int32_t m_nInstallVer = 0;
  std::array<std::wstring, kReleaseNum> m_strBinFolder;
  std::wstring m_strUserFolder;
  std::wstring m_strUserDocFolder;
  std::wstring m_strSupportFolder;
  std::wstring m_strVectorFontIndexFile;
  std::wstring m_strVectorFontDataFile;
  std::wstring m_strDefaultFile;
  std::wstring m_strProjectDefaultFile;
  std::wstring m_strAttboxFile;
  std::wstring m_strPpmarkFile;
  std::wstring m_strSectionMarkLeftFile;
  std::wstring m_strSectionMarkRightFile;
  std::wstring m_strComdefFile;
  std::wstring m_strRavidViewer;
  std::wstring m_strExcel;
  std::wstring m_strXmlDumpFile;
  int32_t m_nMoveCursorMode = 0;
  double m_dMinSlant = 0.0;
  double m_dMinLoss = 0.0;
  double m_dMaxLoss = 0.0;
  int32_t m_nGuiOrder = 0;
  int32_t m_nAreaOrder = 0;
  int32_t m_nDistOrder = 0;
  int32_t m_nHeightOrder = 0;
  double m_dProfileIntLeng = 0.0;
  int32_t m_nHeimenGaibu = 0;
  std::wstring m_strHeimenFolder;
  std::wstring m_strHeimenBasefile;
  int32_t m_nHeimenNaibu = 0;
  std::array<double, 3> m_dHeimenInsPos{};          // x, y, z
  int32_t m_nHeimenDrawHeimen = 0;
  std::array<double, 4> m_dHeimenMargin{};          // top, bottom, right, left
  std::array<double, 2> m_dHeimenMinSize{};         // width, height
  int32_t m_nHeimenLayerMode = 0;
  int32_t m_nHeimenArrange = 0;
  std::wstring m_strHeimenPrefix;
  std::wstring m_strHeimenPostfix;
  std::array<int32_t, kItemStateNum> m_nHeimenItemState{};
  std::array<std::wstring, kLayerNum> m_strHeimenLayerName;
  std::array<uint32_t, kLayerNum> m_nHeimenColor{};
  std::array<int32_t, kLayerNum> m_nHeimenLineweight{};
  std::wstring m_strGlTextLayer;
  int32_t m_nGlTarget = 0;
  double m_dGlSeekArea = 0.0;
  int32_t m_nGlMark = 0;
  std::wstring m_strGlDelLeft;
  std::wstring m_strGlDelRight;
  int32_t m_nTakBoxType = 0;
  double m_dTakBoxRad = 0.0;
  double m_dTakBoxHeight = 0.0;
  double m_dTakBoxWidth = 0.0;
  double m_dTakPipePenWidth = 0.0;
  int32_t m_nTakPipePenColor = 0;
  double m_dTakBoxPenWidth = 0.0;
  int32_t m_nTakBoxPenColor = 0;
  int32_t m_nExsPipeLeaderFlg = 0;
  std::array<std::wstring, kLeaderSecNum> m_strExsLeaderSec;
  int32_t m_nExsBoxSizeFlg = 0;
  int32_t m_nExsBoxSize2danFlg = 0;
  std::wstring m_strExsBoxSize2danWord;
  std::wstring m_strMru;
  int32_t m_nHxCalcMode = 0;
  std::wstring m_strHxCalcPath;
  std::wstring m_strHxExePath;
  std::wstring m_strSwmmToolPath;
};
