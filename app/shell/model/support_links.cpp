// The support commands' mail and web addresses, opened only when they are one.
#include "app/shell/model/support_links.h"

#include <cstring>
#include <cwctype>

#include "app/shell/model/frame_strings.h"
#include "base/app/module.h"
#include "base/text/format.h"

namespace dw::shell {

// Builds the support mail as a mailto address and tells whether an address may be opened. The body
// lines come first, then BuildMailtoUrl joins them and encodes the address, subject and body
// separately, going through UTF-8 bytes to percent escapes. The separators it adds itself stay
// unescaped, so they are the only ones a mail program sees. Its result starts with "mailto:" and
// holds no raw control character, so it passes IsOpenableSupportAddress.
std::vector<std::wstring> SupportMailBodyLines(const SupportMailFacts& facts) {
  std::vector<std::wstring> lines;
  lines.push_back(facts.companyName);
  lines.push_back(LoadFrameString(IDS_MAIL_TO_SUPPORT));
  lines.insert(lines.end(), 2, std::wstring());
  lines.push_back(LoadFrameString(IDS_MAIL_COMPANY));
  lines.push_back(LoadFrameString(IDS_MAIL_AUTHOR));
  lines.push_back(LoadFrameString(IDS_MAIL_TEL));
  lines.emplace_back();
  lines.push_back(LoadFrameString(IDS_MAIL_DESCRIBE) + L" |");
  // Together with the line above, this leaves eight lines ending in a bar for the user's
  // description.
  lines.insert(lines.end(), 7, L" |");
  lines.emplace_back();
  lines.push_back(LoadFrameString(IDS_MAIL_REQUIRED_INFO));
  lines.push_back(facts.productName + facts.comments);
  lines.push_back(L"WindowsVersion:" + facts.osVersion);
  lines.push_back(L"MemoryLoad:" + facts.memoryLoad);
  lines.push_back(L"CPUInfo:" + facts.cpuInfo);
  lines.push_back(L"EXCEL:" + facts.excelVersion);
  return lines;
}

namespace {

// Expects one whole code point per wchar_t. U+3042 takes the three-byte branch and becomes E3 81
// 82.
std::string Utf8Of(const std::wstring& text) {
  std::string out;
  for (wchar_t wc : text) {
    auto c = static_cast<uint32_t>(wc);
    // Surrogates and values above U+10FFFF have no UTF-8 form. Each becomes U+FFFD, so the output
    // stays valid UTF-8; a negative wchar_t lands here too, as the cast makes it large.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::wstring Encode(const std::wstring& text, const char* keep) {
  static const char kHex[] = "0123456789ABCDEF";
  std::wstring out;
  // The byte must be unsigned: a signed one from 0x80 up would be negative and index outside kHex.
  for (const unsigned char b : Utf8Of(text)) {
    // The test of b before strchr matters because strchr also finds the terminating zero, which
    // would let a NUL byte through unescaped.
    const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                            b == '-' || b == '.' || b == '_' || b == '~' || (b && std::strchr(keep, b));
    if (unreserved) {
      out += static_cast<wchar_t>(b);
    } else {
      out += L'%';
      out += static_cast<wchar_t>(kHex[b >> 4]);
      out += static_cast<wchar_t>(kHex[b & 0xF]);
    }
  }
  return out;
}

}  // namespace

std::wstring PercentEncode(const std::wstring& text) { return Encode(text, ""); }

std::wstring BuildMailtoUrl(const std::wstring& address, const std::wstring& subject,
                            const std::vector<std::wstring>& bodyLines) {
  std::wstring body;
  // Every line ends in CR LF, the last one included. The breaks are added before encoding and so
  // appear as %0D%0A in the address.
  for (const std::wstring& line : bodyLines) body += line + L"\r\n";
  return L"mailto:" + Encode(address, "@") + L"?subject=" + PercentEncode(subject) + L"&body=" + PercentEncode(body);
}

std::wstring SupportMailSubject() {
  return GetUiLanguage() == Language::English ? L"About DRAIN WRIGHT" : L"DRAIN WRIGHTについて";
}

bool IsOpenableSupportAddress(const std::wstring& address) {
  // The whole address is checked, not just its start, so a line break far behind a valid scheme
  // still refuses it.
  for (wchar_t c : address) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  std::wstring lower;
  // Seven characters are enough, the length of "mailto:", the longest prefix compared. A shorter
  // or empty address gives a shorter text that simply matches nothing.
  for (wchar_t c : address.substr(0, 7)) lower += static_cast<wchar_t>(std::towlower(c));
  return lower.rfind(L"http:", 0) == 0 || lower.rfind(L"https:", 0) == 0 || lower.rfind(L"mailto:", 0) == 0;
}

}  // namespace dw::shell
