#pragma once
// Attribute keys of a band record copy and of a range-value item copy, reached by their names.
// The option dialogs are described as tables of keys; this is the one place that turns a key
// name into the typed accessor of the wrapper. A value travels as a number (truth values 0 or
// 1, choices and counts as integers) or as a text, whatever the accessor's own type.
#include <cstdint>
#include <string>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawbeltdat.h"
#include "entities/format/hx_drawsecinfodat.h"

namespace dw::layouter {

struct OptionValue {
  double number = 0.0;
  std::wstring text;
  bool isText = false;

  static OptionValue Number(double value) { return {value, {}, false}; }
  static OptionValue Text(std::wstring value) { return {0.0, std::move(value), true}; }
};

// The record an option dialog edits, seen through its key names.
class IOptionRecord {
 public:
  virtual ~IOptionRecord() = default;
  // False for a key the record does not have (the value is left as it was).
  virtual bool Get(const std::wstring& key, OptionValue& value) const = 0;
  // Converts to the accessor's type: integers round to the nearest, truth values are "not 0".
  virtual bool Set(const std::wstring& key, const OptionValue& value) = 0;
};

class CBandOptionRecord : public IOptionRecord {
 public:
  explicit CBandOptionRecord(CHxDrawbeltdat& band) : m_band(band) {}
  bool Get(const std::wstring& key, OptionValue& value) const override;
  bool Set(const std::wstring& key, const OptionValue& value) override;

 private:
  CHxDrawbeltdat& m_band;
};

class CSecinfoOptionRecord : public IOptionRecord {
 public:
  explicit CSecinfoOptionRecord(CHxDrawsecinfodat& item) : m_item(item) {}
  bool Get(const std::wstring& key, OptionValue& value) const override;
  bool Set(const std::wstring& key, const OptionValue& value) override;

 private:
  CHxDrawsecinfodat& m_item;
};

// The drawing-format copy as the format's own setup dialogs (paper, fonts, datum line, elevation)
// read and write it.
class CFormatOptionRecord : public IOptionRecord {
 public:
  explicit CFormatOptionRecord(CHxDrawFormdat& format) : m_format(format) {}
  bool Get(const std::wstring& key, OptionValue& value) const override;
  bool Set(const std::wstring& key, const OptionValue& value) override;

 private:
  CHxDrawFormdat& m_format;
};

// Whether the record type has the key (tests and tables use it to catch a misspelt key).
bool IsBandOptionKey(const std::wstring& key);
bool IsSecinfoOptionKey(const std::wstring& key);
bool IsFormatOptionKey(const std::wstring& key);

}  // namespace dw::layouter
