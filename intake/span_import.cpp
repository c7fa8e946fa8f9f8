// The span of a web-file line: created with its end nodes, covers, plan geometry and area sets,
// or updated attribute by attribute with one change line each.
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "intake/csv_import.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"
#include "intake/reused_pairs.h"
#include "keeper/network/span_covers.h"

using namespace dw::intake;

namespace {

// How a span column is read, compared and written.
enum class Value {
  Flag,         // integer 0 or 1, "%d"
  Number,       // 13 decimals, compared exactly
  Text,         // as it stands
  Section,      // a text whose code the catalogue should know
  Slant,        // a number compared to 0.0001
  UpperCover,   // the working cover, written with the covers it derives
  LowerCover,
  Minutes,      // minutes in the file, seconds in the record
};

struct Column {
  const wchar_t* key;
  Value value;
  uint32_t message;  // 0: changed without a line
  bool stormOnly;    // updated only in storm and combined webs
};

// In the order a line is taken.
constexpr Column kColumns[] = {
    {L"spattrib", Value::Flag, IDS_UP_SPATTRIB, false},
    {L"splength", Value::Number, IDS_UP_SPLENGTH, false},
    {L"minstep", Value::Number, IDS_UP_MINSTEP, false},
    {L"newgl", Value::Number, IDS_UP_NEWGL, false},
    {L"oldgl", Value::Number, IDS_UP_OLDGL, false},
    {L"spsecrecname", Value::Section, IDS_UP_SECTION, false},
    {L"spslant", Value::Slant, IDS_UP_SLANT, false},
    {L"uppercentinv", Value::Number, IDS_UP_UPPERINV, false},
    {L"lowercentinv", Value::Number, IDS_UP_LOWERINV, false},
    {L"uppercentcover", Value::UpperCover, IDS_UP_UPPERCOVER, false},
    {L"lowercentcover", Value::LowerCover, IDS_UP_LOWERCOVER, false},
    {L"subsecfai", Value::Number, IDS_UP_SUBSECFAI, false},
    {L"spoutminus", Value::Number, IDS_UP_OUTMINUS, false},
    {L"spinminus", Value::Number, IDS_UP_INMINUS, false},
    {L"splengthfix", Value::Flag, 0, false},
    {L"minstepfixflg", Value::Flag, IDS_UP_MINSTEPFIX, false},
    {L"newglfixflg", Value::Flag, IDS_UP_NEWGLFIX, false},
    {L"oldglfixflg", Value::Flag, IDS_UP_OLDGLFIX, false},
    {L"secrecfixflg", Value::Flag, IDS_UP_SECTIONFIX, false},
    {L"slantfixflg", Value::Flag, IDS_UP_SLANTFIX, false},
    {L"upperinvfixflg", Value::Flag, IDS_UP_UPPERINVFIX, false},
    {L"lowerinvfixflg", Value::Flag, IDS_UP_LOWERINVFIX, false},
    {L"uppercoverfixflg", Value::Flag, IDS_UP_UPPERCOVERFIX, false},
    {L"lowercoverfixflg", Value::Flag, IDS_UP_LOWERCOVERFIX, false},
    {L"subsecfaifixflg", Value::Flag, IDS_UP_SUBSECFAIFIX, false},
    {L"spoutminusfix", Value::Flag, IDS_UP_OUTMINUSFIX, false},
    {L"spinminusfix", Value::Flag, IDS_UP_INMINUSFIX, false},
    {L"sptimet", Value::Minutes, IDS_UP_TIMET, true},
    {L"sptimetfix", Value::Flag, IDS_UP_TIMETFIX, true},
    {L"spsecrecnamesub", Value::Text, IDS_UP_SECTIONSUB, false},
    {L"spslantsub", Value::Number, IDS_UP_SLANTSUB, false},
    {L"upperinvsub", Value::Number, IDS_UP_UPPERINVSUB, false},
    {L"lowerinvsub", Value::Number, IDS_UP_LOWERINVSUB, false},
    {L"spcommentf", Value::Text, IDS_UP_SPCOMMENT, false},
};

bool IsNumberValue(Value value) { return value != Value::Flag && value != Value::Text && value != Value::Section; }

constexpr const wchar_t* kAreaKeys[3] = {L"asarea", L"ashouser", L"ashousel"};

}  // namespace

// One area group of a line: its coefficient-set column and its three value columns, the one
// the web's type ignores read as empty. The texts are the line's fields themselves (valid until
// the next line is read): twenty groups a line are read, most of them only to be written.
struct CCsvImport::AreaGroup {
  static inline const std::wstring kEmpty;
  const std::wstring* setText = &kEmpty;
  int32_t set = 0;
  const std::wstring* values[3] = {&kEmpty, &kEmpty, &kEmpty};  // "asarea", "ashouser", "ashousel"
  double numbers[3] = {};  // the values read as numbers (0 for an empty one)
  ColumnNumber read[3];    // the same as read, for writing them
  double sum = 0.0;
};

int32_t CCsvImport::RefuseSpanOnOneNode(const std::wstring& label) {
  SendMess(FormatMessage2(LoadIntakeString(IDS_SPAN_ON_ONE_NODE), GetCsvData(L"routenum"), label), 1);
  return 0;
}

int32_t CCsvImport::CreateSpan(int32_t webId, int32_t routeId, int32_t matching) {
  CDwintakeResourceOverride guard;
  int32_t projectId = 0;
  const CProject* project = m_pStore->GetProjectId(projectId) ? m_pStore->GetProjectObjectOriginal() : nullptr;
  if (project == nullptr) {
    SendMess(IDS_NO_PROJECT, 1);
    return 0;
  }
  const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  const int32_t disposalType = web != nullptr ? web->GetDisposalType() : 0;

  // The end nodes shared with the route's spans; where several spans fit, the last one stored wins.
  int32_t upperId = 0;
  int32_t lowerId = 0;
  if (matching == 1) {
    const std::wstring& number = CsvField(L"spno");
    if (number.empty()) return 0;
    // The number is clamped to 32 bits: at either limit there is no neighbour on that side.
    const int32_t n = ReadInt(number);
    if (n > INT32_MIN) {
      if (const CSpan* above = m_pStore->GetSpanObjectOriginal(m_network.LastSpanByNumber(*m_pStore, routeId, n - 1)))
        upperId = static_cast<int32_t>(above->GetLowerNodeId());
    }
    if (n < INT32_MAX) {
      if (const CSpan* below = m_pStore->GetSpanObjectOriginal(m_network.LastSpanByNumber(*m_pStore, routeId, n + 1)))
        lowerId = static_cast<int32_t>(below->GetUpperNodeId());
    }
  } else if (matching == 2) {
    const std::wstring& upperNo = CsvField(L"uppermholeno");
    const std::wstring& lowerNo = CsvField(L"lowermholeno");
    if (upperNo.empty() || lowerNo.empty()) return 0;
    if (upperNo == lowerNo) return RefuseSpanOnOneNode(upperNo);
    for (int32_t id : m_network.SpansOfRoute(*m_pStore, routeId)) {
      const CSpan* span = m_pStore->GetSpanObjectOriginal(id);
      const CNode* below = m_pStore->GetNodeObjectOriginal(span->GetLowerNodeId());
      const CNode* above = m_pStore->GetNodeObjectOriginal(span->GetUpperNodeId());
      if (below != nullptr && below->GetSubAttribute(L"mholeno") == upperNo)
        upperId = static_cast<int32_t>(span->GetLowerNodeId());
      if (above != nullptr && above->GetSubAttribute(L"mholeno") == lowerNo)
        lowerId = static_cast<int32_t>(span->GetUpperNodeId());
    }
  }
  // A span runs from one node to another: a line whose ends would meet at one node (the span
  // above and the span below it already share that node, a junction) is a fault of that line.
  if (upperId != 0 && upperId == lowerId)
    return RefuseSpanOnOneNode(matching == 1 ? GetCsvData(L"spno") : GetCsvData(L"uppermholeno"));
  if (upperId != 0)
    UpdateNode(upperId, 0);
  else if ((upperId = CreateNode(0)) == 0)
    return 0;
  if (lowerId != 0)
    UpdateNode(lowerId, 1);
  else if ((lowerId = CreateNode(1)) == 0)
    return 0;

  // Room for every pair at once, so that the array keeps its pairs (and their texts' room).
  m_newSpanPairs.reserve(std::size(kColumns) + 12);
  CReusedPairs pairs(m_newSpanPairs, m_newSpanKeys);  // the names are literals and kColumns'
  const std::wstring& spno = CsvField(L"spno");
  if (!spno.empty() && ReadInt(spno) > 0) IntTextInto(pairs.Next(L"spno"), ReadInt(spno));
  static const std::array<const wchar_t*, std::size(kColumns)> kColumnKeys = [] {
    std::array<const wchar_t*, std::size(kColumns)> keys{};
    for (std::size_t c = 0; c < keys.size(); ++c) keys[c] = kColumns[c].key;
    return keys;
  }();
  const std::vector<size_t>& columnAt = KeyPositions(m_spanColumnPositions, kColumnKeys.data(), kColumnKeys.size());
  for (std::size_t c = 0; c < std::size(kColumns); ++c) {
    const Column& column = kColumns[c];
    const std::wstring& text = CsvFieldAt(columnAt[c]);
    if (text.empty()) continue;
    switch (column.value) {
      case Value::Flag:
        if (IsFlag(text)) IntTextInto(pairs.Next(column.key), ReadInt(text));
        break;
      case Value::Text:
        pairs.Next(column.key) = text;
        break;
      case Value::Section: {
        std::wstring element;
        if (m_pStore->GetSectRecId(text, element, nullptr) == 0)
          SendMessMade([&] { return FormatMessage2(LoadIntakeString(IDS_NO_SECTION), text); }, 2);
        pairs.Next(column.key) = text;
        break;
      }
      case Value::Minutes:
        NumberTextInto(pairs.Next(column.key), ReadNumber(text) * 60.0);
        break;
      default:
        NumberTextFrom(pairs.Next(column.key), text);
        break;
    }
  }
  pairs.Next(L"calcstylename") = project->GetSubAttribute(CalcStyleKey(disposalType));

  if (m_nCallApp == 1) {
    const double drawUnit = project->GetSubAttributeDouble(L"dwgdrawunit", 0.0);
    for (const wchar_t* key : {L"csx", L"csy", L"cex", L"cey"}) {
      const std::wstring& text = CsvField(key);
      if (text.empty()) return 0;
      NumberTextFrom(pairs.Next(key), text);
    }
    const std::wstring& radius = CsvField(L"sprad");
    if (!radius.empty()) {
      NumberTextFrom(pairs.Next(L"sprad"), radius);
      NumberTextInto(pairs.Next(L"spradt"), drawUnit / 1000.0 * ReadNumber(radius));
      for (const wchar_t* key : {L"cx", L"cy", L"sparcdir"}) {
        const std::wstring& text = CsvField(key);
        if (text.empty()) return 0;
        const bool direction = std::wstring_view(key) == L"sparcdir";
        if (direction) {
          IntTextInto(pairs.Next(key), ReadInt(text));
        } else {
          NumberTextFrom(pairs.Next(key), text);
        }
      }
    }
  }

  CSpan* span = m_pStore->CreateSpanNoarea(upperId, lowerId, routeId, pairs.Done());
  if (span == nullptr) {
    SendMess(IDS_SPAN_FAILED, 1);
    return 0;
  }
  const int32_t spanId = ObjectIdOf(*span);

  // Both grounds' covers: the line gives the one of the route's ground mode.
  if (const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId)) {
    const int32_t nextId = m_network.FirstSpanFrom(*m_pStore, lowerId);
    const CSpan* next = nextId != 0 ? m_pStore->GetSpanObjectOriginal(nextId) : nullptr;
    const CNode* lowerNode = next == nullptr ? m_pStore->GetNodeObjectOriginal(lowerId) : nullptr;
    const SpanCovers covers = CalcNewOldCover(*route, *span, next, lowerNode);
    WriteSpanCovers(*span, covers);
  }
  AddNewObj(spanId);

  // The span's area sets with their numbers, in stored order: the ones the store holds for the
  // new span (none, unless a set referred to its id before it was made) and those this loop
  // makes or deletes. No group writes a set's number, so the list answers each group's search as
  // reading the sets again would (twenty groups a line read each set's number 200 times).
  std::vector<std::pair<int32_t, int32_t>> sets;  // number, id
  for (int32_t id : m_network.AreaSetsOfSpan(*m_pStore, spanId)) {
    if (const CAreaSet* set = m_pStore->GetAreaSetObjectOriginal(id))
      sets.emplace_back(set->GetSubAttributeInt(L"asratiosetnum", 0), id);
  }
  AreaGroup group;
  for (int32_t k = 1; k <= m_nAreaNum; ++k) {
    if (!ReadAreaGroup(k, disposalType, group)) continue;
    const auto held = std::find_if(sets.begin(), sets.end(), [&](const auto& set) { return set.first == group.set; });
    if (held != sets.end()) {
      CAreaSet* found = m_pStore->GetAreaSetObjectOriginal(held->second);
      if (group.sum <= 0.0 && sets.size() > 1) {
        DeleteAreaSet(*found);
        if (m_pStore->GetAreaSetObjectOriginal(held->second) == nullptr) sets.erase(held);
      } else {
        for (int i = 0; i < 3; ++i)
          if (!group.values[i]->empty()) found->WriteSubAttributeDouble(kAreaKeys[i], group.numbers[i], 13);
      }
      continue;
    }
    if (!sets.empty() && group.sum <= 0.0) continue;
    int32_t made = 0;
    if (!NewAreaSet(spanId, group, false, &made)) return 0;
    if (made != 0) sets.emplace_back(group.set, made);
  }
  if (sets.empty()) {
    // Every span has at least one area set: coefficient set 1, nothing on it.
    dw::KeyValueArray zeros{CKeyValue(L"asratiosetnum", L"1")};
    for (const wchar_t* key : kAreaKeys) zeros.emplace_back(key, NumberText(0.0));
    CAreaSet* set = m_pStore->CreateAreaSet(spanId, zeros);
    if (set == nullptr) {
      SendMess(IDS_AREA_FAILED, 1);
      return 0;
    }
    AddNewObj(ObjectIdOf(*set));
  }
  return spanId;
}

bool CCsvImport::ReadAreaGroup(int32_t k, int32_t disposalType, AreaGroup& group) const {
  // The column names of group k ("asratiosetnum<k>", "asarea<k>", ...) are made once per import:
  // this runs for every group of every line.
  if (k < 1) return false;
  while (m_areaColumns.size() < static_cast<std::size_t>(k)) {
    const std::wstring number = IntText(static_cast<int32_t>(m_areaColumns.size()) + 1);
    m_areaColumns.push_back({L"asratiosetnum" + number, kAreaKeys[0] + number, kAreaKeys[1] + number,
                             kAreaKeys[2] + number});
  }
  if (m_areaColumnPositions.keyLine != m_keyLine || m_areaColumnPositions.at.size() != 4 * m_areaColumns.size()) {
    std::vector<const wchar_t*> keys;
    for (const std::array<std::wstring, 4>& names : m_areaColumns)
      for (const std::wstring& name : names) keys.push_back(name.c_str());
    KeyPositions(m_areaColumnPositions, keys.data(), keys.size());
  }
  const size_t* columns = m_areaColumnPositions.at.data() + 4 * (static_cast<std::size_t>(k) - 1);
  group.setText = &CsvFieldAt(columns[0]);
  if (group.setText->empty()) return false;
  group.set = ReadInt(*group.setText);
  if (group.set < 0) return false;
  // Area and households are taken whatever the web's type: a sanitary web may hold households
  // and an agricultural one areas, and what the file holds is kept. Only a 0 in the column the
  // type does not count reads as empty, as the sets of such webs are written.
  const bool households = disposalType == 1 || disposalType == 5;
  group.sum = 0.0;
  for (int i = 0; i < 3; ++i) {
    group.values[i] = &CsvFieldAt(columns[static_cast<std::size_t>(i) + 1]);
    group.read[i] = group.values[i]->empty() ? ColumnNumber{} : ReadColumnNumber(*group.values[i]);
    if ((i == 0) == households && group.read[i].value == 0.0) {
      group.values[i] = &AreaGroup::kEmpty;
      group.read[i] = ColumnNumber{};
    }
    group.numbers[i] = group.read[i].value;
    group.sum += group.numbers[i];
  }
  // Set number 0 is an area set without a coefficient set; a group of 0 holding nothing is the
  // filler of the groups an object does not use.
  return group.set != 0 || group.sum > 0.0;
}

std::size_t CCsvImport::AreaGroupsOfKeyLine() const {
  // Group k's set number stands under "asratiosetnum<k>", k written as IntText writes it.
  constexpr std::wstring_view kSetColumn = L"asratiosetnum";
  std::size_t groups = 0;
  for (const std::wstring& key : m_arrayKey) {
    const std::wstring_view name(key);
    if (name.size() <= kSetColumn.size() || name.substr(0, kSetColumn.size()) != kSetColumn) continue;
    const std::wstring_view number = name.substr(kSetColumn.size());
    if (number.size() > 10 || number.front() == L'0' ||
        !std::all_of(number.begin(), number.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
      continue;
    long long k = 0;
    for (const wchar_t c : number) k = k * 10 + (c - L'0');
    if (k <= m_nAreaNum) ++groups;
  }
  return groups;
}

CAreaSet* CCsvImport::FindAreaSet(const std::vector<int32_t>& sets, int32_t setNumber) {
  for (int32_t id : sets) {
    CAreaSet* set = m_pStore->GetAreaSetObjectOriginal(id);
    if (set != nullptr && set->GetSubAttributeInt(L"asratiosetnum", 0) == setNumber) return set;
  }
  return nullptr;
}

void CCsvImport::DeleteAreaSet(const CAreaSet& set) {
  const int32_t id = ObjectIdOf(set);
  if (m_pStore->DeleteAreaSetObject(id)) AddDelObj(id);
}

bool CCsvImport::NewAreaSet(int32_t spanId, const AreaGroup& group, bool announce, int32_t* madeId) {
  if (group.set != 0 && !RatioSetExists(group.set)) {
    SendMess(FormatMessage2(LoadIntakeString(IDS_NO_RATIOSET), *group.setText), 2);
    return true;
  }
  if (announce) SendMess(FormatMessage2(LoadIntakeString(IDS_NEW_AREA), SpanLabel(spanId), IntText(group.set)), 0);
  // The same names in the same order as the last set's take its pairs again (tens of thousands
  // of sets an import, four names each).
  uint32_t columns = 0;
  for (int i = 0; i < 3; ++i)
    if (!group.values[i]->empty()) columns |= 1u << i;
  dw::KeyValueArray& pairs = m_newAreaSetPairs;
  if (columns != m_newAreaSetColumns) {
    pairs.clear();
    pairs.reserve(4);
    pairs.emplace_back(L"asratiosetnum", std::wstring());
    for (int i = 0; i < 3; ++i)
      if ((columns & (1u << i)) != 0) pairs.emplace_back(kAreaKeys[i], std::wstring());
    m_newAreaSetColumns = columns;
  }
  std::size_t at = 0;
  // An area set without a coefficient set keeps its number empty.
  if (group.set != 0)
    IntTextInto(pairs[at++].ValueText(), group.set);
  else
    pairs[at++].ValueText().clear();
  for (int i = 0; i < 3; ++i)
    if ((columns & (1u << i)) != 0) ColumnNumberTextInto(pairs[at++].ValueText(), *group.values[i], group.read[i]);
  CAreaSet* set = m_pStore->CreateAreaSet(spanId, pairs);
  if (set == nullptr) {
    SendMess(IDS_AREA_FAILED, 1);
    return false;
  }
  AddNewObj(ObjectIdOf(*set));
  if (madeId != nullptr) *madeId = ObjectIdOf(*set);
  return true;
}

bool CCsvImport::RatioSetExists(int32_t setNumber) {
  const auto known = m_ratioSets.find(setNumber);
  if (known != m_ratioSets.end()) {
    // Asked for every area set made: the number is read by its name's handle, without a lookup
    // of the name's text.
    static const dw::CAttributeName kNumber = dw::InternAttributeName(L"rtnumber");
    const CRaitoSet* set = m_pStore->GetRaitoSetObjectOriginal(known->second);
    if (set != nullptr && StoredInt(*set, kNumber, 0) == setNumber) return true;
    m_ratioSets.erase(known);
  }
  const auto id = static_cast<int32_t>(m_pStore->GetRaitoSetId(setNumber));
  if (id == 0) return false;  // not remembered: a set made later is found then
  m_ratioSets.emplace(setNumber, id);
  return true;
}

std::wstring CCsvImport::SpanLabel(int32_t spanId) const {
  const CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return {};
  const CRoute* route = m_pStore->GetRouteObjectOriginal(span->GetRouteId());
  return (route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring()) + L"-" +
         span->GetSubAttribute(L"spno");
}

bool CCsvImport::UpdateSpan(int32_t spanId, int32_t webId) {
  CDwintakeResourceOverride guard;
  const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  const int32_t disposalType = web != nullptr ? web->GetDisposalType() : 0;
  CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return false;
  const CRoute* route = m_pStore->GetRouteObjectOriginal(span->GetRouteId());
  const std::wstring routeNum = route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring();
  const int32_t groundMode = route != nullptr ? route->GetSubAttributeInt(L"rtglmode", 0) : 0;

  // A later line naming the same span wins; the repetition is only pointed out.
  if (IsUpdate(spanId)) SendMess(FormatMessage2(LoadIntakeString(IDS_ROUTE_TWICE), routeNum), 2);

  UpdateNode(static_cast<int32_t>(span->GetUpperNodeId()), 0);
  UpdateNode(static_cast<int32_t>(span->GetLowerNodeId()), 1);

  if (!m_bUpdateOnly) {
    const std::wstring& number = CsvField(L"spno");
    if (!number.empty() && ReadInt(number) > 0) {
      span->WriteSubAttributeInt(L"spno", ReadInt(number));
      m_network.Touched(*m_pStore, spanId);
    }
  }
  const std::wstring label = SpanLabel(spanId);
  auto report = [&](uint32_t id, const std::wstring& change) {
    if (id != 0) SendMess(FormatMessage2(LoadIntakeString(id), label, change), 0);
  };

  for (const Column& column : kColumns) {
    if (column.stormOnly && disposalType != 2 && disposalType != 3) continue;
    const std::wstring& text = CsvField(column.key);
    if (text.empty()) continue;
    if (column.value == Value::Flag) {
      if (!IsFlag(text)) continue;
      const int32_t now = ReadInt(text);
      const int32_t old = span->GetSubAttributeInt(column.key, 0);
      if (now == old) continue;
      span->WriteSubAttributeInt(column.key, now);
      report(column.message, IntChange(old, now));
      continue;
    }
    if (!IsNumberValue(column.value)) {
      if (column.value == Value::Section) {
        std::wstring element;
        if (m_pStore->GetSectRecId(text, element, nullptr) == 0)
          SendMess(FormatMessage2(LoadIntakeString(IDS_NO_SECTION), text), 2);
      }
      const std::wstring old = span->GetSubAttribute(column.key);
      if (text == old) continue;
      span->WriteSubAttribute(column.key, text);
      report(column.message, TextChange(old, text));
      continue;
    }
    double now = ReadNumber(text);
    const double old = span->GetSubAttributeDouble(column.key, 0.0);
    switch (column.value) {
      case Value::Slant:
        if (std::abs(now - old) < 0.0001) continue;
        break;
      case Value::Minutes:
        now *= 60.0;
        if (!(std::abs(now - old) > 0.00001)) continue;
        break;
      default:
        if (now == old) continue;
        break;
    }
    if (column.value == Value::UpperCover) {
      span->WriteUPPERCENTCOVER(now, groundMode);
    } else if (column.value == Value::LowerCover) {
      const int32_t lowerId = static_cast<int32_t>(span->GetLowerNodeId());
      const int32_t nextId = m_network.FirstSpanFrom(*m_pStore, lowerId);
      const CSpan* next = nextId != 0 ? m_pStore->GetSpanObjectOriginal(nextId) : nullptr;
      span->WriteLOWERCENTCOVER(now, groundMode, next, next == nullptr ? m_pStore->GetNodeObjectOriginal(lowerId) : nullptr);
    } else {
      span->WriteSubAttributeDouble(column.key, now, 13);
    }
    report(column.message, NumberChange(old, now));
  }

  for (int32_t k = 1; k <= m_nAreaNum; ++k) {
    AreaGroup group;
    if (!ReadAreaGroup(k, disposalType, group)) continue;
    const std::vector<int32_t> sets = m_network.AreaSetsOfSpan(*m_pStore, spanId);
    if (sets.empty()) {
      SendMess(IDS_NO_AREA, 1);
      return false;
    }
    CAreaSet* found = FindAreaSet(sets, group.set);
    if (found != nullptr) {
      if (group.sum <= 0.0 && sets.size() > 1) {
        DeleteAreaSet(*found);
        continue;
      }
      static constexpr uint32_t kMessages[3] = {IDS_UP_AREA, IDS_UP_HOUSER, IDS_UP_HOUSEL};
      for (int i = 0; i < 3; ++i) {
        if (group.values[i]->empty()) continue;
        const double now = ReadNumber(*group.values[i]);
        const double old = found->GetSubAttributeDouble(kAreaKeys[i], 0.0);
        if (now == old) continue;
        found->WriteSubAttributeDouble(kAreaKeys[i], now, 13);
        report(kMessages[i], dw::FormatW(L"[%d] %f -> %f ", group.set, old, now));
      }
      continue;
    }
    if (group.sum <= 0.0) continue;
    if (!NewAreaSet(spanId, group, true)) return false;
  }
  return true;
}
