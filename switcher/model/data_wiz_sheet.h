#pragma once
// The wizard of the data manager without the toolkit: the sheet that collects a run's choices
// (CDataWizSheet), the eight pages with the values of their controls, and the sequence that
// runs them (CDataWizard). The window layer shows a page's values, writes what the person
// changed back into them and calls Next, Back and Finish; everything a page decides (where to
// go, what to refuse, what to read) is here. Warnings go through dw::IUserInterface.
//
// Page sequences (a page id is its template number):
//   export (mode 0)                132 -> 134 -> 136 -> 138 (Finish)
//   keyed-CSV import (mode 1)      141 -> 134 -> 136 -> 132 (Finish)
//   SIMA import (mode 2)           141 -> 135 -> 143 -> 132 -> 146 (Finish)
//   municipal CSV import (mode 3)  141 -> 135 -> 132 (Finish)
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "keeper/files/atomic_file.h"
#include "keeper/files/project_lock.h"
#include "keeper/store/store_types.h"

class CObjectManager;

namespace dw::switcher {

inline constexpr int32_t kKindCount = 11;
// Kind numbers, 0-based, in the fixed order of the kind table.
enum Kind : int32_t {
  kKindWeb, kKindAreaInq, kKindFixInq, kKindMountInq, kKindAreaOutq, kKindOutq, kKindInters, kKindGlchange,
  kKindLateral, kKindBelttx, kKindSpdxfin
};
// The name of a kind in messages and titles (61222, 61234); kKindCount names the batch file.
std::wstring KindName(int32_t kind);

enum WizMode : int32_t { kModeExport = 0, kModeCsvImport = 1, kModeSimaImport = 2, kModeNagasakiImport = 3 };

enum PageId : int32_t {
  kPageHxfsel = 132,
  kPageObjsel = 134,
  kPageSimasel = 135,
  kPageCsvsel = 136,
  kPageWebsel = 138,
  kPageImportmode = 141,
  kPageSimaoption = 143,
  kPageWebselSingle = 146,
};
// What Next or Back answers when the page stays.
inline constexpr int32_t kStay = -1;

enum class WizButtons { Next, BackNext, BackFinish };

// What the command reads after Finish.
struct CDataWizSheet {
  int32_t mode = kModeExport;
  std::wstring hxfPath;
  // The project file as it was when it was read: a file changed since is not replaced unasked.
  dw::FileStamp hxfStamp;
  // The file it was read from: the project is written to that very file, never through a link
  // or to another file put at its name since.
  dw::OpenedFile hxfOpened;
  std::array<int32_t, kKindCount> kindFlags{};
  // Kinds 2 to 11 (index 0 is kind 2).
  std::array<int32_t, kKindCount - 1> deleteFlags{};
  int32_t webUpdateOnly = 1;
  int32_t csvMode = 0;  // 0 individual files, 1 one batch file
  std::wstring batchFile;
  std::array<std::wstring, kKindCount> kindFiles;
  dw::IdList webIds;
  CObjectManager* store = nullptr;  // the document's
  std::wstring simaFile;
  int32_t simaSearchMode = 0;
  int32_t simaPointName = 1;
  int32_t simaGlMode = 1;
  int32_t nagasakiOffered = 0;
  std::wstring nagasakiFile;
};

// A file dialog a browse button opens.
struct BrowseSpec {
  bool save = false;  // a save dialog with an overwrite prompt; else an open dialog of an existing file
  std::wstring title;
  std::wstring filter;  // "name|patterns|...||"
  std::wstring defaultExtension;
};

// The values of each page's controls. They are set once, when the wizard is built, and kept
// between visits unless a page's activation says otherwise.
struct ImportmodePage {
  std::vector<std::wstring> entries;
  int32_t selection = -1;
};
struct ObjselPage {
  std::array<bool, kKindCount> kinds{};
  std::array<bool, kKindCount - 1> deletes{};
  bool webUpdateOnly = true;
  bool deletionShown = true;  // false for the export
};
struct CsvselPage {
  int32_t csvMode = 0;
  std::wstring batchFile;
  std::array<std::wstring, kKindCount> files;
  // Rows enabled: the eleven kinds, then the batch row.
  std::array<bool, kKindCount + 1> rowEnabled{};
};
struct FilePage {
  std::wstring file;
};
struct SimaoptionPage {
  int32_t searchMode = 0;
  int32_t glMode = 1;
  bool pointName = true;
};
struct WebListPage {
  std::vector<std::wstring> names;  // sorted, as the list box shows them
  std::vector<int32_t> selected;    // indices into names
};

class CDataWizard {
 public:
  // The import wizard opens on page 141, the export wizard on page 132.
  CDataWizard(CDataWizSheet& sheet, bool import);

  // The pages the wizard carries, in their order.
  const std::vector<int32_t>& Pages() const { return m_pages; }
  int32_t Current() const { return m_current; }
  WizButtons Buttons() const { return m_buttons; }
  const std::wstring& Prompt() const { return m_prompt; }
  bool Finished() const { return m_finished; }

  // Runs the activation of the current page (the first one at construction).
  void Activate();
  // The page's Next: the page it goes to (now current and activated) or kStay.
  int32_t Next();
  // The page's Back: the page it goes to or kStay.
  int32_t Back();
  // The page's Finish: true when the wizard ended with Finish.
  bool Finish();

  // The file dialog of a browse button: rows 0 to 10 of page 136 are the kinds, row 11 the
  // batch file; the other pages have one browse button (row 0).
  BrowseSpec Browse(int32_t page, int32_t row) const;
  // Page 136's radio buttons: the CSV mode and the rows it enables.
  void SetCsvMode(int32_t csvMode);

  CDataWizSheet& Sheet() { return m_sheet; }
  ImportmodePage importmode;
  ObjselPage objsel;
  CsvselPage csvsel;
  FilePage hxfsel;
  FilePage simasel;
  SimaoptionPage simaoption;
  WebListPage websel;
  WebListPage webselSingle;

 private:
  void Go(int32_t page);
  void Warn(const std::wstring& text) const;
  // Reads the project into the sheet's store; false (after the store's message) on failure.
  bool ReadProject();
  void FillWebNames(WebListPage& page) const;
  int32_t NextOfCsvsel();
  int32_t NextOfHxfsel();
  bool FinishOfHxfsel();
  bool FinishOfWebsel();
  bool FinishOfWebselSingle();

  CDataWizSheet& m_sheet;
  std::vector<int32_t> m_pages;
  int32_t m_current;
  WizButtons m_buttons = WizButtons::Next;
  std::wstring m_prompt;
  bool m_finished = false;
};

}  // namespace dw::switcher
