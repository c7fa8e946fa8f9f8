// System information: the Windows decision table, the processor table, and the figures read
// from the Linux system files.
#include <gtest/gtest.h>

#include <string>

#include "base/info/system_info.h"
#include "base/registry/reg_value.h"
#include "platform/sysinfo/sysinfo.h"
#include "platform/text/codepage.h"
#include "test_support/config_home.h"

namespace sys = dw::platform::sysinfo;

namespace {

using OS = CSystemInfo::tagOSVERSION;

// Builds a version record for platform 2. Suite mask, tablet flag and R2 flag keep their defaults;
// rows that need them set change the record afterwards.
OS Nt(uint32_t major, uint32_t minor, uint32_t build = 0, uint32_t product = 0, std::wstring sp = L"") {
  OS os;
  os.platformId = 2;
  os.majorVersion = major;
  os.minorVersion = minor;
  os.buildNumber = build;
  os.productType = product;
  os.servicePack = std::move(sp);
  return os;
}

TEST(InfoSystem, WindowsDecisionTable) {
  struct Case {
    OS os;
    bool withEdition;
    std::wstring text;
    int code;
  };
  OS win95;
  win95.platformId = 1;
  win95.majorVersion = 4;
  // The low word 0x03B6 is 950, the build number expected in the text.
  win95.buildNumber = 0x040003B6;  // the high word holds the version
  // Copies platform and build from win95, so the minor version alone tells the three apart: 0, 10
  // and 90.
  OS win98 = win95;
  win98.minorVersion = 10;
  OS me = win95;
  me.minorVersion = 90;
  // No version number is set, because platform 0 is enough to choose the text and the code.
  OS win32s;
  win32s.platformId = 0;
  OS r2 = Nt(5, 2);
  r2.serverR2 = true;
  OS xpHome = Nt(5, 1);
  // This bit turns the XP text from Professional into Home Edition; the code stays 8.
  xpHome.suiteMask = 0x200;
  OS xpTablet = Nt(5, 1);
  xpTablet.tabletPc = true;
  // The edition flag can change the code as well as the text: version 6.0 with product 1 gives 18
  // with the edition and 16 without. Version 6.1 gives 24 either way. An unknown version such as
  // 7.0 yields code 0 and no name, yet its service pack is still added in brackets.
  const Case cases[] = {
      {Nt(10, 0, 19045), true, L"Microsoft Windows 10", 31},
      {Nt(10, 0, 22631), true, L"Microsoft Windows 11", 32},
      {Nt(10, 0, 0x10000 + 19045), false, L"Microsoft Windows 10", 31},  // the low 16 bits decide
      {Nt(6, 1, 7601, 48, L"Service Pack 1"), true, L"Microsoft Windows 7 Professional Edition (Service Pack 1)", 24},
      {Nt(6, 0, 6002, 1), true, L"Microsoft Windows VISTA Ultimate Edition", 18},
      {Nt(6, 0, 6002, 1), false, L"Microsoft Windows VISTA", 16},
      {Nt(6, 1, 7601, 1), true, L"Microsoft Windows 7 Ultimate Edition", 24},  // codes only for minor 0
      {Nt(6, 2, 9200, 7), true, L"Windows Server 2012 Standard Edition", 27},
      {Nt(6, 1, 7601, 10), true, L"Windows Server 2008R2 Enterprise Edition", 25},
      {Nt(6, 3, 9600, 7), true, L"Microsoft Windows 8.1", 30},
      {Nt(6, 3, 9600, 8), true, L"Windows Server Datacenter", 28},
      {Nt(6, 2, 9200, 101), true, L"Windows 8", 26},
      {Nt(6, 1, 7601, 34), true, L"Windows Home Server 2011", 25},
      {Nt(6, 1, 7601, 200), true, L"Windows Server 2008 R2", 25},
      {Nt(6, 0, 6002, 0), true, L"Microsoft Windows VISTA", 16},
      {Nt(5, 2), true, L"Microsoft Windows Server 2003", 14},
      {r2, true, L"Microsoft Windows Server 2003 R2", 15},
      {xpHome, true, L"Microsoft Windows XP Home Edition", 8},
      {xpTablet, true, L"Microsoft Windows XP Tablet PC Edition", 8},
      {Nt(5, 1), true, L"Microsoft Windows XP Professional", 8},
      {Nt(5, 1), false, L"Microsoft Windows XP", 8},
      {Nt(5, 0, 2195), true, L"Microsoft Windows2000 Build 2195", 7},
      {Nt(4, 0, 1381), true, L"Microsoft WindowsNT Version 4.0 Build 1381", 6},
      {Nt(3, 51, 1057), true, L"Microsoft WindowsNT Version 3.51 Build 1057", 5},
      {Nt(7, 0, 1, 0, L"SP"), true, L" (SP)", 0},
      {win95, true, L"Microsoft Windows95 Version 4.0 Build 950", 2},
      {win98, true, L"Microsoft Windows98 Version 4.10 Build 950", 3},
      {me, true, L"Microsoft Windows Millennium Edition", 3},
      {win32s, true, L"Win32s on Windows 3.1", 1},
  };
  for (const Case& c : cases) {
    // Text and code start with wrong values, so the unknown row passes only if the call clears the
    // text and resets the code.
    std::wstring text = L"junk";
    CSystemInfo::eWINDOWSVERSION code = CSystemInfo::WV_WIN11;
    CSystemInfo::DecideWindowsVersion(c.os, c.withEdition, text, code);
    EXPECT_EQ(c.text, text);
    // Failure messages are narrow streams, so the wide text is converted to UTF-8 to name the row.
    EXPECT_EQ(c.code, code) << dw::platform::text::ToUtf8(c.text);
  }
}

TEST(InfoSystem, ProcessorTable) {
  struct Case {
    uint32_t architecture;
    uint32_t level;
    std::wstring text;
    int code;
  };
  // The architecture picks the family code even if the level is unknown: (2, 1) gives 6 with an
  // empty text. Within architecture 0 the level picks the code too, and levels 5 and 15 share code
  // 3 under different names. Architecture 9 is not in the table and gives 0.
  const Case cases[] = {
      {0, 3, L"Intel 80386", 1},  {0, 4, L"Intel 80486", 2},     {0, 5, L"Intel Pentium", 3},
      {0, 6, L"Intel PentiumII", 4}, {0, 15, L"Intel 801586", 3}, {1, 4000, L"MIPS R4000", 5},
      {2, 21164, L"Alpha 21164", 6}, {2, 1, L"", 6},              {3, 6, L"PPC 603+", 7},
      {3, 2, L"", 7},             {9, 6, L"", 0},
  };
  for (const Case& c : cases) {
    // An unknown level must empty the text, not leave the old content standing.
    std::wstring text = L"junk";
    EXPECT_EQ(c.code, CSystemInfo::DecideProcessor(c.architecture, c.level, text));
    EXPECT_EQ(c.text, text);
  }
}

TEST(InfoSystem, ProcessorNameFromTheMachineKeyFirst) {
  dw::test::ScopedConfigHome home;
  CSystemInfo info;
  std::wstring text;
  // This reading has to come before the key is written below, because from then on the registry
  // value wins over the system's own name.
  const CSystemInfo::eCPUINFO fromSystem = info.CPUInfo(text);
  // Some machines report no processor name; the comparison is then skipped and only the registry
  // half of the test counts.
  if (!sys::ProcessorName().empty()) {
    EXPECT_EQ(CSystemInfo::CPU_INTEL_PENTIUM2, fromSystem);
    EXPECT_EQ(sys::ProcessorName(), text);
  }
  HKEY key = nullptr;
  // The handle must be valid before the value is written through it, so a failure here ends the
  // test.
  ASSERT_EQ(dw::platform::registry::Status::Ok,
            dw::platform::registry::CreateKey(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                                              KEY_ALL_ACCESS, key));
  ASSERT_TRUE(zun_write_reg_string(key, L"ProcessorNameString", L"Test CPU @ 1.00GHz"));
  dw::platform::registry::CloseKey(key);
  // The code is the same as for the system's own name; only the text follows the registry.
  EXPECT_EQ(CSystemInfo::CPU_INTEL_PENTIUM2, info.CPUInfo(text));
  EXPECT_EQ(L"Test CPU @ 1.00GHz", text);
}

TEST(InfoSystem, MemoryFiguresAndTheirTexts) {
  const char meminfo[] =
      "MemTotal:        8388608 kB\n"
      "MemFree:          100000 kB\n"
      "MemAvailable:    3670016 kB\n"
      "SwapTotal:       2097152 kB\n"
      "SwapFree:        1048576 kB\n";
  sys::MemoryStatus m;
  ASSERT_TRUE(sys::ParseMemInfo(meminfo, m));
  // The file counts in kB and the text in MB: 8388608 / 1024 = 8192 and 3670016 / 1024 = 3584.
  // MemFree is ignored while MemAvailable is present.
  EXPECT_EQ(L"8192 Mbyte - 3584 Mbyte available", CSystemInfo::FormatMemory(m.totalPhysical, m.availablePhysical));
  // The page figures are memory plus swap: 8388608 + 2097152 kB is 10240 MB, and 3670016 + 1048576
  // kB is 4608 MB.
  EXPECT_EQ(L"10240 Mbyte - 4608 Mbyte available", CSystemInfo::FormatMemory(m.totalPage, m.availablePage));
  // 4718592 of 8388608 kB are in use, which is 56.25 percent, cut to 56.
  EXPECT_EQ(56u, m.load);
  // Without MemAvailable (old kernels) the free memory serves; without MemTotal nothing is known.
  ASSERT_TRUE(sys::ParseMemInfo("MemTotal: 1024 kB\nMemFree: 256 kB\n", m));
  // The structure holds bytes: 256 * 1024 = 262144.
  EXPECT_EQ(262144u, m.availablePhysical);
  // 768 of 1024 kB are in use.
  EXPECT_EQ(75u, m.load);
  EXPECT_FALSE(sys::ParseMemInfo("MemFree: 256 kB\n", m));

  // The live figures have the same shape.
  CSystemInfo info;
  // The numbers depend on the machine running the test, so only the fixed words are looked for.
  EXPECT_NE(std::wstring::npos, info.PhysicalMemoryStatus().find(L" Mbyte available"));
  EXPECT_NE(std::wstring::npos, info.MemoryLoad().find(L" percent of memory in use"));
}

TEST(InfoSystem, SystemTextsFromLinux) {
  // PRETTY_NAME wins over NAME although it comes later in the text, and its quotes are removed.
  EXPECT_EQ(L"Debian GNU/Linux 12 (bookworm)",
            sys::ParseOsRelease("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"));
  // Without PRETTY_NAME the text is NAME, a blank and VERSION. Single quotes are removed as well.
  EXPECT_EQ(L"Alpine 3.19", sys::ParseOsRelease("NAME=Alpine\nVERSION='3.19'\n"));
  EXPECT_EQ(L"", sys::ParseOsRelease("ID=x\n"));
  // With several processors the first model name is taken.
  EXPECT_EQ(L"Intel(R) Xeon(R) CPU @ 2.20GHz",
            sys::ParseCpuInfo("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Xeon(R) CPU @ 2.20GHz\n"
                              "processor\t: 1\nmodel name\t: Other\n"));
  // Where there is no model name, the cpu line serves instead; the tabs around the colon do not
  // end up in the result.
  EXPECT_EQ(L"POWER9 (raw)", sys::ParseCpuInfo("processor\t: 0\ncpu\t\t: POWER9 (raw)\n"));
  EXPECT_EQ(L"", sys::ParseCpuInfo("processor\t: 0\n"));

  CSystemInfo info;
  std::wstring text;
  bool wow64 = true;
  // Starts as a real version so that the WV_UNKNOWN expected below must have been written by the
  // call.
  CSystemInfo::eWINDOWSVERSION code = CSystemInfo::WV_WIN10;
  EXPECT_TRUE(info.WindowsVersionEx(text, code, wow64, true));
  EXPECT_EQ(CSystemInfo::WV_UNKNOWN, code);
  EXPECT_NE(std::wstring::npos, text.find(L"Linux "));
  EXPECT_EQ(CSystemInfo::WV_UNKNOWN, info.WindowsVersion(text, false));
  EXPECT_FALSE(info.UserName().empty());
  EXPECT_FALSE(info.ComputerName().empty());
}

// Stands in for the toolkit, so the test needs no display.
bool FakeScreen(sys::ScreenInfo& screen) {
  screen = {1920, 1080, 24, 1};
  return true;
}
bool DeepScreen(sys::ScreenInfo& screen) {
  screen = {800, 600, 32, 1};
  return true;
}

TEST(InfoSystem, ScreenComesFromTheToolkit) {
  CSystemInfo info;
  // Without a query the size and the colour count are zero. This must run before the first
  // SetScreenQuery.
  EXPECT_EQ((dw::SIZE{0, 0}), info.Resolution());
  EXPECT_EQ(0, info.ColorPlanes());
  sys::SetScreenQuery(&FakeScreen);
  EXPECT_EQ((dw::SIZE{1920, 1080}), info.Resolution());
  // 2 to the power of 24, from the 24 bits of the fake screen.
  EXPECT_EQ(16777216, info.ColorPlanes());
  sys::SetScreenQuery(&DeepScreen);
  // 2 to the power of 32 does not fit an int, so the largest int is returned.
  EXPECT_EQ(2147483647, info.ColorPlanes());
  // The query is not tied to the info object and would stay set for later tests, so it is taken
  // back here.
  sys::SetScreenQuery(nullptr);
}

}  // namespace
