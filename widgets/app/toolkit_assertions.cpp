/*
 * Replaces the wxWidgets assert handler with one that prints a single line and returns.
 */
#include "widgets/app/toolkit_assertions.h"

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/string.h>

#include <cstdio>

namespace dw {

void LogToolkitAssertions() {
  wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                        const wxString& msg) {
    // A check can fail while no application object exists, so a fixed name is used then.
    const wxString program = wxTheApp ? wxTheApp->GetAppName() : wxString("program");
    std::fprintf(stderr, "%s: a check of the toolkit failed at %s(%d) in %s(): \"%s\"%s%s\n",
                 program.utf8_str().data(), file.utf8_str().data(), line, func.utf8_str().data(),
                 cond.utf8_str().data(), msg.empty() ? "" : ": ", msg.utf8_str().data());
    std::fflush(stderr);
  });
}

}  // namespace dw
