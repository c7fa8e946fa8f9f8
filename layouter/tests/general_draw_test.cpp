// The entire-drawing dialog's model: the paper texts and the margin limits of an A3 sheet, the
// three enabling rules, the double line written with its interval, the write order, and the
// four further dialogs' flags that make OK and Cancel report a change.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "layouter/model/drawing_setup_strings.h"
#include "layouter/model/general_draw_model.h"

namespace {

namespace ly = dw::layouter;

// Drives the entire-drawing dialog's model without a window. A test assigns model.format and calls
// Open, which loads the form from it, then edits through Form().Set. Validate returns 0 or the id
// of the first refused control, Compare tells whether there is a change, and Save stores the form
// in the format. Formats confirmed in the further dialogs come in through the Take methods, which
// also set flags that Compare takes into account.
CHxDrawFormdat GeneralDrawA3Format() {
  CHxDrawFormdat format;
  format.SetDformname(L"A3 sheet");
  format.SetDfdpapertype(3);
  format.SetDfdpaperwidth(420.0);
  format.SetDfdpaperhight(297.0);
  format.SetDfdxacale(500.5);
  format.SetDfdyscale(100.0);
  format.SetTltext(L"Title");
  return format;
}

// The format has to be in place before Open, because the paper texts and the margin limits come
// from it.
ly::CGeneralDrawModel GeneralDrawOpenA3() {
  ly::CGeneralDrawModel model;
  model.format = GeneralDrawA3Format();
  model.Open();
  return model;
}

TEST(GeneralDrawModel, ShowsThePaperWithPercentGAndLimitsTheMarginsToHalfThePaperLessOne) {
  ly::CGeneralDrawModel model = GeneralDrawOpenA3();
  EXPECT_EQ(model.Form().Text(L"paper.name"), L"A3");
  EXPECT_EQ(model.Form().Text(L"paper.width"), L"420");
  EXPECT_EQ(model.Form().Text(L"paper.height"), L"297");
  // The paper numbers appear without needless decimals: 500.5 keeps its fraction, while 420.0
  // shows as "420".
  EXPECT_EQ(model.Form().Text(L"paper.xscale"), L"500.5");
  EXPECT_EQ(model.Form().Text(L"paper.yscale"), L"100");
  // Half of 420 less one is 209, and half of 297 less one is 147.5. Left and right margins use the
  // first limit, top and bottom the second.
  EXPECT_DOUBLE_EQ(model.HorizontalLimit(), 209.0);
  EXPECT_DOUBLE_EQ(model.VerticalLimit(), 147.5);

  // Each frame's margins are checked whether or not the frame is drawn.
  const struct {
    const wchar_t* key;
    double value;
    uint32_t refusedAt;  // 0: accepted
  } cases[] = {{L"ofrmlgap", 209.0, 0},    {L"ofrmlgap", 209.5, ly::IDC_GD_OUTER_LEFT},
               {L"ofrmrgap", 209.5, ly::IDC_GD_OUTER_RIGHT}, {L"ofrmtgap", 147.5, 0},
               {L"ofrmtgap", 148.0, ly::IDC_GD_OUTER_TOP},   {L"ofrmbgap", -0.5, ly::IDC_GD_OUTER_BOTTOM},
               {L"ifrmlgap", 209.5, ly::IDC_GD_INNER_LEFT},  {L"ifrmbgap", 148.0, ly::IDC_GD_INNER_BOTTOM},
               {L"ifrmtgap", 147.5, 0}};
  for (const auto& c : cases) {
    dw::CScriptedUserInterface ui;
    dw::CUserInterfaceScope scope(ui);
    // A new model for each case keeps a refused value from an earlier case out of the next check.
    ly::CGeneralDrawModel opened = GeneralDrawOpenA3();
    opened.Form().Set(c.key, c.value);
    EXPECT_EQ(opened.Validate(), c.refusedAt) << c.key << " " << c.value;
    EXPECT_EQ(ui.shownMessages.size(), c.refusedAt ? 1u : 0u) << c.key << " " << c.value;
  }
  // The outer frame's margins come before the inner frame's and the title.
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // The faults are added from the last check to the first and none is removed. Each new one takes
  // over the result, which shows the order of the checks: 256 characters in the title, then 300
  // over 209, then 150 over 147.5.
  model.Form().Set(L"tltext", std::wstring(256, L'x'));
  EXPECT_EQ(model.Validate(), ly::IDC_GD_TITLE);
  model.Form().Set(L"ifrmrgap", 300.0);
  EXPECT_EQ(model.Validate(), ly::IDC_GD_INNER_RIGHT);
  model.Form().Set(L"ofrmbgap", 150.0);
  EXPECT_EQ(model.Validate(), ly::IDC_GD_OUTER_BOTTOM);
}

TEST(GeneralDrawModel, AnUnknownPaperTypeNamesNoSheet) {
  ly::CGeneralDrawModel model;
  model.format = GeneralDrawA3Format();
  // A type outside the table leaves the sheet name empty while the size still comes from the
  // format. ly::PaperForm differs here: it opens such a type as sheet 0.
  model.format.SetDfdpapertype(20);
  model.Open();
  EXPECT_EQ(model.Form().Text(L"paper.name"), L"");
  EXPECT_EQ(model.Form().Text(L"paper.width"), L"420");
}

TEST(GeneralDrawModel, TheScaleBarSymbolAndTheUnderlineEnableTheirFields) {
  ly::CGeneralDrawModel model = GeneralDrawOpenA3();
  ly::COptionForm& form = model.Form();
  const std::vector<uint32_t> barFields{ly::IDC_GD_FLIP,          ly::IDC_GD_DL_DISTANCE,   ly::IDC_GD_DL_DISTANCE_LABEL,
                                        ly::IDC_GD_LEFT_DISTANCE, ly::IDC_GD_BAR_WIDTH,     ly::IDC_GD_BAR_HEIGHT_LABEL,
                                        ly::IDC_GD_BAR_VERTICAL_ADD, ly::IDC_GD_BAR_HORIZONTAL_ADD, ly::IDC_GD_DIGITS,
                                        ly::IDC_GD_DIGITS_LABEL};
  const std::vector<uint32_t> arrowFields{ly::IDC_GD_ARROW_LENGTH, ly::IDC_GD_ARROW_LENGTH_LABEL, ly::IDC_GD_ARROW_WIDTH,
                                          ly::IDC_GD_ARROW_WIDTH_LABEL};
  // Symbol 0 disables both sets, 1 enables the bar fields alone, and 2 enables the arrow fields as
  // well.
  for (const auto& [symbol, bar, arrow] : {std::tuple{0, false, false}, std::tuple{1, true, false}, std::tuple{2, true, true}}) {
    form.Set(L"sclmktype", symbol);
    for (uint32_t id : barFields) EXPECT_EQ(form.IsEnabled(id), bar) << symbol << " " << id;
    for (uint32_t id : arrowFields) EXPECT_EQ(form.IsEnabled(id), arrow) << symbol << " " << id;
  }
  // In the first case the double line is checked but the underline is off, and the interval stays
  // disabled. It needs both checks, whereas the double-line check needs only the underline.
  for (const auto& [underline, dbl, dblEnabled, interval] :
       {std::tuple{0, 1, false, false}, std::tuple{0, 0, false, false}, std::tuple{1, 0, true, false},
        std::tuple{1, 1, true, true}}) {
    form.Set(L"tluline", underline);
    form.Set(L"tlulinedbl", dbl);
    EXPECT_EQ(form.IsEnabled(ly::IDC_GD_DOUBLE_LINE), dblEnabled) << underline << dbl;
    EXPECT_EQ(form.IsEnabled(ly::IDC_GD_INTERVAL), interval) << underline << dbl;
    EXPECT_EQ(form.IsEnabled(ly::IDC_GD_INTERVAL_LABEL), interval) << underline << dbl;
  }
  // Each frame's check governs its margin note, its four edits and their labels, not the other frame's.
  for (const auto& [key, margin, first, label, other] :
       {std::tuple{L"ofrmdraw", ly::IDC_GD_MARGIN_OUTER, ly::IDC_GD_OUTER_LEFT, ly::IDC_GD_OUTER_LEFT_LABEL, L"ifrmdraw"},
        std::tuple{L"ifrmdraw", ly::IDC_GD_MARGIN_INNER, ly::IDC_GD_INNER_LEFT, ly::IDC_GD_INNER_LEFT_LABEL, L"ofrmdraw"}}) {
    // The other frame is switched on first, so a field tied to the wrong frame's check would stay
    // enabled when this one is off, and the test would fail.
    form.Set(other, 1);
    for (int on : {0, 1}) {
      form.Set(key, on);
      EXPECT_EQ(form.IsEnabled(margin), on == 1) << key;
      // Relies on the four edits having consecutive ids from "first", and their four labels from
      // "label".
      for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(form.IsEnabled(first + i), on == 1) << key;
        EXPECT_EQ(form.IsEnabled(label + i), on == 1) << key;
      }
    }
  }
}

TEST(GeneralDrawModel, TheDoubleLineIsStoredWithItsIntervalAndNothingElseChanges) {
  ly::CGeneralDrawModel model = GeneralDrawOpenA3();
  // Copied before the edits, so that the expected format can be built from it independently of
  // Save.
  const CHxDrawFormdat before = model.format;
  model.Form().Set(L"tluline", 1);
  model.Form().Set(L"tlulinedbl", 1);
  model.Form().Set(L"tlulinewspace", 1.5);
  EXPECT_TRUE(model.Compare());
  EXPECT_TRUE(model.Save());
  EXPECT_TRUE(model.format.GetTluline());
  EXPECT_TRUE(model.format.GetTlulinedbl());
  EXPECT_DOUBLE_EQ(model.format.GetTlulinewspace(), 1.5);
  // Applies the three edits to the old copy by hand. Comparing whole formats then also catches a
  // field that Save changed by mistake.
  CHxDrawFormdat expected = before;
  expected.SetTluline(true);
  expected.SetTlulinedbl(true);
  expected.SetTlulinewspace(1.5);
  EXPECT_FALSE(model.format != expected);
}

TEST(GeneralDrawModel, NothingChangedAndNoFurtherDialogConfirmedIsNoChange) {
  ly::CGeneralDrawModel model = GeneralDrawOpenA3();
  model.format.SetSclmkfig(3);
  model.format.SetProfilegap(25.0);
  // The format was changed after the first Open, so the form has to be loaded again before it
  // agrees with the format.
  model.Open();
  // The difference of 0.000004 is too small to count as a change, so Compare and Save both return
  // false and the format stays as it was.
  model.Form().Set(L"profilegap", 25.000004);
  const CHxDrawFormdat before = model.format;
  EXPECT_FALSE(model.Compare());
  EXPECT_FALSE(model.Save());
  EXPECT_FALSE(model.format != before);
}

TEST(GeneralDrawModel, WritesTheKeysInTheDialogsOrder) {
  const ly::COptionForm form = ly::GeneralDrawForm(100, 100);
  std::vector<std::wstring> keys;
  for (const ly::OptionField& field : form.fields) keys.push_back(field.key);
  // The form's fields are written in the order they stand in, and an exact comparison finds a key
  // that is missing, added or moved.
  const std::vector<std::wstring> expected{
      L"ofrmdraw",  L"ofrmlgap",  L"ofrmrgap",  L"ofrmtgap",   L"ofrmbgap",   L"ifrmdraw",  L"ifrmlgap",
      L"ifrmrgap",  L"ifrmtgap",  L"ifrmbgap",  L"tltext",     L"tlbaseposx", L"tlbaseposy", L"tluline",
      L"tlulinedbl", L"tlulinewspace", L"tlscladd", L"tlvscladd", L"tlhscladd", L"sclmktype", L"sclmkrvs",
      L"sclmkwid",  L"sclmkhi",   L"sclmkhgap", L"sclmkvgap",  L"sclmkhadd",  L"sclmkvadd", L"sclmkfig",
      L"sclarwleng", L"sclarwwid", L"dlglgap",  L"profilegap"};
  EXPECT_EQ(keys, expected);
  for (const std::wstring& key : keys) EXPECT_TRUE(ly::IsFormatOptionKey(key)) << std::string(key.begin(), key.end());
}

TEST(GeneralDrawModel, AConfirmedFurtherDialogCountsForOkAndCancelEvenWhenRestoredLater) {
  ly::CGeneralDrawModel model = GeneralDrawOpenA3();
  const CHxDrawFormdat original = model.format;
  // The route table confirmed without a difference sets nothing.
  model.TakeRouteTable(original);
  EXPECT_FALSE(model.routeTableChanged);
  EXPECT_FALSE(model.Compare());

  // One differing column count is enough: the flag is set and the model's format takes the new
  // value.
  CHxDrawFormdat routeTable = original;
  routeTable.SetRtablecol(4);
  model.TakeRouteTable(routeTable);
  EXPECT_TRUE(model.routeTableChanged);
  EXPECT_EQ(model.format.GetRtablecol(), 4);
  EXPECT_TRUE(model.Compare());
  // Restored in a second run: the flag stays.
  model.TakeRouteTable(original);
  EXPECT_TRUE(model.routeTableChanged);
  EXPECT_TRUE(model.Compare());
  EXPECT_TRUE(model.Save());

  ly::CGeneralDrawModel others = GeneralDrawOpenA3();
  // Handing back the model's own format sets no flag; as with the route table, only a difference
  // counts.
  others.TakeOtherRepresentations(others.format);
  EXPECT_FALSE(others.otherChanged);
  CHxDrawFormdat drawn = others.format;
  // Changes a single value, so the flag and the stored angle can both be traced to it.
  drawn.SetFarwang(45.0);
  others.TakeOtherRepresentations(drawn);
  EXPECT_TRUE(others.otherChanged);
  EXPECT_DOUBLE_EQ(others.format.GetFarwang(), 45.0);

  ly::CGeneralDrawModel lists = GeneralDrawOpenA3();
  // Inserted texts follow another rule: confirming them sets the flag even with an empty list and
  // no difference. The flag for inserted DXF files is separate and stays clear, yet Compare
  // already reports a change.
  lists.TakeInsertedTexts({});
  EXPECT_TRUE(lists.insertedTextsChanged);
  EXPECT_FALSE(lists.insertedDxfChanged);
  EXPECT_TRUE(lists.Compare());
}

}  // namespace
