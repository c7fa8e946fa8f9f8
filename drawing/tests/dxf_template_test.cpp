// The DXF templates of the support folder are read as DXF before a page is made from them: a
// damaged one (binary bytes, plain text, an empty or cut file, an endless line, a piece that
// leaves the page's sections wrong) is refused by name, with what is wrong, and no page is written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/app/user_interface.h"
#include "drawing/writers/dxf_template.h"
#include "platform/text/codepage.h"
#include "dxf_sample.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

using namespace dw::drawing::test;
using dw::test::ReadWholeFile;
using dw::test::ScratchFolder;
using dw::test::WriteWholeFile;
namespace fs = std::filesystem;

namespace dxf_template_cases {

const fs::path kTemplateSupport = fs::path(DW_TEST_DATA).parent_path().parent_path().parent_path() / "support";

enum class Release { R14, R12 };
enum class Kind { Header, Table, Block };

struct Templates {
  fs::path header, table, block;
  fs::path& Of(Kind kind) { return kind == Kind::Header ? header : kind == Kind::Table ? table : block; }
};

Templates Shipped(Release release) {
  if (release == Release::R14) return {kTemplateSupport / "header.dxf", kTemplateSupport / "table.dxf", kTemplateSupport / "blocks.dxf"};
  return {kTemplateSupport / "header12.dxf", kTemplateSupport / "table12.dxf", kTemplateSupport / "blocks12.dxf"};
}

struct Outcome {
  int result = 0;
  std::vector<std::wstring> messages;
};

Outcome WritePage(Release release, const Templates& t, const fs::path& out) {
  CObjectManager store;
  FillSamplePens(store);
  CProfileDrawPage page(&store);
  FillSamplePage(page);
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope scope(pane);
  Outcome o;
  o.result = release == Release::R14
                 ? page.DxfOutProfile13(out.wstring(), t.header.wstring(), t.table.wstring(), t.block.wstring())
                 : page.DxfOutProfile(out.wstring(), t.header.wstring(), t.table.wstring(), t.block.wstring());
  o.messages = pane.shownTexts;
  return o;
}

// The shipped template cut at the end of its middle line, as a copy that stopped there leaves
// it: every line whole, its sections not.
std::string Cut(const fs::path& shipped) {
  const std::string bytes = ReadWholeFile(shipped);
  return bytes.substr(0, bytes.find('\n', bytes.size() / 2) + 1);
}

// The same cut inside a line.
std::string CutInLine(const fs::path& shipped) {
  const std::string bytes = ReadWholeFile(shipped);
  const std::size_t end = bytes.find('\n', bytes.size() / 2);
  return bytes.substr(0, end - 2);  // the line loses its last character and its CR LF
}

struct Damage {
  const char* name;
  std::string (*bytes)(const fs::path& shipped);
  const char* said;  // in the English message (the cut line may read as any damage)
};

const Damage kDamages[] = {
    {"binary bytes",
     [](const fs::path&) {
       std::string bytes = "AutoCAD Binary DXF\r\n";
       for (unsigned i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>((i * 2654435761u) >> 24));
       return bytes;
     },
     "control byte"},
    {"plain text", [](const fs::path&) { return std::string("These are the notes of the site visit.\nNothing more.\n"); },
     "is no group code"},
    {"an empty file", [](const fs::path&) { return std::string(); }, "the file is empty"},
    {"a 20 MB line", [](const fs::path&) { return "  0\r\n" + std::string(20u << 20, 'A') + "\r\n"; }, "longer than"},
    {"a cut file", &Cut, "(a cut file?)"},
    {"a file cut inside a line", &CutInLine, ""},
};

// Every template of both releases, each damage: the page is refused with the template's name and
// what is wrong, nothing is made at the page's name or beside it, and the other templates are
// the shipped ones throughout.
TEST(DxfTemplates, EachDamagedKindIsRefusedByNameAndNoPageIsWritten) {
  dw::test::CEnglishScope english;
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  for (const Release release : {Release::R14, Release::R12}) {
    for (const Kind kind : {Kind::Header, Kind::Table, Kind::Block}) {
      for (const Damage& damage : kDamages) {
        Templates t = Shipped(release);
        const fs::path damaged = folder / ("damaged-" + t.Of(kind).filename().string());
        WriteWholeFile(damaged, damage.bytes(t.Of(kind)));
        t.Of(kind) = damaged;
        const fs::path out = folder / "out" / "page.dxf";
        fs::create_directories(out.parent_path());
        const std::string what = t.Of(kind).filename().string() + ", " + damage.name +
                                 (release == Release::R14 ? ", release 14" : ", release 12");
        const Outcome o = WritePage(release, t, out);
        EXPECT_EQ(0, o.result) << what;
        ASSERT_EQ(1u, o.messages.size()) << what;
        EXPECT_THAT(o.messages[0], ::testing::StartsWith(L"ERR(275):")) << what;
        EXPECT_THAT(o.messages[0], ::testing::HasSubstr(damaged.wstring())) << what;
        EXPECT_THAT(o.messages[0], ::testing::HasSubstr(dw::platform::text::FromUtf8(damage.said))) << what;
        EXPECT_TRUE(fs::is_empty(out.parent_path())) << what << ": something was written";
        fs::remove_all(out.parent_path());
      }
    }
  }
}

// The shipped templates pass, and a template that is missing is still told as one that can't be
// read (not as a damaged one).
TEST(DxfTemplates, ShippedTemplatesMakePagesAndAMissingOneIsUnreadable) {
  dw::test::CEnglishScope english;
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  for (const Release release : {Release::R14, Release::R12}) {
    const Outcome good = WritePage(release, Shipped(release), folder / "good.dxf");
    EXPECT_EQ(1, good.result);
    EXPECT_TRUE(good.messages.empty());
    EXPECT_NE(std::string::npos, ReadWholeFile(folder / "good.dxf").find("EOF"));
    Templates t = Shipped(release);
    t.block = folder / "missing.dxf";
    const Outcome missing = WritePage(release, t, folder / "missing-page.dxf");
    EXPECT_EQ(0, missing.result);
    ASSERT_EQ(1u, missing.messages.size());
    EXPECT_THAT(missing.messages[0], ::testing::StartsWith(L"ERR(173):"));
    EXPECT_FALSE(fs::exists(folder / "missing-page.dxf"));
  }
}

// The structure a template must have where it stands: the pieces between the writer's own records.
TEST(DxfTemplates, SectionsAndTablesMustFitWhereTheTemplateStands) {
  dw::test::CEnglishScope english;
  using dw::drawing::CheckDxfTemplate;
  using dw::drawing::DxfTemplateShape;
  const DxfTemplateShape top{false, false, false}, opens{false, true, false}, closes{true, false, false},
      last{false, false, true};
  struct Case {
    const char* name;
    std::string bytes;
    DxfTemplateShape shape;
    const char* said;  // empty: accepted
  } cases[] = {
      {"a whole section", "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nENDSEC\r\n", top, ""},
      {"LF line ends", "0\nSECTION\n2\nBLOCKS\n0\nENDSEC\n", top, ""},
      {"no line end after the last value", "0\nSECTION\n2\nBLOCKS\n0\nENDSEC", top, ""},
      {"an empty value", "0\nSECTION\n2\nTABLES\n0\nTABLE\n3\n\n0\nENDTAB\n0\nENDSEC\n", top, ""},
      {"a section left open", "0\nSECTION\n2\nBLOCKS\n", top, "ends inside a section or table"},
      {"a table left open", "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nSTYLE\n", opens, "ends inside a section or table"},
      {"the section the page needs closed", "0\nSECTION\n2\nTABLES\n0\nENDSEC\n", opens, "closes the section"},
      {"the page's open section ended", "0\nENDTAB\n", closes, "line 2 \"ENDTAB\" does not belong"},
      {"an ENDSEC at the top", "0\nENDSEC\n", top, "line 2 \"ENDSEC\" does not belong"},
      {"a record outside any section", "0\nLINE\n8\n0\n", top, "line 2 \"LINE\" does not belong"},
      {"an EOF before the end", "0\nEOF\n", top, "line 2 \"EOF\" does not belong"},
      {"pairs after the EOF", "0\nSECTION\n2\nOBJECTS\n0\nENDSEC\n0\nEOF\n0\nSECTION\n", last, "line 9"},
      {"the last template without its EOF", "0\nSECTION\n2\nOBJECTS\n0\nENDSEC\n", last, "does not end with EOF"},
      {"a group code without its value", "0\nSECTION\n2\nBLOCKS\n0\nENDSEC\n0\n", top, "line 7 has no value"},
      {"a group code beyond any release's", "0\nSECTION\n2000\nBLOCKS\n0\nENDSEC\n", top, "line 3 \"2000\" is no group code"},
      {"a NUL byte in a value", std::string("0\nSECTION\n2\nBL") + '\0' + "CKS\n0\nENDSEC\n", top, "line 4 holds a control byte"},
  };
  for (const Case& c : cases) {
    std::wstring reason;
    const bool accepted = CheckDxfTemplate(c.bytes, c.shape, reason);
    EXPECT_EQ(std::string(c.said).empty(), accepted) << c.name << ": " << dw::platform::text::ToUtf8(reason);
    EXPECT_THAT(reason, ::testing::HasSubstr(dw::platform::text::FromUtf8(c.said))) << c.name;
  }
}

}  // namespace dxf_template_cases
