/*
 * Checks a value holder that keeps a type, one field per kind of value and an integer of extra
 * data, together with its binary archive form. Two helpers carry most of the tests: one stores a
 * value and returns the bytes, the other loads a value from bytes and insists that nothing is left
 * over. The layout is pinned byte by byte in both directions, then broken input is tried and the
 * exception cause compared. The last test covers creation by name and cloning of an argument
 * header.
 */
#include "base/app/value_holder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using dw::CArchive;
using dw::CArchiveException;
using dw::RectL;
using Bytes = std::vector<uint8_t>;

// An archive built without bytes stores, and one built from bytes loads. Serialize handles both
// directions and so takes a value it may change, which is why v is not const here.
Bytes Store(XRCValue& v) {
  CArchive ar;
  v.Serialize(ar);
  return ar.GetBuffer();
}

XRCValue Load(const Bytes& bytes) {
  CArchive ar(bytes);
  XRCValue v;
  v.Serialize(ar);
  EXPECT_EQ(0u, ar.Remaining());
  return v;
}

TEST(ValueHolder, SettersKeepOtherFieldsAndCopyTakesOnlyTheNamedOne) {
  XRCValue v(7, 3);
  v.SetDoubleValue(2.5);
  EXPECT_EQ(XRCValue::typeDouble, v.GetDataType());
  EXPECT_EQ(2.5, v.GetDoubleValue());
  EXPECT_EQ(7, v.GetIntValue());  // the integer field is still there

  XRCValue copy;
  // The old text must be gone after Copy, which shows that the target is cleared and not merely
  // overwritten in the copied field.
  copy.SetStringValue(L"stale");
  copy.Copy(v);
  EXPECT_EQ(XRCValue::typeDouble, copy.GetDataType());
  EXPECT_EQ(2.5, copy.GetDoubleValue());
  // The source still holds 7 as its integer, but its type is double, so Copy leaves the integer
  // behind.
  EXPECT_EQ(0, copy.GetIntValue());
  EXPECT_EQ(L"", copy.GetStringValue());
  EXPECT_EQ(3, copy.GetExData());

  XRCValue whole(v);  // the copy constructor keeps every field
  EXPECT_EQ(7, whole.GetIntValue());

  v.Clear();
  EXPECT_EQ(XRCValue::typeEmpty, v.GetDataType());
  EXPECT_EQ(0, v.GetInt64Value());
  EXPECT_EQ(0.0, v.GetDoubleValue());
  EXPECT_EQ(0, v.GetExData());
}

TEST(ValueHolder, IntegersAreSignExtendedAndReadBackAsLow32Bits) {
  XRCValue v(-1, 0);
  EXPECT_EQ(XRCValue::typeInt, v.GetDataType());
  EXPECT_EQ(-1, v.GetInt64Value());
  // The value is 2^32 + 5; its low 32 bits are 5.
  v.SetInt64Value(int64_t{0x1'0000'0005});
  EXPECT_EQ(XRCValue::typeInt64, v.GetDataType());
  EXPECT_EQ(5, v.GetIntValue());
}

TEST(ValueHolder, ArchiveLayoutByType) {
  struct Case {
    const char* name;
    XRCValue value;
    Bytes bytes;
  };
  // Numbers are little-endian: a 4-byte type, the value, then 4 bytes of extra data. An int takes
  // eight bytes like an int64, so -2 is 0xFE followed by seven 0xFF. In the rectangle 300 is
  // 0x012C, written 0x2C, 1.
  const RectL rect{-1, 2, 300, 4};
  std::vector<Case> cases;
  cases.push_back({"empty", XRCValue(), {0, 0, 0, 0, 0, 0, 0, 0}});
  cases.push_back({"int -2", XRCValue(-2, 9), {1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0}});
  cases.push_back({"int64", XRCValue(int64_t{0x0102030405060708}, -1),
                   {2, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF}});
  cases.push_back({"double 1.0", XRCValue(1.0, 0), {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0}});
  cases.push_back({"empty text", XRCValue(L"", 5), {4, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0, 5, 0, 0, 0}});
  cases.push_back({"text", XRCValue(L"管A", 0), {4, 0, 0, 0, 0xFF, 0xFE, 0xFF, 2, 0xA1, 0x7B, 0x41, 0, 0, 0, 0, 0}});
  cases.push_back({"rect", XRCValue(&rect, 1),
                   {5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0x2C, 1, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0}});
  // Each row is stored and compared with its bytes, then those bytes are loaded and every field
  // compared, so an error made alike in both directions still shows.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.bytes, Store(c.value));
    const XRCValue back = Load(c.bytes);
    EXPECT_EQ(c.value.GetDataType(), back.GetDataType());
    EXPECT_EQ(c.value.GetInt64Value(), back.GetInt64Value());
    EXPECT_EQ(c.value.GetDoubleValue(), back.GetDoubleValue());
    EXPECT_EQ(c.value.GetStringValue(), back.GetStringValue());
    EXPECT_EQ(c.value.GetRectValue(), back.GetRectValue());
    EXPECT_EQ(c.value.GetExData(), back.GetExData());
  }
}

TEST(ValueHolder, LongTextsUseTheWideLengthPrefix) {
  XRCValue v(std::wstring(300, L'x').c_str(), 0);
  const Bytes bytes = Store(v);
  // type, Unicode marker, 0xFF then the 16-bit length 300
  const Bytes head{4, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01, 'x', 0};
  ASSERT_GT(bytes.size(), head.size());
  EXPECT_EQ(head, Bytes(bytes.begin(), bytes.begin() + head.size()));
  // Type 4, prefix 6 (three marker bytes, 0xFF and a 16-bit length), 300 characters of two bytes,
  // extra data 4: 614 bytes.
  EXPECT_EQ(4u + 6u + 600u + 4u, bytes.size());
  EXPECT_EQ(std::wstring(300, L'x'), Load(bytes).GetStringValue());
}

TEST(ValueHolder, LoadsAnsiTextAndUnknownTypes) {
  // A text without the Unicode marker is code page 932: "管" is 0x8A 0xC7.
  EXPECT_EQ(L"管", Load({4, 0, 0, 0, 2, 0x8A, 0xC7, 0, 0, 0, 0}).GetStringValue());
  // A type outside 1..5 carries no value: the extra data follows at once.
  const XRCValue odd = Load({9, 0, 0, 0, 7, 0, 0, 0});
  // The unknown type number is kept as read and not turned into typeEmpty.
  EXPECT_EQ(9u, odd.GetDataType());
  EXPECT_EQ(7, odd.GetExData());
}

TEST(ValueHolder, LoadClearsFirst) {
  XRCValue v(L"old", 4);
  // Type 3 with the double 1.0; the text "old" from before must not survive the load.
  CArchive ar(Bytes{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0});
  v.Serialize(ar);
  EXPECT_EQ(L"", v.GetStringValue());
  EXPECT_EQ(1.0, v.GetDoubleValue());
}

TEST(ValueHolder, ArchiveFailures) {
  struct Case {
    const char* name;
    Bytes bytes;
    CArchiveException::Cause cause;
  };
  // The short rectangle has three of its four numbers. In the last row the length bytes 0, 0, 0,
  // 0x80 read as 0x80000000, which is refused for its size and not for missing data.
  const Case cases[] = {
      {"no type", {1, 0}, CArchiveException::endOfFile},
      {"short rectangle", {5, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}, CArchiveException::endOfFile},
      {"no extra data", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, CArchiveException::endOfFile},
      // A length of 0xFFFFFFFE characters with no data behind it: refused before allocating.
      {"huge text", {4, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F}, CArchiveException::endOfFile},
      {"2^31 characters", {4, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80}, CArchiveException::badLength},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CArchive ar(c.bytes);
    XRCValue v;
    try {
      v.Serialize(ar);
      ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(c.cause, e.m_cause);
    }
  }
}

TEST(ValueHolder, WrongDirectionThrows) {
  // Built from bytes, even from none, the archive is a loading one, so writing to it must throw.
  CArchive loading(Bytes{});
  try {
    loading << uint32_t{1};
    ADD_FAILURE();
  } catch (const CArchiveException& e) {
    EXPECT_EQ(CArchiveException::readOnly, e.m_cause);
  }
  CArchive storing;
  uint32_t x = 0;
  try {
    storing >> x;
    ADD_FAILURE();
  } catch (const CArchiveException& e) {
    EXPECT_EQ(CArchiveException::writeOnly, e.m_cause);
  }
}

TEST(ValueHolder, CreatedByNameAndArgumentHeaderClones) {
  std::unique_ptr<dw::CObject> o(dw::CRuntimeClass::CreateObject("XRCValue"));
  ASSERT_NE(nullptr, o);
  EXPECT_TRUE(o->IsKindOf(DW_RUNTIME_CLASS(XRCValue)));
  EXPECT_EQ(nullptr, dw::CRuntimeClass::CreateObject("XRCArgHeader"));  // not creatable by name

  int window = 0;
  XRCArgHeader h;
  // The address of a local int stands in for a window; it is only compared, never used as one.
  h.SetWndFrom(&window);
  h.SetCtrlIdFrom(2006);
  h.SetCode(0xFFFFFFF4u);
  // Clone returns a new object that the caller must delete.
  std::unique_ptr<XRCArgHeader> c(h.Clone());
  ASSERT_NE(nullptr, c);
  EXPECT_NE(&h, c.get());
  EXPECT_EQ(&window, c->GetWndFrom());
  EXPECT_EQ(2006u, c->GetCtrlIdFrom());
  EXPECT_EQ(0xFFFFFFF4u, c->GetCode());
  XRCArgHeader other;
  other.Copy(c.get());
  EXPECT_EQ(2006u, other.GetCtrlIdFrom());
}

}  // namespace
