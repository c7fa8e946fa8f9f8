#pragma once
// The two-line division of route numbers: a route number written in a band, a range value or a
// leader may be cut in two at a delimiter character or at a run of digits and drawn like a
// fraction. CCustomRoutenumDivider holds a rule and cuts a text; CDrawRouteParam bundles what
// the route-number drawing needs (font, frame, double frame lines, division, band height and
// direction). The format editor's custom-division dialog and preview use the divider too.
//
// Division types (a band's "dbdrtfraex"): 0 none; 1 at the first "-", which begins the second
// line; 2 the same with the "-" dropped; 3 and 4 as 1 and 2 at the last "-"; 5 before the last
// run of digits; 6 the divider's own rule; any other as 1.
//
// A digit is 0 to 9 or a full-width digit (U+FF10 to U+FF19): route numbers typed through a
// Japanese input method often carry full-width digits (docs/decisions.md).
//
// Before/after values other than 0 and 1 are taken as 1 (after) by both algorithms.
#include <cstdint>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"
#include "drawing/entities/font_dat.h"

class CCustomRoutenumDivider : public dw::CObject {
  DW_DECLARE_DYNCREATE(CCustomRoutenumDivider)

 public:
  CCustomRoutenumDivider() = default;
  // The delimiter mode becomes 0 (delimiters).
  CCustomRoutenumDivider(int32_t posMode, int32_t pos, const std::wstring& delimiter, int32_t beforeAfter, bool rule)
      : m_posMode(posMode), m_pos(pos), m_delimiter(delimiter), m_beforeAfter(beforeAfter), m_rule(rule) {}
  CCustomRoutenumDivider(const CCustomRoutenumDivider&) = default;
  CCustomRoutenumDivider& operator=(const CCustomRoutenumDivider&) = default;
  ~CCustomRoutenumDivider() override = default;
  void Copy(const CCustomRoutenumDivider& other) { *this = other; }

  // 0 first, 1 centre, 2 last, 3 the n-th delimiter or digit run.
  int32_t GetLinefeedPosMode() const { return m_posMode; }
  void SetLinefeedPosMode(int32_t mode) { m_posMode = mode; }
  // n of mode 3, counted from 1.
  int32_t GetLinefeedPos() const { return m_pos; }
  void SetLinefeedPos(int32_t pos) { m_pos = pos; }
  // 0 at delimiter characters, any other value at runs of digits.
  int32_t GetDelimiterMode() const { return m_delimiterMode; }
  void SetDelimiterMode(int32_t mode) { m_delimiterMode = mode; }
  // Every character of the text is one delimiter.
  const std::wstring& GetDelimiter() const { return m_delimiter; }
  void SetDelimiter(const std::wstring& delimiter) { m_delimiter = delimiter; }
  // 0 break before the delimiter or run, 1 after it.
  int32_t GetBeforeAfterMode() const { return m_beforeAfter; }
  void SetBeforeAfterMode(int32_t mode) { m_beforeAfter = mode; }
  // Remove the delimiter at the break.
  bool GetLinefeedRuleFlg() const { return m_rule; }
  void SetLinefeedRuleFlg(bool rule) { m_rule = rule; }

  bool IsEqual(const CCustomRoutenumDivider& other) const;
  bool operator==(const CCustomRoutenumDivider& other) const { return IsEqual(other); }
  bool operator!=(const CCustomRoutenumDivider& other) const { return !IsEqual(other); }

  // Cut by this divider's own fields. `single`: the rule removes only the one character at the
  // break (types 0 to 5); otherwise it trims every delimiter from both ends of both lines.
  bool GetSampleString(const std::wstring& text, std::vector<std::wstring>& lines, bool single) const;
  // The lines joined by line feeds; the text unchanged when it can't be cut.
  std::wstring GetSampleString(const std::wstring& text, bool single) const;
  // Cut by a division type; an empty text or type 0 gives the text as its one line.
  bool GetSampleString(const std::wstring& text, int32_t type, std::vector<std::wstring>& lines) const;
  std::wstring GetSampleString(const std::wstring& text, int32_t type) const;
  // Cut by the given values.
  static bool GetSampleString(const std::wstring& text, int32_t posMode, int32_t pos, int32_t delimiterMode,
                              const std::wstring& delimiter, int32_t beforeAfter, bool rule,
                              std::vector<std::wstring>& lines, bool single);
  static std::wstring GetSampleString(const std::wstring& text, int32_t posMode, int32_t pos, int32_t delimiterMode,
                                      const std::wstring& delimiter, int32_t beforeAfter, bool rule, bool single);

  // Whether the digit-run division counts the character as a digit.
  static bool IsDivisionDigit(wchar_t c);

 protected:
  // At delimiters; at runs of digits. Each gives at most two non-empty lines; false when none.
  static bool GetSampleString1(const std::wstring& text, int32_t posMode, int32_t pos, const std::wstring& delimiter,
                               int32_t beforeAfter, bool rule, std::vector<std::wstring>& lines, bool single);
  static bool GetSampleString2(const std::wstring& text, int32_t posMode, int32_t pos, const std::wstring& delimiter,
                               int32_t beforeAfter, bool rule, std::vector<std::wstring>& lines, bool single);

 private:
  int32_t m_posMode = 2;
  int32_t m_pos = 1;
  int32_t m_delimiterMode = 0;
  std::wstring m_delimiter = L"-";
  int32_t m_beforeAfter = 1;
  bool m_rule = false;
};

class CDrawRouteParam : public dw::CObject {
  DW_DECLARE_DYNCREATE(CDrawRouteParam)

 public:
  CDrawRouteParam() = default;
  CDrawRouteParam(const CDrawRouteParam&) = default;
  CDrawRouteParam& operator=(const CDrawRouteParam&) = default;
  ~CDrawRouteParam() override = default;
  void Copy(const CDrawRouteParam& other) { *this = other; }

  const CProfileFontDat& GetDrawFontDat() const { return m_font; }
  void SetDrawFontDat(const CProfileFontDat& font) { m_font = font; }
  int32_t GetRouteNumType() const { return m_type; }
  void SetRouteNumType(int32_t type) { m_type = type; }
  double GetFrameWidth() const { return m_frameWidth; }
  void SetFrameWidth(double width) { m_frameWidth = width; }
  double GetFrameHeight() const { return m_frameHeight; }
  void SetFrameHeight(double height) { m_frameHeight = height; }
  double GetWLineSpace() const { return m_wLineSpace; }
  void SetWLineSpace(double space) { m_wLineSpace = space; }
  int32_t GetWLineKansen() const { return m_wLineKansen; }
  void SetWLineKansen(int32_t flag) { m_wLineKansen = flag; }
  int32_t GetWLineEda() const { return m_wLineEda; }
  void SetWLineEda(int32_t flag) { m_wLineEda = flag; }
  int32_t GetFrac() const { return m_frac; }
  void SetFrac(int32_t frac) { m_frac = frac; }
  int32_t GetLinefeedMode() const { return m_linefeedMode; }
  void SetLinefeedMode(int32_t mode) { m_linefeedMode = mode; }
  const CCustomRoutenumDivider& GetCustomData() const { return m_custom; }
  CCustomRoutenumDivider& GetCustomData() { return m_custom; }
  void SetCustomData(const CCustomRoutenumDivider& custom) { m_custom = custom; }
  double GetItemHeight() const { return m_itemHeight; }
  void SetItemHeight(double height) { m_itemHeight = height; }
  int32_t GetDataDir() const { return m_dataDir; }
  void SetDataDir(int32_t dir) { m_dataDir = dir; }
  bool GetDrawCentLineFlg() const { return m_centreLine; }
  void SetDrawCentLineFlg(bool flag) { m_centreLine = flag; }
  bool GetDrawArwFlg() const { return m_arrows; }
  void SetDrawArwFlg(bool flag) { m_arrows = flag; }

  // The doubles within 0.00001, the rest exactly (the font by its own comparison).
  bool IsEqual(const CDrawRouteParam& other) const;
  bool operator==(const CDrawRouteParam& other) const { return IsEqual(other); }
  bool operator!=(const CDrawRouteParam& other) const { return !IsEqual(other); }

 private:
  CProfileFontDat m_font;
  int32_t m_type = 1;
  double m_frameWidth = 10.0;
  double m_frameHeight = 10.0;
  double m_wLineSpace = 0.5;
  int32_t m_wLineKansen = 0;
  int32_t m_wLineEda = 0;
  int32_t m_frac = 0;
  int32_t m_linefeedMode = 0;
  CCustomRoutenumDivider m_custom;
  double m_itemHeight = 0;
  int32_t m_dataDir = 0;
  bool m_centreLine = false;
  bool m_arrows = false;
};
