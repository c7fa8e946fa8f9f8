#include "platform/registry/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/files/input_file.h"
#include "platform/registry/registry_file.h"
#include "platform/registry/registry_tree.h"
#include "platform/text/codepage.h"

namespace dw::platform::registry {

struct KeyObject {
  Root root;
  std::vector<std::wstring> names;  // the path below the root, as the caller spelled it
  uint32_t access;
};

namespace {

namespace fs = std::filesystem;
using detail::Node;

constexpr size_t kMaxKeyName = 255;
constexpr size_t kMaxValueName = 16383;

KeyObject g_currentUser{Root::CurrentUser, {}, kAllAccess};
KeyObject g_localMachine{Root::LocalMachine, {}, kAllAccess};

std::mutex g_handlesMutex;
std::unordered_set<const KeyObject*>& LiveHandles() {
  static auto* handles = new std::unordered_set<const KeyObject*>;  // outlives static destructors
  return *handles;
}

std::mutex g_folderMutex;
fs::path& MachineFolder() {
  static auto* folder = new fs::path;
  return *folder;
}

void DefaultProblemHandler(const Problem& problem) {
  std::string where = problem.file.string();
  if (problem.line > 0) where += ", line " + std::to_string(problem.line);
  std::fprintf(stderr,
               "The settings file %s is damaged (%s). It is left as it is, and settings are not saved "
               "to it until it is repaired or removed.\n",
               where.c_str(), text::ToUtf8(problem.detail).c_str());
}

std::atomic<ProblemHandler> g_problemHandler{nullptr};

// Problems found while a store's mutex is held wait here and reach the handler once it is
// released, so that a handler that shows a window (and lets other code run) can't deadlock.
thread_local std::vector<Problem> t_pendingProblems;

class ProblemDelivery {
 public:
  ProblemDelivery() = default;
  ProblemDelivery(const ProblemDelivery&) = delete;
  ProblemDelivery& operator=(const ProblemDelivery&) = delete;
  ~ProblemDelivery() {
    std::vector<Problem> problems;
    problems.swap(t_pendingProblems);
    const ProblemHandler handler = GetProblemHandler();
    for (const Problem& p : problems) handler(p);
  }
};

Status FromErrno(int error) {
  return (error == EACCES || error == EPERM || error == EROFS) ? Status::AccessDenied : Status::IoError;
}

// Identity of one state of a file: every save renames a new file into place.
struct Stamp {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = -1;
  int64_t mtimeNs = 0;
  bool operator==(const Stamp&) const = default;
};

// As on Windows, each root always holds the key of the installed software.
void EnsureSoftwareKey(Root root, Node& tree) {
  bool created = false;
  tree.MakeChild(root == Root::CurrentUser ? L"Software" : L"SOFTWARE", created);
}

bool IsSoftwareKey(const std::vector<std::wstring>& names) {
  return names.size() == 1 && detail::FoldName(names[0]) == L"SOFTWARE";
}

Stamp StampOf(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
}

// One root: the tree as last read from its file, and the file's stamp at that time.
class RootStore {
 public:
  explicit RootStore(Root root) : m_root(root) {}

  std::mutex mutex;

  // Brings the tree up to the file's current state (mutex held). A stamp can repeat after another
  // process's save (same size within one clock tick, the inode reused), so before a change
  // (sameStampReads) the file is read whatever its stamp; text equal to what was last read or
  // written needs no parse, which keeps a run of single writes from parsing the file each time.
  Status Refresh(bool sameStampReads = false) {
    const fs::path file = StoreFile(m_root);
    if (file != m_file) {
      m_file = file;
      m_loaded = false;
    }
    if (m_file.empty()) {
      m_tree = Node();
      m_content.clear();
      EnsureSoftwareKey(m_root, m_tree);
      m_loaded = false;
      return Status::Ok;
    }
    // A named pipe, device or folder at the store's name is not read (never waited on).
    const files::InputOpen opened = files::OpenInput(m_file);
    const int fd = opened.fd;
    if (fd < 0) {
      if (opened.error != ENOENT) return opened.error != 0 ? FromErrno(opened.error) : Status::IoError;
      m_tree = Node();
      m_content.clear();
      EnsureSoftwareKey(m_root, m_tree);
      m_stamp = Stamp();
      m_loaded = true;
      m_damaged = false;
      return Status::Ok;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      ::close(fd);
      return Status::IoError;
    }
    const Stamp stamp = StampOf(st);
    if (m_loaded && stamp == m_stamp && !(sameStampReads && !m_damaged)) {
      ::close(fd);
      return m_damaged ? Status::Damaged : Status::Ok;
    }
    std::string content;
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ::close(fd);
        return Status::IoError;
      }
      if (n == 0) break;
      content.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (m_loaded && !m_damaged && !m_content.empty() && content == m_content) {
      m_stamp = stamp;
      return Status::Ok;
    }
    Node tree;
    Problem problem{m_file, 0, {}};
    const bool ok = detail::ParseTree(content, tree, problem.line, problem.detail);
    m_stamp = stamp;
    m_loaded = true;
    m_damaged = !ok;
    m_tree = ok ? std::move(tree) : Node();
    m_content = ok ? std::move(content) : std::string();
    if (ok) EnsureSoftwareKey(m_root, m_tree);
    if (!ok) {
      if (!(m_reported == stamp && m_reportedFile == m_file)) {
        m_reported = stamp;
        m_reportedFile = m_file;
        t_pendingProblems.push_back(problem);
      }
      return Status::Damaged;
    }
    return Status::Ok;
  }

  // Reads the file again under the inter-process lock, lets change alter the tree and, when
  // it reports a change, writes the file (mutex held). change(Node&, bool& changed) -> Status.
  template <class Change>
  Status Modify(Change change) {
    const fs::path file = StoreFile(m_root);
    if (file.empty()) return Status::IoError;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const std::string lockName = file.string() + ".lock";
    // The lock file lives only while a change is made: its holder removes it before it lets go,
    // so a lock taken on a file that is no longer the one of that name is given up and taken
    // again on the new one.
    int lock = -1;
    for (;;) {
      lock = ::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, Mode());
      if (lock < 0) return FromErrno(errno);
      while (::flock(lock, LOCK_EX) != 0) {
        if (errno != EINTR) {
          ::close(lock);
          return Status::IoError;
        }
      }
      struct stat held {}, named {};
      if (::fstat(lock, &held) == 0 && ::stat(lockName.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
          held.st_ino == named.st_ino)
        break;
      ::close(lock);
    }
    Status status = Refresh(true);  // whatever another process saved must be in the tree we change
    if (status == Status::Ok) {
      bool changed = false;
      status = change(m_tree, changed);
      if (status == Status::Ok && changed) status = Save();
      if (status != Status::Ok) m_loaded = false;  // the tree may differ from the file now
    }
    ::unlink(lockName.c_str());
    ::flock(lock, LOCK_UN);
    ::close(lock);
    return status;
  }

  Node& Tree() { return m_tree; }

 private:
  mode_t Mode() const { return m_root == Root::CurrentUser ? 0600 : 0644; }

  // Writes the tree beside the file and renames it into place (lock held). The new text is
  // written to an unnamed file in the same folder, given a hidden name only once it is whole and
  // on disk, so a save killed half-way leaves nothing behind; a hidden named file stands in where
  // the file system refuses unnamed ones.
  Status Save() {
    const std::string text = detail::WriteTree(m_tree);
    static std::atomic<unsigned> counter{0};
    const std::string temp = m_file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    bool unnamed = true;
    int fd = ::open(m_file.parent_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, Mode());
    if (fd < 0) {
      unnamed = false;
      fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode());
    }
    if (fd < 0) return FromErrno(errno);
    size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
      const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ok = false;
      else done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    if (ok && unnamed) {
      const std::string self = "/proc/self/fd/" + std::to_string(fd);
      ok = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
           ::linkat(fd, "", AT_FDCWD, temp.c_str(), AT_EMPTY_PATH) == 0;
      if (!ok) {
        const int error = errno;
        ::close(fd);
        return FromErrno(error);
      }
    }
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), m_file.c_str()) != 0) {
      const int error = errno;
      ::unlink(temp.c_str());
      return FromErrno(error);
    }
    const int dir = ::open(m_file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    struct stat st {};
    if (::stat(m_file.c_str(), &st) == 0) {
      m_stamp = StampOf(st);
      m_loaded = true;
      m_damaged = false;
      m_content = text;
    } else {
      m_loaded = false;
    }
    return Status::Ok;
  }

  Root m_root;
  fs::path m_file;
  Node m_tree;
  std::string m_content;  // the file's text that m_tree was read from or written as
  Stamp m_stamp;
  bool m_loaded = false;
  bool m_damaged = false;
  Stamp m_reported;
  fs::path m_reportedFile;
};

RootStore& StoreOf(Root root) {
  // Never destroyed: handles may be used from static destructors of other libraries.
  static auto* user = new RootStore(Root::CurrentUser);
  static auto* machine = new RootStore(Root::LocalMachine);
  return root == Root::CurrentUser ? *user : *machine;
}

// The opening every operation on a root shares, for the life of a scope: the root's mutex held,
// and the problems found meanwhile delivered once it is released (the delivery is made first so
// that it ends last).
class LockedStore {
 public:
  explicit LockedStore(Root root) : m_store(StoreOf(root)), m_lock(m_store.mutex) {}
  LockedStore(const LockedStore&) = delete;
  LockedStore& operator=(const LockedStore&) = delete;

  // Brings the tree up to the file.
  Status Refresh() { return m_store.Refresh(); }
  // The node at names in the tree as last refreshed; null when there is none.
  Node* Lookup(const std::vector<std::wstring>& names) { return detail::Find(m_store.Tree(), names); }
  // Refresh, then the node at names (Status::NotFound without one).
  Status Find(const std::vector<std::wstring>& names, Node*& node) {
    node = nullptr;
    const Status status = Refresh();
    if (status != Status::Ok) return status;
    node = Lookup(names);
    return node ? Status::Ok : Status::NotFound;
  }
  template <class Change>
  Status Modify(Change change) {
    return m_store.Modify(change);
  }

 private:
  ProblemDelivery m_delivery;
  RootStore& m_store;
  std::lock_guard<std::mutex> m_lock;
};

bool IsLive(Key key) {
  if (key == &g_currentUser || key == &g_localMachine) return true;
  if (!key) return false;
  std::lock_guard lock(g_handlesMutex);
  return LiveHandles().count(key) != 0;
}

Key NewHandle(Root root, std::vector<std::wstring> names, uint32_t access) {
  auto* key = new KeyObject{root, std::move(names), access};
  std::lock_guard lock(g_handlesMutex);
  LiveHandles().insert(key);
  return key;
}

// The full path of parent\subKey; false when a name is too long.
bool Join(Key parent, std::wstring_view subKey, std::vector<std::wstring>& names) {
  names = parent->names;
  for (std::wstring& name : detail::SplitPath(subKey)) {
    if (name.size() > kMaxKeyName) return false;
    names.push_back(std::move(name));
  }
  return true;
}

bool ValidValueName(std::wstring_view name) { return name.size() <= kMaxValueName; }

}  // namespace

Key CurrentUser() { return &g_currentUser; }
Key LocalMachine() { return &g_localMachine; }

Status OpenKey(Key parent, std::wstring_view subKey, uint32_t access, Key& key) {
  key = nullptr;
  if (!IsLive(parent)) return Status::InvalidArgument;
  std::vector<std::wstring> names;
  if (!Join(parent, subKey, names)) return Status::InvalidArgument;
  LockedStore store(parent->root);
  Node* node = nullptr;
  const Status status = store.Find(names, node);
  if (status != Status::Ok) return status;
  key = NewHandle(parent->root, std::move(names), access);
  return Status::Ok;
}

Status CreateKey(Key parent, std::wstring_view subKey, uint32_t access, Key& key, bool* created) {
  key = nullptr;
  if (created) *created = false;
  if (!IsLive(parent)) return Status::InvalidArgument;
  std::vector<std::wstring> names;
  if (!Join(parent, subKey, names)) return Status::InvalidArgument;
  LockedStore store(parent->root);
  Node* node = nullptr;
  Status status = store.Find(parent->names, node);
  if (status != Status::Ok) return status;
  bool made = false;
  if (!store.Lookup(names)) {
    if (!(parent->access & kCreateSubKey)) return Status::AccessDenied;
    status = store.Modify([&](Node& tree, bool& changed) {
      Node* node = detail::Find(tree, parent->names);
      if (!node) return Status::NotFound;
      for (size_t i = parent->names.size(); i < names.size(); ++i) {
        bool one = false;
        node = node->MakeChild(names[i], one);
        made = made || one;
      }
      changed = made;
      return Status::Ok;
    });
    if (status != Status::Ok) return status;
  }
  if (created) *created = made;
  key = NewHandle(parent->root, std::move(names), access);
  return Status::Ok;
}

Status CloseKey(Key key) {
  if (key == &g_currentUser || key == &g_localMachine) return Status::Ok;
  {
    std::lock_guard lock(g_handlesMutex);
    if (!key || LiveHandles().erase(key) == 0) return Status::InvalidArgument;
  }
  delete key;
  return Status::Ok;
}

// Checks the key and its access, reads the store's file again and runs read on the key's node,
// all under the store's lock; problems found in the file are reported after the lock is released.
template <typename Read>
Status ReadKeyNode(Key key, uint32_t access, Read&& read) {
  if (!IsLive(key)) return Status::InvalidArgument;
  if (!(key->access & access)) return Status::AccessDenied;
  LockedStore store(key->root);
  Node* node = nullptr;
  const Status status = store.Find(key->names, node);
  if (status != Status::Ok) return status;
  return read(std::as_const(*node));
}

Status QueryValue(Key key, std::wstring_view name, uint32_t* type, std::vector<uint8_t>* data) {
  return ReadKeyNode(key, kQueryValue, [&](const Node& node) {
    const detail::Value* value = node.FindValue(name);
    if (!value) return Status::NotFound;
    if (type) *type = value->type;
    if (data) *data = value->data;
    return Status::Ok;
  });
}

namespace {

// The values of the keys a batch writes into, by folded name, each name at its first value (the
// one a look-up finds): a batch of thousands of values into one key (a grid's row heights) finds
// each in one step, not by walking the key's values. Made for a key at its first write.
class BatchValueIndex {
 public:
  detail::Value* Find(Node& node, std::wstring_view name) {
    auto [at, made] = m_keys.try_emplace(&node);
    if (made)
      for (size_t i = 0; i < node.values.size(); ++i) at->second.emplace(detail::FoldName(node.values[i].name), i);
    const auto it = at->second.find(detail::FoldName(name));
    return it != at->second.end() ? &node.values[it->second] : nullptr;
  }
  void Added(Node& node) {
    m_keys[&node].emplace(detail::FoldName(node.values.back().name), node.values.size() - 1);
  }

 private:
  std::unordered_map<const Node*, std::unordered_map<std::wstring, size_t>> m_keys;
};

// One value write: into the tree, with whether it changed anything (through the batch's index
// when there is one).
Status PutValue(Node& tree, const std::vector<std::wstring>& names, std::wstring_view name, uint32_t type,
                std::span<const uint8_t> data, bool& changed, BatchValueIndex* index = nullptr) {
  Node* node = detail::Find(tree, names);
  if (!node) return Status::NotFound;
  detail::Value* value = index != nullptr ? index->Find(*node, name) : node->FindValue(name);
  if (!value) {
    node->values.push_back({std::wstring(name), type, std::vector<uint8_t>(data.begin(), data.end())});
    if (index != nullptr) index->Added(*node);
    changed = true;
  } else if (value->type != type || !std::equal(value->data.begin(), value->data.end(), data.begin(), data.end())) {
    value->type = type;
    value->data.assign(data.begin(), data.end());
    changed = true;
  }
  return Status::Ok;
}

// The writes a WriteBatch of this thread holds back.
struct PendingWrite {
  Root root;
  std::vector<std::wstring> names;
  std::wstring name;
  uint32_t type;
  std::vector<uint8_t> data;
};
struct ThreadBatch {
  int32_t depth = 0;
  std::vector<PendingWrite> writes;
};
thread_local ThreadBatch t_batch;

}  // namespace

Status SetValue(Key key, std::wstring_view name, uint32_t type, std::span<const uint8_t> data) {
  if (!IsLive(key) || !ValidValueName(name)) return Status::InvalidArgument;
  if (!(key->access & kSetValue)) return Status::AccessDenied;
  if (t_batch.depth > 0) {
    t_batch.writes.push_back({key->root, key->names, std::wstring(name), type, {data.begin(), data.end()}});
    return Status::Ok;
  }
  LockedStore store(key->root);
  return store.Modify(
      [&](Node& tree, bool& changed) { return PutValue(tree, key->names, name, type, data, changed); });
}

WriteBatch::WriteBatch() { ++t_batch.depth; }

WriteBatch::~WriteBatch() {
  if (--t_batch.depth == 0) Apply();
}

Status WriteBatch::Commit() { return t_batch.depth == 1 ? Apply() : Status::Ok; }

Status WriteBatch::Apply() {
  std::vector<PendingWrite> writes = std::move(t_batch.writes);
  t_batch.writes.clear();
  Status first = Status::Ok;
  for (const Root root : {Root::CurrentUser, Root::LocalMachine}) {
    if (std::none_of(writes.begin(), writes.end(), [&](const PendingWrite& w) { return w.root == root; })) continue;
    LockedStore store(root);
    // A write whose key went missing meanwhile fails alone: the others are still saved.
    Status failed = Status::Ok;
    const Status status = store.Modify([&](Node& tree, bool& changed) {
      BatchValueIndex index;
      for (const PendingWrite& w : writes) {
        if (w.root != root) continue;
        const Status one = PutValue(tree, w.names, w.name, w.type, w.data, changed, &index);
        if (one != Status::Ok && failed == Status::Ok) failed = one;
      }
      return Status::Ok;
    });
    if (first == Status::Ok) first = status != Status::Ok ? status : failed;
  }
  return first;
}

Status DeleteValue(Key key, std::wstring_view name) {
  if (!IsLive(key)) return Status::InvalidArgument;
  if (!(key->access & kSetValue)) return Status::AccessDenied;
  LockedStore store(key->root);
  // Look first so that deleting nothing writes nothing.
  Node* current = nullptr;
  const Status status = store.Find(key->names, current);
  if (status != Status::Ok) return status;
  if (!current->FindValue(name)) return Status::NotFound;
  return store.Modify([&](Node& tree, bool& changed) {
    Node* node = detail::Find(tree, key->names);
    if (!node) return Status::NotFound;
    detail::Value* value = node->FindValue(name);
    if (!value) return Status::NotFound;
    node->values.erase(node->values.begin() + (value - node->values.data()));
    changed = true;
    return Status::Ok;
  });
}

namespace {

Status RemoveKey(Key parent, std::wstring_view subKey, bool tree) {
  if (!IsLive(parent)) return Status::InvalidArgument;
  std::vector<std::wstring> names;
  if (!Join(parent, subKey, names)) return Status::InvalidArgument;
  const bool itself = names.size() == parent->names.size();
  if (itself && !tree) return Status::InvalidArgument;
  if (IsSoftwareKey(names)) return Status::AccessDenied;
  LockedStore store(parent->root);
  Node* current = nullptr;
  const Status status = store.Find(names, current);
  if (status != Status::Ok) return status;
  return store.Modify([&](Node& root, bool& changed) {
    Node* node = detail::Find(root, names);
    if (!node) return Status::NotFound;
    if (!tree && !node->children.empty()) return Status::HasSubKeys;
    changed = true;
    if (names.empty() || itself) {
      node->values.clear();
      node->children.clear();
      EnsureSoftwareKey(parent->root, root);
      return Status::Ok;
    }
    std::vector<std::wstring> up(names.begin(), names.end() - 1);
    Node* owner = detail::Find(root, up);
    owner->children.erase(detail::FoldName(names.back()));
    return Status::Ok;
  });
}

}  // namespace

Status DeleteKey(Key parent, std::wstring_view subKey) { return RemoveKey(parent, subKey, false); }

Status DeleteTree(Key parent, std::wstring_view subKey) { return RemoveKey(parent, subKey, true); }

Status CopyTree(Key source, std::wstring_view sourceSubKey, Key target) {
  if (!IsLive(source) || !IsLive(target)) return Status::InvalidArgument;
  if ((target->access & (kSetValue | kCreateSubKey)) != (kSetValue | kCreateSubKey)) return Status::AccessDenied;
  std::vector<std::wstring> names;
  if (!Join(source, sourceSubKey, names)) return Status::InvalidArgument;
  std::unique_ptr<Node> snapshot;  // a copy first, so a key copied into itself stays finite
  {
    LockedStore store(source->root);
    Node* node = nullptr;
    const Status status = store.Find(names, node);
    if (status != Status::Ok) return status;
    snapshot = node->Clone();
  }
  LockedStore store(target->root);
  return store.Modify([&](Node& tree, bool& changed) {
    Node* node = detail::Find(tree, target->names);
    if (!node) return Status::NotFound;
    node->MergeFrom(*snapshot);
    changed = true;
    return Status::Ok;
  });
}

Status QueryInfo(Key key, KeyInfo& info) {
  return ReadKeyNode(key, kQueryValue, [&](const Node& node) {
    info = KeyInfo();
    info.subKeys = static_cast<uint32_t>(node.children.size());
    for (const auto& [folded, child] : node.children) {
      info.maxSubKeyLength = std::max(info.maxSubKeyLength, static_cast<uint32_t>(text::Utf16Length(child->name)));
    }
    info.values = static_cast<uint32_t>(node.values.size());
    for (const detail::Value& v : node.values) {
      info.maxValueNameLength = std::max(info.maxValueNameLength, static_cast<uint32_t>(text::Utf16Length(v.name)));
      info.maxValueDataLength = std::max(info.maxValueDataLength, static_cast<uint32_t>(v.data.size()));
    }
    return Status::Ok;
  });
}

Status EnumKey(Key key, uint32_t index, std::wstring& name) {
  return ReadKeyNode(key, kEnumerateSubKeys, [&](const Node& node) {
    if (index >= node.children.size()) return Status::NoMoreItems;
    auto it = node.children.begin();
    std::advance(it, index);
    name = it->second->name;
    return Status::Ok;
  });
}

Status EnumValue(Key key, uint32_t index, std::wstring& name, uint32_t* type, std::vector<uint8_t>* data) {
  return ReadKeyNode(key, kQueryValue, [&](const Node& node) {
    if (index >= node.values.size()) return Status::NoMoreItems;
    const detail::Value& v = node.values[index];
    name = v.name;
    if (type) *type = v.type;
    if (data) *data = v.data;
    return Status::Ok;
  });
}

fs::path StoreFile(Root root) {
  const char* const part = root == Root::CurrentUser ? "user" : "machine";
  if (const char* home = std::getenv("DW_CONFIG_HOME"); home && *home) {
    return fs::path(home) / part / "registry.txt";
  }
  if (root == Root::LocalMachine) {
    std::lock_guard lock(g_folderMutex);
    const fs::path& folder = MachineFolder();
    return (folder.empty() ? fs::path("/etc/drainwright") : folder) / "registry.txt";
  }
  // The XDG base directory rules: a relative XDG_CONFIG_HOME is ignored.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    return fs::path(xdg) / "drainwright" / "registry.txt";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".config" / "drainwright" / "registry.txt";
  }
  return {};
}

void SetMachineFolder(const fs::path& folder) {
  std::lock_guard lock(g_folderMutex);
  MachineFolder() = folder;
}

ProblemHandler GetProblemHandler() {
  const ProblemHandler handler = g_problemHandler.load();
  return handler ? handler : &DefaultProblemHandler;
}

ProblemHandler SetProblemHandler(ProblemHandler handler) {
  const ProblemHandler previous = g_problemHandler.exchange(handler);
  return previous ? previous : &DefaultProblemHandler;
}

std::vector<uint8_t> StringBytes(std::wstring_view text) {
  const std::string units = text::ToUtf16Le(text);
  std::vector<uint8_t> bytes(units.begin(), units.end());
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

std::vector<uint8_t> DwordBytes(uint32_t value) {
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
          static_cast<uint8_t>(value >> 24)};
}

std::vector<uint8_t> QwordBytes(uint64_t value) {
  std::vector<uint8_t> bytes(8);
  for (int i = 0; i < 8; ++i) bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

std::vector<uint8_t> MultiStringBytes(std::span<const std::wstring> texts) {
  std::vector<uint8_t> bytes;
  if (texts.empty()) return bytes;
  for (const std::wstring& t : texts) {
    const std::string units = text::ToUtf16Le(t);
    bytes.insert(bytes.end(), units.begin(), units.end());
    bytes.push_back(0);
    bytes.push_back(0);
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

}  // namespace dw::platform::registry
