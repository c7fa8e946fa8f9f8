#pragma once
// The texts of the main frame, its panes, its project tree and its change messages (both
// languages), in a string table of their own beside the program's.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace dw::shell {

enum : uint32_t {
  IDS_TITLE_PROJECT = 102,        // "%1 - DRAIN WRIGHT"
  IDS_TITLE_PROJECT_WEB = 104,    // "%1 (%2) - DRAIN WRIGHT"
  IDS_CHILD_TITLE_OF_WEB = 107,   // "%2 of Web(%1)"
  IDS_CONFIRM_WEB_DELETE_CAPTION = 2059,
  IDS_TOOLBAR_FILE = 2461,        // the twelve toolbar captions, 2461 to 2472
  IDS_TOOLBAR_HELP = 2472,
  IDS_KIND_PROJECT = 2464,
  IDS_AUTOSAVED = 2621,
  IDS_MAIL_TO_SUPPORT = 2708,
  IDS_MAIL_DESCRIBE = 2709,
  IDS_MAIL_COMPANY = 2710,
  IDS_MAIL_AUTHOR = 2711,
  IDS_MAIL_TEL = 2712,
  IDS_MAIL_REQUIRED_INFO = 2721,
  IDS_STATUS_READY = 2813,
  IDS_WEB_PANE_TIP = 2816,
  IDS_ROUTE_PANE_TIP = 2819,
  IDS_PANE_OUTPUT = 2820,
  IDS_MESSAGE_TAB = 2821,  // the message pane's one tab
  IDS_PANE_EXPLORER = 2824,
  IDS_KIND_WEB = 2825,
  IDS_KIND_ROUTE = 2826,
  IDS_KIND_SPAN = 2827,
  IDS_KIND_NODE = 2828,
  IDS_KIND_INTERS = 2829,
  IDS_KIND_LATERAL = 2830,
  IDS_KIND_GLCHANGE = 2831,
  IDS_PANE_PROPERTY = 2849,
  // Our own: an address of the support settings that is not a web or mail address.
  IDS_ADDRESS_REFUSED = 2950,
  // Our own: the desktop could not open a support address (no browser or mail program).
  IDS_ADDRESS_NOT_OPENED = 2951,
  IDS_PROPERTY_COLLECTION = 3362,  // "Collection"
  // Our own: the store refused to delete a web (%1 its name); nothing was changed.
  IDS_WEB_NOT_DELETED = 9311,
  // Our own: the project text of the title of a project opened read-only (%1 the project).
  IDS_TITLE_READ_ONLY = 9312,
  // Our own: the message pane's context menu command that copies the chosen line.
  IDS_MESSAGE_COPY = 9313,
  // Our own: a web or the project renamed in the tree to nothing keeps its name (%1).
  IDS_WEB_NAME_EMPTY = 9314,
  IDS_PROJECT_NAME_EMPTY = 9315,
  // Our own: the store refused to copy a web (%1 its name); nothing was changed.
  IDS_WEB_NOT_COPIED = 9316,
  // Our own: the project text of the title of a project opened as a copy of a project another
  // program holds (%1 the project); it has no file of its own until it is saved.
  IDS_TITLE_COPY = 9317,
  IDS_CONFIRM_WEB_DELETE = 4001,
  IDS_PANE_PROJECT = 32828,
  IDS_WINDOW_MANAGER = 33025,
};

// The text of a frame string in the language in effect (empty for an unknown id).
std::wstring LoadFrameString(uint32_t id);

// Replaces each "%1"... "%9" by the argument of that number (the message-format markers the
// string table uses); markers without an argument stay.
std::wstring FormatFrameString(std::wstring text, std::initializer_list<std::wstring> arguments);

}  // namespace dw::shell
