// Typed registry entries (the conversion matrix, the multi-string block, the 2,048-byte limit,
// the archive form) and registry keys as entry lists.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/registry/reg_registry.h"
#include "base/text/format.h"
#include "test_support/config_home.h"
#include "test_support/scratch_folder.h"

namespace reg = dw::platform::registry;

namespace {

// Two lower-case digits per byte with a space between bytes, so {0x2a, 0} gives "2a 00" and an
// empty vector gives an empty text.
std::wstring HexBytes(const std::vector<uint8_t>& bytes) {
  std::wstring out;
  for (uint8_t b : bytes) out += (out.empty() ? L"" : L" ") + dw::FormatW(L"%02x", b);
  return out;
}

// Each conversion rendered as "result:value" so that one row of the table shows all nine.
std::wstring AsU32(const CRegEntry& e) { uint32_t v = 7; bool ok = e.Get(v); return dw::FormatW(L"%d:%u", ok, v); }
// The value starts at 7 so that a refusal is visible: the table expects "0:0" there, which holds
// only if Get sets the output to zero before it returns false. The cast fits the argument to %llu,
// whatever type uint64_t is on the platform.
std::wstring AsU64(const CRegEntry& e) {
  uint64_t v = 7;
  bool ok = e.Get(v);
  return dw::FormatW(L"%d:%llu", ok, static_cast<unsigned long long>(v));
}
// %g keeps six significant digits, so 4294967296 shows as 4.29497e+09; this column doesn't prove
// the lower digits.
std::wstring AsDouble(const CRegEntry& e) { double v = 7; bool ok = e.Get(v); return dw::FormatW(L"%d:%g", ok, v); }
// Starts as true, so a refusal has to set it to false to give the expected "0:0".
std::wstring AsBool(const CRegEntry& e) { bool v = true; bool ok = e.Get(v); return dw::FormatW(L"%d:%d", ok, v); }
std::wstring AsRect(const CRegEntry& e) {
  dw::RectL r{7, 7, 7, 7};
  bool ok = e.Get(r);
  return dw::FormatW(L"%d:%d,%d,%d,%d", ok, r.left, r.top, r.right, r.bottom);
}
std::wstring AsSize(const CRegEntry& e) { dw::SIZE s{7, 7}; bool ok = e.Get(s); return dw::FormatW(L"%d:%d,%d", ok, s.cx, s.cy); }
// A multi-string read as one text has a line feed after each string, shown here as a bar: a and b
// give "a|b|". A line feed that comes from binary data is shown the same way: the size 10,20
// begins with the unit 0x000A and then a NUL, hence "1:|".
std::wstring AsText(const CRegEntry& e) {
  std::wstring v = L"x";
  bool ok = e.Get(v);
  for (wchar_t& c : v) if (c == L'\n') c = L'|';
  return dw::FormatW(L"%d:", ok) + v;
}
std::wstring AsBytes(const CRegEntry& e) { std::vector<uint8_t> v{7}; bool ok = e.Get(v); return dw::FormatW(L"%d:", ok) + HexBytes(v); }
// The angle brackets keep an empty list ("1:") apart from a list holding one empty text ("1:<>").
std::wstring AsTexts(const CRegEntry& e) {
  std::vector<std::wstring> v{L"x"};
  bool ok = e.Get(v);
  std::wstring out = dw::FormatW(L"%d:", ok);
  for (const std::wstring& t : v) out += L"<" + t + L">";
  return out;
}

// The bytes of the double as they lie in memory, which is the form the store is expected to hold;
// 2.5 is 00 00 00 00 00 00 04 40 on a little-endian machine.
std::vector<uint8_t> DoubleBytes(double d) {
  std::vector<uint8_t> b(8);
  std::memcpy(b.data(), &d, 8);
  return b;
}

// Goes through the constructor that takes a type and a block of bytes, to reach what the typed
// constructors can't express: unsupported types, and blocks that are too short or badly ended.
CRegEntry Raw(const wchar_t* name, uint32_t type, const std::vector<uint8_t>& bytes) {
  return CRegEntry(name, type, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

// Still holds the number 42 under the name "n", but is flagged as not loaded. Get must refuse it,
// while Save writes the 42 all the same.
CRegEntry NotLoaded() {
  CRegEntry e(L"n", 42u);
  e.SetLoadedFlg(false);
  return e;
}

struct Row {
  const char* what;
  // A function rather than a stored entry, so that a row can use any constructor, Raw or
  // NotLoaded.
  std::function<CRegEntry()> make;
  // 32-bit, 64-bit, double, bool, rectangle, size, text, bytes, texts
  std::wstring expected[9];
};

// The conversion table between the five stored types and the nine requested ones.
TEST(RegistryEntry, ConversionMatrix) {
  // Numbers too big for 32 bits stop at 4294967295, but a negative text wraps: "-2.5" is cut to -2
  // and gives 4294967294. Whole numbers take the leading digits of a text ("10,20" gives 10, "abc"
  // gives 0), while a double refuses both. A rectangle needs exactly four parts in a text and a
  // size exactly two. Binary data is read from its start and padded with zeros: 41 00 42 00 43
  // gives 0x00420041 = 4325441 as 32 bits, and 4325441,67,0,0 as a rectangle.
  const Row rows[] = {
      {"dword 42", [] { return CRegEntry(L"n", 42u); },
       {L"1:42", L"1:42", L"1:42", L"1:1", L"0:0,0,0,0", L"0:0,0", L"1:42", L"1:2a 00 00 00", L"1:<42>"}},
      {"bool true", [] { return CRegEntry(L"n", true); },
       {L"1:1", L"1:1", L"1:1", L"1:1", L"0:0,0,0,0", L"0:0,0", L"1:1", L"1:01 00 00 00", L"1:<1>"}},
      {"qword 2^32", [] { return CRegEntry(L"n", uint64_t{4294967296}); },
       {L"1:4294967295", L"1:4294967296", L"1:4.29497e+09", L"1:1", L"0:0,0,0,0", L"0:0,0", L"1:4294967296",
        L"1:00 00 00 00 01 00 00 00", L"1:<4294967296>"}},
      {"qword 2^40", [] { return CRegEntry(L"n", uint64_t{1099511627776}); },
       {L"1:4294967295", L"1:1099511627776", L"1:1.09951e+12", L"1:1", L"0:0,0,0,0", L"0:0,0", L"1:1099511627776",
        L"1:00 00 00 00 00 01 00 00", L"1:<1099511627776>"}},
      {"sz 1,2,3,4", [] { return CRegEntry(L"n", L"1,2,3,4"); },
       {L"1:1", L"1:1", L"0:0", L"1:1", L"1:1,2,3,4", L"0:0,0", L"1:1,2,3,4",
        L"1:31 00 2c 00 32 00 2c 00 33 00 2c 00 34 00 00 00", L"1:<1,2,3,4>"}},
      {"sz 1,2,3", [] { return CRegEntry(L"n", L"1,2,3"); },
       {L"1:1", L"1:1", L"0:0", L"1:1", L"0:0,0,0,0", L"0:0,0", L"1:1,2,3",
        L"1:31 00 2c 00 32 00 2c 00 33 00 00 00", L"1:<1,2,3>"}},
      {"sz 10,20", [] { return CRegEntry(L"n", L"10,20"); },
       {L"1:10", L"1:10", L"0:0", L"1:1", L"0:0,0,0,0", L"1:10,20", L"1:10,20",
        L"1:31 00 30 00 2c 00 32 00 30 00 00 00", L"1:<10,20>"}},
      {"sz abc", [] { return CRegEntry(L"n", L"abc"); },
       {L"1:0", L"1:0", L"0:0", L"1:0", L"0:0,0,0,0", L"0:0,0", L"1:abc", L"1:61 00 62 00 63 00 00 00", L"1:<abc>"}},
      {"sz -2.5", [] { return CRegEntry(L"n", L"-2.5"); },
       {L"1:4294967294", L"1:18446744073709551614", L"1:-2.5", L"1:1", L"0:0,0,0,0", L"0:0,0", L"1:-2.5",
        L"1:2d 00 32 00 2e 00 35 00 00 00", L"1:<-2.5>"}},
      {"binary double 2.5", [] { return CRegEntry(L"n", 2.5); },
       {L"1:0", L"1:4612811918334230528", L"1:2.5", L"1:0", L"1:0,1074003968,0,0", L"1:0,1074003968", L"1:",
        L"1:00 00 00 00 00 00 04 40", L"1:<>"}},
      {"binary rectangle", [] { return CRegEntry(L"n", dw::RectL{-1, 2, 3, 4}); },
       {L"1:4294967295", L"1:12884901887", L"1:6.36599e-314", L"1:1", L"1:-1,2,3,4", L"1:-1,2", L"1:\xffff\xffff\x0002",
        L"1:ff ff ff ff 02 00 00 00 03 00 00 00 04 00 00 00", L"1:<\xffff\xffff\x0002>"}},
      {"binary size", [] { return CRegEntry(L"n", dw::SIZE{10, 20}); },
       {L"1:10", L"1:85899345930", L"1:4.24399e-313", L"1:1", L"1:10,20,0,0", L"1:10,20", L"1:|",
        L"1:0a 00 00 00 14 00 00 00", L"1:<\n>"}},
      {"binary text", [] { return CRegEntry(L"n", std::vector<uint8_t>{0x41, 0, 0x42, 0, 0x43}); },
       {L"1:4325441", L"1:287767134273", L"1:1.42176e-312", L"1:1", L"1:4325441,67,0,0", L"1:4325441,67",
        L"1:ABC", L"1:41 00 42 00 43", L"1:<ABC>"}},
      {"binary empty", [] { return CRegEntry(L"n", std::vector<uint8_t>{}); },
       {L"1:0", L"1:0", L"1:0", L"1:0", L"1:0,0,0,0", L"1:0,0", L"1:", L"1:", L"1:<>"}},
      {"multi a b", [] { return CRegEntry(L"n", std::vector<std::wstring>{L"a", L"b"}); },
       {L"1:0", L"1:0", L"0:0", L"1:0", L"0:0,0,0,0", L"1:0,0", L"1:a|b|", L"1:61 00 00 00", L"1:<a><b>"}},
      {"multi numbers", [] { return CRegEntry(L"n", std::vector<std::wstring>{L"1", L"2", L"3", L"4"}); },
       {L"1:1", L"1:1", L"1:1", L"1:1", L"1:1,2,3,4", L"0:0,0", L"1:1|2|3|4|", L"1:31 00 00 00", L"1:<1><2><3><4>"}},
      {"multi none", [] { return CRegEntry(L"n", std::vector<std::wstring>{}); },
       {L"0:0", L"0:0", L"0:0", L"0:0", L"0:0,0,0,0", L"0:0,0", L"1:", L"0:", L"1:"}},
      {"not loaded", NotLoaded, {L"0:0", L"0:0", L"0:0", L"0:0", L"0:0,0,0,0", L"0:0,0", L"0:", L"0:", L"0:"}},
      {"empty name", [] { return CRegEntry(L"", 42u); },
       {L"0:0", L"0:0", L"0:0", L"0:0", L"0:0,0,0,0", L"0:0,0", L"0:", L"0:", L"0:"}},
      {"unsupported type", [] { return Raw(L"n", REG_EXPAND_SZ, {0x41, 0, 0, 0}); },
       {L"0:0", L"0:0", L"0:0", L"0:0", L"0:0,0,0,0", L"0:0,0", L"0:", L"0:", L"0:"}},
  };
  using Render = std::wstring (*)(const CRegEntry&);
  // The order must match both the column names below and the nine expected texts of each row; a
  // new conversion has to be added at the same place in all three.
  const Render renders[9] = {AsU32, AsU64, AsDouble, AsBool, AsRect, AsSize, AsText, AsBytes, AsTexts};
  const char* columns[9] = {"u32", "u64", "double", "bool", "rect", "size", "text", "bytes", "texts"};
  for (const Row& row : rows) {
    // One const entry serves all nine conversions, so none of them can depend on another having
    // run first.
    const CRegEntry entry = row.make();
    for (int c = 0; c < 9; ++c) EXPECT_EQ(row.expected[c], renders[c](entry)) << row.what << " as " << columns[c];
  }
  // The conversion operators give the same value, or zero when Get refuses.
  const CRegEntry qword(L"n", uint64_t{1099511627776});
  // 2^40 doesn't fit, so the operator gives the same upper limit as Get.
  EXPECT_EQ(4294967295u, static_cast<uint32_t>(qword));
  EXPECT_EQ(L"1099511627776", static_cast<std::wstring>(qword));
  EXPECT_EQ(dw::RectL(), static_cast<dw::RectL>(qword));
  // Get accepts this text and gives false, as the "sz abc" row shows; the operator's result alone
  // can't tell that from a refusal.
  EXPECT_FALSE(static_cast<bool>(CRegEntry(L"n", L"abc")));
}

// Walks one entry through text, key, number and binary, checking after each change that nothing of
// the previous form remains.
TEST(RegistryEntry, TypedSetClearsTheOtherFieldsAndKeyFlag) {
  CRegEntry e(L"n", L"text");
  e.SetAsKey(L"key");
  EXPECT_TRUE(e.IsKey());
  EXPECT_TRUE(e.IsLoaded());
  EXPECT_TRUE(e.GetStringData().empty());  // a loaded entry is cleared first
  e.Set(L"n", 5u);
  EXPECT_FALSE(e.IsKey());
  e.Set(L"n", 2.5);
  EXPECT_TRUE(e.IsBinary());
  // The 5 set before must be gone once the entry holds a double, whose eight bytes are kept as
  // binary data.
  EXPECT_EQ(0u, e.GetDwordData());
  EXPECT_EQ(8u, e.GetBinaryData().size());
  CRegEntry copy(e);
  EXPECT_EQ(e.GetBinaryData(), copy.GetBinaryData());
  EXPECT_TRUE(copy.IsLoaded());
  // Back to the state without a type: 0 is expected here, and the entry no longer counts as valid.
  e.Initialize();
  EXPECT_FALSE(e.IsValid());
  EXPECT_EQ(0u, e.GetDataType());
}

// The block rules of REG_MULTI_SZ: decoding through the raw Set.
TEST(RegistryEntry, MultiStringBlocks) {
  struct Case {
    const char* what;
    std::vector<uint8_t> block;
    bool loaded;
    std::vector<std::wstring> texts;
  };
  // The blocks are 16-bit units, low byte first; a NUL ends each text and one more NUL ends the
  // list. An odd byte at the end is ignored when it is 0 and makes the block fail otherwise: 61 00
  // 00 00 00 still gives "a", but 61 00 62 gives nothing. The pair D83D DE00 must come out as the
  // single character U+1F600.
  const Case cases[] = {
      {"a b", {0x61, 0, 0, 0, 0x62, 0, 0, 0, 0, 0}, true, {L"a", L"b"}},
      {"one NUL", {0, 0}, true, {}},
      {"empty inside", {0x61, 0, 0, 0, 0, 0, 0x62, 0, 0, 0, 0, 0}, true, {L"a", L"", L"b"}},
      {"last text without NUL", {0x61, 0, 0x62, 0}, true, {L"ab"}},
      {"odd length", {0x61, 0, 0, 0, 0}, true, {L"a"}},
      {"last byte not 0", {0x61, 0, 0x62}, false, {}},
      {"too short", {0}, false, {}},
      {"surrogate pair", {0x3D, 0xD8, 0x00, 0xDE, 0, 0, 0, 0}, true, {L"😀"}},
  };
  for (const Case& c : cases) {
    const CRegEntry e = Raw(L"m", REG_MULTI_SZ, c.block);
    EXPECT_EQ(c.loaded, e.IsLoaded()) << c.what;
    EXPECT_EQ(c.texts, e.GetMultiStrData()) << c.what;
    // The type is kept even for a block that could not be decoded, so a caller can still see what
    // was stored.
    EXPECT_EQ(REG_MULTI_SZ, e.GetDataType()) << c.what;
  }
  // Raw forms of the other types.
  EXPECT_EQ(L"Ab", Raw(L"s", REG_SZ, {0x41, 0, 0x62, 0, 0, 0, 0x63, 0}).GetStringData());
  EXPECT_EQ(0x0201u, Raw(L"d", REG_DWORD, {1, 2}).GetDwordData());  // short data reads as zero-padded
  // For a type outside the supported ones the entry is neither valid nor loaded, whatever bytes
  // came with it.
  const CRegEntry other = Raw(L"x", 99, {1, 2, 3});
  EXPECT_FALSE(other.IsValid());
  EXPECT_FALSE(other.IsLoaded());
}

// Gives each test an open key to write entries to, and two helpers that read the store directly,
// so that what Save wrote is judged without going through CRegEntry::Load.
class RegistryEntryStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(reg::Status::Ok, reg::CreateKey(HKEY_CURRENT_USER, L"Software\\Entries", KEY_ALL_ACCESS, m_key));
  }
  void TearDown() override { reg::CloseKey(m_key); }
  // A missing value is recorded as a test failure and gives an empty vector. Type may be null when
  // the caller only wants the bytes.
  std::vector<uint8_t> Stored(const wchar_t* name, uint32_t* type = nullptr) {
    std::vector<uint8_t> data;
    EXPECT_EQ(reg::Status::Ok, reg::QueryValue(m_key, name, type, &data));
    return data;
  }
  // Asks for the status only, so unlike Stored it can be used for values that should be absent.
  bool Exists(const wchar_t* name) { return reg::QueryValue(m_key, name, nullptr, nullptr) == reg::Status::Ok; }

  // Being a member, it exists before SetUp creates the key and until after TearDown has closed it.
  dw::test::ScopedConfigHome m_home;
  HKEY m_key = nullptr;
};

TEST_F(RegistryEntryStore, SaveAndLoadEveryType) {
  const CRegEntry entries[] = {
      CRegEntry(L"u32", 42u),         CRegEntry(L"u64", uint64_t{1} << 40), CRegEntry(L"text", L"日本"),
      CRegEntry(L"double", 0.1),      CRegEntry(L"rect", dw::RectL{1, -2, 3, 4}), CRegEntry(L"size", dw::SIZE{5, 6}),
      CRegEntry(L"bool", false),      CRegEntry(L"bytes", std::vector<uint8_t>{9, 8}),
      CRegEntry(L"texts", std::vector<std::wstring>{L"a", L"", L"b"}),
  };
  // A failure prints the length of the name, not the name itself.
  for (const CRegEntry& e : entries) EXPECT_TRUE(e.Save(m_key)) << e.GetEntryName().size();
  uint32_t type = 0;
  EXPECT_EQ(DoubleBytes(0.1), Stored(L"double", &type));
  EXPECT_EQ(REG_BINARY, type);
  // Four 32-bit numbers in the order left, top, right, bottom, low byte first; the top of -2 is FE
  // FF FF FF.
  EXPECT_EQ((std::vector<uint8_t>{1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 4, 0, 0, 0}), Stored(L"rect"));
  // A bool takes the four bytes of a DWORD, so after loading its type can't be told from that of a
  // number.
  EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0}), Stored(L"bool", &type));
  EXPECT_EQ(REG_DWORD, type);
  // The empty text in the middle is just its own NUL: a, NUL, NUL, b, NUL, and the NUL that ends
  // the list.
  EXPECT_EQ((std::vector<uint8_t>{0x61, 0, 0, 0, 0, 0, 0x62, 0, 0, 0, 0, 0}), Stored(L"texts"));

  for (const CRegEntry& saved : entries) {
    CRegEntry loaded;
    // The name is all the new entry is given; the type and the data have to come from the store.
    loaded.SetEntryName(saved.GetEntryName());
    ASSERT_TRUE(loaded.Load(m_key));
    EXPECT_EQ(saved.GetDataType(), loaded.GetDataType());
    // Comparing the rendered forms covers all the stored types in one loop, since text, bytes and
    // texts can be asked of each of them.
    EXPECT_EQ(AsText(saved), AsText(loaded));
    EXPECT_EQ(AsBytes(saved), AsBytes(loaded));
    EXPECT_EQ(AsTexts(saved), AsTexts(loaded));
    EXPECT_FALSE(loaded.IsKey());
  }
  CRegEntry rect;
  rect.SetEntryName(L"rect");
  ASSERT_TRUE(rect.Load(m_key));
  EXPECT_EQ((dw::RectL{1, -2, 3, 4}), static_cast<dw::RectL>(rect));
}

TEST_F(RegistryEntryStore, FailuresOfLoadSaveAndDelete) {
  // Without a name there is no value to address, so all three operations fail, even though the
  // entry holds a number.
  CRegEntry unnamed(L"", 1u);
  EXPECT_FALSE(unnamed.Save(m_key));
  EXPECT_FALSE(unnamed.Load(m_key));
  EXPECT_FALSE(unnamed.Delete(m_key));
  EXPECT_FALSE(CRegEntry(L"n", 1u).Save(nullptr));

  // A value of an unsupported type: not loaded, its type kept.
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(m_key, L"expand", REG_EXPAND_SZ, reg::StringBytes(L"%HOME%")));
  // Load looks for the value under the entry's own name, so the name has to be set first.
  CRegEntry expand;
  expand.SetEntryName(L"expand");
  EXPECT_FALSE(expand.Load(m_key));
  EXPECT_FALSE(expand.IsLoaded());
  EXPECT_EQ(REG_EXPAND_SZ, expand.GetDataType());

  // A missing value leaves the entry as it was.
  CRegEntry missing(L"missing", 3u);
  // The 3 it was built with must survive, so a caller can put a default in the entry and ignore a
  // failed Load.
  EXPECT_FALSE(missing.Load(m_key));
  EXPECT_TRUE(missing.IsLoaded());
  EXPECT_EQ(3u, missing.GetDwordData());

  // An entry that is not loaded is still written with what it holds.
  EXPECT_TRUE(NotLoaded().Save(m_key));
  EXPECT_EQ(reg::DwordBytes(42), Stored(L"n"));
  // Delete goes by the name alone: this entry holds 0 while the stored value is 42.
  EXPECT_TRUE(CRegEntry(L"n", 0u).Delete(m_key));
  EXPECT_FALSE(Exists(L"n"));
  // The value is already gone, and deleting it a second time is reported as a failure.
  EXPECT_FALSE(CRegEntry(L"n", 0u).Delete(m_key));
}

// The limit applies to the bytes as stored, terminators included. In the pairs case 511 characters
// are 1022 units; with the two NULs that makes 1024 units or 2048 bytes, so it is refused. Counted
// as one unit each, they would come to 1026 bytes and pass.
TEST_F(RegistryEntryStore, ValuesOf2048BytesOrMoreAreNeverWritten) {
  EXPECT_TRUE(CRegEntry(L"bin 2047", std::vector<uint8_t>(2047, 1)).Save(m_key));
  EXPECT_EQ(2047u, Stored(L"bin 2047").size());
  EXPECT_FALSE(CRegEntry(L"bin 2048", std::vector<uint8_t>(2048, 1)).Save(m_key));
  // A refused Save must not leave a shortened value behind.
  EXPECT_FALSE(Exists(L"bin 2048"));
  // 1021 characters: (1021 + 1 + 1) units = 2046 bytes; 1022 characters make 2048.
  EXPECT_TRUE(CRegEntry(L"multi 2046", std::vector<std::wstring>{std::wstring(1021, L'x')}).Save(m_key));
  EXPECT_EQ(2046u, Stored(L"multi 2046").size());
  EXPECT_FALSE(CRegEntry(L"multi 2048", std::vector<std::wstring>{std::wstring(1022, L'x')}).Save(m_key));
  EXPECT_FALSE(Exists(L"multi 2048"));
  // Characters beyond U+FFFF count two units.
  EXPECT_FALSE(CRegEntry(L"multi pairs", std::vector<std::wstring>{std::wstring(511, L'😀')}).Save(m_key));
  EXPECT_TRUE(CRegEntry(L"multi none", std::vector<std::wstring>{}).Save(m_key));
  // An empty list is stored as a value with no bytes at all, not even the final NUL.
  EXPECT_TRUE(Stored(L"multi none").empty());
}

TEST(RegistryEntry, ArchiveForm) {
  CRegEntry dword(L"ab", 42u);
  dw::CArchive out;
  dword.Serialize(out);
  // In order: FF FE FF and a count of 2 before the UTF-16 name "ab", the type REG_DWORD (4) in
  // four bytes, the number 42 in four bytes, and one byte for the loaded flag.
  EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xFE, 0xFF, 2, 0x61, 0, 0x62, 0, 4, 0, 0, 0, 42, 0, 0, 0, 1}), out.GetBuffer());

  const CRegEntry entries[] = {
      CRegEntry(L"s", L"日本"), CRegEntry(L"q", uint64_t{0x0102030405060708}),
      CRegEntry(L"b", std::vector<uint8_t>{1, 2, 3}), CRegEntry(L"m", std::vector<std::wstring>{L"x", L"yz"}), NotLoaded()};
  for (const CRegEntry& e : entries) {
    dw::CArchive store;
    // Serialize both stores and loads, so it isn't const; here it only stores, and the entry is
    // left as it was.
    const_cast<CRegEntry&>(e).Serialize(store);
    // An archive built from a buffer loads, while one built without arguments stores.
    dw::CArchive load(store.GetBuffer());
    // Starts with another name, a text and the key flag, so that anything Serialize fails to
    // overwrite shows up in the comparisons below.
    CRegEntry back(L"old", L"value");
    back.SetAsKey(L"k");
    back.Serialize(load);
    // Nothing may be left over: entries written one after another can only be read back if each
    // takes exactly its own bytes.
    EXPECT_EQ(0u, load.Remaining());
    EXPECT_EQ(e.GetEntryName(), back.GetEntryName());
    EXPECT_EQ(e.GetDataType(), back.GetDataType());
    EXPECT_EQ(e.IsLoaded(), back.IsLoaded());
    EXPECT_FALSE(back.IsKey());
    EXPECT_EQ(e.GetStringData(), back.GetStringData());
    EXPECT_EQ(e.GetQwordData(), back.GetQwordData());
    EXPECT_EQ(e.GetBinaryData(), back.GetBinaryData());
    EXPECT_EQ(e.GetMultiStrData(), back.GetMultiStrData());
  }
  // A binary count beyond the data fails without taking memory for it.
  std::vector<uint8_t> bad{0xFF, 0xFE, 0xFF, 1, 0x61, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  // The bytes are the name "a", type 3 (REG_BINARY) and a count of 0x7FFFFFFF, with no data after
  // it.
  dw::CArchive load(bad);
  CRegEntry e;
  EXPECT_THROW(e.Serialize(load), dw::CArchiveException);
}

class RegistryKey : public ::testing::Test {
 protected:
  dw::test::ScopedConfigHome m_home;
};

// Saves five entries of different types, checks the text of the file, then reads the key back with
// a second object and changes it.
TEST_F(RegistryKey, SaveAndLoadAWholeKeyThroughTheFile) {
  CRegistry settings;
  settings.SetRootKey(HKEY_CURRENT_USER);
  settings.SetSubKey(L"Software\\KELDMARROW\\DrainWright\\DialogData\\CDlgOptions");
  settings.SetEntry(L"NormalPosition", dw::RectL{10, 20, 640, 480});
  settings.SetEntry(L"ActivePage", 2);
  settings.SetEntry(L"Save Confirm", true);
  settings.SetEntry(L"Title", L"オプション");
  settings.SetEntry(L"Scale", 0.5);
  ASSERT_TRUE(settings.Save());
  // Checks the exact text, because other runs have to read this file: entries in the order they
  // were set, a DWORD as eight hex digits, a rectangle as sixteen bytes. The width 640 is 0x280,
  // hence 80,02,00,00.
  const std::string file = dw::test::ReadWholeFile(m_home.UserFile());
  EXPECT_NE(std::string::npos, file.find("[Software\\KELDMARROW\\DrainWright\\DialogData\\CDlgOptions]\n"
                                         "\"NormalPosition\"=hex:0a,00,00,00,14,00,00,00,80,02,00,00,e0,01,00,00\n"
                                         "\"ActivePage\"=dword:00000002\n"));

  CRegistry loaded;
  loaded.SetRootKey(HKEY_CURRENT_USER);
  loaded.SetSubKey(settings.GetSubKey());
  ASSERT_TRUE(loaded.Load());
  ASSERT_EQ(5, loaded.GetEntryNum());
  std::vector<std::wstring> names;
  for (const auto& e : loaded.GetEntryList()) names.push_back(e->GetEntryName());
  // Loading keeps the order in which the entries were saved, as the checks by index further down
  // rely on.
  EXPECT_EQ((std::vector<std::wstring>{L"NormalPosition", L"ActivePage", L"Save Confirm", L"Title", L"Scale"}), names);
  dw::RectL r;
  EXPECT_TRUE(loaded.GetEntry(L"NormalPosition", r));
  EXPECT_EQ((dw::RectL{10, 20, 640, 480}), r);
  uint32_t page = 0;
  EXPECT_TRUE(loaded.GetEntry(L"ActivePage", page));
  EXPECT_EQ(2u, page);
  std::wstring title;
  EXPECT_TRUE(loaded.GetEntry(L"Title", title));
  EXPECT_EQ(L"オプション", title);
  double scale = 0;
  EXPECT_TRUE(loaded.GetEntry(L"Scale", scale));
  EXPECT_EQ(0.5, scale);
  EXPECT_EQ(nullptr, loaded.GetAt(L"activepage"));  // lookup is exact
  EXPECT_FALSE(loaded.GetEntry(L"activepage", page));

  // Save writes the entries and leaves values without an entry alone.
  loaded.RemoveAt(L"Title");
  loaded.SetEntry(L"ActivePage", 1.5);  // the DWORD entry becomes an 8-byte binary one
  EXPECT_TRUE(loaded.GetAt(L"ActivePage")->IsBinary());
  EXPECT_EQ(8u, loaded.GetAt(L"ActivePage")->GetBinaryData().size());
  ASSERT_TRUE(loaded.Save());
  CRegistry again;
  std::unique_ptr<CRegistry> copy;
  CRegistry::EntryList list;
  // The static form fills a list of the caller's without needing a CRegistry object.
  ASSERT_TRUE(CRegistry::Load(HKEY_CURRENT_USER, settings.GetSubKey(), list, KEY_READ));
  // Still five: RemoveAt took Title out of the object's list only, and Save doesn't delete what
  // the list lacks.
  ASSERT_EQ(5u, list.size());
  EXPECT_EQ(L"Title", list[3]->GetEntryName());
  // ActivePage keeps its place in the key although its type changed from DWORD to binary.
  EXPECT_TRUE(list[1]->IsBinary());
}

// A dialog keeps a value for each of its grid's rows: a key of thousands of entries finds each by
// its exact name through every change of the list (set, removed, reloaded, copied, cleared).
TEST_F(RegistryKey, ALongListOfEntriesIsFoundByNameThroughItsChanges) {
  CRegistry rows;
  rows.SetRootKey(HKEY_CURRENT_USER);
  rows.SetSubKey(L"Software\\KELDMARROW\\DrainWright\\DialogData\\CDlgRows");
  const auto name = [](int r) { return L"Row" + std::to_wstring(r); };
  // Gives -1 for a row that isn't found. Each row r is stored as r + 10, so a look-up that lands
  // on a neighbour gives a wrong number rather than passing unnoticed.
  const auto height = [&](const CRegistry& from, int r) {
    uint32_t value = 0;
    return from.GetEntry(name(r), value) ? static_cast<int>(value) : -1;
  };
  for (int r = 0; r < 3000; ++r) rows.SetEntry(name(r), static_cast<uint32_t>(r + 10));
  EXPECT_EQ(3000, rows.GetEntryNum());
  EXPECT_EQ(10, height(rows, 0));
  EXPECT_EQ(3009, height(rows, 2999));
  EXPECT_EQ(nullptr, rows.GetAt(L"row5"));  // exact, as a short list
  rows.SetEntry(name(7), static_cast<uint32_t>(1));  // a change, not a second entry
  // The count shows that setting an existing name replaces its value in place.
  EXPECT_EQ(3000, rows.GetEntryNum());
  EXPECT_EQ(1, height(rows, 7));
  rows.SetEntry(L"Added", static_cast<uint32_t>(5));  // appended after the look-ups began
  uint32_t added = 0;
  EXPECT_TRUE(rows.GetEntry(L"Added", added));
  EXPECT_EQ(5u, added);
  rows.RemoveAt(name(100));
  EXPECT_EQ(-1, height(rows, 100));
  // 101 + 10 = 111; a position remembered from before the removal would give the value of row 102
  // instead.
  EXPECT_EQ(111, height(rows, 101));  // the entries after a removed one move up and are still found
  EXPECT_EQ(3009, height(rows, 2999));
  ASSERT_TRUE(rows.Save());

  CRegistry loaded;
  loaded.SetRootKey(HKEY_CURRENT_USER);
  loaded.SetSubKey(rows.GetSubKey());
  // Fills the object with names the key doesn't have and looks one up, so that both the list and
  // any look-up data are in use before Load replaces them.
  loaded.SetEntry(L"Stale", static_cast<uint32_t>(1));
  for (int r = 0; r < 40; ++r) loaded.SetEntry(L"Old" + std::to_wstring(r), static_cast<uint32_t>(r));
  EXPECT_NE(nullptr, loaded.GetAt(L"Old39"));
  ASSERT_TRUE(loaded.Load());  // the list as the key holds it, the old entries gone
  EXPECT_EQ(nullptr, loaded.GetAt(L"Old39"));
  EXPECT_EQ(1, height(loaded, 7));
  // Row 100 was removed before the first Save of this key, so it was never written.
  EXPECT_EQ(-1, height(loaded, 100));
  EXPECT_EQ(2509, height(loaded, 2499));
  CRegistry copied(loaded);
  EXPECT_EQ(2509, height(copied, 2499));
  // Clearing the copy and giving row 2499 a new value there must leave the original's 2509
  // untouched, as the last check shows.
  copied.ClearEntryList();
  EXPECT_EQ(-1, height(copied, 2499));
  copied.SetEntry(name(2499), static_cast<uint32_t>(3));
  EXPECT_EQ(3, height(copied, 2499));
  EXPECT_EQ(2509, height(loaded, 2499));
}

TEST_F(RegistryKey, MissingKeysEmptyListsAndDeletion) {
  CRegistry missing;
  missing.SetRootKey(HKEY_CURRENT_USER);
  missing.SetSubKey(L"Software\\Nobody");
  // A missing key isn't an error for the whole-key Load: it succeeds with no entries, as on a
  // first run with no settings.
  EXPECT_TRUE(missing.Load());
  EXPECT_EQ(0, missing.GetEntryNum());
  EXPECT_FALSE(missing.IsKeyExists());
  EXPECT_TRUE(missing.Save());  // an empty list writes nothing
  // Confirms that saving the empty list didn't create the key either.
  EXPECT_FALSE(zun_exist_regkey(HKEY_CURRENT_USER, L"Software\\Nobody"));

  // The static Load of a missing key leaves the list as it was.
  CRegistry::EntryList list;
  list.push_back(std::make_unique<CRegEntry>(L"kept", 1u));
  EXPECT_TRUE(CRegistry::Load(HKEY_CURRENT_USER, L"Software\\Nobody", list, KEY_READ));
  ASSERT_EQ(1u, list.size());
  // EnumKey differs from the static Load above: it empties the caller's list even when the key is
  // missing.
  std::vector<std::wstring> names{L"stale"};
  EXPECT_TRUE(CRegistry::EnumKey(HKEY_CURRENT_USER, L"Software\\Nobody", names));
  EXPECT_TRUE(names.empty());

  // A value of an unsupported type still appends an entry: nameless and not loaded.
  HKEY key = nullptr;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(HKEY_CURRENT_USER, L"Software\\Somebody\\Child", KEY_ALL_ACCESS, key));
  reg::CloseKey(key);
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(HKEY_CURRENT_USER, L"Software\\Somebody", KEY_ALL_ACCESS, key));
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(key, L"expand", REG_EXPAND_SZ, reg::StringBytes(L"x")));
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(key, L"dword", REG_DWORD, reg::DwordBytes(3)));
  reg::CloseKey(key);
  CRegistry some;
  some.SetRootKey(HKEY_CURRENT_USER);
  some.SetSubKey(L"Software\\Somebody");
  ASSERT_TRUE(some.Load());
  ASSERT_EQ(2, some.GetEntryNum());
  EXPECT_FALSE(some.GetEntryList()[0]->IsValid());
  // The type is 0 here, whereas CRegEntry::Load on a single value of this type keeps
  // REG_EXPAND_SZ. Code that walks a loaded list has to expect such blank entries.
  EXPECT_EQ(0u, some.GetEntryList()[0]->GetDataType());
  EXPECT_TRUE(CRegistry::EnumKey(HKEY_CURRENT_USER, L"Software\\Somebody", names));
  EXPECT_EQ((std::vector<std::wstring>{L"Child"}), names);

  // A copy has its own entries and no open key.
  CRegistry copy(some);
  // Changing the copy's entry must not reach the original, so the entries themselves are
  // duplicated, not shared.
  copy.GetAt(L"dword")->Set(L"dword", 4u);
  EXPECT_EQ(3u, some.GetAt(L"dword")->GetDwordData());
  EXPECT_EQ(nullptr, copy.GetKey());

  // Deleting a key that still has a sub-key fails; the object is reset either way.
  EXPECT_FALSE(some.DeleteKey());
  // After a failed DeleteKey the object no longer names any key, so a second attempt through it
  // needs the root and sub-key set again.
  EXPECT_EQ(nullptr, some.GetRootKey());
  EXPECT_TRUE(some.GetSubKey().empty());
  EXPECT_EQ(0, some.GetEntryNum());
  // The child goes first, since it is what blocked the deletion. The value "expand" is still in
  // the key when the copy deletes it below: values don't block deletion, sub-keys do.
  EXPECT_TRUE(CRegistry::DeleteKey(HKEY_CURRENT_USER, L"Software\\Somebody\\Child"));
  EXPECT_TRUE(CRegistry::DeleteEntry(HKEY_CURRENT_USER, L"Software\\Somebody", L"dword"));
  copy.SetSubKey(L"Software\\Somebody");
  EXPECT_TRUE(copy.DeleteKey());
  EXPECT_FALSE(zun_exist_regkey(HKEY_CURRENT_USER, L"Software\\Somebody"));

  // One entry through the static forms.
  ASSERT_TRUE(CRegistry::Save(HKEY_CURRENT_USER, L"Software\\One", CRegEntry(L"v", L"text"), KEY_WRITE));
  CRegEntry one;
  one.SetEntryName(L"v");
  EXPECT_TRUE(CRegistry::Load(HKEY_CURRENT_USER, L"Software\\One", one, KEY_READ));
  EXPECT_EQ(L"text", one.GetStringData());
  // For a single entry a missing key is a failure, unlike the list form, which returns true.
  EXPECT_FALSE(CRegistry::Load(HKEY_CURRENT_USER, L"Software\\None", one, KEY_READ));
}

}  // namespace
