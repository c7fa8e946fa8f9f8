/*
 * Turns a refused open or failed read into a sentence that names the file, in the language of the
 * string table. The platform layer opens or reads the file and reports a kind and an errno;
 * InputOpenMessage words that report by the errno when there is one, else by the kind.
 * OpenCheckedStream builds on OpenCheckedInput, so streams and bare descriptors pass the same
 * check. The noun shapes only the wording, never whether a file is accepted.
 */
#include "base/files/input_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/app/dwbase_module.h"
#include "base/app/module.h"
#include "base/files/message_box.h"
#include "base/files/path_text.h"
#include "platform/text/codepage.h"

namespace dw {
namespace {

constexpr uint32_t kIdsInputKindMessage = 4300;  // %1 file, %2 what it is and what was expected
constexpr uint32_t kIdsInputKindTail = 4302;     // %1 what it is, %2 what was expected
constexpr uint32_t kIdsInputReason = 4301;       // %1 file, %2 the system's reason
// The enumerator's value is added to the base: InputNoun::Format is 2, so its text is 4332. A kind
// valued 20 or more would run into the nouns' ids.
constexpr uint32_t kIdsKindBase = 4310;          // + InputKind
constexpr uint32_t kIdsNounBase = 4330;          // + InputNoun

// Regular and Missing have no row because InputKindMessage returns before looking them up; a new
// kind or noun needs one.
const StringResource kInputFileStrings[] = {
    {kIdsInputKindMessage, L"%1 は%2", L"%1 is %2"},
    {kIdsInputKindTail, L"%1です。%2ではありません。", L"%1, not %2"},
    {kIdsInputReason, L"%1: %2", L"%1: %2"},
    {kIdsKindBase + static_cast<uint32_t>(InputKind::Folder), L"フォルダー", L"a folder"},
    {kIdsKindBase + static_cast<uint32_t>(InputKind::NamedPipe), L"名前付きパイプ(FIFO)", L"a named pipe"},
    {kIdsKindBase + static_cast<uint32_t>(InputKind::Device), L"デバイス", L"a device"},
    {kIdsKindBase + static_cast<uint32_t>(InputKind::Socket), L"ソケット", L"a socket"},
    {kIdsKindBase + static_cast<uint32_t>(InputKind::Other), L"特殊なファイル", L"a special file"},
    {kIdsNounBase + static_cast<uint32_t>(InputNoun::Data), L"データファイル", L"a data file"},
    {kIdsNounBase + static_cast<uint32_t>(InputNoun::Project), L"プロジェクトファイル", L"a project file"},
    {kIdsNounBase + static_cast<uint32_t>(InputNoun::Format), L"書式ファイル", L"a format file"},
    {kIdsNounBase + static_cast<uint32_t>(InputNoun::Catalogue), L"カタログファイル", L"a catalogue file"},
    {kIdsNounBase + static_cast<uint32_t>(InputNoun::Defaults), L"既定値ファイル", L"a defaults file"},
    {kIdsNounBase + static_cast<uint32_t>(InputNoun::Settings), L"設定ファイル", L"a settings file"},
    {kIdsNounBase + static_cast<uint32_t>(InputNoun::Csv), L"CSVファイル", L"a CSV file"},
    {kIdsNounBase + static_cast<uint32_t>(InputNoun::PlotFile), L"プロットファイル", L"a plot file"},
    {kIdsNounBase + static_cast<uint32_t>(InputNoun::Drawing), L"図面ファイル", L"a drawing file"},
    {kIdsNounBase + static_cast<uint32_t>(InputNoun::Font), L"フォントファイル", L"a font file"},
    {kIdsNounBase + static_cast<uint32_t>(InputNoun::Layout), L"レイアウトファイル", L"a layout file"},
};

std::wstring InputString(uint32_t id) {
  // The initialiser runs once, on the first call, so the table is registered before its first
  // lookup.
  static const bool registered = AddDwbaseStrings(kInputFileStrings);
  (void)registered;
  return LoadResString(GetDwbaseModuleHandle(), id);
}

}  // namespace

std::wstring InputKindMessage(const std::wstring& file, InputKind kind, InputNoun noun) {
  if (kind == InputKind::Regular || kind == InputKind::Missing) return {};
  const std::wstring what = InputString(kIdsKindBase + static_cast<uint32_t>(kind));
  const std::wstring expected = InputString(kIdsNounBase + static_cast<uint32_t>(noun));
  // The sentence has three parts but InsertMessageArgs fills two markers, so the tail is built
  // first: "a folder, not a CSV file" then becomes %2 after the file's name.
  const std::wstring tail = InsertMessageArgs(InputString(kIdsInputKindTail), what.c_str(), expected.c_str());
  return InsertMessageArgs(InputString(kIdsInputKindMessage), file.c_str(), tail.c_str());
}

std::wstring InputOpenMessage(const std::wstring& file, const platform::files::InputOpen& open, InputNoun noun) {
  if (open.error == 0) return InputKindMessage(file, open.kind, noun);
  const std::wstring reason = platform::text::FromUtf8(std::strerror(open.error));
  return InsertMessageArgs(InputString(kIdsInputReason), file.c_str(), reason.c_str());
}

CheckedInput OpenCheckedInput(const std::filesystem::path& path, InputNoun noun) {
  const platform::files::InputOpen open = platform::files::OpenInput(path);
  CheckedInput result{open.fd, open.error, open.kind, {}};
  if (open.fd < 0) result.message = InputOpenMessage(TextFromPath(path), open, noun);
  return result;
}

bool ReadCheckedInput(const std::filesystem::path& path, InputNoun noun, std::string& bytes, std::wstring& message,
                      InputKind* found) {
  platform::files::InputOpen result;
  const bool read = platform::files::ReadInput(path, bytes, result);
  if (found != nullptr) *found = result.kind;
  // Written only on failure; after a successful read message still holds what the caller had in
  // it.
  if (!read) message = InputOpenMessage(TextFromPath(path), result, noun);
  return read;
}

std::FILE* OpenCheckedStream(const std::filesystem::path& path, InputNoun noun, std::wstring& message) {
  CheckedInput input = OpenCheckedInput(path, noun);
  if (input.fd < 0) {
    message = input.message;
    return nullptr;
  }
  // On success the stream owns the descriptor, and fclose closes both.
  std::FILE* file = ::fdopen(input.fd, "rb");
  if (file == nullptr) {
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(input.fd);
    // The non-zero error selects the system's reason, so the kind given here is not looked at.
    message = InputOpenMessage(TextFromPath(path), {-1, InputKind::Regular, error}, noun);
  }
  return file;
}

InputNoun DataFileNoun(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  for (char& c : ext) {
    // Folds ASCII letters only, independent of the locale: ".HXD" matches ".hxd" and gives Format.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (ext == ".hxx" || ext == ".hxf") return InputNoun::Project;
  if (ext == ".hxd" || ext == ".hxdx") return InputNoun::Format;
  if (ext == ".hxs" || ext == ".hxm") return InputNoun::Catalogue;
  return InputNoun::Data;
}

}  // namespace dw
