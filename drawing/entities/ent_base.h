#pragma once
// CProfileEntBase: what every entity of a drawing page shares: the pen it is drawn with and that
// pen's attributes for the screen and for each output format (DXF, SFC, P21), explicit screen
// overrides, the bounding rectangle in page units (top >= bottom: y grows upward), the DC scale
// (page units to logical units of the screen) and the dash patterns.
//
// Dash patterns: HPGL_LINETYPE_DEF holds one row per line type 1 to 5, positive values draw,
// negative values are gaps, 0 ends the row; lengths are tenths of a page unit. The screen's
// patterns of an entity are that table until SetViewLtypeStroke changes them; only then does the
// entity get a table of its own (copies share it until one of them changes it again).
//
// Pen attributes: the view ones are held by each entity; the output ones (DXF, SFC, P21 line
// types, colours, widths and layer names) are immutable values shared by all the entities drawn
// with one pen (CProfilePenTable hands out one per pen type); a setter gives the entity its own
// changed copy. A page's thousands of entities thus hold one pointer instead of three names. The fragment cursors walk a row cyclically
// and, as the old pointers did, index the whole table: a cursor left in another row moves on in
// that row until it meets its 0.
//
// Kinds by GetType: 0 base, polyline and rectangle; 1 line; 2 text; 3 arc. Entities are owned by
// whoever holds them (the page's array, an arc's or a text's pieces).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/app/runtime_class.h"
#include "drawing/entities/ent_pos.h"
#include "platform/device/dc_fwd.h"
#include "platform/device/gdi_objects.h"
#include "platform/device/gdi_types.h"

class CObjectManager;
class CDxfFile;
class CHpglFile;
struct HpglPlotState;
namespace dw::platform::device {
class CGraphicsPath;
}

// A pen type of the drawing format ("dpdtype" of a pen record).
using DrawPenType = int32_t;

// A pen's attributes for the output formats, out-of-range values replaced.
struct CProfilePenOutput {
  int ltypeDxf = 1, colorDxf = 256;
  std::wstring layerDxf;
  int ltypeSfc = 1, colorSfc = 1, widthSfc = 1;
  std::wstring layerSfc;
  int ltypeP21 = 1, colorP21 = 1, widthP21 = 1;
  std::wstring layerP21;

  bool operator==(const CProfilePenOutput&) const = default;
  // The defaults, shared by every entity whose output attributes were never set.
  static const std::shared_ptr<const CProfilePenOutput>& Default();
};

// One pen record's attributes as an entity takes them, out-of-range values replaced.
struct CProfilePenValues {
  int dpdpen = 1;
  int ltypeView = 1, colorView = 1, widthView = 1;
  std::shared_ptr<const CProfilePenOutput> output = CProfilePenOutput::Default();
};

// The first pen record of each pen type in the store's list, read once for all the entities of
// a page instead of once an entity.
class CProfilePenTable {
 public:
  explicit CProfilePenTable(const CObjectManager* store);
  // The pen of the type, or null when the store lists none of it (or no pens at all).
  const CProfilePenValues* Find(DrawPenType type) const;

 private:
  std::vector<std::pair<DrawPenType, CProfilePenValues>> m_pens;
};

class CProfileEntBase : public dw::CObject {
  DW_DECLARE_DYNAMIC(CProfileEntBase)

 public:
  static constexpr int kLineTypes = 5;
  static constexpr int kStrokes = 7;
  static const int16_t HPGL_LINETYPE_DEF[kLineTypes][kStrokes];

  ~CProfileEntBase() override = default;

  // ---- the virtual interface
  // Pen attributes equal (see the .cpp); parent id, rectangle, cursors and strokes not compared.
  virtual bool IsEqual(const CProfileEntBase* other) const;
  // Takes over the other's pen attributes; its effective colour, line type and width become
  // this entity's explicit ones, so a copy keeps its source's look.
  virtual void Copy(const CProfileEntBase* other);
  virtual void Init();
  virtual int GetType() const { return 0; }
  virtual int UpdateRect() { return 0; }
  // Draws the entity at its DC scale (screen rendering); false only when a pen can't be made or
  // a polyline has no vertex.
  virtual bool drawDC(dw::CDC* dc, const dw::CRect& clip, bool smooth, bool clipTest);
  // Writes the entity's DXF records, taking handles from `handle`; 1, or 0 for the base.
  virtual int DxfOut(CDxfFile& file, uint32_t& handle, bool colourByLayer, bool ltypeByLayer, int version);
  // The plot and exchange outputs (drawing/writers/). HpglOut writes the entity into a plot of
  // `unit` plotter units per page unit placed by the plot rectangle, carrying the plot state
  // from entity to entity; SfcOut and P21Out hand it to the SXF writer layer as features of the
  // layer and font numbers given, skipping lines shorter than tol1; BfoOut hands it to the BFO
  // writer layer as elements of the layer and page given. Each returns 1, or 0 when the entity
  // could not be written (the base writes nothing and returns 0).
  virtual int HpglOut(CHpglFile& file, int unit, const dw::CRect& rect, dw::CDC* dc, HpglPlotState& state);
  virtual int SfcOut(int layer, int font, double tol1, double tol2);
  virtual int P21Out(int layer, int font, double tol1, double tol2);
  virtual int BfoOut(void* handle, int layer, int page);
  // Loads the attributes of the first pen record of this entity's pen type (out-of-range values
  // replaced); false, and nothing changed, when the store lists no pens or none of the type.
  bool SetDpdinfo(const CObjectManager* store) { return ApplyPen(CProfilePenTable(store)); }
  // The same from pens read once (CProfilePenTable), for many entities of one store.
  virtual bool ApplyPen(const CProfilePenTable& pens);
  void Move(const CProfileEntPos& d) { Move(d.GetX(), d.GetY()); }
  virtual void Move(double dx, double dy) = 0;

  // ---- identity and overrides
  uint32_t GetParentId() const { return m_parentId; }
  void SetParentId(uint32_t id) { m_parentId = id; }
  void SetColorref(dw::COLORREF colour) { m_colour = colour, m_colourSet = true; }
  void SetLineType(int type) { m_lineType = type, m_lineTypeSet = true; }
  void SetLineWidth(int width) { m_lineWidth = width, m_lineWidthSet = true; }
  // Effective values: the explicit one once set, else the view attribute's.
  dw::COLORREF GetColorref() const { return m_colourSet ? m_colour : GetColorRefView(); }
  int GetLineType() const { return m_lineTypeSet ? m_lineType : m_dpltypeView; }
  int GetLineWidth() const { return m_lineWidthSet ? m_lineWidth : GetLineWidthView(); }
  // View values, ignoring the explicit ones.
  dw::COLORREF GetColorRefView() const { return PaletteColour(m_dplcolorView); }
  int GetLineWidthView() const { return WidthOfClass(m_dplwidthView); }
  int GetLineTypePen() const;            // GDI pen style of the view line type
  const wchar_t* GetLineTypeDxf() const;  // DXF name of the DXF line type
  std::wstring GetPenBuff() const;        // "PU;SP%d;\n"
  static dw::COLORREF PaletteColour(int viewColour);
  static int WidthOfClass(int widthClass);

  // ---- rectangle and scale
  double GetRectTop() const { return m_top; }
  double GetRectBottom() const { return m_bottom; }
  double GetRectLeft() const { return m_left; }
  double GetRectRight() const { return m_right; }
  void SetRectTop(double v) { m_top = v; }
  void SetRectBottom(double v) { m_bottom = v; }
  void SetRectLeft(double v) { m_left = v; }
  void SetRectRight(double v) { m_right = v; }
  double GetDcScale() const { return m_dcScale; }
  void SetDcScale(double scale) { m_dcScale = scale; }
  // The rectangle times the DC scale, truncated toward zero (top is the larger y).
  dw::CRect GetScaledRect() const;

  // ---- dash patterns
  int getLineFragment(int restart);
  int getLineFragmentView(int restart);
  // Absolute values of the view pattern of the view line type: 2 for types 2 and 3, 4 for 4, 6
  // for 5, none otherwise. Returns the count.
  int GetPattern(unsigned* out) const;
  // Replaces the first `count` strokes of line type lineType + 1; refused unless 1 <= lineType <= 4,
  // count <= 7 and one of the values is non-zero.
  void SetViewLtypeStroke(int lineType, int count, const int* strokes);
  int GetLineFragment() const { return m_fragment; }  // flat index into HPGL_LINETYPE_DEF
  void SetLineFragment(int index) { m_fragment = index; }
  int GetLineFragmentView() const { return m_fragmentView; }
  void SetLineFragmentView(int index) { m_fragmentView = index; }

  // ---- pen attributes
  DrawPenType GetDpdtype() const { return m_dpdtype; }
  void SetDpdtype(DrawPenType type) { m_dpdtype = type; }
  int GetDpdpen() const { return m_dpdpen; }
  void SetDpdpen(int pen) { m_dpdpen = pen; }
  int GetDpltypeView() const { return m_dpltypeView; }
  void SetDpltypeView(int v) { m_dpltypeView = v; }
  int GetDplcolorView() const { return m_dplcolorView; }
  void SetDplcolorView(int v) { m_dplcolorView = v; }
  int GetDplwidthView() const { return m_dplwidthView; }
  void SetDplwidthView(int v) { m_dplwidthView = v; }
  int GetDpltypedxf() const { return m_output->ltypeDxf; }
  void SetDpltypedxf(int v) { EditOutput().ltypeDxf = v; }
  int GetDplcolordxf() const { return m_output->colorDxf; }
  void SetDplcolordxf(int v) { EditOutput().colorDxf = v; }
  const std::wstring& GetDplayerdxf() const { return m_output->layerDxf; }
  void SetDplayerdxf(const std::wstring& v) { EditOutput().layerDxf = v; }
  int GetDpltypesfc() const { return m_output->ltypeSfc; }
  void SetDpltypesfc(int v) { EditOutput().ltypeSfc = v; }
  int GetDplcolorsfc() const { return m_output->colorSfc; }
  void SetDplcolorsfc(int v) { EditOutput().colorSfc = v; }
  int GetDplwidthsfc() const { return m_output->widthSfc; }
  void SetDplwidthsfc(int v) { EditOutput().widthSfc = v; }
  const std::wstring& GetDplayersfc() const { return m_output->layerSfc; }
  void SetDplayersfc(const std::wstring& v) { EditOutput().layerSfc = v; }
  int GetDpltypep21() const { return m_output->ltypeP21; }
  void SetDpltypep21(int v) { EditOutput().ltypeP21 = v; }
  int GetDplcolorp21() const { return m_output->colorP21; }
  void SetDplcolorp21(int v) { EditOutput().colorP21 = v; }
  int GetDplwidthp21() const { return m_output->widthP21; }
  void SetDplwidthp21(int v) { EditOutput().widthP21 = v; }
  const std::wstring& GetDplayerp21() const { return m_output->layerP21; }
  void SetDplayerp21(const std::wstring& v) { EditOutput().layerP21 = v; }

  // Copies the pen number and every view and output attribute (not the pen type, not the
  // explicit overrides) from another entity: what the pieces of an exploded arc carry.
  void CopyPenAttributesFrom(const CProfileEntBase& other);

  // ---- screen helpers (ent_render.cpp)
  // A geometric solid pen of the view width in the effective colour, round ends and joins.
  bool CreateViewPen(dw::CPen* pen) const;
  // Strokes the device's closed path bracket with the view width, flat ends, mitred joins.
  void DrawPathOutline(dw::CDC& dc, const dw::COLORREF& colour) const;
  // Draws the smoothed path with the view width in the effective colour (nothing when empty).
  void DrawPathOutline(dw::CDC& dc, const dw::platform::device::CGraphicsPath& path) const;

 protected:
  explicit CProfileEntBase(uint32_t parentId = 0);
  CProfileEntBase(int colour, int lineType, uint32_t parentId);
  CProfileEntBase(DrawPenType penType, uint32_t parentId);
  CProfileEntBase(const CProfileEntBase& other);
  CProfileEntBase& operator=(const CProfileEntBase&) = delete;

  // Clip test of drawDC: true when the scaled rectangle misses the clip box. Lines widen a
  // box of zero height or width by one unit so that they are not taken as empty.
  bool OutsideClip(const dw::CRect& clip, bool widen) const;
  // The view pattern scaled to logical units: trunc(v * scale / 10), at least 1.
  int ScaledPattern(int* out, int minimumAsOne) const;

 private:
  int CycleCursor(int& cursor, int restart, int row, const int* table) const;
  // The output attributes, made this entity's own first when they are shared.
  CProfilePenOutput& EditOutput();
  // The screen's dash patterns, row by row (HPGL_LINETYPE_DEF's values unless changed).
  const int* ViewStrokes() const;

  using StrokeTable = std::array<int, kLineTypes * kStrokes>;

  uint32_t m_parentId = 0;
  dw::COLORREF m_colour = 0;
  int m_lineType = 1;
  int m_lineWidth = 1;
  bool m_colourSet = false;
  bool m_lineTypeSet = false;
  bool m_lineWidthSet = false;
  double m_top = 0, m_bottom = 0, m_left = 0, m_right = 0;
  double m_dcScale = 1.0;
  int m_fragment = 0;
  std::shared_ptr<const StrokeTable> m_viewStroke;  // null: HPGL_LINETYPE_DEF
  int m_fragmentView = 0;
  DrawPenType m_dpdtype = 0;
  int m_dpdpen = 1;
  int m_dpltypeView = 1;
  int m_dplcolorView = 1;
  int m_dplwidthView = 1;
  std::shared_ptr<const CProfilePenOutput> m_output = CProfilePenOutput::Default();
};
