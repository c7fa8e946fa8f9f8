#pragma once
// CCsvSisOut: the conversion CSV of a sewer management system for chosen spans of one web.
// Lines, in this order: one information line (code 0: drawing scale, unit flag), one manhole
// line per node (code 1), one pipe line per span (code 2), one house-connection line per house
// connection of a listed span (code 3). Manholes are keyed by 12-character numbers: the class
// digit, the treatment sub-area (the web name, two decimal or upper-case hexadecimal digits),
// the route number in seven digits and the manhole's number in two; an inlet adds the unit's
// number in two digits. Integers "%d", reals "%f", texts unchanged; single commas, no quoting,
// CR LF; code page 932.
//
// Use: construct with the store, the file name (empty: a new "tblXXXXXX" file of the temporary
// folder), the span ids and the class digit (1, 2, 5, 6, 7 or 9); Output. Output shows the
// reason of a failure (then 124) or 138 on success. The file is written beside the target and
// replaces it only when the whole run succeeded: a failed run leaves the previous file as it was.
// Spans of a second web are written with the web of the first listed span.
//
// Operations returning int give nonzero for success. The store is read only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "flowtable/csvout/csv_file.h"
#include "keeper/store/store_types.h"
#include "records/kinds/record_classes.h"

class CObjectManager;

class CCsvSisOut {
 public:
  CCsvSisOut();
  // Throws std::invalid_argument for an empty span list.
  CCsvSisOut(CObjectManager* store, std::wstring fileName, const dw::IdList& spanIds, int classDigit);
  virtual ~CCsvSisOut();
  CCsvSisOut(const CCsvSisOut&) = delete;
  CCsvSisOut& operator=(const CCsvSisOut&) = delete;

  const std::wstring& GetFileName() const noexcept { return m_fileName; }

  int Output();
  // Opens the file; 0 with message 101 when it cannot be made, 0 without a message for a class
  // digit other than 1, 2, 5, 6, 7 and 9.
  int OnPreFileOutput();
  int OnFileOutput();
  // Puts the written file in place; 0 (and the target untouched) when that fails.
  int OnPostFileOutput();

  int WriteConvertInfoRecord();
  int WriteConvertNodeRecord(const CRoute* route, const CSpan* span);
  int WriteConvertLastNodeRecord(const CRoute* route, const CSpan* span);
  int WriteConvertPipeRecord(const CRoute* route, const CSpan* span);
  int WriteConvertLaFile(int32_t routeId, int32_t spanId);
  int WriteConvertLaRecord(const CLateral* lateral, int32_t routeId);

  // Field writers of the line being composed: a comma before every field but the first.
  int WriteInt(int value);
  int WriteDouble(double value, int unused = 0);
  int WriteString(const std::wstring& text);
  // Raw text, not counted as a field (a lone comma leaves a field empty).
  int Write(const std::wstring& text);
  // Ends the line and hands it to the file.
  int OnEndOfLine();

  // ---- numbering, checks and material names ----
  int MakeMHoleNo(const std::wstring& routeNumber, const std::wstring& manholeText, std::wstring* result);
  static int CheckNameValid(const std::wstring& text, int width, std::wstring* result);
  int CheckNameValidWeb(const std::wstring& webName, std::wstring* result) const;
  template <class Set>
  static int CheckOutNum(const std::wstring& text, const Set& numbers) {
    return numbers.count(text) != 0 ? 1 : 0;
  }
  template <class Set>
  static int CheckOutID(int32_t id, const Set& ids) {
    return ids.count(id) != 0 ? 1 : 0;
  }
  // The material name of a pipe-class key in the program's language; empty for another key.
  static std::wstring GetSecMaterial(const std::wstring& classKey);

 private:
  // The route number and ground level of a span's lower manhole: those of the span that
  // starts there, else the web's end-point name and the node's own level at the web's flow
  // end, else the span's own.
  void LowerManholeSource(const CRoute* route, const CSpan* span, const CNode* lower, std::wstring& routeNumber,
                          double* groundLevel);
  int FailLine();
  // One manhole line (code 1) of the node; shows why and fails when the node is missing, its
  // number cannot be built or is written already, or its manhole type does not exist.
  int ManholeLine(const CRoute* route, const CSpan* span, const CNode* node, const std::wstring& routeNumber,
                  double groundLevel);
  int32_t FlowEndNode();
  const std::vector<int32_t>& LateralsOfSpan(int32_t routeId, int32_t spanId);
  int32_t SpanCount(int32_t routeId);
  std::wstring InletBoxName(const std::wstring& code);

  std::wstring m_fileName;
  dw::flowtable::csv::CCsvFile m_file;
  std::wstring m_line;  // the line being composed
  int m_fieldCount = 0;
  std::vector<int32_t> m_spanIds;
  std::unordered_set<int32_t> m_writtenNodes;
  std::unordered_set<int32_t> m_writtenSpans;
  std::unordered_set<int32_t> m_writtenLaterals;
  std::unordered_set<std::wstring> m_manholeNumbers;
  std::unordered_set<std::wstring> m_inletNumbers;
  int32_t m_webId = 0;
  int m_classDigit = 0;
  CObjectManager* m_store = nullptr;

  // Lookups of one run (the store does not change while it runs).
  bool m_inRun = false;
  int32_t m_flowEndNode = -1;  // -1: not looked up yet
  int32_t m_lateralRoute = 0;
  std::unordered_map<int32_t, std::vector<int32_t>> m_lateralsBySpan;
  std::unordered_map<int32_t, int32_t> m_spanCounts;
  std::unique_ptr<std::unordered_map<std::wstring, std::wstring>> m_inletBoxNames;
};
