#pragma once
// The pens and fonts of the leaders: CLeaderPen is one pen with its draw switch,
// CTypedPenFont the leader-line pen, leader-text pen, text font and geometry settings of one
// leader type, CPenFontMan the twelve leader types of a page. The manhole-leader drawing loads
// a CPenFontMan from the drawing format and asks it for the settings of each leader.
//
// Every type falls back to the crossing settings (pen types 16 and 17, font type 9). A pen type
// without a pen record, fallback included, is drawn with pen number 1 of the fallback type and
// reported through the page (message 212) unless the format's "dformtype" is 1. A missing font
// fails the load; CPenFontMan::Load fails only for the manhole and crossing entries.
#include <cstdint>

#include "base/app/runtime_class.h"
#include "drawing/entities/font_dat.h"
#include "drawing/entities/mhole_leader.h"
#include "records/kinds/draw_format.h"

class CProfileDrawPage;

class CLeaderPen : public dw::CObject {
  DW_DECLARE_DYNCREATE(CLeaderPen)

 public:
  CLeaderPen() = default;
  CLeaderPen(bool draw, int32_t penNo, CDrawpendat::TYPE penType) : m_draw(draw), m_pen(penNo, penType) {}
  CLeaderPen(const CLeaderPen&) = default;
  CLeaderPen& operator=(const CLeaderPen&) = default;
  ~CLeaderPen() override = default;
  void Copy(const CLeaderPen& other) { *this = other; }

  bool IsDraw() const { return m_draw; }
  void SetDrawFlg(bool draw) { m_draw = draw; }
  int32_t GetPenNo() const { return m_pen.GetNo(); }
  void SetPenNo(int32_t number) { m_pen.SetNo(number); }
  CDrawpendat::TYPE GetPenType() const { return m_pen.GetType(); }
  void SetPenType(CDrawpendat::TYPE type) { m_pen.SetType(type); }

 private:
  bool m_draw = true;
  CPenNumberPenType m_pen;
};

class CTypedPenFont : public dw::CObject {
  DW_DECLARE_DYNCREATE(CTypedPenFont)

 public:
  using LEADER_TYPE = CProfileMholeLeader::LEADER_TYPE;

  CTypedPenFont() = default;
  explicit CTypedPenFont(LEADER_TYPE type) : m_type(type) {}
  CTypedPenFont(const CTypedPenFont&) = default;
  CTypedPenFont& operator=(const CTypedPenFont&) = default;
  ~CTypedPenFont() override = default;
  void Copy(const CTypedPenFont& other) { *this = other; }

  // The settings of this entry's leader type; false when the font (own or fallback) is missing
  // or the type is not one of the twelve.
  bool Load(const CDrawformdat& form, const CProfileDrawPage& page);

  LEADER_TYPE GetLeaderType() const { return m_type; }
  void SetLeaderType(LEADER_TYPE type) { m_type = type; }
  const CLeaderPen& GetLeaderPen() const { return m_leaderPen; }
  void SetLeaderPen(const CLeaderPen& pen) { m_leaderPen = pen; }
  const CLeaderPen& GetLTextPen() const { return m_textPen; }
  void SetLTextPen(const CLeaderPen& pen) { m_textPen = pen; }
  const CProfileFontDat& GetLTextFont() const { return m_font; }
  void SetLTextFont(const CProfileFontDat& font) { m_font = font; }
  double GetAng() const { return m_slant; }
  void SetAng(double slant) { m_slant = slant; }
  double GetMargin() const { return m_margin; }
  void SetMargin(double margin) { m_margin = margin; }
  double GetGap() const { return m_gap; }
  void SetGap(double gap) { m_gap = gap; }
  int32_t GetBaseline() const { return m_baseline; }
  void SetBaseline(int32_t baseline) { m_baseline = baseline; }

 private:
  struct Row;
  bool LoadPenFont(const Row& row, const CDrawformdat& form, const CProfileDrawPage& page);
  void LoadPen(CLeaderPen& pen, const wchar_t* drawKey, CDrawpendat::TYPE type, CDrawpendat::TYPE fallback,
               const CDrawformdat& form, const CProfileDrawPage& page) const;

  LEADER_TYPE m_type = CProfileMholeLeader::LEADER_NEWMHOLE;
  CLeaderPen m_leaderPen;
  CLeaderPen m_textPen;
  CProfileFontDat m_font;
  double m_slant = 0;
  double m_margin = 0;
  double m_gap = 0;
  int32_t m_baseline = 0;
};

class CPenFontMan : public dw::CObject {
  DW_DECLARE_DYNCREATE(CPenFontMan)

 public:
  using LEADER_TYPE = CProfileMholeLeader::LEADER_TYPE;

  CPenFontMan();
  CPenFontMan(const CPenFontMan&) = default;
  CPenFontMan& operator=(const CPenFontMan&) = default;
  ~CPenFontMan() override = default;
  void Copy(const CPenFontMan& other) { *this = other; }

  // New manhole, existing manhole and crossing in this order, false at the first that fails
  // (the later entries stay as they were); then the other nine, whose results don't count.
  bool Load(const CDrawformdat& form, const CProfileDrawPage& page);

  // The entry's values for one of the twelve types; false, outputs untouched, for any other.
  bool Get(LEADER_TYPE type, CLeaderPen& leaderPen, CLeaderPen& textPen, CProfileFontDat& font, double& slant,
           double& margin, double& gap, int32_t& baseline) const;
  bool Get(LEADER_TYPE type, bool& leaderDraw, int32_t& leaderPenNo, CDrawpendat::TYPE& leaderPenType,
           bool& textDraw, int32_t& textPenNo, CDrawpendat::TYPE& textPenType, CProfileFontDat& font,
           double& slant) const;

  const CTypedPenFont& GetNewMholePenFont() const { return m_entries[0]; }
  void SetNewMholePenFont(const CTypedPenFont& v) { m_entries[0] = v; }
  const CTypedPenFont& GetOldMholePenFont() const { return m_entries[1]; }
  void SetOldMholePenFont(const CTypedPenFont& v) { m_entries[1] = v; }
  const CTypedPenFont& GetIntersPenFont() const { return m_entries[2]; }
  void SetIntersPenFont(const CTypedPenFont& v) { m_entries[2] = v; }
  const CTypedPenFont& GetIntWaterPenFont() const { return m_entries[3]; }
  void SetIntWaterPenFont(const CTypedPenFont& v) { m_entries[3] = v; }
  const CTypedPenFont& GetIntRainPenFont() const { return m_entries[4]; }
  void SetIntRainPenFont(const CTypedPenFont& v) { m_entries[4] = v; }
  const CTypedPenFont& GetIntSewagePenFont() const { return m_entries[5]; }
  void SetIntSewagePenFont(const CTypedPenFont& v) { m_entries[5] = v; }
  const CTypedPenFont& GetIntChannelPenFont() const { return m_entries[6]; }
  void SetIntChannelPenFont(const CTypedPenFont& v) { m_entries[6] = v; }
  const CTypedPenFont& GetIntGasPenFont() const { return m_entries[7]; }
  void SetIntGasPenFont(const CTypedPenFont& v) { m_entries[7] = v; }
  const CTypedPenFont& GetIntElecPenFont() const { return m_entries[8]; }
  void SetIntElecPenFont(const CTypedPenFont& v) { m_entries[8] = v; }
  const CTypedPenFont& GetIntTelPenFont() const { return m_entries[9]; }
  void SetIntTelPenFont(const CTypedPenFont& v) { m_entries[9] = v; }
  const CTypedPenFont& GetLateralPenFont() const { return m_entries[10]; }
  void SetLateralPenFont(const CTypedPenFont& v) { m_entries[10] = v; }
  const CTypedPenFont& GetGlchangePenFont() const { return m_entries[11]; }
  void SetGlchangePenFont(const CTypedPenFont& v) { m_entries[11] = v; }

 private:
  const CTypedPenFont* Find(LEADER_TYPE type) const;

  CTypedPenFont m_entries[12];
};
