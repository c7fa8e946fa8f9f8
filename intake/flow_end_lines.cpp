// The flow-end node lines (code 110) of the web file: found by web, or by web and start point,
// and copied onto a flow-end node.
//
// The lines are read once per file (after its key line, when the webs they name exist), with the
// reader of the layout being imported: a current-layout file quotes its texts, and a legacy read
// would keep the quotes and so match no web. A line with more values than keys is passed over; a
// line whose web cannot be chosen ends every search that reaches it, as reading the file line by
// line would.
#include <cmath>

#include "base/text/format.h"
#include "intake/csv_import.h"
#include "intake/intake_module.h"
#include "records/base/record_text.h"

using namespace dw::intake;

namespace {
constexpr int32_t kFlowEndCode = 110;

double NumberOf(const std::wstring& text) { return dw::ReadLeadingDouble(text.c_str()); }
int32_t IntegerOf(const std::wstring& text) { return dw::ReadLeadingInt32(text.c_str()); }
}  // namespace

bool CCsvImport::ReadFlowEndLines() {
  if (m_flowEndLines.IsRead(m_bLegacyLayout)) return true;
  std::vector<CFlowEndLines::Line> lines;
  const std::vector<std::wstring> current = m_arrayData;
  bool ok = m_file.IsOpen();
  if (ok) {
    try {
      m_file.Rewind();
    } catch (const CCsvReadError& error) {
      ReportReadError(error);
      ok = false;
    }
  }
  while (ok) {
    const int32_t read = m_bLegacyLayout ? ReadCsvData(kFlowEndCode) : ReadCsvData2(kFlowEndCode);
    if (read == -1) ok = false;
    if (read == -1 || read == 2) break;
    if (read == 0) continue;
    CFlowEndLines::Line line;
    const std::wstring name = GetCsvData(L"webname");
    line.webId = SelectWeb(name, false);
    if (line.webId == 0 && !name.empty()) continue;  // names a web the store lacks: matches none
    line.x = NumberOf(GetCsvData(L"csx"));
    line.y = NumberOf(GetCsvData(L"csy"));
    line.values = m_arrayData;
    lines.push_back(std::move(line));
  }
  m_arrayData = current;
  m_flowEndLines.Set(std::move(lines), m_bLegacyLayout);
  return ok;
}

bool CCsvImport::ReadLastNodeData(int32_t webId) {
  CDwintakeResourceOverride guard;
  if (!ReadFlowEndLines()) return false;
  bool blocked = false;
  const CFlowEndLines::Line* line = m_flowEndLines.First(webId, blocked);
  if (blocked) SendMess(IDS_NO_WEB, 1);
  if (line == nullptr) return false;
  m_arrayData = line->values;
  return true;
}

bool CCsvImport::ReadLastNodeDataMulti(int32_t webId, double x, double y) {
  CDwintakeResourceOverride guard;
  if (!ReadFlowEndLines()) return false;
  bool blocked = false;
  const CFlowEndLines::Line* line = m_flowEndLines.FirstAt(webId, x, y, blocked);
  if (blocked) SendMess(IDS_NO_WEB, 1);
  if (line == nullptr) return false;
  m_arrayData = line->values;
  return true;
}

void CCsvImport::CopyFlowEndLine(int32_t webId, int32_t nodeId, bool withEndName) {
  CDwintakeResourceOverride guard;
  if (withEndName) {
    const std::wstring endName = GetCsvData(L"routenum");
    CWeb* web = m_pStore->GetWebObjectOriginal(webId);
    if (web != nullptr && !endName.empty()) web->WriteSubAttribute(L"wbendrname", endName);
  }
  CNode* node = m_pStore->GetNodeObjectOriginal(nodeId);
  if (node == nullptr) return;
  auto text = [&](const wchar_t* column, const wchar_t* key) {
    const std::wstring value = GetCsvData(column);
    if (!value.empty()) node->WriteSubAttribute(key, value);
  };
  auto number = [&](const wchar_t* column, const wchar_t* key) {
    const std::wstring value = GetCsvData(column);
    if (!value.empty()) node->WriteSubAttributeDouble(key, NumberOf(value), 13);
  };
  auto flag = [&](const wchar_t* column) {
    const std::wstring value = GetCsvData(column);
    if (value.empty()) return;
    const int32_t n = IntegerOf(value);
    if (n == 0 || n == 1) node->WriteSubAttributeInt(column, n);
  };
  text(L"uppermholeno", L"mholeno");
  const std::wstring code = GetCsvData(L"manholecode");
  if (!code.empty()) {
    if (m_pStore->GetManHoleId(code) == 0) SendMess(FormatMessage2(LoadIntakeString(IDS_NO_MANHOLE), code), 2);
    node->WriteSubAttribute(L"manholecode", code);
  }
  number(L"mholedepth", L"mholedepth");
  flag(L"ndtype");
  text(L"ndstationno", L"ndstationno");
  flag(L"mholefixflg");
  flag(L"ndfixdepthflg");
  number(L"newgl", L"ndnewgl");
  number(L"oldgl", L"ndoldgl");
}
