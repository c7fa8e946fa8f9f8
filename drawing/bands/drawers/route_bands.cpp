// Bands of a text per run of spans: route numbers (type 2, framed by the route's attribute),
// pipe types (type 27, by the section key), pipe sizes (type 3, by the section-record name, ending
// at every node that is not inside a route) and span information (type 48, a macro template
// resolved per span).
#include <cmath>
#include <cstdint>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/band_drawers.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

namespace dw::drawing {

// Turns the manager's bool into 1 or 0. The id is passed on as unsigned, so -1 would arrive as
// 4294967295.
int GetSpanInfoMacro(const CProfileDrawPage& page, int32_t spanId, const std::wstring& templ, std::wstring& text) {
  return XRCMacroManager::get_spaninfomacro(page.GetStore(), templ, static_cast<uint32_t>(spanId), text) ? 1 : 0;
}

namespace {

// Neighbouring spans with one route number form a group. Start remembers where it begins, and
// Close draws its text and frame once its end is known, either at the next different number or at
// the row's end.
class CRouteNumBeltRun : public CBeltRun {
 public:
  CRouteNumBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, bool codeZero)
      : CBeltRun(page, band, index, offset), m_codeZero(codeZero) {
    m_penTypes = {28, 14, 40, 10, 11, 12};
    m_revised = false;
  }

 protected:
  bool Prepare() override {
    m_bySubnum = KindOption() != 0;
    // Option 0 gives routenum and mode 1, option 1 gives subnum and mode 2. The mode matters only
    // to the line settings of the code-zero variant.
    m_mode = KindOption() + 1;
    if (m_codeZero) {
      int sum = 0;
      m_zero = OwnCodeZeroSettings(sum);
    }
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    const CObjectManager& store = *Store();
    const CRoute* route = store.GetRouteObjectOriginal(span.routeId);
    if (route == nullptr) return false;
    const std::wstring text = route->GetSubAttribute(m_bySubnum ? L"subnum" : L"routenum");
    int upperType = 0;
    if (!UpperNodeType(span, upperType)) return false;
    bool startGap = IM(), groupLine = M();
    if (m_codeZero) {
      int lowerType = 0;
      // Both nodes must exist before the line settings are asked for; a missing one fails the
      // band.
      if (store.GetNodeObjectOriginal(span.upperNode) == nullptr ||
          store.GetNodeObjectOriginal(span.lowerNode) == nullptr ||
          !CProfileDrawPage::GetMholeType(&store, span.lowerNode, &lowerType))
        return false;
      CProfileDrawPage::VLineSpanOut out;
      // m_text must still hold the number of the group before this span, so this call comes ahead
      // of Start, which overwrites it.
      Page().GetVLineDrawSetting(span.id, row.firstSpan, row.lastSpan, span.upperNode, upperType, span.lowerNode,
                                 lowerType, m_text, route->GetSubAttribute(L"subnum"), M(), IM(), m_zero, m_mode, out);
      // The upper results apply at once to this span's start. The lower gap is kept, and since
      // each span replaces it, EndRow sees the last span's value.
      startGap = out.upperGap, groupLine = out.upperLine, m_endGap = out.lowerGap;
    }
    if (!ChangePointsForLines(span)) return false;
    if (startGap) InterItemLine(row, span.x, 14);
    if (span.first) {
      Start(route, text, span.x, groupLine);
      if (IG() && Page().is_zerogl()) InterItemLine(row, span.x, 40);
    } else if (text != m_text) {
      // A later route with the same number goes on in the group: its own type and attribute
      // are not looked at.
      if (!Close(row, span.x)) return false;
      // Start has to follow Close, which still reads the old group's text, start, type and
      // attribute.
      Start(route, text, span.x, groupLine);
    }
    Page().DrawInteritemVLineGL(Settings(), span.x, row.base, Scale(), row.dir, Pen(10), Pen(11), 40, IG(), false);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (m_codeZero ? m_endGap : IM()) InterItemLine(row, span.endX, 14);
    return Close(row, span.endX);
  }

 private:
  // Takes everything Close needs from the route that opens the group, including whether its line
  // is drawn.
  void Start(const CRoute* route, const std::wstring& text, double x, bool line) {
    m_text = text, m_start = x, m_line = line;
    m_routeType = route->GetSubAttributeInt(L"rttype", 0);
    m_attribute = route->GetSubAttributeInt(L"rtattrib", 0);
  }

  bool Close(BeltRow& row, double end) {
    const double width = Page().GetRouteNumDrawWid(&Settings(), m_text);
    // The middle is only the wished centre: a group from 100 to 180 asks for 140, and the text
    // goes where Place answers. Placed is told that centre only after the drawing succeeded.
    const double centre = Place(row, (m_start + end) / 2, width);
    // Attribute 0 takes pen type 10, 1 takes 11, and any other value 12.
    const DrawPenType frame = m_attribute == 0 ? 10 : m_attribute == 1 ? 11 : 12;
    if (!Page().DrawRouteNum(&Settings(), m_start, end, row.base, centre, 0, m_text, m_routeType, Pen(28), 28,
                             m_codeZero ? m_line : M(), Pen(14), 14, Pen(frame), frame))
      return false;
    Placed(row, centre, width);
    return true;
  }

  bool m_codeZero;
  bool m_bySubnum = false;
  int m_mode = 1;
  CProfileDrawPage::VLineCodeZero m_zero;
  std::wstring m_text;
  double m_start = 0;
  bool m_line = false, m_endGap = false;
  int m_routeType = 0, m_attribute = 0;
};

// Decides what ends a group: Section compares section keys, SectRec compares record names and also
// breaks at nodes of type 0, SpanInfo compares the resolved texts.
enum class GroupKind { Section, SectRec, SpanInfo };

// One drawer for three bands that differ in how a span's text and key are found and how Close
// writes them. A group stays open while the key repeats, and its text is written in the middle of
// its whole length.
class CGroupTextBeltRun : public CBeltRun {
 public:
  // The pipe-size band reads the figures of its rows (it fails without them) though it prints
  // no number.
  CGroupTextBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, GroupKind kind)
      : CBeltRun(page, band, index, offset, kind == GroupKind::SectRec ? L"dfphfig" : nullptr,
                 kind == GroupKind::SectRec ? L"dfphmode" : nullptr),
        m_kind(kind) {
    m_revised = false;
  }

 protected:
  bool Prepare() override {
    // With flag 1, RecordName prefers spsecrecnamesub and falls back to spsecrecname where that is
    // empty.
    m_sub = BandInt(L"dbdflg9") == 1;
    return true;
  }

  bool BeginRow(BeltRow&) override {
    // Clearing m_open keeps a row whose first spans are passed over from continuing the group of
    // the row before.
    m_skippedLast = false, m_open = false;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    std::wstring text, key;
    // Starts at 1 so that the break at type 0 nodes below can never fire for the kinds that do not
    // look the type up.
    int nodeType = 1;
    if (m_kind == GroupKind::SectRec && !UpperNodeType(span, nodeType)) return false;
    if (!ChangePointsForLines(span)) return false;
    if (m_kind == GroupKind::Section && !SectionOf(span, text, key)) {
      // A span whose section cannot be found is passed over: the group goes on across it, and
      // as the row's last span it leaves the group unwritten.
      m_skippedLast = span.last;
      return true;
    }
    if (m_kind == GroupKind::SectRec) text = key = RecordName(*span.record);
    if (m_kind == GroupKind::SpanInfo) {
      // A template that cannot be resolved gives an empty text, grouped with its neighbours'.
      GetSpanInfoMacro(Page(), span.id, Settings().dbdftext1, text);
      key = text;
    }
    if (IM()) InterItemLine(row, span.x, 14);
    // The second test covers a row whose first span was passed over: its group begins at the first
    // span with a section. For sizes A, A, B two texts result, or three when a type 0 node parts
    // the two A spans.
    if (span.first || !m_open) {
      Start(text, key, span.x);
    } else if (key != m_key || nodeType == 0) {
      if (!Close(row, span.x)) return false;
      Start(text, key, span.x);
    }
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    // Leaves out the line at the row's end as well as the group's text.
    if (m_skippedLast) return true;
    if (IM()) InterItemLine(row, span.endX, 14);
    return !m_open || Close(row, span.endX);
  }

 private:
  std::wstring RecordName(const CSpan& span) const {
    const std::wstring sub = span.GetSubAttribute(L"spsecrecnamesub");
    return m_sub && !sub.empty() ? sub : span.GetSubAttribute(L"spsecrecname");
  }

  // The section of the span's record, found through the record's section key.
  bool SectionOf(const BeltSpan& span, std::wstring& name, std::wstring& key) const {
    const CObjectManager& store = *Store();
    std::wstring element;
    CPipeSection* record = nullptr;
    // The lookup goes from record name to record, from the record's key to a section id, and from
    // there to the section. A failure at any step returns false, and the caller then drops
    // whatever is already in key.
    if (store.GetSectRecId(RecordName(*span.record), element, &record) == 0 || record == nullptr) return false;
    // The element tells which attribute holds the key; every element not named here is read
    // through egsectionkey.
    const wchar_t* keyName = element == L"pipe"   ? L"pesectionkey"
                             : element == L"cbox" ? L"cbsectionkey"
                             : element == L"obox" ? L"obsectionkey"
                             : element == L"ubox" ? L"ubsectionkey"
                                                  : L"egsectionkey";
    key = record->GetSubAttribute(keyName);
    // Id 0 means that no section has this key.
    const int32_t sectionId = store.GetSectionId(key);
    const CSection* section = sectionId != 0 ? store.GetSectionObjectOriginal(sectionId) : nullptr;
    if (section == nullptr) return false;
    name = section->GetSubAttribute(L"sename");
    return true;
  }

  void Start(const std::wstring& text, const std::wstring& key, double x) {
    m_text = text, m_key = key, m_start = x, m_open = true;
  }

  bool Close(BeltRow& row, double end) {
    // Only this kind gets the prefix and suffix. For SpanInfo, dbdftext1 is the template itself,
    // so adding it would print the raw template before the text.
    if (m_kind == GroupKind::Section) return MidText(row, m_start, end, Settings().dbdftext1 + m_text + Settings().dbdatext1, M());
    if (m_kind == GroupKind::SpanInfo) return MidText(row, m_start, end, m_text, M());
    // Pipe size: the lines first, then the section-record text in its own layout.
    const CBeltDat& band = Settings();
    const double middle = (m_start + end) / 2;
    if (!Page().DrawMholeMidOne(&band, m_start, end, row.base, middle, m_text, 0, 28, M(), M(), Pen(14), 14))
      return false;
    const double width = Page().GetSecRecDrawWid(&band, band.DataFontDat, m_text);
    const double centre = Place(row, middle, width);
    // Lowers the text by half its size from the middle of the data area: base 100, height 20 and
    // size 4 give 108. The same y is used when dbddtdir turns the text by 90 degrees.
    const double y = row.base + band.dbddathi / 2 - band.DataFontDat.GetDftsize() / 2;
    // A record that cannot be resolved fails the band.
    if (!Page().DrawSecRecTextBelt(&band, centre, y, 0, m_text, band.DataFontDat, band.dbddtdir != 0 ? 90 : 0, Pen(28),
                                   28))
      return false;
    Placed(row, centre, width);
    return true;
  }

  GroupKind m_kind;
  bool m_sub = false, m_open = false, m_skippedLast = false;
  // The key decides where a group ends and the text is what gets written. They differ only for
  // Section, where two keys with the same sename make two groups.
  std::wstring m_text, m_key;
  double m_start = 0;
};

// The kind is a template argument because the table below holds plain function pointers, which
// cannot carry a value.
template <GroupKind Kind>
int DrawGroupBand(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CGroupTextBeltRun drawer(page, band, index, offset, Kind);
  return drawer.Run() ? 1 : 0;
}

int DrawBeltRouteNum(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CRouteNumBeltRun drawer(page, band, index, offset, false);
  return drawer.Run() ? 1 : 0;
}

// Same drawer as above with code zero on: line settings then come from GetVLineDrawSetting instead
// of the band's own flags.
int DrawBeltRouteNum2(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CRouteNumBeltRun drawer(page, band, index, offset, true);
  return drawer.Run() ? 1 : 0;
}

// Type 2 is entered in both tables, and the table alone decides between the plain and the
// code-zero variant.
const CBeltRegistration kRouteRegistrations[] = {
    {BeltTable::First, 2, &DrawBeltRouteNum},
    {BeltTable::Second, 2, &DrawBeltRouteNum2},
    {BeltTable::First, 27, &DrawGroupBand<GroupKind::Section>},
    {BeltTable::First, 3, &DrawGroupBand<GroupKind::SectRec>},
    {BeltTable::First, 48, &DrawGroupBand<GroupKind::SpanInfo>},
};

}  // namespace
}  // namespace dw::drawing
