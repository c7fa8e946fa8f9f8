#pragma once
// The support commands' addresses: the e-mail to the support centre and the web pages. The
// settings "Mail Address", "URL" and "FAQ URL" are text anyone can edit, so an address opens
// only when it is a web or mail address, and the mail's fields are percent-encoded so that
// no "?", "&" or "#" in them can change the mail's other fields (RFC 6068).
#include <string>
#include <vector>

namespace dw::shell {

// What the support e-mail's body reports about the program and the machine.
struct SupportMailFacts {
  std::wstring companyName;   // version resource
  std::wstring productName;   // version resource
  std::wstring comments;      // version resource
  std::wstring osVersion;
  std::wstring memoryLoad;
  std::wstring cpuInfo;
  std::wstring excelVersion;
};

// The body's lines (without line breaks), texts from the frame's string table.
std::vector<std::wstring> SupportMailBodyLines(const SupportMailFacts& facts);

// Percent-encodes the text's UTF-8 bytes except the unreserved characters of RFC 3986.
std::wstring PercentEncode(const std::wstring& text);

// "mailto:<address>?subject=<subject>&body=<body>", each part percent-encoded (the "@" of the
// address kept), the body's lines joined by CR LF.
std::wstring BuildMailtoUrl(const std::wstring& address, const std::wstring& subject,
                            const std::vector<std::wstring>& bodyLines);

// The subject of the support e-mail, in the language in effect.
std::wstring SupportMailSubject();

// True only for an address that starts with "http:", "https:" or "mailto:" (letter case
// ignored) and holds no control character.
bool IsOpenableSupportAddress(const std::wstring& address);

}  // namespace dw::shell
