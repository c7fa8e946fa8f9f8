#pragma once
// CProfileEntArc: circles, ellipses and their arcs (angles in radians, counter-clockwise from the
// x axis; an end angle below the start runs on through 0; a full figure is 0 to 6.283185308).
// Besides the exact geometry it keeps its exploded pieces, a straight-line approximation that
// screen drawing and the writers use: ExplodeArc always makes exactly 24 pieces in 15-degree
// steps, the last real piece ending on the end angle and the rest zero-length pieces at the end
// point, so that patterned drawing can take the 25 points three at a time.
#include <memory>
#include <vector>

#include "drawing/entities/ent_line.h"

class CProfileEntArc : public CProfileEntBase {
  DW_DECLARE_DYNCREATE(CProfileEntArc)

 public:
  // The truncated constants of the stored drawings: a full turn and a half turn.
  static constexpr double kFullTurn = 6.283185308;
  static constexpr double kHalfTurn = 3.141592654;

  CProfileEntArc() : CProfileEntBase(0u) {}
  CProfileEntArc(const CProfileEntArc& other) : CProfileEntBase(other) { Copy(&other); }
  CProfileEntArc(const CProfileEntPos& centre, double radius, double start, double end) : CProfileEntBase(0u) {
    Set(centre, radius, radius, start, end);
  }
  CProfileEntArc(const CProfileEntPos& centre, double vrad, double hrad, double start, double end, int colour,
                 int lineType)
      : CProfileEntBase(colour, lineType, 0) {
    Set(centre, vrad, hrad, start, end);
  }
  CProfileEntArc(const CProfileEntPos& centre, double vrad, double hrad, double start, double end, DrawPenType penType)
      : CProfileEntBase(penType, 0) {
    Set(centre, vrad, hrad, start, end);
  }
  CProfileEntArc& operator=(const CProfileEntArc& other) {
    Copy(&other);
    return *this;
  }
  ~CProfileEntArc() override = default;

  // The first radius is the vertical one.
  void Set(const CProfileEntPos& centre, double vrad, double hrad, double start, double end);

  const CProfileEntPos& GetCenPos() const { return m_centre; }
  void SetCenPos(const CProfileEntPos& p) { m_centre = p; }
  void SetCenPos(double x, double y) { m_centre.Set(x, y); }
  double GetCenPosX() const { return m_centre.GetX(); }
  double GetCenPosY() const { return m_centre.GetY(); }
  double GetHrad() const { return m_hrad; }
  void SetHrad(double r) { m_hrad = r; }
  double GetVrad() const { return m_vrad; }
  void SetVrad(double r) { m_vrad = r; }
  double GetStAng() const { return m_stAng; }
  void SetStAng(double a) { m_stAng = a; }
  double GetEndAng() const { return m_endAng; }
  void SetEndAng(double a) { m_endAng = a; }
  const CProfileEntPos& GetStPos() const { return m_stPos; }
  void SetStPos(const CProfileEntPos& p) { m_stPos = p; }
  void SetStPos(double x, double y) { m_stPos.Set(x, y); }
  double GetStPosX() const { return m_stPos.GetX(); }
  double GetStPosY() const { return m_stPos.GetY(); }
  const CProfileEntPos& GetEndPos() const { return m_endPos; }
  void SetEndPos(const CProfileEntPos& p) { m_endPos = p; }
  void SetEndPos(double x, double y) { m_endPos.Set(x, y); }
  double GetEndPosX() const { return m_endPos.GetX(); }
  double GetEndPosY() const { return m_endPos.GetY(); }
  double GetRotang() const { return m_rotang; }  // degrees
  void SetRotang(double a) { m_rotang = a; }

  int ExplodeArc() { return ExplodeArc(m_centre, 0, false); }
  int ExplodeArc(double angle, bool rotate) { return ExplodeArc(m_centre, angle, rotate); }
  // Rebuilds the 24 pieces; with `rotate` and an angle (degrees) other than 0 and 180, each point
  // is turned about the pivot and the angle is kept as the rotation angle. Returns 1.
  int ExplodeArc(const CProfileEntPos& pivot, double angle, bool rotate);
  void ClearExpDat() { m_pieces.clear(); }
  int GetExpSize() const { return static_cast<int>(m_pieces.size()); }
  CProfileEntLine* GetExpDat(int i) const {
    return i >= 0 && i < GetExpSize() ? m_pieces[static_cast<size_t>(i)].get() : nullptr;
  }
  bool GetStartPoint(CProfileEntPos& p) const;
  bool GetEndPoint(CProfileEntPos& p) const;

  void Copy(const CProfileEntBase* other) override;
  int GetType() const override { return 3; }
  int UpdateRect() override;
  bool drawDC(dw::CDC* dc, const dw::CRect& clip, bool smooth, bool clipTest) override;
  int DxfOut(CDxfFile& file, uint32_t& handle, bool colourByLayer, bool ltypeByLayer, int version) override;
  int HpglOut(CHpglFile& file, int unit, const dw::CRect& rect, dw::CDC* dc, HpglPlotState& state) override;
  int SfcOut(int layer, int font, double tol1, double tol2) override;
  int P21Out(int layer, int font, double tol1, double tol2) override;
  int BfoOut(void* handle, int layer, int page) override;
  using CProfileEntBase::Move;
  void Move(double dx, double dy) override;

 private:
  CProfileEntPos m_centre;
  double m_hrad = 0;
  double m_vrad = 0;
  double m_stAng = 0;
  double m_endAng = 0;
  CProfileEntPos m_stPos;
  CProfileEntPos m_endPos;
  double m_rotang = 0;
  std::vector<std::unique_ptr<CProfileEntLine>> m_pieces;
};
