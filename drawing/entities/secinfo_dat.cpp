/*
 * Copies the attributes of one range-value item into typed fields and builds the route-number
 * split rule from them. Load reads the item record through small lambdas that fix the type and
 * default of each read, and passes the format on only for the font. GetRoutenumDivider works from
 * the loaded fields, or from their initial values if Load has not run.
 */
#include "drawing/entities/secinfo_dat.h"

#include "records/kinds/record_classes.h"

DW_IMPLEMENT_DYNCREATE(CSecInfoDat, dw::CObject)

bool CSecInfoDat::Load(const CDrawformdat* format, const CDrawsecinfodat* item) {
  if (format == nullptr || item == nullptr) return false;
  const CPipeObject& r = *item;
  const auto i32 = [&r](const wchar_t* key) { return r.GetSubAttributeInt(key, 0); };
  // Narrows to 16 bits, so larger values do not survive: 70000 would become 4464.
  const auto i16 = [&r](const wchar_t* key) { return static_cast<int16_t>(r.GetSubAttributeInt(key, 0)); };
  const auto dbl = [&r](const wchar_t* key) { return r.GetSubAttributeDouble(key, 0); };
  const auto flag = [&r](const wchar_t* key) { return r.GetSubAttributeBool(key, false); };
  const auto text = [&r](const wchar_t* key) { return r.GetSubAttribute(key); };
  const auto numbered = [](const wchar_t* stem, int n) { return std::wstring(stem) + std::to_wstring(n); };

  dsidtype = i32(L"dsidtype");
  dsiddathi = dbl(L"dsiddathi");
  // This flag starts as true in a new object, but loading an item without the key makes it false;
  // dsidcarw and dsidtunit behave the same way.
  dsidcline = flag(L"dsidcline");
  dsidcarw = flag(L"dsidcarw");
  FontDat.SetDrawFontDat(format, item);
  dsidtdir = i32(L"dsidtdir");
  dsidtunit = flag(L"dsidtunit");
  dsidgrnum = i32(L"dsidgrnum");
  dsidgcin = i16(L"dsidgcin");
  dsidmmin = i16(L"dsidmmin");
  // Keys count from 1 and the array from 0, so dsidflg[0] holds "dsidflg1". The temporary string
  // lives until the read has finished.
  for (int n = 0; n < 9; ++n) dsidflg[n] = i16(numbered(L"dsidflg", n + 1).c_str());
  dsidftext1 = text(L"dsidftext1");
  dsidatext1 = text(L"dsidatext1");
  dsidftext2 = text(L"dsidftext2");
  dsidatext2 = text(L"dsidatext2");
  dsidftext3 = text(L"dsidftext3");
  dsidatext3 = text(L"dsidatext3");
  dsidaveflg = i16(L"dsidaveflg");
  dsidavetl = i16(L"dsidavetl");
  dsidavetltx = text(L"dsidavetltx");
  dsidrttype = i16(L"dsidrttype");
  dsidrtwsize = dbl(L"dsidrtwsize");
  dsidrthsize = dbl(L"dsidrthsize");
  dsidrtfra = i16(L"dsidrtfra");
  dsidrtwspace = dbl(L"dsidrtwspace");
  dsidrtwline = i32(L"dsidrtwline");
  dsidrtwlineeda = i32(L"dsidrtwlineeda");
  dsidrevision[0] = dbl(L"dsidrevision");
  // Here index and key number agree, because slot 0 holds the unnumbered key. The three arrays
  // below are shifted by one: dsidrevision[1] is "dsidrevision1", but dsidrevisionflg[0] is
  // "dsidrevisionflg1".
  for (int n = 1; n <= 4; ++n) dsidrevision[n] = dbl(numbered(L"dsidrevision", n).c_str());
  for (int n = 0; n < 4; ++n) dsidrevisionflg[n] = flag(numbered(L"dsidrevisionflg", n + 1).c_str());
  for (int n = 0; n < 4; ++n) dsidoperation[n] = i32(numbered(L"dsidoperation", n + 1).c_str());
  for (int n = 0; n < 4; ++n) dsidrounding[n] = i32(numbered(L"dsidrounding", n + 1).c_str());
  // Must stay after the read of dsidrtfra, whose new value is the default here.
  dsidrtfraex = r.GetSubAttributeInt(L"dsidrtfraex", dsidrtfra);
  dsidrtfraexp1 = r.GetSubAttributeInt(L"dsidrtfraexp1", 0);
  dsidrtfraexp2 = r.GetSubAttributeInt(L"dsidrtfraexp2", 1);
  dsidrtfraexp3 = r.GetSubAttribute(L"dsidrtfraexp3", L"-");
  dsidrtfraexp4 = r.GetSubAttributeInt(L"dsidrtfraexp4", 0);
  dsidrtfraexp5 = r.GetSubAttributeBool(L"dsidrtfraexp5", false);
  dsidrtfraexp6 = r.GetSubAttributeInt(L"dsidrtfraexp6", 0);
  drawcodezeromhole = r.GetSubAttributeBool(L"drawcodezeromhole", true);
  sumcodezeromholemode = i32(L"sumcodezeromholemode");
  dsiddrawmode = r.GetSubAttributeInt(L"dsiddrawmode", 1);
  return true;
}

CCustomRoutenumDivider CSecInfoDat::GetRoutenumDivider() const {
  CCustomRoutenumDivider divider(dsidrtfraexp1, dsidrtfraexp2, dsidrtfraexp3, dsidrtfraexp4, dsidrtfraexp5);
  divider.SetDelimiterMode(dsidrtfraexp6);
  return divider;
}
