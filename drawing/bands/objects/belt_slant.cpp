// The pipe-size band and the gradient band: one text per run of spans between the manholes that
// bound the run.
#include <algorithm>
#include <cmath>

#include "base/numeric/compare.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/objects/belt_describe.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace {

// A manhole where routes begin, end or meet and that is not a code-zero manhole: runs stop there.
bool SlantOrdinaryNode(const CBeltItem& item) { return item.subkind == 0 && !item.codeZero; }

bool SlantCarriesValue(const CBeltItem& item) { return (item.validity & CBeltItem::kValidValue) != 0; }

}  // namespace

// ---- pipe size

bool CBeltSectRec::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBeltLengBase::Load(rows) || !m_settings || m_settings->Drawformdat == nullptr) return false;
  CBeltDat& s = *m_settings;
  m_ordinaryNodes = true;
  s.MidMholeVLineFlg.DrawFlg = true;
  s.GcVLineFlg.DrawFlg = false;
  s.KdVLineFlg.DrawFlg = false;
  m_drawMask = m_groupMask = kNodes;
  m_centreTexts = true;
  m_keepEmptyValues = true;
  m_mergeEqualValues = true;
  m_textsAtRowEnd = false;
  m_dimension = true;
  m_dimensionPlacement = s.dbddtdir == 1 ? 0 : 1;
  m_pendingWidth = kBeltUnsetLow;
  return m_sections.Load(s);
}

bool CBeltSectRec::CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next,
                                   int32_t nodeId, int role, Items& items) {
  // The base appends to items, which may already hold others, so the old size marks where this
  // manhole's own items begin for the row-line step below.
  const size_t first = items.size();
  if (!CBeltLengBase::CollectNodeItem(x, before, after, next, nodeId, role, items)) return false;
  BeltCodeZeroRowLines(*this, items, first);
  return true;
}

// The text stored here is a section record name, not what is printed: MergeSameValues compares
// these names and DrawPosition loads the section row by them. Returning 2 leaves an item that is
// no manhole or has no span without a name.
int CBeltSectRec::MakeLengthText(double, double, double, const Items&, int32_t kind, CBeltItem& item,
                                 std::vector<std::wstring>& texts, std::vector<std::wstring>&) {
  if (kind != CBeltItem::KIND_NODE) return 2;
  if (item.span == nullptr) return 2;
  if (m_sections.AnySlot()) {
    std::wstring name = item.span->GetSubAttribute(L"spsecrecname");
    const std::wstring sub = item.span->GetSubAttribute(L"spsecrecnamesub");
    // The sub name replaces the main one when the setting asks for it and the span has one; an
    // empty sub name falls back to the main name.
    if (m_sections.subName == 1 && !sub.empty()) name = sub;
    texts = {name};
  }
  return 1;
}

// Walks the manholes in order with head as the item that opened the current run. With names A, A,
// B and an end at x = 0, 30, 50 and 90, the item at 30 is silenced, head is stretched to 50 when B
// is met, and B opens its own run.
bool CBeltSectRec::MergeSameValues(Positions&, Positions& nodePositions, Positions&, Positions&) {
  CBeltItem* head = nullptr;
  int merged = 0;
  for (const auto& position : nodePositions) {
    if (position->items.empty()) continue;
    CBeltItem* item = position->items.front();
    if (item->role == CBeltItem::ROLE_END) {
      if (head != nullptr && merged > 0) head->SetEnd(position->x, m_centreTexts);
      break;
    }
    const std::wstring text = item->texts.empty() ? std::wstring() : item->texts.front();
    if (head == nullptr) {
      head = item;
      continue;
    }
    const std::wstring headText = head->texts.empty() ? std::wstring() : head->texts.front();
    // An ordinary manhole closes the run even between equal names, so the same size is written
    // again on its far side.
    if (text == headText && !SlantOrdinaryNode(*item)) {
      item->noText = true;
      item->rowLine = false;
      ++merged;
      continue;
    }
    if (merged > 0) head->SetEnd(item->x, m_centreTexts);
    merged = 0;
    head = item;
  }
  return true;
}

// DrawPosition places a size in several pieces but parks the width of the whole in m_pendingWidth.
// The first call takes it and resets the mark, so later pieces leave width as it was passed in.
// One entity is moved to out and the rest of texts is dropped.
bool CBeltSectRec::StackTexts(EntArray& texts, double& width, EntArray& out, bool) {
  if (texts.empty()) return false;
  if (m_pendingWidth != kBeltUnsetLow) {
    width = m_pendingWidth;
    m_pendingWidth = kBeltUnsetLow;
  }
  if (auto* text = dynamic_cast<CProfileEntText*>(texts.front().get())) m_previousTextX = text->GetInsPosX();
  out.push_back(std::move(texts.front()));
  texts.clear();
  return true;
}

int CBeltSectRec::DrawPosition(double, double x, double, const Items& items, EntArray& out) {
  if (!m_settings || m_page == nullptr) return 0;
  if (items.empty()) return 1;
  CBeltItem& item = *items.front();
  // The manhole line comes before the noText test, so a manhole inside a merged run still goes
  // through this call, with rowLine already cleared by MergeSameValues.
  if (DrawNodeVLine(1, x, false, true, item.rowLine, item.gapLine, out) == 0) return 0;
  if (item.noText) return 1;
  const CBeltDat& s = *m_settings;
  const CProfileFontDat& font = s.DataFontDat;
  const double h = font.GetDftsize();
  const bool vertical = s.dbddtdir == 1;
  // An end item opens no run, so its end is marked unset and the centring below is skipped.
  const double end = item.role == CBeltItem::ROLE_END ? kBeltUnsetHigh : item.endX;
  double textWidth = kBeltUnsetLow, margin = kBeltUnsetLow;
  if (vertical && !item.texts.empty()) textWidth = h, margin = 1;
  if (DrawDimension(x, end, textWidth, margin, {}, item.rowLine, false, false, true, false, false, out) == 0) return 0;
  // A span without a section yet (a web not designed) has no size to show.
  if (item.texts.empty() || item.texts.front().empty()) return 1;
  CBeltSectionRow row;
  if (!BeltLoadSectionRow(*m_page, s, item.texts.front(), m_value1.GetPrefix(), m_value1.GetSuffix(), row)) return 0;
  const double total = row.Width(m_sections.slots);
  double centre = x;
  // Half the distance to the end, taken in the drawing direction: x = 100 and end = 160 give 130
  // when m_direction is 1.
  if (end != kBeltUnsetLow && end != kBeltUnsetHigh) centre = x + std::fabs(end - x) / 2 * m_direction;
  // Vertical text takes up its height along the band, not its length, so h stands in for total as
  // the extent.
  centre = CalcTextPos(m_previousTextX, m_previousTextWidth, centre, vertical ? h : total);
  double runX = centre - total / 2, runY = 0, columnX = 0;
  const double textY = GetTextPos().GetY() - h / 2;
  if (!vertical) {
    m_previousTextWidth = m_pendingWidth = total;
  } else {
    columnX = centre + h / 2 + 0.5;
    // Vertical runs start dbddtbdist above the origin, or finish dbddtbdist short of dbddathi, or
    // are centred on the text position and then shifted by dbddtbdist.
    if (font.GetDfthpos() == 0) runY = m_origin.GetY() + s.dbddtbdist;
    else if (font.GetDfthpos() == 2) runY = m_origin.GetY() + s.dbddathi - total - s.dbddtbdist;
    else runY = GetTextPos().GetY() - total / 2 + s.dbddtbdist;
    m_previousTextWidth = m_pendingWidth = h;
  }
  const double raise = font.GetDftvtr() == 0 ? 0.2 : 0;
  // Writes one piece centred in its own width, then moves the run on by that width. From runX =
  // 120, widths 8 and 12 are centred at 124 and 134. The order of the calls is therefore the order
  // on the drawing.
  auto piece = [&](const std::wstring& text, double width) -> bool {
    EntArray texts, seconds;
    if (CreateValueTexts(kNodes, {text}, {}, 0, s.dbddathi, vertical ? 90 : 0, texts, seconds, 6, 8) == 0) return false;
    for (auto& entity : texts)
      if (auto* t = dynamic_cast<CProfileEntText*>(entity.get()))
        vertical ? t->SetInsPos(columnX, runY + width / 2) : t->SetInsPos(runX + width / 2, textY);
    double placed = 0;
    if (!texts.empty() && !PlaceTexts(items, x, texts, placed, out, false)) return false;
    (vertical ? runY : runX) += width;
    return true;
  };
  if (!row.front.empty() && !piece(row.front, row.frontWidth)) return 0;
  for (int32_t slot : m_sections.slots) {
    if (slot == 1) {
      if (!row.markFile.empty()) {
        if (vertical) BeltDrawMarkFigure(*m_page, s, row.markFile, columnX - raise, runY, 90, out);
        else BeltDrawMarkFigure(*m_page, s, row.markFile, runX, textY + raise, 0, out);
        (vertical ? runY : runX) += row.PieceWidth(1);
      }
    } else if (slot == 2 || slot == 3) {
      if (!piece(slot == 2 ? row.planeText : row.markText, row.PieceWidth(slot))) return 0;
    }
  }
  if (!row.after.empty() && !piece(row.after, row.afterWidth)) return 0;
  return 1;
}

// ---- gradient

bool CBeltSlant::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBeltLengBase::Load(rows) || !m_settings) return false;
  CBeltDat& s = *m_settings;
  m_ordinaryNodes = true;
  s.MidMholeVLineFlg.DrawFlg = true;
  s.GcVLineFlg.DrawFlg = false;
  s.KdVLineFlg.DrawFlg = false;
  m_drawMask = m_groupMask = kNodes;
  m_centreTexts = true;
  m_mergeEqualValues = true;
  m_textsAtRowEnd = false;
  m_dimension = true;
  m_dimensionPlacement = s.dbddtdir == 1 ? 0 : 1;
  if (!m_slant.Load(s)) return false;
  // Read after m_slant.Load, which fills pressureFlag. MergeSameValues uses the result to choose
  // between no text and a blank one.
  m_keepEmptyValues = m_slant.pressureFlag == 1;
  return true;
}

bool CBeltSlant::CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next,
                                 int32_t nodeId, int role, Items& items) {
  // The pipe-size band's collection: code-zero manholes keep their text and row line.
  const size_t first = items.size();
  if (!CBeltLengBase::CollectNodeItem(x, before, after, next, nodeId, role, items)) return false;
  BeltCodeZeroRowLines(*this, items, first);
  return true;
}

// Stores the number or the pressure wording in the item and leaves the text vectors alone, because
// MergeSameValues still needs the raw values for its lowest, highest and mean.
int CBeltSlant::MakeLengthText(double, double, double, const Items&, int32_t kind, CBeltItem& item,
                               std::vector<std::wstring>&, std::vector<std::wstring>&) {
  if (item.noText || kind != CBeltItem::KIND_NODE || item.span == nullptr) return 2;
  if (m_store == nullptr || !m_settings) return 0;
  const std::wstring sub = item.span->GetSubAttribute(L"spsecrecnamesub");
  const bool useSub = m_slant.subName == 1 && !sub.empty();
  double value = 0;
  bool pressure = false;
  if (!BeltSpanSlope(m_store, RouteCache(), *item.span, m_slant, sub, useSub, value, pressure)) return 0;
  item.validity &= static_cast<uint8_t>(~CBeltItem::kValidValue);
  item.extra = false;
  if (pressure) {
    item.note = m_slant.pressureText;
    item.extra = true;
  } else {
    item.value = value;
    item.validity |= CBeltItem::kValidValue;
  }
  return 1;
}

bool CBeltSlant::MergeSameValues(Positions&, Positions& nodePositions, Positions&, Positions&) {
  auto setText = [&](CBeltItem& item, std::wstring text) {
    if (text.empty()) {
      if (!m_keepEmptyValues) {
        item.texts.clear();
        return;
      }
      text = L" ";
    }
    item.texts = {text};
  };
  CBeltItem* head = nullptr;
  int merged = 0;
  // Modes 0 and 4 join neighbours by their printed text, not by the raw number: if 2.04 and 1.96
  // both print as 2.0, they form one run.
  if (m_slant.mode == 0 || m_slant.mode == 4) {
    auto textOf = [&](const CBeltItem& item) {
      if (SlantCarriesValue(item)) return m_value1.FormatDrawValue(item.value, true);
      return item.extra ? item.note : std::wstring();
    };
    std::wstring headText;
    for (const auto& position : nodePositions) {
      if (position->items.empty()) continue;
      CBeltItem* item = position->items.front();
      if (item->role == CBeltItem::ROLE_END) {
        if (head != nullptr && merged > 0) head->SetEnd(item->x, m_centreTexts);
        break;
      }
      const std::wstring text = textOf(*item);
      if (head != nullptr && text == headText && !SlantOrdinaryNode(*item)) {
        item->noText = true, item->rowLine = false;
        ++merged;
        continue;
      }
      if (head != nullptr && merged > 0) head->SetEnd(item->x, m_centreTexts);
      merged = 0;
      head = item, headText = text;
      setText(*item, text);
    }
    return true;
  }
  // Modes 1 to 3: runs between ordinary manholes.
  double lowest = 0, highest = 0, sumLength = 0, sumProduct = 0;
  bool any = false;
  // Feeds one span into the running figures. The any flag tells whether lowest and highest hold
  // something yet, so the first slope replaces the leftovers of the previous run. A span without
  // splength weighs 0 in the mean but still counts for the range.
  auto add = [&](const CBeltItem& item) {
    if (!SlantCarriesValue(item) || item.span == nullptr) return;
    const double length = item.span->GetSubAttributeDouble(L"splength", 0);
    lowest = any ? std::min(lowest, item.value) : item.value;
    highest = any ? std::max(highest, item.value) : item.value;
    sumLength += length, sumProduct += length * item.value;
    any = true;
  };
  // Ends the run at the given x and writes the text on its head. Mode 2 weights by length: 100 at
  // slope 2 and 50 at slope 5 give 450 / 150 = 3. A total length near zero leaves the text empty,
  // which setText then clears or blanks.
  auto close = [&](double at) {
    if (head == nullptr) return;
    if (merged > 0) head->SetEnd(at, m_centreTexts);
    std::wstring text;
    if (SlantCarriesValue(*head)) {
      if (any) {
        if (m_slant.mode == 1) text = m_value1.FormatDrawValue(lowest, true);
        else if (m_slant.mode == 2 && !zun_is_zero(sumLength, 1e-12)) text = m_value1.FormatDrawValue(sumProduct / sumLength, true);
        else if (m_slant.mode == 3) text = BeltSlopeRangeText(m_value1, lowest, highest, m_slant.separator, true);
      }
    } else if (head->extra) {
      text = m_slant.pressureText;
    }
    setText(*head, text);
  };
  auto start = [&](CBeltItem* item) {
    head = item, merged = 0, any = false, sumLength = sumProduct = 0;
    add(*item);
  };
  for (const auto& position : nodePositions) {
    if (position->items.empty()) continue;
    CBeltItem* item = position->items.front();
    if (item->role == CBeltItem::ROLE_END) {
      close(item->x);
      head = nullptr;
      break;
    }
    if (head == nullptr) {
      start(item);
      continue;
    }
    // The close must come before the start, because start replaces head and resets the sums that
    // close reads.
    if (SlantOrdinaryNode(*item)) {
      close(item->x);
      start(item);
      continue;
    }
    if (SlantCarriesValue(*item) && item->span == nullptr) continue;
    item->noText = true, item->rowLine = false;
    ++merged;
    add(*item);
  }
  // An end item sets head to null, so this applies to a row that holds none.
  if (head != nullptr) close(head->endX);
  return true;
}

namespace {

template <class Band>
std::unique_ptr<CBelt> MakeSlantBelt(int, CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format,
                                     const CDrawbeltdat* band) {
  return std::make_unique<Band>(store, page, format, band);
}

// Constructed at program start-up for the effect of their constructors: each pairs a band number
// with the factory that builds its class, and nothing here refers to the objects by name.
const dw::drawing::CBeltRegistration kBeltSectRecRegistration(3, &MakeSlantBelt<CBeltSectRec>);
const dw::drawing::CBeltRegistration kBeltSlantRegistration(4, &MakeSlantBelt<CBeltSlant>);

}  // namespace
