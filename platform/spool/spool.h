#pragma once
// Raw output of plot files: to printers through CUPS and to serial ports through termios.
//  - A printer is a CUPS destination, found by name (cupsGetNamedDest) or, for a printer
//    registered with AddDirectPrinter, by its IPP URI (cupsGetDestWithURI) with no scheduler
//    in between; every lookup goes through one resolver. A printer's "port" is its device URI,
//    reported to the caller and never opened.
//  - A serial port is named by its number n (1 to 256, the old "COM n") and mapped to a device
//    file through a table: by default /dev/ttyS<n-1>; the settings file named by the variable
//    DW_SERIAL_PORTS, else $XDG_CONFIG_HOME/drainwright/serialports.ini, may give other files
//    ("[Ports]" section, "COM3=/dev/ttyUSB0"). No caller text reaches the file system.
// Functions report failure as false and never throw.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace dw::platform::spool {

// ---- printers ----
// Makes the printer of that name resolve to the IPP URI (tests, printers outside the scheduler).
void AddDirectPrinter(const std::wstring& name, const std::string& uri);
void ClearDirectPrinters();
// True when the destination can be resolved.
bool PrinterExists(const std::wstring& name);
// Appends the names of the scheduler's destinations and of the direct printers; false when the
// scheduler cannot be asked (the direct printers are still appended).
bool AppendPrinterNames(std::vector<std::wstring>& names);
// The scheduler's default destination (the person's own default included); false when there is
// none or the scheduler cannot be asked, the name then unchanged.
bool DefaultPrinterName(std::wstring& name);
// The destination's device URI (or its printer URI when it reports none); false for an
// unknown printer, the text then unchanged.
bool PrinterDeviceUri(const std::wstring& name, std::wstring& uri);
// Sends the file to the printer as one raw job in 4096-byte blocks. False when the printer is
// unknown (no job is created), the file cannot be read, or any step of the job fails; an empty
// file gives an empty job and true.
bool PrintRawFile(const std::wstring& name, const std::wstring& path);

// ---- serial ports ----
inline constexpr uint32_t kMaxSerialPort = 256;
// The device file of port n by the table; empty for n outside 1..256.
std::string SerialDevicePath(uint32_t n);
// True when port n's device file is a terminal device with a line behind it; the device is not
// opened, so its modem lines stay as they are.
bool SerialPortExists(uint32_t n);

// The line settings a configuration dialog shows and changes.
struct SerialSettings {
  uint32_t baud = 9600;
  uint32_t dataBits = 8;   // 5 to 8
  char parity = 'N';       // 'N', 'E', 'O'
  uint32_t stopBits = 1;   // 1 or 2
  bool hardwareFlow = false;
};
// The port's present settings; false when it cannot be opened or read.
bool ReadSerialSettings(uint32_t n, SerialSettings& settings);
// Applies the settings to the port (not stored anywhere); false when any step fails.
bool ApplySerialSettings(uint32_t n, const SerialSettings& settings);

// Writes the file's bytes to port n in 512-byte blocks, waiting (asleep) while the port's output
// queue has no room for the next block; true only when every byte was handed to the port. A
// port that takes nothing for longer than `bound` gives false.
bool WriteSerialFile(uint32_t n, const std::wstring& path, std::chrono::milliseconds bound);
// The bound the library's callers use unless a test sets another (10 s by default).
std::chrono::milliseconds SerialDrainBound();
void SetSerialDrainBound(std::chrono::milliseconds bound);

}  // namespace dw::platform::spool
