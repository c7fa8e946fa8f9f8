#pragma once
// The file calls of a save as the user interface waits on them (IUserInterface::WaitOnFolder): a
// program with windows runs them off its window's thread, which keeps answering while a folder on
// a share whose server has stopped does not, and says after a second which folder it waits for.
// Only file calls go this way; the store and the person's questions stay with the caller.
#include <filesystem>
#include <functional>
#include <string_view>

#include "keeper/files/encoded_writer.h"

namespace dw {

class CAtomicFile;
class IProgress;

// Runs `call` through the user interface's wait on the folder of `target` (`shown`, when given,
// is the progress window that says it waits).
void WaitOnFolderOf(const std::filesystem::path& target, const std::function<void()>& call, IProgress* shown = nullptr);

// The writer's output over an atomic file: the writes that reach the file (a full buffer's) wait
// on the file's folder; the others only fill the buffer.
class CFolderWaitOutput : public IByteOutput {
 public:
  explicit CFolderWaitOutput(CAtomicFile& file, IProgress* shown = nullptr) : m_file(file), m_shown(shown) {}
  void WriteBytes(std::string_view bytes) override;

 private:
  CAtomicFile& m_file;
  IProgress* m_shown;
};

}  // namespace dw
