#pragma once
// CProfileMholeLeader: one leader of a longitudinal-section page: a line from a manhole (or a
// crossing, lateral, ground-level change point or inflow pipe) to a block of text lines. The
// body drawer fills its geometry and text lines and hands it to the page, which sorts, aligns
// and finally turns leaders into line and text entities. The leader type also selects the
// leader's pens and fonts (CPenFontMan) and its route-number settings (text_measure.h).
//
// A leader owns its text lists: an outer list of text items, each item a list of text
// primitives. Copies are deep; copying a leader onto itself changes nothing.
#include <cstdint>
#include <list>
#include <memory>

#include "base/app/runtime_class.h"
#include "base/geometry/zud_text.h"
#include "drawing/entities/ent_pos.h"

class CProfileMholeLeader : public dw::CObject {
  DW_DECLARE_DYNCREATE(CProfileMholeLeader)

 public:
  enum LEADER_TYPE : int32_t {
    LEADER_NEWMHOLE = 0,
    LEADER_OLDMHOLE = 1,       // the node's "ndtype" is 1
    LEADER_INTERS = 10,        // crossing (underground facility)
    LEADER_LATERAL = 11,
    LEADER_GLCHANGE = 12,      // ground-level change point
    LEADER_INT_WATER = 13,
    LEADER_INT_RAIN = 14,
    LEADER_INT_SEWAGE = 15,
    LEADER_INT_CHANNEL = 16,
    LEADER_INT_GAS = 17,
    LEADER_INT_ELEC = 18,
    LEADER_INT_TEL = 19,
    LEADER_INFLOWPIPE = 20,
  };
  using TextList = std::list<ZUDText>;
  using TextLists = std::list<std::unique_ptr<TextList>>;

  CProfileMholeLeader() = default;
  CProfileMholeLeader(const CProfileEntPos& base, int32_t step, uint32_t parentId)
      : m_parentId(parentId), m_base(base), m_step(step) {}
  CProfileMholeLeader(const CProfileMholeLeader& other) : dw::CObject() { Copy(other); }
  CProfileMholeLeader& operator=(const CProfileMholeLeader& other) { return Copy(other); }
  ~CProfileMholeLeader() override = default;
  CProfileMholeLeader& Copy(const CProfileMholeLeader& other);

  uint32_t GetParentId() const { return m_parentId; }
  void SetParentId(uint32_t id) { m_parentId = id; }
  LEADER_TYPE GetLeaderType() const { return m_type; }
  void SetLeaderType(LEADER_TYPE type) { m_type = type; }

  // The base point; the pointer form writes only the non-null arguments.
  void GetBasePos(double* x, double* y) const;
  const CProfileEntPos& GetBasePos() const { return m_base; }
  double GetBasePosX() const { return m_base.GetX(); }
  double GetBasePosY() const { return m_base.GetY(); }
  void SetBasePos(const CProfileEntPos& p) { m_base = p; }
  void SetBasePos(double x, double y) { m_base.Set(x, y); }
  void GetStPos(double* x, double* y) const;
  const CProfileEntPos& GetStPos() const { return m_st; }
  CProfileEntPos& GetStPos() { return m_st; }
  double GetStPosX() const { return m_st.GetX(); }
  double GetStPosY() const { return m_st.GetY(); }
  void SetStPos(const CProfileEntPos& p) { m_st = p; }
  void SetStPos(double x, double y) { m_st.Set(x, y); }
  const CProfileEntPos& GetEndPos() const { return m_end; }
  void SetEndPos(const CProfileEntPos& p) { m_end = p; }
  const CProfileEntPos& GetTextOffset() const { return m_textOffset; }
  CProfileEntPos& GetTextOffset() { return m_textOffset; }
  void SetTextOffset(const CProfileEntPos& p) { m_textOffset = p; }
  void SetTextOffset(double x, double y) { m_textOffset.Set(x, y); }

  // ---- text lists (the spelling of the first is the published one)
  const TextLists& GetLederTextList2() const { return m_texts; }
  // Replaces the leader's lists by copies of the given ones, in order; null entries skipped.
  void SetLederTextList2(const TextLists& lists);
  // The inner list at the 0-based index, or null.
  const TextList* GetOutTextList2(int index) const;
  // Puts the list at the head of the outer list; the leader owns it from here.
  void AddOutTextList2(std::unique_ptr<TextList> list);
  void ClearLederTextList2() { m_texts.clear(); }
  int GetOutTextListSize2() const { return static_cast<int>(m_texts.size()); }

  double GetHmargin() const { return m_hmargin; }
  void SetHmargin(double v) { m_hmargin = v; }
  double GetVmargin() const { return m_vmargin; }
  void SetVmargin(double v) { m_vmargin = v; }
  double GetVtop() const { return m_vtop; }
  void SetVtop(double v) { m_vtop = v; }
  double GetVbottom() const { return m_vbottom; }
  void SetVbottom(double v) { m_vbottom = v; }
  double GetHtop() const { return m_htop; }
  void SetHtop(double v) { m_htop = v; }
  double GetHbottom() const { return m_hbottom; }
  void SetHbottom(double v) { m_hbottom = v; }
  int32_t GetStep() const { return m_step; }
  void SetStep(int32_t step) { m_step = step; }
  double GetTopTextHeight() const { return m_topTextHeight; }
  void SetTopTextHeight(double v) { m_topTextHeight = v; }

 private:
  uint32_t m_parentId = 0;
  LEADER_TYPE m_type = LEADER_NEWMHOLE;
  CProfileEntPos m_base;
  CProfileEntPos m_st;
  CProfileEntPos m_end;
  CProfileEntPos m_textOffset;
  TextLists m_texts;
  double m_hmargin = 0, m_vmargin = 0;
  double m_vtop = 0, m_vbottom = 0;
  double m_htop = 0, m_hbottom = 0;
  int32_t m_step = 0;
  double m_topTextHeight = 0;
};
