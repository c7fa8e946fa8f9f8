// The import run, the span and outlet records and the completion steps.
#include <cmath>
#include <filesystem>
#include <sstream>
#include <unordered_set>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/text/format.h"
#include "keeper/network/span_covers.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "tabular/convert.h"
#include "tabular/convert_values.h"
#include "tabular/tabular_module.h"

namespace dw::tabular {
namespace {

// Reads a chosen text file line by line and turns its rows into routes, spans, nodes and other
// records of a web in the object store. ReadConvertFile loads the set and the file, ImportRecords
// wraps the run in a transaction, and ImportLoop sends each line to the importer for its record
// kind. The importers report a bad line through shared members (m_bLineFailed, m_nFailedLine,
// m_strLineError), which the loop tests after each record. Routes are connected once the whole
// file is in, since a row can name a route that comes further down, and flow order is numbered
// after that because it relies on those connections.
constexpr int32_t kNumberedAreaSets = 20;


void Add(dw::KeyValueArray& list, const wchar_t* key, std::wstring value) { list.emplace_back(key, std::move(value)); }

// The span fix-flag attributes: an invert fix wins over the cover fix at the same end, and a
// gradient fix goes when both ends are already fixed.
void AddSpanFixFlags(dw::KeyValueArray& attributes, uint16_t flags) {
  uint32_t f = flags;
  // Bits 0xA0 are the two lower-end fixes and 0x50 the two upper-end ones. For example 0x1D0 has
  // the gradient, lower cover, upper cover and upper invert set: the gradient goes first, leaving
  // 0xD0, then the upper cover, leaving 0x90, so upperinvfixflg and lowercoverfixflg are written.
  if ((f & 0xA0) != 0 && (f & 0x50) != 0 && (f & 0x100) != 0) f &= ~0x100u;
  if ((f & 0x10) != 0 && (f & 0x40) != 0) f &= ~0x40u;
  if ((f & 0x20) != 0 && (f & 0x80) != 0) f &= ~0x80u;
  static const std::pair<uint32_t, const wchar_t*> kFlags[] = {
      {0x002, L"minstepfixflg"},    {0x004, L"newglfixflg"},      {0x008, L"oldglfixflg"},
      {0x010, L"upperinvfixflg"},   {0x020, L"lowerinvfixflg"},   {0x040, L"uppercoverfixflg"},
      {0x080, L"lowercoverfixflg"}, {0x100, L"slantfixflg"},      {0x200, L"secrecfixflg"},
      {0x400, L"subsecfaifixflg"}};
  for (const auto& [bit, key] : kFlags)
    if ((f & bit) != 0) attributes.emplace_back(key, L"1");
}

// Lists the codes that ImportSpanRecord passes over without a message. A code that is neither
// handled there nor listed here brings up a box for every row that has it, though the import goes
// on.
bool IsIgnoredSpanCode(int32_t code) {
  switch (code) {
    case 9: case 11: case 53: case 54: case 68: case 74: case 75: case 77: case 85: case 87: case 94: case 95:
    case 105: case 500: case 501: case 502: case 512: case 513: case 540: case 542: case 550: case 552:
      return true;
    default:
      return code >= 531 && code <= 537;
  }
}

// The outlet list is longer than the span list because an outlet row shares the main field block
// but fills just a node. Codes such as 3, 45 or 830, which a span row stores, are therefore
// expected here and dropped quietly.
bool IsIgnoredOutletCode(int32_t code) {
  static const std::unordered_set<int32_t> kCodes = {3,   9,   10,  11,  45,  53,  54,  68,  73,  74,  75,
                                                     77,  78,  79,  85,  87,  90,  91,  94,  95,  105, 500,
                                                     501, 502, 510, 511, 512, 513, 520, 521, 550, 552, 570,
                                                     571, 580, 802, 830, 831, 2003, 2004, 2005, 2006};
  return kCodes.count(code) != 0 || (code >= 530 && code <= 537) || (code >= 540 && code <= 543);
}

}  // namespace

// Records the failure for the current line and returns 0, so an importer can leave with a single
// return statement. The 0 alone does not stop the run; m_bLineFailed does, when ImportLoop tests
// it.
int32_t CConvert::CreateFailed(uint32_t kindText) {
  m_bLineFailed = true;
  m_nFailedLine = m_nCurrentLine;
  m_strLineError = FormatTabular2(LoadTabularString(IDS_CV_CREATE_FAILED), LoadTabularString(kindText));
  return 0;
}

// Fills values with one text per field of the block, in the order of block.codes, so both can be
// read with the same index. A count of zero or less gives an empty list and succeeds. The first
// unreadable field ends the reading and marks the line as failed.
bool CConvert::ReadFields(const std::string& line, const stFIELDBLOCK& block, std::vector<std::wstring>& values) {
  values.assign(static_cast<std::size_t>(std::max(block.count, 0)), std::wstring());
  for (int32_t i = 0; i < block.count; ++i) {
    FieldError error = FieldError::None;
    if (!GetLineField(line, i, block, m_set.format, values[static_cast<std::size_t>(i)], error)) {
      m_bLineFailed = true;
      m_nFailedLine = m_nCurrentLine;
      m_strLineError = LoadTabularString(error == FieldError::Csv ? IDS_CV_CSV_FIELD : IDS_CV_FIXED_FIELD);
      return false;
    }
  }
  return true;
}

// Gives 0.0 for a number that is not finite or lies beyond kFieldNumberLimit in either direction.
// The caller carries on with that zero and may still create records from the row; they are taken
// back when ImportLoop sees m_bLineFailed and the transaction is aborted.
double CConvert::FieldReal(const std::wstring& text, int32_t code) {
  const double value = RealOf(text);
  if (std::isfinite(value) && std::fabs(value) <= kFieldNumberLimit) return value;
  // The first such field of the line is the one named; the line stops the import.
  if (!m_bLineFailed) {
    m_bLineFailed = true;
    m_nFailedLine = m_nCurrentLine;
    m_strLineError = FormatTabular2(LoadTabularString(IDS_CV_BAD_NUMBER), IntegerText(code), text);
  }
  return 0.0;
}

// Returns 1 when the import was committed, 2 when the user closed the file chooser without a
// choice, and 0 when the set or the file could not be read or the import was rolled back.
int32_t CConvert::ReadConvertFile(CObjectManager* store, const std::wstring& initialFolder) {
  m_pStore = store;
  CCsvResourceOverride guard;
  if (ReadSet() == 0) return 0;
  // The section name uses the low 16 bits of the set number, so set 11 reads its extension from
  // section C11. An absent or empty Ext falls back to csv.
  const std::wstring section = dw::FormatW(L"C%u", m_nSetNumber & 0xFFFFu);
  std::wstring ext = dw::platform::ini::GetPrivateProfileString(section, L"Ext", L"", m_strIniPath).substr(0, 127);
  if (ext.empty()) ext = L"csv";
  const std::wstring filter = FileFilter(ext);
  std::wstring chosen;
  if (!dw::GetPathChooser().ChooseFile(L"", filter, initialFolder, true, chosen)) return 2;
  m_strOutPath = chosen;
  std::string bytes;
  if (!ReadTabularInput(chosen, bytes)) return 0;
  CLineReader reader(bytes);
  return ImportRecords(reader) ? 1 : 0;
}

bool CConvert::ImportRecords(CLineReader& reader) {
  // All or nothing: a file that stops half-way leaves the project as it was.
  m_pStore->BeginTransaction();
  const bool ok = ImportLoop(reader);
  if (ok) {
    m_pStore->CommitTransaction();
  } else {
    // The list holds pointers to stored records, so it is emptied before the abort takes those
    // records back.
    m_created.clear();
    m_pStore->AbortTransaction();
    // The engine's ids pointed at records the abort took back.
    m_nRouteId = m_nPrevSpanId = m_nOutletNodeId = 0;
    // A line number of 0 means that no single line is to blame. ConnectImportedRoutes uses this
    // after showing its own message, so that the user does not get a second box.
    if (m_nFailedLine > 0)
      dw::GetUserInterface().MessageBox(
          FormatTabular2(LoadTabularString(IDS_CV_AT_LINE), IntegerText(m_nFailedLine), m_strLineError), L"",
          dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
  }
  return ok;
}

bool CConvert::ImportLoop(CLineReader& reader) {
  m_bLineFailed = false;
  m_nFailedLine = 0;
  m_strLineError.clear();
  m_routesByNumber.clear();
  {
    // Indexes the routes already in the web by number. Because emplace does not overwrite, the
    // first route with a given number keeps the entry.
    dw::IdList existing;
    m_pStore->GetRouteIdList(m_nWebId, existing);
    for (int32_t id : existing)
      if (const CRoute* r = m_pStore->GetRouteObjectOriginal(id)) m_routesByNumber.emplace(r->GetSubAttribute(L"routenum"), id);
  }
  if ((m_nSetNumber & 0xFFFFu) == 11) {
    const dw::MsgResult answer = dw::GetUserInterface().MessageBox(
        LoadTabularString(IDS_CV_REPLACE_MANHOLES), L"", dw::MsgButtons::YesNo, dw::MsgIcon::Question, dw::MsgResult::No);
    m_bReplaceManhole = answer == dw::MsgResult::Yes;
  }
  const stFIELDBLOCK main = stFIELDBLOCK::Of(m_set.main);
  const int32_t typeIndex = main.IndexOf(500);
  const bool has84 = main.IndexOf(84) >= 0, has86 = main.IndexOf(86) >= 0;
  // The mode tells ImportGlChangeRecord which ground levels the main block carries: 2 for both
  // codes 84 and 86, 1 for 86 alone, and 0 otherwise, including 84 alone.
  const int32_t glMode = has84 && has86 ? 2 : (has86 ? 1 : 0);

  int32_t projectId = 0;
  std::wstring sv, qr, combi, rural;
  if (m_pStore->GetProjectId(projectId)) {
    if (std::unique_ptr<CProject> project = m_pStore->GetProjectObject(projectId)) {
      sv = project->GetSubAttribute(L"defsv");
      qr = project->GetSubAttribute(L"defqr");
      combi = project->GetSubAttribute(L"defcombi");
      rural = project->GetSubAttribute(L"defrural");
    }
  }
  // Read from the current web before a new one is created, because in import mode 1 the new web
  // takes over this disposal type and area set flag. If the web is not found, disposal stays -1
  // and the style name is empty.
  int32_t disposal = -1;
  std::wstring areaSetFlag;
  if (std::unique_ptr<CWeb> web = m_pStore->GetWebObject(m_nWebId)) {
    disposal = web->GetDisposalType();
    areaSetFlag = web->GetSubAttribute(L"wbareasetflg");
  }
  // Each disposal type from 0 to 3 picks its own project default. ImportSpanRecord writes the
  // result to every span it creates as calcstylename.
  m_strStyleName = disposal == 0 ? sv : disposal == 1 ? rural : disposal == 2 ? qr : disposal == 3 ? combi : L"";

  m_created.clear();
  if (m_nImportMode == 1) {
    int32_t webId = 0;
    if (!m_pStore->CreateWeb(disposal, {CKeyValue(L"webname", L"Web1"), CKeyValue(L"wbareasetflg", areaSetFlag)}, &webId))
      return false;
    m_nWebId = webId;
    // The index was filled from the former web, and its route ids must not be matched against rows
    // that go into the new one.
    m_routesByNumber.clear();
    m_created.push_back(m_pStore->GetWebObjectOriginal(webId));
    dw::IdList ids;
    if (m_pStore->GetCalcfigIdList(webId, ids) && !ids.empty()) m_created.push_back(m_pStore->GetCalcfigObjectOriginal(ids.front()));
    ids.clear();
    if (m_pStore->GetDrawfigIdList(webId, ids) && !ids.empty()) m_created.push_back(m_pStore->GetDrawfigObjectOriginal(ids.front()));
    ids.clear();
    if (m_pStore->GetSheetfigIdList(webId, ids) && !ids.empty()) m_created.push_back(m_pStore->GetSheetfigObjectOriginal(ids.front()));
  }

  std::string line;
  // The header count comes from the set: it is believed only as far as the file has lines.
  for (int32_t i = 0; i < m_set.header && !reader.AtEnd(); ++i) reader.ReadLine(line);
  m_nRouteCounter = 0;
  m_nSpanInRoute = 0;
  // Running order number shared by span and outlet rows, so their nodes follow the sequence of the
  // file.
  int32_t a = 0;
  int32_t counters[10] = {};
  std::wstring previousRoute;
  while (reader.ReadLine(line) > 0) {
    m_nCurrentLine = reader.LineNumber();
    // Without a field of code 500 in the main block, each line counts as a span row.
    int32_t kind = kSpanRecord;
    if (typeIndex >= 0) {
      std::wstring type;
      FieldError error = FieldError::None;
      if (!GetLineField(line, typeIndex, main, m_set.format, type, error)) {
        m_nFailedLine = m_nCurrentLine;
        m_strLineError = LoadTabularString(error == FieldError::Csv ? IDS_CV_CSV_FIELD : IDS_CV_FIXED_FIELD);
        return false;
      }
      kind = m_set.KindOf(WtoiLike(type));
    }
    switch (kind) {
      case kSpanRecord:
        ++a;
        // A row that created no span gives its number back. With three rows of which the second
        // has no route number, the spans get orders 1 and 2.
        if (ImportSpanRecord(line, a, previousRoute) == 0) --a;
        break;
      case kOutletRecord:
        ++a;
        ImportOutletRecord(line, a);
        break;
      case kGlRecord: ImportGlChangeRecord(line, ++counters[kind], glMode); break;
      case kObstacleRecord: ImportIntersRecord(line, ++counters[kind]); break;
      case kRatioRecord: ++counters[kind]; ImportRatioSetRecord(line); break;
      case kAreaInflowRecord: ImportAreaInqRecord(line, ++counters[kind]); break;
      case kFixedInflowRecord: ImportFixInqRecord(line, ++counters[kind]); break;
      case kMountainInflowRecord: ImportMountInqRecord(line, ++counters[kind]); break;
      case kManholeRecord:
        if (m_bReplaceManhole) ImportManholeRecord(line, ++counters[kind]);
        break;
      default:
        break;
    }
    // Most importers' return values are not looked at, so this test is what stops the run. It also
    // catches a bad number in a row whose importer otherwise finished.
    if (m_bLineFailed) return false;
  }
  if (ConnectImportedRoutes() == 0) return false;
  SetFlowOrder();
  // When manholes were to be replaced in an existing web and none has code 0, one is added with
  // the order number after the last manhole row read.
  if (m_nImportMode != 1 && m_bReplaceManhole && m_pStore->GetManHoleId(L"0") == 0)
    CreateNoneManhole(counters[kManholeRecord] + 1);
  // Must follow ConnectImportedRoutes, which deletes placeholder nodes; collecting earlier would
  // leave pointers to deleted nodes in m_created.
  if (m_nImportMode == 1) CollectCreated();
  return true;
}

void CConvert::CollectCreated() {
  dw::IdList routes;
  m_pStore->GetRouteIdList(m_nWebId, routes);
  for (int32_t id : routes) m_created.push_back(m_pStore->GetRouteObjectOriginal(id));
  dw::RecordPtrList<CSpan> spans;
  m_pStore->GetSpanFromWeb(m_nWebId, spans);
  for (CSpan* span : spans) {
    m_created.push_back(span);
    dw::RecordPtrList<CAreaSet> sets;
    m_pStore->GetAreaSetObjectList(static_cast<int32_t>(span->GetObjectId()), sets);
    for (CAreaSet* set : sets) m_created.push_back(set);
  }
  dw::RecordPtrList<CNode> nodes;
  m_pStore->GetNodeObjectListFromWeb(m_nWebId, nodes, false);
  for (CNode* node : nodes) m_created.push_back(node);
}

// Sorts the fields by code into attribute lists, then creates the upper node, the route if its
// number changed, the lower node and the span, in that order because each step needs the ids of
// the ones before. Returns 1 when a span was made and 0 when the row was skipped or failed.
int32_t CConvert::ImportSpanRecord(const std::string& line, int32_t a, std::wstring& previousRoute) {
  std::vector<std::wstring> values;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.main);
  if (!ReadFields(line, block, values)) return 0;
  dw::KeyValueArray route, upper, span, single;
  // One attribute list per area set slot. Codes 830 and 831 past the last slot are ignored, which
  // keeps both current and t at or below kNumberedAreaSets.
  std::vector<dw::KeyValueArray> numbered(kNumberedAreaSets);
  int32_t current = 0, t = 0;
  std::wstring routeNumber;
  for (int32_t i = 0; i < block.count; ++i) {
    const std::wstring& v = values[static_cast<std::size_t>(i)];
    const int32_t code = block.codes[i];
    switch (code) {
      case 1: Add(route, L"routenum", v); routeNumber = v; break;
      case 3: Add(route, L"connectnum", v); Add(route, L"rtstate", L"1"); break;
      case 8: Add(upper, L"mholeno", v); break;
      case 10:
        if (FieldReal(v, block.codes[i]) > 0) {
          Add(single, L"asarea", RealText(FieldReal(v, block.codes[i])));
          Add(single, L"order", L"1");
          Add(single, L"asratiosetnum", L"1");
        }
        break;
      case 45: case 802: Add(span, L"splength", RealText(FieldReal(v, block.codes[i]))); break;
      case 73: Add(span, L"spslant", RealText(FieldReal(v, block.codes[i]))); break;
      case 78: Add(span, L"uppercentinv", RealText(FieldReal(v, block.codes[i]))); break;
      case 79: Add(span, L"lowercentinv", RealText(FieldReal(v, block.codes[i]))); break;
      case 84: Add(span, L"newgl", RealText(FieldReal(v, block.codes[i]))); break;
      case 86: Add(span, L"oldgl", RealText(FieldReal(v, block.codes[i]))); break;
      case 90: Add(span, L"uppercentcover", RealText(FieldReal(v, block.codes[i]))); break;
      case 91: Add(span, L"lowercentcover", RealText(FieldReal(v, block.codes[i]))); break;
      case 96: Add(upper, L"mholedepth", RealText(FieldReal(v, block.codes[i]))); break;
      case 510: Add(route, L"rttype", IntegerText(WtoiLike(v))); break;
      // A value of 3 is stored as 0; other values are kept as read.
      case 511: Add(route, L"rtattrib", IntegerText(WtoiLike(v) == 3 ? 0 : WtoiLike(v))); break;
      case 520: if (FieldReal(v, block.codes[i]) > 0) Add(numbered[0], L"ashousel", RealText(FieldReal(v, block.codes[i]))); break;
      case 521: if (FieldReal(v, block.codes[i]) > 0) Add(numbered[0], L"ashouser", RealText(FieldReal(v, block.codes[i]))); break;
      case 530: Add(span, L"spsecrecname", v); break;
      // The file value is divided by 1000 before it is stored, so 150 becomes 0.15. Code 543 is
      // scaled the same way.
      case 541: Add(span, L"subsecfai", RealText(FieldReal(v, block.codes[i]) / 1000.0)); break;
      case 543: Add(span, L"minstep", RealText(FieldReal(v, block.codes[i]) / 1000.0)); break;
      case 551: Add(upper, L"ndtype", IntegerText(WtoiLike(v))); break;
      case 553: Add(upper, L"manholecode", IntegerText(WtoiLike(v))); break;
      // The flags of codes 570 and 571 are members, not locals, so a row whose block lacks the
      // field works with the value that was there before.
      case 570: m_nRouteFlags = static_cast<uint16_t>(WtoiLike(v)); break;
      case 571: m_nSpanFixFlags = static_cast<uint16_t>(WtoiLike(v)); break;
      // Only bit 0x2 counts: a value of 3 gives 1, and a value of 4 gives 0.
      case 572: Add(upper, L"mholefixflg", (WtoiLike(v) & 0x2) != 0 ? L"1" : L"0"); break;
      case 580: Add(span, L"spattrib", IntegerText(WtoiLike(v))); break;
      case 830:
        // The file counts ratio sets from 0 and the store from 1. The fields 830=0, 831=1.5,
        // 830=2, 831=0.5 fill slot 0 with ratio set 1 and area 1.5, slot 1 with ratio set 3 and
        // area 0.5, and leave t at 2.
        if (current < kNumberedAreaSets) Add(numbered[static_cast<std::size_t>(current)], L"asratiosetnum", IntegerText(WtoiLike(v) + 1));
        break;
      case 831:
        // A positive area closes the slot and moves on to the next, so the 830 field of a pair has
        // to come before its 831. A zero or negative area leaves current where it is.
        if (current < kNumberedAreaSets && FieldReal(v, block.codes[i]) > 0) {
          Add(numbered[static_cast<std::size_t>(current)], L"asarea", RealText(FieldReal(v, block.codes[i])));
          ++current;
          ++t;
        }
        break;
      case 2001: Add(upper, L"cx", RealText(FieldReal(v, block.codes[i]))); break;
      case 2002: Add(upper, L"cy", RealText(FieldReal(v, block.codes[i]))); break;
      case 2003: Add(span, L"csx", RealText(FieldReal(v, block.codes[i]))); break;
      case 2004: Add(span, L"csy", RealText(FieldReal(v, block.codes[i]))); break;
      case 2005: Add(span, L"cex", RealText(FieldReal(v, block.codes[i]))); break;
      case 2006: Add(span, L"cey", RealText(FieldReal(v, block.codes[i]))); break;
      default:
        if (!IsIgnoredSpanCode(code)) ShowTabularBox(IDS_CV_BAD_FIELD_CODE);
        break;
    }
  }
  // A row without a route number is skipped before anything is created, and this by itself is no
  // error.
  if (routeNumber.empty()) return 0;

  upper.emplace_back(L"order", OrderText(a));
  int32_t upperId = 0;
  if (!m_pStore->CreateNode(upper, &upperId)) return CreateFailed(IDS_CV_KIND_MANHOLE);
  bool newRoute = false;
  // The number is compared with that of the last span row only, so the rows of one route must
  // stand together in the file. A number that returns after another route asks the store for a
  // further route, while m_routesByNumber keeps the first id.
  if (routeNumber != previousRoute) {
    ++m_nRouteCounter;
    m_nSpanInRoute = 0;
    if ((m_nRouteFlags & 0x2) != 0) Add(route, L"spanfigfixflg", L"1");
    route.emplace_back(L"order", OrderText(m_nRouteCounter));
    int32_t routeId = 0;
    if (!m_pStore->CreateRoute(m_nWebId, 0, route, &routeId)) return CreateFailed(IDS_CV_KIND_ROUTE);
    m_nRouteId = routeId;
    m_routesByNumber.emplace(routeNumber, routeId);
    previousRoute = routeNumber;
    newRoute = true;
  }
  // Stays null for the first span of a route, so that spans are never chained across two routes.
  const CSpan* previous = m_nPrevSpanId != 0 && !newRoute ? m_pStore->GetSpanObjectOriginal(m_nPrevSpanId) : nullptr;
  int32_t lowerId = 0;
  // With m_nOrder 1 the rows run upstream: the new span ends at the upper node of the span before
  // it. In any other order the span gets an empty placeholder as lower node, which the next row or
  // ConnectImportedRoutes can replace.
  if (previous != nullptr && m_nOrder == 1) {
    lowerId = static_cast<int32_t>(previous->GetUpperNodeId());
  } else if (!m_pStore->CreateNode({}, &lowerId)) {
    return CreateFailed(IDS_CV_KIND_MANHOLE);
  }
  AddSpanFixFlags(span, m_nSpanFixFlags);
  ++m_nSpanInRoute;
  span.emplace_back(L"order", OrderText(a));
  span.emplace_back(L"spno", IntegerText(m_nSpanInRoute));
  span.emplace_back(L"calcstylename", m_strStyleName);
  CSpan* created = m_pStore->CreateSpan(upperId, lowerId, m_nRouteId, span);
  if (created == nullptr) return CreateFailed(IDS_CV_KIND_SPAN);
  const int32_t spanId = static_cast<int32_t>(created->GetObjectId());
  // Rows running downstream: the span before now ends at this row's upper node. If row one made
  // span u1 to p1 and row two u2 to p2, the first becomes u1 to u2 and p1 is deleted. The
  // placeholder id is read before it is overwritten, and the node goes only after the span has let
  // go of it.
  if (previous != nullptr && m_nOrder != 1) {
    CSpan* stored = m_pStore->GetSpanObjectOriginal(m_nPrevSpanId);
    const int32_t placeholder = static_cast<int32_t>(stored->GetLowerNodeId());
    stored->SetLowerNodeId(static_cast<uint32_t>(upperId));
    m_pStore->DeleteNodeObject(placeholder);
  }
  m_nPrevSpanId = spanId;

  // Both grounds' covers by the suite's one cover rule.
  if (const CRoute* storedRoute = m_pStore->GetRouteObjectOriginal(m_nRouteId)) {
    int32_t nextId = 0;
    // The lower node is looked up only when no span follows downstream, so CalcNewOldCover gets
    // one or the other.
    const CSpan* next = m_pStore->GetLowerSpan(spanId, nextId) && nextId != 0 ? m_pStore->GetSpanObjectOriginal(nextId) : nullptr;
    const CNode* lowerNode = next == nullptr ? m_pStore->GetNodeObjectOriginal(static_cast<int32_t>(created->GetLowerNodeId())) : nullptr;
    const SpanCovers covers = CalcNewOldCover(*storedRoute, *created, next, lowerNode);
    WriteSpanCovers(*created, covers);
  }

  const CWeb* web = m_pStore->GetWebObjectOriginal(m_nWebId);
  const int32_t disposal = web != nullptr ? web->GetDisposalType() : 0;
  const int32_t flag = web != nullptr ? web->GetSubAttributeInt(L"wbareasetflg", 0) : 0;
  // Clears the area sets the span already has before adding the first count slots, so that old and
  // imported sets do not mix. The count is 1 or t, which never exceeds the number of slots.
  auto replaceWith = [&](int32_t count) {
    m_pStore->DeleteSpanAreaset(spanId);
    for (int32_t k = 0; k < count; ++k) m_pStore->CreateAreaSet(spanId, numbered[static_cast<std::size_t>(k)], nullptr);
  };
  // Disposal type 1 uses slot 0 alone, which codes 520 and 521 can fill even when t is 0. For the
  // other types wbareasetflg decides: 1 gives each span its own sets, and 0 gives them just to the
  // first span row of the route.
  if (disposal == 1) {
    if (!numbered[0].empty()) replaceWith(1);
  } else if (flag == 1) {
    if (t > 0) replaceWith(t);
  } else if (flag == 0) {
    if (m_nSpanInRoute == 1 && t > 0) replaceWith(t);
  }
  // The plain area of code 10 is used only when no numbered area was positive.
  if (!single.empty() && t == 0) {
    m_pStore->DeleteSpanAreaset(spanId);
    m_pStore->CreateAreaSet(spanId, single, nullptr);
  }
  return 1;
}

// Creates the outlet node and remembers its id and route number for ConnectImportedRoutes. With
// several outlet rows the last one counts. A failed create leaves m_nOutletNodeId unchanged and
// does not stop the import.
int32_t CConvert::ImportOutletRecord(const std::string& line, int32_t a) {
  std::vector<std::wstring> values;
  const stFIELDBLOCK block = stFIELDBLOCK::Of(m_set.main);
  if (!ReadFields(line, block, values)) return 0;
  dw::KeyValueArray node;
  for (int32_t i = 0; i < block.count; ++i) {
    const std::wstring& v = values[static_cast<std::size_t>(i)];
    const int32_t code = block.codes[i];
    switch (code) {
      case 1: m_strOutletRoute = v; break;
      case 8: Add(node, L"mholeno", v); break;
      case 84: Add(node, L"ndnewgl", RealText(FieldReal(v, block.codes[i]))); break;
      case 86: Add(node, L"ndoldgl", RealText(FieldReal(v, block.codes[i]))); break;
      case 96: Add(node, L"mholedepth", RealText(FieldReal(v, block.codes[i]))); break;
      case 551: Add(node, L"ndtype", IntegerText(WtoiLike(v))); break;
      case 553: Add(node, L"manholecode", IntegerText(WtoiLike(v))); break;
      case 572: Add(node, L"mholefixflg", (WtoiLike(v) & 0x2) != 0 ? L"1" : L"0"); break;
      case 2001: Add(node, L"cx", RealText(FieldReal(v, block.codes[i]))); break;
      case 2002: Add(node, L"cy", RealText(FieldReal(v, block.codes[i]))); break;
      default:
        if (!IsIgnoredOutletCode(code)) ShowTabularBox(IDS_CV_BAD_FIELD_CODE);
        break;
    }
  }
  node.emplace_back(L"order", OrderText(a));
  int32_t nodeId = 0;
  const bool created = m_pStore->CreateNode(node, &nodeId);
  if (created) m_nOutletNodeId = nodeId;
  // This is a copy of the web record, so the change takes effect through SetWebObjectData.
  if (std::unique_ptr<CWeb> web = m_pStore->GetWebObject(m_nWebId)) {
    web->WriteSubAttribute(L"wbendrname", m_strOutletRoute);
    m_pStore->SetWebObjectData(web);
  }
  return created ? 1 : 0;
}

// Joins each route of the web to the route named in its connectnum, or to the outlet. Returning 0
// makes ImportLoop fail, and the whole import is rolled back.
int32_t CConvert::ConnectImportedRoutes() {
  // Without an outlet number from the file, the project's endrname serves as the outlet route.
  if (m_strOutletRoute.empty()) {
    int32_t projectId = 0;
    if (!m_pStore->GetProjectId(projectId)) return 0;
    const CProject* project = m_pStore->GetProjectObjectOriginal();
    m_strOutletRoute = project != nullptr ? project->GetSubAttribute(L"endrname") : L"";
  }
  dw::IdList routes;
  m_pStore->GetRouteIdList(m_nWebId, routes);
  // The first route of each number, built once for the whole web.
  std::unordered_map<std::wstring, int32_t> byNumber;
  for (int32_t id : routes)
    if (const CRoute* r = m_pStore->GetRouteObjectOriginal(id)) byNumber.emplace(r->GetSubAttribute(L"routenum"), id);
  int32_t result = 1;
  int32_t lastDeleted = 0;
  for (int32_t id : routes) {
    CRoute* route = m_pStore->GetRouteObjectOriginal(id);
    if (route == nullptr) continue;
    const std::wstring c = route->GetSubAttribute(L"connectnum");
    const auto target = c.empty() ? byNumber.end() : byNumber.find(c);
    // A route can be both connected and joined to the outlet, namely when its connectnum is the
    // outlet number and a route with that number exists.
    bool toOutlet = !c.empty() && c == m_strOutletRoute;
    if (target != byNumber.end()) result = m_pStore->ConnectRoute(id, target->second) ? 1 : 0;
    // A connectnum that matches neither a route nor the outlet is redirected to the outlet, and
    // the user is told. The message is left out when both numbers are empty, as there is then no
    // wrong name to report.
    if (c != m_strOutletRoute && target == byNumber.end()) {
      route->SetConnectId(0);
      route->WriteSubAttribute(L"connectnum", m_strOutletRoute);
      if (!(c.empty() && m_strOutletRoute.empty())) {
        const std::wstring text = LoadTabularString(IDS_CV_BAD_CONNECTION) +
                                  FormatTabular2(LoadTabularString(IDS_CV_NO_ROUTE), c, route->GetSubAttribute(L"routenum"));
        dw::GetUserInterface().MessageBox(text, L"", dw::MsgButtons::Ok, dw::MsgIcon::Information, dw::MsgResult::Ok);
      }
      toOutlet = true;
    }
    if (!toOutlet) continue;
    dw::IdList spans;
    m_pStore->GetSortSpanInRoute(id, spans, true);
    // The first id of the sorted list is taken as the route's lowest span, the one whose lower end
    // meets the outlet.
    CSpan* lowest = spans.empty() ? nullptr : m_pStore->GetSpanObjectOriginal(spans.front());
    if (lowest == nullptr) {
      // A route that reaches the outlet without a span cannot be joined to it: the import stops.
      m_nFailedLine = 0;
      dw::GetUserInterface().MessageBox(
          FormatTabular2(LoadTabularString(IDS_CV_ROUTE_WITHOUT_SPAN), route->GetSubAttribute(L"routenum")), L"",
          dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
      return 0;
    }
    // Once an outlet node is known, the lowest span moves onto it and its former lower node is
    // deleted. If no outlet node exists yet, the lower node of the first such route becomes the
    // outlet, and later routes join it.
    if (m_nOutletNodeId != 0) {
      const int32_t old = static_cast<int32_t>(lowest->GetLowerNodeId());
      lowest->SetLowerNodeId(static_cast<uint32_t>(m_nOutletNodeId));
      // Guards the delete against an empty id, against a node that the preceding delete already
      // removed, and against the outlet node itself.
      if (old != 0 && old != lastDeleted && old != m_nOutletNodeId) {
        m_pStore->DeleteNodeObject(old);
        lastDeleted = old;
      }
    } else {
      m_nOutletNodeId = static_cast<int32_t>(lowest->GetLowerNodeId());
    }
  }
  return result;
}

// Numbers the routes that flow into the same downstream route, starting at 1 for each. If routes 5
// and 6 both connect to 9, route 5 triggers the numbering of both as 1 and 2, and route 6 is then
// passed over because 9 is already in done.
int32_t CConvert::SetFlowOrder() {
  dw::IdList routes;
  m_pStore->GetRouteIdList(m_nWebId, routes);
  std::unordered_set<int32_t> done;  // each downstream route's inflows are numbered once
  for (int32_t id : routes) {
    const CRoute* route = m_pStore->GetRouteObjectOriginal(id);
    if (route == nullptr) continue;
    const int32_t down = static_cast<int32_t>(route->GetConnectId());
    if (!done.insert(down).second) continue;
    dw::IdList inflows;
    if (!m_pStore->GetNextRouteId(down, routes, inflows)) continue;
    int32_t n = 0;
    for (int32_t inflow : inflows) {
      if (std::unique_ptr<CRoute> copy = m_pStore->GetRouteObject(inflow)) {
        copy->WriteSubAttribute(L"floworder", IntegerText(++n));
        m_pStore->SetRouteObjectData(copy);
      }
    }
  }
  return 1;
}

// Creates the manhole type with code 0, the code ImportLoop looks up before calling, and sets all
// its dimensions and steps to zero.
int32_t CConvert::CreateNoneManhole(int32_t order) {
  dw::KeyValueArray attributes{CKeyValue(L"order", OrderText(order)),
                               CKeyValue(L"mhcode", L"0"), CKeyValue(L"mhname", LoadTabularString(IDS_CV_NONE_MANHOLE)),
                               CKeyValue(L"mhsubsecflg", L"0")};
  for (const wchar_t* key : {L"mhheight", L"mhwidth", L"mhinminus", L"mhoutminus", L"mhmidfai", L"mhcrsfai", L"mhmidstep",
                             L"mhcrsstep", L"mhcboxstep", L"mhoboxstep", L"mhuboxstep", L"mhstepround", L"mhsubsecstep"})
    attributes.emplace_back(key, RealText(0.0));
  return m_pStore->CreateManHole(attributes, nullptr) ? 1 : 0;
}

}  // namespace dw::tabular
