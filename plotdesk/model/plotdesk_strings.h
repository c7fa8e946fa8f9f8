#pragma once
// The plot manager's texts in both languages, by the ids its menus, status texts and messages
// have always used; labels and messages of our own use 13370 onwards.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::plotdesk {

enum : uint32_t {
  IDS_NO_PLOTTER = 256,
  IDS_PLT_FILTER = 257,
  IDS_CMD_SELECT_FILE = 32768,
  IDS_CMD_PLOT_OUT = 32772,
  IDS_CMD_DESELECT_FILE = 32773,
  IDS_CMD_EXIT = 32774,
  IDS_CMD_OUTPUT_SETTINGS = 57606,
  IDS_CMD_ABOUT = 57664,
  IDS_APP_TITLE = 13370,
  IDS_ABOUT_TITLE,
  IDS_ABOUT_VERSION,
  IDS_ABOUT_COPYRIGHT,
  IDS_MENU_FILE,
  IDS_MENU_HELP,
  IDS_LABEL_SELECT_FILE,
  IDS_LABEL_DESELECT_FILE,
  IDS_LABEL_OUTPUT_SETTINGS,
  IDS_LABEL_PLOT_OUT,
  IDS_LABEL_EXIT,
  IDS_LABEL_ABOUT,
  IDS_LABEL_OUTPUT,
  IDS_LABEL_FILES,
  IDS_PRINTER_CHOICE_TITLE,
  IDS_PRINTER_CHOICE_PROMPT,
  IDS_NO_PRINTERS,
  IDS_PORT_MISSING,
  IDS_SEND_FAILED,
  IDS_HELP_NOT_FOUND,
  IDS_HELP_NOT_OPENED,
  IDS_HELP_NO_VIEWER,
  IDS_HELP_VIEWER_FAILED,
  IDS_NO_PLOTTER_CHOSEN,
  IDS_SENT_COUNT,          // %1 the files sent, %2 the files tried, %3 the printer
  IDS_FILE_NOT_FOUND,      // %1 the file
  IDS_QUEUE_REFUSED,       // %1 the file
};

ModuleHandle GetPlotDeskModuleHandle();
std::wstring LoadPlotDeskString(uint32_t id);
// The text with every "%1" replaced by the value.
std::wstring FormatPlotDeskString(uint32_t id, const std::wstring& value);

}  // namespace dw::plotdesk
