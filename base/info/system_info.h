#pragma once
// The machine the program runs on: user and computer name, the operating system as a text and
// a code, the screen, memory figures and the processor. The about box lists all of it; the
// programs write the system, memory load and processor to their logs.
//
// The codes are those of the Windows versions the suite was first written for. Here the text
// names the Linux distribution and kernel and the code is 0 (not a Windows version); the
// Windows decision table stays available for the numbers a Windows system reports.
#include <cstdint>
#include <string>

#include "base/registry/reg_types.h"

class CSystemInfo {
 public:
  enum eWINDOWSVERSION {
    WV_UNKNOWN = 0,
    WV_WIN32S = 1,
    WV_WIN95 = 2,
    WV_WIN98_ME = 3,
    WV_NT3 = 5,
    WV_NT4 = 6,
    WV_2000 = 7,
    WV_XP = 8,
    WV_SERVER2003 = 14,
    WV_SERVER2003_R2 = 15,
    WV_VISTA = 16,
    WV_VISTA_ENTERPRISE = 17,
    WV_VISTA_ULTIMATE = 18,
    WV_VISTA_BUSINESS = 19,
    WV_VISTA_HOMEPREMIUM = 20,
    WV_VISTA_HOMEBASIC = 21,
    WV_VISTA_STARTER = 22,
    WV_SERVER2008 = 23,
    WV_WIN7 = 24,
    WV_SERVER2008_R2 = 25,
    WV_WIN8 = 26,
    WV_SERVER2012 = 27,
    WV_SERVER_DATACENTER = 28,
    WV_WIN81 = 30,
    WV_WIN10 = 31,
    WV_WIN11 = 32,
  };
  enum eCPUINFO {
    CPU_UNKNOWN = 0,
    CPU_INTEL_386 = 1,
    CPU_INTEL_486 = 2,
    CPU_INTEL_PENTIUM = 3,
    CPU_INTEL_PENTIUM2 = 4,  // also every processor known by its name
    CPU_MIPS = 5,
    CPU_ALPHA = 6,
    CPU_PPC = 7,
  };

  // The numbers a Windows system reports about itself.
  struct tagOSVERSION {
    uint32_t platformId = 2;
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t buildNumber = 0;
    std::wstring servicePack;
    uint32_t productType = 0;  // from the product query (0 when only the basic query worked)
    uint32_t suiteMask = 0;
    bool serverR2 = false;     // the system metrics of the XP and Server 2003 editions
    bool tabletPc = false;
    bool mediaCenter = false;
    bool starter = false;
  };

  CSystemInfo() = default;
  CSystemInfo(const CSystemInfo&) {}
  CSystemInfo& operator=(const CSystemInfo&) { return *this; }
  virtual ~CSystemInfo() = default;

  // The login name; empty when the system can't tell.
  std::wstring UserName();
  // The host name; empty when the system can't tell.
  std::wstring ComputerName();

  // WindowsVersionEx's code (0 when the query failed).
  eWINDOWSVERSION WindowsVersion(std::wstring& text, bool withEdition);
  // The system's name and kernel in text ("Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64
  // x86_64"), code 0; isWow64 when a 32-bit program runs on a 64-bit kernel. False when neither
  // the distribution nor the kernel can be had.
  bool WindowsVersionEx(std::wstring& text, eWINDOWSVERSION& version, bool& isWow64, bool withEdition) const;

  // The screen in pixels; (0, 0) without one.
  dw::SIZE Resolution();
  // (2 x planes) to the power of the bits per pixel; 0 without a screen; 2147483647 when the
  // count does not fit (32 bits per pixel).
  int32_t ColorPlanes() const;

  // "%u Mbyte - %u Mbyte available" of physical memory and of memory with swap.
  std::wstring PhysicalMemoryStatus();
  std::wstring PageMemoryStatus();
  // "%u percent of memory in use".
  std::wstring MemoryLoad();

  // The processor: the value "ProcessorNameString" of the machine key
  // HARDWARE\DESCRIPTION\System\CentralProcessor\0, else the name the system gives (code 4 for
  // both), else by architecture and level.
  eCPUINFO CPUInfo(std::wstring& text);

  // The Windows decision table: the text and code of a reported version.
  static void DecideWindowsVersion(const tagOSVERSION& os, bool withEdition, std::wstring& text,
                                   eWINDOWSVERSION& version);
  // The text and code of a processor architecture (0 x86, 1 MIPS, 2 Alpha, 3 PowerPC) and level.
  static eCPUINFO DecideProcessor(uint32_t architecture, uint32_t level, std::wstring& text);
  // "%u Mbyte - %u Mbyte available" of two byte counts.
  static std::wstring FormatMemory(uint64_t total, uint64_t available);
};
