// The support commands' addresses: the mailto text, decoded back by Python's own URL parser,
// keeps every field whatever characters the settings and the body hold; only web and mail
// addresses are opened.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/shell/model/support_links.h"
#include "platform/text/codepage.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

using namespace dw::shell;
using dw::platform::text::FromUtf8;
using dw::platform::text::ToUtf8;

namespace {

// Python's decoding of a mailto URL: the address, then each query field as name=value, one per
// line (values with their line breaks escaped as \r and \n).
std::vector<std::wstring> DecodeWithPython(const std::wstring& url) {
  const std::filesystem::path dir = dw::test::FreshFolder(std::filesystem::path(DW_TEST_OUT) / "mailto");
  // The URL reaches Python through a file, so its & and % characters are never seen by the shell.
  dw::test::WriteWholeFile(dir / "url.txt", ToUtf8(url));
  // With strict_parsing a malformed field raises an error, which ends Python with a nonzero
  // status; keep_blank_values keeps a field without a value in the list instead of dropping it.
  const std::string command =
      "python3 -c 'import sys, urllib.parse as p\n"
      "u = open(sys.argv[1], encoding=\"utf-8\").read()\n"
      "assert u.startswith(\"mailto:\")\n"
      "addr, _, query = u[7:].partition(\"?\")\n"
      "out = [p.unquote(addr)]\n"
      "for k, v in p.parse_qsl(query, keep_blank_values=True, strict_parsing=True):\n"
      "    out.append(k + \"=\" + v.replace(\"\\r\", \"\\\\r\").replace(\"\\n\", \"\\\\n\"))\n"
      "open(sys.argv[2], \"w\", encoding=\"utf-8\").write(\"\\n\".join(out))' " +
      (dir / "url.txt").string() + " " + (dir / "fields.txt").string();
  // An ASSERT can't be used here, since it returns without a value and this function returns a
  // vector.
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::vector<std::wstring> fields;
  const std::wstring text = FromUtf8(dw::test::ReadWholeFile(dir / "fields.txt"));
  size_t start = 0;
  // The last field has no line break after it: find then gives npos, min turns that into the text
  // size, and start passes the size and ends the loop. An empty text yields one empty field.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(L'\n', start), text.size());
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

TEST(SupportMail, TheSubjectIsInTheLanguageInEffect) {
  dw::SetUiLanguage(dw::Language::English);
  EXPECT_EQ(SupportMailSubject(), L"About DRAIN WRIGHT");
  dw::SetUiLanguage(dw::Language::Japanese);
  EXPECT_EQ(SupportMailSubject(), L"DRAIN WRIGHTについて");
}

TEST(SupportMail, EveryFieldSurvivesDecoding) {
  // The address holds its own ?cc= part. Left unencoded it would begin the query, and cc would
  // turn up as a separate field.
  const std::wstring address = L"help+dw@example.org?cc=boss@example.org";
  const std::vector<std::wstring> body{L"Q&A #1 50% ready?", L"", L"日本語 = ok", L"end"};
  const std::wstring url = BuildMailtoUrl(address, SupportMailSubject(), body);
  // Nothing in the URL but its own separators is left unencoded.
  EXPECT_EQ(url.find(L'#'), std::wstring::npos);
  EXPECT_EQ(url.find(L' '), std::wstring::npos);
  const std::vector<std::wstring> fields = DecodeWithPython(url);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0], address);
  // The subject is asked for again here, so the test holds in whichever language is in effect.
  EXPECT_EQ(fields[1], L"subject=" + SupportMailSubject());
  // Each body line ends in CR LF, the last one too; the empty second line shows as two breaks in a
  // row.
  EXPECT_EQ(fields[2], L"body=Q&A #1 50% ready?\\r\\n\\r\\n日本語 = ok\\r\\nend\\r\\n");
}

TEST(SupportMail, BodyLinesInOrder) {
  dw::test::CEnglishScope english;
  // The version fact carries its own leading space, because name and version are joined without
  // one: "DRAIN WRIGHT" and " 9.1".
  SupportMailFacts facts{L"KELDMARROW", L"DRAIN WRIGHT", L" 9.1", L"Linux 6.1", L"41%", L"x86_64 8 cores", L"Version unknown"};
  const std::vector<std::wstring> lines = SupportMailBodyLines(facts);
  // Stops the test here if the count is wrong, before the lines are indexed up to 22.
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], L"KELDMARROW");
  EXPECT_EQ(lines[1], L"To Support Center");
  EXPECT_EQ(lines[4], L"Company：");
  EXPECT_EQ(lines[8], L"// Please describe your question in this position. // |");
  EXPECT_EQ(lines[15], L" |");
  EXPECT_EQ(lines[16], L"");
  EXPECT_EQ(lines[18], L"DRAIN WRIGHT 9.1");
  EXPECT_EQ(lines[19], L"WindowsVersion:Linux 6.1");
  EXPECT_EQ(lines[22], L"EXCEL:Version unknown");
}

TEST(SupportAddresses, OnlyWebAndMailAddressesOpen) {
  const struct {
    const wchar_t* address;
    bool opens;
  } cases[] = {
      {L"https://example.org/faq", true}, {L"http://example.org", true},   {L"HTTPS://EXAMPLE.ORG", true},
      {L"mailto:help@example.org", true}, {L"file:///etc/passwd", false},  {L"/usr/bin/xterm", false},
      {L"javascript:alert(1)", false},    {L"", false},                    {L"--help", false},
      {L"https://x\n-e", false},          {L"ftp://example.org", false},   {L"smb://host/share", false},
  };
  // The scheme is matched without regard to case, and a web scheme alone isn't enough: the https
  // address with a line break in it is refused.
  for (const auto& c : cases) EXPECT_EQ(IsOpenableSupportAddress(c.address), c.opens) << c.address;
}

}  // namespace
