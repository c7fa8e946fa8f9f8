// The command images of the ribbon, toolbars and menus: a tile in the group's colour with the
// label's initials.
#include "app/workbench/frame/command_art.h"

#include <cmath>
#include <cwctype>

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "app/shell/model/ribbon_layout.h"
#include "widgets/app/wx_text.h"

namespace {

// Neighbouring command numbers share a hue, so each area of the program has its colour.
wxColour TileColour(int32_t id) {
  static const wxColour kColours[] = {{46, 110, 170}, {52, 140, 90},  {170, 90, 40},  {120, 70, 150},
                                      {30, 130, 140}, {160, 50, 70},  {90, 100, 110}, {150, 120, 30}};
  // Sixteen consecutive ids share a colour, and the eight colours repeat after 128 ids. Command
  // 33347 gives 33347 / 16 = 2084 and 2084 % 8 = 4, the fifth colour. The unsigned cast keeps the
  // index in range for a negative id too.
  return kColours[(static_cast<uint32_t>(id) / 16u) % 8u];
}

std::wstring Initials(const std::wstring& label) {
  std::wstring letters;
  bool wordStart = true;
  for (wchar_t c : label) {
    // The mnemonic mark is skipped without ending the word: "E&xit" gives E, not EX, and "&Divide
    // Route" gives DR. A third word adds nothing.
    if (c == L'&') continue;
    if (std::iswalnum(c)) {
      if (wordStart && letters.size() < 2) letters += static_cast<wchar_t>(std::towupper(c));
      wordStart = false;
    } else {
      wordStart = true;
    }
  }
  return letters.empty() ? L"?" : letters;
}

// Only pure magenta turns transparent, so no tile colour may be exactly 255, 0, 255.
wxBitmap Finish(wxBitmap& bitmap) {
  wxImage image = bitmap.ConvertToImage();
  if (!image.HasAlpha()) image.InitAlpha();
  // The corners outside the tile are transparent: they were painted magenta.
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 255) image.SetAlpha(x, y, 0);
    }
  }
  return wxBitmap(image);
}

}  // namespace

wxBitmap CommandBitmap(int32_t id, const std::wstring& englishLabel, int size) {
  // A 24-bit bitmap has no alpha, so magenta marks the empty area until Finish replaces it.
  wxBitmap bitmap(size, size, 24);
  {
    // The inner block ends the DC's life and so releases the bitmap before Finish converts it.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
    dc.Clear();
    const wxColour colour = TileColour(id);
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(wxPen(colour.ChangeLightness(70)));
    dc.DrawRoundedRectangle(1, 1, size - 2, size - 2, size / 5.0);
    const std::wstring letters = Initials(englishLabel);
    // Two letters need a smaller font to fit the tile: at size 16 that is 5.76 points, against 8
    // for one letter.
    wxFont font(wxFontInfo(letters.size() > 1 ? size * 0.36 : size * 0.5).Bold().Family(wxFONTFAMILY_SWISS));
    dc.SetFont(font);
    dc.SetTextForeground(*wxWHITE);
    const wxSize extent = dc.GetTextExtent(dw::ToWx(letters));
    dc.DrawText(dw::ToWx(letters), (size - extent.x) / 2, (size - extent.y) / 2);
  }
  return Finish(bitmap);
}

wxBitmap ApplicationBitmap(int size) {
  wxBitmap bitmap(size, size, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
    dc.Clear();
    dc.SetBrush(wxBrush(wxColour(80, 88, 96)));
    dc.SetPen(wxPen(wxColour(40, 44, 48), 2));
    dc.DrawCircle(size / 2, size / 2, size / 2 - 2);
    dc.SetPen(wxPen(wxColour(170, 180, 190), 2));
    for (int k = -2; k <= 2; ++k) {
      const int y = size / 2 + k * size / 8;
      // Bars shorten away from the middle to stay inside the circle. At size 32 they lie at y = 8,
      // 12, 16, 20 and 24 with half widths 8, 10, 11, 10 and 8. With k at most 2, the root's
      // argument stays positive.
      const int half = static_cast<int>((size / 2 - 5) * std::sqrt(1.0 - (k * k) / 9.0));
      dc.DrawLine(size / 2 - half, y, size / 2 + half, y);
    }
  }
  return Finish(bitmap);
}

namespace {

// Searches depth first, an element before its own menu. The pointer leads into the given vector
// and is good only as long as that is.
const dw::shell::RibbonElement* FindRibbonElement(const std::vector<dw::shell::RibbonElement>& elements, int32_t id) {
  for (const dw::shell::RibbonElement& e : elements) {
    if (e.id == id) return &e;
    if (const dw::shell::RibbonElement* inner = FindRibbonElement(e.menu, id)) return inner;
  }
  return nullptr;
}

}  // namespace

wxBitmap CommandTabBitmap(int32_t id, int size) {
  // The English layout is used whatever language is shown, because the initials are cut from the
  // label. The first element with the id wins.
  const dw::shell::RibbonLayout& layout = dw::shell::GetRibbonLayout(dw::Language::English);
  for (const dw::shell::RibbonCategory& category : layout.categories) {
    for (const dw::shell::RibbonPanel& panel : category.panels) {
      if (const dw::shell::RibbonElement* e = FindRibbonElement(panel.elements, id)) return CommandBitmap(id, e->label, size);
    }
  }
  return wxNullBitmap;
}
