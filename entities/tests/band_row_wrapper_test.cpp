// Bands and section-information rows: the key order of their tables, the gate of the version
// on reading, writing, copying and comparing, and the route-number format they exchange.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "entities/format/hx_drawbeltdat.h"
#include "entities/format/hx_drawsecinfodat.h"
#include "entities/format/routenum_format_data.h"
#include "entities/network/hx_span.h"
#include "entities/tests/draw_table_rows.h"

using drawtest::KeysOf;
using drawtest::MapOf;
using drawtest::ReadTable;

namespace {

template <class T>
std::vector<CKeyValue> Written(const T& wrapper) {
  std::vector<CKeyValue> list;
  wrapper.GetSubAttrib(list);
  return list;
}

const std::wstring* ValueOf(const std::vector<CKeyValue>& list, const std::wstring& key) {
  for (const CKeyValue& kv : list)
    if (kv.GetKeyRef() == key) return &kv.GetValueRef();
  return nullptr;
}

// Every written key of the table set to a value other than its default.
template <class T>
dw::CAttributeMap FullMap(const std::vector<drawtest::TableRow>& rows) {
  dw::CAttributeMap map;
  map.SetAt(L"order", L"12");
  int i = 0;
  for (const drawtest::TableRow& row : rows)
    if (!row.local) map.SetAt(row.key, drawtest::OtherValue(row, i++));
  return map;
}

// The properties both wrapper kinds share: one test body, run for the band and the row.
struct Kind {
  const char* table;
  size_t currentPairs, oldPairs;
  const wchar_t* marker;        // the key whose absence marks an old record
  const wchar_t* extendedKey;   // a key of the extended settings after the marker
  const wchar_t* fraction;      // the plain and the extended fraction mode
  const wchar_t* fractionEx;
};

template <class W, class R>
void CheckVersionGate(const Kind& kind) {
  SCOPED_TRACE(kind.table);
  const std::vector<drawtest::TableRow> rows = ReadTable(kind.table);

  // A new wrapper writes every key in table order with the table's defaults.
  W fresh;
  const std::vector<CKeyValue> defaults = Written(fresh);
  std::vector<std::wstring> expected = {L"order"};
  for (const std::wstring& key : KeysOf(rows, {"", "Ext", "Tail"})) expected.push_back(key);
  EXPECT_EQ(expected, KeysOf(defaults));
  EXPECT_EQ(kind.currentPairs, defaults.size());
  for (const drawtest::TableRow& row : rows)
    if (!row.local) {
      EXPECT_EQ(row.defaultText, *ValueOf(defaults, row.key)) << std::string(row.key.begin(), row.key.end());
    }

  // A record holding every key reads and writes back exactly what it holds.
  R record(7);
  const dw::CAttributeMap full = FullMap<W>(rows);
  record.SetSubAttribute(full);
  W current(&record);
  EXPECT_EQ(7, current.id());
  EXPECT_GT(static_cast<int>(current.GetVersion()), 0);
  for (const CKeyValue& kv : Written(current))
    EXPECT_EQ(*full.Lookup(kv.GetKeyRef()), kv.GetValueRef()) << std::string(kv.GetKeyRef().begin(), kv.GetKeyRef().end());

  // Without the marker: version 0, the extended keys keep their defaults though the record
  // holds them, and writing back leaves them in the record.
  dw::CAttributeMap old = full;
  old.RemoveKey(kind.marker);
  R oldRecord(8);
  oldRecord.SetSubAttribute(old);
  W legacy(&oldRecord);
  EXPECT_EQ(0, static_cast<int>(legacy.GetVersion()));
  const std::vector<CKeyValue> legacyPairs = Written(legacy);
  std::vector<std::wstring> oldKeys = {L"order"};
  for (const std::wstring& key : KeysOf(rows, {"", "Tail"})) oldKeys.push_back(key);
  EXPECT_EQ(oldKeys, KeysOf(legacyPairs));
  EXPECT_EQ(kind.oldPairs, legacyPairs.size());
  legacy.SetOrder(99);
  legacy.flush();
  EXPECT_EQ(L"99", oldRecord.GetSubAttribute(L"order"));
  EXPECT_EQ(*old.Lookup(kind.extendedKey), oldRecord.GetSubAttribute(kind.extendedKey));

  // A map of only extended keys (no marker): compared against a new wrapper, whose version
  // opens the gate, every extended key must still be at its default.
  dw::CAttributeMap onlyExtended;
  for (const drawtest::TableRow& row : rows)
    if (row.part == "Ext" && row.key != kind.marker) onlyExtended.SetAt(row.key, *full.Lookup(row.key));
  W ignored;
  ignored.Initialize(onlyExtended);
  EXPECT_EQ(1, ignored.IsEqual(&fresh));

  // The plain fraction mode stands in for a missing extended one, on a current record only.
  dw::CAttributeMap fraction;
  fraction.SetAt(kind.marker, L"0");
  fraction.SetAt(kind.fraction, L"3");
  W f;
  f.Initialize(fraction);
  EXPECT_EQ(L"3", *ValueOf(Written(f), kind.fractionEx));
  fraction.SetAt(kind.fractionEx, L"0");
  f.Initialize(fraction);
  EXPECT_EQ(L"0", *ValueOf(Written(f), kind.fractionEx));
}

}  // namespace

TEST(DrawBandAndRow, VersionGatesReadingAndWriting) {
  CheckVersionGate<CHxDrawbeltdat, CDrawbeltdat>(
      {"CHxDrawbeltdat.tsv", 142, 74, L"dbdgcin", L"dbdflg3", L"dbdrtfra", L"dbdrtfraex"});
  CheckVersionGate<CHxDrawsecinfodat, CDrawsecinfodat>(
      {"CHxDrawsecinfodat.tsv", 74, 20, L"dsidgcin", L"dsidflg3", L"dsidrtfra", L"dsidrtfraex"});
}

// Equality is gated on the other's version, so it is not symmetric; copying from an old
// wrapper takes its version but not its extended keys.
TEST(DrawBandAndRow, ComparisonAndCopyFollowTheOthersVersion) {
  dw::CAttributeMap noMarker;
  noMarker.SetAt(L"dbdtltext", L"a");
  CHxDrawbeltdat current, old;
  current.SetDbdtltext(L"a");
  old.Initialize(noMarker);
  old.SetDbdflg3(5);  // an extended key only the old band holds
  EXPECT_EQ(1, current.IsEqual(&old));  // old is version 0: extended keys skipped
  EXPECT_EQ(0, old.IsEqual(&current));  // current is version 7: extended keys compared

  CHxDrawbeltdat target;
  target.SetDbdflg3(9);
  target.Copy(static_cast<const CHxObject*>(&old));
  EXPECT_EQ(CHxDrawbeltdat::VERSION_0, target.GetVersion());
  EXPECT_EQ(9, target.GetDbdflg3());
  EXPECT_EQ(74u, Written(target).size());

  noMarker.RemoveAll();
  noMarker.SetAt(L"dsidname", L"Gothic");
  CHxDrawsecinfodat row, oldRow;
  row.SetDsidname(L"Gothic");
  oldRow.Initialize(noMarker);
  oldRow.SetDsidflg3(5);
  EXPECT_EQ(1, row.IsEqual(&oldRow));
  EXPECT_EQ(0, oldRow.IsEqual(&row));
  oldRow.SetDsidname(L"gothic");
  EXPECT_EQ(0, row.IsEqual(&oldRow));  // texts compare case-sensitively

  // A row copied from an old row keeps the values it was built with in the extended keys.
  CHxDrawsecinfodat copy(oldRow);
  EXPECT_EQ(CHxDrawsecinfodat::VERSION_0, copy.GetVersion());
  EXPECT_EQ(10.0, copy.GetDsidrtwsize());
  EXPECT_EQ(0.5, copy.GetDsidrtwspace());
}

// Copy from a wrapper of another class: the band ignores it (reading it as a band would read
// past it), the row takes the base only.
TEST(DrawBandAndRow, CopyFromAnotherClass) {
  CHxSpan span;
  span.SetOrder(4);
  CHxDrawbeltdat band;
  band.SetDbdtltext(L"kept");
  band.Copy(static_cast<const CHxObject*>(&span));
  EXPECT_EQ(0, band.GetOrder());
  EXPECT_EQ(L"kept", band.GetDbdtltext());
  EXPECT_EQ(0, band.IsEqual(&span));

  CHxDrawsecinfodat row;
  row.SetDsidname(L"kept");
  row.Copy(static_cast<const CHxObject*>(&span));
  EXPECT_EQ(4, row.GetOrder());
  EXPECT_EQ(L"kept", row.GetDsidname());
  EXPECT_EQ(0, row.IsEqual(&span));
}

TEST(DrawBandAndRow, DefaultsReadingAndHeldSettings) {
  CHxDrawbeltdat band;
  EXPECT_EQ(CHxDrawbeltdat::VERSION_7, band.GetVersion());
  EXPECT_FALSE(band.GetDbdtlvtr());  // fonts inside a band start off, size 0
  EXPECT_EQ(0.0, band.GetDbdbdtsize());
  EXPECT_EQ(0.5, band.GetDbdrtwspace());
  band.SetDbdrtwspace(2.0);
  band.Initialize();
  EXPECT_EQ(2.0, band.GetDbdrtwspace());  // not reset

  dw::CAttributeMap map;
  map.SetAt(L"dbdgcin", L"1");
  map.SetAt(L"dbdtlvtr", L"2");
  map.SetAt(L"dbddtfig", L"abc");
  map.SetAt(L"dbdbtlsize", L"10");
  band.Initialize(map);
  EXPECT_TRUE(band.GetDbdtlvtr());
  EXPECT_TRUE(band.GetTitleFontinfo().GetUseVFFlg());
  EXPECT_EQ(0, band.GetDbddtfig());
  EXPECT_EQ(L"10.0000000000000", *ValueOf(Written(band), L"dbdbtlsize"));
  EXPECT_EQ(L"1", *ValueOf(Written(band), L"dbdtlvtr"));

  // Font sizes one bit apart are different.
  CHxDrawbeltdat other(band);
  other.SetDbdbtlsize(std::nextafter(10.0, 11.0));
  EXPECT_EQ(0, band.IsEqual(&other));

  // The angle settings survive neither a copy nor a write-back.
  band.SetDbdang30(L"x");
  band.SetDbdangtgap(1.5);
  CHxDrawbeltdat copy(band);
  EXPECT_EQ(L"", copy.GetDbdang30());
  EXPECT_EQ(nullptr, ValueOf(Written(band), L"dbdang30"));
  EXPECT_EQ(1, copy.IsEqual(&band));

  // A free-standing font setting has its own defaults.
  CHxDrawbeltFontinfo font;
  EXPECT_TRUE(font.GetUseVFFlg());
  EXPECT_EQ(3.0, font.GetSize());
  EXPECT_EQ(0.9, font.GetVFScale());

  CHxDrawsecinfodat row;
  EXPECT_EQ(CHxDrawsecinfodat::VERSION_4, row.GetVersion());
  EXPECT_EQ(1, row.GetDsidgrnum());
  EXPECT_EQ(0.0, row.GetDsidsize());
  EXPECT_EQ(0.0, row.GetDsidansiscl());
  EXPECT_EQ(0.5, row.GetDsidrtwspace());
}

TEST(DrawBandAndRow, KindPredicates) {
  struct Case {
    int32_t kind;
    bool figFlg, codeZero, sumMode;
  };
  const Case bands[] = {{0, false, true, true},   {1, true, true, true},   {2, true, true, false},
                        {28, true, false, false}, {33, true, false, false}, {42, false, true, true},
                        {46, true, false, false}, {47, false, true, true},  {48, false, true, false},
                        {49, true, false, false}};
  for (const Case& c : bands) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(c.figFlg, CHxDrawbeltdat::IsNeedFigFlg(c.kind));
    EXPECT_EQ(c.codeZero, CHxDrawbeltdat::IsNeedCodeZeroMhole(c.kind));
    EXPECT_EQ(c.sumMode, CHxDrawbeltdat::IsNeedCodeZeroMholeSumMode(c.kind));
    EXPECT_TRUE(CHxDrawbeltdat::IsNeedDrawBeltline(c.kind));
  }
  for (int32_t kind = 0; kind <= 35; ++kind) {
    const bool expected = kind == 1 || kind == 4 || kind == 6 || kind == 7 || kind == 22;
    EXPECT_EQ(expected, CHxDrawsecinfodat::IsNeedCodeZeroMhole(kind)) << kind;
    EXPECT_EQ(expected, CHxDrawsecinfodat::IsNeedCodeZeroMholeSumMode(kind)) << kind;
  }
  CHxDrawbeltdat band;
  band.SetDbdtype(42);
  EXPECT_FALSE(band.IsNeedFigFlg());
}

TEST(RoutenumFormat, ModeOfThePipeDisplayKindCarriesWhetherTheNumberIsShown) {
  RoutenumFormatData format;
  format.SetMode(2);
  format.SetSeparator(L"/");
  format.SetWLineKansenFlg(true);
  struct Case {
    int32_t kind;
    bool shown;
    int32_t stored;
  };
  for (const Case& c : {Case{1, true, 3}, Case{1, false, 0}, Case{2, true, 2}, Case{2, false, 2}}) {
    CHxDrawbeltdat band;
    band.SetDbdtype(c.kind);
    format.Get(c.shown, band);
    EXPECT_EQ(c.stored, band.GetDbdflg1()) << c.kind << c.shown;
    EXPECT_EQ(L"/", band.GetDbdrtfraexp3());
    EXPECT_EQ(1, band.GetDbdrtwline());
    CHxDrawsecinfodat row;
    row.SetDsidtype(c.kind);
    format.Get(c.shown, row);
    EXPECT_EQ(c.stored, row.GetDsidflg1()) << c.kind << c.shown;
  }
  struct Back {
    int32_t kind, stored, mode;
  };
  for (const Back& c : {Back{1, 3, 2}, Back{1, 0, 0}, Back{1, 1, 0}, Back{2, 3, 3}}) {
    CHxDrawbeltdat band;
    band.SetDbdtype(c.kind);
    band.SetDbdflg1(c.stored);
    RoutenumFormatData read;
    read.Set(band);
    EXPECT_EQ(c.mode, read.GetMode()) << c.kind << " " << c.stored;
    CHxDrawsecinfodat row;
    row.SetDsidtype(c.kind);
    row.SetDsidflg1(c.stored);
    read.Set(row);
    EXPECT_EQ(c.mode, read.GetMode()) << c.kind << " " << c.stored;
  }

  // Defaults, and a round trip through a band of another kind keeps every field.
  RoutenumFormatData defaults, copy;
  EXPECT_TRUE(defaults == copy);
  EXPECT_EQ(2, defaults.GetNewlinePosMode());
  EXPECT_EQ(L"-", defaults.GetSeparator());
  CHxDrawbeltdat band;
  band.SetDbdtype(2);
  format.Get(true, band);
  copy.Set(band);
  EXPECT_TRUE(copy == format);
  copy.SetSeparator(L"A");
  format.SetSeparator(L"a");
  EXPECT_TRUE(copy != format);
  copy.Initialize();
  EXPECT_TRUE(copy == defaults);
}
