// The lock file beside a project over any bytes and any kind of file, as a program opening the
// project finds it (a file another program, another machine or another person made): the first
// input byte chooses what stands at the lock's name (a regular file of the rest, a link to such
// a file, a dangling link, a named pipe, a folder); the reading and the take both end at once,
// a holder named is described in a bounded text, and nothing but a regular file at the name is
// ever written or removed (the link's target keeps its bytes, a dangling link makes no file).
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "keeper/files/project_lock.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

std::string Bytes(const fs::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) return {};
  std::string bytes;
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.append(chunk, got);
  std::fclose(in);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path project = dw::fuzz::ScratchFile("locked.hxx");
  const fs::path lock = dw::LockFileOf(project);
  const fs::path target = dw::fuzz::ScratchFile("lock-target");
  const fs::path dangling = dw::fuzz::ScratchFile("lock-nowhere");
  std::error_code ec;
  fs::remove_all(lock, ec);
  fs::remove(dangling, ec);
  const int kind = size > 0 ? data[0] % 5 : 0;
  const uint8_t* rest = size > 0 ? data + 1 : data;
  const size_t restSize = size > 0 ? size - 1 : 0;
  const fs::path written = dw::fuzz::WriteInput("lock-input", rest, restSize);
  const std::string bytes(reinterpret_cast<const char*>(rest), restSize);
  switch (kind) {
    case 0:
      fs::rename(written, lock, ec);
      break;
    case 1:
      fs::rename(written, target, ec);
      if (!ec) fs::create_symlink(target, lock, ec);
      break;
    case 2:
      fs::create_symlink(dangling, lock, ec);
      break;
    case 3:
      if (::mkfifo(lock.c_str(), 0644) != 0) return 0;
      break;
    default:
      fs::create_directory(lock, ec);
      break;
  }
  if (ec) return 0;

  dw::LockHolder holder;
  if (dw::FindLiveHolder(project, holder)) {
    const std::wstring described = holder.Describe();
    if (described.size() > 4096) {
      std::fprintf(stderr, "a holder is described in %zu characters\n", described.size());
      std::abort();
    }
  }
  const dw::LockFinding finding = dw::InspectLock(project);
  if (kind != 0 && finding.state != dw::LockState::NotALock) Fail("a link, a pipe or a folder taken for a lock");
  {
    dw::CProjectLock taken;
    const dw::LockTake take = taken.Take(project, L"fuzz", (restSize & 1) != 0);
    if (kind != 0 && (take || take.outcome != dw::LockTake::NotALock)) Fail("a lock taken over a link, a pipe or a folder");
    if (kind == 0 && take.outcome == dw::LockTake::NotALock) Fail("a regular file at the lock's name called no lock");
    if (take && !fs::is_regular_file(fs::symlink_status(lock))) Fail("a lock taken that is no regular file");
  }
  if (kind == 1 && Bytes(target) != bytes) Fail("the file a link at the lock's name names was changed");
  if (kind == 2 && fs::exists(fs::symlink_status(dangling))) Fail("a dangling link at the lock's name made a file");
  if (kind == 1 && !fs::is_symlink(fs::symlink_status(lock))) Fail("a link at the lock's name was replaced");
  fs::remove_all(lock, ec);
  return 0;
}
