// The line readers of keyed-CSV files: the key line of a kind and its data lines in the legacy
// and the current layout. They accept what the writer never produces (blank fields, unquoted
// texts, quotes inside a field) the way the files have always been read.
#include "intake/csv_import.h"

#include <cstddef>
#include <cwchar>
#include <cwctype>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "intake/intake_module.h"
#include "records/base/record_text.h"

using namespace dw::intake;

namespace {

// The first quote, or with `comma` the first quote or comma, in [p, end); end when there is none.
// The record reader asks this for every field of every line: four characters are compared at a
// time where the processor can.
const wchar_t* FindDelimiter(const wchar_t* p, const wchar_t* const end, bool comma) {
#if defined(__SSE2__) && WCHAR_MAX > 0xFFFF
  const __m128i quotes = _mm_set1_epi32(L'"');
  const __m128i commas = _mm_set1_epi32(comma ? L',' : L'"');
  for (; end - p >= 4; p += 4) {
    const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi32(chars, quotes), _mm_cmpeq_epi32(chars, commas)));
    if (hits != 0) return p + (__builtin_ctz(static_cast<unsigned>(hits)) >> 2);
  }
#endif
  while (p != end && *p != L'"' && !(comma && *p == L',')) ++p;
  return p;
}

std::vector<std::wstring> SplitAtCommas(const std::wstring& line) {
  std::vector<std::wstring> fields;
  size_t start = 0;
  for (;;) {
    const size_t comma = line.find(L',', start);
    if (comma == std::wstring::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

void TrimRight(std::wstring& text) {
  while (!text.empty() && std::iswspace(text.back())) text.pop_back();
}

void TrimLeft(std::wstring& text) {
  size_t n = 0;
  while (n < text.size() && std::iswspace(text[n])) ++n;
  text.erase(0, n);
}

void DropTrailingEmpty(std::vector<std::wstring>& fields) {
  while (!fields.empty() && fields.back().empty()) fields.pop_back();
}

int32_t CodeOf(const std::wstring& field) { return dw::ReadLeadingInt32(field.c_str()); }

// The text before the line's first comma (the code's field), for a look at the code before the
// whole line is cut: most lines of a file are of another kind than the one looked for.
std::wstring FirstField(const std::wstring& line) { return line.substr(0, line.find(L',')); }

// A field that begins and ends with a double quote loses both, and its doubled quotes become one;
// in place, as the fields are read into the strings of the record before.
void UnquoteInPlace(std::wstring& field) {
  if (field.size() < 2 || field.front() != L'"' || field.back() != L'"') return;
  std::size_t out = 0;
  for (std::size_t i = 1; i + 1 < field.size(); ++i) {
    field[out++] = field[i];
    if (field[i] == L'"' && i + 2 < field.size() && field[i + 1] == L'"') ++i;
  }
  field.resize(out);
}

}  // namespace

void CCsvImport::ReportReadError(const CCsvReadError& error) {
  SendMess(error.What(), 0);
  SendMess(IDS_CSV_FAILED, 1);
}

void CCsvImport::SetKeys(std::vector<std::wstring> keys) {
  m_arrayKey = std::move(keys);
  m_keyIndex.Build(m_arrayKey);
  ++m_keyLine;
}

int32_t CCsvImport::GetKeyData(int32_t keyCode) {
  CDwintakeResourceOverride guard;
  SetKeys({});
  m_flowEndLines.Clear();  // the flow-end node lines read belong to the file read before
  std::vector<std::wstring> keys;
  bool found = false;
  int32_t lines = 0;
  // Bytes that code page 932 does not define read as U+FFFD, and the next save would keep "?" for
  // them: the person is told once per file, as the data-file reader does.
  int32_t firstUndecodable = 0;
  int32_t undecodable = 0;
  try {
    while (const std::wstring* line = m_file.NextLine()) {
      ++lines;
      if (line->find(L'\uFFFD') != std::wstring::npos && undecodable++ == 0) firstUndecodable = lines;
      if (found) continue;
      std::wstring code = FirstField(*line);
      TrimLeft(code);
      TrimRight(code);
      if (CodeOf(code) != keyCode) continue;
      std::vector<std::wstring> fields = SplitAtCommas(*line);
      for (std::wstring& field : fields) {
        TrimLeft(field);
        TrimRight(field);
      }
      if (CodeOf(fields.front()) != keyCode) continue;
      keys = std::move(fields);
      found = true;
    }
  } catch (const CCsvReadError& error) {
    ReportReadError(error);
    return -1;
  }
  if (undecodable > 0)
    SendMess(FormatMessage2(LoadIntakeString(IDS_UNDECODABLE_LINES), std::to_wstring(firstUndecodable),
                            std::to_wstring(undecodable)),
             2);
  DropTrailingEmpty(keys);
  SetKeys(std::move(keys));
  return m_arrayKey.empty() ? 0 : lines + 1;
}

int32_t CCsvImport::ReadCsvData(int32_t dataCode) {
  CDwintakeResourceOverride guard;
  m_arrayData.clear();
  try {
    for (;;) {
      const std::wstring* line = m_file.NextLine();
      if (line == nullptr) return 2;
      std::wstring code = FirstField(*line);
      if (!code.empty() && code.front() == L' ') code.erase(0, 1);
      TrimRight(code);
      if (CodeOf(code) != dataCode) continue;
      std::vector<std::wstring> fields = SplitAtCommas(*line);
      for (std::wstring& field : fields) {
        if (!field.empty() && field.front() == L' ') field.erase(0, 1);
        TrimRight(field);
      }
      if (CodeOf(fields.front()) != dataCode) continue;
      m_recordFields = fields.size();
      DropTrailingEmpty(fields);
      m_recordLine = m_file.Position();
      m_arrayData = std::move(fields);
      return m_arrayData.size() <= m_arrayKey.size() ? 1 : 0;
    }
  } catch (const CCsvReadError& error) {
    ReportReadError(error);
    return -1;
  }
}

bool CCsvImport::ReadCurrentRecord(std::vector<std::wstring>& fields, std::wstring& rawCode) {
  rawCode.clear();
  const std::wstring* line = m_file.NextLine();
  if (line == nullptr) {
    fields.clear();
    return false;
  }
  ReadCurrentRecord(line, fields, rawCode);
  return true;
}

void CCsvImport::ReadCurrentRecord(const std::wstring* line, std::vector<std::wstring>& fields, std::wstring& rawCode) {
  rawCode.clear();
  // The fields are written into the strings the vector already holds (the record read before),
  // so that a line of a few hundred fields does not allocate each of them anew.
  std::size_t count = 0;
  auto next = [&fields, &count]() -> std::wstring& {
    if (count == fields.size()) fields.emplace_back();
    std::wstring& field = fields[count++];
    field.clear();
    return field;
  };
  std::wstring* field = &next();
  bool inQuotes = false;
  for (;;) {
    // The text up to the next character that matters (a quote; a comma outside quotes) goes into
    // the field in one piece.
    const wchar_t* p = line->data();
    const wchar_t* const end = p + line->size();
    while (p != end) {
      // Most texts are written as a quoted field that closes right before a comma or the line
      // end and holds no quote: it is taken between its quotes at once, which is what the steps
      // below make of it. (The code's field goes the long way, as it is also kept as written.)
      if (*p == L'"' && field->empty() && count != 1) {
        const wchar_t* close = FindDelimiter(p + 1, end, false);
        if (close != end && (close + 1 == end || close[1] == L',')) {
          field->assign(p + 1, static_cast<std::size_t>(close - p - 1));
          p = close + 1;
          if (p == end) break;
          field = &next();
          ++p;
          continue;
        }
      }
      const wchar_t* q = FindDelimiter(p, end, !inQuotes);
      if (q != p) field->append(p, static_cast<std::size_t>(q - p));
      if (q == end) break;
      if (*q == L'"') {
        if (field->empty() || field->front() == L'"') inQuotes = !inQuotes;
        *field += L'"';
      } else {
        if (count == 1) rawCode = *field;
        if (!field->empty() && field->front() == L'"') UnquoteInPlace(*field);
        field = &next();
      }
      p = q + 1;
    }
    // A quoted field open at the line end goes on with the next line, line break included;
    // at the end of the file it ends where the file does.
    if (!inQuotes || (line = m_file.NextLine()) == nullptr) break;
    *field += L'\n';
  }
  if (count == 1) rawCode = *field;
  UnquoteInPlace(*field);
  fields.resize(count);
}

namespace {

// The code of a current-layout record as written, read off its first line without cutting the
// line into fields; nothing when the code's field holds a quote (then only the whole reading
// says where the field ends).
std::optional<std::wstring_view> PlainRawCode(const std::wstring& line) {
  const std::size_t comma = line.find(L',');
  const std::wstring_view code = std::wstring_view(line).substr(0, comma);
  if (code.find(L'"') != std::wstring_view::npos) return std::nullopt;
  return code;
}

// Whether a quoted field is still open at the end of the line, by the rule the record reader
// follows: a quote opens or closes a field that is empty or begins with a quote; any other
// quote is text. The state goes on from one line to its continuation.
struct QuoteState {
  bool inQuotes = false;
  bool fieldEmpty = true;
  bool fieldQuoted = false;  // the field begins with a quote
};

void FollowQuotes(const std::wstring& line, QuoteState& state) {
  // Only the quotes can change whether a field is open, so the line is searched for them; of
  // the text before a quote outside quotes only its last comma counts (the field the quote
  // stands in starts there). A run of other characters (commas too, inside quotes) acts as its
  // first one does: the field is no longer empty and, when that character began it, not quoted.
  const wchar_t* p = line.data();
  const wchar_t* const end = p + line.size();
  const auto passText = [&state](const wchar_t* from, const wchar_t* to) {
    if (from == to) return;
    if (!state.inQuotes) {
      const wchar_t* c = to;
      while (c != from && c[-1] != L',') --c;
      if (c != from) {  // a comma: the field now is what follows the last one
        state.fieldEmpty = c == to;
        state.fieldQuoted = false;
        return;
      }
    }
    if (state.fieldEmpty) state.fieldQuoted = false;
    state.fieldEmpty = false;
  };
  while (p != end) {
    const wchar_t* q = std::wmemchr(p, L'"', static_cast<std::size_t>(end - p));
    if (q == nullptr) {
      passText(p, end);
      break;
    }
    passText(p, q);
    if (state.fieldEmpty || state.fieldQuoted) state.inQuotes = !state.inQuotes;
    if (state.fieldEmpty) state.fieldQuoted = true;
    state.fieldEmpty = false;
    p = q + 1;
  }
}

}  // namespace

bool CCsvImport::SkipRecordOtherThan(const std::wstring& line, int32_t dataCode) {
  const std::optional<std::wstring_view> code = PlainRawCode(line);
  if (!code || dw::ReadLeadingInt32(std::wstring(*code).c_str()) == dataCode) return false;
  // Where a record that starts on a line ends depends on the lines from there on only: once
  // followed, it is known for every later pass over the same lines.
  const std::size_t first = m_file.Position() - 1;
  if (m_skipped.reading != m_file.Reading()) {
    m_skipped.reading = m_file.Reading();
    m_skipped.lines.clear();
  }
  if (first < m_skipped.lines.size() && m_skipped.lines[first] != 0) {
    m_file.Seek(first + m_skipped.lines[first]);
    return true;
  }
  // Another kind's record: its continuation lines (a quoted field open at a line's end) are
  // passed over as the reader would join them.
  QuoteState state;
  FollowQuotes(line, state);
  while (state.inQuotes) {
    const std::wstring* next = m_file.NextLine();
    if (next == nullptr) break;
    state.fieldEmpty = false;  // the line break joins the field
    FollowQuotes(*next, state);
  }
  if (m_skipped.lines.size() <= first) m_skipped.lines.resize(first + 1, 0);
  m_skipped.lines[first] = static_cast<std::uint32_t>(m_file.Position() - first);
  return true;
}

int32_t CCsvImport::ReadCsvData2(int32_t dataCode) {
  CDwintakeResourceOverride guard;
  // The last record's strings are read into again; the data stay empty until a record is found.
  std::vector<std::wstring> fields;
  fields.swap(m_arrayData);
  try {
    std::wstring rawCode;
    for (;;) {
      const std::wstring* line = m_file.NextLine();
      if (line == nullptr) {
        fields.clear();
        return 2;
      }
      if (SkipRecordOtherThan(*line, dataCode)) continue;
      m_recordLine = m_file.Position();
      ReadCurrentRecord(line, fields, rawCode);
      // The code is read as written: a quoted code is no code.
      if (CodeOf(rawCode) != dataCode) continue;
      m_recordFields = fields.size();
      DropTrailingEmpty(fields);
      m_arrayData.swap(fields);
      return m_arrayData.size() <= m_arrayKey.size() ? 1 : 0;
    }
  } catch (const CCsvReadError& error) {
    ReportReadError(error);
    return -1;
  }
}

std::wstring CCsvImport::GetCsvData(const std::wstring& key) const { return CsvField(key); }

const std::wstring& CCsvImport::CsvField(std::wstring_view key) const {
  const auto address = reinterpret_cast<std::uintptr_t>(key.data());
  FoundField& found = m_foundFields[(address >> 2 ^ address >> 10) % m_foundFields.size()];
  if (found.text == key.data() && found.length == key.size() && found.keyLine == m_keyLine &&
      std::wstring_view(m_arrayKey[found.position]) == key)
    return CsvFieldAt(found.position);
  const std::size_t position = m_keyIndex.Find(m_arrayKey, key, m_arrayKey.size());
  if (position < m_arrayKey.size()) found = FoundField{key.data(), key.size(), position, m_keyLine};
  return CsvFieldAt(position);
}

const std::vector<size_t>& CCsvImport::KeyPositions(KeyPositionCache& positions, const wchar_t* const* keys,
                                                    size_t count) const {
  if (positions.keyLine != m_keyLine || positions.at.size() != count) {
    positions.at.clear();
    for (size_t i = 0; i < count; ++i) {
      positions.at.push_back(m_keyIndex.Find(m_arrayKey, keys[i], m_arrayKey.size()));
    }
    positions.keyLine = m_keyLine;
  }
  return positions.at;
}

std::wstring CCsvImport::GetFileData(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_arrayData.size()) return {};
  return m_arrayData[static_cast<size_t>(index)];
}
