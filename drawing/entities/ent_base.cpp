/*
 * Holds the pen state of a drawing entity and works out from it the colours, widths, line type
 * names and dash lengths used for output. CProfilePenTable reads the store's pen records once, and
 * ApplyPen then copies the view values into an entity and shares one immutable output object.
 * Explicit colour, line type and width take precedence over the view values, and Copy turns the
 * source's effective values into explicit ones. Dash patterns come from a common table until an
 * entity replaces a row, after which it points to a table of its own or an equal one made recently
 * on the same thread.
 */
#include "drawing/entities/ent_base.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "base/text/format.h"
#include "keeper/store/object_manager.h"

DW_IMPLEMENT_DYNAMIC(CProfileEntBase, dw::CObject)

const int16_t CProfileEntBase::HPGL_LINETYPE_DEF[kLineTypes][kStrokes] = {
    {0, 0, 0, 0, 0, 0, 0},
    {50, -15, 0, 0, 0, 0, 0},
    {20, -10, 0, 0, 0, 0, 0},
    {80, -10, 6, -10, 0, 0, 0},
    {80, -10, 6, -10, 6, -10, 0},
};

namespace {

constexpr dw::COLORREF kPalette[16] = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF,
                                       0x00FFFF, 0xFFFFFF, 0x800000, 0x008000, 0x808000, 0x000080,
                                       0x800080, 0x008080, 0x808080, 0xC0C0C0};
constexpr int kWidths[9] = {1, 2, 3, 4, 5, 7, 10, 14, 20};

// HPGL_LINETYPE_DEF widened to int, row after row: the pattern cursors' table.
const int* DefaultStrokes() {
  static const auto flat = [] {
    std::array<int, CProfileEntBase::kLineTypes * CProfileEntBase::kStrokes> t{};
    for (size_t i = 0; i < t.size(); ++i)
      t[i] = CProfileEntBase::HPGL_LINETYPE_DEF[i / CProfileEntBase::kStrokes][i % CProfileEntBase::kStrokes];
    return t;
  }();
  return flat.data();
}

// Line types count from 1 and rows from 0, so type 4 is row 3; a type outside 1 to 5 falls back to
// row 0, the solid line.
int RowOf(int lineType) { return lineType >= 1 && lineType <= CProfileEntBase::kLineTypes ? lineType - 1 : 0; }

// An attribute of the pen record with its default, replaced when outside [low, high].
int PenValue(const CPipeObject& pen, const wchar_t* key, int32_t absent, int low, int high, int replacement) {
  // The default goes through the range test too: a missing dplwidth reads as 0, lies below 1 and
  // becomes 1.
  const int32_t v = pen.GetSubAttributeInt(key, absent);
  return v < low || v > high ? replacement : v;
}

}  // namespace

const std::shared_ptr<const CProfilePenOutput>& CProfilePenOutput::Default() {
  static const std::shared_ptr<const CProfilePenOutput> defaults = std::make_shared<const CProfilePenOutput>();
  return defaults;
}

CProfilePenOutput& CProfileEntBase::EditOutput() {
  // A shared value is never changed in place: the others drawn with the pen keep theirs.
  auto own = std::make_shared<CProfilePenOutput>(*m_output);
  // The reference stays valid after the move below, since only ownership passes to m_output and
  // the object stays where it is.
  CProfilePenOutput& edit = *own;
  m_output = std::move(own);
  return edit;
}

const int* CProfileEntBase::ViewStrokes() const { return m_viewStroke ? m_viewStroke->data() : DefaultStrokes(); }

CProfileEntBase::CProfileEntBase(uint32_t parentId) {
  // Init clears the parent id, colour, line type and pen type, so the constructors store their
  // arguments only after it.
  Init();
  m_parentId = parentId;
}

CProfileEntBase::CProfileEntBase(int colour, int lineType, uint32_t parentId) {
  Init();
  m_parentId = parentId;
  m_dplcolorView = colour;
  m_dpltypeView = lineType;
}

CProfileEntBase::CProfileEntBase(DrawPenType penType, uint32_t parentId) {
  Init();
  m_parentId = parentId;
  m_dpdtype = penType;
}

CProfileEntBase::CProfileEntBase(const CProfileEntBase& other) : dw::CObject() {
  Init();
  CProfileEntBase::Copy(&other);
  m_viewStroke = other.m_viewStroke;
  // Copy took over the source's cursors, but a new entity starts its pattern afresh: effective
  // line type 4 puts both cursors at index 21. Copy also leaves the strokes alone, hence the line
  // above.
  m_fragment = m_fragmentView = RowOf(GetLineType()) * kStrokes;
}

dw::COLORREF CProfileEntBase::PaletteColour(int viewColour) {
  // Colours 1 to 16 map to entries 0 to 15; 0 and below count as 1, while anything above 16 gives
  // 0, not the last entry.
  const int index = std::max(viewColour - 1, 0);
  return index > 15 ? 0 : kPalette[index];
}

int CProfileEntBase::WidthOfClass(int widthClass) {
  const int index = std::max(widthClass - 1, 0);
  return index > 8 ? 1 : kWidths[index];
}

int CProfileEntBase::GetLineTypePen() const {
  // View types 2 to 5 become the GDI styles 1 to 4, PS_DASH to PS_DASHDOTDOT; everything else is
  // PS_SOLID.
  return m_dpltypeView >= 2 && m_dpltypeView <= 5 ? m_dpltypeView - 1 : 0;
}

const wchar_t* CProfileEntBase::GetLineTypeDxf() const {
  switch (m_output->ltypeDxf) {
    case 2: return L"DASHED";
    case 3: return L"DOT";
    case 4: return L"DASHDOT";
    case 5: return L"DIVIDE";
    default: return L"CONTINUOUS";
  }
}

std::wstring CProfileEntBase::GetPenBuff() const { return dw::FormatW(L"PU;SP%d;\n", m_dpdpen); }

dw::CRect CProfileEntBase::GetScaledRect() const {
  auto t = [this](double v) { return static_cast<int32_t>(std::trunc(v * m_dcScale)); };
  return dw::CRect(t(m_left), t(m_top), t(m_right), t(m_bottom));
}

// Moves the cursor one stroke on and returns that stroke, or 0 for a solid row. The cursor must
// already lie within 0 to 34, because it is used as an index before any bound is tested.
int CProfileEntBase::CycleCursor(int& cursor, int restart, int row, const int* table) const {
  const int first = row * kStrokes;
  if (restart != 0 || table[cursor] == 0) {
    cursor = first;
    return table[cursor];
  }
  ++cursor;
  // In the default row 3 the cursor runs 21, 22, 23, 24, meets the 0 at 25 and returns to 21. The
  // bound is tested first so that the table is not read past its end.
  if (cursor >= kLineTypes * kStrokes || table[cursor] == 0) cursor = first;
  return table[cursor];
}

int CProfileEntBase::getLineFragment(int restart) {
  return CycleCursor(m_fragment, restart, RowOf(m_dpltypeView), DefaultStrokes());
}

int CProfileEntBase::getLineFragmentView(int restart) {
  return CycleCursor(m_fragmentView, restart, RowOf(m_dpltypeView), ViewStrokes());
}

int CProfileEntBase::GetPattern(unsigned* out) const {
  int count = 0;
  switch (m_dpltypeView) {
    case 2: case 3: count = 2; break;
    case 4: count = 4; break;
    case 5: count = 6; break;
    default: return 0;
  }
  // Gaps lose their sign, so the default type 4 yields 80, 10, 6, 10 and the caller must alternate
  // drawing and skipping. The out array needs room for six values, and is left untouched for a
  // solid line.
  for (int i = 0; i < count; ++i) out[i] = static_cast<unsigned>(std::abs(ViewStrokes()[(m_dpltypeView - 1) * kStrokes + i]));
  return count;
}

void CProfileEntBase::SetViewLtypeStroke(int lineType, int count, const int* strokes) {
  if (lineType < 1 || lineType > 4 || count > kStrokes || count <= 0 || strokes == nullptr) return;
  if (std::all_of(strokes, strokes + count, [](int v) { return v == 0; })) return;
  StrokeTable table;
  // Starting from the strokes in force keeps rows that this entity changed earlier.
  std::copy(ViewStrokes(), ViewStrokes() + table.size(), table.begin());
  // lineType is used directly as the row, so 3 changes line type 4 and the solid row 0 is out of
  // reach. Strokes beyond count stay: 30, -5 set over 80, -10, 6, -10 leaves 30, -5, 6, -10.
  std::copy(strokes, strokes + count, table.begin() + lineType * kStrokes);
  // The entities of a page set the same few patterns over and over (a scale's ticks, a band's
  // lines): the last tables made on this thread are shared when equal.
  constexpr size_t kSlots = 8;
  thread_local std::shared_ptr<const StrokeTable> recent[kSlots];
  thread_local size_t next = 0;
  for (const auto& held : recent) {
    if (held && *held == table) {
      m_viewStroke = held;
      return;
    }
  }
  m_viewStroke = std::make_shared<const StrokeTable>(table);
  // The slots are overwritten in turn; a table pushed out lives on as long as an entity still
  // holds it.
  recent[next] = m_viewStroke;
  next = (next + 1) % kSlots;
}

int CProfileEntBase::ScaledPattern(int* out, int minimumAsOne) const {
  unsigned raw[kStrokes] = {};
  const int count = GetPattern(raw);
  for (int i = 0; i < count; ++i) {
    // With scale 0.5 and minimumAsOne 0, the default type 4 gives 4, 1, 1, 1: 80 becomes 4, while
    // 10 and 6 truncate to 0 and are raised to 1.
    const int v = static_cast<int>(std::trunc(raw[i] * m_dcScale / 10.0));
    out[i] = v <= minimumAsOne ? 1 : v;
  }
  return count;
}

CProfilePenTable::CProfilePenTable(const CObjectManager* store) {
  dw::IdList ids;
  // Without a store or a pen list the table stays empty, so Find returns null and ApplyPen changes
  // nothing.
  if (store == nullptr || !store->GetDrawpendatIdList(ids)) return;
  for (int32_t id : ids) {
    const CDrawpendat* pen = store->GetDrawpendatObjectOriginal(id);
    if (pen == nullptr) continue;
    const DrawPenType type = pen->GetSubAttributeInt(L"dpdtype", 0);
    if (Find(type) != nullptr) continue;  // the first of a type stands
    CProfilePenValues v;
    CProfilePenOutput out;
    v.dpdpen = PenValue(*pen, L"dpdpen", 0, 0, 8, 1);
    v.ltypeView = PenValue(*pen, L"dpltype", 1, 1, 5, 1);
    v.colorView = PenValue(*pen, L"dplcolor", 1, 1, 16, 1);
    v.widthView = PenValue(*pen, L"dplwidth", 0, 1, 9, 1);
    out.ltypeDxf = PenValue(*pen, L"dpltypedxf", 0, 1, 5, 1);
    // An absent or out-of-range colour becomes 256, which DXF reads as BYLAYER.
    out.colorDxf = PenValue(*pen, L"dplcolordxf", 0, 1, 256, 256);
    out.layerDxf = pen->GetSubAttribute(L"dplayerdxf");
    out.ltypeSfc = PenValue(*pen, L"dpltypesfc", 0, 1, 15, 1);
    out.colorSfc = PenValue(*pen, L"dplcolorsfc", 0, 1, 16, 1);
    out.widthSfc = PenValue(*pen, L"dplwidthsfc", 0, 1, 9, 1);
    out.layerSfc = pen->GetSubAttribute(L"dplayersfc");
    out.ltypeP21 = PenValue(*pen, L"dpltypep21", 0, 1, 15, 1);
    out.colorP21 = PenValue(*pen, L"dplcolorp21", 0, 1, 16, 1);
    out.widthP21 = PenValue(*pen, L"dplwidthp21", 0, 1, 9, 1);
    out.layerP21 = pen->GetSubAttribute(L"dplayerp21");
    v.output = std::make_shared<const CProfilePenOutput>(std::move(out));
    m_pens.emplace_back(type, std::move(v));
  }
}

const CProfilePenValues* CProfilePenTable::Find(DrawPenType type) const {
  // The pointer returned leads into m_pens, so it must not outlive the table; nothing is added
  // once the constructor is done.
  for (const auto& [penType, values] : m_pens)
    if (penType == type) return &values;
  return nullptr;
}

bool CProfileEntBase::ApplyPen(const CProfilePenTable& pens) {
  const CProfilePenValues* pen = pens.Find(m_dpdtype);
  if (pen == nullptr) return false;
  // Explicit overrides are not cleared, so an entity with a set colour keeps showing it whatever
  // the pen says.
  m_dpdpen = pen->dpdpen;
  m_dpltypeView = pen->ltypeView;
  m_dplcolorView = pen->colorView;
  m_dplwidthView = pen->widthView;
  m_output = pen->output;
  return true;
}

bool CProfileEntBase::IsEqual(const CProfileEntBase* other) const {
  if (other == nullptr) return false;
  const CProfileEntBase& o = *other;
  // Effective and view values must both match, but whether a value was set explicitly does not
  // count. Comparing the output pointers first spares the layer name comparison for entities
  // sharing a pen.
  return GetColorref() == o.GetColorref() && GetLineType() == o.GetLineType() &&
         GetLineWidth() == o.GetLineWidth() && m_dcScale == o.m_dcScale && m_dpdtype == o.m_dpdtype &&
         m_dpdpen == o.m_dpdpen && m_dpltypeView == o.m_dpltypeView && m_dplcolorView == o.m_dplcolorView &&
         m_dplwidthView == o.m_dplwidthView &&
         (m_output == o.m_output || *m_output == *o.m_output);
}

void CProfileEntBase::CopyPenAttributesFrom(const CProfileEntBase& o) {
  m_dpdpen = o.m_dpdpen;
  m_dpltypeView = o.m_dpltypeView;
  m_dplcolorView = o.m_dplcolorView;
  m_dplwidthView = o.m_dplwidthView;
  // Only the pointer is copied; a later setter on either entity goes through EditOutput and leaves
  // the other unchanged.
  m_output = o.m_output;
}

void CProfileEntBase::Copy(const CProfileEntBase* other) {
  if (other == nullptr || other == this) return;
  const CProfileEntBase& o = *other;
  m_parentId = o.m_parentId;
  // The getters resolve the source's overrides, and the flags below fix the results here, so a
  // later ApplyPen no longer alters this entity's effective colour, line type or width.
  m_colour = o.GetColorref();
  m_lineType = o.GetLineType();
  m_lineWidth = o.GetLineWidth();
  m_colourSet = m_lineTypeSet = m_lineWidthSet = true;
  m_top = o.m_top, m_bottom = o.m_bottom, m_left = o.m_left, m_right = o.m_right;
  m_dcScale = o.m_dcScale;
  m_fragment = o.m_fragment;
  m_fragmentView = o.m_fragmentView;
  m_dpdtype = o.m_dpdtype;
  CopyPenAttributesFrom(o);
}

void CProfileEntBase::Init() {
  m_top = m_bottom = m_left = m_right = 0;
  m_parentId = 0;
  m_colour = 0, m_lineType = 1, m_lineWidth = 1;
  m_colourSet = m_lineTypeSet = m_lineWidthSet = false;
  m_dcScale = 1.0;
  m_viewStroke.reset();
  m_fragment = m_fragmentView = 0;
  m_dpdtype = 0;
  m_dpdpen = 1;
  m_dpltypeView = m_dplcolorView = m_dplwidthView = 1;
  m_output = CProfilePenOutput::Default();
}

bool CProfileEntBase::drawDC(dw::CDC*, const dw::CRect&, bool, bool) { return false; }

// The handle counter is left as it was, so the base uses up no handle.
int CProfileEntBase::DxfOut(CDxfFile&, uint32_t&, bool, bool, int) { return 0; }
