// The connecting spans drawn shortened beside a row's end manholes: the kept piece of the span
// (the format's "comitleng" metres) next to the manhole, its centre line running "cextleng"
// metres on past the cut, the flow arrow, and the cutting mark across the cut end
// (DrawCuttingSection): two small ellipses across a round pipe, a break line across any other
// section.
#include <cmath>

#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_line.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"

namespace {

double OmitKey(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeDouble(key, 0); }

}  // namespace

// The piece of the span next to the manhole: upstream (the span's upper end kept) or
// downstream (its lower end kept). 0 when the section is missing from the catalogue; a span
// with no section yet draws nothing.
int CProfileDrawPage::DrawOmitPipe(int32_t spanId, CProfileLayoutDat::LAYOUTDIR direction,
                                   CProfileLayoutDat::COLUMNSETTING steps, double x, double dl, bool keepUpper,
                                   CProfileEntPos& end) {
  const CDrawformdat& f = *GetFormat();
  const CSpan* span = m_store ? std::as_const(*m_store).GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return 0;
  const std::wstring name = span->GetSubAttribute(L"spsecrecname");
  double H = 0, Tt = 0, Tb = 0;
  std::wstring kind;
  const double kx = 1000.0 / OmitKey(f, L"dfdxacale"), ky = 1000.0 / OmitKey(f, L"dfdyscale");
  const double s = direction == CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM ? 1.0 : -1.0;
  const double yDL = StepBase(steps != 0 ? 1 : 0) + OmitKey(f, L"dlvgap");
  if (name.empty()) {
    // A span without a section yet (a web not designed) has no pipe to shorten: its leader
    // starts at the manhole end, at the span's invert there.
    double I1 = 0, I2 = 0;
    get_centerinv(spanId, I1, I2);
    const double L = span->GetSubAttributeDouble(L"splength", 0) * kx;
    end = keepUpper ? CProfileEntPos(x, yDL + (I1 - dl) * ky) : CProfileEntPos(x + s * L, yDL + (I2 - dl) * ky);
    return 1;
  }
  if (!GetPipeInfo(name, &H, nullptr, &Tt, &Tb, nullptr, &kind)) return 0;
  const double limit = OmitKey(f, L"doublepipe");
  const bool doubled = f.GetSubAttributeInt(L"doublepipemode", 0) != 0 ? Tb > limit : H > limit;
  const bool pressure = f.GetSubAttributeInt(L"pressspen", 0) == 1 && get_sectionId(name) != 0 && IsPresspipe(name) == 1;
  const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  const PipePens pens = PipePensOf(route ? route->GetSubAttributeInt(L"rtattrib", 0) : 0,
                                   span->GetSubAttributeInt(L"spattrib", 0), pressure);
  double I1 = 0, I2 = 0;
  get_centerinv(spanId, I1, I2);
  const double L = span->GetSubAttributeDouble(L"splength", 0) * kx;
  const CProfileEntPos D(x + s * L, yDL + (I2 - dl) * ky), U(x, yDL + (I1 - dl) * ky);
  const double m = (D.GetY() - U.GetY()) / (D.GetX() - x);
  const double c = OmitKey(f, L"comitleng") * kx, e = (OmitKey(f, L"comitleng") + OmitKey(f, L"cextleng")) * kx;
  const double h = H * ky, ho = (H + Tt) * ky, hb = Tb * ky;
  // The kept piece runs from its manhole end K to the cut A; the centre line from K to C.
  const CProfileEntPos& K = keepUpper ? U : D;
  const double toward = keepUpper ? s : -s;
  const CProfileEntPos A(K.GetX() + toward * c, K.GetY() + toward * c * m);
  const CProfileEntPos C(K.GetX() + toward * e, K.GetY() + toward * e * m);
  auto shifted = [&](const CProfileEntPos& a, const CProfileEntPos& b, double dy, DrawPenType pen) {
    AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(a.GetX(), a.GetY() + dy),
                                             CProfileEntPos(b.GetX(), b.GetY() + dy), pen, 0u));
  };
  const bool outline = pens.outline.number != 0;
  if (outline) shifted(A, K, 0, pens.outline.type);
  if (pens.centre.number != 0) shifted(C, K, h / 2, pens.centre.type);
  if (outline) {
    // Open sections too: a shortened pipe is always shown closed.
    shifted(A, K, h, pens.outline.type);
    if (doubled) {
      shifted(A, K, ho, pens.outline.type);
      shifted(A, K, -hb, pens.outline.type);
    }
  }
  end = K;
  const CProfileEntPos foot(A.GetX(), doubled ? A.GetY() - hb : A.GetY());
  const double cut = doubled ? hb + ho : h;
  if (f.GetSubAttributeInt(L"flowarw", 0) != 0) {
    if (keepUpper) DrawFlowArw(c, h, m, x, A.GetY(), s);
    else DrawFlowArw(L, h, m, x, D.GetY(), s);
  }
  DrawCuttingSection(foot, kind, cut, keepUpper ? 1 : 0, s, pens.outline.number, pens.outline.type);
  return 1;
}

int CProfileDrawPage::DrawStOmitPipe(int32_t spanId, CProfileLayoutDat::LAYOUTDIR direction,
                                     CProfileLayoutDat::COLUMNSETTING steps, double x, double dl,
                                     CProfileEntPos& end) {
  return DrawOmitPipe(spanId, direction, steps, x, dl, false, end);
}

bool CProfileDrawPage::DrawEndOmitPipe(int32_t spanId, CProfileLayoutDat::LAYOUTDIR direction,
                                       CProfileLayoutDat::COLUMNSETTING steps, double x, double dl,
                                       CProfileEntPos& end) {
  return DrawOmitPipe(spanId, direction, steps, x, dl, true, end) != 0;
}

bool CProfileDrawPage::DrawCuttingSection(const CProfileEntPos& foot, const std::wstring& kind, double height,
                                          int side, double sign, int penNo, DrawPenType pen) {
  const double fx = foot.GetX(), fy = foot.GetY();
  if (kind == L"pipe" || kind == L"egg") {
    if (penNo == 0) return true;
    const double r = height / 2;
    auto full = std::make_unique<CProfileEntArc>(CProfileEntPos(fx, fy + r / 2), r / 2, r / 4, 0.0,
                                                 6.283185307179586, pen);
    full->ExplodeArc();
    AddEnt(std::move(full));
    const bool leftHalf = (side == 0 && sign > 0) || (side == 1 && sign < 0);
    auto half = std::make_unique<CProfileEntArc>(CProfileEntPos(fx, fy + 1.5 * r), r / 2, r / 4,
                                                 leftHalf ? 1.570796327 : -1.570796327,
                                                 leftHalf ? 4.712388981 : 1.570796327, pen);
    half->ExplodeArc();
    AddEnt(std::move(half));
    return true;
  }
  const CDrawformdat* f = GetFormat();
  const double q = height / 2;
  const double dx = (f ? OmitKey(*f, L"dfdxacale") : 0) * 0.5 / 1000, dy = (f ? OmitKey(*f, L"dfdyscale") : 0) * 2 / 1000;
  const CProfileEntPos points[6] = {{fx, fy - dy},           {fx, fy + 0.75 * q},     {fx + dx, fy + 0.75 * q},
                                    {fx - dx, fy + 1.25 * q}, {fx, fy + 1.25 * q}, {fx, fy + 2 * q + dy}};
  for (int i = 0; i < 5; ++i) AddEnt(std::make_unique<CProfileEntLine>(points[i], points[i + 1], pen, 0u));
  return true;
}
