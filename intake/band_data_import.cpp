// Band texts and figures of a web: matched on their span, a band text by its group and interval,
// a figure by its order number, through maps per web built once per kind.
#include <tuple>

#include "intake/csv_import.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"

using namespace dw::intake;

namespace {

// The stored mode code: 1 for the mode flag plus 10 for the fixed flag.
int32_t BandModeCode(bool mode, bool fixed) { return (mode ? 1 : 0) + (fixed ? 10 : 0); }

// Both bounds are allowed values. The output is written even when the number is out of range, so
// callers may use it only after a true result.
bool BandInt(const std::wstring& text, int32_t lowest, int32_t highest, int32_t& value) {
  if (text.empty()) return false;
  value = ReadInt(text);
  return value >= lowest && value <= highest;
}

}  // namespace

// ---- band texts ---------------------------------------------------------------------------

bool CCsvImport::BelttxImport(bool legacy) {
  // The maps hold ids read from the store and are good for one run only, so they are emptied
  // before it and again after it.
  m_belttxMaps.clear();
  const auto handle = [&]() -> bool {
    int32_t webId = 0;
    int32_t routeId = 0;
    int32_t spanId = 0;
    // A line whose place is not found counts as handled: nothing is created for it, and the
    // handler does not report failure.
    if (!LocateLine(false, webId, routeId, spanId)) return true;
    // The calculation writes its band texts without a group name: such a text is matched by its
    // span and interval under the empty name.
    const std::wstring group = GetCsvData(L"dbtgrname");
    const double from = ReadNumber(GetCsvData(L"dbtstdist"));
    const double to = ReadNumber(GetCsvData(L"dbtenddist"));
    // The label shows distances with six decimals, for example DIST=1.500000-3.000000.
    const std::wstring label = dw::FormatW(L"%ls-%ls NAME:%ls DIST=%f-%f", GetCsvData(L"routenum").c_str(),
                                           GetCsvData(L"spno").c_str(), group.c_str(), from, to);
    // Existing texts are searched for in mode 1 only. In another mode id stays 0 and each located
    // line creates a new text.
    int32_t id = m_nImportMode == 1 ? GetBelttx(webId, routeId, spanId, group, from, to) : 0;
    if (id != 0) {
      // Only a changed text gives a message; a change of the flags alone is stored without one.
      if (UpdateBelttx(id, routeId, spanId) == 1) SendMess(FormatMessage2(LoadIntakeString(IDS_UP_BELTTX), label), 0);
    } else {
      id = CreateBelttx(webId, routeId, spanId);
      // Creation signals failure with -1, whereas 0 from the search merely means no match.
      if (id < 0) return false;
      SendMess(FormatMessage2(LoadIntakeString(IDS_NEW_BELTTX), label), 0);
    }
    // The id is recorded for an unchanged text as well as for a changed or new one: what counts is
    // that the file named it.
    m_handledIds.insert(id);
    return true;
  };
  const bool done = RunKind(kBelttx, 9, 109, IDS_BELTTX_START, legacy, handle, [this]() { return DeleteBelttx(); });
  m_belttxMaps.clear();
  return done;
}

// Finds a text by span, group name and both distances, and returns 0 when there is none. The web's
// texts are read from the store once, on the first search in that web; later searches use the map,
// so CreateBelttx has to add what it makes.
int32_t CCsvImport::GetBelttx(int32_t webId, int32_t /*routeId*/, int32_t spanId, const std::wstring& group,
                              double from, double to) {
  auto found = m_belttxMaps.find(webId);
  if (found == m_belttxMaps.end()) {
    // Entered before the texts are read, so a web without texts also gets its empty map and is not
    // read again.
    found = m_belttxMaps.emplace(webId, BelttxMap()).first;
    dw::IdList ids;
    m_pStore->GetDrawbelttxIdList(webId, ids);
    for (int32_t id : ids) {
      const CDrawbelttx* text = m_pStore->GetDrawbelttxObjectOriginal(id);
      if (text == nullptr) continue;
      // emplace keeps the first entry of a key: of two texts with the same span, group and
      // interval, the one listed first is the one found.
      found->second.emplace(std::make_tuple(ReadInt(text->GetSubAttribute(L"dbtspanid")), text->GetSubAttribute(L"dbtgrname"),
                                            ReadNumber(text->GetSubAttribute(L"dbtstdist")),
                                            ReadNumber(text->GetSubAttribute(L"dbtenddist"))),
                            id);
    }
  }
  // The distances must be exactly equal, without tolerance. Both sides come from text through
  // ReadNumber, so the same number in the file and in the store meets.
  auto hit = found->second.find(std::make_tuple(spanId, group, from, to));
  return hit != found->second.end() ? hit->second : 0;
}

// Returns 1 when the text itself was changed and 0 otherwise, also when the object is gone.
int32_t CCsvImport::UpdateBelttx(int32_t id, int32_t /*routeId*/, int32_t /*spanId*/) {
  CDrawbelttx* text = m_pStore->GetDrawbelttxObjectOriginal(id);
  if (text == nullptr) return 0;
  // The flags change the stored code without counting as a change of the band text.
  if (const std::wstring mode = GetCsvData(L"dbtmode"); !mode.empty()) {
    // Replaces the units digit and keeps the tens: stored 10 with mode 1 becomes 11. A stored code
    // other than these four is left alone.
    const int32_t code = ReadInt(text->GetSubAttribute(L"dbtmode"));
    if (code == 0 || code == 1 || code == 10 || code == 11)
      text->WriteSubAttribute(L"dbtmode", IntText(BandModeCode(ReadInt(mode) == 1, code >= 10)).c_str());
  }
  if (const std::wstring fixed = GetCsvData(L"dbtfix"); !fixed.empty()) {
    // Read again, because the mode step may just have rewritten it. The tens are replaced and the
    // units kept: stored 11 with fixed flag 0 becomes 1.
    const int32_t code = ReadInt(text->GetSubAttribute(L"dbtmode"));
    if (code == 0 || code == 1 || code == 10 || code == 11)
      text->WriteSubAttribute(L"dbtmode", IntText(BandModeCode(code % 10 == 1, ReadInt(fixed) == 1)).c_str());
  }
  const std::wstring value = GetCsvData(L"dbttext");
  // Unlike the flags, an empty text is not skipped: it clears a stored one.
  if (value == text->GetSubAttribute(L"dbttext")) return 0;
  text->WriteSubAttribute(L"dbttext", value.c_str());
  return 1;
}

// Returns the new id, or -1 after reporting that the store made nothing.
int32_t CCsvImport::CreateBelttx(int32_t webId, int32_t /*routeId*/, int32_t spanId) {
  CDwintakeResourceOverride guard;
  dw::KeyValueArray pairs{CKeyValue(L"dbtspanid", IntText(spanId)), CKeyValue(L"dbtgrname", GetCsvData(L"dbtgrname"))};
  // A blank distance is left out instead of being written as a number.
  for (const wchar_t* key : {L"dbtstdist", L"dbtenddist"})
    if (const std::wstring text = GetCsvData(key); !text.empty()) pairs.emplace_back(key, NumberTextOf(text));
  // The two columns are joined into one code: both 1 gives 11, the fixed flag alone 10. A flag
  // column that does not read as 1 counts as off.
  pairs.emplace_back(L"dbtmode",
                     IntText(BandModeCode(ReadInt(GetCsvData(L"dbtmode")) == 1, ReadInt(GetCsvData(L"dbtfix")) == 1)));
  pairs.emplace_back(L"dbttext", GetCsvData(L"dbttext"));
  pairs.emplace_back(L"dbttype", L"0");
  CDrawbelttx* text = m_pStore->CreateDrawbelttx(webId, pairs);
  if (text == nullptr) {
    SendMess(IDS_BAND_FAILED, 1);
    return -1;
  }
  const int32_t id = ObjectIdOf(*text);
  AddNewObj(id);
  auto map = m_belttxMaps.find(webId);
  // A map exists only if GetBelttx has searched this web. Without one nothing is lost, since
  // building it later reads the new text from the store. The distances are taken from the stored
  // object, so the key equals the one such a build would give.
  if (map != m_belttxMaps.end())
    map->second.emplace(std::make_tuple(spanId, GetCsvData(L"dbtgrname"), ReadNumber(text->GetSubAttribute(L"dbtstdist")),
                                        ReadNumber(text->GetSubAttribute(L"dbtenddist"))),
                        id);
  return id;
}

bool CCsvImport::DeleteBelttx() {
  return DeleteUnnamed([this](int32_t webId, dw::IdList& ids) { return m_pStore->GetDrawbelttxIdList(webId, ids); },
                       [this](int32_t id) { return m_pStore->DeleteDrawbelttxObject(id); }, false, IDS_BAND_DELETE_FAILED);
}

// ---- figures ------------------------------------------------------------------------------

bool CCsvImport::SpdxfinImport(bool legacy) {
  m_spdxfinMaps.clear();
  const auto handle = [&]() -> bool {
    int32_t webId = 0;
    int32_t routeId = 0;
    int32_t spanId = 0;
    if (!LocateLine(false, webId, routeId, spanId)) return true;
    const int32_t order = ReadInt(GetCsvData(L"order"));
    const std::wstring label =
        dw::FormatW(L"%ls-%ls ORDER=%d", GetCsvData(L"routenum").c_str(), GetCsvData(L"spno").c_str(), order);
    // As with band texts, mode 1 alone searches. The order column serves this search and the
    // label; a new figure gets its number in CreateSpdxfin.
    int32_t id = m_nImportMode == 1 ? GetSpdxfin(webId, routeId, spanId, order) : 0;
    if (id != 0) {
      if (UpdateSpdxfin(id, routeId, spanId) == 1) SendMess(FormatMessage2(LoadIntakeString(IDS_UP_SPDXFIN), label), 0);
    } else {
      id = CreateSpdxfin(webId, routeId, spanId);
      if (id < 0) return false;
      SendMess(FormatMessage2(LoadIntakeString(IDS_NEW_SPDXFIN), label), 0);
    }
    m_handledIds.insert(id);
    return true;
  };
  const bool done = RunKind(kSpdxfin, 12, 112, IDS_SPDXFIN_START, legacy, handle, [this]() { return DeleteSpdxfin(); });
  m_spdxfinMaps.clear();
  return done;
}

// Gives the web's map, building it on first use. The reference stays valid while maps of other
// webs are added, as std::map does not move its elements, but not beyond the clearing at the end
// of the run.
CCsvImport::SpdxfinMap& CCsvImport::SpdxfinMapOf(int32_t webId) {
  auto found = m_spdxfinMaps.find(webId);
  if (found != m_spdxfinMaps.end()) return found->second;
  SpdxfinMap& map = m_spdxfinMaps[webId];
  dw::IdList ids;
  m_pStore->GetSpdxfinIdList(webId, ids);
  for (int32_t id : ids) {
    const CSpdxfin* figure = m_pStore->GetSpdxfinObjectOriginal(id);
    if (figure == nullptr) continue;
    // Counts every figure found, including one whose span and order repeat an earlier one and so
    // adds no entry to bySpanOrder. The size of that map could therefore be too small for
    // numbering.
    ++map.count;
    map.bySpanOrder.emplace(std::make_pair(ReadInt(figure->GetSubAttribute(L"sdispanid")),
                                           ReadInt(figure->GetSubAttribute(L"order"))),
                            id);
  }
  return map;
}

int32_t CCsvImport::GetSpdxfin(int32_t webId, int32_t /*routeId*/, int32_t spanId, int32_t order) {
  const SpdxfinMap& map = SpdxfinMapOf(webId);
  auto hit = map.bySpanOrder.find(std::make_pair(spanId, order));
  return hit != map.bySpanOrder.end() ? hit->second : 0;
}

// Returns 1 when at least one column was written, 0 when nothing differed or the figure is gone.
int32_t CCsvImport::UpdateSpdxfin(int32_t id, int32_t /*routeId*/, int32_t /*spanId*/) {
  CSpdxfin* figure = m_pStore->GetSpdxfinObjectOriginal(id);
  if (figure == nullptr) return 0;
  int32_t changed = 0;
  for (const wchar_t* key : {L"sdidist", L"sdihigh", L"sdiang", L"sdiscl"}) {
    const std::wstring text = GetCsvData(key);
    // Blank leaves the stored number; equal numbers in different spelling are no change.
    if (text.empty() || ReadNumber(text) == ReadNumber(figure->GetSubAttribute(key))) continue;
    figure->WriteSubAttribute(key, NumberTextOf(text).c_str());
    changed = 1;
  }
  // The highest value each column may take, the lowest being 0. A value outside is ignored like a
  // blank one: 4 is taken for sdiangmode but passed over for sdihimode.
  const struct {
    const wchar_t* key;
    int32_t highest;
  } integers[] = {{L"sdihimode", 3}, {L"sdiangmode", 4}, {L"sdidflg", 1}};
  for (const auto& column : integers) {
    int32_t value = 0;
    if (!BandInt(GetCsvData(column.key), 0, column.highest, value) ||
        value == ReadInt(figure->GetSubAttribute(column.key)))
      continue;
    figure->WriteSubAttribute(column.key, IntText(value).c_str());
    changed = 1;
  }
  // The file names of a figure are taken as they stand, an empty one clearing the stored one.
  for (const wchar_t* key : {L"sdipath", L"sdifname"}) {
    const std::wstring text = GetCsvData(key);
    if (text == figure->GetSubAttribute(key)) continue;
    figure->WriteSubAttribute(key, text.c_str());
    changed = 1;
  }
  return changed;
}

int32_t CCsvImport::CreateSpdxfin(int32_t webId, int32_t /*routeId*/, int32_t spanId) {
  CDwintakeResourceOverride guard;
  SpdxfinMap& map = SpdxfinMapOf(webId);
  // Numbered across the whole web, not per span: with three figures in the web the next gets order
  // 4, whatever the line's order column holds.
  const int32_t order = map.count + 1;
  dw::KeyValueArray pairs{CKeyValue(L"order", IntText(order)), CKeyValue(L"sdispanid", IntText(spanId))};
  for (const wchar_t* key : {L"sdidist", L"sdihigh", L"sdiang", L"sdiscl"})
    if (const std::wstring text = GetCsvData(key); !text.empty()) pairs.emplace_back(key, NumberTextOf(text));
  for (const wchar_t* key : {L"sdihimode", L"sdiangmode", L"sdidflg"})
    if (const std::wstring text = GetCsvData(key); !text.empty()) pairs.emplace_back(key, IntText(ReadInt(text)));
  pairs.emplace_back(L"sdipath", GetCsvData(L"sdipath"));
  pairs.emplace_back(L"sdifname", GetCsvData(L"sdifname"));
  CSpdxfin* figure = m_pStore->CreateSpdxfin(webId, pairs);
  if (figure == nullptr) {
    SendMess(IDS_BAND_FAILED, 1);
    return -1;
  }
  const int32_t id = ObjectIdOf(*figure);
  AddNewObj(id);
  // Raised only after the store has made the figure, so a failed creation uses up no number and
  // the next figure of the web follows on without another read.
  ++map.count;
  map.bySpanOrder.emplace(std::make_pair(spanId, order), id);
  return id;
}

// Hands the shared deletion this kind's listing and delete calls, as DeleteBelttx does; both kinds
// report a failure with the same message.
bool CCsvImport::DeleteSpdxfin() {
  return DeleteUnnamed([this](int32_t webId, dw::IdList& ids) { return m_pStore->GetSpdxfinIdList(webId, ids); },
                       [this](int32_t id) { return m_pStore->DeleteSpdxfinObject(id); }, false, IDS_BAND_DELETE_FAILED);
}
