// The ground over the profile (DrawGlline): the planned and the existing ground line of every
// span of every row, broken at the span's change points; a vertical from the datum line at each
// change point; one ground mark per span and ground from a DXF file; and a leader per change
// point, handed to the page's leader list and laid out with the others.
//
// Symbols as in the manholes: kx, ky, yDL, the walk direction s. A span's "newgl"/"oldgl" are
// its upstream grounds; its downstream ones are the next span's, or its lower node's
// "ndnewgl"/"ndoldgl" when no span follows. Change point kinds ("gltype"): 0 planned ground
// only, 1 existing only, 2 both.
#include <cmath>
#include <filesystem>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "drawing/dxfread/dxf_control.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/span_walk.h"
#include "drawing/page/support_dir.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "base/files/path_text.h"

namespace {

constexpr DrawPenType kGlPenPlanned = 5, kGlPenExisting = 6, kGlPenLeader = 40, kGlPenLeaderFallback = 16;
constexpr DrawFontType kGlMarkFont = 12;

double GlKey(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeDouble(key, 0); }

// Whether the existing ground is given at both ends of a stretch. A span or node whose existing
// ground nobody entered holds 0 (the level of a new one, and of a network designed on planned
// grounds alone): drawn, that 0 m would run as a ground line metres under the profile, across
// the bands or below the sheet. Such a stretch gets no existing ground line.
bool ExistingGroundGiven(double from, double to) { return !zun_is_zero(from, 1e-5) && !zun_is_zero(to, 1e-5); }
int GlKeyInt(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeInt(key, 0); }

bool GlFileExists(const std::wstring& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(dw::platform::text::ToUtf8(path)), error);
}

}  // namespace

int CProfileDrawPage::GlPenNumber(DrawPenType type, DrawPenType fallback, DrawPenType& used) const {
  int number = 1;
  DrawPenType found = type;
  used = type;
  if (GetDrawPen(type, &number, &found)) return number;
  if (fallback != 0 && GetDrawPen(fallback, &number, &found)) {
    used = fallback;
    return number;
  }
  ErrOutPen(type);
  used = fallback != 0 ? fallback : type;
  return 1;
}

bool CProfileDrawPage::DrawGlline() {
  const CDrawformdat& f = *m_pDrawformdat;
  DrawPenType planned = kGlPenPlanned, existing = kGlPenExisting, leaderPen = kGlPenLeader;
  const int p5 = GlPenNumber(kGlPenPlanned, 0, planned);
  const int p6 = GlPenNumber(kGlPenExisting, 0, existing);
  const int p40 = GlPenNumber(kGlPenLeader, kGlPenLeaderFallback, leaderPen);

  const double kx = 1000.0 / GlKey(f, L"dfdxacale"), ky = 1000.0 / GlKey(f, L"dfdyscale");
  const double dlvgap = GlKey(f, L"dlvgap");
  const bool verticals = GlKeyInt(f, L"gllinedraw") != 0;
  const int leadBase = GlKeyInt(f, L"ileadbase");
  const double leadGap = GlKey(f, L"ileadgap"), slant = GlKey(f, L"ileadslant"), margin = GlKey(f, L"ileadmargl");
  const std::wstring leaderText = f.GetSubAttribute(L"ilglcngtx");
  const bool marks = GlKeyInt(f, L"glmarkdraw") != 0;
  std::wstring markFile = f.GetSubAttribute(L"glmarkfile");
  const double markGap = GlKey(f, L"glmarkgap"), markScale = GlKey(f, L"glmarkscl"), markMin = GlKey(f, L"glmarkmin");
  const int markMode = GlKeyInt(f, L"glmarkglmode");
  if (!markFile.empty() && !GlFileExists(markFile)) {
    // A mark named with a folder of another machine: the same file name in the support folder.
    const std::wstring name = dw::TextFromPath(dw::PathFromText(markFile).filename());
    const std::wstring beside = dw::drawing::JoinPath(dw::drawing::supportDir(m_strSupport), {name});
    if (GlFileExists(beside)) markFile = beside;
  }
  double hmargin = 0, vmargin = 0;
  GetLeaderMargin(slant, margin, hmargin, vmargin);

  for (const CProfilelayout* record : m_listLayout) {
    CProfileLayoutDat row;
    if (!row.SetLayout(m_store, record, false)) return false;
    const int step = row.GetSteps() != 0 ? 1 : 0;
    const double yDL = StepBase(step) + dlvgap;
    const bool down = row.GetDir() == CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM;
    const double s = down ? 1.0 : -1.0;
    double x0 = down ? row.GetStPosition() : row.GetEndPosition();
    const auto first = static_cast<int32_t>(down ? row.GetSTSpanID() : row.GetEndSpanID());
    const auto last = static_cast<int32_t>(down ? row.GetEndSpanID() : row.GetSTSpanID());
    double dl = row.GetDlhi();
    bool failed = false;

    dw::drawing::WalkSpansDown(*m_store, first, last, [&](const CSpan& span) {
      const auto routeId = static_cast<int32_t>(span.GetRouteId());
      const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
      const int rtGlMode = route ? route->GetSubAttributeInt(L"rtglmode", 0) : 0;
      const int bits = markMode == 2 ? rtGlMode + 1 : markMode == 3 ? 3 : markMode + 1;
      const auto spanId = static_cast<int32_t>(span.GetObjectId());
      if (!get_glchangelist(routeId, spanId)) return failed = true, false;
      const double newGl = span.GetSubAttributeDouble(L"newgl", 0), oldGl = span.GetSubAttributeDouble(L"oldgl", 0);
      dl = RebaseDatum(dl, span.GetSubAttributeDouble(L"lowercentinv", 0), newGl);
      double h = leadBase == 0 ? (m_dPageMaxGl - m_dPageMaxGlDl) * ky + leadGap : leadGap;
      const double yN0 = (newGl - dl) * ky + yDL, yO0 = (oldGl - dl) * ky + yDL;
      bool markDone[2] = {false, false};
      const double length = span.GetSubAttributeDouble(L"splength", 0);
      const bool markSpan = marks && span.GetSubAttributeInt(L"spno", 0) == 1 && length >= markMin && !markFile.empty();

      // A ground's mark on the first segment of the span that qualifies.
      auto mark = [&](int ground, double ya, double xb, double yb) {
        if (!markSpan || markDone[ground] || (bits & (ground + 1)) == 0) return true;
        markDone[ground] = true;
        double m = 1, angle = 90;
        if (zun_is_zero(xb - x0, 1e-5)) {
          if (yb < ya - 1e-5) angle = 270;
        } else {
          m = (yb - ya) / (xb - x0);
          angle = std::atan(m) * 180.0 / 3.14159265358979323846;
        }
        CDxfControl dxf;
        if (!dxf.LoadDxfFile(markFile.c_str())) return true;
        CProfileFontDat font;
        if (RequireDrawFont(kGlMarkFont, font) == 0) return false;
        EntArray entities;
        dxf.ConvertToEntities(entities, font, x0 + s * markGap, ya + m * markGap * s, markScale, angle);
        AppendDrawEnt(entities);
        return true;
      };
      auto leader = [&](double x, double y, int32_t pointId) {
        auto* made = new CProfileMholeLeader(CProfileEntPos(x, yDL + h), row.GetSteps(), 0);
        made->SetLeaderType(CProfileMholeLeader::LEADER_GLCHANGE);
        SetProfileMholeLeader(made);
        made->SetStPos(CProfileEntPos(x, y));
        made->SetHmargin(hmargin);
        made->SetVmargin(vmargin);
        if (leaderText.empty()) return true;
        auto group = std::make_unique<std::list<ZUDText>>();
        const auto webId = route ? static_cast<int32_t>(route->GetWebId()) : 0;
        if (GetMacroZUDText2(leaderText, *group, record, webId, routeId, spanId, 0, 5, pointId) == 0) return false;
        if (!group->empty()) made->AddOutTextList2(std::move(group));
        return true;
      };
      auto line = [&](double x1, double y1, double x2, double y2, DrawPenType pen) {
        AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x1, y1), CProfileEntPos(x2, y2), pen, 0u));
      };

      // Planned pass (change points of kinds 0 and 2), then the existing pass (1 and 2). The
      // cursor runs along the points whatever is drawn; the lines join the drawn points.
      double dist = 0, elev = 0;
      int32_t pointId = 0;
      int kind = 0;
      double cx = x0, cd = 0, px = x0, py = yN0;
      m_glch.index = 0;
      while (get_nextglchange(1, false, &dist, &elev, &pointId, &kind)) {
        const double x = cx + (dist - cd) * kx * s, y = (elev - dl) * ky + yDL;
        cx = x, cd = dist;
        if (p5 == 0) continue;
        line(px, py, x, y, planned);
        px = x, py = y;
        if (verticals && p40 != 0) line(x, yDL, x, y, leaderPen);
        if (!mark(0, yN0, x, y)) return failed = true, false;
        if (leadBase == 2) h = (elev - dl) * ky + leadGap;
        if (!leader(x, y, pointId)) return failed = true, false;
      }
      m_glch.index = 0;
      cx = x0, cd = 0;
      double ex = x0, ey = yO0, eLevel = oldGl;
      while (get_nextglchange(2, false, &dist, &elev, &pointId, &kind)) {
        const double x = cx + (dist - cd) * kx * s, y = (elev - dl) * ky + yDL;
        cx = x, cd = dist;
        if (p6 != 0) {
          if (ExistingGroundGiven(eLevel, elev)) line(ex, ey, x, y, existing);
          ex = x, ey = y, eLevel = elev;
          if (verticals && p40 != 0) line(x, yDL, x, y, leaderPen);
          if (ExistingGroundGiven(oldGl, elev) && !mark(1, yO0, x, y)) return failed = true, false;
        }
        // A point on both grounds has its leader from the planned pass while that is drawn.
        if (kind == 2 && p5 != 0) continue;
        if (leadBase == 2) h = ((zun_is_zero(dist, 1e-5) ? oldGl : elev) - dl) * ky + leadGap;
        if (!leader(x, y, pointId)) return failed = true, false;
      }

      // The span's downstream end.
      double downNew = 0, downOld = 0;
      int32_t lowerId = 0;
      const CSpan* lower = m_store->GetLowerSpan(spanId, lowerId) ? m_store->GetSpanObjectOriginal(lowerId) : nullptr;
      if (lower != nullptr) {
        downNew = lower->GetSubAttributeDouble(L"newgl", 0), downOld = lower->GetSubAttributeDouble(L"oldgl", 0);
      } else if (const CNode* node = m_store->GetNodeObjectOriginal(static_cast<int32_t>(span.GetLowerNodeId()))) {
        downNew = node->GetSubAttributeDouble(L"ndnewgl", 0), downOld = node->GetSubAttributeDouble(L"ndoldgl", 0);
      }
      const double xe = x0 + length * kx * s;
      const double yNe = (downNew - dl) * ky + yDL, yOe = (downOld - dl) * ky + yDL;
      if (p5 != 0) line(px, py, xe, yNe, planned);
      if (!mark(0, yN0, xe, yNe)) return failed = true, false;
      if (p6 != 0 && ExistingGroundGiven(eLevel, downOld)) line(ex, ey, xe, yOe, existing);
      if (ExistingGroundGiven(oldGl, downOld) && !mark(1, yO0, xe, yOe)) return failed = true, false;
      x0 = xe;
      return true;
    });
    if (failed) return false;
  }
  return true;
}
