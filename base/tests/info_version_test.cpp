// Version information: the version block built into our modules, the reader of module files
// (on small ELF files the tests write themselves), CVersionInfo and CHxInfo.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "base/app/dwbase_module.h"
#include "base/info/hx_info.h"
#include "base/info/version_block.h"
#include "base/info/version_info.h"
#include "base/registry/reg_registry.h"
#include "base/text/format.h"
#include "test_support/config_home.h"
#include "test_support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Appends the low byte first, so Put(out, 3, 2) adds the bytes 03 00. The width may be at most 8,
// since a larger shift of a 64-bit value is undefined.
void Put(std::string& out, uint64_t v, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A minimal little-endian ELF file holding one section named `section` with `content`.
std::string MakeElf(bool is64, const std::string& section, const std::string& content) {
  // The layout is header, section names, content, section headers. Offsets are worked out before
  // anything is written, because the header at the front must already say where the section
  // headers begin.
  const size_t ehsize = is64 ? 64 : 52;
  const size_t shentsize = is64 ? 64 : 40;
  // The lengths are given explicitly because the text contains zero bytes, at which a plain
  // literal would stop. The first part is 1 + 9 + 1 = 11 bytes, so the name of the caller's
  // section starts at offset 11.
  const std::string names = std::string("\0.shstrtab\0", 11) + section + std::string("\0", 1);
  const size_t namesOffset = ehsize;
  const size_t contentOffset = namesOffset + names.size();
  const size_t shoff = contentOffset + content.size();
  // The literal is split because the E would otherwise be read as another digit of the hex escape.
  std::string elf = std::string("\x7f" "ELF", 4);
  elf.push_back(is64 ? 2 : 1);
  elf.push_back(1);  // little-endian
  elf.push_back(1);  // version
  // Pads the identification to the 16 bytes ELF requires: 4 + 3 + 9.
  elf.append(9, '\0');
  Put(elf, 3, 2);                 // e_type: shared object
  Put(elf, is64 ? 62 : 3, 2);     // e_machine
  Put(elf, 1, 4);                 // e_version
  Put(elf, 0, is64 ? 8 : 4);      // e_entry
  Put(elf, 0, is64 ? 8 : 4);      // e_phoff
  Put(elf, shoff, is64 ? 8 : 4);  // e_shoff
  Put(elf, 0, 4);                 // e_flags
  Put(elf, ehsize, 2);
  Put(elf, 0, 2);  // e_phentsize
  Put(elf, 0, 2);  // e_phnum
  Put(elf, shentsize, 2);
  // Three headers: the null entry, the name table and the caller's section. The next field says
  // that the names are at index 1.
  Put(elf, 3, 2);  // e_shnum
  Put(elf, 1, 2);  // e_shstrndx
  elf += names;
  elf += content;
  // The order and width of the fields must add up to shentsize: 64 bytes in the 64-bit layout and
  // 40 in the 32-bit one. Otherwise a reader stepping by that size would land in the wrong place.
  auto header = [&](uint32_t name, uint32_t type, uint64_t offset, uint64_t size) {
    Put(elf, name, 4);
    Put(elf, type, 4);
    Put(elf, 0, is64 ? 8 : 4);  // flags
    Put(elf, 0, is64 ? 8 : 4);  // addr
    Put(elf, offset, is64 ? 8 : 4);
    Put(elf, size, is64 ? 8 : 4);
    Put(elf, 0, 4);  // link
    Put(elf, 0, 4);  // info
    Put(elf, 1, is64 ? 8 : 4);
    Put(elf, 0, is64 ? 8 : 4);
  };
  // ELF reserves index 0 for an empty header.
  header(0, 0, 0, 0);
  // Name offset 1 skips the leading zero byte, and type 3 marks a string table.
  header(1, 3, namesOffset, names.size());
  header(11, 1, contentOffset, content.size());
  return elf;
}

// The two languages differ in product name, and SpecialBuild exists in the second alone, so a test
// can see which one was read. One code page is in capitals while its STRING lines are in lower
// case, so matching must not depend on case.
const char kBlock19[] =
    "DW-VERSION-BLOCK 1\n"
    "FILEVERSION 19.2.345.6\n"
    "TRANSLATION 0411 04b0\n"
    "TRANSLATION 0409 04B0\n"
    "STRING 041104b0 CompanyName=KELDMARROW\n"
    "STRING 041104b0 ProductName=ドレインライト\n"
    "STRING 040904b0 ProductName=Drain Wright\n"
    "STRING 040904b0 SpecialBuild=only in English\n"
    "END\n";

class InfoVersion : public ::testing::Test {
 protected:
  void SetUp() override { m_dir = dw::test::ScratchFolder(DW_TEST_OUT); }
  // Returns the full path in wide form, ready for the constructors under test.
  std::wstring Write(const char* name, const std::string& bytes) {
    dw::test::WriteWholeFile(m_dir / name, bytes);
    return (m_dir / name).wstring();
  }
  fs::path m_dir;
};

TEST_F(InfoVersion, ReadsTheBlockOfAModuleFile) {
  // The zero bytes after END imitate padding in the section, which the reader has to ignore.
  const std::wstring file = Write("lib19.so", MakeElf(true, ".dw_version", std::string(kBlock19) + std::string(16, '\0')));
  const CVersionInfo info(file.c_str());
  EXPECT_EQ(19, info.GetMajorVersion());
  EXPECT_EQ(2, info.GetMinorVersion());
  EXPECT_EQ(345, info.GetBuildNumber());
  EXPECT_EQ(6, info.GetRevision());
  // One path per TRANSLATION line, in the order of the block and in lower case even where the
  // block has 04B0.
  EXPECT_EQ((std::vector<std::wstring>{L"\\StringFileInfo\\041104b0\\", L"\\StringFileInfo\\040904b0\\"}),
            info.GetVersionInfoSearchPath());
  // Only the first language is ever read.
  EXPECT_EQ(L"ドレインライト", info.GetVersionInfo(CVersionInfo::VI_PRODUCTNAME));
  EXPECT_EQ(L"", info.GetVersionInfo(CVersionInfo::VI_SPECIALBUILD));
  EXPECT_EQ(L"KELDMARROW", info.GetVersionInfo(CVersionInfo::VI_COMPANYNAME));

  // The 32-bit layout reads the same.
  const std::wstring file32 = Write("lib32.so", MakeElf(false, ".dw_version", kBlock19));
  EXPECT_EQ(345, CVersionInfo(file32.c_str()).GetBuildNumber());

  // A copy holds the same numbers, paths and block; copying an empty object empties.
  CVersionInfo copy = info;
  EXPECT_EQ(6, copy.GetRevision());
  EXPECT_EQ(info.GetVersionInfoSearchPath(), copy.GetVersionInfoSearchPath());
  EXPECT_EQ(L"ドレインライト", copy.GetVersionInfo(CVersionInfo::VI_PRODUCTNAME));
  // The temporary path lives until the end of the full expression, so the pointer is valid while
  // the constructor runs.
  const CVersionInfo empty(Write("plain.txt", "no module").c_str());
  // Assigning over a filled object must also drop its paths and texts, not just its numbers.
  copy = empty;
  EXPECT_EQ(0, copy.GetMajorVersion());
  EXPECT_TRUE(copy.GetVersionInfoSearchPath().empty());
  EXPECT_EQ(L"", copy.GetVersionInfo(CVersionInfo::VI_PRODUCTNAME));
}

TEST_F(InfoVersion, FilesWithoutABlockAndDamagedFilesGiveNothing) {
  std::string truncated = MakeElf(true, ".dw_version", kBlock19);
  // The headers come last in the file, so this cuts into the 64 bytes of the section that holds
  // the block.
  truncated.resize(truncated.size() - 30);  // the section headers run past the end
  std::string pointsOutside = MakeElf(true, ".dw_version", kBlock19);
  pointsOutside[0x28] = '\x7f';  // e_shoff far beyond the file
  // The first row has valid block text but no ELF around it, and the second has the block under
  // another section name. In the row named not a block, the section is right but the first line is
  // not the expected marker. The names also serve as file names.
  const std::pair<const char*, std::string> files[] = {
      {"text", "DW-VERSION-BLOCK 1\nFILEVERSION 1.2.3.4\n"},
      {"other section", MakeElf(true, ".data", kBlock19)},
      {"empty", ""},
      {"truncated", truncated},
      {"outside", pointsOutside},
      {"not a block", MakeElf(true, ".dw_version", "something else\nFILEVERSION 1.2.3.4\n")},
      {"big-endian", [] {
         std::string e = MakeElf(true, ".dw_version", kBlock19);
         // Byte 5 of an ELF file gives the byte order, and MakeElf writes 1 there for
         // little-endian.
         e[5] = 2;
         return e;
       }()},
  };
  for (const auto& [name, bytes] : files) {
    const CVersionInfo info(Write(name, bytes).c_str());
    EXPECT_EQ(0, info.GetMajorVersion()) << name;
    EXPECT_EQ(0, info.GetRevision()) << name;
    EXPECT_TRUE(info.GetVersionInfoSearchPath().empty()) << name;
    EXPECT_EQ(L"", info.GetVersionInfo(CVersionInfo::VI_COMMENTS)) << name;
  }
  // A path that does not exist ends in the same empty state as a damaged file.
  const CVersionInfo missing((m_dir / "missing").wstring().c_str());
  EXPECT_EQ(0, missing.GetMajorVersion());
}

// Our own modules carry the project's version and the product's names.
TEST(InfoVersionBuilt, DwbaseCarriesTheProjectVersion) {
  // Without arguments the object reads the dwbase library itself.
  const CVersionInfo own;
  EXPECT_EQ(DW_VERSION_MAJOR, own.GetMajorVersion());
  EXPECT_EQ(DW_VERSION_MINOR, own.GetMinorVersion());
  EXPECT_EQ(DW_VERSION_PATCH, own.GetBuildNumber());
  // The project version has three parts, so the fourth number is 0.
  EXPECT_EQ(0, own.GetRevision());
  EXPECT_EQ(L"DRAIN WRIGHT", own.GetVersionInfo(CVersionInfo::VI_PRODUCTNAME));
  EXPECT_EQ(L"KELDMARROW", own.GetVersionInfo(CVersionInfo::VI_COMPANYNAME));
  EXPECT_EQ(L"dwbase", own.GetVersionInfo(CVersionInfo::VI_INTERNALNAME));
  EXPECT_EQ(L"libdwbase.so", own.GetVersionInfo(CVersionInfo::VI_ORIGINALFILENAME));
  EXPECT_EQ(dw::FormatW(L"%s", DW_VERSION_TEXT), own.GetVersionInfo(CVersionInfo::VI_PRODUCTVERSION));
  EXPECT_EQ(L"\\StringFileInfo\\041104b0\\", own.GetVersionInfoSearchPath().at(0));

  // The same through the module handle.
  const CVersionInfo byModule(GetDwbaseModuleHandle());
  EXPECT_EQ(own.GetVersionInfo(CVersionInfo::VI_FILEVERSION), byModule.GetVersionInfo(CVersionInfo::VI_FILEVERSION));
  fs::path file;
  ASSERT_TRUE(dw::GetModuleFilePath(GetDwbaseModuleHandle(), file));
  // Compares the files themselves, so two spellings of one path still match.
  EXPECT_TRUE(fs::equivalent(file, dw::GetDwbaseFilePath()));
  // A module that is no loaded file has no version.
  dw::CModule stranger("no-such-library");
  EXPECT_FALSE(dw::GetModuleFilePath(&stranger, file));
  EXPECT_EQ(0, CVersionInfo(&stranger).GetMajorVersion());
}

// The using declaration makes LoadFromModuleFile callable from the tests, which can then feed it
// the files they wrote.
class CHxInfoProbe : public CHxInfoLM {
 public:
  using CHxInfo::LoadFromModuleFile;
};

TEST_F(InfoVersion, ProductInformation) {
  CHxInfoLM info;
  EXPECT_EQ(L"KELDMARROW", info.GetCompanyName());
  EXPECT_EQ(L"DRAIN WRIGHT", info.GetProductName());
  EXPECT_EQ(L"", info.GetPrivateBuild());
  // The flag decides whether the revision, the fourth number, is included.
  EXPECT_EQ(L"16.0.0.0", info.GetVersionNo(true));
  EXPECT_EQ(L"16.0.0", info.GetVersionNo(false));
  EXPECT_TRUE(info.IsHx());
  // The key path uses the three-part version and ends in N while the Hx flag is set; clearing the
  // flag below removes the letter.
  EXPECT_EQ(L"Software\\KELDMARROW\\DRAIN WRIGHT\\16.0.0N", info.GetProductKeyPath());
  info.SetHxFlg(false);
  EXPECT_EQ(L"Software\\KELDMARROW\\DRAIN WRIGHT\\16.0.0", info.GetProductKeyPath());
  info.SetVersionNo(19, 0, 3, 7);
  EXPECT_EQ(L"19.0.3", info.GetVersionNo(false));
  info.SetInstallFolder(L"/opt/dw/");
  // The copy is made after the setters, so it must carry the folder, the revision and the cleared
  // flag, none of which are defaults.
  const CHxInfoLM copy(info);
  EXPECT_EQ(L"/opt/dw/", copy.GetInstallFolder());
  EXPECT_EQ(7, copy.GetRevision());
  EXPECT_FALSE(copy.IsHx());
  // Brings back the default version as well as the empty folder.
  info.Init();
  EXPECT_EQ(L"", info.GetInstallFolder());
  EXPECT_EQ(16, info.GetMajorVersion());

  // No "PrivateBuild": false, but the numbers and the first two texts are taken.
  CHxInfoProbe probe;
  // The return value alone does not tell whether anything was loaded: false here still leaves the
  // object with the new version and names.
  EXPECT_FALSE(probe.LoadFromModuleFile(Write("lib19.so", MakeElf(true, ".dw_version", kBlock19))));
  EXPECT_EQ(L"19.2.345.6", probe.GetVersionNo(true));
  EXPECT_EQ(L"KELDMARROW", probe.GetCompanyName());
  EXPECT_EQ(L"ドレインライト", probe.GetProductName());
  // No block at all: false and nothing changes.
  CHxInfoProbe untouched;
  EXPECT_FALSE(untouched.LoadFromModuleFile(Write("plain", "text")));
  EXPECT_EQ(L"16.0.0.0", untouched.GetVersionNo(true));
  // An empty text counts as missing.
  const std::string emptyName =
      "DW-VERSION-BLOCK 1\nFILEVERSION 1.2.3.4\nTRANSLATION 0409 04b0\n"
      "STRING 040904B0 CompanyName=Maker\nSTRING 040904b0 ProductName=\nSTRING 040904b0 PrivateBuild=x\n";
  // ProductName is present but empty, so the result is false and the earlier product name stays.
  // CompanyName is taken even though its key is written in capitals.
  EXPECT_FALSE(untouched.LoadFromModuleFile(Write("libempty.so", MakeElf(true, ".dw_version", emptyName))));
  EXPECT_EQ(L"Maker", untouched.GetCompanyName());
  EXPECT_EQ(L"DRAIN WRIGHT", untouched.GetProductName());

  // Our own library.
  CHxInfoCU own;
  const bool ok = own.LoadFromResource(GetDwbaseModuleHandle());
  // Whether the library has a PrivateBuild text depends on how it was built, so the result is tied
  // to that text and not to a fixed value.
  EXPECT_EQ(ok, !own.GetPrivateBuild().empty());
  EXPECT_EQ(DW_VERSION_MAJOR, own.GetMajorVersion());
  EXPECT_EQ(L"DRAIN WRIGHT", own.GetProductName());
  // A null module is answered with false.
  EXPECT_FALSE(own.LoadFromResource(nullptr));
}

TEST(InfoProductKey, LoadFromRegistryReadsAndAlwaysSucceeds) {
  dw::test::ScopedConfigHome home;
  CHxInfoLM info;
  // Nothing has been saved under the product key yet, and the call still reports success.
  EXPECT_TRUE(info.LoadFromRegistry());
  // The key path comes from the same object that loads afterwards, so the value is stored under
  // that object's own product key.
  ASSERT_TRUE(CRegistry::Save(HKEY_LOCAL_MACHINE, info.GetProductKeyPath(), CRegEntry(L"install_path", L"/opt/dw"),
                              KEY_WRITE));
  EXPECT_TRUE(info.LoadFromRegistry());
  EXPECT_EQ(L"", info.GetInstallFolder());  // the values read change no field
}

}  // namespace
