// The band object base: settings and pens, row geometry, item collection, grouping into
// positions, position texts and the merge of equal values, and the output sequence. The output
// of one position (texts, lines, frames, dimension line) is in belt_output.cpp.
#include "drawing/bands/objects/belt.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "base/numeric/compare.h"
#include "drawing/bands/belt_pass_cache.h"
#include "drawing/drawing_module.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

namespace {

// Builds one band of a profile page row by row and hands its entities over only when the whole
// band has succeeded. Draw loads pens and settings once; then SetLayout fixes a row's origin,
// direction and rounding, and DrawLayout collects items span by span. GroupItems turns their
// distances into page x and gathers them into positions, after which texts are made, equal values
// merged and the output written. These steps share members that the next row overwrites, so their
// order matters. Items belong to m_items; positions and partners only point at them.
constexpr double kBeltEps = 1e-5;

// Text of blanks alone comes back empty, because the first loop runs up to the end and leaves a
// equal to b. IsCodeZeroMhole relies on this to treat a blank code like a missing one, and " 0 "
// like "0".
std::wstring BeltTrimmed(const std::wstring& text) {
  size_t a = 0, b = text.size();
  while (a < b && std::iswspace(text[a])) ++a;
  while (b > a && std::iswspace(text[b - 1])) --b;
  return text.substr(a, b - a);
}

// Rank for items at the same distance: a ground change comes before an interval that starts or
// ends there.
int BeltKindOrder(int32_t kind) {
  return kind == CBeltItem::KIND_NODE ? 0 : kind == CBeltItem::KIND_GLCHANGE ? 1 : 2;
}

}  // namespace

CBelt::CBelt(CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format, const CDrawbeltdat* band)
    : m_store(store), m_page(page), m_settings(std::make_unique<CBeltDat>()) {
  // The table stands in the order of the PEN_ indexes and must change with them. Only types are
  // set here; the pen numbers stay unresolved until LoadPens asks the page.
  static constexpr DrawPenType kPenTypes[PEN_COUNT] = {28, 14, 40, 40, 5, 6, 25, 28};
  for (int i = 0; i < PEN_COUNT; ++i) m_pens[i].SetType(kPenTypes[i]);
  m_settings->Load(format, band);
}

CBelt::~CBelt() = default;

// The belt owns the item. The returned pointer survives further growth of m_items, since the
// vector moves only the owning pointers and not the items, but it dangles once CopyItems clears
// the list.
CBeltItem* CBelt::NewItem() {
  m_items.push_back(std::make_unique<CBeltItem>());
  return m_items.back().get();
}

// The list must not hold this belt's own items, as they are destroyed by the clear before anything
// is read.
void CBelt::CopyItems(const std::vector<CBeltItem*>& items) {
  m_items.clear();
  std::vector<std::pair<const CBeltItem*, CBeltItem*>> copies;
  for (const CBeltItem* item : items) {
    CBeltItem* copy = NewItem();
    copy->Copy(*item);
    copies.emplace_back(item, copy);
  }
  // A second pass is needed because a partner may stand later in the list than the item that
  // points to it. Without it the copies would still point at the source's items. A partner that
  // was not in the list becomes null.
  for (auto& [original, copy] : copies) {
    if (copy->partner == nullptr) continue;
    CBeltItem* mapped = nullptr;
    for (auto& [other, otherCopy] : copies)
      if (other == original->partner) mapped = otherCopy;
    copy->partner = mapped;
  }
}

void CBelt::Copy(const CBelt& other) {
  m_drawMask = other.m_drawMask;
  m_groupMask = other.m_groupMask;
  m_attribAtNodes = other.m_attribAtNodes;
  m_attribAtCodeZero = other.m_attribAtCodeZero;
  m_attribKind = other.m_attribKind;
  m_attribKeys = other.m_attribKeys;
  m_attribTypes = other.m_attribTypes;
  m_store = other.m_store;
  m_page = other.m_page;
  // The settings are duplicated, so the change to sumcodezeromholemode at the end of this method
  // does not reach the source belt.
  m_settings = other.m_settings ? std::make_unique<CBeltDat>(*other.m_settings) : nullptr;
  Items items;
  for (const auto& item : other.m_items) items.push_back(item.get());
  CopyItems(items);
  m_index = other.m_index;
  for (int i = 0; i < PEN_COUNT; ++i) m_pens[i] = other.m_pens[i];
  // Replaces the text pen the loop has just copied, so it has to come after the loop.
  m_pens[PEN_TEXT] = other.GetDataTextPen();
  m_direction = other.m_direction;
  m_origin = other.m_origin;
  m_reversed = other.m_reversed;
  m_firstSpan = other.m_firstSpan;
  m_lastSpan = other.m_lastSpan;
  m_rounding = other.m_rounding;
  m_value1 = other.m_value1;
  m_value2 = other.m_value2;
  m_routeParam = other.m_routeParam;
  m_dimensionPlacement = other.m_dimensionPlacement;
  m_dimensionWithoutTexts = other.m_dimensionWithoutTexts;
  m_dimension = other.m_dimension;
  m_routeNumBand = other.m_routeNumBand;
  m_reverseTextOrder = other.m_reverseTextOrder;
  m_keepCodeZeroSummary = other.m_keepCodeZeroSummary;
  m_mergeEqualValues = other.m_mergeEqualValues;
  m_textsAtRowEnd = other.m_textsAtRowEnd;
  m_kukanEndItems = other.m_kukanEndItems;
  m_alternativeOutput = other.m_alternativeOutput;
  m_keepMergedRowLines = other.m_keepMergedRowLines;
  m_alwaysKindPositions = other.m_alwaysKindPositions;
  m_ordinaryNodes = other.m_ordinaryNodes;
  // With mode 0, IsCodeZeroMhole no longer compares the routes on both sides of a code-zero
  // manhole.
  if (!other.m_keepCodeZeroSummary && m_settings) m_settings->sumcodezeromholemode = 0;
}

// Without a page or settings nothing can be measured and the width is 0. Double-valued bands pass
// withSeconds so that the second texts are measured too.
void CBeltItem::CalcTextWidth(const CProfileDrawPage* page, const CBeltDat* settings, bool withSeconds) {
  if (page == nullptr || settings == nullptr) {
    textWidth = 0;
    return;
  }
  textWidth = withSeconds ? page->GetTextDrawWid(settings, texts, seconds) : page->GetTextDrawWid(settings, texts);
}

// Runs once per band, before any row is laid out. The rounding is not set here because it can
// differ from row to row; SetLayout adds it.
bool CBelt::Load(const std::vector<const CProfilelayout*>&) {
  if (!LoadPens() || !m_settings) return false;
  m_value1.SetPrefix(m_settings->dbdftext1);
  m_value1.SetSuffix(m_settings->dbdatext1);
  m_value1.SetRevision(m_settings->Revision1);
  if (IsDoubleValue(*m_settings)) {
    m_value2.SetPrefix(m_settings->dbdftext2);
    m_value2.SetSuffix(m_settings->dbdatext2);
    m_value2.SetRevision(m_settings->Revision2);
  }
  return true;
}

bool CBelt::LoadPens() {
  if (m_page == nullptr) return false;
  // PenNumber reports a missing pen type unless the page is in check mode.
  for (CPenNumberPenType& pen : m_pens) {
    int number = 1;
    DrawPenType type = pen.GetType();
    if (m_page->GetDrawPen(pen.GetType(), &number, &type)) {
      pen.SetNo(number);
    } else {
      m_page->ErrOutPen(pen.GetType());
      // Number 0 marks a pen that was not found. The band still goes on, but CollectGlChangeItems
      // leaves out ground changes whose pen has this number.
      pen.SetNo(0);
    }
  }
  return true;
}

bool CBelt::SetRouteParam() {
  if (!m_settings) return false;
  const CBeltDat& s = *m_settings;
  m_routeParam.SetDrawFontDat(s.DataFontDat);
  m_routeParam.SetRouteNumType(s.dbdrttype);
  m_routeParam.SetFrameWidth(s.dbdrtwsize);
  m_routeParam.SetFrameHeight(s.dbdrthsize);
  m_routeParam.SetWLineSpace(s.dbdrtwspace);
  m_routeParam.SetWLineKansen(s.dbdrtwline);
  m_routeParam.SetWLineEda(s.dbdrtwlineeda);
  m_routeParam.SetLinefeedMode(s.dbdrtfraex);
  m_routeParam.SetCustomData(s.GetRoutenumDivider());
  return true;
}

bool CBelt::Draw(const std::vector<const CProfilelayout*>& rows, int index, double y, EntArray& out) {
  if (m_store == nullptr) return false;
  m_index = index;
  if (!Load(rows)) return false;
  if (m_routeNumBand) SetRouteParam();
  // Entities gather here first, so a failure in a later row leaves the caller's array as it was.
  EntArray local;
  bool headOne = false, headTwo = false;
  for (const CProfilelayout* record : rows) {
    // Points at the row only while it is being drawn; each way out of the loop resets it, so it
    // never outlives the call.
    m_currentRow = record;
    CProfileLayoutDat row;
    if (!row.SetLayout(m_store, record, false) || !SetLayout(y, row)) {
      m_currentRow = nullptr;
      return false;
    }
    // Rows of step 0 and rows of any other step each get one head, drawn at the first such row.
    // Rows with steps 0, 0 and 1 give two heads, at the first and the third.
    bool& head = row.GetSteps() == 0 ? headOne : headTwo;
    if (!head) {
      head = true;
      if (!DrawHead(y, local)) {
        m_currentRow = nullptr;
        return false;
      }
    }
    if (!DrawLayout(row, local)) {
      m_currentRow = nullptr;
      return false;
    }
  }
  m_currentRow = nullptr;
  // A band whose closing step fails is a failed band: nothing of it reaches the page.
  if (!DrawTail(y, local)) return false;
  for (auto& entity : local) out.push_back(std::move(entity));
  return true;
}

bool CBelt::SetLayout(double y, const CProfileLayoutDat& row) {
  if (m_store == nullptr || !m_settings || m_settings->Drawbeltdat == nullptr) return false;
  const CBeltDat& s = *m_settings;
  const double bandY = y + (row.GetSteps() == 0 ? s.beltbgap : s.beltbgap2);
  // A reversed row is walked from its end position: origin and span ids swap and the direction
  // becomes -1. A row from 100 to 400 then starts at x 400 and its distances run down towards 100,
  // so the later steps can count distance upwards in either case.
  m_reversed = row.GetDir() != 0 ? 1 : 0;
  m_direction = m_reversed ? -1.0 : 1.0;
  m_origin.Set(m_reversed ? row.GetEndPosition() : row.GetStPosition(), bandY);
  m_firstSpan = static_cast<int32_t>(m_reversed ? row.GetEndSpanID() : row.GetSTSpanID());
  m_lastSpan = static_cast<int32_t>(m_reversed ? row.GetSTSpanID() : row.GetEndSpanID());
  // The band's own digits win when its flag is 1. Otherwise they come from the figures found
  // through the row's first span, and a row without figures fails. An empty key leaves 4 digits or
  // mode 0 in place.
  int digits = 4, mode = 0;
  if (s.Drawbeltdat->GetSubAttributeInt(L"dbddtfigflg", 0) == 1) {
    digits = s.Drawbeltdat->GetSubAttributeInt(L"dbddtfig", 0);
    mode = s.Drawbeltdat->GetSubAttributeInt(L"dbddtfigmode", 0);
  } else {
    const CDrawfig* figures = nullptr;
    const CCalcfig* calc = nullptr;
    if (!CProfileDrawPage::GetDrawFig(m_store, m_firstSpan, &figures, &calc) || figures == nullptr) return false;
    const std::wstring figKey = GetFigKey(), modeKey = GetFigModeKey();
    if (!figKey.empty()) digits = figures->GetSubAttributeInt(figKey.c_str(), 4);
    if (!modeKey.empty()) mode = figures->GetSubAttributeInt(modeKey.c_str(), 0);
  }
  m_rounding.Set(digits, mode);
  m_value1.SetRounding(m_rounding);
  if (IsDoubleValue(s)) m_value2.SetRounding(m_rounding);
  m_previousTextX = kBeltUnsetLow;
  // A negative width tells calc_value_text_pos that no text precedes, so the row's first text is
  // not pushed aside by the last text of the row before.
  m_previousTextWidth = -1;
  return true;
}

const CSpan* CBelt::SpanOf(int32_t id) const {
  return id != 0 && m_store != nullptr ? std::as_const(*m_store).GetSpanObjectOriginal(id) : nullptr;
}

bool CBelt::DrawLayout(const CProfileLayoutDat&, EntArray& out) {
  if (!m_settings || m_store == nullptr) return false;
  dw::IdList spanIds;
  if (!m_store->GetLowerSpanObjectList(m_firstSpan, m_lastSpan, spanIds)) {
    m_page->ErrOut(184);
    return false;
  }
  Items rowItems;
  double d = 0;
  const CSpan* before = nullptr;
  for (auto it = spanIds.begin(); it != spanIds.end(); ++it) {
    const CSpan* span = SpanOf(*it);
    // An id without a record is passed over; the distance and the previous span stay as they were.
    if (span == nullptr) continue;
    const CSpan* after = nullptr;
    if (std::next(it) != spanIds.end()) {
      after = SpanOf(*std::next(it));
    } else {
      int32_t lower = 0;
      // The span below the row's last one is looked up outside the list, so the end node can be
      // compared with what follows it. The row's start has no counterpart: before is null there.
      if (m_store->GetLowerSpan(*it, lower)) after = SpanOf(lower);
    }
    if (!CollectSpanItems(d, before, span, after, rowItems)) return false;
    d += span->GetSubAttributeDouble(L"splength", 0);
    before = span;
  }
  if (!CheckItems(rowItems)) return false;
  GroupItems(rowItems);
  if (!ArrangePositions(m_positions, m_nodePositions, m_glPositions, m_kukanPositions)) return false;
  // Holds the last position that got a text. The largest value means there is none yet, and
  // positions answering 2 (no text made) do not move it.
  double xBefore = kBeltUnsetHigh;
  m_outputIndex = 0;
  for (size_t i = 0; i < m_positions.size(); ++i, ++m_outputIndex) {
    const CBeltItemPosition& position = *m_positions[i];
    const int made = MakePositionTexts(xBefore, position.x, NextPositionX(i), position.items);
    if (made == 0) return false;
    if (made == 1) xBefore = position.x;
  }
  if (!MergeSameValues(m_positions, m_nodePositions, m_glPositions, m_kukanPositions) ||
      !BeginOutput(m_positions, m_nodePositions, m_glPositions, m_kukanPositions, out))
    return false;
  // The position output is kept apart, so a row that fails part-way adds none of it to out.
  EntArray local;
  bool result = m_alternativeOutput ? OutputPositionsEx(local) : OutputPositions(local);
  if (result)
    for (auto& entity : local) out.push_back(std::move(entity));
  // Called even when the output has failed. The positions are dropped only if it succeeds;
  // otherwise they stay until GroupItems clears them.
  if (EndOutput(out)) {
    m_positions.clear(), m_nodePositions.clear(), m_glPositions.clear(), m_kukanPositions.clear();
    m_nodeOf.clear(), m_glOf.clear(), m_kukanOf.clear();
  } else {
    result = false;
  }
  return result;
}

// The x after a position: the next position that has a text or a row line (or the last one),
// else the one right after it; the largest double for the last position.
dw::solver::CRouteCache* CBelt::SpanSetUpCache(dw::solver::CRouteCache& own) const {
  // During a band pass the bands share the pass's route cache. Outside one the caller's own cache
  // is returned, so it must live as long as the pointer is used.
  CBeltPassCache* cache = m_page != nullptr ? m_page->GetBeltPassCache() : nullptr;
  return cache != nullptr ? &cache->RouteCache() : &own;
}

double CBelt::NextPositionX(size_t index) const {
  if (index + 1 >= m_positions.size()) return kBeltUnsetHigh;
  bool marked = false;
  for (const CBeltItem* item : m_positions[index]->items) marked = marked || !item->noText || item->rowLine;
  if (marked) {
    // The index counts m_positions, while the search may run over the list of one kind.
    // FindNextPosition therefore checks the index against x and looks x up anew when they
    // disagree. If that list has nothing at x or after it, the plain neighbour below is the
    // answer.
    int at = static_cast<int>(index);
    double x = 0;
    if (GetNextPositionX(m_positions[index]->x, at, x) == 1) return x;
  }
  return m_positions[index + 1]->x;
}

void CBelt::GroupItems(const Items& rowItems) {
  m_positions.clear(), m_nodePositions.clear(), m_glPositions.clear(), m_kukanPositions.clear();
  m_nodeOf.clear(), m_glOf.clear(), m_kukanOf.clear();
  // Distances become page lengths: 25 at a scale of 500 gives 25 * 1000 / 500 = 50, which lands at
  // 350 in a reversed row with its origin at 400. The unset marker passes through unmapped, so it
  // can still be recognised.
  const double factor = 1000.0 / m_settings->dfdxacale;
  for (CBeltItem* item : rowItems) {
    auto map = [&](double v) { return v >= kBeltUnsetHigh ? v : v * factor * m_direction + m_origin.GetX(); };
    item->x = map(item->x);
    item->endX = map(item->endX);
    item->textX = map(item->textX);
  }
  for (CBeltItem* item : rowItems) {
    // Only the last position is compared, so items must arrive in order of distance;
    // CollectSpanItems sorts them for this. An item out of order would open a second position at
    // the same x.
    if (m_positions.empty() || !zun_is_zero(item->x - m_positions.back()->x, kBeltEps)) {
      m_positions.push_back(std::make_unique<CBeltItemPosition>());
      m_positions.back()->x = item->x;
      // The three slot lists grow with m_positions, one entry each, and AddKindPosition fills the
      // last entry.
      m_nodeOf.push_back(nullptr), m_glOf.push_back(nullptr), m_kukanOf.push_back(nullptr);
    }
    m_positions.back()->items.push_back(item);
    AddKindPosition(item);
  }
}

void CBelt::AddKindPosition(CBeltItem* item) {
  // With all kinds or none in the mask, m_positions already serves as the list, so separate kind
  // lists are kept only on request.
  if (!m_alwaysKindPositions && (m_groupMask == kAllKinds || m_groupMask == 0)) return;
  if (m_positions.empty()) return;
  Positions* list = nullptr;
  CBeltItemPosition** slot = nullptr;
  if (item->kind == CBeltItem::KIND_NODE && (m_groupMask & kNodes) != 0)
    list = &m_nodePositions, slot = &m_nodeOf.back();
  else if (item->kind == CBeltItem::KIND_GLCHANGE && (m_groupMask & kGlChanges) != 0)
    list = &m_glPositions, slot = &m_glOf.back();
  else if (item->kind == CBeltItem::KIND_KUKAN && (m_groupMask & kKukan) != 0)
    list = &m_kukanPositions, slot = &m_kukanOf.back();
  if (list == nullptr) return;
  // Items of one kind at one x share a kind position. The slot remembers it, and starts empty for
  // each new position, so the next x opens a fresh one.
  if (*slot == nullptr) {
    list->push_back(std::make_unique<CBeltItemPosition>());
    list->back()->x = item->x;
    *slot = list->back().get();
  }
  (*slot)->items.push_back(item);
}

int CBelt::FindNextPosition(double x, int& index, CBeltItemPosition*& out) const {
  std::vector<CBeltItemPosition*> skipped;
  return FindNextPosition(x, index, out, skipped);
}

int CBelt::FindNextPosition(double x, CBeltItemPosition*& out) const {
  int index = -1;
  // Index -1 never names a position, which forces the lookup by x.
  return FindNextPosition(x, index, out);
}

int CBelt::FindNextPosition(double x, CBeltItemPosition*& out, std::vector<CBeltItemPosition*>& skipped) const {
  int index = -1;
  return FindNextPosition(x, index, out, skipped);
}

int CBelt::FindNextPosition(double x, int& index, CBeltItemPosition*& out,
                            std::vector<CBeltItemPosition*>& skipped) const {
  // Answers 1 with the next position that shows a text or row line, or with the last position if
  // none does, and 0 when x is no position of the list or nothing follows it. On 1 the index moves
  // to the position found, so a caller can pass it on to the next call. The positions passed over
  // are returned in skipped.
  out = nullptr;
  skipped.clear();
  const Positions* list = &m_positions;
  if (m_groupMask == kNodes || m_groupMask == kNodeBit1 || m_groupMask == kNodeBit2) list = &m_nodePositions;
  else if ((m_groupMask & ~kGlChanges) == 0 && m_groupMask != 0) list = &m_glPositions;
  else if (m_groupMask == kKukan) list = &m_kukanPositions;
  // The caller's index is taken when it names the position at x; otherwise x is looked up by
  // bisection (positions stand in row order, x growing with the direction sign).
  const bool valid = index >= 0 && static_cast<size_t>(index) < list->size() &&
                     zun_is_zero((*list)[static_cast<size_t>(index)]->x - x, kBeltEps);
  if (!valid) {
    const auto at = std::lower_bound(list->begin(), list->end(), x, [&](const auto& position, double value) {
      // Multiplying by the direction keeps the order rising for reversed rows too. With x values
      // 400, 350, 300 and a search for 350, the entry 400 gives (400 - 350) * -1 = -50 and counts
      // as lying before.
      return (position->x - value) * m_direction < -kBeltEps;
    });
    if (at == list->end() || !zun_is_zero((*at)->x - x, kBeltEps)) return 0;
    index = static_cast<int>(at - list->begin());
  }
  for (size_t i = static_cast<size_t>(index) + 1; i < list->size(); ++i) {
    bool marked = false;
    for (const CBeltItem* item : (*list)[i]->items) marked = marked || !item->noText || item->rowLine;
    // The last position counts even without text or line, because it bounds the final stretch of
    // the row.
    if (marked || i + 1 == list->size()) {
      index = static_cast<int>(i);
      out = (*list)[i].get();
      return 1;
    }
    skipped.push_back((*list)[i].get());
  }
  return 0;
}

int CBelt::GetNextPositionX(double x, int& index, double& out) const {
  std::vector<CBeltItemPosition*> skipped;
  return GetNextPositionX(x, index, out, skipped);
}

int CBelt::GetNextPositionX(double x, int& index, double& out, std::vector<CBeltItemPosition*>& skipped) const {
  CBeltItemPosition* position = nullptr;
  // On 0 the caller's x is left untouched, unlike GetNextPositionItems, which empties its list
  // first.
  if (FindNextPosition(x, index, position, skipped) == 0) return 0;
  out = position->x;
  return 1;
}

int CBelt::GetNextPositionX(double x, double& out) const {
  int index = -1;
  return GetNextPositionX(x, index, out);
}

int CBelt::GetNextPositionX(double x, double& out, std::vector<CBeltItemPosition*>& skipped) const {
  int index = -1;
  return GetNextPositionX(x, index, out, skipped);
}

int CBelt::GetNextPositionItems(double x, int& index, Items& out) const {
  std::vector<CBeltItemPosition*> skipped;
  return GetNextPositionItems(x, index, out, skipped);
}

int CBelt::GetNextPositionItems(double x, int& index, Items& out, std::vector<CBeltItemPosition*>& skipped) const {
  out.clear();
  CBeltItemPosition* position = nullptr;
  if (FindNextPosition(x, index, position, skipped) == 0) return 0;
  // Copies the pointers only; the items themselves still belong to the belt.
  out = position->items;
  return 1;
}

int CBelt::GetNextPositionItems(double x, Items& out) const {
  int index = -1;
  return GetNextPositionItems(x, index, out);
}

int CBelt::GetNextPositionItems(double x, Items& out, std::vector<CBeltItemPosition*>& skipped) const {
  int index = -1;
  return GetNextPositionItems(x, index, out, skipped);
}

bool CBelt::FindGlChangePair(const Items& glItems, size_t index, CBeltItem*& out, std::vector<size_t>& used) const {
  out = nullptr;
  if (index >= glItems.size()) return false;
  const CBeltItem* item = glItems[index];
  if (item->texts.empty()) return false;
  // A change of subkind 2 stands for both levels and is its own partner.
  if (item->subkind == 2) {
    out = glItems[index];
    used.push_back(index);
    return true;
  }
  // Subkinds 0 and 1 look for each other. Partners taken are recorded in used, so two changes at
  // one x do not share one: with subkinds 0, 0, 1, 1 the first call, for index 0, takes index 2
  // and the next, for index 1, takes index 3. Any other subkind finds nothing.
  const int wanted = item->subkind == 0 ? 1 : item->subkind == 1 ? 0 : -1;
  for (size_t i = 0; i < glItems.size(); ++i) {
    if (i == index || std::find(used.begin(), used.end(), i) != used.end()) continue;
    if (glItems[i]->subkind != wanted) continue;
    out = glItems[i];
    used.push_back(i);
    return true;
  }
  return false;
}

bool CBelt::CollectSpanItems(double x, const CSpan* before, const CSpan* span, const CSpan* after, Items& rowItems) {
  if (m_store == nullptr || !m_settings || span == nullptr) return false;
  const int32_t spanId = static_cast<int32_t>(span->GetObjectId());
  // Each span adds its upper node, and the row's last span its lower node as well, so inner nodes
  // are not collected twice: three spans give at most four node items.
  const bool first = spanId == m_firstSpan, last = spanId == m_lastSpan;
  Items spanItems;
  if (HasNodeBit(m_drawMask) &&
      !CollectNodeItem(x, before, span, after, static_cast<int32_t>(span->GetUpperNodeId()),
                       first ? CBeltItem::ROLE_START : CBeltItem::ROLE_INSIDE, spanItems))
    return false;
  Items local;
  if ((m_drawMask & kGlChanges) != 0 && m_settings->GcVLineFlg.DrawFlg &&
      !CollectGlChangeItems(x, before, span, after, local))
    return false;
  if ((m_drawMask & kKukan) != 0 && m_settings->KdVLineFlg.DrawFlg && !CollectKukanItems(x, before, span, after, local))
    return false;
  // Only the ground changes and intervals are sorted; the upper node stays in front of them and
  // the end node is added after. At equal distance the kind decides, then the stored "order", and
  // the stable sort keeps full ties as collected.
  std::stable_sort(local.begin(), local.end(), [](const CBeltItem* a, const CBeltItem* b) {
    if (!zun_is_zero(a->x - b->x, kBeltEps)) return a->x < b->x;
    if (a->kind != b->kind) return BeltKindOrder(a->kind) < BeltKindOrder(b->kind);
    const double oa = a->record ? a->record->GetSubAttributeDouble(L"order", 0) : 0;
    const double ob = b->record ? b->record->GetSubAttributeDouble(L"order", 0) : 0;
    return oa < ob;
  });
  spanItems.insert(spanItems.end(), local.begin(), local.end());
  if (last && HasNodeBit(m_drawMask) &&
      !CollectNodeItem(x + span->GetSubAttributeDouble(L"splength", 0), span, after, nullptr,
                       static_cast<int32_t>(span->GetLowerNodeId()), CBeltItem::ROLE_END, spanItems))
    return false;
  // The row's list grows only once the whole span has been collected.
  rowItems.insert(rowItems.end(), spanItems.begin(), spanItems.end());
  return true;
}

bool CBelt::CollectGlChangeItems(double x, const CSpan* before, const CSpan* span, const CSpan* after, Items& items) {
  std::vector<CGlChange*> points;
  CBeltPassCache* cache = m_page != nullptr ? m_page->GetBeltPassCache() : nullptr;
  const bool found = cache != nullptr ? cache->GlChanges(span, points)
                                      : m_store->GetAllGlChangeObjectArrayFromSpan(span, points, nullptr, true, -1);
  // A span without ground changes is no failure.
  if (!found) return true;
  const double length = span->GetSubAttributeDouble(L"splength", 0);
  const int32_t spanId = static_cast<int32_t>(span->GetObjectId());
  for (const CGlChange* point : points) {
    const int type = point->GetSubAttributeInt(L"gltype", 0);
    // Type 2 counts as both planned and existing, so either side is enough to keep it. A side
    // needs its bit in the draw mask and a pen with a number other than 0.
    const bool planned = (type == 0 || type == 2) && (m_drawMask & kGlPlanned) && m_pens[PEN_GL_PLANNED].GetNo() != 0;
    const bool existing = (type == 1 || type == 2) && (m_drawMask & kGlExisting) && m_pens[PEN_GL_EXISTING].GetNo() != 0;
    if (!planned && !existing) continue;
    const double dist = point->GetSubAttributeDouble(L"gldist", 0);
    CBeltItem* item = NewItem();
    item->role = CBeltItem::ROLE_INSIDE;
    // Only the row's own ends count: a change at distance 0 of an inner span keeps the inside
    // role.
    if (zun_is_zero(dist, kBeltEps) && spanId == m_firstSpan) item->role = CBeltItem::ROLE_START;
    if (zun_is_zero(dist - length, kBeltEps) && spanId == m_lastSpan) item->role = CBeltItem::ROLE_END;
    GetGlChangeLineFlags(item->role, item->rowLine, item->gapLine);
    if (m_attribAtNodes) {
      item->noText = true;
      // In attribute bands a ground change has no text, and its row line would cut through a value
      // that goes on. The line is kept only at a boundary of the object the attribute belongs to:
      // either end of the span for span, node and manhole values, and for route values only an end
      // where the neighbour is missing or has another route.
      auto boundary = [&](const CSpan* other) {
        if (m_attribKind == OBJ_SPAN || m_attribKind == OBJ_NODE || m_attribKind == OBJ_MANHOLE) return true;
        return m_attribKind == OBJ_ROUTE && (other == nullptr || other->GetRouteId() != span->GetRouteId());
      };
      const bool onBoundary = (zun_is_zero(dist, kBeltEps) && boundary(before)) ||
                              (zun_is_zero(dist - length, kBeltEps) && boundary(after));
      if (!m_keepMergedRowLines && !onBoundary) item->rowLine = false;
    }
    item->x = item->endX = item->textX = x + dist;
    item->kind = CBeltItem::KIND_GLCHANGE;
    item->subkind = type;
    item->value = dist;
    item->record = point;
    item->span = span, item->spanBefore = before, item->spanAfter = after;
    item->validity = CBeltItem::kValidTexts | CBeltItem::kValidValue;
    items.push_back(item);
  }
  return true;
}

bool CBelt::CollectKukanItems(double x, const CSpan* before, const CSpan* span, const CSpan* after, Items& items) {
  dw::IdList ids;
  const int32_t spanId = static_cast<int32_t>(span->GetObjectId());
  CBeltPassCache* cache = m_page != nullptr ? m_page->GetBeltPassCache() : nullptr;
  const int listed = cache != nullptr
                         ? cache->Intervals(spanId, m_settings->KdGroupNumbers, ids)
                         : CProfileDrawPage::get_kukandat(m_store, spanId, m_settings->KdGroupNumbers, ids,
                                                          kBeltUnsetHigh, nullptr);
  if (listed < 0) return false;
  const double length = span->GetSubAttributeDouble(L"splength", 0);
  for (int32_t id : ids) {
    const CDrawbelttx* text = std::as_const(*m_store).GetDrawbelttxObjectOriginal(id);
    if (text == nullptr) continue;
    const int mode = text->GetSubAttributeInt(L"dbtmode", 0);
    if (mode == 1 || mode == 11) continue;
    // Both ends are cut to the span's length before they are put in order. In a span of 30, an
    // interval stored as 45 to 12 becomes 30 to 12 and then 12 to 30.
    double start = std::min(text->GetSubAttributeDouble(L"dbtstdist", 0), length);
    double end = std::min(text->GetSubAttributeDouble(L"dbtenddist", 0), length);
    if (start > end) std::swap(start, end);
    const bool zeroLength = zun_is_zero(end - start, kBeltEps);
    const int startRole = zun_is_zero(start, kBeltEps) && spanId == m_firstSpan ? 0 : 1;
    const int endRole = zun_is_zero(end - length, kBeltEps) && spanId == m_lastSpan ? 2 : 1;
    // One item at a distance along the span, with the line flags of its role.
    auto intervalItem = [&](double at, int role, double value) {
      CBeltItem* made = NewItem();
      made->role = role;
      GetKukanLineFlags(role, made->rowLine, made->gapLine);
      made->x = made->endX = made->textX = x + at;
      made->noText = m_attribAtNodes;
      made->kind = CBeltItem::KIND_KUKAN;
      made->value = value;
      made->record = text;
      made->span = span, made->spanBefore = before, made->spanAfter = after;
      made->validity = CBeltItem::kValidValue;
      items.push_back(made);
      return made;
    };
    CBeltItem* item = intervalItem(start, startRole, start);
    // Inside an attribute row the interval's line would split a running value; at the row's start
    // it stays.
    if (m_attribAtNodes && startRole != 0 && !m_keepMergedRowLines) item->rowLine = false;
    item->endX = x + end;
    item->textX = m_centreTexts ? (item->x + item->endX) / 2 : item->x;
    // The end gets an item of its own so that a position arises there too. In a span starting at
    // distance 100, the interval from 12 to 30 gives items at 112 and 130. Only the start item
    // points to its partner, and an interval without length needs no second item.
    if (!zeroLength && m_kukanEndItems) {
      CBeltItem* endItem = intervalItem(end, endRole, end);
      if (m_attribAtNodes && endRole != 2) endItem->rowLine = false;
      item->partner = endItem;
      item->validity |= CBeltItem::kValidPartner;
    }
  }
  return true;
}

namespace {

// A line-flag pair, with the edge pair added at the row's ends.
void BeltLinePair(const CBeltObjectVLineDrawFlg& flags, int role, bool& row, bool& gap) {
  row = flags.BeltFlg.LineFlg, gap = flags.BeltFlg.InteritemLineFlg;
  if (role != CBeltItem::ROLE_INSIDE) {
    // The edge flags only add: a line switched on for inner items is drawn at the row's ends as
    // well, whatever the edge flags say.
    row = row || flags.BeltEdgeFlg.LineFlg;
    gap = gap || flags.BeltEdgeFlg.InteritemLineFlg;
  }
}

}  // namespace

bool CBelt::GetNodeLineFlags(int role, bool codeZero, int manholeType, bool& row, bool& gap) const {
  if (!m_settings) return false;
  // The two flag methods call each other, but the way back passes false for codeZero, so the calls
  // end there.
  if (codeZero) return GetCodeZeroLineFlags(role, codeZero, manholeType, row, gap);
  BeltLinePair(manholeType == 0 ? m_settings->MholeVLineFlg : m_settings->MidMholeVLineFlg, role, row, gap);
  return true;
}

bool CBelt::GetCodeZeroLineFlags(int role, bool, int manholeType, bool& row, bool& gap) const {
  if (!m_settings) return false;
  // Code-zero manholes drawn as any other: the node flags.
  if (m_settings->ZeroMholeVLineFlg.DrawFlg) return GetNodeLineFlags(role, false, manholeType, row, gap);
  BeltLinePair(m_settings->ZeroMholeVLineFlg, role, row, gap);
  return true;
}

bool CBelt::GetGlChangeLineFlags(int, bool& row, bool& gap) const {
  if (!m_settings) return false;
  // The role makes no difference: ground changes take the same flags at the row's ends as inside.
  row = m_settings->GcVLineFlg.BeltFlg.LineFlg, gap = m_settings->GcVLineFlg.BeltFlg.InteritemLineFlg;
  return true;
}

bool CBelt::GetKukanLineFlags(int role, bool& row, bool& gap) const {
  if (!m_settings) return false;
  // Here the edge flags replace the inner ones at the row's ends, whereas for nodes they are added
  // to them.
  const CBeltVerticalLineDrawFlg& lines =
      role == CBeltItem::ROLE_INSIDE ? m_settings->KdVLineFlg.BeltFlg : m_settings->KdVLineFlg.BeltEdgeFlg;
  row = lines.LineFlg, gap = lines.InteritemLineFlg;
  return true;
}

bool CBelt::IsCodeZeroMhole(const CBeltDat& settings, const CNode& node) const {
  // When the band draws code-zero manholes like any other, none is treated as such.
  if (settings.ZeroMholeVLineFlg.DrawFlg) return false;
  const std::wstring code = BeltTrimmed(node.GetSubAttribute(L"manholecode"));
  return code.empty() || code == L"0";
}

bool CBelt::IsCodeZeroMhole(const CBeltDat& settings, const CNode& node, const CSpan* before, const CSpan* after,
                            int) const {
  if (!IsCodeZeroMhole(settings, node)) return false;
  if (settings.sumcodezeromholemode == 1) {
    // Mode 1 asks for one route on both sides. A missing span counts as route 0, so a neighbour on
    // one side only does not match.
    const uint32_t a = before ? before->GetRouteId() : 0, b = after ? after->GetRouteId() : 0;
    return a == b;
  }
  if (settings.sumcodezeromholemode == 2) {
    std::wstring a, b;
    // Mode 2 compares the "subnum" texts of the two routes, so different routes with the same text
    // still match.
    GetObjectValueText(before, L"subnum", ATTRIB_TEXT, OBJ_ROUTE, a, true);
    GetObjectValueText(after, L"subnum", ATTRIB_TEXT, OBJ_ROUTE, b, true);
    return a == b;
  }
  return true;
}

bool CBelt::CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan*, int32_t nodeId, int role,
                            Items& items) {
  if (m_store == nullptr || !m_settings) return false;
  const CNode* node = std::as_const(*m_store).GetNodeObjectOriginal(nodeId);
  int type = 0;
  CBeltPassCache* cache = m_page != nullptr ? m_page->GetBeltPassCache() : nullptr;
  if (node == nullptr || m_page == nullptr ||
      !(cache != nullptr ? cache->ManholeType(nodeId, &type) : m_page->GetMholeType(nodeId, &type)))
    return false;
  const CBeltDat& s = *m_settings;
  if (type == 0 && !m_ordinaryNodes) return true;
  const bool atEnd = role != CBeltItem::ROLE_INSIDE;
  // An intermediate manhole is left out when the band shows none, but not at the row's ends: a
  // row may start or stop inside a route, and its ends bound every stretch and value of the row.
  if (type == 1 && !s.MidMholeVLineFlg.DrawFlg && !atEnd) return true;
  bool codeZero = IsCodeZeroMhole(s, *node);
  bool rowLine = false, gapLine = false;
  // The flags are taken before codeZero may be cleared below, so a code-zero manhole at the row's
  // end keeps the line flags of its own class.
  GetNodeLineFlags(role, codeZero, type, rowLine, gapLine);
  bool merged = false;
  if (atEnd && !m_codeZeroAtRowEnds) {
    codeZero = false;
  } else if (codeZero) {
    merged = true;
    if (s.sumcodezeromholemode == 1 || s.sumcodezeromholemode == 2) {
      // In modes 1 and 2 a manhole whose two sides differ goes back to being an ordinary node with
      // its own text.
      if (!IsCodeZeroMhole(s, *node, before, after, role)) codeZero = merged = false;
    }
  }
  std::vector<std::wstring> texts, seconds;
  const bool gather = (codeZero ? m_attribAtCodeZero : m_attribAtNodes) &&
                      (role != CBeltItem::ROLE_END || m_textsAtRowEnd);
  if (gather) {
    const bool upperEnd = role != CBeltItem::ROLE_END || after != nullptr;
    for (size_t k = 0; k < m_attribKeys.size(); ++k) {
      const ATTRIBTYPE attribType = k < m_attribTypes.size() ? m_attribTypes[k] : ATTRIB_TEXT;
      bool differs = true;
      std::wstring text;
      GetPositionValueText(before, after, role, upperEnd, m_attribKeys[k], attribType, m_attribKind,
                           m_mergeEqualValues, differs, text);
      if (text.empty()) {
        if (m_keepEmptyValues) texts.push_back(L" ");
      } else {
        texts.push_back(text);
        if (IsDoubleValue(s)) seconds.emplace_back();
      }
      // One differing key is enough to keep the node's text, so the loop stops there. The node
      // counts as merged only if all keys read the same on both sides.
      if (differs) {
        merged = false;
        break;
      }
      merged = true;
    }
  }
  if (merged && !m_keepMergedRowLines) rowLine = false;
  CBeltItem* item = NewItem();
  item->x = x;
  // The item reaches to the lower end of the span that follows, so its text can stand in the
  // middle of that span. The item closing the row has no length, even if a span goes on beyond it.
  const double endX = atEnd && role == CBeltItem::ROLE_END ? x
                      : after != nullptr ? x + after->GetSubAttributeDouble(L"splength", 0)
                                         : x;
  item->SetEnd(endX, m_centreTexts);
  item->codeZero = codeZero;
  // A merged node still becomes an item; MergeSameValues later lets the text before it run on
  // across it.
  item->noText = merged;
  item->rowLine = rowLine, item->gapLine = gapLine;
  item->span = after, item->spanBefore = before, item->spanAfter = after;
  item->record = node;
  item->role = role;
  item->kind = CBeltItem::KIND_NODE;
  item->texts = std::move(texts), item->seconds = std::move(seconds);
  item->subkind = type;
  item->validity = CBeltItem::kValidTexts;
  items.push_back(item);
  return true;
}

bool CBelt::CollectEveryNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId,
                                 int role, Items& made, bool& shown) {
  if (!m_settings) return false;
  shown = m_settings->MidMholeVLineFlg.DrawFlg;
  // Switched on just for this call so that intermediate manholes are collected too. The real
  // setting is put back whether or not the collection succeeds, and the caller gets it in shown to
  // decide what to do with the item.
  m_settings->MidMholeVLineFlg.DrawFlg = true;
  // The qualified name picks this class's version, so an override that uses this helper is not
  // entered again.
  const bool collected = CBelt::CollectNodeItem(x, before, after, next, nodeId, role, made);
  m_settings->MidMholeVLineFlg.DrawFlg = shown;
  return collected;
}

int CBelt::GetPositionValueText(const CSpan* before, const CSpan* after, int role, bool upperEnd,
                                const std::wstring& key, ATTRIBTYPE type, int32_t kind, bool compare, bool& differs,
                                std::wstring& text) const {
  differs = true;
  text.clear();
  std::wstring textBefore, textAfter;
  // The span before is read at its lower end and the span after at the end upperEnd names, so for
  // inner nodes both readings concern the same place.
  if (before != nullptr) GetObjectValueText(before, key, type, kind, textBefore, false);
  if (after != nullptr) GetObjectValueText(after, key, type, kind, textAfter, upperEnd);
  text = textAfter;
  if (role == CBeltItem::ROLE_INSIDE && compare && textBefore == textAfter) differs = false;
  // With no span after the row's end, the value comes from the last span instead.
  if (role == CBeltItem::ROLE_END && after == nullptr && !upperEnd) text = textBefore;
  return 1;
}

bool CBelt::GetObjectValueText(const CSpan* span, const std::wstring& key, ATTRIBTYPE type, int32_t kind,
                               std::wstring& text, bool upperEnd) const {
  text.clear();
  // A missing span or record gives an empty text and still true, so callers see an absent value
  // and an empty one alike. False comes only from the section case, when settings or page are
  // missing.
  if (span == nullptr || m_store == nullptr) return true;
  const CObjectManager& store = *m_store;
  const CPipeObject* record = nullptr;
  switch (kind) {
    case OBJ_ROUTE: record = store.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())); break;
    case OBJ_SPAN: record = span; break;
    case OBJ_NODE:
      record = store.GetNodeObjectOriginal(static_cast<int32_t>(upperEnd ? span->GetUpperNodeId() : span->GetLowerNodeId()));
      break;
    case OBJ_MANHOLE: {
      const CNode* node =
          store.GetNodeObjectOriginal(static_cast<int32_t>(upperEnd ? span->GetUpperNodeId() : span->GetLowerNodeId()));
      // The manhole record is found through the code stored on the node, not through a link on the
      // span.
      if (node != nullptr)
        record = store.GetManHoleObjectOriginal(static_cast<int32_t>(store.GetManHoleId(node->GetSubAttribute(L"manholecode"))));
      break;
    }
    case OBJ_SECTION: {
      if (!m_settings || m_page == nullptr) return false;
      std::wstring name = span->GetSubAttribute(L"spsecrecname");
      const std::wstring sub = span->GetSubAttribute(L"spsecrecnamesub");
      // The second section name is used only when the band asks for it and the span has one.
      if (m_settings->dbdflg9 == 1 && !sub.empty()) name = sub;
      record = store.GetSectionObjectOriginal(m_page->get_sectionId(name));
      break;
    }
    default: return true;
  }
  if (record == nullptr) return true;
  FormatObjectValue(*record, key, type, text);
  return true;
}

int CBelt::FormatObjectValue(const CPipeObject& record, const std::wstring& key, ATTRIBTYPE type,
                             std::wstring& text) const {
  // Numbers are rounded with the digits SetLayout gave m_value1, so a row must be laid out first.
  // Texts get only the prefix and suffix.
  if (type == ATTRIB_NUMBER)
    text = m_value1.FormatDrawValue(record.GetSubAttributeDouble(key.c_str(), 0), true);
  else
    text = CDrawBeltStringItem::FormatDrawStringValue(record.GetSubAttribute(key.c_str()), m_value1.GetPrefix(),
                                                      m_value1.GetSuffix());
  return 1;
}

int CBelt::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) {
  texts = item.texts;
  if (m_settings && IsDoubleValue(*m_settings)) seconds = item.seconds;
  return 1;
}

int CBelt::MakePositionTexts(double, double, double, const Items& items) {
  if (items.empty()) return 2;
  bool any = false;
  for (CBeltItem* item : items) {
    if (item->role == CBeltItem::ROLE_END && !m_textsAtRowEnd) continue;
    if (item->noText) continue;
    std::vector<std::wstring> texts, seconds;
    // Stays 0 for an item of none of the three kinds, which then fails the whole position like a
    // failed text.
    int made = 0;
    if (item->kind == CBeltItem::KIND_NODE) made = MakeNodeTexts(*item, texts, seconds);
    else if (item->kind == CBeltItem::KIND_GLCHANGE) made = MakeGlChangeTexts(*item, texts, seconds);
    else if (item->kind == CBeltItem::KIND_KUKAN) made = MakeKukanTexts(*item, texts, seconds);
    if (made == 0) return 0;
    if (made == 1) {
      any = true;
      // An empty result leaves the item's texts and width as they were, though the position still
      // counts as one with a text.
      if (!texts.empty()) {
        item->texts = std::move(texts), item->seconds = std::move(seconds);
        item->CalcTextWidth(m_page, m_settings.get(), m_settings && IsDoubleValue(*m_settings));
      }
    }
  }
  return any ? 1 : 2;
}

bool CBelt::MergeSameValues(Positions&, Positions& nodePositions, Positions&, Positions&) {
  // Runs are merged only in bands grouped by nodes alone.
  if (m_groupMask != kNodes) return true;
  const bool two = m_settings && IsDoubleValue(*m_settings);
  size_t i = 0;
  while (i < nodePositions.size()) {
    if (nodePositions[i]->items.empty()) {
      ++i;
      continue;
    }
    // This item opens a run. Later nodes that have no text or repeat its texts join it and lose
    // their own. Nodes at 0, 50 and 120 with texts A, A and B give one A from 0 to 120, which
    // stands at 60 when texts are centred.
    CBeltItem* q = nodePositions[i]->items.front();
    double runEnd = kBeltUnsetHigh;
    bool found = false;
    size_t j = i + 1;
    for (; j < nodePositions.size(); ++j) {
      if (nodePositions[j]->items.empty()) continue;
      CBeltItem* s = nodePositions[j]->items.front();
      const bool same = s->noText || (m_mergeEqualValues && s->texts == q->texts && (!two || s->seconds == q->seconds));
      if (!same) {
        runEnd = nodePositions[j]->x;
        found = true;
        break;
      }
      s->noText = true;
      // Provisional end: if no differing node follows, the run reaches to the end of the last item
      // that joined.
      runEnd = s->endX;
      found = true;
    }
    if (found) {
      q->endX = runEnd;
      q->textX = m_centreTexts ? (q->x + runEnd) / 2 : q->x;
    }
    // Goes on at the node that broke the run, which opens the next one.
    i = j > i ? j : i + 1;
  }
  return true;
}

bool CBelt::OutputPositions(EntArray& out) {
  m_outputIndex = 0;
  EntArray local;
  bool result = true;
  double xBefore = kBeltUnsetHigh;
  for (size_t i = 0; i < m_positions.size(); ++i, ++m_outputIndex) {
    double x = m_positions[i]->x, xAfter = NextPositionX(i);
    const Items& items = m_positions[i]->items;
    const int begin = BeginPosition(xBefore, x, xAfter, items);
    // A position answered with 2 is left out entirely: it is neither drawn nor ended, and it does
    // not become the position before the next one.
    if (begin == 2) continue;
    if (begin == 0) return false;
    const int drawn = DrawPosition(xBefore, x, xAfter, items, local);
    if (drawn == 0) return false;
    // Moves before EndPosition is called, so that call already sees this x as the previous one
    // unless DrawPosition answered 2.
    if (drawn != 2) xBefore = x;
    if (EndPosition(xBefore, x, xAfter, items) == 0) return false;
  }
  for (auto& entity : local) out.push_back(std::move(entity));
  return result;
}

double calc_value_text_pos(int reversed, double previous, double previousWidth, double wanted, double width) {
  if (previousWidth < -kBeltEps) return wanted;
  const double d = reversed ? previous - wanted : wanted - previous;
  // Centre distance at which the two texts just touch. With the previous text at 100, widths 8 and
  // 6 and a wanted x of 104, the distance is 4 but 7 is needed, so the text moves to 107. In a
  // reversed row a wanted 96 becomes 93.
  const double h = (previousWidth + width) / 2;
  if (h < d - kBeltEps) return wanted;
  return reversed ? previous - h : previous + h;
}

double CBelt::CalcTextPos(double previous, double previousWidth, double wanted, double width) const {
  return calc_value_text_pos(m_reversed, previous, previousWidth, wanted, width);
}

void BeltOneTextPerPosition(CBelt::Positions& positions) {
  // Node texts win over ground changes, and these over intervals; of the last two kinds only the
  // first text at a position stays. The kinds present are gathered in a loop of their own, because
  // the second loop clears texts and items may stand in any order. Several node texts at one
  // position are all kept.
  for (const auto& position : positions) {
    bool node = false, gl = false;
    for (const CBeltItem* item : position->items) {
      if (item->noText) continue;
      node = node || item->kind == CBeltItem::KIND_NODE;
      gl = gl || item->kind == CBeltItem::KIND_GLCHANGE;
    }
    bool firstGl = true, firstKukan = true;
    for (CBeltItem* item : position->items) {
      if (item->noText || item->kind == CBeltItem::KIND_NODE) continue;
      if (item->kind == CBeltItem::KIND_GLCHANGE) {
        if (node || !firstGl) item->noText = true;
        firstGl = false;
      } else if (item->kind == CBeltItem::KIND_KUKAN) {
        if (node || gl || !firstKukan) item->noText = true;
        firstKukan = false;
      }
    }
  }
}
