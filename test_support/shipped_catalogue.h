#pragma once
// The catalogue editors' shared check of the catalogue shipped in the support set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/files/path_text.h"
#include "test_support/command_output.h"

namespace dw::test {

// `copy` is a copy of the shipped catalogue; `doc` the editor's document, `program` its name as
// the header gives it. The file opens, its header names this release ("N" after it, as the
// programs write it), the target version and the major version, and two rounds of save and open
// keep them as read; an outside reader (iconv and xmllint) finds the version in the written file.
template <class Document>
void ExpectTheShippedCatalogueNamesThisRelease(Document& doc, const std::filesystem::path& copy,
                                               const std::wstring& program) {
  ASSERT_TRUE(doc.OnOpenDocument(dw::TextFromPath(copy))) << copy;
  const std::wstring release = L"" DW_VERSION_TEXT;
  for (int pass = 0; pass < 2; ++pass) {
    const auto& profile = doc.GetStore()->GetProfileObject();
    EXPECT_EQ(profile.GetAppName(), program) << pass;
    EXPECT_EQ(profile.GetVersion(), release + L"N") << pass;
    EXPECT_EQ(profile.GetTarAppVersion(), release) << pass;
    EXPECT_EQ(profile.GetMajarVersion(), DW_VERSION_MAJOR) << pass;
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(dw::TextFromPath(copy)));
    ASSERT_TRUE(doc.OnOpenDocument(dw::TextFromPath(copy)));
  }
  const std::string file = copy.string();
  EXPECT_EQ(CommandOutput("iconv -f CP932 -t UTF-8 '" + file +
                          "' | sed '1s/SHIFT-JIS/UTF-8/' | xmllint --xpath 'string(//profile/version/@contents)' -"),
            std::string(DW_VERSION_TEXT) + "N\n");
}

}  // namespace dw::test
