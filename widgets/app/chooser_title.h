#pragma once
// The title of a file or folder chooser the programs open: the caller's, else ours for the
// chooser's kind ("Open", "Save As", "Select Folder") in the program's language, never the
// toolkit's ("Select a file") nor none.
#include <wx/string.h>

namespace dw {

// `style` is the chooser's (wxFD_SAVE gives the saving title, anything else the opening one).
wxString FileChooserTitle(const wxString& title, long style);
wxString FolderChooserTitle(const wxString& title);

}  // namespace dw
