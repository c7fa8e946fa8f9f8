// Rendering a built page: on any device at a screen scale (drawDC), and at its paper size to a
// PDF or a PNG file (RenderPageToFile), y up; the drawing blocks of a page.
#include "drawing/page/page_render.h"

#include <algorithm>
#include <cmath>

#include "drawing/drawing_module.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"

namespace {

// Pen kinds always drawn with their screen stroke pattern: frames, grounds, pipes and their
// centre lines, route-number frames, leaders, elevation and datum lines, band frames and
// arrows, the scale symbol, the route table frame and the water lines.
bool ForcedStroke(DrawPenType type) {
  static const int kKinds[] = {1,  2,  5,  6,  7,  8,  9,  10, 11, 12, 14, 16, 18, 20, 22, 24, 25, 26, 29, 31,
                               34, 35, 36, 37, 38, 39, 40, 43, 44, 45, 46, 47, 48, 50, 53, 56, 59, 62, 65, 68,
                               71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90,
                               91, 92};
  return std::binary_search(std::begin(kKinds), std::end(kKinds), type);
}

}  // namespace

int CProfileDrawPage::drawDC(dw::CDC* dc, const dw::CRect& clip, double scale, bool useStroke) {
  CProfileDrawRcOverride guard;
  for (auto& entity : m_entities) {
    entity->SetDcScale(scale * 10);
    const bool flag = ForcedStroke(entity->GetDpdtype()) || useStroke;
    if (!entity->drawDC(dc, clip, flag, true)) {
      ErrOut(169);
      return 0;
    }
  }
  return 1;
}

void CProfileDrawPage::SetViewLtypeStroke(int lineType, int count, const int* values) {
  if (lineType < 1 || lineType > 4 || count < 0 || count > 7 || values == nullptr) return;
  for (int i = 0; i < count; ++i) m_arViewLtypeStroke[lineType][i] = values[i];
}

namespace {

// The group's rows on the page, in the group's store order.
std::vector<const CProfilelayout*> PageBlocks(const CObjectManager* store, int32_t groupId, int page, bool& readable) {
  std::vector<const CProfilelayout*> blocks;
  dw::IdList ids;
  readable = store != nullptr && store->GetProfilelayoutIdList(groupId, ids);
  if (!readable) return blocks;
  for (int32_t id : ids)
    if (const CProfilelayout* row = store->GetProfilelayoutObjectOriginal(id))
      if (row->GetSubAttributeInt(L"ploutpage", 0) == page) blocks.push_back(row);
  return blocks;
}

}  // namespace

int CProfileDrawPage::GetProfileDrawBlock(CObjectManager* store, int32_t groupId, int page) {
  CProfileDrawRcOverride guard;
  m_store = store;
  bool readable = false;
  return static_cast<int>(PageBlocks(store, groupId, page, readable).size());
}

int CProfileDrawPage::GetProfileDrawBlockIdlist(CObjectManager* store, int32_t groupId, int page, int blockNo,
                                                int& forward, dw::IdList& spanIds) {
  CProfileDrawRcOverride guard;
  m_store = store;
  spanIds.clear();
  bool readable = false;
  const auto blocks = PageBlocks(store, groupId, page, readable);
  if (!readable || blockNo < 1 || blockNo > static_cast<int>(blocks.size())) return 0;
  const CProfilelayout* row = blocks[static_cast<size_t>(blockNo - 1)];
  const int32_t start = row->GetSubAttributeInt(L"ploutstspid", 0);
  const int32_t end = row->GetSubAttributeInt(L"ploutendspid", 0);
  const bool down = row->GetSubAttributeInt(L"ploutdir", 0) == 0;
  forward = down ? 1 : 0;
  dw::drawing::WalkSpansDown(*store, down ? start : end, down ? end : start, [&](const CSpan& span) {
    const auto id = static_cast<int32_t>(span.GetObjectId());
    if (down) spanIds.push_back(id);
    else spanIds.push_front(id);
    return true;
  });
  return 1;
}

int CProfileDrawPage::GetPlaneInsertPos(CObjectManager* store, int32_t groupId, int page, int blockNo, double* x,
                                        double* y) {
  CProfileDrawRcOverride guard;
  m_store = store;
  *x = *y = 0;
  bool readable = false;
  const auto blocks = PageBlocks(store, groupId, page, readable);
  if (!readable || blockNo < 1 || blockNo > static_cast<int>(blocks.size())) return 0;
  *x = blocks[static_cast<size_t>(blockNo - 1)]->GetSubAttributeDouble(L"ploutstpos", 0);
  dw::IdList ids;
  if (!store->GetDrawformdatIdList(ids) || ids.empty()) return 0;
  *y = store->GetDrawformdatObjectOriginal(ids.front())->GetSubAttributeDouble(L"profileplanehi", 0);
  return 1;
}

namespace dw::drawing {

namespace {

// Logical units are `fine` per device unit with y turned upwards: the entities' screen scale
// carries the logical units per millimetre, as it does on a view, so that texts and pens scale
// with the lines.
void MapPaper(dw::CDC& dc, double widthPx, double heightPx, int32_t fine) {
  const auto w = static_cast<int32_t>(std::lround(widthPx)), h = static_cast<int32_t>(std::lround(heightPx));
  dc.SetMapMode(dw::MM_ANISOTROPIC);
  dc.SetWindowOrg(0, 0);
  dc.SetWindowExt(w * fine, h * fine);
  dc.SetViewportOrg(0, h);
  dc.SetViewportExt(w, -h);
}

}  // namespace

bool RenderPageToFile(CProfileDrawPage& page, double widthMm, double heightMm, const std::filesystem::path& path,
                      PageFileKind kind) {
  const dw::CRect all(-1000000, -1000000, 1000000, 1000000);
  if (kind == PageFileKind::Png) {
    const auto w = static_cast<int32_t>(std::lround(widthMm * kPngPixelsPerMm));
    const auto h = static_cast<int32_t>(std::lround(heightMm * kPngPixelsPerMm));
    dw::platform::device::CImageDC dc(w, h, kPngPixelsPerMm * 25.4);
    MapPaper(dc, w, h, 1);
    if (page.drawDC(&dc, all, kPngPixelsPerMm / 10, true) == 0) return false;
    return dc.WritePng(path);
  }
  // Device units are points (a PDF surface at another resolution sizes its texts wrongly);
  // logical units are tenths of a point, so positions stay within 0.04 mm.
  const double w = widthMm / 25.4 * 72, h = heightMm / 25.4 * 72;
  dw::platform::device::CPdfDC dc(path, w, h, 72);
  MapPaper(dc, w, h, 10);
  if (page.drawDC(&dc, all, 720 / 25.4 / 10, true) == 0) return false;
  return dc.Finish();
}

}  // namespace dw::drawing
