#pragma once
// CProfileFontDat: the font of one kind of text on a drawing page, filled from a font, band,
// range-value or inserted-text record of the drawing format together with the format record,
// whose switches change how sizes are measured ("jacadmode": system-font texts 1.3 times
// larger with the same gap between characters; the view and DXF width factors).
//
// Alignment codes: horizontal position 0 left, 1 centre, 2 right gives the text-align values 0,
// 6, 2; vertical position 0 top, 1 middle, 2 bottom gives 0, 24, 8 (24, the baseline code,
// stands for the middle). StringWidth is the width estimate every drawer fits texts with: per
// code page 932 byte pair a full-width factor, per single byte a half-width one.
#include <string>

#include "base/app/runtime_class.h"
#include "platform/device/gdi_types.h"

class CPipeObject;
class CDrawformdat;
class CDrawfontdat;
class CDrawbeltdat;
class CDrawsecinfodat;
class CDrawintextdat;

// A font kind ("dfttype" of a font record); fonts from band, range-value and inserted-text
// records take 12, 13 and 14.
using DrawFontType = int32_t;

class CProfileFontDat : public dw::CObject {
  DW_DECLARE_DYNCREATE(CProfileFontDat)

 public:
  CProfileFontDat() = default;
  CProfileFontDat(const CProfileFontDat&) = default;
  CProfileFontDat& operator=(const CProfileFontDat&) = default;
  ~CProfileFontDat() override = default;
  void Copy(const CProfileFontDat& other) { *this = other; }
  void Init() { *this = CProfileFontDat(); }

  // The doubles within 1e-5, the face case-sensitively, the format record by identity.
  bool IsEqual(const CProfileFontDat& other) const;
  bool operator==(const CProfileFontDat& other) const { return IsEqual(other); }
  bool operator!=(const CProfileFontDat& other) const { return !IsEqual(other); }
  // Every attribute exactly equal (the doubles bit for bit): one may stand for the other.
  bool IsIdentical(const CProfileFontDat& other) const;

  // Fill from a record; each returns true. `part` of a band: 0 title, 1 unit, other data.
  bool SetDrawFontDat(const CDrawformdat* form, const CDrawfontdat* font);
  bool SetDrawFontDat(const CDrawformdat* form, const CDrawbeltdat* band, int part);
  bool SetDrawFontDat(const CDrawformdat* form, const CDrawsecinfodat* item);
  bool SetDrawFontDat(const CDrawformdat* form, const CDrawintextdat* text);

  // Cleared, then height = trunc(size * scale) (0 returned below 2), weight 700 bold else 100,
  // the style flags, character set 1, output precision 7, quality 4 and the face (31 characters).
  int GetLogFont(dw::LOGFONTW* lf, double scale) const;
  double StringWidth(const wchar_t* text) const;
  int get_acadmode() const;
  void get_fontviewscale(double& full, double& half) const;
  void get_fontdxfscale(double& full, double& half) const;

  DrawFontType GetDfttype() const { return m_dfttype; }
  void SetDfttype(DrawFontType t) { m_dfttype = t; }
  int GetOrder() const { return m_order; }
  void SetOrder(int v) { m_order = v; }
  int GetBeltType() const { return m_beltType; }
  void SetBeltType(int v) { m_beltType = v; }
  int GetDftvtr() const { return m_dftvtr; }
  void SetDftvtr(int v) { m_dftvtr = v; }
  const std::wstring& GetDftname() const { return m_dftname; }
  void SetDftname(const std::wstring& v) { m_dftname = v; }
  int GetDftttbold() const { return m_bold; }
  void SetDftttbold(int v) { m_bold = v; }
  int GetDftttita() const { return m_italic; }
  void SetDftttita(int v) { m_italic = v; }
  int GetDftttunder() const { return m_underline; }
  void SetDftttunder(int v) { m_underline = v; }
  int GetDftttout() const { return m_strikeOut; }
  void SetDftttout(int v) { m_strikeOut = v; }
  double GetDftsize() const { return m_size; }
  void SetDftsize(double v) { m_size = v; }
  double GetDftlgap() const { return m_lgap; }
  void SetDftlgap(double v) { m_lgap = v; }
  double GetDftjisscl() const { return m_jisscl; }
  void SetDftjisscl(double v) { m_jisscl = v; }
  int GetDfthpos() const { return m_hpos; }
  void SetDfthpos(int v) { m_hpos = v; }
  int GetCdchpos() const { return m_cdchpos; }
  void SetCdchpos(int v) { m_cdchpos = v; }
  int GetDftvpos() const { return m_vpos; }
  void SetDftvpos(int v) { m_vpos = v; }
  int GetCdcvpos() const { return m_cdcvpos; }
  void SetCdcvpos(int v) { m_cdcvpos = v; }
  int GetTextDir() const { return m_textDir; }
  void SetTextDir(int v) { m_textDir = v; }
  double GetOrgsize() const { return m_orgsize; }
  void SetOrgsize(double v) { m_orgsize = v; }
  const CDrawformdat* GetDrawFormDat() const { return m_form; }
  void SetDrawFormDat(const CDrawformdat* form) { m_form = form; }

 private:
  struct Keys;
  void Fill(const CDrawformdat* form, const CPipeObject& record, const Keys& keys);
  double FormDouble(const wchar_t* key) const;

  DrawFontType m_dfttype = 0;
  int m_order = 0;
  int m_beltType = 0;
  int m_dftvtr = 1;
  std::wstring m_dftname;
  int m_bold = 0, m_italic = 0, m_underline = 0, m_strikeOut = 0;
  double m_size = 0;
  double m_lgap = 0;
  double m_jisscl = 1.0;
  int m_hpos = 1;
  int m_cdchpos = 6;
  int m_vpos = 2;
  int m_cdcvpos = 8;
  int m_textDir = 0;
  double m_orgsize = 0;
  const CDrawformdat* m_form = nullptr;
};
