#pragma once
// The project document's own texts (both languages), in its module's string table.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/app/module.h"

namespace dw::doc {

enum : uint32_t {
  IDS_COPY_SUFFIX = 2069,
  IDS_ENTER_ROUTENUM = 2079,
  IDS_RESERVED_FLOW_END = 2299,
  IDS_DUPLICATE_ROUTENUM = 2481,
  IDS_DUPLICATE_WEBNAME = 2482,
  IDS_DOWNMOST_CONNECTNUM = 2501,
  IDS_UPSTREAM_CONNECTION = 2506,
  IDS_ROUTENUM_IS_CONNECTNUM = 2507,
  IDS_ENTER_CONNECTNUM = 2508,
  IDS_MINSTEP_RELEASED = 2593,
  IDS_AUTOSAVE_STARTED = 2620,
  IDS_AUTOSAVE_DONE = 2621,
  IDS_MERGE_SECTION_FAILED = 2453,
  IDS_SAVE_CHANGES = 2752,
  IDS_FILE_CANNOT_BE_READ = 2781,
  IDS_DATA_VERSION_TOO_NEW = 3239,
  IDS_PIPE_SECTION_GROUP = 3364,
  IDS_PIPE_SECTION_RANGE = 3365,
  IDS_LIST_OPEN = 3366,
  IDS_LIST_CLOSE = 3367,
  IDS_LIST_SEPARATOR = 3368,
  IDS_DUPLICATE = 4033,
  IDS_DATA_CONVERTED = 4039,
  IDS_HOUSE_LEADER_FONT_NOT_CREATED = 4040,
  IDS_GL_LEADER_FONT_NOT_CREATED = 4041,
  IDS_PEN_NOT_CREATED = 4042,
  IDS_DUPLICATES_DELETED = 4049,
  // The program's own, for the failures that its safe saves report.
  IDS_NOT_CP932 = 9201,            // %1 the character, %2 its code point
  IDS_AUTOSAVE_FOLDER_REFUSED = 9202,
  IDS_AUTOSAVE_HUNG = 9203,
  IDS_NO_PROJECT_RECORD = 9204,     // %1 the file
  IDS_PROJECT_NOT_CREATED = 9205,
  IDS_UNTITLED = 9206,
  IDS_RECOVERED_COPY_REMOVED = 9207,  // %1 the copy, %2 the project's file
  IDS_RECOVERED_SAVE_AS = 9208,
  IDS_PROJECT_IN_USE = 9209,        // %1 the file, %2 who holds it
  IDS_READ_ONLY_NOT_SAVED = 9210,   // %1 the file
  IDS_CHANGED_ON_DISK = 9211,       // %1 the file
  IDS_SAVE_OVER_OPEN = 9212,        // %1 the file, %2 who holds it
  IDS_PROJECT_IN_USE_ELSEWHERE = 9213,  // %1 the file, %2 who holds it
  IDS_LOCK_NOT_A_FILE = 9214,       // %1 the file, %2 the lock's name, %3 what stands there
  IDS_LOCK_FOLDER_READ_ONLY = 9215,  // %1 the file, %2 its folder
  IDS_LOCK_NOT_MADE = 9216,         // %1 the file, %2 the lock's name, %3 the system's reason
  IDS_PROJECT_LOCK_UNCHECKED = 9217,  // %1 the file, %2 who holds it
  IDS_OPEN_READ_ONLY = 9221,
  IDS_OPEN_COPY = 9222,
  IDS_TAKE_OVER_LOCK = 9223,
  IDS_SAVED_WITHOUT_LOCK = 9224,    // %1 the file, %2 the lock's name, %3 what stands there
  IDS_LOCK_TAKEN_BACK = 9225,       // %1 the file
  IDS_LOCK_NOW_ELSEWHERE = 9226,    // %1 the file, %2 who holds it
  IDS_LOCK_NOT_MADE_AGAIN = 9227,   // %1 the file, %2 the lock's name, %3 the system's reason
  IDS_NO_LEDGER_FORMAT = 9228,      // the quantity ledger's workbook was not chosen
  IDS_LOCK_UNREADABLE = 9218,       // %1 the file, %2 the lock's name, %3 the system's reason, %4 its account
  IDS_STALE_LOCK_KEPT = 9219,       // %1 the file, %2 who held it, %3 why its lock stays
  IDS_TAKEN_OVER_LOCK_KEPT = 9275,  // %1 the file, %2 who held it (another computer's), %3 why its lock stays
  IDS_SAVED_LOCK_NOT_MADE = 9276,   // %1 the file, %2 the lock's name, %3 the system's reason
  IDS_SAVED_LOCK_HELD = 9277,       // %1 the file, %2 who holds its lock
  IDS_SAVE_LOCK_UNREADABLE = 9220,  // %1 the file, %2 the lock's name, %3 the system's reason
  IDS_STALE_KEPT_STICKY = 9229,     // %1 the lock, %2 its folder, %3 the lock's account, %4 the folder's
  IDS_STALE_KEPT_FOLDER = 9232,     // %1 the lock, %2 its folder, %3 the system's reason
  IDS_FOLDER_GONE = 9233,           // %1 the file, %2 its folder
  IDS_SAVE_STICKY_REFUSED = 9234,   // %1 the file, %2 its folder, %3 the file's account, %4 the folder's
  IDS_NOT_WRITABLE_OPENED = 9235,   // %1 the file, %2 why this account may not write it
  IDS_NOT_WRITABLE_NOT_SAVED = 9236,  // %1 the file, %2 why this account may not write it
  IDS_UNWRITABLE_NO_WRITE_BIT = 9237,   // the file has no write permission for anyone
  IDS_UNWRITABLE_OWNER = 9238,      // %1 the account (the file's owner, this account)
  IDS_UNWRITABLE_GROUP = 9239,      // %1 the file's group, %2 its owner
  IDS_UNWRITABLE_OTHERS = 9240,     // %1 the file's owner, %2 its group
  IDS_UNWRITABLE_ACL = 9241,        // %1 the account
  IDS_UNWRITABLE_MOUNT = 9242,      // its file system is mounted read-only
  IDS_NAME_NOT_OPENED = 9260,       // %1 the file, %2 what stands at its name now
  // Layout groups and page building.
  IDS_PLACEMENT_FAILED = 2370,
  IDS_NOT_SPECIFIED = 3169,
  IDS_RANGE_TO = 3170,
  IDS_SPAN_OF_ROUTE = 3179,  // %1 the route number, %2 the span number
  IDS_FORMAT_FILE_MISSING = 4022,
  // Range data converted from the version-6 form: the groups of the old marks and the notice.
  IDS_OLD_EXECUTION_GROUP = 2676,
  IDS_OLD_RETAIN_GROUP = 2677,
  IDS_OLD_TIMBER_GROUP = 2678,
  IDS_OLD_FOUNDATION_GROUP = 2679,
  IDS_RANGE_DATA_CONVERTED = 2691,
  IDS_OLD_FOUNDATION_CLASS_GROUP = 2692,
  IDS_OLD_FOUNDATION_COVER_GROUP = 2693,
  // Range Data and automatic range data.
  IDS_WEB_NOT_ACQUIRED = 2436,
  IDS_AUTO_RANGE_FAILED = 2703,
  IDS_AUTO_RANGE_NOT_SAVED = 9250,
  // The calculation commands, their parameter rows and the renumbering runs.
  IDS_STAIRS_FAILED = 2238,
  IDS_NO_CALC_STYLE = 2185,
  IDS_CANNOT_OPEN_FILE = 2081,  // %s the file
  // Calculation sheets.
  IDS_NO_FLOW_REPORT_FORMAT = 2394,
  IDS_NO_OUTPUT_ROUTE = 2649,
  IDS_LEDGER_FORMAT_FILTER = 2836,
  IDS_COVER_OUTPUT_FAILED = 4052,  // %1 the copy
  IDS_SHEET_OUTPUT_FAILED = 4053,  // %1 the copy
  // Data list and the analysis tool.
  IDS_NO_DATA_LIST_FILE = 2407,
  IDS_NO_DATA_LIST_ITEM = 2408,
  IDS_ANALYSIS_TOOL_FILTER = 2771,
  IDS_NO_ANALYSIS_TOOL = 2777,
  // The program's own.
  IDS_GRAPHIC_DATA_NOT_WRITTEN = 10000,
  IDS_ANALYSIS_TOOL_NOT_COPIED = 10001,  // %1 the workbook
  IDS_ANALYSIS_TOOL_MISSING = 10002,     // %1 the tool workbook
  IDS_IMPORT_LEFT_RECORDS = 10003,       // %1 the number of records, %2 the webs among them
  IDS_IMPORT_LEFT_CHANGES = 10004,
  IDS_PAGE_NOT_BUILT = 10005,            // %1 the page (where and why follow)
  IDS_SHEET_TABLE_WRITTEN = 10006,       // %1 the CSV
  IDS_LEDGER_TABLE_WRITTEN = 10011,      // %1 the CSV
  IDS_SHEET_BOOK_WRITTEN = 10007,        // %1 the workbook
  IDS_SHEET_LAYOUT_UNUSABLE = 10008,     // %1 the layout file, %2 what is wrong
  IDS_SHEET_BOOK_FAILED = 10009,         // %1 the workbook, %2 why
  IDS_SHEET_PROGRESS = 10120,            // the progress window of a flow report
  // A workbook a spreadsheet program shows, about to be written again.
  IDS_WORKBOOK_HELD_TITLE = 10090,
  IDS_WORKBOOK_HELD_QUESTION = 10091,    // %1 the workbook
  IDS_WORKBOOK_HELD_BY = 10092,          // %1 who holds it, %2 the lock file
  IDS_WORKBOOK_WRITE_AS = 10093,         // %1 the free name
  IDS_WORKBOOK_REPLACE_HELD = 10094,
  IDS_WORKBOOK_HELD_NOT_WRITTEN = 10095, // %1 the workbook
  IDS_WORKBOOK_HELD_WRITTEN_AS = 10096,  // %1 the workbook, %2 the name written
  // A character of the project that the code-page CSV of a sheet cannot hold.
  IDS_CSV_CHARACTER_LOST = 10097,        // %1 the CSV, %2 the character and its code point, %3 where
  IDS_CSV_CHARACTER_PLACES = 10098,      // %1 the first line, %2 its column, %3 the places in all
  IDS_LAYOUT_ROW_UNLINKED = 10010,       // %1 the page, %2 the layout group, %3 the row's order
};

ModuleHandle GetDocModuleHandle();
std::wstring LoadDocString(uint32_t id);
// The string with %1 replaced by the argument.
std::wstring FormatDocString(uint32_t id, const std::wstring& argument);
std::wstring FormatDocString(uint32_t id, const std::wstring& first, const std::wstring& second);
std::wstring FormatDocString(uint32_t id, const std::wstring& first, const std::wstring& second,
                             const std::wstring& third);
// The string with every %1, %2, ... replaced by its argument, in one pass (an argument holding
// "%2" stays as it is).
std::wstring FormatDocStringEach(uint32_t id, std::initializer_list<std::wstring> arguments);

}  // namespace dw::doc
