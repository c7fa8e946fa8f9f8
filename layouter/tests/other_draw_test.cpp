// The drawing setup sheet's pages: the switches shown set only for a stored 1, the inverted
// "spindxf", the symbol file compared without case, the arrow angle's range, the code-zero
// page's enabling, the untouched sheet leaving the opener's format equal, a page never
// confirmed contributing its unchanged copy, and the symbol file's warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "layouter/model/drawing_setup_strings.h"
#include "layouter/model/general_draw_model.h"
#include "layouter/model/other_draw_model.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;
using ly::OtherDrawPage;

// Drives the drawing setup sheet as its window would. Begin gives each page a copy of the working
// format and fills its form, the test edits the form, OnOK stores the form in the page's copy, and
// UpdateFormdat gathers the copies into the working format. That order matters: a value put into
// the working format reaches a form at the next Begin, and a form edit without OnOK goes nowhere.
// The opener takes the finished format over in a separate last step.
TEST(OtherDrawPages, OnlyAStoredOneShowsSetAndAnyOtherValueIsStoredAsZero) {
  for (const wchar_t* key : {L"comittype", L"pressslantflg"}) {
    for (const auto& [stored, shown, changed] : {std::tuple{0, 0, false}, std::tuple{1, 1, false}, std::tuple{2, 0, true}}) {
      ly::COtherDrawModel sheet;
      // The record works on the sheet's working format itself, so it can plant the value before
      // Begin and read the result after UpdateFormdat.
      ly::CFormatOptionRecord record(sheet.working);
      record.Set(key, ly::OptionValue::Number(stored));
      sheet.Begin();
      ly::COtherDrawPageModel& page = sheet.Page(OtherDrawPage::Pipe);
      EXPECT_EQ(page.Form().Int(key), shown) << stored;
      // With true, SaveFormdat tells whether the form differs from the page's copy and leaves the
      // copy alone, which is why OnOK still finds the change. A stored 2 shows as 0, so even an
      // untouched page counts as changed, and 0 is what gets stored.
      EXPECT_EQ(page.SaveFormdat(true), changed) << stored;
      page.OnOK();
      EXPECT_EQ(page.edited, changed) << stored;
      sheet.UpdateFormdat();
      ly::OptionValue after;
      record.Get(key, after);
      EXPECT_EQ(after.number, shown) << stored;
    }
  }
}

TEST(OtherDrawPages, DrawGraphicDataIsStoredInverted) {
  ly::COtherDrawModel sheet;
  sheet.working.SetSpindxf(0);
  sheet.Begin();
  ly::COtherDrawPageModel& page = sheet.Page(OtherDrawPage::Drawing);
  // A stored 0 shows as set and a stored 1 as clear.
  EXPECT_TRUE(page.Form().Truth(L"spindxf"));
  // The inversion is applied on the way back too, so an untouched page reports no change.
  EXPECT_FALSE(page.SaveFormdat(true));
  page.Form().Set(L"spindxf", 0);
  page.OnOK();
  EXPECT_TRUE(page.edited);
  EXPECT_EQ(page.formdat.GetSpindxf(), 1);
  // The page keeps its old copy until Begin runs again.
  sheet.working.SetSpindxf(1);
  sheet.Begin();
  EXPECT_FALSE(sheet.Page(OtherDrawPage::Drawing).Form().Truth(L"spindxf"));
}

TEST(OtherDrawPages, TheSymbolFileComparesWithoutCase) {
  ly::COtherDrawModel sheet;
  sheet.working.SetGlmarkfile(L"C:\\Symbols\\Ground.dxf");
  sheet.Begin();
  ly::COtherDrawPageModel& page = sheet.Page(OtherDrawPage::Drawing);
  page.Form().Set(L"glmarkfile", std::wstring(L"c:\\SYMBOLS\\ground.DXF"));
  EXPECT_FALSE(page.SaveFormdat(true));
  page.OnOK();
  EXPECT_FALSE(page.edited);
  // The copy keeps its original spelling, since a name that differs by case alone is no change and
  // is not written.
  EXPECT_EQ(page.formdat.GetGlmarkfile(), L"C:\\Symbols\\Ground.dxf");
  // One more character makes it another file, and the new name is then stored exactly as typed.
  page.Form().Set(L"glmarkfile", std::wstring(L"c:\\SYMBOLS\\ground2.DXF"));
  EXPECT_TRUE(page.SaveFormdat(true));
  page.OnOK();
  EXPECT_TRUE(page.edited);
  EXPECT_EQ(page.formdat.GetGlmarkfile(), L"c:\\SYMBOLS\\ground2.DXF");
}

// Each case sets one number and names the control that refuses it, with 0 for an accepted value.
// The pairs sit around the limits, as with the angle, where 360 passes and 360.5 does not.
// Negative numbers are not refused everywhere: the arrow gap takes -50 and cextleng takes -3,
// while an angle of -1 is refused.
TEST(OtherDrawPages, TheRangesOfTheNumbers) {
  const struct {
    OtherDrawPage page;
    const wchar_t* key;
    double value;
    uint32_t refusedAt;
  } cases[] = {{OtherDrawPage::Arrow, L"farwang", 360.0, 0},
               {OtherDrawPage::Arrow, L"farwang", 360.5, ly::IDC_ODA_ANGLE},
               {OtherDrawPage::Arrow, L"farwang", -1.0, ly::IDC_ODA_ANGLE},
               {OtherDrawPage::Arrow, L"farwgap", -50.0, 0},
               {OtherDrawPage::Arrow, L"farwmargin", 1000.5, ly::IDC_ODA_MARGIN},
               {OtherDrawPage::Pipe, L"comitleng", 100.0, 0},
               {OtherDrawPage::Pipe, L"comitleng", 100.5, ly::IDC_ODP_OMIT_LENGTH},
               {OtherDrawPage::Pipe, L"cextleng", -3.0, 0},
               {OtherDrawPage::Pipe, L"scaleint", 10.5, ly::IDC_ODP_SCALE_UTILITY},
               {OtherDrawPage::Drawing, L"glmarkscl", 10000.0, 0},
               {OtherDrawPage::Drawing, L"glmarkscl", 10001.0, ly::IDC_ODD_SYMBOL_SCALE},
               {OtherDrawPage::Drawing, L"glmarkmin", 100.5, ly::IDC_ODD_SYMBOL_MIN}};
  for (const auto& c : cases) {
    // The scripted interface records messages in place of showing them. It is new for each case
    // and installed before Validate, so the count below belongs to one value.
    dw::CScriptedUserInterface ui;
    dw::CUserInterfaceScope scope(ui);
    ly::COtherDrawModel sheet;
    sheet.Begin();
    sheet.Page(c.page).Form().Set(c.key, c.value);
    EXPECT_EQ(sheet.Page(c.page).Validate(), c.refusedAt) << c.key << " " << c.value;
    // A refusal shows exactly one message and an accepted value none.
    EXPECT_EQ(ui.shownMessages.size(), c.refusedAt ? 1u : 0u) << c.key << " " << c.value;
  }
}

TEST(OtherDrawPages, TheEnablingOfThePages) {
  ly::COtherDrawModel sheet;
  sheet.Begin();
  // The reference stays valid for the loop; the enabling is asked of the form anew after the
  // switches are set.
  ly::COptionForm& zero = sheet.Page(OtherDrawPage::CodeZero).Form();
  // individual, draw, line, belt line, interitem → draw, edge line, group, belt edge, edge interitem
  const struct {
    int individual, draw, line, beltLine, interItem;
    bool drawOn, edgeLine, group, beltEdge, edgeInterItem;
  } cases[] = {{0, 0, 0, 0, 0, true, true, true, true, true},   {0, 0, 1, 1, 1, true, false, true, false, false},
               {1, 0, 0, 0, 0, false, true, false, false, false}, {0, 1, 0, 0, 0, true, true, false, false, false},
               {1, 1, 1, 0, 0, false, false, false, false, false}};
  for (const auto& c : cases) {
    // The expected columns follow from the switches. Draw is enabled while individual is 0, and
    // the edge line while line is 0. The group needs individual and draw both at 0. The belt edge
    // and the edge interitem need the group enabled and their own switch at 0: in the second case
    // the group is on, but belt line and interitem are 1, so both are off.
    zero.Set(L"settingcodezeromholebeltline", c.individual);
    zero.Set(L"drawcodezeromhole", c.draw);
    zero.Set(L"drawcodezeromholeline", c.line);
    zero.Set(L"drawcodezeromholebeltline", c.beltLine);
    zero.Set(L"drawcodezeromholebeltinteritemline", c.interItem);
    // The index of the case, taken from its address in the array, labels a failure.
    const std::string at = std::to_string(&c - cases);
    EXPECT_EQ(zero.IsEnabled(ly::IDC_ODZ_DRAW), c.drawOn) << at;
    EXPECT_EQ(zero.IsEnabled(ly::IDC_ODZ_EDGE_LINE), c.edgeLine) << at;
    for (uint32_t id : {ly::IDC_ODZ_SUM_MODE, ly::IDC_ODZ_SUM_MODE_LABEL, ly::IDC_ODZ_BELT_LINE, ly::IDC_ODZ_INTERITEM})
      EXPECT_EQ(zero.IsEnabled(id), c.group) << at << " " << id;
    EXPECT_EQ(zero.IsEnabled(ly::IDC_ODZ_BELT_EDGE_LINE), c.beltEdge) << at;
    EXPECT_EQ(zero.IsEnabled(ly::IDC_ODZ_EDGE_INTERITEM), c.edgeInterItem) << at;
    // The leader control depends on none of these five switches.
    EXPECT_TRUE(zero.IsEnabled(ly::IDC_ODZ_LEADER)) << at;
  }
  ly::COptionForm& arrow = sheet.Page(OtherDrawPage::Arrow).Form();
  for (int mode : {0, 1, 2}) {
    arrow.Set(L"flowarw", mode);
    // The mode switches the label alone; the angle field stays enabled in mode 0 as well.
    EXPECT_EQ(arrow.IsEnabled(ly::IDC_ODA_ANGLE_LABEL), mode != 0);
    EXPECT_TRUE(arrow.IsEnabled(ly::IDC_ODA_ANGLE));
  }
  ly::COptionForm& drawing = sheet.Page(OtherDrawPage::Drawing).Form();
  for (int on : {0, 1}) {
    drawing.Set(L"glmarkdraw", on);
    // The two switches are set against each other: with the symbol drawn its controls are enabled
    // and the ground outline is not, and the other way round.
    drawing.Set(L"realmhole", 1 - on);
    for (uint32_t id : {ly::IDC_ODD_SYMBOL_FILE, ly::IDC_ODD_BROWSE, ly::IDC_ODD_TARGET_GROUND, ly::IDC_ODD_SYMBOL_GAP_LABEL,
                        ly::IDC_ODD_SYMBOL_SCALE, ly::IDC_ODD_SYMBOL_MIN})
      EXPECT_EQ(drawing.IsEnabled(id), on == 1) << id;
    EXPECT_EQ(drawing.IsEnabled(ly::IDC_ODD_OUTLINE_GROUND), on == 0);
  }
  ly::COptionForm& pipe = sheet.Page(OtherDrawPage::Pipe).Form();
  for (int on : {0, 1}) {
    pipe.Set(L"pressslantflg", on);
    EXPECT_EQ(pipe.IsEnabled(ly::IDC_ODP_PRESS_TEXT), on == 1);
    EXPECT_EQ(pipe.IsEnabled(ly::IDC_ODP_PRESS_TEXT_LABEL), on == 1);
  }
}

TEST(OtherDrawSheet, AnUntouchedSheetLeavesTheOpenersFormatEqualAndAnUnconfirmedPageKeepsItsCopy) {
  ly::CGeneralDrawModel opener;
  opener.format.SetDfdpaperwidth(420.0);
  opener.format.SetDfdpaperhight(297.0);
  opener.format.SetComittype(1);
  opener.format.SetGlmarkfile(L"mark.dxf");
  opener.format.SetFarwang(30.0);
  // Open comes after the format is filled, because the later comparison is made against the state
  // at opening.
  opener.Open();
  ly::COtherDrawModel sheet;
  // The sheet edits a copy, so the opener's format stays as it is until TakeOtherRepresentations.
  sheet.working = opener.format;
  sheet.Begin();
  for (OtherDrawPage page : {OtherDrawPage::Pipe, OtherDrawPage::Drawing, OtherDrawPage::Arrow, OtherDrawPage::CodeZero}) {
    sheet.Page(page).OnOK();
    EXPECT_FALSE(sheet.Page(page).edited);
  }
  sheet.UpdateFormdat();
  opener.TakeOtherRepresentations(sheet.working);
  EXPECT_FALSE(opener.otherChanged);
  // False means no difference, even though all four pages were confirmed and collected.
  EXPECT_FALSE(opener.Compare());

  // A page whose values changed without its OK contributes what it started with.
  sheet.Begin();
  sheet.Page(OtherDrawPage::Arrow).Form().Set(L"farwang", 90.0);
  sheet.Page(OtherDrawPage::Pipe).Form().Set(L"inpipehalf", 1);
  sheet.Page(OtherDrawPage::Pipe).OnOK();
  sheet.UpdateFormdat();
  // The arrow page was not confirmed, so its 90 stays in the form and the copy still gives 30,
  // while the confirmed pipe page delivers its switch.
  EXPECT_DOUBLE_EQ(sheet.working.GetFarwang(), 30.0);
  EXPECT_TRUE(sheet.working.GetInpipehalf());
  opener.TakeOtherRepresentations(sheet.working);
  // One differing value is enough to mark the opener's format as changed.
  EXPECT_TRUE(opener.otherChanged);
  EXPECT_TRUE(opener.format.GetInpipehalf());
}

TEST(OtherDrawSheet, CollectsEachPagesKeysOnly) {
  ly::COtherDrawModel sheet;
  sheet.working.SetTltext(L"kept");
  sheet.Begin();
  // A key outside a page's table never travels from its copy.
  sheet.Page(OtherDrawPage::Arrow).formdat.SetTltext(L"stray");
  sheet.Page(OtherDrawPage::CodeZero).Form().Set(L"sumcodezeromholemode", 2);
  sheet.Page(OtherDrawPage::CodeZero).OnOK();
  sheet.UpdateFormdat();
  // The stray text sits in the arrow page's copy, but that page's keys do not include it, so the
  // collected format keeps its own.
  EXPECT_EQ(sheet.working.GetTltext(), L"kept");
  EXPECT_EQ(sheet.working.GetSumcodezeromholemode(), 2);
  // The four counts pin the tables that decide what a page may hand over; a key added to a page
  // has to be counted here too.
  EXPECT_EQ(sheet.Page(OtherDrawPage::CodeZero).Keys().size(), 10u);
  EXPECT_EQ(sheet.Page(OtherDrawPage::Pipe).Keys().size(), 14u);
  EXPECT_EQ(sheet.Page(OtherDrawPage::Drawing).Keys().size(), 14u);
  EXPECT_EQ(sheet.Page(OtherDrawPage::Arrow).Keys().size(), 6u);
}

TEST(OtherDrawSymbolFile, TheWarningShowsForAnEmptyOrMissingFileAndABareNameIsLookedForInTheSupportFolder) {
  const fs::path scratch = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path support = scratch / "support";
  // One file lies in the support folder and the other outside it, so a bare name and a full path
  // can be told apart.
  dw::test::WriteWholeFile(support / "mark.dxf", "0\nEOF\n");
  dw::test::WriteWholeFile(scratch / "own" / "other.dxf", "0\nEOF\n");
  const std::wstring folder = dw::TextFromPath(support);
  using State = ly::SymbolFileState;
  // The draw switch is looked at first: when it is off the state is Hidden, whatever the name.
  // "other.dxf" exists, yet as a bare name it is sought in the support folder and is Missing; its
  // full path is Found.
  const struct {
    bool draw;
    std::wstring file;
    State state;
    uint32_t tip;
  } cases[] = {{true, L"", State::Empty, ly::IDS_OD_FILE_EMPTY},
               {true, L"mark.dxf", State::Found, 0},
               {true, L"other.dxf", State::Missing, ly::IDS_OD_FILE_MISSING},
               {true, dw::TextFromPath(scratch / "own" / "other.dxf"), State::Found, 0},
               {true, dw::TextFromPath(scratch / "own" / "gone.dxf"), State::Missing, ly::IDS_OD_FILE_MISSING},
               {false, L"", State::Hidden, 0},
               {false, L"gone.dxf", State::Hidden, 0}};
  for (const auto& c : cases) {
    const State state = ly::SymbolFileWarning(c.draw, c.file, folder);
    EXPECT_EQ(state, c.state) << std::string(c.file.begin(), c.file.end());
    // Found and Hidden have no tip, which is reported as 0.
    EXPECT_EQ(ly::SymbolFileTip(state), c.tip);
  }
  // The folder of the named file is used when that folder exists, even though x.dxf itself does
  // not. A missing folder or a bare name falls back to the support folder.
  EXPECT_EQ(ly::SymbolFileStartFolder(dw::TextFromPath(scratch / "own" / "x.dxf"), folder),
            dw::TextFromPath(scratch / "own"));
  EXPECT_EQ(ly::SymbolFileStartFolder(dw::TextFromPath(scratch / "gone" / "x.dxf"), folder), folder);
  EXPECT_EQ(ly::SymbolFileStartFolder(L"x.dxf", folder), folder);
}

}  // namespace
