#pragma once
// The output file of the export writers. Lines are handed over whole (a record is composed
// before any of it is written) and go to disk in code page 932; a character the code page
// lacks becomes its default character. The bytes go to a temporary file beside the target,
// which replaces the target only at Commit: a run that fails, or a writer destroyed before it
// commits, leaves the engineer's previous file as it was.
#include <filesystem>
#include <string>
#include <string_view>

#include "keeper/files/atomic_file.h"
#include "records/base/text_output.h"

namespace dw::flowtable::csv {

class CCsvFile {
 public:
  // Creates the temporary file beside the target; false when it cannot be made (no such
  // folder, no permission, a write-protected target). A file still open is discarded first.
  bool Open(const std::wstring& target);
  bool IsOpen() const noexcept { return m_file.IsOpen(); }
  // Writes one composed line; the caller adds the line end. Throws dw::CFileWriteError when
  // the system refuses the bytes.
  void Put(std::wstring_view text);
  // Ends the composed line with CR LF, writes it when the file is open and empties it; 1 when
  // it was written.
  int PutLine(std::wstring& composed);
  // Renames the written file over the target; false (and the target untouched) when that
  // fails or nothing is open.
  bool Commit();
  // Drops what was written; the target keeps its earlier content.
  void Discard() noexcept { m_file.Discard(); }

  // The writers' forms of the steps above, which tell the person what went wrong (message 101
  // with the target): Open; Commit when the run succeeded (else Discard), nonzero when the file
  // is in place; and a writing step whose refused write counts as its failure.
  bool OpenOrTell(const std::wstring& target);
  int Finish(bool succeeded, const std::wstring& target);
  template <class Step>
  int Guarded(Step step, const std::wstring& target) {
    try {
      return step();
    } catch (const dw::CFileWriteError&) {
      TellCannotWrite(target);
      return 0;
    }
  }

 private:
  static void TellCannotWrite(const std::wstring& target);
  dw::CAtomicFile m_file;
};

// One record line under construction: fields joined by single commas, ended by CR LF, no
// quoting (the network and management CSV files quote nothing).
class CCsvLine {
 public:
  CCsvLine() = default;
  explicit CCsvLine(std::wstring_view code) { Add(code); }
  CCsvLine& Add(std::wstring_view field) {
    if (m_fields++ != 0) m_text += L',';
    m_text += field;
    return *this;
  }
  CCsvLine& AddInt(int value);
  // "%f": fixed notation, six decimals, in the C locale.
  CCsvLine& AddDouble(double value);
  // A field left empty.
  CCsvLine& AddEmpty() { return Add({}); }
  int Fields() const noexcept { return m_fields; }
  // The line with its CR LF.
  std::wstring Text() const { return m_text + L"\r\n"; }

 private:
  std::wstring m_text;
  int m_fields = 0;
};

}  // namespace dw::flowtable::csv
