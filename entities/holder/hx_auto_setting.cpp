#include "entities/holder/hx_auto_setting.h"

#include <algorithm>
#include <unordered_set>

DW_IMPLEMENT_DYNAMIC(CHxFnCovAutoRec, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxFnSecAutoRec, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxTimberAutoRec, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxRetainAutoRec, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxMinCoverData, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxMvWater, dw::CObject)

#include "entities/generated/hx_retain_auto_rec_fields.inc"

// ---- earth-retaining rules ------------------------------------------------------------------

CHxRetainAutoRec& CHxRetainAutoRec::operator=(const CHxRetainAutoRec& other) {
  if (this == &other) return *this;
  Copy(static_cast<const CHxObject*>(&other));
  m_record = other.m_record;
  CopyFields(other);
  return *this;
}

CHxRetainAutoData CHxRetainAutoData::operator=(const CHxRetainAutoData& other) {
  if (this != &other) {
    CHxAutoData::operator=(other);
    m_mode = other.m_mode;
  }
  return *this;
}

CHxRetainAutoRec* CHxRetainAutoData::AdoptRetainAutoRec(std::unique_ptr<CHxRetainAutoRec> rule) {
  if (!rule) return nullptr;
  m_rows.push_back(rule.get());
  m_owned.push_back(std::move(rule));
  return m_owned.back().get();
}

int CHxRetainAutoData::get_GrnameList(std::list<std::wstring>& names) const {
  names.clear();
  for (const CHxRetainAutoRec* rule : m_rows) {
    if (!rule || rule->GetID() < 0) continue;
    const std::wstring name = rule->get_Grname();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return static_cast<int>(names.size());
}

bool CHxRetainAutoData::IsGrname(const std::wstring& name) const {
  return std::any_of(m_rows.begin(), m_rows.end(), [&](const CHxRetainAutoRec* rule) {
    return rule && rule->GetID() >= 0 && rule->get_Grname() == name;
  });
}

bool CHxRetainAutoData::del_Grname(const std::wstring& name) {
  std::unordered_set<CHxRetainAutoRec*> dropped;
  for (auto it = m_rows.begin(); it != m_rows.end();) {
    CHxRetainAutoRec* rule = *it;
    if (!rule || rule->get_Grname() != name) {
      ++it;
      continue;
    }
    if (rule->GetID() == 0) {
      it = m_rows.erase(it);
      dropped.insert(rule);
      continue;
    }
    if (rule->GetID() > 0) rule->SetID(-rule->GetID());
    ++it;
  }
  // Every entry of a new rule of the setting is gone now, so the dropped rules this holder
  // owns are listed nowhere and are freed.
  if (!dropped.empty())
    std::erase_if(m_owned, [&](const std::unique_ptr<CHxRetainAutoRec>& owned) { return dropped.contains(owned.get()); });
  return true;
}

bool CHxRetainAutoData::get_ModeGl(const std::wstring& name, int32_t& mode, int32_t& baseNum) const {
  mode = 0;
  baseNum = 0;
  for (const CHxRetainAutoRec* rule : m_rows) {
    if (!rule || rule->get_Grname() != name) continue;
    mode = rule->get_Mode();
    baseNum = rule->get_Basenum();
    return true;
  }
  return false;
}

void CHxRetainAutoData::ch_Grnamemode(const std::wstring& oldName, const std::wstring& newName, int32_t mode,
                                      int32_t baseNum) {
  for (CHxRetainAutoRec* rule : m_rows) {
    if (!rule || rule->get_Grname() != oldName) continue;
    rule->set_Grname(newName);
    rule->set_Mode(mode);
    rule->set_Basenum(baseNum);
  }
}

int CHxRetainAutoData::get_lstAutokukan(CHxRetainAutoRecList& rules, const std::wstring& name) const {
  rules.clear();
  for (CHxRetainAutoRec* rule : m_rows)
    if (rule && rule->get_Grname() == name) rules.push_back(rule);
  return static_cast<int>(rules.size());
}

// ---- CHxMinCoverData ------------------------------------------------------------------------

CHxMinCoverData::CHxMinCoverData(const CHxMinCoverData& other) : CHxObject() { CopyMembers(other); }

CHxMinCoverData& CHxMinCoverData::operator=(const CHxMinCoverData& other) {
  if (this == &other) return *this;
  Copy(static_cast<const CHxObject*>(&other));
  CopyMembers(other);
  return *this;
}

void CHxMinCoverData::CopyMembers(const CHxMinCoverData& other) {
  m_span = other.m_span;
  m_rowOrder = other.m_rowOrder;
  m_routeName = other.m_routeName;
  m_spanNo = other.m_spanNo;
  m_minCover = other.m_minCover;
  m_spcoverflg = other.m_spcoverflg;
}
