#pragma once
// Where a program's help is: the programs name a help file beside themselves ("Ravid.chm",
// "DrainWrightClassic.chm" for the main program's classic look); the suite ships that help as
// HTML pages in the data folder, one page per program and language:
//   <program folder>/../share/help/<ja|en>/drainwright/<file name without extension, lower case>.html
// A look's own help file ("...Classic.chm") opens its program's page at the look's section
// ("#classic"). The page is opened as a file URI, with the section as its fragment.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// Starts a program from its argument vector, detached; false when it could not be started.
using HelpViewerStart = std::function<bool(const std::vector<std::wstring>&)>;

enum class HelpShown { Opened, PageMissing, ViewerNotStarted };

// The page in the desktop's viewer: xdg-open with the page's URI as an argument of its own,
// started by `start` (empty: the platform's detached start). The caller says what went wrong.
HelpShown ShowHelpPage(const HelpPage& page, const HelpViewerStart& start = {});

// The folder of the help pages of a language beside a program folder.
std::filesystem::path HelpFolder(const std::filesystem::path& programFolder, Language language);

}  // namespace dw
