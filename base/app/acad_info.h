#pragma once
// The releases of the outside CAD program installed on this machine, as the program lists them
// in its own settings keys (all values texts):
//
//   Software\Autodesk\AutoCAD                       "CurVer"  the current release key name
//   Software\Autodesk\AutoCAD\<release>             "CurVer"  the current product key name
//   Software\Autodesk\AutoCAD\<release>\<product>   "AcadLocation", "ProductId", "ProductName"
//
// The first two may sit below either root; the product keys are read below the machine root.
// CAcadInfo names one release and one product of it and can find the current one;
// CAcadInfoLM adds the product's install folder, id and name. Missing keys or values give
// false results; nothing is shown to the person.
#include <string>
#include <vector>

#include "base/app/runtime_class.h"
#include "base/registry/reg_types.h"

class CAcadInfo : public dw::CObject {
  DW_DECLARE_DYNCREATE(CAcadInfo)

 public:
  static std::wstring GetCompany() { return L"Autodesk"; }
  static std::wstring GetApp() { return L"AutoCAD"; }
  // Software\Autodesk\AutoCAD
  static std::wstring GetAppRegKey();

  std::wstring GetVer() const { return m_strVer; }
  void SetVer(const wchar_t* ver) { m_strVer = ver ? ver : L""; }
  std::wstring GetProductIdStructure() const { return m_strProductIdStructure; }
  void SetProductIdStructure(const wchar_t* id) { m_strProductIdStructure = id ? id : L""; }

  // GetAppRegKey()\<release>\<product>.
  std::wstring GetRegKey() const;
  // The first three characters of the release (all of it when shorter).
  std::wstring GetSeries() const;

  // Empties every field.
  virtual void Init();
  // Takes over the source's fields; a CAcadInfoLM also takes over those of its own from a
  // CAcadInfoLM source (from any other source only the release and product).
  virtual void Copy(const CAcadInfo* source);
  // Writes "Ver" and "ProductIdStructure" (and, for CAcadInfoLM, "AcadLocation", "ProductId",
  // "ProductName") into the open key as texts. Write failures are not reported.
  virtual void SaveData(HKEY key) const;

  // Empties the fields, then takes the current release from "CurVer" of the application key
  // below the machine root or, failing that, the user root, and its current product from
  // "CurVer" of the release key below the same root. True when both were found.
  bool SetCurrent();

 protected:
  CAcadInfo() = default;
  CAcadInfo(const CAcadInfo&) = default;
  CAcadInfo& operator=(const CAcadInfo&) = default;
  ~CAcadInfo() override = default;

 private:
  std::wstring m_strVer;
  std::wstring m_strProductIdStructure;
};

class CAcadInfoLM : public CAcadInfo {
  DW_DECLARE_DYNCREATE(CAcadInfoLM)

 public:
  CAcadInfoLM() = default;
  CAcadInfoLM(const CAcadInfoLM& other);
  CAcadInfoLM& operator=(const CAcadInfoLM& other);
  ~CAcadInfoLM() override = default;

  std::wstring GetAcadLocation() const { return m_strAcadLocation; }
  void SetAcadLocation(const wchar_t* folder) { m_strAcadLocation = folder ? folder : L""; }
  std::wstring GetProductId() const { return m_strProductId; }
  void SetProductId(const wchar_t* id) { m_strProductId = id ? id : L""; }
  std::wstring GetProductName() const { return m_strProductName; }
  void SetProductName(const wchar_t* name) { m_strProductName = name ? name : L""; }

  void Init() override;
  void Copy(const CAcadInfo* source) override;
  void SaveData(HKEY key) const override;

  // Reads from the open key: with withRelease first "Ver" and "ProductIdStructure", then
  // "AcadLocation", "ProductId" and "ProductName". Stops at the first missing value with false;
  // the fields read before it keep their new texts.
  bool LoadData(HKEY key, bool withRelease);
  // Reads the product key GetRegKey() below the machine root. False when the release or the
  // product is empty (no product key is named) or the key can't be opened.
  bool LoadData();

 private:
  std::wstring m_strAcadLocation;
  std::wstring m_strProductId;
  std::wstring m_strProductName;
};

using CAcadInfoLMArray = std::vector<CAcadInfoLM>;

// Every product of every release listed below the machine root's application key, in the
// order of the release and product key names. False (with the list empty) when that key
// can't be opened or has no release; true otherwise, also when no product could be read.
bool zun_enum_AcadInfo(CAcadInfoLMArray& list);

// Sorts by release, comparing without regard to letter case.
void zun_sort_CAcadInfoLMArray(CAcadInfoLMArray& list);
