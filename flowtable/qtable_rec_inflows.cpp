// The inflow and outflow records: area inflows and outflows (given by area sets), fixed and
// interceptor inflows, fixed outflows and mountain inflows. Each is written either as a record
// of its own (form 0, its own line) or as columns inside the open span record (form 1); the
// caller ends the line.
//
// The area inflow and the area outflow are twins; Flows below holds what differs.
#include <algorithm>

#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable_constants::kRecordCodeColumn;
using dw::flowtable_constants::kZero;

namespace {

// The columns and keys by which an area inflow and an area outflow differ.
struct AreaFlowColumns {
  // The braces below fill this struct by position, so a field added or moved here has to be added
  // or moved in both tables at the same place.
  int code;
  const wchar_t* areaKey;
  const wchar_t* numberKey;
  int areaBase, rainBase, sewageBase;  // column of set n is base + n
  // ratioOrEmpty and ratioOrPlain both take the average runoff ratio; they differ in what is
  // written when that average is below kZero.
  int areaSum, rainArea, sewageArea, rainFlow, ratioOrEmpty, ratioOrPlain, sewageFlow, sewageFlowHour;
  // Indexed like kSewageRatioKeys and kSewageRatioStems, so the three must keep the same order.
  int sewageRatio[3];
  int population, populationT;
  int text;
};

// Set n lands at base + n: set 3 of an inflow writes columns 702, 742 and 762. With twenty sets
// the blocks run 700-719, 740-759 and 760-779, so a larger set number would run into the next
// block.
constexpr AreaFlowColumns kInflowColumns{6,   L"iasarea", L"iasratiosetnum", 699, 739, 759, 26, 27, 28, 60, 214, 1755,
                                         61,  146,        {215, 216, 217},   43,  44,  102};
// The same layout for outflows: set 3 writes columns 1902, 1942 and 1962.
constexpr AreaFlowColumns kOutflowColumns{13,   L"oasareat", L"oasratiosetnum", 1899, 1939, 1959, 2020, 2021, 2022, 2023,
                                          2025, 2029,        2024,              2030, {2026, 2027, 2028}, 2031, 2032, 2033};

const wchar_t* const kSewageRatioKeys[3] = {L"rtsewageratio", L"rtpopularatio", L"rtmanratio"};
const wchar_t* const kSewageRatioStems[3] = {L"sratio", L"pratio", L"mratio"};

}  // namespace

// Fails when the set list, a ratio set, the rain intensity or the supposed velocity cannot be had.
// Some columns may be written by then; for a record of its own, output_record_main then returns
// without ending the line. The inflow flag must match the real type of object, because the
// population step casts by it.
bool CQtableOut::output_record_areaflow(const CPipeObject& object, bool inflow, int form) {
  const AreaFlowColumns& c = inflow ? kInflowColumns : kOutflowColumns;
  CSpanCale& cur = *m_curCale;
  // In route unit the running totals come from the route's last span, while the ratios and
  // settings still come from the current one.
  CSpanCale& record = m_spanUnit ? *m_curCale : *m_lastCale;
  const auto id = static_cast<int32_t>(object.GetObjectId());
  dw::IdList setIds;
  if (!(inflow ? m_objMan->GetInareasetIdList(id, setIds) : m_objMan->GetOutareasetIdList(id, setIds))) return false;

  const int sewageKind = m_hasSewage ? cur.GetSvType() : 0;
  double sewageBase = 1.0;
  double rainBase = 1.0;
  if (m_hasSewage) cur.GetSvRatioBase(&sewageBase);
  if (m_hasRain) cur.GetQrRatioBase(&rainBase);
  double rainArea = 0.0, sewageArea = 0.0;
  if (inflow)
    cur.convertAreaInSet(setIds, &rainArea, &sewageArea);
  else
    cur.convertAreaOutSet(setIds, &rainArea, &sewageArea);
  const double addLength = inflow ? object.GetSubAttributeDouble(L"arlength", 0) : 0.0;
  const double arrival = inflow ? object.GetSubAttributeDouble(L"ararrivetime", 0) : 0.0;
  // Scales flows at the moment they are written; the calculation and the comparison with m_minQr
  // stay unscaled.
  const double f = m_flowInLiter ? 1000.0 : 1.0;

  if (form == 0) OwnRecordHead(c.code);
  double population = 0.0, populationT = 0.0;
  double time = arrival;
  // The population of this object alone (span unit) or of the route's last span's own list.
  auto populations = [&]() {
    if (inflow) {
      // The calculator takes a list of non-const pointers, so a list of one is built here. The
      // downcast holds because output_record_areainq is what passes inflow as true.
      std::vector<CAreaInq*> one{const_cast<CAreaInq*>(static_cast<const CAreaInq*>(&object))};
      if (m_spanUnit) cur.getInMen(&one, &population);
      else m_lastCale->getInMen(m_lastCale->GetAreaInq(), &population);
      // The total is read from record, so it belongs to this span in span unit and to the last
      // span in route unit.
      record.getInMenT(&populationT);
    } else {
      std::vector<CAreaOutq*> one{const_cast<CAreaOutq*>(static_cast<const CAreaOutq*>(&object))};
      if (m_spanUnit) cur.getOutMen(&one, &population);
      else m_lastCale->getOutMen(m_lastCale->GetAreaOutq(), &population);
      record.getOutMenT(&populationT);
    }
  };

  // Area sets, rain and sewage ratios are written in this branch alone; a rural table gets its
  // flow from the population.
  if (!m_isRural) {
    double areaSum = 0.0;
    // The column follows the set's own number, not its place in the list. The first set with
    // number n wins, a number without a set leaves its columns unwritten, and sets numbered
    // outside 1 to 20 do not enter areaSum.
    for (int n = 1; n <= 20; ++n) {
      const CPipeObject* set = nullptr;
      for (int32_t setId : setIds) {
        const CPipeObject* s = inflow ? static_cast<const CPipeObject*>(m_objMan->GetInareasetObjectOriginal(setId))
                                      : static_cast<const CPipeObject*>(m_objMan->GetOutareasetObjectOriginal(setId));
        if (s != nullptr && s->GetSubAttributeInt(c.numberKey, 0) == n) {
          set = s;
          break;
        }
      }
      if (set == nullptr) continue;
      const CPipeObject* ratios = RatioSet(n);
      // A set whose number has no ratio set fails the whole record, even if neither rain nor
      // sewage is listed.
      if (ratios == nullptr) return false;
      const double rain = ratios->GetSubAttributeDouble(L"rtrainratio", 0);
      const double sewage = SewageRatioOf(*ratios, sewageKind);
      const double area = set->GetSubAttributeDouble(c.areaKey, 0);
      WriteR(area, c.areaBase + n, L"area");
      areaSum += area;
      // Converts the area to the base ratio: area 2.0 with ratio 0.6 and base 0.5 gives 2.4, since
      // 2.4 x 0.5 equals 2.0 x 0.6. The test on the base also keeps the division away from zero.
      if (m_hasRain && rain > kZero && rainBase > kZero) WriteR(area * rain / rainBase, c.rainBase + n, L"arear");
      if (m_hasSewage && sewage > kZero && sewageBase > kZero)
        WriteR(area * sewage / sewageBase, c.sewageBase + n, L"arear");
    }
    WriteR(areaSum, c.areaSum, L"area");

    if (m_hasRain) {
      // Inside a span record an outflow leaves this column out; an inflow writes it in both forms.
      if (inflow || form == 0) WriteR(rainArea, c.rainArea, L"arear");
      double average = 0.0;
      if (inflow)
        cur.getAverageRvRatioAreaInq(setIds, &average);
      else
        cur.getAverageRvRatioAreaOutq(setIds, &average);
      double A = rainArea;
      double C = rainBase;
      // Area and ratio have to be changed together: converted area goes with the base ratio, plain
      // area with the average ratio. For the set above both pairs give 1.2; mixing them would
      // count the ratio twice or not at all.
      if (cur.GetConvArea() == 0) {
        A = inflow ? cur.getSumOfInArea(setIds, 2) : cur.getSumOfOutArea(setIds, 2);
        C = average;
      }
      double q = 0.0, river = 0.0;
      // An inflow brings its own arrival time, turned from minutes into seconds, and its own added
      // length; an outflow takes the time and length accumulated in record.
      const double seconds = inflow ? arrival * 60.0 : record.GetTimeT();
      const double length = inflow ? addLength : record.GetLenT();
      if (cur.GetCQperHa(A, seconds, length, &q, &river, false) == 0) return false;
      double Q = q * C * A;
      // Rounding comes before the factor f, so it works on the unscaled flow even when litres are
      // written.
      if (cur.GetHaRatioRound() != 0) Q = RoundCalc(cur, Q, L"qr");
      WriteR(Q * f, c.rainFlow, L"qr");
      if (average < kZero)
        WriteString(L"", c.ratioOrEmpty);
      else
        WriteR(average, c.ratioOrEmpty, L"rratio");
      // This column gets a number in either case: below kZero the value of the get_Tanave call
      // stands in, where the column before gets an empty string.
      WriteR(average >= kZero ? average
                              : (inflow ? cur.get_TanaveRRatioAreaInq(setIds) : cur.get_TanaveRRatioAreaOutq(setIds)),
             c.ratioOrPlain, L"rratio");
      if (inflow) {
        double v = 0.0;
        if (cur.getSupposeVe(&v) == 0) return false;
        // The travel time over the added length, in minutes, but never less than the arrival time:
        // 120 at velocity 1.0 gives 2, so an arrival of 5 stays 5. With no velocity, time keeps
        // the arrival value.
        if (v > kZero) time = std::max(FRoundColF(addLength / v / 60.0, L"cftimefig", L"cftimemode", false), arrival);
      }
    }
    if (m_hasSewage) {
      if (form == 0) WriteR(sewageArea, c.sewageArea, L"arear");
      double flow = 0.0;
      // Kind 1 takes the base as flow per area; kind 2 takes it as persons per area and multiplies
      // by the flow per person. The populations are filled for kind 2 alone, so with kind 1 both
      // stay 0 and their columns are skipped below.
      if (sewageKind == 1) {
        flow = sewageArea * sewageBase;
      } else if (sewageKind == 2) {
        flow = sewageArea * sewageBase * cur.getSewagePerManSec();
        populations();
      }
      // An inflow brings at least the minimum flow; an outflow takes what it takes.
      if (inflow) flow = std::max(flow, m_minQr);
      WriteR(flow * f, c.sewageFlow, L"qr");
      // The same flow per hour: 0.01 per second becomes 36, or 36000 when written in litres.
      WriteR(flow * 3600.0 * f, c.sewageFlowHour, L"qr");
      for (int i = 0; i < 3; ++i) {
        double ratio = 0.0;
        const int32_t found = inflow ? cur.getAverageSvRatioAreaInq(setIds, &ratio, kSewageRatioKeys[i])
                                     : cur.getAverageSvRatioAreaOutq(setIds, &ratio, kSewageRatioKeys[i]);
        // Where no average is found, the base ratio is written instead.
        WriteR(found != 0 ? ratio : sewageBase, c.sewageRatio[i], kSewageRatioStems[i]);
      }
    }
  } else {
    populations();
    const double flow = cur.getSewagePerManSec() * population;
    // The minimum flow is not applied here; without population both flow columns stay unwritten.
    if (flow > kZero) {
      WriteR(flow * f, c.sewageFlow, L"qr");
      WriteR(flow * 3600.0 * f, c.sewageFlowHour, L"qr");
    }
    time = arrival;
  }

  if (population > kZero) WriteR(population, c.population, L"man");
  if (populationT > kZero) WriteR(populationT, c.populationT, L"man");
  if (inflow) {
    if (addLength > kZero) WriteR(addLength, 47, L"addlen");
    if (time > kZero) WriteR(time, 50, L"time");
  }
  // The text belongs to a record of its own; as columns of a span record the flow brings none.
  if (form == 0) {
    const std::wstring text = inflow ? GetOutText(object.GetSubAttribute(L"arouttext"), object.GetSubAttribute(L"arsecrecname"))
                                     : GetOutText(object.GetSubAttribute(L"aoouttext"), object.GetSubAttribute(L"aosecrec"));
    if (!text.empty()) WriteString(text, c.text);
  }
  return true;
}

// Column 1 is written empty, where the node and house-connection records put the route number.
void CQtableOut::OwnRecordHead(int code) {
  WriteInt(code, kRecordCodeColumn);
  WriteString(L"", 1);
}

bool CQtableOut::output_record_areainq(const CAreaInq* inflow, int form) {
  return inflow != nullptr && output_record_areaflow(*inflow, true, form);
}

bool CQtableOut::output_record_areaoutq(const CAreaOutq* outflow, int form) {
  return outflow != nullptr && output_record_areaflow(*outflow, false, form);
}

// The two forms use different columns for the same flow, so that columns inside a span record do
// not meet those of a separate record. The pointer must not be null.
bool CQtableOut::output_record_fixinq(const CFixInq* inflow, int form) {
  const double f = m_flowInLiter ? 1000.0 : 1.0;
  const double q = inflow->GetSubAttributeDouble(L"fxinq", 0);
  if (form == 0) OwnRecordHead(7);
  WriteR(q * f, form == 0 ? 69 : 2060, L"qr");
  WriteR(q * 3600.0 * f, form == 0 ? 149 : 2062, L"qr");
  if (form == 0) {
    const std::wstring text = GetOutText(inflow->GetSubAttribute(L"fxouttext"), inflow->GetSubAttribute(L"fxsecrecname"));
    if (!text.empty()) WriteString(text, 102);
  }
  return true;
}

bool CQtableOut::output_record_icpinq(const CIcpInq* inflow, int form) {
  const double f = m_flowInLiter ? 1000.0 : 1.0;
  if (form == 0) OwnRecordHead(14);
  WriteR(inflow->GetSubAttributeDouble(L"icinq", 0) * f, form == 0 ? 2050 : 2063, L"qr");
  if (form == 0) {
    // The section name for the text comes from the span the store names for this inflow; with id 0
    // or no such span an empty name is passed on.
    const int32_t lowSpan = m_objMan->GetIcpinqLowinvSpanID(static_cast<int32_t>(inflow->GetObjectId()));
    const CSpan* low = lowSpan != 0 ? m_objMan->GetSpanObjectOriginal(lowSpan) : nullptr;
    const std::wstring text = GetOutText(inflow->GetSubAttribute(L"icouttext"),
                                         low != nullptr ? low->GetSubAttribute(L"spsecrecname") : std::wstring());
    if (!text.empty()) WriteString(text, 102);
  }
  return true;
}

bool CQtableOut::output_record_outq(const COutq* outflow, int form) {
  const double f = m_flowInLiter ? 1000.0 : 1.0;
  if (form == 0) OwnRecordHead(8);
  WriteR(outflow->GetSubAttributeDouble(L"oqoutq", 0) * f, form == 0 ? 115 : 2061, L"qr");
  if (form == 0) {
    // An outflow's text has a column of its own.
    const std::wstring text = GetOutText(outflow->GetSubAttribute(L"oqouttext"), outflow->GetSubAttribute(L"oqsecrecname"));
    if (!text.empty()) WriteString(text, 117);
  }
  return true;
}

bool CQtableOut::output_record_mountinq(const CMountInq* inflow, int form) {
  double rainBase = 1.0;
  // Tested before the first write, so a missing or zero base ratio leaves nothing of this record
  // behind, and the division below is never by zero.
  if (m_curCale->GetQrRatioBase(&rainBase) == 0 || rainBase < kZero) return false;
  if (form == 0) OwnRecordHead(9);
  WriteString(GetKansenString(m_curCale->GetType(), m_curCale->GetRouteNum()), 2);
  const double area = inflow->GetSubAttributeDouble(L"mtarea", 0);
  WriteR(area, 14, L"area");
  // Converted to the base ratio as for area sets: area 3.0 with ratio 0.7 and base 0.6 gives 3.5.
  WriteR(inflow->GetSubAttributeDouble(L"mtrainratio", 0) * area / rainBase, 784, L"arear");
  WriteR(inflow->GetSubAttributeDouble(L"mtslant", 0), 106, L"sl");
  WriteR(inflow->GetSubAttributeDouble(L"mtlength", 0), 107, L"routelen");
  if (form == 0) {
    const std::wstring text = inflow->GetSubAttribute(L"mtouttext");
    if (!text.empty()) WriteString(text, 102);
  }
  return true;
}

// Replaces the first macro with the section's sheet mark followed by its plane text: with mark X
// and plane text Y, "A[M:SECDISP]B" becomes "AXYB". A later macro stays as it is, and if the shape
// or its section is not found the whole text comes back unchanged.
std::wstring CQtableOut::get_inqouttext(const std::wstring& outText, const std::wstring& sectionName) {
  static const std::wstring kMacro = L"[M:SECDISP]";
  const std::size_t at = outText.find(kMacro);
  if (at == std::wstring::npos) return outText;
  std::wstring kind;
  uint32_t shapeId = 0;
  const CPipeObject* shape = GetShape(sectionName, kind, shapeId);
  if (shape == nullptr) return outText;
  const CSection* section = GetShapeSection(*shape, kind);
  if (section == nullptr) return outText;
  std::wstring plane;
  ch_pipemacro(section->GetSubAttribute(L"seplanetext"), shapeId, kind, plane);
  return outText.substr(0, at) + section->GetSubAttribute(L"sesheetmk") + plane + outText.substr(at + kMacro.size());
}
