// The conversion of drawing-format records written by older versions, the pen-type table, the
// default pen table and the format record's attribute filter.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"

namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Writes the attributes one by one in the order given. The tests that compare a whole Dump rely on
// that order, with attributes added by a conversion following at the end.
template <class Record>
Record Make(const Attributes& attributes) {
  Record record(1);
  for (const auto& [key, value] : attributes) record.WriteSubAttribute(key, value);
  return record;
}

// Sets just the listed flags; the tests with an empty list rely on the others being off. The
// format is passed as a plain pointer, so the caller must keep that record alive until
// VersionConvert has returned.
stCONVERTINFO Flags(std::initializer_list<int32_t> flags, const CPipeObject* format = nullptr) {
  stCONVERTINFO info;
  for (int32_t flag : flags) info.Flag(flag) = true;
  info.pDrawformdat = format;
  return info;
}

// The attributes of a record as one text, to compare a whole record at once.
std::wstring Dump(const CPipeObject& record) {
  std::wstring text;
  for (const auto& [name, value] : record.GetSubAttribute()) text += name + L"=" + value.str() + L";";
  return text;
}

// The record is converted in stages. Flags that do not concern it must leave it as it was, and
// flags 1, 4 and 8 then add the newer attributes, taking values from the old ones where these
// exist.
TEST(DrawFormatRecordConversion, FormatRecordGenerations) {
  CDrawformdat format = Make<CDrawformdat>({{L"ileadmar", L"2.5"}, {L"rtablerfrac", L"3"}});
  EXPECT_FALSE(format.VersionConvert(Flags({})));
  EXPECT_FALSE(format.VersionConvert(Flags({0, 2, 3, 5, 6, 7, 9, 12})));  // not the format's flags
  // A false result alone would not show that nothing was written, so the whole record is compared.
  EXPECT_EQ(L"ileadmar=2.5;rtablerfrac=3;", Dump(format));

  EXPECT_TRUE(format.VersionConvert(Flags({1, 4, 8})));
  EXPECT_EQ(L"0", format.GetSubAttribute(L"openpipetop"));
  EXPECT_EQ(L"1", format.GetSubAttribute(L"lvlmemotxbase"));
  // The one old margin, 2.5, feeds both new margins and is written out with 13 decimals. The
  // fraction below is copied as it stands, "3", and the two whose old attribute is absent become
  // 0.
  EXPECT_EQ(L"2.5000000000000", format.GetSubAttribute(L"ileadmargl"));
  EXPECT_EQ(L"2.5000000000000", format.GetSubAttribute(L"ileadmarla"));
  EXPECT_EQ(L"3", format.GetSubAttribute(L"rtablerfracex"));
  EXPECT_EQ(L"0", format.GetSubAttribute(L"mleadrfracex"));
  EXPECT_EQ(L"0", format.GetSubAttribute(L"lleadrfracex"));
  // None of flags 1, 4 and 8 brings in this switch; it takes flag 10 or 11, as the tests below
  // show.
  EXPECT_FALSE(format.IsSubAttribute(L"drawcodezeromhole"));

  // Flags 10 and 11: the zero-manhole switches with their defaults, and drawing them.
  CDrawformdat both;
  // A format without attributes gets 0 for drawcodezeromhole from flag 11 alone, as the next test
  // shows. Here, where settingcodezeromholebeltline ends up as 1, it gets 1.
  EXPECT_TRUE(both.VersionConvert(Flags({10, 11})));
  EXPECT_EQ(L"1", both.GetSubAttribute(L"drawcodezeromhole"));
  EXPECT_EQ(L"0", both.GetSubAttribute(L"drawsecinfoleaderbase"));
  EXPECT_EQ(L"1", both.GetSubAttribute(L"settingcodezeromholebeltline"));
  EXPECT_EQ(L"0", both.GetSubAttribute(L"drawcodezeromholebeltline"));
  EXPECT_EQ(L"1", both.GetSubAttribute(L"drawcodezeromholebeltedgeinteritemline"));
}

// The new switch is on when either of the two band-line switches is 1, and a missing one counts as
// off. So setting 1 with draw 0 gives 1, and only 0 with 0, or neither present, gives 0.
TEST(DrawFormatRecordConversion, ZeroManholeSwitchFromTheBandLine) {
  struct Case {
    Attributes attributes;
    const wchar_t* expected;
  } cases[] = {
      {{}, L"0"},
      {{{L"drawcodezeromholebeltline", L"1"}}, L"1"},
      {{{L"settingcodezeromholebeltline", L"0"}, {L"drawcodezeromholebeltline", L"1"}}, L"1"},
      {{{L"settingcodezeromholebeltline", L"1"}, {L"drawcodezeromholebeltline", L"0"}}, L"1"},
      {{{L"settingcodezeromholebeltline", L"0"}, {L"drawcodezeromholebeltline", L"0"}}, L"0"},
  };
  for (const Case& c : cases) {
    CDrawformdat format = Make<CDrawformdat>(c.attributes);
    EXPECT_TRUE(format.VersionConvert(Flags({11})));
    EXPECT_EQ(c.expected, format.GetSubAttribute(L"drawcodezeromhole")) << Dump(format);
  }
}

// The line gap is derived from the character size, here half a unit more: 3 gives 3.5. Only flag 1
// does this; the flags tried first must not even create the attribute.
TEST(DrawFormatRecordConversion, FontLineSpacing) {
  CDrawfontdat font = Make<CDrawfontdat>({{L"dftsize", L"3"}});
  EXPECT_FALSE(font.VersionConvert(Flags({0, 4, 10, 11})));
  EXPECT_FALSE(font.IsSubAttribute(L"dftlgap"));
  EXPECT_TRUE(font.VersionConvert(Flags({1})));
  EXPECT_EQ(L"3.5000000000000", font.GetSubAttribute(L"dftlgap"));
}

// The default pen table is static and so shared by all tests in the process. The fixture fills it
// with known values before each test and clears it afterwards.
class DefaultPenTable : public ::testing::Test {
 protected:
  // Each entry's colour is its own index, so a converted colour tells which entry was read.
  void SetUp() override {
    for (int32_t i = 0; i < CDrawpendat::GetDefaultTableNum(); ++i) {
      CDrawpendat::SetDefaultColor(i, static_cast<uint32_t>(i));
      CDrawpendat::SetDefaultWidth(i, 0);
    }
  }
  // Without this the filled table would leak into later tests; TableNamesAndDefaults expects
  // colour 0 in entry 0.
  void TearDown() override {
    for (int32_t i = 0; i < CDrawpendat::GetDefaultTableNum(); ++i) {
      CDrawpendat::SetDefaultColor(i, 0);
      CDrawpendat::SetDefaultWidth(i, 0);
    }
  }
};

// Pen number n reads entry n - 1, and colour and width are each stored one higher. Pen 3 reads
// entry 2 with colour 2 and width 0, which gives 3 and 1. Pen 0 or a missing number gives 1 and 1.
// Numbers outside the table of eight, such as 9 and -1, keep the 5 and 6 the record came with.
TEST_F(DefaultPenTable, PenColourFromTheOldPenNumber) {
  struct Case {
    const wchar_t* pen;  // null: no "dpdpen"
    const wchar_t* colour;
    const wchar_t* width;
  } cases[] = {
      {L"3", L"3", L"1"},   // entry 2: colour 2, width 0
      {L"8", L"8", L"1"},   // entry 7
      {L"0", L"1", L"1"},   // no pen
      {nullptr, L"1", L"1"},
      {L"9", L"5", L"6"},   // no entry: kept
      {L"-1", L"5", L"6"},
  };
  for (const Case& c : cases) {
    CDrawpendat pen = Make<CDrawpendat>({{L"dpdtype", L"44"}, {L"dplcolor", L"5"}, {L"dplwidth", L"6"}});
    // Written only when the case has a number, so an absent attribute is tested apart from a
    // stored 0.
    if (c.pen) pen.WriteSubAttribute(L"dpdpen", c.pen);
    EXPECT_TRUE(pen.VersionConvert(Flags({1})));
    EXPECT_EQ(c.colour, pen.GetSubAttribute(L"dplcolor")) << (c.pen ? c.pen : L"-");
    EXPECT_EQ(c.width, pen.GetSubAttribute(L"dplwidth")) << (c.pen ? c.pen : L"-");
    // The order is taken from dpdtype in every case, even when the pen number has no entry.
    EXPECT_EQ(L"44", pen.GetSubAttribute(L"order"));
  }
  // All widths were 0 so far, so a fixed result of 1 would have passed. With 4 in entry 2, pen 3
  // must give 4 + 1 = 5.
  CDrawpendat::SetDefaultWidth(2, 4);
  CDrawpendat pen = Make<CDrawpendat>({{L"dpdpen", L"3"}});
  pen.VersionConvert(Flags({1}));
  EXPECT_EQ(L"5", pen.GetSubAttribute(L"dplwidth"));
}

// Each of flags 3 to 6 is tried alone and has the same effect: the order is overwritten with the
// pen type, 7 becoming 50.
TEST_F(DefaultPenTable, PenOrderFromTheType) {
  for (int32_t flag : {3, 4, 5, 6}) {
    CDrawpendat pen = Make<CDrawpendat>({{L"dpdtype", L"50"}, {L"dpdpen", L"3"}, {L"order", L"7"}});
    EXPECT_TRUE(pen.VersionConvert(Flags({flag}))) << flag;
    // The full text also shows that no colour or width was added. Only flag 1 in the test above
    // derives those from dpdpen.
    EXPECT_EQ(L"dpdtype=50;dpdpen=3;order=50;", Dump(pen)) << flag;
  }
  CDrawpendat pen = Make<CDrawpendat>({{L"dpdtype", L"50"}, {L"order", L"7"}});
  EXPECT_FALSE(pen.VersionConvert(Flags({0, 2, 8, 10, 11})));
  EXPECT_EQ(L"7", pen.GetSubAttribute(L"order"));
}

TEST(DrawPenTypes, TableNamesAndDefaults) {
  // Must stand before the name lookups, since the names expected below are the English ones.
  dw::test::CEnglishScope english;
  // Stops the test when the row count differs, because the checks below address rows 0 to 92
  // directly.
  ASSERT_EQ(93, CDrawpendat::GetPentypeNum());
  EXPECT_EQ(1, CDrawpendat::GetPentype(0));
  EXPECT_EQ(71, CDrawpendat::GetPentype(7));
  EXPECT_EQ(200, CDrawpendat::GetPentype(92));
  // Row 93 is the first past the end. A row outside the table on either side gives type 0, which
  // no row in the table has.
  EXPECT_EQ(0, CDrawpendat::GetPentype(93));
  EXPECT_EQ(0, CDrawpendat::GetPentype(-1));
  // Every type 1 to 92 once, and 200.
  std::vector<int32_t> seen(201, 0);
  // The type itself is the index, so the counters need 201 places to have one for type 200.
  for (int32_t row = 0; row < CDrawpendat::GetPentypeNum(); ++row) ++seen[CDrawpendat::GetPentype(row)];
  for (int32_t type = 1; type <= 92; ++type) EXPECT_EQ(1, seen[type]) << type;
  // 92 types once each and type 200 once make up all 93 rows, so no row is left for another type.
  EXPECT_EQ(1, seen[200]);
  EXPECT_EQ(37, CDrawpendat::GetPentypeOrder(37));

  EXPECT_EQ(L"", CDrawpendat::GetPentypeString(0));
  EXPECT_EQ(L"", CDrawpendat::GetPentypeString(93));
  EXPECT_EQ(L"", CDrawpendat::GetPentypeString(100));
  // The lookup takes a pen type and not a row number: 200 has a name although the table has only
  // 93 rows.
  EXPECT_EQ(L"Elevation horizon line", CDrawpendat::GetPentypeString(200));
  EXPECT_EQ(L"Pipe(Not covered by design)", CDrawpendat::GetPentypeString(37));
  EXPECT_EQ(L"Flow direction arrow", CDrawpendat::GetPentypeString(36));

  EXPECT_EQ(8, CDrawpendat::GetDefaultTableNum());
  CDrawpendat::SetDefaultColor(8, 5);  // outside the table: nothing
  // Index 8 is one past the last of the eight entries, so the 5 written there must not be
  // readable, and entry 0 must not have taken it either.
  EXPECT_EQ(0u, CDrawpendat::GetDefaultColor(8));
  EXPECT_EQ(0u, CDrawpendat::GetDefaultColor(0));
}

// A pair can be drawn once its pen number is not 0; the type alone, here 44, is not enough.
TEST(DrawPenTypes, PenNumberPenTypePair) {
  CPenNumberPenType pair(0, 44);
  EXPECT_FALSE(pair.IsDrawable());
  pair.SetNo(3);
  EXPECT_TRUE(pair.IsDrawable());
  CPenNumberPenType other;
  other = pair;
  EXPECT_EQ(3, other.GetNo());
  EXPECT_EQ(44, other.GetType());
  // The object is made from its class name and handed over as a raw pointer, so the unique_ptr
  // takes charge of deleting it.
  std::unique_ptr<dw::CObject> created(dw::CRuntimeClass::CreateObject("CPenNumberPenType"));
  ASSERT_NE(nullptr, created);
  // Only a view of the object that created still owns. The cast also proves that the name led to
  // the right class; number and type both start at 0.
  const auto* made = dynamic_cast<CPenNumberPenType*>(created.get());
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(0, made->GetNo());
  EXPECT_EQ(0, made->GetType());
}

TEST(DrawFormatRecord, LeaderTextsAreKeptEvenWhenEmpty) {
  const CDrawformdat format;
  // These six keys are accepted with an empty text as well as with a filled one.
  for (const wchar_t* key : {L"llslanttx1", L"llslanttx2", L"llinvtx1", L"llinvtx2", L"llsectx1", L"llsectx2"}) {
    EXPECT_TRUE(format.ValidateSubAttribute(key, L"")) << key;
    EXPECT_TRUE(format.ValidateSubAttribute(key, L"x")) << key;
  }
  // Other keys are accepted only with a text. The match is exact, so LLINVTX1 in capitals and the
  // unlisted llinvtx3 get no exception.
  for (const wchar_t* key : {L"LLINVTX1", L"llinvtx3", L"dformname", L""}) {
    EXPECT_FALSE(format.ValidateSubAttribute(key, L"")) << key;
    EXPECT_TRUE(format.ValidateSubAttribute(key, L"x")) << key;
  }
  // The exception belongs to the format record: a band refuses the same key when its value is
  // empty.
  EXPECT_FALSE(CDrawbeltdat().ValidateSubAttribute(L"llinvtx1", L""));
}

// ---- bands ----

CDrawformdat OldFormat() {
  // The texts m, X, G and % and the fraction 2 let a test tell where a converted value came from.
  // bdoldglfig is left out, and the type 11 case of the band's UnitTexts depends on that.
  return Make<CDrawformdat>({{L"bdmhlengglon", L"1"}, {L"bdmhlengspanon", L"1"}, {L"bdmhlennomh", L"1"},
                             {L"bdmhlengtxfig", L"m"}, {L"bdstepfig", L"m"}, {L"bdsteptx2", L"X"},
                             {L"bdstepmmhon", L"1"}, {L"bdnewglfig", L"G"}, {L"bdnewglglon", L"1"},
                             {L"bdcoverobox", L"1"}, {L"bdslantfig", L"%"}, {L"bdrnmrfrac", L"2"}});
}

// Bands and section items take values from the format record, so with a null pointer or a record
// of another class the conversion returns false and writes nothing. The types and flags used here
// do convert when the format is right, as later tests show for type 29 with flag 0 and item type
// 12 with flag 1.
TEST(DrawBandRecordConversion, NeedsTheFormatRecord) {
  const CDrawpendat notAFormat;
  // The casts give both elements one type, without which the braced list could not be deduced.
  for (const CPipeObject* format : {static_cast<const CPipeObject*>(nullptr), static_cast<const CPipeObject*>(&notAFormat)}) {
    CDrawbeltdat band = Make<CDrawbeltdat>({{L"dbdtype", L"29"}});
    EXPECT_FALSE(band.VersionConvert(Flags({0, 1, 10, 11}, format)));
    EXPECT_EQ(L"dbdtype=29;", Dump(band));
    CDrawsecinfodat item = Make<CDrawsecinfodat>({{L"dsidtype", L"12"}});
    EXPECT_FALSE(item.VersionConvert(Flags({0, 1, 2}, format)));
    EXPECT_EQ(L"dsidtype=12;", Dump(item));
  }
}

TEST(DrawBandRecordConversion, NoFlagConvertsNothing) {
  const CDrawformdat format = OldFormat();
  // The range runs from a negative type to 50, so unusual type numbers are covered as well. A size
  // of 1 means that only dbdtype is there.
  for (int32_t type = -1; type <= 50; ++type) {
    CDrawbeltdat band = Make<CDrawbeltdat>({{L"dbdtype", std::to_wstring(type)}});
    EXPECT_FALSE(band.VersionConvert(Flags({}, &format))) << type;
    EXPECT_EQ(1u, band.GetSubAttribute().size()) << type;
  }
}

// Flag 0 adds three attributes to the bands shown here, whatever their type. The return value
// depends on the type, though, and is no proof that the record stayed the same.
TEST(DrawBandRecordConversion, CommonStepAndResultByType) {
  const CDrawformdat format = OldFormat();
  CDrawbeltdat noRoutine = Make<CDrawbeltdat>({{L"dbdtype", L"29"}});
  EXPECT_TRUE(noRoutine.VersionConvert(Flags({0}, &format)));
  EXPECT_EQ(L"dbdtype=29;dbdgcin=0;dbdkdin=0;dbdkdgrnum=;", Dump(noRoutine));
  // The station rule: the routine's result replaces the common step's.
  CDrawbeltdat station = Make<CDrawbeltdat>({{L"dbdtype", L"5"}});
  // Returns false although the three attributes were added, as the next line shows. A caller must
  // not read false as "nothing written" for this type.
  EXPECT_FALSE(station.VersionConvert(Flags({0}, &format)));
  EXPECT_EQ(L"dbdtype=5;dbdgcin=0;dbdkdin=0;dbdkdgrnum=;", Dump(station));
  EXPECT_TRUE(station.VersionConvert(Flags({11}, &format)));
  EXPECT_EQ(L"2", station.GetSubAttribute(L"dbddrawmode"));
}

// Flag 10 fills in only what is missing, so drawcodezeromhole 0 and dbddtfig1 3 keep their values.
// A second run finds everything present and returns false.
TEST(DrawBandRecordConversion, ZeroManholeDefaults) {
  const CDrawformdat format = OldFormat();
  CDrawbeltdat band = Make<CDrawbeltdat>({{L"dbdtype", L"10"}, {L"drawcodezeromhole", L"0"}, {L"dbddtfig1", L"3"}});
  EXPECT_TRUE(band.VersionConvert(Flags({10}, &format)));
  EXPECT_EQ(L"0", band.GetSubAttribute(L"drawcodezeromhole"));
  EXPECT_EQ(L"3", band.GetSubAttribute(L"dbddtfig1"));
  EXPECT_EQ(L"1", band.GetSubAttribute(L"drawcodezeromholebeltline"));
  EXPECT_EQ(L"0", band.GetSubAttribute(L"dbddtfigmode4"));
  // The type plus the fourteen attributes of this step make 15.
  EXPECT_EQ(15u, band.GetSubAttribute().size());  // two of the fourteen were there
  // All present: nothing written, nothing reported.
  EXPECT_FALSE(band.VersionConvert(Flags({10}, &format)));

  // The manhole-distance band follows its own switch, whatever it held.
  for (const wchar_t* skip : {L"1", L"0"}) {
    CDrawformdat own = OldFormat();
    own.WriteSubAttribute(L"bdmhlennomh", skip);
    CDrawbeltdat distance = Make<CDrawbeltdat>({{L"dbdtype", L"7"}, {L"drawcodezeromhole", L"0"}, {L"dbddtunit", L"1"}});
    // The band starts with the opposite of the format's switch: 0 when skip is 1, and 1 when skip
    // is 0. A conversion that merely kept the old value would therefore fail in both rounds.
    if (skip[0] == L'0') distance.WriteSubAttribute(L"drawcodezeromhole", L"1");
    // Both flags are given in one call, and dbdflg2 and drawcodezeromhole must both end up with
    // the value of the format's bdmhlennomh.
    EXPECT_TRUE(distance.VersionConvert(Flags({0, 10}, &own)));
    EXPECT_EQ(skip, distance.GetSubAttribute(L"dbdflg2"));
    EXPECT_EQ(skip, distance.GetSubAttribute(L"drawcodezeromhole"));
    EXPECT_EQ(L"m", distance.GetSubAttribute(L"dbdatext1"));
  }
}

// For types 12, 19 and 20 the mode depends on dbdflg5: 0 gives mode 2, while 1 or a missing
// attribute gives mode 0. Types 10 and 4 get mode 2 whatever dbdflg5 says. In the same step the
// old revision and its flag, dbdflg6, move to the numbered attributes.
TEST(DrawBandRecordConversion, DrawingModeAndRevision) {
  const CDrawformdat format = OldFormat();
  struct Case {
    const wchar_t* type;
    const wchar_t* flg5;  // null: absent
    const wchar_t* mode;
  } cases[] = {
      {L"12", nullptr, L"0"}, {L"12", L"0", L"2"}, {L"19", L"1", L"0"}, {L"20", L"0", L"2"},
      {L"10", L"1", L"2"},    {L"4", nullptr, L"2"},
  };
  for (const Case& c : cases) {
    CDrawbeltdat band = Make<CDrawbeltdat>({{L"dbdtype", c.type}, {L"dbdrevision", L"0.3"}, {L"dbdflg6", L"1"}});
    if (c.flg5) band.WriteSubAttribute(L"dbdflg5", c.flg5);
    EXPECT_TRUE(band.VersionConvert(Flags({11}, &format))) << c.type;
    EXPECT_EQ(c.mode, band.GetSubAttribute(L"dbddrawmode")) << c.type;
    EXPECT_EQ(L"0.3", band.GetSubAttribute(L"dbdrevision1")) << c.type;
    EXPECT_EQ(L"1", band.GetSubAttribute(L"dbdrevisionflg1")) << c.type;
    EXPECT_EQ(L"0", band.GetSubAttribute(L"dbdoperation1")) << c.type;
  }
  // Without dbdflg6 the numbered revision flag becomes 0, where the bands above, which had it set,
  // got 1.
  CDrawbeltdat noFlag6 = Make<CDrawbeltdat>({{L"dbdtype", L"22"}});
  noFlag6.VersionConvert(Flags({11}, &format));
  EXPECT_EQ(L"0", noFlag6.GetSubAttribute(L"dbdrevisionflg1"));
  EXPECT_EQ(L"", noFlag6.GetSubAttribute(L"dbdrevision1"));
}

// The step band, type 22, joins two format texts: m and X give "mX" with the unit shown, and X
// alone without it. The other types in the table replace their text only when the unit is shown
// and otherwise keep it.
TEST(DrawBandRecordConversion, UnitTexts) {
  const CDrawformdat format = OldFormat();
  struct Case {
    const wchar_t* type;
    const wchar_t* unit;
    const wchar_t* atext1;  // after the conversion; the band starts with "old"
  } cases[] = {
      {L"22", L"1", L"mX"}, {L"22", L"0", L"X"},  // the step band always writes its text
      {L"10", L"0", L"old"}, {L"10", L"1", L"G"}, // a level band only with its unit shown
      {L"11", L"1", L""},                          // the format lacks "bdoldglfig"
      {L"4", L"0", L"old"}, {L"4", L"1", L"%"},
  };
  for (const Case& c : cases) {
    // Starting from "old" separates a text that was kept from one that was replaced, even by an
    // empty one.
    CDrawbeltdat band = Make<CDrawbeltdat>({{L"dbdtype", c.type}, {L"dbddtunit", c.unit}, {L"dbdatext1", L"old"}});
    // The step band's own copies don't count as a change; the other types' do.
    EXPECT_EQ(std::wstring(c.type) != L"22", band.VersionConvert(Flags({0}, &format))) << c.type;
    EXPECT_EQ(c.atext1, band.GetSubAttribute(L"dbdatext1")) << c.type << L" unit " << c.unit;
  }
  CDrawbeltdat route = Make<CDrawbeltdat>({{L"dbdtype", L"2"}});
  // Returns false although both fractions are written, each with the 2 from the format's
  // bdrnmrfrac.
  EXPECT_FALSE(route.VersionConvert(Flags({0, 8}, &format)));  // copies don't count for this type
  EXPECT_EQ(L"2", route.GetSubAttribute(L"dbdrtfra"));
  EXPECT_EQ(L"2", route.GetSubAttribute(L"dbdrtfraex"));
  CDrawbeltdat cover = Make<CDrawbeltdat>({{L"dbdtype", L"12"}});
  // Type 12 does report its change. The marks < and > are not in the format, so the conversion
  // supplies them itself.
  EXPECT_TRUE(cover.VersionConvert(Flags({0}, &format)));
  EXPECT_EQ(L"1", cover.GetSubAttribute(L"dbdflg1"));
  EXPECT_EQ(L"<", cover.GetSubAttribute(L"dbdftext2"));
  EXPECT_EQ(L">", cover.GetSubAttribute(L"dbdatext2"));
  EXPECT_EQ(L"", cover.GetSubAttribute(L"dbdavetl"));
}

// ---- section-information items ----

TEST(DrawSectionItemConversion, FlagsAndTypes) {
  const CDrawformdat format = OldFormat();
  // Flags 3, 4, 8, 10 and 11 have no effect on items of any type from 0 to 40, although some of
  // them convert bands or the format record.
  for (int32_t type = 0; type <= 40; ++type) {
    CDrawsecinfodat item = Make<CDrawsecinfodat>({{L"dsidtype", std::to_wstring(type)}});
    EXPECT_FALSE(item.VersionConvert(Flags({3, 4, 8, 10, 11}, &format))) << type;
    EXPECT_EQ(1u, item.GetSubAttribute().size()) << type;
  }
  // Even flag 0, which fills in other item types, adds nothing to these two.
  for (const wchar_t* type : {L"5", L"27"}) {
    CDrawsecinfodat item = Make<CDrawsecinfodat>({{L"dsidtype", type}});
    EXPECT_FALSE(item.VersionConvert(Flags({0}, &format))) << type;
    EXPECT_EQ(1u, item.GetSubAttribute().size()) << type;
  }
  CDrawsecinfodat retired = Make<CDrawsecinfodat>({{L"dsidtype", L"30"}});
  // Has to come before flag 2, which turns the type into 35, after which type 30 could no longer
  // be tested.
  EXPECT_FALSE(retired.VersionConvert(Flags({0}, &format)));
  EXPECT_TRUE(retired.VersionConvert(Flags({2}, &format)));
  EXPECT_EQ(L"dsidtype=35;dsidgrnum=3;", Dump(retired));

  CDrawsecinfodat cover = Make<CDrawsecinfodat>({{L"dsidtype", L"12"}, {L"dsidsize", L"2.5"}});
  // The gap follows the same pattern as the font's: half a unit above the size, so 2.5 gives 3.0.
  EXPECT_TRUE(cover.VersionConvert(Flags({1}, &format)));
  EXPECT_EQ(L"dsidtype=12;dsidsize=2.5;dsidlgap=3.0000000000000;", Dump(cover));
}

// Unlike a band, an item of type 4 or 10 whose unit is absent or off loses its old text instead of
// keeping it. The step type, 22, joins its texts as the band does, but here every type reports a
// change.
TEST(DrawSectionItemConversion, UnitTexts) {
  const CDrawformdat format = OldFormat();
  struct Case {
    const wchar_t* type;
    const wchar_t* unit;  // null: absent
    const wchar_t* atext1;
  } cases[] = {
      {L"4", nullptr, L""}, {L"4", L"1", L"%"}, {L"22", L"1", L"mX"}, {L"22", L"0", L"X"},
      {L"10", L"0", L""},   {L"10", L"1", L"G"}, {L"7", L"1", L"m"},
  };
  for (const Case& c : cases) {
    CDrawsecinfodat item = Make<CDrawsecinfodat>({{L"dsidtype", c.type}, {L"dsidatext1", L"old"}});
    if (c.unit) item.WriteSubAttribute(L"dsidtunit", c.unit);
    EXPECT_TRUE(item.VersionConvert(Flags({0}, &format))) << c.type;
    EXPECT_EQ(c.atext1, item.GetSubAttribute(L"dsidatext1")) << c.type;
  }
  // The same type 2 returns false for a band but true for an item. The item also gets a revision
  // of 0, and its fraction comes from the format without a second, extended copy.
  CDrawsecinfodat route = Make<CDrawsecinfodat>({{L"dsidtype", L"2"}});
  EXPECT_TRUE(route.VersionConvert(Flags({0}, &format)));
  EXPECT_EQ(L"0.0000000000000", route.GetSubAttribute(L"dsidrevision"));
  EXPECT_EQ(L"2", route.GetSubAttribute(L"dsidrtfra"));
  EXPECT_FALSE(route.IsSubAttribute(L"dsidrtfraex"));
}

}  // namespace
