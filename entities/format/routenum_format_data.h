#pragma once
// RoutenumFormatData: how a route number is framed and split into lines, as one value object.
// Bands, section-information rows and the drawing format each keep these settings under keys
// of their own; the format editor reads them into one object, edits it in one dialog and
// writes it back where it came from. The object itself reads and writes no attribute.
//
// Frame types: 1 circle, 2 rectangle, 3 circle with a separator line, 4 rectangle with a
// separator line, 5 oval, 6 oval with a separator line; any other value draws no frame.
//
// Bands and rows keep the mode in their first kind-specific option ("dbdflg1", "dsidflg1").
// For the pipe-display kind (1) that option also says whether the route number is shown: it
// holds the mode plus 1 when shown and 0 when hidden, so reading it back cannot tell a hidden
// number from one shown in mode 0; a caller that needs to know reads the option itself.
#include <cstdint>
#include <string>

#include "base/app/runtime_class.h"

class CHxDrawbeltdat;
class CHxDrawsecinfodat;
class CHxDrawFormdat;

class RoutenumFormatData : public dw::CObject {
  DW_DECLARE_DYNCREATE(RoutenumFormatData)

 public:
  RoutenumFormatData() = default;
  RoutenumFormatData(const RoutenumFormatData& other) : dw::CObject() { Copy(other); }
  ~RoutenumFormatData() override = default;
  RoutenumFormatData& operator=(const RoutenumFormatData& other) { return Copy(other); }

  // Back to the defaults: mode 0, type 1, 10 x 10 mm, spacing 0.5 mm, no double lines, fraction
  // modes 0, new-line position mode 2 with number 1, separator "-" with mode 1, no Japanese
  // hyphenation, delimiter mode 0.
  void Initialize();
  RoutenumFormatData& Copy(const RoutenumFormatData& other);
  // Every field equal: doubles exactly, the separator case-sensitively.
  bool IsEqual(const RoutenumFormatData& other) const;
  bool operator==(const RoutenumFormatData& other) const { return IsEqual(other); }
  bool operator!=(const RoutenumFormatData& other) const { return !IsEqual(other); }

  // Writes the settings into the band or row; `shown` matters only for the pipe-display kind.
  void Get(bool shown, CHxDrawbeltdat& band) const;
  void Get(bool shown, CHxDrawsecinfodat& row) const;
  // Reads the settings from the band or row.
  void Set(const CHxDrawbeltdat& band);
  void Set(const CHxDrawsecinfodat& row);

  // Into a drawing format: its route-table format, its manhole-leader format, or the format of
  // its lower leader's route-number text.
  void GetToRTable(CHxDrawFormdat& format) const;
  void GetToMLeader(CHxDrawFormdat& format) const;
  void GetToLLeader(CHxDrawFormdat& format) const;
  // Out of a drawing format: the same three, copied into this object.
  void SetFormRTable(const CHxDrawFormdat& format);
  void SetFormMLeader(const CHxDrawFormdat& format);
  void SetFormLLeader(const CHxDrawFormdat& format);

  int32_t GetMode() const { return m_mode; }
  void SetMode(int32_t value) { m_mode = value; }
  int32_t GetType() const { return m_type; }
  void SetType(int32_t value) { m_type = value; }
  double GetWidth() const { return m_width; }
  void SetWidth(double value) { m_width = value; }
  double GetHeight() const { return m_height; }
  void SetHeight(double value) { m_height = value; }
  double GetWSpace() const { return m_wspace; }
  void SetWSpace(double value) { m_wspace = value; }
  bool IsDrawWLineKansen() const { return m_wlineKansen; }
  void SetWLineKansenFlg(bool value) { m_wlineKansen = value; }
  bool IsDrawWLineEda() const { return m_wlineEda; }
  void SetWLineEdaFlg(bool value) { m_wlineEda = value; }
  int32_t GetFractionalExpressionMode() const { return m_fraction; }
  void SetFractionalExpressionMode(int32_t value) { m_fraction = value; }
  int32_t GetFractionalExpressionExMode() const { return m_fractionEx; }
  void SetFractionalExpressionExMode(int32_t value) { m_fractionEx = value; }
  int32_t GetNewlinePosMode() const { return m_newlinePosMode; }
  void SetNewlinePosMode(int32_t value) { m_newlinePosMode = value; }
  int32_t GetNewlinePosModeN() const { return m_newlinePosModeN; }
  void SetNewlinePosModeN(int32_t value) { m_newlinePosModeN = value; }
  const std::wstring& GetSeparator() const { return m_separator; }
  void SetSeparator(const std::wstring& value) { m_separator = value; }
  int32_t GetNewlinePosModeSepMode() const { return m_separatorMode; }
  void SetNewlinePosModeSepMode(int32_t value) { m_separatorMode = value; }
  bool IsJapaneseHyphenation() const { return m_japaneseHyphenation; }
  void SetJapaneseHyphenationFlg(bool value) { m_japaneseHyphenation = value; }
  int32_t GetNewlineWithDelimiterMode() const { return m_newlineWithDelimiterMode; }
  void SetNewlineWithDelimiterMode(int32_t value) { m_newlineWithDelimiterMode = value; }

 private:
  // The format and its lower leader block keep their route-number keys in these members
  // directly (their attribute tables name them).
  friend class CHxDrawFormdat;

  int32_t m_mode = 0;
  int32_t m_type = 1;
  double m_width = 10.0;
  double m_height = 10.0;
  double m_wspace = 0.5;
  bool m_wlineKansen = false;
  bool m_wlineEda = false;
  int32_t m_fraction = 0;
  int32_t m_fractionEx = 0;
  int32_t m_newlinePosMode = 2;
  int32_t m_newlinePosModeN = 1;
  std::wstring m_separator = L"-";
  int32_t m_separatorMode = 1;
  bool m_japaneseHyphenation = false;
  int32_t m_newlineWithDelimiterMode = 0;
};
