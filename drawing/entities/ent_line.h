#pragma once
// The straight entities: CProfileEntLine (frames, ground lines, pipes, band rules, leaders, the
// pieces of exploded arcs and the strokes of vector-font texts), CProfileEntPolyLine (a vertex
// list, closed by default: a closed polyline of more than two vertices is drawn back to its first
// vertex) and CProfileEntRectangle (a closed polyline built from centre, size and angle).
// Polylines compare and copy only their pen attributes, not their vertices.
#include <vector>

#include "drawing/entities/ent_base.h"

class CProfileEntLine : public CProfileEntBase {
  DW_DECLARE_DYNCREATE(CProfileEntLine)

 public:
  explicit CProfileEntLine(uint32_t parentId = 0) : CProfileEntBase(parentId) {}
  CProfileEntLine(const CProfileEntLine& other) : CProfileEntBase(other) { Copy(&other); }
  CProfileEntLine(const CProfileEntPos& st, const CProfileEntPos& end, uint32_t parentId)
      : CProfileEntBase(parentId), m_st(st), m_end(end) {}
  CProfileEntLine(const CProfileEntPos& st, const CProfileEntPos& end, int colour, int lineType, uint32_t parentId)
      : CProfileEntBase(colour, lineType, parentId), m_st(st), m_end(end) {}
  CProfileEntLine(const CProfileEntPos& st, const CProfileEntPos& end, DrawPenType penType, uint32_t parentId)
      : CProfileEntBase(penType, parentId), m_st(st), m_end(end) {}
  CProfileEntLine(double x1, double y1, double x2, double y2, int colour, int lineType, uint32_t parentId)
      : CProfileEntBase(colour, lineType, parentId), m_st(x1, y1), m_end(x2, y2) {}
  CProfileEntLine& operator=(const CProfileEntLine& other) {
    Copy(&other);
    return *this;
  }

  const CProfileEntPos& GetStPos() const { return m_st; }
  void GetStPos(double* x, double* y) const { *x = m_st.GetX(), *y = m_st.GetY(); }
  void SetStPos(const CProfileEntPos& p) { m_st = p; }
  void SetStPos(double x, double y) { m_st.Set(x, y); }
  double GetStPosX() const { return m_st.GetX(); }
  double GetStPosY() const { return m_st.GetY(); }
  const CProfileEntPos& GetEndPos() const { return m_end; }
  void GetEndPos(double* x, double* y) const { *x = m_end.GetX(), *y = m_end.GetY(); }
  void SetEndPos(const CProfileEntPos& p) { m_end = p; }
  void SetEndPos(double x, double y) { m_end.Set(x, y); }
  double GetEndPosX() const { return m_end.GetX(); }
  double GetEndPosY() const { return m_end.GetY(); }
  // Coordinates times 100, truncated toward zero.
  void GetStPosInt(int* x, int* y) const;
  void GetEndPosInt(int* x, int* y) const;

  double GetLength() const;
  bool IsZeroLength() const;  // within 1e-5
  bool IsPointOnSegment(const CProfileEntPos& p) const;
  // Pen attributes equal and the same end points (1e-5), or reversed ones when eitherDirection.
  bool IsEqual(const CProfileEntLine& other, bool eitherDirection) const;
  bool operator==(const CProfileEntLine& other) const { return IsEqual(other, false); }
  bool operator!=(const CProfileEntLine& other) const { return !IsEqual(other, false); }

  bool IsEqual(const CProfileEntBase* other) const override;
  void Copy(const CProfileEntBase* other) override;
  int GetType() const override { return 1; }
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
  CProfileEntPos m_st;
  CProfileEntPos m_end;
};

class CProfileEntPolyLine : public CProfileEntBase {
  DW_DECLARE_DYNCREATE(CProfileEntPolyLine)

 public:
  CProfileEntPolyLine() : CProfileEntBase(0u) { m_closed = true; }

  std::vector<CProfileEntPos>& GetVertices() { return m_vertices; }
  const std::vector<CProfileEntPos>& GetVertices() const { return m_vertices; }
  void AddVertex(const CProfileEntPos& p) { m_vertices.push_back(p); }
  bool IsClosed() const { return m_closed; }
  void SetClosed(bool closed) { m_closed = closed; }

  void Init() override;
  int UpdateRect() override;
  bool drawDC(dw::CDC* dc, const dw::CRect& clip, bool smooth, bool clipTest) override;
  int DxfOut(CDxfFile& file, uint32_t& handle, bool colourByLayer, bool ltypeByLayer, int version) override;
  int HpglOut(CHpglFile& file, int unit, const dw::CRect& rect, dw::CDC* dc, HpglPlotState& state) override;
  int SfcOut(int layer, int font, double tol1, double tol2) override;
  int P21Out(int layer, int font, double tol1, double tol2) override;
  int BfoOut(void* handle, int layer, int page) override;
  using CProfileEntBase::Move;
  void Move(double dx, double dy) override;
  // The edges as the screen and the writers draw them: one line per pair of consecutive
  // vertices and, when closed with more than two vertices, the last back to the first; each
  // carries the polyline's pen number, view and output attributes (a class 0 as 1) and DC
  // scale, not its explicit overrides.
  std::vector<CProfileEntLine> EdgeLines() const;

 private:
  std::vector<CProfileEntPos> m_vertices;
  bool m_closed = true;
};

class CProfileEntRectangle : public CProfileEntPolyLine {
  DW_DECLARE_DYNCREATE(CProfileEntRectangle)

 public:
  CProfileEntRectangle() = default;
  // Corners (cx - w/2, cy - h/2), (cx + w/2, cy - h/2), (cx + w/2, cy + h/2), (cx - w/2, cy + h/2),
  // each turned by `angle` radians counter-clockwise about the centre; closed; parent id 0.
  CProfileEntRectangle(const CProfileEntPos& centre, double width, double height, double angle, DrawPenType penType);
};
