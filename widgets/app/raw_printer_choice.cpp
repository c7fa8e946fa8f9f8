/*
 * Shows the GTK print dialog and turns its answer into a plain RawPrinterChoice, then works out
 * which pages such a choice covers. ChooseRawPrinter reads printer, copies, pages and an optional
 * output file from the dialog's settings before it destroys the dialog. ChosenPageSpan applies the
 * choice to a page count and keeps the result within the document.
 */
#include "widgets/app/raw_printer_choice.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/string.h>
#include <wx/window.h>

#include <algorithm>

#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"

namespace dw {

bool ChooseRawPrinter(wxWindow* parent, const wxString& title, int32_t pageCount, int32_t shownPage,
                      RawPrinterChoice& choice) {
  GtkWindow* owner = nullptr;
  if (parent != nullptr) {
    if (auto* widget = static_cast<GtkWidget*>(parent->GetHandle())) {
      // For a widget outside a window GTK returns the topmost widget it finds, so the type is
      // checked before it serves as owner.
      GtkWidget* top = gtk_widget_get_toplevel(widget);
      if (GTK_IS_WINDOW(top)) owner = GTK_WINDOW(top);
    }
  }
  // Without a title of the caller's, ours ("Print" in the program's language).
  const wxString shown = title.empty() ? wxString(LoadWidgetsString(widgets::IDS_PRINT_TITLE)) : title;
  const wxScopedCharBuffer utf8 = shown.utf8_str();
  GtkWidget* widget = gtk_print_unix_dialog_new(utf8.data(), owner);
  GtkPrintUnixDialog* dialog = GTK_PRINT_UNIX_DIALOG(widget);
  gtk_window_set_modal(GTK_WINDOW(widget), TRUE);
  // The copies are sent one by one; the pages are chosen, never laid out by the dialog.
  gtk_print_unix_dialog_set_manual_capabilities(
      dialog, GTK_PRINT_CAPABILITY_COPIES);
  gtk_print_unix_dialog_set_support_selection(dialog, TRUE);
  gtk_print_unix_dialog_set_has_selection(dialog, TRUE);
  // GTK counts pages from 0, so shown page 3 is passed as 2; a value below 1 leaves the current
  // page unset.
  if (shownPage >= 1) gtk_print_unix_dialog_set_current_page(dialog, shownPage - 1);
  gtk_print_unix_dialog_set_embed_page_setup(dialog, FALSE);

  const gint answer = gtk_dialog_run(GTK_DIALOG(widget));
  bool chosen = false;
  if (answer == GTK_RESPONSE_OK) {
    GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog);
    GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
    if (printer != nullptr && settings != nullptr) {
      // The caller's choice stays untouched until there is an answer with a printer and settings;
      // from here old values are cleared, so no earlier range or file remains.
      choice = RawPrinterChoice{};
      choice.printer = wxString::FromUTF8(gtk_printer_get_name(printer)).ToStdWstring();
      choice.copies = std::max(1, gtk_print_settings_get_n_copies(settings));
      switch (gtk_print_settings_get_print_pages(settings)) {
        case GTK_PRINT_PAGES_SELECTION:
        case GTK_PRINT_PAGES_CURRENT:
          choice.selection = true;
          break;
        case GTK_PRINT_PAGES_RANGES: {
          gint count = 0;
          GtkPageRange* ranges = gtk_print_settings_get_page_ranges(settings, &count);
          if (ranges != nullptr && count > 0) {
            // The dialog counts pages from 0.
            choice.pageRange = true;
            // Only the first range is used. With 6 pages, a range of 4 to 8 counted from 0 becomes
            // 5 to 9 and is cut to 5 to 6. The max with 1 keeps the clamp's bounds in order when
            // pageCount is 0.
            choice.fromPage = std::clamp<int32_t>(ranges[0].start + 1, 1, std::max(1, pageCount));
            choice.toPage = std::clamp<int32_t>(std::max(ranges[0].start, ranges[0].end) + 1, choice.fromPage,
                                                std::max(1, pageCount));
          }
          g_free(ranges);
          break;
        }
        default:
          break;
      }
      // The desktop's file printer hands the file it was given instead of a queue.
      if (const gchar* uri = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI);
          uri != nullptr && gtk_printer_is_virtual(printer)) {
        if (gchar* file = g_filename_from_uri(uri, nullptr, nullptr)) {
          choice.file = wxString::FromUTF8(file).ToStdWstring();
          g_free(file);
        }
        const gchar* format = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT);
        choice.fileFormat = format != nullptr ? format : "pdf";
      }
      chosen = !choice.printer.empty();
    }
    if (settings != nullptr) g_object_unref(settings);
  }
  gtk_widget_destroy(widget);
  return chosen;
}

// The selection takes precedence over a range. The final clamps hold for both: shown page 0
// becomes 1, and last is clamped from first upward, so the span has at least one page.
void ChosenPageSpan(const RawPrinterChoice& choice, int32_t shownPage, int32_t pageCount, int32_t& first,
                    int32_t& last) {
  const int32_t count = std::max(1, pageCount);
  first = 1;
  last = count;
  if (choice.selection) {
    first = last = shownPage;
  } else if (choice.pageRange) {
    first = choice.fromPage;
    last = std::max(choice.toPage, choice.fromPage);
  }
  first = std::clamp<int32_t>(first, 1, count);
  last = std::clamp<int32_t>(last, first, count);
}

}  // namespace dw
