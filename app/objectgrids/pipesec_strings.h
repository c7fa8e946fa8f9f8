#pragma once
// The texts of the pipe-section database view, its class and group dialogs and the manhole
// database dialog, in a string table of their own.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::objectgrids {

enum : uint32_t {
  IDS_PS_TITLE = 10500,            // the view's title
  IDS_PS_FRAME_TITLE = 10501,      // "%1(%2)": the title and the class
  IDS_PS_CLASS_TEXT = 10502,       // "[%1] %2": keyword and name
  IDS_PS_LAST_CLASS = 10503,
  IDS_PS_DELETE_CLASS = 10504,     // %1 the class text
  IDS_PS_CODE_DUPLICATED = 10505,  // %1 the pipe code
  IDS_PS_CODE_CHECK_DONE = 10506,
  IDS_PS_CODES_DUPLICATED = 10507,
  IDS_PS_CODE_OF_CLASS = 10508,    // "%2 of %1": class text, pipe code
  IDS_PS_CALC_FAILED = 10509,      // %1 the 1-based line
  IDS_PS_CALC_DONE = 10510,
  IDS_PS_RUN_CALC = 10511,
  IDS_PS_DUP_KEYWORD = 10512,
  IDS_PS_GROUP_DUPLICATED = 10513,  // %1 the name
  IDS_PS_DELETE_GROUP = 10514,      // %1 the name
  IDS_PS_LAST_GROUP = 10515,
  IDS_PS_SHAPES = 10518,            // the shape list, "\n" between items
  IDS_PS_ATTRIBUTES = 10519,        // the attribute list
  IDS_PS_FILTER_DRAW = 10520,
  IDS_PS_FILTER_SHEET = 10521,
  // Dialog 912.
  IDS_PS_DLG_CLASS = 10522,
  IDS_PS_L_SHAPE = 10523,
  IDS_PS_L_KEYWORD = 10524,
  IDS_PS_L_NAME = 10525,
  IDS_PS_L_ATTRIBUTE = 10526,
  IDS_PS_L_SHEET_MARK = 10527,
  IDS_PS_L_SHEET_FILE = 10528,
  IDS_PS_L_DRAW_MARK = 10529,
  IDS_PS_L_DRAW_FILE = 10530,
  IDS_PS_L_SIZE_TEXT = 10531,
  IDS_PS_L_WATER_DEPTH = 10532,
  IDS_PS_L_GAP = 10533,
  IDS_PS_L_MIN_COVER = 10534,
  IDS_PS_L_MAX_COVER = 10535,
  IDS_PS_L_FLOW_CALC = 10536,
  IDS_PS_L_CALCULATE = 10537,
  IDS_PS_L_NOT_CALCULATE = 10538,
  IDS_PS_L_SLANT_CALC = 10539,
  IDS_PS_L_FORMULA = 10540,
  IDS_PS_L_KUTTER = 10541,
  IDS_PS_L_MANNING = 10542,
  IDS_PS_L_STD_V = 10543,
  IDS_PS_L_MIN_V = 10544,
  IDS_PS_L_MAX_V = 10545,
  IDS_PS_UNIT_PERCENT = 10546,
  IDS_PS_UNIT_MPS = 10547,
  IDS_PS_L_CALC_BUTTON = 10548,
  // Dialogs 914 and 915 (the manhole dialog's texts, 10516-10517 and 10553-10589, are the
  // manhole grid's, app/grids/manhole_grid.h).
  IDS_PS_DLG_GROUPS = 10549,
  IDS_PS_L_GROUP = 10550,
  IDS_PS_B_EDIT = 10551,
  IDS_PS_DLG_GROUP_NAME = 10552,
  // The view's commands where the view shows them itself.
  IDS_PS_L_CLASS = 10556,
  IDS_PS_L_AUTO_CALC = 10557,
  IDS_PS_RANGE = 10558,  // %1 the lowest, %2 the highest value
  // The classic look's frame toolbar: the two failures of making it (its caption is the
  // dialogs' 3330).
  IDS_PS_TOOLBAR_CREATE_FAILED = 4036,
  IDS_PS_TOOLBAR_LOAD_FAILED = 4037,
};

ModuleHandle GetPipesecModuleHandle();
std::wstring LoadPipesecString(uint32_t id);
// Every "%1", "%2" ... replaced by the arguments in turn.
std::wstring FormatPipesec(uint32_t id, std::initializer_list<std::wstring> arguments);

}  // namespace dw::objectgrids
