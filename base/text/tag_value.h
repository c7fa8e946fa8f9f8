#pragma once
// Tag/value pairs: a key (an integer or a text) with a text value and one extra integer free
// for the caller. Arrays of them sort things by key or by shown value; texts sort in natural
// order (zun_strnatcmp).
#include <cstdint>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"

class CTagValueBase : public dw::CObject {
  DW_DECLARE_DYNCREATE(CTagValueBase)

 public:
  // Sort order: 1 by tag, 2 by value, any other value by tag and then by value.
  enum SORTKEY : int32_t { SORT_TAG = 1, SORT_VALUE = 2, SORT_TAG_VALUE = 3 };

  ~CTagValueBase() override;

  virtual std::wstring GetValue() const;
  virtual void SetValue(const wchar_t* value);  // null sets the empty text
  virtual int32_t GetExData() const;
  virtual void SetExData(int32_t data);
  // Empty value, extra data 0.
  virtual void Init();
  // Takes value and extra data from the source (nothing when it is null); returns this.
  virtual CTagValueBase* Copy(const CTagValueBase* source);
  // Identical value texts (case-sensitive) and equal extra data.
  virtual bool IsEqual(const CTagValueBase* other) const;

 protected:
  CTagValueBase();
  CTagValueBase(const CTagValueBase& other);
  CTagValueBase(const wchar_t* value, int32_t extraData);
  CTagValueBase& operator=(const CTagValueBase& other);

 private:
  std::wstring m_value;
  int32_t m_exData = 0;
};

class CTagValueInt : public CTagValueBase {
  DW_DECLARE_DYNCREATE(CTagValueInt)

 public:
  CTagValueInt();
  CTagValueInt(const CTagValueInt& other);
  CTagValueInt(int32_t tag, const wchar_t* value, int32_t extraData);
  ~CTagValueInt() override;

  int32_t GetTag() const { return m_tag; }
  void SetTag(int32_t tag) { m_tag = tag; }
  // Sets the tag, then the value and extra data through the virtual setters.
  void Set(int32_t tag, const wchar_t* value, int32_t extraData);

  void Init() override;
  // The base copy, then the tag when the source is an integer-tagged pair.
  CTagValueBase* Copy(const CTagValueBase* source) override;
  // The base test and equal tags; false when the other is not an integer-tagged pair.
  bool IsEqual(const CTagValueBase* other) const override;

  CTagValueInt& operator=(const CTagValueInt& other);
  bool operator==(const CTagValueInt& other) const { return IsEqual(&other); }
  bool operator!=(const CTagValueInt& other) const { return !IsEqual(&other); }

 private:
  int32_t m_tag = 0;
};

class CTagValueStr : public CTagValueBase {
  DW_DECLARE_DYNCREATE(CTagValueStr)

 public:
  CTagValueStr();
  CTagValueStr(const CTagValueStr& other);
  CTagValueStr(const wchar_t* tag, const wchar_t* value, int32_t extraData);
  ~CTagValueStr() override;

  std::wstring GetTag() const { return m_tag; }
  void SetTag(const wchar_t* tag) { m_tag = tag ? tag : L""; }
  void Set(const wchar_t* tag, const wchar_t* value, int32_t extraData);

  void Init() override;
  CTagValueBase* Copy(const CTagValueBase* source) override;
  // The base test and identical tags (case-sensitive).
  bool IsEqual(const CTagValueBase* other) const override;

  CTagValueStr& operator=(const CTagValueStr& other);
  bool operator==(const CTagValueStr& other) const { return IsEqual(&other); }
  bool operator!=(const CTagValueStr& other) const { return !IsEqual(&other); }

 private:
  std::wstring m_tag;
};

// Reorders the pairs in place: key 1 by tag as integers, key 2 by value in natural order, any
// other key by tag and, for equal tags, by value. Pairs that compare equal keep their order.
void SortCTagValueIntArray(std::vector<CTagValueInt>& pairs, CTagValueBase::SORTKEY key);

// The same with text tags, which compare in natural order too.
void SortCTagValueStrArray(std::vector<CTagValueStr>& pairs, CTagValueBase::SORTKEY key);
