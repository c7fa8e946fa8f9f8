// What the about box shows, decided without a window.
#include "widgets/dialogs/about_content.h"

#include <gtest/gtest.h>

namespace {

using dw::AboutSystemFacts;
using dw::AboutVersionTexts;
using dw::BuildAboutContent;

// Every field holds a different text, so a swapped line shows in the comparison. The tests clear
// single fields to see which line goes with them.
AboutVersionTexts FullVersion() {
  AboutVersionTexts v;
  v.companyName = L"Maker";
  v.legalCopyright = L"(C) Maker";
  v.productName = L"DRAIN WRIGHT";
  v.fileDescription = L"Sewer design";
  v.internalName = L"DrainWright";
  v.fileVersion = L"3.2.1.0";
  v.privateBuild = L"Debug";
  v.comments = L"Longitudinal sections";
  v.majorVersion = 3;
  return v;
}

AboutSystemFacts FullSystem() {
  AboutSystemFacts s;
  s.userName = L"engineer";
  s.computerName = L"desk7";
  s.systemVersion = L"Debian GNU/Linux 12";
  s.processor = L"Some CPU";
  s.screenWidth = 1280;
  s.screenHeight = 1024;
  s.physicalMemory = L"8000 Mbyte - 4000 Mbyte available";
  s.pageMemory = L"9000 Mbyte - 5000 Mbyte available";
  s.memoryLoad = L"50 percent of memory in use";
  return s;
}

TEST(AboutContent, EveryLineInItsPlace) {
  // The X in the last argument is the place where the product line goes. The empty second licence
  // entry must leave no row: the expected list goes straight from A-1 to Seat 2.
  const auto c = BuildAboutContent(FullVersion(), FullSystem(), true, {L"Licence: A-1", L"", L"Seat 2"}, L"About X");
  EXPECT_EQ(L"DRAIN WRIGHT Ver.3", c.productLine);
  EXPECT_EQ(L"About DRAIN WRIGHT Ver.3", c.caption);
  EXPECT_EQ(L"Maker", c.company);
  EXPECT_EQ(L"(C) Maker", c.copyright);
  EXPECT_EQ(std::vector<std::wstring>{L"engineer on desk7"}, c.userLines);
  const std::vector<std::wstring> expected{
      L"Sewer design",
      L"DrainWright Version 3.2.1.0(Debug)",
      L"Longitudinal sections",
      L"Debian GNU/Linux 12",
      L"Some CPU",
      L"",
      L"Resolution : 1280 X 1024",
      L"8000 Mbyte - 4000 Mbyte available",
      L"9000 Mbyte - 5000 Mbyte available",
      L"50 percent of memory in use",
      L"Licence: A-1",
      L"Seat 2",
  };
  EXPECT_EQ(expected, c.infoLines);
}

TEST(AboutContent, EdgeCases) {
  // Major version 0: the bare product name, in the line and the caption.
  AboutVersionTexts v = FullVersion();
  // Only the number is cleared. fileVersion keeps its own text, so the version line still reads
  // 3.2.1.0.
  v.majorVersion = 0;
  // Here X stands at the front, which shows that the placeholder is found and replaced, not that
  // the product line is appended.
  auto c = BuildAboutContent(v, FullSystem(), false, {}, L"X のバージョン情報");
  EXPECT_EQ(L"DRAIN WRIGHT", c.productLine);
  EXPECT_EQ(L"DRAIN WRIGHT のバージョン情報", c.caption);
  // The private build only with the flag.
  EXPECT_EQ(L"DrainWright Version 3.2.1.0", c.infoLines[1]);
  v.privateBuild.clear();
  // The flag is set but the text is empty, so no empty pair of brackets may follow the version.
  EXPECT_EQ(L"DrainWright Version 3.2.1.0", BuildAboutContent(v, FullSystem(), true, {}, L"").infoLines[1]);

  // No user: no user line even with a computer name; a user alone stands alone.
  AboutSystemFacts s = FullSystem();
  s.userName.clear();
  EXPECT_TRUE(BuildAboutContent(v, s, false, {}, L"").userLines.empty());
  s = FullSystem();
  s.computerName.clear();
  EXPECT_EQ(std::vector<std::wstring>{L"engineer"}, BuildAboutContent(v, s, false, {}, L"").userLines);

  // No internal name: neither its line nor the comments; no screen: no resolution line.
  v = FullVersion();
  v.internalName.clear();
  s = FullSystem();
  // One zero dimension is enough to drop the resolution line, although the width is still 1280.
  // The empty separating line before it stays.
  s.screenHeight = 0;
  c = BuildAboutContent(v, s, true, {}, L"");
  EXPECT_EQ((std::vector<std::wstring>{L"Sewer design", L"Debian GNU/Linux 12", L"Some CPU", L"",
                                       L"8000 Mbyte - 4000 Mbyte available", L"9000 Mbyte - 5000 Mbyte available",
                                       L"50 percent of memory in use"}),
            c.infoLines);
}

TEST(AboutContent, MissingVersionBlockLeavesOnlyTheSystemLines) {
  // With no product name the X is replaced by nothing, which leaves the blank after "About" in the
  // caption.
  const auto c = BuildAboutContent(AboutVersionTexts{}, AboutSystemFacts{}, true, {}, L"About X");
  EXPECT_EQ(L"", c.productLine);
  EXPECT_EQ(L"About ", c.caption);
  EXPECT_EQ(std::vector<std::wstring>{L""}, c.infoLines);  // the one separating line, always
}

}  // namespace
