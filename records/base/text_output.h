#pragma once
// Where records write their elements: an open text file of the file writer, which converts the
// wide-character lines to the file's encoding (code page 932 or UTF-16), or a text in memory.
#include <stdexcept>
#include <string>
#include <string_view>

namespace dw {

// A failed write of a text output. The description is the file's own account of the failure
// ("Disk full" and the like); records list it among the file-output messages.
class CFileWriteError : public std::runtime_error {
 public:
  explicit CFileWriteError(std::wstring description);
  const std::wstring& Description() const noexcept { return m_description; }

 private:
  std::wstring m_description;
};

class ITextOutput {
 public:
  virtual ~ITextOutput() = default;
  // Writes the text as it is (lines carry their own line feeds). Throws CFileWriteError when
  // the write fails; nothing else.
  virtual void WriteString(std::wstring_view text) = 0;
};

// Collects everything written in one text; used for snapshots and by tests.
class CStringTextOutput : public ITextOutput {
 public:
  void WriteString(std::wstring_view text) override { m_text.append(text); }
  const std::wstring& Text() const noexcept { return m_text; }
  void Clear() noexcept { m_text.clear(); }

 private:
  std::wstring m_text;
};

}  // namespace dw
