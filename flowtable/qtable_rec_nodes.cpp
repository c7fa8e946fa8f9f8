// The records of the quantity ledger: the node record of a span's upper node (and of the lower
// node where the listed chain ends) with the spans that meet there, and the house-connection
// record of each lateral of a span with its levels, unit, inlet box, household and side.
#include <cmath>

#include "flowtable/qtable_out.h"
#include "flowtable/qtable_shape.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable::ShapeKeysOf;
using dw::flowtable_constants::kRecordCodeColumn;
using dw::flowtable_constants::kZero;

// The columns one record gives a cross-section's dimensions and pipe class.
struct CQtableOut::ShapeColumns {
  // Each number is the column of slot 0; WriteShapeColumns adds the slot. The tables below are
  // filled by position, so the order of the fields matters.
  int diameter2, diameter, topWidth, bottomWidth, height, bottomThick, topThick, base;
  int keyword, name, attribute, shapeKind;
};

namespace {

// Neighbouring columns lie four apart, one for each incoming slot: the diameter takes 1533 to 1536
// and the bottom thickness starts at 1537. A fifth slot would overwrite the next field.
constexpr CQtableOut::ShapeColumns kIncoming{1529, 1533, 1545, 1549, 1553, 1537, 1541, 1557, 1509, 1513, 1517, 1525};
// Two apart, for the two outgoing slots.
constexpr CQtableOut::ShapeColumns kOutgoing{1579, 1581, 1587, 1589, 1591, 1583, 1585, 1593, 1569, 1571, 1573, 1577};
// One apart, so this table works with slot 0 alone.
constexpr CQtableOut::ShapeColumns kLateral{1618, 1619, 1622, 1623, 1624, 1620, 1621, 1625, 1613, 1614, 1615, 1617};

}  // namespace

// Writes nothing for a code that GetShape does not find. The slot must stay within the spacing of
// the table passed in.
void CQtableOut::WriteShapeColumns(const std::wstring& code, const ShapeColumns& c, int slot) {
  std::wstring kind;
  uint32_t id = 0;
  const CPipeObject* shape = GetShape(code, kind, id);
  if (shape == nullptr) return;
  const dw::flowtable::ShapeKeys& keys = ShapeKeysOf(kind);
  auto dimension = [&](const wchar_t* key, int column) {
    // A null key means this kind of shape has no such dimension; its column is left unwritten
    // rather than set to 0.
    if (key != nullptr) WriteDouble(shape->GetSubAttributeDouble(key, 0), column + slot, 4);
  };
  dimension(keys.diameter2, c.diameter2);
  dimension(keys.diameter, c.diameter);
  dimension(keys.topWidth, c.topWidth);
  dimension(keys.bottomWidth, c.bottomWidth);
  dimension(keys.height, c.height);
  dimension(keys.bottomThick, c.bottomThick);
  dimension(keys.topThick, c.topThick);
  dimension(keys.base, c.base);
  // The dimensions come from the shape and the names and class from its section, so a shape
  // without a section still gets its dimensions.
  if (const CSection* section = GetShapeSection(*shape, kind)) {
    WriteString(section->GetSubAttribute(L"sekeyword"), c.keyword + slot);
    WriteString(section->GetSubAttribute(L"sename"), c.name + slot);
    WriteInt(section->GetSubAttributeInt(L"seattib", 0), c.attribute + slot);
    WriteInt(section->GetSeType(), c.shapeKind + slot);
  }
}

// With which 0 this is the upper node of the current span, with any other value the lower one.
// Both are written from the current span's point of view, so the route and span number are those
// of m_curSpan in either case.
bool CQtableOut::output_record_node(int which) {
  const uint32_t nodeId = which == 0 ? m_curSpan->GetUpperNodeId() : m_curSpan->GetLowerNodeId();
  const CNode* node = m_objMan->GetNodeObjectOriginal(static_cast<int32_t>(nodeId));
  // get_manhole accepts a null node, which is why it may run ahead of the test below.
  const CManHole* manhole = get_manhole(node);
  dw::IdList spans;
  // The last point of failure: from here on the record is written to its end.
  if (node == nullptr || !m_objMan->GetConnectALlSpanToNode(static_cast<int32_t>(nodeId), spans)) return false;
  const bool upper = which == 0;

  WriteInt(upper ? 10 : 11, kRecordCodeColumn);
  WriteString(node->GetSubAttribute(L"manholecode"), 940);
  WriteString(m_curCale->GetWebname(), 873);
  WriteInt(m_disposalType, 924);
  WriteString(m_curRoute->GetSubAttribute(L"routenum"), 1);
  WriteInt(m_curSpan->GetSubAttributeInt(L"spno", 0), 780);
  WriteString(node->GetSubAttribute(L"mholeno"), 8);
  WriteR(upper ? m_curCale->GetMholeDepth() : m_curCale->GetMholeLowDepth(), 96, L"mdepth");
  if (manhole != nullptr) {
    WriteString(manhole->GetSubAttribute(L"mhname"), 939);
    WriteDouble(manhole->GetSubAttributeDouble(L"mhoutminus", 0), 942, 4);
  }
  WriteInt(node->GetSubAttributeInt(L"ndtype", 0), 956);
  WriteString(node->GetSubAttribute(L"ndstationno"), 945);
  // The ground levels of either node go to columns 84 and 86; the record code tells which end is
  // meant. The house-connection record differs and puts the lower end in 85 and 87.
  WriteR(upper ? m_curCale->getSpanHighEndNewGl() : m_curCale->getSpanLowEndNewGl(), 84, L"dh");
  WriteR(upper ? m_curCale->getSpanHighEndOldGl() : m_curCale->getSpanLowEndOldGl(), 86, L"dh");

  // The spans that meet here, in the order the store lists them: four incoming slots, two
  // outgoing; further spans are not written.
  auto routeNumber = [this](const CSpan& span) {
    const CRoute* route = m_objMan->GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
    return route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring();
  };
  int slot = 0;
  for (int32_t id : spans) {
    if (slot == 4) break;
    const CSpan* span = m_objMan->GetSpanObjectOriginal(id);
    // A span comes in when its lower end is this node. Skipped spans use up no slot, so the slots
    // fill without gaps.
    if (span == nullptr || span->GetLowerNodeId() != nodeId) continue;
    WriteString(routeNumber(*span), 1501 + slot);
    WriteInt(span->GetSubAttributeInt(L"spno", 0), 1505 + slot);
    WriteString(span->GetSubAttribute(L"spsecrecname"), 1521 + slot);
    WriteShapeColumns(span->GetSubAttribute(L"spsecrecname"), kIncoming, slot);
    // The invert at the end that touches the node: the lower end for incoming spans, the upper end
    // for outgoing ones.
    WriteR(span->GetSubAttributeDouble(L"lowercentinv", 0), 1561 + slot, L"ph");
    const double sub = span->GetSubAttributeDouble(L"subsecfai", 0);
    if (sub > kZero) WriteDouble(sub, 1772 + slot, 4);
    ++slot;
  }
  slot = 0;
  for (int32_t id : spans) {
    if (slot == 2) break;
    const CSpan* span = m_objMan->GetSpanObjectOriginal(id);
    // The same list is gone through again, now for spans that start at this node.
    if (span == nullptr || span->GetUpperNodeId() != nodeId) continue;
    WriteString(routeNumber(*span), 1565 + slot);
    WriteInt(span->GetSubAttributeInt(L"spno", 0), 1567 + slot);
    WriteString(span->GetSubAttribute(L"spsecrecname"), 1575 + slot);
    WriteShapeColumns(span->GetSubAttribute(L"spsecrecname"), kOutgoing, slot);
    WriteR(span->GetSubAttributeDouble(L"uppercentinv", 0), 1595 + slot, L"ph");
    ++slot;
  }
  return true;
}

// Tells output_record_main whether to add the lower node's record. True when no span starts at the
// lower node, or when the first that does belongs to a route that is not listed. A next span of
// the same listed route gives false. Without a current span, a lower node or a span list the
// answer is also false, so no lower record is written.
bool CQtableOut::IsLastspan() const {
  const uint32_t lower = m_curSpan != nullptr ? m_curSpan->GetLowerNodeId() : 0;
  dw::IdList spans;
  if (lower == 0 || !m_objMan->GetConnectALlSpanToNode(static_cast<int32_t>(lower), spans)) return false;
  for (int32_t id : spans) {
    const CSpan* span = m_objMan->GetSpanObjectOriginal(id);
    // Only the first continuation downstream decides.
    if (span != nullptr && span->GetUpperNodeId() == lower) return !is_outrouteid(span->GetRouteId());
  }
  return true;
}

bool CQtableOut::is_outrouteid(uint32_t routeId) const {
  return m_outRouteIds.count(static_cast<int32_t>(routeId)) != 0;
}

// Gives the side of the span on which the lateral's first point lies, as 0 or 1, or -1 when the
// lateral has no points or its span is not found.
int CQtableOut::get_lateraldir(const CLateral* lateral) {
  dw::RecordPtrList<CGeometry> points;
  if (lateral == nullptr || !m_objMan->GetGeometryObjectList(static_cast<int32_t>(lateral->GetObjectId()), points) ||
      points.empty())
    return -1;
  const double px = points.front()->GetSubAttributeDouble(L"cx", 0);
  const double py = points.front()->GetSubAttributeDouble(L"cy", 0);
  const CSpan* span = m_objMan->GetSpanObjectOriginal(lateral->GetSubAttributeInt(L"laspanid", 0));
  if (span == nullptr) return -1;
  const double radius = span->GetSubAttributeDouble(L"spradt", 0);
  // A curved span compares the point's distance from the arc centre with the radius, and sparcdir
  // swaps the two sides. With radius 20 and distance 22 the result is 1 for sparcdir 0 and 0
  // otherwise. A point exactly on the arc gives 0 both ways.
  if (radius > kZero) {
    const double d = std::hypot(px - span->GetSubAttributeDouble(L"cx", 0), py - span->GetSubAttributeDouble(L"cy", 0));
    if (span->GetSubAttributeInt(L"sparcdir", 0) == 0) return d > radius ? 1 : 0;
    return d < radius ? 1 : 0;
  }
  const double sx = span->GetSubAttributeDouble(L"csx", 0);
  const double sy = span->GetSubAttributeDouble(L"csy", 0);
  const double ex = span->GetSubAttributeDouble(L"cex", 0);
  const double ey = span->GetSubAttributeDouble(L"cey", 0);
  // The sign of the cross product of the span's direction and the vector to the point. For a span
  // from (0,0) to (10,0) and the point (5,-2) it is 10 x -2 - 5 x 0 = -20, which gives 1; a point
  // on the line gives 0.
  const double cross = (ex - sx) * (py - sy) - (px - sx) * (ey - sy);
  return cross < 0 ? 1 : 0;
}

// Works out the levels of the connection pipe first and then writes them. A lateral without a unit
// gets a shorter record that still succeeds. The ground level, invert, cover and depth at the span
// must all come from the same G, t, u and v to agree with each other.
bool CQtableOut::output_record_late(const CLateral* lateral) {
  CSpanCale& cur = *m_curCale;
  const int32_t unitId = lateral->GetSubAttributeInt(L"launitid", 0);
  const CPipeObject* unit = unitId != 0 ? m_objMan->GetLaunitObjectOriginal(unitId) : nullptr;
  const CNode* upper = m_objMan->GetNodeObjectOriginal(static_cast<int32_t>(m_curSpan->GetUpperNodeId()));
  const CNode* lower = m_objMan->GetNodeObjectOriginal(static_cast<int32_t>(m_curSpan->GetLowerNodeId()));

  // The connection pipe: t inner height plus top thickness, u bottom thickness, v u plus base
  // (all 0 when the section is not in the catalogue).
  const std::wstring code = lateral->GetSubAttribute(L"lasecrecname");
  std::wstring kind;
  uint32_t shapeId = 0;
  const CPipeObject* shape = GetShape(code, kind, shapeId);
  double t = 0, u = 0, v = 0;
  if (shape != nullptr) {
    const dw::flowtable::ShapeKeys& keys = ShapeKeysOf(kind);
    // Kinds without a height key, such as round ones, use the diameter as inner height. For
    // example height 0.15, thicknesses 0.01 and base 0.10 give t 0.16, u 0.01 and v 0.11.
    t = shape->GetSubAttributeDouble(keys.height != nullptr ? keys.height : keys.diameter, 0) +
        shape->GetSubAttributeDouble(keys.topThick, 0);
    u = shape->GetSubAttributeDouble(keys.bottomThick, 0);
    v = u + shape->GetSubAttributeDouble(keys.base, 0);
  }
  const double distance = lateral->GetSubAttributeDouble(L"ladist", 0);
  auto groundAt = [&]() {
    double level = 0.0;
    cur.getSpanNewGlPt(distance, 0, &level, 1, 1e-5);
    return level;
  };
  // The new ground level on the span at the lateral's distance along it.
  const double G = groundAt();
  const int levelKind = lateral->GetSubAttributeInt(L"lahilevel", 0);
  const double given = lateral->GetSubAttributeDouble(L"lainhi", 0);
  // The entered value means cover for kind 0, the underside of the pipe for kind 1, and the invert
  // itself otherwise. With G 10.00 and t 0.16, a cover of 1.20 gives 8.64; with u 0.01, an
  // underside of 8.63 gives 8.64 as well.
  const double inv = levelKind == 0 ? G - given - t : levelKind == 1 ? given + u : given;

  WriteInt(12, kRecordCodeColumn);
  WriteString(cur.GetWebname(), 873);
  WriteInt(m_disposalType, 924);
  WriteString(m_curRoute->GetSubAttribute(L"routenum"), 1);
  WriteInt(m_curSpan->GetSubAttributeInt(L"spno", 0), 780);
  WriteR(cur.getSpanHighEndNewGl(), 84, L"dh");
  WriteR(cur.getSpanHighEndOldGl(), 86, L"dh");
  WriteR(cur.getSpanLowEndNewGl(), 85, L"dh");
  WriteR(cur.getSpanLowEndOldGl(), 87, L"dh");
  // A missing node leaves an empty number here, while the node record fails in that case.
  WriteString(upper != nullptr ? upper->GetSubAttribute(L"mholeno") : std::wstring(), 8);
  WriteString(lower != nullptr ? lower->GetSubAttribute(L"mholeno") : std::wstring(), 9);
  WriteR(distance, 1597, L"spanlen");
  if (unit != nullptr) WriteR(lateral->GetSubAttributeDouble(L"laleng", 0), 1603, L"spanlen");
  WriteString(code, 1616);
  WriteShapeColumns(code, kLateral, 0);
  if (unit != nullptr) {
    const double inletInv = lateral->GetSubAttributeDouble(L"lainletinv", 0);
    WriteR(unit->GetSubAttributeDouble(L"luhi", 0), 1604, L"dh");
    WriteR(inletInv, 1605, L"ph");
    WriteR(lateral->GetSubAttributeDouble(L"lainletcover", 0), 1606, L"cover");
    // Depth at the inlet, from the unit's ground level down to the bottom of the base, using the
    // same v as at the span.
    WriteR(unit->GetSubAttributeDouble(L"luhi", 0) - (inletInv - v), 1607, L"pdepth");
  }
  WriteR(G, 1608, L"dh");
  WriteR(groundAt(), 1609, L"dh");
  // For kind 0 the cover goes out as entered and the invert is derived; for the other kinds the
  // cover is worked back from the invert: 10.00 - 8.64 - 0.16 = 1.20.
  if (levelKind == 0) {
    WriteR(given, 1611, L"cover");
    WriteR(inv, 1610, L"ph");
  } else {
    WriteR(inv, 1610, L"ph");
    WriteR(G - inv - t, 1611, L"cover");
  }
  // Down to the bottom of the base: 10.00 - (8.64 - 0.11) = 1.47.
  WriteR(G - (inv - v), 1612, L"pdepth");
  // What follows, the side included, is written for laterals with a unit; the others end here with
  // a valid record.
  if (unit == nullptr) return true;

  const int unitCode = unit->GetSubAttributeInt(L"lucode", 0);
  WriteInt(unitCode, 1776);
  WriteString(unit->GetSubAttribute(L"lunum"), 1598);
  const CAttBox* box = nullptr;
  dw::RecordPtrList<const CAttBox> boxes;
  static_cast<const CObjectManager*>(m_objMan)->GetAttBoxObjectList(boxes);
  // The inlet box is tied to the unit by code, not by id, and the first box with that code is
  // taken. If none matches, the box columns stay unwritten.
  for (const CAttBox* candidate : boxes)
    if (candidate->GetSubAttributeInt(L"abcode2", 0) == unitCode) {
      box = candidate;
      break;
    }
  if (box != nullptr) WriteString(box->GetSubAttribute(L"abname"), 1599);
  WriteR(unit->GetSubAttributeDouble(L"ludepth", 0), 1600, L"mdepth");
  dw::IdList households;
  m_objMan->GetAttuserIdList(unitId, households);
  // A unit can have several households; the first in the store's list gives the name.
  if (const CPipeObject* household = households.empty() ? nullptr : m_objMan->GetAttuserObjectOriginal(households.front()))
    WriteString(household->GetSubAttribute(L"auname"), 1601);
  if (box != nullptr) {
    WriteDouble(box->GetSubAttributeDouble(L"abheight", 0), 1602, 4);
    WriteString(box->GetSubAttribute(L"ablidname"), 1771);
  }
  const int side = get_lateraldir(lateral);
  // A side of -1 leaves the column unwritten, so it is not mistaken for side 0.
  if (side == 0 || side == 1) WriteInt(side, 1760);
  return true;
}
