#pragma once
// What a reader may find at a name instead of a file: the kinds of file a shared folder can
// hold at the name a person gave, planted for a test, and a watchdog that turns a reader which
// waits on what it was given into a failure instead of a test that never ends.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dw::test {

enum class PlantedKind { NamedPipe, Folder, Device, Socket, LinkToPipe };

struct PlantedCase {
  PlantedKind kind;
  const char* label;     // for the test's messages
  const wchar_t* named;  // the English word the reader's message gives for it
};

// Every kind, with its label and the word the messages name it by.
const std::vector<PlantedCase>& PlantedCases();

// Plants the kind at name (whose folder exists and which does not): a named pipe, a folder, a
// link to /dev/null, a listening-less bound Unix socket, or a link to a named pipe beside it.
// Fails the test (ADD_FAILURE) and returns false when the system refuses.
bool PlantKind(const std::filesystem::path& name, PlantedKind kind);

// A fresh folder with a short path (a Unix socket's name holds at most 107 bytes), removed by
// the caller with std::filesystem::remove_all.
std::filesystem::path ShortScratchFolder();

// Runs read on another thread and waits at most `limit` for it. When it has not returned by
// then, every named pipe below folder is opened for writing and closed again (which ends the
// waiting reader), the test fails naming what, and the call waits for the thread. True when
// read returned in time.
bool ReturnsWithin(const std::function<void()>& read, const std::filesystem::path& folder, const std::string& what,
                   std::chrono::seconds limit = std::chrono::seconds(20));

// Plants each kind at fileName, each in a folder of its own below a fresh short folder, and runs
// read(name, kind) on it under ReturnsWithin (what names the reader in the failures); the
// folders are removed afterwards.
void ForEveryPlantedKind(const std::string& what, const char* fileName,
                         const std::function<void(const std::filesystem::path& name, const PlantedCase& kind)>& read);

}  // namespace dw::test
