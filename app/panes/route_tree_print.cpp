// The printed route tree without a device: boxes and connectors laid out so that none straddles a
// page, then paged.
#include "app/panes/route_tree_print.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

#include "base/text/format.h"

namespace dw {

namespace {

constexpr int32_t kTreeBoxPad = 20;       // a box is the label plus 10 on each side
constexpr int32_t kTreeChildGap = 100;    // from a box to the column of its children
constexpr int32_t kTreeBorderGap = 60;    // a box moved across a column border starts here
constexpr int32_t kTreeLabelBand = 20;    // below the page-label text

// Integer division in C++ truncates toward zero, which would put a coordinate just left of the
// origin on page 0; rounding down gives -1 / 1000 = -1 instead. The quotient is clamped so that it
// fits the int32_t result.
int32_t TreeFloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return static_cast<int32_t>(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

// Bounding box of an element: a text by its anchor, a line by its ends, a box by its corners.
bool TreeElementBounds(const ZUEntity2d& element, CRect& box) {
  CPoint a;
  CPoint b;
  if (const auto* line = dynamic_cast<const ZULine2d*>(&element)) {
    a = line->GetSpt(), b = line->GetEpt();
  } else if (const auto* text = dynamic_cast<const ZUText2d*>(&element)) {
    // Only the anchor point counts, so the extent of a text plays no part in choosing its page.
    a = b = text->GetPoint();
  } else if (const auto* rect = dynamic_cast<const ZURect2d*>(&element)) {
    const CRect r = rect->GetRect();
    a = r.TopLeft(), b = r.BottomRight();
  } else {
    return false;
  }
  // With y upward the larger y is the top. Line ends come in either direction, so the corners are
  // sorted here.
  box = CRect(std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y));
  return true;
}

// The pages, in page order, whose widened rectangles may meet the box; an over-estimate by a
// page on each side, which the caller's exact test settles.
struct TreePageRange {
  int c0 = 0, c1 = -1, r0 = 0, r1 = -1;
};

// Assumes that all pages have the size of the first one and form a full grid from the origin,
// stored row by row. The range is inclusive, and the default c1 = r1 = -1 makes the callers' loops
// run zero times.
TreePageRange TreeCandidatePages(const CRect& box, const std::vector<CPageDrawInfo>& pages, int columns, int rows) {
  TreePageRange range;
  if (pages.empty() || columns <= 0 || rows <= 0) return range;
  const int64_t w = pages.front().rect.Width();
  const int64_t h = -static_cast<int64_t>(pages.front().rect.Height());
  if (w <= 0 || h <= 0) {
    // Degenerate pages: every page is a candidate.
    range.c1 = columns - 1, range.r1 = rows - 1;
    return range;
  }
  // With pages 1000 wide, a box from 950 to 1050 gives floor(949 / 1000) - 1 = -1, raised to 0,
  // and floor(1051 / 1000) + 1 = 2, limited to the last column.
  range.c0 = std::max(0, TreeFloorDiv(static_cast<int64_t>(box.left) - 1, w) - 1);
  range.c1 = std::min(columns - 1, TreeFloorDiv(static_cast<int64_t>(box.right) + 1, w) + 1);
  // Rows run downward: measure y as a positive depth.
  range.r0 = std::max(0, TreeFloorDiv(-static_cast<int64_t>(box.top) - 1, h) - 1);
  range.r1 = std::min(rows - 1, TreeFloorDiv(-static_cast<int64_t>(box.bottom) + 1, h) + 1);
  return range;
}

}  // namespace

std::wstring CPageDrawInfo::Label() const { return FormatW(L"%d-%d", column, row); }

struct CRouteTreePrintLayout::ItemInfo {
  std::array<std::unique_ptr<ZUEntity2d>, 5> slots;  // label, box, to children, into box, down
  std::vector<std::unique_ptr<ZUEntity2d>> pieces;

  // The cast is unchecked: only slots 2 to 4 hold lines. The result is null when the slot is
  // empty.
  ZULine2d* Line(size_t slot) const { return static_cast<ZULine2d*>(slots[slot].get()); }
  void AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    pieces.push_back(std::make_unique<ZULine2d>(POINT{x1, y1}, POINT{x2, y2}));
  }
  // Hands over ownership, leaving the slots null. The elements themselves stay where they are on
  // the heap, so raw line pointers taken earlier remain valid.
  void TakeElements(std::vector<std::unique_ptr<ZUEntity2d>>& out) {
    for (auto& slot : slots) {
      if (slot) out.push_back(std::move(slot));
    }
    for (auto& piece : pieces) out.push_back(std::move(piece));
    pieces.clear();
  }
};

// State shared by the whole recursion. The infos stand in the order the items are visited, parent
// before children, and are addressed by index because the vector reallocates as it grows. pageH is
// negative, like every downward distance here.
struct CRouteTreePrintLayout::LayoutRun {
  const IRouteTreeTextMetrics& metrics;
  CRect page;
  int32_t pageW = 0;
  int32_t pageH = 0;
  std::vector<ItemInfo> infos;
};

// An inverted rectangle, so that the first box laid out replaces all four sides through min and
// max.
void CRouteTreePrintLayout::ResetExtents() { m_extents = CRect(INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX); }

int CRouteTreePrintLayout::LayoutTreePages(const CRouteTreeModel& tree, const std::wstring& endName, bool printAll,
                                           const IRouteTreeTextMetrics& metrics, const CRect& pageRect) {
  m_pages.clear();
  m_printAll = printAll;
  const CRouteTreeModel::Item* root = tree.Root();
  if (root == nullptr) return 0;

  const CSize labelSize = metrics.Measure(L"9-9");
  CRect r = pageRect;
  // Adding to the negative bottom moves up. With a bottom of -2000 and a text height of 40 the
  // label is anchored at -1950 and the tree area ends at -1940, 10 units above it.
  m_labelPos = CPoint((r.right - r.left) / 2 - labelSize.cx / 2, r.bottom + labelSize.cy + 10);
  r.bottom += labelSize.cy + kTreeLabelBand;

  LayoutRun run{metrics, r, r.right - r.left, r.bottom - r.top, {}};
  // A page that holds no box at all cannot be laid out on.
  if (run.pageW <= 0 || run.pageH >= 0) return 0;
  int32_t y = r.top;
  int last = -1;
  LayoutTreeItem(run, *root, endName, CPoint(0, 0), false, r.left, y, -1, last);

  // The copy is normalized to get positive sizes; m_extents must keep its orientation for the next
  // layout's min and max. As it also covers earlier layouts, more pages may be made than this tree
  // fills, and the empty ones are erased after the split.
  CRect extents = m_extents;
  extents.NormalizeRect();
  SplitTreeIntoPages(r, CSize(extents.right - extents.left, extents.bottom - extents.top), run.infos);
  return static_cast<int>(m_pages.size());
}

// Places one item, then its subtree, depth first. On entry y is the top of the item's row; on
// return it is the top of the row reached last, from which the caller steps down to the next
// sibling. The parent point is the top right corner of the parent's box, last receives the index
// of the item laid out most recently, and prev is the parent's index for a first child.
void CRouteTreePrintLayout::LayoutTreeItem(LayoutRun& run, const CRouteTreeModel::Item& item,
                                           const std::wstring& text, CPoint parent, bool later, int32_t x,
                                           int32_t& y, int prev, int& last) {
  const int self = static_cast<int>(run.infos.size());
  run.infos.emplace_back();
  const int32_t pageW = run.pageW;
  const int32_t pageH = run.pageH;

  // A label wider than the page is shortened with an ellipsis until it fits.
  std::wstring label = text;
  CSize extent = run.metrics.Measure(label);
  std::wstring stem = text;
  // The stem loses one character per round and is measured again with the ellipsis; an empty stem
  // ends the loop even if the ellipsis alone is too wide.
  while (pageW < extent.cx && !stem.empty()) {
    stem.pop_back();
    label = stem + L"\u2026";
    extent = run.metrics.Measure(label);
  }
  const int32_t cx = extent.cx;
  const int32_t cy = extent.cy;
  const int32_t half = cy / 2 + 10;
  const int32_t bh = cy + kTreeBoxPad;
  CRect box(x, y, x + cx + kTreeBoxPad, y - bh);

  int32_t border = 0;
  int32_t dx = 0;
  int32_t dy = 0;
  // Different quotients mean different columns. With pageW 1000, a box from 900 to 1100 gets
  // border 1000 and dx 160, so it starts at 1060. A right edge exactly on the border counts as
  // crossing too.
  if (box.left != 0 && box.right != 0 && box.left / pageW != box.right / pageW) {
    border = (box.left / pageW + 1) * pageW;
    dx = border - box.left + kTreeBorderGap;
  }
  // Both operands are negative, so the quotients count rows downward. With pageH -1000, cy 40 and
  // half 30, a box from -960 to -1020 gets dy -80 and its top lands at -1040.
  if (box.top != 0 && box.bottom != 0 && box.top / pageH != box.bottom / pageH) {
    dy = (box.top / pageH + 1) * pageH - box.top - half - 10;
  }
  if (dx != 0 || dy != 0) {
    box.left += dx, box.right += dx, box.top += dy, box.bottom += dy;
    // Children and later siblings take their rows from y, so they must follow the shift.
    y += dy;
  }

  // Valid only until the recursion below appends to run.infos, so every use of it comes before the
  // loop over the children.
  ItemInfo* info = &run.infos[self];
  info->slots[0] = std::make_unique<ZUText2d>(label.c_str(), POINT{box.left + 10, box.top - 10});
  m_extents.left = std::min(m_extents.left, box.left);
  m_extents.right = std::max(m_extents.right, box.right);
  m_extents.top = std::max(m_extents.top, box.top);
  m_extents.bottom = std::min(m_extents.bottom, box.bottom);
  // Small labels get a smaller second value: cy 16 gives half 18 and so 8, while cy 40 gives 30.
  const POINT round{half, cy < half ? cy / 2 : half};
  info->slots[1] = std::make_unique<ZURect2d>(&box, &round);

  const int32_t m = box.top - half;
  if (later) {
    // The vertical line runs in the middle of the gap, from the parent's middle down to this
    // item's. It uses this item's half for the parent, which fits as long as both labels have the
    // same height.
    const int32_t px = parent.x + kTreeChildGap / 2;
    info->slots[4] = std::make_unique<ZULine2d>(POINT{px, parent.y - half}, POINT{px, m});
    m_extents.left = std::min(m_extents.left, px);
    m_extents.top = std::max(m_extents.top, parent.y - half);
    if (border != 0) {
      info->AddLine(px, m, border, m);
      info->slots[3] = std::make_unique<ZULine2d>(POINT{border, m}, POINT{box.left, m});
    } else {
      info->slots[3] = std::make_unique<ZULine2d>(POINT{px, m}, POINT{box.left, m});
    }
  } else if (border != 0 && prev >= 0) {
    // The parent's connector towards its children stops at the border; a piece continues it.
    if (ZULine2d* toChildren = run.infos[static_cast<size_t>(prev)].Line(2)) {
      // With the parent's box ending at 800 and this one moved from 900 to 1060, the connector is
      // drawn on to the border at 1000 and the piece covers 1000 to 1060.
      toChildren->SetEpt(POINT{border, toChildren->GetEpt().y});
    }
    info->AddLine(border, m, box.left, m);
  }
  last = self;

  if (item.children.empty() || !(m_printAll || item.expanded)) return;
  info->slots[2] = std::make_unique<ZULine2d>(POINT{box.right, m}, POINT{box.right + kTreeChildGap, m});
  m_extents.right = std::max(m_extents.right, box.right + kTreeChildGap);
  bool first = true;
  for (const auto& child : item.children) {
    // The first child shares its parent's row, so the parent's connector leads straight into it.
    // For cy 40 each further child starts 60 + 100 = 160 below the row reached last.
    if (!first) y -= bh + kTreeChildGap;
    LayoutTreeItem(run, *child, child->label, CPoint(box.right, box.top), !first, box.right + kTreeChildGap, y,
                   first ? self : last, last);
    first = false;
  }
}

// Works through a list that grows: a crossing line is shortened to its first cut point and the
// remainder is appended, to be examined in its turn, so a line over several pages is cut step by
// step. The pieces vector owns the new lines, while lines only borrows them.
void CutLinesAtPageBorders(std::vector<ZULine2d*>& lines, std::vector<std::unique_ptr<ZUEntity2d>>& pieces,
                           const std::vector<CPageDrawInfo>& pages, int columns, int rows) {
  for (size_t i = 0; i < lines.size(); ++i) {
    ZULine2d* line = lines[i];
    CRect bounds;
    TreeElementBounds(*line, bounds);
    const TreePageRange range = TreeCandidatePages(bounds, pages, columns, rows);
    bool done = false;
    for (int row = range.r0; row <= range.r1 && !done; ++row) {
      for (int col = range.c0; col <= range.c1 && !done; ++col) {
        int count = 0;
        CPoint p1;
        CPoint p2;
        const int touched = line->IsIntersect(pages[static_cast<size_t>(row * columns + col)].rect, count, p1, p2);
        if (touched == ZULine2d::NoCrossing) continue;
        done = true;
        if (touched != ZULine2d::Crossing) break;
        // The far end has to be read before SetEpt overwrites it. With two cut points the line
        // becomes three: up to p1, p1 to p2, and p2 to the old end.
        const CPoint end = line->GetEpt();
        line->SetEpt(p1);
        if (count == 2) {
          pieces.push_back(std::make_unique<ZULine2d>(p1, p2));
          lines.push_back(static_cast<ZULine2d*>(pieces.back().get()));
        }
        pieces.push_back(std::make_unique<ZULine2d>(count == 2 ? p2 : p1, end));
        lines.push_back(static_cast<ZULine2d*>(pieces.back().get()));
      }
    }
  }
}

void AssignElementsToPages(std::vector<std::unique_ptr<ZUEntity2d>>& collection, std::vector<CPageDrawInfo>& pages,
                           int columns, int rows) {
  // Going backwards reverses the collection's order on each page, so an item's box comes before
  // its label there.
  for (size_t i = collection.size(); i-- > 0;) {
    CRect bounds;
    if (!TreeElementBounds(*collection[i], bounds)) continue;
    const TreePageRange range = TreeCandidatePages(bounds, pages, columns, rows);
    bool placed = false;
    for (int row = range.r0; row <= range.r1 && !placed; ++row) {
      for (int col = range.c0; col <= range.c1 && !placed; ++col) {
        CPageDrawInfo& page = pages[static_cast<size_t>(row * columns + col)];
        if (!collection[i]->IsInside(page.rect)) continue;
        // Turns layout coordinates into page coordinates: on a page whose top is -1000, y -1040
        // becomes -40.
        if (page.rect.left != 0 || page.rect.top != 0) collection[i]->Offset(-page.rect.left, -page.rect.top);
        page.elements.push_back(std::move(collection[i]));
        placed = true;
      }
    }
  }
  // What no page holds is dropped with the collection.
  collection.clear();
}

void CRouteTreePrintLayout::SplitTreeIntoPages(const CRect& r, CSize size, std::vector<ItemInfo>& infos) {
  const int32_t pageW = r.right - r.left;
  const int32_t pageH = r.bottom - r.top;
  // Rounds up to whole pages. For rows the divisor is negative: 2500 / -1000 is -2, made 2 by abs,
  // and the remainder 500 keeps the dividend's sign and adds the third row.
  int columns = std::abs(size.cx / pageW) + (size.cx % pageW > 0 ? 1 : 0);
  int rows = std::abs(size.cy / pageH) + (size.cy % pageH > 0 ? 1 : 0);
  columns = std::max(columns, 0);
  rows = std::max(rows, 0);
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= columns; ++col) {
      CPageDrawInfo page;
      page.rect = CRect((col - 1) * pageW, (row - 1) * pageH, col * pageW, row * pageH);
      page.column = col;
      page.row = row;
      m_pages.push_back(std::move(page));
    }
  }

  std::vector<ZULine2d*> lines;
  for (ItemInfo& info : infos) {
    // Label and box are left out, since only lines are cut.
    for (size_t slot = 2; slot <= 4; ++slot) {
      if (info.slots[slot]) lines.push_back(info.Line(slot));
    }
    for (auto& piece : info.pieces) lines.push_back(static_cast<ZULine2d*>(piece.get()));
  }
  std::vector<std::unique_ptr<ZUEntity2d>> cut;
  CutLinesAtPageBorders(lines, cut, m_pages, columns, rows);

  std::vector<std::unique_ptr<ZUEntity2d>> collection;
  for (ItemInfo& info : infos) info.TakeElements(collection);
  for (auto& piece : cut) collection.push_back(std::move(piece));
  AssignElementsToPages(collection, m_pages, columns, rows);
  // Only now may pages go, because the steps above find a page by row * columns + col. The
  // remaining ones keep their column and row, so printed labels can skip numbers.
  m_pages.erase(std::remove_if(m_pages.begin(), m_pages.end(),
                               [](const CPageDrawInfo& page) { return page.elements.empty(); }),
                m_pages.end());
}

std::wstring ProposeNewRouteNumber(const IRouteNumberQueries& queries, const std::wstring& endName) {
  int32_t lastFound = 0;
  // Ends when n wraps to 0, and the result is then empty. With "1" and "2" taken and "3" as the
  // end name, "4" is checked against the route numbered "2" and returned unless that query says
  // yes. Until a taken number is met, the query gets id 0.
  for (uint32_t n = 1; n != 0; ++n) {
    const std::wstring number = FormatW(L"%u", n);
    int32_t found = 0;
    if (queries.FindRoute(number, found)) {
      lastFound = found;
      continue;
    }
    if (number == endName) continue;
    if (queries.IsDownmostConnectnum(lastFound, number)) continue;
    return number;
  }
  return {};
}

}  // namespace dw
