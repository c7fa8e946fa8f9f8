#pragma once
// What the programs report about the machine they run on: user and host, the distribution and
// kernel, memory figures and the processor, read from the system (/etc/os-release,
// /proc/meminfo, /proc/cpuinfo, uname). The screen belongs to the toolkit: the programs
// install a query for it, and without one there is no screen.
#include <cstdint>
#include <string>
#include <string_view>

namespace dw::platform::sysinfo {

// The login name of the user the program runs as.
// Empty when the system can't tell.
std::wstring UserName();

// The machine's host name.
// Empty when the system can't tell.
std::wstring HostName();

// The distribution's name and version (PRETTY_NAME of os-release, e.g. "Debian GNU/Linux 12").
// False when there is no os-release file or it names none.
bool GetDistribution(std::wstring& name);

// The PRETTY_NAME (else NAME and VERSION) of an os-release text.
// Empty when the text names none.
std::wstring ParseOsRelease(std::string_view text);

struct KernelInfo {
  std::wstring release;  // "6.1.0-18-amd64"
  std::wstring machine;  // "x86_64", "i686", "aarch64"
};

// The kernel's release and the machine's architecture.
// False when uname fails.
bool GetKernel(KernelInfo& kernel);

struct MemoryStatus {
  uint64_t totalPhysical = 0;      // bytes
  uint64_t availablePhysical = 0;  // bytes
  uint64_t totalPage = 0;          // physical memory and swap together
  uint64_t availablePage = 0;
  uint32_t load = 0;               // percent of physical memory in use
};

// The memory figures of the machine.
// False when /proc/meminfo can't be read.
bool GetMemoryStatus(MemoryStatus& status);

// The figures of a /proc/meminfo text.
// False when MemTotal is missing.
bool ParseMemInfo(std::string_view text, MemoryStatus& status);

// The processor's model name (the first processor of /proc/cpuinfo).
// Empty when the system does not name it.
std::wstring ProcessorName();

// The model name in a /proc/cpuinfo text ("model name", else "Processor", "cpu model", "cpu").
// Empty when there is none.
std::wstring ParseCpuInfo(std::string_view text);

struct ScreenInfo {
  int32_t width = 0;   // pixels
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
  int32_t planes = 1;
};

// The screen as the installed query reports it.
// False when no query is installed or it finds no screen.
bool GetScreen(ScreenInfo& screen);

// Installs the toolkit's screen query; null removes it.
using ScreenQuery = bool (*)(ScreenInfo& screen);
void SetScreenQuery(ScreenQuery query);

}  // namespace dw::platform::sysinfo
