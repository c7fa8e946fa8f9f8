#pragma once
// The records of a longitudinal-section drawing format: the format itself (CDrawformdat,
// "drawformdat"), its pens (CDrawpendat, "drawpendat"), fonts (CDrawfontdat, "drawfontdat"),
// bands (CDrawbeltdat, "drawbeltdat") and section-information items (CDrawsecinfodat,
// "drawsecinfodat"), with the conversion that brings records written by older versions to the
// present attribute set.
//
// Older formats kept many band and item settings on the format record ("bd..." keys) and knew
// fewer attributes. The store decides, from marker attributes that later versions added, which
// generations of change a file predates, fills one stCONVERTINFO per record kind and calls
// VersionConvert on every record of the kind; a true result marks the document changed.
//
// Also here: the pen-type table with its display names, the process-wide default pen table that
// serves the old pen numbers 1 to 8, and the pen-number/pen-type pair CPenNumberPenType.
#include <cstdint>
#include <string>

#include "records/kinds/record_kind.h"

// The conversion information handed to VersionConvert. Each flag marks one generation of format
// changes that the records being converted predate; which marker attribute reveals it depends
// on the kind (the store's conversion says which). Flags 7, 9 and 12 are not used.
struct stCONVERTINFO {
  bool noDbdgcin = false;                // 0: bands lack "dbdgcin", items lack "dsidgcin"
  bool noOpenpipetop = false;            // 1: the format lacks "openpipetop"
  bool mergeOldItemTypes = false;        // 2: items of the four retired types 28 to 31
  bool noPen37 = false;                  // 3: no pen of type 37
  bool noLvlmemotxbase = false;          // 4: the format lacks "lvlmemotxbase"; no pen of type 38
  bool noPen44 = false;                  // 5: no pen of type 44
  bool noPen50 = false;                  // 6: no pen of type 50
  bool unused7 = false;                  // 7
  bool noRtablerfracex = false;          // 8: the format lacks "rtablerfracex"
  bool unused9 = false;                  // 9
  bool noDrawcodezeromholeline = false;  // 10: format lacks "drawsecinfoleaderbase"; bands "drawcodezeromhole"
  bool noDrawcodezeromhole = false;      // 11: format lacks "drawcodezeromhole"; bands "dbddrawmode"
  bool unused12 = false;                 // 12
  // The format record of the records being converted; bands and items convert only against a
  // CDrawformdat.
  const CPipeObject* pDrawformdat = nullptr;
  int32_t reserved[4] = {0, 0, 0, 0};

  // The flag by its number 0 to 12 (a number outside gives a dummy that is always false).
  bool& Flag(int32_t index) noexcept;
  bool Flag(int32_t index) const noexcept;
};

class CDrawformdat : public CPipeObject {
  DW_RECORD_KIND_MEMBERS(CDrawformdat, DRAWFORMDAT)

 public:
  explicit CDrawformdat(uint32_t id = 0) noexcept : CPipeObject(id) {}
  CDrawformdat(const CDrawformdat& other) = default;

  // Adds the attributes of the later generations the flags name; true when it wrote any.
  bool VersionConvert(const stCONVERTINFO& info) override;
  // The six leader texts of the lower leader ("llslanttx1", "llslanttx2", "llinvtx1",
  // "llinvtx2", "llsectx1", "llsectx2") are kept even when empty: an empty text there is a
  // setting, not a missing value. Any other attribute only when not empty.
  bool ValidateSubAttribute(const std::wstring& name, const std::wstring& value) const override;
};

class CDrawpendat : public CPipeObject {
  DW_RECORD_KIND_MEMBERS(CDrawpendat, DRAWPENDAT)

 public:
  // A pen type ("dpdtype"): 1 to 92, and 200 for the elevation horizon line.
  using TYPE = int32_t;

  explicit CDrawpendat(uint32_t id = 0) noexcept : CPipeObject(id) {}
  CDrawpendat(const CDrawpendat& other) = default;

  // "dpdtype", 0 when absent.
  TYPE GetDpdtype() const { return GetSubAttributeInt(L"dpdtype", 0); }
  bool TypeIs(TYPE type) const { return GetDpdtype() == type; }

  // The pen-type table: 93 rows in the order the format editor creates a new format's pens.
  static int32_t GetPentypeNum() noexcept;
  // The type of a row 0 to 92 (0 for a row outside).
  static TYPE GetPentype(int32_t row) noexcept;
  // The ordering number a pen of the type keeps in "order": the type itself.
  static int32_t GetPentypeOrder(TYPE type) noexcept { return type; }
  // The display name of the type in the program's language; empty for 0 or a type not in the
  // table.
  static std::wstring GetPentypeString(TYPE type);

  // The default pen table: entry i gives the colour and width index of the old pen number
  // i + 1. All zero until the programs fill it; indices outside 0 to 7 read 0 and set nothing.
  static int32_t GetDefaultTableNum() noexcept { return 8; }
  static uint32_t GetDefaultColor(int32_t index) noexcept;
  static void SetDefaultColor(int32_t index, uint32_t color) noexcept;
  static uint32_t GetDefaultWidth(int32_t index) noexcept;
  static void SetDefaultWidth(int32_t index, uint32_t width) noexcept;

  // Flag 1: colour and width from the old pen number through the default table; flags 1, 3 to
  // 6: "order" from the type. True when it wrote anything.
  bool VersionConvert(const stCONVERTINFO& info) override;

 private:
  static uint32_t GetPentypeTextResId(int32_t row) noexcept;
};

class CDrawfontdat : public CPipeObject {
  DW_RECORD_KIND_MEMBERS(CDrawfontdat, DRAWFONTDAT)

 public:
  using TYPE = int32_t;

  explicit CDrawfontdat(uint32_t id = 0) noexcept : CPipeObject(id) {}
  CDrawfontdat(const CDrawfontdat& other) = default;

  TYPE GetDfttype() const { return GetSubAttributeInt(L"dfttype", 0); }
  bool TypeIs(TYPE type) const { return GetDfttype() == type; }

  // Flag 1: the line pitch "dftlgap" becomes the size plus 0.5 (half a millimetre between
  // lines, which older formats did not store).
  bool VersionConvert(const stCONVERTINFO& info) override;
};

class CDrawbeltdat : public CPipeObject {
  DW_RECORD_KIND_MEMBERS(CDrawbeltdat, DRAWBELTDAT)

 public:
  // A band type ("dbdtype"), the item the band shows.
  using TYPE = int32_t;

  explicit CDrawbeltdat(uint32_t id = 0) noexcept : CPipeObject(id) {}
  CDrawbeltdat(const CDrawbeltdat& other) = default;

  TYPE GetDbdtype() const { return GetSubAttributeInt(L"dbdtype", 0); }
  bool TypeIs(TYPE type) const { return GetDbdtype() == type; }

  // Copies the band settings that older formats kept on the format record onto the band and
  // adds the attributes of later generations. False, and nothing changed, without a format
  // record in the information.
  bool VersionConvert(const stCONVERTINFO& info) override;

 protected:
  // Flag 11: the single correction becomes the first of the band's corrections.
  bool VersionConvertRevision(const stCONVERTINFO& info, const CDrawformdat& format);
  // Flag 0: "dbdgcin", "dbdmmin" and (when the unit is shown) "dbdatext1" from the named format
  // attributes (null: not copied); then, with revision, the correction step.
  bool VersionConvertGcinMminAtext1Revision(const stCONVERTINFO& info, const CDrawformdat& format,
                                            const wchar_t* gcin, const wchar_t* mmin, const wchar_t* atext1,
                                            bool withRevision);
  // The same with "dbdflg1" and "dbdatext1".
  bool VersionConvertFlg1Atext1Revision(const stCONVERTINFO& info, const CDrawformdat& format, const wchar_t* flg1,
                                        const wchar_t* atext1, bool withRevision);
  // Flag 10: the zero-manhole settings the band lacks, with their defaults.
  bool VersionConvertV17(const stCONVERTINFO& info, const CDrawformdat& format);

 private:
  bool ConvertType(TYPE type, const stCONVERTINFO& info, const CDrawformdat& format);
  bool DrawingMode(const stCONVERTINFO& info, bool byFrameFlag);
  void CopyFrom(const CDrawformdat& format, const wchar_t* bandKey, const wchar_t* formatKey);
  bool UnitShown() const { return GetSubAttributeInt(L"dbddtunit", 0) != 0; }
};

class CDrawsecinfodat : public CPipeObject {
  DW_RECORD_KIND_MEMBERS(CDrawsecinfodat, DRAWSECINFODAT)

 public:
  // An item type ("dsidtype").
  using TYPE = int32_t;

  explicit CDrawsecinfodat(uint32_t id = 0) noexcept : CPipeObject(id) {}
  CDrawsecinfodat(const CDrawsecinfodat& other) = default;

  TYPE GetDsidtype() const { return GetSubAttributeInt(L"dsidtype", 0); }
  bool TypeIs(TYPE type) const { return GetDsidtype() == type; }

  // Copies the item settings that older formats kept on the format record onto the item (flag
  // 0), folds the retired types 28 to 31 into type 35 (flag 2) and sets the line pitch (flag 1).
  // False, and nothing changed, without a format record in the information.
  bool VersionConvert(const stCONVERTINFO& info) override;

 private:
  bool ConvertType(TYPE type, const stCONVERTINFO& info, const CDrawformdat& format);
  void CopyFrom(const CDrawformdat& format, const wchar_t* itemKey, const wchar_t* formatKey);
  // The format text when the item shows its unit, else empty.
  std::wstring UnitText(const CDrawformdat& format, const wchar_t* formatKey) const;
};

// Which pen number of a format serves a pen type.
class CPenNumberPenType : public dw::CObject {
  DW_DECLARE_DYNCREATE(CPenNumberPenType)

 public:
  CPenNumberPenType() noexcept = default;
  CPenNumberPenType(int32_t number, CDrawpendat::TYPE type) noexcept : m_nNo(number), m_nType(type) {}
  CPenNumberPenType(const CPenNumberPenType& other) noexcept = default;
  ~CPenNumberPenType() override = default;
  CPenNumberPenType& operator=(const CPenNumberPenType& other) noexcept { return Copy(other); }
  CPenNumberPenType& Copy(const CPenNumberPenType& other) noexcept {
    m_nNo = other.m_nNo;
    m_nType = other.m_nType;
    return *this;
  }

  int32_t GetNo() const noexcept { return m_nNo; }
  void SetNo(int32_t number) noexcept { m_nNo = number; }
  CDrawpendat::TYPE GetType() const noexcept { return m_nType; }
  void SetType(CDrawpendat::TYPE type) noexcept { m_nType = type; }
  // Pen number 0 means the type is not drawn.
  bool IsDrawable() const noexcept { return m_nNo != 0; }

 private:
  int32_t m_nNo = 0;
  CDrawpendat::TYPE m_nType = 0;
};
