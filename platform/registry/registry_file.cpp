/*
 * Turns a tree of keys and values into line-based UTF-8 text and reads that text back. WriteTree
 * puts the root's own values under "[]", lets WriteKeys walk the keys below, and frames the result
 * with the header and end lines. ParseTree goes through the lines in order: the header decides
 * whether an end line is required, a key line selects the current node, and the value lines after
 * it go through ParseValue into that node. A failed read can leave the root partly filled, so its
 * content counts only when ParseTree returns true.
 */
#include "platform/registry/registry_file.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/text/codepage.h"

namespace dw::platform::registry::detail {

const char kFileHeader[] = "; DrainWright settings store, format 2";
// Has to start with ';': under the format 1 header this line has no special meaning and is passed
// over as a comment.
const char kFileEnd[] = "; end of the settings store";
const char kFileHeaderWithoutEnd[] = "; DrainWright settings store, format 1";

namespace {

// Whether a line is exactly the given ASCII text.
bool IsLine(std::wstring_view line, std::string_view ascii) {
  if (line.size() != ascii.size()) return false;
  for (size_t i = 0; i < line.size(); ++i) {
    // The step through unsigned char keeps a byte above 0x7F from turning into a negative number,
    // and so into a huge character, where char is signed.
    if (line[i] != static_cast<wchar_t>(static_cast<unsigned char>(ascii[i]))) return false;
  }
  return true;
}

// Refuses what would damage the file: control characters, among them the newline that would split
// a line in two, and surrogates and numbers above 0x10FFFF, which have no valid UTF-8 form.
bool IsPlainChar(char32_t c) {
  return c >= 0x20 && c != 0x7F && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

// Lower-case hexadecimal digits, at least `digits` of them.
std::wstring HexFixed(uint64_t v, int digits) {
  std::wstring out;
  // Runs at least once, so that 0 gives "0" rather than nothing; with digits = 8 that is then
  // padded to "00000000". A longer number is never cut.
  do {
    out.insert(out.begin(), L"0123456789abcdef"[v & 0xF]);
    v >>= 4;
  } while (v);
  if (static_cast<int>(out.size()) < digits) out.insert(0, static_cast<size_t>(digits) - out.size(), L'0');
  return out;
}

std::wstring Hex(uint64_t v) { return HexFixed(v, 1); }

// "text" with \\, \", \n, \r, \t, \0 and \u{hex} for any other character that can't stand as is.
std::wstring Quote(std::wstring_view text) {
  std::wstring out = L"\"";
  for (wchar_t c : text) {
    switch (c) {
      case L'\\': out += L"\\\\"; break;
      case L'"': out += L"\\\""; break;
      case L'\n': out += L"\\n"; break;
      case L'\r': out += L"\\r"; break;
      case L'\t': out += L"\\t"; break;
      case L'\0': out += L"\\0"; break;
      default:
        if (IsPlainChar(static_cast<char32_t>(c))) {
          out += c;
        } else {
          out += L"\\u{" + Hex(static_cast<uint32_t>(c)) + L"}";
        }
    }
  }
  return out + L"\"";
}

// A key name in a section line: '%' and characters that can't stand as is become %{hex}.
std::wstring EscapeKeyName(std::wstring_view name) {
  std::wstring out;
  for (wchar_t c : name) {
    // '%' is escaped because it opens an escape: the name "100%" is written as "100%{25}". A ']'
    // can stand, since ParseTree takes off only the last character of a key line.
    if (c == L'%' || !IsPlainChar(static_cast<char32_t>(c))) {
      out += L"%{" + Hex(static_cast<uint32_t>(c)) + L"}";
    } else {
      out += c;
    }
  }
  return out;
}

// Decodes UTF-16LE bytes strictly: nullopt for an odd count or an unpaired surrogate.
std::optional<std::wstring> DecodeUnits(const uint8_t* p, size_t n) {
  if (n % 2) return std::nullopt;
  std::wstring text;
  for (size_t i = 0; i < n; i += 2) {
    char32_t u = static_cast<char32_t>(p[i] | (p[i + 1] << 8));
    if (u >= 0xD800 && u <= 0xDBFF) {
      // The second half of a pair takes the bytes i + 2 and i + 3, so both must lie within n.
      if (i + 3 >= n) return std::nullopt;
      const char32_t low = static_cast<char32_t>(p[i + 2] | (p[i + 3] << 8));
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      // Joins a pair into one character: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      // The extra step of i passes over the second half.
      u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      return std::nullopt;
    }
    text += static_cast<wchar_t>(u);
  }
  return text;
}

// The text of a string value, provided that the data ends in a 16-bit zero and holds no other. The
// bytes 41 00 00 00 give "A"; 41 00 alone gives nullopt, and ValueForm then writes the bytes in
// hexadecimal, which keeps the missing terminator.
std::optional<std::wstring> AsText(const std::vector<uint8_t>& data) {
  if (data.size() < 2 || data[data.size() - 1] != 0 || data[data.size() - 2] != 0) return std::nullopt;
  auto text = DecodeUnits(data.data(), data.size() - 2);
  if (!text || text->find(L'\0') != std::wstring::npos) return std::nullopt;
  return text;
}

// Splits data in which each text ends in a 16-bit zero and one more zero closes the list: 61 00 00
// 00 00 00 gives the single text "a". Empty data is tried as an empty list, and the comparison at
// the end decides whether that holds.
std::optional<std::vector<std::wstring>> AsTexts(const std::vector<uint8_t>& data) {
  std::vector<std::wstring> texts;
  if (!data.empty()) {
    if (data.size() < 4) return std::nullopt;
    auto all = DecodeUnits(data.data(), data.size() - 2);
    if (!all || data[data.size() - 1] != 0 || data[data.size() - 2] != 0) return std::nullopt;
    size_t start = 0;
    while (start < all->size()) {
      size_t end = all->find(L'\0', start);
      if (end == std::wstring::npos) return std::nullopt;
      texts.push_back(all->substr(start, end - start));
      start = end + 1;
    }
  }
  // ParseValue rebuilds the data with this same function, so the list form is used only where it
  // gives back identical bytes; anything else is left to the hexadecimal form.
  if (MultiStringBytes(texts) != data) return std::nullopt;
  return texts;
}

std::wstring HexBytes(const std::vector<uint8_t>& data) {
  std::wstring out;
  for (size_t i = 0; i < data.size(); ++i) {
    if (i) out += L',';
    out += HexFixed(data[i], 2);
  }
  return out;
}

uint64_t LittleEndian(const std::vector<uint8_t>& data) {
  uint64_t v = 0;
  // Starts from the last byte, the highest one: 10 00 00 00 gives 0x10. More than eight bytes
  // would push the first ones out, so callers check the size beforehand.
  for (size_t i = data.size(); i-- > 0;) v = (v << 8) | data[i];
  return v;
}

// Picks the most readable form that still carries all the data. A case whose data does not fit its
// type breaks out of the switch to the general form at the end, so a dword of three bytes is kept
// as three bytes with its type number.
std::wstring ValueForm(const Value& v) {
  switch (v.type) {
    case kTypeString:
      if (auto text = AsText(v.data)) return L"sz:" + Quote(*text);
      break;
    case kTypeDword:
      if (v.data.size() == 4) return L"dword:" + HexFixed(LittleEndian(v.data), 8);
      break;
    case kTypeQword:
      if (v.data.size() == 8) return L"qword:" + HexFixed(LittleEndian(v.data), 16);
      break;
    case kTypeMultiString:
      if (auto texts = AsTexts(v.data)) {
        std::wstring out = L"multi:";
        // An empty list leaves just "multi:", which ParseValue reads as no texts; one empty text
        // is written as multi:"" and so stays distinct.
        for (size_t i = 0; i < texts->size(); ++i) out += (i ? L"," : L"") + Quote((*texts)[i]);
        return out;
      }
      break;
    case kTypeBinary:
      return L"hex:" + HexBytes(v.data);
    default:
      break;
  }
  return L"hex(" + Hex(v.type) + L"):" + HexBytes(v.data);
}

// Every key below the root, parents before children, each once: a key line names a key with
// values or without sub-keys; a key that only holds sub-keys is made again by their lines, so a
// chain of keys n deep costs one line of n names, not n lines of growing paths. The walk keeps
// one path that grows and shrinks with it, without recursion.
void WriteKeys(const Node& root, std::wstring& out) {
  struct Frame {
    const Node* node;
    std::map<std::wstring, std::unique_ptr<Node>>::const_iterator next;
    size_t pathLength;  // of the path before this node's name
  };
  std::wstring path;
  std::vector<Frame> stack{{&root, root.children.begin(), 0}};
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.node->children.end()) {
      // Cuts this node's name off again: when B in "A\B" is done, its pathLength of 1 brings the
      // path back to "A".
      path.resize(top.pathLength);
      stack.pop_back();
      continue;
    }
    const Node& child = *top.next->second;
    // Moves on before the push below, which may reallocate the stack and leave `top` dangling;
    // `top` must not be used after that push.
    ++top.next;
    const size_t before = path.size();
    // The root has no name in the path, so only names from the second level on get a separator.
    if (stack.size() > 1) path += L'\\';
    path += EscapeKeyName(child.name);
    if (!child.values.empty() || child.children.empty()) {
      out += L"\n[" + path + L"]\n";
      for (const Value& v : child.values) out += Quote(v.name) + L"=" + ValueForm(v) + L"\n";
    }
    stack.push_back({&child, child.children.begin(), before});
  }
}

// Reads one line of the file.
class LineReader {
 public:
  // Keeps a view, not a copy: the characters must outlive the reader.
  explicit LineReader(std::wstring_view line) : s_(line) {}

  bool AtEnd() const { return m_i >= s_.size(); }
  bool Take(wchar_t c) {
    if (m_i < s_.size() && s_[m_i] == c) {
      ++m_i;
      return true;
    }
    return false;
  }
  bool TakeWord(std::wstring_view word) {
    // Moves the cursor only on a full match, which lets ParseValue try one prefix after another
    // from the same place. Near the end of the line substr gives a shorter piece, which simply
    // differs.
    if (s_.substr(m_i, word.size()) != word) return false;
    m_i += word.size();
    return true;
  }
  void SkipSpaces() {
    while (m_i < s_.size() && (s_[m_i] == L' ' || s_[m_i] == L'\t')) ++m_i;
  }

  // hex digits up to a closing '}' (after "{"); nullopt when malformed.
  std::optional<uint32_t> BracedHex() {
    if (!Take(L'{')) return std::nullopt;
    auto v = HexNumber();
    if (!v || !Take(L'}')) return std::nullopt;
    return v;
  }

  size_t Position() const { return m_i; }

  // Reads from the opening to the closing quote and returns the text with its escapes undone;
  // "a\"b" gives a"b. A missing closing quote or an unknown escape gives nullopt with the cursor
  // left midway, so the caller has to give the line up.
  std::optional<std::wstring> Quoted() {
    if (!Take(L'"')) return std::nullopt;
    std::wstring out;
    while (m_i < s_.size()) {
      const wchar_t c = s_[m_i++];
      if (c == L'"') return out;
      if (c != L'\\') {
        out += c;
        continue;
      }
      if (m_i >= s_.size()) return std::nullopt;
      const wchar_t e = s_[m_i++];
      switch (e) {
        case L'\\': out += L'\\'; break;
        case L'"': out += L'"'; break;
        case L'n': out += L'\n'; break;
        case L'r': out += L'\r'; break;
        case L't': out += L'\t'; break;
        case L'0': out += L'\0'; break;
        case L'u': {
          auto v = BracedHex();
          if (!v) return std::nullopt;
          out += static_cast<wchar_t>(*v);
          break;
        }
        default: return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // One to eight hexadecimal digits.
  std::optional<uint32_t> HexNumber() {
    uint32_t v = 0;
    int digits = 0;
    while (m_i < s_.size() && HexDigit(s_[m_i]) >= 0) {
      // Eight digits fill the 32 bits; a ninth fails the number instead of pushing the first digit
      // out.
      if (++digits > 8) return std::nullopt;
      v = v * 16 + static_cast<uint32_t>(HexDigit(s_[m_i++]));
    }
    if (!digits) return std::nullopt;
    return v;
  }

  // Reads exactly that many digits and leaves what follows to the caller. The length is checked
  // first, so the loop can index without a test of its own; up to 16 digits fit the result.
  std::optional<uint64_t> FixedHex(size_t digits) {
    if (s_.size() - m_i < digits) return std::nullopt;
    uint64_t v = 0;
    for (size_t k = 0; k < digits; ++k) {
      const int d = HexDigit(s_[m_i++]);
      if (d < 0) return std::nullopt;
      v = v * 16 + static_cast<uint64_t>(d);
    }
    return v;
  }

  // Takes the whole rest of the line. Nothing at all is a valid list of no bytes, but after a
  // comma a byte must follow: "01,02" gives two bytes, "01," gives nullopt.
  std::optional<std::vector<uint8_t>> HexList() {
    std::vector<uint8_t> bytes;
    SkipSpaces();
    if (AtEnd()) return bytes;
    for (;;) {
      SkipSpaces();
      auto b = FixedHex(2);
      if (!b) return std::nullopt;
      bytes.push_back(static_cast<uint8_t>(*b));
      SkipSpaces();
      if (AtEnd()) return bytes;
      if (!Take(L',')) return std::nullopt;
    }
  }

 private:
  static int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
  }

  std::wstring_view s_;
  // Never passes s_.size(): FixedHex subtracts it from the size, which would wrap around
  // otherwise.
  size_t m_i = 0;
};

// Splits the inside of a key line into names and decodes their escapes: a\b%{25} gives "a" and
// "b%". A leading, doubled or trailing backslash would make an empty name and is refused, unlike
// in SplitPath, which passes over empty names.
bool ParseKeyPath(std::wstring_view text, std::vector<std::wstring>& names) {
  names.clear();
  if (text.empty()) return true;  // "[]": the root itself
  std::wstring current;
  for (size_t i = 0; i < text.size();) {
    const wchar_t c = text[i];
    if (c == L'\\') {
      if (current.empty()) return false;
      names.push_back(std::move(current));
      // A moved-from string has no guaranteed content, so it is emptied before the next name is
      // gathered.
      current.clear();
      ++i;
    } else if (c == L'%') {
      LineReader sub(text.substr(i + 1));
      auto v = sub.BracedHex();
      if (!v) return false;
      current += static_cast<wchar_t>(*v);
      // Position counts from the '{': for %{25} it is 4, and the '%' itself makes it 5 characters
      // to pass.
      i += 1 + sub.Position();
    } else {
      current += c;
      ++i;
    }
  }
  if (current.empty()) return false;
  names.push_back(std::move(current));
  return true;
}

// Reads one line of the form "name"=type:data. On failure detail says why and value may already
// hold the name, so the caller must drop it.
bool ParseValue(std::wstring_view line, Value& value, std::wstring& detail) {
  LineReader r(line);
  auto name = r.Quoted();
  if (!name) {
    detail = L"the value name is not a closed quoted text";
    return false;
  }
  value.name = *name;
  r.SkipSpaces();
  if (!r.Take(L'=')) {
    detail = L"'=' is missing after the value name";
    return false;
  }
  r.SkipSpaces();
  bool ok = false;
  if (r.TakeWord(L"sz:")) {
    auto text = r.Quoted();
    if ((ok = text.has_value())) {
      value.type = kTypeString;
      value.data = StringBytes(*text);
    }
  } else if (r.TakeWord(L"dword:")) {
    auto v = r.FixedHex(8);
    if ((ok = v.has_value())) {
      value.type = kTypeDword;
      value.data = DwordBytes(static_cast<uint32_t>(*v));
    }
  } else if (r.TakeWord(L"qword:")) {
    auto v = r.FixedHex(16);
    if ((ok = v.has_value())) {
      value.type = kTypeQword;
      value.data = QwordBytes(*v);
    }
  } else if (r.TakeWord(L"multi:")) {
    std::vector<std::wstring> texts;
    ok = true;
    r.SkipSpaces();
    while (ok && !r.AtEnd()) {
      auto text = r.Quoted();
      if (!text) {
        ok = false;
        break;
      }
      texts.push_back(*text);
      r.SkipSpaces();
      if (!r.AtEnd() && !r.Take(L',')) ok = false;
      r.SkipSpaces();
    }
    if (ok) {
      value.type = kTypeMultiString;
      value.data = MultiStringBytes(texts);
    }
  } else if (r.TakeWord(L"hex:")) {
    auto bytes = r.HexList();
    if ((ok = bytes.has_value())) {
      value.type = kTypeBinary;
      value.data = *bytes;
    }
  } else if (r.TakeWord(L"hex(")) {
    // hex(N): any other type, N in hexadecimal
    auto type = r.HexNumber();
    // The type takes one to eight digits, and "):" must follow at once: hex(1f):0a,0b gives type
    // 0x1F with two bytes.
    if (type && r.TakeWord(L"):")) {
      auto bytes = r.HexList();
      if ((ok = bytes.has_value())) {
        value.type = *type;
        value.data = *bytes;
      }
    }
  }
  if (ok) {
    r.SkipSpaces();
    // Data must reach the end of the line. In dword:0000001000 the first eight digits are read,
    // and the two left over fail the value here.
    if (!r.AtEnd()) ok = false;
  }
  if (!ok) detail = L"the value \"" + value.name + L"\" has no readable type and data";
  return ok;
}

}  // namespace

std::string WriteTree(const Node& root) {
  std::wstring out;
  if (!root.values.empty()) {
    out += L"\n[]\n";
    for (const Value& v : root.values) out += Quote(v.name) + L"=" + ValueForm(v) + L"\n";
  }
  WriteKeys(root, out);
  // An empty root still gives a header, a blank line and the end line, which ParseTree accepts,
  // whereas it refuses an empty file.
  return std::string(kFileHeader) + "\n" + dw::platform::text::ToUtf8(out) + "\n" + kFileEnd + "\n";
}

bool ParseTree(std::string_view text, Node& root, int32_t& line, std::wstring& detail) {
  root.values.clear();
  root.children.clear();
  line = 0;
  if (text.empty()) {
    // Every save writes at least the first and the end line; an empty file is what is left of
    // one after a failure, and reading it as an empty root would erase every setting.
    detail = L"the file is empty";
    return false;
  }
  size_t invalid = 0;
  const std::wstring all = dw::platform::text::FromUtf8(text, &invalid);
  if (invalid) {
    detail = L"the file is not UTF-8 text";
    return false;
  }
  // Null until the first key line, so that a value with no key to belong to is noticed.
  Node* current = nullptr;
  // The folded names of the values read so far, per key: each name is folded once.
  std::unordered_map<const Node*, std::unordered_set<std::wstring>> valueNames;
  bool needsEnd = true;
  bool ended = false;
  size_t start = 0;
  int32_t number = 0;
  while (start < all.size()) {
    size_t end = all.find(L'\n', start);
    if (end == std::wstring::npos) end = all.size();
    std::wstring_view l(all.data() + start, end - start);
    start = end + 1;
    ++number;
    // Accepts files with CR LF line ends; without this the header of such a file would not match.
    if (!l.empty() && l.back() == L'\r') l.remove_suffix(1);
    // Set before the line is examined, so each failure below reports the right number.
    line = number;
    if (number == 1) {
      needsEnd = IsLine(l, kFileHeader);
      if (!needsEnd && !IsLine(l, kFileHeaderWithoutEnd)) {
        detail = L"the first line is not the header of a settings file of this format";
        return false;
      }
      continue;
    }
    if (ended) {
      if (l.empty()) continue;
      detail = L"text follows the end line";
      return false;
    }
    // Must come before the comment test: the end line starts with ';' and would be passed over
    // there.
    if (needsEnd && IsLine(l, kFileEnd)) {
      ended = true;
      continue;
    }
    if (l.empty() || l.front() == L';' || l.front() == L'#') continue;
    if (l.front() == L'[') {
      // A lone "[" fails here too, as its last character is '['; the line is thus at least two
      // long, and size() - 2 below can't wrap.
      if (l.back() != L']') {
        detail = L"a key line does not end with ']'";
        return false;
      }
      std::vector<std::wstring> names;
      if (!ParseKeyPath(l.substr(1, l.size() - 2), names)) {
        detail = L"a key line holds an empty or malformed name";
        return false;
      }
      // Each key line starts again from the root. "[]" gives no names, so the root itself becomes
      // current.
      current = &root;
      for (const std::wstring& name : names) {
        bool created = false;
        current = current->MakeChild(name, created);
      }
      continue;
    }
    if (!current) {
      detail = L"a value stands before the first key line";
      return false;
    }
    Value value;
    if (!ParseValue(l, value, detail)) return false;
    // insert reports false for a name already there. The names are folded, so "Size" and "SIZE" in
    // one key count as the same value.
    if (!valueNames[current].insert(FoldName(value.name)).second) {
      detail = L"the value \"" + value.name + L"\" appears twice in one key";
      return false;
    }
    current->values.push_back(std::move(value));
  }
  // What can still fail concerns the file as a whole, not its last line.
  line = 0;
  if (needsEnd && !ended) {
    detail = L"the end line is missing: the file was cut short";
    return false;
  }
  return true;
}

}  // namespace dw::platform::registry::detail
