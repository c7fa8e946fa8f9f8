#pragma once
// A format saved by the editor's document and read back by the outside XML reader. A ".hxd"
// file is Shift-JIS, which xmllint does not read: iconv makes a UTF-8 copy beside it whose
// declaration says so, and xmllint reads that copy.
#include <wx/string.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/files/path_text.h"
#include "layouter/model/format_document.h"
#include "test_support/command_output.h"

namespace dw::layouter::test {

class CSavedFormatXml {
 public:
  // Saves the document as `name` in `folder` (a scratch folder of the test).
  CSavedFormatXml(CFormatDocument& doc, const std::filesystem::path& folder, const std::string& name)
      : m_file(folder / name), m_utf8(folder / (name + ".utf8.xml")) {
    std::wstring message;
    if (!doc.SaveFormat(TextFromPath(m_file), false, message)) {
      m_problem = "not saved: " + wxString(message).utf8_string();
      return;
    }
    const std::string converted = dw::test::CommandOutput("iconv -f CP932 -t UTF-8 '" + m_file.string() +
                                                          "' | sed '1s/SHIFT-JIS/UTF-8/' > '" + m_utf8.string() +
                                                          "' && echo converted");
    if (converted != "converted\n") m_problem = "iconv failed: " + converted;
  }

  // Empty when the file was saved and xmllint reads it without a complaint.
  std::string Problem() const {
    if (!m_problem.empty()) return m_problem;
    return dw::test::CommandOutput("xmllint --noout '" + m_utf8.string() + "' 2>&1 || echo 'xmllint failed'");
  }
  // string(xpath), without the line feed; the xpath is written with double quotes only.
  std::string Text(const std::string& xpath) const {
    std::string out = dw::test::CommandOutput("xmllint --xpath 'string(" + xpath + ")' '" + m_utf8.string() + "' 2>&1");
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
  }
  double Number(const std::string& xpath) const { return std::strtod(Text(xpath).c_str(), nullptr); }
  int Count(const std::string& xpath) const {
    return std::atoi(dw::test::CommandOutput("xmllint --xpath 'count(" + xpath + ")' '" + m_utf8.string() + "' 2>&1").c_str());
  }

 private:
  std::filesystem::path m_file, m_utf8;
  std::string m_problem;
};

}  // namespace dw::layouter::test
