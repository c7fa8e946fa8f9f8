#pragma once
// The information bands: a text composed from macro placeholders per manhole (type 47; an empty
// template is the manhole code) or per span (type 48, in the middle of the span).
#include "drawing/bands/objects/belt.h"

class CBeltInfoBase : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return L""; }
  std::wstring GetFigModeKey() const override { return L""; }
  bool GetObjectValueText(const CSpan* span, const std::wstring& key, ATTRIBTYPE type, int32_t kind,
                          std::wstring& text, bool upperEnd) const override;

 protected:
  // The template as written (before upper-casing); empty: no text.
  virtual std::wstring Template() const = 0;
  virtual bool ForSpan() const = 0;
  // Keeps the page's layout rows for the resolver.
  void KeepRows(const std::vector<const CProfilelayout*>& rows) { m_rows = rows; }

 private:
  std::vector<const CProfilelayout*> m_rows;
};

class CBeltMholeInfo : public CBeltInfoBase {
 public:
  using CBeltInfoBase::CBeltInfoBase;
  bool Load(const std::vector<const CProfilelayout*>& rows) override;

 protected:
  std::wstring Template() const override;
  bool ForSpan() const override { return false; }
};

class CBeltSpanInfo : public CBeltInfoBase {
 public:
  using CBeltInfoBase::CBeltInfoBase;
  bool Load(const std::vector<const CProfilelayout*>& rows) override;

 protected:
  std::wstring Template() const override;
  bool ForSpan() const override { return true; }
};
