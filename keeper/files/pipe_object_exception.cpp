#include "keeper/files/pipe_object_exception.h"

#include <utility>

#include "base/app/module.h"
#include "keeper/store/keeper_module.h"
#include "platform/text/codepage.h"

CPipeObjectException::~CPipeObjectException() = default;

void CPipeObjectException::SetMessageId(uint32_t id) {
  std::wstring text;
  // A text of dwkeeper's table: other libraries use the same ids for texts of their own.
  if (id != 0) text = dw::LoadResString(&dw::GetKeeperModule(), id);
  SetMessage(std::move(text));
}

void CPipeObjectException::SetCancelMessage() {
  dw::RegisterKeeperStrings();
  SetMessageId(dw::kIdsSaveCanceled);
}

void CPipeObjectException::SetMessage(std::wstring message) {
  m_strMessage = std::move(message);
  m_utf8 = dw::platform::text::ToUtf8(m_strMessage);
}

const char* CPipeObjectException::what() const noexcept { return m_utf8.c_str(); }
