#pragma once
// The window texts of the main program's dialogs that no string id carries (labels, titles):
// the one in the language the program runs in.
#include "base/app/module.h"

namespace dw::dialogs {

inline const wchar_t* DialogText(const wchar_t* japanese, const wchar_t* english) {
  return GetUiLanguage() == Language::Japanese ? japanese : english;
}

}  // namespace dw::dialogs
