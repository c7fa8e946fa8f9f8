// The export's ground-level, obstacle, renumbering, ratio-set and manhole records.
#include <filesystem>
#include <sstream>

#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "solver/span/span_cale.h"
#include "tabular/convert.h"
#include "tabular/convert_values.h"
#include "tabular/tabular_module.h"
#include "base/app/user_interface.h"

namespace dw::tabular {
// Finds a span by its one-based number or, when the number is 0, by distance from the start of the
// route. With lengths 30 and 40, distance 35 gives the second span, and so does exactly 30, since
// a span's end belongs to the next one. False means the route could not be sorted. True with
// spanId 0 means nothing matched, for example at distance 70, so callers must check both.
bool CConvert::FindSpanOnRoute(int32_t routeId, int32_t spanNumber, double distance, int32_t& spanId) {
  spanId = 0;
  dw::IdList ids;
  if (!m_pStore->GetSortSpanInRoute(routeId, ids, false)) return false;
  double total = 0.0;
  int32_t position = 0;
  for (int32_t id : ids) {
    ++position;
    const CSpan* span = m_pStore->GetSpanObjectOriginal(id);
    const double length = RecordDouble(span, L"splength");
    if ((spanNumber != 0 && position == spanNumber) || (spanNumber == 0 && total + length > distance)) {
      spanId = id;
      return true;
    }
    total += length;
  }
  return true;
}

// Writes a record for each ground-level point of the route and stops at the first that fails,
// which makes the whole export fail. A point the store cannot hand out is skipped.
int32_t CConvert::WriteGroundLevels(int32_t routeId) {
  dw::IdList ids;
  m_pStore->GetGlChangeIdList(routeId, ids);
  for (int32_t id : ids) {
    std::unique_ptr<CGlChange> point = m_pStore->GetGlChangeObject(id);
    if (point && WriteGroundLevelRecord(*point) == 0) return 0;
  }
  return 1;
}

int32_t CConvert::WriteGroundLevelRecord(const CGlChange& point) {
  const int32_t routeId = static_cast<int32_t>(point.GetRouteId());
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const int32_t spanNumber = RecordInt(&point, L"glspannum");
  int32_t spanId = 0;
  // A point that lies on no span is a failure here, because its levels are calculated from that
  // span. Obstacles fall back to the last span instead.
  if (!FindSpanOnRoute(routeId, spanNumber, RecordDouble(&point, L"glindist"), spanId) || spanId == 0) return 0;
  CSpanCale calc;
  calc.SetStoreReadOnly(true);
  if (calc.SpanCaleInit(m_pStore, nullptr, spanId, false, false) == 0) return 0;
  const CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  const SectionFigures& s = SectionOf(RecordText(span, L"spsecrecname"));
  if (!s.named) {
    dw::GetMessageOutput().ShowMessage(LoadTabularString(IDS_CV_NO_SECTION));
    return 0;
  }
  if (!s.found) return 0;
  const double gldist = RecordDouble(&point, L"gldist");
  const int32_t gltype = RecordInt(&point, L"gltype");
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.gl);
  // Whether the layout has a span number column decides how the distance under code 801 is
  // measured.
  const bool has800 = block.IndexOf(800) >= 0;
  m_nFieldCount = 0;
  for (int32_t i = 0; i < block.count; ++i) {
    const stCOLSPEC c = block.cols[i];
    switch (block.codes[i]) {
      case 1: WriteTextField(RecordText(route, L"routenum"), c); break;
      case 84: {
        double level = RecordDouble(&point, L"glelev");
        // glelev holds the new ground level when gltype is 0 and the old one otherwise. The level
        // that was not entered is worked out from the span at gldist, here the new one and under
        // code 86 the old one.
        if (gltype != 0) calc.getSpanNewGlPt(gldist, 0, &level, 1, 1e-5);
        WriteDecimalField(level, c);
        break;
      }
      case 86: {
        double level = RecordDouble(&point, L"glelev");
        if (gltype == 0) calc.getSpanOldGlPt(gldist, 0, &level, 1, 1e-5);
        WriteDecimalField(level, c);
        break;
      }
      case 500: WriteIntField(m_set.rtype[kGlRecord], c); break;
      case 501: WriteTextField(L"", c); break;
      case 502: case 802: WriteDecimalField(0.0, c); break;
      case 530: WriteTextField(calc.GetSecRecName(), c); break;
      case 531: WriteIntField(s.keywordCode, c); break;
      // Codes 532 to 534 take g, f and e here, where a span record takes w1, w2 and h. For a pipe
      // all three therefore come from pedia.
      case 532: WriteIntField(MilliRounded(s.g), c); break;
      case 533: WriteIntField(MilliRounded(s.f), c); break;
      case 534: WriteIntField(MilliRounded(s.e), c); break;
      case 535: WriteDecimalField(s.base, c); break;
      case 536: WriteDecimalField(s.roughness, c); break;
      case 800: WriteIntField(spanNumber, c); break;
      // With a span number of 0 and a column to show it, the reader can tell that the distance
      // counts along the route, so glindist is written. In the other cases it is gldist.
      case 801: WriteDecimalField(spanNumber == 0 && has800 ? RecordDouble(&point, L"glindist") : gldist, c); break;
      case 803: {
        double level = 0.0;
        calc.SpanHeightAt(gldist, &level);
        WriteDecimalField(level, c);
        break;
      }
      case 806: WriteTextField(RecordText(&point, L"glouttext"), c); break;
      case 820: WriteIntField(gltype, c); break;
      case 821: WriteDecimalField(RecordDouble(&point, L"glelev"), c); break;
      case 822: WriteDecimalField(RecordDouble(&point, L"glgap"), c); break;
      default: break;
    }
  }
  WriteLineEnd();
  return 1;
}

int32_t CConvert::WriteObstacles(int32_t routeId) {
  dw::IdList ids;
  m_pStore->GetIntPosIdList(routeId, ids);
  for (int32_t id : ids) {
    std::unique_ptr<CIntPos> position = m_pStore->GetIntPosObject(id);
    if (!position) continue;
    const int32_t other =
        static_cast<int32_t>(position->GetObj1Id()) == routeId ? position->GetObj2Id() : static_cast<int32_t>(position->GetObj1Id());
    std::unique_ptr<CInters> obstacle = m_pStore->GetIntersObject(other);
    // A crossing whose other object is not an obstacle in the store is passed over without failing
    // the export.
    if (!obstacle) continue;
    if (WriteObstacleRecord(*position, *obstacle, routeId) == 0) return 0;
  }
  return 1;
}

int32_t CConvert::WriteObstacleRecord(const CIntPos& position, const CInters& obstacle, int32_t routeId) {
  // The shape decides which sizes count: shape 0 has none, shape 3 has a width and a height, and
  // the others have a width alone. Sizes that do not apply are written as 0.
  const int32_t shape = RecordInt(&obstacle, L"shape");
  const double size = shape != 0 ? RecordDouble(&obstacle, L"inwidth") : 0.0;
  const double height = shape == 3 ? RecordDouble(&obstacle, L"inheight") : 0.0;
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const int32_t spanNumber = RecordInt(&position, L"ipspannum");
  int32_t spanId = 0;
  if (!FindSpanOnRoute(routeId, spanNumber, RecordDouble(&position, L"ipindist"), spanId)) return 0;
  // A crossing at or beyond the end of the route matches no span, so the route's last one stands
  // in. It is used only for the section name below.
  if (spanId == 0) {
    const std::vector<int32_t>& order = SpanOrderOf(routeId);
    if (!order.empty()) spanId = order.back();
  }
  const CSpan* span = spanId != 0 ? m_pStore->GetSpanObjectOriginal(spanId) : nullptr;
  // For shape 0 inwidth is read as text and goes into the section name column. Other shapes show
  // the section of the span they cross.
  const std::wstring sectionText = shape != 0 ? RecordText(span, L"spsecrecname") : RecordText(&obstacle, L"inwidth");
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.ob);
  const bool has800 = block.IndexOf(800) >= 0;
  m_nFieldCount = 0;
  for (int32_t i = 0; i < block.count; ++i) {
    const stCOLSPEC c = block.cols[i];
    switch (block.codes[i]) {
      case 1: WriteTextField(RecordText(route, L"routenum"), c); break;
      case 500: WriteIntField(m_set.rtype[kObstacleRecord], c); break;
      case 501: WriteTextField(L"", c); break;
      case 502: WriteDecimalField(0.0, c); break;
      case 530: WriteTextField(sectionText, c); break;
      case 800: WriteIntField(spanNumber, c); break;
      case 801:
        WriteDecimalField(spanNumber == 0 && has800 ? RecordDouble(&position, L"ipindist") : RecordDouble(&position, L"ipdist"), c);
        break;
      case 806: WriteTextField(RecordText(&position, L"ipouttext"), c); break;
      case 810: WriteIntField(RecordInt(&obstacle, L"ittype"), c); break;
      case 811: WriteIntField(shape, c); break;
      case 812: WriteDecimalField(size, c); break;
      case 813: WriteDecimalField(height, c); break;
      case 814: WriteDecimalField(RecordDouble(&position, L"ipinhi"), c); break;
      case 815: WriteDecimalField(RecordDouble(&position, L"iptgap"), c); break;
      case 816: WriteDecimalField(RecordDouble(&position, L"ipbgap"), c); break;
      case 817: WriteIntField(RecordInt(&position, L"iphilevel"), c); break;
      default: break;
    }
  }
  WriteLineEnd();
  return 1;
}

// Pairs the route records of the previous output with the web's present routes by place, first
// with first, and counts the numbers that differ. positions receives the number of route records,
// changes the number of differences. With write set, each difference also adds a renumbering
// record. Returns 0 if the file or a field cannot be read. The old file is split with the current
// set's columns.
int32_t CConvert::CompareRouteNumbers(bool write, const std::wstring& previousFile, int32_t& positions,
                                      int32_t& changes) {
  positions = 0;
  changes = 0;
  std::wstring previous;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.main);
  const int32_t typeIndex = block.IndexOf(500);
  const int32_t routeIndex = block.IndexOf(1);
  const int32_t connectIndex = block.IndexOf(3);
  std::string bytes;
  if (!ReadTabularInput(previousFile, bytes)) return 0;
  CLineReader reader(bytes);
  std::string line;
  for (int32_t i = 0; i < m_set.header; ++i) reader.ReadLine(line);
  dw::IdList routeList;
  m_pStore->GetRouteIdList(m_nWebId, routeList);
  const std::vector<int32_t> routes(routeList.begin(), routeList.end());
  auto lower = [](std::wstring t) {
    for (wchar_t& ch : t) ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    return t;
  };
  while (reader.ReadLine(line) > 0) {
    FieldError error = FieldError::None;
    // Without a record type column every line counts as a span record, and the outlet can be told
    // only by its connection text further down.
    int32_t kind = kSpanRecord;
    if (typeIndex >= 0) {
      std::wstring type;
      if (!GetLineField(line, typeIndex, block, m_set.format, type, error)) {
        ShowTabularBox(error == FieldError::Csv ? IDS_CV_CSV_FIELD : IDS_CV_FIXED_FIELD);
        return 0;
      }
      kind = m_set.KindOf(WtoiLike(type));
      if (kind != kSpanRecord && kind != kOutletRecord) continue;
    }
    std::wstring oldNumber, connect;
    if ((routeIndex >= 0 && !GetLineField(line, routeIndex, block, m_set.format, oldNumber, error)) ||
        (connectIndex >= 0 && !GetLineField(line, connectIndex, block, m_set.format, connect, error))) {
      ShowTabularBox(error == FieldError::Csv ? IDS_CV_CSV_FIELD : IDS_CV_FIXED_FIELD);
      return 0;
    }
    // A line starts a route if it is not the outlet and, in a file with a line for each span, its
    // number differs from the line before. Lines numbered R1, R1, R2 thus count as two routes.
    // Lines with an empty number are counted one by one.
    const bool isRoute = (typeIndex >= 0 || lower(connect) != lower(m_set.end)) && kind != kOutletRecord &&
                         (m_set.bySpan == 0 || oldNumber != previous || previous.empty());
    if (isRoute) {
      // Surplus records are still counted but not compared. positions then exceeds the number of
      // routes, by which BuildExport sees that the two lists do not match.
      if (positions < static_cast<int32_t>(routes.size())) {
        const CRoute* route = m_pStore->GetRouteObjectOriginal(routes[static_cast<std::size_t>(positions)]);
        const std::wstring current = RecordText(route, L"routenum");
        // Numbers that differ only in upper and lower case are taken as the same, so such a change
        // gives no renumbering record.
        if (lower(current) != lower(oldNumber)) {
          ++changes;
          if (write) WriteRenumberRecord(current, oldNumber);
        }
      }
      ++positions;
    }
    // Updated for outlet lines as well, so the next line is compared with the line directly before
    // it.
    previous = oldNumber;
  }
  return 1;
}

// Code 1 carries the present number and code 560 the one in the previous output, which lets a
// reader of the file follow a route from the old name to the new.
void CConvert::WriteRenumberRecord(const std::wstring& newNumber, const std::wstring& oldNumber) {
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.reno);
  m_nFieldCount = 0;
  for (int32_t i = 0; i < block.count; ++i) {
    const stCOLSPEC c = block.cols[i];
    switch (block.codes[i]) {
      case 1: WriteTextField(newNumber, c); break;
      case 500: WriteIntField(m_set.rtype[kRenumberRecord], c); break;
      case 501: WriteTextField(L"", c); break;
      case 502: WriteDecimalField(0.0, c); break;
      case 560: WriteTextField(oldNumber, c); break;
      default: break;
    }
  }
  WriteLineEnd();
}

// Writes one ratio set and returns 0, with no text added, when its number is outside 1 to 20, so
// BuildExport does not count it as a line. Numbers go out from 0: set 1 as 0 and set 20 as 19,
// matching code 830 of the span records.
int32_t CConvert::WriteRatioSetRecord(const CRaitoSet& set) {
  const int32_t number = RecordInt(&set, L"rtnumber");
  if (number < 1 || number > 20) return 0;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.ratio);
  m_nFieldCount = 0;
  for (int32_t i = 0; i < block.count; ++i) {
    const stCOLSPEC c = block.cols[i];
    switch (block.codes[i]) {
      case 501: WriteTextField(L"", c); break;
      case 502: WriteDecimalField(0.0, c); break;
      case 830:
        WriteIntField(m_set.rtype[kRatioRecord], c);
        WriteIntField(number - 1, c);
        break;
      case 832: WriteDecimalField(RecordDouble(&set, L"rtsewageratio"), c); break;
      case 833: WriteDecimalField(RecordDouble(&set, L"rtpopularatio"), c); break;
      case 834: WriteDecimalField(RecordDouble(&set, L"rtmanratio"), c); break;
      case 835: WriteDecimalField(RecordDouble(&set, L"rtrainratio"), c); break;
      default: break;
    }
  }
  WriteLineEnd();
  return 1;
}

void CConvert::WriteEmptyRatioSetRecord(int32_t index) {
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.ratio);
  m_nFieldCount = 0;
  for (int32_t i = 0; i < block.count; ++i) {
    const stCOLSPEC c = block.cols[i];
    switch (block.codes[i]) {
      case 500: WriteIntField(m_set.rtype[kRatioRecord], c); break;
      case 501: WriteTextField(L"", c); break;
      case 502: case 832: case 833: case 834: case 835: WriteDecimalField(0.0, c); break;
      // The index already counts from 0, as the numbers in the file do, so nothing is subtracted
      // here.
      case 830: WriteIntField(index, c); break;
      default: break;
    }
  }
  WriteLineEnd();
}

// A manhole with a code below 1 is refused with 0 and does not use up one of the 40 lines. The
// sizes go out multiplied by 1000, so a stored 1.2 becomes 1200.
int32_t CConvert::WriteManholeRecord(const CManHole& manhole) {
  const int32_t code = RecordInt(&manhole, L"mhcode");
  if (code < 1) return 0;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.mh);
  m_nFieldCount = 0;
  for (int32_t i = 0; i < block.count; ++i) {
    const stCOLSPEC c = block.cols[i];
    switch (block.codes[i]) {
      case 501: WriteTextField(L"", c); break;
      case 502: WriteDecimalField(0.0, c); break;
      case 553:
        WriteIntField(m_set.rtype[kManholeRecord], c);
        WriteIntField(code, c);
        break;
      case 554: WriteDecimalField(RecordDouble(&manhole, L"mhheight") * 1000.0, c); break;
      case 555: WriteDecimalField(RecordDouble(&manhole, L"mhwidth") * 1000.0, c); break;
      case 557: WriteDecimalField(RecordDouble(&manhole, L"mhinminus") * 1000.0, c); break;
      case 558: WriteDecimalField(RecordDouble(&manhole, L"mhmidfai") * 1000.0, c); break;
      case 559: WriteDecimalField(RecordDouble(&manhole, L"mhcrsfai") * 1000.0, c); break;
      case 556: WriteTextField(RecordText(&manhole, L"mhname"), c); break;
      default: break;
    }
  }
  WriteLineEnd();
  return 1;
}

void CConvert::WriteEmptyManholeRecord(int32_t index) {
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.mh);
  m_nFieldCount = 0;
  for (int32_t i = 0; i < block.count; ++i) {
    const stCOLSPEC c = block.cols[i];
    switch (block.codes[i]) {
      case 500: WriteIntField(m_set.rtype[kManholeRecord], c); break;
      case 501: case 556: WriteTextField(L"", c); break;
      case 502: case 554: case 555: case 557: case 558: case 559: WriteDecimalField(0.0, c); break;
      // Manhole codes count from 1, unlike ratio sets. The filler with index 3 therefore carries
      // code 4, whatever codes the real records have.
      case 553: WriteIntField(index + 1, c); break;
      default: break;
    }
  }
  WriteLineEnd();
}

}  // namespace dw::tabular
