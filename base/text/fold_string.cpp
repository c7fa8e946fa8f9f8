/*
 * Folds texts to half-width and lower-case forms so that they can be compared, searched and
 * replaced regardless of width or case, and counts up the number or letters at the end of a text.
 * Folding can lengthen a text, as one voiced katakana becomes two characters, so the folding step
 * can also record which given character each folded one came from. Search and replace work on the
 * folded text and use that record to report positions and copy pieces of the given text.
 */
#include "base/text/fold_string.h"

#include <algorithm>

namespace dw {

namespace {

// Half-width forms of the full-width katakana U+30A1 to U+30FA; an empty entry has none.
const wchar_t* const kKatakana[] = {
    L"\xFF67", L"\xFF71", L"\xFF68", L"\xFF72", L"\xFF69", L"\xFF73", L"\xFF6A", L"\xFF74",  // ァアィイゥウェエ
    L"\xFF6B", L"\xFF75",                                                                    // ォオ
    L"\xFF76", L"\xFF76\xFF9E", L"\xFF77", L"\xFF77\xFF9E", L"\xFF78", L"\xFF78\xFF9E",      // カガキギクグ
    L"\xFF79", L"\xFF79\xFF9E", L"\xFF7A", L"\xFF7A\xFF9E",                                  // ケゲコゴ
    L"\xFF7B", L"\xFF7B\xFF9E", L"\xFF7C", L"\xFF7C\xFF9E", L"\xFF7D", L"\xFF7D\xFF9E",      // サザシジスズ
    L"\xFF7E", L"\xFF7E\xFF9E", L"\xFF7F", L"\xFF7F\xFF9E",                                  // セゼソゾ
    L"\xFF80", L"\xFF80\xFF9E", L"\xFF81", L"\xFF81\xFF9E", L"\xFF6F", L"\xFF82",            // タダチヂッツ
    L"\xFF82\xFF9E", L"\xFF83", L"\xFF83\xFF9E", L"\xFF84", L"\xFF84\xFF9E",                 // ヅテデトド
    L"\xFF85", L"\xFF86", L"\xFF87", L"\xFF88", L"\xFF89",                                   // ナニヌネノ
    L"\xFF8A", L"\xFF8A\xFF9E", L"\xFF8A\xFF9F", L"\xFF8B", L"\xFF8B\xFF9E", L"\xFF8B\xFF9F",  // ハバパヒビピ
    L"\xFF8C", L"\xFF8C\xFF9E", L"\xFF8C\xFF9F", L"\xFF8D", L"\xFF8D\xFF9E", L"\xFF8D\xFF9F",  // フブプヘベペ
    L"\xFF8E", L"\xFF8E\xFF9E", L"\xFF8E\xFF9F",                                             // ホボポ
    L"\xFF8F", L"\xFF90", L"\xFF91", L"\xFF92", L"\xFF93",                                   // マミムメモ
    L"\xFF6C", L"\xFF94", L"\xFF6D", L"\xFF95", L"\xFF6E", L"\xFF96",                        // ャヤュユョヨ
    L"\xFF97", L"\xFF98", L"\xFF99", L"\xFF9A", L"\xFF9B",                                   // ラリルレロ
    L"", L"\xFF9C", L"", L"", L"\xFF66", L"\xFF9D",                                          // ヮワヰヱヲン
    L"\xFF73\xFF9E", L"", L"", L"\xFF9C\xFF9E", L"", L"", L"\xFF66\xFF9E",                   // ヴヵヶヷヸヹヺ
};
// The table is indexed by c - 0x30A1 with no other check, so it must have one entry for each of
// the 90 characters.
static_assert(sizeof kKatakana / sizeof kKatakana[0] == 0x30FA - 0x30A1 + 1);

// The half-width form of one character: its output, empty when it has none.
std::wstring_view HalfWidth(wchar_t c, wchar_t& single) {
  // The returned view may point at the caller's single, so it is valid only until that variable
  // changes or goes out of scope.
  auto one = [&single](wchar_t h) {
    single = h;
    return std::wstring_view(&single, 1);
  };
  // Full-width ASCII lies 0xFEE0 above ASCII: U+FF21 gives 0x41, 'A'.
  if (c >= 0xFF01 && c <= 0xFF5E) return one(static_cast<wchar_t>(c - 0xFEE0));
  // U+30AC (ガ) is entry 11 and gives two characters, the base letter and the voiced mark. An empty
  // entry such as ヮ tells the caller to keep the character.
  if (c >= 0x30A1 && c <= 0x30FA) return kKatakana[c - 0x30A1];
  switch (c) {
    case 0x3000: return one(L' ');
    case 0x3001: return one(0xFF64);  // 、
    case 0x3002: return one(0xFF61);  // 。
    case 0x300C: return one(0xFF62);  // 「
    case 0x300D: return one(0xFF63);  // 」
    case 0x30FB: return one(0xFF65);  // ・
    case 0x30FC: return one(0xFF70);  // ー
    case 0x3099:
    case 0x309B: return one(0xFF9E);  // voiced mark
    case 0x309A:
    case 0x309C: return one(0xFF9F);  // semi-voiced mark
    case 0xFFE0: return one(0x00A2);
    case 0xFFE1: return one(0x00A3);
    case 0xFFE2: return one(0x00AC);
    case 0xFFE3: return one(0x00AF);
    case 0xFFE4: return one(0x00A6);
    case 0xFFE5: return one(0x00A5);
    case 0xFFE6: return one(0x20A9);
    default: return {};
  }
}

// Maps one character to exactly one, so lowering never shifts positions. It uses fixed ranges and
// does not depend on the locale.
wchar_t Lower(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 0x20);
  if (c < 0xC0) return c;
  // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
  if (c <= 0xDE && c != 0xD7) return static_cast<wchar_t>(c + 0x20);  // Latin-1
  // From here to U+017E capitals and small letters alternate. The capital is the even code in some
  // runs and the odd one in others, hence the separate ranges.
  if (c >= 0x100 && c <= 0x137 && c % 2 == 0) return static_cast<wchar_t>(c + 1);
  if (c >= 0x139 && c <= 0x148 && c % 2 == 1) return static_cast<wchar_t>(c + 1);
  if (c >= 0x14A && c <= 0x177 && c % 2 == 0) return static_cast<wchar_t>(c + 1);
  if (c == 0x178) return 0xFF;
  if (c >= 0x179 && c <= 0x17E && c % 2 == 1) return static_cast<wchar_t>(c + 1);
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return static_cast<wchar_t>(c + 0x20);  // Greek
  if (c >= 0x400 && c <= 0x40F) return static_cast<wchar_t>(c + 0x50);                // Cyrillic
  if (c >= 0x410 && c <= 0x42F) return static_cast<wchar_t>(c + 0x20);
  // Matters when width is kept; otherwise these letters have already become ASCII.
  if (c >= 0xFF21 && c <= 0xFF3A) return static_cast<wchar_t>(c + 0x20);  // full-width A-Z
  return c;
}

// The first match of key in folded at or after from whose ends fall on boundaries of the given
// text; npos when none.
size_t FindAligned(const std::wstring& folded, const std::vector<size_t>& origins, const std::wstring& key, size_t from) {
  // Two folded characters with the same origin are halves of one given character. ガ folds to two
  // characters with origins 0, 0, so a search for カ matches the first but ends inside ガ and is
  // rejected.
  auto boundary = [&](size_t k) { return k == 0 || k >= folded.size() || origins[k] != origins[k - 1]; };
  for (size_t k = folded.find(key, from); k != std::wstring::npos; k = folded.find(key, k + 1)) {
    if (boundary(k) && boundary(k + key.size())) return k;
  }
  return std::wstring::npos;
}

}  // namespace

// The text must not view the buffer of folded, which is cleared before the text is read. Every
// given character yields at least one folded character, so a text that isn't empty never folds to
// an empty one.
void FoldText(std::wstring_view text, bool caseSensitive, bool widthSensitive, std::wstring& folded,
              std::vector<size_t>* origins) {
  folded.clear();
  folded.reserve(text.size());
  if (origins) {
    origins->clear();
    origins->reserve(text.size() + 1);
  }
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t single = 0;
    std::wstring_view out = widthSensitive ? std::wstring_view() : HalfWidth(text[i], single);
    if (out.empty()) out = std::wstring_view(&text[i], 1);
    for (wchar_t c : out) {
      // Width comes first, then case: a full-width A becomes 'A' and then 'a'.
      folded += caseSensitive ? c : Lower(c);
      if (origins) origins->push_back(i);
    }
  }
  // One entry beyond the last character, so that the end of a match at the very end of the text
  // can be looked up as well.
  if (origins) origins->push_back(text.size());
}

}  // namespace dw

int32_t zun_map_string(const wchar_t* text, int32_t caseSensitive, int32_t widthSensitive, std::wstring& folded) {
  // A null or empty text returns 0 and leaves folded as it was.
  if (!text || !*text) return 0;
  dw::FoldText(text, caseSensitive != 0, widthSensitive != 0, folded);
  return 1;
}

int32_t zun_get_mojisu(const wchar_t* text) {
  if (!text || !*text) return 0;
  std::wstring folded;
  // Counts characters after half-width folding: ガ counts as 2, a kanji, which has no half-width
  // form, as 1.
  dw::FoldText(text, true, false, folded);
  return static_cast<int32_t>(folded.size());
}

int32_t zun_find_string(const std::wstring& text, const std::wstring& key, int32_t wholeText, int32_t caseSensitive,
                        int32_t widthSensitive, int32_t start, int32_t* position, int32_t* length) {
  if (text.empty() || key.empty()) return 0;
  std::wstring folded, foldedKey;
  std::vector<size_t> origins;
  dw::FoldText(text, caseSensitive != 0, widthSensitive != 0, folded, &origins);
  dw::FoldText(key, caseSensitive != 0, widthSensitive != 0, foldedKey);
  // Comparing whole texts ignores start and leaves position and length unset.
  if (wholeText) return folded == foldedKey ? 1 : 0;
  if (start > static_cast<int32_t>(text.size())) return 0;
  const size_t origin = start < 0 ? 0 : static_cast<size_t>(start);
  // Turns start, an index in the given text, into one in the folded text; origins never decrease,
  // so a binary search works. For ガス folded by width they are 0, 0, 1, 2, and start 1 gives folded
  // index 2.
  const size_t from = static_cast<size_t>(std::lower_bound(origins.begin(), origins.end(), origin) - origins.begin());
  const size_t k = dw::FindAligned(folded, origins, foldedKey, from);
  if (k == std::wstring::npos) return 0;
  if (position) *position = static_cast<int32_t>(origins[k]);
  // The length is that of the given text, not of the key: a half-width key of two characters that
  // finds ガ reports 1.
  if (length) *length = static_cast<int32_t>(origins[k + foldedKey.size()] - origins[k]);
  return 1;
}

int32_t zun_replace_string(const wchar_t* text, const wchar_t* find, const wchar_t* replacement,
                           int32_t caseSensitive, int32_t widthSensitive, std::wstring& result) {
  result.clear();
  // An empty replacement is refused too, so this can't be used to delete text. The early returns
  // leave result empty, whereas a search without a match returns 0 with the whole text in result.
  if (!text || !*text || !find || !*find || !replacement || !*replacement) return 0;
  const std::wstring given(text);
  std::wstring folded, foldedFind;
  std::vector<size_t> origins;
  dw::FoldText(given, caseSensitive != 0, widthSensitive != 0, folded, &origins);
  dw::FoldText(find, caseSensitive != 0, widthSensitive != 0, foldedFind);
  if (folded.size() < foldedFind.size()) return 0;
  // Walk the folded text and copy the given text between matches: each step moves on by the
  // folded length of the match, and every folded position maps back to a given one.
  size_t copied = 0;  // in the given text
  size_t from = 0;    // in the folded text
  bool replaced = false;
  // The folded key is never empty here, so from grows with each match and the loop ends.
  for (size_t k; (k = dw::FindAligned(folded, origins, foldedFind, from)) != std::wstring::npos;) {
    // With width ignored, replacing ス by X in ガスA finds folded index 2: ガ is copied, X added, and
    // copying resumes at given index 2, giving ガXA.
    result.append(given, copied, origins[k] - copied);
    result += replacement;
    from = k + foldedFind.size();
    copied = origins[from];
    replaced = true;
  }
  result.append(given, copied, std::wstring::npos);
  return replaced ? 1 : 0;
}

std::wstring zun_countup_string(const wchar_t* text, const wchar_t* /*notUsed*/, const wchar_t* skipChars) {
  // Each character's successor follows its first occurrence; 9, Z and z wrap and carry 1, A, a.
  static const std::wstring_view kHalf = L"01234567890ABCDEFGHIJKLMNOPQRSTUVWXYZAabcdefghijklmnopqrstuvwxyza";
  static const std::wstring kFull = [] {
    std::wstring full;
    for (wchar_t c : kHalf) full += static_cast<wchar_t>(c + 0xFEE0);
    return full;
  }();
  std::wstring s = text ? text : L"";
  const std::wstring_view skip = skipChars ? skipChars : L"";
  // Signed, because the index goes down to -1 when every character is skipped or wraps.
  ptrdiff_t i = static_cast<ptrdiff_t>(s.size()) - 1;
  while (i >= 0 && skip.find(s[static_cast<size_t>(i)]) != std::wstring_view::npos) --i;
  wchar_t carry = 0;
  // Goes left only while characters wrap: Az becomes Ba. The skip characters count only at the end
  // of the text, so 9) with ) skipped gives 10).
  for (; i >= 0; --i) {
    wchar_t& c = s[static_cast<size_t>(i)];
    const bool full = kFull.find(c) != std::wstring::npos;
    const std::wstring_view table = full ? std::wstring_view(kFull) : kHalf;
    const size_t at = table.find(c);
    // Any other character stops the carry, which is then inserted behind it: A-9 becomes A-10.
    if (at == std::wstring_view::npos) break;
    const wchar_t before = c;
    // The index at + 1 always exists, since the final a of the table is a repeat and find returns
    // the first occurrence.
    c = table[at + 1];
    const wchar_t half = full ? static_cast<wchar_t>(before - 0xFEE0) : before;
    if (half != L'9' && half != L'Z' && half != L'z') {
      carry = 0;
      return s;
    }
    const wchar_t halfCarry = half == L'9' ? L'1' : half == L'Z' ? L'A' : L'a';
    // The carry takes the width of the character that wrapped, so a full-width 9 grows into a
    // full-width 10.
    carry = full ? static_cast<wchar_t>(halfCarry + 0xFEE0) : halfCarry;
  }
  // Reached with a carry when the wrapping ran out of characters to raise, as in 99, which becomes
  // 100. Without one, nothing could be counted up and the text comes back unchanged.
  if (carry) s.insert(static_cast<size_t>(i + 1), 1, carry);
  return s;
}
