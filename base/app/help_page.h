#pragma once
// Where a program's help is: the programs name a help file beside themselves ("Ravid.chm",
// "DrainWrightClassic.chm" for the main program's classic look); the suite ships that help as
// HTML pages in the data folder, one page per program and language:
//   <program folder>/../share/help/<ja|en>/drainwright/<file name without extension, lower case>.html
// A look's own help file ("...Classic.chm") opens its program's page at the look's section
// ("#classic"). The page is opened as a file URI, with the section as its fragment.
#include <filesystem>
#include <string>

#include "base/app/module.h"

namespace dw {

struct HelpPage {
  std::filesystem::path file;  // the page looked for
  std::string fragment;        // the section within it, without "#"; empty for the top
  // The URI the desktop's opener gets ("file:///.../ravid.html#classic").
  std::string Uri() const;
};

// The page of the named help file in the language; `file` may not exist (the caller says so).
HelpPage HelpPageFor(const std::filesystem::path& helpFile, Language language);

// The folder of the help pages of a language beside a program folder.
std::filesystem::path HelpFolder(const std::filesystem::path& programFolder, Language language);

}  // namespace dw
