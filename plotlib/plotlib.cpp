/*
 * Passes printer and serial port requests on to the spool layer, which does the lookups and the
 * transfers, and keeps no state of its own. Added here are the wait cursor around a print, the
 * range check on port numbers and the read, edit and apply sequence of the port configuration.
 */
#include "plotlib/plotlib.h"

#include "base/app/plot_hooks.h"
#include "platform/spool/spool.h"
#include "platform/text/codepage.h"

namespace spool = dw::platform::spool;

bool zun_printer_exist(const std::wstring& printer) { return spool::PrinterExists(printer); }

bool zun_get_printer_names(std::vector<std::wstring>& names) { return spool::AppendPrinterNames(names); }

bool zun_get_default_printer(std::wstring& printer) { return spool::DefaultPrinterName(printer); }

bool zun_get_parallelport_name(const std::wstring& printer, std::wstring& port) {
  return spool::PrinterDeviceUri(printer, port);
}

bool zun_print_file(const std::wstring& printer, const std::wstring& port, const std::wstring& file) {
  (void)port;  // a device URI is never a path to write to
  dw::CPlotWaitCursor cursor;
  return spool::PrintRawFile(printer, file);
}

void zun_enum_serialport(std::vector<uint32_t>& ports) {
  for (uint32_t n = 1; n <= spool::kMaxSerialPort; ++n)
    if (spool::SerialPortExists(n)) ports.push_back(n);
}

bool zun_validate_serialport(uint32_t port) {
  // The range is tested first, so 0 or a number past the maximum is refused without a probe.
  return port >= 1 && port <= spool::kMaxSerialPort && spool::SerialPortExists(port);
}

bool zun_config_serialport(uint32_t port, void* parentWindow) {
  spool::SerialSettings settings;
  if (!spool::ReadSerialSettings(port, settings)) return false;
  // The hook edits only this local copy, so a cancelled dialog leaves the port as it was.
  if (!dw::GetPlotHooks().ConfigureSerialPort(port, dw::platform::text::FromUtf8(spool::SerialDevicePath(port)),
                                              parentWindow, settings))
    return false;
  return spool::ApplySerialSettings(port, settings);
}

bool zun_write_commport(uint32_t port, const std::wstring& file) {
  return spool::WriteSerialFile(port, file, spool::SerialDrainBound());
}
