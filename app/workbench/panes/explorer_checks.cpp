// The explorer's checks: the span re-check, the section and margin re-check, the positions of
// the objects along a route, and the overlay and message that the first failed check gives.
#include <cfloat>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/workbench/panes/explorer_model.h"
#include "app/workbench/panes/pane_strings.h"
#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/pipe_section.h"
#include "records/kinds/record_classes.h"
#include "records/kinds/span.h"

namespace dw::panes {

namespace {

// Only the cover comparison uses this tolerance; the length and margin tests compare the doubles
// directly.
constexpr double kTolerance = 1e-5;

// Changes one bit of the stored status and keeps the others, so each check can run alone. With
// status 0x24, switching 0x4 off leaves 0x20.
void SetBit(CPipeObject* record, int32_t bit, bool on) {
  const int32_t status = record->GetStatus();
  record->SetStatus(on ? (status | bit) : (status & ~bit));
}

// One set bit out of the mask is enough to select a row. The two message columns exist because the
// same bit is worded differently for a span and for other kinds.
struct OverlayRow {
  int32_t bits;
  int32_t overlay;
  uint32_t spanMessage;
  uint32_t otherMessage;
};
// By precedence: the first row whose bit is set decides.
constexpr OverlayRow kOverlayRows[] = {
    {0x2, 1, IDS_SPAN_LENGTH_ZERO, IDS_DISTANCE_EXCEEDS},
    {0x1, 2, IDS_INVALID_SPAN_NUMBER, IDS_INVALID_SPAN_NUMBER},
    {0x4, 2, IDS_MARGIN_BELOW, IDS_MARGIN_BELOW},
    {0x20, 3, IDS_SECTION_MISSING, IDS_SECTION_MISSING},
    {0x8 | 0x10 | 0x80 | 0x100, 4, IDS_COVER_BELOW, IDS_COVER_BELOW},
};

}  // namespace

// Only one problem is reported at a time. A span with status 0x6 has both 0x2 and 0x4 set; the 0x2
// row comes first, so it gets overlay 1 and IDS_SPAN_LENGTH_ZERO, and the margin shows only once
// 0x2 is cleared.
StatusOverlay OverlayOfStatus(int32_t status, int32_t kind) {
  for (const OverlayRow& row : kOverlayRows) {
    if ((status & row.bits) != 0) return {row.overlay, kind == kKindSpan ? row.spanMessage : row.otherMessage};
  }
  return {};
}

// Recomputes the length bit, the four cover bits and, through CheckSpanMargin, bits 0x4 and 0x20.
// Bit 0x1 is not written here. A span whose route is not in the store keeps its whole status as it
// was.
void CProjectExplorerModel::CheckSpanStatus(doc::CHxDoc& document, CSpan* span) {
  if (span == nullptr) return;
  const CRoute* route = document.GetObjectManager()->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  if (route == nullptr) return;
  // The re-check takes any positive length: a span shorter than the insertion's 1e-5 passes.
  SetBit(span, 0x2, !(span->GetSubAttributeDouble(L"splength", 0.0) > 0.0));
  const double minimum = span->GetSubAttributeDouble(L"spmincover", 0.0);
  // Each cover has its own bit, so the status records which of them failed, although all four
  // share one overlay row.
  static constexpr struct {
    const wchar_t* key;
    int32_t bit;
  } kCovers[] = {{L"upcovernew", 0x8}, {L"lowcovernew", 0x10}, {L"upcoverold", 0x80}, {L"lowcoverold", 0x100}};
  for (const auto& cover : kCovers) {
    SetBit(span, cover.bit, zun_compare_double(minimum, span->GetSubAttributeDouble(cover.key, 0.0), kTolerance) < 0);
  }
  CheckSpanMargin(document, route, span);
}

// Picks the margin that the section demands for this route and span, then compares it with the
// span's own. A null route is accepted and counts like an rtattrib of 0.
void CProjectExplorerModel::CheckSpanMargin(doc::CHxDoc& document, const CRoute* route, CSpan* span) {
  CPipeSection* section = nullptr;
  int32_t kind = -1;
  const bool found = document.Catalogues().FindSectionRecord(span->GetSubAttribute(L"spsecrecname"), nullptr, &section, &kind);
  // A non-zero secrecfixflg makes a missing section an error: 0x20 is set, and 0x4 is cleared
  // because there is no section to take a margin from. With the flag at 0 a missing section is no
  // error, and both bits are cleared.
  if (span->GetSubAttributeInt(L"secrecfixflg", 0) != 0) {
    if (!found) {
      SetBit(span, 0x20, true);
      SetBit(span, 0x4, false);
      return;
    }
    SetBit(span, 0x20, false);
  } else {
    SetBit(span, 0x20, false);
    SetBit(span, 0x4, false);
    if (!found) return;
  }
  static constexpr const wchar_t* kPrefixes[] = {L"pe", L"ob", L"cb", L"ub", L"eg"};  // kinds 7 to 11
  // DBL_MIN is the smallest positive normal double. For a kind outside 7 to 11 it stays the
  // requirement, so a margin of 0 sets 0x4 while an ordinary positive margin passes.
  double required = DBL_MIN;
  if (kind >= 7 && kind <= 11 && section != nullptr) {
    const bool existing = route != nullptr && route->GetSubAttributeInt(L"rtattrib", 0) != 0;
    const bool manning = span->GetSubAttributeInt(L"spcvtype", 0) != 0;
    // The prefix table is indexed by kind - 7, which the range test above keeps within bounds.
    // Kind 8 with rtattrib 0 and a non-zero spcvtype gives "obnewmarginmng".
    const std::wstring key = std::wstring(kPrefixes[kind - 7]) + (existing ? L"old" : L"new") + L"margin" +
                             (manning ? L"mng" : L"ktr");
    required = section->GetSubAttributeDouble(key, 0.0);
  }
  // The comparison is strict, so a margin equal to the required one passes.
  SetBit(span, 0x4, required > span->GetSubAttributeDouble(L"spmargin", 0.0));
}

// Brings an item's overlay, and the status text if the item is selected, in line with its record.
// With recheck the status bits are computed first; without it the stored ones are shown. The
// item's kind decides the casts below, so the record must be the one the item stands for.
void CProjectExplorerModel::RefreshItemStatus(TreeItem item, CPipeObject* record, doc::CHxDoc& document,
                                              bool recheck) {
  if (item == kNoItem || record == nullptr) return;
  const int32_t kind = m_tree.GetItemKind(item);
  if (recheck) {
    switch (kind) {
      case kKindSpan:
        CheckSpanStatus(document, static_cast<CSpan*>(record));
        break;
      case kKindIntPos: {
        int32_t routeId = 0;
        // Only the route id is wanted here; the position check for a crossing takes it, while the
        // other kinds pass 0.
        document.Network().ResolveIntPosSpan(static_cast<CIntPos*>(record), &routeId, nullptr, nullptr);
        document.Network().CheckPositionOnRoute(kind, record, record->GetSubAttributeInt(L"ipspannum", 0), nullptr, routeId);
        break;
      }
      case kKindLateral:
        document.Network().CheckPositionOnRoute(kind, record, record->GetSubAttributeInt(L"laspannum", 0), nullptr, 0);
        // The position check does not cover the section, so a lateral's 0x20 bit is set here from
        // the catalogue lookup.
        SetBit(record, 0x20,
               !document.Catalogues().FindSectionRecord(record->GetSubAttribute(L"lasecrecname"), nullptr, nullptr, nullptr));
        break;
      case kKindGlChange:
        document.Network().CheckPositionOnRoute(kind, record, record->GetSubAttributeInt(L"glspannum", 0), nullptr, 0);
        break;
      default:
        break;
    }
  }
  ITreeControl& tree = Control();
  // Read only after the checks, which change the status on the record itself.
  const int32_t status = record->GetStatus();
  const bool selected = tree.GetSelectedItem() == item;
  if (status == 0) {
    tree.SetItemOverlay(item, 0);
    // The status text belongs to the selected item, so clearing another item's overlay must not
    // wipe it.
    if (selected) m_host.SetStatusText(std::wstring());
    return;
  }
  const StatusOverlay overlay = OverlayOfStatus(status, kind);
  if (overlay.overlay == 0) return;
  // The overlay has to be set before ShowStatusOfSelected runs, because that method reads it back
  // from the tree to choose the text.
  tree.SetItemOverlay(item, overlay.overlay);
  if (selected) ShowStatusOfSelected(item, kind, record);
}

// Works from the overlay on the item, not from the record's status. An overlay outside 1 to 4
// leaves the text empty, which clears the status line.
void CProjectExplorerModel::ShowStatusOfSelected(TreeItem item, int32_t kind, CPipeObject* record) {
  const int32_t overlay = Control().GetItemOverlay(item);
  std::wstring text;
  switch (overlay) {
    case 1: text = LoadPaneString(kind == kKindSpan ? IDS_SPAN_LENGTH_ZERO : IDS_DISTANCE_EXCEEDS); break;
    case 2: text = LoadPaneString(kind == kKindSpan ? IDS_MARGIN_BELOW : IDS_INVALID_SPAN_NUMBER); break;
    case 3: text = LoadPaneString(IDS_SECTION_MISSING); break;
    case 4:
      // Only this message needs the record, for its minimum cover; without one the current status
      // text stays.
      if (record == nullptr) return;
      text = FormatPaneString(IDS_COVER_BELOW, {FormatW(L"%g", record->GetSubAttributeDouble(L"spmincover", 0.0))});
      break;
    default: break;
  }
  m_host.SetStatusText(text);
}

}  // namespace dw::panes
