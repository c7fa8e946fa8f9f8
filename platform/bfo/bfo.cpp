// The BFO writer. Every record is a tag (uint16), a payload length (uint32) and the payload,
// packed little-endian byte by byte (never by copying a struct). A pointer field of a record
// holds the offset, from the payload's first byte, of what it points at, appended after the
// record's fixed part; 0 is no pointer.
#include "platform/bfo/bfo.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/files/file_rules.h"
#include "platform/files/hidden_files.h"

namespace dw::platform::bfo {
namespace {

// Record writes a tag as two bytes, low byte first. The tags from 16 to 21 are the geometry
// records that go through Element, which accepts them only between kTagElementIn and
// kTagElementOut.
enum Tag : uint16_t {
  kTagInformation = 1,
  kTagElementParameters = 2,
  kTagConfig = 3,
  kTagDrawParts = 4,
  kTagSubsets = 5,
  kTagPrivate = 6,
  kTagElementIn = 7,
  kTagElementOut = 8,
  kTagLine = 16,
  kTagCircle = 17,
  kTagArc = 18,
  kTagEllipse = 19,
  kTagEllipticArc = 20,
  kTagText = 21,
  kTagEnd = 0xFFFF,
};

// There is no terminating zero, so the length has to be given when this is turned into a string.
constexpr char kMagic[8] = {'D', 'W', 'B', 'F', 'O', '6', '0', '0'};
constexpr size_t kInformationBytes = 1226, kConfigBytes = 1406, kLayerEntryBytes = 22;
constexpr size_t kAttrBytes = 58, kStyleBytes = 6;

// A payload of a fixed part with appended blocks.
class CPacker {
 public:
  explicit CPacker(size_t fixed) : m_bytes(fixed, '\0') {}
  void I16(size_t at, int16_t v) { Raw(at, static_cast<uint16_t>(v), 2); }
  void I32(size_t at, int32_t v) { Raw(at, static_cast<uint32_t>(v), 4); }
  void U8(size_t at, uint8_t v) { m_bytes[at] = static_cast<char>(v); }
  // The double's bits are copied into an integer so that Raw can lay them out by shifting,
  // whatever the machine's byte order.
  void F64(size_t at, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    Raw(at, bits, 8);
  }
  // Appends `size` zero bytes and returns where they start.
  size_t Append(size_t size) {
    // Blocks are known by offset, not by address, because the resize may move the buffer.
    const size_t at = m_bytes.size();
    m_bytes.resize(at + size, '\0');
    return at;
  }
  // The text is followed by one zero byte, so an empty text still takes a byte and has an offset
  // of its own.
  size_t AppendText(const std::string& text) {
    const size_t at = Append(text.size() + 1);
    std::memcpy(m_bytes.data() + at, text.data(), text.size());
    return at;
  }
  // A pointer field: the offset of the block.
  void Pointer(size_t at, size_t block) { I32(at, static_cast<int32_t>(block)); }
  const std::string& Bytes() const { return m_bytes; }

 private:
  // Least significant byte first: the 32-bit value 1226 (hex 4CA) becomes CA 04 00 00. Raw
  // overwrites bytes and doesn't grow the buffer, so they must exist already.
  void Raw(size_t at, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) m_bytes[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  std::string m_bytes;
};

// One drawing being written. Begin opens a temporary file and writes the magic, Record and Element
// add to it, and End moves it onto the path. Once set, m_failed is not reset, so one failed write
// or refused call keeps the drawing from taking the path's place.
class CBfoFile {
 public:
  bool Begin(const char* path) {
    m_path = path;
    std::filesystem::path target(path);
    std::filesystem::path folder = target.parent_path();
    // A bare file name has no parent path. The temporary file must lie in the target's own folder
    // so that the rename in End stays within one file system.
    if (folder.empty()) folder = ".";
    // The temporary file follows the writers' rule for hidden names (swept when a killed run
    // leaves it), its key the visible name.
    const std::string visible = dw::platform::files::HiddenKeyOf(target);
    // Made with the mode a new file gets (the umask, the folder's default ACL), so that the umask
    // is never changed to learn it (another thread's file would get 0666 in that moment).
    namespace files = dw::platform::files;
    std::string name;
    int fd = -1;
    // O_EXCL refuses a name already in use, so a clash is tried again with a new random tag, as is
    // an interrupted call, up to 100 attempts. Any other error ends the loop at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
      name = files::HiddenEntryPath(folder, visible, files::RandomHiddenTag(), files::HiddenKind::Temporary).string();
      fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd < 0) return false;
    m_file = ::fdopen(fd, "wb");
    if (m_file == nullptr) {
      ::close(fd);
      ::unlink(name.c_str());
      return false;
    }
    // Set only once the stream exists. From here on the destructor removes the file, while the
    // failures above clean up for themselves.
    m_temp = name;
    Write(std::string(kMagic, sizeof kMagic));
    return !m_failed;
  }
  // Runs after End as well. End nulls m_file when it has closed it and clears m_temp only after a
  // successful rename, so a name still held here belongs to an unfinished drawing.
  ~CBfoFile() {
    if (m_file != nullptr) std::fclose(m_file);
    if (!m_temp.empty()) ::unlink(m_temp.c_str());
  }

  int Record(Tag tag, const std::string& payload) {
    // A line record (tag 16) with a payload of 150 bytes gets the head 10 00 96 00 00 00 in hex.
    std::string head(6, '\0');
    const auto size = static_cast<uint32_t>(payload.size());
    head[0] = static_cast<char>(tag & 0xFF), head[1] = static_cast<char>(tag >> 8);
    for (int i = 0; i < 4; ++i) head[2 + static_cast<size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
    Write(head);
    Write(payload);
    return m_failed ? 0 : 1;
  }
  // The geometry starts at 64, after 58 attribute and 6 style bytes. A line has 52 geometry bytes,
  // so its fixed part is 116 bytes: the layer block starts at 116, the scale block at 126 and the
  // scale text at 146, which makes 150 in all.
  int Element(Tag tag, const BfoElementAttr& attr, size_t geometryBytes, const std::function<void(CPacker&, size_t)>& fill) {
    if (!m_inElements) return Refuse();
    CPacker p(kAttrBytes + kStyleBytes + geometryBytes);
    // The attribute record; the style record (a short 0 and an int 0) stays zero.
    p.I16(16, 0);
    p.F64(18, 1.0), p.F64(26, 0.0), p.F64(38, 1.0), p.F64(46, 0.0);
    p.I16(56, -1);
    // The callback may append blocks of its own, as StringWriteHandle does with its texts, so the
    // layer and scale offsets are taken only afterwards.
    fill(p, kAttrBytes + kStyleBytes);
    const size_t layer = p.Append(10);
    p.I16(layer, attr.page), p.I16(layer + 2, attr.layer), p.I16(layer + 4, attr.lineType);
    p.I16(layer + 6, attr.colour), p.I16(layer + 8, 0);
    p.Pointer(0, layer);
    const size_t scale = p.Append(20);
    p.F64(scale + 4, 1.0), p.F64(scale + 12, 1.0);
    p.Pointer(scale, p.AppendText("1/1"));
    p.Pointer(4, scale);
    return Record(tag, p.Bytes());
  }
  int Refuse() {
    m_failed = true;
    return 0;
  }
  void SetElements(bool in) { m_inElements = in; }
  bool InElements() const { return m_inElements; }

  int End() {
    Record(kTagEnd, {});
    // A drawing that replaces an earlier one keeps its group, ACL and mode.
    // One that would end more open than the drawing it replaces does not take its place.
    if (std::fflush(m_file) == 0 && platform::files::GiveRules(::fileno(m_file), platform::files::RulesAt(m_path, false),
                                                               platform::files::RulesUse::Replacing)
                                        .moreOpen)
      m_failed = true;
    // The data is forced to disk before the rename, so that the path doesn't come to name a file
    // whose contents were still unwritten.
    const bool flushed = std::fflush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0;
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (m_failed || !flushed || !closed) return 0;
    // The rename replaces an earlier drawing in one step. If it fails, m_temp is still set and the
    // destructor removes the temporary file.
    if (std::rename(m_temp.c_str(), m_path.c_str()) != 0) return 0;
    m_temp.clear();
    return 1;
  }

 private:
  void Write(const std::string& bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) m_failed = true;
  }

  std::string m_path, m_temp;
  std::FILE* m_file = nullptr;
  bool m_failed = false;
  bool m_inElements = false;
};

CBfoFile* File(void* handle) { return static_cast<CBfoFile*>(handle); }

}  // namespace

int BfoStart(const char* path, void** handle) {
  if (handle == nullptr) return 0;
  *handle = nullptr;
  if (path == nullptr || path[0] == 0) return 0;
  auto* file = new CBfoFile;
  // Deleting the object also removes a temporary file that Begin had already made, and the
  // caller's handle stays null.
  if (!file->Begin(path)) {
    delete file;
    return 0;
  }
  *handle = file;
  return 1;
}

int InformationWriteHandle(void* handle, const BfoInformation& information) {
  if (handle == nullptr) return 0;
  CPacker p(kInformationBytes);
  p.I16(20, information.year), p.I16(22, information.month), p.I16(24, information.day);
  return File(handle)->Record(kTagInformation, p.Bytes());
}

int ElementParameterTableWriteHandle(void* handle) {
  return handle ? File(handle)->Record(kTagElementParameters, std::string(24, '\0')) : 0;
}

int ConfigWriteHandle(void* handle, const BfoConfig& c) {
  if (handle == nullptr) return 0;
  CPacker p(kConfigBytes);
  p.I16(0, c.kind);
  p.F64(2, c.originX), p.F64(10, c.originY), p.F64(18, c.angle), p.F64(26, c.scale);
  p.I16(34, c.axes[0]), p.I16(36, c.axes[1]);
  p.I32(42, c.coordinateCount);
  p.I32(1318, c.paperWidth), p.I32(1322, c.paperHeight);
  p.I32(1342, c.sheetCount);
  p.I16(1356, static_cast<int16_t>(c.layers.size()));
  for (int i = 0; i < 8; ++i) p.I16(1382 + 2 * static_cast<size_t>(i), c.settings[i]);
  p.I16(1398, c.colourSet[0]), p.I16(1400, c.colourSet[1]);
  p.I16(1402, c.flags[0]), p.I16(1404, c.flags[1]);
  // The name is the first appended block, at 1406. With the default name (15 characters and a
  // zero) and two layers, the entries start at 1422 and 1444 and the layer names follow from 1466.
  p.Pointer(38, p.AppendText(c.coordinateName));
  // Without layers the pointer at 1358 stays 0, which means no pointer.
  if (!c.layers.empty()) {
    const size_t entries = p.Append(kLayerEntryBytes * c.layers.size());
    p.Pointer(1358, entries);
    for (size_t i = 0; i < c.layers.size(); ++i) {
      const size_t at = entries + kLayerEntryBytes * i;
      p.I32(at, c.layers[i].number);
      p.I32(at + 8, 0);
      for (int k = 0; k < 5; ++k) p.I16(at + 12 + 2 * static_cast<size_t>(k), c.layerShape[k]);
      p.Pointer(at + 4, p.AppendText(c.layers[i].name));
    }
  }
  return File(handle)->Record(kTagConfig, p.Bytes());
}

int DrawPartsTableWriteHandle(void* handle) { return handle ? File(handle)->Record(kTagDrawParts, {}) : 0; }
int SubsetTableWriteHandle(void* handle) {
  return handle ? File(handle)->Record(kTagSubsets, std::string(8, '\0')) : 0;
}
int PrivateWriteHandle(void* handle, int32_t number) {
  if (handle == nullptr) return 0;
  CPacker p(54);
  p.I32(0, number);
  return File(handle)->Record(kTagPrivate, p.Bytes());
}

int ElementInWriteHandle(void* handle) {
  if (handle == nullptr) return 0;
  // A second ElementIn before an ElementOut is refused, which also makes BfoEnd fail.
  if (File(handle)->InElements()) return File(handle)->Refuse();
  File(handle)->SetElements(true);
  return File(handle)->Record(kTagElementIn, {});
}

int ElementOutWriteHandle(void* handle) {
  if (handle == nullptr) return 0;
  if (!File(handle)->InElements()) return File(handle)->Refuse();
  File(handle)->SetElements(false);
  return File(handle)->Record(kTagElementOut, {});
}

int LineWriteHandle(void* handle, const BfoElementAttr& attr, const BfoLine& l) {
  if (handle == nullptr) return 0;
  // Each end point takes 26 bytes, three doubles and a 16-bit 0, so the second starts at g + 26.
  return File(handle)->Element(kTagLine, attr, 52, [&](CPacker& p, size_t g) {
    p.F64(g, l.x1), p.F64(g + 8, l.y1), p.F64(g + 16, l.z1), p.I16(g + 24, 0);
    p.F64(g + 26, l.x2), p.F64(g + 34, l.y2), p.F64(g + 42, l.z2), p.I16(g + 50, 0);
  });
}

int CircleWriteHandle(void* handle, const BfoElementAttr& attr, const BfoCircle& c) {
  if (handle == nullptr) return 0;
  return File(handle)->Element(kTagCircle, attr, 32, [&](CPacker& p, size_t g) {
    p.F64(g, c.x), p.F64(g + 8, c.y), p.F64(g + 16, c.z), p.F64(g + 24, c.radius);
  });
}

int ArcWriteHandle(void* handle, const BfoElementAttr& attr, const BfoArc& a) {
  if (handle == nullptr) return 0;
  // Six doubles and one closing byte make 49, so the layer block starts at the odd offset 113.
  // Values are stored byte by byte and need no alignment.
  return File(handle)->Element(kTagArc, attr, 49, [&](CPacker& p, size_t g) {
    p.F64(g, a.x), p.F64(g + 8, a.y), p.F64(g + 16, a.z), p.F64(g + 24, a.radius);
    p.F64(g + 32, a.start), p.F64(g + 40, a.end), p.U8(g + 48, 0);
  });
}

int EllipseWriteHandle(void* handle, const BfoElementAttr& attr, const BfoEllipse& e) {
  if (handle == nullptr) return 0;
  return File(handle)->Element(kTagEllipse, attr, 48, [&](CPacker& p, size_t g) {
    p.F64(g, e.x), p.F64(g + 8, e.y), p.F64(g + 16, e.z);
    p.F64(g + 24, e.major), p.F64(g + 32, e.minor), p.F64(g + 40, e.rotation);
  });
}

int EllArcWriteHandle(void* handle, const BfoElementAttr& attr, const BfoEllipticArc& e) {
  if (handle == nullptr) return 0;
  return File(handle)->Element(kTagEllipticArc, attr, 65, [&](CPacker& p, size_t g) {
    p.F64(g, e.x), p.F64(g + 8, e.y), p.F64(g + 16, e.z);
    p.F64(g + 24, e.major), p.F64(g + 32, e.minor), p.F64(g + 40, e.rotation);
    p.F64(g + 48, e.start), p.F64(g + 56, e.end), p.U8(g + 64, 0);
  });
}

int StringWriteHandle(void* handle, const BfoElementAttr& attr, const BfoText& t) {
  if (handle == nullptr) return 0;
  return File(handle)->Element(kTagText, attr, 146, [&](CPacker& p, size_t g) {
    p.F64(g, t.x), p.F64(g + 8, t.y), p.F64(g + 16, t.z), p.F64(g + 24, t.angle);
    // 16 zero bytes and a 0.0 (g + 32 to g + 56)
    p.F64(g + 56, t.height), p.F64(g + 64, t.width), p.F64(g + 72, 0.0), p.F64(g + 80, t.slant);
    p.F64(g + 88, 0.0), p.F64(g + 96, t.pitch);
    p.I32(g + 104, 1), p.I16(g + 108, 1);
    // 16 zero bytes, two ints 0 (g + 110 to g + 134)
    p.Pointer(g + 134, p.AppendText(t.font));
    // The font comes first, at 210 (64 + 146). With a font name of 5 bytes and its zero, the text
    // starts at 216.
    p.Pointer(g + 138, p.AppendText(t.text));
    p.I32(g + 142, t.trueType);
  });
}

int BfoEnd(void* handle) {
  if (handle == nullptr) return 0;
  CBfoFile* file = File(handle);
  const int result = file->End();
  // The handle is freed whether or not End succeeded, so it must not be passed to BfoAbort or any
  // other call afterwards.
  delete file;
  return result;
}

// The destructor closes and removes the temporary file. A null handle does nothing, since deleting
// null has no effect.
void BfoAbort(void* handle) { delete File(handle); }

}  // namespace dw::platform::bfo
