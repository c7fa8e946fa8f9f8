// The lock file beside a project over any bytes, as a program opening the project reads who holds
// it (a file another program, or another machine, wrote): the reading ends, and a holder it names
// is described in a bounded text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "keeper/files/project_lock.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path project = dw::fuzz::ScratchFile("locked.hxx");
  const std::filesystem::path lock = dw::LockFileOf(project);
  const auto written = dw::fuzz::WriteInput("lock-input", data, size);
  std::error_code ec;
  std::filesystem::rename(written, lock, ec);
  if (ec) return 0;
  dw::LockHolder holder;
  if (dw::FindLiveHolder(project, holder)) {
    const std::wstring described = holder.Describe();
    if (described.size() > 4096) {
      std::fprintf(stderr, "a holder is described in %zu characters\n", described.size());
      std::abort();
    }
  }
  std::filesystem::remove(lock, ec);
  return 0;
}
