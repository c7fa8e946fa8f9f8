#pragma once
// The texts of the longitudinal-section view (status panes, titles, context menu, format and
// layout boxes), both languages, in a string table of their own.
#include <cstdint>

#include "base/app/module.h"

namespace dw::outputs {

enum : uint32_t {
  IDS_PV_PAGE = 10100,                // "Page" after "2/3"
  IDS_PV_UNSET = 10101,
  IDS_PV_CURRENT_LAYOUT = 10102,      // the layout pane's tooltip
  IDS_PV_FORMAT_NOT_IN_FOLDER = 10103,  // %1 the file
  IDS_PV_TITLE_CONFIRMATION = 10104,
  IDS_PV_TITLE_NORMAL = 10105,
  IDS_PV_DEFAULT_LAYOUT = 10106,
  IDS_PV_CONFIRMATION_LAYOUT = 10107,
  IDS_PV_CONFIRMATION_FORMAT = 10108,
  IDS_PV_CLASSIC_NO_FORMAT = 10109,
  // The context menu.
  IDS_PV_MENU_PAN = 10110,
  IDS_PV_MENU_ZOOM = 10111,
  IDS_PV_MENU_EXPORT = 10112,
  IDS_PV_MENU_DXF = 10113,
  IDS_PV_MENU_HPGL = 10114,
  IDS_PV_MENU_SFC = 10115,
  IDS_PV_MENU_P21 = 10116,
  IDS_PV_MENU_PRINT = 10117,
  IDS_PV_MENU_PRINT_PREVIEW = 10118,
  IDS_PV_MENU_PRINT_SETUP = 10119,
  IDS_PV_MENU_VIEW = 10120,
  IDS_PV_MENU_PREV = 10121,
  IDS_PV_MENU_NEXT = 10122,
  IDS_PV_MENU_AXIS = 10123,
  IDS_PV_MENU_FRAME = 10124,
  // The boxes' captions.
  IDS_PV_BOX_PAGE = 10125,
  IDS_PV_BOX_FORMAT = 10126,
  IDS_PV_BOX_LAYOUT = 10127,
  // The page dialog (823).
  IDS_PV_PAGE_DIALOG_TITLE = 10130,
  IDS_PV_PAGE_DIALOG_LABEL = 10131,
  IDS_PV_PAGE_RANGE = 10132,  // %1 the lowest, %2 the highest
  // Print to File.
  IDS_PV_PRINTED_TO_FILE = 10133,  // %1 the file
  IDS_PV_PRINT_FILE_FAILED = 10134,  // %1 the file
  // A view whose design has gone.
  IDS_PV_ROUTE_GONE = 10135,
  IDS_PV_PAGE_GONE = 10136,
  // HPGL asked of the confirmation view.
  IDS_PV_HPGL_NOT_IN_CONFIRMATION = 10140,
  // The progress window of a print of many pages.
  IDS_PV_PRINTING_PAGE = 10141,  // %1 the page's place in the job, %2 the job's pages
  IDS_PV_PRINT_CANCELLED = 10142,  // %1 the pages begun, %2 the job's pages
  // The progress window of a file output of many pages, and its Cancel.
  IDS_PV_WRITING_PAGE = 10143,  // %1 the page's place in the output, %2 the output's pages
  IDS_PV_EXPORT_CANCELLED = 10144,  // %1 the page not written, %2 the files written before it
};

ModuleHandle GetOutputsModuleHandle();

}  // namespace dw::outputs
