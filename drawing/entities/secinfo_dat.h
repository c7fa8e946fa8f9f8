#pragma once
// CSecInfoDat: the settings of one range-value item of a drawing format (a range-value record,
// attributes "dsid..."), copied into typed fields with its text font before the item is drawn.
// The range-value drawing reads the fields directly.
#include <cstdint>
#include <string>

#include "base/app/runtime_class.h"
#include "drawing/bands/routenum_divider.h"
#include "drawing/entities/font_dat.h"

class CDrawformdat;
class CDrawsecinfodat;

class CSecInfoDat : public dw::CObject {
  DW_DECLARE_DYNCREATE(CSecInfoDat)

 public:
  CSecInfoDat() = default;
  CSecInfoDat(const CSecInfoDat&) = default;
  CSecInfoDat& operator=(const CSecInfoDat&) = default;
  ~CSecInfoDat() override = default;

  // Every field from the item record (absent: 0, false or empty), the font against the format;
  // an absent "dsidrtfraex" takes "dsidrtfra", absent split keys 0, 1, "-", 0, false, 0, an
  // absent "drawcodezeromhole" true and an absent "dsiddrawmode" 1. False, nothing changed,
  // when either record is missing.
  bool Load(const CDrawformdat* format, const CDrawsecinfodat* item);
  // The split rule of the six "dsidrtfraexp" fields.
  CCustomRoutenumDivider GetRoutenumDivider() const;

  int32_t dsidtype = 0;
  double dsiddathi = 0;
  bool dsidcline = true;
  bool dsidcarw = true;
  CProfileFontDat FontDat;
  int32_t dsidtdir = 0;
  bool dsidtunit = true;
  int32_t dsidgrnum = 0;
  int16_t dsidgcin = 0;
  int16_t dsidmmin = 0;
  int16_t dsidflg[9] = {};
  std::wstring dsidftext1, dsidatext1, dsidftext2, dsidatext2, dsidftext3, dsidatext3;
  int16_t dsidaveflg = 0;
  int16_t dsidavetl = 0;
  std::wstring dsidavetltx;
  int16_t dsidrttype = 0;
  double dsidrtwsize = 0;
  double dsidrthsize = 0;
  int16_t dsidrtfra = 0;
  double dsidrtwspace = 0;
  int32_t dsidrtwline = 0;
  int32_t dsidrtwlineeda = 0;
  double dsidrevision[5] = {};  // "dsidrevision", "dsidrevision1" ... "dsidrevision4"
  bool dsidrevisionflg[4] = {};
  int32_t dsidoperation[4] = {};
  int32_t dsidrounding[4] = {};
  int32_t dsidrtfraex = 0;
  int32_t dsidrtfraexp1 = 0;
  int32_t dsidrtfraexp2 = 1;
  std::wstring dsidrtfraexp3 = L"-";
  int32_t dsidrtfraexp4 = 0;
  bool dsidrtfraexp5 = false;
  int32_t dsidrtfraexp6 = 0;
  bool drawcodezeromhole = true;
  int32_t sumcodezeromholemode = 0;
  int32_t dsiddrawmode = 1;
};
