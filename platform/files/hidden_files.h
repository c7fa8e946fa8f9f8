#pragma once
// The hidden files and folders the writers make beside what they write, and their sweeping.
//
// Every writer names what it makes on its way to a visible name by one rule, so that what a
// crash leaves can be told apart from anything else a folder holds and from what a running
// program still uses:
//
//   ".<key>.<pid>.<tag>.tmp"    a file being written (key: the visible name, maybe shortened)
//   ".<key>.<pid>.link"         a second name of a file on its way to another name
//   ".<key>.<pid>.<tag>.work"   a folder of the writer's own (mode 0700) with a file in it
//
// <pid> is the id of the writing process and <tag> a short word without dots (a random one, or
// a counter); read from the right, a name of the rule is never ambiguous, whatever dots the
// key holds. SweepHiddenLeftovers removes the entries of that rule whose process has ended, and
// nothing else: not a live process's (another account's included), not a link, not a folder of
// someone else's or one holding anything but files. Each writer sweeps the folder it is about to
// write into, and each program at its start sweeps the folders its ended runs wrote into (they
// are noted, per account beside its settings, as a run makes its first hidden entry in a folder).
#include <filesystem>
#include <string>
#include <string_view>

namespace dw::platform::files {

enum class HiddenKind { Temporary, Link, WorkFolder };

// ".<key>.<pid of this process>.<tag>.tmp" (".link" without the tag, ".work"), in `folder`.
std::filesystem::path HiddenEntryPath(const std::filesystem::path& folder, std::string_view key, std::string_view tag,
                                      HiddenKind kind);

// Ten random characters [0-9a-z], for a tag.
std::string RandomHiddenTag();

// The process id a name of the rule carries, with its kind; 0 for a name of no rule.
long HiddenEntryOwner(std::string_view name, HiddenKind* kind = nullptr);

// Removes from `folder` the entries of the rule whose process has ended (a work folder with its
// files). The number removed.
int SweepHiddenLeftovers(const std::filesystem::path& folder);

// Notes, once per process, that this run makes hidden entries in `folder`, so that the next
// start sweeps it should the run end before it has removed them. A note that can't be written
// costs only that sweep.
void NoteHiddenFolder(const std::filesystem::path& folder);

// What every writer calls before it makes a hidden entry in `folder`: SweepHiddenLeftovers, then
// NoteHiddenFolder. The number removed.
int ReadyForHiddenEntries(const std::filesystem::path& folder);

// Sweeps the folders noted by runs that have ended and forgets them; each program calls it once
// at its start. The number of entries removed.
int SweepFoldersOfEndedRuns();

}  // namespace dw::platform::files
