#pragma once
// What someone else may have left at the name a writer is about to write, in a folder others
// can write: a link to a file of theirs in another folder, a link that points nowhere, a named
// pipe, a folder. Every writer of the suite's own outputs meets each of them the same way: the
// file the link names stays byte for byte, nothing is made in the other folder, nothing waits on
// the pipe, and the output is a whole regular file at its name, or (a folder standing there) the
// write is refused with a message naming it.
//
// A library's table lists its writers (PlantedWriter) and runs them all against every kind
// (ExpectEveryPlantedKindHandled).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"

namespace dw::test {

enum class Planted { LinkToDecoy, DanglingLink, Fifo, Folder };
inline constexpr Planted kEveryPlanted[] = {Planted::LinkToDecoy, Planted::DanglingLink, Planted::Fifo,
                                            Planted::Folder};

inline const char* PlantedText(Planted kind) {
  switch (kind) {
    case Planted::LinkToDecoy: return "a link to a file in another folder";
    case Planted::DanglingLink: return "a link into another folder that points nowhere";
    case Planted::Fifo: return "a named pipe";
    case Planted::Folder: return "a folder";
  }
  return "";
}

inline constexpr const char* kDecoyBytes = "someone else's file, in another folder\n";

// Plants `kind` at `name`; the other folder is `elsewhere` (made, holding the decoy for a link to
// one, empty for a dangling link).
inline void Plant(Planted kind, const std::filesystem::path& name, const std::filesystem::path& elsewhere) {
  namespace fs = std::filesystem;
  fs::create_directories(elsewhere);
  std::error_code ec;
  fs::remove_all(name, ec);
  switch (kind) {
    case Planted::LinkToDecoy:
      WriteWholeFile(elsewhere / "decoy", kDecoyBytes);
      fs::create_symlink(elsewhere / "decoy", name);
      break;
    case Planted::DanglingLink: fs::create_symlink(elsewhere / "made-through-the-link", name); break;
    case Planted::Fifo: ASSERT_EQ(0, ::mkfifo(name.c_str(), 0644)) << name; break;
    case Planted::Folder: fs::create_directories(name); break;
  }
}

// One writer of a table: `prepare` readies what the writer reads in `folder` and gives the name
// it will write there; `write` writes it (true when it says it wrote, `message` what it told).
// `tellsRefusal`: whether a refused write reaches a message (a writer whose failure the person
// is not told of, by its rules, has its refusal checked on the disk alone).
struct PlantedWriter {
  const char* writer;
  std::function<std::filesystem::path(const std::filesystem::path& folder)> prepare;
  std::function<bool(std::wstring& message)> write;
  bool tellsRefusal = true;
};

// Runs `write` without letting a writer that opens a named pipe and waits on it hang the test:
// after a long wait the pipe is opened for reading, which frees the writer, and the run counts
// as a hang.
inline bool WriteWithoutWaitingOn(const std::filesystem::path& fifo, const std::function<bool(std::wstring&)>& write,
                                  std::wstring& message, bool& hung) {
  auto running = std::async(std::launch::async, [&] { return write(message); });
  hung = running.wait_for(std::chrono::seconds(60)) != std::future_status::ready;
  // A writer waits for a reader, a reader for a writer: the pipe is opened both ways until the
  // one waiting goes on (the write end closed again at once, which gives a reader the end).
  int reader = -1;
  while (running.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    if (reader < 0) reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
  }
  if (reader >= 0) ::close(reader);
  return running.get();
}

// Every writer of the table against every kind, each in a folder of its own below `scratch`.
inline void ExpectEveryPlantedKindHandled(const std::vector<PlantedWriter>& writers,
                                          const std::filesystem::path& scratch) {
  namespace fs = std::filesystem;
  int row = 0;
  for (const PlantedWriter& writer : writers) {
    ++row;
    for (const Planted kind : kEveryPlanted) {
      SCOPED_TRACE(std::string(writer.writer) + ", " + PlantedText(kind));
      const fs::path base = scratch / ("w" + std::to_string(row) + "-" + std::to_string(static_cast<int>(kind)));
      const fs::path folder = base / "output";
      const fs::path elsewhere = base / "elsewhere";
      fs::create_directories(folder);
      const fs::path name = writer.prepare(folder);
      if (::testing::Test::HasFatalFailure()) return;
      Plant(kind, name, elsewhere);
      std::wstring message;
      bool hung = false;
      const bool written = WriteWithoutWaitingOn(name, writer.write, message, hung);
      EXPECT_FALSE(hung) << "the writer waited on what stands at " << name;

      // Nothing elsewhere changed: the decoy as it was, nothing made through a dangling link.
      std::vector<std::string> others;
      for (const auto& entry : fs::directory_iterator(elsewhere)) others.push_back(entry.path().filename().string());
      if (kind == Planted::LinkToDecoy) {
        EXPECT_EQ(std::vector<std::string>{"decoy"}, others);
        EXPECT_EQ(kDecoyBytes, ReadWholeFile(elsewhere / "decoy"));
      } else {
        EXPECT_TRUE(others.empty()) << others.front();
      }

      struct stat st {};
      ASSERT_EQ(0, ::lstat(name.c_str(), &st)) << name;
      if (kind == Planted::Folder) {
        EXPECT_FALSE(written) << "a folder stands at " << name;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        if (writer.tellsRefusal) {
          EXPECT_NE(std::wstring::npos, message.find(TextFromPath(name.filename())))
              << "the refusal names the file: " << platform::text::ToUtf8(message);
        }
      } else {
        EXPECT_TRUE(written) << platform::text::ToUtf8(message);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name << " is no regular file";
        EXPECT_GT(st.st_size, 0) << name;
      }
      // No temporary file left beside the output.
      for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string n = entry.path().filename().string();
        EXPECT_FALSE(n.ends_with(".tmp") || n.ends_with(".link")) << n;
      }
    }
  }
}

}  // namespace dw::test
