/*
 * Hands a save's file calls to the user interface's wait, naming the target's parent folder; a
 * write that would not reach the file yet skips the wait and runs directly.
 */
#include "keeper/files/folder_calls.h"

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/atomic_file.h"

namespace dw {

void WaitOnFolderOf(const std::filesystem::path& target, const std::function<void()>& call, IProgress* shown) {
  GetUserInterface().WaitOnFolder(TextFromPath(target.parent_path()), shown, call);
}

void CFolderWaitOutput::WriteBytes(std::string_view bytes) {
  if (!m_file.WritesOut(bytes.size())) {
    m_file.WriteBytes(bytes);
    return;
  }
  WaitOnFolderOf(m_file.Target(), [&] { m_file.WriteBytes(bytes); }, m_shown);
}

}  // namespace dw
