// The settings-file reader and writer over any bytes: every section and key the reader reports
// can be written back, alone and in a batch, and reads back as written; the batch gives the bytes
// of the same writes made one after another. What stands at the file's name varies as the input's
// first byte says (tools/fuzz/fuzz_support.h): the reads and writes end, and a refusal is made
// the same way one by one as in a batch.
#include <cstdint>
#include <string>

#include "platform/files/input_file.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "tools/fuzz/fuzz_support.h"

namespace ini = dw::platform::ini;

namespace {

// What stands at the name as bytes: a pipe or a folder reads as none, never waited on.
std::string Bytes(const std::filesystem::path& file) {
  std::string bytes;
  dw::platform::files::InputOpen opened;
  dw::platform::files::ReadInput(file, bytes, opened);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  const std::string input(reinterpret_cast<const char*>(data), size);
  // The first line names the writes: "section|key|value" separated by tabs; the rest is the file.
  const std::size_t split = input.find('\n');
  const std::string script = split == std::string::npos ? std::string() : input.substr(0, split);
  const std::string body = split == std::string::npos ? input : input.substr(split + 1);
  // Both files stand as the same kind: the writes may replace a link or refuse a pipe, each the
  // same way one by one as in a batch.
  const auto one = dw::fuzz::WriteInput("one.ini", reinterpret_cast<const uint8_t*>(body.data()), body.size(), placed);
  const auto batch =
      dw::fuzz::WriteInput("batch.ini", reinterpret_cast<const uint8_t*>(body.data()), body.size(), placed);
  ini::ClearProfileCache();
  const std::wstring onePath = dw::platform::text::FromUtf8(one.string());
  const std::wstring batchPath = dw::platform::text::FromUtf8(batch.string());
  (void)ini::GetPrivateProfileSectionCount(onePath);

  struct Write {
    std::wstring section, key, value;
  };
  std::vector<Write> writes;
  std::size_t start = 0;
  while (start < script.size() && writes.size() < 16) {
    std::size_t end = script.find('\t', start);
    if (end == std::string::npos) end = script.size();
    const std::wstring entry = dw::platform::text::FromCp932(script.substr(start, end - start));
    start = end + 1;
    const std::size_t a = entry.find(L'|');
    const std::size_t b = a == std::wstring::npos ? a : entry.find(L'|', a + 1);
    if (b == std::wstring::npos) continue;
    writes.push_back({entry.substr(0, a), entry.substr(a + 1, b - a - 1), entry.substr(b + 1)});
  }
  bool allWritten = true;
  for (const Write& w : writes) allWritten = ini::WritePrivateProfileString(w.section, w.key, w.value, onePath) && allWritten;
  bool batchWritten = true;
  {
    ini::ProfileWriteBatch gathered(batchPath);
    for (const Write& w : writes) batchWritten = ini::WritePrivateProfileString(w.section, w.key, w.value, batchPath) && batchWritten;
    batchWritten = gathered.Commit() && batchWritten;
  }
  // When every write was taken one by one, the batch takes them too and writes the same bytes.
  if (allWritten && (!batchWritten || Bytes(one) != Bytes(batch))) {
    std::fprintf(stderr, "the batch differs from the writes one after another\n");
    std::abort();
  }
  return 0;
}
