#pragma once
// A workbook that a spreadsheet program shows. LibreOffice keeps a lock file beside every file
// it has open, ".~lock.<name>#", holding one line "<author>,<user>,<host>,<date>,<profile>;"
// (a comma inside a field escaped with a backslash); it goes when the file is closed. A workbook
// the program rewrites while that lock stands would change under the window that shows it, so
// the writers of workbooks look for the lock first.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace dw::sheetbook {

struct SpreadsheetHolder {
  std::wstring author;  // the name the office program knows its user by (may be empty)
  std::wstring user;    // the account
  std::wstring host;
  std::wstring since;   // as the program wrote it
  // "<author or user> on <host> since <since>", the parts that are known, in the language's words.
  std::wstring Describe(bool japanese) const;
};

// ".~lock.<name>#" beside the file.
std::filesystem::path SpreadsheetLockOf(const std::filesystem::path& file);

// True when the lock of the file stands beside it as a regular file, with what it says of its
// holder (fields it lacks stay empty). Something else at the lock's name (a FIFO, a folder) is
// no lock and is never opened so that it could block; a stale lock (below) holds nothing.
bool FindSpreadsheetHolder(const std::filesystem::path& file, SpreadsheetHolder& holder);

// A lock is stale when it names this host and an account of it under which no office program
// runs any more (the program killed, or crashed right after its start). A lock of another host,
// of an account this host does not know, or whose fields are missing, is taken as held.
bool IsStaleSpreadsheetLock(const std::string& user, const std::string& host);

// An office program's process (by its process name) runs under the account.
bool OfficeProgramRunsAs(uid_t uid);

// The first "<stem> (n)<extension>" beside the file, n from 2, at whose name nothing stands
// and that no spreadsheet program holds; empty when none up to 999 is free.
std::filesystem::path FreeWorkbookName(const std::filesystem::path& file);

}  // namespace dw::sheetbook
