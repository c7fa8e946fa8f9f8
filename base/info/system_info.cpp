#include "base/info/system_info.h"

#include <cmath>
#include <initializer_list>

#include "base/registry/reg_value.h"
#include "base/text/format.h"
#include "platform/sysinfo/sysinfo.h"

namespace sys = dw::platform::sysinfo;

namespace {

using WV = CSystemInfo::eWINDOWSVERSION;

bool OneOf(uint32_t v, std::initializer_list<uint32_t> list) {
  for (uint32_t x : list) {
    if (v == x) return true;
  }
  return false;
}

// The server families of the product-type table: a text per minor version 0 to 2; minor 3
// leaves text and code as they are.
void ServerByMinor(uint32_t minor, const wchar_t* edition, std::wstring& text, WV& version) {
  static const wchar_t* const kBase[] = {L"Windows Server 2008", L"Windows Server 2008R2", L"Windows Server 2012"};
  static const WV kCodes[] = {CSystemInfo::WV_SERVER2008, CSystemInfo::WV_SERVER2008_R2, CSystemInfo::WV_SERVER2012};
  if (minor > 2) return;
  text = std::wstring(kBase[minor]) + L" " + edition;
  version = kCodes[minor];
}

void ApplyProductType(const CSystemInfo::tagOSVERSION& os, std::wstring& text, WV& version) {
  const uint32_t type = os.productType;
  const uint32_t minor = os.minorVersion;
  auto append = [&](const wchar_t* edition, WV code) {
    text += edition;
    if (minor == 0) version = code;
  };
  if (type == 0) return;
  if (OneOf(type, {1, 28})) return append(L" Ultimate Edition", CSystemInfo::WV_VISTA_ULTIMATE);
  if (OneOf(type, {2, 5})) return append(L" Home Basic Edition", CSystemInfo::WV_VISTA_HOMEBASIC);
  if (OneOf(type, {3, 26})) return append(L" Home Premium Edition", CSystemInfo::WV_VISTA_HOMEPREMIUM);
  if (OneOf(type, {4, 27, 84})) return append(L" Enterprise Edition", CSystemInfo::WV_VISTA_ENTERPRISE);
  if (OneOf(type, {6, 16})) return append(L" Business Edition", CSystemInfo::WV_VISTA_BUSINESS);
  if (type == 11) return append(L" Starter Edition", CSystemInfo::WV_VISTA_STARTER);
  if (OneOf(type, {48, 49, 103})) {
    text += L" Professional Edition";
    return;
  }
  if (OneOf(type, {7, 13, 36, 40, 79})) return ServerByMinor(minor, L"Standard Edition", text, version);
  if (OneOf(type, {10, 14, 15, 38, 41, 72})) return ServerByMinor(minor, L"Enterprise Edition", text, version);
  if (OneOf(type, {52, 53})) return ServerByMinor(minor, L"Premium Edition", text, version);
  struct Replace {
    std::initializer_list<uint32_t> types;
    const wchar_t* text;
    WV code;
  };
  const Replace replacements[] = {
      {{8, 12, 37, 39, 80}, L"Windows Server Datacenter", CSystemInfo::WV_SERVER_DATACENTER},
      {{19}, L"Windows Storage Server 2008 R2 Essentials", CSystemInfo::WV_SERVER2008_R2},
      {{34}, L"Windows Home Server 2011", CSystemInfo::WV_SERVER2008_R2},
      {{98}, L"Windows 8 N", CSystemInfo::WV_WIN8},
      {{99}, L"Windows 8 China", CSystemInfo::WV_WIN8},
      {{100}, L"Windows 8 Single Language", CSystemInfo::WV_WIN8},
      {{101}, L"Windows 8", CSystemInfo::WV_WIN8},
  };
  for (const Replace& r : replacements) {
    if (OneOf(type, r.types)) {
      text = r.text;
      version = r.code;
      return;
    }
  }
  // Every other type: the plain server names (note the space before R2 here).
  static const wchar_t* const kPlain[] = {L"Windows Server 2008", L"Windows Server 2008 R2", L"Windows Server 2012"};
  static const WV kCodes[] = {CSystemInfo::WV_SERVER2008, CSystemInfo::WV_SERVER2008_R2, CSystemInfo::WV_SERVER2012};
  if (minor <= 2) {
    text = kPlain[minor];
    version = kCodes[minor];
  }
}

void DecideNt(const CSystemInfo::tagOSVERSION& os, bool withEdition, std::wstring& text, WV& version) {
  const uint32_t major = os.majorVersion;
  const uint32_t minor = os.minorVersion;
  if (major == 10 && minor == 0) {
    const bool eleven = (os.buildNumber & 0xFFFF) >= 22000;
    text = eleven ? L"Microsoft Windows 11" : L"Microsoft Windows 10";
    version = eleven ? CSystemInfo::WV_WIN11 : CSystemInfo::WV_WIN10;
  } else if (major == 6) {
    static const wchar_t* const kTexts[] = {L"Microsoft Windows VISTA", L"Microsoft Windows 7", L"Microsoft Windows 8",
                                            L"Microsoft Windows 8.1"};
    static const WV kCodes[] = {CSystemInfo::WV_VISTA, CSystemInfo::WV_WIN7, CSystemInfo::WV_WIN8, CSystemInfo::WV_WIN81};
    if (minor <= 3) {
      text = kTexts[minor];
      version = kCodes[minor];
    }
    if (withEdition) ApplyProductType(os, text, version);
  } else if (major == 5) {
    if (minor == 2) {
      text = L"Microsoft Windows Server 2003";
      version = CSystemInfo::WV_SERVER2003;
      if (os.serverR2) {
        text += L" R2";
        version = CSystemInfo::WV_SERVER2003_R2;
      }
    } else if (minor == 1) {
      text = L"Microsoft Windows XP";
      version = CSystemInfo::WV_XP;
      if (withEdition) {
        if (os.suiteMask & 0x200) text += L" Home Edition";
        else if (os.tabletPc) text += L" Tablet PC Edition";
        else if (os.starter) text += L" Starter Edition";
        else if (os.mediaCenter) text += L" Media Center Edition";
        else text += L" Professional";
      }
    } else if (minor == 0) {
      text = dw::FormatW(L"Microsoft Windows2000 Build %d", static_cast<int>(os.buildNumber));
      version = CSystemInfo::WV_2000;
    }
  } else if (major <= 4) {
    text = dw::FormatW(L"Microsoft WindowsNT Version %d.%d Build %d", static_cast<int>(major), static_cast<int>(minor),
                       static_cast<int>(os.buildNumber));
    version = major > 3 ? CSystemInfo::WV_NT4 : CSystemInfo::WV_NT3;
  }
  if (!os.servicePack.empty()) text += L" (" + os.servicePack + L")";
}

}  // namespace

void CSystemInfo::DecideWindowsVersion(const tagOSVERSION& os, bool withEdition, std::wstring& text,
                                       eWINDOWSVERSION& version) {
  text.clear();
  version = WV_UNKNOWN;
  switch (os.platformId) {
    case 0:
      text = L"Win32s on Windows 3.1";
      version = WV_WIN32S;
      return;
    case 1: {
      if (os.majorVersion != 4) return;
      const int build = static_cast<int>(os.buildNumber & 0xFFFF);
      if (os.minorVersion == 0) {
        text = dw::FormatW(L"Microsoft Windows95 Version %d.%d Build %d", 4, 0, build);
        version = WV_WIN95;
      } else if (os.minorVersion == 10) {
        text = dw::FormatW(L"Microsoft Windows98 Version %d.%d Build %d", 4, 10, build);
        version = WV_WIN98_ME;
      } else if (os.minorVersion == 90) {
        text = L"Microsoft Windows Millennium Edition";
        version = WV_WIN98_ME;
      }
      return;
    }
    case 2:
      DecideNt(os, withEdition, text, version);
      return;
    default:
      return;
  }
}

CSystemInfo::eCPUINFO CSystemInfo::DecideProcessor(uint32_t architecture, uint32_t level, std::wstring& text) {
  text.clear();
  switch (architecture) {
    case 0:
      switch (level) {
        case 3: text = L"Intel 80386"; return CPU_INTEL_386;
        case 4: text = L"Intel 80486"; return CPU_INTEL_486;
        case 5: text = L"Intel Pentium"; return CPU_INTEL_PENTIUM;
        case 6: text = L"Intel PentiumII"; return CPU_INTEL_PENTIUM2;
        default: text = dw::FormatW(L"Intel 80%u86", level); return CPU_INTEL_PENTIUM;
      }
    case 1:
      text = L"MIPS R4000";
      return CPU_MIPS;
    case 2:
      if (OneOf(level, {21064, 21066, 21164})) text = dw::FormatW(L"Alpha %u", level);
      return CPU_ALPHA;
    case 3: {
      struct Ppc {
        uint32_t level;
        const wchar_t* name;
      };
      static const Ppc kPpc[] = {{1, L"PPC 601"}, {3, L"PPC 603"}, {4, L"PPC 604"},
                                 {6, L"PPC 603+"}, {9, L"PPC 604+"}, {20, L"PPC 620"}};
      for (const Ppc& p : kPpc) {
        if (p.level == level) text = p.name;
      }
      return CPU_PPC;
    }
    default:
      return CPU_UNKNOWN;
  }
}

std::wstring CSystemInfo::FormatMemory(uint64_t total, uint64_t available) {
  return dw::FormatW(L"%u Mbyte - %u Mbyte available", static_cast<unsigned>(total >> 20),
                     static_cast<unsigned>(available >> 20));
}

std::wstring CSystemInfo::UserName() { return sys::UserName().substr(0, 256); }

std::wstring CSystemInfo::ComputerName() { return sys::HostName().substr(0, 256); }

CSystemInfo::eWINDOWSVERSION CSystemInfo::WindowsVersion(std::wstring& text, bool withEdition) {
  eWINDOWSVERSION version = WV_UNKNOWN;
  bool isWow64 = false;
  if (!WindowsVersionEx(text, version, isWow64, withEdition)) return WV_UNKNOWN;
  return version;
}

bool CSystemInfo::WindowsVersionEx(std::wstring& text, eWINDOWSVERSION& version, bool& isWow64, bool) const {
  text.clear();
  version = WV_UNKNOWN;
  isWow64 = false;
  std::wstring distribution;
  const bool haveDistribution = sys::GetDistribution(distribution);
  sys::KernelInfo kernel;
  const bool haveKernel = sys::GetKernel(kernel);
  if (!haveDistribution && !haveKernel) return false;
  text = distribution;
  if (haveKernel) {
    text += (text.empty() ? L"" : L", ") + std::wstring(L"Linux ") + kernel.release + L" " + kernel.machine;
    isWow64 = sizeof(void*) == 4 && (kernel.machine == L"x86_64" || kernel.machine == L"aarch64");
  }
  return true;
}

dw::SIZE CSystemInfo::Resolution() {
  sys::ScreenInfo screen;
  if (!sys::GetScreen(screen)) return dw::SIZE{};
  return dw::SIZE{screen.width, screen.height};
}

int32_t CSystemInfo::ColorPlanes() const {
  sys::ScreenInfo screen;
  if (!sys::GetScreen(screen)) return 0;
  const double colours = std::pow(2.0 * screen.planes, screen.bitsPerPixel);
  if (!(colours < 2147483648.0)) return 2147483647;
  return static_cast<int32_t>(colours);
}

std::wstring CSystemInfo::PhysicalMemoryStatus() {
  sys::MemoryStatus m;
  sys::GetMemoryStatus(m);
  return FormatMemory(m.totalPhysical, m.availablePhysical);
}

std::wstring CSystemInfo::PageMemoryStatus() {
  sys::MemoryStatus m;
  sys::GetMemoryStatus(m);
  return FormatMemory(m.totalPage, m.availablePage);
}

std::wstring CSystemInfo::MemoryLoad() {
  sys::MemoryStatus m;
  sys::GetMemoryStatus(m);
  return dw::FormatW(L"%u percent of memory in use", m.load);
}

CSystemInfo::eCPUINFO CSystemInfo::CPUInfo(std::wstring& text) {
  text.clear();
  HKEY key = nullptr;
  if (dw::platform::registry::OpenKey(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", KEY_READ,
                                      key) == dw::platform::registry::Status::Ok) {
    text = zun_get_reg_string(key, L"ProcessorNameString", L"");
    dw::platform::registry::CloseKey(key);
  }
  if (text.empty()) text = sys::ProcessorName();
  if (!text.empty()) return CPU_INTEL_PENTIUM2;
  // No name anywhere: the architecture and level of the machine.
  sys::KernelInfo kernel;
  uint32_t architecture = 0xFFFF;
  uint32_t level = 0;
  if (sys::GetKernel(kernel)) {
    const std::wstring& m = kernel.machine;
    if (m.size() == 4 && m[0] == L'i' && m.substr(2) == L"86" && m[1] >= L'3' && m[1] <= L'6') {
      architecture = 0;
      level = static_cast<uint32_t>(m[1] - L'0');
    } else if (m.rfind(L"mips", 0) == 0) {
      architecture = 1;
    } else if (m.rfind(L"alpha", 0) == 0) {
      architecture = 2;
    } else if (m.rfind(L"ppc", 0) == 0) {
      architecture = 3;
    }
  }
  return DecideProcessor(architecture, level, text);
}
