#include "drawing/entities/font_dat.h"

#include <bit>
#include <cstdint>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/numeric/compare.h"
#include "base/text/ansi.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"

DW_IMPLEMENT_DYNCREATE(CProfileFontDat, dw::CObject)

// The attribute names of one record kind (null: the field is left as it is).
struct CProfileFontDat::Keys {
  const wchar_t* order;
  const wchar_t* vtr;
  const wchar_t* name;
  const wchar_t* bold;
  const wchar_t* italic;
  const wchar_t* under;
  const wchar_t* out;
  const wchar_t* size;
  const wchar_t* lgap;
  const wchar_t* jisscl;
  const wchar_t* hpos;
  const wchar_t* vpos;
  const wchar_t* dir;
};

namespace {


int HorizontalAlign(int position) { return position == 0 ? 0 : position == 1 ? 6 : 2; }
int VerticalAlign(int position) { return position == 0 ? 0 : position == 1 ? 24 : 8; }

}  // namespace

void CProfileFontDat::Fill(const CDrawformdat* form, const CPipeObject& r, const Keys& k) {
  if (k.order) m_order = r.GetSubAttributeInt(k.order, 0);
  m_dftvtr = r.GetSubAttributeInt(k.vtr, 0);
  m_dftname = r.GetSubAttribute(k.name);
  m_bold = r.GetSubAttributeInt(k.bold, 0);
  m_italic = r.GetSubAttributeInt(k.italic, 0);
  m_underline = r.GetSubAttributeInt(k.under, 0);
  m_strikeOut = r.GetSubAttributeInt(k.out, 0);
  m_size = r.GetSubAttributeDouble(k.size, 0.0);
  m_lgap = r.GetSubAttributeDouble(k.lgap, 0.0);
  m_jisscl = r.GetSubAttributeDouble(k.jisscl, 0.0);
  if (k.hpos) m_hpos = r.GetSubAttributeInt(k.hpos, 0);
  if (k.vpos) m_vpos = r.GetSubAttributeInt(k.vpos, 0);
  if (k.dir) m_textDir = r.GetSubAttributeInt(k.dir, 0);
  if (m_dftvtr == 0) m_jisscl = 1.0;
  m_cdchpos = HorizontalAlign(m_hpos);
  m_cdcvpos = VerticalAlign(m_vpos);
  m_orgsize = m_size;
  m_form = form;
  if (m_dftvtr == 0 && get_acadmode() == 1) {
    const double read = m_size;
    m_size = 1.3 * read;
    m_lgap = m_lgap - read + m_size;
  }
}

bool CProfileFontDat::SetDrawFontDat(const CDrawformdat* form, const CDrawfontdat* font) {
  static const Keys keys{nullptr, L"dftvtr", L"dftname", L"dftttbold", L"dftttita", L"dftttunder", L"dftttout",
                         L"dftsize", L"dftlgap", L"dftjisscl", L"dfthpos", L"dftvpos", nullptr};
  if (font == nullptr) return true;
  m_dfttype = font->GetSubAttributeInt(L"dfttype", 0);
  Fill(form, *font, keys);
  return true;
}

bool CProfileFontDat::SetDrawFontDat(const CDrawformdat* form, const CDrawbeltdat* band, int part) {
  static const Keys title{L"order", L"dbdtlvtr", L"dbdtlname", L"dbdtlttbold", L"dbdtlttita", L"dbdtlttunder",
                          L"dbdtlttout", L"dbdbtlsize", L"dbdtllgap", L"dbdtljisscl", L"dbdtlhpos", L"dbdtlvpos",
                          L"dbdtldir"};
  static const Keys unit{L"order", L"dbdutvtr", L"dbdutname", L"dbdutttbold", L"dbdutttita", L"dbdutttunder",
                         L"dbdutttout", L"dbdbutsize", L"dbdutlgap", L"dbdutjisscl", L"dbduthpos", L"dbdutvpos",
                         L"dbdutdir"};
  static const Keys data{L"order", L"dbddtvtr", L"dbddtname", L"dbddtttbold", L"dbddtttita", L"dbddtttunder",
                         L"dbddtttout", L"dbdbdtsize", L"dbddtlgap", L"dbddtjisscl", L"dbddthpos", L"dbddtvpos",
                         L"dbddtdir"};
  static const Keys dataCentred{L"order", L"dbddtvtr", L"dbddtname", L"dbddtttbold", L"dbddtttita",
                                L"dbddtttunder", L"dbddtttout", L"dbdbdtsize", L"dbddtlgap", L"dbddtjisscl",
                                nullptr, nullptr, L"dbddtdir"};
  if (band == nullptr) return true;
  m_dfttype = 12;
  m_beltType = part;
  if (part == 0) {
    Fill(form, *band, title);
  } else if (part == 1) {
    Fill(form, *band, unit);
  } else if (!band->GetSubAttribute(L"dbddtbdist").empty()) {
    Fill(form, *band, data);
  } else {
    // A data text without a distance list is centred in its cell whatever the record says.
    m_hpos = m_vpos = 1;
    Fill(form, *band, dataCentred);
  }
  return true;
}

bool CProfileFontDat::SetDrawFontDat(const CDrawformdat* form, const CDrawsecinfodat* item) {
  static const Keys keys{L"order", L"dsidvtr", L"dsidname", L"dsidttbold", L"dsidttita", L"dsidttunder",
                         L"dsidttout", L"dsidsize", L"dsidlgap", L"dsidjisscl", L"dsidhpos", L"dsidvpos", nullptr};
  if (item == nullptr) return true;
  m_dfttype = 13;
  Fill(form, *item, keys);
  return true;
}

bool CProfileFontDat::SetDrawFontDat(const CDrawformdat* form, const CDrawintextdat* text) {
  static const Keys keys{nullptr, L"ditdvtr", L"ditdname", L"ditdttbold", L"ditdttita", L"ditdttunder",
                         L"ditdttout", L"ditdsize", L"ditdlgap", L"ditdjisscl", L"ditdhpos", L"ditdvpos", nullptr};
  if (text == nullptr) return true;
  m_dfttype = 14;
  Fill(form, *text, keys);
  return true;
}

bool CProfileFontDat::IsEqual(const CProfileFontDat& o) const {
  return m_dfttype == o.m_dfttype && m_order == o.m_order && m_beltType == o.m_beltType && m_dftvtr == o.m_dftvtr &&
         m_dftname == o.m_dftname && m_bold == o.m_bold && m_italic == o.m_italic && m_underline == o.m_underline &&
         m_strikeOut == o.m_strikeOut && zun_same_double(m_size, o.m_size, 1e-5) &&
         zun_same_double(m_lgap, o.m_lgap, 1e-5) && zun_same_double(m_jisscl, o.m_jisscl, 1e-5) &&
         m_hpos == o.m_hpos && m_cdchpos == o.m_cdchpos && m_vpos == o.m_vpos && m_cdcvpos == o.m_cdcvpos &&
         m_textDir == o.m_textDir && zun_same_double(m_orgsize, o.m_orgsize, 1e-5) && m_form == o.m_form;
}

bool CProfileFontDat::IsIdentical(const CProfileFontDat& o) const {
  const auto same = [](double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); };
  return m_dfttype == o.m_dfttype && m_order == o.m_order && m_beltType == o.m_beltType && m_dftvtr == o.m_dftvtr &&
         m_dftname == o.m_dftname && m_bold == o.m_bold && m_italic == o.m_italic && m_underline == o.m_underline &&
         m_strikeOut == o.m_strikeOut && same(m_size, o.m_size) && same(m_lgap, o.m_lgap) &&
         same(m_jisscl, o.m_jisscl) && m_hpos == o.m_hpos && m_cdchpos == o.m_cdchpos && m_vpos == o.m_vpos &&
         m_cdcvpos == o.m_cdcvpos && m_textDir == o.m_textDir && same(m_orgsize, o.m_orgsize) && m_form == o.m_form;
}

int CProfileFontDat::GetLogFont(dw::LOGFONTW* lf, double scale) const {
  *lf = dw::LOGFONTW{};
  // A height below 2 units, beyond the integer a font's height is given in, or no number at all
  // (a figure file's text of any height reaches here) gives no font.
  const double height = std::trunc(m_size * scale);
  if (!(height >= 2.0 && height <= static_cast<double>(INT32_MAX))) return 0;
  lf->lfHeight = static_cast<int32_t>(height);
  // 100 is what the stored formats have always asked for as the normal weight.
  lf->lfWeight = m_bold ? 700 : 100;
  lf->lfItalic = m_italic ? 1 : 0;
  lf->lfUnderline = m_underline ? 1 : 0;
  lf->lfStrikeOut = m_strikeOut ? 1 : 0;
  lf->lfCharSet = dw::DEFAULT_CHARSET;
  lf->lfOutPrecision = dw::OUT_TT_ONLY_PRECIS;
  lf->lfClipPrecision = 0;
  lf->lfQuality = dw::ANTIALIASED_QUALITY;
  lf->lfPitchAndFamily = 0;
  dw::SetFaceName(*lf, m_dftname);
  return 1;
}

double CProfileFontDat::FormDouble(const wchar_t* key) const {
  return m_form ? m_form->GetSubAttributeDouble(key, 0.0) : 0.0;
}

int CProfileFontDat::get_acadmode() const { return m_form ? m_form->GetSubAttributeInt(L"jacadmode", 0) : 0; }

void CProfileFontDat::get_fontviewscale(double& full, double& half) const {
  full = FormDouble(L"viewjisscl");
  half = FormDouble(L"viewansiscl");
  if (full < 1e-10) full = 1;
  if (half < 1e-10) half = 1;
  if (get_acadmode() != 0) {
    if (m_dftvtr) {
      full = 1.2, half = 1;
    } else {
      full = 1, half = 0.5;
    }
  } else if (!m_dftvtr) {
    full = 1, half = 0.5;
  }
}

void CProfileFontDat::get_fontdxfscale(double& full, double& half) const {
  full = FormDouble(L"dxfjisscl");
  half = FormDouble(L"dxfansiscl");
  if (full < 1e-10) full = 1;
  if (half < 1e-10) half = 1;
  if (get_acadmode() != 0) full = half = 1;
}

double CProfileFontDat::StringWidth(const wchar_t* text) const {
  if (text == nullptr || *text == 0) return 0;
  double full = 1.0, half = 0.5;
  if (m_dftvtr) {
    get_fontviewscale(full, half);
    full *= m_jisscl;
    half *= m_jisscl;
  }
  const std::string bytes = dw::platform::text::ToCp932(text);
  double width = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (dw::platform::text::IsCp932LeadByte(b) && i + 1 < bytes.size()) {
      width += m_size * full;
      ++i;
    } else if (b == ' ' && m_dftvtr) {
      width += 0.6 * m_size * half;
    } else {
      width += m_size * half;
    }
  }
  return width;
}
