#pragma once
// One catalogue list of the new-project dialog without a window: the file list it hands to the
// caller (the truth) and the rows it shows of it. In file mode a row per file (its name and its
// folder); in contents mode a row per catalogue entry of each file, read through a reader, so
// that the engineer sees which pipe classes or manholes the chosen files bring.
//
// "The same file" is the same file on disk (std::filesystem::equivalent), never a case-blind
// comparison of paths: two paths differing in case are two files here.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dw::dialogs {

enum class CatalogueKind { Sections, Manholes };
enum class CatalogueMode { Files = 0, Contents = 1 };

struct CatalogueRow {
  std::wstring path;  // the file it comes from
  std::wstring text[2];
};

// The entries of one catalogue file as (column 0, column 1) texts; false when it cannot be read.
using CatalogueReader =
    std::function<bool(CatalogueKind kind, const std::wstring& path, std::vector<std::pair<std::wstring, std::wstring>>& rows)>;
// The reader over the suite's catalogue readers: a section gives "keyword(shape name)" and its
// name, a manhole its code and its name.
CatalogueReader StoreCatalogueReader();

// Asks whether the entries of the files (full paths) may be removed: true for OK; sets
// dontAskAgain from the question's check box whatever the answer.
using RemovalQuestion = std::function<bool(const std::vector<std::wstring>& paths, bool& dontAskAgain)>;

// The question's text: the warning, a line with the file name of each path, "Is it OK?".
std::wstring RemovalQuestionText(const std::vector<std::wstring>& paths);

class CCatalogueFileList {
 public:
  CCatalogueFileList(CatalogueKind kind, CatalogueReader reader) : m_kind(kind), m_reader(std::move(reader)) {}

  CatalogueKind Kind() const { return m_kind; }
  CatalogueMode Mode() const { return m_mode; }
  const std::vector<std::wstring>& Files() const { return m_files; }
  const std::vector<CatalogueRow>& Rows() const { return m_rows; }
  // The two column headings of the kind and mode (string ids).
  uint32_t HeadingId(int column) const;
  // The kind's name and extension (string ids) for the file dialog.
  uint32_t KindNameId() const;
  uint32_t ExtensionId() const;

  // The initial list: every path stays in the file list; only existing files show rows.
  void Fill(const std::vector<std::wstring>& files, CatalogueMode mode);
  // "Add...": each chosen file that exists and is not yet listed (same file on disk) shows its
  // rows at the end and, when it showed at least one, joins the file list. The number taken.
  int32_t AddFiles(const std::vector<std::wstring>& chosen);
  // "Delete" of the selected rows: every row of their files goes, and the files leave the file
  // list. In contents mode the question is asked while `askBeforeRemoval` is set (it becomes the
  // negation of the question's check box, whatever the answer); false when nothing was removed.
  bool DeleteRows(const std::vector<int32_t>& selectedRows, bool& askBeforeRemoval, const RemovalQuestion& ask);
  // The mode check box: the rows are made again from every listed path, without testing that
  // the file exists (a missing file shows its row in file mode and none in contents mode).
  void SetMode(CatalogueMode mode);
  // A click on a heading as the header reports it: the column (-1 none) and the direction. The
  // rows are sorted by the column's text (exact, by character code) and stay sorted as files
  // are added.
  void SortBy(int32_t column, bool descending);
  int32_t SortColumn() const { return m_sortColumn; }

 private:
  // The rows of one file in the current mode, inserted at `position`; how many.
  int32_t AddFileRows(std::size_t position, const std::wstring& path, CatalogueMode mode);
  void Resort();

  CatalogueKind m_kind;
  CatalogueReader m_reader;
  CatalogueMode m_mode = CatalogueMode::Files;
  std::vector<std::wstring> m_files;
  std::vector<CatalogueRow> m_rows;
  int32_t m_sortColumn = -1;
  bool m_sortDescending = false;
};

// Whether two paths name the same existing file; paths of files that do not exist compare as
// texts (exactly).
bool IsSameCatalogueFile(const std::wstring& a, const std::wstring& b);

}  // namespace dw::dialogs
