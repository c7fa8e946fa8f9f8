// The export run and the span and outlet records.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "platform/files/file_rules.h"
#include "platform/files/whole_file.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "solver/span/span_cale.h"
#include "tabular/convert.h"
#include "tabular/convert_values.h"
#include "tabular/tabular_module.h"

namespace dw::tabular {
namespace {

namespace fs = std::filesystem;
// Widest column, in characters for numbers and code page 932 bytes for text. The three field
// writers refuse a wider column with 0 and leave m_nFieldCount as it was.
constexpr int32_t kMaxFieldWidth = 128;


// A route number without what follows its first "+" (unless the "+" leads).
std::wstring DeNamed(const std::wstring& number) {
  // "12+3" gives "12", while "+3" and a number without a "+" come back unchanged, so a non-empty
  // number never turns into an empty one.
  const std::size_t plus = number.find(L'+');
  return plus == std::wstring::npos || plus == 0 ? number : number.substr(0, plus);
}

}  // namespace

// What a span or outlet record writes besides the record attributes themselves.
struct SpanRecordValues {
  // Borrowed from the store and valid for one record. The node pointers come from the span's own
  // node ids, except outletNode, which is the web's flow end node.
  const CPipeObject* upper = nullptr;
  const CPipeObject* lower = nullptr;
  const CPipeObject* outletNode = nullptr;
  const CPipeObject* manhole = nullptr;  // of U (span record) or O (outlet record)
  double houseL = 0, houseR = 0, totalArea = 0;
  // Filled in the order the store lists the area sets. Field codes 830 and 831 walk this list
  // together, so an entry's ratio set number must stay paired with its area.
  std::vector<std::pair<double, int32_t>> areas;       // area and ratio set, at most five
  // One entry for each span flowing in. Codes 2015 and 2016 read the two halves with separate
  // counters, so their columns may be interleaved or grouped in the layout.
  std::vector<std::pair<double, double>> inflows;      // section width and "uppercentinv", at most seven
  // One-based place of the span in its route as the store sorts it, 0 if it is not listed there.
  // Position 1 is the span that carries the route's areas.
  int32_t position = 0;
  double underDepth = 0, upperDig = 0, lowerDig = 0, pipeLen = 0, subDrop = 0;
  double nextNewGl = 0;
  // Points at the entry cached in m_sections, not at a copy, so that cache must not be cleared
  // while a record is being written.
  const SectionFigures* section = nullptr;
};

// The code is the keyword's place in the table, so the order of the table is part of the file
// format: "H" gives 0, "P" 1 and "U" 11. Anything else, an empty keyword included, gives 12. The
// match is case-sensitive.
int32_t SectionKeywordCode(const std::wstring& keyword) {
  static const wchar_t* const kKeywords[] = {L"H", L"P", L"Q", L"R", L"F", L"C", L"D", L"A", L"B", L"S", L"T", L"U"};
  for (int32_t i = 0; i < 12; ++i)
    if (keyword == kKeywords[i]) return i;
  return 12;
}

// Packs the span's fix flags into one number for field code 571. A flag counts as set when its
// attribute is not 0, and a missing attribute reads as 0. With minstepfixflg and slantfixflg set
// the result is 0x2 + 0x100 = 258.
int32_t FixFlagBits(const CSpan& span) {
  static const std::pair<const wchar_t*, int32_t> kBits[] = {
      {L"minstepfixflg", 0x2},      {L"upperinvfixflg", 0x10}, {L"lowerinvfixflg", 0x20},
      {L"uppercoverfixflg", 0x40},  {L"lowercoverfixflg", 0x80}, {L"slantfixflg", 0x100},
      {L"secrecfixflg", 0x200},     {L"subsecfaifixflg", 0x400}};
  int32_t bits = 0;
  for (const auto& [key, bit] : kBits)
    if (span.GetSubAttributeInt(key, 0) != 0) bits |= bit;
  return bits;
}

// Used for the spans flowing in, where just one width is needed and the full figures of SectionOf
// are not. An unresolved section name or an unlisted kind gives 0.0 and does not fail the export.
double SectionWidth(const CObjectManager& store, const CSpan& span) {
  std::wstring kind;
  CPipeSection* record = nullptr;
  if (store.GetSectRecId(span.GetSubAttribute(L"spsecrecname"), kind, &record) == 0 || record == nullptr) return 0.0;
  const CPipeObject* section = static_cast<const CPipeObject*>(record);
  if (kind == L"pipe") return RecordDouble(section, L"pedia2");
  if (kind == L"cbox") return RecordDouble(section, L"cbwidth");
  if (kind == L"obox") return RecordDouble(section, L"obbwidth");
  if (kind == L"ubox") return RecordDouble(section, L"ubbwidth");
  if (kind == L"egg") return RecordDouble(section, L"egdia2");
  return 0.0;
}

CConvert::CConvert() = default;
CConvert::~CConvert() = default;

// Loads the conversion set numbered m_nSetNumber from the parameter file into m_set. The writers
// below depend on its format and column blocks, so it has to run before them.
int32_t CConvert::ReadSet() { return ReadConvertSet(m_strIniPath, m_nSetNumber, m_set); }

// ---- field writers ----

int32_t CConvert::WriteIntField(int32_t value, stCOLSPEC spec) {
  // Width 0 means the column is switched off. It succeeds without raising m_nFieldCount, so a
  // comma-separated record gets no empty field for it.
  if (spec.width == 0) return 1;
  // The comma goes in front of a field, and the count tells whether one came before. Record
  // writers must therefore set m_nFieldCount to 0 at the start of a record, or the line would
  // begin with a comma.
  if (m_set.format == 1 && m_nFieldCount != 0) m_out += ',';
  if (spec.width > kMaxFieldWidth) return 0;
  // Format 0 pads on the left to the column width and format 1 writes the bare digits: 42 in a
  // width of 5 is three spaces and 42, or just 42.
  std::string text = m_set.format == 0 ? dw::FormatA("%*d", spec.width, value) : dw::FormatA("%d", value);
  m_out += text.substr(0, spec.width);
  ++m_nFieldCount;
  return 1;
}

int32_t CConvert::WriteDecimalField(double value, stCOLSPEC spec) {
  if (spec.width == 0) return 1;
  if (m_set.format == 1 && m_nFieldCount != 0) m_out += ',';
  if (spec.width > kMaxFieldWidth) return 0;
  // Both formats use the column's number of decimals, and only format 0 pads. With width 8 and 2
  // decimals, 3.14159 becomes four spaces and 3.14, or plain 3.14.
  std::string text = m_set.format == 0 ? dw::FormatA("%*.*f", spec.width, spec.decimals, value)
                                       : dw::FormatA("%.*f", spec.decimals, value);
  m_out += text.substr(0, spec.width);
  ++m_nFieldCount;
  return 1;
}

int32_t CConvert::WriteTextField(const std::wstring& text, stCOLSPEC spec) {
  if (spec.width == 0) return 1;
  if (m_set.format == 1 && m_nFieldCount != 0) m_out += ',';
  if (spec.width > kMaxFieldWidth) return 0;
  if (m_set.format == 1) {
    m_out += '"';
    // The apostrophe goes inside the opening quote. Neither it nor the quotes count towards the
    // column width.
    if (m_set.qString != 0) m_out += '\'';
  }
  // The width counts code page 932 bytes; a character that would not fit whole is left out.
  const std::string bytes = dw::platform::text::ToCp932(text);
  // Cutting by bytes alone could split a two-byte character. Two such characters in a width of 3
  // keep the first one, 2 bytes, and fixed format then adds one space to fill the column.
  const std::size_t kept = Cp932Prefix(bytes, spec.width);
  m_out.append(bytes, 0, kept);
  if (m_set.format == 0) m_out.append(spec.width - kept, ' ');
  if (m_set.format == 1) m_out += '"';
  ++m_nFieldCount;
  return 1;
}

void CConvert::WriteLineEnd() { m_out += "\r\n"; }

// ---- lookups kept for one export ----

const SectionFigures& CConvert::SectionOf(const std::wstring& name) {
  // Many spans share a section, so its figures are read once for an export. A name that did not
  // resolve is cached as well, with named and found left false, and is not looked up again.
  auto it = m_sections.find(name);
  if (it != m_sections.end()) return it->second;
  SectionFigures figures;
  std::wstring kind;
  CPipeSection* record = nullptr;
  if (m_pStore->GetSectRecId(name, kind, &record) != 0 && record != nullptr) {
    // named says the store knows the section, found says its kind is in the table below. Callers
    // report a section that is not named, but fail silently on one that is named and not found.
    figures.named = true;
    figures.kind = kind;
    const CPipeObject* s = static_cast<const CPipeObject*>(record);
    struct Keys {
      const wchar_t* kind;
      const wchar_t *w1, *w2, *h, *base, *thick, *key, *g, *f, *e, *rough;
    };
    // Maps a section kind to the attributes that hold its figures. w1, w2 and h serve the span
    // records, while g, f and e serve the ground-level records. They can differ: for a pipe w1 is
    // pedia2 and g is pedia.
    static const Keys kKeys[] = {
        {L"pipe", L"pedia2", L"pedia", L"pedia", L"pebase", L"pethick", L"pesectionkey", L"pedia", L"pedia", L"pedia",
         L"penv"},
        {L"cbox", L"cbwidth", L"cbwidth", L"cbheight", L"cbbase", L"cbbthick", L"cbsectionkey", L"cbwidth", L"cbwidth",
         L"cbheight", L"cbbnv"},
        {L"obox", L"obbwidth", L"obtwidth", L"obheight", L"obbase", L"obbthick", L"obsectionkey", L"obbwidth",
         L"obtwidth", L"obheight", L"obbnv"},
        {L"ubox", L"ubbwidth", L"ubtwidth", L"ubheight", L"ubbase", L"ubbthick", L"ubsectionkey", L"ubbwidth",
         L"ubtwidth", L"ubheight", L"ubbnv"},
        {L"egg", L"egdia2", L"egdia", L"egdia", L"egbase", L"egthick", L"egsectionkey", L"egdia", L"egdia", L"egdia",
         L"egnv"},
    };
    for (const Keys& k : kKeys) {
      if (kind != k.kind) continue;
      figures.found = true;
      figures.w1 = RecordDouble(s, k.w1);
      figures.w2 = RecordDouble(s, k.w2);
      figures.h = RecordDouble(s, k.h);
      figures.base = RecordDouble(s, k.base);
      figures.thickness = RecordDouble(s, k.thick);
      figures.g = RecordDouble(s, k.g);
      figures.f = RecordDouble(s, k.f);
      figures.e = RecordDouble(s, k.e);
      figures.roughness = RecordDouble(s, k.rough);
      // The keyword is not on the section record itself. It is reached through the record's
      // section key, which leads to the section's definition in the store.
      const int32_t sectionId = m_pStore->GetSectionId(RecordText(s, k.key));
      const CPipeObject* definition = sectionId != 0 ? m_pStore->GetSectionObjectOriginal(sectionId) : nullptr;
      figures.keywordCode = SectionKeywordCode(RecordText(definition, L"sekeyword"));
    }
  }
  return m_sections.emplace(name, figures).first->second;
}

// Span ids of a route in the store's unreversed order, kept for the export because each span
// record needs its position in it. If the store cannot sort the route, an empty list is cached,
// and WriteSpanRecord treats that as a failure.
const std::vector<int32_t>& CConvert::SpanOrderOf(int32_t routeId) {
  auto it = m_spanOrders.find(routeId);
  if (it != m_spanOrders.end()) return it->second;
  std::vector<int32_t> order;
  dw::IdList ids;
  if (m_pStore->GetSortSpanInRoute(routeId, ids, false)) order.assign(ids.begin(), ids.end());
  return m_spanOrders.emplace(routeId, std::move(order)).first->second;
}

// ---- the export run ----

int32_t CConvert::ExportFile(CObjectManager* store, const std::wstring& fileName) {
  m_pStore = store;
  CCsvResourceOverride guard;
  if (ReadSet() == 0) return 0;
  // Order 1 turns round the spans inside a route as well. BuildExport reverses the list of routes
  // for the same order.
  const bool descending = m_nOrder == 1;
  const std::wstring section = dw::FormatW(L"C%u", m_nSetNumber & 0xFFFFu);
  std::wstring ext = dw::platform::ini::GetPrivateProfileString(section, L"Ext", L"", m_strIniPath).substr(0, 127);
  std::wstring proposed = fileName;
  if (!ext.empty()) {
    // Swaps the last three characters for the set's extension, so "plan.csv" with "txt" becomes
    // "plan.txt". A name shorter than three characters is left as it is.
    if (proposed.size() >= 3) proposed = proposed.substr(0, proposed.size() - 3) + ext;
  } else {
    ext = L"csv";
  }
  const std::wstring filter = FileFilter(ext);
  // Cleared before the chooser runs, so after a cancelled export GetOutfileName gives an empty
  // path and not that of an earlier run.
  m_strOutPath.clear();
  std::wstring chosen;
  if (!dw::GetPathChooser().ChooseSaveFile(L"", filter, proposed, ext, chosen)) return 2;
  m_strOutPath = chosen;
  // The earlier output is set aside under this name: "plan.csv" becomes "plan.$C$". BuildExport
  // reads the member too, to compare old and new route numbers.
  m_strPreviousPath = chosen.size() >= 3 ? chosen.substr(0, chosen.size() - 3) + L"$C$" : chosen + L"$C$";

  const fs::path out(dw::platform::text::ToUtf8(m_strOutPath));
  const fs::path previous(dw::platform::text::ToUtf8(m_strPreviousPath));
  std::error_code error;
  // A leftover from an earlier run has to go first. Otherwise it could be taken for the previous
  // output in the route number comparison when no output file exists yet.
  fs::remove(previous, error);
  bool kept = false;
  // The earlier output's group, ACL and mode, for the new one (it goes aside before the export).
  const dw::platform::files::FileRules rules = dw::platform::files::RulesAt(out, false);
  if (fs::exists(out, error)) {
    fs::rename(out, previous, error);
    // Remembers that an earlier output really was moved, since only then is there something to
    // delete after success or to put back after failure.
    kept = !error;
    if (error) {
      ShowTabularBox(IDS_CV_CANNOT_OPEN);
      return 0;
    }
  }
  m_out.clear();
  // Has to run between the two renames: the renumbering records are worked out from the file just
  // set aside, so that file may be deleted only afterwards.
  int32_t result = BuildExport(m_nOrder, descending);
  // The finished output is a new file renamed over the name: whatever stood there (a link to
  // someone's file, a named pipe) is replaced, never written through.
  if (result == 1 && dw::platform::files::ReplaceWholeFileKeeping(out, m_out, rules) != 0) {
    ShowTabularBox(IDS_CV_CANNOT_OPEN);
    result = 0;
  }
  if (result == 1) {
    if (kept) fs::remove(previous, error);
    return 1;
  }
  // A failed export must not cost the person the earlier output: it goes back under its name.
  fs::remove(out, error);
  if (kept) {
    fs::rename(previous, out, error);
    if (error)
      dw::GetUserInterface().MessageBox(FormatTabular2(LoadTabularString(IDS_CV_PREVIOUS_KEPT), m_strPreviousPath), L"",
                                        dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
  }
  return 0;
}

// Builds the text in a fixed order: header lines, renumbering records, ratio sets, manholes,
// spans, the outlet, ground levels and obstacles. Returns 0 when the text must not be used;
// ExportFile then restores the earlier output.
int32_t CConvert::BuildExport(int32_t order, bool descending) {
  // The caches hold figures of the store as an earlier export saw it, so they are dropped before
  // anything is looked up again.
  m_sections.clear();
  m_spanOrders.clear();
  m_spansByLowerNode.clear();
  m_nExportOutletId = 0;
  m_bExportIndexed = false;
  const std::wstring section = dw::FormatW(L"C%u", m_nSetNumber & 0xFFFFu);
  for (int32_t i = 0; i < m_set.header; ++i) {
    const std::wstring line =
        dw::platform::ini::GetPrivateProfileString(section, dw::FormatW(L"Header%d", i), L"", m_strIniPath);
    // A header line that is absent or empty in the parameter file puts out nothing, not a blank
    // line.
    if (line.empty()) continue;
    m_out += dw::platform::text::ToCp932(line);
    WriteLineEnd();
  }
  // Turns false when the previous file cannot be read for the comparison. The ratio set and
  // manhole tables are then left out, but the span records and what follows them are still
  // written.
  bool blocks = true;
  std::error_code error;
  if (m_set.renoData == 2 && !m_strPreviousPath.empty() &&
      fs::exists(fs::path(dw::platform::text::ToUtf8(m_strPreviousPath)), error)) {
    int32_t positions = 0, changes = 0;
    // A first pass that only counts. Records are written by a second pass, and only if the old
    // file has as many route records as the web has routes and at least one number differs. With
    // 12 routes, 12 old records and 2 differences, 2 renumbering records follow; with 11 old
    // records none do, as matching by place would pair the wrong routes.
    if (CompareRouteNumbers(false, m_strPreviousPath, positions, changes) == 0) {
      blocks = false;
    } else {
      dw::IdList routes;
      m_pStore->GetRouteIdList(m_nWebId, routes);
      if (positions == static_cast<int32_t>(routes.size()) && changes >= 1 &&
          CompareRouteNumbers(true, m_strPreviousPath, positions, changes) == 0)
        blocks = false;
    }
  }
  if (blocks && m_set.ratioData == 2 && m_set.ratio.count > 0) {
    dw::IdList ids;
    if (!m_pStore->GetRaitoSetIdList(ids)) return 0;
    // Counts lines really written. A set that WriteRatioSetRecord refuses for its number does not
    // use up one of the 20 lines.
    int32_t lines = 0;
    for (int32_t id : ids) {
      if (lines >= 20) break;
      std::unique_ptr<CRaitoSet> set = m_pStore->GetRaitoSetObject(id);
      if (set && WriteRatioSetRecord(*set) == 1) ++lines;
    }
    // Padded by count: the table always has 20 lines, whatever numbers the sets carry.
    for (int32_t i = lines; i < 20; ++i) WriteEmptyRatioSetRecord(i);
  }
  if (blocks && m_set.mhData == 2 && m_set.mh.count > 0) {
    dw::IdList ids;
    if (!m_pStore->GetManHoleIdList(ids)) return 0;
    int32_t lines = 0;
    for (int32_t id : ids) {
      if (lines >= 40) break;
      std::unique_ptr<CManHole> manhole = m_pStore->GetManHoleObject(id);
      if (manhole && WriteManholeRecord(*manhole) == 1) ++lines;
    }
    // Fills the table up to 40 lines. With 3 manholes written, the empty records run from index 3
    // to 39.
    for (int32_t i = lines; i < 40; ++i) WriteEmptyManholeRecord(i);
  }

  dw::IdList listed;
  m_pStore->GetRouteIdList(m_nWebId, listed);
  dw::IdList routes;
  if (order == 2)
    m_pStore->SortRouteMaxExtendUpper(listed, routes);
  else if (order == 3)
    m_pStore->SortRouteRouteNumberN3(listed, routes);
  else
    m_pStore->SortRouteInputNumber(listed, routes);
  // The sort by input number also serves order 1, which is that same list backwards.
  if (order == 1) routes.reverse();

  int32_t outletId = 0;
  // Without a flow end node there is no way to tell which span closes the web, so the export fails
  // before any span record.
  if (!m_pStore->GetFlowEndNodeId(m_nWebId, outletId) || outletId == 0) return 0;
  m_nExportOutletId = outletId;
  // Goes through the store's spans once and groups those of this web by the node they end at.
  // WriteSpanRecord then finds the spans flowing into a node by one lookup and need not ask the
  // store for each span.
  for (const CSpan* span : m_pStore->GetSpanDb()) {
    const CRoute* owner = m_pStore->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
    if (owner != nullptr && static_cast<int32_t>(owner->GetWebId()) == m_nWebId)
      m_spansByLowerNode[static_cast<int32_t>(span->GetLowerNodeId())].push_back(static_cast<int32_t>(span->GetObjectId()));
  }
  // Set only after the index is complete. An empty lookup then truly means that nothing flows in;
  // until then WriteSpanRecord asks the store.
  m_bExportIndexed = true;
  int32_t result = 1;
  CRoute* outletRoute = nullptr;
  CSpan* outletSpan = nullptr;
  for (int32_t routeId : routes) {
    CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
    if (route == nullptr) continue;
    std::vector<int32_t> spans = SpanOrderOf(routeId);
    if (descending) std::reverse(spans.begin(), spans.end());
    for (int32_t spanId : spans) {
      CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
      if (span == nullptr) continue;
      // Remembers the span that ends at the outlet, because its outlet record has to follow all
      // the span records. If several end there, the last one visited is used.
      if (static_cast<int32_t>(span->GetLowerNodeId()) == outletId) {
        outletRoute = route;
        outletSpan = span;
      }
      if (WriteSpanRecord(route, span, 0) == 0) {
        // Leaves the loop over this route's spans only. The result stays 0, so ExportFile discards
        // the text whatever is added to it afterwards.
        result = 0;
        break;
      }
    }
  }
  // The same span is written a second time, now as the outlet. A web in which no visited span ends
  // at the outlet simply gets no outlet record.
  if (outletRoute != nullptr && outletSpan != nullptr && WriteSpanRecord(outletRoute, outletSpan, 1) == 0) result = 0;
  if (result == 1 && m_set.glData == 2) {
    // Ground levels and obstacles follow the store's own list of routes, not the chosen record
    // order.
    for (int32_t routeId : listed)
      if (WriteGroundLevels(routeId) == 0) result = 0;
  }
  if (result == 1) {
    for (int32_t routeId : listed)
      if (WriteObstacles(routeId) == 0) result = 0;
  }
  return result;
}

// Gathers what one record needs from the store and the span calculation, then leaves the layout to
// WriteSpanFields. With outlet not 0 the same span is described from the outlet node. Returns 0
// before adding any text when something essential cannot be found.
int32_t CConvert::WriteSpanRecord(CRoute* route, CSpan* span, int32_t outlet) {
  if (route == nullptr || span == nullptr) return 0;
  SpanRecordValues v;
  v.upper = m_pStore->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()));
  v.lower = m_pStore->GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()));
  int32_t outletId = m_nExportOutletId;
  // BuildExport has normally stored the outlet already. The store is asked only when that id is
  // still 0.
  if (outletId == 0 && (!m_pStore->GetFlowEndNodeId(m_nWebId, outletId) || outletId == 0)) return 0;
  v.outletNode = m_pStore->GetNodeObjectOriginal(outletId);
  const int32_t spanId = static_cast<int32_t>(span->GetObjectId());

  dw::IdList areaIds;
  m_pStore->GetAreaSetIdList(spanId, areaIds);
  for (int32_t id : areaIds) {
    const CAreaSet* set = m_pStore->GetAreaSetObjectOriginal(id);
    if (set == nullptr) continue;
    // The house counts add up over all area sets found, also those whose area is left out below.
    v.houseR += RecordDouble(set, L"ashouser");
    v.houseL += RecordDouble(set, L"ashousel");
    const double area = RecordDouble(set, L"asarea");
    // Areas of practically zero are skipped and the first five others kept. The total covers just
    // the kept ones, so six areas of 10 give five entries and a total of 50.
    if (area > 1e-10 && v.areas.size() < 5) {
      v.areas.emplace_back(area, RecordInt(set, L"asratiosetnum"));
      v.totalArea += area;
    }
  }
  dw::IdList inflowIds;
  if (outlet == 0 && m_bExportIndexed) {
    // The spans of the web that end at this span's upper node, as GetFlowInSpanToSpan lists them.
    const auto at = m_spansByLowerNode.find(static_cast<int32_t>(span->GetUpperNodeId()));
    if (at != m_spansByLowerNode.end()) inflowIds.assign(at->second.begin(), at->second.end());
  } else if (outlet == 0)
    m_pStore->GetFlowInSpanToSpan(m_nWebId, spanId, inflowIds);
  else
    m_pStore->GetConnectALlSpanToNode(outletId, inflowIds);
  for (int32_t id : inflowIds) {
    if (v.inflows.size() >= 7) break;
    const CSpan* in = m_pStore->GetSpanObjectOriginal(id);
    if (in != nullptr) v.inflows.emplace_back(SectionWidth(*m_pStore, *in), RecordDouble(in, L"uppercentinv"));
  }
  const std::vector<int32_t>& order = SpanOrderOf(static_cast<int32_t>(route->GetObjectId()));
  if (order.empty()) return 0;
  const auto at = std::find(order.begin(), order.end(), spanId);
  // The order here is never reversed, so position 1 means the same span whether or not the export
  // runs backwards.
  v.position = at == order.end() ? 0 : static_cast<int32_t>(at - order.begin()) + 1;

  CSpanCale calc;
  // Set before the calculation is started, since an export is meant to read the store and not
  // change it.
  calc.SetStoreReadOnly(true);
  if (calc.SpanCaleInit(m_pStore, nullptr, spanId, false, false) == 0) return 0;
  const SectionFigures& figures = SectionOf(span->GetSubAttribute(L"spsecrecname"));
  if (!figures.named) {
    dw::GetMessageOutput().ShowMessage(LoadTabularString(IDS_CV_NO_SECTION));
    return 0;
  }
  if (!figures.found) return 0;
  v.section = &figures;
  v.underDepth = calc.getSectUnder(1);
  // Old ground level minus the underside of the section, which lies underDepth below the height
  // the calculation gives. With ground at 10.0, height 7.5 and underDepth 0.3 the dig is 10.0 -
  // 7.2 = 2.8. The lower end works the same way.
  v.upperDig = calc.getSpanHighEndOldGl() - (calc.getSpanHighHeight(0) - v.underDepth);
  v.lowerDig = calc.getSpanLowEndOldGl() - (calc.getSpanLowHeight(0) - v.underDepth);
  v.pipeLen = calc.getPipeLen();
  // The drop is asked for only when the span has a subsecfai value; otherwise it stays 0.
  if (RecordDouble(span, L"subsecfai") != 0.0) {
    double drop = 0.0;
    calc.getSubPipeDrop(&drop);
    v.subDrop = drop;
  }
  int32_t nextId = 0;
  const CSpan* next = m_pStore->GetLowerSpan(spanId, nextId) && nextId != 0 ? m_pStore->GetSpanObjectOriginal(nextId) : nullptr;
  // The new ground level at the lower end comes from the next span downstream. The last span has
  // none, so its lower node supplies it.
  v.nextNewGl = next != nullptr ? RecordDouble(next, L"newgl") : RecordDouble(v.lower, L"ndnewgl");
  const CPipeObject* manholeNode = outlet == 0 ? v.upper : v.outletNode;
  const uint32_t manholeId = m_pStore->GetManHoleId(RecordText(manholeNode, L"manholecode"));
  v.manhole = manholeId != 0 ? m_pStore->GetManHoleObjectOriginal(static_cast<int32_t>(manholeId)) : nullptr;

  WriteSpanFields(*route, *span, outlet, v);
  return 1;
}

// Writes one line by walking the set's main column block, where the field code picks the value and
// the column gives the width and decimals. Columns that mean nothing for an outlet still get 0 or
// an empty text, so the columns after them keep their place.
void CConvert::WriteSpanFields(CRoute& route, CSpan& span, int32_t outlet, const SpanRecordValues& v) {
  const bool o = outlet != 0;
  const CPipeObject* node = o ? v.outletNode : v.upper;  // the node of the node-valued fields
  const SectionFigures& s = *v.section;
  const double w1 = o ? 0 : s.w1;
  int32_t areaIndex = 0, inflow1 = 0, inflow2 = 0;
  m_nFieldCount = 0;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.main);
  for (int32_t i = 0; i < block.count; ++i) {
    const stCOLSPEC c = block.cols[i];
    auto text = [&](const std::wstring& t) { WriteTextField(t, c); };
    auto dec = [&](double d) { WriteDecimalField(d, c); };
    auto num = [&](int32_t n) { WriteIntField(n, c); };
    // Only the route number columns pass through DeNamed, and only if the set asks for it.
    auto routeNumber = [&](const std::wstring& n) { text(m_set.deName != 0 ? DeNamed(n) : n); };
    switch (block.codes[i]) {
      case 1: routeNumber(RecordText(&route, o ? L"connectnum" : L"routenum")); break;
      // The set's end text, if there is one, stands in the outlet record in place of the
      // connecting route. Code 9 uses the same text for the lower manhole number.
      case 3: routeNumber(o && !m_set.end.empty() ? m_set.end : RecordText(&route, L"connectnum")); break;
      case 8: text(RecordText(o ? v.lower : v.upper, L"mholeno")); break;
      case 9: text(o ? m_set.end : RecordText(v.lower, L"mholeno")); break;
      // The total goes on the route's first span and is 0 on the others, so adding up the column
      // counts each route's area once.
      case 10: dec(v.position == 1 ? v.totalArea : 0.0); break;
      case 45: dec(!o && m_set.bySpan != 0 ? RecordDouble(&span, L"splength") : 0.0); break;
      case 73: dec(o ? 0 : RecordDouble(&span, L"spslant")); break;
      case 78: dec(o ? 0 : RecordDouble(&span, L"uppercentinv")); break;
      case 79: dec(o ? 0 : RecordDouble(&span, L"lowercentinv")); break;
      case 84: dec(o ? RecordDouble(v.outletNode, L"ndnewgl") : RecordDouble(&span, L"newgl")); break;
      case 85: dec(o ? 0 : v.nextNewGl); break;
      case 86: dec(o ? RecordDouble(v.outletNode, L"ndoldgl") : RecordDouble(&span, L"oldgl")); break;
      case 87: dec(0); break;
      case 90: dec(o ? 0 : RecordDouble(&span, L"uppercentcover")); break;
      case 91: dec(o ? 0 : RecordDouble(&span, L"lowercentcover")); break;
      case 94: dec(o ? 0 : v.upperDig); break;
      case 95: dec(o ? 0 : v.lowerDig); break;
      case 96: dec(RecordDouble(node, L"mholedepth")); break;
      case 500: num(m_set.rtype[o ? 1 : 0]); break;
      case 501: text(L""); break;
      case 502: dec(0); break;
      case 510: num(o ? 0 : RecordInt(&route, L"rttype")); break;
      case 511: num(o ? 0 : RecordInt(&route, L"rtattrib")); break;
      case 512: num(0); break;
      case 513: num(1); break;
      case 520: num(o ? 0 : static_cast<int32_t>(v.houseL)); break;
      case 521: num(o ? 0 : static_cast<int32_t>(v.houseR)); break;
      case 530: text(o ? L"" : RecordText(&span, L"spsecrecname")); break;
      case 531: num(o ? 0 : s.keywordCode); break;
      case 532: num(o ? 0 : MilliRounded(s.w1)); break;
      case 533: num(o ? 0 : MilliRounded(s.w2)); break;
      case 534: num(o ? 0 : MilliRounded(s.h)); break;
      case 535: dec(o ? 0 : s.base); break;
      case 536: dec(0); break;
      case 537: dec(o ? 0 : v.pipeLen); break;
      case 538: dec(o ? 0 : s.thickness); break;
      case 540: num(0); break;
      case 541:
        if (o) num(0); else dec(RecordDouble(&span, L"subsecfai") * 1000.0);
        break;
      case 542: dec(o ? 0 : v.subDrop); break;
      case 543:
        if (o) num(0); else dec(RecordDouble(&span, L"minstep") * 1000.0);
        break;
      case 550: text(RecordText(v.manhole, L"mhname")); break;
      case 551: num(RecordInt(node, L"ndtype")); break;
      case 552: num(MilliRounded(RecordDouble(node, L"mholedepth"))); break;
      case 553: num(RecordInt(v.manhole, L"mhcode") >= 1 ? RecordInt(v.manhole, L"mhcode") : 0); break;
      case 554: dec(RecordDouble(v.manhole, L"mhheight") * 1000.0); break;
      case 555: dec(RecordDouble(v.manhole, L"mhwidth") * 1000.0); break;
      case 570: num(!o && RecordInt(&route, L"spanfigfixflg") != 0 ? 2 : 0); break;
      case 571: num(o ? 0 : FixFlagBits(span)); break;
      case 572: num(RecordInt(node, L"mholefixflg") != 0 ? 2 : 0); break;
      case 580: num(o ? 0 : RecordInt(&span, L"spattrib")); break;
      case 830: {
        const bool has = v.position == 1 && areaIndex < static_cast<int32_t>(v.areas.size());
        // The index is moved on by code 831, not here, so a ratio set column must come before the
        // area column it belongs to.
        const int32_t set = has ? v.areas[static_cast<std::size_t>(areaIndex)].second : 0;
        // Ratio sets count from 1 in the store and from 0 in the file, so set 3 is written as 2. A
        // missing entry is written as 0, the same value as set 1.
        num(has && set >= 1 ? set - 1 : 0);
        break;
      }
      case 831:
        if (v.position == 1) {
          dec(areaIndex < static_cast<int32_t>(v.areas.size()) ? v.areas[static_cast<std::size_t>(areaIndex)].first : 0.0);
          ++areaIndex;
        } else {
          dec(0);
        }
        break;
      case 2003: dec(o ? RecordDouble(v.outletNode, L"cx") : RecordDouble(&span, L"csx")); break;
      case 2004: dec(o ? RecordDouble(v.outletNode, L"cy") : RecordDouble(&span, L"csy")); break;
      case 2005: dec(o ? 0 : RecordDouble(&span, L"cex")); break;
      case 2006: dec(o ? 0 : RecordDouble(&span, L"cey")); break;
      case 2010: dec(w1 * 1000.0); break;
      case 2011: dec(o ? 0 : s.w2 * 1000.0); break;
      case 2012: dec(o ? 0 : s.h * 1000.0 + 0.5); break;
      case 2013: text(o ? L"" : dw::FormatW(L"%.0f", s.w1 * 1000.0)); break;
      // The cast cuts towards zero and does not round, unlike the MilliRounded columns: 1.2347
      // becomes 1234.
      case 2014: num(o ? 0 : static_cast<int32_t>(RecordDouble(&span, L"uppercentinv") * 1000.0)); break;
      case 2015: {
        // A layout may have more inflow columns than the span has inflows. The surplus columns get
        // "0" here and 0 under code 2016.
        const double width = inflow1 < static_cast<int32_t>(v.inflows.size()) ? v.inflows[static_cast<std::size_t>(inflow1)].first : 0.0;
        text(dw::FormatW(L"%.0f", width * 1000.0));
        ++inflow1;
        break;
      }
      case 2016: {
        const double inv = inflow2 < static_cast<int32_t>(v.inflows.size()) ? v.inflows[static_cast<std::size_t>(inflow2)].second : 0.0;
        num(static_cast<int32_t>(inv * 1000.0));
        ++inflow2;
        break;
      }
      case 2017: text(RecordText(v.manhole, L"mhcode")); break;
      // Known codes for which an export has no value. They put out no field and, unlike an unknown
      // code, show no message.
      case 11: case 31: case 32: case 53: case 54: case 68: case 74: case 75: case 77: case 80: case 81: case 82:
      case 83: case 105: case 800:
        break;
      default:
        ShowTabularBox(IDS_CV_BAD_FIELD_CODE);
        break;
    }
  }
  WriteLineEnd();
}

}  // namespace dw::tabular
