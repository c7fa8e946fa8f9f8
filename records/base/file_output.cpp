// Writing a record as one element of an XML data file, and the file-output message list.
//
//   <tab><span id = "12" uppernode = "3" lowernode = "4" routeid = "5">
//   <tab><tab><splength contents = "12.500"/>
//   <tab></span>
//
// Every value is escaped so that any XML reader gets it back unchanged: the four markup
// characters as entities and tab, line feed and carriage return as character references (a
// reader would turn them into spaces otherwise). Characters that XML 1.0 forbids can't be
// carried at all: they are written as '?' and listed. A name that can't stand as an element
// name is left out and listed, since writing it would make the whole file unreadable.
#include "records/base/file_output.h"

#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <utility>

#include "base/text/tag_value.h"
#include "platform/text/codepage.h"
#include "records/base/attribute_name.h"
#include "records/base/pipe_object.h"
#include "records/base/records_module.h"

namespace {

struct MessageList {
  std::mutex mutex;
  std::vector<std::wstring> messages;
};

MessageList& TheMessages() {
  static MessageList* list = new MessageList;  // outlives every writer, also during exit
  return *list;
}

// The description of a failed write is listed with at most 254 characters.
constexpr std::size_t kMaxErrorDescription = 254;

// Data versions below this one are written in code page 932.
constexpr int32_t kFirstUnicodeDataVersion = 14;

// Inserts the arguments at %1, %2 ... of a message in one pass, so that an argument that itself
// holds "%2" is left as it is.
std::wstring FormatMessageText(const std::wstring& pattern, std::initializer_list<std::wstring_view> args) {
  std::wstring out;
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] >= L'1' && pattern[i + 1] <= L'9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - L'1');
      if (n < args.size()) {
        out.append(args.begin()[n]);
        ++i;
        continue;
      }
    }
    out.push_back(pattern[i]);
  }
  return out;
}

bool IsAscii(std::wstring_view text) {
  return std::all_of(text.begin(), text.end(), [](wchar_t c) { return static_cast<uint32_t>(c) < 0x80; });
}

bool IsXmlText(std::wstring_view text) { return std::all_of(text.begin(), text.end(), dw::IsXmlChar); }

bool IsNameStartChar(wchar_t c) {
  const auto cp = static_cast<uint32_t>(c);
  return (cp >= 'A' && cp <= 'Z') || cp == '_' || (cp >= 'a' && cp <= 'z') || (cp >= 0xC0 && cp <= 0xD6) ||
         (cp >= 0xD8 && cp <= 0xF6) || (cp >= 0xF8 && cp <= 0x2FF) || (cp >= 0x370 && cp <= 0x37D) ||
         (cp >= 0x37F && cp <= 0x1FFF) || (cp >= 0x200C && cp <= 0x200D) || (cp >= 0x2070 && cp <= 0x218F) ||
         (cp >= 0x2C00 && cp <= 0x2FEF) || (cp >= 0x3001 && cp <= 0xD7FF) || (cp >= 0xF900 && cp <= 0xFDCF) ||
         (cp >= 0xFDF0 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0xEFFFF);
}

bool IsNameChar(wchar_t c) {
  const auto cp = static_cast<uint32_t>(c);
  return IsNameStartChar(c) || cp == '-' || cp == '.' || (cp >= '0' && cp <= '9') || cp == 0xB7 ||
         (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x203F && cp <= 0x2040);
}

// The text with every character that XML forbids replaced by '?'.
std::wstring ReplaceNonXml(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& c : out) {
    if (!dw::IsXmlChar(c)) c = L'?';
  }
  return out;
}

// Appends the text escaped for an attribute value in double quotes. In a file of code page 932
// (referOutsideCp932) a character the code page cannot hold is written as a character reference
// ("&#252;" for ü): any XML reader gives the character back, where the code page's replacement
// would have put '?' in its place.
void AppendEscaped(std::wstring& out, std::wstring_view text, bool referOutsideCp932 = false) {
  // Most values the code page keeps whole: they are tried once, not character by character.
  const bool refer = referOutsideCp932 && !dw::platform::text::KeptByCp932(text);
  for (wchar_t c : text) {
    if (refer && dw::IsXmlChar(c) && !dw::platform::text::KeptByCp932(std::wstring_view(&c, 1))) {
      out += L"&#";
      out += std::to_wstring(static_cast<uint32_t>(c));
      out += L';';
      continue;
    }
    switch (c) {
      case L'&': out += L"&amp;"; break;
      case L'<': out += L"&lt;"; break;
      case L'>': out += L"&gt;"; break;
      case L'"': out += L"&quot;"; break;
      case L'\t': out += L"&#9;"; break;
      case L'\n': out += L"&#10;"; break;
      case L'\r': out += L"&#13;"; break;
      default: out.push_back(dw::IsXmlChar(c) ? c : L'?'); break;
    }
  }
}

void ListWriteError(const dw::CFileWriteError& error) {
  dw::AddFileOutErrorString(error.Description().substr(0, kMaxErrorDescription));
}

}  // namespace

void GetFileOutErrorString(std::vector<std::wstring>& messages) {
  MessageList& list = TheMessages();
  std::lock_guard lock(list.mutex);
  messages = list.messages;
}

void ClearFileOutErrorString() {
  MessageList& list = TheMessages();
  std::lock_guard lock(list.mutex);
  list.messages.clear();
}

namespace dw {

void AddFileOutErrorString(std::wstring message) {
  MessageList& list = TheMessages();
  std::lock_guard lock(list.mutex);
  list.messages.push_back(std::move(message));
}

bool IsXmlElementName(std::wstring_view name) {
  if (name.empty() || !IsNameStartChar(name.front())) return false;
  return std::all_of(name.begin() + 1, name.end(), IsNameChar);
}

}  // namespace dw

std::wstring CPipeObject::MarkToString(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size());
  AppendEscaped(out, text);
  return out;
}

namespace {

// One attribute as it is written: its name and the value after the checks.
struct OutputAttribute {
  const std::wstring* name = nullptr;
  const std::wstring* original = nullptr;  // the record's own value
  std::wstring checked;                    // the value after a check changed it
  bool changed = false;

  const std::wstring& Value() const { return changed ? checked : *original; }
};

}  // namespace

bool CPipeObject::StoreSubAttribute(dw::ITextOutput& file, int32_t dataVersion, bool sorted) const {
  const bool codePage932 = dataVersion < kFirstUnicodeDataVersion;

  // Decides whether and how one attribute is written; false leaves it out. The record's own
  // value is never changed.
  // The name's checks were made once, when the name table took the name in.
  auto prepare = [&](dw::CAttributeName handle, const std::wstring& value, OutputAttribute& out) {
    const std::wstring& name = dw::AttributeNameText(handle);
    if (!dw::IsElementName(handle) || (codePage932 && !dw::IsCp932Name(handle))) {
      dw::AddFileOutErrorString(FormatMessageText(dw::LoadRecordsString(dw::IDS_FILEOUT_XML_NAME),
                                                  {std::wstring_view(ReplaceNonXml(name))}));
      return false;
    }
    out.name = &name;
    out.original = &value;
    out.changed = false;
    if (!IsXmlText(value)) {
      out.checked = ReplaceNonXml(value);
      out.changed = true;
      dw::AddFileOutErrorString(
          FormatMessageText(dw::LoadRecordsString(dw::IDS_FILEOUT_XML_CHARACTER), {name, out.checked}));
    }
    // Below version 14 a character the code page lacks is written as a reference (write), so
    // nothing of the value is lost and nothing needs converting.
    return true;
  };

  std::wstring line;
  std::wstring value;  // the value being written, reused from one attribute to the next
  auto write = [&](const OutputAttribute& a) {
    line.assign(L"\t\t<");
    AppendEscaped(line, *a.name);
    line += L" contents = \"";
    AppendEscaped(line, a.Value(), codePage932);
    line += L"\"/>\n";
    file.WriteString(line);
  };

  try {
    if (!sorted) {
      // Each attribute is written when it is reached, in the map's (insertion) order.
      OutputAttribute a;
      for (std::size_t i = 0; i < m_mapSubAttribute.size(); ++i) {
        m_mapSubAttribute.ValueAt(i).AssignTo(value);
        if (prepare(m_mapSubAttribute.NameAt(i), value, a)) write(a);
      }
      return true;
    }
    // Sorted: all pairs are collected (and checked) first as tag/value pairs, then ordered by
    // name in natural order ("a2" before "a10").
    std::vector<CTagValueStr> pairs;
    pairs.reserve(m_mapSubAttribute.size());
    OutputAttribute a;
    for (std::size_t i = 0; i < m_mapSubAttribute.size(); ++i) {
      m_mapSubAttribute.ValueAt(i).AssignTo(value);
      if (prepare(m_mapSubAttribute.NameAt(i), value, a)) pairs.emplace_back(a.name->c_str(), a.Value().c_str(), 0);
    }
    if (pairs.size() >= 2) SortCTagValueStrArray(pairs, CTagValueBase::SORT_TAG);
    for (const CTagValueStr& pair : pairs) {
      const std::wstring name = pair.GetTag();
      const std::wstring value = pair.GetValue();
      a.name = &name;
      a.original = &value;
      a.changed = false;
      write(a);
    }
    return true;
  } catch (const dw::CFileWriteError& error) {
    ListWriteError(error);
    return false;
  }
}

bool CPipeObject::FileOut(dw::ITextOutput& file, int32_t dataVersion, bool sorted) const {
  try {
    file.WriteString(GetMainAttributeString());
  } catch (const dw::CFileWriteError& error) {
    ListWriteError(error);
    return false;
  }
  const bool attributesWritten = StoreSubAttribute(file, dataVersion, sorted);
  try {
    const std::wstring& element = GetHxObjectName();
    std::wstring endTag;
    endTag.reserve(element.size() + 5);
    endTag.append(L"\t</").append(element).append(L">\n");
    file.WriteString(endTag);
  } catch (const dw::CFileWriteError& error) {
    ListWriteError(error);
    return false;
  }
  return attributesWritten;
}
