// Line breaking of dialog texts, measured in cells: one for a half-width character, two for a
// full-width one.
#include "widgets/app/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

double Cells(std::wstring_view s) {
  double n = 0;
  for (wchar_t c : s) n += c >= 0x3000 ? 2 : 1;
  return n;
}

std::string Utf8(const std::wstring& s) {
  std::string out;
  for (wchar_t c : s) {
    const auto u = static_cast<uint32_t>(c);
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

TEST(WidgetsTextWrap, BreaksAtTheLastOpportunityThatFits) {
  struct Case {
    const wchar_t* text;
    double width;
    const wchar_t* wrapped;
  };
  const Case cases[] = {
      // Spaces: the run goes with the break.
      {L"the quick brown  fox jumps", 10, L"the quick\nbrown  fox\njumps"},
      // Japanese: between any two characters, but a full stop never begins a line.
      {L"管渠の計画を行います。", 10, L"管渠の計画\nを行いま\nす。"},
      // Brackets stay with what they enclose.
      {L"計画「下水道」を見る", 6, L"計画\n「下水\n道」を\n見る"},
      // A path moves to a line of its own and breaks after its separators, not after its root.
      {L"Cannot open /srv/dw/net.hxp now", 16, L"Cannot open\n/srv/dw/net.hxp\nnow"},
      {L"/srv/dw/network.hxp", 10, L"/srv/dw/\nnetwork.hx\np"},
      {L"C:\\data\\sewer\\net.hxp", 14, L"C:\\data\\sewer\\\nnet.hxp"},
      // Mixed: a Latin word may follow a Japanese character on the next line.
      {L"ファイルnetwork.hxpを開けません", 12, L"ファイル\nnetwork.hxp\nを開けません"},
      // Nothing to break at: between characters, one at least per line.
      {L"abcdefghijklmnopqrstuvwxy", 10, L"abcdefghij\nklmnopqrst\nuvwxy"},
      {L"下水", 1, L"下\n水"},
      // Line feeds and empty lines are kept; what fits is untouched.
      {L"first line\n\nthird", 100, L"first line\n\nthird"},
      {L"", 10, L""},
  };
  for (const Case& c : cases) {
    const std::wstring wrapped = dw::WrapText(c.text, c.width, Cells);
    EXPECT_EQ(std::wstring(c.wrapped), wrapped) << Utf8(c.text) << " -> " << Utf8(wrapped);
  }
}

TEST(WidgetsTextWrap, EveryLineOfALongMessageFits) {
  std::wstring japanese;
  while (japanese.size() < 300) japanese += L"指定した管渠の勾配が許容範囲を超えています（最小値、最大値）。";
  std::wstring english = L"The file ";
  for (int i = 0; english.size() < 200; ++i) english += L"/folder" + std::to_wstring(i);
  english += L"/net.hxp could not be read because it is locked by another program.";

  for (const std::wstring& text : {japanese, english}) {
    const std::wstring wrapped = dw::WrapText(text, 40, Cells);
    std::vector<std::wstring> lines(1);
    for (wchar_t c : wrapped) {
      if (c == L'\n') {
        lines.emplace_back();
      } else {
        lines.back() += c;
      }
    }
    std::wstring rejoined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(Cells(lines[i]), 40) << Utf8(lines[i]);
      if (i + 1 < lines.size()) {
        EXPECT_GE(Cells(lines[i]), 30) << "broken too early: " << Utf8(lines[i]);
      }
      rejoined += lines[i];
    }
    // Only line feeds were added (the English breaks fall inside the path or at single spaces).
    std::wstring compact = text;
    std::erase(compact, L' ');
    std::erase(rejoined, L' ');
    EXPECT_EQ(compact, rejoined);
  }
}

}  // namespace
