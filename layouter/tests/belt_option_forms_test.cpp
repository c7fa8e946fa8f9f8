// The band display-format dialogs as tables, without a window: stored keys → shown values,
// edits → written keys and the edit flag, the mirror keys of the first adjustment, the division
// and range checks on OK only, the codings of the depth, cover, station, segment-data and
// slope-distance bands, and the enabling rules.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "layouter/model/belt_option_tables.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"
#include "test_support/language_scope.h"

namespace {

namespace ly = dw::layouter;

// The draw mode defaults to 2, the newest drawing format in these tests; tests of the older
// formats pass 0 or 1. All other keys keep the values of a default-constructed band, so many
// expectations below rest on those defaults.
CHxDrawbeltdat Band(int32_t kind, int32_t drawMode = 2) {
  CHxDrawbeltdat band;
  band.SetDbdtype(kind);
  band.SetDbddrawmode(drawMode);
  return band;
}

// The band is taken by non-const reference because loading can change it: an empty segment-data
// number becomes "1" in the band passed in. Pass a band that may be altered. The table is chosen
// from the band's state at this moment, so set the kind, the mode and any key that selects a
// dialog before calling.
ly::CBeltOptionFormValues Open(CHxDrawbeltdat& copy) {
  ly::BeltOptionSpec spec;
  EXPECT_TRUE(ly::BeltOptionSpecFor(copy, spec)) << copy.GetDbdtype();
  ly::CBeltOptionFormValues values(std::move(spec));
  values.Load(copy);
  return values;
}

// Every key and mirror a table names exists on the band (a misspelt key would read nothing and
// write nothing, silently).
TEST(BeltOptionForms, EveryListedKindHasATableWhoseKeysTheBandHas) {
  // Class names by band kind. The class name is expected to be the same in modes 0 and 2, even for
  // kind 7, whose dialog name and template do change with the mode.
  const std::map<int32_t, std::wstring> classes{
      {3, L"CDlgBeltOptionBdsec"},      {5, L"CDlgBeltOptionBdsurve"},   {7, L"CDlgBeltOptionBdmh"},
      {8, L"CDlgBeltOptionBdaddlen"},   {10, L"CDlgBeltOptionBdgl"},     {11, L"CDlgBeltOptionBdgl"},
      {12, L"CDlgBeltOptionCover"},     {13, L"CDlgBeltOptionInv"},      {18, L"CDlgBeltOptionInv"},
      {19, L"CDlgBeltOptionDigdep"},    {21, L"CDlgBeltOptionDrop"},     {32, L"CDlgBeltOptionMhnum"},
      {42, L"CDlgBeltOptionSlantline"}, {45, L"CDlgBeltOptionExecution"}, {4, L"CDlgBeltOptionBdslant"},
      {22, L"CDlgBeltOptionStep"},      {23, L"CDlgBeltOptionVe"},       {26, L"CDlgBeltOptionVe"},
      {6, L"CDlgBeltOptionAddStringWithRevision"}, {9, L"CDlgBeltOptionAddStringWithRevision"},
      {43, L"CDlgBeltOptionAddString"}, {44, L"CDlgBeltOptionAddString"}, {46, L"CDlgBeltOptionAddString"},
      {20, L"CDlgBeltOptionMhdep"},     {27, L"CDlgBeltOptionSection"}};
  for (const auto& [kind, name] : classes) {
    // The table is built from the band, mode included, so the oldest and the newest format can
    // list different fields and controls; both are checked.
    for (int32_t mode : {0, 2}) {
      ly::BeltOptionSpec spec;
      ASSERT_TRUE(ly::BeltOptionSpecFor(Band(kind, mode), spec)) << kind;
      EXPECT_EQ(spec.className, name);
      for (const ly::OptionField& field : spec.form.fields) {
        EXPECT_TRUE(ly::IsBandOptionKey(field.key)) << kind << " " << std::string(field.key.begin(), field.key.end());
        for (const std::wstring& mirror : field.mirrors) EXPECT_TRUE(ly::IsBandOptionKey(mirror));
      }
      // A control finds its field by name, so a name without a field would leave the control
      // without a value. Controls with an empty value name are bound to no field and are skipped.
      std::set<std::wstring> names;
      for (const ly::OptionField& field : spec.form.fields) names.insert(field.name);
      for (const ly::OptionControl& control : spec.form.controls)
        if (!control.value.empty()) EXPECT_TRUE(names.count(control.value)) << kind << " " << control.id;
    }
  }
  // The same check for items, which have their own key set. Item fields must name no mirrors,
  // since an item edit writes just the key it shows.
  for (int32_t kind : {4, 6, 7, 22, 27, 32, 33, 34, 35}) {
    CHxDrawsecinfodat item;
    item.SetDsidtype(kind);
    ly::BeltOptionSpec spec;
    ASSERT_TRUE(ly::SecinfoOptionSpecFor(item, spec)) << kind;
    EXPECT_TRUE(spec.itemTarget);
    for (const ly::OptionField& field : spec.form.fields) {
      EXPECT_TRUE(ly::IsSecinfoOptionKey(field.key)) << kind;
      EXPECT_TRUE(field.mirrors.empty()) << kind;
    }
  }
  // Kinds without a table must say so through this query.
  EXPECT_FALSE(ly::HasBeltOptionSpec(0));
  EXPECT_FALSE(ly::HasBeltOptionSpec(28));
}

// Four main keys are shown and compared, and a change is copied to their numbered partners:
// "dbdflg6" to "dbdrevisionflg1", "dbdflg7" to "dbdoperation1", "dbdflg8" to "dbdrounding1" and
// "dbdrevision" to "dbdrevision1".
TEST(BeltOptionForms, TheFirstAdjustmentWritesItsMirrorsAndIsComparedThroughTheMainKeys) {
  // The scripted interface records messages instead of showing them. It is declared before the
  // scope that installs it, so it is destroyed after that scope has ended.
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // Multiplication by 10 switched on.
  CHxDrawbeltdat band = Band(13);
  ly::CBeltOptionFormValues values = Open(band);
  // "dbdflg6" switches the adjustment on, "dbdflg7" picks the operation (1 subtraction, 2
  // multiplication, 3 division) and "dbdrevision" is the operand.
  values.Form().Set(L"dbdflg6", 1.0);
  values.Form().Set(L"dbdflg7", 2.0);
  values.Form().Set(L"dbdrevision", 10.0);
  EXPECT_TRUE(ly::RunBeltOptionOk(values, band));
  EXPECT_EQ(band.GetDbdflg6(), 1);
  EXPECT_EQ(band.GetDbdflg7(), 2);
  EXPECT_DOUBLE_EQ(band.GetDbdrevision(), 10.0);
  EXPECT_TRUE(band.GetDbdrevisionflg1());
  EXPECT_EQ(band.GetDbdoperation1(), 2);
  EXPECT_DOUBLE_EQ(band.GetDbdrevision1(), 10.0);
  // A mirror that disagrees while the main keys match: nothing is written.
  CHxDrawbeltdat disagreeing = Band(14);
  disagreeing.SetDbdflg6(1);
  disagreeing.SetDbdrevisionflg1(false);
  // A snapshot of the whole band, so that the comparison below also catches a write to a key this
  // test does not name.
  const CHxDrawbeltdat before(disagreeing);
  ly::CBeltOptionFormValues unchanged = Open(disagreeing);
  EXPECT_TRUE(unchanged.Form().Truth(L"dbdflg6"));
  EXPECT_FALSE(ly::RunBeltOptionOk(unchanged, disagreeing));
  EXPECT_FALSE(disagreeing.GetDbdrevisionflg1());
  EXPECT_TRUE(disagreeing.IsEqual(&before));
  // 2 → 2.000001 is within 1e-5; 2 → 2.0001 is not.
  CHxDrawbeltdat two = Band(8);
  two.SetDbdrevision(2.0);
  ly::CBeltOptionFormValues near = Open(two);
  near.Form().Set(L"dbdrevision", 2.000001);
  // Cancel only reports whether there are edits; it writes nothing. The difference here is
  // 0.000001, below the tolerance of 0.00001, so both Cancel and OK see no edit.
  EXPECT_FALSE(ly::RunBeltOptionCancel(near, two));
  EXPECT_FALSE(ly::RunBeltOptionOk(near, two));
  // Now the difference is 0.0001, ten times the tolerance. Cancel reports it and leaves 2.0 in the
  // band; the OK that follows still finds the edit and writes it to the mirror too.
  near.Form().Set(L"dbdrevision", 2.0001);
  EXPECT_TRUE(ly::RunBeltOptionCancel(near, two));
  EXPECT_DOUBLE_EQ(two.GetDbdrevision(), 2.0);
  EXPECT_TRUE(ly::RunBeltOptionOk(near, two));
  EXPECT_DOUBLE_EQ(two.GetDbdrevision1(), 2.0001);
  EXPECT_TRUE(ui.shownMessages.empty());
}

// The roles are swapped against the other bands: here the numbered keys are shown and compared,
// while "dbdflg7", "dbdflg8" and "dbdrevision" receive the copies. A table that treated this band
// like the others would show the wrong adjustment.
TEST(BeltOptionForms, SlopeDistanceComparesTheNumberedKeysAndWritesTheFlagKeysAsTheirMirrors) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawbeltdat band = Band(42);
  band.SetDbdflg6(1);  // a main key that the slope distance does not compare
  ly::CBeltOptionFormValues values = Open(band);
  // "dbdflg6" is 1 in the band, yet the adjustment shows as off and Cancel finds no edit, because
  // the check box reads "dbdrevisionflg1".
  EXPECT_FALSE(values.Form().Truth(L"dbdrevisionflg1"));
  EXPECT_FALSE(ly::RunBeltOptionCancel(values, band));
  values.Form().Set(L"dbdrevisionflg1", 1.0);
  values.Form().Set(L"dbdoperation1", 3.0);
  values.Form().Set(L"dbdrounding1", 2.0);
  values.Form().Set(L"dbdrevision1", 2.0);
  EXPECT_TRUE(ly::RunBeltOptionOk(values, band));
  EXPECT_TRUE(band.GetDbdrevisionflg1());
  EXPECT_EQ(band.GetDbdflg6(), 1);
  EXPECT_EQ(band.GetDbdoperation1(), 3);
  EXPECT_EQ(band.GetDbdflg7(), 3);
  EXPECT_EQ(band.GetDbdflg8(), 2);
  EXPECT_DOUBLE_EQ(band.GetDbdrevision(), 2.0);
}

// Division by a value within 1e-5 of zero: refused on OK with 4062 and the focus in the value;
// Cancel compares without the check.
TEST(BeltOptionForms, DivisionByZeroIsRefusedOnOkOnlyWhereTheDialogChecksIt) {
  // The message text is compared in English below, so the language is fixed for the whole test.
  dw::test::CEnglishScope english;
  struct Case {
    int32_t kind;
    // Form values to set, by field name. Whatever a case leaves out keeps the band's default.
    std::map<std::wstring, double> set;
    uint32_t refusedFocus;  // 0: accepted
  };
  // A refusal needs the adjustment switched on, operation 3 and a divisor within 0.00001 of zero.
  // So 0.000001 and -0.000009 are refused, while a zero with the switch off or with operation 2 is
  // accepted. The focus id tells which adjustment was refused: 10649 for the first, 10972 for the
  // second, 10982 for the fourth.
  const std::vector<Case> cases{
      {13, {{L"dbdflg6", 1}, {L"dbdflg7", 3}, {L"dbdrevision", 0.000001}}, 10649},
      {13, {{L"dbdflg6", 0}, {L"dbdflg7", 3}, {L"dbdrevision", 0}}, 0},
      {13, {{L"dbdflg6", 1}, {L"dbdflg7", 2}, {L"dbdrevision", 0}}, 0},
      {21, {{L"dbdflg6", 1}, {L"dbdflg7", 3}, {L"dbdrevision", 0}}, 10649},
      // The ground level's co-list takes a zero divisor; digging depth and cover do not.
      {10, {{L"dbdflg4", 1}, {L"dbdrevisionflg2", 1}, {L"dbdoperation2", 3}, {L"dbdrevision2", 0}}, 0},
      {19, {{L"dbdflg4", 1}, {L"dbdrevisionflg2", 1}, {L"dbdoperation2", 3}, {L"dbdrevision2", 0}}, 10972},
      {12, {{L"dbdflg4", 1}, {L"dbdrevisionflg2", 1}, {L"dbdoperation2", 3}, {L"dbdrevision2", 0}}, 10972},
      // The slope distance checks the difference's adjustment even when it is not printed.
      {42, {{L"dbdflg2", 0}, {L"dbdrevisionflg2", 1}, {L"dbdoperation2", 3}, {L"dbdrevision2", 0}}, 10972},
      {42, {{L"dbdrevisionflg4", 1}, {L"dbdoperation4", 3}, {L"dbdrevision4", -0.000009}}, 10982},
  };
  for (const Case& c : cases) {
    // A new interface for each case, so the message counts start from zero.
    dw::CScriptedUserInterface ui;
    dw::CUserInterfaceScope scope(ui);
    CHxDrawbeltdat band = Band(c.kind);
    ly::CBeltOptionFormValues values = Open(band);
    for (const auto& [name, value] : c.set) values.Form().Set(name, value);
    // Cancel has to be asked before OK: an accepted OK writes the values into the band, after
    // which nothing would differ any more. The true result also proves that the case really
    // changes something.
    EXPECT_TRUE(ly::RunBeltOptionCancel(values, band)) << c.kind;
    EXPECT_TRUE(ui.shownMessages.empty()) << c.kind;
    // 99 is neither a control id used here nor the accepted value, so the check below fails if OK
    // leaves the output untouched. An accepted OK must set it to 0.
    uint32_t refused = 99;
    const bool edited = ly::RunBeltOptionOk(values, band, &refused);
    EXPECT_EQ(refused, c.refusedFocus) << c.kind;
    // OK returns false both for a refusal and for "nothing changed"; a caller that must tell them
    // apart needs the refused control id.
    EXPECT_EQ(edited, c.refusedFocus == 0) << c.kind;
    if (c.refusedFocus != 0) {
      ASSERT_EQ(ui.shownMessages.size(), 1u);
      EXPECT_EQ(ui.shownMessages[0].text, L"Can not be divided by zero.");
      EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::Warning);
    } else {
      EXPECT_TRUE(ui.shownMessages.empty()) << c.kind;
    }
  }
}

// In modes 0 and 1 the distance band uses template 920 with check box 10691 for "dbdflg2"; in mode
// 2 it uses template 1021, which lacks that control.
TEST(BeltOptionForms, TheDistanceBandsTemplateAndNameFollowTheDrawingFormat) {
  for (int32_t mode : {0, 1, 2}) {
    CHxDrawbeltdat band = Band(7, mode);
    band.SetDbdflg2(1);
    ly::CBeltOptionFormValues values = Open(band);
    const bool ver17 = mode == 2;
    EXPECT_EQ(values.Spec().templateId, ver17 ? 1021u : 920u);
    EXPECT_EQ(values.Spec().dialogName, ver17 ? L"CDlgBeltOptionBdmh" : L"CDlgBdmh");
    EXPECT_EQ(values.Form().Control(10691) != nullptr, !ver17);
    // In mode 2 this has no effect on the band: OK reports no edit and the stored 1 survives, so a
    // setting the dialog does not offer is not lost. In the older modes the 0 is written.
    values.Form().Set(L"dbdflg2", 0.0);
    EXPECT_EQ(ly::RunBeltOptionOk(values, band), !ver17);
    EXPECT_EQ(band.GetDbdflg2(), ver17 ? 1 : 0);
  }
  // "dbdmmin" 5 shows as on and is stored as 1, a change.
  CHxDrawbeltdat level = Band(16);
  level.SetDbdmmin(5);
  ly::CBeltOptionFormValues values = Open(level);
  EXPECT_TRUE(values.Form().Truth(L"dbdmmin"));
  // No value was edited. Storing 5 back as 1 is itself the change, so OK alone is enough to report
  // an edit.
  EXPECT_TRUE(ly::RunBeltOptionOk(values, level));
  EXPECT_EQ(level.GetDbdmmin(), 1);
  EXPECT_EQ(values.Spec().titleId, ly::IDS_HIGH_SIDE_TUBE_TOP);
}

// Digging depth stores 1 for planning and 0 for existing; cover stores 0 for planning and 1 for
// existing. The form hides this behind one "target" value, and the co-list label names the level
// that is not the target.
TEST(BeltOptionForms, DiggingDepthAndCoverCodeTheTargetGroundLevelOppositely) {
  struct Case {
    int32_t kind;
    int32_t stored;
    int32_t shownTarget;  // 0 planning, 1 existing
    const wchar_t* name;
    const wchar_t* englishLabel;
    const wchar_t* japaneseLabel;
  };
  // The row with a stored 7 shows that two tests are applied to the same key: the target counts
  // any such non-zero value as planning, like 1, but the dialog name is the "_New" one for 1 and
  // the "_Old" one for 7.
  const Case cases[] = {
      {19, 1, 0, L"CDlgBeltOptionDigdep_New", L"Co-list ExistingDigging depth", L"現況掘削深を併記する"},
      {19, 0, 1, L"CDlgBeltOptionDigdep_Old", L"Co-list PlanningDigging depth", L"計画掘削深を併記する"},
      {19, 7, 0, L"CDlgBeltOptionDigdep_Old", L"Co-list ExistingDigging depth", L"現況掘削深を併記する"},
      {12, 1, 1, L"CDlgBeltOptionCover_Old", L"Co-list PlanningCover", L"計画土被りを併記する"},
      {12, 0, 0, L"CDlgBeltOptionCover_New", L"Co-list ExistingCover", L"現況土被りを併記する"},
  };
  for (const Case& c : cases) {
    CHxDrawbeltdat band = Band(c.kind);
    band.SetDbdflg2(c.stored);
    ly::CBeltOptionFormValues values = Open(band);
    EXPECT_EQ(values.Form().Int(L"target"), c.shownTarget);
    EXPECT_EQ(values.Spec().dialogName, c.name);
    // Captions are looked up when asked for, not when the form is opened: the same form gives the
    // Japanese text here and the English text inside the scope below.
    EXPECT_EQ(values.Form().Caption(10648), c.japaneseLabel);
    {
      dw::test::CEnglishScope english;
      EXPECT_EQ(values.Form().Caption(10648), c.englishLabel);
    }
  }
  // Cover: choosing "Planning" stores 0; digging depth stores 1 for it.
  for (int32_t kind : {12, 19}) {
    CHxDrawbeltdat band = Band(kind);
    // Start from "Existing" in each band's own coding, 1 for cover and 0 for digging depth, so
    // that choosing "Planning" is a real change.
    band.SetDbdflg2(kind == 12 ? 1 : 0);
    ly::CBeltOptionFormValues values = Open(band);
    values.Form().Set(L"target", 0.0);
    EXPECT_TRUE(ly::RunBeltOptionOk(values, band));
    EXPECT_EQ(band.GetDbdflg2(), kind == 12 ? 0 : 1);
  }
  // "Consider the Change-point" is stored inverted.
  CHxDrawbeltdat depth = Band(19);
  depth.SetDbdflg3(0);
  ly::CBeltOptionFormValues values = Open(depth);
  EXPECT_TRUE(values.Form().Truth(L"dbdflg3"));
  // A stored 0 shows as ticked and is turned back to 0 for the comparison, so opening the dialog
  // alone is no edit. Unticking then stores 1.
  EXPECT_FALSE(ly::RunBeltOptionCancel(values, depth));
  values.Form().Set(L"dbdflg3", 0.0);
  EXPECT_TRUE(ly::RunBeltOptionOk(values, depth));
  EXPECT_EQ(depth.GetDbdflg3(), 1);
}

// The co-list label depends on the kind alone here: each ground level offers the other one.
TEST(BeltOptionForms, GroundLevelsCoListTheOtherLevelAndRewriteTheFirstAdjustmentsNumberedKeys) {
  dw::test::CEnglishScope english;
  for (int32_t kind : {10, 11}) {
    CHxDrawbeltdat band = Band(kind);
    ly::CBeltOptionFormValues values = Open(band);
    EXPECT_EQ(values.Form().Caption(10648),
              kind == 10 ? L"Co-list Existing Ground Level" : L"Co-list Planning Ground Level");
  }
  CHxDrawbeltdat band = Band(10);
  // Only the main keys are filled; the numbered partners keep their defaults, so the two sets
  // disagree when the form opens.
  band.SetDbdflg6(1);
  band.SetDbdflg7(3);
  band.SetDbdrevision(4.0);
  band.SetDbdflg8(1);
  ly::CBeltOptionFormValues values = Open(band);
  EXPECT_FALSE(ly::RunBeltOptionOk(values, band));  // no change: the caller keeps its band
  // The edit concerns a text, yet OK also refreshes all four numbered keys of the first adjustment
  // from the main ones. Manhole depth behaves differently: there a mirror is left alone while its
  // own main key is unchanged.
  values.Form().Set(L"dbdatext1", L"m");
  EXPECT_TRUE(ly::RunBeltOptionOk(values, band));
  EXPECT_EQ(band.GetDbdatext1(), L"m");
  EXPECT_TRUE(band.GetDbdrevisionflg1());
  EXPECT_DOUBLE_EQ(band.GetDbdrevision1(), 4.0);
  EXPECT_EQ(band.GetDbdoperation1(), 3);
  EXPECT_EQ(band.GetDbdrounding1(), 1);
}

// Each case opens a band, sets form values and asks about single controls. No OK or reload lies
// between, so the rules must work on the form's current values and not on the stored band.
TEST(BeltOptionForms, EnablingFollowsTheValuesAndTheDrawingFormat) {
  struct Case {
    int32_t kind, mode;
    std::map<std::wstring, double> set;
    // These lists are samples, not the full dialog: a control that appears in none of them is
    // simply not checked. Hidden is tested separately from disabled.
    std::vector<uint32_t> enabled, disabled, hidden;
  };
  // Rules are chained. For digging depth in mode 1 with "dbdflg4" on and "dbdrevisionflg2" off,
  // the adjustment's check box 10971 is live but its value 10972 is not. For ground level in mode
  // 2 with "dbdflg4" off, 10971 and 10972 are both disabled although "dbdrevisionflg2" is on.
  const std::vector<Case> cases{
      {13, 2, {{L"dbdflg6", 0}}, {10941}, {10649, 10987, 10900, 10901}, {}},
      {13, 2, {{L"dbdflg6", 1}}, {10941, 10649, 10987, 10900, 10901}, {}, {}},
      // The oldest drawing format cannot co-list a depth, even with "dbdflg4" on.
      {19, 0, {{L"dbdflg4", 1}, {L"dbdrevisionflg2", 1}}, {}, {10648, 10650, 10651, 10971, 10972, 10975}, {}},
      {19, 1, {{L"dbdflg4", 1}, {L"dbdrevisionflg2", 0}}, {10648, 10650, 10971}, {10972, 10973}, {}},
      {10, 0, {{L"dbdflg4", 1}, {L"dbdrevisionflg2", 1}}, {10648, 10904, 10650, 10972, 10975}, {}, {}},
      {10, 2, {{L"dbdflg4", 0}, {L"dbdrevisionflg2", 1}}, {10648}, {10904, 10650, 10971, 10972}, {}},
      {19, 2, {{L"dbdaveflg", 0}, {L"dbdavetl", 1}}, {10654, 10547}, {10655, 10507, 10937}, {}},
      // Slope distance: unchecking "Slope" leaves only its own check box live.
      {42, 2, {{L"dbdflg1", 0}, {L"dbdrevisionflg1", 1}, {L"dbddtfigflg", 1}}, {10945, 10684},
       {10962, 10946, 10947, 10948, 10949, 10966, 10967, 10968, 10969, 10970, 10685, 10541, 10687, 10688}, {}},
      {42, 2, {{L"bottom", 1}, {L"dbddtfigflg", 1}}, {10956, 10976, 10550, 10553}, {10977}, {}},
      {42, 0, {}, {}, {}, {10684}},
  };
  for (const Case& c : cases) {
    CHxDrawbeltdat band = Band(c.kind, c.mode);
    ly::CBeltOptionFormValues values = Open(band);
    for (const auto& [name, value] : c.set) values.Form().Set(name, value);
    for (uint32_t id : c.enabled) EXPECT_TRUE(values.Form().IsEnabled(id)) << c.kind << " " << id;
    for (uint32_t id : c.disabled) EXPECT_FALSE(values.Form().IsEnabled(id)) << c.kind << " " << id;
    for (uint32_t id : c.hidden) EXPECT_FALSE(values.Form().IsVisible(id)) << c.kind << " " << id;
  }
}

TEST(BeltOptionForms, PlainDialogsReadAndWriteTheirCodings) {
  // Pipe size: the three elements.
  CHxDrawbeltdat size = Band(3);
  size.SetDbdflg1(1);
  size.SetDbdflg2(2);
  size.SetDbdflg3(0);
  ly::CBeltOptionFormValues sizeValues = Open(size);
  EXPECT_EQ(sizeValues.Form().Int(L"dbdflg1"), 1);
  EXPECT_EQ(sizeValues.Form().Int(L"dbdflg2"), 2);
  EXPECT_EQ(sizeValues.Form().Int(L"dbdflg3"), 0);
  EXPECT_EQ(sizeValues.Form().Control(10522)->items,
            (std::vector<uint32_t>{ly::IDS_ITEM_NONE, ly::IDS_ELEMENT_FIGURE, ly::IDS_ELEMENT_DIAMETER,
                                   ly::IDS_ELEMENT_MARK}));
  // Station: only 1 is on; a stored 2 is written back as 0.
  CHxDrawbeltdat station = Band(5);
  station.SetDbdflg1(2);
  ly::CBeltOptionFormValues stationValues = Open(station);
  EXPECT_FALSE(stationValues.Form().Truth(L"dbdflg1"));
  // The opposite of "dbdmmin", where a stored 5 counts as on: here a value other than 1 counts as
  // off. As there, OK without an edit reports a change, since 2 becomes 0.
  EXPECT_TRUE(ly::RunBeltOptionOk(stationValues, station));
  EXPECT_EQ(station.GetDbdflg1(), 0);
  // Manhole number: four separate texts.
  CHxDrawbeltdat manhole = Band(32);
  ly::CBeltOptionFormValues manholeValues = Open(manhole);
  manholeValues.Form().Set(L"dbdftext1", L"a");
  manholeValues.Form().Set(L"dbdatext1", L"b");
  manholeValues.Form().Set(L"dbdftext2", L"c");
  manholeValues.Form().Set(L"dbdatext2", L"d");
  EXPECT_TRUE(ly::RunBeltOptionOk(manholeValues, manhole));
  // Joining the texts in this order shows that each went to its own key; two swapped keys would
  // give another string.
  EXPECT_EQ(manhole.GetDbdftext1() + manhole.GetDbdatext1() + manhole.GetDbdftext2() + manhole.GetDbdatext2(),
            L"abcd");
}

// The item number is stored as text but shown as a number, so loading and writing both convert it.
TEST(BeltOptionForms, TheSegmentDataStringSettlesAnEmptyItemNumberAsOneAndRefusesZero) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // "007" shows 7 and OK writes "7".
  CHxDrawbeltdat padded = Band(45);
  padded.SetDbdkdgrnum(L"007");
  ly::CBeltOptionFormValues values = Open(padded);
  EXPECT_EQ(values.Form().Int(L"item"), 7);
  // The number is still 7, but the stored text changes from "007" to "7", and that counts as an
  // edit.
  EXPECT_TRUE(ly::RunBeltOptionOk(values, padded));
  EXPECT_EQ(padded.GetDbdkdgrnum(), L"7");
  // Empty: shown 1, the copy holds "1" at once; OK without another change reports nothing, so
  // the caller's band stays empty; after a prefix change the copy brings "1" along.
  const CHxDrawbeltdat stored = Band(45);
  // Loading writes the default number into this band, which is why a dialog should be given a copy
  // and not the caller's own band.
  CHxDrawbeltdat copy(stored);
  ly::CBeltOptionFormValues empty = Open(copy);
  EXPECT_EQ(empty.Form().Int(L"item"), 1);
  EXPECT_EQ(copy.GetDbdkdgrnum(), L"1");
  // The form is compared with the copy, which already holds "1", so there is nothing to report.
  EXPECT_FALSE(ly::RunBeltOptionOk(empty, copy));
  empty.Form().Set(L"dbdftext1", L"No.");
  EXPECT_TRUE(ly::RunBeltOptionOk(empty, copy));
  EXPECT_EQ(copy.GetDbdftext1(), L"No.");
  EXPECT_EQ(copy.GetDbdkdgrnum(), L"1");
  EXPECT_TRUE(ui.shownMessages.empty());
  // 0 is refused on OK with the framework's range message, focus in the number; Cancel takes it.
  empty.Form().Set(L"item", 0.0);
  // Cancel reports the 0 as an edit without checking its range and without a message.
  EXPECT_TRUE(ly::RunBeltOptionCancel(empty, copy));
  uint32_t refused = 0;
  EXPECT_FALSE(ly::RunBeltOptionOk(empty, copy, &refused));
  EXPECT_EQ(refused, 10001u);
  EXPECT_EQ(ui.shownMessages.size(), 1u);
  // The refused OK wrote nothing; the copy keeps the number from the last accepted one.
  EXPECT_EQ(copy.GetDbdkdgrnum(), L"1");
}

// One key, "dbdflg4", feeds two check boxes: 0 means the bottom level is not printed, 1 printed
// with a frame, 2 printed without one. The form splits it into "bottom" and "noFrame" and joins
// them again on OK.
TEST(BeltOptionForms, SlopeDistanceCodesTheBottomLevelAndItsDigits) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // "dbdflg4" 2: printed without a frame; unchecking the bottom level writes 0.
  CHxDrawbeltdat band = Band(42);
  band.SetDbdflg4(2);
  ly::CBeltOptionFormValues values = Open(band);
  EXPECT_TRUE(values.Form().Truth(L"bottom"));
  EXPECT_TRUE(values.Form().Truth(L"noFrame"));
  // 2 is split into two ticks and joined back to 2, so a form that was merely opened has no edit.
  EXPECT_FALSE(ly::RunBeltOptionCancel(values, band));
  // "bottom" stays ticked, so removing "noFrame" turns 2 into 1. Removing "bottom" afterwards
  // gives 0.
  values.Form().Set(L"noFrame", 0.0);
  EXPECT_TRUE(ly::RunBeltOptionOk(values, band));
  EXPECT_EQ(band.GetDbdflg4(), 1);
  values.Form().Set(L"bottom", 0.0);
  EXPECT_TRUE(ly::RunBeltOptionOk(values, band));
  EXPECT_EQ(band.GetDbdflg4(), 0);
  // The oldest format reads individual digits as off and writes 0 on any OK.
  CHxDrawbeltdat old = Band(42, 0);
  old.SetDbddtfigflg(1);
  ly::CBeltOptionFormValues oldValues = Open(old);
  EXPECT_FALSE(oldValues.Form().Truth(L"dbddtfigflg"));
  // No edit was made, but the form reads the stored 1 as off, so writing 0 is a change.
  EXPECT_TRUE(ly::RunBeltOptionOk(oldValues, old));
  EXPECT_EQ(old.GetDbddtfigflg(), 0);
  // Digits 11 refused while individual digits and the section length are on, accepted otherwise.
  CHxDrawbeltdat digits = Band(42);
  ly::CBeltOptionFormValues digitValues = Open(digits);
  // The range of "dbddtfig4" is checked only while both switches are on, because the check follows
  // the values in use. With "dbdflg3" off again, the same 11 passes and is stored as it is.
  digitValues.Form().Set(L"dbddtfigflg", 1.0);
  digitValues.Form().Set(L"dbdflg3", 1.0);
  digitValues.Form().Set(L"dbddtfig4", 11.0);
  uint32_t refused = 0;
  EXPECT_FALSE(ly::RunBeltOptionOk(digitValues, digits, &refused));
  EXPECT_EQ(refused, 10554u);
  EXPECT_EQ(ui.shownMessages.size(), 1u);
  digitValues.Form().Set(L"dbdflg3", 0.0);
  EXPECT_TRUE(ly::RunBeltOptionOk(digitValues, digits, &refused));
  // The output held 10554 from the refusal before; an accepted OK resets it to 0.
  EXPECT_EQ(refused, 0u);
  EXPECT_EQ(digits.GetDbddtfig4(), 11);
}

// Slope, step, velocity and the range-value item "Distance between the manhole".
TEST(BeltOptionForms, SlopeAndStepEditABandWithMirrorsOrAnItemWithout) {
  // A slope band in "Hydraulic" mode; the adjustment writes its mirrors.
  CHxDrawbeltdat slope = Band(4);
  // The stored mode 4 is shown unchanged, and the last entry of the slope band's mode list is
  // "Hydraulic".
  slope.SetDbdflg1(4);
  ly::CBeltOptionFormValues values = Open(slope);
  EXPECT_EQ(values.Form().Int(L"dbdflg1"), 4);
  EXPECT_EQ(values.Form().Control(13780)->items.back(), ly::IDS_MODE_HYDRAULIC);
  values.Form().Set(L"dbdflg6", 1.0);
  values.Form().Set(L"dbdflg7", 2.0);
  values.Form().Set(L"dbdrevision", 10.0);
  EXPECT_TRUE(ly::RunBeltOptionOk(values, slope));
  EXPECT_TRUE(slope.GetDbdrevisionflg1());
  EXPECT_EQ(slope.GetDbdoperation1(), 2);
  EXPECT_DOUBLE_EQ(slope.GetDbdrevision1(), 10.0);
  // The same on a slope item writes only its "dsid" keys.
  CHxDrawsecinfodat item;
  item.SetDsidtype(4);
  // A snapshot to compare the numbered keys with. They must keep their earlier values, since an
  // item has no mirrors.
  const CHxDrawsecinfodat untouched(item);
  ly::BeltOptionSpec spec;
  ASSERT_TRUE(ly::SecinfoOptionSpecFor(item, spec));
  ly::CBeltOptionFormValues itemValues(std::move(spec));
  // Items go through their own pair of methods, LoadItem and WriteItem, with a table from
  // SecinfoOptionSpecFor, instead of Load and the OK and Cancel helpers used for bands.
  itemValues.LoadItem(item);
  itemValues.Form().Set(L"dsidflg6", 1.0);
  itemValues.Form().Set(L"dsidflg7", 2.0);
  itemValues.Form().Set(L"dsidrevision", 10.0);
  // With false as the second argument the values are written, and the result tells whether
  // anything changed.
  EXPECT_TRUE(itemValues.WriteItem(item, false));
  EXPECT_EQ(item.GetDsidflg6(), 1);
  EXPECT_EQ(item.GetDsidflg7(), 2);
  EXPECT_DOUBLE_EQ(item.GetDsidrevision(), 10.0);
  EXPECT_EQ(item.GetDsidrevisionflg1(), untouched.GetDsidrevisionflg1());
  EXPECT_EQ(item.GetDsidoperation1(), untouched.GetDsidoperation1());
  EXPECT_DOUBLE_EQ(item.GetDsidrevision1(), untouched.GetDsidrevision1());
  // A step item with "dsidmmin" 5 stores 1 on OK.
  CHxDrawsecinfodat step;
  step.SetDsidtype(22);
  step.SetDsidmmin(5);
  ly::BeltOptionSpec stepSpec;
  ASSERT_TRUE(ly::SecinfoOptionSpecFor(step, stepSpec));
  ly::CBeltOptionFormValues stepValues(std::move(stepSpec));
  stepValues.LoadItem(step);
  EXPECT_TRUE(stepValues.Form().Truth(L"dsidmmin"));
  EXPECT_TRUE(stepValues.WriteItem(step, false));
  EXPECT_EQ(step.GetDsidmmin(), 1);
  // "Distance between the manhole" drawn in the latest format: code-zero manholes disabled, kept.
  CHxDrawsecinfodat distance;
  distance.SetDsidtype(7);
  // Items code the format differently from bands: 1 already stands for the latest format here,
  // while the band tests use 2 for it.
  distance.SetDsiddrawmode(1);
  distance.SetDsidflg2(1);
  ly::BeltOptionSpec distanceSpec;
  ASSERT_TRUE(ly::SecinfoOptionSpecFor(distance, distanceSpec));
  ly::CBeltOptionFormValues distanceValues(std::move(distanceSpec));
  distanceValues.LoadItem(distance);
  // The item dialog keeps this control and disables it, where the band dialog of the newest format
  // leaves it out. Either way the stored "dsidflg2" of 1 must survive OK.
  EXPECT_FALSE(distanceValues.Form().IsEnabled(10691));
  EXPECT_FALSE(distanceValues.WriteItem(distance, false));
  EXPECT_EQ(distance.GetDsidflg2(), 1);
}

TEST(BeltOptionForms, TheVelocityDialogTakesItsCaptionAndModesFromTheKind) {
  // The ids per kind are, in order, the dialog caption, the text of control 13784 and the text of
  // control 13785. Water depth uses the same text for its caption and its first mode.
  const std::map<int32_t, std::vector<uint32_t>> texts{
      {23, {ly::IDS_FLOW_VELOCITY, ly::IDS_MODE_NORMAL, ly::IDS_MINIMUM_FLOW_RATE}},
      {24, {ly::IDS_AMOUNT_OF_FLOW, ly::IDS_MODE_NORMAL, ly::IDS_MINIMUM_AMOUNT_OF_FLOW}},
      {25, {ly::IDS_RUNOFF, ly::IDS_MODE_NORMAL, ly::IDS_MINIMUM_RUNOFF}},
      {26, {ly::IDS_WATER_DEPTH, ly::IDS_WATER_DEPTH, ly::IDS_DYNAMIC_LEVEL}}};
  for (const auto& [kind, ids] : texts) {
    ly::BeltOptionSpec spec;
    ASSERT_TRUE(ly::BeltOptionSpecFor(Band(kind), spec));
    EXPECT_EQ(spec.titleId, ids[0]);
    EXPECT_EQ(spec.form.Control(13784)->textId, ids[1]);
    EXPECT_EQ(spec.form.Control(13785)->textId, ids[2]);
  }
  dw::test::CEnglishScope english;
  EXPECT_EQ(ly::LoadLayouterString(ly::IDS_DYNAMIC_LEVEL), L"Dynamic level");
}

// A band edit of the adjustment writes three main keys and three mirrors, six in all; the same
// edit on an item may touch three keys only.
TEST(BeltOptionForms, AdditionalTextsGoToTheTargetsOwnKeys) {
  dw::test::CEnglishScope english;
  // Route distance with Subtraction 1.5: six band keys; as an item three.
  CHxDrawbeltdat route = Band(6);
  ly::CBeltOptionFormValues values = Open(route);
  EXPECT_EQ(values.Spec().className, L"CDlgBeltOptionAddStringWithRevision");
  values.Form().Set(L"dbdflg6", 1.0);
  values.Form().Set(L"dbdflg7", 1.0);
  values.Form().Set(L"dbdrevision", 1.5);
  EXPECT_TRUE(ly::RunBeltOptionOk(values, route));
  EXPECT_EQ(route.GetDbdflg6(), 1);
  EXPECT_TRUE(route.GetDbdrevisionflg1());
  EXPECT_EQ(route.GetDbdflg7(), 1);
  EXPECT_EQ(route.GetDbdoperation1(), 1);
  EXPECT_DOUBLE_EQ(route.GetDbdrevision(), 1.5);
  EXPECT_DOUBLE_EQ(route.GetDbdrevision1(), 1.5);
  struct ItemCase {
    int32_t kind;
    std::map<std::wstring, double> numbers;
    std::map<std::wstring, std::wstring> texts;
    const wchar_t* className;
  };
  const ItemCase cases[] = {
      {6, {{L"dsidflg6", 1}, {L"dsidflg7", 1}, {L"dsidrevision", 1.5}}, {}, L"CDlgBeltOptionAddStringWithRevision"},
      {34, {}, {{L"dsidftext1", L"single"}, {L"dsidatext1", L"aided"}}, L"CDlgBeltOptionAddString"},
  };
  for (const ItemCase& c : cases) {
    CHxDrawsecinfodat item;
    item.SetDsidtype(c.kind);
    const CHxDrawsecinfodat before(item);
    ly::BeltOptionSpec spec;
    ASSERT_TRUE(ly::SecinfoOptionSpecFor(item, spec));
    EXPECT_EQ(spec.className, c.className);
    ly::CBeltOptionFormValues itemValues(std::move(spec));
    itemValues.LoadItem(item);
    // Asked before any edit, so a true result would mean that loading and comparing do not agree
    // on some key.
    EXPECT_FALSE(itemValues.WriteItem(item, true));
    for (const auto& [name, value] : c.numbers) itemValues.Form().Set(name, value);
    for (const auto& [name, text] : c.texts) itemValues.Form().Set(name, text);
    EXPECT_TRUE(itemValues.WriteItem(item, false));
    // Only the named keys differ from before.
    std::vector<CKeyValue> was, now;
    // Both lists come from the same type and are compared by position, so the sizes must match
    // before the loop indexes them.
    before.GetSubAttrib(was);
    item.GetSubAttrib(now);
    ASSERT_EQ(was.size(), now.size());
    // Collecting each changed key, not just the edited ones, also catches a write to a numbered
    // key. The expected set can be built from the field names because, for these item fields, name
    // and key are the same.
    std::set<std::wstring> changed;
    for (size_t i = 0; i < was.size(); ++i)
      if (was[i].GetValueRef() != now[i].GetValueRef()) changed.insert(was[i].GetKey());
    std::set<std::wstring> expected;
    for (const auto& entry : c.numbers) expected.insert(entry.first);
    for (const auto& entry : c.texts) expected.insert(entry.first);
    EXPECT_EQ(changed, expected) << c.kind;
  }
  // The subsidy band: its caption and labels.
  ly::BeltOptionSpec subsidy;
  ASSERT_TRUE(ly::BeltOptionSpecFor(Band(44), subsidy));
  EXPECT_EQ(ly::LoadLayouterString(subsidy.titleId), L"Non-subsidized / Subsidized");
  EXPECT_EQ(ly::LoadLayouterString(subsidy.form.Control(10929)->labelTextId), L"String of non-subsidized");
  EXPECT_EQ(ly::LoadLayouterString(subsidy.form.Control(10930)->labelTextId), L"String of subsidized");
}

TEST(BeltOptionForms, ManholeDepthNamesItsSizeByTheTargetAndCoListsOnlyInNewerFormats) {
  dw::test::CEnglishScope english;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // Manhole depth codes its target as cover does, 0 for planning and 1 for existing, and again the
  // co-list label names the other level.
  for (int32_t target : {0, 1}) {
    CHxDrawbeltdat band = Band(20);
    band.SetDbdflg2(target);
    ly::CBeltOptionFormValues values = Open(band);
    EXPECT_EQ(values.Spec().dialogName, target ? L"CDlgBeltOptionMhdep_Old" : L"CDlgBeltOptionMhdep_New");
    EXPECT_EQ(values.Form().Caption(10648),
              target ? L"Co-list PlanningDepth of manhole" : L"Co-list ExistingDepth of manhole");
  }
  // The oldest format: "Existing" and the co-list disabled, a stored co-list kept.
  CHxDrawbeltdat old = Band(20, 0);
  old.SetDbdflg4(1);
  ly::CBeltOptionFormValues values = Open(old);
  for (uint32_t id : {10543u, 10648u, 10650u, 10971u, 10972u}) EXPECT_FALSE(values.Form().IsEnabled(id)) << id;
  // Disabled controls keep their loaded values, so OK finds no change and the stored co-list
  // stays. This differs from the individual digits of the slope distance, which the oldest format
  // resets to 0.
  EXPECT_FALSE(ly::RunBeltOptionOk(values, old));
  EXPECT_EQ(old.GetDbdflg4(), 1);
  // The operation alone writes its mirror; a differing mirror stays while it is unchanged.
  CHxDrawbeltdat depth = Band(20);
  // Only the mirror gets a value, so it disagrees with its main key "dbdflg7" from the start.
  depth.SetDbdoperation1(3);
  ly::CBeltOptionFormValues depthValues = Open(depth);
  // Editing an unrelated text must leave the differing mirror at 3. Only the change of "dbdflg7"
  // to 1 further down brings the mirror into line.
  depthValues.Form().Set(L"dbdftext1", L"H=");
  EXPECT_TRUE(ly::RunBeltOptionOk(depthValues, depth));
  EXPECT_EQ(depth.GetDbdoperation1(), 3);
  depthValues.Form().Set(L"dbdflg7", 1.0);
  EXPECT_TRUE(ly::RunBeltOptionOk(depthValues, depth));
  EXPECT_EQ(depth.GetDbdflg7(), 1);
  EXPECT_EQ(depth.GetDbdoperation1(), 1);
  // Both divisions are checked: the co-listed one focuses its own value.
  depthValues.Form().Set(L"dbdflg4", 1.0);
  depthValues.Form().Set(L"dbdrevisionflg2", 1.0);
  depthValues.Form().Set(L"dbdoperation2", 3.0);
  uint32_t refused = 0;
  EXPECT_FALSE(ly::RunBeltOptionOk(depthValues, depth, &refused));
  EXPECT_EQ(refused, 10972u);
  EXPECT_EQ(ui.shownMessages.size(), 1u);
}

}  // namespace

namespace {

namespace ld = dw::layouter;

// Three questions pick the template: does the kind need digits, does it have code-zero manhole
// options, and do those include a sum mode.
TEST(BeltDetailForms, TheKindChoosesOneOfSixDialogsAndTheCodeZeroRulesFollowTheForm) {
  // Every kind of the band list: the template follows the three questions.
  for (int32_t kind = 0; kind <= 48; ++kind) {
    CHxDrawbeltdat band = Band(kind);
    const ld::BeltOptionSpec spec = ld::BeltDetailSpecFor(band, true);
    // The sum mode counts only together with the code-zero options, which leaves three groups with
    // two templates each.
    const bool digits = CHxDrawbeltdat::IsNeedFigFlg(kind), zero = CHxDrawbeltdat::IsNeedCodeZeroMhole(kind),
               sum = zero && CHxDrawbeltdat::IsNeedCodeZeroMholeSumMode(kind);
    // Within a group, the template without digits is one higher than the one with them. A kind
    // with digits and code-zero options but no sum mode gives 1048; the same without digits gives
    // 1049.
    const uint32_t expected = !zero ? (digits ? 1046 : 1047) : !sum ? (digits ? 1048 : 1049) : (digits ? 1050 : 1051);
    EXPECT_EQ(spec.templateId, expected) << kind;
    // Controls that do not belong to the chosen template must be missing from the table
    // altogether, not merely disabled.
    EXPECT_EQ(spec.form.Control(10596) != nullptr, digits) << kind;
    EXPECT_EQ(spec.form.Control(10691) != nullptr, zero) << kind;
    EXPECT_EQ(spec.form.Control(10680) != nullptr, sum) << kind;
  }
  // A kind with code-zero options: the format's setting, the drawing form and the ticks.
  int32_t zeroKind = -1;
  // Takes the lowest kind with code-zero options instead of a fixed number, so the test follows
  // the band class if its list of kinds changes. The loop stops as soon as one is found.
  for (int32_t kind = 0; kind <= 48 && zeroKind < 0; ++kind)
    if (CHxDrawbeltdat::IsNeedCodeZeroMhole(kind)) zeroKind = kind;
  ASSERT_GE(zeroKind, 0);
  struct Case {
    bool available;
    int32_t mode;
    bool zeroTicked, frameLines;
    std::vector<uint32_t> enabled, disabled;
  };
  // Read from the top: without the format's setting everything is disabled; with it, mode 1 still
  // disables the options; mode 2 frees them all. Ticking 10691 then leaves only that box live,
  // while the frame lines option blocks just 10679.
  const std::vector<Case> cases{
      {false, 2, false, false, {}, {10691, 10662, 10679, 10682, 10681}},
      {true, 1, false, false, {}, {10691, 10662, 10682}},
      {true, 2, false, false, {10691, 10662, 10679, 10682, 10681}, {}},
      {true, 2, true, false, {10691}, {10662, 10679, 10682, 10681}},
      {true, 2, false, true, {10662, 10682, 10681}, {10679}},
  };
  for (const Case& c : cases) {
    CHxDrawbeltdat band = Band(zeroKind, c.mode);
    // The ticks are stored in the band before loading, so this also proves that Load brings them
    // into the form where the enabling rules see them.
    band.SetDrawcodezeromhole(c.zeroTicked);
    band.SetDrawcodezeromholebeltline(c.frameLines);
    ld::CBeltOptionFormValues values(ld::BeltDetailSpecFor(band, c.available));
    values.Load(band);
    for (uint32_t id : c.enabled) EXPECT_TRUE(values.Form().IsEnabled(id)) << c.mode << " " << id;
    for (uint32_t id : c.disabled) EXPECT_FALSE(values.Form().IsEnabled(id)) << c.mode << " " << id;
  }
}

TEST(BeltDetailForms, WaterLevelAnalysisIsDrawnInTheFirstFormAndDigitsAreCheckedOnOk) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawbeltdat band = Band(46, 2);
  // These two facts select template 1046. If the band class changed them, the expectations below
  // would no longer apply, so the test stops here.
  ASSERT_TRUE(CHxDrawbeltdat::IsNeedFigFlg(46));
  ASSERT_FALSE(CHxDrawbeltdat::IsNeedCodeZeroMhole(46));
  ld::CBeltOptionFormValues values(ld::BeltDetailSpecFor(band, true));
  values.Load(band);
  EXPECT_EQ(values.Spec().templateId, 1046u);
  // The band stores mode 2, but this kind is shown as 0 and its choice 10690 is disabled.
  EXPECT_EQ(values.Form().Int(L"dbddrawmode"), 0);
  EXPECT_FALSE(values.Form().IsEnabled(10690));
  CHxDrawbeltdat copy(band);
  // Nothing was edited; replacing the stored 2 by 0 is the change that OK reports.
  EXPECT_TRUE(ld::RunBeltOptionOk(values, copy));
  EXPECT_EQ(copy.GetDbddrawmode(), 0);
  // 11 is outside the range for digits. As in the other dialogs, Cancel accepts it silently and
  // only OK refuses it, with the focus in 10596.
  values.Form().Set(L"dbddtfig", 11.0);
  EXPECT_TRUE(ld::RunBeltOptionCancel(values, band));
  EXPECT_TRUE(ui.shownMessages.empty());
  uint32_t refused = 0;
  EXPECT_FALSE(ld::RunBeltOptionOk(values, copy, &refused));
  EXPECT_EQ(refused, 10596u);
  // The editor takes back exactly the dialog's keys.
  CHxDrawbeltdat editor = Band(46, 2);
  editor.SetDbdtltext(L"kept");
  // The table decides which keys are copied, so the editor gets the 0 that the accepted OK put
  // into the copy, while its "dbdtltext", which the dialog does not own, is left alone.
  ld::CopyBeltDetailSettings(values.Spec(), copy, editor);
  EXPECT_EQ(editor.GetDbddrawmode(), 0);
  EXPECT_EQ(editor.GetDbdtltext(), L"kept");
}

}  // namespace
