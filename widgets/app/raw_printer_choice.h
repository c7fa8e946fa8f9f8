#pragma once
// The print dialog of a raw job (a plot file the printer takes as it stands): the desktop's own
// print dialog, asked only for the printer, the pages and the copies. Nothing is printed by the
// dialog; the caller writes and sends the job.
//
// The toolkit's print dialog without a printout starts a print operation of its own that has no
// pages, so it can answer neither the choice nor the printer; this one asks the desktop's dialog
// directly.
#include <cstdint>
#include <string>

class wxWindow;
class wxString;

namespace dw {

struct RawPrinterChoice {
  std::wstring printer;   // the queue's name as the print system knows it
  bool selection = false;  // the shown page only (the dialog's Selection or Current Page)
  bool pageRange = false;  // fromPage .. toPage (the first range typed); else every page
  int32_t fromPage = 1, toPage = 1;
  int32_t copies = 1;
  // "Print to File": the file the dialog named (empty when a printer was chosen) and its format
  // as the dialog names it ("pdf", "ps", "svg").
  std::wstring file;
  std::string fileFormat;
};

// Shows the dialog over `parent` for a document of `pageCount` pages, the shown page being
// `shownPage` (1-based), titled `title` (our "Print" when empty). False when it was cancelled or no printer was chosen.
bool ChooseRawPrinter(wxWindow* parent, const wxString& title, int32_t pageCount, int32_t shownPage,
                      RawPrinterChoice& choice);

// The pages the choice takes, first to last (1-based, within 1 .. pageCount): the shown page,
// the range, or every page.
void ChosenPageSpan(const RawPrinterChoice& choice, int32_t shownPage, int32_t pageCount, int32_t& first,
                    int32_t& last);

}  // namespace dw
