// The input checks of the box culvert, open channel and U-shaped gutter: each item in its order,
// with its message and its limits, one attribute changed at a time from a valid section.
#include <gtest/gtest.h>

#include <string>

#include "test_support/language_scope.h"
#include "xsect_test_support.h"

namespace {

using namespace xsect_test;

// Takes a valid box, channel or gutter, overwrites at most one attribute, and compares the verdict
// and the exact English message with a table. Each row gets a section built for it alone, so no
// change carries over to the next. Rows come in pairs around many limits, which shows on which
// side the limit itself falls.
enum BoxShape { kCbox, kObox, kUbox };

// Whether the section passes, with the message, after `key` (null: none) is set to `value` on a
// valid section of the shape.
bool IsLegalWith(BoxShape shape, const wchar_t* key, double value, std::wstring& text) {
  // Generic because the three section types are distinct but all offer shape and cale. The write
  // comes after construction, so it replaces the valid value, and before the check that reads it.
  auto check = [&](auto& section) {
    if (key) section.shape.WriteSubAttributeDouble(key, value, 13);
    return section.cale.IsLegalInputData(text);
  };
  switch (shape) {
    case kCbox: {
      // The limits in the table follow from these sizes: half the width is 1 and half the height
      // 0.75, so haunches may reach 0.75.
      CboxSection box({{L"cbbnv", 0.013}, {L"cbsnv", 0.015}, {L"cbtnv", 0.016}, {L"cbwidth", 2.0}, {L"cbheight", 1.5}});
      return check(box);
    }
    case kObox: {
      // The arch radius is measured against half the bottom width, 0.5; half the top width would
      // be 0.6 and refuse the legal 0.5. Straight haunches stop at min(0.5, 0.25) = 0.25.
      OboxSection channel(
          {{L"obbnv", 0.013}, {L"obsnv", 0.015}, {L"obbwidth", 1.0}, {L"obtwidth", 1.2}, {L"obheight", 0.5}});
      return check(channel);
    }
    case kUbox: {
      // Half the bottom width, 0.15, is less than the height 0.3, so it limits the fillet radius.
      UboxSection gutter(
          {{L"ubbnv", 0.013}, {L"ubsnv", 0.015}, {L"ubbwidth", 0.3}, {L"ubtwidth", 0.4}, {L"ubheight", 0.3}});
      return check(gutter);
    }
  }
  // Reached only with a value outside the enumerators, since each case returns.
  return false;
}

TEST(XsectInputCheck, OrderMessagesAndLimitsOfEachShape) {
  // The expected texts are English, so the scope object has to live until the loop is done.
  dw::test::CEnglishScope english;
  struct Case {
    BoxShape shape;
    const wchar_t* key;
    double value;
    const wchar_t* text;  // null: legal
  };
  // The limits are inclusive: a bottom arch radius of 1.0 on a box of width 2 is a half circle and
  // passes, and a top haunch of 0.75 passes while 0.76 does not. Zero is legal for arches,
  // haunches and fillets, which the valid sections leave unset, but not for roughness, widths or
  // height.
  const Case cases[] = {
      {kCbox, nullptr, 0.0, nullptr},
      {kCbox, L"cbbnv", 0.0, L"Enter a value greater than zero for Bottom roughness coefficients."},
      {kCbox, L"cbsnv", 0.0, L"Enter a value greater than zero for Side roughness coefficients."},
      {kCbox, L"cbtnv", 0.0, L"Enter a value greater than zero for Top roughness coefficients."},
      {kCbox, L"cbwidth", 0.0, L"Enter a value greater than zero for Width."},
      {kCbox, L"cbheight", -1.0, L"Enter a value greater than zero for Height."},
      {kCbox, L"cbbrad", -0.1, L"Enter a value greater than or equal to zero for Bottom R."},
      {kCbox, L"cbbrad", 0.5, L"The value of Bottom R is out of range."},  // can't span the width 2
      {kCbox, L"cbbrad", 1.0, nullptr},
      {kCbox, L"cbtrad", 0.9, L"The value of Top R is out of range."},
      {kCbox, L"cbtrad", 3.0, nullptr},
      {kCbox, L"cbthunch", -0.1, L"Enter a value greater than or equal to zero for Top haunch."},
      {kCbox, L"cbthunch", 0.76, L"The value of Top haunch is out of range."},  // min(W/2, H/2) = 0.75
      {kCbox, L"cbthunch", 0.75, nullptr},
      {kCbox, L"cbbhunch", 0.8, L"The value of Bottom haunch is out of range."},
      {kCbox, L"cbthunchr", 0.8, L"The value of Top haunch R is out of range."},
      {kCbox, L"cbbhunchr", -1.0, L"Enter a value greater than or equal to zero for Bottom haunch R."},
      {kCbox, L"cbbhunchr", 0.8, L"The value of Bottom haunch R is out of range."},
      {kObox, nullptr, 0.0, nullptr},
      {kObox, L"obbnv", 0.0, L"Enter a value greater than zero for Bottom roughness coefficients."},
      {kObox, L"obsnv", 0.0, L"Enter a value greater than zero for Side roughness coefficients."},
      {kObox, L"obtwidth", 0.0, L"Enter a value greater than zero for Top width."},
      {kObox, L"obbwidth", 0.0, L"Enter a value greater than zero for Bottom width."},
      {kObox, L"obheight", 0.0, L"Enter a value greater than zero for Height."},
      {kObox, L"obbrad", -0.1, L"Enter a value greater than or equal to zero for Bottom R."},
      {kObox, L"obbrad", 0.4, L"The value of Bottom R is out of range."},
      {kObox, L"obbrad", 0.5, nullptr},
      {kObox, L"obbhunch", -0.1, L"Enter a value greater than or equal to zero for Bottom haunch."},
      {kObox, L"obbhunch", 0.3, L"The value of Bottom haunch is out of range."},  // min(0.5, 0.25)
      {kObox, L"obbhunchr", -0.1, L"Enter a value greater than or equal to zero for Bottom haunch R."},
      {kObox, L"obbhunchr", 0.45, nullptr},  // round fillets may reach the full height 0.5
      {kObox, L"obbhunchr", 0.55, L"The value of Bottom haunch R is out of range."},
      {kUbox, nullptr, 0.0, nullptr},
      {kUbox, L"ubbnv", 0.0, L"Enter a value greater than zero for Bottom roughness coefficients."},
      {kUbox, L"ubsnv", 0.0, L"Enter a value greater than zero for Side roughness coefficients."},
      {kUbox, L"ubtwidth", 0.0, L"Enter a value greater than zero for Top width."},
      {kUbox, L"ubbwidth", 0.0, L"Enter a value greater than zero for Bottom width."},
      {kUbox, L"ubheight", 0.0, L"Enter a value greater than zero for Height."},
      {kUbox, L"ubbhunchr", -0.01, L"Enter a value greater than or equal to zero for Bottom haunch R."},
      {kUbox, L"ubbhunchr", 0.16, L"The value of Bottom haunch R is out of range."},  // min(Bb/2, H)
      {kUbox, L"ubbhunchr", 0.15, nullptr},
  };
  for (const Case& c : cases) {
    // Fresh for each row, so a message from the row before cannot satisfy or spoil this one.
    std::wstring text;
    // Stands in for the null key of the unchanged sections, so that a failure report has a label
    // to print.
    const wchar_t* what = c.key ? c.key : L"-";
    EXPECT_EQ(c.text == nullptr, IsLegalWith(c.shape, c.key, c.value, text)) << what << " " << c.value;
    // A legal section must also leave the text empty; a verdict of true with a message would fail
    // here.
    EXPECT_EQ(c.text ? c.text : L"", text) << what << " " << c.value;
  }
}

}  // namespace
