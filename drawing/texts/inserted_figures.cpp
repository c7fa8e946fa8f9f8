// What a page draws apart from its body and bands: the route table (a grid of the page's route
// numbers), the DXF figures and texts the format inserts at fixed places, and the clearance
// leader that crossings, laterals and vacuum joints call.
//
// Figure files are only read. A file named with backslashes (as formats written elsewhere name
// them) is looked up with forward slashes; a file that cannot be read is left out silently.
#include <cmath>
#include <filesystem>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "drawing/bands/routenum_divider.h"
#include "drawing/drawing_module.h"
#include "drawing/dxfread/dxf_control.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/span_walk.h"
#include "drawing/page/support_dir.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"
#include "base/files/path_text.h"

namespace {

// The entities carry these pen types, not the numbers PenNumber gives for them; a number of 0
// means that part is not drawn.
constexpr DrawPenType kTableFramePen = 31, kTableTitlePen = 32, kTableTextPen = 33;
constexpr DrawPenType kGapLeaderPen = 20, kGapTextPen = 21, kGapIntervalPen = 35;
constexpr int kTitleFont = 7, kNumberFont = 6, kFigureFont = 12, kGapFont = 11;

using dw::drawing::FileExists;
using dw::drawing::SlashPath;

}  // namespace

// The view colours of inserted texts by colour index (1 to 16; below 1 the first, above 16
// black).
dw::COLORREF CProfileDrawPage::InsertedTextColour(int index) {
  static const unsigned char table[16][3] = {{0, 0, 0},     {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
                                             {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
                                             {0, 0, 128},   {0, 128, 0},     {0, 128, 128},   {128, 0, 0},
                                             {128, 0, 128}, {128, 128, 0},   {128, 128, 128}, {192, 192, 192}};
  // The upper end is tested here and the lower end clamped by std::max below, so the row index
  // stays within 0 to 15: index 5 reads row 4, which is red, and index 0 reads row 0.
  if (index > 16) return dw::RGB(0, 0, 0);
  const unsigned char* c = table[std::max(index, 1) - 1];
  return dw::RGB(c[0], c[1], c[2]);
}

// Frame, title and numbers have separate switches and pens, and a part that is off does not count
// as a failure. The result is 0 when a font is missing, a layout record cannot be set or a number
// cannot be drawn; frame and title are already on the page by the time the numbers can fail.
int CProfileDrawPage::DrawRouteTable() {
  const int framePen = PenNumber(kTableFramePen), titlePen = PenNumber(kTableTitlePen),
            textPen = PenNumber(kTableTextPen);
  const int routePens[3] = {PenNumber(10), PenNumber(11), PenNumber(12)};
  CProfileFontDat titleFont, numberFont;
  if (GetDrawFont(kTitleFont, titleFont) == 0 || GetDrawFont(kNumberFont, numberFont) == 0) return 0;
  titleFont.SetCdchpos(0);
  titleFont.SetCdcvpos(8);
  const CDrawformdat& f = *m_pDrawformdat;
  const auto num = [&f](const wchar_t* key) { return f.GetSubAttributeDouble(key, 0); };
  const auto whole = [&f](const wchar_t* key) { return f.GetSubAttributeInt(key, 0); };
  const double x0 = num(L"rtableposx"), y0 = num(L"rtableposy"), w = num(L"rtablewid"), h = num(L"rtablehi");
  // "rtablecol" counts the table's rows (stacked upwards), "rtablerow" its columns.
  const int rows = whole(L"rtablecol"), columns = whole(L"rtablerow");
  CCustomRoutenumDivider divider(whole(L"rtablerfracexp1"), whole(L"rtablerfracexp2"),
                                 f.GetSubAttribute(L"rtablerfracexp3"), whole(L"rtablerfracexp4"),
                                 whole(L"rtablerfracexp5") != 0);
  divider.SetDelimiterMode(whole(L"rtablerfracexp6"));
  // "rtablerfrac" is the fallback for a format that does not have "rtablerfracex".
  const int fraction = f.GetSubAttributeInt(L"rtablerfracex", whole(L"rtablerfrac"));
  if (whole(L"rtablefrm") != 0 && framePen != 0) {
    // The loops run up to and including the count because a closed grid needs one line more than
    // it has cells: 3 rows take 4 horizontal lines.
    for (int i = 0; i <= rows; ++i)
      AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x0, y0 + i * h), CProfileEntPos(x0 + columns * w, y0 + i * h),
                                               kTableFramePen, 0u));
    for (int i = 0; i <= columns; ++i)
      AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x0 + i * w, y0), CProfileEntPos(x0 + i * w, y0 + rows * h),
                                               kTableFramePen, 0u));
  }
  const std::wstring title = f.GetSubAttribute(L"rtabletl");
  if (titlePen != 0 && !title.empty())
    AddEnt(std::make_unique<CProfileEntText>(
        CProfileEntPos(x0, y0 + rows * h + (titleFont.GetDftlgap() - titleFont.GetDftsize()) + 0.5), title, 0, titleFont,
        kTableTitlePen));
  if (whole(L"rtablernum") == 0 || textPen == 0) return 1;
  // The centre of the top left cell; y grows upwards, so filling starts at the highest row and cy
  // falls. With x0 10, y0 20, w 30, h 10 and 3 rows this is (25, 45).
  double cx = x0 + w / 2, cy = y0 + (rows - 1) * h + h / 2;
  int inRow = 0;
  // Kept across the layout records, so a route that continues from one record into the next is
  // entered once. Only neighbours are compared: spans on routes 1, 1, 2, 1 give the entries 1, 2,
  // 1.
  std::wstring last;
  for (const CProfilelayout* record : m_listLayout) {
    CProfileLayoutDat row;
    if (!row.SetLayout(m_store, record, false)) return 0;
    int32_t first = record->GetSubAttributeInt(L"ploutstspid", 0), other = record->GetSubAttributeInt(L"ploutendspid", 0);
    const bool reversed = record->GetSubAttributeInt(L"ploutdir", 0) != 0;
    // The walk runs in one direction only, so a reversed record has to enter it from its other
    // end; the collected spans are turned round afterwards to restore the drawing order.
    if (reversed) std::swap(first, other);
    std::vector<const CSpan*> spans;
    dw::drawing::WalkSpansDown(*m_store, first, other, [&](const CSpan& span) {
      spans.push_back(&span);
      return true;
    });
    // In drawing order: the row's start span first.
    if (reversed) std::reverse(spans.begin(), spans.end());
    for (const CSpan* span : spans) {
      const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
      if (route == nullptr) continue;
      const std::wstring text = route->GetSubAttribute(whole(L"rtablermode") != 0 ? L"subnum" : L"routenum");
      if (text == last) continue;
      const int attribute = route->GetSubAttributeInt(L"rtattrib", 0);
      // Attributes 0 and 1 have pens of their own and every other value shares the third. The same
      // index picks the pen number and the pen type, so routePens has to stay in the order 10, 11,
      // 12.
      const int kind = attribute == 0 ? 0 : attribute == 1 ? 1 : 2;
      if (!DrawRouteNum(cx, cy, text, route->GetSubAttributeInt(L"rttype", 0), whole(L"rtablertype"), num(L"rtablerwid"),
                        num(L"rtablerhi"), num(L"rtablerwspace"), f.GetSubAttributeBool(L"rtablerdbl", false),
                        f.GetSubAttributeBool(L"rtablerdbleda", false), fraction, divider, numberFont, 0.0, textPen,
                        kTableTextPen, routePens[kind], 10 + kind))
        return 0;
      last = text;
      cx += w;
      // After the last column the next number starts again at the left, one row lower: with 3
      // columns the fourth number stands under the first.
      if (++inRow == columns) inRow = 0, cx = x0 + w / 2, cy -= h;
    }
  }
  return 1;
}

// Returns false without adding anything when the file cannot be loaded. The callers here ignore
// the result, which is how an unreadable figure is left out while the rest of the page is still
// drawn.
bool CProfileDrawPage::InsertDxfFigure(const std::wstring& path, const CProfileFontDat& font, double x, double y,
                                       double scale, double angle) {
  CDxfControl dxf;
  if (!dxf.LoadDxfFile(SlashPath(path).c_str())) return false;
  DxfEntityArray entities;
  // A scale of 0 counts as not set and becomes 1, so callers can pass the record's value as it is.
  dxf.ConvertToEntities(entities, font, x, y, scale == 0 ? 1.0 : scale, angle);
  AppendDrawEnt(entities);
  return true;
}

int CProfileDrawPage::DrawInDxf() {
  dw::IdList ids;
  // A store that gives no list counts as nothing to draw, and the font is not required until there
  // is one.
  if (!m_store->GetDrawindxfdatIdList(ids)) return 1;
  CProfileFontDat font;
  if (RequireDrawFont(kFigureFont, font) == 0) return 0;
  for (int32_t id : ids) {
    const CDrawindxfdat* record = std::as_const(*m_store).GetDrawindxfdatObjectOriginal(id);
    if (record == nullptr || record->GetSubAttributeInt(L"diddinsmode", 0) > 0) continue;
    std::wstring file = record->GetSubAttribute(L"diddfname");
    if (!FileExists(file) && !m_strDrawFName.empty()) {
      // The file of that name beside the drawing-format file.
      const std::filesystem::path named = dw::PathFromText(file);
      // Only the file name is kept from the record's path: figure D:/old/logo.dxf with format file
      // C:/forms/a.dat is looked for as C:/forms/logo.dxf. If that does not exist either, the
      // record's own path stays and the load fails.
      const std::wstring beside = dw::TextFromPath(dw::PathFromText(m_strDrawFName).parent_path() / named.filename());
      if (FileExists(beside)) file = beside;
    }
    InsertDxfFigure(file, font, record->GetSubAttributeDouble(L"diddposx", 0), record->GetSubAttributeDouble(L"diddposy", 0),
                    record->GetSubAttributeDouble(L"diddscl", 0), record->GetSubAttributeDouble(L"diddang", 0));
  }
  return 1;
}

// Each text takes its font from its own record, not from the format's numbered fonts. A layout or
// macro that fails ends the whole routine with 0, whereas a missing record or an empty text skips
// just that entry.
int CProfileDrawPage::DrawInText() {
  dw::IdList ids;
  if (!m_store->GetDrawintextdatIdList(ids)) return 1;
  for (int32_t id : ids) {
    const CDrawintextdat* record = std::as_const(*m_store).GetDrawintextdatObjectOriginal(id);
    if (record == nullptr) continue;
    CProfileFontDat font;
    font.SetDrawFontDat(m_pDrawformdat, record);
    int32_t webId = 0;
    // Macros are resolved against the page's first layout record and the web of its start span's
    // route. A page without records passes a null record and web 0, so fixed texts can still go
    // through GetMacroText2.
    const CProfilelayout* first = m_listLayout.empty() ? nullptr : m_listLayout.front();
    if (first != nullptr) {
      CProfileLayoutDat row;
      if (!row.SetLayout(m_store, first, false)) return 0;
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(first->GetSubAttributeInt(L"ploutstspid", 0));
      const CRoute* route = span ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
      if (route != nullptr) webId = static_cast<int32_t>(route->GetWebId());
    }
    std::vector<std::wstring> lines;
    if (GetMacroText2(record->GetSubAttribute(L"ditdtext"), lines, first, webId, 0, 0, 0, 0, 0) == 0) return 0;
    if (lines.empty()) continue;
    // Only the first line of a text of several ("\\n" between them) is shown.
    std::wstring shown = lines.front();
    // The search is for the two typed characters, a backslash and an n, not for a line break
    // character.
    if (const size_t cut = shown.find(L"\\n"); cut != std::wstring::npos) shown.resize(cut);
    double x = record->GetSubAttributeDouble(L"ditdposx", 0), y = record->GetSubAttributeDouble(L"ditdposy", 0);
    // Vertical position 24 is expressed as 8 with the text lowered by half its size: size 3 at y
    // 100 is placed at 98.5. The entity therefore does not receive 24 from here.
    if (font.GetCdcvpos() == 24) {
      font.SetCdcvpos(8);
      y -= font.GetDftsize() / 2;
    }
    const int colour = record->GetSubAttributeInt(L"ditdcolorview", 0);
    // A width of 0 counts as not set and becomes 1, for the view as well as for the SFC and P21
    // outputs.
    const auto width = [record](const wchar_t* key) {
      const int w = record->GetSubAttributeInt(key, 0);
      return w == 0 ? 1 : w;
    };
    auto text = std::make_unique<CProfileEntText>(CProfileEntPos(x, y), shown,
                                                  record->GetSubAttributeDouble(L"ditdang", 0), font, colour, 1);
    // Pen, layers, colours and widths come from the record for each output separately, so a change
    // to one output leaves the others alone; for DXF there is a layer and a colour but no width.
    text->SetDpdpen(record->GetSubAttributeInt(L"ditdpen", 0));
    text->SetDplcolorView(colour);
    text->SetDplwidthView(width(L"ditdlwidth"));
    text->SetDplayerdxf(record->GetSubAttribute(L"ditdlayerdxf"));
    text->SetDplcolordxf(record->GetSubAttributeInt(L"ditdcolordxf", 0));
    text->SetDplayersfc(record->GetSubAttribute(L"ditdlayersfc"));
    text->SetDplcolorsfc(record->GetSubAttributeInt(L"ditdcolorsfc", 0));
    text->SetDplwidthsfc(width(L"ditdlwidthsfc"));
    text->SetDplayerp21(record->GetSubAttribute(L"ditdlayerp21"));
    text->SetDplcolorp21(record->GetSubAttributeInt(L"ditdcolorp21", 0));
    text->SetDplwidthp21(width(L"ditdlwidthp21"));
    text->SetColorref(InsertedTextColour(colour));
    AddEnt(std::move(text));
  }
  return 1;
}

// Draws two parallel slanted lines from p1 and p2 and a dimension line with arrowheads between
// them, with the clearance written beside it. p1 is expected to be the upper point, because the
// arrow at its line opens downwards and the one at p2 upwards. Returns 0 only when the font is
// missing; a leader that is switched off returns 1.
int CProfileDrawPage::DrawGapLeader(CProfileEntPos p1, CProfileEntPos p2, int below, int toLeft, double clearance,
                                    int kind) {
  const int linePen = PenNumber(kGapLeaderPen), intervalPen = PenNumber(kGapIntervalPen),
            textPen = PenNumber(kGapTextPen);
  CProfileFontDat font;
  if (GetDrawFont(kGapFont, font) == 0) return 0;
  font.SetCdchpos(6);
  font.SetCdcvpos(8);
  const CDrawformdat& f = *m_pDrawformdat;
  const int draw = f.GetSubAttributeInt(L"gleaddraw", 0);
  // "gleaddraw" 1 draws for every kind, 2 for kind 0 and 3 for kind 1. The text depends on this
  // choice too, but not on the line pen, so it can appear while the lines have pen 0.
  const bool lines = draw == 1 || (draw == 2 && kind == 0) || (draw == 3 && kind == 1);
  const int textMode = lines ? f.GetSubAttributeInt(L"gleadtext", 0) : 0;
  const double slant = f.GetSubAttributeDouble(L"gleadslant", 0);
  // Taking the slant from 360 mirrors the leader downwards, while s mirrors it sideways. For a
  // slant of 30 and a distance of 10 the offset is about (8.66, 5), below it is (8.66, -5) and to
  // the left (-8.66, 5).
  const double a = (below != 0 ? 360 - slant : slant) * M_PI / 180;
  const double s = toLeft == 1 ? -1 : 1;
  // The dimension line sits at distance g from the points and the slanted lines run on past it by
  // "gleadhead", up to L.
  const double g = f.GetSubAttributeDouble(L"gleadgap", 0), L = g + f.GetSubAttributeDouble(L"gleadhead", 0);
  const auto along = [&](const CProfileEntPos& p, double d) {
    return CProfileEntPos(p.GetX() + s * d * std::cos(a), p.GetY() + d * std::sin(a));
  };
  const CProfileEntPos tip1 = along(p1, L), tip2 = along(p2, L), inner1 = along(p1, g), inner2 = along(p2, g);
  const auto line = [&](const CProfileEntPos& from, const CProfileEntPos& to, DrawPenType pen) {
    AddEnt(std::make_unique<CProfileEntLine>(from, to, pen, 0u));
  };
  if (lines && linePen != 0) {
    const double l = f.GetSubAttributeDouble(L"gleadarwleng", 0), w = f.GetSubAttributeDouble(L"gleadarwwid", 0);
    line(p1, tip1, kGapLeaderPen);
    line(p2, tip2, kGapLeaderPen);
    line(inner1, inner2, kGapLeaderPen);
    // The wings lie between the two slanted lines: with inner1 at y 60, inner2 at y 40 and l 2
    // they end at 58 and 42.
    line(inner1, CProfileEntPos(inner1.GetX() + w, inner1.GetY() - l), kGapLeaderPen);
    line(inner1, CProfileEntPos(inner1.GetX() - w, inner1.GetY() - l), kGapLeaderPen);
    line(inner2, CProfileEntPos(inner2.GetX() + w, inner2.GetY() + l), kGapLeaderPen);
    line(inner2, CProfileEntPos(inner2.GetX() - w, inner2.GetY() + l), kGapLeaderPen);
    if (intervalPen != 0) line(p1, p2, kGapIntervalPen);
  }
  if (textMode != 0 && textPen != 0) {
    const int digits = m_pDrawfig ? m_pDrawfig->GetSubAttributeInt(L"dfgapfig", 0) : 0;
    const int mode = m_pDrawfig ? m_pDrawfig->GetSubAttributeInt(L"dfgapmode", 0) : 0;
    const double v = FRoundCol(clearance, digits, mode);
    // Mode 1 writes 0.35 as 0.35 at two digits, other modes write it as 350. The rounding comes
    // before the factor, so the configured digits limit both forms. A negative digit count has to
    // be raised to 0 here, since printf rules treat a negative precision as not given and would
    // write six decimals.
    const std::wstring text = textMode == 1 ? dw::FormatW(L"%.*f", std::max(digits, 0), v) : dw::FormatW(L"%.0f", v * 1000);
    AddEnt(std::make_unique<CProfileEntText>(
        CProfileEntPos(inner1.GetX() - (font.GetDftlgap() - font.GetDftsize()), (inner1.GetY() + inner2.GetY()) / 2), text,
        90, font, kGapTextPen));
  }
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Figures the project attaches to spans, at a distance along the span, turned and raised by the
// record's modes.

bool CProfileDrawPage::draw_spdxfin() {
  // Each layout record is walked span by span while x, the position on paper, and dl, the level of
  // the datum line, are carried along; a figure's place follows from both. A missing font, a
  // layout that cannot be set or a span calculation that cannot start gives false, but a missing
  // figure file does not.
  const CDrawformdat& f = *m_pDrawformdat;
  if (f.GetSubAttributeInt(L"spindxf", 0) != 0) return true;
  // Factors from project lengths to paper: a scale of 500 gives 2, so a length of 30 becomes 60.
  // Both scales have to be set, since they divide here.
  const double kx = 1000.0 / f.GetSubAttributeDouble(L"dfdxacale", 0), ky = 1000.0 / f.GetSubAttributeDouble(L"dfdyscale", 0);
  const double dlvgap = f.GetSubAttributeDouble(L"dlvgap", 0), pipeGap = f.GetSubAttributeDouble(L"pipedlgap", 0);
  CProfileFontDat font;
  if (RequireDrawFont(kFigureFont, font) == 0) return false;
  // The figure list is kept from span to span and across records, and is fetched again only when
  // the web changes. Spans without a route count as web 0, for which the list starts empty.
  int32_t web = 0;
  dw::IdList figures;
  const CObjectManager& store = *m_store;
  for (const CProfilelayout* record : m_listLayout) {
    CProfileLayoutDat row;
    if (!row.SetLayout(m_store, record, false)) return false;
    const double yDL = dlvgap + (record->GetSubAttributeInt(L"ploutsteps", 0) != 0 ? m_dBeltFrameTop2 : m_dBeltFrameTop);
    int32_t first = record->GetSubAttributeInt(L"ploutstspid", 0), last = record->GetSubAttributeInt(L"ploutendspid", 0);
    double s = 1, x = record->GetSubAttributeDouble(L"ploutstpos", 0);
    if (record->GetSubAttributeInt(L"ploutdir", 0) != 0) {
      std::swap(first, last);
      // The walk still runs down the spans, but on paper it starts at the record's end position
      // and goes left. With kx 2, a start of 200 and a first span of 30, the second span begins at
      // 140.
      s = -1, x = record->GetSubAttributeDouble(L"ploutendpos", 0);
    }
    double dl = row.GetDlhi(), firstGl = 0;
    bool firstSpan = true, failed = false;
    dw::drawing::WalkSpansDown(store, first, last, [&](const CSpan& span) {
      const int32_t spanId = static_cast<int32_t>(span.GetObjectId());
      const double newGl = span.GetSubAttributeDouble(L"newgl", 0);
      if (firstSpan) firstGl = newGl, firstSpan = false;
      const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
      const int32_t spanWeb = route ? static_cast<int32_t>(route->GetWebId()) : 0;
      if (spanWeb != web) {
        web = spanWeb;
        figures.clear();
        // Without a list the walk ends but failed stays false, so the remaining spans of this
        // record are passed over and the page goes on.
        if (!m_store->GetSpdxfinIdList(web, figures)) {
          figures.clear();
          return false;
        }
      }
      // Moves the datum when the lower invert plus 0.5 comes closer to it than pipeGap: invert 10,
      // datum 9 and gap 2 give 2 > 1.5. This has to run for spans without figures too, because the
      // new datum carries over to those that follow.
      if (pipeGap > span.GetSubAttributeDouble(L"lowercentinv", 0) + 0.5 - dl) dl = GetNewDl(dl, newGl, firstGl);
      // The span's calculation state lives for this span only.
      std::unique_ptr<CSpanCale> cale;
      for (int32_t id : figures) {
        if (!cale) {
          cale = std::make_unique<CSpanCale>();
          // Done before the figure is checked, so a web with at least one figure needs a working
          // calculation on every span walked, even where no figure belongs to the span.
          if (cale->SpanCaleInit(m_store, nullptr, spanId, false, false, &SpanCaleCache()) == 0) {
            failed = true;
            return false;
          }
        }
        const CSpdxfin* figure = m_store->GetSpdxfinObjectOriginal(id);
        if (figure == nullptr || figure->GetSubAttributeInt(L"sdispanid", 0) != spanId ||
            figure->GetSubAttributeInt(L"sdidflg", 0) != 1 || figure->GetSubAttribute(L"sdifname").empty())
          continue;
        const std::wstring name = figure->GetSubAttribute(L"sdifname"), folder = figure->GetSubAttribute(L"sdipath");
        std::wstring file = folder.empty() ? name : folder + L"/" + name;
        if (!FileExists(file)) {
          const std::filesystem::path beside =
              dw::PathFromText(m_strWebFName).parent_path() / dw::PathFromText(name).filename();
          // An empty m_strWebFName has to be ruled out, because its parent folder would be empty
          // as well and the bare name would be looked up in the working directory. Unlike in
          // DrawInDxf, a file that is not found is reported before it is skipped.
          if (m_strWebFName.empty() || !FileExists(dw::TextFromPath(beside))) {
            ErrOut(195, dw::drawing::ReplaceArgument(dw::drawing::LoadDrawingString(195), name));
            continue;
          }
          file = dw::TextFromPath(beside);
        }
        const double dist = figure->GetSubAttributeDouble(L"sdidist", 0);
        // The distance counts from the end where the walk enters the span: x 200, s -1, distance
        // 10 and kx 2 give 180.
        const double at = x + s * dist * kx;
        double angle = figure->GetSubAttributeDouble(L"sdiang", 0);
        // The arctangent stays within 90 degrees either way, so a figure on a reversed row is
        // tilted the other way but not turned upside down. A dx of 0 gives no tilt instead of a
        // division by zero.
        const auto slope = [](double dx, double dy) { return dx == 0 ? 0.0 : std::atan(dy / dx) * 180 / M_PI; };
        // Uses the datum as it stands for this span: with yDL 50, dl 10 and ky 10, level 12.5 lies
        // at 75.
        const auto paperY = [&](double level) { return yDL + (level - dl) * ky; };
        switch (figure->GetSubAttributeInt(L"sdiangmode", 0)) {
          case 1:
          case 2: {
            double pd = 0, pl = 0, nd = 0, nl = 0;
            // The tilt follows the ground between the two points returned, planned or existing
            // being chosen by 0 or 1. If there is no such pair, the record's own angle stands
            // alone.
            if (cale->get_zengogl(dist, figure->GetSubAttributeInt(L"sdiangmode", 0) - 1, pd, pl, nd, nl))
              angle += slope(s * (nd - pd) * kx, paperY(nl) - paperY(pl));
            break;
          }
          case 3:
            // Only the difference in level matters, so the datum drops out and ky is enough. A
            // length of 30 with a drop of 0.3, kx 2 and ky 10 gives dx 60 and dy -3, about -2.9
            // degrees.
            angle += slope(s * span.GetSubAttributeDouble(L"splength", 0) * kx,
                           (span.GetSubAttributeDouble(L"lowercentinv", 0) - span.GetSubAttributeDouble(L"uppercentinv", 0)) * ky);
            break;
          case 4:
            angle += slope(s * span.GetSubAttributeDouble(L"splength", 0) * kx,
                           (span.GetSubAttributeDouble(L"lowerinvsub", 0) - span.GetSubAttributeDouble(L"upperinvsub", 0)) * ky);
            break;
          default:
            break;
        }
        const double high = figure->GetSubAttributeDouble(L"sdihigh", 0);
        // "sdihigh" is read according to the mode: a level for 0, a depth under the ground for 1
        // and 2, a paper distance above the datum line for 3, and for other values the page
        // coordinate itself. Ground 14 with 1.5 in mode 1 gives level 12.5.
        double y = high;
        switch (figure->GetSubAttributeInt(L"sdihimode", 0)) {
          case 0: y = paperY(high); break;
          case 1:
          case 2: {
            double ground = 0;
            const bool planned = figure->GetSubAttributeInt(L"sdihimode", 0) == 1;
            if (planned) cale->getSpanNewGlPt(dist, 0, &ground, 1, 1e-5);
            else cale->getSpanOldGlPt(dist, 0, &ground, 1, 1e-5);
            y = paperY(ground - high);
            break;
          }
          case 3: y = yDL + high; break;
          default: break;
        }
        InsertDxfFigure(file, font, at, y, figure->GetSubAttributeDouble(L"sdiscl", 0), angle);
      }
      // Advances even when figures were skipped, as their continue leaves only the inner loop; the
      // next span's position depends on it.
      x += s * span.GetSubAttributeDouble(L"splength", 0) * kx;
      return true;
    });
    // The callback can only end the walk, so the failure is passed out through this flag and has
    // to be tested after each record.
    if (failed) return false;
  }
  return true;
}
