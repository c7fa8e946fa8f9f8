/*
 * Paints the paths and text runs that CDC has already mapped to device space, using Cairo for
 * shapes and Pango for glyphs. Rendering works between cairo_save and cairo_restore with the clip
 * applied inside, so matrix, clip and source do not outlast a call. Text first goes through
 * Resolve, which turns a font request into a Pango description, a horizontal stretch and metrics
 * and remembers the last one; measuring, painting and outlining share that result, so their widths
 * agree. Image and file targets create their surface first and pass a context to Attach, which
 * must happen before anything can be drawn.
 */
#include "platform/device/cairo_dc.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/device/font_map.h"
#include "platform/text/codepage.h"

namespace dw::platform::device {

namespace {

// Side of the square hatch tile in user units, so the hatch lines repeat every 8 device pixels.
constexpr int kHatchSize = 8;

// Compares the fields that shape the description and metrics in Resolve. Underline, strike-out and
// antialiasing are left out because MakeLayout and SetFontOptions take them from the font of the
// current call, so a plain and an underlined text can share the remembered entry. A further field
// that Describe or Resolve reads has to be compared here too, or a stale entry would be returned.
bool SameRequest(const CDeviceFont& a, const CDeviceFont& b) {
  return a.face == b.face && a.height == b.height && a.cellHeight == b.cellHeight &&
         a.width == b.width && a.weight == b.weight && a.italic == b.italic;
}

// Pango copies the options, so the local object can be destroyed here. A layout that already
// exists does not pick up the change by itself: callers follow with pango_cairo_update_context and
// pango_layout_context_changed.
void SetFontOptions(PangoContext* context, bool antialias) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
}

// The caller frees the result. `em` is in user units and set as an absolute size, so Pango applies
// no points-to-pixels conversion of its own; an em of 16 is passed as 16 * PANGO_SCALE. Sizes
// below 1 are raised to 1, and the weight is held to 100..1000.
PangoFontDescription* Describe(const CDeviceFont& font, double em) {
  PangoFontDescription* d = pango_font_description_new();
  const std::string family = platform::text::ToUtf8(ResolveInstalledFontFace(font.face));
  pango_font_description_set_family(d, family.c_str());
  pango_font_description_set_weight(d, static_cast<PangoWeight>(std::clamp(font.weight, 100, 1000)));
  pango_font_description_set_style(d, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(d, std::max(1.0, em) * PANGO_SCALE);
  return d;
}

// Replaces the context's current path. Clearing it first matters because Cairo does not keep the
// path in the state that cairo_save and cairo_restore handle, so leftovers would become part of
// this figure.
void EmitPath(cairo_t* cr, const CGraphicsPath& path) {
  cairo_new_path(cr);
  for (const CGraphicsPath::Element& e : path.GetElements()) {
    switch (e.kind) {
      case CGraphicsPath::Kind::Move:
        cairo_move_to(cr, e.p[0].x, e.p[0].y);
        break;
      case CGraphicsPath::Kind::Line:
        cairo_line_to(cr, e.p[0].x, e.p[0].y);
        break;
      case CGraphicsPath::Kind::Curve:
        cairo_curve_to(cr, e.p[0].x, e.p[0].y, e.p[1].x, e.p[1].y, e.p[2].x, e.p[2].y);
        break;
      case CGraphicsPath::Kind::Close:
        cairo_close_path(cr);
        break;
    }
  }
}

// One 8 x 8 tile of a hatch pattern, lit pixels in the colour, the rest transparent.
cairo_pattern_t* HatchPattern(int32_t hatch, COLORREF colour) {
  // The pattern takes its own reference to the tile, which is why the tile can be released below;
  // the caller releases the pattern.
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kHatchSize, kHatchSize);
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  const int stride = cairo_image_surface_get_stride(tile);
  // Cairo's ARGB32 pixels are native-endian words with alpha on top, while a COLORREF has red in
  // its lowest byte: 0x00332211 becomes 0xFF112233. Alpha is full, so the premultiplied colour
  // equals the plain one.
  const uint32_t argb = 0xFF000000u | (static_cast<uint32_t>(GetRValue(colour)) << 16) |
                        (static_cast<uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
  for (int y = 0; y < kHatchSize; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < kHatchSize; ++x) {
      // The straight lines run through row 3 and column 3 of the tile; the diagonals join corner
      // to corner, so they continue unbroken into the neighbouring tiles. An unknown hatch lights
      // nothing and leaves the tile transparent.
      const bool h = y == kHatchSize / 2 - 1;
      const bool v = x == kHatchSize / 2 - 1;
      const bool f = x == y;
      const bool b = x == kHatchSize - 1 - y;
      bool lit = false;
      switch (hatch) {
        case HS_HORIZONTAL: lit = h; break;
        case HS_VERTICAL: lit = v; break;
        case HS_FDIAGONAL: lit = f; break;
        case HS_BDIAGONAL: lit = b; break;
        case HS_CROSS: lit = h || v; break;
        case HS_DIAGCROSS: lit = f || b; break;
        default: break;
      }
      row[x] = lit ? argb : 0;
    }
  }
  // Tells Cairo that the pixels were written behind its back; it pairs with the flush before the
  // data was fetched.
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_surface_destroy(tile);
  // Repeating covers a shape of any size, and nearest sampling keeps the tile's pixels hard-edged
  // where the page is scaled.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  return pattern;
}

}  // namespace

// ---------------------------------------------------------------- CCairoDC

CCairoDC::CCairoDC(cairo_t* cr, double widthPx, double heightPx, double dpi, bool printing)
    : CDC(widthPx, heightPx, dpi, printing) {
  Attach(cr);
}

// Leaves the context null until Attach is called from the derived constructor; measuring and
// rendering check for that and do nothing.
CCairoDC::CCairoDC(double widthPx, double heightPx, double dpi, bool printing)
    : CDC(widthPx, heightPx, dpi, printing) {}

// The context holds its own reference to its surface, so this works although a derived destructor
// has already dropped the surface.
CCairoDC::~CCairoDC() {
  if (m_last.desc) pango_font_description_free(m_last.desc);
  if (m_pango) g_object_unref(m_pango);
  if (m_cr) cairo_destroy(m_cr);
}

// Takes a reference of its own, so the caller still releases the one it holds, as the constructors
// below do. Meant to be called once per object, since it sets both handles outright.
void CCairoDC::Attach(cairo_t* cr) {
  m_cr = cairo_reference(cr);
  m_pango = pango_cairo_create_context(m_cr);
  // Glyphs stay where the font puts them: rounded positions would make a run's width depend on
  // the size in a jagged way.
  pango_context_set_round_glyph_positions(m_pango, FALSE);
  SetFontOptions(m_pango, true);
}

bool CCairoDC::IsOk() const {
  // Cairo errors stick: after one, further drawing on the context has no effect. The surface is
  // asked as well because it keeps a status of its own.
  return m_cr && cairo_status(m_cr) == CAIRO_STATUS_SUCCESS &&
         cairo_surface_status(cairo_get_target(m_cr)) == CAIRO_STATUS_SUCCESS;
}

// Call between cairo_save and cairo_restore: cairo_clip can just narrow the clip, and the restore
// is what widens it again. It also uses up the current path, so the figure to draw has to be
// emitted afterwards.
void CCairoDC::ApplyClip() const {
  const CDCState& s = State();
  if (!s.clipped) return;
  cairo_new_path(m_cr);
  cairo_rectangle(m_cr, s.clipMin.x, s.clipMin.y, s.clipMax.x - s.clipMin.x,
                  s.clipMax.y - s.clipMin.y);
  cairo_clip(m_cr);
}

void CCairoDC::SetSource(COLORREF colour) const {
  cairo_set_source_rgb(m_cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0,
                       GetBValue(colour) / 255.0);
}

void CCairoDC::SetBrushSource(const CBrush& brush) const {
  if (brush.GetStyle() == BS_HATCHED) {
    cairo_pattern_t* pattern = HatchPattern(brush.GetHatch(), brush.GetColor());
    // The context keeps its own reference to the pattern. Cairo ties the pattern to the user space
    // of this moment, so tiles are aligned to the device origin and not to the shape, and
    // adjoining fills match up.
    cairo_set_source(m_cr, pattern);
    cairo_pattern_destroy(pattern);
  } else {
    SetSource(brush.GetColor());
  }
}

void CCairoDC::RenderPath(const CGraphicsPath& path, const CBrush* fill, int32_t fillMode,
                          const CDeviceStroke* stroke, bool antialias) {
  if (!m_cr || path.IsEmpty()) return;
  cairo_save(m_cr);
  // The clip comes before EmitPath because it builds and consumes a path of its own.
  ApplyClip();
  cairo_set_antialias(m_cr, antialias ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
  EmitPath(m_cr, path);
  if (fill) {
    cairo_set_fill_rule(m_cr, fillMode == WINDING ? CAIRO_FILL_RULE_WINDING
                                                 : CAIRO_FILL_RULE_EVEN_ODD);
    // An opaque background shows between the hatch lines: the shape is first filled with the
    // background colour, keeping the path for the hatch fill that follows. In transparent mode the
    // gaps leave the page as it was.
    if (fill->GetStyle() == BS_HATCHED && State().bkMode == OPAQUE) {
      SetSource(State().bkColour);
      cairo_fill_preserve(m_cr);
    }
    SetBrushSource(*fill);
    cairo_fill(m_cr);
  }
  if (stroke) {
    SetSource(stroke->colour);
    // Width and dash lengths are in user units, so on a PDF or SVG page they shrink with the page
    // scale like the coordinates do.
    cairo_set_line_width(m_cr, stroke->width);
    cairo_set_line_cap(m_cr, stroke->cap == PS_ENDCAP_FLAT     ? CAIRO_LINE_CAP_BUTT
                            : stroke->cap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                              : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, stroke->join == PS_JOIN_MITER   ? CAIRO_LINE_JOIN_MITER
                             : stroke->join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                             : CAIRO_LINE_JOIN_ROUND);
    // A count of zero switches dashing off and gives a solid line.
    cairo_set_dash(m_cr, stroke->dashes.empty() ? nullptr : stroke->dashes.data(),
                   static_cast<int>(stroke->dashes.size()), 0);
    cairo_stroke(m_cr);
  }
  cairo_restore(m_cr);
}

// The reference points at m_last, so it holds until the next call with a different font. That call
// frees the old description, so callers must not keep it across another Resolve.
const CCairoDC::Resolved& CCairoDC::Resolve(const CDeviceFont& font) const {
  if (m_last.desc && SameRequest(m_last.request, font)) return m_last;
  if (m_last.desc) pango_font_description_free(m_last.desc);
  m_last = Resolved{};
  m_last.request = font;

  // The metrics in the context's user units, where the text is drawn. Asked under a scaled
  // matrix (a printer's or a PDF page's points over pixels at the device's resolution) Pango gives
  // them in device units instead: a 1200 dpi printer's text came out at 72/1200 of its size, its
  // alignment off by as much.
  pango_cairo_update_context(m_cr, m_pango);
  pango_context_set_matrix(m_pango, nullptr);
  PangoLanguage* latin = pango_language_from_string("en");
  const double defaultEm = GetDpi() / 6;  // 12 points
  // A height of zero asks for the default size: 96 dpi gives 96 / 6 = 16 pixels.
  double em = font.height > 0 ? font.height : defaultEm;
  if (font.height > 0 && font.cellHeight) {
    // A cell height: find the em whose ascent + descent is that height.
    const double reference = 100;
    // Font metrics grow in proportion to the em, so one probe at 100 is enough. For a requested
    // cell of 20 and a probe cell of 125, the em is 20 * 100 / 125 = 16.
    PangoFontDescription* probe = Describe(font, reference);
    PangoFontMetrics* pm = pango_context_get_metrics(m_pango, probe, latin);
    const double cell = (pango_font_metrics_get_ascent(pm) + pango_font_metrics_get_descent(pm)) /
                        static_cast<double>(PANGO_SCALE);
    pango_font_metrics_unref(pm);
    pango_font_description_free(probe);
    if (cell > 0) em = font.height * reference / cell;
  }
  m_last.desc = Describe(font, em);
  PangoFontMetrics* pm = pango_context_get_metrics(m_pango, m_last.desc, latin);
  const double ascent = pango_font_metrics_get_ascent(pm) / static_cast<double>(PANGO_SCALE);
  const double descent = pango_font_metrics_get_descent(pm) / static_cast<double>(PANGO_SCALE);
  const double average =
      pango_font_metrics_get_approximate_char_width(pm) / static_cast<double>(PANGO_SCALE);
  pango_font_metrics_unref(pm);
  // A requested average width is met by scaling horizontally: 6 asked for and 8 measured gives a
  // stretch of 0.75. Width zero keeps the font's own proportions, with a stretch of 1.
  if (font.width > 0 && average > 0) m_last.stretch = font.width / average;
  m_last.metrics.ascent = ascent;
  m_last.metrics.descent = descent;
  // The part of the cell beyond the em: ascent + descent of 20 with an em of 16 leaves 4.
  m_last.metrics.internalLeading = std::max(0.0, ascent + descent - em);
  m_last.metrics.externalLeading = 0;
  m_last.metrics.aveCharWidth = average * m_last.stretch;
  m_last.metrics.maxCharWidth = std::max(average, em) * m_last.stretch;
  // Puts the current Cairo matrix back into the Pango context, which was cleared above for the
  // metrics.
  pango_cairo_update_context(m_cr, m_pango);
  return m_last;
}

CDeviceFontMetrics CCairoDC::MeasureFont(const CDeviceFont& font) const {
  if (!m_cr) return {};
  return Resolve(font).metrics;
}

namespace {

// The caller releases the layout. Single paragraph mode keeps line breaks in the text from
// starting new lines, so the run has one baseline.
PangoLayout* MakeLayout(PangoContext* context, const PangoFontDescription* desc,
                        const CDeviceFont& font, std::wstring_view text) {
  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, desc);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  const std::string utf8 = platform::text::ToUtf8(text);
  pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
  if (font.underline || font.strikeOut) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (font.underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.strikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  return layout;
}

// Uses the logical extents and not the inked ones, so spaces count towards the width.
double LayoutWidth(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return logical.width / static_cast<double>(PANGO_SCALE);
}

}  // namespace

double CCairoDC::MeasureText(const CDeviceFont& font, std::wstring_view text) const {
  if (!m_cr || text.empty()) return 0;
  const Resolved& r = Resolve(font);
  pango_cairo_update_context(m_cr, m_pango);
  PangoLayout* layout = MakeLayout(m_pango, r.desc, font, text);
  const double width = LayoutWidth(layout) * r.stretch;
  g_object_unref(layout);
  return width;
}

// `origin` is the left end of the baseline in device pixels and `angle` is counter-clockwise in
// radians. A null `background` leaves the page showing behind the glyphs.
void CCairoDC::RenderText(const CDeviceFont& font, std::wstring_view text, PointF origin,
                          double angle, COLORREF colour, const COLORREF* background) {
  if (!m_cr || text.empty()) return;
  const Resolved& r = Resolve(font);
  const double stretch = r.stretch;
  const CDeviceFontMetrics metrics = r.metrics;
  PangoLayout* layout = MakeLayout(m_pango, r.desc, font, text);

  cairo_save(m_cr);
  ApplyClip();
  cairo_translate(m_cr, origin.x, origin.y);
  cairo_rotate(m_cr, -angle);  // device y grows downwards
  if (background) {
    pango_cairo_update_context(m_cr, m_pango);
    pango_layout_context_changed(layout);
    // The box is drawn before the stretch goes into the matrix, so the width is multiplied by it
    // here.
    const double width = LayoutWidth(layout) * stretch;
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, 0, -metrics.ascent, width, metrics.ascent + metrics.descent);
    SetSource(*background);
    cairo_fill(m_cr);
  }
  // Pango lays the run out in the turned but unstretched space, as the measure does; the
  // stretch comes after, so that it scales the glyphs and their advances alike. With the stretch
  // in the context's matrix the advances no longer follow the stretched shapes: narrow runs
  // spread apart and wide ones overlap themselves.
  SetFontOptions(m_pango, font.antialias);
  pango_cairo_update_context(m_cr, m_pango);
  pango_layout_context_changed(layout);
  cairo_scale(m_cr, stretch, 1);
  const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  cairo_new_path(m_cr);
  // Pango places a layout by its top left corner; moving up by the baseline puts the baseline on
  // the origin.
  cairo_move_to(m_cr, 0, -baseline);
  SetSource(colour);
  pango_cairo_show_layout(m_cr, layout);
  cairo_restore(m_cr);
  // The context is shared with measuring, which expects the antialiased options set by Attach.
  SetFontOptions(m_pango, true);
  g_object_unref(layout);
}

bool CCairoDC::OutlineText(const CDeviceFont& font, std::wstring_view text, PointF origin, double angle,
                           CGraphicsPath& path) {
  if (!m_cr) return false;
  if (text.empty()) return true;
  const Resolved& r = Resolve(font);
  PangoLayout* layout = MakeLayout(m_pango, r.desc, font, text);
  // The glyphs are laid out exactly as RenderText shows them, then taken as a path instead of
  // painted; Cairo flattens the path in the device space, where the points are handed out.
  cairo_matrix_t device;
  // Kept so that the path can be read back in device pixels: Cairo converts the points to whatever
  // user space is current at that time. Setting this matrix again before the copy leaves the
  // shift, turn and stretch in the coordinates.
  cairo_get_matrix(m_cr, &device);
  cairo_save(m_cr);
  cairo_new_path(m_cr);
  cairo_translate(m_cr, origin.x, origin.y);
  cairo_rotate(m_cr, -angle);
  SetFontOptions(m_pango, font.antialias);
  pango_cairo_update_context(m_cr, m_pango);
  pango_layout_context_changed(layout);
  cairo_scale(m_cr, r.stretch, 1);
  const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  cairo_move_to(m_cr, 0, -baseline);
  pango_cairo_layout_path(m_cr, layout);
  cairo_set_matrix(m_cr, &device);
  cairo_path_t* flat = cairo_copy_path_flat(m_cr);
  // The restore below does not bring back the path, so the glyph outlines are cleared by hand.
  cairo_new_path(m_cr);
  cairo_restore(m_cr);
  SetFontOptions(m_pango, true);
  g_object_unref(layout);
  if (flat == nullptr || flat->status != CAIRO_STATUS_SUCCESS) {
    if (flat) cairo_path_destroy(flat);
    return false;
  }
  // An entry is a header followed by its points, and header.length counts both: 2 for a move or
  // line, 1 for a close. Points are added to `path` just after a successful copy, so a failure
  // leaves it untouched.
  for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
    const cairo_path_data_t* d = &flat->data[i];
    switch (d->header.type) {
      case CAIRO_PATH_MOVE_TO: path.MoveTo({d[1].point.x, d[1].point.y}); break;
      case CAIRO_PATH_LINE_TO: path.LineTo({d[1].point.x, d[1].point.y}); break;
      case CAIRO_PATH_CLOSE_PATH: path.CloseFigure(); break;
      case CAIRO_PATH_CURVE_TO: path.LineTo({d[3].point.x, d[3].point.y}); break;  // not in a flat path
    }
  }
  cairo_path_destroy(flat);
  return true;
}

// ---------------------------------------------------------------- CImageDC

CImageDC::CImageDC(int32_t widthPx, int32_t heightPx, double dpi, COLORREF background)
    : CCairoDC(std::max(0, widthPx), std::max(0, heightPx), dpi, false),
      m_width(std::max(0, widthPx)),
      m_height(std::max(0, heightPx)),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_width, m_height)) {
  // Paints the background before the context is attached. The surface was created from m_width and
  // m_height, which works because the header declares them ahead of m_surface.
  cairo_t* cr = cairo_create(m_surface);
  cairo_set_source_rgb(cr, GetRValue(background) / 255.0, GetGValue(background) / 255.0,
                       GetBValue(background) / 255.0);
  cairo_paint(cr);
  Attach(cr);
  cairo_destroy(cr);
}

CImageDC::~CImageDC() { cairo_surface_destroy(m_surface); }

COLORREF CImageDC::GetPixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height ||
      cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS)
    return 0xFFFFFFFFu;
  // Completes pending drawing before the memory is read. A pixel is a 32-bit word with an unused
  // top byte: 0x112233 yields RGB(0x11, 0x22, 0x33).
  cairo_surface_flush(m_surface);
  const unsigned char* data = cairo_image_surface_get_data(m_surface);
  const int stride = cairo_image_surface_get_stride(m_surface);
  const uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
  return RGB(static_cast<uint8_t>((px >> 16) & 0xFF), static_cast<uint8_t>((px >> 8) & 0xFF),
             static_cast<uint8_t>(px & 0xFF));
}

bool CImageDC::WritePng(const std::filesystem::path& path) const {
  if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) return false;
  cairo_surface_flush(m_surface);
  return cairo_surface_write_to_png(m_surface, path.string().c_str()) == CAIRO_STATUS_SUCCESS;
}

// ---------------------------------------------------------------- files

CCairoFileDC::CCairoFileDC(cairo_surface_t* surface, double widthPx, double heightPx, double dpi,
                           bool printing)
    : CCairoDC(widthPx, heightPx, dpi, printing), m_surface(surface) {
  cairo_t* cr = cairo_create(m_surface);
  // PDF and SVG surfaces measure in points, 72 to the inch, so one pixel is 0.75 units at 96 dpi
  // and 0.12 at 600. GetDpi already has the fallback for a resolution that is not positive.
  const double points = 72.0 / GetDpi();
  cairo_scale(cr, points, points);
  Attach(cr);
  cairo_destroy(cr);
}

CCairoFileDC::~CCairoFileDC() {
  Finish();
  cairo_surface_destroy(m_surface);
}

void CCairoFileDC::NewPage() {
  if (!m_finished) cairo_show_page(GetCairo());
}

// Repeated calls just report the surface's status again. Once finished, the surface takes no more
// drawing.
bool CCairoFileDC::Finish() {
  if (!m_finished) {
    cairo_surface_finish(m_surface);
    m_finished = true;
  }
  return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
}

// The page size is converted to points: 816 pixels at 96 dpi are 612 points. The fallback to 96 is
// repeated here because these arguments are evaluated before the base class has stored its
// resolution.
CPdfDC::CPdfDC(const std::filesystem::path& path, double widthPx, double heightPx, double dpi,
               bool printing)
    : CCairoFileDC(cairo_pdf_surface_create(path.string().c_str(),
                                            widthPx * 72.0 / (dpi > 0 ? dpi : 96),
                                            heightPx * 72.0 / (dpi > 0 ? dpi : 96)),
                   widthPx, heightPx, dpi, printing) {}

CSvgDC::CSvgDC(const std::filesystem::path& path, double widthPx, double heightPx, double dpi)
    : CCairoFileDC(cairo_svg_surface_create(path.string().c_str(),
                                            widthPx * 72.0 / (dpi > 0 ? dpi : 96),
                                            heightPx * 72.0 / (dpi > 0 ? dpi : 96)),
                   widthPx, heightPx, dpi, false) {}

}  // namespace dw::platform::device
