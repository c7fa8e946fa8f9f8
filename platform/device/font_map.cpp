/*
 * Turns the face name of a drawing into the name of a font family to draw with. ResolveFontFace
 * makes the choice from a fixed table and a caller's test for what is installed.
 * ResolveInstalledFontFace runs it against the families Pango lists and remembers each answer.
 * Both the family list and the answers are kept until the process ends, so a font installed
 * meanwhile is not noticed.
 */
#include "platform/device/font_map.h"

#include <pango/pangocairo.h>

#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/text/codepage.h"

namespace dw::platform::device {

namespace {

// Fixed-pitch Japanese faces go to IPAGothic (half-width Latin, full-width kana and kanji, as
// their Windows originals); proportional ones to IPAPGothic. No Mincho face is installed, so
// Mincho faces try the IPA Mincho fonts first and fall back on the Gothic ones.
constexpr FontFaceMapping kTable[] = {
    {L"ＭＳ ゴシック", L"IPAGothic,IPAexGothic"},
    {L"MS Gothic", L"IPAGothic,IPAexGothic"},
    {L"ＭＳ Ｐゴシック", L"IPAPGothic,IPAexGothic,IPAGothic"},
    {L"MS PGothic", L"IPAPGothic,IPAexGothic,IPAGothic"},
    {L"MS UI Gothic", L"IPAGothic,IPAPGothic,IPAexGothic"},
    {L"ＭＳ 明朝", L"IPAMincho,IPAexMincho,IPAGothic"},
    {L"MS Mincho", L"IPAMincho,IPAexMincho,IPAGothic"},
    {L"ＭＳ Ｐ明朝", L"IPAPMincho,IPAexMincho,IPAPGothic,IPAGothic"},
    {L"MS PMincho", L"IPAPMincho,IPAexMincho,IPAPGothic,IPAGothic"},
    {L"メイリオ", L"IPAGothic,IPAPGothic,IPAexGothic"},
    {L"Meiryo", L"IPAGothic,IPAPGothic,IPAexGothic"},
    {L"Meiryo UI", L"IPAGothic,IPAPGothic,IPAexGothic"},
    {L"游ゴシック", L"IPAexGothic,IPAPGothic,IPAGothic"},
    {L"Yu Gothic", L"IPAexGothic,IPAPGothic,IPAGothic"},
    {L"Yu Gothic UI", L"IPAexGothic,IPAPGothic,IPAGothic"},
    {L"游明朝", L"IPAexMincho,IPAMincho,IPAGothic"},
    {L"Yu Mincho", L"IPAexMincho,IPAMincho,IPAGothic"},
    {L"HGゴシックM", L"IPAGothic,IPAexGothic"},
    {L"HG丸ｺﾞｼｯｸM-PRO", L"IPAPGothic,IPAGothic"},
    {L"System", L"IPAGothic,DejaVu Sans"},
    {L"Terminal", L"IPAGothic,DejaVu Sans Mono"},
    {L"Arial", L"Liberation Sans,DejaVu Sans,IPAPGothic"},
    {L"Segoe UI", L"DejaVu Sans,Liberation Sans,IPAPGothic"},
    {L"Tahoma", L"DejaVu Sans,Liberation Sans,IPAPGothic"},
    {L"Verdana", L"DejaVu Sans,IPAPGothic"},
    {L"MS Sans Serif", L"DejaVu Sans,Liberation Sans,IPAPGothic"},
    {L"MS Shell Dlg", L"DejaVu Sans,Liberation Sans,IPAPGothic"},
    {L"MS Shell Dlg 2", L"DejaVu Sans,Liberation Sans,IPAPGothic"},
    {L"Times New Roman", L"Liberation Serif,DejaVu Serif,IPAGothic"},
    {L"MS Serif", L"Liberation Serif,DejaVu Serif,IPAGothic"},
    {L"Century", L"DejaVu Serif,Liberation Serif,IPAGothic"},
    {L"Courier New", L"Liberation Mono,DejaVu Sans Mono,IPAGothic"},
    {L"Courier", L"Liberation Mono,DejaVu Sans Mono,IPAGothic"},
};

// Also used for an empty face and for a table row none of whose candidates is installed.
constexpr std::wstring_view kDefaults = L"IPAGothic,DejaVu Sans";

// Folds case, full-width Latin letters and digits and the ideographic space, so that the many
// spellings of one Windows face name meet.
std::wstring Fold(std::wstring_view s) {
  std::wstring out;
  out.reserve(s.size());
  for (wchar_t c : s) {
    // The full-width forms U+FF01 to U+FF5E follow the order of ASCII 0x21 to 0x7E, so one offset
    // converts them. This must come before the lower-casing: Ｐ (U+FF30) becomes P (0x50) here and
    // p on the next step. Half-width kana lie above the range and stay as they are.
    if (c >= 0xFF01 && c <= 0xFF5E) c = static_cast<wchar_t>(c - 0xFF01 + 0x21);
    else if (c == 0x3000) c = L' ';
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    out.push_back(c);
  }
  return out;
}

// Cuts at commas and drops empty parts, but keeps spaces, which belong to names such as "DejaVu
// Sans". An empty list gives no parts.
std::vector<std::wstring> Split(std::wstring_view list) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = list.find(L',', start);
    const size_t end = comma == std::wstring_view::npos ? list.size() : comma;
    if (end > start) parts.emplace_back(list.substr(start, end - start));
    if (comma == std::wstring_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

// Names are stored folded, so lookups must fold too. After call_once the set is only read, which
// lets callers share the reference without a lock.
const std::set<std::wstring>& InstalledFamilies() {
  static std::once_flag once;
  static std::set<std::wstring> families;
  std::call_once(once, [] {
    PangoFontFamily** list = nullptr;
    int n = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &list, &n);
    for (int i = 0; i < n; ++i)
      families.insert(Fold(platform::text::FromUtf8(pango_font_family_get_name(list[i]))));
    // Pango hands over the array but keeps the families in it, so only the array is freed.
    g_free(list);
  });
  return families;
}

}  // namespace

std::span<const FontFaceMapping> FontFaceTable() { return kTable; }

std::wstring_view DefaultFontCandidates() { return kDefaults; }

std::wstring ResolveFontFace(std::wstring_view face,
                             const std::function<bool(std::wstring_view)>& installed) {
  if (!face.empty() && face.front() == L'@') face.remove_prefix(1);
  // An installed face wins over its table row: with a real Arial present, "Arial" is returned and
  // its substitutes are not tried.
  if (!face.empty() && installed(face)) return std::wstring(face);
  const std::wstring folded = Fold(face);
  if (!face.empty()) {
    for (const FontFaceMapping& row : kTable) {
      // Only the first matching row counts. "@ＭＳ ゴシック" loses its '@', folds to "ms ゴシック", meets
      // the first row and gives IPAGothic if that is installed.
      if (Fold(row.face) != folded) continue;
      for (const std::wstring& candidate : Split(row.candidates))
        if (installed(candidate)) return candidate;
      break;
    }
  }
  for (const std::wstring& candidate : Split(kDefaults))
    if (installed(candidate)) return candidate;
  // Returned without asking `installed`, so the result is never empty here.
  return L"Sans";
}

bool IsFontFamilyInstalled(std::wstring_view family) {
  return InstalledFamilies().count(Fold(family)) != 0;
}

std::wstring ResolveInstalledFontFace(std::wstring_view face) {
  static std::mutex mutex;
  static std::map<std::wstring, std::wstring, std::less<>> cache;
  // Held while resolving as well, so two threads asking for a new face do the work once.
  // ResolveFontFace and IsFontFamilyInstalled don't take this mutex, so there is no deadlock.
  std::lock_guard<std::mutex> lock(mutex);
  if (auto it = cache.find(face); it != cache.end()) return it->second;
  std::wstring resolved = ResolveFontFace(face, IsFontFamilyInstalled);
  // The key is the face as passed, not folded: "Arial" and "ARIAL" get an entry each.
  cache.emplace(std::wstring(face), resolved);
  return resolved;
}

}  // namespace dw::platform::device
