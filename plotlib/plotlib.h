#pragma once
// dwplotlib: sends finished plot files unchanged to printers and serial ports, and lists them.
// The main program, the viewer and the plot manager call zun_get_parallelport_name for the
// chosen printer and then zun_print_file once per copy, and show a failure to the person.
//
// A printer is a CUPS destination and its "port" is the destination's device URI: reported,
// never opened (the job goes to the destination found by name). Serial ports are numbered 1 to
// 256 and mapped to device files by the table of platform/spool; a number outside the range
// names no port. Every function answers false on failure and never throws.
#include <cstdint>
#include <string>
#include <vector>

// True when the printer can be found.
bool zun_printer_exist(const std::wstring& printer);
// Appends the names of the printers (the list is not emptied first); false when the printer
// listing could not be asked for.
bool zun_get_printer_names(std::vector<std::wstring>& names);
// Sets printer to the system's default printer; false (printer unchanged) when there is none.
bool zun_get_default_printer(std::wstring& printer);
// Sets port to the printer's device URI; false (port unchanged) for an unknown printer.
bool zun_get_parallelport_name(const std::wstring& printer, std::wstring& port);
// Sends the file to the printer as one raw job; the port text is only reported by the lookup
// above and is not used here. True only when every step succeeded.
bool zun_print_file(const std::wstring& printer, const std::wstring& port, const std::wstring& file);
// Appends the numbers (1 to 256) of the serial ports that exist.
void zun_enum_serialport(std::vector<uint32_t>& ports);
// True when the serial port of that number exists.
bool zun_validate_serialport(uint32_t port);
// Shows the port's configuration dialog (a dwbase hook) and applies the chosen settings; false
// when the port cannot be opened, the dialog is cancelled or the settings cannot be applied.
bool zun_config_serialport(uint32_t port, void* parentWindow);
// Writes the file's bytes to the serial port; true only when the whole file was handed to it
// (a port that takes nothing for the drain bound of platform/spool gives false).
bool zun_write_commport(uint32_t port, const std::wstring& file);
