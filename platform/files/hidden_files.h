#pragma once
// The hidden files and folders the writers make beside what they write, and their sweeping.
//
// Every writer names what it makes on its way to a visible name by one rule, so that what a
// crash leaves can be told apart from anything else a folder holds and from what a running
// program still uses, on this machine or on another that shares the folder:
//
//   ".<key>.<machine>-<pid>.<tag>.tmp"    a file being written
//   ".<key>.<machine>-<pid>.link"         a second name of a file on its way to another name
//   ".<key>.<machine>-<pid>.<tag>.work"   a folder of the writer's own (mode 0700) with its file
//
// <key> is the name of the file the entry is on its way to (HiddenKeyOf: shortened where it must
// leave room for the rest), <machine> the first 16 digits of the machine's key
// (sysinfo::MachineKey), <pid> the id of the writing process and <tag> a short word without dots
// (a random one, or a counter). Read from the right, a name of the rule is never ambiguous,
// whatever dots the key holds.
//
// A sweep removes an entry only when all of these hold: its name is of the rule, its key is the
// name of a file the sweeping writer writes in that folder, it is of the kind its name says (a
// file, or a folder closed to others holding nothing but the writer's own files; never a link or
// anything else),
// it belongs to this account, and either it is of this machine and its process has ended, or it
// is of another machine and has not changed for a day (a second name of a file another machine
// still holds under its first name stays: only its machine knows whether it is under way).
// Whatever else a folder holds stays, a person's ".budget.2024.link" or another account's file
// of the rule among it.
//
// A writer sweeps a folder for a key once per run (the folder is listed once, at the first
// hidden entry the run makes there: a page's write then costs the same with ten or ten thousand
// files beside it), and notes the folder (per account beside its settings) so that should the run
// end before it has removed its entries, the next start of any program sweeps that run's entries.
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace dw::platform::files {

enum class HiddenKind { Temporary, Link, WorkFolder };

// The key of an entry on its way to `visible` (its file name): the name itself, or its first
// bytes and a hash of the whole where it is longer than 200 bytes.
std::string HiddenKeyOf(const std::filesystem::path& visible);

// This machine's part of a name of the rule (16 hex digits).
const std::string& HiddenMachine();

// The name ".<key>.<machine>-<pid>.<tail>" (tail: "<tag>.tmp", "link" or "<tag>.work").
std::string HiddenEntryName(std::string_view key, std::string_view machine, long pid, std::string_view tail);

// An entry of this process in `folder`: ".<key>.<this machine>-<this pid>.<tag>.tmp" (".link"
// without the tag, ".work"). The folder is readied for `key` first (ReadyForHiddenEntries).
std::filesystem::path HiddenEntryPath(const std::filesystem::path& folder, std::string_view key, std::string_view tag,
                                      HiddenKind kind);

// Ten random characters [0-9a-z], for a tag.
std::string RandomHiddenTag();

// What a name of the rule tells.
struct HiddenEntry {
  std::string key;
  std::string machine;
  long pid = 0;
  HiddenKind kind = HiddenKind::Temporary;
};

// Whether `name` is of the rule, and what it tells.
bool ParseHiddenEntry(std::string_view name, HiddenEntry& entry);

// The process id a name of the rule carries, with its kind; 0 for a name of no rule.
long HiddenEntryOwner(std::string_view name, HiddenKind* kind = nullptr);

// Removes from `folder` the leftovers of `key` (see above), listing the folder now. `now` is the
// time the age of another machine's entries is judged at. The number removed.
int SweepHiddenLeftovers(const std::filesystem::path& folder, std::string_view key, std::time_t now = std::time(nullptr));

// Notes, once per process, that this run makes hidden entries in `folder`, so that the next
// start sweeps it should the run end before it has removed them. A note that can't be written
// costs only that sweep.
void NoteHiddenFolder(const std::filesystem::path& folder);

// What a writer calls before it makes a hidden entry for `key` in `folder` (HiddenEntryPath does
// it itself): the leftovers of `key` are removed, of a listing of the folder taken once per run,
// and the folder is noted. The number removed.
int ReadyForHiddenEntries(const std::filesystem::path& folder, std::string_view key);

// Sweeps the folders noted by runs of this machine that have ended, of those runs' entries, and
// forgets them; each program calls it once at its start. The number of entries removed.
int SweepFoldersOfEndedRuns();

}  // namespace dw::platform::files
