#pragma once
// The texts of the viewer's outputs (file export, plotting, the plotter choice and printing) in
// both languages. They join the program's table (GetRavidModuleHandle) and are looked up with
// LoadRavidString like every other text of the viewer. Ids the program has always used keep
// their numbers; the labels of our own use 13300 onwards.
#include <cstdint>
#include <span>

#include "base/app/module.h"

namespace dw::viewer {

enum : uint32_t {
  IDS_OUT_HPGL_FILTER = 1011,
  IDS_OUT_HPGL_TITLE = 1012,
  IDS_OUT_DXF_FILTER = 1013,
  IDS_OUT_DXF_TITLE = 1014,
  IDS_OUT_PLOT_PREFIX = 1015,
  IDS_OUT_CAD_FAILED = 1041,
  IDS_OUT_PLOTTER_WRITE_FAILED = 1047,
  IDS_OUT_PLOTTER_READ_FAILED = 1066,
  IDS_OUT_BFO_FILTER = 1150,
  IDS_OUT_BFO_TITLE = 1151,
  IDS_OUT_SFC_FILTER = 1168,
  IDS_OUT_P21_FILTER = 1169,
  IDS_OUT_SFC_TITLE = 1170,
  IDS_OUT_P21_TITLE = 1171,
  IDS_OUT_NO_FOLDER = 1172,
  IDS_OUT_NO_BASE_NAME = 1173,
  IDS_OUT_NAME_TOO_LONG = 1174,
  IDS_OUT_PAGE_RANGE = 1175,
  IDS_OUT_NO_FILE = 1176,
  IDS_OUT_CREATOR_TOO_LONG = 1177,
  IDS_OUT_AFFILIATION_TOO_LONG = 1178,
  IDS_PRINT_SIZE_GROUP = 10036,
  IDS_PRINT_MAGNIFICATION = 10032,
  IDS_PRINT_PERCENT = 10038,
  IDS_PRINT_AS_DISPLAYED = 10034,
  // Command prompts (prompt, line break, tooltip), by their command's id.
  IDS_CMD_OUT_HPGL = 32775,
  IDS_CMD_OUT_DXF = 32776,
  IDS_CMD_PLOT_OUT = 32779,
  IDS_CMD_DRAW_PARAMETERS = 32780,
  IDS_CMD_OUT_SFC = 32807,
  IDS_CMD_OUT_P21 = 32808,
  IDS_CMD_OUT_BFO = 32810,
  IDS_CMD_PRINT = 57607,
  IDS_CMD_PRINT_PREVIEW = 57609,
  // Menu labels and dialog texts of our own.
  IDS_LABEL_OUTPUT = 13300,
  IDS_LABEL_OUT_DXF,
  IDS_LABEL_OUT_HPGL,
  IDS_LABEL_OUT_SFC,
  IDS_LABEL_OUT_P21,
  IDS_LABEL_OUT_BFO,
  IDS_LABEL_PLOT_OUT,
  IDS_LABEL_PRINT,
  IDS_LABEL_PRINT_PREVIEW,
  IDS_LABEL_DRAW_PARAMETERS,
  IDS_DLG_OUTPUT_TITLE,
  IDS_DLG_OUTPUT_AREA,
  IDS_DLG_OUTPUT_ALL,
  IDS_DLG_OUTPUT_PAGES,
  IDS_DLG_OUTPUT_CURRENT,
  IDS_DLG_OUTPUT_FROM,
  IDS_DLG_OUTPUT_TO,
  IDS_DLG_OUTPUT_FOLDER,
  IDS_DLG_OUTPUT_BASE,
  IDS_DLG_OUTPUT_FILE,
  IDS_DLG_OUTPUT_BROWSE,
  IDS_DLG_OUTPUT_CREATOR,
  IDS_DLG_OUTPUT_AFFILIATION,
  IDS_DLG_PLOTTER_TITLE,
  IDS_DLG_PLOTTER_GROUP,
  IDS_DLG_PLOTTER_MAKER,
  IDS_DLG_PLOTTER_MODEL,
  IDS_DLG_PRINT_SIZE_TITLE,
  IDS_PRINT_RANGE_REFUSED,
  IDS_VALUE_USE_MAGNIFICATION,
  IDS_VALUE_MAGNIFICATION,
  // A run that left pages out because they could not be built.
  IDS_OUT_PAGES_NOT_BUILT = 13390,
  // One page left out: where and why.
  IDS_OUT_PAGE_NOT_BUILT_AT,
  // A run whose writers left files unwritten: the files, then each one's reason.
  IDS_OUT_FILES_NOT_WRITTEN = 13395,
  // Print to File: another format than PDF refused, the pages written, the file not written.
  IDS_PRINT_ONLY_PDF,
  IDS_PRINTED_TO_FILE,
  IDS_PRINT_TO_FILE_FAILED,
};

// The outputs' table, registered with the program's module.
std::span<const StringResource> RavidOutputStrings();

}  // namespace dw::viewer
