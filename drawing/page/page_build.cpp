// The page build: arguments, page reset, the page's layout rows, the format binding, the extra
// drawing data, the progress window and the vector font, then the drawing steps of one table in
// a fixed order, then duplicate lines removed, every entity finished and the extents measured.
//
// The build state (bound format, progress window, font files) is released by CBuildState on
// every exit.
#include <climits>
#include <cmath>
#include <cfloat>
#include <unordered_map>
#include <utility>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "drawing/drawing_module.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/page_shared.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"

class CProfileDrawPage::CBuildState {
 public:
  explicit CBuildState(CProfileDrawPage& page) : m_page(page) {}
  ~CBuildState() { m_page.ReleaseBuildState(); }
  CBuildState(const CBuildState&) = delete;
  CBuildState& operator=(const CBuildState&) = delete;

 private:
  CProfileDrawPage& m_page;
};

const std::vector<CProfileDrawPage::StepRow>& CProfileDrawPage::BuildSteps() {
  using P = CProfileDrawPage;
  static const std::vector<StepRow> steps = {
      {"DrawFrame", &P::StepDrawFrame, 112, true},
      {"DrawBeltFrame", &P::StepDrawBeltFrame, 113, true},
      {"DrawDlline", &P::StepDrawDlline, 114, true},
      {"DrawScale", &P::StepDrawScale, 115, true},
      {"SetPageMaxGlDl", &P::StepSetPageMaxGlDl, 0, true},
      {"DrawMhole", &P::StepDrawMhole, 116, true},
      {"DrawPipe", &P::StepDrawPipe, 118, true},
      {"DrawInPipe", &P::StepDrawInPipe, 119, true},
      {"DrawInqPipe", &P::StepDrawInqPipe, 119, true},
      {"DrawGlline", &P::StepDrawGlline, 120, true},
      {"DrawInters", &P::StepDrawInters, 121, true},
      {"DrawLateral", &P::StepDrawLateral, 122, true},
      {"DrawVjoint", &P::StepDrawVjoint, 180, true},
      {"DrawOhauls", &P::StepDrawOhauls, 178, true},
      {"DrawSecvalves", &P::StepDrawSecvalves, 179, true},
      {"SetMholeLeader", &P::StepSetMholeLeader, 117, true},
      {"DrawBelt", &P::StepDrawBelt, 0, false},
      {"DrawSecInfo", &P::StepDrawSecInfo, 0, false},
      {"DrawMholeLeader", &P::StepDrawMholeLeader, 164, true},
      {"DrawRouteTable", &P::DrawRouteTable, 165, true},
      {"DrawInDxf", &P::DrawInDxf, 166, true},
      {"DrawInText", &P::DrawInText, 167, true},
      {"draw_spdxfin", &P::StepDrawSpdxfin, 166, false},
  };
  return steps;
}

void CProfileDrawPage::ResetPage() {
  m_entities.clear();
  m_arMholeLeader.clear();
  m_glch.routeId = m_glch.spanId = 0;
  m_glch.index = 0;
  m_inters.Reset();
  m_lateral.Reset();
  m_vjoint.Reset();
  // Outside a page run the store may have changed since the last build.
  if (m_pageRunDepth == 0) m_regulatedWeb = 0;
  // The highest ground of the previous page must not raise this page's marks.
  m_dPageMaxGl = 0.0;
  m_dPageMaxGlDl = 0.0;
  m_revisionZeroReported = false;
  if (m_pageRunDepth == 0) m_macroFlow.reset(), m_routeListing.reset();
  else TrimPassCache();
}

void CProfileDrawPage::EndPageRun() {
  if (m_pageRunDepth > 0 && --m_pageRunDepth == 0) {
    m_regulatedWeb = 0;
    m_groupRowsGroup = 0;
    m_groupRowsByPage.clear();
    m_groupRowsStoredByPage.clear();
    m_routeListing.reset();
    m_formatRead = FormatRead();
  }
}

void CProfileDrawPage::ReleaseBuildState() {
  m_VtrFont.CloseFiles();
  m_listLayout.clear();
  m_pDrawformdat = nullptr;
  m_listDrawpen.clear();
  m_listDrawfont.clear();
  m_listDrawbelt.clear();
  m_listDrawsecinfo.clear();
  m_listDrawindxf.clear();
  m_listDrawintext.clear();
  m_pDlgProgress.reset();
  m_pBuildDC.reset();
}

bool CProfileDrawPage::BuildProgressStep() {
  if (!m_bProgressDlgDisp || !m_pDlgProgress) return true;
  return StepProgre() != 0;
}

bool CProfileDrawPage::CreatePageProfile(CObjectManager* store, int32_t layoutGroupId, int page,
                                         const std::wstring& vfontIndexFile, const std::wstring& vfontDataFile,
                                         const std::wstring& supportFile, dw::CDC*, bool kakunin) {
  m_store = store;
  m_strVFontIndexFile = vfontIndexFile;
  m_strVFontDataFile = vfontDataFile;
  m_lProfilearangId = layoutGroupId;
  m_strSupport = supportFile;
  CProfileDrawRcOverride guard;
  ResetPage();
  m_checkMode = kakunin;
  m_buildFailure = BuildFailure();

  if (m_store == nullptr || SetDrawPageLayout(layoutGroupId, page) == 0 || m_listLayout.empty()) {
    m_listLayout.clear();
    ErrOut(196, dw::drawing::ReplaceArgument(dw::drawing::LoadDrawingString(196), dw::FormatW(L"%d", page)));
    return false;
  }
  CBuildState state(*this);
  // A one-pixel page in memory: texts are measured on it, never drawn.
  m_pBuildDC = std::make_unique<dw::platform::device::CImageDC>(1, 1);
  if (SetDrawForm() == 0) return false;
  get_exdrawdata();
  InitProgre();
  // A font file that cannot be opened is no failure: vector-font texts stay ordinary texts.
  m_VtrFont.OpenFiles(m_strVFontIndexFile, m_strVFontDataFile);

  for (const StepRow& row : BuildSteps()) {
    if ((this->*row.step)() == 0) {
      if (row.failureMessage != 0) ErrOut(row.failureMessage);
      return false;
    }
    if (row.progressAfter && !BuildProgressStep()) return false;
  }
  RemoveDuplicateLines();
  FinishBuiltEntities();
  if (!BuildProgressStep()) return false;
  m_VtrFont.CloseFiles();
  return true;
}

namespace {
// Paper millimetres a page can hold: finite, and far inside what the cell index and the writers'
// integer conversions take (a kilometre of paper is already no drawing).
bool IsDrawableCoordinate(double v) { return std::isfinite(v) && std::fabs(v) < 1e9; }
}  // namespace

void CProfileDrawPage::RemoveDuplicateLines() {
  // The first of equal lines is kept. Lines are indexed by the cells of both end points; an
  // equal line (either direction, within 1e-5) has an end within one cell of the start.
  constexpr double kCell = 1e-4;
  auto cellKey = [](int64_t cx, int64_t cy) { return (static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(cy); };
  auto cellOf = [&](double v) { return static_cast<int64_t>(std::floor(v / kCell)); };
  std::unordered_multimap<uint64_t, const CProfileEntLine*> index;
  std::vector<std::unique_ptr<CProfileEntBase>> kept;
  kept.reserve(m_entities.size());
  for (auto& entity : m_entities) {
    const auto* line = dynamic_cast<const CProfileEntLine*>(entity.get());
    if (line == nullptr) {
      kept.push_back(std::move(entity));
      continue;
    }
    // A format without scales or paper (a new one) divides by zero: such a line lies nowhere,
    // can't be drawn or written, and has no cell to be indexed by.
    if (!IsDrawableCoordinate(line->GetStPosX()) || !IsDrawableCoordinate(line->GetStPos().GetY()) ||
        !IsDrawableCoordinate(line->GetEndPosX()) || !IsDrawableCoordinate(line->GetEndPos().GetY()))
      continue;
    const int64_t sx = cellOf(line->GetStPosX()), sy = cellOf(line->GetStPos().GetY());
    bool duplicate = false;
    for (int64_t dx = -1; dx <= 1 && !duplicate; ++dx)
      for (int64_t dy = -1; dy <= 1 && !duplicate; ++dy) {
        const auto range = index.equal_range(cellKey(sx + dx, sy + dy));
        for (auto it = range.first; it != range.second && !duplicate; ++it) duplicate = it->second->IsEqual(*line, true);
      }
    if (duplicate) continue;
    index.emplace(cellKey(sx, sy), line);
    const int64_t ex = cellOf(line->GetEndPosX()), ey = cellOf(line->GetEndPos().GetY());
    if (ex != sx || ey != sy) index.emplace(cellKey(ex, ey), line);
    kept.push_back(std::move(entity));
  }
  m_entities = std::move(kept);
}

void CProfileDrawPage::FinishBuiltEntities() {
  m_dRectTop = m_dRectRight = -999999.99;
  m_dRectBottom = m_dRectLeft = DBL_MAX;
  std::vector<std::unique_ptr<CProfileEntBase>> kept;
  kept.reserve(m_entities.size());
  const CProfilePenTable pens(m_store);
  for (auto& entity : m_entities) {
    entity->ApplyPen(pens);
    for (int type = 1; type <= 4; ++type) {
      const int* row = m_arViewLtypeStroke[type];
      bool any = false;
      for (int i = 0; i < 7; ++i) any = any || row[i] != 0;
      if (any) entity->SetViewLtypeStroke(type, 7, row);
    }
    if (auto* text = dynamic_cast<CProfileEntText*>(entity.get())) {
      if (text->GetDrawFont().GetDftvtr() != 0) {
        double full = 1, half = 1;
        text->GetDrawFont().get_fontviewscale(full, half);
        const double factor = text->GetDrawFont().GetDftjisscl();
        m_VtrFont.ExplodeText(text, full * factor, half * factor);
      }
      text->SetRectPos();
    }
    entity->UpdateRect();
    // What a format without scales or paper placed at no finite point is left out, as its
    // lines are: it would spoil the page's extents and every file written from it.
    if (!IsDrawableCoordinate(entity->GetRectTop()) || !IsDrawableCoordinate(entity->GetRectBottom()) ||
        !IsDrawableCoordinate(entity->GetRectLeft()) || !IsDrawableCoordinate(entity->GetRectRight()))
      continue;
    m_dRectTop = std::max(m_dRectTop, entity->GetRectTop());
    m_dRectBottom = std::min(m_dRectBottom, entity->GetRectBottom());
    m_dRectLeft = std::min(m_dRectLeft, entity->GetRectLeft());
    m_dRectRight = std::max(m_dRectRight, entity->GetRectRight());
    kept.push_back(std::move(entity));
  }
  m_entities = std::move(kept);
}

bool CProfileDrawPage::PageRowsOfGroup(int32_t groupId, int page, std::vector<const CProfilelayout*>& rows) {
  const bool kept = m_pageRunDepth > 0 && groupId == m_groupRowsGroup && m_store == m_groupRowsStore &&
                    m_store->GetNextObjectId() == m_groupRowsNextId;
  if (!kept) {
    m_groupRowsByPage.clear();
    m_groupRowsStoredByPage.clear();
    m_groupRowsGroup = 0;
    dw::IdList ids;
    if (!m_store->GetProfilelayoutIdList(groupId, ids)) return false;
    for (int32_t id : ids)
      if (const CProfilelayout* record = m_store->GetProfilelayoutObjectOriginal(id))
        m_groupRowsByPage[record->GetSubAttributeInt(L"ploutpage", 0)].push_back(record);
    for (const CProfilelayout* record : std::as_const(*m_store).GetProfilelayoutDb())
      if (static_cast<int32_t>(record->GetRangeId()) == groupId)
        m_groupRowsStoredByPage[record->GetSubAttributeInt(L"ploutpage", 0)].push_back(record);
    m_groupRowsGroup = groupId;
    m_groupRowsStore = m_store;
    m_groupRowsNextId = m_store->GetNextObjectId();
  }
  if (m_groupRowsByPage.empty()) return false;
  const auto at = m_groupRowsByPage.find(page);
  if (at != m_groupRowsByPage.end()) rows = at->second;
  return true;
}

bool CProfileDrawPage::StoredRowsOfGroupPage(CObjectManager* store, int32_t groupId, int page,
                                             std::vector<const CProfilelayout*>& rows) {
  rows.clear();
  m_store = store;
  std::vector<const CProfilelayout*> sorted;
  if (m_store == nullptr || !PageRowsOfGroup(groupId, page, sorted)) return false;
  const auto at = m_groupRowsStoredByPage.find(page);
  if (at != m_groupRowsStoredByPage.end()) rows = at->second;
  return true;
}

int CProfileDrawPage::SetDrawPageLayout(int32_t groupId, int page) {
  std::vector<const CProfilelayout*> rows;
  if (!PageRowsOfGroup(groupId, page, rows)) return 0;
  std::vector<const CProfilelayout*> kept;
  for (const CProfilelayout* record : rows) {
    if (CheckLinkSpan(record->GetSubAttributeInt(L"ploutstspid", 0), record->GetSubAttributeInt(L"ploutendspid", 0),
                      record->GetSubAttributeInt(L"ploutdir", 0)) == 0)
      return 0;
    kept.push_back(record);
  }
  std::stable_sort(kept.begin(), kept.end(), [](const CProfilelayout* a, const CProfilelayout* b) {
    return dw::drawing::compare_layout_stpos(a, b) < 0;
  });
  m_listLayout = std::move(kept);
  return 1;
}

int CProfileDrawPage::SetPageMaxGlDl() {
  const int newPen = PenNumber(5);
  const int oldPen = PenNumber(6);
  const double pipeGap = m_pDrawformdat->GetSubAttributeDouble(L"pipedlgap", 0);
  double pageBest = 0.0;
  for (const CProfilelayout* record : m_listLayout) {
    CProfileLayoutDat row;
    if (!row.SetLayout(m_store, record, false)) return 0;
    int32_t first = record->GetSubAttributeInt(L"ploutstspid", 0);
    int32_t last = record->GetSubAttributeInt(L"ploutendspid", 0);
    if (record->GetSubAttributeInt(L"ploutdir", 0) != 0) std::swap(first, last);
    double dl = row.GetDlhi();
    double rowBest = 0.0, rowGl = 0.0, rowDl = 0.0;
    auto candidate = [&](double gl) {
      if (gl - dl > rowBest) rowBest = gl - dl, rowGl = gl, rowDl = dl;
    };
    bool firstSpan = true, failed = false;
    double firstGl = 0.0;
    int32_t lastVisited = 0;
    const bool reached = dw::drawing::WalkSpansDown(*m_store, first, last, [&](const CSpan& span) {
      const double newGl = span.GetSubAttributeDouble(L"newgl", 0);
      if (firstSpan) firstGl = newGl, firstSpan = false;
      if (pipeGap > span.GetSubAttributeDouble(L"lowercentinv", 0) + 0.5 - dl) dl = GetNewDl(dl, newGl, firstGl);
      if (!VisitSpanGrounds(span, newPen, oldPen, candidate)) {
        failed = true;
        return false;
      }
      lastVisited = static_cast<int32_t>(span.GetObjectId());
      return true;
    });
    if (failed) return 0;
    // The row's downstream end: the next span's grounds, or the last span's lower node's.
    int32_t next = 0;
    const CSpan* lastSpan = m_store->GetSpanObjectOriginal(lastVisited);
    if (reached && m_store->GetLowerSpan(lastVisited, next)) {
      if (const CSpan* nextSpan = m_store->GetSpanObjectOriginal(next)) {
        if (newPen != 0) candidate(nextSpan->GetSubAttributeDouble(L"newgl", 0));
        if (oldPen != 0) candidate(nextSpan->GetSubAttributeDouble(L"oldgl", 0));
      }
    } else if (lastSpan != nullptr) {
      if (const CNode* node = m_store->GetNodeObjectOriginal(static_cast<int32_t>(lastSpan->GetLowerNodeId()))) {
        if (newPen != 0) candidate(node->GetSubAttributeDouble(L"ndnewgl", 0));
        if (oldPen != 0) candidate(node->GetSubAttributeDouble(L"ndoldgl", 0));
      }
    }
    if (rowBest > pageBest) {
      pageBest = rowBest;
      m_dPageMaxGl = rowGl;
      m_dPageMaxGlDl = rowDl;
    }
  }
  return 1;
}
