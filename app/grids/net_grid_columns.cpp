// The column tables of the route, span and longitudinal-design views: defaults and the visible
// columns of a setting.
#include "app/grids/net_grid_columns.h"

namespace dw {

namespace {

// show, heading, unit, cell type, extension, entries, data type, decimals, read-only, fix kind.
shell::_COLATTRIBUTE NetCol(int heading, int unit, int dataType, int decimals, int readOnly, int fix, int show = 1,
                            int cellType = 0, int entries = 0) {
  // The two column structures name the same things differently, so the parameters follow the
  // table's wording: entries goes to choicesId and fix to columnKind. The last three parameters
  // default to a shown plain cell without entries, so only drop lists and hidden columns have to
  // spell them out.
  shell::_COLATTRIBUTE c;
  c.show = static_cast<uint8_t>(show);
  c.headingId = heading;
  c.unitId = unit;
  c.cellType = cellType;
  // Plain cells take style 4 and any other cell type takes 0, so a drop list never carries the
  // plain cells' style.
  c.cellStyle = cellType == 0 ? 4 : 0;
  c.choicesId = entries;
  c.dataType = dataType;
  c.decimals = decimals;
  c.readOnly = static_cast<uint8_t>(readOnly);
  c.columnKind = fix;
  return c;
}

constexpr int kNum = UGCELLDATA_NUMBER;
constexpr int kText = UGCELLDATA_STRING;

// The order of the vector is the order of the columns on screen. With the area there are 12
// columns and without it 11, as the by-span kind shows the area in the span table instead.
std::vector<shell::_COLATTRIBUTE> RouteTable(bool withArea) {
  std::vector<shell::_COLATTRIBUTE> t = {
      NetCol(3029, 0, kNum, 0, 1, 0),
      NetCol(2005, 0, kText, 0, 0, 0),
      NetCol(2006, 0, kText, 0, 0, 0),
      NetCol(2007, 0, kText, 0, 1, 0, 1, UGCT_DROPLIST, 2049),
      NetCol(2008, 0, kText, 0, 1, 0, 1, UGCT_DROPLIST, 2050),
      NetCol(2012, 3301, kNum, 4, 0, 2),
      NetCol(2013, 3301, kNum, 4, 0, 2),
      NetCol(2010, 3301, kNum, 4, 0, 0),
      NetCol(2011, 0, kNum, 0, 0, 2),
  };
  // Appended between the span count and the extended number, so leaving it out moves the last two
  // columns one place to the left.
  if (withArea) t.push_back(NetCol(2009, 3307, kNum, 4, 0, 0));
  t.push_back(NetCol(3271, 0, kText, 0, 0, 0));
  t.push_back(NetCol(2751, 0, kText, 0, 0, 0));
  return t;
}

// Eight common columns come first, then the kind's own, then seven common ones. That gives 15
// columns by route, 16 by span (area added) and 17 for the agricultural kind (two household counts
// added). Heading 2008 takes its entries from list 2051 here, not from 2050 as in the route table.
std::vector<shell::_COLATTRIBUTE> SpanTable(int32_t gridId) {
  std::vector<shell::_COLATTRIBUTE> t = {
      NetCol(3029, 0, kNum, 0, 1, 0),     NetCol(2005, 0, kText, 0, 1, 0),
      NetCol(2014, 0, kNum, 0, 1, 0),     NetCol(2008, 0, kText, 0, 1, 0, 1, UGCT_DROPLIST, 2051),
      NetCol(2015, 3301, kNum, 4, 0, 2),  NetCol(2016, 3301, kNum, 4, 0, 0),
      NetCol(2012, 3301, kNum, 4, 0, 2),  NetCol(2013, 3301, kNum, 4, 0, 2),
  };
  if (gridId == kGridSpanBySpan) t.push_back(NetCol(2009, 3307, kNum, 4, 0, 0));
  if (gridId == kGridSpanAgricultural) {
    t.push_back(NetCol(2181, 3308, kNum, 4, 0, 0));
    t.push_back(NetCol(2182, 3308, kNum, 4, 0, 0));
  }
  for (const auto& c : {NetCol(2722, 0, kText, 0, 0, 0), NetCol(2723, 3302, kNum, 4, 0, 0),
                        NetCol(2724, 3301, kNum, 4, 0, 0), NetCol(2725, 3301, kNum, 4, 0, 0),
                        NetCol(2751, 0, kText, 0, 0, 0), NetCol(2511, 0, kNum, 6, 0, 0), NetCol(2512, 0, kNum, 6, 0, 0)})
    t.push_back(c);
  return t;
}

std::vector<shell::_COLATTRIBUTE> ProfileTable() {
  // Input columns and their fix kinds are decided by the grid at setup; the table only says
  // what is shown by default.
  const int headings[][3] = {
      {3029, 0, 0},    {2005, 0, 0},    {2014, 0, 0},    {2037, 0, 0},    {2038, 3302, 4}, {2016, 3301, 4},
      {2039, 3301, 4}, {2040, 3301, 4}, {3333, 3301, 4}, {3334, 3301, 4}, {2919, 3301, 4}, {2920, 3301, 4},
      {2043, 3301, 4}, {3292, 3303, 4}, {2045, 3304, 4}, {2046, 3305, 4}, {2047, 3305, 4}, {2167, 3305, 4},
      {2168, 3305, 4}, {2048, 3306, 4}, {2670, 3305, 4}, {2916, 3301, 4}, {2917, 3302, 4}, {2918, 3301, 4},
      {2922, 3301, 4}, {2921, 3301, 4}, {2923, 3301, 4}, {2924, 3301, 4}, {2925, 3301, 4}};
  std::vector<shell::_COLATTRIBUTE> t;
  for (const auto& h : headings) {
    // Route number and pipe section are the text columns; every other heading of the list holds a
    // number.
    const bool text = h[0] == 2005 || h[0] == 2037;
    // The two planned digging depths stay in the table with show 0, so 27 of the 29 columns are
    // visible until a setting shows the others.
    const bool hidden = h[0] == 2921 || h[0] == 2923;
    t.push_back(NetCol(h[0], h[1], text ? kText : kNum, h[2], 1, 0, hidden ? 0 : 1));
  }
  return t;
}

}  // namespace

// A new grid kind needs a case here and its id in RegisterNetColumnTables; without the case it
// gets an empty table, which means a grid with no columns.
std::vector<shell::_COLATTRIBUTE> NetDefaultColumnTable(int32_t gridId) {
  switch (gridId) {
    case kGridProfile:
      return ProfileTable();
    case kGridRoute:
      return RouteTable(true);
    case kGridRouteAreaBySpan:
      return RouteTable(false);
    case kGridSpanByRoute:
    case kGridSpanBySpan:
    case kGridSpanAgricultural:
      return SpanTable(gridId);
    default:
      return {};
  }
}

void RegisterNetColumnTables() {
  for (int32_t id : {kGridProfile, kGridRoute, kGridRouteAreaBySpan, kGridSpanByRoute, kGridSpanBySpan,
                     kGridSpanAgricultural})
    shell::SetDefaultColumnTable(id, NetDefaultColumnTable(id));
}

// Takes the setting's own choice of columns when there is one. Without a setting the default table
// is filtered by its show flag here.
std::vector<_COLATTRIBUTE> NetVisibleColumns(int32_t gridId, const shell::CGridColumnSetting* setting) {
  std::vector<shell::_COLATTRIBUTE> visible;
  if (setting != nullptr) {
    visible = setting->GetVisibleColumns();
  } else {
    for (const auto& c : NetDefaultColumnTable(gridId))
      if (c.show != 0) visible.push_back(c);
  }
  std::vector<_COLATTRIBUTE> result;
  for (const auto& c : visible) {
    // Copies field by field because the setting and the grid layer use separate structures.
    // cellStyle becomes cellTypeEx, choicesId becomes entries and columnKind becomes fixKind; a
    // field added to both needs its own line here, or the grid keeps its default.
    _COLATTRIBUTE col;
    col.show = c.show;
    col.heading = c.headingId;
    col.unit = c.unitId;
    col.cellType = c.cellType;
    col.cellTypeEx = c.cellStyle;
    col.entries = c.choicesId;
    col.dataType = c.dataType;
    col.decimals = c.decimals;
    col.readOnly = c.readOnly;
    col.fixKind = c.columnKind;
    result.push_back(col);
  }
  return result;
}

}  // namespace dw
