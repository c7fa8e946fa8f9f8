#include "widgets/app/desktop_locale.h"

#include <gtk/gtk.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

// The C library's count of loaded message catalogues: raised, it forgets the translations it
// has looked up so far (a change of LANGUAGE alone does not make it look again).
extern "C" int _nl_msg_cat_cntr;

namespace dw {

namespace {

bool IsPlainCLocale(const char* name) {
  return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

// The toolkit's stock label of OK untranslated. The toolkit puts its stock item on a button of a
// stock id whose label is the stock one, and "OK" is that label in both our languages: it would
// show its own translation ("OK(_O)" beside our "キャンセル"), where our buttons' texts are our
// tables'. Its other stock labels are never ours in Japanese and keep its translation (its file
// chooser's buttons are stock items).
gchar* StockLabel(const gchar* label, gpointer) {
  if (std::strcmp(label, "_OK") == 0) return const_cast<gchar*>(label);
  return const_cast<gchar*>(g_dpgettext2("gtk30", "Stock label", label));
}

void KeepStockLabelsOurs() {
  static bool done = false;
  if (done) return;
  done = true;
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  GtkStockItem item;
  // The lookup makes the toolkit register its own translation first; ours then replaces it.
  gtk_stock_lookup(GTK_STOCK_OK, &item);
  gtk_stock_set_translate_func("gtk30", &StockLabel, nullptr, nullptr);
  G_GNUC_END_IGNORE_DEPRECATIONS
}

}  // namespace

void ShowToolkitTextsIn(Language language) {
  ::setenv("LANGUAGE", language == Language::Japanese ? "ja" : "en", 1);
  // Under the plain C locale the C library reads no LANGUAGE; its UTF-8 twin translates nothing
  // by itself either but does read it.
  if (IsPlainCLocale(std::setlocale(LC_MESSAGES, nullptr))) std::setlocale(LC_MESSAGES, "C.UTF-8");
  ++_nl_msg_cat_cntr;
  KeepStockLabelsOurs();
}

void UseDesktopLocale() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  SetUiLanguageFollower(&ShowToolkitTextsIn);
}

}  // namespace dw
