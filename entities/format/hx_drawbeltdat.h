#pragma once
// CHxDrawbeltdat: the typed wrapper of a band record (CDrawbeltdat), one row of the table under
// the profile of a longitudinal section; CHxDrawbeltFontinfo: one of its three font settings.
// The attributes come from entities/tables/CHxDrawbeltdat.tsv.
//
// Versions: a band written before the extended settings existed has no "dbdgcin" and reads as
// version 0. Its extended settings ("dbdgcin" to "dbddrawmode") are then neither read, written
// back, copied from it nor compared against it, so writing such a band back gives 74 pairs and
// leaves whatever extended keys the record holds. Any other band reads as version 7.
//
// Comparison gates on the other band's version only: a version-7 band compared with a
// version-0 band skips the extended settings, the reverse comparison includes them. Doubles
// compare exactly.
//
// "dbdrtwspace" (0.5) and "dbdrtwlineeda" (0) are set when a band is built and survive
// Initialize(); the angle settings are held and reset but never persisted, copied or compared.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_draw_base.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

class CHxDrawFormdat;

class CHxDrawbeltFontinfo : public dw::CObject {
  DW_DECLARE_DYNAMIC(CHxDrawbeltFontinfo)

 public:
  enum ALIGN_HORIZONTAL : int32_t { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };
  enum ALIGN_VERTICAL : int32_t { ALIGN_TOP = 0, ALIGN_MIDDLE = 1, ALIGN_BOTTOM = 2 };
  enum MODE_ORIENTATION : int32_t { ORIENTATION_HORIZONTAL = 0, ORIENTATION_VERTICAL = 1 };

  explicit CHxDrawbeltFontinfo(bool useVF = true, const std::wstring& ttfName = {}, bool bold = false,
                               bool italic = false, bool underline = false, bool strikeout = false, double size = 3.0,
                               double linespacing = 3.0, double vfScale = 0.9, int32_t horizontalAlign = ALIGN_CENTER,
                               int32_t verticalAlign = ALIGN_MIDDLE, int32_t orientation = ORIENTATION_HORIZONTAL);
  CHxDrawbeltFontinfo(const CHxDrawbeltFontinfo& other) : dw::CObject() { Copy(other); }
  CHxDrawbeltFontinfo& operator=(const CHxDrawbeltFontinfo& other) { return Copy(other); }
  ~CHxDrawbeltFontinfo() override = default;

  CHxDrawbeltFontinfo& Copy(const CHxDrawbeltFontinfo& other);

  bool GetUseVFFlg() const { return m_useVF; }
  void SetUseVFFlg(bool value) { m_useVF = value; }
  std::wstring GetTTFName() const { return m_ttfName; }
  void SetTTFName(const std::wstring& value) { m_ttfName = value; }
  bool GetTTFBoldFlg() const { return m_ttfBold; }
  void SetTTFBoldFlg(bool value) { m_ttfBold = value; }
  bool GetTTFItalicFlg() const { return m_ttfItalic; }
  void SetTTFItalicFlg(bool value) { m_ttfItalic = value; }
  bool GetTTFUnderlineFlg() const { return m_ttfUnderline; }
  void SetTTFUnderlineFlg(bool value) { m_ttfUnderline = value; }
  bool GetTTFStrikeoutFlg() const { return m_ttfStrikeout; }
  void SetTTFStrikeoutFlg(bool value) { m_ttfStrikeout = value; }
  double GetSize() const { return m_size; }
  void SetSize(double value) { m_size = value; }
  double GetLinespacing() const { return m_linespacing; }
  void SetLinespacing(double value) { m_linespacing = value; }
  double GetVFScale() const { return m_vfScale; }
  void SetVFScale(double value) { m_vfScale = value; }
  int32_t GetHorizontalAlign() const { return m_horizontalAlign; }
  void SetHorizontalAlign(int32_t value) { m_horizontalAlign = value; }
  int32_t GetVerticalAlign() const { return m_verticalAlign; }
  void SetVerticalAlign(int32_t value) { m_verticalAlign = value; }
  int32_t GetOrientation() const { return m_orientation; }
  void SetOrientation(int32_t value) { m_orientation = value; }

 private:
  // The band keeps its font keys in these members directly (its attribute table names them).
  friend class CHxDrawbeltdat;

  bool m_useVF;
  std::wstring m_ttfName;
  bool m_ttfBold;
  bool m_ttfItalic;
  bool m_ttfUnderline;
  bool m_ttfStrikeout;
  double m_size;
  double m_linespacing;
  double m_vfScale;
  int32_t m_horizontalAlign;
  int32_t m_verticalAlign;
  int32_t m_orientation;
};

class CHxDrawbeltdat : public CHxDrawBase {
  DW_DECLARE_DYNAMIC(CHxDrawbeltdat)

 public:
  // 0: written before the extended settings; 1 to 6 name the steps that bring an older band up
  // to date; 7: current.
  enum OBJECT_VERSION : int32_t {
    VERSION_0 = 0,
    VERSION_1,
    VERSION_2,
    VERSION_3,
    VERSION_4,
    VERSION_5,
    VERSION_6,
    VERSION_7,
    VERSION_CURRENT = VERSION_7
  };
  // The standard ANSI scale of band fonts.
  static constexpr double DEFAULT_SCALE = 0.675;

  CHxDrawbeltdat() { Initialize(); }
  CHxDrawbeltdat(const CHxDrawbeltdat& other);
  explicit CHxDrawbeltdat(CDrawbeltdat* record);
  ~CHxDrawbeltdat() override = default;
  DW_HX_OPERATORS(CHxDrawbeltdat, CDrawbeltdat)

  // Defaults and version 7.
  void Initialize() override;
  // Version 7 and the extended settings when the map holds "dbdgcin" (a missing "dbdrtfraex"
  // then takes "dbdrtfra"), else version 0 with the extended settings at their defaults.
  void Initialize(const dw::CAttributeMap& map) override;
  // 142 pairs at version 7, 74 at version 0.
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // From another band only; any other wrapper leaves this one untouched. The extended settings
  // come along only from a band that carries them; the version always does.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  // 0 for a wrapper that is not a band.
  int IsEqual(const CHxObject* other) const override;

  OBJECT_VERSION GetVersion() const { return m_version; }

  const CHxDrawbeltFontinfo& GetTitleFontinfo() const { return m_titleFont; }
  const CHxDrawbeltFontinfo& GetUnitFontinfo() const { return m_unitFont; }
  const CHxDrawbeltFontinfo& GetDataFontinfo() const { return m_dataFont; }

  // Which detail settings a band of the kind offers.
  static bool IsNeedCodeZeroMholeSumMode(int32_t type);
  static bool IsNeedCodeZeroMhole(int32_t type);
  static bool IsNeedFigFlg(int32_t type);
  static bool IsNeedDrawBeltline(int32_t type);
  bool IsNeedCodeZeroMholeSumMode() const { return IsNeedCodeZeroMholeSumMode(m_dbdtype); }
  bool IsNeedCodeZeroMhole() const { return IsNeedCodeZeroMhole(m_dbdtype); }
  bool IsNeedFigFlg() const { return IsNeedFigFlg(m_dbdtype); }
  bool IsNeedDrawBeltline() const { return IsNeedDrawBeltline(m_dbdtype); }

  // Brings a band read from an older format to the present meaning of its attributes, taking
  // the settings older formats kept on the format itself; each step runs only up to the
  // target and when the conversion information says the stored data lacks what it fills. The
  // steps that ask which layout the format was written in need a format bound to its record;
  // without one they don't run. The band's version and record stay as they are. True when a
  // step ran.
  bool UpConversion(OBJECT_VERSION version, const CHxDrawFormdat& format, const stCONVERTINFO& info);

#include "entities/generated/hx_drawbeltdat_members.inc"

 protected:
  // The single correction of older bands (value, and flags 6 to 8 for switch, operation and
  // rounding) becomes the first of the four. Always true.
  bool UpConvertRevision();
  // The conversion of the band's kind; kinds 5, 27 and 43 to 49 have none.
  bool UpConvertKind(OBJECT_VERSION version, const CHxDrawFormdat& format, const stCONVERTINFO& info);

 private:
  // Inside a band every font member starts false, empty or 0 (Initialize sets them so).
  CHxDrawbeltFontinfo m_titleFont;
  CHxDrawbeltFontinfo m_unitFont;
  CHxDrawbeltFontinfo m_dataFont;
  OBJECT_VERSION m_version = VERSION_CURRENT;
};
