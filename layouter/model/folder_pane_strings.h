#pragma once
// The texts of the format-folder pane, the properties pane and the Open / Save As dialogs. The
// ids below 14850 are the ones the program has always used (the status prompts are keyed by
// their command ids); 14850-14999 are our own. They are a table of their own in the format
// editor's module.
#include <cstdint>
#include <span>

#include "base/app/module.h"

namespace dw::layouter {

enum : uint32_t {
  IDS_SELECT_FORMAT_FOLDER = 2122,
  IDS_PROPERTY_FOLDER = 2123,
  IDS_PROPERTY_GROUP_OF = 2124,
  IDS_PROPERTY_FULL_PATH = 2125,
  IDS_PROPERTY_CREATED = 2138,
  IDS_PROPERTY_MODIFIED = 2139,
  IDS_PROPERTY_ACCESSED = 2140,
  IDS_PROPERTY_SIZE = 2141,
  IDS_PROPERTY_ATTRIBUTES = 2142,
  IDS_PROPERTY_FORMAT_GROUP = 2143,
  IDS_PROPERTY_NAME = 2144,  // "Name", the table of the band options holds it
  IDS_PROPERTY_PAPER = 2145,
  IDS_PROPERTY_PAPER_SIZE = 2146,
  IDS_PROPERTY_HSCALE = 2147,
  IDS_PROPERTY_VSCALE = 2148,
  IDS_PROPERTY_WIDTH = 2149,
  IDS_PROPERTY_HEIGHT = 2150,
  IDS_SAVE_AS_FILTER = 2436,
  IDS_OPEN_FILTER = 2437,
  IDS_FORMAT_FOLDER_MISSING = 4037,
  IDS_NO_FORMAT_FILES = 4050,
  // Our own: the Save As title, the pane menu's texts and the property grid's column captions.
  IDS_SAVE_AS_TITLE = 14850,
  IDS_FILEVIEW_MENU_OPEN = 14851,
  IDS_FILEVIEW_MENU_BROWSE = 14852,
  IDS_FILEVIEW_MENU_LOCATION = 14853,
  IDS_FILEVIEW_MENU_SETTING = 14854,
  IDS_FILEVIEW_MENU_PROPERTIES = 14855,
  IDS_PROPERTY_COLUMN = 14856,
  IDS_PROPERTY_VALUE = 14857,
  IDS_OPEN_LOCATION_FAILED = 14858,
};

// The format-file pane's commands (menu 109 and toolbar 606) and the properties toolbar's (116).
enum : int32_t {
  ID_PROPERTIES_TOOL_FIRST = 32792,  // 32792-32795: no handler, always disabled
  ID_PROPERTIES_TOOL_LAST = 32795,
  ID_FILEVIEW_PROPERTIES = 32776,
  ID_FILEVIEW_OPEN = 32841,
  ID_FILEVIEW_SETTING = 32842,
  ID_FILEVIEW_LOCATION = 32843,
  ID_FILEVIEW_BROWSE = 32846,
  IDC_FILEVIEW_TREE = 10192,
};

std::span<const StringResource> FolderPaneStringTable();

}  // namespace dw::layouter
