#pragma once
// The locale of a program of the suite: the desktop's (its messages, character types, dates,
// paper and measures, as LANG, LC_ALL and LC_* name them) with the C numeric locale, so that no
// number anywhere is written or read with a decimal comma. Taken at the start, before the toolkit
// starts (the toolkit sets no locale of its own).
//
// The toolkit's own texts (the desktop's print dialog, the file chooser, their buttons) follow
// the program's language, as our own texts do: each time the program sets its language
// (dw::SetUiLanguage) the C library's message lookup is pointed at that language. The programs
// the suite starts inherit it (LANGUAGE).
#include "base/app/module.h"

namespace dw {

// Takes the desktop's locale with the C numeric locale and lets the toolkit's texts follow the
// program's language from now on. A desktop locale the C library does not have leaves the
// process in the C locale.
void UseDesktopLocale();

// Points the toolkit's own texts at the language (what UseDesktopLocale has dw::SetUiLanguage do).
void ShowToolkitTextsIn(Language language);

}  // namespace dw
