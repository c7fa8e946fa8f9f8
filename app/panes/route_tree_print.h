#pragma once
// The printed route tree, without a device: each item a box with its label, a connector from
// a box to the column of its children, and from that column's vertical line into each child's
// box; laid out so that no box straddles a page border, then cut into pages. Printing draws the
// pages' elements with the printer's DC; tests lay out with fixed text metrics.
//
// Coordinates are logical units (0.1 mm at scale 100) with the origin at the top left of the
// printable area and y upward: a page rectangle has top 0 and a negative bottom.
//   box: height cy + 20, width cx + 20 for a label of extent (cx, cy); its middle m = top - half,
//        half = cy / 2 + 10
//   children: 100 units right of the parent's box, the first on its row, each further one
//        bh + 100 below the lowest row used by the subtree above it
//   page borders: a box that would cross a column border starts 60 units right of it; one that
//        would cross a row border starts half + 10 below it
// Every element goes to the first page (row by row, column by column) whose rectangle, widened
// by one unit, holds it; the pages are found from the element's coordinates, so the split is
// linear in the number of elements.
#include <cstdint>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/panes/route_tree_model.h"
#include "base/geometry/entity2d.h"
#include "platform/device/gdi_types.h"

namespace dw {

// The extent of a text in logical units, as the printer's DC measures it.
class IRouteTreeTextMetrics {
 public:
  virtual ~IRouteTreeTextMetrics() = default;
  virtual CSize Measure(const std::wstring& text) const = 0;
};

// One printed page: its rectangle in layout coordinates, its elements in page coordinates.
struct CPageDrawInfo {
  CRect rect;
  int column = 0;
  int row = 0;
  std::vector<std::unique_ptr<ZUEntity2d>> elements;
  // "%d-%d" with column and row.
  std::wstring Label() const;
};

class CRouteTreePrintLayout {
 public:
  // The area covered by the laid-out tree; grows over the layouts of one print job.
  void ResetExtents();
  // Lays the tree out on pages of the rectangle P; the root box shows endName. printAll false
  // prints only the items visible in the tree. Returns the number of pages (0 without a root).
  int LayoutTreePages(const CRouteTreeModel& tree, const std::wstring& endName, bool printAll,
                      const IRouteTreeTextMetrics& metrics, const CRect& pageRect);

  const std::vector<CPageDrawInfo>& Pages() const { return m_pages; }
  CPoint PageLabelPosition() const { return m_labelPos; }
  const CRect& Extents() const { return m_extents; }

 private:
  struct ItemInfo;
  struct LayoutRun;
  void LayoutTreeItem(LayoutRun& run, const CRouteTreeModel::Item& item, const std::wstring& text, CPoint parent,
                      bool later, int32_t x, int32_t& y, int prev, int& last);
  void SplitTreeIntoPages(const CRect& r, CSize size, std::vector<ItemInfo>& infos);

  std::vector<CPageDrawInfo> m_pages;
  CRect m_extents{INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX};
  CPoint m_labelPos;
  bool m_printAll = true;
};

// Exposed for the tests, which hold it against a split that tests every page.
void AssignElementsToPages(std::vector<std::unique_ptr<ZUEntity2d>>& collection, std::vector<CPageDrawInfo>& pages,
                           int columns, int rows);
void CutLinesAtPageBorders(std::vector<ZULine2d*>& lines, std::vector<std::unique_ptr<ZUEntity2d>>& pieces,
                           const std::vector<CPageDrawInfo>& pages, int columns, int rows);

// The route number New Route proposes: the first of "1", "2", ... that no route of the web
// has, that is not the flow-end name, and that the most downstream route reached from the
// last route found with a taken number does not already name as its destination number.
class IRouteNumberQueries {
 public:
  virtual ~IRouteNumberQueries() = default;
  // True, with the route's id, when a route of the web has the number.
  virtual bool FindRoute(const std::wstring& number, int32_t& routeId) const = 0;
  virtual bool IsDownmostConnectnum(int32_t routeId, const std::wstring& number) const = 0;
};
std::wstring ProposeNewRouteNumber(const IRouteNumberQueries& queries, const std::wstring& endName);

}  // namespace dw
