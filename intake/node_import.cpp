// The two end nodes of a web-file line's span: the upper node carries the line's manhole data,
// the lower node only its manhole number (and, for the coordinate-aware caller, its position).
#include "intake/csv_import.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"
#include "intake/reused_pairs.h"

using namespace dw::intake;

int32_t CCsvImport::CreateNode(int32_t end) {
  CDwintakeResourceOverride guard;
  // Written over the pairs of the node made before; every name below is a literal.
  CReusedPairs pairs(m_newNodePairs, m_newNodeKeys);
  auto text = [&](const wchar_t* column, const wchar_t* key) {
    const std::wstring& value = CsvField(column);
    if (!value.empty()) pairs.Next(key) = value;
  };
  auto flag = [&](const wchar_t* column) {
    const std::wstring& value = CsvField(column);
    if (!value.empty() && IsFlag(value)) IntTextInto(pairs.Next(column), ReadInt(value));
  };
  if (end == 0) {
    text(L"uppermholeno", L"mholeno");
    const std::wstring& code = CsvField(L"manholecode");
    if (!code.empty()) {
      if (m_pStore->GetManHoleId(code) == 0) SendMess(FormatMessage2(LoadIntakeString(IDS_NO_MANHOLE), code), 2);
      pairs.Next(L"manholecode") = code;
    }
    const std::wstring& depth = CsvField(L"mholedepth");
    if (!depth.empty()) NumberTextFrom(pairs.Next(L"mholedepth"), depth);
    flag(L"ndtype");
    text(L"ndstationno", L"ndstationno");
    flag(L"mholefixflg");
    flag(L"ndfixdepthflg");
    text(L"ndcommentf", L"ndcommentf");
  } else {
    text(L"lowermholeno", L"mholeno");
  }
  if (m_nCallApp == 1) {
    const std::wstring& x = CsvField(end == 0 ? L"csx" : L"cex");
    const std::wstring& y = CsvField(end == 0 ? L"csy" : L"cey");
    if (x.empty() || y.empty()) return 0;
    NumberTextFrom(pairs.Next(L"cx"), x);
    NumberTextFrom(pairs.Next(L"cy"), y);
  }
  CNode* node = m_pStore->CreateNode(pairs.Done());
  if (node == nullptr) {
    SendMess(IDS_NODE_FAILED, 1);
    return 0;
  }
  const int32_t id = ObjectIdOf(*node);
  AddNewObj(id);
  return id;
}

bool CCsvImport::UpdateNode(int32_t nodeId, int32_t end) {
  CDwintakeResourceOverride guard;
  CNode* node = m_pStore->GetNodeObjectOriginal(nodeId);
  if (node == nullptr) return true;
  // Only a node this import made takes its position from the line; an existing one keeps its own.
  const bool placeIt = !m_bUpdateOnly && m_nCallApp == 1 && IsNewObj(nodeId) != 0;
  auto place = [&](const wchar_t* xColumn, const wchar_t* yColumn) {
    if (!placeIt) return;
    const std::wstring& x = CsvField(xColumn);
    const std::wstring& y = CsvField(yColumn);
    if (!x.empty()) node->WriteSubAttributeDouble(L"cx", ReadNumber(x), 13);
    if (!y.empty()) node->WriteSubAttributeDouble(L"cy", ReadNumber(y), 13);
  };

  if (end == 1) {
    const std::wstring& number = CsvField(L"lowermholeno");
    if (!number.empty()) {
      node->WriteSubAttribute(L"mholeno", number);
      m_network.Touched(*m_pStore, nodeId);
    }
    place(L"cex", L"cey");
    return true;
  }

  // The change lines name the node by its manhole number; `change` words the change, and
  // neither is made when no output would show the line.
  const bool shown = ShowsMessages();
  std::wstring label = shown ? node->GetSubAttribute(L"mholeno") : std::wstring();
  auto report = [&](uint32_t id, const auto& change) {
    SendMessMade([&] { return FormatMessage2(LoadIntakeString(id), label, change()); }, 0);
  };
  auto text = [&](const wchar_t* column, const wchar_t* key, uint32_t id) {
    const std::wstring& value = CsvField(column);
    if (value.empty()) return false;
    // Compared with the stored value in place; copied only for the change line.
    const auto stored = node->FindSubAttribute(key);
    if (stored && *stored == std::wstring_view(value)) return false;
    std::wstring old;
    if (shown && stored) old = stored->str();
    node->WriteSubAttribute(key, value);
    report(id, [&] { return TextChange(old, value); });
    return true;
  };
  auto flag = [&](const wchar_t* key, uint32_t id) {
    const std::wstring& value = CsvField(key);
    if (value.empty() || !IsFlag(value)) return;
    const int32_t now = ReadInt(value);
    const int32_t old = node->GetSubAttributeInt(key, 0);
    if (now == old) return;
    node->WriteSubAttributeInt(key, now);
    report(id, [&] { return IntChange(old, now); });
  };

  if (text(L"uppermholeno", L"mholeno", IDS_UP_MHOLENO)) {
    if (shown) label = node->GetSubAttribute(L"mholeno");
    m_network.Touched(*m_pStore, nodeId);
  }
  const std::wstring& code = CsvField(L"manholecode");
  if (!code.empty() && m_pStore->GetManHoleId(code) == 0)
    SendMess(FormatMessage2(LoadIntakeString(IDS_NO_MANHOLE), code), 2);
  text(L"manholecode", L"manholecode", IDS_UP_MHCODE);
  const std::wstring& depth = CsvField(L"mholedepth");
  if (!depth.empty()) {
    const double now = ReadNumber(depth);
    const double old = node->GetSubAttributeDouble(L"mholedepth", 0.0);
    if (now != old) {
      node->WriteSubAttributeDouble(L"mholedepth", now, 13);
      report(IDS_UP_MHDEPTH, [&] { return NumberChange(old, now); });
    }
  }
  flag(L"ndtype", IDS_UP_NDTYPE);
  text(L"ndstationno", L"ndstationno", IDS_UP_STATIONNO);
  flag(L"mholefixflg", IDS_UP_MHOLEFIX);
  flag(L"ndfixdepthflg", IDS_UP_DEPTHFIX);
  text(L"ndcommentf", L"ndcommentf", IDS_UP_NDCOMMENT);
  place(L"csx", L"csy");
  return true;
}
