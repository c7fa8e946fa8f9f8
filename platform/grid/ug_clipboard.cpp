/*
 * Two clipboards with the same calls: one held in memory, one that goes to the desktop through
 * wxWidgets. Both can hold named byte blocks with an optional plain text beside them, and each
 * write replaces all that was there before. The desktop calls each open the clipboard for
 * themselves through a scoped lock, so another program may change it between two calls. A
 * HasFormat that gave true therefore promises nothing about a later GetBlock, whose own result
 * must be checked.
 */
#include "platform/grid/ug_clipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace dw {

bool CUGFakeClipboard::SetText(const std::wstring& text) {
  m_blocks.clear();
  m_text = std::make_unique<std::wstring>(text);
  return true;
}
bool CUGFakeClipboard::GetText(std::wstring* text) {
  // A null m_text means no text is held, while a stored empty string still succeeds. On false the
  // caller's string is left as it was.
  if (!m_text) return false;
  *text = *m_text;
  return true;
}
bool CUGFakeClipboard::SetBlocks(const std::map<std::string, std::string>& blocks, const std::wstring* text) {
  m_blocks = blocks;
  // A null text drops the text held before, so blocks never stand beside text from an earlier
  // copy.
  m_text = text ? std::make_unique<std::wstring>(*text) : nullptr;
  return true;
}
bool CUGFakeClipboard::GetBlock(const std::string& format, std::string* bytes) {
  auto it = m_blocks.find(format);
  if (it == m_blocks.end()) return false;
  *bytes = it->second;
  return true;
}
// Looks at the blocks alone: text stored by SetText makes no format present here.
bool CUGFakeClipboard::HasFormat(const std::string& format) { return m_blocks.count(format) != 0; }
bool CUGFakeClipboard::Clear() {
  m_blocks.clear();
  m_text.reset();
  return true;
}

namespace {
// Opens the CLIPBOARD selection (not the primary one) for one operation.
class UGClipboardLock {
 public:
  UGClipboardLock() {
    wxTheClipboard->UsePrimarySelection(false);
    m_open = wxTheClipboard->Open();
  }
  ~UGClipboardLock() {
    if (m_open) wxTheClipboard->Close();
  }
  explicit operator bool() const { return m_open; }

 private:
  bool m_open;
};
}  // namespace

bool CUGDesktopClipboard::SetText(const std::wstring& text) {
  UGClipboardLock lock;
  // The data object is allocated after the lock is tested, so a failed open leaks nothing. SetData
  // takes ownership of it, hence no delete.
  return lock && wxTheClipboard->SetData(new wxTextDataObject(wxString(text)));
}

bool CUGDesktopClipboard::GetText(std::wstring* text) {
  UGClipboardLock lock;
  if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return false;
  wxTextDataObject data;
  if (!wxTheClipboard->GetData(data)) return false;
  *text = data.GetText().ToStdWstring();
  return true;
}

bool CUGDesktopClipboard::SetBlocks(const std::map<std::string, std::string>& blocks, const std::wstring* text) {
  UGClipboardLock lock;
  if (!lock) return false;
  auto* composite = new wxDataObjectComposite;
  for (const auto& [format, bytes] : blocks) {
    auto* block = new wxCustomDataObject(wxDataFormat(wxString::FromUTF8(format)));
    block->SetData(bytes.size(), bytes.data());
    composite->Add(block);
  }
  // The text is added as the preferred format. Like the blocks, it belongs to the composite, which
  // the clipboard owns after SetData.
  if (text) composite->Add(new wxTextDataObject(wxString(*text)), true);
  return wxTheClipboard->SetData(composite);
}

bool CUGDesktopClipboard::GetBlock(const std::string& format, std::string* bytes) {
  UGClipboardLock lock;
  const wxDataFormat type(wxString::FromUTF8(format));
  if (!lock || !wxTheClipboard->IsSupported(type)) return false;
  wxCustomDataObject block(type);
  if (!wxTheClipboard->GetData(block)) return false;
  // Copied by size, not up to a terminator, so zero bytes inside a block survive.
  bytes->assign(static_cast<const char*>(block.GetData()), block.GetSize());
  return true;
}

bool CUGDesktopClipboard::HasFormat(const std::string& format) {
  UGClipboardLock lock;
  return lock && wxTheClipboard->IsSupported(wxDataFormat(wxString::FromUTF8(format)));
}

bool CUGDesktopClipboard::Clear() {
  UGClipboardLock lock;
  if (!lock) return false;
  wxTheClipboard->Clear();
  return true;
}

}  // namespace dw
