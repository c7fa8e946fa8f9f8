// The string table of the pipe-section code selection dialog.
#include "app/objectgrids/pipesec_select_strings.h"

namespace dw::objectgrids {

namespace {

// The class entry's %s marks are filled by position, keyword then name, so both languages must
// keep that order.
constexpr StringResource kPipesecSelectStrings[] = {
    {IDS_PSS_CAPTION, L"管断面ＤＢ選択", L"Edit Pipe section DB"},
    {IDS_PSS_SELECT, L"選択", L"Select"},
    {IDS_PSS_CANCEL, L"キャンセル", L"CANCEL"},
    {IDS_PSS_CLASS_TEXT, L"[%s] %s", L"[%s] %s"},
};

}  // namespace

// The static module is made on the first call; later calls return the same address.
ModuleHandle GetPipesecSelectModuleHandle() {
  static const CModule module("DrainWrightPipesecSelect", kPipesecSelectStrings);
  return &module;
}

std::wstring LoadPipesecSelectString(uint32_t id) { return LoadResString(GetPipesecSelectModuleHandle(), id); }

}  // namespace dw::objectgrids
