#include "entities/holder/hx_band_text.h"

#include <algorithm>
#include <memory>

DW_IMPLEMENT_DYNAMIC(CHxDrawbelttx, CHxObject)
DW_IMPLEMENT_DYNAMIC(CDrawbelttxContainer, dw::CObject)
DW_IMPLEMENT_DYNAMIC(CHxExecution, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxRetain, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxTimber, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxFound, CHxObject)

#include "entities/generated/hx_drawbelttx_fields.inc"

// ---- CHxDrawbelttx --------------------------------------------------------------------------

CHxDrawbelttx::CHxDrawbelttx(const CHxDrawbelttx& other) : CHxObject() {
  CHxDrawbelttx::Copy(static_cast<const CHxObject*>(&other));
}

CHxDrawbelttx::CHxDrawbelttx(CDrawbelttx* record) : CHxObject() { CHxObject::Copy(static_cast<CPipeObject*>(record)); }

void CHxDrawbelttx::Initialize() {
  ClearBase();
  InitFields();
}

void CHxDrawbelttx::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxDrawbelttx::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxDrawbelttx::Copy(const CHxObject* other) {
  CHxObject::Copy(other);
  const CHxDrawbelttx* text = dynamic_cast<const CHxDrawbelttx*>(other);
  if (text && text != this) CopyFields(*text);
}

int CHxDrawbelttx::IsEqual(const CHxObject* other) const {
  const CHxDrawbelttx* text = dynamic_cast<const CHxDrawbelttx*>(other);
  return text && EqualBase(*text) && EqualFields(*text) ? 1 : 0;
}

// ---- CDrawbelttxContainer -------------------------------------------------------------------

void CDrawbelttxContainer::Clone(const CDrawbelttxContainer& source) {
  if (this == &source) return;
  m_webId = source.m_webId;
  m_name = source.m_name;
  m_number = source.m_number;
  m_state = source.m_state;
  m_texts.clear();
  m_texts.reserve(source.m_texts.size());
  for (const CHxDrawbelttx* text : source.m_texts) {
    auto copy = std::make_unique<CHxDrawbelttx>(*text);
    copy->SetXData(reinterpret_cast<uintptr_t>(text));
    m_texts.push_back(copy.release());
  }
}

void CDrawbelttxContainer::Update(CDrawbelttxContainer& target) {
  for (size_t i = m_texts.size(); i-- > 0;) {
    CHxDrawbelttx* text = m_texts[i];
    CHxDrawbelttx* source = reinterpret_cast<CHxDrawbelttx*>(text->GetXData());
    const bool deleted = text->IsLogicalDelete();
    if (source) {
      if (deleted)
        source->SetLogicalDeleteFlg(true);
      else
        source->Copy(static_cast<const CHxObject*>(text));
    } else if (!deleted) {
      target.m_texts.push_back(std::make_unique<CHxDrawbelttx>(*text).release());
    } else {
      auto& theirs = target.m_texts;
      theirs.erase(std::remove(theirs.begin(), theirs.end(), text), theirs.end());
      m_texts.erase(m_texts.begin() + static_cast<std::ptrdiff_t>(i));
      delete text;
    }
  }
}

void CDrawbelttxContainer::GetSpanIdList(std::list<int32_t>& ids) const {
  ids.clear();
  for (const CHxDrawbelttx* text : m_texts) {
    const int32_t id = text->GetDbtspanid();
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
}

void CDrawbelttxContainer::RemoveSpan(int32_t spanId) {
  for (size_t i = m_texts.size(); i-- > 0;) {
    if (m_texts[i]->GetDbtspanid() != spanId) continue;
    delete m_texts[i];
    m_texts.erase(m_texts.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// ---- arrays and maps ------------------------------------------------------------------------

bool is_exist_CHxDrawbelttx(uint32_t spanId, const CHxDrawbelttxPtrArray& texts) {
  return std::any_of(texts.begin(), texts.end(), [spanId](const CHxDrawbelttx* text) {
    return text && static_cast<uint32_t>(text->GetDbtspanid()) == spanId;
  });
}

bool find_CHxDrawbelttx(uint32_t spanId, const CHxDrawbelttxPtrArray& source, CHxDrawbelttxPtrArray& result) {
  result.clear();
  for (CHxDrawbelttx* text : source)
    if (text && static_cast<uint32_t>(text->GetDbtspanid()) == spanId) result.push_back(text);
  return !result.empty();
}

void clear_CHxDrawbelttxPtrArray(CHxDrawbelttxPtrArray& texts) {
  for (CHxDrawbelttx* text : texts) delete text;
  texts.clear();
}

void clear_CDrawbelttxContainerPtrMap(CDrawbelttxContainerPtrMap& map) {
  for (auto& [name, container] : map) {
    if (!container) continue;
    clear_CHxDrawbelttxPtrArray(container->GetHxDrawbelttxPtrArray());
    delete container;
  }
  map.clear();
}

CDrawbelttxContainer* CDrawbelttxGroupList::Add(std::unique_ptr<CDrawbelttxContainer> group) {
  if (!group) return nullptr;
  m_groups.push_back(std::move(group));
  return m_groups.back().get();
}

bool CDrawbelttxGroupList::Remove(const CDrawbelttxContainer* group) {
  const auto it = std::find_if(m_groups.begin(), m_groups.end(), [group](const auto& held) { return held.get() == group; });
  if (it == m_groups.end()) return false;
  clear_CHxDrawbelttxPtrArray((*it)->GetHxDrawbelttxPtrArray());
  m_groups.erase(it);
  return true;
}

CDrawbelttxContainer* CDrawbelttxGroupList::Find(const std::wstring& name) const {
  for (const auto& group : m_groups)
    if (group->GetName() == name) return group.get();
  return nullptr;
}

void CDrawbelttxGroupList::Clear() {
  for (const auto& group : m_groups) clear_CHxDrawbelttxPtrArray(group->GetHxDrawbelttxPtrArray());
  m_groups.clear();
}

void copy_CDrawbelttxContainerPtrMap(const CDrawbelttxContainerPtrMap& source, CDrawbelttxContainerPtrMap& target) {
  if (&source == &target) return;
  target.clear();
  for (const auto& [name, container] : source)
    if (!name.empty()) target[name] = container;
}

void clone_CDrawbelttxContainerPtrMap(const CDrawbelttxContainerPtrMap& source, CDrawbelttxContainerPtrMap& target) {
  if (&source == &target) return;
  // The target owns what it holds: dropping its entries unfreed would leak them.
  clear_CDrawbelttxContainerPtrMap(target);
  for (const auto& [name, container] : source) {
    if (name.empty() || !container) continue;
    auto copy = std::make_unique<CDrawbelttxContainer>(0, std::wstring());
    copy->Clone(*container);
    target[name] = copy.release();
  }
}

// ---- CHxDrawbelttxData ----------------------------------------------------------------------

CHxDrawbelttxData CHxDrawbelttxData::operator=(const CHxDrawbelttxData& other) {
  if (this != &other) {
    m_id = other.m_id;
    m_stringTypeItem = other.m_stringTypeItem;
    m_executionItem = other.m_executionItem;
    m_executionNums = other.m_executionNums;
    m_retainItem = other.m_retainItem;
    m_retainNums = other.m_retainNums;
    m_timberItem = other.m_timberItem;
    m_timberNums = other.m_timberNums;
    m_founItem = other.m_founItem;
    m_founNums = other.m_founNums;
    m_texts = other.m_texts;
  }
  return *this;
}

namespace {

bool Live(const CHxDrawbelttx* text) { return text && text->id() >= 0; }

}  // namespace

int CHxDrawbelttxData::get_dbtxGrnameList(std::list<std::wstring>& names) const {
  names.clear();
  for (const CHxDrawbelttx* text : m_texts) {
    if (!text) continue;
    const std::wstring name = text->GetDbtgrname();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return static_cast<int>(names.size());
}

bool CHxDrawbelttxData::IsGrname(const std::wstring& name) const {
  return std::any_of(m_texts.begin(), m_texts.end(),
                     [&](const CHxDrawbelttx* text) { return Live(text) && text->GetDbtgrname() == name; });
}

bool CHxDrawbelttxData::IsDbtxdata(int32_t spanId, const std::wstring& name) const {
  return std::any_of(m_texts.begin(), m_texts.end(), [&](const CHxDrawbelttx* text) {
    return Live(text) && text->GetDbtspanid() == spanId && text->GetDbtgrname() == name;
  });
}

bool CHxDrawbelttxData::del_dbtxdata(const std::wstring& name) {
  std::vector<CHxDrawbelttx*> group;
  for (CHxDrawbelttx* text : m_texts)
    if (Live(text) && text->GetDbtgrname() == name) group.push_back(text);
  for (CHxDrawbelttx* text : group) {
    if (text->id() == 0)
      m_texts.remove(text);
    else if (text->id() > 0)
      text->set_id(-text->id());
  }
  return true;
}

int CHxDrawbelttxData::get_LstDrawbelttx(std::list<CHxDrawbelttx*>& result, const std::wstring& name) const {
  result.clear();
  for (CHxDrawbelttx* text : m_texts)
    if (Live(text) && text->GetDbtgrname() == name) result.push_back(text);
  return static_cast<int>(result.size());
}

int CHxDrawbelttxData::get_LstDrawbelttx(std::list<CHxDrawbelttx*>& result, int32_t spanId,
                                         const std::wstring& name) const {
  result.clear();
  for (CHxDrawbelttx* text : m_texts) {
    if (!Live(text) || text->GetDbtspanid() != spanId || text->GetDbtgrname() != name) continue;
    const auto later = std::find_if(result.begin(), result.end(), [text](const CHxDrawbelttx* placed) {
      return placed->GetDbtstdist() > text->GetDbtstdist();
    });
    result.insert(later, text);
  }
  return static_cast<int>(result.size());
}
