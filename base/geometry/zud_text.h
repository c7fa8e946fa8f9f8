#pragma once
// One line of text placed in model units: the text primitive that the drawing keeps for every
// text. Its outline (GetRectangle) serves intersection and containment; its extents cover the
// text run only. The position codes are the Windows text-alignment values: horizontal 0 left,
// 2 right, 6 centre; vertical 0 top, 8 bottom, 24 base line (taken as the vertical centre by
// the outline and the extents). Other codes place like 0 (horizontal) and 8 (vertical).
#include <memory>
#include <string>
#include <vector>

#include "base/geometry/zud_rectangle.h"
#include "platform/device/gdi_types.h"

class ZUDText : public ZUDEntity {
  DW_DECLARE_DYNCREATE(ZUDText)

 public:
  ZUDText() { Initialize(); }
  ZUDText(const ZUDText& other);
  ZUDText(const wchar_t* text, const ZUDPoint& pos, double width, double height, double hMargin,
          double vMargin, double angle, bool flag);
  ~ZUDText() override = default;

  // Initialize, then text, position, width, height, margins and angle, then the extents, then
  // the Set flag: every other field returns to its initial value.
  void Set(const wchar_t* text, const ZUDPoint& pos, double width, double height, double hMargin,
           double vMargin, double angle, bool flag);

  // ---- fields; a setter with `update` recomputes the extents when it is true
  std::wstring GetText() const { return m_text; }
  void SetText(const wchar_t* text) { m_text = text ? text : L""; }
  void SetText(const std::wstring& text) { m_text = text; }
  const ZUDPoint& GetTextPos() const { return m_pos; }
  void SetTextPos(const ZUDPoint& pos, bool update);
  double GetHeight() const { return m_height; }
  void SetHeight(double height, bool update);
  double GetLinespacing() const { return m_linespacing; }
  void SetLinespacing(double spacing, bool update);
  double GetWidth() const { return m_width; }  // the length of the text run
  void SetWidth(double width, bool update);
  double GetAngle() const { return m_angle; }  // radians
  void SetAngle(double angle, bool update);
  double GetChAngle() const { return m_chAngle; }  // radians
  void SetChAngle(double angle, bool update);
  double GetHMargin() const { return m_hMargin; }
  void SetHMargin(double margin, bool update);
  double GetVMargin() const { return m_vMargin; }
  void SetVMargin(double margin, bool update);
  int GetHpos() const { return m_hpos; }
  void SetHpos(int code, bool update);
  int GetVpos() const { return m_vpos; }
  void SetVpos(int code, bool update);
  // Direction, vector-font flag and scale are kept for their readers; nothing here acts on them.
  int GetTextdir() const { return m_textdir; }
  void SetTextdir(int dir) { m_textdir = dir; }
  bool IsUseVectorFont() const { return m_useVectorFont; }
  void SetUseVectorFontFlg(bool flag) { m_useVectorFont = flag; }
  double GetVectorScale() const { return m_vectorScale; }
  void SetVectorScale(double scale) { m_vectorScale = scale; }
  const dw::LOGFONTW& GetLogfont() const { return m_font; }
  void SetLogfont(const dw::LOGFONTW& font) { m_font = font; }
  bool GetSetFlg() const { return m_setFlag; }

  // The outline: a box of (width + horizontal margin) by (max(height, line spacing) + vertical
  // margin) placed by the position codes for a y-up model, turned by the angle about the
  // insertion position.
  ZUDRectangle GetRectangle() const;
  eIntersectStatus IsIntersect(const ZUDLine& line, std::vector<ZUDPoint>& points) const;
  bool IsIntersect(const ZUDLine& line) const;
  eIntersectStatus IsIntersect(const ZUDText& other, std::vector<ZUDPoint>& points) const;
  bool IsIntersect(const ZUDText& other) const;

  ZUDText& operator=(const ZUDText& other);
  bool operator==(const ZUDText& other) const { return IsEqual(&other); }
  bool operator!=(const ZUDText& other) const { return !IsEqual(&other); }

  void Initialize() override;
  void Move(double dx, double dy) override;
  // Turns the insertion position; the text's own angle stays.
  void Rotate(double angle, const ZUDPoint& centre) override;
  std::unique_ptr<ZUDEntity> CreateZUDEntity() const override;
  ZUDEntity* Copy(const ZUDEntity* src) override;
  // Extents, colour, text (case-sensitive), position and the doubles within 1e-5, codes and
  // flags, the font (the face compared over this object's face name only) and the Set flag.
  bool IsEqual(const ZUDEntity* other) const override;
  bool IsInside(const ZUDExtents& box) const override;
  // The text run only: from the aligned start, (width + horizontal margin) along the angle.
  // Not normalised: a text turned past a right angle has its right-top left of its left-bottom.
  void UpdateExtents() override;
  // The whole text as one run in the stored font, with the height scaled and truncated and the
  // escapement and orientation taken from the angles (tenths of a degree, sign reversed), at
  // the scaled position, aligned by the two codes, transparent, in the entity's colour.
  // Nothing for an empty text.
  void Draw(dw::CDC* dc, double scale) const override;

 protected:
  // Kept for derived classes; returns true and changes nothing.
  virtual bool CalcInsPos(dw::CDC* dc, unsigned int hpos, unsigned int vpos, const ZUDPoint& in,
                          ZUDPoint& out) const;

 private:
  std::wstring m_text;
  ZUDPoint m_pos;
  double m_height = 0;
  double m_linespacing = 0;
  double m_width = 0;
  double m_angle = 0;
  double m_chAngle = 0;
  double m_hMargin = 0;
  double m_vMargin = 0;
  int m_hpos = 0;
  int m_vpos = 8;
  int m_textdir = 0;
  bool m_useVectorFont = true;
  double m_vectorScale = 1.0;
  dw::LOGFONTW m_font;
  bool m_setFlag = false;
};
