// The settings store's file over any bytes, as a program reads its settings root (a file a copy,
// a crash or another program may have left): the reading ends, and a file read as sound is
// written back in the current format, which reads again to the same tree and writes the same
// bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/registry/registry_file.h"
#include "platform/registry/registry_tree.h"
#include "tools/fuzz/fuzz_support.h"

namespace reg = dw::platform::registry::detail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  reg::Node root;
  int32_t line = 0;
  std::wstring detail;
  if (!reg::ParseTree(text, root, line, detail)) {
    if (detail.empty()) {
      std::fprintf(stderr, "a refused file is not said why (line %d)\n", static_cast<int>(line));
      std::abort();
    }
    return 0;
  }
  const std::string written = reg::WriteTree(root);
  reg::Node again;
  if (!reg::ParseTree(written, again, line, detail)) {
    std::fprintf(stderr, "a written root does not read back: line %d, %ls\n", static_cast<int>(line), detail.c_str());
    std::abort();
  }
  if (reg::WriteTree(again) != written) {
    std::fprintf(stderr, "a written root, read back, writes other bytes\n");
    std::abort();
  }
  return 0;
}
