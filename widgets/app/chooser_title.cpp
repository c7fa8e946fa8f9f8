/*
 * Replaces a missing or toolkit-default chooser title with a text from the program's string table,
 * picked by the chooser's kind.
 */
#include "widgets/app/chooser_title.h"

#include <wx/filedlg.h>

#include "widgets/app/widgets_strings.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/wx_text.h"

namespace dw {

namespace {

// wxFileSelectorPromptStr is the toolkit's own default title, so it counts as no title given.
wxString OrOurs(const wxString& title, uint32_t id) {
  return title.empty() || title == wxFileSelectorPromptStr ? ToWx(LoadWidgetsString(id)) : title;
}

}  // namespace

wxString FileChooserTitle(const wxString& title, long style) {
  return OrOurs(title, (style & wxFD_SAVE) != 0 ? widgets::IDS_FILE_SAVE_TITLE : widgets::IDS_FILE_OPEN_TITLE);
}

wxString FolderChooserTitle(const wxString& title) { return OrOurs(title, widgets::IDS_FOLDER_CHOOSE_TITLE); }

}  // namespace dw
