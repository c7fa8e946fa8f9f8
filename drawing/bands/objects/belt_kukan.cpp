// The interval text band.
#include "drawing/bands/objects/belt_kukan.h"

#include <cmath>
#include <map>

#include "base/numeric/compare.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/page/draw_page.h"
#include "records/kinds/record_classes.h"

namespace {

constexpr double kKukanEps = 1e-5;
const std::wstring kKukanLengMacro = L"[M:KUKANLENG]";
const std::wstring kSectionLengMacro = L"[M:DLTXSECTIONLENG]";

void ReplaceEvery(std::wstring& text, const std::wstring& from, const std::wstring& to) {
  for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void CBeltKukan::Copy(const CBelt& other) {
  CBelt::Copy(other);
  if (const auto* kukan = dynamic_cast<const CBeltKukan*>(&other)) m_prefix = kukan->m_prefix, m_suffix = kukan->m_suffix;
}

bool CBeltKukan::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  CBeltDat& s = *m_settings;
  s.MholeVLineFlg.DrawFlg = true;
  // Interval texts are what this band shows, whatever "dbdkdin" says.
  s.KdVLineFlg.DrawFlg = true;
  s.MidMholeVLineFlg.DrawFlg = s.MidMholeVLineFlg.BeltFlg.InteritemLineFlg;
  s.MidMholeVLineFlg.BeltFlg.LineFlg = false;
  s.GcVLineFlg.DrawFlg = s.GcVLineFlg.BeltFlg.InteritemLineFlg;
  s.GcVLineFlg.BeltFlg.LineFlg = false;
  s.sumcodezeromholemode = 0;
  m_drawMask = kKukan | kNodes | (s.GcVLineFlg.BeltFlg.InteritemLineFlg ? kGlChanges : 0);
  m_groupMask = kKukan;
  m_kukanEndItems = false;
  m_keepCodeZeroSummary = false;
  m_centreTexts = true;
  m_keepEmptyValues = true;
  m_dimension = true;
  m_routeNumBand = false;
  m_alternativeOutput = true;
  m_dimensionPlacement = s.dbddtdir != 1 ? 1 : 0;
  m_prefix = s.dbdftext1;
  m_suffix = s.dbdatext1;
  return true;
}

bool CBeltKukan::ArrangePositions(Positions&, Positions&, Positions&, Positions& kukanPositions) {
  std::vector<CBeltItem*> items;
  for (const auto& position : kukanPositions)
    for (CBeltItem* item : position->items) items.push_back(item);
  // The starts by x: a stretch looks up the one that begins where it ends instead of comparing
  // every pair.
  std::multimap<double, size_t> starts;
  for (size_t i = 0; i < items.size(); ++i)
    if (!items[i]->noText && items[i]->record != nullptr) starts.emplace(items[i]->x, i);
  for (size_t i = 0; i < items.size(); ++i) {
    CBeltItem* item = items[i];
    if (item->noText || item->record == nullptr) continue;
    const std::wstring text = item->record->GetSubAttribute(L"dbttext");
    for (bool joined = true; joined;) {
      joined = false;
      const double end = item->endX;
      for (auto at = starts.lower_bound(end - kKukanEps); at != starts.end() && at->first <= end + kKukanEps; ++at) {
        CBeltItem* next = items[at->second];
        if (at->second <= i || next->noText || next->record->GetSubAttribute(L"dbttext") != text) continue;
        item->endX = next->endX;
        next->noText = true;
        starts.erase(at);
        joined = true;
        break;
      }
    }
  }
  return true;
}

int CBeltKukan::MakeKukanTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>&) {
  if (m_store == nullptr || m_page == nullptr || !m_settings) return 0;
  if (item.record == nullptr) return 1;
  std::wstring text = item.record->GetSubAttribute(L"dbttext");
  if (m_page->IsVDrainOut()) ReplaceEvery(text, kKukanLengMacro, kSectionLengMacro);
  text = m_prefix + text + m_suffix;
  if (text.find(kSectionLengMacro) != std::wstring::npos) {
    const double length = std::fabs(item.endX - item.x) / 1000.0 * m_settings->dfdxacale;
    ReplaceEvery(text, kSectionLengMacro, m_value1.FormatDrawValue(length, true));
  }
  texts.push_back(text);
  return 1;
}

int CBeltKukan::MakeKukanTextEnts(double, double x, double xAfter, CBeltItem& item, bool& made, EntArray& outTexts,
                                  EntArray& outSeconds) {
  if (item.noText) return 1;
  // An interval without a text still goes on, so that its lines are drawn.
  const int centred = CentreText(x, xAfter, item);
  if (centred != 1) return centred;
  const int result = CreateValueTexts(kKukan, item, outTexts, outSeconds, 6, 8);
  if (result == 1) made = true;
  return result;
}

bool CBeltKukan::OutputPositionsEx(EntArray& out) {
  EntArray texts;
  double xBefore = kBeltUnsetHigh;
  m_outputIndex = 0;
  for (size_t i = 0; i < m_positions.size(); ++i, ++m_outputIndex) {
    const Items& items = m_positions[i]->items;
    const CBeltItem* firstGl = nullptr;
    for (CBeltItem* item : items) {
      if (item->kind == CBeltItem::KIND_KUKAN && !item->noText) {
        const int drawn = DrawPosition(xBefore, item->x, item->endX, Items{item}, texts);
        if (drawn == 0) return false;
        if (drawn != 2) xBefore = item->x;
        if (DrawKukanVLine(1, item->endX, false, true, item->rowLine, item->gapLine, out) == 0) return false;
      } else if (item->kind == CBeltItem::KIND_GLCHANGE && firstGl == nullptr) {
        firstGl = item;
      }
    }
    if (firstGl != nullptr && DrawGlChangeVLine(1, firstGl->x, false, kGlChanges, false, firstGl->gapLine, out) == 0)
      return false;
    for (const CBeltItem* item : items)
      if (item->kind == CBeltItem::KIND_NODE && DrawNodeVLine(1, item->x, false, true, false, item->gapLine, out) == 0)
        return false;
  }
  for (auto& entity : texts) out.push_back(std::move(entity));
  return true;
}

namespace {

const dw::drawing::CBeltRegistration kBeltKukanRegistration(45, &MakeBeltObject<CBeltKukan>);

}  // namespace
