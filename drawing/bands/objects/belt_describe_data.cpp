// The band-specific settings and items of the route-number, section and slope bands, and their
// shared value rules.
#include "drawing/bands/objects/belt_describe_data.h"

#include "drawing/drawing_module.h"
#include "drawing/dxfread/dxf_control.h"
#include "drawing/page/draw_page.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace BeltRoutenumData {

namespace {

// Reads band flags and format attributes into small settings objects, keeps span data on items,
// and derives slope texts and section rows from them. Load comes first, since the slope functions
// work from the mode, factor and separator it leaves behind. BeltSpanSlope computes one span's
// value, while BeltRunSlopeText picks among the values stored on an item. A section row is
// likewise filled by BeltLoadSectionRow before its widths are asked for.
constexpr DrawPenType kRoutenumPenTypes[9] = {10, 87, 88, 11, 89, 90, 12, 91, 92};

}  // namespace

CBeltRoutenumData::CBeltRoutenumData() {
  // The table runs in groups of three per route attribute, and LoadPens and Pen index it as group
  // * 3 + k, so its order must not change. The numbers stay 0 until LoadPens looks them up.
  for (int i = 0; i < 9; ++i) pens[i] = CPenNumberPenType(0, kRoutenumPenTypes[i]);
}

bool CBeltRoutenumData::Load(const CBeltDat& settings) {
  if (settings.dbdflg1 == 0) mode = 1;
  else if (settings.dbdflg1 == 1) mode = 2;
  return true;
}

bool CBeltDescribeRoutenumData::Load(const CBeltDat& settings) {
  // Unlike in the base class, the flag is the mode itself and a bad value resets the mode to 0: a
  // flag of 1 gives mode 1 here but mode 2 there.
  mode = settings.dbdflg1 == 1 || settings.dbdflg1 == 2 ? settings.dbdflg1 : 0;
  return true;
}

bool CBeltRoutenumData::LoadPens(const CProfileDrawPage& page) {
  for (int group = 0; group < 3; ++group) {
    // The plain pen (k = 0) has to be settled first, because a variant that is not found copies
    // its number, even when that is the 0 left by a failed lookup.
    for (int k = 0; k < 3; ++k) {
      CPenNumberPenType& pen = pens[group * 3 + k];
      int number = 0;
      DrawPenType type = pen.GetType();
      if (page.GetDrawPen(pen.GetType(), &number, &type)) {
        pen.SetNo(number);
      } else if (k == 0) {
        page.ErrOutPen(pen.GetType());  // silent in check mode
        pen.SetNo(0);
      } else {
        pen.SetNo(pens[group * 3].GetNo());
      }
    }
  }
  return true;
}

// An attribute other than 0 and 1 falls into the third group, and a subsidy outside 0..1 gives the
// plain pen. Attribute 1 with subsidy 0 gives group 1 and k 1, so pens[4]; attribute 2 with
// subsidy 1 gives pens[6].
const CPenNumberPenType& CBeltRoutenumData::Pen(int32_t attribute, int subsidy) const {
  const int group = attribute == 0 ? 0 : attribute == 1 ? 1 : 2;
  // The future-planned group has no subsidy variants of its own in use.
  const int k = group == 2 || subsidy < 0 || subsidy > 1 ? 0 : subsidy + 1;
  return pens[group * 3 + k];
}

}  // namespace BeltRoutenumData

namespace BeltSectRecData {

// Each value is checked by itself, so a bad one leaves its own slot as it was and the others still
// apply: 2, 7, 3 on fresh slots gives 2, 0, 3.
void CBeltSectRecData::LoadSlots(int32_t a, int32_t b, int32_t c, int32_t flag) {
  const int32_t values[3] = {a, b, c};
  for (int i = 0; i < 3; ++i)
    if (values[i] >= 0 && values[i] <= 3) slots[i] = values[i];
  if (flag == 0 || flag == 1) subName = flag;
}

bool CBeltSectRecData::Load(const CBeltDat& settings) {
  LoadSlots(settings.dbdflg1, settings.dbdflg2, settings.dbdflg3, settings.dbdflg9);
  return true;
}

bool CBeltDescribeSectRecData::Load(const CBeltDat& settings) {
  LoadSlots(settings.dbdflg5, settings.dbdflg6, settings.dbdflg7, settings.dbdflg9);
  return true;
}

}  // namespace BeltSectRecData

namespace BeltSlantData {

// An out-of-range value changes nothing, the separator included. The derived Load methods rely on
// this when they offer a second flag after the base class has set the mode.
void CBeltSlantData::SetMode(int32_t value) {
  if (value < 0 || value > 4) return;
  mode = value;
  separator = mode == 3 ? dw::drawing::LoadDrawingString(186) : std::wstring();
}

bool CBeltSlantData::Load(const CBeltDat& settings) {
  const CDrawformdat* format = settings.Drawformdat;
  if (format == nullptr) return false;
  const int32_t flag = format->GetSubAttributeInt(L"pressslantflg", pressureFlag);
  if (flag == 0 || flag == 1) pressureFlag = flag;
  pressureText = format->GetSubAttribute(L"pressslanttx");
  const int32_t u = format->GetSubAttributeInt(L"slantunit", unit);
  // Unit and factor change together or not at all. A stored slope of 5 becomes 5, 0.5 or 0.005 for
  // unit 0, 1 or 2.
  if (u >= 0 && u <= 2) {
    unit = u;
    factor = u == 0 ? 1.0 : u == 1 ? 0.1 : 0.001;
  }
  SetMode(settings.dbdflg1);
  if (settings.dbdflg9 == 0 || settings.dbdflg9 == 1) subName = settings.dbdflg9;
  return true;
}

bool CBeltDescribeSlantData::Load(const CBeltDat& settings) {
  // The base Load would take "dbdflg1" as the mode, so it gets a copy holding a value that SetMode
  // refuses; the caller's settings stay untouched.
  CBeltDat local(settings);
  local.dbdflg1 = -1;  // the describe band's mode is "dbdflg8"
  if (!CBeltSlantData::Load(local)) return false;
  if (settings.dbdflg8 >= 10) {
    subsidyPens = true;
    SetMode(0);
  } else {
    // Negative values and 5 to 9 are refused, which leaves a fresh object in mode 0 without
    // subsidy pens.
    SetMode(settings.dbdflg8);
  }
  return true;
}

bool CBeltSlantLineSlantData::Load(const CBeltDat& settings) {
  if (!CBeltSlantData::Load(settings)) return false;
  // This runs after the base Load so that a usable "dbdflg5" wins: with "dbdflg1" at 2, a
  // "dbdflg5" of 3 gives mode 3 and its separator, while -1 leaves mode 2.
  SetMode(settings.dbdflg5);
  return true;
}

}  // namespace BeltSlantData

void CBeltRoutenumItem::Copy(const CBeltItem& other) {
  CBeltItem::Copy(other);
  // A source of a plainer item type hands over just the base part and leaves these fields as they
  // were. The derived Copy methods follow the same pattern, each calling its parent first.
  if (const auto* from = dynamic_cast<const CBeltRoutenumItem*>(&other)) {
    routeType = from->routeType;
    routeAttribute = from->routeAttribute;
  }
}

void CBeltDescribeRoutenumItem::Copy(const CBeltItem& other) {
  CBeltRoutenumItem::Copy(other);
  if (const auto* from = dynamic_cast<const CBeltDescribeRoutenumItem*>(&other)) {
    routeId = from->routeId;
    routeNumber = from->routeNumber;
    subNumber = from->subNumber;
    sectionName = from->sectionName;
    length = from->length;
    pressure = from->pressure;
    pressureText = from->pressureText;
    slope = from->slope;
    lowest = from->lowest, highest = from->highest, mean = from->mean;
  }
}

void CBeltSlantLineItem::Copy(const CBeltItem& other) {
  CBeltDescribeRoutenumItem::Copy(other);
  if (const auto* from = dynamic_cast<const CBeltSlantLineItem*>(&other)) {
    upperInvert = from->upperInvert;
    lowerInvert = from->lowerInvert;
    drop = from->drop;
  }
}

bool BeltSpanSlope(CObjectManager* store, dw::solver::CRouteCache* cache, const CSpan& span,
                   const BeltSlantData::CBeltSlantData& data, const std::wstring& sectionName, bool useSub,
                   double& value, bool& pressure) {
  value = 0;
  pressure = false;
  if (store == nullptr) return false;
  CSpanCale cale;
  if (cale.SpanCaleInit(store, nullptr, static_cast<int32_t>(span.GetObjectId()), false, false, cache) == 0) {
    cale.SpanCaleFree();
    return false;
  }
  int32_t attribute = cale.GetSecAttib();
  if (useSub && !sectionName.empty()) {
    int32_t subAttribute = 0;
    if (cale.get_secinfo_noerror(sectionName, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 &subAttribute) == 0)
      attribute = subAttribute;
  }
  // The attribute has been copied out by now and the rest reads just the span, so the calculation
  // can be released before the cases are told apart.
  cale.SpanCaleFree();
  // Mode 4 is tested before pressure, so a pressure span gets a number too. The gradient is scaled
  // by 1000 whatever the unit: 0.0035 becomes 3.5.
  if (data.mode == 4) {
    value = span.GetSubAttributeDouble(L"mwgradient", 0) * 1000;
  } else if (data.pressureFlag == 1 && attribute == 1) {
    // The value stays 0, so the caller has to look at pressure before using it.
    pressure = true;
  } else {
    value = span.GetSubAttributeDouble(useSub ? L"spslantsub" : L"spslant", 0) * data.factor;
  }
  return true;
}

std::wstring BeltSlopeRangeText(const CDrawBeltDoubleItem& item, double lowest, double highest,
                                const std::wstring& separator, bool wrapEach) {
  const std::wstring low = item.FormatDrawValue(lowest, wrapEach), high = item.FormatDrawValue(highest, wrapEach);
  // The texts are compared, not the numbers: 2.01 and 2.04 collapse to one value when the format
  // writes both as 2.0.
  const std::wstring joined = low == high ? low : low + separator + high;
  return wrapEach ? joined : item.GetPrefix() + joined + item.GetSuffix();
}

std::wstring BeltRunSlopeText(const CDrawBeltDoubleItem& value, const BeltSlantData::CBeltSlantData& slant,
                              const CBeltDescribeRoutenumItem& item) {
  if (item.pressure)
    return item.pressureText.empty() ? std::wstring() : value.GetPrefix() + item.pressureText + value.GetSuffix();
  switch (slant.mode) {
    case 1: return value.FormatDrawValue(item.lowest, true);
    case 2: return value.FormatDrawValue(item.mean, true);
    case 3: return BeltSlopeRangeText(value, item.lowest, item.highest, slant.separator, false);
    // Modes 0 and 4 both land here, since each describes a single span rather than a figure over
    // the run.
    default: return value.FormatDrawValue(item.slope, true);
  }
}

double CBeltSectionRow::PieceWidth(int32_t slot) const {
  switch (slot) {
    // The mark figure counts as a square of the row height, and takes no room without a file.
    case 1: return markFile.empty() ? 0 : height;
    case 2: return planeWidth;
    case 3: return markWidth;
    default: return 0;
  }
}

double CBeltSectionRow::Width(const int32_t (&slots)[3]) const {
  // A slot value used twice counts twice. With front 2, slots 1, 3, 0, height 3, mark text 8 and
  // no after text, the width is 13.
  return frontWidth + PieceWidth(slots[0]) + PieceWidth(slots[1]) + PieceWidth(slots[2]) + afterWidth;
}

bool BeltLoadSectionRow(const CProfileDrawPage& page, const CBeltDat& settings, const std::wstring& name,
                        const std::wstring& front, const std::wstring& after, CBeltSectionRow& row) {
  const CProfileFontDat& font = settings.DataFontDat;
  // Clears what a reused row still holds. After a failed lookup front and after are set but their
  // widths are 0, so the caller must go by the result.
  row = CBeltSectionRow();
  row.front = front, row.after = after;
  if (name.empty() || !page.GetSecRecText(name, font, row.markFile, row.planeText, row.markText, &row.height,
                                          &row.planeWidth, &row.markWidth))
    return false;
  // The band's own metric, as every other text of the band is measured.
  row.planeWidth = page.MeasureTextWidth(font, row.planeText);
  row.markWidth = page.MeasureTextWidth(font, row.markText);
  row.height = font.GetDftsize();
  if (!front.empty()) row.frontWidth = page.MeasureTextWidth(font, front);
  if (!after.empty()) row.afterWidth = page.MeasureTextWidth(font, after);
  return true;
}

void BeltDrawMarkFigure(const CProfileDrawPage& page, const CBeltDat& settings, const std::wstring& file, double x,
                        double y, double angle, CBelt::EntArray& out) {
  if (file.empty()) return;
  CDxfControl dxf;
  CProfileFontDat markFont;
  if (!dxf.LoadDxfFile(file.c_str()) || page.GetDrawFont(12, markFont) == 0) return;
  // The figure is built in its own list and then moved to the end of out, which keeps the entities
  // already there.
  CBelt::EntArray figure;
  dxf.ConvertToEntities(figure, markFont, x, y, settings.DataFontDat.GetDftsize(), angle);
  for (auto& entity : figure) out.push_back(std::move(entity));
}

void BeltCodeZeroRowLines(const CBelt& belt, CBelt::Items& items, size_t first) {
  const CBeltDat& s = *belt.GetSettings();
  // Items before first keep their state, so a caller can pass the index where its newly collected
  // items begin.
  for (size_t i = first; i < items.size(); ++i) {
    CBeltItem* item = items[i];
    const CNode* node = dynamic_cast<const CNode*>(item->record);
    if (item->kind != CBeltItem::KIND_NODE || node == nullptr || !belt.IsCodeZeroMhole(s, *node)) continue;
    item->codeZero = true;
    item->noText = false;
    // With the plain flag off and the edge flag on, a manhole inside the row gets no line while
    // those at its ends do. CBeltGL::BeginPosition later ignores a code-zero manhole that has no
    // row line.
    item->rowLine = s.ZeroMholeVLineFlg.BeltFlg.LineFlg ||
                    (item->role != CBeltItem::ROLE_INSIDE && s.ZeroMholeVLineFlg.BeltEdgeFlg.LineFlg);
  }
}
