#pragma once
// The one pipeline every band value passes: an optional correction (a fixed value added,
// subtracted, multiplied or divided), rounding to the band's decimals by one of four modes, and
// "%.*f" text between a prefix and a suffix.
//
// CRounding: digits and mode (0 round half up, 1 cut, 2 round up, 3 or any other value none).
// The arithmetic is the suite's shared rounding (zun_round_double), floor-based for both signs.
// CRevision: the correction; when on, the corrected value is rounded with the CRounding's digits
// and the correction's own mode. A correction whose arithmetic gives no finite number (a divisor
// of 0) is refused: the value stays uncorrected and is rounded as if the correction were off;
// CalcRevision says so, and the band reports it once (CRevisionRefusalReport).
// CDrawBeltStringItem / CDrawBeltDoubleItem: the texts of a value with prefix and suffix.
//
// Built without fused multiply-add (CMakeLists.txt), as the rounding of the engines is.
#include <cstdint>
#include <string>
#include <utility>

#include "base/app/runtime_class.h"

class CDrawbeltdat;
class CPipeObject;
class CProfileDrawPage;

class CRounding : public dw::CObject {
  DW_DECLARE_DYNCREATE(CRounding)

 public:
  enum ROUNDING : int32_t { ROUNDING_HALFUP = 0, ROUNDING_CUT = 1, ROUNDING_UP = 2, ROUNDING_NONE = 3 };

  CRounding() = default;
  CRounding(int32_t digits, ROUNDING mode) : m_digits(digits), m_mode(mode) {}
  CRounding(int32_t digits, int32_t mode) : m_digits(digits), m_mode(static_cast<ROUNDING>(mode)) {}
  CRounding(const CRounding&) = default;
  CRounding& operator=(const CRounding&) = default;
  ~CRounding() override = default;
  void Copy(const CRounding& other) { *this = other; }

  void Initialize() { m_digits = 4, m_mode = ROUNDING_HALFUP; }
  void Set(int32_t digits, ROUNDING mode) { m_digits = digits, m_mode = mode; }
  void Set(int32_t digits, int32_t mode) { Set(digits, static_cast<ROUNDING>(mode)); }
  int32_t GetNumOfDigit() const { return m_digits; }
  void SetNumOfDigit(int32_t digits) { m_digits = digits; }
  ROUNDING GetRounding() const { return m_mode; }
  void SetRounding(ROUNDING mode) { m_mode = mode; }
  int32_t GetRoundingInt() const { return m_mode; }
  void SetRoundingInt(int32_t mode) { m_mode = static_cast<ROUNDING>(mode); }

  // Both keys read as ints with default 0 (absent keys give 0 digits, not 4). Returns true.
  bool Load(const CPipeObject& band, const wchar_t* digitsKey, const wchar_t* modeKey);

  // x rounded by the rule; x itself for mode 3 and every mode outside 0 to 2.
  double CalcRounding(double x) const;

  bool IsEqual(const CRounding& other) const { return m_digits == other.m_digits && m_mode == other.m_mode; }
  bool operator==(const CRounding& other) const { return IsEqual(other); }
  bool operator!=(const CRounding& other) const { return !IsEqual(other); }

 private:
  int32_t m_digits = 4;
  ROUNDING m_mode = ROUNDING_HALFUP;
};

class CRevision : public dw::CObject {
  DW_DECLARE_DYNCREATE(CRevision)

 public:
  // Which keys of a band record a correction is read from: 0 "dbdflg6", "dbdflg7", "dbdflg8",
  // "dbdrevision"; 1 to 4 "dbdrevisionflgN", "dbdoperationN", "dbdroundingN", "dbdrevisionN".
  // Any other value reads group 0.
  enum GROUP : int32_t { GROUP0 = 0, GROUP1 = 1, GROUP2 = 2, GROUP3 = 3, GROUP4 = 4 };

  CRevision() = default;
  CRevision(bool on, int32_t operation, int32_t rounding, double value)
      : m_on(on), m_operation(operation), m_rounding(rounding), m_value(value) {}
  explicit CRevision(const CPipeObject& band) { Load(band, GROUP0); }
  CRevision(const CRevision&) = default;
  CRevision& operator=(const CRevision&) = default;
  ~CRevision() override = default;
  void Copy(const CRevision& other) { *this = other; }

  void Initialize() { *this = CRevision(); }
  void Set(bool on, int32_t operation, int32_t rounding, double value) {
    m_on = on, m_operation = operation, m_rounding = rounding, m_value = value;
  }
  bool DoRevision() const { return m_on; }
  void SetDoRevisionFlg(bool on) { m_on = on; }
  int32_t GetOperation() const { return m_operation; }
  void SetOperation(int32_t operation) { m_operation = operation; }
  int32_t GetRounding() const { return m_rounding; }
  void SetRounding(int32_t rounding) { m_rounding = rounding; }
  double GetRevision() const { return m_value; }
  void SetRevision(double value) { m_value = value; }

  // Reads the four keys of the group's row (absent: false or 0). Returns true.
  bool Load(const CPipeObject& band, int32_t group);

  // On: x corrected, then rounded with the rounding's digits and this correction's mode. Off:
  // the rounding applied to x. A correction that gives no finite number from a finite x is
  // refused (the "off" result) and *refused, when given, is set true; otherwise it is false.
  double CalcRevision(double x, const CRounding& rounding, bool* refused = nullptr) const;

  // On, operation and rounding exactly; the value within 0.00001.
  bool IsEqual(const CRevision& other) const;
  bool operator==(const CRevision& other) const { return IsEqual(other); }
  bool operator!=(const CRevision& other) const { return !IsEqual(other); }

 private:
  bool m_on = false;
  int32_t m_operation = 0;
  int32_t m_rounding = 0;
  double m_value = 0;
};

class CDrawBeltStringItem : public dw::CObject {
  DW_DECLARE_DYNAMIC(CDrawBeltStringItem)

 public:
  CDrawBeltStringItem() = default;
  CDrawBeltStringItem(const CDrawBeltStringItem&) = default;
  CDrawBeltStringItem& operator=(const CDrawBeltStringItem&) = default;
  ~CDrawBeltStringItem() override = default;
  void Copy(const CDrawBeltStringItem& other) { *this = other; }

  const std::wstring& GetStringValue() const { return m_value; }
  void SetStringValue(const std::wstring& value) { m_value = value; }
  const std::wstring& GetPrefix() const { return m_prefix; }
  void SetPrefix(const std::wstring& prefix) { m_prefix = prefix; }
  const std::wstring& GetSuffix() const { return m_suffix; }
  void SetSuffix(const std::wstring& suffix) { m_suffix = suffix; }

  std::wstring FormatDrawStringValue() const { return m_prefix + m_value + m_suffix; }
  std::wstring FormatDrawStringValue(const std::wstring& text) const { return m_prefix + text + m_suffix; }
  static std::wstring FormatDrawStringValue(const std::wstring& text, const std::wstring& prefix,
                                            const std::wstring& suffix) {
    return prefix + text + suffix;
  }

  // The three texts, case-sensitively.
  bool IsEqual(const CDrawBeltStringItem& other) const {
    return m_value == other.m_value && m_prefix == other.m_prefix && m_suffix == other.m_suffix;
  }
  bool operator==(const CDrawBeltStringItem& other) const { return IsEqual(other); }
  bool operator!=(const CDrawBeltStringItem& other) const { return !IsEqual(other); }

 private:
  std::wstring m_value;
  std::wstring m_prefix;
  std::wstring m_suffix;
};

class CDrawBeltDoubleItem : public CDrawBeltStringItem {
  DW_DECLARE_DYNAMIC(CDrawBeltDoubleItem)

 public:
  CDrawBeltDoubleItem() = default;
  CDrawBeltDoubleItem(const CDrawBeltDoubleItem&) = default;
  CDrawBeltDoubleItem& operator=(const CDrawBeltDoubleItem&) = default;
  ~CDrawBeltDoubleItem() override = default;
  void Copy(const CDrawBeltDoubleItem& other) { *this = other; }

  double GetValue() const { return m_value; }
  void SetValue(double value) { m_value = value; }
  const CRounding& GetRounding() const { return m_rounding; }
  void SetRounding(const CRounding& rounding) { m_rounding = rounding; }
  const CRevision& GetRevision() const { return m_revision; }
  void SetRevision(const CRevision& revision) { m_revision = revision; }

  // The stored value (or x) through the correction and rounding, "%.*f" with the rounding's
  // digits (a negative count prints six decimals), with prefix and suffix when withAffixes.
  std::wstring FormatDrawValue(bool withAffixes, bool* refused = nullptr) const {
    return FormatDrawValue(m_value, withAffixes, refused);
  }
  std::wstring FormatDrawValue(double x, bool withAffixes, bool* refused = nullptr) const;
  static std::wstring FormatDrawValue(double x, const CRounding& rounding, const CRevision& revision,
                                      bool* refused = nullptr);
  static std::wstring FormatDrawValue(double x, const CRounding& rounding, const CRevision& revision,
                                      const std::wstring& prefix, const std::wstring& suffix,
                                      bool* refused = nullptr);

  // The texts, the value exactly (never equal when either is not a number), the rounding, the
  // correction.
  bool IsEqual(const CDrawBeltDoubleItem& other) const;
  bool operator==(const CDrawBeltDoubleItem& other) const { return IsEqual(other); }
  bool operator!=(const CDrawBeltDoubleItem& other) const { return !IsEqual(other); }

 private:
  double m_value = 0;
  CRounding m_rounding;
  CRevision m_revision;
};

// Reports a refused correction of one band once, however many of its values were refused:
// the band's drawing keeps one for its duration and calls Note after each formatting.
class CRevisionRefusalReport {
 public:
  CRevisionRefusalReport(const CProfileDrawPage* page, std::wstring bandTitle)
      : m_page(page), m_title(std::move(bandTitle)) {}
  // When refused is true and nothing was reported yet: message 240 through the page.
  void Note(bool refused);
  bool Reported() const { return m_reported; }

 private:
  const CProfileDrawPage* m_page;
  std::wstring m_title;
  bool m_reported = false;
};
