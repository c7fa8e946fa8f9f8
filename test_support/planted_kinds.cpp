/*
 * Plants files of special kinds at a chosen name and runs a reader on each under a time limit.
 * ForEveryPlantedKind walks the table of PlantedCases, has PlantKind create the entry in a
 * numbered subfolder and hands the reader to ReturnsWithin. That runs it on a second thread and,
 * once the limit has passed, keeps opening and closing the pipes below the subfolder until the
 * reader comes back.
 */
#include "test_support/planted_kinds.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <future>
#include <system_error>
#include <thread>

namespace dw::test {

const std::vector<PlantedCase>& PlantedCases() {
  // The word expected for a link is that of its target: "device" for /dev/null, "named pipe" for a
  // pipe.
  static const std::vector<PlantedCase> cases = {
      {PlantedKind::NamedPipe, "named pipe", L"named pipe"},
      {PlantedKind::Folder, "folder", L"folder"},
      {PlantedKind::Device, "link to /dev/null", L"device"},
      {PlantedKind::Socket, "socket", L"socket"},
      {PlantedKind::LinkToPipe, "link to a named pipe", L"named pipe"},
  };
  return cases;
}

bool PlantKind(const std::filesystem::path& name, PlantedKind kind) {
  std::error_code ec;
  // A kind that was planted returns from its case; each break leads to the failure below the
  // switch.
  switch (kind) {
    case PlantedKind::NamedPipe:
      if (::mkfifo(name.c_str(), 0644) == 0) return true;
      break;
    case PlantedKind::Folder:
      if (std::filesystem::create_directory(name, ec)) return true;
      break;
    case PlantedKind::Device:
      std::filesystem::create_symlink("/dev/null", name, ec);
      if (!ec) return true;
      break;
    case PlantedKind::Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // The path needs room for its closing zero: with a sun_path of 108 bytes, 107 pass and 108
      // are refused.
      if (name.native().size() >= sizeof address.sun_path) break;
      std::memcpy(address.sun_path, name.c_str(), name.native().size() + 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (fd < 0) break;
      const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      ::close(fd);  // the name stays, a socket nobody listens on
      if (bound) return true;
      break;
    }
    case PlantedKind::LinkToPipe: {
      std::filesystem::path pipe = name;
      pipe += ".pipe";
      if (::mkfifo(pipe.c_str(), 0644) != 0) break;
      // The link holds the bare file name, resolved from the link's own folder: "plan" points to
      // "plan.pipe" beside it.
      std::filesystem::create_symlink(pipe.filename(), name, ec);
      if (!ec) return true;
      break;
    }
  }
  ADD_FAILURE() << "could not plant a kind of file at " << name;
  return false;
}

std::filesystem::path ShortScratchFolder() {
  // mkdtemp writes the final name over the X's in this string, which is then the path returned.
  std::string pattern = "/tmp/dwkinds-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
  return pattern;
}

bool ReturnsWithin(const std::function<void()>& read, const std::filesystem::path& folder, const std::string& what,
                   std::chrono::seconds limit) {
  // The task keeps an exception thrown by read for done.get(); leaving a bare thread, it would end
  // the program.
  std::packaged_task<void()> task(read);
  std::future<void> done = task.get_future();
  std::thread reader(std::move(task));
  const bool inTime = done.wait_for(limit) == std::future_status::ready;
  if (!inTime) {
    ADD_FAILURE() << what << ": the reader waited on what it was given";
    // Every writer that comes and goes ends a reader waiting on a pipe with an end of file.
    std::error_code ec;
    // One round may not be enough, since a reader can open the same pipe again or go on to
    // another.
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_fifo(ec)) continue;
        // With O_NONBLOCK, opening a pipe that nobody reads fails at once instead of blocking the
        // watchdog as well.
        const int fd = ::open(entry.path().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
      }
    }
  }
  // The join comes before get, which may throw: destroying a thread not yet joined would end the
  // program.
  reader.join();
  done.get();
  return inTime;
}

void ForEveryPlantedKind(const std::string& what, const char* fileName,
                         const std::function<void(const std::filesystem::path& name, const PlantedCase& kind)>& read) {
  const std::filesystem::path folder = ShortScratchFolder();
  int index = 0;
  for (const PlantedCase& planted : PlantedCases()) {
    // A subfolder for each kind lets fileName stay the same and limits the watchdog to that kind's
    // pipes.
    const std::filesystem::path sub = folder / std::to_string(index++);
    std::filesystem::create_directory(sub);
    const std::filesystem::path name = sub / fileName;
    if (!PlantKind(name, planted.kind)) continue;
    const std::string traced = what + " on a " + planted.label;
    // The trace belongs to the thread that reads (the one whose expectations fail).
    ReturnsWithin(
        [&] {
          SCOPED_TRACE(traced);
          read(name, planted);
        },
        sub, traced);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace dw::test
