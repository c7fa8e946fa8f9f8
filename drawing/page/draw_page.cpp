#include "drawing/page/draw_page.h"

#include <mutex>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "drawing/drawing_module.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/support_dir.h"
#include "keeper/store/object_manager.h"

namespace {

std::mutex g_supportMutex;
std::wstring& SupportPath() {
  static std::wstring path;
  return path;
}

}  // namespace

CProfileDrawPage::CProfileDrawPage(CObjectManager* store) : m_store(store) { ReadFormat(); }

CProfileDrawPage::~CProfileDrawPage() = default;

CProfileEntBase* CProfileDrawPage::GetEntDat(int index) const {
  return index >= 0 && index < GetEntSize() ? m_entities[static_cast<size_t>(index)].get() : nullptr;
}

int CProfileDrawPage::AddEnt(std::unique_ptr<CProfileEntBase> entity) {
  m_entities.push_back(std::move(entity));
  return GetEntSize() - 1;
}

void CProfileDrawPage::FinishEntities() {
  for (auto& entity : m_entities) {
    entity->SetDpdinfo(m_store);
    if (auto* text = dynamic_cast<CProfileEntText*>(entity.get())) text->SetRectPos();
    entity->UpdateRect();
  }
}

void CProfileDrawPage::ReadFormat() {
  m_format = nullptr;
  m_pens.clear();
  m_fonts.clear();
  if (m_store == nullptr) return;
  m_format = m_store->GetDrawformdatObjectOriginal();
  dw::IdList ids;
  if (m_store->GetDrawpendatIdList(ids))
    for (int32_t id : ids)
      if (const CDrawpendat* pen = m_store->GetDrawpendatObjectOriginal(id)) m_pens.push_back(pen);
  ids.clear();
  if (m_store->GetDrawfontdatIdList(ids))
    for (int32_t id : ids)
      if (const CDrawfontdat* font = m_store->GetDrawfontdatObjectOriginal(id)) m_fonts.push_back(font);
}

const CDrawpendat* CProfileDrawPage::FindPen(DrawPenType type) const {
  for (const CDrawpendat* pen : m_pens)
    if (pen->GetSubAttributeInt(L"dpdtype", 0) == type) return pen;
  return nullptr;
}

int CProfileDrawPage::GetDrawFont(DrawFontType type, CProfileFontDat& font) const {
  for (const CDrawfontdat* record : m_fonts) {
    if (record->GetSubAttributeInt(L"dfttype", 0) != type) continue;
    font.SetDrawFontDat(m_format, record);
    return 1;
  }
  return 0;
}

void CProfileDrawPage::ErrOut(uint32_t id) const { ErrOut(id, dw::drawing::LoadDrawingString(id)); }

void CProfileDrawPage::ErrOut(uint32_t id, const std::wstring& text) const {
  const std::wstring message = dw::FormatW(L"ERR(%d):%ls", static_cast<int>(id), text.c_str());
  if (m_application == 0 || m_application == 2) {
    dw::IMessageOutput& pane = dw::GetMessageOutput();
    pane.Beep();
    pane.ShowMessage(message);
  } else {
    dw::GetUserInterface().MessageBox(message, L"", dw::MsgButtons::Ok, dw::MsgIcon::Information,
                                      dw::MsgResult::Ok);
  }
}

void CProfileDrawPage::ErrOutPen(DrawPenType type) const {
  if (m_checkMode) return;
  const std::wstring pattern = dw::drawing::LoadDrawingString(dw::drawing::IDS_PEN_NOT_DEFINED);
  ErrOut(dw::drawing::IDS_PEN_NOT_DEFINED,
         dw::drawing::ReplaceArguments(pattern, {std::to_wstring(type), CDrawpendat::GetPentypeString(type)}));
}

void CProfileDrawPage::set_support(const wchar_t* path) {
  std::lock_guard<std::mutex> lock(g_supportMutex);
  SupportPath() = path ? path : L"";
}

std::wstring CProfileDrawPage::get_support() {
  std::lock_guard<std::mutex> lock(g_supportMutex);
  return SupportPath();
}

std::wstring CProfileDrawPage::get_support_dir() { return dw::drawing::supportDir(get_support()); }
