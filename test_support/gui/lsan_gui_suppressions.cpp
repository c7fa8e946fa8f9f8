// The toolkit libraries keep process-wide caches that the leak checker reports at exit. The
// suppressions of tools/lsan-gui.supp (DW_LSAN_GUI_SUPPRESSIONS) are read here as well, so they
// apply however a windowed test program is started (from CTest or by hand). dw_add_tests adds
// this file to every windowed test program, once: the checker asks the program for one text.
// The buffer is static: the leak check runs after the program's destructors.
#include <cstdio>

extern "C" const char* __lsan_default_suppressions() {
  static char buffer[16384];
  if (buffer[0] == '\0') {
    if (std::FILE* f = std::fopen(DW_LSAN_GUI_SUPPRESSIONS, "r")) {
      const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
      buffer[n] = '\0';
      std::fclose(f);
    }
  }
  return buffer;
}
