// One city's sewer-ledger CSV: every line a route of one span from a manhole to the route it
// drains into; the routes are then joined end to start by their connection numbers.
#include <cmath>
#include <map>

#include "base/files/path_text.h"
#include "intake/csv_import.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"

using namespace dw::intake;

namespace {

// The fields a usable line has at least (the eleventh is the upper manhole's code).
constexpr int32_t kLedgerFields = 11;

}  // namespace

int32_t CCsvImport::ImportNagasaki(CObjectManager& store) {
  CDwintakeResourceOverride guard;
  m_pStore = &store;
  m_network.Reset();
  m_linesNotTaken = 0;
  m_linesTaken = 0;
  m_linesShort = 0;
  SendMess(IDS_IMPORT_START, 0);
  BeginRun();
  const auto aborted = [&]() {
    m_file.Close();
    SendMess(IDS_IMPORT_ABORTED, 1);
    AbortRun();
    return -1;
  };
  const int32_t webId = naga_GetWebID();
  if (webId == 0) return aborted();
  m_file.Close();
  std::wstring error;
  if (!m_file.Open(dw::PathFromText(m_strNagasakiFile), error)) {
    SendMess(error, 0);
    return aborted();
  }
  // The heading.
  if (ReadFileData() < 0) return aborted();
  int32_t running = 1;
  for (;;) {
    const int32_t fields = ReadFileData();
    if (fields < 0) return aborted();
    if (fields == 0) break;
    // A line without a route number is no stretch; a line short of the eleven columns would be
    // a stretch with its values missing: it is passed over, named by its place and the columns
    // it has, and the last line of the log says that not every line was taken.
    if (GetFileData(0).empty()) continue;
    if (fields < kLedgerFields) {
      SendMess(FormatMarkers(LoadIntakeString(IDS_SHORT_LEDGER_LINE),
                             {m_strNagasakiFile, IntText(static_cast<int32_t>(m_file.Position())), IntText(fields),
                              IntText(kLedgerFields)}),
               1);
      ++m_linesNotTaken;
      continue;
    }
    if (!naga_CreateRoutespan(webId, running)) return aborted();
    ++running;
    ++m_linesTaken;
  }
  // A ledger without a stretch makes nothing: refused with what it held instead.
  if (m_linesTaken == 0) {
    SayWhyNothingWasRead(m_strNagasakiFile, IDS_LEDGER_NO_STRETCH);
    return aborted();
  }
  m_file.Close();
  if (!naga_Joint(webId)) return aborted();
  CommitRun();
  SendMess(L"", 0);
  SendImportDone();
  return 0;
}

int32_t CCsvImport::naga_GetWebID() {
  CDwintakeResourceOverride guard;
  dw::IdList webs;
  if (m_pStore->GetWebIdList(webs)) return webs.front();
  int32_t projectId = 0;
  const CProject* project = m_pStore->GetProjectId(projectId) ? m_pStore->GetProjectObjectOriginal() : nullptr;
  if (project == nullptr) {
    SendMess(IDS_NO_PROJECT, 1);
    return 0;
  }
  CWeb* web = m_pStore->CreateWeb(0, {CKeyValue(L"webname", L"web"), CKeyValue(L"wbareasetflg", L"0"),
                                      CKeyValue(L"wbsecgroupnamemain", project->GetSubAttribute(L"defsecgroupnamemain")),
                                      CKeyValue(L"wbsecgroupnamesub", project->GetSubAttribute(L"defsecgroupnamesub"))});
  if (web == nullptr) {
    SendMess(IDS_WEB_FAILED, 1);
    return 0;
  }
  AddNewObj(ObjectIdOf(*web));
  return ObjectIdOf(*web);
}

bool CCsvImport::naga_CreateRoutespan(int32_t webId, int32_t running) {
  CDwintakeResourceOverride guard;
  int32_t projectId = 0;
  const CProject* project = m_pStore->GetProjectId(projectId) ? m_pStore->GetProjectObjectOriginal() : nullptr;
  if (project == nullptr) {
    SendMess(IDS_NO_PROJECT, 1);
    return false;
  }
  const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
  const int32_t disposalType = web != nullptr ? web->GetDisposalType() : 0;
  const std::wstring number = GetFileData(0);
  const std::wstring into = GetFileData(1);
  // A stretch draining into its own route would join its span to its own upper node.
  if (into == number) {
    SendMess(FormatMessage2(LoadIntakeString(IDS_NO_CONNECT_ROUTE), number, into), 1);
    return false;
  }
  const std::wstring order = IntText(running);
  // Every number of the line is read whole ("3x5.0" is no 3; a full-width number is read as what
  // it is) and must lie within the range of the attribute it becomes (a length is not negative,
  // no number beyond the stored limit), so that the depths and differences made of them stay
  // finite too. The line is named by its place in the file and the field by its column (from 1),
  // with the text it holds (and the range).
  static constexpr struct {
    int32_t index;
    const wchar_t* attribute;
  } kNumberColumns[] = {{2, L"splength"}, {3, L"ndnewgl"}, {4, L"ndnewgl"}, {6, L"uppercentinv"}, {7, L"lowercentinv"}};
  for (const auto& column : kNumberColumns) {
    std::wstring& text = m_arrayData[static_cast<std::size_t>(column.index)];
    const std::wstring line = IntText(static_cast<int32_t>(m_file.Position()));
    if (text.empty()) continue;
    std::wstring plain;
    if (!ReadFileNumber(text, false, plain)) {
      SendMess(FormatMarkers(LoadIntakeString(IDS_NOT_A_NUMBER),
                             {m_strNagasakiFile, line, IntText(column.index + 1), column.attribute, text}),
               1);
      return false;
    }
    text = std::move(plain);
    const dw::ValueRange& range = *dw::StoredNumberRange(column.attribute);
    const double value = dw::WcstodC(text.c_str(), nullptr);
    if (std::isfinite(value) && range.Holds(value)) continue;
    SendMess(FormatMarkers(LoadIntakeString(IDS_OUT_OF_RANGE),
                           {m_strNagasakiFile, line, IntText(column.index + 1), column.attribute, text,
                            dw::RangeBoundText(range.least), dw::RangeBoundText(range.most)}),
             1);
    return false;
  }
  // An empty level is no level of 0: what it would give (the ground, the invert, the depth made
  // of both, their fixed flags) is left unset, as the ledger does not know it.
  const std::wstring upperGroundText = GetFileData(3);
  const std::wstring lowerGroundText = GetFileData(4);
  const std::wstring upperInvertText = GetFileData(6);
  const std::wstring lowerInvertText = GetFileData(7);
  const double upperGround = ReadNumber(upperGroundText);
  const double lowerGround = ReadNumber(lowerGroundText);
  const double upperInvert = ReadNumber(upperInvertText);
  const double lowerInvert = ReadNumber(lowerInvertText);
  const std::wstring upperLevel = upperGroundText.empty() ? std::wstring() : NumberText(upperGround);

  CRoute* route = m_pStore->CreateRoute(webId, 0,
                                        {CKeyValue(L"order", order), CKeyValue(L"routenum", number),
                                         CKeyValue(L"connectnum", into), CKeyValue(L"rtstate", L"0")});
  if (route == nullptr) {
    SendMess(IDS_ROUTE_FAILED, 1);
    return false;
  }
  AddNewObj(ObjectIdOf(*route));

  const std::wstring code = GetFileData(10);
  dw::KeyValueArray upperPairs{CKeyValue(L"order", order), CKeyValue(L"mholeno", number),
                               CKeyValue(L"ndstationno", number), CKeyValue(L"manholecode", code)};
  if (!code.empty()) upperPairs.emplace_back(L"mholefixflg", L"1");
  if (!upperLevel.empty()) {
    upperPairs.emplace_back(L"ndnewgl", upperLevel);
    upperPairs.emplace_back(L"ndoldgl", upperLevel);
  }
  if (!upperGroundText.empty() && !upperInvertText.empty()) {
    upperPairs.emplace_back(L"mholedepth", NumberText(upperGround - upperInvert));
    upperPairs.emplace_back(L"ndfixdepthflg", L"1");
  }
  CNode* upper = m_pStore->CreateNode(upperPairs);
  if (upper == nullptr) {
    SendMess(IDS_NODE_FAILED, 1);
    return false;
  }
  AddNewObj(ObjectIdOf(*upper));
  dw::KeyValueArray lowerPairs;
  if (!lowerGroundText.empty()) {
    lowerPairs.emplace_back(L"ndnewgl", NumberText(lowerGround));
    lowerPairs.emplace_back(L"ndoldgl", NumberText(lowerGround));
    if (!lowerInvertText.empty()) lowerPairs.emplace_back(L"mholedepth", NumberText(lowerGround - lowerInvert));
  }
  CNode* lower = m_pStore->CreateNode(lowerPairs);
  if (lower == nullptr) {
    SendMess(IDS_NODE_FAILED, 1);
    return false;
  }
  AddNewObj(ObjectIdOf(*lower));

  const std::wstring section = GetFileData(5);
  dw::KeyValueArray spanPairs{CKeyValue(L"order", order), CKeyValue(L"spno", L"1")};
  if (!GetFileData(2).empty()) spanPairs.emplace_back(L"splength", NumberTextOf(GetFileData(2)));
  if (!upperLevel.empty()) {
    spanPairs.emplace_back(L"newgl", upperLevel);
    spanPairs.emplace_back(L"oldgl", upperLevel);
    spanPairs.emplace_back(L"newglfixflg", L"1");
    spanPairs.emplace_back(L"oldglfixflg", L"1");
  }
  spanPairs.emplace_back(L"spsecrecname", section);
  if (!section.empty()) spanPairs.emplace_back(L"secrecfixflg", L"1");
  if (!upperInvertText.empty()) {
    spanPairs.emplace_back(L"uppercentinv", NumberText(upperInvert));
    spanPairs.emplace_back(L"upperinvfixflg", L"1");
  }
  if (!lowerInvertText.empty()) {
    spanPairs.emplace_back(L"lowercentinv", NumberText(lowerInvert));
    spanPairs.emplace_back(L"lowerinvfixflg", L"1");
  }
  spanPairs.emplace_back(L"calcstylename", project->GetSubAttribute(CalcStyleKey(disposalType)));
  CSpan* span = m_pStore->CreateSpan(ObjectIdOf(*upper), ObjectIdOf(*lower), ObjectIdOf(*route), spanPairs);
  if (span == nullptr) {
    SendMess(IDS_SPAN_FAILED, 1);
    return false;
  }
  AddNewObj(ObjectIdOf(*span));
  return true;
}

bool CCsvImport::naga_Joint(int32_t webId) {
  CDwintakeResourceOverride guard;
  dw::IdList routes;
  if (!m_pStore->GetRouteIdList(webId, routes)) return false;
  // A city's ledger holds tens of thousands of stretches: each one's connection is looked up by
  // number in an index made once, not by a walk over every route.
  const std::map<std::wstring, int32_t> byNumber = m_pStore->GetRouteNumIndex(webId);
  int32_t running = 1;
  for (int32_t routeId : routes) {
    CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
    if (route == nullptr) continue;
    const auto into = byNumber.find(route->GetSubAttribute(L"connectnum"));
    if (into == byNumber.end()) continue;
    const int32_t intoId = into->second;
    dw::IdList spans;
    dw::IdList intoSpans;
    if (!m_pStore->GetSpanIdList(routeId, spans) || !m_pStore->GetSpanIdList(intoId, intoSpans)) continue;
    CSpan* span = m_pStore->GetSpanObjectOriginal(spans.front());
    const CSpan* intoSpan = m_pStore->GetSpanObjectOriginal(intoSpans.front());
    if (span == nullptr || intoSpan == nullptr) continue;
    const int32_t endId = static_cast<int32_t>(span->GetLowerNodeId());
    const int32_t jointId = static_cast<int32_t>(intoSpan->GetUpperNodeId());
    if (endId != jointId) {
      const CNode* end = m_pStore->GetNodeObjectOriginal(endId);
      CNode* joint = m_pStore->GetNodeObjectOriginal(jointId);
      if (end == nullptr || joint == nullptr) return false;
      // A ground the ledger left empty makes no step and no depth at the joint.
      const std::wstring endText = end->GetSubAttribute(L"ndnewgl");
      const std::wstring jointText = joint->GetSubAttribute(L"ndnewgl");
      const bool bothKnown = !endText.empty() && !jointText.empty();
      const double endGround = ReadNumber(endText);
      const double jointGround = ReadNumber(jointText);
      if (bothKnown && endGround != jointGround) {
        CGlChange* point = m_pStore->CreateGlChange(
            routeId, {CKeyValue(L"glspannum", L"1"), CKeyValue(L"order", IntText(running++)),
                      CKeyValue(L"glindist", span->GetSubAttribute(L"splength")), CKeyValue(L"glhilevel", L"1"),
                      CKeyValue(L"glinhi", NumberText(endGround)), CKeyValue(L"gltype", L"2")});
        if (point == nullptr) {
          SendMess(IDS_GLCHANGE_FAILED, 1);
          return false;
        }
        AddNewObj(ObjectIdOf(*point));
      }
      if (bothKnown && endGround > jointGround && !intoSpan->GetSubAttribute(L"uppercentinv").empty())
        joint->WriteSubAttribute(
            L"mholedepth", NumberText(endGround - ReadNumber(intoSpan->GetSubAttribute(L"uppercentinv"))).c_str());
      span->SetLowerNodeId(static_cast<uint32_t>(jointId));
      if (!m_pStore->DeleteNodeObject(endId)) return false;
    }
    route->SetConnectId(static_cast<uint32_t>(intoId));
    route->WriteSubAttribute(L"rtstate", L"1");
  }
  return true;
}
