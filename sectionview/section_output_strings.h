#pragma once
// The texts of the section view's outputs (export, plot, print, plot settings and layers), both
// languages, in a module of their own beside the view's.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::outputs {

enum : uint32_t {
  IDS_SO_CONFIRMATION = 2641,        // "Confirmation"
  IDS_SO_PLOT_PREFIX = 2459,         // "plt"
  IDS_SO_FILE_MISSING = 4013,        // %1 the file
  IDS_SO_FILE_READ_ONLY = 4014,      // %1 the file
  IDS_SO_LAYERS_CHANGED = 4058,
  IDS_SO_PLOT_NO_PORT = 12000,       // %1 the printer
  IDS_SO_PLOT_NO_FOLDER = 12001,
  IDS_SO_PLOT_SETTINGS_TITLE = 12002,
  IDS_SO_PLOT_MAKER = 12003,
  IDS_SO_PLOT_MODEL = 12004,
  IDS_SO_PLOT_SEND_FAILED = 12005,   // %1 the printer
  IDS_SO_NAME_NOT_CP932 = 12006,     // %1 the file name
  IDS_SO_PLOT_NO_PRINTER = 12007,
  IDS_SO_PLOT_FILE_FORMAT = 12008,   // %1 the file
  IDS_SO_PLOTTED_TO_FILE = 12009,    // %1 the file, %2 the number of pages
  IDS_SO_PLOT_FILE_FAILED = 12012,   // %1 the file
  IDS_SO_FILE_WRITTEN = 12013,       // %1 the kind (DXF, HPGL...), %2 the file
  IDS_SO_FILES_WRITTEN = 12014,      // %1 the kind, %2 the count, %3 the folder, %4 and %5 the first and last names
  IDS_SO_FILE_WRITE_FAILED = 12015,  // %1 the kind, %2 the file, %3 the count written
  IDS_SO_PAGE_BUILD_FAILED = 12016,  // %1 the kind, %2 the page, %3 the count written
  IDS_SO_NO_FILE_WRITTEN = 12017,    // %1 the kind
  IDS_SO_PLOTTED_TO_PRINTER = 12018, // %1 the printer, %2 the pages, %3 the jobs sent
  // The layer settings dialog (3389).
  IDS_SO_LAYER_ORDER = 2070,
  IDS_SO_LAYER_ITEM = 3390,
  IDS_SO_LAYER_LINETYPE = 3395,
  IDS_SO_LAYER_COLOR = 3396,
  IDS_SO_LAYER_LAYERS = 3397,
  IDS_SO_LAYER_LINETYPES = 3405,     // the line types, one per line
  IDS_SO_LAYER_UNDEFINED = 3410,
  IDS_SO_LAYER_LAYER_COLOR = 3411,
  IDS_SO_LAYER_TITLE = 12010,
  IDS_SO_LAYER_BYLAYER = 12011,
};

ModuleHandle GetSectionOutputModuleHandle();
std::wstring LoadSectionOutputString(uint32_t id);
// The text with %1 replaced by the argument.
std::wstring SectionOutputMessage(uint32_t id, const std::wstring& argument);

}  // namespace dw::outputs
