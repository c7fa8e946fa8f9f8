/*
 * Implements deep copying of a leader and access to the text lists it owns. Copy assigns the plain
 * fields directly and sends the lists through SetLederTextList2, which clones them because a
 * unique_ptr cannot be copied.
 */
#include "drawing/entities/mhole_leader.h"

DW_IMPLEMENT_DYNCREATE(CProfileMholeLeader, dw::CObject)

CProfileMholeLeader& CProfileMholeLeader::Copy(const CProfileMholeLeader& other) {
  if (&other == this) return *this;
  m_parentId = other.m_parentId;
  m_type = other.m_type;
  m_base = other.m_base;
  m_st = other.m_st;
  m_end = other.m_end;
  m_textOffset = other.m_textOffset;
  SetLederTextList2(other.m_texts);
  m_hmargin = other.m_hmargin;
  m_vmargin = other.m_vmargin;
  m_vtop = other.m_vtop;
  m_vbottom = other.m_vbottom;
  m_htop = other.m_htop;
  m_hbottom = other.m_hbottom;
  m_step = other.m_step;
  m_topTextHeight = other.m_topTextHeight;
  return *this;
}

void CProfileMholeLeader::GetBasePos(double* x, double* y) const {
  if (x) *x = m_base.GetX();
  if (y) *y = m_base.GetY();
}

void CProfileMholeLeader::GetStPos(double* x, double* y) const {
  if (x) *x = m_st.GetX();
  if (y) *y = m_st.GetY();
}

void CProfileMholeLeader::SetLederTextList2(const TextLists& lists) {
  // Built apart first: the lists given may be this leader's own.
  TextLists copies;
  for (const auto& list : lists)
    if (list) copies.push_back(std::make_unique<TextList>(*list));
  // The old lists are destroyed here, so pointers obtained earlier from GetOutTextList2 are no
  // longer valid.
  m_texts = std::move(copies);
}

const CProfileMholeLeader::TextList* CProfileMholeLeader::GetOutTextList2(int index) const {
  if (index < 0) return nullptr;
  // The index counts down to 0 along the list: index 1 passes the first entry and returns the
  // second.
  for (const auto& list : m_texts)
    if (index-- == 0) return list.get();
  return nullptr;
}

void CProfileMholeLeader::AddOutTextList2(std::unique_ptr<TextList> list) {
  // Adding A and then B leaves B first, so index 0 is the latest addition.
  if (list) m_texts.push_front(std::move(list));
}
