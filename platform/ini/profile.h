#pragma once
// Settings files in the private-profile form ("[section]" lines followed by "key=value"
// lines), read the way the programs have always read their note and system settings:
//  - the file may be UTF-16LE or UTF-8 when it starts with a byte-order mark; without one it is
//    UTF-8 when its bytes beyond ASCII are valid UTF-8 throughout, else code page 932;
//  - section and key names compare without regard to case; the first of two equal keys wins;
//  - a value loses the white space at both ends and one pair of enclosing quotes, and is cut
//    to the reader's limit of UTF-16 code units (255 unless the reader names another; never in
//    the middle of a surrogate pair);
//  - a missing file, section or key gives the caller's default.
// Parsed files are kept by path and modification time, so a file read for every note costs one
// parse until it changes. Safe to call from several threads.
#include <cstdint>
#include <memory>
#include <string>

namespace dw::platform::ini {

// The longest value handed out unless the reader names its own limit, in UTF-16 code units.
inline constexpr std::size_t kMaxValueUnits = 255;

// The value of the key in the section, or the default when either is missing, cut to its first
// maxUnits UTF-16 code units.
std::wstring GetPrivateProfileString(const std::wstring& section, const std::wstring& key,
                                     const std::wstring& defaultValue, const std::wstring& path,
                                     std::size_t maxUnits = kMaxValueUnits);

// The value read as a decimal integer: an optional sign and the leading digits (no digits
// give 0); the default when the key is missing.
int32_t GetPrivateProfileInt(const std::wstring& section, const std::wstring& key, int32_t defaultValue,
                             const std::wstring& path);

// Sets the key of the section to the value, the way the programs have always saved their
// choices into a settings file: an existing key keeps its line's place, a new key goes after the
// last key of its section, a new section goes at the end, a missing file is created. The other
// lines, the line ends and the file's encoding (code page 932, UTF-8 with or without a
// byte-order mark, or UTF-16LE with one, as the reader decides it) stay as they were. The file is rewritten through a temporary file beside it
// and a rename, so a reader never sees half a file. False (and the file unchanged) when the path,
// section or key is empty, a name or value holds a line break or a NUL, the key starts with "[" or
// ";" or the section name holds "]" (either would read back as another line), the value cannot be
// written in the file's encoding, or the folder cannot be written.
bool WritePrivateProfileString(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                               const std::wstring& path);

// While a batch for a path is open on a thread, that thread's WritePrivateProfileString calls for
// the same path are checked as usual (a bad name or value still gives false at once) and kept;
// Commit writes them all in one rewrite of the file, with the result of writing them one after
// another. A batch destroyed without Commit drops its keys and leaves the file as it was. Saving
// a whole settings file costs one rewrite instead of one per key. Batches nest (the inner one
// gathers the writes while it is open); a batch belongs to the thread that opened it.
class ProfileWriteBatch {
 public:
  explicit ProfileWriteBatch(std::wstring path);
  ~ProfileWriteBatch();
  ProfileWriteBatch(const ProfileWriteBatch&) = delete;
  ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;
  // Writes the kept keys (true when there were none); false, and the file unchanged, when the
  // file cannot be read or written or a value cannot be held by the file's encoding. The batch
  // is closed afterwards: later writes go to the file directly.
  bool Commit();

 private:
  friend bool WritePrivateProfileString(const std::wstring&, const std::wstring&, const std::wstring&,
                                        const std::wstring&);
  struct Pending;
  std::wstring m_path;
  std::unique_ptr<Pending> m_pending;
  ProfileWriteBatch* m_outer;
};

// How many sections the file holds (sections of one name counted once; 0 for a missing file).
// A count read from the file can be bounded by it.
std::size_t GetPrivateProfileSectionCount(const std::wstring& path);
// Whether the file holds a section of the name (compared as the readers compare it).
bool HasPrivateProfileSection(const std::wstring& section, const std::wstring& path);

// Forgets every parsed file (tests that rewrite a file within one clock tick).
void ClearProfileCache();

}  // namespace dw::platform::ini
