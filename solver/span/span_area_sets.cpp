// Area sets of a span: the cumulative sets carried downstream (one per ratio-set number), the
// population and sewage terms of a list of sets, the sewage that the span itself adds per
// ratio-set number, and the area sums the flow table reads.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "records/base/refused_numbers.h"
#include "solver/solver_module.h"
#include "solver/span/span_cale.h"

using namespace dw::solver;

namespace {

// Hands RoundBy the pair of calculation-setting keys used wherever persons are rounded, so the
// population methods and the additions by population round alike.
const RoundKeys& ManRounding() { return Rounding<L"cfmanfig", L"cfmanmode">(); }
const RoundKeys& QrRounding() { return Rounding<L"cfqrfig", L"cfqrmode">(); }
const RoundKeys& MultiRounding() { return Rounding<L"cfmultisqfig", L"cfmultisqmode">(); }

// The coefficient of a sewage term and the digits it is rounded with.
struct TermKind {
  // Names the attribute of the ratio set that is multiplied by an item's area to give the term.
  dw::CAttributeName coefficient;
  // Held by reference, so the keys bound here must live as long as the static table in TermKindOf.
  const RoundKeys& rounding;
};

// Maps kind 1 to 6 to an entry of the table by kind - 1, so kind 4 gives rtindus with the cfiratio
// keys. There is no range check here: SewageTermOfItems rejects other kinds first, and SumOfItems
// loops from 1 to 6.
const TermKind& TermKindOf(int32_t kind) {
  static const TermKind kinds[6] = {{dw::AttrKey<L"rtsewageratio">(), QrRounding()},
                                    {dw::AttrKey<L"rtpopularatio">(), QrRounding()},
                                    {dw::AttrKey<L"rtmanratio">(), QrRounding()},
                                    {dw::AttrKey<L"rtindus">(), Rounding<L"cfiratiofig", L"cfiratiomode">()},
                                    {dw::AttrKey<L"rtground">(), Rounding<L"cfgratiofig", L"cfgratiomode">()},
                                    {dw::AttrKey<L"rtchannel">(), Rounding<L"cfcratiofig", L"cfcratiomode">()}};
  return kinds[kind - 1];
}

// Supplies 0.0 as the default, so the sums below can treat a missing amount as nothing.
double Field(const CPipeObject& record, dw::CAttributeName key) { return record.GetSubAttributeDouble(key, 0.0); }


}  // namespace

// ---- shared helpers of the area rules ----

CRaitoSet* CSpanCale::RatioSetOf(int32_t number) const {
  // Turns the ratio-set number that the area records carry into a store id, then into the set. The
  // two are different keys, and an id of 0 stands for "no such number". The pointer returned is
  // not owned by the caller, and callers must handle null.
  if (m_pObjectManager == nullptr) return nullptr;
  const uint32_t id = m_pObjectManager->GetRaitoSetId(number);
  return id != 0 ? m_pObjectManager->GetRaitoSetObjectOriginal(static_cast<int32_t>(id)) : nullptr;
}

// Both the digits and the rounding mode are looked up through GetClacFig at the time of the call,
// so the keys say which setting applies and not its value.
double CSpanCale::RoundBy(double value, const RoundKeys& keys) const {
  return FRoundCol(value, GetClacFig(keys.fig), GetClacFig(keys.mode));
}

// The ItemsOf family reduces four kinds of record to the same triple of ratio-set number, area and
// houses, where houses is the right amount plus the left. The formulas further down then need
// writing once. A set with 3 houses right and 4 left gives 7.
std::vector<CSpanCale::AreaItem> CSpanCale::ItemsOf(const std::vector<const CAreaSet*>& sets) {
  std::vector<AreaItem> items;
  for (const CAreaSet* s : sets) {
    items.push_back({s->GetSubAttributeInt(dw::AttrKey<L"asratiosetnum">(), 0), Field(*s, dw::AttrKey<L"asarea">()),
                     Field(*s, dw::AttrKey<L"ashouser">()) + Field(*s, dw::AttrKey<L"ashousel">())});
  }
  return items;
}

// A null list counts as an empty one, so callers may pass a span's cumulative list before it has
// been created.
std::vector<CSpanCale::AreaItem> CSpanCale::ItemsOf(const AreaTSetList* sets) {
  std::vector<AreaItem> items;
  if (sets == nullptr) return items;
  for (const auto& s : *sets) {
    items.push_back({s->GetSubAttributeInt(dw::AttrKey<L"atratiosetnum">(), 0), Field(*s, dw::AttrKey<L"atarea">()),
                     Field(*s, dw::AttrKey<L"athouser">()) + Field(*s, dw::AttrKey<L"athousel">())});
  }
  return items;
}

std::vector<CSpanCale::AreaItem> CSpanCale::InItemsOf(const dw::IdList& inSetIds) const {
  std::vector<AreaItem> items;
  for (int32_t id : inSetIds) {
    // Ids that the store does not resolve are passed over, so the result can be shorter than the
    // id list and must not be matched to it by index.
    if (const CInareaset* s = m_pObjectManager->GetInareasetObjectOriginal(id)) {
      items.push_back({s->GetSubAttributeInt(dw::AttrKey<L"iasratiosetnum">(), 0), Field(*s, dw::AttrKey<L"iasarea">()),
                       Field(*s, dw::AttrKey<L"iashouser">()) + Field(*s, dw::AttrKey<L"iashousel">())});
    }
  }
  return items;
}

std::vector<CSpanCale::AreaItem> CSpanCale::OutItemsOf(const dw::IdList& outSetIds) const {
  std::vector<AreaItem> items;
  for (int32_t id : outSetIds) {
    if (const COutareaset* s = m_pObjectManager->GetOutareasetObjectOriginal(id)) {
      // Reads the amounts really taken, which addAreaSetTAreaOutq writes, and not the amounts
      // asked for in oasarea and its companions. That method must therefore have run before the
      // outflow sums or populations are asked for.
      items.push_back({s->GetSubAttributeInt(dw::AttrKey<L"oasratiosetnum">(), 0), Field(*s, dw::AttrKey<L"oasareat">()),
                       Field(*s, dw::AttrKey<L"oashousert">()) + Field(*s, dw::AttrKey<L"oashouselt">())});
    }
  }
  return items;
}

// Collects the ids of the inflow sets that belong to this span. It appends to ids without clearing
// it, so callers start with an empty list. On a false return, ids may already hold the sets of
// earlier inflows.
bool CSpanCale::InSetIdsHere(const std::vector<CAreaInq*>& inflows, dw::IdList& ids) const {
  for (const CAreaInq* inflow : OnThisSpanOf(m_lstAreaInq, inflows, dw::AttrKey<L"arspannum">())) {
    dw::IdList sets;
    if (!m_pObjectManager->GetInareasetIdList(static_cast<int32_t>(inflow->GetObjectId()), sets)) return false;
    ids.insert(ids.end(), sets.begin(), sets.end());
  }
  return true;
}

// Works as InSetIdsHere does, but selects the outflows by aospannum and asks the store for their
// outflow sets.
bool CSpanCale::OutSetIdsHere(const std::vector<CAreaOutq*>& outflows, dw::IdList& ids) const {
  for (const CAreaOutq* outflow : OnThisSpanOf(m_lstAreaOutq, outflows, dw::AttrKey<L"aospannum">())) {
    dw::IdList sets;
    if (!m_pObjectManager->GetOutareasetIdList(static_cast<int32_t>(outflow->GetObjectId()), sets)) return false;
    ids.insert(ids.end(), sets.begin(), sets.end());
  }
  return true;
}

// The pointers are borrowed from m_pAreaSet and hold good only while that list keeps its elements.
// A span without a list gives an empty result.
std::vector<const CAreaSet*> CSpanCale::OwnAreaSets() const {
  std::vector<const CAreaSet*> sets;
  if (m_pAreaSet) {
    for (const auto& s : *m_pAreaSet) sets.push_back(s.get());
  }
  return sets;
}

// ---- accumulation downstream ----

namespace {

// Finds the first set with the number by a linear search. The accumulation methods rely on it to
// keep one cumulative set per number: they create a set only when this returns null.
CAreatset* SetOfNumber(std::vector<std::unique_ptr<CAreatset>>& sets, int32_t number) {
  for (auto& s : sets) {
    if (s->GetSubAttributeInt(dw::AttrKey<L"atratiosetnum">(), 0) == number) return s.get();
  }
  return nullptr;
}

void AddTo(CPipeObject& record, dw::CAttributeName key, double amount) {
  record.WriteSubAttributeDouble(key, record.GetSubAttributeDouble(key, 0.0) + amount, 13);
}

// The attributes a set carried down from an upper span is created with, in the order they are
// set. The pairs are made once per thread and only their values are filled in for each set: the
// pairs keep their names' handles and their values' room from one set to the next.
constexpr std::size_t kCarriedCount = 5;

// CarriedPairs is built from this order and addAreaSetT fills it by the same index, so both arrays
// must keep the same sequence and length.
const std::array<dw::CAttributeName, kCarriedCount>& CarriedKeys() {
  static const std::array<dw::CAttributeName, kCarriedCount> keys = {
      dw::AttrKey<L"atarea">(), dw::AttrKey<L"athouser">(), dw::AttrKey<L"athousel">(),
      dw::AttrKey<L"atratiosetnum">(), dw::AttrKey<L"atsqr">()};
  return keys;
}

// Returns one buffer shared by the calls on a thread. It still holds the previous set's values, so
// a user must overwrite or clear each of the five before passing it on.
dw::KeyValueArray& CarriedPairs() {
  static thread_local dw::KeyValueArray pairs = [] {
    dw::KeyValueArray made;
    made.reserve(kCarriedCount);
    for (const dw::CAttributeName key : CarriedKeys()) made.emplace_back(dw::AttributeNameText(key), std::wstring());
    return made;
  }();
  return pairs;
}

}  // namespace

// Merges an upper span's cumulative sets into this span's. If this span holds number 2 with area
// 1.5 and the upper list has number 2 with 0.5 and number 3 with 4.0, the result is number 2 with
// 2.0 and a new number 3 with 4.0. A null list succeeds and changes nothing. A failed creation
// returns 0 and leaves the sets merged so far in place.
int32_t CSpanCale::addAreaSetT(const AreaTSetList* sets) {
  if (sets == nullptr) return 1;
  if (!m_pAreaTSet) m_pAreaTSet = std::make_unique<AreaTSetList>();
  for (const auto& upper : *sets) {
    const int32_t number = upper->GetSubAttributeInt(dw::AttrKey<L"atratiosetnum">(), 0);
    if (CAreatset* own = SetOfNumber(*m_pAreaTSet, number)) {
      // The upstream sewage atsqr is added along with the area and houses. CumulativeWithAdditions
      // later takes it as the starting value of the set.
      for (const dw::CAttributeName key : {dw::AttrKey<L"atarea">(), dw::AttrKey<L"athouser">(), dw::AttrKey<L"athousel">(),
                                           dw::AttrKey<L"atsqr">()})
        AddTo(*own, key, Field(*upper, key));
      continue;
    }
    // A number not held yet takes over the upper set's attribute texts as they are, with no trip
    // through a double.
    dw::KeyValueArray& attributes = CarriedPairs();
    for (std::size_t i = 0; i < kCarriedCount; ++i) {
      // A value the upper set lacks is carried as an empty one.
      if (!upper->GetSubAttribute(CarriedKeys()[i], attributes[i].ValueText())) attributes[i].ValueText().clear();
    }
    int32_t id = 0;
    std::unique_ptr<CAreatset> copy;
    // The set is first created in the store under this span and then fetched by its new id. The
    // fetched object is the one that the list owns and that later calls change.
    if (!m_pObjectManager->CreateAreatset(m_nSpanId, attributes, &id) ||
        !(copy = m_pObjectManager->GetAreatsetObject(id))) {
      MakeMessage(IDS_SV_AREATSET_CREATE_FAILED, 0);
      return 0;
    }
    // From here on SetOfNumber finds the new set, so a second upper set with the same number is
    // added to it instead of creating another.
    m_pAreaTSet->push_back(std::move(copy));
  }
  return 1;
}

// Adds the areas and houses of the inflows on this span to the cumulative sets. It carries no
// sewage: the inflow's share is worked out from its area later, in the methods that fill the
// additions table.
int32_t CSpanCale::addAreaSetTAreaInq(const std::vector<CAreaInq*>* inflows) {
  if (inflows == nullptr) return 1;
  if (!m_pAreaTSet) m_pAreaTSet = std::make_unique<AreaTSetList>();
  dw::IdList ids;
  // The ids are gathered before a set is touched, so a failed lookup returns with the amounts in
  // the cumulative sets unchanged.
  if (!InSetIdsHere(*inflows, ids)) return 0;
  for (int32_t id : ids) {
    const CInareaset* in = m_pObjectManager->GetInareasetObjectOriginal(id);
    if (in == nullptr) continue;
    const int32_t number = in->GetSubAttributeInt(dw::AttrKey<L"iasratiosetnum">(), 0);
    const double area = Field(*in, dw::AttrKey<L"iasarea">());
    const double right = Field(*in, dw::AttrKey<L"iashouser">());
    const double left = Field(*in, dw::AttrKey<L"iashousel">());
    if (CAreatset* own = SetOfNumber(*m_pAreaTSet, number)) {
      AddTo(*own, dw::AttrKey<L"atarea">(), area);
      AddTo(*own, dw::AttrKey<L"athouser">(), right);
      AddTo(*own, dw::AttrKey<L"athousel">(), left);
      continue;
    }
    // atsqr is left out on purpose of the sum: a set that starts at this span has no upstream
    // sewage, and Field then falls back to 0.0 for it.
    const dw::KeyValueArray attributes{CKeyValue(L"atarea", dw::FormatStoredDouble(area, 13, L"atarea")),
                                       CKeyValue(L"athouser", dw::FormatStoredDouble(right, 13, L"athouser")),
                                       CKeyValue(L"athousel", dw::FormatStoredDouble(left, 13, L"athousel")),
                                       CKeyValue(L"atratiosetnum", dw::FormatW(L"%d", number))};
    int32_t newId = 0;
    std::unique_ptr<CAreatset> copy;
    if (!m_pObjectManager->CreateAreatset(m_nSpanId, attributes, &newId) ||
        !(copy = m_pObjectManager->GetAreatsetObject(newId))) {
      MakeMessage(IDS_SV_AREATSET_CREATE_FAILED, 0);
      return 0;
    }
    m_pAreaTSet->push_back(std::move(copy));
  }
  return 1;
}

// Takes the outflow areas and houses off the cumulative sets and records in each outflow set what
// was really taken. The sets must already hold the upstream and inflow amounts, since nothing
// beyond the held amount is handed out when a shortage is found.
int32_t CSpanCale::addAreaSetTAreaOutq(const std::vector<CAreaOutq*>* outflows) {
  if (outflows == nullptr) return 1;
  dw::IdList ids;
  if (!OutSetIdsHere(*outflows, ids)) return 0;
  bool shortage = false;
  static const dw::CAttributeName kAsked[3] = {dw::AttrKey<L"oasarea">(), dw::AttrKey<L"oashouser">(),
                                               dw::AttrKey<L"oashousel">()};
  static const dw::CAttributeName kTaken[3] = {dw::AttrKey<L"oasareat">(), dw::AttrKey<L"oashousert">(),
                                               dw::AttrKey<L"oashouselt">()};
  static const dw::CAttributeName kHeld[3] = {dw::AttrKey<L"atarea">(), dw::AttrKey<L"athouser">(),
                                              dw::AttrKey<L"athousel">()};
  for (int32_t id : ids) {
    COutareaset* out = m_pObjectManager->GetOutareasetObjectOriginal(id);
    if (out == nullptr) continue;
    // Without a cumulative set of that number there is nothing to take from. The three taken
    // amounts are then written as 0.0 and a shortage is noted.
    CAreatset* own = m_pAreaTSet ? SetOfNumber(*m_pAreaTSet, out->GetSubAttributeInt(dw::AttrKey<L"oasratiosetnum">(), 0)) : nullptr;
    for (int k = 0; k < 3; ++k) {
      double taken = 0.0;
      if (own == nullptr) {
        shortage = true;
      } else {
        const double asked = Field(*out, kAsked[k]);
        const double held = Field(*own, kHeld[k]);
        taken = asked;
        // A result of 1 is treated as a shortage: the taken amount is cut to what is held, which
        // leaves exactly zero. With 3.0 asked and 2.0 held, 2.0 is recorded as taken. Area, right
        // houses and left houses are tested separately, so one can fall short while the others are
        // met in full.
        if (zun_compare_double(held, asked, 1e-10) == 1) {
          taken = held;
          shortage = true;
        }
        own->WriteSubAttributeDouble(kHeld[k], held - taken, 13);
      }
      // Written in the shortage cases too, so a value left by an earlier calculation cannot
      // survive and be read by OutItemsOf.
      out->WriteSubAttributeDouble(kTaken[k], taken, 13);
    }
  }
  // One message covers however many sets fell short, and the method still returns 1, because a
  // shortage does not stop the calculation.
  if (shortage) {
    CDwsolverResourceOverride guard;
    MakeMessage(IDS_SV_OUTFLOW_EXCEEDS_AREA, 1);
  }
  return 1;
}

// ---- population ----

int32_t CSpanCale::MenOfItems(const std::vector<AreaItem>& items, bool round, double* men) {
  *men = 0.0;
  // Population plays a part in methods 2 to 4 only. Other methods give 0 persons and count as
  // success.
  const int32_t method = GetSvType();
  if (method < 2 || method > 4) return 1;
  // The caller's wish for an unrounded figure is honoured for method 4 alone; methods 2 and 3 are
  // always rounded.
  if (method != 4) round = true;
  // Chooses where rounding happens, and it happens in one place only. With rounding to whole
  // persons, two items of 10.4 give 10 + 10 = 20 when rounded per item, but 20.8 and so 21 when
  // the sum is rounded.
  const bool perItem = GetPopuRoundBy() != 0;
  double sum = 0.0;
  for (const AreaItem& item : items) {
    const CRaitoSet* ratios = RatioSetOf(item.number);
    if (ratios == nullptr) {
      CDwsolverResourceOverride guard;
      MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
      // men was set to 0.0 at the start and is written again only at the end, so a failure never
      // leaves a partial sum in it.
      return 0;
    }
    // Method 4 counts persons from houses, methods 2 and 3 from area, each with its own
    // coefficient of the ratio set.
    double persons = method == 4 ? item.houses * Field(*ratios, dw::AttrKey<L"rtmanratio">()) : item.area * Field(*ratios, dw::AttrKey<L"rtpopularatio">());
    if (round && perItem) persons = RoundBy(persons, ManRounding());
    sum += persons;
  }
  *men = round && !perItem ? RoundBy(sum, ManRounding()) : sum;
  return 1;
}

// This is the one overload that lets the caller choose round; the others ask for rounding.
int32_t CSpanCale::AreaSetToMen(const std::vector<const CAreaSet*>& sets, double* men, bool round) {
  return MenOfItems(ItemsOf(sets), round, men);
}

int32_t CSpanCale::AreaSetToMen(const AreaTSetList* sets, double* men) { return MenOfItems(ItemsOf(sets), true, men); }

int32_t CSpanCale::InAreaSetToMen(const dw::IdList& inSetIds, double* men) {
  return MenOfItems(InItemsOf(inSetIds), true, men);
}

int32_t CSpanCale::OutAreaSetToMen(const dw::IdList& outSetIds, double* men) {
  return MenOfItems(OutItemsOf(outSetIds), true, men);
}

// Works out the population inflow by inflow and adds the parts. Rounding of a sum therefore
// happens within each inflow, so the total can differ from passing the ids of all inflows to
// InAreaSetToMen at once.
int32_t CSpanCale::AreaSetToMenAreaInq(const std::vector<CAreaInq*>* inflows, double* men) {
  *men = 0.0;
  const int32_t method = GetSvType();
  if (method < 2 || method > 4 || inflows == nullptr) return 1;
  double sum = 0.0;
  for (const CAreaInq* inflow : OnThisSpanOf(m_lstAreaInq, *inflows, dw::AttrKey<L"arspannum">())) {
    dw::IdList ids;
    if (!m_pObjectManager->GetInareasetIdList(static_cast<int32_t>(inflow->GetObjectId()), ids)) return 0;
    double part = 0.0;
    InAreaSetToMen(ids, &part);
    sum += part;
  }
  *men = sum;
  return 1;
}

// Counterpart of AreaSetToMenAreaInq for outflows. It counts the persons of the areas really
// taken, so it needs the figures written by addAreaSetTAreaOutq.
int32_t CSpanCale::AreaSetToMenAreaOutq(const std::vector<CAreaOutq*>* outflows, double* men) {
  *men = 0.0;
  const int32_t method = GetSvType();
  if (method < 2 || method > 4 || outflows == nullptr) return 1;
  double sum = 0.0;
  for (const CAreaOutq* outflow : OnThisSpanOf(m_lstAreaOutq, *outflows, dw::AttrKey<L"aospannum">())) {
    dw::IdList ids;
    if (!m_pObjectManager->GetOutareasetIdList(static_cast<int32_t>(outflow->GetObjectId()), ids)) return 0;
    double part = 0.0;
    OutAreaSetToMen(ids, &part);
    sum += part;
  }
  *men = sum;
  return 1;
}

// ---- sewage terms by coefficient ----

int32_t CSpanCale::SewageTermOfItems(const std::vector<AreaItem>& items, int32_t kind, double* flow,
                                     bool keepZeroSum) {
  *flow = 0.0;
  // Kept at function scope so that it is in force for both messages below.
  CDwsolverResourceOverride guard;
  const int32_t method = GetSvType();
  // An unknown method or kind is an error here, unlike in MenOfItems, which answers an unsuitable
  // method with 0. The check must also come before TermKindOf, which indexes its table with kind
  // unchecked.
  if (method < 1 || method > 4 || kind < 1 || kind > 6) {
    MakeMessage(IDS_SV_BAD_FLOW_METHOD, 0);
    return 0;
  }
  const TermKind& term = TermKindOf(kind);
  // With disposal type 3 the same keys round all six kinds, in place of the ones in the table.
  const RoundKeys& rounding = GetDisposaltype() == 3 ? MultiRounding() : term.rounding;
  const bool perItem = GetQrRoundBy() != 0;
  double sum = 0.0;
  for (const AreaItem& item : items) {
    const CRaitoSet* ratios = RatioSetOf(item.number);
    if (ratios == nullptr) {
      MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
      return 0;
    }
    const double q = item.area * Field(*ratios, term.coefficient);
    // Each product is rounded here or the sum is rounded after the loop, never both.
    sum += perItem ? RoundBy(q, rounding) : q;
  }
  // keepZeroSum lets a total of exactly 0.0 skip the rounding. The cumulative sets ask for this,
  // the span's own sets do not.
  if (!perItem && !(keepZeroSum && sum == 0.0)) sum = RoundBy(sum, rounding);
  *flow = sum;
  return 1;
}

int32_t CSpanCale::AreaSetToSQrArea(const std::vector<const CAreaSet*>& sets, int32_t kind, double* flow) {
  *flow = 0.0;
  // An empty list returns 0 before the method and kind are checked. AreaSetToSQrAreaT has no such
  // exit, so there a bad method or kind fails even for an empty or null list.
  if (sets.empty()) return 1;
  return SewageTermOfItems(ItemsOf(sets), kind, flow, false);
}

int32_t CSpanCale::AreaSetToSQrAreaT(const AreaTSetList* sets, int32_t kind, double* flow) {
  return SewageTermOfItems(ItemsOf(sets), kind, flow, true);
}

// ---- sewage additions of the span ----

void CSpanCale::ResetAdditions() {
  // Sizes the table by the largest ratio-set number, not by the count of sets, because entry
  // number - 1 belongs to number. Sets numbered 2 and 5 give five entries, with number 5 in entry
  // 4. Without cumulative sets the table is empty.
  int32_t largest = 0;
  if (m_pAreaTSet) {
    for (const auto& s : *m_pAreaTSet) largest = std::max(largest, s->GetSubAttributeInt(dw::AttrKey<L"atratiosetnum">(), 0));
  }
  // Also wipes the additions of the previous calculation. Each method that fills the table calls
  // this first, or the old sewage would be counted again.
  m_ratioSetSqr.assign(static_cast<size_t>(largest), 0.0);
}

// A number that has no cumulative set of its own has no entry: its sewage cannot reach any set
// downstream, so it is reported instead of being written past the table.
void CSpanCale::AddToTable(int32_t number, double value) {
  if (number >= 1 && static_cast<size_t>(number) <= m_ratioSetSqr.size()) {
    m_ratioSetSqr[static_cast<size_t>(number - 1)] += value;
    return;
  }
  // An addition of zero loses nothing when it has no entry, so it passes without a message.
  if (value != 0.0) {
    CDwsolverResourceOverride guard;
    MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
  }
}

// Adds up, over the cumulative sets, the upstream sewage and the span's own addition. Upstream
// values of 0.2 and 0.3 with an addition of 0.1 for the second set give 0.6. The sets themselves
// are not changed. Call it after the table has been filled.
double CSpanCale::CumulativeWithAdditions() const {
  double sum = 0.0;
  if (!m_pAreaTSet) return sum;
  for (const auto& s : *m_pAreaTSet) {
    const int32_t n = s->GetSubAttributeInt(dw::AttrKey<L"atratiosetnum">(), 0);
    // Numbers below 1 have no entry in the table and count with their upstream sewage alone.
    const double added = n >= 1 && static_cast<size_t>(n) <= m_ratioSetSqr.size() ? m_ratioSetSqr[static_cast<size_t>(n - 1)] : 0.0;
    sum += Field(*s, dw::AttrKey<L"atsqr">()) + added;
  }
  return sum;
}

// Names the set that receives an addition which cannot be split by number. With no cumulative set
// it gives 0, which AddToTable does not accept as an entry, so a non-zero addition is reported.
int32_t CSpanCale::FirstCumulativeNumber() const {
  return m_pAreaTSet && !m_pAreaTSet->empty() ? m_pAreaTSet->front()->GetSubAttributeInt(dw::AttrKey<L"atratiosetnum">(), 0) : 0;
}

// Computes the sewage from area times rtsewageratio, for the span's own sets and its inflow sets
// together, collected by number and then joined with the upstream sewage.
int32_t CSpanCale::get_sqrTaddSration(double* flow) {
  *flow = 0.0;
  ResetAdditions();
  std::vector<AreaItem> items = ItemsOf(OwnAreaSets());
  dw::IdList ids;
  if (!InSetIdsHere(m_lstAreaInq, ids)) return 0;
  const std::vector<AreaItem> in = InItemsOf(ids);
  items.insert(items.end(), in.begin(), in.end());
  for (const AreaItem& item : items) {
    const CRaitoSet* ratios = RatioSetOf(item.number);
    if (ratios == nullptr) {
      CDwsolverResourceOverride guard;
      MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
      return 0;
    }
    AddToTable(item.number, item.area * Field(*ratios, dw::AttrKey<L"rtsewageratio">()));
  }
  const RoundKeys& rounding = GetDisposaltype() == 3 ? MultiRounding() : QrRounding();
  // Here the rounding covers the grand total, upstream sewage included. In the other case each
  // cumulative set's upstream value plus addition is rounded before summing: 0.14 and 0.14 rounded
  // to one decimal give 0.2 that way, but 0.28 and so 0.3 as a total.
  if (GetQrRoundBy() == 0) {
    *flow = RoundBy(CumulativeWithAdditions(), rounding);
    return 1;
  }
  double sum = 0.0;
  if (m_pAreaTSet) {
    for (const auto& s : *m_pAreaTSet) {
      const int32_t n = s->GetSubAttributeInt(dw::AttrKey<L"atratiosetnum">(), 0);
      const double added =
          n >= 1 && static_cast<size_t>(n) <= m_ratioSetSqr.size() ? m_ratioSetSqr[static_cast<size_t>(n - 1)] : 0.0;
      sum += RoundBy(Field(*s, dw::AttrKey<L"atsqr">()) + added, rounding);
    }
  }
  *flow = sum;
  return 1;
}

// Collects the unrounded persons per ratio-set number, in ascending order of number. Two items of
// number 1 with areas 2 and 3 and an rtpopularatio of 100 become a single entry of 500. Rounding
// is left to the caller, which needs the whole figure for a number first.
bool CSpanCale::PopulationByNumber(bool byHouses, std::vector<std::pair<int32_t, double>>& population) {
  std::vector<AreaItem> items = ItemsOf(OwnAreaSets());
  dw::IdList ids;
  if (!InSetIdsHere(m_lstAreaInq, ids)) return false;
  const std::vector<AreaItem> in = InItemsOf(ids);
  items.insert(items.end(), in.begin(), in.end());
  std::map<int32_t, double> byNumber;
  for (const AreaItem& item : items) {
    const CRaitoSet* ratios = RatioSetOf(item.number);
    if (ratios == nullptr) {
      CDwsolverResourceOverride guard;
      MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
      return false;
    }
    byNumber[item.number] +=
        byHouses ? item.houses * Field(*ratios, dw::AttrKey<L"rtmanratio">()) : item.area * Field(*ratios, dw::AttrKey<L"rtpopularatio">());
  }
  population.assign(byNumber.begin(), byNumber.end());
  return true;
}

int32_t CSpanCale::AdditionsByPopulation(bool byHouses, double* flow) {
  *flow = 0.0;
  ResetAdditions();
  const double q = getSewagePerManSec();
  std::vector<std::pair<int32_t, double>> population;
  if (!PopulationByNumber(byHouses, population)) return 0;
  if (GetPopuRoundBy() != 0) {
    // Persons are rounded before the multiplication by q, so the sewage belongs to the rounded
    // head count. The products go to the entries of their own numbers.
    for (const auto& [number, persons] : population) AddToTable(number, RoundBy(persons, ManRounding()) * q);
  } else {
    double whole = 0.0;
    for (const auto& entry : population) whole += entry.second;
    // The total rounded as a whole can no longer be divided among the numbers, so it is booked on
    // the first cumulative set. The sum returned below does not depend on which set holds it.
    AddToTable(FirstCumulativeNumber(), RoundBy(whole, ManRounding()) * q);
  }
  *flow = CumulativeWithAdditions();
  return 1;
}

int32_t CSpanCale::get_sqrTaddPration(double* flow) { return AdditionsByPopulation(false, flow); }
int32_t CSpanCale::get_sqrTaddMration(double* flow) { return AdditionsByPopulation(true, flow); }

// which: 0 unit sewage per area, 1 population density, 2 households.
int32_t CSpanCale::AdditionsConverted(int32_t which, double* flow) {
  *flow = 0.0;
  ResetAdditions();
  CDwsolverResourceOverride guard;
  double base = 0.0;
  // One base coefficient applies to the whole span here, since the conversion turns the sets into
  // a single equivalent area or house figure.
  if (GetSvRatioBase(&base) == 0) {
    MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
    return 0;
  }
  double rain = 0.0;
  double own = 0.0;
  double in = 0.0;
  bool converted = false;
  if (which == 2) {
    // Own sets and inflow sets must both convert; if the first fails, the second is not tried.
    converted = convertHouseSet(&own) != 0 && convertHouseInSet(&in) != 0;
  } else {
    converted = convertAreaSet(&rain, &own) != 0 && convertAreaInSet(&rain, &in) != 0;
  }
  if (!converted) {
    MakeMessage(IDS_SV_AREA_CONVERT_FAILED, 0);
    return 0;
  }
  const double q = getSewagePerManSec();
  double addition = 0.0;
  switch (which) {
    // The own figure is rounded before the inflow figure is added, except in case 1, which rounds
    // persons only. With base 100, own 1.26, inflow 0.5 and areas rounded to one decimal, case 0
    // gives 100 * 1.8 = 180 as sewage, while case 1 gives 100 * 1.76 = 176 persons, which are then
    // multiplied by q.
    case 0: addition = base * (in + RoundBy(own, Rounding<L"cfarearfig", L"cfarearmode">())); break;
    case 1: addition = RoundBy(base * (own + in), ManRounding()) * q; break;
    default: addition = RoundBy(base * (in + RoundBy(own, Rounding<L"cfarearfig", L"cfarearmode">())), ManRounding()) * q; break;
  }
  AddToTable(FirstCumulativeNumber(), addition);
  *flow = CumulativeWithAdditions();
  return 1;
}

int32_t CSpanCale::get_sqrTaddSrationCov(double* flow) { return AdditionsConverted(0, flow); }
int32_t CSpanCale::get_sqrTaddPrationCov(double* flow) { return AdditionsConverted(1, flow); }
int32_t CSpanCale::get_sqrTaddMrationCov(double* flow) { return AdditionsConverted(2, flow); }

// ---- area sums ----

double CSpanCale::SumOfItems(const std::vector<AreaItem>& items, int32_t filter) const {
  // Filter 0 sums every item without looking up its ratio set. Filter 1 keeps items whose six
  // sewage coefficients add up to more than 1e-5, and other values keep items whose rtrainratio
  // exceeds 1e-5. The coefficients decide only whether an item counts; its area is added
  // unweighted.
  double sum = 0.0;
  for (const AreaItem& item : items) {
    if (filter != 0) {
      const CRaitoSet* ratios = RatioSetOf(item.number);
      // With a filter in force, an item without a ratio set is left out of the sum and no message
      // is given.
      if (ratios == nullptr) continue;
      if (filter == 1) {
        double coefficients = 0.0;
        for (int32_t kind = 1; kind <= 6; ++kind) coefficients += Field(*ratios, TermKindOf(kind).coefficient);
        if (coefficients <= 1e-5) continue;
      } else if (Field(*ratios, dw::AttrKey<L"rtrainratio">()) <= 1e-5) {
        continue;
      }
    }
    sum += item.area;
  }
  return sum;
}

double CSpanCale::getSumOfArea(const std::vector<const CAreaSet*>& sets, int32_t filter) {
  return SumOfItems(ItemsOf(sets), filter);
}
double CSpanCale::getSumOfAreaT(const AreaTSetList* sets, int32_t filter) { return SumOfItems(ItemsOf(sets), filter); }
double CSpanCale::getSumOfInArea(const dw::IdList& inSetIds, int32_t filter) {
  return SumOfItems(InItemsOf(inSetIds), filter);
}
// Sums the areas really taken, as OutItemsOf reads them, not the areas asked for.
double CSpanCale::getSumOfOutArea(const dw::IdList& outSetIds, int32_t filter) {
  return SumOfItems(OutItemsOf(outSetIds), filter);
}

double CSpanCale::getHouse() const { return GetHouseR() + GetHouseL(); }
