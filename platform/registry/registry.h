#pragma once
// The settings store that the programs know as "the registry": two roots (the current user's
// and the machine's), keys named by backslash paths, and named values of a numbered type with
// their bytes. Key and value names compare without regard to letter case but keep the case
// they were created with.
//
// Each root lives in one readable text file (see docs/registry.md). Every change is written
// at once: under an exclusive lock on a lock file beside it, the file is read again, changed,
// written to a temporary file and renamed over the old one, so two programs writing at the same
// time lose nothing and a crash never leaves half a file. A file that can't be read as a whole
// is reported once through the problem handler and is never overwritten.
//
// DW_CONFIG_HOME, when set, moves both files: <DW_CONFIG_HOME>/user/registry.txt and
// <DW_CONFIG_HOME>/machine/registry.txt. Otherwise the user file is
// <XDG_CONFIG_HOME or ~/.config>/drainwright/registry.txt and the machine file
// <machine folder>/registry.txt (SetMachineFolder; /etc/drainwright by default).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dw::platform::registry {

enum class Root { CurrentUser, LocalMachine };

// Value types, numbered as Windows numbers them. The store keeps any number with its bytes;
// these are the ones the suite writes (and REG_EXPAND_SZ, which it only meets).
constexpr uint32_t kTypeNone = 0;
constexpr uint32_t kTypeString = 1;        // UTF-16LE text with its terminating NUL
constexpr uint32_t kTypeExpandString = 2;
constexpr uint32_t kTypeBinary = 3;        // any bytes
constexpr uint32_t kTypeDword = 4;         // 4 bytes, little-endian
constexpr uint32_t kTypeMultiString = 7;   // texts each with a NUL, then one more NUL
constexpr uint32_t kTypeQword = 11;        // 8 bytes, little-endian

// Access rights of a key handle (the Windows bits); an operation the handle was not opened for
// fails with AccessDenied.
constexpr uint32_t kQueryValue = 0x0001;
constexpr uint32_t kSetValue = 0x0002;
constexpr uint32_t kCreateSubKey = 0x0004;
constexpr uint32_t kEnumerateSubKeys = 0x0008;
constexpr uint32_t kRead = 0x20019;
constexpr uint32_t kWrite = 0x20006;
constexpr uint32_t kAllAccess = 0xF003F;

enum class Status {
  Ok,
  NotFound,         // no such key or value (also a key deleted behind an open handle)
  AccessDenied,     // the handle lacks the right, or the file system refused
  NoMoreItems,      // enumeration index past the end
  InvalidArgument,  // unknown or closed handle, empty or over-long name
  HasSubKeys,       // DeleteKey of a key that still has sub-keys
  Damaged,          // the root's file can't be read as a whole; it is left untouched
  IoError,          // reading or writing the file failed
};

struct KeyObject;
using Key = KeyObject*;  // an open key; close what Open/Create return

// The two roots. They are always open; closing them does nothing.
Key CurrentUser();
Key LocalMachine();

// Opens parent\subKey (an empty subKey gives a new handle to parent itself).
// NotFound when the key does not exist.
Status OpenKey(Key parent, std::wstring_view subKey, uint32_t access, Key& key);

// Opens parent\subKey, creating it and its missing parents; created tells which happened.
// AccessDenied when a key must be created and parent lacks kCreateSubKey.
Status CreateKey(Key parent, std::wstring_view subKey, uint32_t access, Key& key, bool* created = nullptr);

// Closes a handle from OpenKey or CreateKey.
// InvalidArgument for a handle that is unknown or already closed.
Status CloseKey(Key key);

// Reads one value's type and bytes (either may be null to skip it).
// NotFound when the key has no value of that name.
Status QueryValue(Key key, std::wstring_view name, uint32_t* type, std::vector<uint8_t>* data);

// Writes one value, replacing any value of that name (whose spelling is kept).
// AccessDenied without kSetValue; Damaged or IoError when the file can't be written.
Status SetValue(Key key, std::wstring_view name, uint32_t type, std::span<const uint8_t> data);

// Holds back the SetValue calls of the calling thread while it lives and makes them together when
// it ends (or at Commit): one lock, one read and one write of each root's file for all of them,
// where single calls cost one each. Writes are applied in the order made; reads in the meantime
// see the store without them. Batches nest: the outermost one writes.
class WriteBatch {
 public:
  WriteBatch();
  ~WriteBatch();  // writes what is still held back
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;

  // Writes what is held back (only the outermost batch; an inner one answers Ok). The status of
  // the first write that failed, e.g. NotFound for a key deleted meanwhile; the others are made.
  Status Commit();

 private:
  static Status Apply();
};

// Deletes one value.
// NotFound when there is none of that name.
Status DeleteValue(Key key, std::wstring_view name);

// Deletes parent\subKey when it has no sub-keys (its values go with it).
// HasSubKeys when it still has sub-keys; NotFound when it does not exist.
Status DeleteKey(Key parent, std::wstring_view subKey);

// Deletes parent\subKey with everything below it (an empty subKey clears parent itself).
// NotFound when it does not exist.
Status DeleteTree(Key parent, std::wstring_view subKey);

// Copies the values and sub-keys of source\sourceSubKey into target, recursively, replacing
// values of the same name. NotFound when the source does not exist.
Status CopyTree(Key source, std::wstring_view sourceSubKey, Key target);

struct KeyInfo {
  uint32_t subKeys = 0;
  uint32_t maxSubKeyLength = 0;     // UTF-16 units, without a terminator
  uint32_t values = 0;
  uint32_t maxValueNameLength = 0;  // UTF-16 units, without a terminator
  uint32_t maxValueDataLength = 0;  // bytes
};

// Counts and longest names of a key.
// AccessDenied without kQueryValue.
Status QueryInfo(Key key, KeyInfo& info);

// The name of sub-key number index, in the order of their names ignoring case.
// NoMoreItems past the last; AccessDenied without kEnumerateSubKeys.
Status EnumKey(Key key, uint32_t index, std::wstring& name);

// Value number index, in the order the values were created (type and data may be null).
// NoMoreItems past the last; AccessDenied without kQueryValue.
Status EnumValue(Key key, uint32_t index, std::wstring& name, uint32_t* type, std::vector<uint8_t>* data);

// The file that holds a root, as the environment names it now.
// Empty when no folder can be found (no DW_CONFIG_HOME, XDG_CONFIG_HOME or HOME).
std::filesystem::path StoreFile(Root root);

// The folder of the machine root when DW_CONFIG_HOME is not set; an empty path restores the
// default.
void SetMachineFolder(const std::filesystem::path& folder);

// What went wrong with a root's file; line is 0 when the whole file is concerned.
struct Problem {
  std::filesystem::path file;
  int32_t line = 0;
  std::wstring detail;
};

// Receives each damaged file once per state of the file, on the calling thread, after the
// store has let go of its locks. A process-wide hook shaped like the user interface of dwbase:
// the handler in force is never null; by default it writes to standard error.
using ProblemHandler = void (*)(const Problem& problem);
ProblemHandler GetProblemHandler();
// Installs a handler; null puts the default back. Returns the handler in force before.
ProblemHandler SetProblemHandler(ProblemHandler handler);

// Installs a handler for the lifetime of a scope and puts the previous one back.
class ProblemHandlerScope {
 public:
  explicit ProblemHandlerScope(ProblemHandler handler) : m_previous(SetProblemHandler(handler)) {}
  ~ProblemHandlerScope() { SetProblemHandler(m_previous); }
  ProblemHandlerScope(const ProblemHandlerScope&) = delete;
  ProblemHandlerScope& operator=(const ProblemHandlerScope&) = delete;

 private:
  ProblemHandler m_previous;
};

// The byte forms of the types the suite writes.
std::vector<uint8_t> StringBytes(std::wstring_view text);
std::vector<uint8_t> DwordBytes(uint32_t value);
std::vector<uint8_t> QwordBytes(uint64_t value);
std::vector<uint8_t> MultiStringBytes(std::span<const std::wstring> texts);  // no texts: 0 bytes

}  // namespace dw::platform::registry
