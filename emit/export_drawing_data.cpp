// Band texts (kind 9) and figure data (kind 12): drawing data of a web placed on a span by id.
// Band texts are written band group by band group (groups in the order they first occur),
// each group in "order", and numbered 1, 2, 3 ... in the pass instead of their own order.
#include "emit/export_internal.h"

using dw::emit::CCsvTextFile;
using dw::emit::detail::CLegacyLine;
using dw::emit::detail::Id;
using namespace dw::emit;

namespace {

// Eleven keys in the order in which both line routines write them. "dbtmode" and "dbtfix" are two
// columns drawn from the one stored "dbtmode" value.
const std::vector<std::wstring_view> kBelttxKeys{L"order",     L"webname",    L"routenum", L"spno",
                                                 L"mholeno",   L"dbtgrname",  L"dbtstdist", L"dbtenddist",
                                                 L"dbtmode",   L"dbtfix",     L"dbttext"};
const std::vector<std::wstring_view> kSpdxfinKeys{L"order",     L"webname",    L"routenum", L"spno",     L"mholeno",
                                                  L"sdidist",   L"sdihimode",  L"sdihigh",  L"sdiangmode",
                                                  L"sdiang",    L"sdiscl",     L"sdidflg",  L"sdipath",  L"sdifname"};

// "dbtmode" combines two flags: 1 or 11 sets the mode, 10 or more fixes the interval.
int32_t ModeFlag(int32_t stored) { return stored == 1 || stored == 11 ? 1 : 0; }
// Read with ModeFlag, a stored 0 gives 0 and 0, 1 gives 1 and 0, 10 gives 0 and 1, and 11 gives 1
// and 1.
int32_t FixFlag(int32_t stored) { return stored >= 10 ? 1 : 0; }

}  // namespace

namespace dw::emit::detail {

// The records a drawing-data line names: its span, the span's route and upper node, and the
// record's own web.
struct SpanPlace {
  const CSpan* span = nullptr;
  const CRoute* route = nullptr;
  const CNode* node = nullptr;
  const CWeb* web = nullptr;
};

// Shared by band texts and figures. A span that is not found leaves route and node null too, since
// both are reached through it; the web is looked up by its own id and does not depend on the span.
SpanPlace PlaceOf(const CObjectManager& store, int32_t spanId, int32_t webId) {
  SpanPlace p;
  p.span = store.GetSpanObjectOriginal(spanId);
  if (p.span != nullptr) {
    p.route = store.GetRouteObjectOriginal(Id(p.span->GetRouteId()));
    p.node = store.GetNodeObjectOriginal(Id(p.span->GetUpperNodeId()));
  }
  p.web = store.GetWebObjectOriginal(webId);
  return p;
}

}  // namespace dw::emit::detail

using dw::emit::detail::PlaceOf;
using dw::emit::detail::SpanPlace;

// Builds the line in the current layout. The row number comes from BelttxExportWeb and takes the
// place of the text's stored "order".
bool CCsvExport::BelttxExport2(int32_t id, int32_t rowNumber) {
  const CDrawbelttx* text = m_pStore->GetDrawbelttxObjectOriginal(id);
  if (text == nullptr) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const SpanPlace p = PlaceOf(*m_pStore, text->GetSubAttributeInt(L"dbtspanid", 0), Id(text->GetWebId()));
  const int32_t mode = text->GetSubAttributeInt(L"dbtmode", 0);
  std::wstring line;
  line.reserve(dw::emit::detail::kLineRoom);
  // Row 3 starts the line as "109,3"; the later fields bring their own leading comma.
  line += dw::FormatW(L"109,%d", rowNumber);
  line += CreateCSVStr({L"webname", p.web, 0, -1});
  line += CreateCSVStr({L"routenum", p.route, 0, -1});
  line += CreateCSVStr({L"spno", p.span, 1, -1});
  line += CreateCSVStr({L"mholeno", p.node, 0, -1});
  line += CreateCSVStr({L"dbtgrname", text, 0, -1});
  line += CreateCSVStr({L"dbtstdist", text, 2, -1});
  line += CreateCSVStr({L"dbtenddist", text, 2, -1});
  line += dw::FormatW(L",%d,%d", ModeFlag(mode), FixFlag(mode));
  line += CreateCSVStr({L"dbttext", text, 0, -1});
  line += m_strReturn;
  // Written in one piece, after the line is complete.
  return Guarded([&] { FileOf(kBelttx).Write(line); });
}

// The legacy counterpart of BelttxExport2, with the same columns. A missing text returns false
// without a message; the caller then fails the pass.
bool CCsvExport::BelttxExport(int32_t id, int32_t rowNumber) {
  const CDrawbelttx* text = m_pStore->GetDrawbelttxObjectOriginal(id);
  if (text == nullptr) return false;
  const SpanPlace p = PlaceOf(*m_pStore, text->GetSubAttributeInt(L"dbtspanid", 0), Id(text->GetWebId()));
  const int32_t mode = text->GetSubAttributeInt(L"dbtmode", 0);
  return Guarded([&] {
    CLegacyLine out(FileOf(kBelttx));
    out.Code(109);
    out.Int(rowNumber);
    out.Text(p.web, L"webname");
    out.Text(p.route, L"routenum");
    // A text whose span is not found gets span number 0, which keeps the later columns in place.
    out.Int(p.span != nullptr ? p.span->GetSubAttributeInt(L"spno", 0) : 0);
    out.Text(p.node, L"mholeno");
    out.Raw(L"," + text->GetSubAttribute(L"dbtgrname"));
    out.Zero(text, L"dbtstdist");
    out.Zero(text, L"dbtenddist");
    out.BlankInt(ModeFlag(mode));
    out.BlankInt(FixFlag(mode));
    out.Text(text, L"dbttext");
    out.Raw(m_strReturn);
  });
}

// Groups the ids, sorts within each group, joins the groups into one list and writes it. The rows
// are numbered over the joined list, so the count runs on from one group to the next.
bool CCsvExport::BelttxExportWeb(int32_t webId, bool legacy) {
  CDwemitResourceOverride guard;
  dw::IdList ids;
  if (!m_pStore->GetDrawbelttxIdList(webId, ids)) return true;
  // Band groups in the order of their first text; each group's texts in "order".
  std::vector<std::wstring> groups;
  std::unordered_map<std::wstring, dw::IdList> members;
  for (int32_t id : ids) {
    const CDrawbelttx* text = m_pStore->GetDrawbelttxObjectOriginal(id);
    // An id without a record goes into the group with the empty name; the line routine then fails
    // on it and ends the pass.
    const std::wstring group = text != nullptr ? text->GetSubAttribute(L"dbtgrname") : std::wstring();
    // Inserts a list just for a name not seen before, and inserted reports that. The map itself
    // has no order, so the vector keeps it: texts of groups B, A, B give the groups B, A, with two
    // ids in B.
    auto [it, inserted] = members.try_emplace(group);
    if (inserted) groups.push_back(group);
    it->second.push_back(id);
  }
  dw::IdList ordered;
  for (const std::wstring& group : groups) {
    dw::IdList& list = members[group];
    dw::emit::detail::SortIdsByOrder(list, [&](int32_t id) { return m_pStore->GetDrawbelttxObjectOriginal(id); });
    // Moves the ids over without copying and leaves the group's list empty, so the map is of no
    // use for them afterwards.
    ordered.splice(ordered.end(), list);
  }
  if (!OpenKindFile(kBelttx, IDS_BELTTX_START)) return false;
  if (!Guarded([&] { WriteHeader(FileOf(kBelttx), IDS_CAP_BELTTX, {}, 0, 9, kBelttxKeys, nullptr, 0); }))
    return FailPass(kBelttx, IDS_BELTTX_FAILED);
  int32_t row = 0;
  // Texts that have a "dbttxnum", which the line cannot hold. The notice built from this count is
  // sent after the file has closed successfully, so a failed pass does not send it.
  int32_t numbered = 0;
  for (int32_t id : ordered) {
    // Raised before the line is written, so the first row is 1.
    ++row;
    if (!(legacy ? BelttxExport(id, row) : BelttxExport2(id, row))) return FailPass(kBelttx, IDS_BELTTX_FAILED);
    const CDrawbelttx* text = m_pStore->GetDrawbelttxObjectOriginal(id);
    if (text != nullptr && !text->GetSubAttribute(L"dbttxnum").empty()) ++numbered;
  }
  if (!CloseKindFile(kBelttx)) return false;
  // The line has no column for the band row a text belongs to: read into a project without the
  // texts, they come back without it. Said rather than lost without a word.
  if (numbered > 0) SendMess(dw::FormatW(LoadEmitString(IDS_BELTTX_NOT_CARRIED).c_str(), numbered), 2);
  return true;
}

// Collects the values in a table and lets WriteCSV write them. Unlike band texts, a figure keeps
// its stored "order" as its number.
bool CCsvExport::SpdxfinExport2(int32_t id) {
  const CSpdxfin* figure = m_pStore->GetSpdxfinObjectOriginal(id);
  if (figure == nullptr) {
    SendMess(IDS_CSV_FAILED, 1);
    return false;
  }
  const SpanPlace p = PlaceOf(*m_pStore, figure->GetSubAttributeInt(L"sdispanid", 0), Id(figure->GetWebId()));
  const CPipeObject* x = figure;
  // Position by position the keys of kSpdxfinKeys; the count 14 passed below has to follow any
  // change to the table.
  const tagSUBATTRIBTAG columns[14] = {
      {L"order", x, 1, -1},       {L"webname", p.web, 0, -1},  {L"routenum", p.route, 0, -1},
      {L"spno", p.span, 1, -1},   {L"mholeno", p.node, 0, -1}, {L"sdidist", x, 2, -1},
      {L"sdihimode", x, 1, -1},   {L"sdihigh", x, 2, -1},      {L"sdiangmode", x, 1, -1},
      {L"sdiang", x, 2, -1},      {L"sdiscl", x, 2, -1},       {L"sdidflg", x, 1, -1},
      {L"sdipath", x, 0, -1},     {L"sdifname", x, 0, -1}};
  return WriteCSV(FileOf(kSpdxfin), m_nCallApp, 112, columns, 14, nullptr, 0);
}

// Legacy layout of the same fourteen columns; a missing figure returns false without a message.
bool CCsvExport::SpdxfinExport(int32_t id) {
  const CSpdxfin* figure = m_pStore->GetSpdxfinObjectOriginal(id);
  if (figure == nullptr) return false;
  const SpanPlace p = PlaceOf(*m_pStore, figure->GetSubAttributeInt(L"sdispanid", 0), Id(figure->GetWebId()));
  return Guarded([&] {
    CLegacyLine out(FileOf(kSpdxfin));
    const CPipeObject* x = figure;
    out.Code(112);
    out.Int(x->GetSubAttributeInt(L"order", 0));
    out.Text(p.web, L"webname");
    out.Text(p.route, L"routenum");
    out.Int(p.span != nullptr ? p.span->GetSubAttributeInt(L"spno", 0) : 0);
    out.Text(p.node, L"mholeno");
    const std::wstring dist = x->GetSubAttribute(L"sdidist");
    // An unset distance is written as 0, not as an empty field.
    out.Raw(L"," + (dist.empty() ? std::wstring(L"0") : dist));
    for (const wchar_t* key : {L"sdihimode", L"sdihigh", L"sdiangmode", L"sdiang", L"sdiscl", L"sdidflg"})
      out.Zero(x, key);
    out.Text(x, L"sdipath");
    out.Text(x, L"sdifname");
    out.Raw(m_strReturn);
  });
}

// Follows the same path as the other passes: no id list means success without a file, then sort by
// "order", open, header, lines, close. The layout flag affects the line routine alone, as the
// header is the same for both.
bool CCsvExport::SpdxfinExportWeb(int32_t webId, bool legacy) {
  CDwemitResourceOverride guard;
  dw::IdList ids;
  if (!m_pStore->GetSpdxfinIdList(webId, ids)) return true;
  dw::emit::detail::SortIdsByOrder(ids, [&](int32_t id) { return m_pStore->GetSpdxfinObjectOriginal(id); });
  if (!OpenKindFile(kSpdxfin, IDS_SPDXFIN_START)) return false;
  if (!Guarded([&] { WriteHeader(FileOf(kSpdxfin), IDS_CAP_SPDXFIN, {}, 0, 12, kSpdxfinKeys, nullptr, 0); }))
    return FailPass(kSpdxfin, IDS_SPDXFIN_FAILED);
  for (int32_t id : ids)
    if (!(legacy ? SpdxfinExport(id) : SpdxfinExport2(id))) return FailPass(kSpdxfin, IDS_SPDXFIN_FAILED);
  return CloseKindFile(kSpdxfin);
}
