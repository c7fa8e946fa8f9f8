#include "grid/ug_clipboard.h"

#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <cstdint>
#include <mutex>

namespace dw {

unsigned UGRegisterClipboardFormat(const std::string& name) {
  static std::mutex lock;
  static std::map<std::string, unsigned> formats;
  const std::lock_guard<std::mutex> guard(lock);
  auto [it, added] = formats.emplace(name, 0xC000u + static_cast<unsigned>(formats.size()));
  return it->second;
}

std::string UGEncodeIdBlock(const std::vector<std::int32_t>& ids) {
  std::string bytes;
  bytes.reserve((ids.size() + 1) * 4);
  auto put = [&](std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((word >> shift) & 0xFF));
  };
  put(static_cast<std::uint32_t>(ids.size() + 1));
  for (std::int32_t id : ids) put(static_cast<std::uint32_t>(id));
  return bytes;
}

std::vector<std::int32_t> UGDecodeIdBlock(const std::string& bytes) {
  auto word = [&](std::size_t index) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[index * 4 + i]);
    return static_cast<std::int32_t>(value);
  };
  if (bytes.size() < 4) return {};
  const std::int32_t count = word(0);
  if (count < 1 || static_cast<std::size_t>(count) > bytes.size() / 4) return {};
  std::vector<std::int32_t> words(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = word(i);
  return words;
}

bool CUGFakeClipboard::SetText(const std::wstring& text) {
  m_blocks.clear();
  m_text = std::make_unique<std::wstring>(text);
  return true;
}
bool CUGFakeClipboard::GetText(std::wstring* text) {
  if (!m_text) return false;
  *text = *m_text;
  return true;
}
bool CUGFakeClipboard::SetBlocks(const std::map<std::string, std::string>& blocks, const std::wstring* text) {
  m_blocks = blocks;
  m_text = text ? std::make_unique<std::wstring>(*text) : nullptr;
  return true;
}
bool CUGFakeClipboard::GetBlock(const std::string& format, std::string* bytes) {
  auto it = m_blocks.find(format);
  if (it == m_blocks.end()) return false;
  *bytes = it->second;
  return true;
}
bool CUGFakeClipboard::HasFormat(const std::string& format) { return m_blocks.count(format) != 0; }
bool CUGFakeClipboard::Clear() {
  m_blocks.clear();
  m_text.reset();
  return true;
}

namespace {
// What the clipboard's owner offers, as answered since the clipboard last changed hands. The
// grids' command states ask on every idle moment whether their formats are there, and each
// question is a round trip to the owning program during which the toolkit holds every other
// event back: asked again and again, the window answers keys and clicks only between the
// questions, and not at all while the owner is slow. The desktop says when the owner changes
// (or the owner sets new contents); until then an answer stands. Without that notice every
// question goes to the owner.
class OfferedFormats {
 public:
  static OfferedFormats& Get() {
    static OfferedFormats formats;
    return formats;
  }
  // The standing answer for `format`, when there is one.
  const bool* Known(const std::string& format) const {
    if (!m_watched) return nullptr;
    const auto it = m_answers.find(format);
    return it == m_answers.end() ? nullptr : &it->second;
  }
  // Counts the changes of hands: an answer asked across one is not kept.
  std::uint64_t Generation() const { return m_generation; }
  void Note(const std::string& format, bool offered, std::uint64_t askedAt) {
    if (m_watched && askedAt == m_generation) m_answers[format] = offered;
  }
  void Forget() {
    ++m_generation;
    m_answers.clear();
  }

 private:
  OfferedFormats() {
    GdkDisplay* display = gdk_display_get_default();
    if (!display || !gdk_display_supports_selection_notification(display)) return;
    GtkClipboard* clipboard = gtk_clipboard_get_for_display(display, GDK_SELECTION_CLIPBOARD);
    if (!clipboard) return;
    g_signal_connect(clipboard, "owner-change", G_CALLBACK(&OfferedFormats::OnOwnerChange), this);
    m_watched = true;
  }
  static void OnOwnerChange(GtkClipboard*, GdkEvent*, gpointer self) { static_cast<OfferedFormats*>(self)->Forget(); }

  bool m_watched = false;
  std::uint64_t m_generation = 0;
  std::map<std::string, bool> m_answers;
};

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
  OfferedFormats::Get().Forget();
  UGClipboardLock lock;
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
  OfferedFormats::Get().Forget();
  UGClipboardLock lock;
  if (!lock) return false;
  auto* composite = new wxDataObjectComposite;
  for (const auto& [format, bytes] : blocks) {
    auto* block = new wxCustomDataObject(wxDataFormat(wxString::FromUTF8(format)));
    block->SetData(bytes.size(), bytes.data());
    composite->Add(block);
  }
  if (text) composite->Add(new wxTextDataObject(wxString(*text)), true);
  return wxTheClipboard->SetData(composite);
}

bool CUGDesktopClipboard::GetBlock(const std::string& format, std::string* bytes) {
  UGClipboardLock lock;
  const wxDataFormat type(wxString::FromUTF8(format));
  if (!lock || !wxTheClipboard->IsSupported(type)) return false;
  wxCustomDataObject block(type);
  if (!wxTheClipboard->GetData(block)) return false;
  bytes->assign(static_cast<const char*>(block.GetData()), block.GetSize());
  return true;
}

bool CUGDesktopClipboard::HasFormat(const std::string& format) {
  OfferedFormats& offered = OfferedFormats::Get();
  if (const bool* known = offered.Known(format)) return *known;
  const std::uint64_t askedAt = offered.Generation();
  UGClipboardLock lock;
  if (!lock) return false;
  const bool there = wxTheClipboard->IsSupported(wxDataFormat(wxString::FromUTF8(format)));
  offered.Note(format, there, askedAt);
  return there;
}

bool CUGDesktopClipboard::Clear() {
  OfferedFormats::Get().Forget();
  UGClipboardLock lock;
  if (!lock) return false;
  wxTheClipboard->Clear();
  return true;
}

}  // namespace dw
