#pragma once
// What a printed page holds, in integer logical coordinates: lines, texts and (optionally
// rounded) boxes. A view cuts lines at page borders with ZULine2d::IsIntersect, gives each
// object to the page whose rectangle holds it (IsInside), shifts it into page coordinates
// (Offset) and draws it (Draw) with the device's current pen, brush, font and alignment.
//
// The test rectangle of IsInside and IsIntersect is the caller's rectangle with its sides put
// in order and widened by 1 on every side; a point is inside when left <= x < right and
// top <= y < bottom. A border point thus lies inside the pages on both sides of it.
#include <memory>
#include <string>

#include "base/app/runtime_class.h"
#include "platform/device/dc_fwd.h"
#include "platform/device/gdi_types.h"

class ZUEntity2d : public dw::CObject {
  DW_DECLARE_DYNCREATE(ZUEntity2d)

 public:
  ZUEntity2d() = default;
  ZUEntity2d(const ZUEntity2d&) = default;
  ZUEntity2d& operator=(const ZUEntity2d&) = default;
  ~ZUEntity2d() override = default;

  // The base does nothing, draws nothing, creates nothing (null) and holds nothing (false).
  virtual void Offset(int32_t dx, int32_t dy);
  virtual void Draw(dw::CDC* dc) const;
  // A new object of the same kind and contents, owned by the caller.
  virtual std::unique_ptr<ZUEntity2d> CreateZUObject() const;
  virtual bool IsInside(const dw::CRect& rc) const;
};

class ZULine2d : public ZUEntity2d {
  DW_DECLARE_DYNCREATE(ZULine2d)

 public:
  // Results of IsIntersect.
  enum { NoCrossing = 0, NeedsNoCut = 1, Crossing = 2 };

  ZULine2d() = default;
  ZULine2d(const ZULine2d&) = default;
  ZULine2d(dw::POINT start, dw::POINT end) : m_start(start), m_end(end) {}
  ~ZULine2d() override = default;
  ZULine2d& operator=(const ZULine2d&) = default;

  dw::CPoint GetSpt() const { return m_start; }
  dw::CPoint GetEpt() const { return m_end; }
  void SetSpt(dw::POINT p) { m_start = p; }
  void SetEpt(dw::POINT p) { m_end = p; }

  void Offset(int32_t dx, int32_t dy) override;
  // MoveTo the start, LineTo the end.
  void Draw(dw::CDC* dc) const override;
  std::unique_ptr<ZUEntity2d> CreateZUObject() const override;
  // Both end points inside the test rectangle.
  bool IsInside(const dw::CRect& rc) const override;

  // Where the line leaves rc, for cutting it at a page border. 1 when both ends are inside (no
  // cut needed); 2 when crossing points were written (count says how many of p1, p2); 0 when
  // there is nothing to cut. Vertical and horizontal lines take the crossing on the side of rc
  // that faces the outside end; a cut that would fall on the inside end itself gives 0. An
  // oblique line with one end inside is cut where it leaves rc (rounded to whole units); one
  // with both ends outside gives 0.
  int IsIntersect(const dw::CRect& rc, int& count, dw::CPoint& p1, dw::CPoint& p2) const;

 private:
  dw::CPoint m_start;
  dw::CPoint m_end;
};

class ZUText2d : public ZUEntity2d {
  DW_DECLARE_DYNCREATE(ZUText2d)

 public:
  ZUText2d() = default;
  ZUText2d(const ZUText2d&) = default;
  ZUText2d(const wchar_t* text, dw::POINT pt) : m_text(text ? text : L""), m_point(pt) {}
  ~ZUText2d() override = default;
  ZUText2d& operator=(const ZUText2d&) = default;

  std::wstring GetText() const { return m_text; }
  void SetText(const wchar_t* text) { m_text = text ? text : L""; }
  dw::CPoint GetPoint() const { return m_point; }
  void SetPoint(dw::POINT pt) { m_point = pt; }

  void Offset(int32_t dx, int32_t dy) override;
  // TextOut of the whole text at the reference point; nothing for an empty text.
  void Draw(dw::CDC* dc) const override;
  std::unique_ptr<ZUEntity2d> CreateZUObject() const override;
  // The reference point inside the test rectangle.
  bool IsInside(const dw::CRect& rc) const override;

 private:
  std::wstring m_text;
  dw::CPoint m_point;
};

class ZURect2d : public ZUEntity2d {
  DW_DECLARE_DYNCREATE(ZURect2d)

 public:
  ZURect2d() = default;
  ZURect2d(const ZURect2d&) = default;
  // The rectangle (all zero when null); rounded when `round` is given and not (0, 0).
  ZURect2d(const dw::RECT* rc, const dw::POINT* round);
  ~ZURect2d() override = default;
  ZURect2d& operator=(const ZURect2d&) = default;

  dw::CRect GetRect() const { return m_rect; }
  void SetRect(const dw::RECT* rc) { m_rect = rc ? dw::CRect(*rc) : dw::CRect(); }
  dw::CPoint GetRound() const { return m_round; }
  // Sets the ellipse size and the round flag.
  void SetRound(dw::POINT round) { m_round = round, m_isRound = true; }
  bool IsRound() const { return m_isRound; }
  void SetRoundFlg(bool flag) { m_isRound = flag; }

  // A box whose four values are all 0 neither moves nor draws.
  void Offset(int32_t dx, int32_t dy) override;
  // RoundRect with the ellipse size when the flag is set, else Rectangle.
  void Draw(dw::CDC* dc) const override;
  // The same rectangle, rounded when the ellipse size is not (0, 0), whatever the flag.
  std::unique_ptr<ZUEntity2d> CreateZUObject() const override;
  // Both corners (left, top) and (right, bottom) inside the test rectangle.
  bool IsInside(const dw::CRect& rc) const override;

 private:
  dw::CRect m_rect;
  bool m_isRound = false;
  dw::CPoint m_round;
};
