// The free registry functions: stored forms of each caller type, readers' tolerance, the
// per-program key path, and copying, clearing and listing keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/registry/reg_value.h"
#include "test_support/config_home.h"

namespace reg = dw::platform::registry;

namespace {

struct Stored {
  uint32_t type = 0;
  std::vector<uint8_t> data;
};

// Fetches the raw type and bytes, bypassing the zun readers, so the writers are checked on their
// own. It uses EXPECT because gtest's ASSERT macros need a function returning void; a failed query
// is reported here and the caller carries on.
Stored Read(HKEY key, const wchar_t* name) {
  Stored s;
  EXPECT_EQ(reg::Status::Ok, reg::QueryValue(key, name, &s.type, &s.data));
  return s;
}

class RegistryValue : public ::testing::Test {
 protected:
  void SetUp() override {
    // The names run from the innermost key outwards: the key opened is
    // Software\KELDMARROW\DrainWright\Tests, as the first test confirms by its full path.
    m_key = zun_get_section_key(L"Tests", L"DrainWright", L"KELDMARROW");
    ASSERT_NE(nullptr, m_key);
  }
  void TearDown() override {
    // gtest calls TearDown even after a fatal failure in SetUp, so the key may still be null here.
    if (m_key) reg::CloseKey(m_key);
  }
  // Built before SetUp runs and destroyed after TearDown, so the test's own folder is in force
  // from the first key opened until the last is closed.
  dw::test::ScopedConfigHome m_home;
  HKEY m_key = nullptr;
};

TEST_F(RegistryValue, AppKeyPathIsBelowSoftwareAndCreatedOnce) {
  HKEY app = zun_get_app_key(L"DrainWright", L"KELDMARROW");
  ASSERT_NE(nullptr, app);
  ASSERT_TRUE(zun_write_reg_int(app, L"probe", 1));
  reg::CloseKey(app);
  HKEY opened = nullptr;
  // Opens the fixture's key by its full path, which shows that the section lies directly below the
  // program's key.
  ASSERT_EQ(reg::Status::Ok, reg::OpenKey(HKEY_CURRENT_USER, L"Software\\KELDMARROW\\DrainWright\\Tests", KEY_READ, opened));
  reg::CloseKey(opened);
  int32_t v = 0;
  // A second request must reach the same key, so the probe value written through the first handle
  // is still there.
  app = zun_get_app_key(L"DrainWright", L"KELDMARROW");
  EXPECT_TRUE(zun_get_reg_int2(app, L"probe", v));
  EXPECT_EQ(1, v);
  reg::CloseKey(app);
}

// What each writer stores.
TEST_F(RegistryValue, WritersStoreTheirForms) {
  const dw::RectL rect{1, 2, 3, 4};
  ASSERT_TRUE(zun_write_reg_int(m_key, L"int", -2));
  ASSERT_TRUE(zun_write_reg_int64(m_key, L"int64", 1099511627776));
  ASSERT_TRUE(zun_write_reg_bool(m_key, L"bool", true));
  ASSERT_TRUE(zun_write_reg_string(m_key, L"text", L"日本"));
  ASSERT_TRUE(zun_write_reg_double(m_key, L"double", 2.5, 3));
  ASSERT_TRUE(zun_write_reg_rect(m_key, L"rect", &rect));

  struct Case {
    const wchar_t* name;
    uint32_t type;
    std::vector<uint8_t> data;
  };
  // Numbers are stored low byte first: -2 is FE FF FF FF, and 1099511627776 is 2 to the 40th, so
  // only the sixth byte is 1. Text is UTF-16 with its terminator: U+65E5 gives E5 65. The double
  // is text with the three decimals asked for.
  const Case cases[] = {
      {L"int", REG_DWORD, {0xFE, 0xFF, 0xFF, 0xFF}},
      {L"int64", REG_QWORD, {0, 0, 0, 0, 0, 1, 0, 0}},
      {L"bool", REG_DWORD, {1, 0, 0, 0}},
      {L"text", REG_SZ, {0xE5, 0x65, 0x2C, 0x67, 0, 0}},
      {L"double", REG_SZ, reg::StringBytes(L"2.500")},
      {L"rect", REG_SZ, reg::StringBytes(L"1,2,3,4")},
  };
  for (const Case& c : cases) {
    const Stored s = Read(m_key, c.name);
    EXPECT_EQ(c.type, s.type) << c.name;
    EXPECT_EQ(c.data, s.data) << c.name;
  }
}

// What the readers make of stored values, whatever type they were stored with.
TEST_F(RegistryValue, ReadersTakeTheDataWhateverItsType) {
  ASSERT_TRUE(zun_write_reg_string(m_key, L"one char", L"1"));   // 4 bytes: fits an int
  ASSERT_TRUE(zun_write_reg_string(m_key, L"two chars", L"12"));  // 6 bytes: too long for an int
  ASSERT_TRUE(zun_write_reg_int(m_key, L"dword", 7));
  ASSERT_TRUE(zun_write_reg_int64(m_key, L"qword", 5));
  ASSERT_TRUE(zun_write_reg_string(m_key, L"letters", L"abc"));
  ASSERT_TRUE(zun_write_reg_string(m_key, L"number", L"3.75xyz"));
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(m_key, L"no terminator", REG_BINARY, std::vector<uint8_t>{0x41, 0, 0x42, 0}));

  // The character 1 and its terminator are the bytes 31 00 00 00, which read as the integer 0x31,
  // not as the number 1.
  EXPECT_EQ(0x31u, zun_get_reg_int(m_key, L"one char", 9));
  EXPECT_EQ(9u, zun_get_reg_int(m_key, L"two chars", 9));
  EXPECT_EQ(static_cast<uint32_t>(-3), zun_get_reg_int(m_key, L"missing", -3));
  // A value no case stores, so a failed read that wrote to its output would show.
  int32_t i = 99;
  EXPECT_FALSE(zun_get_reg_int2(m_key, L"two chars", i));
  EXPECT_FALSE(zun_get_reg_int2(m_key, L"qword", i));  // 8 bytes do not fit
  EXPECT_EQ(99, i);
  int64_t i64 = 0;
  // Shorter data is widened: the four bytes of 7 fill a 64-bit result.
  EXPECT_TRUE(zun_get_reg_int64(m_key, L"dword", i64));
  EXPECT_EQ(7, i64);
  EXPECT_TRUE(zun_get_reg_int64(m_key, L"qword", i64));
  EXPECT_EQ(5, i64);
  bool b = false;
  EXPECT_TRUE(zun_get_reg_bool(m_key, L"dword", b));
  EXPECT_TRUE(b);

  EXPECT_EQ(L"AB", zun_get_reg_string(m_key, L"no terminator", L"default"));
  EXPECT_EQ(L"default", zun_get_reg_string(m_key, L"missing", L"default"));
  std::wstring text = L"untouched";
  EXPECT_FALSE(zun_get_reg_string2(m_key, L"missing", text));
  EXPECT_EQ(L"untouched", text);
  EXPECT_TRUE(zun_get_reg_string2(m_key, L"dword", text));
  // The bytes 07 00 00 00 read as text are one character, 7, followed by a terminator that ends
  // the string.
  EXPECT_EQ(L"\x07", text);

  // The default is rounded to the requested decimals too, so 1.23456 comes back as 1.23.
  EXPECT_DOUBLE_EQ(1.23, zun_get_reg_double(m_key, L"missing", 1.23456, 2));
  // A value that is present but not numeric gives 0, not the default 1.5; only a missing value
  // falls back.
  EXPECT_DOUBLE_EQ(0.0, zun_get_reg_double(m_key, L"letters", 1.5, 2));
  EXPECT_DOUBLE_EQ(3.75, zun_get_reg_double(m_key, L"number", 0, 2));
  double d = -1;
  EXPECT_FALSE(zun_get_reg_double2(m_key, L"missing", d));
  EXPECT_DOUBLE_EQ(-1, d);
  EXPECT_TRUE(zun_get_reg_double2(m_key, L"letters", d));
  EXPECT_DOUBLE_EQ(0, d);
}

TEST_F(RegistryValue, RectangleTexts) {
  struct Case {
    const wchar_t* text;
    bool ok;
    dw::RectL rect;
  };
  // None of the texts contains -9, so a rejected text that had already filled some fields would be
  // caught.
  const dw::RectL untouched{-9, -9, -9, -9};
  const Case cases[] = {
      {L"10,20,30,40", true, {10, 20, 30, 40}},
      {L"1,2,3", false, untouched},
      {L"1,2,3,4,5", false, untouched},
      {L"a,b,c,d", true, {0, 0, 0, 0}},
      {L" -5,+6,7px,99999999999", true, {-5, 6, 7, 2147483647}},
      {L"1,2,3,4,", true, {1, 2, 3, 4}},  // an empty last field is no field
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(zun_write_reg_string(m_key, L"r", c.text));
    // Reset for each case, so a rejected text cannot pass on the rectangle left by the case
    // before.
    dw::RectL r = untouched;
    EXPECT_EQ(c.ok, zun_get_reg_rect(m_key, L"r", &r)) << c.text;
    EXPECT_EQ(c.rect, r) << c.text;
  }
}

TEST_F(RegistryValue, ClearingAndListingKeys) {
  HKEY base = nullptr;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(HKEY_CURRENT_USER, L"Software\\Clear", KEY_ALL_ACCESS, base));
  // Creating Deep\Deeper also creates Deep, which gives the tree one sub-key that is not a leaf.
  for (const wchar_t* sub : {L"Leaf1", L"Leaf2", L"Deep\\Deeper"}) {
    HKEY k = nullptr;
    ASSERT_EQ(reg::Status::Ok, reg::CreateKey(base, sub, KEY_ALL_ACCESS, k));
    reg::CloseKey(k);
  }
  ASSERT_TRUE(zun_write_reg_int(base, L"Width", 1));
  ASSERT_TRUE(zun_write_reg_int(base, L"Height", 2));

  std::vector<std::wstring> names{L"stale"};
  EXPECT_TRUE(zun_enum_regsubkey(HKEY_CURRENT_USER, L"Software\\Clear", names));
  // The stale entry is replaced, and the names come in alphabetical order although Leaf1 was
  // created first.
  EXPECT_EQ((std::vector<std::wstring>{L"Deep", L"Leaf1", L"Leaf2"}), names);
  EXPECT_FALSE(zun_enum_regsubkey(HKEY_CURRENT_USER, L"Software\\Nothing", names));
  EXPECT_EQ(3u, names.size());  // untouched
  // An existing key without sub-keys succeeds with an empty list, unlike the missing key above,
  // which fails and leaves the list alone.
  EXPECT_TRUE(zun_enum_regsubkey(HKEY_CURRENT_USER, L"Software\\Clear\\Leaf1", names));
  EXPECT_TRUE(names.empty());

  // By name: exact spelling only.
  EXPECT_TRUE(zun_clear_regkey(HKEY_CURRENT_USER, L"Software\\Clear", L"width"));
  int32_t v = 0;
  // Clearing width returned true although no value has that spelling, so success does not prove
  // that anything was removed.
  EXPECT_TRUE(zun_get_reg_int2(base, L"Width", v));
  EXPECT_TRUE(zun_clear_regkey(HKEY_CURRENT_USER, L"Software\\Clear", L"Width"));
  EXPECT_FALSE(zun_get_reg_int2(base, L"Width", v));
  EXPECT_TRUE(zun_get_reg_int2(base, L"Height", v));

  // Whole key: values and leaf sub-keys go; the key with its own sub-key stays and makes it false.
  EXPECT_FALSE(zun_clear_regkey(base));
  EXPECT_FALSE(zun_get_reg_int2(base, L"Height", v));
  EXPECT_TRUE(zun_enum_regsubkey(base, names));
  EXPECT_EQ((std::vector<std::wstring>{L"Deep"}), names);
  // A missing key is a failure, whereas a missing value in an existing key is not.
  EXPECT_FALSE(zun_clear_regkey(HKEY_CURRENT_USER, L"Software\\Nothing", nullptr));
  reg::CloseKey(base);
}

TEST_F(RegistryValue, CopyKeyTakesTheWholeTree) {
  HKEY src = nullptr;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(HKEY_CURRENT_USER, L"Software\\Old\\16.0\\Dialog", KEY_ALL_ACCESS, src));
  ASSERT_TRUE(zun_write_reg_string(src, L"Pos", L"1,2,3,4"));
  reg::CloseKey(src);
  // Neither Software\New nor 17.0 exists yet, so the copy has to create the target path. The value
  // sits one level down in Dialog, so copying only the top key's own values would not be enough.
  EXPECT_TRUE(zun_copy_regkey(L"Software\\Old\\16.0", L"Software\\New\\17.0"));
  HKEY copied = nullptr;
  ASSERT_EQ(reg::Status::Ok, reg::OpenKey(HKEY_CURRENT_USER, L"Software\\New\\17.0\\Dialog", KEY_READ, copied));
  EXPECT_EQ(L"1,2,3,4", zun_get_reg_string(copied, L"Pos", L""));
  reg::CloseKey(copied);
  EXPECT_FALSE(zun_copy_regkey(L"Software\\Missing", L"Software\\New\\18.0"));
}

}  // namespace
