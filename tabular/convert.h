#pragma once
// CConvert: the conversion engine. It reads the active conversion set from the parameter file
// (convert_set.h), writes a web as a conversion file (export: header lines, the renumbering,
// ratio-set and manhole blocks, span and outlet records, ground-level and obstacle records) and
// reads a conversion file into a web (import: span and outlet records build routes, spans and
// nodes; attached records build ground-level change points, obstacles, inflows, ratio sets and
// manhole types; completion joins the routes and sets their flow order).
//
// Files:   convert_export.cpp          the export run, field writers, span and outlet records
//          convert_export_attached.cpp ground-level, obstacle, renumbering, ratio-set, manhole
//          convert_import.cpp          the import run, span and outlet records, completion
//          convert_import_attached.cpp the attached record kinds
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "keeper/store/store_types.h"
#include "tabular/convert_set.h"

class CObjectManager;
class CPipeObject;
class CRoute;
class CSpan;
class CGlChange;
class CIntPos;
class CInters;
class CRaitoSet;
class CManHole;

namespace dw::tabular {

// The section values of a span's catalogue record that the records write (all in metres).
struct SectionFigures {
  bool found = false;     // a catalogue record of a known kind
  bool named = false;     // a catalogue record of any kind
  std::wstring kind;      // "pipe", "cbox", "obox", "ubox", "egg"
  double w1 = 0, w2 = 0, h = 0, base = 0, thickness = 0;
  double g = 0, f = 0, e = 0, roughness = 0;  // the ground-level record's figures
  int32_t keywordCode = 12;
};

class CConvert {
 public:
  CConvert();
  ~CConvert();
  CConvert(const CConvert&) = delete;
  CConvert& operator=(const CConvert&) = delete;

  // ---- configuration (set by the front end) ----
  std::wstring m_strOutPath;       // the file chosen in the last file dialog
  std::wstring m_strIniPath;       // the conversion parameter file
  int32_t m_nWebId = 0;
  int32_t m_nOrder = 0;            // 0 input order, 1 reversed, 2 route length, 3 route number
  uint32_t m_nSetNumber = 0;       // low 16 bits: the set's section number
  int32_t m_nImportMode = 0;       // 1: import into a new web
  std::wstring m_strPreviousPath;  // where the previous output is kept during an export
  CObjectManager* m_pStore = nullptr;
  stCONVERTSET m_set;

  // Reads the active set again; 1 or 0 (after its message).
  int32_t ReadSet();

  // ---- export ----
  // Asks for the file (fileName proposed), keeps the previous file as "*.$C$" while writing and
  // puts it back on every failure; 1 written, 0 failed, 2 cancelled.
  int32_t ExportFile(CObjectManager* store, const std::wstring& fileName);
  // Writes the whole file into the output bytes; 1 or 0.
  int32_t BuildExport(int32_t order, bool descending);
  int32_t WriteSpanRecord(CRoute* route, CSpan* span, int32_t outlet);
  int32_t WriteIntField(int32_t value, stCOLSPEC spec);
  int32_t WriteDecimalField(double value, stCOLSPEC spec);
  int32_t WriteTextField(const std::wstring& text, stCOLSPEC spec);
  void WriteLineEnd();
  int32_t WriteGroundLevels(int32_t routeId);
  int32_t WriteGroundLevelRecord(const CGlChange& point);
  int32_t WriteObstacles(int32_t routeId);
  int32_t WriteObstacleRecord(const CIntPos& position, const CInters& obstacle, int32_t routeId);
  int32_t CompareRouteNumbers(bool write, const std::wstring& previousFile, int32_t& positions, int32_t& changes);
  void WriteRenumberRecord(const std::wstring& newNumber, const std::wstring& oldNumber);
  int32_t WriteRatioSetRecord(const CRaitoSet& set);
  void WriteEmptyRatioSetRecord(int32_t index);
  int32_t WriteManholeRecord(const CManHole& manhole);
  void WriteEmptyManholeRecord(int32_t index);
  // The bytes written so far by the export (code page 932, CR LF line ends).
  const std::string& Output() const noexcept { return m_out; }

  // ---- import ----
  // Asks for the file (starting in initialFolder) and imports it; 1, 0 failed, 2 cancelled.
  int32_t ReadConvertFile(CObjectManager* store, const std::wstring& initialFolder);
  // The reading loop and the completion steps over the lines; the store is changed only when
  // it succeeds (a failure aborts the store's transaction and names the line).
  bool ImportRecords(CLineReader& reader);
  int32_t ImportSpanRecord(const std::string& line, int32_t lineNumber, std::wstring& previousRoute);
  // The store refused a record of the current line: the line fails (and with it the import),
  // naming the kind of record. Returns 0.
  int32_t CreateFailed(uint32_t kindText);
  int32_t ImportOutletRecord(const std::string& line, int32_t lineNumber);
  int32_t ConnectImportedRoutes();
  int32_t SetFlowOrder();
  int32_t CreateNoneManhole(int32_t order);
  int32_t ImportGlChangeRecord(const std::string& line, int32_t n, int32_t glMode);
  int32_t ImportIntersRecord(const std::string& line, int32_t n);
  int32_t ImportRatioSetRecord(const std::string& line);
  int32_t ImportAreaInqRecord(const std::string& line, int32_t n);
  int32_t ImportFixInqRecord(const std::string& line, int32_t n);
  int32_t ImportMountInqRecord(const std::string& line, int32_t n);
  int32_t ImportManholeRecord(const std::string& line, int32_t n);

  // Import state kept between imports of one front end.
  bool m_bReplaceManhole = false;
  std::vector<CPipeObject*> m_created;  // stored records collected in import mode 1
  int32_t m_nRouteId = 0;
  int32_t m_nPrevSpanId = 0;
  int32_t m_nOutletNodeId = 0;
  std::wstring m_strStyleName;
  std::wstring m_strOutletRoute;
  uint16_t m_nRouteFlags = 0;
  uint16_t m_nSpanFixFlags = 0;

 private:
  // ---- export helpers ----
  const SectionFigures& SectionOf(const std::wstring& sectionName);
  const std::vector<int32_t>& SpanOrderOf(int32_t routeId);
  bool FindSpanOnRoute(int32_t routeId, int32_t spanNumber, double distance, int32_t& spanId);
  void WriteSpanFields(CRoute& route, CSpan& span, int32_t outlet, const struct SpanRecordValues& values);

  // ---- import helpers ----
  // Reads every field of the block from the line; false (after the message and with the line
  // remembered as the failing one) when one cannot be taken.
  bool ReadFields(const std::string& line, const stFIELDBLOCK& block, std::vector<std::wstring>& values);
  int32_t RouteIdByNumber(const std::wstring& number);
  // A numeric field of the current line: its value, or 0 with the line marked as failed (the
  // field code and its text named) when it is no finite number or beyond kFieldNumberLimit.
  double FieldReal(const std::wstring& text, int32_t code);
  bool ImportLoop(CLineReader& reader);
  void CollectCreated();

  std::string m_out;
  int32_t m_nFieldCount = 0;
  std::map<std::wstring, SectionFigures> m_sections;              // one lookup per section name
  std::unordered_map<int32_t, std::vector<int32_t>> m_spanOrders;  // one span order per route
  std::unordered_map<std::wstring, int32_t> m_routesByNumber;      // first route of each number
  // Kept for one export so that a span record costs no walk of the whole web: the outlet node,
  // and the web's spans by their lower node (in store order).
  int32_t m_nExportOutletId = 0;
  std::unordered_map<int32_t, std::vector<int32_t>> m_spansByLowerNode;
  bool m_bExportIndexed = false;
  int32_t m_nRouteCounter = 0;
  int32_t m_nSpanInRoute = 0;
  int32_t m_nCurrentLine = 0;
  bool m_bLineFailed = false;  // a field of the current line could not be taken
  int32_t m_nFailedLine = 0;
  std::wstring m_strLineError;
};

// The section keyword code of field 531: "H" 0, "P" 1, ... "U" 11, anything else 12.
int32_t SectionKeywordCode(const std::wstring& keyword);
// The span's fixed-value flags as the bits of field 571.
int32_t FixFlagBits(const CSpan& span);
// The width of the span's section (pipe "pedia2", cbox "cbwidth", obox "obbwidth", ubox
// "ubbwidth", egg "egdia2"); 0 without a catalogue record of a known kind.
double SectionWidth(const CObjectManager& store, const CSpan& span);

}  // namespace dw::tabular
