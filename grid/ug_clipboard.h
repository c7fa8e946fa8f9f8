#pragma once
// The desktop clipboard as the grids use it: Unicode text, and typed blocks of bytes under a
// format name of their own. The desktop's is the CLIPBOARD selection through the toolkit; a
// fake keeps the same contents in memory for tests without a display.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dw {

// The clipboard formats this process has registered: one id per name, the same for every grid
// that asks, numbered from 0xC000 as the desktop numbers registered formats.
unsigned UGRegisterClipboardFormat(const std::string& name);

// A block of object ids: n little-endian signed 32-bit words, the first holding n itself.
std::string UGEncodeIdBlock(const std::vector<std::int32_t>& ids);
// The block's words, the count first; empty when the block is damaged (under 4 bytes, a count
// below 1, or a count whose words the block does not hold). Bytes past the counted words are
// not read.
std::vector<std::int32_t> UGDecodeIdBlock(const std::string& bytes);

class IUGClipboard {
 public:
  virtual ~IUGClipboard() = default;
  // Replaces the whole contents with one text.
  virtual bool SetText(const std::wstring& text) = 0;
  virtual bool GetText(std::wstring* text) = 0;
  // Puts typed blocks (format name -> bytes) together with an optional text, replacing the
  // contents.
  virtual bool SetBlocks(const std::map<std::string, std::string>& blocks, const std::wstring* text) = 0;
  virtual bool GetBlock(const std::string& format, std::string* bytes) = 0;
  virtual bool HasFormat(const std::string& format) = 0;
  virtual bool Clear() = 0;
};

// In memory, for tests and headless runs.
class CUGFakeClipboard : public IUGClipboard {
 public:
  bool SetText(const std::wstring& text) override;
  bool GetText(std::wstring* text) override;
  bool SetBlocks(const std::map<std::string, std::string>& blocks, const std::wstring* text) override;
  bool GetBlock(const std::string& format, std::string* bytes) override;
  bool HasFormat(const std::string& format) override;
  bool Clear() override;

 private:
  std::map<std::string, std::string> m_blocks;
  std::unique_ptr<std::wstring> m_text;
};

// The desktop's clipboard (the CLIPBOARD selection), through wxTheClipboard.
class CUGDesktopClipboard : public IUGClipboard {
 public:
  bool SetText(const std::wstring& text) override;
  bool GetText(std::wstring* text) override;
  bool SetBlocks(const std::map<std::string, std::string>& blocks, const std::wstring* text) override;
  bool GetBlock(const std::string& format, std::string* bytes) override;
  bool HasFormat(const std::string& format) override;
  bool Clear() override;
};

}  // namespace dw
