// The paper and datum-line tables over a format copy: a paper type outside the table, the sheet
// choice filling the size, the order and bounds of the paper checks, the datum line's digit range,
// unchecked adjustments, the right margin's label and OK without a change; the 255-character
// limits of the format name and the datum line's prefix and suffix.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "base/app/user_interface.h"
#include "layouter/model/format_setup_forms.h"
#include "test_support/language_scope.h"

namespace {

namespace ly = dw::layouter;

// Runs the setup dialogs' forms against a CHxDrawFormdat in memory. A CFormatOptionRecord connects
// the format to a COptionForm: Read loads the fields, Set changes them as a user would, Validate
// returns 0 or the id of the first refused control, and Write stores the result in the format.
// Messages from Validate arrive in a scripted user interface, which has to be in scope by then.
// The starting format has paper type 20, which is outside the table, and its own size of 1000 by
// 700.
CHxDrawFormdat PaperFormat() {
  CHxDrawFormdat format;
  format.SetDformname(L"F");
  format.SetDfdpapertype(20);
  format.SetDfdpaperwidth(1000.0);
  format.SetDfdpaperhight(700.0);
  format.SetDfdxacale(500.0);
  format.SetDfdyscale(100.0);
  return format;
}

TEST(PaperForm, AnUnknownTypeOpensAsTheFirstSheetAndKeepsItsSize) {
  CHxDrawFormdat format = PaperFormat();
  // The record writes through to the format, so the format must outlive it; the getters below see
  // what Write stored.
  ly::CFormatOptionRecord record(format);
  ly::COptionForm form = ly::PaperForm();
  form.Read(record);
  EXPECT_EQ(form.Int(L"dfdpapertype"), 0);
  // Falling back to sheet 0 does not fetch that sheet's size, so the stored 1000 by 700 survives.
  EXPECT_EQ(form.Number(L"dfdpaperwidth"), 1000.0);
  // The write counts although nobody touched the form, because Read turned type 20 into 0.
  ASSERT_TRUE(form.Write(record, false));
  EXPECT_EQ(format.GetDfdpapertype(), 0);
  EXPECT_EQ(format.GetDfdpaperwidth(), 1000.0);
  EXPECT_EQ(format.GetDfdpaperhight(), 700.0);
  // Choosing "MAX" fills its size; a width typed afterwards keeps the choice.
  form.Set(L"dfdpapertype", 10);
  // The size is filled by the form's command handler, called here as the dialog would call it
  // after a choice. Choice 10 is the last of the 11 sheets.
  form.onCommand(form, ly::IDC_PAPER_SIZE);
  EXPECT_EQ(form.Number(L"dfdpaperwidth"), 9999.0);
  EXPECT_EQ(form.Number(L"dfdpaperhight"), 841.0);
  EXPECT_EQ(ly::CPaperSize::Table().size(), 11u);
  EXPECT_EQ(ly::CPaperSize::Table()[5].width, 1456);
}

TEST(PaperForm, TheNameIsCheckedFirstThenEveryNumberAboveTheTolerance) {
  // The messages are compared with English literals, so the language has to be fixed first.
  dw::test::CEnglishScope english;
  // Declared before the scope that refers to it, so it is destroyed after that scope.
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawFormdat format = PaperFormat();
  ly::CFormatOptionRecord record(format);
  ly::COptionForm form = ly::PaperForm();
  form.Read(record);
  form.Set(L"dformname", std::wstring());
  // Two faults are present at once, an empty name and a width that is too small. Validate stops at
  // the first, so one message appears and it concerns the name.
  form.Set(L"dfdpaperwidth", 0.00001);
  EXPECT_EQ(form.Validate(), static_cast<uint32_t>(ly::IDC_PAPER_NAME));
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Please enter the name.");
  form.Set(L"dformname", std::wstring(L"G"));
  // The width 0.00001 is greater than zero and is still refused; 0.00002 passes. The limit is a
  // small tolerance, not zero itself.
  EXPECT_EQ(form.Validate(), static_cast<uint32_t>(ly::IDC_PAPER_WIDTH));
  EXPECT_EQ(ui.shownMessages.back().text, L"Please enter a number greater than zero.");
  form.Set(L"dfdpaperwidth", 0.00002);
  EXPECT_EQ(form.Validate(), 0u);
}

TEST(DatumLineForm, DigitsAdjustmentsTheLabelAndAnUnchangedOk) {
  dw::test::CEnglishScope english;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawFormdat format;
  format.SetDlfig(2);
  format.SetDlvgap(10.0);
  format.SetDllgap(5.0);
  format.SetDlrgap(5.0);
  ly::CFormatOptionRecord record(format);
  ly::COptionForm form = ly::DatumLineForm();
  form.Read(record);
  // With true as the second argument, Write returns false when the form holds nothing that differs
  // from the format.
  EXPECT_FALSE(form.Write(record, true));
  EXPECT_EQ(form.Caption(ly::IDC_DL_RGAP_LABEL), L"Distance right edge of the paper (mm)");
  // Setting the field is enough to change the label; no further call is needed between the two
  // captions.
  form.Set(L"dllengauto", 1);
  EXPECT_EQ(form.Caption(ly::IDC_DL_RGAP_LABEL), L"Distance right edge of the manhole (mm)");
  // Ten digits are refused and nine accepted, so 9 is the upper end of the range.
  form.Set(L"dlfig", 10);
  EXPECT_EQ(form.Validate(), static_cast<uint32_t>(ly::IDC_DL_DIGITS));
  form.Set(L"dlfig", 9);
  // The adjustment has no check, so a negative value passes together with the two gaps at their
  // limits, 1000 and 0, which are both still allowed.
  form.Set(L"dlyplus", -5.0);
  form.Set(L"dlvgap", 1000.0);
  form.Set(L"dllgap", 0.0);
  EXPECT_EQ(form.Validate(), 0u);
  form.Set(L"dllgap", -0.1);
  EXPECT_EQ(form.Validate(), static_cast<uint32_t>(ly::IDC_DL_LGAP));
  // The left gap is made valid again first, so that the vertical gap is the only fault left.
  form.Set(L"dllgap", 5.0);
  form.Set(L"dlvgap", 1000.1);
  EXPECT_EQ(form.Validate(), static_cast<uint32_t>(ly::IDC_DL_VGAP));
  form.Set(L"dlvgap", 10.0);
  ASSERT_TRUE(form.Write(record, false));
  EXPECT_EQ(format.GetDlfig(), 9);
  EXPECT_EQ(format.GetDlyplus(), -5.0);
  EXPECT_TRUE(format.GetDllengauto());
}

}  // namespace

namespace {

TEST(ElevationForm, TheControlsFollowTheDrawSwitchAndTheRowChecks) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawFormdat format;
  format.SetLvlmkdraw(false);
  format.SetLvlmkhi(1000.0);
  ly::CFormatOptionRecord record(format);
  ly::COptionForm form = ly::ElevationForm();
  // A key the format does not know could not be read or stored, so each field's key is checked.
  for (const ly::OptionField& field : form.fields) EXPECT_TRUE(ly::IsFormatOptionKey(field.key)) << field.key;
  form.Read(record);
  // With drawing off, the fixed switch and the height are disabled, but the middle field and the
  // pipe gap do not depend on that switch.
  EXPECT_FALSE(form.IsEnabled(ly::IDC_LVL_FIXED));
  EXPECT_FALSE(form.IsEnabled(ly::IDC_LVL_HEIGHT));
  EXPECT_TRUE(form.IsEnabled(ly::IDC_LVL_MID));
  EXPECT_TRUE(form.IsEnabled(ly::IDC_LVL_PIPE_DL_GAP));
  // Each field needs drawing on plus its own switch: "lvlmkhifix" opens the height and
  // "lvlmkgap1draw" the left field, while the right one stays disabled.
  form.Set(L"lvlmkdraw", 1);
  form.Set(L"lvlmkhifix", 1);
  form.Set(L"lvlmkgap1draw", 1);
  EXPECT_TRUE(form.IsEnabled(ly::IDC_LVL_HEIGHT));
  EXPECT_TRUE(form.IsEnabled(ly::IDC_LVL_LEFT));
  EXPECT_FALSE(form.IsEnabled(ly::IDC_LVL_RIGHT));
  // "Height" 1000 is accepted; the DL gap stops at 100.
  EXPECT_EQ(form.Validate(), 0u);
  form.Set(L"pipedlgap", 100.5);
  EXPECT_EQ(form.Validate(), static_cast<uint32_t>(ly::IDC_LVL_PIPE_DL_GAP));
  // Brings the gap back into its range before the write.
  form.Set(L"pipedlgap", 0.0);
  form.Set(L"lvlmkstep", 1);
  ASSERT_TRUE(form.Write(record, false));
  EXPECT_EQ(format.GetLvlmkstep(), 1);
  // After the first write the form and the format agree, so the same form now reports no change.
  EXPECT_FALSE(form.Write(record, true));
}

}  // namespace

namespace {

TEST(RouteTableForm, TheFrameChecksOnlyWhileTheFrameIsDrawn) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawFormdat format;
  format.SetRtablefrm(false);
  format.SetRtablecol(3);
  format.SetRtablerow(4);
  format.SetRtablernum(false);
  ly::CFormatOptionRecord record(format);
  ly::COptionForm form = ly::RouteTableForm();
  form.Read(record);
  // The first count field shows "rtablecol".
  EXPECT_EQ(form.Control(ly::IDC_RTABLE_COLS)->value, L"rtablecol");
  EXPECT_EQ(form.Int(L"rtablecol"), 3);
  EXPECT_FALSE(form.IsEnabled(ly::IDC_RTABLE_COLS));
  EXPECT_FALSE(form.IsEnabled(ly::IDC_RTABLE_DETAIL));
  // Without the frame 21 frames and a height of 0 are stored as typed.
  form.Set(L"rtablecol", 21);
  form.Set(L"rtablehi", 0.0);
  EXPECT_EQ(form.Validate(), 0u);
  ASSERT_TRUE(form.Write(record, false));
  EXPECT_EQ(format.GetRtablecol(), 21);
  EXPECT_EQ(format.GetRtablehi(), 0.0);
  // With it, both are refused.
  form.Set(L"rtablefrm", 1);
  EXPECT_TRUE(form.IsEnabled(ly::IDC_RTABLE_COLS));
  EXPECT_EQ(form.Validate(), static_cast<uint32_t>(ly::IDC_RTABLE_COLS));
  // Twenty columns pass where 21 were refused, and the check moves on to the height, which is
  // still 0. The columns are therefore checked before the height.
  form.Set(L"rtablecol", 20);
  form.Set(L"rtablewid", 5.0);
  EXPECT_EQ(form.Validate(), static_cast<uint32_t>(ly::IDC_RTABLE_HEIGHT));
  form.Set(L"rtablehi", 0.5);
  EXPECT_EQ(form.Validate(), 0u);
  // The detail control was disabled at the start with both switches off; here the frame and
  // "rtablernum" are both on.
  form.Set(L"rtablernum", 1);
  EXPECT_TRUE(form.IsEnabled(ly::IDC_RTABLE_DETAIL));
}

}  // namespace

namespace {

// The format name and the datum line's prefix and suffix: 255 characters are taken, 256 are
// refused with the message naming the limit and the focus on the field, and nothing is written.
TEST(FormatSetupTexts, TwoHundredFiftyFiveCharactersAreTakenAndOneMoreIsRefused) {
  dw::test::CEnglishScope english;
  // Each case holds a function that builds its form, so it starts from a new form and not from one
  // an earlier case has edited.
  const struct {
    ly::COptionForm (*form)();
    const wchar_t* key;
    uint32_t control;
  } cases[] = {{ly::PaperForm, L"dformname", ly::IDC_PAPER_NAME},
               {ly::DatumLineForm, L"dlfadd", ly::IDC_DL_PREFIX},
               {ly::DatumLineForm, L"dlradd", ly::IDC_DL_SUFFIX}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.key, c.key + std::wcslen(c.key)));
    // A new interface for each case starts the message count at zero.
    dw::CScriptedUserInterface ui;
    dw::CUserInterfaceScope scope(ui);
    CHxDrawFormdat format = PaperFormat();
    format.SetDlfig(2);
    ly::CFormatOptionRecord record(format);
    ly::COptionForm form = c.form();
    form.Read(record);
    const ly::OptionControl* control = form.Control(c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->maxChars, 255u);
    // A Japanese text counts characters, not bytes.
    form.Set(c.key, std::wstring(256, L'路'));
    EXPECT_EQ(form.Validate(), c.control);
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    EXPECT_EQ(ui.shownMessages[0].text, L"Enter no more than 255 characters.");
    // In UTF-8 this text takes 765 bytes, three for each character, so a limit counted in bytes
    // would refuse it.
    form.Set(c.key, std::wstring(255, L'路'));
    EXPECT_EQ(form.Validate(), 0u);
    EXPECT_EQ(ui.shownMessages.size(), 1u);
    ASSERT_TRUE(form.Write(record, false));
    // A second record and form read the text back, so the comparison sees what was stored and not
    // what the first form still holds.
    ly::CFormatOptionRecord written(format);
    ly::COptionForm again = c.form();
    again.Read(written);
    EXPECT_EQ(again.Text(c.key), std::wstring(255, L'路'));
  }
}

}  // namespace
