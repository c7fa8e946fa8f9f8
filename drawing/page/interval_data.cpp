// Interval texts ("drawbelttx") of a span and the merged list of a span's ground-level change
// points and interval boundaries; the extra drawing data file.
//
// Records of "dbtmode" 1 or 11 are no intervals and are left out of every query here.
// Boundary distances are compared exactly, and the "dbtdist" of a boundary copy is the
// record's own attribute text, not a reformatted number.
//
// The extra drawing data file (project key "drawexp") is comma-separated text in CP932. Both
// arrays and flags are emptied before each read, so a rebuilt page sees the file as it is now;
// a line longer than kMaxLine bytes is passed over as malformed (and never held whole). The
// file is named by project data, so it is read as outside input: the first field, read wholly
// as an integer (blanks aside), is the record kind of both kinds of line, and a node-value
// record whose span number, position or value does not read wholly as a number is skipped, not
// read as 0.
#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "base/files/input_file.h"
#include "base/files/path_text.h"
#include "base/numeric/compare.h"
#include "base/text/split.h"
#include "drawing/bands/belt_pass_cache.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/page_shared.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"

namespace {

// Counts raw bytes before decoding, including a carriage return: a line of exactly 4096 bytes is
// kept, and the next byte makes it too long.
constexpr size_t kMaxLine = 4096;

// The next line of the stream without its end; a line longer than kMaxLine is read to its end
// but not kept (`tooLong`). False at the end of the stream.
bool ReadBoundedLine(std::istream& in, std::string& line, bool& tooLong) {
  // Both outputs are reset here, so the caller can reuse its variables from line to line.
  line.clear();
  tooLong = false;
  // Tells an unterminated last line from the end of the stream. "a\nb" yields "a", "b" and then
  // false; "a\n" yields "a" and then false. An empty line is still a line and returns true.
  bool any = false;
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    any = true;
    if (c == '\n') return true;
    // Past the limit the bytes are dropped but reading goes on to the newline. Stopping early
    // would make the next call take the rest of this line for a record of its own.
    if (line.size() < kMaxLine) line.push_back(static_cast<char>(c));
    else tooLong = true;
  }
  return any;
}

// For " 12\t" the first kept character is at 1 and the last at 2, giving a length of 2. Once a
// first one is found the search for the last cannot fail.
std::wstring TrimField(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// The field read wholly as an integer or a finite number.
bool WholeInteger(const std::wstring& field, int& value) {
  // Accepts "12" and " 12 ", refuses "", "12a" and "1.0", and leaves value untouched on failure.
  const std::wstring text = TrimField(field);
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  // wcstol sets errno on overflow but does not clear it on success, so an error left by an earlier
  // call would refuse a good number.
  errno = 0;
  const long v = std::wcstol(text.c_str(), &end, 10);
  // The range test is needed where long has 64 bits: 3000000000 converts there without error but
  // does not fit an int. Where long has 32 bits, errno reports it.
  if (errno != 0 || *end != L'\0' || v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

bool WholeNumber(const std::wstring& field, double& value) {
  const std::wstring text = TrimField(field);
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  const double v = std::wcstod(text.c_str(), &end);
  // wcstod reads "inf" and "nan" to their end and turns "1e999" into infinity, so the end test
  // alone would let them through.
  if (*end != L'\0' || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool IsInterval(const CDrawbelttx& record) {
  const int mode = record.GetSubAttributeInt(L"dbtmode", 0);
  return mode != 1 && mode != 11;
}

// The web's interval records of the span (null store or missing span or route: false).
bool SpanIntervals(const CObjectManager* store, int32_t spanId, std::vector<const CDrawbelttx*>& out) {
  // False means the span cannot be traced to a web; true with nothing appended means it has no
  // intervals. Callers turn this into -1 and 0.
  if (store == nullptr) return false;
  const CSpan* span = store->GetSpanObjectOriginal(spanId);
  const CRoute* route = span ? store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
  if (route == nullptr) return false;
  dw::IdList ids;
  if (!store->GetDrawbelttxIdList(static_cast<int32_t>(route->GetWebId()), ids)) return true;
  for (int32_t id : ids) {
    const CDrawbelttx* record = store->GetDrawbelttxObjectOriginal(id);
    // The list covers the whole web, so records of its other spans are filtered out by the span id
    // on the record.
    if (record && record->GetSubAttributeInt(L"dbtspanid", 0) == spanId && IsInterval(*record)) out.push_back(record);
  }
  return true;
}

// Interval numbers are compared as text once trimmed: " 1" equals "1", but "01" does not.
std::wstring TrimmedNumber(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

}  // namespace

bool CProfileDrawPage::SpanIntervalRecords(int32_t spanId, std::vector<const CDrawbelttx*>& records) const {
  // During a band pass every band asks for the same spans: the pass lists each web's records once.
  if (CBeltPassCache* cache = GetBeltPassCache()) return cache->SpanIntervalRecords(spanId, records);
  // Records are appended, so callers start with an empty vector. The pointers refer to the store's
  // own records and have to be treated as borrowed.
  return SpanIntervals(m_store, spanId, records);
}

// Intervals of one number in order of their start. The result of the record query is not looked
// at, so an unknown span gives an empty selection here, where the overload without a number
// returns -1.
int CProfileDrawPage::get_kukandat(int32_t spanId, int txnum, dw::IdList& ids) const {
  std::vector<const CDrawbelttx*> records;
  SpanIntervalRecords(spanId, records);
  std::vector<const CDrawbelttx*> kept;
  for (const CDrawbelttx* record : records) {
    // Compared as an integer, unlike the static overload below, which compares the trimmed text.
    if (record->GetSubAttributeInt(L"dbttxnum", 0) != txnum) continue;
    // Before the first one with a greater start: equal starts keep their order.
    const double start = record->GetSubAttributeDouble(L"dbtstdist", 0);
    // Insertion sort with exact comparison: starts 5, 0, 5 become 0 and then both fives in the
    // order they came.
    auto at = kept.begin();
    while (at != kept.end() && (*at)->GetSubAttributeDouble(L"dbtstdist", 0) <= start) ++at;
    kept.insert(at, record);
  }
  for (const CDrawbelttx* record : kept) ids.push_back(static_cast<int32_t>(record->GetObjectId()));
  // Counts the whole output list. The ids are appended, so the result equals the number found only
  // when the caller passed an empty list.
  return static_cast<int>(ids.size());
}

// Takes the intervals of all numbers together. Starts within 1e-5 count as equal and keep their
// order: a start of 10 arriving after 10.000005 is placed behind it.
int CProfileDrawPage::get_kukandat(int32_t spanId, dw::IdList& ids) const {
  std::vector<const CDrawbelttx*> records;
  if (!SpanIntervalRecords(spanId, records)) return -1;
  std::vector<const CDrawbelttx*> kept;
  for (const CDrawbelttx* record : records) {
    const double start = record->GetSubAttributeDouble(L"dbtstdist", 0);
    auto at = kept.begin();
    while (at != kept.end() && (*at)->GetSubAttributeDouble(L"dbtstdist", 0) <= start + 1e-5) ++at;
    kept.insert(at, record);
  }
  for (const CDrawbelttx* record : kept) ids.push_back(static_cast<int32_t>(record->GetObjectId()));
  return static_cast<int>(ids.size());
}

bool CProfileDrawPage::add_kukandata(int32_t spanId, const std::vector<std::wstring>& txnums) {
  // List and index are reset before the span is looked up, so a failed lookup leaves an empty list
  // and not that of the previous span.
  m_listKukan.clear();
  m_nKukanIndex = 0;
  const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return false;
  const double length = span->GetSubAttributeDouble(L"splength", 0);
  // The change points go in first, in the order of m_glch.ids, as copies owned by the list. The
  // boundary search below stops at the first greater distance, so it relies on that order being
  // ascending.
  for (int32_t id : m_glch.ids)
    if (auto copy = m_store->GetGlChangeObject(id)) m_listKukan.push_back(std::move(copy));
  // The flag is needed because 0.0 is also a real distance; without it an entry of another class
  // would pass for a point at the span's start.
  auto distanceOf = [](const CPipeObject& entry, bool& known) {
    known = true;
    if (dynamic_cast<const CGlChange*>(&entry)) return entry.GetSubAttributeDouble(L"gldist", 0);
    if (dynamic_cast<const CDrawbelttx*>(&entry)) return entry.GetSubAttributeDouble(L"dbtdist", 0);
    known = false;
    return 0.0;
  };
  // Inserts a boundary copy at its distance; false for an entry of another class.
  auto insert = [&](const CDrawbelttx& record, double at, const std::wstring& text, bool appendAtEnd) {
    // With entries at 0, 10 and 20, a boundary at 15 goes in before 20 and one at 10 adds nothing,
    // since that point is already listed.
    for (size_t i = 0; i < m_listKukan.size(); ++i) {
      bool known = false;
      const double d = distanceOf(*m_listKukan[i], known);
      if (!known) return false;
      if (d < at) continue;
      if (d == at) return true;
      auto copy = std::make_unique<CDrawbelttx>(record);
      // The distance is written to the copy, so the store's record stays as it was. distanceOf
      // reads this same key when the next boundary is placed, so an entry without it would upset
      // the order.
      copy->WriteSubAttribute(L"dbtdist", text);
      m_listKukan.insert(m_listKukan.begin() + static_cast<long>(i), std::move(copy));
      return true;
    }
    // Reached when all entries lie below the boundary. With a length of 30 and a last entry at 20,
    // an end at 30 arrives with appendAtEnd false and is dropped.
    if (appendAtEnd) {
      auto copy = std::make_unique<CDrawbelttx>(record);
      copy->WriteSubAttribute(L"dbtdist", text);
      m_listKukan.push_back(std::move(copy));
    }
    return true;
  };
  for (const std::wstring& number : txnums) {
    dw::IdList ids;
    // The list is new for each number because get_kukandat appends. A number text without leading
    // digits converts to 0.
    get_kukandat(spanId, static_cast<int>(std::wcstol(number.c_str(), nullptr, 10)), ids);
    for (int32_t id : ids) {
      const CDrawbelttx* record = m_store->GetDrawbelttxObjectOriginal(id);
      if (record == nullptr) continue;
      const double start = record->GetSubAttributeDouble(L"dbtstdist", 0);
      // A start at 0 or at the full length is the edge of the span and adds no point. The order of
      // the conditions matters: insert changes the list, so it must not run for an edge.
      if (start != 0.0 && start != length && !insert(*record, start, record->GetSubAttribute(L"dbtstdist"), true))
        return false;
      double end = record->GetSubAttributeDouble(L"dbtenddist", 0);
      const bool clamped = end > length;
      if (clamped) end = length;
      // Distance and text have to agree. With a length of 30 and an end of 35, the position
      // becomes 30 and the text is the span's own "splength"; keeping "35" would store a distance
      // that contradicts the entry's place.
      const std::wstring text = clamped ? span->GetSubAttribute(L"splength") : record->GetSubAttribute(L"dbtenddist");
      if (!insert(*record, end, text, end != 0.0 && end != length)) return false;
    }
  }
  return true;
}

// The resets come ahead of all the early returns, so a project without a readable file ends with
// empty arrays and both flags false.
void CProfileDrawPage::get_exdrawdata() {
  m_bExDrawLine = m_bExDrawObi = false;
  m_arExDrawLineDat.clear();
  m_arExDrawObiDat.clear();
  int32_t projectId = 0;
  if (m_store == nullptr || !m_store->GetProjectId(projectId)) return;
  const CProject* project = m_store->GetProjectObjectOriginal(projectId);
  if (project == nullptr) return;
  std::wstring path = project->GetSubAttribute(L"drawexp");
  if (path.empty()) return;
  // Backslash is not a separator on all platforms, while the forward slash is accepted by Windows
  // too.
  for (auto& c : path)
    if (c == L'\\') c = L'/';
  std::string whole;
  std::wstring refused;  // an unreadable table draws no intervals, as a missing one
  if (!dw::ReadCheckedInput(dw::PathFromText(path), dw::InputNoun::Data, whole, refused)) return;
  std::istringstream file(std::move(whole));
  std::string bytes;
  bool tooLong = false;
  while (ReadBoundedLine(file, bytes, tooLong)) {
    if (tooLong) continue;
    // A CRLF file leaves the carriage return on the last field. There it would become part of the
    // layer name, or make WholeNumber refuse a node value, since TrimField removes just blanks and
    // tabs.
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    std::vector<std::wstring> fields;
    zun_parse_string(dw::platform::text::FromCp932(bytes).c_str(), L",", fields);
    if (fields.empty()) continue;
    // These two are lenient: text that is no number gives 0, and trailing characters are ignored.
    // They serve the kind 1 records; the node values go through the strict readers.
    auto integer = [&](size_t i) { return static_cast<int>(std::wcstol(fields[i].c_str(), nullptr, 10)); };
    auto number = [&](size_t i) { return std::wcstod(fields[i].c_str(), nullptr); };
    int kind = 0;
    if (!WholeInteger(fields[0], kind)) continue;
    // The exact field count is what makes the fixed indices up to 13 valid. A line with any other
    // count matches neither branch and is ignored.
    if (kind == 1 && fields.size() == 14) {
      tagEXDRAWLINEDAT line;
      line.kind = 1;
      line.webName = fields[1];
      line.routeNum = fields[2];
      line.spanNo = integer(3);
      line.field5 = integer(4);
      line.field6 = number(5);
      line.field7 = integer(6);
      line.field8 = number(7);
      line.startLevel = number(8);
      line.endLevel = number(9);
      // A number that gives no finite value ("inf", "1e999") would draw the line nowhere: the
      // line is passed over, as a node value that is no number is.
      if (!std::isfinite(line.field6) || !std::isfinite(line.field8) || !std::isfinite(line.startLevel) ||
          !std::isfinite(line.endLevel))
        continue;
      line.lineType = integer(10);
      line.colour = integer(11);
      line.width = integer(12);
      line.layer = fields[13];
      // Record and flag are set together after the checks, so the flag is true exactly when the
      // array has entries.
      m_arExDrawLineDat.push_back(line);
      m_bExDrawLine = true;
    } else if (kind == 2 && fields.size() == 6) {
      tagEXDRAWOBIDAT obi;
      obi.webName = fields[1];
      obi.routeNum = fields[2];
      // The value is read into a local because the selector in the field before it decides which
      // member receives it. The fields 2, W, 1, 3, 1, 12.5 give span 3, selector 1 and value1 =
      // 12.5; selector 0 would fill value0, and any other number fills value1.
      double value = 0;
      if (!WholeInteger(fields[3], obi.spanNo) || !WholeInteger(fields[4], obi.endSelector) ||
          !WholeNumber(fields[5], value))
        continue;
      (obi.endSelector == 0 ? obi.value0 : obi.value1) = value;
      // A record refused above is dropped whole, although obi may already have been partly filled.
      m_arExDrawObiDat.push_back(obi);
      m_bExDrawObi = true;
    }
  }
}

namespace {

// "spno", "routenum" and "webname" of the span.
bool SpanKeys(const CObjectManager* store, int32_t spanId, int& spanNo, std::wstring& routeNum, std::wstring& webName) {
  // The lookups are chained, so a web that is found proves that span and route are there too; the
  // single test below covers all three.
  const CSpan* span = store ? store->GetSpanObjectOriginal(spanId) : nullptr;
  const CRoute* route = span ? store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
  const CWeb* web = route ? store->GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId())) : nullptr;
  if (web == nullptr) return false;
  spanNo = span->GetSubAttributeInt(L"spno", 0);
  routeNum = route->GetSubAttribute(L"routenum");
  webName = web->GetSubAttribute(L"webname");
  return true;
}

}  // namespace

// The index is 0 both on failure and for the first record, so the return value has to be tested
// before it is used. If the file has several lines for a span, the first one counts.
bool CProfileDrawPage::is_exdrawlinedata(int32_t spanId, int& index) const {
  index = 0;
  int spanNo = 0;
  std::wstring routeNum, webName;
  if (!m_bExDrawLine || m_arExDrawLineDat.empty() || !SpanKeys(m_store, spanId, spanNo, routeNum, webName)) return false;
  for (size_t i = 0; i < m_arExDrawLineDat.size(); ++i) {
    const tagEXDRAWLINEDAT& line = m_arExDrawLineDat[i];
    if (line.webName == webName && line.routeNum == routeNum && line.spanNo == spanNo) {
      index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

// The selector must match exactly. A record read with selector 2 is found only by asking for 2,
// even though its value went to the same member as that of selector 1.
bool CProfileDrawPage::is_exdrawnobidata(int32_t spanId, int endSelector, int& index) const {
  index = 0;
  int spanNo = 0;
  std::wstring routeNum, webName;
  if (!m_bExDrawObi || m_arExDrawObiDat.empty() || !SpanKeys(m_store, spanId, spanNo, routeNum, webName)) return false;
  for (size_t i = 0; i < m_arExDrawObiDat.size(); ++i) {
    const tagEXDRAWOBIDAT& obi = m_arExDrawObiDat[i];
    if (obi.webName == webName && obi.routeNum == routeNum && obi.spanNo == spanNo && obi.endSelector == endSelector) {
      index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

// Takes the index that is_exdrawlinedata delivered. A bad index or a null line is refused before
// anything is set, so the line is never half changed.
bool CProfileDrawPage::set_ExLineAtt(int index, CProfileEntLine* line) const {
  if (index < 0 || index >= static_cast<int>(m_arExDrawLineDat.size()) || line == nullptr) return false;
  const tagEXDRAWLINEDAT& data = m_arExDrawLineDat[static_cast<size_t>(index)];
  // Line type per output: screen, DXF, SFC, P21.
  static const int kTypes[5][4] = {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 7, 7}, {4, 4, 8, 8}, {5, 5, 9, 9}};
  // Same column order as the types: screen, DXF, SFC, P21.
  static const int kColours[11][4] = {{1, 7, 1, 1}, {5, 1, 2, 2},  {7, 2, 5, 5},   {3, 3, 3, 3},
                                      {4, 4, 7, 7}, {2, 5, 4, 4},  {6, 6, 6, 6},   {1, 7, 1, 1},
                                      {15, 8, 16, 16}, {16, 9, 15, 15}, {8, 7, 8, 8}};
  // Numbers outside the tables fall back to row 0 instead of failing. Line type 3 selects the row
  // 4, 4, 8, 8, so screen and DXF get 4 while SFC and P21 get 8; line type 7 gives 1 for all four.
  const int* type = kTypes[data.lineType >= 1 && data.lineType <= 4 ? data.lineType : 0];
  const int* colour = kColours[data.colour >= 1 && data.colour <= 10 ? data.colour : 0];
  line->SetDpdpen(0);
  line->SetDpltypeView(type[0]);
  line->SetDpltypedxf(type[1]);
  line->SetDpltypesfc(type[2]);
  line->SetDpltypep21(type[3]);
  line->SetDplcolorView(colour[0]);
  line->SetDplcolordxf(colour[1]);
  line->SetDplcolorsfc(colour[2]);
  line->SetDplcolorp21(colour[3]);
  // The width goes to screen, SFC and P21, and the layer below to the three file outputs; no DXF
  // width is set here.
  line->SetDplwidthView(data.width);
  line->SetDplwidthsfc(data.width);
  line->SetDplwidthp21(data.width);
  line->SetDplayerdxf(data.layer);
  line->SetDplayersfc(data.layer);
  line->SetDplayerp21(data.layer);
  return true;
}

// The value filter needs both a key and a value other than DBL_MAX; otherwise all intervals with a
// listed number are taken. Returns -1 when the records cannot be obtained.
int CProfileDrawPage::get_kukandat(const CObjectManager* store, int32_t spanId, const std::vector<std::wstring>& txnums,
                                   dw::IdList& ids, double value, const wchar_t* key, CBeltPassCache* cache) {
  std::vector<const CDrawbelttx*> records;
  // When a cache is given it answers in place of the store, so it must belong to the same store;
  // the ids returned are later looked up there.
  if (!(cache != nullptr ? cache->SpanIntervalRecords(spanId, records) : SpanIntervals(store, spanId, records)))
    return -1;
  std::vector<std::wstring> numbers;
  for (const std::wstring& number : txnums) numbers.push_back(TrimmedNumber(number));
  const bool byValue = value != DBL_MAX && key != nullptr;
  std::vector<const CDrawbelttx*> kept;
  for (const CDrawbelttx* record : records) {
    const std::wstring number = TrimmedNumber(record->GetSubAttribute(L"dbttxnum"));
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) continue;
    if (byValue && !zun_same_double(record->GetSubAttributeDouble(key, 0), value, 1e-5)) continue;
    kept.push_back(record);
  }
  // The sort is stable, so records that compare equal stay in the order they were listed. Callers
  // such as GetDBTTEXT use just the first id, which makes that order visible.
  std::stable_sort(kept.begin(), kept.end(), [](const CDrawbelttx* a, const CDrawbelttx* b) {
    return dw::drawing::compare_kukan_stdist(a, b) < 0;
  });
  for (const CDrawbelttx* record : kept) ids.push_back(static_cast<int32_t>(record->GetObjectId()));
  return static_cast<int>(ids.size());
}

// The number is turned into plain decimal text, so 1 finds a record with "1" or " 1" but not one
// with "01".
int CProfileDrawPage::get_kukandat(const CObjectManager* store, int32_t spanId, int txnum, dw::IdList& ids,
                                   double value, const wchar_t* key, CBeltPassCache* cache) {
  return get_kukandat(store, spanId, std::vector<std::wstring>{std::to_wstring(txnum)}, ids, value, key, cache);
}

bool CProfileDrawPage::GetDBTTEXT(const CObjectManager* store, int32_t spanId, const wchar_t* key, double value,
                                  int txnum, std::wstring& text, CBeltPassCache* cache) {
  if (spanId < 1) return false;
  dw::IdList ids;
  // Covers both -1 and 0, and so guarantees that ids.front() below exists. The text is left
  // untouched whenever the result is false.
  if (get_kukandat(store, spanId, txnum, ids, value, key, cache) <= 0) return false;
  const CDrawbelttx* record = store->GetDrawbelttxObjectOriginal(ids.front());
  if (record == nullptr) return false;
  text = record->GetSubAttribute(L"dbttext");
  return true;
}

// Tells which side of a node has an interval boundary: 1 for an interval ending at the end of the
// upper span, 2 for one starting at the head of the lower span, 3 for both. An id below 1 means
// there is no span on that side.
int CProfileDrawPage::chk_kukandata(const CObjectManager* store, int32_t upperSpanId, int32_t lowerSpanId,
                                    const std::vector<std::wstring>& txnums, CBeltPassCache* cache) {
  double length = 0.0;
  if (upperSpanId > 0 && store != nullptr)
    if (const CSpan* upper = store->GetSpanObjectOriginal(upperSpanId)) length = upper->GetSubAttributeDouble(L"splength", 0);
  // Flags and texts live outside the loop and add up over the numbers. An upper text found under
  // one number can therefore be cancelled by the same lower text found under a later one.
  bool upperFlag = false, lowerFlag = false;
  std::wstring upperText, lowerText;
  for (const std::wstring& entry : txnums) {
    const auto number = static_cast<int>(std::wcstol(entry.c_str(), nullptr, 10));
    std::wstring text;
    if (upperSpanId > 0 && GetDBTTEXT(store, upperSpanId, L"dbtenddist", length, number, text, cache))
      upperFlag = true, upperText = text;
    if (lowerSpanId > 0 && GetDBTTEXT(store, lowerSpanId, L"dbtstdist", 0.0, number, text, cache))
      lowerFlag = true, lowerText = text;
    // The same text on both sides of the node: the series goes on.
    if (upperFlag && lowerFlag && upperText == lowerText) upperFlag = lowerFlag = false;
  }
  // Upper "A" with lower "B" gives 1 + 2 = 3; "A" on both sides clears the flags and gives 0; "A"
  // above with nothing below gives 1.
  return (upperFlag ? 1 : 0) + (lowerFlag ? 2 : 0);
}

int CProfileDrawPage::chk_kukandata(int32_t upperSpanId, int32_t lowerSpanId,
                                    const std::vector<std::wstring>& txnums) const {
  return chk_kukandata(m_store, upperSpanId, lowerSpanId, txnums, GetBeltPassCache());
}

// Tells whether the second interval carries on the first: the texts must be equal and the two must
// touch. The order of the arguments matters, as the second is looked for downstream of the first.
bool CProfileDrawPage::IsContinuekukan(int32_t firstId, int32_t secondId) const {
  if (m_store == nullptr) return false;
  const CDrawbelttx* first = m_store->GetDrawbelttxObjectOriginal(firstId);
  const CDrawbelttx* second = m_store->GetDrawbelttxObjectOriginal(secondId);
  if (first == nullptr || second == nullptr || first->GetSubAttribute(L"dbttext") != second->GetSubAttribute(L"dbttext"))
    return false;
  const int32_t firstSpan = first->GetSubAttributeInt(L"dbtspanid", 0);
  const int32_t secondSpan = second->GetSubAttributeInt(L"dbtspanid", 0);
  const double end = first->GetSubAttributeDouble(L"dbtenddist", 0);
  const double start = second->GetSubAttributeDouble(L"dbtstdist", 0);
  // Within one span the end has to equal the start exactly; no tolerance is applied.
  if (firstSpan == secondSpan) return end == start;
  int32_t lower = 0;
  const CSpan* span = m_store->GetSpanObjectOriginal(firstSpan);
  // Across a node the second interval must lie in the span directly below and start at 0, and the
  // first must reach its span's end. With a length of 30, an end of 30 or 35 qualifies and 29.9
  // does not.
  return span != nullptr && m_store->GetLowerSpan(firstSpan, lower) && lower == secondSpan && start == 0.0 &&
         end >= span->GetSubAttributeDouble(L"splength", 0);
}

// Builds the same kind of list as the overload with numbers, but from the intervals of all
// numbers, and compares distances within 1e-5 instead of exactly.
bool CProfileDrawPage::add_kukandata(int32_t spanId) {
  m_listKukan.clear();
  m_nKukanIndex = 0;
  const CSpan* span = m_store ? m_store->GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return false;
  const double length = span->GetSubAttributeDouble(L"splength", 0);
  for (int32_t id : m_glch.ids)
    if (auto copy = m_store->GetGlChangeObject(id)) m_listKukan.push_back(std::move(copy));
  dw::IdList ids;
  // A result of -1 needs no test: the list is then empty, and just the change points remain.
  get_kukandat(spanId, ids);
  for (int32_t id : ids) {
    const CDrawbelttx* record = m_store->GetDrawbelttxObjectOriginal(id);
    if (record == nullptr) continue;
    // The last argument tells start from end, which decides the attribute the text is taken from
    // and whether the distance may be clamped.
    add_to_SglchangeplusList(span, record, length, record->GetSubAttributeDouble(L"dbtstdist", 0), false);
    add_to_SglchangeplusList(span, record, length, record->GetSubAttributeDouble(L"dbtenddist", 0), true);
  }
  return true;
}

void CProfileDrawPage::add_to_SglchangeplusList(const CSpan* span, const CDrawbelttx* interval, double spanLength,
                                                double dist, bool isEnd) {
  // A boundary at the span's head or exactly at its length, within 1e-5, marks no point inside the
  // span and is not added.
  if (zun_is_zero(dist, 1e-5) || zun_same_double(dist, spanLength, 1e-5)) return;
  std::wstring text = interval->GetSubAttribute(isEnd ? L"dbtenddist" : L"dbtstdist");
  // Text and distance are replaced together so that they keep agreeing: with a length of 30, an
  // end of 35 becomes 30 with the span's own "splength" text.
  if (isEnd && dist > spanLength + 1e-5) {
    dist = spanLength;
    text = span->GetSubAttribute(L"splength");
  }
  // Keeps the list ascending: the search stops at the first greater entry and the copy goes in
  // before it. If none is greater, the iterator is at the end and the insertion appends. Entries
  // of another class are stepped over.
  auto at = m_listKukan.begin();
  for (; at != m_listKukan.end(); ++at) {
    double d = 0.0;
    if (dynamic_cast<const CGlChange*>(at->get())) d = (*at)->GetSubAttributeDouble(L"gldist", 0);
    else if (dynamic_cast<const CDrawbelttx*>(at->get())) d = (*at)->GetSubAttributeDouble(L"dbtdist", 0);
    else continue;
    // Points closer than 1e-5 count as one, so a boundary at 10.000001 adds nothing beside an
    // entry at 10. The entry already listed wins, whichever class it has.
    if (zun_same_double(d, dist, 1e-5)) return;
    if (d > dist + 1e-5) break;
  }
  auto copy = std::make_unique<CDrawbelttx>(*interval);
  // Written to the list's own copy; the next call reads "dbtdist" from it to find its place, and
  // the store's record is not changed.
  copy->WriteSubAttribute(L"dbtdist", text);
  m_listKukan.insert(at, std::move(copy));
}
