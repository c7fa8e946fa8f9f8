#pragma once
// CBeltDat: the settings of one band as the drawing code reads them: the sheet-wide band
// geometry of the drawing-format record and everything of one band record. Every band object
// owns one and every procedural drawer builds one for the band it draws; the fields are read
// directly under their record keys. Load copies the values, so later changes to the records do
// not reach a loaded CBeltDat; the two record pointers are kept, not owned.
//
// The code-zero manhole settings ("sumcodezeromholemode" and the five draw keys of
// ZeroMholeVLineFlg) are read from the band record when the format's
// "settingcodezeromholebeltline" is set, otherwise from the format record. Their defaults are
// this class's own; the procedural drawers read the same keys with defaults of their own.
#include <cstdint>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"
#include "drawing/bands/belt_rounding.h"
#include "drawing/bands/routenum_divider.h"
#include "drawing/entities/font_dat.h"

class CDrawformdat;
class CDrawbeltdat;

// Whether vertical lines are drawn at a kind of position: inside the band's data cell, and in
// the gap between this band and the one below.
class CBeltVerticalLineDrawFlg : public dw::CObject {
  DW_DECLARE_DYNCREATE(CBeltVerticalLineDrawFlg)

 public:
  CBeltVerticalLineDrawFlg() = default;
  CBeltVerticalLineDrawFlg(bool line, bool interitem) : LineFlg(line), InteritemLineFlg(interitem) {}
  CBeltVerticalLineDrawFlg(const CBeltVerticalLineDrawFlg&) = default;
  CBeltVerticalLineDrawFlg& operator=(const CBeltVerticalLineDrawFlg&) = default;
  ~CBeltVerticalLineDrawFlg() override = default;

  bool LineFlg = true;
  bool InteritemLineFlg = true;
};

// For one kind of position: whether values are written there, and the line pairs inside the
// drawn stretch and at its two ends.
class CBeltObjectVLineDrawFlg : public dw::CObject {
  DW_DECLARE_DYNCREATE(CBeltObjectVLineDrawFlg)

 public:
  CBeltObjectVLineDrawFlg() = default;
  CBeltObjectVLineDrawFlg(bool draw, const CBeltVerticalLineDrawFlg& belt, const CBeltVerticalLineDrawFlg& edge)
      : DrawFlg(draw), BeltFlg(belt), BeltEdgeFlg(edge) {}
  CBeltObjectVLineDrawFlg(const CBeltObjectVLineDrawFlg&) = default;
  CBeltObjectVLineDrawFlg& operator=(const CBeltObjectVLineDrawFlg&) = default;
  ~CBeltObjectVLineDrawFlg() override = default;

  bool DrawFlg = true;
  CBeltVerticalLineDrawFlg BeltFlg;
  CBeltVerticalLineDrawFlg BeltEdgeFlg;
};

// Four switches and two line pairs; all true when created on its own.
class CBeltGridLineDrawFlg : public dw::CObject {
  DW_DECLARE_DYNCREATE(CBeltGridLineDrawFlg)

 public:
  CBeltGridLineDrawFlg() = default;
  CBeltGridLineDrawFlg(bool s1, bool s2, bool s3, bool s4, const CBeltVerticalLineDrawFlg& line1,
                       const CBeltVerticalLineDrawFlg& line2)
      : Flg1(s1), Flg2(s2), Flg3(s3), Flg4(s4), LineFlg1(line1), LineFlg2(line2) {}
  CBeltGridLineDrawFlg(const CBeltGridLineDrawFlg&) = default;
  CBeltGridLineDrawFlg& operator=(const CBeltGridLineDrawFlg&) = default;
  ~CBeltGridLineDrawFlg() override = default;

  bool Flg1 = true, Flg2 = true, Flg3 = true, Flg4 = true;
  CBeltVerticalLineDrawFlg LineFlg1;
  CBeltVerticalLineDrawFlg LineFlg2;
};

// Three grid groups and five position groups with their own starting values (see the .cpp).
class CBeltRuledLineDrawFlg : public dw::CObject {
  DW_DECLARE_DYNCREATE(CBeltRuledLineDrawFlg)

 public:
  CBeltRuledLineDrawFlg();
  CBeltRuledLineDrawFlg(const CBeltRuledLineDrawFlg&) = default;
  CBeltRuledLineDrawFlg& operator=(const CBeltRuledLineDrawFlg&) = default;
  ~CBeltRuledLineDrawFlg() override = default;

  CBeltGridLineDrawFlg GridFlg1, GridFlg2, GridFlg3;
  CBeltObjectVLineDrawFlg ObjectFlg1, ObjectFlg2, ObjectFlg3, ObjectFlg4, ObjectFlg5;
};

class CBeltDat : public dw::CObject {
  DW_DECLARE_DYNCREATE(CBeltDat)

 public:
  CBeltDat() = default;
  CBeltDat(const CBeltDat&) = default;
  CBeltDat& operator=(const CBeltDat&) = default;
  ~CBeltDat() override = default;

  // False, nothing changed, when either record is missing; otherwise reads every key (absent
  // keys give the defaults, whatever an earlier Load read) and returns true.
  bool Load(const CDrawformdat* form, const CDrawbeltdat* band);
  // Every field; the records are shared, KdGroupNumbers rebuilt from the copied dbdkdgrnum.
  void Copy(const CBeltDat& other);
  // The group-0 correction: on when dbdflg6 is not 0, operation dbdflg7, mode dbdflg8, value
  // dbdrevision.
  CRevision GetRevision() const;
  // The band's custom division rule (dbdrtfraexp1 to dbdrtfraexp6).
  CCustomRoutenumDivider GetRoutenumDivider() const;
  // Stores the text and cuts it at every ";" into KdGroupNumbers, each piece trimmed of white
  // space, empty pieces kept; an empty text gives no piece.
  void SetKdGroupNumbers(const std::wstring& text);

  // ---- from the drawing-format record
  const CDrawformdat* Drawformdat = nullptr;
  double dfdxacale = 1.0;
  double dfdyscale = 1.0;
  double beltbgap = 0;
  double beltbgap2 = 0;
  double beltlgap = 0;
  double beltrgap = 0;
  double belttlwid = 0;
  double beltmrgwid = 0;
  double beltarwleng = 1.0;
  double beltarwwid = 1.0;
  bool drawcodezeromholeline = true;
  bool drawcodezeromholeedgeline = true;
  bool settingcodezeromholebeltline = false;

  // ---- from the band record
  const CDrawbeltdat* Drawbeltdat = nullptr;
  int32_t dbdtype = 0;
  std::wstring dbdtltext;
  std::wstring dbduttext;
  double dbddathi = 0;
  double dbdgaphi = 0;
  int32_t dbdtltline = 0, dbdtlbline = 0, dbdtlcline = 0, dbdtllline = 0, dbdtlrline = 0, dbdtlulline = 0,
          dbdtlurline = 0, dbdbktline = 0, dbdbkbline = 0, dbdbkcline = 0, dbddttline = 0, dbddtbline = 0,
          dbddtcline = 0, dbddtcarw = 0, dbddtlline = 0, dbddtrline = 0, dbddtulline = 0, dbddturline = 0;
  CProfileFontDat TitleFontDat;
  int32_t dbdtldir = 0;
  CProfileFontDat UnitFontDat;
  int32_t dbdutdir = 0;
  CProfileFontDat DataFontDat;
  int32_t dbddtdir = 0;
  int32_t dbddtunit = 0;
  double dbddtbdist = 0;
  int32_t dbddtfigflg = 0;
  CRounding DataRounding;
  int32_t dbdavedir = 0;
  int32_t dbdavetldir = 0;
  CBeltObjectVLineDrawFlg GcVLineFlg;
  CBeltObjectVLineDrawFlg KdVLineFlg;
  CBeltObjectVLineDrawFlg MholeVLineFlg;
  CBeltObjectVLineDrawFlg MidMholeVLineFlg;
  int32_t dbdflg1 = 0, dbdflg2 = 0, dbdflg3 = 0, dbdflg4 = 0, dbdflg5 = 0, dbdflg6 = 0, dbdflg7 = 0, dbdflg8 = 0,
          dbdflg9 = 0;
  std::wstring dbdftext1, dbdatext1, dbdftext2, dbdatext2, dbdftext3, dbdatext3;
  int32_t dbdaveflg = 0;
  int32_t dbdavetl = 0;
  std::wstring dbdavetltx;
  int32_t dbdrttype = 1;
  double dbdrtwsize = 10.0;
  double dbdrthsize = 10.0;
  double dbdrevision = 0;
  double dbdrtwspace = 0.5;
  int32_t dbdrtwline = 0;
  int32_t dbdrtwlineeda = 0;
  int32_t dbdrtfra = 0;
  int32_t dbdrtfraex = 0;
  int32_t dbdrtfraexp1 = 2;
  int32_t dbdrtfraexp2 = 1;
  std::wstring dbdrtfraexp3 = L"-";
  int32_t dbdrtfraexp4 = 1;
  bool dbdrtfraexp5 = false;
  int32_t dbdrtfraexp6 = 0;
  std::wstring dbdkdgrnum;
  std::vector<std::wstring> KdGroupNumbers;
  CRevision Revision1, Revision2, Revision3, Revision4;
  double dbdangtgap = 0;
  double dbdangdgap = 0;
  double dbdangdscl = 0;
  std::wstring dbdang30, dbdang60, dbdang90, dbdang120, dbdang150, dbdang180, dbdang210, dbdang240, dbdang270,
      dbdang300, dbdang330, dbdangst, dbdangend;
  CRounding DataRounding1, DataRounding2, DataRounding3, DataRounding4;
  int32_t sumcodezeromholemode = 0;
  CBeltObjectVLineDrawFlg ZeroMholeVLineFlg{true, {false, false}, {true, true}};
};
