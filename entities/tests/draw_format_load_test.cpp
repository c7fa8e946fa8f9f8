// Opening a drawing-format file into the format object, the version it derives and the
// up-conversion of an older format's values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "entities/format/hx_draw_formdat.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Joins the name to the test-data folder and returns it as wide text, the form in which Load takes
// its path.
std::wstring Fixture(const char* name) { return dw::TextFromPath(fs::path(DW_TEST_DATA) / name); }

dw::CAttributeMap LoadMapOf(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  dw::CAttributeMap map;
  for (const auto& [key, value] : pairs) map.SetAt(key, value);
  return map;
}

// Both encodings of the old-layout fixture: no "lvlmemotxbase", no "rtablerfracex", no
// "drawcodezeromhole"; "settingcodezeromholebeltline" 0 and "drawcodezeromholebeltline" 1.
TEST(DrawFormatLoad, OldFormatFileIsConvertedOnLoad) {
  // Both files hold the same format, so one set of expectations serves both and a difference can
  // only come from decoding.
  for (const char* name : {"format_old.v16.xml", "format_old.v13.xml"}) {
    CDrawformdat record(40);
    CHxDrawFormdat format(&record);
    // The text starts non-empty so that the check below proves a successful Load clears it.
    std::wstring error = L"stale";
    ASSERT_TRUE(format.Load(Fixture(name), error)) << name;
    EXPECT_EQ(L"", error);
    EXPECT_EQ(L"縦断図 A1（旧形式）", format.GetDformname()) << name;
    // The version tells which keys the file had. Conversion fills in the newer values but does not
    // raise it, so a file without "lvlmemotxbase" still reports version 1 afterwards.
    EXPECT_EQ(CHxDrawFormdat::VERSION_1, format.GetVersion());
    EXPECT_EQ(1, format.GetLvlmemotxbase());
    EXPECT_DOUBLE_EQ(12.5, format.GetIleadmargl());
    EXPECT_DOUBLE_EQ(12.5, format.GetIleadmarla());
    EXPECT_EQ(3, format.GetRtablerfracex());
    EXPECT_EQ(1, format.GetMleadrfracex());
    EXPECT_EQ(2, format.GetLdrLowerData().GetLdrTextData().GetLleadrfracex());
    // With the setting at 0 the switch follows the band line, which is 1 in the file, so it ends
    // up true. StepsByTargetAndFlags covers the other combinations.
    EXPECT_TRUE(format.GetDrawcodezeromhole());
    // Id and bound record are the object's, not the file's.
    EXPECT_EQ(40, format.id());
    EXPECT_EQ(&record, format.object());
    // Load fills the wrapper only. The bound record stays empty because nothing is flushed to it.
    EXPECT_TRUE(record.GetSubAttribute().empty());
  }
}

// Three ways to fail: XML cut off inside a tag, well-formed XML without a drawformdat element, and
// a path with no file. Load must return false each time without leaving half-read values behind.
TEST(DrawFormatLoad, FailureLeavesTheObjectAndReportsWhy) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path broken = dir / "broken.xml";
  dw::test::WriteWholeFile(broken, "<?xml version = \"1.0\"?>\n<pipedata>\n\t<drawformdat id = \"1\">\n\t\t<dformname");
  const fs::path noFormat = dir / "pens.xml";
  dw::test::WriteWholeFile(noFormat,
                           "<?xml version = \"1.0\"?>\n<pipedata>\n\t<drawpendat id = \"1\">\n\t</drawpendat>\n</pipedata>\n");

  // The name, margin and order are set first, so a Load that reset the object before failing would
  // show up.
  CHxDrawFormdat format;
  format.SetDformname(L"kept");
  format.SetIleadmargl(7.0);
  format.SetOrder(4);
  std::vector<CKeyValue> before;
  format.GetSubAttrib(before);
  const CHxDrawFormdat copy(format);

  for (const fs::path& path : {broken, noFormat, dir / "missing.xml"}) {
    std::wstring error;
    EXPECT_FALSE(format.Load(dw::TextFromPath(path), error)) << path;
    EXPECT_TRUE(format == copy) << path;
    EXPECT_EQ(CHxDrawFormdat::VERSION_CURRENT, format.GetVersion());
    // For the file that merely lacks a format only the return value is checked; whether a message
    // comes with it is left open.
    if (path != noFormat) {
      EXPECT_FALSE(error.empty()) << path;
    }
  }
  // Comparing the written texts as well catches a changed value without relying on the equality
  // operator.
  std::vector<CKeyValue> after;
  format.GetSubAttrib(after);
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].GetValueRef(), after[i].GetValueRef());
  EXPECT_FALSE(format.Load(dw::TextFromPath(broken)));
}

// The version is worked out from which keys exist, not from their values. An empty map gives 0;
// the two early keys without "lvlmemotxbase" give 1; adding that key and the margins but leaving
// out "rtablerfracex" gives 2.
TEST(DrawFormatLoad, VersionByKeysPresent) {
  struct Case {
    dw::CAttributeMap map;
    CHxDrawFormdat::OBJECT_VERSION version;
  } cases[] = {
      {LoadMapOf({}), CHxDrawFormdat::VERSION_0},
      {LoadMapOf({{L"openpipetop", L"0"}, {L"lvlmkgap1draw", L"1"}}), CHxDrawFormdat::VERSION_1},
      {LoadMapOf({{L"openpipetop", L"0"}, {L"lvlmkgap1draw", L"1"}, {L"lvlmemotxbase", L"1"}, {L"ileadmargl", L"0"},
              {L"ileadmarla", L"0"}, {L"mleadrfracex", L"0"}, {L"lleadrfracex", L"0"}}),
       CHxDrawFormdat::VERSION_2},
  };
  for (const Case& c : cases) {
    CHxDrawFormdat format;
    format.Initialize(c.map);
    EXPECT_EQ(c.version, format.GetVersion());
  }
  // A format built by the constructor reports the current version, but its own written keys read
  // back as version 6.
  CHxDrawFormdat written;
  std::vector<CKeyValue> pairs;
  written.GetSubAttrib(pairs);
  dw::CAttributeMap map;
  for (const CKeyValue& kv : pairs) map.SetAt(kv.GetKeyRef(), kv.GetValueRef());
  CHxDrawFormdat reread;
  reread.Initialize(map);
  EXPECT_EQ(CHxDrawFormdat::VERSION_6, reread.GetVersion());
  // All five markers present: nothing to convert, nothing flushed.
  CDrawformdat record(1);
  CHxDrawFormdat bound(&record);
  EXPECT_FALSE(bound.UpConversion(CHxDrawFormdat::VERSION_CURRENT, map, true));
  EXPECT_TRUE(record.GetSubAttribute().empty());
}

// A step runs only when the target version reaches it and its missing-key flag is set. Both flags
// are on here, so the target alone decides: 0 does nothing, 1 clears openpipetop, and 2 also
// carries the old margin 2.5 into ileadmargl.
TEST(DrawFormatUpConversion, StepsByTargetAndFlags) {
  CHxDrawFormdat format;
  format.SetOpenpipetop(true);
  format.SetIleadmar(2.5);
  stCONVERTINFO info;
  info.noOpenpipetop = info.noLvlmemotxbase = true;
  EXPECT_FALSE(format.UpConversion(CHxDrawFormdat::VERSION_0, info));
  EXPECT_TRUE(format.GetOpenpipetop());
  EXPECT_TRUE(format.UpConversion(CHxDrawFormdat::VERSION_1, info));
  EXPECT_FALSE(format.GetOpenpipetop());
  EXPECT_DOUBLE_EQ(0.0, format.GetIleadmargl());
  EXPECT_TRUE(format.UpConversion(CHxDrawFormdat::VERSION_2, info));
  EXPECT_DOUBLE_EQ(2.5, format.GetIleadmargl());

  // The zero-manhole switch follows the band line only while the setting is off, and only
  // when the format already knew the zero-manhole lines.
  struct Case {
    bool setting, beltLine, noLine, expected;
  } cases[] = {
      {false, true, false, true}, {false, false, false, false}, {true, false, false, true}, {false, false, true, true},
  };
  // The switch starts true, so a false result must come from the step. That happens only in the
  // second row, where the setting is off, the band line is off and the line keys were known.
  for (const Case& c : cases) {
    CHxDrawFormdat f;
    f.SetDrawcodezeromhole(true);
    f.SetSettingcodezeromholebeltline(c.setting);
    f.SetDrawcodezeromholebeltline(c.beltLine);
    stCONVERTINFO zero;
    zero.noDrawcodezeromhole = true;
    zero.noDrawcodezeromholeline = c.noLine;
    EXPECT_TRUE(f.UpConversion(CHxDrawFormdat::VERSION_CURRENT, zero));
    EXPECT_EQ(c.expected, f.GetDrawcodezeromhole());
  }

  // The record overload converts the bound record's values and flushes them back.
  CDrawformdat record(3);
  record.WriteSubAttribute(L"ileadmar", L"4");
  record.WriteSubAttribute(L"openpipetop", L"1");
  CHxDrawFormdat bound(&record);
  // In this overload VERSION_0 does not hold the steps back as it does with the flags above: the
  // margin step still runs. The 4 in "ileadmar" comes back under "ileadmargl" with thirteen
  // decimals.
  EXPECT_TRUE(bound.UpConversion(CHxDrawFormdat::VERSION_0, true));
  EXPECT_EQ(L"4.0000000000000", record.GetSubAttribute(L"ileadmargl"));
  EXPECT_EQ(L"1", record.GetSubAttribute(L"lvlmemotxbase"));
  CHxDrawFormdat unbound;
  // Without a bound record there are no keys to examine and nowhere to flush, so the call reports
  // no conversion.
  EXPECT_FALSE(unbound.UpConversion(CHxDrawFormdat::VERSION_CURRENT, true));
}

}  // namespace
