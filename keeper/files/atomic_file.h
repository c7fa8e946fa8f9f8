#pragma once
// Saving a file without ever leaving a half-written one in its place. The bytes go to a new
// temporary file in the target's folder (so the final rename stays on one file system); Commit
// flushes it to the disk and renames it over the target in one step. Until then, and whenever
// the save fails or is abandoned, the target keeps its earlier content, and the temporary file
// is removed.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "keeper/files/encoded_writer.h"

namespace dw {

class CAtomicFile : public IByteOutput {
 public:
  CAtomicFile() = default;
  ~CAtomicFile() override;  // discards a file that was not committed
  CAtomicFile(const CAtomicFile&) = delete;
  CAtomicFile& operator=(const CAtomicFile&) = delete;

  // Creates the temporary file beside the target. A target that is a symbolic link is saved
  // through the link, to the file it names. False with the system's account in message.
  bool Open(const std::filesystem::path& target, std::wstring& message);
  bool IsOpen() const noexcept { return m_fd >= 0; }

  // Buffers the bytes; throws CFileWriteError with the system's text when a write fails. After
  // a failure every further write throws too, and Commit refuses.
  void WriteBytes(std::string_view bytes) override;

  // Writes what is buffered, flushes the file to the disk, gives it the target's permissions and
  // renames it over the target. False with the system's account in message when any step
  // fails; the target is then
  // untouched and the temporary file removed.
  bool Commit(std::wstring& message);
  // Removes the temporary file; the target is untouched.
  void Discard() noexcept;

  const std::filesystem::path& Target() const noexcept { return m_target; }
  const std::filesystem::path& TemporaryPath() const noexcept { return m_temporary; }

 private:
  void Flush();  // throws CFileWriteError

  std::filesystem::path m_target;
  std::filesystem::path m_temporary;
  int m_fd = -1;
  std::string m_buffer;
  std::wstring m_failure;  // the first write error, when there was one
};

}  // namespace dw
