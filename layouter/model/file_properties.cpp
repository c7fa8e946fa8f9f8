// What the properties pane shows for a format file or the format folder, without a window.
#include "layouter/model/file_properties.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>
#include <cwchar>
#include <filesystem>
#include <limits>
#include <system_error>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "entities/format/hx_draw_formdat.h"
#include "keeper/files/atomic_file.h"
#include "layouter/model/folder_pane_strings.h"
#include "layouter/model/format_setup_forms.h"
#include "layouter/model/layouter_strings.h"

namespace dw::layouter {

namespace fs = std::filesystem;

namespace {

// Turns a path into a tree of label and value rows for display. The target is settled first, the
// given file or else the format folder, and its times and size are read; if that fails the result
// is empty. A folder yields one group, while a file gets a second one with settings taken from the
// format loaded from it. The small helpers build nodes, and the text functions turn times and
// scales into strings that stay well defined for unusual values.
PropertyNode FilePropertyRow(uint32_t label, const std::wstring& value) {
  PropertyNode node;
  node.label = LoadLayouterString(label);
  node.value = value;
  return node;
}

// Takes finished text rather than a string id, because one caption has the file name inserted
// first.
PropertyNode FilePropertyGroup(const std::wstring& caption) {
  PropertyNode node;
  node.label = caption;
  node.group = true;
  return node;
}

struct PropertyTimes {
  std::time_t created = 0, modified = 0, accessed = 0;
  bool hasCreated = false;
  int64_t size = 0;
};

// The file's times and size; false when it does not exist.
bool ReadPropertyTimes(const fs::path& file, bool folder, PropertyTimes& times) {
  struct statx st {};
  // Flags of 0 follow a symbolic link, so the values are those of the file it points to. Any
  // failure of the call, such as a denied path, gives false as well.
  if (::statx(AT_FDCWD, file.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &st) != 0) return false;
  times.modified = static_cast<std::time_t>(st.stx_mtime.tv_sec);
  times.accessed = static_cast<std::time_t>(st.stx_atime.tv_sec);
  // Not every file system records when a file was made: the date then stays empty.
  times.hasCreated = (st.stx_mask & STATX_BTIME) != 0;
  times.created = static_cast<std::time_t>(st.stx_btime.tv_sec);
  // A folder's own size is that of its directory entries, not of what it holds: none is shown.
  times.size = folder ? 0 : static_cast<int64_t>(st.stx_size);
  return true;
}

}  // namespace

std::wstring PropertyTimeText(std::time_t time, bool valid) {
  if (!valid) return std::wstring();
  std::tm local{};
  if (!localtime_r(&time, &local)) return std::wstring();
  wchar_t text[129];
  // A result of 0 means the text did not fit and the buffer's content is unspecified, so it must
  // not be returned.
  if (std::wcsftime(text, 129, L"%x %X", &local) == 0) return std::wstring();
  return text;
}

std::wstring ScaleText(double scale) {
  // The integer part, as the value is stored for a whole-number scale.
  double whole = std::isfinite(scale) ? std::trunc(scale) : 0.0;
  // Limits the value before the cast, since converting a double outside the int32_t range is
  // undefined. A scale of 500.9 gives "1 / 500", 3e9 gives "1 / 2147483647", and infinity or NaN
  // gives "1 / 0".
  whole = std::fmax(whole, static_cast<double>(std::numeric_limits<int32_t>::min()));
  whole = std::fmin(whole, static_cast<double>(std::numeric_limits<int32_t>::max()));
  return FormatW(L"1 / %d", static_cast<int32_t>(whole));
}

std::vector<PropertyNode> BuildFileProperties(const std::optional<std::wstring>& path, const std::wstring& formatFolder) {
  std::vector<PropertyNode> groups;
  std::error_code ec;
  // A path that does not exist counts as a file here, because the directory test returns false for
  // it. Reading its times then fails and the pane stays empty instead of falling back to the
  // folder.
  const bool isFile = path && !path->empty() && !fs::is_directory(PathFromText(*path), ec);
  const fs::path target = PathFromText(isFile ? *path : formatFolder);
  PropertyTimes times;
  if (target.empty() || !ReadPropertyTimes(target, !isFile, times)) return groups;

  const std::wstring name = isFile ? TextFromPath(target.filename()) : LoadLayouterString(IDS_PROPERTY_FOLDER);
  PropertyNode file = FilePropertyGroup(FormatLayouterString(IDS_PROPERTY_GROUP_OF, name));
  if (isFile) file.children.push_back(FilePropertyRow(IDS_PROPERTY_FULL_PATH, *path));
  file.children.push_back(FilePropertyRow(IDS_PROPERTY_CREATED, PropertyTimeText(times.created, times.hasCreated)));
  file.children.push_back(FilePropertyRow(IDS_PROPERTY_MODIFIED, PropertyTimeText(times.modified, true)));
  file.children.push_back(FilePropertyRow(IDS_PROPERTY_ACCESSED, PropertyTimeText(times.accessed, true)));
  // For a folder this row reads "0 BYTE", as its size was set to zero above.
  file.children.push_back(FilePropertyRow(IDS_PROPERTY_SIZE, FormatW(L"%lld BYTE", static_cast<long long>(times.size))));
  if (IsWriteProtected(target)) file.children.push_back(FilePropertyRow(IDS_PROPERTY_ATTRIBUTES, LoadLayouterString(IDS_READ_ONLY)));
  groups.push_back(std::move(file));
  if (!isFile) return groups;

  // A file that does not load shows the values a fresh format holds.
  CHxDrawFormdat format;
  format.Load(*path);
  PropertyNode settings = FilePropertyGroup(LoadLayouterString(IDS_PROPERTY_FORMAT_GROUP));
  settings.children.push_back(FilePropertyRow(IDS_PROPERTY_NAME, format.GetDformname()));
  const std::vector<CPaperSize>& papers = CPaperSize::Table();
  const int32_t type = format.GetDfdpapertype();
  // An unknown paper type falls back to the first table entry, so -1 or a number past the end
  // can't index outside the table. The width and height below come from the format itself and do
  // not follow this fallback.
  const int32_t shown = type >= 0 && type < static_cast<int32_t>(papers.size()) ? type : 0;
  PropertyNode paper = FilePropertyRow(IDS_PROPERTY_PAPER, papers[static_cast<size_t>(shown)].name);
  for (const CPaperSize& sheet : papers) paper.choices.push_back(sheet.name);
  // Valid as an index into the choices because they were added in table order.
  paper.choice = shown;
  settings.children.push_back(std::move(paper));
  PropertyNode size = FilePropertyGroup(LoadLayouterString(IDS_PROPERTY_PAPER_SIZE));
  // %g drops trailing zeros and keeps six significant digits: 420.0 shows as 420 and 841.5 as
  // 841.5.
  size.children.push_back(FilePropertyRow(IDS_PROPERTY_WIDTH, FormatW(L"%g", format.GetDfdpaperwidth())));
  size.children.push_back(FilePropertyRow(IDS_PROPERTY_HEIGHT, FormatW(L"%g", format.GetDfdpaperhight())));
  settings.children.push_back(std::move(size));
  settings.children.push_back(FilePropertyRow(IDS_PROPERTY_HSCALE, ScaleText(format.GetDfdxacale())));
  settings.children.push_back(FilePropertyRow(IDS_PROPERTY_VSCALE, ScaleText(format.GetDfdyscale())));
  groups.push_back(std::move(settings));
  return groups;
}

}  // namespace dw::layouter
