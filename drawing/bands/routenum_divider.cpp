/*
 * Cuts a route number into at most two lines by a chosen rule, and compares divider and
 * drawing-parameter objects. The cutting overloads narrow down to GetSampleString1 for delimiters
 * or GetSampleString2 for digit runs; each of these gathers the candidate places, picks one by
 * posMode and hands a break index to Finish, which applies the removal rule and drops empty lines.
 * The overloads that return a string run the vector form first and join its lines through Joined.
 * The divider's own fields are only read here, and the caller's vector is cleared before it is
 * filled.
 */
#include "drawing/bands/routenum_divider.h"

#include <cmath>

DW_IMPLEMENT_DYNCREATE(CCustomRoutenumDivider, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CDrawRouteParam, dw::CObject)

namespace {

bool IsDelimiter(wchar_t c, const std::wstring& delimiter) { return delimiter.find(c) != std::wstring::npos; }

void TrimDelimiters(std::wstring& line, const std::wstring& delimiter) {
  // The bounds are half-open. A line made up of delimiters alone brings first up to last, so the
  // second loop doesn't run and the line becomes empty.
  size_t first = 0, last = line.size();
  while (first < last && IsDelimiter(line[first], delimiter)) ++first;
  while (last > first && IsDelimiter(line[last - 1], delimiter)) --last;
  line = line.substr(first, last - first);
}

// The two lines of a break at `index`, the rule applied, the non-empty ones appended.
// removeFromFirst: with the single-character rule, the character removed is the last of the
// first line; otherwise the first of the second line.
bool Finish(const std::wstring& text, size_t index, bool rule, bool single, bool removeFromFirst,
            const std::wstring& delimiter, std::vector<std::wstring>& lines) {
  // The index may equal the text's length, as when breaking after the "-" of "12-"; substr then
  // gives an empty second line instead of throwing.
  std::wstring first = text.substr(0, index);
  std::wstring second = text.substr(index);
  if (rule) {
    if (!single) {
      TrimDelimiters(first, delimiter);
      TrimDelimiters(second, delimiter);
    } else if (removeFromFirst) {
      // The character goes by position, with no test against the delimiter set, so removeFromFirst
      // has to agree with the side of the break the caller chose.
      if (!first.empty()) first.pop_back();
    } else if (!second.empty()) {
      second.erase(0, 1);
    }
  }
  if (!first.empty()) lines.push_back(first);
  if (!second.empty()) lines.push_back(second);
  // False means that the removal left nothing: "-" cut before its delimiter with the single rule
  // gives "" and "", and the string overloads then fall back to the uncut text.
  return !lines.empty();
}

}  // namespace

bool CCustomRoutenumDivider::IsDivisionDigit(wchar_t c) {
  return (c >= L'0' && c <= L'9') || (c >= 0xFF10 && c <= 0xFF19);
}

bool CCustomRoutenumDivider::IsEqual(const CCustomRoutenumDivider& other) const {
  // The fields are compared exactly and without regard to use: two rules with mode 0 but different
  // m_pos are unequal although they cut alike.
  return m_posMode == other.m_posMode && m_pos == other.m_pos && m_delimiterMode == other.m_delimiterMode &&
         m_delimiter == other.m_delimiter && m_beforeAfter == other.m_beforeAfter && m_rule == other.m_rule;
}

bool CCustomRoutenumDivider::GetSampleString1(const std::wstring& text, int32_t posMode, int32_t pos,
                                              const std::wstring& delimiter, int32_t beforeAfter, bool rule,
                                              std::vector<std::wstring>& lines, bool single) {
  lines.clear();
  if (text.empty()) return false;
  std::vector<size_t> found;
  for (size_t i = 0; i < text.size(); ++i)
    if (IsDelimiter(text[i], delimiter)) found.push_back(i);
  if (found.empty()) {
    lines.push_back(text);
    return true;
  }
  const auto count = static_cast<int32_t>(found.size());
  // An n out of range falls back to the nearest end: "1-2-3" has two delimiters, so n = 5 breaks
  // at the last one and n = 0 at the first.
  if (posMode == 3) {
    if (pos < 1)
      posMode = 0;
    else if (count < pos)
      posMode = 2;
  }
  size_t at = 0;
  switch (posMode) {
    case 0: at = found.front(); break;
    // The lower of two middles is taken: 4 delimiters give index 1, the second, and 3 also give
    // index 1.
    case 1: at = found[static_cast<size_t>((count + 1) / 2 - 1)]; break;
    case 2: at = found.back(); break;
    case 3: at = found[static_cast<size_t>(pos - 1)]; break;
    default: lines.push_back(text); return true;
  }
  const bool after = beforeAfter != 0;
  // Breaking after the delimiter leaves it at the end of the first line, so the removal side
  // follows from the break side. "1-2-3" at its last delimiter gives "1-2" and "-3" before it,
  // "1-2-" and "3" after it.
  return Finish(text, after ? at + 1 : at, rule, single, after, delimiter, lines);
}

bool CCustomRoutenumDivider::GetSampleString2(const std::wstring& text, int32_t posMode, int32_t pos,
                                              const std::wstring& delimiter, int32_t beforeAfter, bool rule,
                                              std::vector<std::wstring>& lines, bool single) {
  lines.clear();
  if (text.empty()) return false;
  struct Run {
    size_t begin, end;
  };
  std::vector<Run> runs;
  for (size_t i = 0; i < text.size();) {
    if (!IsDivisionDigit(text[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < text.size() && IsDivisionDigit(text[j])) ++j;
    runs.push_back({i, j});
    // Going on from the end of the run keeps runs maximal: "A12B3" gives [1,3) and [4,5), not one
    // run per digit.
    i = j;
  }
  if (runs.empty()) {
    lines.push_back(text);
    return true;
  }
  const auto count = static_cast<int32_t>(runs.size());
  int32_t k = 1;
  switch (posMode) {
    case 0: k = 1; break;
    case 1: k = (count + 1) / 2; break;
    case 2: k = count; break;
    // A mode outside 0 to 2 counts as the n-th run here, with n clamped to 1..count, whereas
    // GetSampleString1 leaves the text uncut for a mode outside 0 to 3.
    default: k = pos < 1 ? 1 : pos > count ? count : pos; break;
  }
  const Run& run = runs[static_cast<size_t>(k - 1)];
  const bool after = beforeAfter != 0;
  // After the run the character removed is the one after it; before it, the one before it.
  return Finish(text, after ? run.end : run.begin, rule, single, !after, delimiter, lines);
}

bool CCustomRoutenumDivider::GetSampleString(const std::wstring& text, int32_t posMode, int32_t pos,
                                             int32_t delimiterMode, const std::wstring& delimiter,
                                             int32_t beforeAfter, bool rule, std::vector<std::wstring>& lines,
                                             bool single) {
  if (delimiterMode == 0) return GetSampleString1(text, posMode, pos, delimiter, beforeAfter, rule, lines, single);
  return GetSampleString2(text, posMode, pos, delimiter, beforeAfter, rule, lines, single);
}

namespace {

std::wstring Joined(const std::wstring& text, bool ok, const std::vector<std::wstring>& lines) {
  if (!ok) return text;
  std::wstring joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) joined += L'\n';
    joined += lines[i];
  }
  return joined;
}

}  // namespace

std::wstring CCustomRoutenumDivider::GetSampleString(const std::wstring& text, int32_t posMode, int32_t pos,
                                                     int32_t delimiterMode, const std::wstring& delimiter,
                                                     int32_t beforeAfter, bool rule, bool single) {
  std::vector<std::wstring> lines;
  const bool ok = GetSampleString(text, posMode, pos, delimiterMode, delimiter, beforeAfter, rule, lines, single);
  return Joined(text, ok, lines);
}

bool CCustomRoutenumDivider::GetSampleString(const std::wstring& text, std::vector<std::wstring>& lines,
                                             bool single) const {
  return GetSampleString(text, m_posMode, m_pos, m_delimiterMode, m_delimiter, m_beforeAfter, m_rule, lines, single);
}

std::wstring CCustomRoutenumDivider::GetSampleString(const std::wstring& text, bool single) const {
  std::vector<std::wstring> lines;
  // Joined takes lines by reference and its body starts only after the inner call has filled them,
  // so the order in which the arguments are evaluated doesn't matter.
  return Joined(text, GetSampleString(text, lines, single), lines);
}

bool CCustomRoutenumDivider::GetSampleString(const std::wstring& text, int32_t type,
                                             std::vector<std::wstring>& lines) const {
  lines.clear();
  // An empty text counts as success here, with one empty line, while the overloads without a type
  // return false and no lines for it.
  if (text.empty() || type == 0) {
    lines.push_back(text);
    return true;
  }
  switch (type) {
    // For "12-3-4", type 2 gives "12" and "3-4", type 3 "12-3" and "-4", type 4 "12-3" and "4",
    // type 5 "12-3-" and "4". The position argument 1 has no effect in modes 0 and 2.
    case 2: return GetSampleString1(text, 0, 1, L"-", 0, true, lines, true);
    case 3: return GetSampleString1(text, 2, 1, L"-", 0, false, lines, true);
    case 4: return GetSampleString1(text, 2, 1, L"-", 0, true, lines, true);
    case 5: return GetSampleString2(text, 2, 1, L"-", 0, false, lines, true);
    case 6: return GetSampleString(text, lines, false);
    default: return GetSampleString1(text, 0, 1, L"-", 0, false, lines, true);
  }
}

std::wstring CCustomRoutenumDivider::GetSampleString(const std::wstring& text, int32_t type) const {
  std::vector<std::wstring> lines;
  return Joined(text, GetSampleString(text, type, lines), lines);
}

bool CDrawRouteParam::IsEqual(const CDrawRouteParam& other) const {
  // Equality within a tolerance isn't transitive: 0, 0.000008 and 0.000016 match pairwise in
  // sequence, but the first and last differ. Don't build an ordering or a hash on it.
  const auto near = [](double a, double b) { return std::fabs(a - b) <= 0.00001; };
  return m_font == other.m_font && m_type == other.m_type && near(m_frameWidth, other.m_frameWidth) &&
         near(m_frameHeight, other.m_frameHeight) && near(m_wLineSpace, other.m_wLineSpace) &&
         m_wLineKansen == other.m_wLineKansen && m_wLineEda == other.m_wLineEda && m_frac == other.m_frac &&
         m_linefeedMode == other.m_linefeedMode && m_custom == other.m_custom &&
         near(m_itemHeight, other.m_itemHeight) && m_dataDir == other.m_dataDir &&
         m_centreLine == other.m_centreLine && m_arrows == other.m_arrows;
}
