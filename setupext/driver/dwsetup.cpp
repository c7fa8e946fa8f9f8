// dwsetup: the install step's driver of the install extension. `cmake --install` runs it last
// (the install rule at the end of the top-level CMakeLists.txt); a package's scripts may run it
// too. It loads the extension beside it and sends the events an installer would, answering the
// extension's questions from its options: the install step never waits for input.
//
//   dwsetup install --prefix <final prefix> [--stage <DESTDIR>] --files <list of installed files>
//     DW_INSTALL_SCOPE=all|user (all), DW_INSTALL_COLLISION=rename|overwrite|stop (rename)
//   dwsetup uninstall [--delete-user-data] [--stage <DESTDIR>]
//     without the option it asks on a terminal, No by default; without a terminal No.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/text/codepage.h"
#include "setupext/setup_ext.h"

namespace fs = std::filesystem;
using dw::platform::text::FromUtf8;
using dw::platform::text::ToUtf8;

namespace {

// The answers fixed from the options before the first event. main passes their address as the
// prompt's context, so AnswerTask reads them on each question and writes cancelled back for main
// to see.
struct Answers {
  int32_t scope = DW_SETUP_ALL_USERS;
  int32_t collision = DW_SETUP_SAVE_AS;  // 0: stop at the first changed file
  bool deleteUserData = false;
  bool askOnTerminal = false;
  bool cancelled = false;
};

// Answers by matching ids: the link whose id equals the scope or the collision choice wins, and
// cancel stays when none matches. With collision 0 a changed file therefore ends in cancel, which
// is how stop works.
int32_t AnswerTask(void* context, const DwSetupTask* task, int32_t* checked) {
  auto& answers = *static_cast<Answers*>(context);
  std::string line = ToUtf8(task->instruction ? task->instruction : L"");
  if (task->content && *task->content) line += " (" + ToUtf8(task->content) + ")";
  int32_t answer = DW_SETUP_CANCEL;
  for (int32_t i = 0; i < task->link_count; ++i) {
    const int32_t id = task->link_ids[i];
    if (id == answers.scope || id == answers.collision) answer = id;
  }
  if (task->buttons == DW_SETUP_BUTTONS_YES_NO) {
    answer = answers.deleteUserData ? DW_SETUP_YES : DW_SETUP_NO;
    // Input is read only here, when the option did not already say yes and stdin is a terminal. An
    // empty line or end of input leaves reply empty and counts as no.
    if (!answers.deleteUserData && answers.askOnTerminal) {
      std::cout << line << " [y/N] " << std::flush;
      std::string reply;
      std::getline(std::cin, reply);
      answer = (reply == "y" || reply == "Y" || reply == "yes") ? DW_SETUP_YES : DW_SETUP_NO;
      std::cout << (answer == DW_SETUP_YES ? "yes" : "no") << "\n";
      // The question and its answer are already on the terminal, so this path leaves before the
      // log line below.
      return answer;
    }
  }
  if (checked) *checked = 1;  // the same answer for every later question of its kind
  if (answer == DW_SETUP_CANCEL) answers.cancelled = true;
  std::string chosen = "cancel";
  for (int32_t i = 0; i < task->link_count; ++i)
    if (task->link_ids[i] == answer) chosen = ToUtf8(task->link_texts[i]);
  if (answer == DW_SETUP_YES) chosen = "yes";
  if (answer == DW_SETUP_NO) chosen = "no";
  std::cout << "dwsetup: " << line << " -> " << chosen << "\n";
  return answer;
}

// The context is unused. Null texts become empty ones, as a wide string cannot be built from a
// null pointer.
void ShowWarning(void*, const wchar_t* caption, const wchar_t* text) {
  std::cerr << "dwsetup: " << ToUtf8(caption ? caption : L"") << ": " << ToUtf8(text ? text : L"") << "\n";
}

fs::path OwnFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}

// The extension installed with this driver: <prefix>/lib beside <prefix>/lib/drainwright.
DwSetupExtEventFunction LoadExtension(std::string& error) {
  const fs::path lib = OwnFolder().parent_path();
  for (const char* name : {"libdwsetupext.so", "libdwsetupext.so.1"}) {
    const fs::path file = lib / name;
    // Only a missing file leads on to the next name. One that exists but fails to load, or lacks
    // the entry point, ends the search with its own error.
    if (!fs::exists(file)) continue;
    // The handle is not closed on success, because the returned function lives in the library and
    // must stay mapped until the process ends.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      error = ::dlerror();
      return nullptr;
    }
    if (auto* function = reinterpret_cast<DwSetupExtEventFunction>(::dlsym(handle, "DwSetupExtEvent"))) return function;
    error = file.string() + ": no DwSetupExtEvent";
    return nullptr;
  }
  error = "no libdwsetupext.so in " + lib.string();
  return nullptr;
}

std::string Option(const std::vector<std::string>& args, const std::string& name) {
  // Stopping one short means a name given last, with no value after it, yields the same empty
  // string as an absent option. Writing i + 1 on the left also keeps an empty list from wrapping
  // below zero.
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == name) return args[i + 1];
  return {};
}

bool Flag(const std::vector<std::string>& args, const std::string& name) {
  for (const std::string& a : args)
    if (a == name) return true;
  return false;
}

int Usage() {
  std::cerr << "usage: dwsetup install --prefix <prefix> [--stage <DESTDIR>] --files <installed-files list>\n"
               "       dwsetup uninstall [--delete-user-data] [--stage <DESTDIR>]\n";
  return 2;
}

const char* Env(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset, so DW_INSTALL_SCOPE= still means all.
  return value && *value ? value : fallback;
}

}  // namespace

// Returns 2 for a wrong command line, 1 for a refused setting or a failed install step, and 0
// otherwise. Both environment settings are checked before the extension is loaded, so a misspelt
// value stops the run before any event is sent.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string command = args[0];
  if (command != "install" && command != "uninstall") return Usage();

  Answers answers;
  const std::string scope = Env("DW_INSTALL_SCOPE", "all");
  const std::string collision = Env("DW_INSTALL_COLLISION", "rename");
  if (scope == "user") {
    answers.scope = DW_SETUP_CURRENT_USER;
    if (command == "install" && ::geteuid() == 0) {
      std::cerr << "dwsetup: DW_INSTALL_SCOPE=user installs the user data for the person who runs the install; "
                   "run it as that user, not as root\n";
      return 1;
    }
  } else if (scope != "all") {
    std::cerr << "dwsetup: DW_INSTALL_SCOPE must be all or user, not " << scope << "\n";
    return 1;
  }
  if (collision == "overwrite") answers.collision = DW_SETUP_OVERWRITE;
  else if (collision == "stop") answers.collision = 0;
  else if (collision != "rename") {
    std::cerr << "dwsetup: DW_INSTALL_COLLISION must be rename, overwrite or stop, not " << collision << "\n";
    return 1;
  }
  answers.deleteUserData = Flag(args, "--delete-user-data");
  answers.askOnTerminal = ::isatty(STDIN_FILENO) != 0;

  std::string error;
  const DwSetupExtEventFunction send = LoadExtension(error);
  if (!send) {
    std::cerr << "dwsetup: " << error << "\n";
    return 1;
  }
  const std::string stage = Option(args, "--stage");
  // With --stage /tmp/pkg the settings go to /tmp/pkg/etc/drainwright. Without a stage the string
  // stays empty, which makes the extension use the system's folder.
  const std::wstring settings = stage.empty() ? std::wstring() : FromUtf8(stage + "/etc/drainwright");
  const std::wstring title = L"DRAIN WRIGHT " + std::to_wstring(DW_VERSION_MAJOR);
  const DwSetupPrompt prompt{&answers, AnswerTask, ShowWarning};
  int32_t outcome = 0;
  std::wstring path;
  // Captures by reference, so each call sends the current path, and outcome holds what the probe
  // wrote. The record only borrows its pointers: title, path and settings must outlive the call
  // and stay unchanged during it.
  auto event = [&](int32_t code) {
    DwSetupRecord record{sizeof(DwSetupRecord), code, title.c_str(), path.c_str(), &outcome, &prompt,
                         settings.c_str()};
    return send(&record);
  };

  // The first event asks and keeps the answer in the extension's state, the second acts on it, so
  // both must be sent in this order from one process. A failed deletion is reported through
  // ShowWarning and does not change the exit code.
  if (command == "uninstall") {
    event(DW_SETUP_EVENT_UNINSTALL_START);
    event(DW_SETUP_EVENT_UNINSTALL_END);
    return 0;
  }

  const std::string prefix = Option(args, "--prefix");
  const std::string files = Option(args, "--files");
  if (prefix.empty() || files.empty()) return Usage();
  event(DW_SETUP_EVENT_PROBE);
  std::cout << "dwsetup: installation of this version: "
            << (outcome == DW_SETUP_OUTCOME_UPDATE ? "update" : "new") << "\n";
  // Must precede the install folder event, which writes the user data folder chosen here into the
  // machine keys.
  if (event(DW_SETUP_EVENT_CHOOSE_USERS) != 0) {
    std::cerr << "dwsetup: cancelled\n";
    return 1;
  }
  // The recorded folder is the final one, without the stage. It has to be sent before the first
  // placed file, since the extension skips files while its install folder is empty.
  path = FromUtf8((fs::path(prefix) / "share" / "drainwright").string());
  if (event(DW_SETUP_EVENT_INSTALL_FOLDER) != 0) {
    std::cerr << "dwsetup: the install folders could not be recorded in the machine settings ("
              << (stage.empty() ? std::string("/etc/drainwright") : stage + "/etc/drainwright") << "/registry.txt)\n";
    return 1;
  }
  std::ifstream list(files);
  if (!list) {
    std::cerr << "dwsetup: cannot read the list of installed files " << files << "\n";
    return 1;
  }
  bool failed = false;
  std::string file;
  while (std::getline(list, file)) {
    if (file.empty()) continue;
    // The install lists the final paths; the placed file is below the stage.
    const bool staged = !stage.empty() && file.compare(0, stage.size(), stage) != 0;
    // With stage /tmp/pkg, /usr/share/a becomes /tmp/pkg/usr/share/a, while a line that already
    // begins with /tmp/pkg is sent as it is.
    path = FromUtf8(staged ? stage + file : file);
    if (event(DW_SETUP_EVENT_FILE_PLACED) == 0) continue;
    // A file that could not be copied does not stop the rest; it only makes the exit code 1. A
    // cancelled question does end the loop.
    failed = true;
    if (answers.cancelled) {
      std::cerr << "dwsetup: " << file << ": a changed copy is in the user data folder (DW_INSTALL_COLLISION=stop)\n";
      break;
    }
  }
  path.clear();
  // Sent after a break too, so that a copy error kept from an earlier file is still shown.
  event(DW_SETUP_EVENT_FILES_DONE);
  return failed ? 1 : 0;
}
