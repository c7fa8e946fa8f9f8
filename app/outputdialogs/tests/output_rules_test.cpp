// The rules of the extraction condition, percolation and drawing output file dialogs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/outputdialogs/extraction_rules.h"
#include "app/outputdialogs/output_file_rules.h"
#include "app/outputdialogs/output_strings.h"
#include "app/outputdialogs/percolation_calc.h"
#include "platform/text/codepage.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace dw::outdlg {
namespace {

namespace fs = std::filesystem;

// The index names the box just clicked and the array holds the state after that click. The rules
// leave the clicked box as it is and correct another one in place.
TEST(ExtractionRules, PairsKeepExactlyOneAndTheTrioOneOrTwo) {
  // Unchecking "Main line" while "Branch line" is unchecked checks "Branch line".
  std::array<bool, 2> pair{false, false};
  ApplyPairRule(pair, 0);
  EXPECT_EQ(pair, (std::array<bool, 2>{false, true}));
  // Checking "Branch line" while "Main line" is checked unchecks "Main line".
  pair = {true, true};
  ApplyPairRule(pair, 1);
  EXPECT_EQ(pair, (std::array<bool, 2>{false, true}));

  struct Case {
    std::array<bool, 3> after;  // the boxes after the click
    int clicked;
    std::array<bool, 3> result;
  };
  // In the rows that need a correction the box after the clicked one flips, counted in a circle:
  // clicked 2 flips box 0, clicked 0 flips box 1. In the last row two boxes are checked, which the
  // rule accepts, so nothing changes.
  for (const Case& c : {Case{{true, true, true}, 2, {false, true, true}},   // Planned checked: Newly goes
                        Case{{true, true, true}, 0, {true, false, true}},   // Newly checked: Existing goes
                        Case{{false, false, false}, 2, {true, false, false}},
                        Case{{false, false, false}, 0, {false, true, false}},
                        Case{{true, false, true}, 1, {true, false, true}}}) {
    std::array<bool, 3> trio = c.after;
    ApplyTrioRule(trio, c.clicked);
    EXPECT_EQ(trio, c.result) << c.clicked;
  }
}

TEST(ExtractionRules, TheSheetDialogOpensWithALineAndAnAttributeChecked) {
  doc::CDataSheetFilter filter;
  filter.diameterLimit = 250;
  const doc::CDataSheetFilter opened = OpenedSheetFilter(filter);
  EXPECT_TRUE(opened.mainPass);
  EXPECT_TRUE(opened.newPass);
  EXPECT_EQ(opened.diameterLimit, 250) << "values of a filter that is off stay";
  // With one box of the pair and one of the trio checked, both groups already satisfy their rule,
  // so opening must return an equal filter and add neither mainPass nor newPass.
  filter.subPass = filter.planPass = true;
  EXPECT_EQ(OpenedSheetFilter(filter), filter);
}

TEST(Percolation, PipeAndInletFormulasByTypeFormulaAndAFormula) {
  // a = 3.093, H = 1.5, W = 1.5, c = 1.34, d = 0.677: b = 1.34 · 1.5 + 0.677 = 2.687 and K =
  // 4.6395 + 2.687 = 7.3265.
  EXPECT_DOUBLE_EQ(PipePercolationK(3.093, 1.5, 1.5, 1.34, 0.677), 7.3265);
  CMholePaneCalc calc;
  EXPECT_EQ(calc.k, 0) << "Close before Calculate returns 0";
  EXPECT_FALSE(calc.IsSizeEnabled(CMholePaneCalc::kWidth));
  EXPECT_FALSE(calc.IsCoefficientEnabled(CMholePaneCalc::kF));
  calc.size[CMholePaneCalc::kDiameter] = 1.0;
  calc.Calculate();
  // With H = 1.5 and D = 1 the three terms are 3.195, 10.62 and 2.382, so K = 16.197.
  EXPECT_DOUBLE_EQ(calc.k, 1.5 * 1.5 * (0.475 + 0.945) + (6.07 + 1.01) * 1.5 + (2.57 - 0.188));

  // Switching the type resets H but keeps D, W and L.
  calc.h = 3;
  calc.size[CMholePaneCalc::kWidth] = 0.8;
  calc.ChooseType(2);
  EXPECT_EQ(calc.h, 1.5);
  EXPECT_EQ(calc.size[CMholePaneCalc::kDiameter], 1.0);
  EXPECT_EQ(calc.size[CMholePaneCalc::kWidth], 0.8);
  // Choosing the K formula also moves the a list to entry 1 and loads d = -0.456. Choosing entry 1
  // of the a list afterwards loads -0.453, so the second call has an effect although the index
  // stays the same.
  calc.ChooseFormula(1);
  EXPECT_EQ(calc.coef[CMholePaneCalc::kD], -0.456);
  EXPECT_EQ(calc.AFormula(), 1);
  calc.ChooseAFormula(1);
  EXPECT_EQ(calc.coef[CMholePaneCalc::kD], -0.453);
  calc.Calculate();
  const double w = 0.8;
  // W² = 0.64 gives a = 7.09428 and b = 2.31112, so K = 10.64142 + 2.31112 = 12.95254.
  EXPECT_DOUBLE_EQ(calc.k, (-0.453 * w * w + 8.289 * w + 0.753) * 1.5 + (1.458 * w * w + 1.27 * w + 0.362));
  // Going back to the first a formula must both disable f and clear it, so no value of the former
  // formula stays behind in the switched-off field.
  calc.ChooseAFormula(0);
  EXPECT_FALSE(calc.IsCoefficientEnabled(CMholePaneCalc::kF));
  EXPECT_EQ(calc.coef[CMholePaneCalc::kF], 0);

  // Type 3 ignores the formula list; type 4 both lists.
  calc.ChooseType(3);
  const double d3 = calc.coef[CMholePaneCalc::kD];
  calc.ChooseFormula(0);
  EXPECT_EQ(calc.coef[CMholePaneCalc::kD], d3);
  calc.ChooseType(4);
  EXPECT_TRUE(calc.IsSizeEnabled(CMholePaneCalc::kLength));
  calc.ChooseFormula(0);
  calc.ChooseAFormula(0);
  EXPECT_EQ(calc.coef[CMholePaneCalc::kD], 3.297);
  calc.size[CMholePaneCalc::kLength] = 2;
  calc.Calculate();
  // The width 0.8 still comes from the earlier types. With L = 2, a = 12.8338 and b = 3.6096 +
  // 0.1372 = 3.7468, so K = 19.2507 + 3.7468 = 22.9975.
  EXPECT_DOUBLE_EQ(calc.k, (3.297 * 2 + 1.971 * w + 4.663) * 1.5 + ((1.401 * w + 0.684) * 2 + (1.214 * w - 0.834)));
  calc.ChooseType(7);
  EXPECT_EQ(calc.Type(), 4);
}

// A project of a long name: the proposed base name leaves room for every page's number and the
// extension, so each page's file can be made; a name that fits stays as it is.
TEST(OutputFileRules, TheProposedBaseNameLeavesRoomForThePageNumber) {
  const fs::path folder = test::FreshFolder(fs::path(DW_TEST_OUT) / "long-pages");
  std::wstring japanese;
  for (int i = 0; i < 76; ++i) japanese += L"水";  // 228 bytes
  struct Case {
    Language language;
    std::wstring project, web;
    int pages;
    DrawOutputType type;
  };
  // The names are too long before a page number is added. In the first row 227 letters,
  // "(Sanitary)" with 10 and " - Longitudinal Section" with 23 make 260 bytes, already past the
  // 255 checked below.
  const Case cases[] = {
      {Language::English, std::wstring(227, L'p'), L"Sanitary", 12, DrawOutputType::Dxf},
      {Language::English, std::wstring(240, L'p'), L"W/1", 1, DrawOutputType::Hpgl},
      {Language::Japanese, japanese, L"汚水", 999, DrawOutputType::Dxf},
      {Language::Japanese, japanese + L"*", L"雨水", 7, DrawOutputType::Sfc},
  };
  for (const Case& c : cases) {
    SetUiLanguage(c.language);
    SCOPED_TRACE(platform::text::ToUtf8(c.project) + " " + std::to_string(c.pages));
    const std::wstring base = ProposedBaseFileName(c.project, c.web, c.pages, c.type);
    const std::wstring whole = ProposedBaseFileName(c.project, c.web);
    EXPECT_EQ(base, ProposedBaseFileName(c.project, c.web, c.pages, c.type)) << "the same every time";
    // The beginning of the whole name, cut between two characters.
    const std::wstring kept = base.substr(0, base.rfind(L'~'));
    // A shortened base carries a '~' after the kept beginning. Without one, rfind returns npos and
    // kept is the whole base, so the same check covers both cases.
    EXPECT_EQ(whole.substr(0, kept.size()), kept);
    EXPECT_EQ(std::wstring::npos, base.find_first_of(L"\\/:*?\"<>|"));
    // The first and last page stand for the shortest and longest number, such as 1 and 12.
    for (int page : {1, c.pages}) {
      const std::string name = platform::text::ToUtf8(base + std::to_wstring(page) + L"." + DrawOutputExtension(c.type));
      EXPECT_LE(name.size(), 255u) << name;
      // Creating a real file also tests the file system's own limit. O_EXCL refuses an existing
      // name, so the file is removed after each round; the case with one page creates the same
      // name twice.
      const int fd = ::open((folder / name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      EXPECT_GE(fd, 0) << std::strerror(errno);
      if (fd >= 0) ::close(fd);
      ::unlink((folder / name).c_str());
    }
  }
  // Names that differ only past the kept bytes stay apart; a name that fits is not touched.
  SetUiLanguage(Language::English);
  // The names differ at character 241, and each is 267 bytes long before the page number, so
  // telling them apart cannot depend on the kept beginning alone.
  EXPECT_NE(ProposedBaseFileName(std::wstring(240, L'p') + L"a", L"W", 12),
            ProposedBaseFileName(std::wstring(240, L'p') + L"b", L"W", 12));
  EXPECT_EQ(L"P(W) - Longitudinal Section", ProposedBaseFileName(L"P", L"W", 999, DrawOutputType::Hpgl));
}

TEST(OutputFileRules, ProposedNamesLengthsAndTheLayerButton) {
  SetUiLanguage(Language::English);
  EXPECT_EQ(ProposedBaseFileName(L"P", L"W/1"), L"P(W／1) - Longitudinal Section");
  EXPECT_EQ(ReplaceFileNameCharacters(L"a\\b:c*d?e\"f<g>h|i"), L"a＼b：c＊d？e＂f＜g＞h｜i");

  std::wstring argument;
  OutputFileChoice choice;
  choice.type = DrawOutputType::Hpgl;
  choice.folder = L"/f";
  choice.baseFile = std::wstring(257 - 3 - 4 - 3, L'x');  // "/f/" + name + "999" + ".plt" = 257
  EXPECT_EQ(CheckOutputFileChoice(choice, argument), IDS_NAME_TOO_LONG);
  // The page number is reckoned with three digits. 247 characters give 3 + 247 + 3 + 4 = 257 and
  // are refused; one fewer gives 256 and passes.
  choice.baseFile.pop_back();
  EXPECT_EQ(CheckOutputFileChoice(choice, argument), 0u);
  choice.baseFile.push_back(L'x');
  choice.type = DrawOutputType::Dxf;
  EXPECT_EQ(CheckOutputFileChoice(choice, argument), 0u) << "DXF has no length check";
  choice.baseFile = L"a/b";
  EXPECT_EQ(CheckOutputFileChoice(choice, argument), IDS_INVALID_FILE_NAME);
  EXPECT_EQ(argument, L"\\/:*?\"<>|");
  choice.baseFile = L"b";
  choice.folder = L"/f|";
  EXPECT_EQ(CheckOutputFileChoice(choice, argument), IDS_INVALID_FILE_NAME);
  // The set reported for a folder leaves out the backslash, slash and colon, which a path may
  // contain, unlike the set for a base name.
  EXPECT_EQ(argument, L"*?\"<>|");
  choice.folder.clear();
  EXPECT_EQ(CheckOutputFileChoice(choice, argument), IDS_SPECIFY_FOLDER);
  choice.type = DrawOutputType::Bfo;
  EXPECT_EQ(CheckOutputFileChoice(choice, argument), IDS_SPECIFY_FILE) << "BFO needs only the file";
  choice.file = L"/f/one.bfo";
  EXPECT_EQ(CheckOutputFileChoice(choice, argument), 0u);
  const OutputFileEnabling bfo = EnabledControls(choice);
  EXPECT_FALSE(bfo.folderAndBase);
  EXPECT_TRUE(bfo.file);

  EXPECT_TRUE(LayerButtonEnabled(DrawOutputType::Dxf, false, true));
  // Setting the second argument alone turns the button off for DXF; SFC has it off with the same
  // arguments that enable it for DXF.
  EXPECT_FALSE(LayerButtonEnabled(DrawOutputType::Dxf, true, true));
  EXPECT_FALSE(LayerButtonEnabled(DrawOutputType::Sfc, false, true));
}

}  // namespace
}  // namespace dw::outdlg
