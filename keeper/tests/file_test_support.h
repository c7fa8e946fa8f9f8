#pragma once
// Helpers of the data-file tests: fixtures, a small project built record by record, the bytes a
// store writes, a full account of a store's content, and the independent XML reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "base/app/module.h"
#include "base/files/path_text.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "records/base/text_output.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace dw::filetest {

namespace fs = std::filesystem;

inline fs::path DataFile(const std::string& name) { return fs::path(DW_TEST_DATA) / "files" / name; }

// A fresh folder of the given name below the test program's scratch folder.
inline fs::path OutDir(const std::string& name) { return test::FreshFolder(fs::path(DW_TEST_OUT) / name); }

using test::ReadWholeFile;
using test::WriteWholeFile;

inline std::string U8(const std::wstring& text) { return platform::text::ToUtf8(text); }

// A file as code page 932 text with CR LF line ends (data version 13), from UTF-8 text.
inline std::string Cp932Lines(const std::wstring& text) {
  std::string out;
  for (char c : platform::text::ToCp932(text)) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}
// A file as UTF-16LE behind the byte-order mark (data version 16).
// What a reader's refusal says is wrong, without the place it names first ("<file>, line 4,
// column 26: "); a refusal that names no place is returned marked, so that a comparison fails.
inline std::wstring What(const std::wstring& message) {
  static const std::wregex place(L"^.+, line [0-9]+, column [0-9]+: ");
  std::wsmatch found;
  if (!std::regex_search(message, found, place)) return L"(no file and place) " + message;
  return found.suffix().str();
}

inline std::string Utf16File(const std::wstring& text) { return "\xFF\xFE" + platform::text::ToUtf16Le(text); }

template <class T, class... Args>
T* Add(CObjectManager& store, int32_t id, Args... references) {
  auto record = std::make_unique<T>(static_cast<uint32_t>(id), references...);
  T* raw = record.get();
  EXPECT_TRUE(store.GetContainer(T::kObjectType)->AddRecord(id, record.get()));
  record.release();
  return raw;
}

// The project of the golden files small.v16.xml and small.v13.xml, built without the reader.
inline void BuildSmallProject(CObjectManager& store, int32_t dataVersion) {
  CFileProfile profile;
  profile.SetAppName(L"DrainWright");
  profile.SetVersion(L"1.0.0");
  profile.SetDate(L"2026 12 16");
  profile.SetTime(L"09 30");
  profile.SetTarAppName(L"DrainWright");
  profile.SetTarAppVersion(L"1.0.0");
  profile.SetIntention(0);
  profile.SetDataver(dataVersion);
  store.SetProfileObject(profile);

  CPipeObject* project = Add<CProject>(store, 1);
  project->WriteSubAttribute(L"projectname", L"下水道 第1期 & 補足");
  project->WriteSubAttribute(L"activweb", L"2");
  CPipeObject* web = Add<CWeb>(store, 2, 1);
  web->WriteSubAttribute(L"webname", L"本線");
  web->WriteSubAttribute(L"webmemo", L"café \U00020B9Fる");
  Add<CRoute>(store, 3, 2u, 0u)->WriteSubAttribute(L"routenum", L"R-1");
  CPipeObject* node = Add<CNode>(store, 4);
  node->WriteSubAttribute(L"nodename", L"人孔№1");
  node->WriteSubAttribute(L"cx", L"100.000");
  Add<CNode>(store, 5)->WriteSubAttribute(L"nodename", L"人孔２");
  CPipeObject* span = Add<CSpan>(store, 6, 4u, 5u, 3u);
  span->WriteSubAttribute(L"splength", L"12.500");
  span->WriteSubAttribute(L"spmemo", L"a<b & \"c\">\t行1\n行2\r");
  Add<CAreaSet>(store, 7, 6u)->WriteSubAttribute(L"asarea", L"0.125");
  CPipeObject* outflow = Add<CAreaOutq>(store, 8, 3u);
  outflow->WriteSubAttribute(L"aospanid", L"6");
  outflow->WriteSubAttribute(L"aoname", L"区域外");
  CPipeObject* manhole = Add<CManHole>(store, 9);
  manhole->WriteSubAttribute(L"mhname", L"１号人孔");
  manhole->WriteSubAttribute(L"mhcode", L"MH-01'x");
  store.SetCurrentObjectId(9);
}

// What WritePipeObject puts into a file.
inline std::string WrittenBytes(CObjectManager& store, int32_t dataVersion, std::wstring* errorText = nullptr,
                                StringArray* warnings = nullptr) {
  CMemoryByteOutput bytes;
  CEncodedWriter file(bytes, dataVersion);
  std::wstring error;
  StringArray messages;
  const bool ok = WritePipeObject(store, file, error, messages, dataVersion);
  EXPECT_TRUE(ok) << U8(error);
  if (errorText) *errorText = error;
  if (warnings) *warnings = messages;
  return bytes.Bytes();
}

// Every live record of every kind (its whole element), the header record and the id counter.
inline std::wstring StoreAccount(const CObjectManager& store) {
  CStringTextOutput text;
  store.GetProfileObject().FileOut(text, 16, false);
  for (int32_t kind = 0; kind < kStoredKindCount; ++kind) store.GetContainer(kind)->FileOutObjects(text, nullptr, nullptr, 16);
  return text.Text() + L"counter " + std::to_wstring(store.GetCurrentObjectId());
}

// Whether xmllint, an XML reader independent of ours, finds the file well-formed. A data
// version 13 file is first converted to UTF-8 with iconv and its declaration changed to say so:
// xmllint's own Shift-JIS table differs from code page 932 in a few characters.
inline bool XmllintAccepts(const fs::path& file, int32_t dataVersion, std::string* report = nullptr) {
  const fs::path log = file.string() + ".xmllint.txt";
  std::string command;
  if (dataVersion >= 14) {
    command = "xmllint --noout '" + file.string() + "' > '" + log.string() + "' 2>&1";
  } else {
    const fs::path utf8 = file.string() + ".utf8.xml";
    command = "iconv -f CP932 -t UTF-8 '" + file.string() + "' > '" + utf8.string() + "' 2> '" + log.string() +
              "' && sed -i '1s/encoding = \"SHIFT-JIS\"/encoding = \"UTF-8\"/' '" + utf8.string() +
              "' && xmllint --noout '" + utf8.string() + "' > '" + log.string() + "' 2>&1";
  }
  const int status = std::system(command.c_str());
  if (report) *report = ReadWholeFile(log);
  return status == 0;
}

using test::CEnglishScope;

}  // namespace dw::filetest
