// The fixed furniture of a longitudinal section: outer and inner frames and the title block
// (DrawFrame), the datum line of each tier (DrawDlline), the scale symbol (DrawScale), and the
// elevation marks that tie the profile to real levels (DrawLevel, DrawDlText).
//
// Symbols: W, H paper size; ky = 1000 / "dfdyscale" mm per metre of level; a tier's datum line
// lies "dlvgap" above its base height (the top of its band block). Pens follow the pen rule
// (PenNumber): pen number 0 switches an element off. Fonts: 1 elevation labels, 2 datum-level
// text, 3 scale symbol texts, 4 title, 5 title scale texts.
#include <cmath>

#include "base/numeric/compare.h"
#include "base/text/number_text.h"
#include "base/text/format.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"

namespace {

// Windows text-alignment codes of a font copy.
constexpr int kLeft = 0, kCentre = 6, kRight = 2;
constexpr int kBottom = 8;

enum : DrawPenType {
  kPenFrameOut = 1,
  kPenFrameIn = 2,
  kPenTitle = 3,
  kPenTitleScale = 4,
  kPenElevLine = 22,
  kPenElevText = 23,
  kPenDl = 24,
  kPenScale = 29,
  kPenScaleText = 30,
};

double Key(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeDouble(key, 0); }
int KeyInt(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeInt(key, 0); }

}  // namespace

bool CProfileDrawPage::StepPresent(int steps) const {
  bool first = false, second = false;
  GetLayoutStepFlg(m_listLayout, first, second);
  if (steps == 0) return first;
  return second && KeyInt(*GetFormat(), L"profiledouble") != 0;
}

bool CProfileDrawPage::DrawFrame() {
  const CDrawformdat& f = *GetFormat();
  const double W = Key(f, L"dfdpaperwidth"), H = Key(f, L"dfdpaperhight");
  auto frame = [&](const wchar_t* prefix, DrawPenType pen) {
    const std::wstring p = prefix;
    if (KeyInt(f, (p + L"draw").c_str()) == 0 || PenNumber(pen) == 0) return;
    const double l = Key(f, (p + L"lgap").c_str()), r = Key(f, (p + L"rgap").c_str());
    const double t = Key(f, (p + L"tgap").c_str()), b = Key(f, (p + L"bgap").c_str());
    const CProfileEntPos corners[4] = {{l, b}, {W - r, b}, {W - r, H - t}, {l, H - t}};
    for (int i = 0; i < 4; ++i) AddEnt(std::make_unique<CProfileEntLine>(corners[i], corners[(i + 1) % 4], pen, 0u));
  };
  frame(L"ofrm", kPenFrameOut);
  frame(L"ifrm", kPenFrameIn);

  bool doubleLine = false;
  double secondGap = 0.5;
  dw::CAttributeMap defaults;
  if (m_store && m_store->GetDefValue(L"drawformdat", defaults)) {
    if (auto v = defaults.Lookup(L"tlulinedbl")) doubleLine = zun_wtob(v->str().c_str());
    if (auto v = defaults.Lookup(L"tlulinewspace")) secondGap = std::wcstod(v->str().c_str(), nullptr);
  }
  const std::wstring title = f.GetSubAttribute(L"tltext");
  if (title.empty()) return true;

  const int p3 = PenNumber(kPenTitle);
  CProfileFontDat font4, font5;
  if (GetDrawFont(4, font4) == 0) return false;
  font4.SetCdchpos(kLeft);
  font4.SetCdcvpos(kBottom);
  const double size4 = font4.GetDftsize(), pitch4 = font4.GetDftlgap();
  double x = Key(f, L"tlbaseposx");
  const double y0 = Key(f, L"tlbaseposy") + (pitch4 - size4);
  double lastY = y0, lastGap = pitch4 - size4;
  if (p3 != 0) {
    AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(x, y0), title, 0.0, font4, kPenTitle));
    x += font4.StringWidth(title.c_str());
  }
  const int p4 = PenNumber(kPenTitleScale);
  if (GetDrawFont(5, font5) == 0) return false;
  font5.SetCdchpos(kLeft);
  font5.SetCdcvpos(kBottom);
  const double size5 = font5.GetDftsize(), pitch5 = font5.GetDftlgap();
  const std::wstring added = f.GetSubAttribute(L"tlscladd");
  const bool addedDrawn = !added.empty() && p4 != 0;
  if (addedDrawn) {
    x += size4;
    lastY = y0 + size4 / 2 - size5 / 2;
    AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(x, lastY), added, 0.0, font5, kPenTitleScale));
    x += font5.StringWidth(added.c_str());
  }
  const int digits = KeyInt(f, L"sclmkfig");
  double scaleWidth = 0;
  if (p4 != 0) {
    x += size5;
    const std::wstring vertical =
        dw::FormatW(L"%ls%.*f", f.GetSubAttribute(L"tlvscladd").c_str(), digits, Key(f, L"dfdyscale"));
    const std::wstring horizontal =
        dw::FormatW(L"%ls%.*f", f.GetSubAttribute(L"tlhscladd").c_str(), digits, Key(f, L"dfdxacale"));
    AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(x, y0 + size4 / 2 + (pitch5 - size5)), vertical, 0.0,
                                             font5, kPenTitleScale));
    lastY = y0 + size4 / 2 - pitch5;
    AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(x, lastY), horizontal, 0.0, font5, kPenTitleScale));
    scaleWidth = std::max(font5.StringWidth(vertical.c_str()), font5.StringWidth(horizontal.c_str()));
    lastGap = pitch5 - size5;
  }
  if (f.GetSubAttributeBool(L"tluline", false) && (p3 != 0 || addedDrawn)) {
    const double yu = std::min(Key(f, L"tlbaseposy"), lastY - lastGap);
    const double left = Key(f, L"tlbaseposx") - size4 / 2, right = x + scaleWidth + size4 / 2;
    AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(left, yu), CProfileEntPos(right, yu), kPenTitleScale, 0u));
    if (f.GetSubAttributeBool(L"tlulinedbl", doubleLine)) {
      const double y2 = yu - f.GetSubAttributeDouble(L"tlulinewspace", secondGap);
      AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(left, y2), CProfileEntPos(right, y2), kPenTitleScale, 0u));
    }
  }
  return true;
}

int CProfileDrawPage::DrawDlline() {
  const CDrawformdat& f = *GetFormat();
  const int pen = PenNumber(kPenDl);
  for (int steps = 0; steps <= 1; ++steps) {
    if (!StepPresent(steps) || pen == 0) continue;
    const double y = StepBase(steps) + Key(f, L"dlvgap");
    double end = Key(f, L"dfdpaperwidth") - Key(f, L"dlrgap");
    if (KeyInt(f, L"dllengauto") != 0) {
      double last = 0;
      GetLastPos(steps, &last);
      end = last + Key(f, L"dlrgap");
    }
    AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(Key(f, L"dllgap"), y), CProfileEntPos(end, y), kPenDl, 0u));
  }
  return 1;
}

int CProfileDrawPage::DrawScale() {
  const CDrawformdat& f = *GetFormat();
  const int q29 = PenNumber(kPenScale);
  const int q30 = PenNumber(kPenScaleText);
  CProfileFontDat font;
  if (GetDrawFont(3, font) == 0) return 0;
  const int type = KeyInt(f, L"sclmktype");
  if (type == 0) return 1;
  const double w = Key(f, L"sclmkwid"), h = Key(f, L"sclmkhi");
  const bool mirrored = f.GetSubAttributeBool(L"sclmkrvs", false);
  const double size = font.GetDftsize(), pitch = font.GetDftlgap();
  const int digits = KeyInt(f, L"sclmkfig");
  auto line = [&](double x1, double y1, double x2, double y2) {
    AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x1, y1), CProfileEntPos(x2, y2), kPenScale, 0u));
  };
  for (int steps = 0; steps <= 1; ++steps) {
    if (!StepPresent(steps)) continue;
    const double x0 = Key(f, L"sclmkhgap") + w;
    const double y0 = StepBase(steps) + Key(f, L"dlvgap") + Key(f, L"sclmkvgap");
    if (type == 1 && q29 != 0) {
      line(x0 - w, y0, x0, y0);
      if (!mirrored) {
        line(x0, y0, x0, y0 + h);
        line(x0 - w, y0, x0, y0 + h);
      } else {
        line(x0 - w, y0, x0 - w, y0 + h);
        line(x0, y0, x0 - w, y0 + h);
      }
    } else if (type == 2 && q29 != 0) {
      const double a = Key(f, L"sclarwleng"), v = Key(f, L"sclarwwid");
      line(x0 - w, y0, x0, y0);
      double xc = x0;
      if (!mirrored) {
        line(x0 - w, y0, x0 - w + a, y0 + v);
        line(x0 - w, y0, x0 - w + a, y0 - v);
      } else {
        line(x0, y0, x0 - a, y0 + v);
        line(x0, y0, x0 - a, y0 - v);
        xc = x0 - w;
      }
      line(xc, y0, xc, y0 + h);
      line(xc, y0 + h, xc - v, y0 + h - a);
      line(xc, y0 + h, xc + v, y0 + h - a);
    }
    if (q30 == 0) continue;
    const int align = font.GetCdchpos();
    const double hx = align == kCentre ? x0 - w / 2 : align == kRight ? x0 : x0 - w;
    AddEnt(std::make_unique<CProfileEntText>(
        CProfileEntPos(hx, y0 - (pitch - size + 1)),
        dw::FormatW(L"%ls%.*f", f.GetSubAttribute(L"sclmkhadd").c_str(), digits, Key(f, L"dfdxacale")), 0.0, font,
        kPenScaleText));
    const double vy = align == kCentre ? y0 + h / 2 : align == kRight ? y0 + h : y0;
    const double vx = mirrored ? x0 - w - (size + 1) - (pitch - size) : x0 + (pitch - size) + 1;
    AddEnt(std::make_unique<CProfileEntText>(
        CProfileEntPos(vx, vy),
        dw::FormatW(L"%ls%.*f", f.GetSubAttribute(L"sclmkvadd").c_str(), digits, Key(f, L"dfdyscale")), 90.0, font,
        kPenScaleText));
  }
  return 1;
}

bool CProfileDrawPage::DrawLevel(const CProfileEntPos& foot, double dl, double height, LEVELMARKPOS pos,
                                 LEVELMARKTYPE type) {
  const CDrawformdat& f = *GetFormat();
  const int mode = type != 0 ? 2 : KeyInt(f, L"lvlmkdraw") != 0 ? 1 : 0;
  const int e22 = PenNumber(kPenElevLine);
  const int e23 = PenNumber(kPenElevText);
  CProfileFontDat labelFont, dlFont;
  if (GetDrawFont(1, labelFont) == 0) return false;
  static const wchar_t* const kMirrorKeys[3] = {L"lvlmkgap1rev", L"lvlmkgap2rev", L"lvlmkgap3rev"};
  const bool mirrored = f.GetSubAttributeBool(kMirrorKeys[pos >= 0 && pos <= 2 ? pos : 0], false);
  const double s = mirrored ? -1.0 : 1.0;
  const int base = KeyInt(f, L"lvlmemotxbase");
  labelFont.SetCdchpos(base == 0 ? (mirrored ? kRight : kLeft) : base == 1 ? kCentre : (mirrored ? kLeft : kRight));
  labelFont.SetCdcvpos(kBottom);
  if (GetDrawFont(2, dlFont) == 0) return false;

  const double t = KeyInt(f, L"lvlmemoscale") == 1 ? 5.0 : 1.0;
  const double major = KeyInt(f, L"lvlmemoscale") == 1 ? 10.0 : 5.0;
  const double ky = 1000.0 / Key(f, L"dfdyscale");
  const double top = KeyInt(f, L"lvlmkhifix") != 0 ? foot.GetY() + Key(f, L"lvlmkhi") * ky
                                                   : foot.GetY() + std::floor(height / ky + 1e-9) * ky;
  if (mode == 1 && e22 != 0) AddEnt(std::make_unique<CProfileEntLine>(foot, CProfileEntPos(foot.GetX(), top), kPenElevLine, 0u));

  const bool signed_ = f.GetSubAttributeBool(L"lvlmkaddpm", false);
  if (e23 != 0) {
    const std::wstring text = dw::FormatW(signed_ ? L"%ls%+.*f%ls" : L"%ls%.*f%ls", f.GetSubAttribute(L"dlfadd").c_str(),
                                          KeyInt(f, L"dlfig"), dl, f.GetSubAttribute(L"dlradd").c_str());
    const double y = foot.GetY() + (dlFont.GetDftlgap() - dlFont.GetDftsize()) + Key(f, L"dlyplus");
    double x = foot.GetX() + s * Key(f, L"dlxplus");
    if (pos == LEVELMARK_END) {
      x = foot.GetX() - s * (Key(f, L"lvlmemoleng1") + Key(f, L"dlxplus"));
      dlFont.SetCdchpos(mirrored ? kLeft : kRight);
    }
    AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(x, y), text, 0.0, dlFont, kPenElevText));
  }

  // First tick: dl itself on a whole multiple of t, else the next multiple above.
  const double q = dl / t;
  double value = zun_is_zero(q - std::round(q), 1e-5) ? std::round(q) * t : std::ceil(q) * t;
  if (zun_is_zero(value, 1e-5)) value = 0.0;
  const bool labelMinor = f.GetSubAttributeBool(L"lvlmemoleng2text", false);
  const double labelGap = labelFont.GetDftlgap() - labelFont.GetDftsize();
  for (double y = foot.GetY() + (value - dl) * ky; y <= top + 1e-9; y += t * ky, value += t) {
    const double m = value / major;
    const bool isMajor = zun_is_zero(m - std::round(m), 1e-5);
    if (mode != 0 && e22 != 0) {
      const double length = Key(f, isMajor ? L"lvlmemoleng1" : L"lvlmemoleng2");
      AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(foot.GetX() - s * length, y), CProfileEntPos(foot.GetX(), y),
                                               kPenElevLine, 0u));
    }
    if ((isMajor || labelMinor) && !zun_same_double(y, foot.GetY(), 1e-5) && mode != 0 && e23 != 0) {
      const double offset = Key(f, isMajor ? L"lvlmemotext1" : L"lvlmemotext2");
      const double shown = zun_is_zero(value, 1e-9) ? 0.0 : value;
      AddEnt(std::make_unique<CProfileEntText>(
          CProfileEntPos(foot.GetX() - s * Key(f, L"lvlmemoleng1") + s * offset, y + labelGap),
          dw::FormatW(signed_ ? L"%+.*f" : L"%.*f", KeyInt(f, L"lvlmkfig"), shown), 0.0, labelFont, kPenElevText));
    }
  }
  return true;
}

int CProfileDrawPage::DrawDlText(CProfileEntPos foot, double dl) {
  const CDrawformdat& f = *GetFormat();
  const int pen = PenNumber(kPenElevText);
  CProfileFontDat font;
  if (GetDrawFont(2, font) == 0) return 0;
  font.SetCdchpos(kRight);
  font.SetCdcvpos(kBottom);
  if (pen == 0) return 1;
  const std::wstring text =
      dw::FormatW(KeyInt(f, L"lvlmkaddpm") != 0 ? L"%ls%+.*f%ls" : L"%ls%.*f%ls", f.GetSubAttribute(L"dlfadd").c_str(),
                  KeyInt(f, L"dlfig"), dl, f.GetSubAttribute(L"dlradd").c_str());
  AddEnt(std::make_unique<CProfileEntText>(
      CProfileEntPos(foot.GetX() + Key(f, L"dlxplus"), foot.GetY() + (font.GetDftlgap() - font.GetDftsize()) + Key(f, L"dlyplus")),
      text, 0.0, font, kPenElevText));
  return 1;
}
