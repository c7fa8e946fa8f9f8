// Fonts of the drawing format, and bands and section-information rows brought up from formats
// written by older versions: what each step takes from the format and when it runs.
#include <gtest/gtest.h>

#include <string>
#include <memory>
#include <vector>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawbeltdat.h"
#include "entities/format/hx_drawfontdat.h"
#include "entities/format/hx_drawpendat.h"
#include "entities/format/hx_drawsecinfodat.h"
#include "test_support/language_scope.h"

namespace {

dw::CAttributeMap MapOf(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  dw::CAttributeMap map;
  for (const auto& [key, value] : pairs) map.SetAt(key, value);
  return map;
}

std::wstring FontWritten(const CHxObject& object) {
  std::vector<CKeyValue> pairs;
  object.GetSubAttrib(pairs);
  std::wstring text;
  for (const CKeyValue& kv : pairs) text += kv.GetKeyRef() + L"=" + kv.GetValueRef() + L";";
  return text;
}

// A format record of the older layout (no "openpipetop") or a current one, and its wrapper.
struct BoundFormat {
  explicit BoundFormat(bool current) {
    record.SetSubAttribute(current ? MapOf({{L"openpipetop", L"0"}}) : MapOf({{L"ileadmar", L"2.5"}}));
    format = std::make_unique<CHxDrawFormdat>(&record);
  }
  CDrawformdat record;
  std::unique_ptr<CHxDrawFormdat> format;
};

TEST(DrawFont, ReadsWritesAndConvertsTheLinePitchOfOlderFonts) {
  CHxDrawfontdat font;
  EXPECT_EQ(L"order=0;dfttype=0;dftvtr=0;dftname=;dftttbold=0;dftttita=0;dftttunder=0;dftttout=0;"
            L"dftsize=0.0000000000000;dftlgap=0.0000000000000;dftjisscl=0.0000000000000;dfthpos=0;dftvpos=0;",
            FontWritten(font));
  EXPECT_EQ(CHxDrawfontdat::VERSION_2, font.GetVersion());

  font.Initialize(MapOf({{L"dftsize", L"3.5"}, {L"dftvtr", L"2"}, {L"dftname", L"Gothic"}, {L"dfttype", L"10"}}));
  EXPECT_EQ(CHxDrawfontdat::VERSION_0, font.GetVersion());
  EXPECT_TRUE(font.GetDftvtr());
  EXPECT_NE(std::wstring::npos, FontWritten(font).find(L"dftvtr=1;dftname=Gothic;"));
  EXPECT_EQ(0.0, font.GetDftlgap());

  const BoundFormat current(true), older(false);
  const CHxDrawFormdat unbound;
  CHxDrawfontdat converted;
  converted.Copy(&font);
  EXPECT_FALSE(converted.UpConversion(CHxDrawfontdat::VERSION_0, *older.format));
  EXPECT_FALSE(converted.UpConversion(CHxDrawfontdat::VERSION_1, *current.format));
  // A format that was not read from a record says nothing of its layout.
  EXPECT_FALSE(converted.UpConversion(CHxDrawfontdat::VERSION_1, unbound));
  EXPECT_EQ(0.0, converted.GetDftlgap());
  EXPECT_TRUE(converted.UpConversion(CHxDrawfontdat::VERSION_1, *older.format));
  EXPECT_EQ(4.0, converted.GetDftlgap());

  // Initialize keeps the face name, and only the name.
  font.Initialize();
  EXPECT_EQ(L"Gothic", font.GetDftname());
  EXPECT_EQ(0, font.GetDfttype());
  EXPECT_EQ(0.0, font.GetDftsize());
  EXPECT_EQ(CHxDrawfontdat::VERSION_2, font.GetVersion());
}

TEST(DrawFont, ComparesStateButNotVersionAndCopiesOnlyFonts) {
  CHxDrawfontdat a, b;
  a.Initialize(MapOf({{L"dftsize", L"2.5"}}));  // version 0
  b.Initialize(MapOf({{L"dftsize", L"2.5"}, {L"dftlgap", L"0"}}));
  EXPECT_TRUE(a == b);
  b.SetEditFlg(true);
  EXPECT_FALSE(a == b);

  // Copying another wrapper kind into a font changes nothing; the same for comparing.
  CHxDrawpendat pen;
  pen.SetOrder(7);
  CHxDrawfontdat font;
  font.SetDftsize(1.5);
  font.Copy(&pen);
  EXPECT_EQ(0, font.GetOrder());
  EXPECT_EQ(1.5, font.GetDftsize());
  EXPECT_EQ(0, font.IsEqual(&pen));
  font.Copy(&a);
  EXPECT_EQ(CHxDrawfontdat::VERSION_0, font.GetVersion());
  EXPECT_TRUE(font == a);
}

TEST(DrawFont, NamesTheFourteenKinds) {
  EXPECT_EQ(L"下引出し文字", CHxDrawfontdat::GetDfttypeString(10));
  EXPECT_EQ(L"標高", CHxDrawfontdat::GetDfttypeString(1));
  EXPECT_EQ(L"", CHxDrawfontdat::GetDfttypeString(0));
  EXPECT_EQ(L"", CHxDrawfontdat::GetDfttypeString(15));
  dw::test::CEnglishScope english;
  EXPECT_EQ(L"Ground level change point leader text", CHxDrawfontdat::GetDfttypeString(14));
  for (int32_t kind = 1; kind <= 14; ++kind) EXPECT_FALSE(CHxDrawfontdat::GetDfttypeString(kind).empty()) << kind;
}

CHxDrawbeltdat Band(int32_t type, bool unit) {
  CHxDrawbeltdat band;
  band.SetDbdtype(type);
  band.SetDbddtunit(unit);
  return band;
}

TEST(BandUpConversion, TakesTheFormatsSettingsPerKind) {
  BoundFormat older(false);
  CHxDrawFormdat& f = *older.format;
  f.SetBdslantmode(2);
  f.SetBdslantfig(L"‰");
  f.SetBdrnmrfrac(3);
  f.SetBdrnmrmode(1);
  f.SetBdsteptx1(L"S");
  f.SetBdsteptx2(L"!");
  f.SetBdstepfig(L"m");
  f.SetBdcoverave(true);
  f.SetBdcoverfig(L"m");
  stCONVERTINFO info;
  info.noDbdgcin = true;

  CHxDrawbeltdat slant = Band(4, true);
  slant.SetDbdatext1(L"old");
  EXPECT_TRUE(slant.UpConversion(CHxDrawbeltdat::VERSION_1, f, info));
  EXPECT_EQ(2, slant.GetDbdflg1());
  EXPECT_EQ(L"‰", slant.GetDbdatext1());
  CHxDrawbeltdat slantNoUnit = Band(4, false);
  slantNoUnit.SetDbdatext1(L"old");
  slantNoUnit.UpConversion(CHxDrawbeltdat::VERSION_1, f, info);
  EXPECT_EQ(L"", slantNoUnit.GetDbdatext1());

  // Kind 2 takes the fraction into both fraction settings (the row takes only one).
  CHxDrawbeltdat route = Band(2, false);
  route.UpConversion(CHxDrawbeltdat::VERSION_1, f, info);
  EXPECT_EQ(3, route.GetDbdrtfra());
  EXPECT_EQ(3, route.GetDbdrtfraex());
  EXPECT_EQ(1, route.GetDbdflg1());

  // The step text follows the figure text, or stands alone without units.
  for (bool unit : {true, false}) {
    CHxDrawbeltdat step = Band(22, unit);
    step.UpConversion(CHxDrawbeltdat::VERSION_1, f, info);
    EXPECT_EQ(L"S", step.GetDbdftext1());
    EXPECT_EQ(unit ? L"m!" : L"!", step.GetDbdatext1());
  }

  // Cover: averaging with its brackets; then at step 6 the drawing mode and the correction.
  CHxDrawbeltdat cover = Band(12, true);
  cover.SetDbdflg5(1);
  cover.SetDbddrawmode(2);
  cover.SetDbdrevision(0.25);
  cover.SetDbdflg6(1);
  cover.SetDbdflg7(2);
  cover.SetDbdflg8(3);
  info.noDrawcodezeromhole = true;
  EXPECT_TRUE(cover.UpConversion(CHxDrawbeltdat::VERSION_6, f, info));
  EXPECT_EQ(1, cover.GetDbdaveflg());
  EXPECT_EQ(L"<", cover.GetDbdftext2());
  EXPECT_EQ(L">", cover.GetDbdatext2());
  EXPECT_EQ(0, cover.GetDbddrawmode());
  EXPECT_EQ(0.25, cover.GetDbdrevision1());
  EXPECT_TRUE(cover.GetDbdrevisionflg1());
  EXPECT_EQ(2, cover.GetDbdoperation1());
  EXPECT_EQ(3, cover.GetDbdrounding1());

  // The retired kinds become items of kind 45 from step 3 on, whatever the flags say.
  CHxDrawbeltdat construct = Band(29, false);
  EXPECT_FALSE(construct.UpConversion(CHxDrawbeltdat::VERSION_2, *BoundFormat(true).format, stCONVERTINFO{}));
  EXPECT_EQ(29, construct.GetDbdtype());
  EXPECT_TRUE(construct.UpConversion(CHxDrawbeltdat::VERSION_3, *BoundFormat(true).format, stCONVERTINFO{}));
  EXPECT_EQ(45, construct.GetDbdtype());
  EXPECT_EQ(L"2", construct.GetDbdkdgrnum());
}

TEST(BandUpConversion, CommonStepsFollowTheFormatRecordAndTheBandRecord) {
  BoundFormat older(false), current(true);
  // Line pitch from the data font's size, only for a format record of the older layout.
  CHxDrawbeltdat kind5 = Band(5, false);
  kind5.SetDbdbdtsize(2.5);
  kind5.SetDbddtlgap(9.0);
  EXPECT_FALSE(kind5.UpConversion(CHxDrawbeltdat::VERSION_7, *current.format, stCONVERTINFO{}));
  EXPECT_FALSE(kind5.UpConversion(CHxDrawbeltdat::VERSION_7, CHxDrawFormdat(), stCONVERTINFO{}));
  EXPECT_EQ(9.0, kind5.GetDbddtlgap());
  EXPECT_TRUE(kind5.UpConversion(CHxDrawbeltdat::VERSION_2, *older.format, stCONVERTINFO{}));
  EXPECT_EQ(3.0, kind5.GetDbddtlgap());

  // Code-zero manholes: the band's line setting when the format sets the lines per band; only
  // for a band bound to a record that lacks the key.
  older.format->SetSettingcodezeromholebeltline(true);
  stCONVERTINFO info;
  info.noDrawcodezeromhole = true;
  CDrawbeltdat record;
  record.SetSubAttribute(MapOf({{L"dbdtype", L"42"}, {L"dbdgcin", L"0"}, {L"drawcodezeromholebeltline", L"0"},
                                {L"dbddtcline", L"0"}, {L"drawcodezeromhole", L"1"}}));
  {
    CHxDrawbeltdat band(&record);
    EXPECT_TRUE(band.UpConversion(CHxDrawbeltdat::VERSION_6, *current.format, info));  // lacks "dbddrawmode"
    EXPECT_TRUE(band.GetDrawcodezeromhole());
    EXPECT_TRUE(band.GetDbddtcline());
  }
  record.SetSubAttribute(MapOf({{L"dbdtype", L"21"}, {L"dbdgcin", L"0"}, {L"drawcodezeromholebeltline", L"0"},
                                {L"dbddrawmode", L"0"}}));
  CHxDrawbeltdat band(&record);
  band.SetDrawcodezeromhole(true);
  EXPECT_TRUE(band.UpConversion(CHxDrawbeltdat::VERSION_6, *older.format, info));
  EXPECT_FALSE(band.GetDrawcodezeromhole());
  // A band without a record has no record to ask: the step leaves it alone.
  CHxDrawbeltdat unbound = Band(1, false);
  unbound.SetDrawcodezeromhole(true);
  EXPECT_FALSE(unbound.UpConversion(CHxDrawbeltdat::VERSION_6, *current.format, info));
  EXPECT_TRUE(unbound.GetDrawcodezeromhole());
}

TEST(RowUpConversion, StepsByTargetFlagAndKind) {
  BoundFormat older(false), current(true);
  CHxDrawFormdat& f = *older.format;
  f.SetBdslantmode(2);
  f.SetBdslantfig(L"%");
  f.SetBdrnmrfrac(3);
  f.SetBdstepfig(L"m");
  f.SetBdsteptx2(L"!");

  CHxDrawsecinfodat slant;
  slant.SetDsidtype(4);
  slant.SetDsidtunit(true);
  const CHxDrawsecinfodat before(slant);
  EXPECT_FALSE(slant.UpConversion(CHxDrawsecinfodat::VERSION_0, f, true));
  EXPECT_FALSE(slant.UpConversion(CHxDrawsecinfodat::VERSION_1, f, false));
  EXPECT_TRUE(slant == before);
  EXPECT_TRUE(slant.UpConversion(CHxDrawsecinfodat::VERSION_1, f, true));
  EXPECT_EQ(2, slant.GetDsidflg1());
  EXPECT_EQ(L"%", slant.GetDsidatext1());

  CHxDrawsecinfodat route;
  route.SetDsidtype(2);
  route.SetDsidrtfraex(5);
  route.UpConversion(CHxDrawsecinfodat::VERSION_1, f, true);
  EXPECT_EQ(3, route.GetDsidrtfra());
  EXPECT_EQ(5, route.GetDsidrtfraex());

  for (bool unit : {true, false}) {
    CHxDrawsecinfodat step;
    step.SetDsidtype(22);
    step.SetDsidtunit(unit);
    step.UpConversion(CHxDrawsecinfodat::VERSION_1, f, true);
    EXPECT_EQ(unit ? L"m!" : L"!", step.GetDsidatext1());
  }

  CHxDrawsecinfodat retired;
  retired.SetDsidtype(29);
  EXPECT_TRUE(retired.UpConversion(CHxDrawsecinfodat::VERSION_3, *current.format, false));
  EXPECT_EQ(35, retired.GetDsidtype());
  EXPECT_EQ(2, retired.GetDsidgrnum());

  for (int32_t kind : {27, 5, 33}) {
    CHxDrawsecinfodat row;
    row.SetDsidtype(kind);
    row.SetDsidsize(2.5);
    row.SetDsidlgap(7.0);
    EXPECT_FALSE(row.UpConversion(CHxDrawsecinfodat::VERSION_4, *current.format, true)) << kind;
    EXPECT_EQ(7.0, row.GetDsidlgap());
    EXPECT_TRUE(row.UpConversion(CHxDrawsecinfodat::VERSION_2, *older.format, true)) << kind;
    EXPECT_EQ(3.0, row.GetDsidlgap());
  }
}

}  // namespace
