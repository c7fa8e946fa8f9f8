#pragma once
// CProfileEntText: one line of text on a drawing page. It couples a font (CProfileFontDat) with
// the text primitive ZUDText (text, insertion point, height, width estimate, angles in radians,
// margins, alignment codes, direction, vector-font flag and the system-font description), keeps
// the four corners of the text box (SetRectPos) for the bounding rectangle and the writers, and,
// for the stroke font, the text's strokes as owned lines. Bottom and middle (24) alignment both
// put the insertion point on the lower edge of the box.
//
// The font is an immutable value shared by the texts set with an identical one (the texts of a
// page come in a handful of fonts); EditDrawFont and the setters that change it give the text its
// own copy first.
#include <memory>
#include <vector>

#include "base/geometry/zud_text.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/font_dat.h"

class CProfileEntText : public CProfileEntBase {
  DW_DECLARE_DYNCREATE(CProfileEntText)

 public:
  CProfileEntText() : CProfileEntBase(0u) { Init(); }
  CProfileEntText(const CProfileEntPos& pos, const std::wstring& text, double angle, const CProfileFontDat& font,
                  int colour, int lineType)
      : CProfileEntBase(colour, lineType, 0) {
    Set(pos, text, angle, font);
  }
  CProfileEntText(const CProfileEntPos& pos, const std::wstring& text, double angle, const CProfileFontDat& font,
                  DrawPenType penType)
      : CProfileEntBase(penType, 0) {
    Set(pos, text, angle, font);
  }
  CProfileEntText(const CProfileEntText& other) : CProfileEntBase(other) { Copy(&other); }
  CProfileEntText& operator=(const CProfileEntText& other) {
    Copy(&other);
    return *this;
  }
  ~CProfileEntText() override = default;

  // The angle in degrees.
  void Set(const CProfileEntPos& pos, const std::wstring& text, double angle, const CProfileFontDat& font);
  void SetText(const std::wstring& text, bool measure);
  std::wstring GetText() const { return m_prim.GetText(); }

  CProfileEntPos GetInsPos() const { return {m_prim.GetTextPos().GetX(), m_prim.GetTextPos().GetY()}; }
  void GetInsPos(double* x, double* y) const;
  double GetInsPosX() const { return m_prim.GetTextPos().GetX(); }
  double GetInsPosY() const { return m_prim.GetTextPos().GetY(); }
  void SetInsPos(const CProfileEntPos& p) { SetInsPos(p.GetX(), p.GetY()); }
  void SetInsPos(double x, double y) { m_prim.SetTextPos(ZUDPoint(x, y), false); }
  int GetHpos() const { return m_prim.GetHpos(); }
  int GetVpos() const { return m_prim.GetVpos(); }
  void SetHpos(int h);
  void SetVpos(int v);
  double GetTextHi() const { return m_prim.GetHeight(); }
  void SetTextHi(double h);
  double GetVewTextHi() const { return m_prim.GetHeight() * 0.77; }
  double GetOrgTextHi() const { return m_font->GetOrgsize(); }
  double GetTextAngle() const { return m_prim.GetAngle() * 57.295779513082; }
  double GetChAngle() const { return m_prim.GetChAngle() * 57.295779513082; }
  void SetTextAngle(double degrees) { m_prim.SetAngle(degrees * 0.017453292519943, false); }
  void SetChAngle(double degrees) { m_prim.SetChAngle(degrees * 0.017453292519943, false); }
  double GetTextLeng() const { return m_prim.GetWidth(); }
  void SetTextLeng(double w) { m_prim.SetWidth(w, true); }
  int GetTextDir() const { return m_prim.GetTextdir(); }
  bool IsVfont() const { return m_prim.IsUseVectorFont(); }
  int get_acadmode() const { return m_font->get_acadmode(); }
  const ZUDText& GetPrimitive() const { return m_prim; }

  const CProfileFontDat& GetDrawFont() const { return *m_font; }
  // The font to change, this text's own.
  CProfileFontDat& EditDrawFont();
  void SetDrawFont(const CProfileFontDat& font);

  // The four corners from the primitive's extents, angle and alignment.
  void SetRectPos();
  const CProfileEntPos& GetLBPos() const { return m_lb; }
  const CProfileEntPos& GetLTPos() const { return m_lt; }
  const CProfileEntPos& GetRBPos() const { return m_rb; }
  const CProfileEntPos& GetRTPos() const { return m_rt; }
  void SetLBPos(const CProfileEntPos& p) { m_lb = p; }
  void SetLTPos(const CProfileEntPos& p) { m_lt = p; }
  void SetRBPos(const CProfileEntPos& p) { m_rb = p; }
  void SetRTPos(const CProfileEntPos& p) { m_rt = p; }

  // Stroke lines of the vector font; the text owns them. AddExpDat returns the index.
  int AddExpDat(std::unique_ptr<CProfileEntLine> line);
  int GetExpSize() const { return static_cast<int>(m_strokes.size()); }
  CProfileEntLine* GetExpDat(int i) const {
    return i >= 0 && i < GetExpSize() ? m_strokes[static_cast<size_t>(i)].get() : nullptr;
  }

  void Copy(const CProfileEntBase* other) override;
  void Init() override;
  int GetType() const override { return 2; }
  int UpdateRect() override;
  bool drawDC(dw::CDC* dc, const dw::CRect& clip, bool smooth, bool clipTest) override;
  int DxfOut(CDxfFile& file, uint32_t& handle, bool colourByLayer, bool ltypeByLayer, int version) override;
  int HpglOut(CHpglFile& file, int unit, const dw::CRect& rect, dw::CDC* dc, HpglPlotState& state) override;
  int SfcOut(int layer, int font, double tol1, double tol2) override;
  int P21Out(int layer, int font, double tol1, double tol2) override;
  int BfoOut(void* handle, int layer, int page) override;
  bool ApplyPen(const CProfilePenTable& pens) override;
  using CProfileEntBase::Move;
  void Move(double dx, double dy) override;

  // The DXF width factor (group 41).
  double GetDxfXscale() const;

 protected:
  void PermmInsert(CDxfFile& file, double x, double y, uint32_t& handle, int version, int colour);
  int DxfoutPermmText(CDxfFile& file, uint32_t& handle, bool colourByLayer, bool ltypeByLayer, int version,
                      const std::wstring& text);
  int DxfoutPermmMark(CDxfFile& file, uint32_t& handle, bool colourByLayer, bool ltypeByLayer, int version);
  int DxfoutTText(CDxfFile& file, uint32_t& handle, bool colourByLayer, bool ltypeByLayer, int version,
                  const std::wstring& text);

 private:
  std::shared_ptr<const CProfileFontDat> m_font;
  ZUDText m_prim;
  CProfileEntPos m_lb, m_lt, m_rb, m_rt;
  std::vector<std::unique_ptr<CProfileEntLine>> m_strokes;
};
