// The two header lines and the page line of both layouts: the names of the project and web,
// the disposal type, the velocity formula, the calculation method's parameters, and the ratio
// sets (the one in use, a table of the first twenty, and the sewage ratio of every set).
//
// round(x, key) below is the column rounding with the sheet digits "sf<key>fig" and
// "sf<key>mode" of the web's first sheet-digit record; the rounded value is printed with the
// same digits.
#include <cmath>

#include "base/info/version_info.h"
#include "base/text/format.h"
#include "flowtable/flowtable_module.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable_constants::kRecordCodeColumn;

using namespace dw::flowtable;

namespace {


bool IsStormKind(const std::wstring& kind) {
  return kind == L"qrrational" || kind == L"qrexperiment" || kind == L"qrline" || kind == L"qrriver";
}

// Rounding by one digit key stem of a sheet-digit record.
struct SheetRound {
  const CPipeObject* sheet;
  int Digits(const wchar_t* stem) const { return sheet->GetSubAttributeInt(std::wstring(L"sf") + stem + L"fig", 0); }
  int Mode(const wchar_t* stem) const { return sheet->GetSubAttributeInt(std::wstring(L"sf") + stem + L"mode", 0); }
};

}  // namespace

uint32_t CQtableOut::SetDisposalType(int type) {
  m_disposalType = type;
  m_hasSewage = type == 0 || type == 3 || type == 4;
  m_hasRain = type == 2 || type == 3;
  m_isRural = type == 1 || type == 5;
  switch (type) {
    case 0: return IDS_QT_SANITARY;
    case 1: return IDS_QT_AGRICULTURAL;
    case 2: return IDS_QT_STORM;
    case 3: return IDS_QT_COMBINED;
    case 4: return IDS_QT_VACUUM_SANITARY;
    default: return IDS_QT_VACUUM_AGRICULTURAL;
  }
}

const CPipeObject* CQtableOut::GetMethodRecord(const std::wstring& kind, uint32_t id) const {
  const int32_t i = static_cast<int32_t>(id);
  if (id == 0) return nullptr;
  if (kind == L"svperarea") return m_objMan->GetSvperareaObjectOriginal(i);
  if (kind == L"svperpopula") return m_objMan->GetSvperpopulaObjectOriginal(i);
  if (kind == L"svyokohama") return m_objMan->GetSvyokohamaObjectOriginal(i);
  if (kind == L"rural") return m_objMan->GetRuralObjectOriginal(i);
  if (kind == L"qrrational") return m_objMan->GetQrrationalObjectOriginal(i);
  if (kind == L"qrexperiment") return m_objMan->GetQrexperimentObjectOriginal(i);
  if (kind == L"qrmulti") return m_objMan->GetQrmultiObjectOriginal(i);
  if (kind == L"qrline") return m_objMan->GetQrlineObjectOriginal(i);
  if (kind == L"qrriver") return m_objMan->GetQrriverObjectOriginal(i);
  if (kind == L"combi") return m_objMan->GetCombiObjectOriginal(i);
  return nullptr;
}

// ---- headers ----

bool CQtableOut::OnPreFileOutput() {
  CDwflowtableResourceOverride guard;
  m_fieldCount = 0;
  if (!OpenFile()) return false;
  Write(L"\"Head\",2");
  Write(L"\r\n");
  if (m_viewerOut) {
    Write(L"\"AppNm\",\"VDrainWright\",\"FlVer\",\"1.0.0\"");
  } else {
    const std::wstring version =
        CVersionInfo(GetDwflowtableModuleHandle()).GetVersionInfo(CVersionInfo::VI_PRODUCTVERSION);
    Write((L"\"AppNm\",\"DrainWright\",\"FlVer\",\"" + version + L"\"").c_str());
  }
  Write(L"\r\n");
  if (OnPageOutput()) {
    Write(L"\r\n");
    return true;
  }
  // The page line is half written: the engineer's previous table stays as it was.
  ShowError(IDS_QT_PAGE_FAILED);
  DiscardFile();
  return false;
}

bool CQtableOut::OnPostFileOutput() { return CommitFile(); }

bool CQtableOut::output_header() {
  OnPreRecordOutput();
  WriteInt(0, kRecordCodeColumn);
  Write(L",");
  Write(L"\"Head\",2");
  PutNewLine();
  OnPreRecordOutput();
  WriteInt(1, kRecordCodeColumn);
  Write(L",");
  if (m_viewerOut) {
    Write(L"\"AppNm\",\"VDrainWright\",\"FlVer\",\"1.0.0\"");
  } else {
    Write(L"\"AppNm\",\"DrainWright\",\"FlVer\",\"19.0.0\",\"UNICODESCALAR\"");
    Write(m_outputUnicodeScalar ? L",\"1\"" : L",\"0\"");
  }
  PutNewLine();
  return true;
}

// ---- page line ----

bool CQtableOut::OnPageOutput(int32_t firstRouteId) {
  CDwflowtableResourceOverride guard;
  const CProject* project = m_objMan->GetProjectObjectOriginal();
  const CWeb* web = m_objMan->GetWebObjectOriginal(static_cast<int32_t>(m_webId));
  if (project == nullptr || web == nullptr) return false;
  const uint32_t disposalText = SetDisposalType(web->GetDisposalType());

  auto text = [this](const std::wstring& value, int column) {
    if (!value.empty()) WriteString(value, column);
  };
  text(project->GetSubAttribute(L"cityname"), 1000);
  text(web->GetSubAttribute(L"areaname1"), 1001);
  text(web->GetSubAttribute(L"subareaname1"), 1002);
  text(web->GetSubAttribute(L"areaname2"), 1003);
  text(web->GetSubAttribute(L"subareaname2"), 1004);
  text(project->GetSubAttribute(L"prjname"), 1005);
  text(web->GetSubAttribute(L"webname"), 1006);
  text(project->GetSubAttribute(L"company"), 1007);
  text(web->GetSubAttribute(L"personname"), 1008);
  text(LoadFlowtableString(disposalText), 1020);
  text(web->GetSubAttribute(L"outareaname"), 1022);

  dw::IdList spans;
  m_objMan->GetSortSpanInRoute(firstRouteId != 0 ? firstRouteId : m_outRouteIdList.front(), spans, false);
  return !spans.empty() && WriteFirstSpanItems(spans.front(), true);
}

bool CQtableOut::output_page(int32_t firstRouteId) {
  CDwflowtableResourceOverride guard;
  OnPreRecordOutput();
  WriteInt(3, kRecordCodeColumn);
  WriteInt(m_spanUnit ? 1 : 0, 1036);
  WriteInt(16, 1037);
  WriteInt(0, 1038);

  const CProject* project = m_objMan->GetProjectObjectOriginal();
  if (project == nullptr) return false;
  WriteString2(project->GetSubAttribute(L"prjname"), 1005);
  WriteString2(project->GetSubAttribute(L"cityname"), 1000);
  WriteString2(project->GetSubAttribute(L"company"), 1007);

  const CWeb* web = m_objMan->GetWebObjectOriginal(static_cast<int32_t>(m_webId));
  if (web == nullptr) return false;
  const uint32_t disposalText = SetDisposalType(web->GetDisposalType());
  WriteString2(web->GetSubAttribute(L"areaname1"), 1001);
  WriteString2(web->GetSubAttribute(L"subareaname1"), 1002);
  WriteString2(web->GetSubAttribute(L"areaname2"), 1003);
  WriteString2(web->GetSubAttribute(L"subareaname2"), 1004);
  WriteString2(web->GetSubAttribute(L"webname"), 1006);
  WriteString2(web->GetSubAttribute(L"personname"), 1008);
  WriteString2(LoadFlowtableString(disposalText), 1020);
  WriteString2(web->GetSubAttribute(L"outareaname"), 1022);

  dw::IdList spans;
  if (!m_objMan->GetSpanIdList(firstRouteId != 0 ? firstRouteId : m_outRouteIdList.front(), spans) || spans.empty())
    return false;
  return WriteFirstSpanItems(spans.front(), false);
}

// The items of the first listed route's first span: velocity formula, calculation style (not
// written when empty; the classic line by the viewer-aware writer), infiltration ratio, then
// the method and ratio-set items.
bool CQtableOut::WriteFirstSpanItems(int32_t spanId, bool classic) {
  const CSpan* span = m_objMan->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return false;
  CSpanCale cale;
  cale.SetStoreReadOnly(true);
  if (cale.SpanCaleInit(m_objMan, nullptr, spanId, false, false) == 0) {
    cale.SpanCaleFree();
    return false;
  }
  WriteString(LoadFlowtableString(cale.GetCvType() == 1 ? IDS_QT_MANNING : IDS_QT_KUTTER), 1021);
  const std::wstring style = span->GetSubAttribute(L"calcstylename");
  if (classic && !style.empty())
    WriteString(style, 1023);
  else
    WriteString2(style, 1023);
  WriteDouble(cale.GetRtpeneconh(), 1031, 10);
  const bool result = WritePageItem(span, &cale);
  cale.SpanCaleFree();
  return result;
}

// ---- method and ratio-set items ----

bool CQtableOut::WritePageItem(const CSpan* span, CSpanCale* cale) {
  std::wstring kind;
  const uint32_t methodId = static_cast<uint32_t>(m_objMan->GetFuncRecId(span->GetSubAttribute(L"calcstylename"), kind));
  if (methodId == 0) return false;
  dw::IdList sheets;
  if (!m_objMan->GetSheetfigIdList(static_cast<int32_t>(m_webId), sheets) || sheets.empty()) return false;
  const CPipeObject* sheetRecord = m_objMan->GetSheetfigObjectOriginal(sheets.front());
  if (sheetRecord == nullptr) return false;
  const SheetRound sheet{sheetRecord};
  // Writes round(value, stem) with the stem's digits.
  auto rounded = [&](double value, int column, const wchar_t* stem) {
    WriteDouble(value, column, sheet.Digits(stem), sheet.Mode(stem));
  };

  int ratioSetNumber = 0;
  auto rational = [&](const CPipeObject& method) {
    ratioSetNumber = method.GetSubAttributeInt(L"qrratiosetnum", 0);
    rounded(method.GetSubAttributeDouble(L"qrtimein", 0), 1010, L"time");
    const int type = method.GetSubAttributeInt(L"qrrtype", 0);
    WriteInt(type, 1035);
    const double a = method.GetSubAttributeDouble(L"qrrfalla", 0);
    const double b = method.GetSubAttributeDouble(L"qrrfallb", 0);
    const double m = method.GetSubAttributeDouble(L"qrrfallm", 0);
    const double n = method.GetSubAttributeDouble(L"qrrfalln", 0);
    if (type == 1) {
      WriteDouble(a, 1033, 10);
      WriteDouble(m, 1032, 10);
    } else if (type == 2) {
      WriteDouble(a, 1027, 10);
      WriteDouble(b, 1028, 10);
      WriteDouble(m, 1032, 10);
      WriteDouble(n, 1030, 10);
      WriteDouble(method.GetSubAttributeDouble(L"qrrfallp", 0), 1034, 10);
    } else {
      WriteDouble(a, 1027, 10);
      WriteDouble(b, 1028, 10);
      WriteDouble(m, 1029, 10);
      WriteDouble(n, 1030, 10);
    }
  };
  auto experimental = [&](const CPipeObject& method) {
    ratioSetNumber = method.GetSubAttributeInt(L"qeratiosetnum", 0);
    rounded(method.GetSubAttributeDouble(L"qeexpderr", 0), 1009, L"rratio");
    rounded(method.GetSubAttributeDouble(L"qetimein", 0), 1010, L"time");
    rounded(method.GetSubAttributeDouble(L"qeexpders", 0), 1011, L"sl");
    WriteDouble(method.GetSubAttributeDouble(L"qeexpderr", 0), 1024, 10);
    WriteDouble(method.GetSubAttributeDouble(L"qeexpders", 0), 1025, 10);
    WriteDouble(method.GetSubAttributeDouble(L"qeexpdern", 0), 1026, 10);
  };
  // A storm method of a combination by area or of a combined method; false for a kind that
  // cannot stand there.
  auto storm = [&](const std::wstring& stormKind, uint32_t stormId, bool direct) -> bool {
    const CPipeObject* method = GetMethodRecord(stormKind, stormId);
    if (method == nullptr) return false;
    if (stormKind == L"qrrational") {
      rational(*method);
    } else if (stormKind == L"qrexperiment") {
      experimental(*method);
    } else if (!direct && stormKind == L"qrline") {
      ratioSetNumber = method->GetSubAttributeInt(L"qlratiosetnum", 0);
      rounded(method->GetSubAttributeDouble(L"qltimein", 0), 1010, L"time");
    } else if (!direct && stormKind == L"qrriver") {
      ratioSetNumber = method->GetSubAttributeInt(L"qvratiosetnum", 0);
      rounded(method->GetSubAttributeDouble(L"qvtimein", 0), 1010, L"time");
    } else {
      return false;
    }
    return true;
  };
  auto byArea = [&](uint32_t multiId) -> bool {
    std::wstring chosenKind;
    const uint32_t chosen = GetMultiFuncId(multiId, chosenKind, cale->GetAreaAll());
    return chosen != 0 && storm(chosenKind, chosen, false);
  };
  auto sewageRatioSet = [&](const std::wstring& sewageKind, const CPipeObject& method) {
    if (sewageKind == L"svperarea") ratioSetNumber = method.GetSubAttributeInt(L"saratiosetnum", 0);
    if (sewageKind == L"svperpopula") ratioSetNumber = method.GetSubAttributeInt(L"spratiosetnum", 0);
    if (sewageKind == L"svyokohama") ratioSetNumber = method.GetSubAttributeInt(L"syratiosetnum", 0);
    if (sewageKind == L"rural") ratioSetNumber = method.GetSubAttributeInt(L"rrratiosetnum", 0);
  };

  const CPipeObject* method = GetMethodRecord(kind, methodId);
  if (method == nullptr) return false;
  if (kind == L"svperarea" || kind == L"svperpopula" || kind == L"svyokohama" || kind == L"rural") {
    sewageRatioSet(kind, *method);
  } else if (kind == L"qrrational" || kind == L"qrexperiment") {
    storm(kind, methodId, true);
  } else if (kind == L"qrmulti") {
    if (!byArea(methodId)) return false;
  } else if (kind == L"combi") {
    std::wstring sewageKind;
    const uint32_t sewageId =
        static_cast<uint32_t>(m_objMan->GetFuncRecId(method->GetSubAttribute(L"cssvname"), sewageKind));
    const CPipeObject* sewage = GetMethodRecord(sewageKind, sewageId);
    if (sewage == nullptr) return false;
    if (sewageKind != L"rural") sewageRatioSet(sewageKind, *sewage);
    std::wstring stormKind;
    const uint32_t stormId =
        static_cast<uint32_t>(m_objMan->GetFuncRecId(method->GetSubAttribute(L"csqrname"), stormKind));
    if (stormId == 0) return false;
    if (stormKind == L"qrmulti") {
      if (!byArea(stormId)) return false;
    } else if (!storm(stormKind, stormId, true)) {
      return false;
    }
  } else {
    return false;
  }

  // The ratio set in use.
  const CPipeObject* ratioSet = m_objMan->GetRaitoSetObjectOriginal(static_cast<int32_t>(m_objMan->GetRaitoSetId(ratioSetNumber)));
  if (ratioSet == nullptr) return false;
  const double perPerson = cale->getSewagePerManSec();
  if (m_isRural) rounded(perPerson, 1014, L"sratio");
  if (m_hasSewage) rounded(ratioSet->GetSubAttributeDouble(L"rtsewageratio", 0), 1014, L"sratio");
  if (m_hasRain) rounded(ratioSet->GetSubAttributeDouble(L"rtrainratio", 0), 1013, L"rratio");
  if (m_hasSewage || m_isRural) {
    rounded(ratioSet->GetSubAttributeDouble(L"rtpopularatio", 0), 1015, L"pratio");
    double litresPerDay = perPerson * 86400.0 * 1000.0;
    WriteDouble(litresPerDay, 1012, 0, 0);
    rounded(ratioSet->GetSubAttributeDouble(L"rtmanratio", 0), 1016, L"mratio");
    WriteDouble(ratioSet->GetSubAttributeDouble(L"rtindus", 0), 1017, 13);
    WriteDouble(ratioSet->GetSubAttributeDouble(L"rtground", 0), 1018, 13);
    WriteDouble(ratioSet->GetSubAttributeDouble(L"rtchannel", 0), 1019, 13);
  }

  // The table of the ratio sets numbered from 1 up to the first missing number.
  for (int n = 1; n <= 20; ++n) {
    const CPipeObject* set = m_objMan->GetRaitoSetObjectOriginal(static_cast<int32_t>(m_objMan->GetRaitoSetId(n)));
    if (set == nullptr) break;
    if (m_hasRain) rounded(set->GetSubAttributeDouble(L"rtrainratio", 0), 1199 + n, L"rratio");
    if (m_hasSewage || m_isRural) {
      rounded(set->GetSubAttributeDouble(L"rtsewageratio", 0), 1219 + n, L"sratio");
      rounded(set->GetSubAttributeDouble(L"rtpopularatio", 0), 1239 + n, L"pratio");
      rounded(set->GetSubAttributeDouble(L"rtindus", 0), 1279 + n, L"iratio");
      rounded(set->GetSubAttributeDouble(L"rtground", 0), 1299 + n, L"gratio");
      rounded(set->GetSubAttributeDouble(L"rtchannel", 0), 1319 + n, L"cratio");
      rounded(set->GetSubAttributeDouble(L"rtmanratio", 0), 1259 + n, L"mratio");
    }
    WriteString(set->GetSubAttribute(L"rtscomment"), 1339 + n);
  }

  // The sewage ratio of every ratio set, in store order.
  if (m_hasSewage || m_isRural) {
    dw::IdList all;
    m_objMan->GetRaitoSetIdList(all);
    const int digits = sheet.Digits(L"sratio");
    for (int32_t id : all) {
      const CPipeObject* set = m_objMan->GetRaitoSetObjectOriginal(id);
      if (set == nullptr) continue;
      const double ratio = FRoundCol(set->GetSubAttributeDouble(L"rtsewageratio", 0), digits, sheet.Mode(L"sratio"));
      WriteString(dw::FormatW(L"%d=", set->GetSubAttributeInt(L"rtnumber", 0)) + dw::FormatFixedW(ratio, digits), 1850);
    }
  }
  return true;
}

uint32_t CQtableOut::GetMultiFuncId(uint32_t multiId, std::wstring& kind, double area) const {
  const CPipeObject* multi = m_objMan->GetQrmultiObjectOriginal(static_cast<int32_t>(multiId));
  if (multi == nullptr) return 0;
  dw::IdList rows;
  if (!m_objMan->GetQrmultidatIdList(multi->GetSubAttribute(L"qmname"), rows) || rows.empty()) return 0;
  uint32_t chosen = 0;
  // Every row whose upper area bound exceeds the area qualifies; the last one in store order wins.
  for (int32_t rowId : rows) {
    const CPipeObject* row = m_objMan->GetQrmultidatObjectOriginal(rowId);
    if (row == nullptr || !(row->GetSubAttributeDouble(L"qmdarea", 0) > area)) continue;
    std::wstring rowKind;
    const int32_t id = m_objMan->GetFuncRecId(row->GetSubAttribute(L"qmdqrname"), rowKind);
    if (id == 0 || !IsStormKind(rowKind)) return 0;
    chosen = static_cast<uint32_t>(id);
    kind = rowKind;
  }
  if (chosen != 0) return chosen;
  std::wstring maxKind;
  const int32_t id = m_objMan->GetFuncRecId(multi->GetSubAttribute(L"qmmaxqrname"), maxKind);
  if (id == 0 || !IsStormKind(maxKind)) return 0;
  kind = maxKind;
  return static_cast<uint32_t>(id);
}
