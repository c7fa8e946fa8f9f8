/*
 * Holds tag/value pairs and sorts vectors of them. The base class keeps the value text and the
 * extra integer; the two derived classes add a tag and extend Init, Copy and IsEqual around the
 * base versions. Their copy constructors and assignments run through Copy, so a field added to a
 * derived class has to be handled there to be copied at all. Sorting builds one key per pair, in
 * the order of the pairs, sorts indices by those keys and rearranges the pairs last.
 */
#include "base/text/tag_value.h"

#include <algorithm>
#include <numeric>

#include "base/text/natcmp.h"
#include "platform/text/codepage.h"

DW_IMPLEMENT_DYNCREATE(CTagValueBase, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CTagValueInt, CTagValueBase)
DW_IMPLEMENT_DYNCREATE(CTagValueStr, CTagValueBase)

// ---- CTagValueBase ----

CTagValueBase::CTagValueBase() = default;

// Inside this constructor the setters resolve to the base versions even when a derived object is
// being built, while the getters of `other` dispatch on its real type.
CTagValueBase::CTagValueBase(const CTagValueBase& other) : dw::CObject() {
  SetValue(other.GetValue().c_str());
  SetExData(other.GetExData());
}

CTagValueBase::CTagValueBase(const wchar_t* value, int32_t extraData) {
  SetValue(value);
  SetExData(extraData);
}

CTagValueBase& CTagValueBase::operator=(const CTagValueBase& other) {
  // Copy is virtual, so an assignment through base references also takes the tag when both objects
  // are of the same derived class.
  Copy(&other);
  return *this;
}

CTagValueBase::~CTagValueBase() = default;

std::wstring CTagValueBase::GetValue() const { return m_value; }
void CTagValueBase::SetValue(const wchar_t* value) { m_value = value ? value : L""; }
int32_t CTagValueBase::GetExData() const { return m_exData; }
void CTagValueBase::SetExData(int32_t data) { m_exData = data; }

void CTagValueBase::Init() {
  SetValue(L"");
  SetExData(0);
}

CTagValueBase* CTagValueBase::Copy(const CTagValueBase* source) {
  if (source && source != this) {
    // GetValue returns a temporary string that lives until the end of this statement, so the
    // pointer stays valid while SetValue reads it.
    SetValue(source->GetValue().c_str());
    SetExData(source->GetExData());
  }
  return this;
}

bool CTagValueBase::IsEqual(const CTagValueBase* other) const {
  return other && GetValue() == other->GetValue() && GetExData() == other->GetExData();
}

// ---- CTagValueInt ----

CTagValueInt::CTagValueInt() = default;

CTagValueInt::CTagValueInt(const CTagValueInt& other) : CTagValueBase() { Copy(&other); }

CTagValueInt::CTagValueInt(int32_t tag, const wchar_t* value, int32_t extraData)
    : CTagValueBase(value, extraData), m_tag(tag) {}

CTagValueInt::~CTagValueInt() = default;

void CTagValueInt::Set(int32_t tag, const wchar_t* value, int32_t extraData) {
  m_tag = tag;
  SetValue(value);
  SetExData(extraData);
}

void CTagValueInt::Init() {
  CTagValueBase::Init();
  m_tag = 0;
}

CTagValueBase* CTagValueInt::Copy(const CTagValueBase* source) {
  CTagValueBase::Copy(source);
  // The cast gives null for a null source and for a pair of another kind; the tag then stays as it
  // was, although another kind of pair has already supplied its value and extra data.
  if (const auto* s = dynamic_cast<const CTagValueInt*>(source)) m_tag = s->m_tag;
  return this;
}

bool CTagValueInt::IsEqual(const CTagValueBase* other) const {
  const auto* o = dynamic_cast<const CTagValueInt*>(other);
  return o && CTagValueBase::IsEqual(other) && m_tag == o->m_tag;
}

CTagValueInt& CTagValueInt::operator=(const CTagValueInt& other) {
  Copy(&other);
  return *this;
}

// ---- CTagValueStr ----

CTagValueStr::CTagValueStr() = default;

CTagValueStr::CTagValueStr(const CTagValueStr& other) : CTagValueBase() { Copy(&other); }

CTagValueStr::CTagValueStr(const wchar_t* tag, const wchar_t* value, int32_t extraData)
    : CTagValueBase(value, extraData), m_tag(tag ? tag : L"") {}

CTagValueStr::~CTagValueStr() = default;

void CTagValueStr::Set(const wchar_t* tag, const wchar_t* value, int32_t extraData) {
  SetTag(tag);
  SetValue(value);
  SetExData(extraData);
}

void CTagValueStr::Init() {
  CTagValueBase::Init();
  m_tag.clear();
}

CTagValueBase* CTagValueStr::Copy(const CTagValueBase* source) {
  CTagValueBase::Copy(source);
  if (const auto* s = dynamic_cast<const CTagValueStr*>(source)) m_tag = s->m_tag;
  return this;
}

bool CTagValueStr::IsEqual(const CTagValueBase* other) const {
  const auto* o = dynamic_cast<const CTagValueStr*>(other);
  return o && CTagValueBase::IsEqual(other) && m_tag == o->m_tag;
}

CTagValueStr& CTagValueStr::operator=(const CTagValueStr& other) {
  Copy(&other);
  return *this;
}

// ---- Sorting ----

namespace {

// Sorts the pairs through precomputed keys: each text is converted to code page 932 once
// rather than at every comparison. A merge sort is used because natural order is not a strict
// weak ordering for every input, and a quicksort can run off its range with such a comparison.
template <typename Pair, typename Key, typename Less>
void SortByKeys(std::vector<Pair>& pairs, std::vector<Key> keys, Less less) {
  if (pairs.size() < 2) return;
  std::vector<std::size_t> order(pairs.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return less(keys[x], keys[y]); });
  std::vector<Pair> sorted;
  sorted.reserve(pairs.size());
  // The pairs are copied, not moved, so the caller's vector stays intact until the swap, even if a
  // copy throws.
  for (const std::size_t k : order) sorted.push_back(pairs[k]);
  pairs.swap(sorted);
}

std::string Ansi(const std::wstring& text) { return dw::platform::text::ToCp932(text); }

// Compares instead of subtracting, because a difference such as INT32_MIN - 1 would overflow.
int32_t CompareInts(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

void SortCTagValueIntArray(std::vector<CTagValueInt>& pairs, CTagValueBase::SORTKEY key) {
  struct Key {
    int32_t tag;
    std::string value;
  };
  std::vector<Key> keys;
  keys.reserve(pairs.size());
  for (const CTagValueInt& p : pairs) keys.push_back({p.GetTag(), Ansi(p.GetValue())});
  // With the pairs (2, "b"), (1, "z"), (2, "a"), SORT_TAG gives 1z, 2b, 2a; SORT_VALUE gives 2a,
  // 2b, 1z; SORT_TAG_VALUE gives 1z, 2a, 2b.
  SortByKeys(pairs, std::move(keys), [key](const Key& a, const Key& b) {
    int32_t r = 0;
    if (key == CTagValueBase::SORT_TAG) {
      r = CompareInts(a.tag, b.tag);
    } else if (key == CTagValueBase::SORT_VALUE) {
      r = strnatcmp(a.value.c_str(), b.value.c_str());
    } else {
      r = CompareInts(a.tag, b.tag);
      if (r == 0) r = strnatcmp(a.value.c_str(), b.value.c_str());
    }
    // Equal keys must yield false here, since the stable sort keeps the order only of elements of
    // which neither is less.
    return r < 0;
  });
}

void SortCTagValueStrArray(std::vector<CTagValueStr>& pairs, CTagValueBase::SORTKEY key) {
  struct Key {
    std::string tag;
    std::string value;
  };
  std::vector<Key> keys;
  keys.reserve(pairs.size());
  // Tags are converted as well, because they go through strnatcmp too: "2" sorts before "10",
  // which a plain character comparison would reverse.
  for (const CTagValueStr& p : pairs) keys.push_back({Ansi(p.GetTag()), Ansi(p.GetValue())});
  SortByKeys(pairs, std::move(keys), [key](const Key& a, const Key& b) {
    int32_t r = 0;
    if (key == CTagValueBase::SORT_TAG) {
      r = strnatcmp(a.tag.c_str(), b.tag.c_str());
    } else if (key == CTagValueBase::SORT_VALUE) {
      r = strnatcmp(a.value.c_str(), b.value.c_str());
    } else {
      r = strnatcmp(a.tag.c_str(), b.tag.c_str());
      if (r == 0) r = strnatcmp(a.value.c_str(), b.value.c_str());
    }
    return r < 0;
  });
}
