#pragma once
// The plot manager's work without its window: the list of plot files (full paths in the order
// they were added; a path may stand twice), removing the selected entries, the output printer
// (the system's default, "No plotter." without one), and Plot out, which sends every file in
// list order as one raw job of its own through the plot spooling library.
//
// A file leaves the list only when its job was sent. A printer whose port cannot be found
// sends nothing and is named in the result's message; every unsent file stays in the list, in
// its order, so nothing the person chose is lost.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::plotdesk {

// The raw spooler: the printer's port, then one raw job per file.
class IPlotDeskSpooler {
 public:
  virtual ~IPlotDeskSpooler() = default;
  virtual bool FindPort(const std::wstring& printer, std::wstring& port) = 0;
  virtual bool SendFile(const std::wstring& printer, const std::wstring& port, const std::wstring& file) = 0;
};

// The plot library's spooler (CUPS raw jobs).
class CPlotlibDeskSpooler : public IPlotDeskSpooler {
 public:
  bool FindPort(const std::wstring& printer, std::wstring& port) override;
  bool SendFile(const std::wstring& printer, const std::wstring& port, const std::wstring& file) override;
};

struct PlotDeskResult {
  int32_t sent = 0;
  int32_t failed = 0;    // files not sent: missing ones and those the queue refused
  int32_t missing = 0;   // of those, files that could not be found or read
  bool portMissing = false;
  std::wstring summary;  // how many of the files went, to which printer (empty when none was tried)
  std::wstring message;  // empty when every file was sent (or the list was empty): the summary,
                         // then each unsent file with why, then that they stay in the list
};

class CPlotDesk {
 public:
  // The output printer starts as "No plotter." (string 256).
  CPlotDesk();

  const std::vector<std::wstring>& Files() const { return m_files; }
  // Appends the paths at the end, in the order given.
  void AddFiles(const std::vector<std::wstring>& paths);
  // Removes the entries at the (0-based) positions; the others keep their order.
  void RemoveSelected(const std::vector<int32_t>& positions);

  const std::wstring& Printer() const { return m_printer; }
  bool HasPrinter() const { return m_hasPrinter; }
  // A chosen or default printer; an empty name leaves the printer as it was.
  void SetPrinter(const std::wstring& name);

  PlotDeskResult PlotOut(IPlotDeskSpooler& spooler);

 private:
  std::vector<std::wstring> m_files;
  std::wstring m_printer;
  bool m_hasPrinter = false;
};

// The system's default printer (the CUPS default destination); empty without one.
std::wstring DefaultPrinterName();
// Every printer the system offers, the default first when there is one.
std::vector<std::wstring> PrinterNames();

}  // namespace dw::plotdesk
