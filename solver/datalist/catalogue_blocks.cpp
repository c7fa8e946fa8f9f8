// The section and manhole catalogue blocks of the calculation data list: every catalogue record
// of the store, not only those the web uses.
#include <functional>

#include "keeper/store/object_manager.h"
#include "solver/datalist/catalogue_order.h"
#include "solver/datalist/datalist_strings.h"
#include "solver/datalist/list_helpers.h"
#include "solver/datalist/log_data.h"

namespace {

using dw::solver::Decimals;

// The columns of one section shape after the line count: name, dimensions (4 decimals), then
// roughness, coefficient and infiltration, Manning and Kutter values (13 decimals).
struct SectionColumns {
  const wchar_t* prefix;  // of every attribute name
  std::vector<const wchar_t*> dimensions;
  std::vector<const wchar_t*> coefficients;
};

std::vector<std::wstring> Names(const SectionColumns& c, std::initializer_list<const wchar_t*> tails) {
  std::vector<std::wstring> names;
  for (const wchar_t* tail : tails) names.push_back(c.prefix + std::wstring(tail));
  return names;
}

}  // namespace

namespace {

template <typename Record>
void WriteSections(CObjectManager& store, bool (CObjectManager::*list)(dw::IdList&) const,
                   Record* (CObjectManager::*get)(int32_t), const SectionColumns& columns, uint32_t heading,
                   const std::function<void(uint32_t)>& header, const std::function<void(int32_t)>& count,
                   const std::function<void(const std::wstring&)>& text,
                   const std::function<void(double, int, int32_t)>& number, const std::function<void()>& endLine) {
  dw::IdList ids;
  if (!(store.*list)(ids)) return;
  const std::wstring keyName = columns.prefix + std::wstring(L"sectionkey");
  std::vector<std::wstring> keys;
  keys.reserve(ids.size());
  std::vector<dw::solver::OrderedEntry> entries;
  entries.reserve(ids.size());
  std::vector<const Record*> records;
  for (int32_t id : ids)
    if (const Record* r = (store.*get)(id)) {
      records.push_back(r);
      keys.push_back(r->GetSubAttribute(keyName));
    }
  for (size_t i = 0; i < records.size(); ++i)
    entries.push_back({&keys[i], records[i]->GetSubAttributeInt(L"order", 0), static_cast<int32_t>(i)});
  const std::vector<std::wstring> values =
      Names(columns, {L"wamng", L"wpmng", L"newmarginmng", L"oldmarginmng", L"stdslantmng", L"minslantmng",
                      L"maxslantmng", L"waktr", L"wpktr", L"newmarginktr", L"oldmarginktr", L"stdslantktr",
                      L"minslantktr", L"maxslantktr"});
  std::wstring previous;
  int32_t line = 1;
  for (const dw::solver::OrderedEntry& e : dw::solver::OrderByKeyInsertion(entries)) {
    const Record* r = records[static_cast<size_t>(e.id)];
    if (*e.key != previous) {
      previous = *e.key;
      line = 1;
      header(heading);
    }
    count(line++);
    text(r->GetSubAttribute(columns.prefix + std::wstring(L"name")));
    for (const wchar_t* d : columns.dimensions) number(r->GetSubAttributeDouble(columns.prefix + std::wstring(d), 0.0), 1, 4);
    for (const wchar_t* c : columns.coefficients)
      number(r->GetSubAttributeDouble(columns.prefix + std::wstring(c), 0.0), 1, 13);
    for (size_t i = 0; i < values.size(); ++i)
      number(r->GetSubAttributeDouble(values[i], 0.0), i + 1 < values.size() ? 1 : 0, 13);
    endLine();
  }
}

}  // namespace

#define DW_DATALIST_SECTIONS(Kind, columns, heading)                                                               \
  WriteSections<C##Kind>(                                                                                          \
      *m_store, &CObjectManager::Get##Kind##IdList, &CObjectManager::Get##Kind##ObjectOriginal, columns, heading, \
      [this](uint32_t id) {                                                                                        \
        if (!m_headerOff) PutHeader(id);                                                                           \
      },                                                                                                           \
      [this](int32_t n) { WriteInt(n, 1); }, [this](const std::wstring& t) { WriteString(t, 1); },                \
      [this](double v, int sep, int32_t digits) { WriteDouble(v, sep, digits); }, [this] { OnEndOfLine(); })

int CLogData::PutPipe() {
  static const SectionColumns kColumns{L"pe", {L"dia", L"dia2", L"thick", L"base"}, {L"nv", L"rate", L"pene"}};
  DW_DATALIST_SECTIONS(Pipe, kColumns, dw::solver::IDS_DL_HEAD_PIPE);
  return 1;
}

int CLogData::PutCbox() {
  static const SectionColumns kColumns{
      L"cb",
      {L"width", L"height", L"brad", L"trad", L"thunch", L"bhunch", L"thunchr", L"bhunchr", L"bthick", L"tthick",
       L"base"},
      {L"bnv", L"snv", L"tnv", L"rate", L"pene"}};
  DW_DATALIST_SECTIONS(Cbox, kColumns, dw::solver::IDS_DL_HEAD_CBOX);
  return 1;
}

int CLogData::PutObox() {
  static const SectionColumns kColumns{
      L"ob",
      {L"twidth", L"bwidth", L"height", L"brad", L"bhunch", L"bhunchr", L"bthick", L"tthick", L"base"},
      {L"bnv", L"snv", L"rate", L"pene"}};
  DW_DATALIST_SECTIONS(Obox, kColumns, dw::solver::IDS_DL_HEAD_OBOX);
  return 1;
}

int CLogData::PutUbox() {
  static const SectionColumns kColumns{
      L"ub", {L"twidth", L"bwidth", L"height", L"bhunchr", L"bthick", L"tthick", L"base"}, {L"bnv", L"snv", L"rate", L"pene"}};
  DW_DATALIST_SECTIONS(Ubox, kColumns, dw::solver::IDS_DL_HEAD_UBOX);
  return 1;
}

int CLogData::PutEgg() {
  // Egg-shaped sections share the circular pipes' heading: their columns are the same.
  static const SectionColumns kColumns{L"eg", {L"dia", L"dia2", L"thick", L"base"}, {L"nv", L"rate", L"pene"}};
  DW_DATALIST_SECTIONS(Egg, kColumns, dw::solver::IDS_DL_HEAD_PIPE);
  return 1;
}

int CLogData::PutMhole(const CSheetfig* fig) {
  dw::IdList ids;
  if (!m_store->GetManHoleIdList(ids)) return 1;
  std::vector<const CManHole*> records;
  std::vector<dw::solver::OrderedEntry> entries;
  for (int32_t id : ids)
    if (const CManHole* m = m_store->GetManHoleObjectOriginal(id)) {
      entries.push_back({nullptr, m->GetSubAttributeInt(L"order", 0), static_cast<int32_t>(records.size())});
      records.push_back(m);
    }
  dw::solver::ExchangeSortByOrder(entries);
  const int32_t depth = Decimals(fig, L"sfpdepthfig"), step = Decimals(fig, L"sfphfig");
  constexpr uint32_t kRefer = 2493, kIgnore = 2494;
  int32_t line = 0;
  for (const dw::solver::OrderedEntry& e : entries) {
    const CManHole* m = records[static_cast<size_t>(e.id)];
    const auto d = [&](const wchar_t* key, int32_t digits) { WriteDouble(m->GetSubAttributeDouble(key, 0.0), 1, digits); };
    const auto flag = [&](const wchar_t* key) { WriteString(m->GetSubAttributeInt(key, 0) != 0 ? kRefer : kIgnore, 1); };
    if (line == 0 && !m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_MANHOLE_CATALOGUE);
    WriteInt(++line, 1);
    WriteString(m->GetSubAttribute(L"mhcode"), 1);
    WriteString(m->GetSubAttribute(L"mhname"), 1);
    for (const wchar_t* key : {L"mhheight", L"mhwidth", L"mhinminus", L"mhoutminus", L"mhmidfai", L"mhcrsfai"}) d(key, 4);
    d(L"mhmaxdepth", depth);
    d(L"mhsandpit", depth);
    for (const wchar_t* key : {L"mhmidstep", L"mhcrsstep", L"mhpipe2step", L"mhpipe3step"}) d(key, step);
    flag(L"mhsubsecflg");
    flag(L"mhstepfixflg");
    for (const wchar_t* key : {L"mhcboxstep", L"mhcbox2step", L"mhcbox3step", L"mhoboxstep", L"mhobox2step",
                               L"mhobox3step", L"mhuboxstep", L"mhubox2step", L"mhubox3step", L"mhsubsecstep",
                               L"mhstepround"})
      d(key, step);
    d(L"mhpene", Decimals(fig, L"sfqrfig"));
    WriteString(m->GetSubAttribute(L"mhmaker"), 1);
    flag(L"mhfaiflg");
    flag(L"mhdepflg");
    WriteDouble(m->GetSubAttributeDouble(L"mhmaxdepth", 0.0), 0, depth);
    OnEndOfLine();
  }
  return 1;
}
