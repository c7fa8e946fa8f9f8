#pragma once
// The text output of a data file. Records and the writer hand it lines of wide text; it encodes
// them by the file's data version and passes the bytes on:
//  - data version 14 and above: UTF-16 little-endian, a line feed as the single unit 0A 00; the
//    byte-order mark is written once, raw, by the writer's first step (WriteByteOrderMark);
//  - below 14: code page 932 (Shift-JIS), each line feed as carriage return plus line feed, as
//    the text-mode files of the system's first platform stored them.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "records/base/text_output.h"

namespace dw {

// Where encoded bytes go. WriteBytes throws CFileWriteError when they can't be written.
class IByteOutput {
 public:
  virtual ~IByteOutput() = default;
  virtual void WriteBytes(std::string_view bytes) = 0;
};

// Keeps the bytes in memory (tests, and the snapshot of a store as file bytes).
class CMemoryByteOutput : public IByteOutput {
 public:
  void WriteBytes(std::string_view bytes) override { m_bytes.append(bytes); }
  const std::string& Bytes() const noexcept { return m_bytes; }

 private:
  std::string m_bytes;
};

class CEncodedWriter : public ITextOutput {
 public:
  // displayName: the file's path as shown in progress titles and messages (may be empty).
  CEncodedWriter(IByteOutput& out, int32_t dataVersion, std::wstring displayName = {})
      : m_out(out), m_dataVersion(dataVersion), m_displayName(std::move(displayName)) {}

  // Whether a data version is written as UTF-16 (else code page 932).
  static bool IsUnicodeVersion(int32_t dataVersion) noexcept { return dataVersion >= 14; }

  int32_t DataVersion() const noexcept { return m_dataVersion; }
  const std::wstring& DisplayName() const noexcept { return m_displayName; }
  // The two bytes FF FE.
  void WriteByteOrderMark();
  // Encodes the text as the data version says; throws CFileWriteError when the bytes can't be
  // written. Below version 14 a character that code page 932 lacks becomes '?' (values have
  // been checked and converted by the records before they get here), unless lost characters
  // are refused.
  void WriteString(std::wstring_view text) override;

  // Below version 14: a character that code page 932 does not give back as itself (one it
  // lacks, or holds only as a look-alike) ends the write with CFileWriteError, and
  // FirstLostCharacter names it. The check costs only the texts outside ASCII.
  void RefuseLostCharacters(bool refuse) noexcept { m_refuseLost = refuse; }
  char32_t FirstLostCharacter() const noexcept { return m_lost; }

 private:
  // Notes the run's first lost character and throws CFileWriteError.
  [[noreturn]] void RefuseRun(std::wstring_view run);

  IByteOutput& m_out;
  int32_t m_dataVersion;
  std::wstring m_displayName;
  std::string m_buffer;
  bool m_refuseLost = false;
  char32_t m_lost = 0;
};

}  // namespace dw
