#pragma once
// Printing through our drawing device: the device over whatever DC a toolkit printout is given
// (a printer's hands out its Cairo context, a preview's or a file's is a graphics DC), and a
// printout run onto the pages of a PDF file as the toolkit's printer would run it. Every window
// that prints (the section views, the viewer, the route tree) draws its pages through these.
#include <cstdint>
#include <memory>
#include <string>

class wxPrintData;
class wxPrintout;

namespace dw::platform::device {
class CCairoDC;
}

namespace dw {

// Our drawing device over the printout's DC for one page, at the printer's resolution (a
// preview's page is the printer's shrunk to the screen, so its resolution is the printer's
// times the ratio of the two widths). Device() is null when the DC offers no Cairo context.
// The context's state is restored when the device goes.
class CPrintoutDevice {
 public:
  explicit CPrintoutDevice(wxPrintout& printout);
  ~CPrintoutDevice();
  CPrintoutDevice(const CPrintoutDevice&) = delete;
  CPrintoutDevice& operator=(const CPrintoutDevice&) = delete;
  platform::device::CCairoDC* Device() const { return m_device.get(); }

 private:
  void* m_cr = nullptr;
  bool m_saved = false;
  std::unique_ptr<platform::device::CCairoDC> m_device;
};

// Runs a printout as the toolkit's printer does, onto the pages of a PDF file of that paper size
// at the resolution; false when the file could not be made or a page failed.
bool RunPrintoutToPdf(wxPrintout& printout, const std::string& path, double widthMm, double heightMm, int dpi);

// The paper of a drawing format in the print data: `width` by `height` in 0.1 mm as the sheet is
// drawn. A paper the toolkit knows (A3, A1, B4 ...) goes by its name, any other by its size in
// whole millimetres; the orientation is landscape when the sheet is wider than high. False, with
// the data unchanged, for a sheet without a size.
bool SetFormatPaper(wxPrintData& data, int32_t width, int32_t height);

}  // namespace dw
