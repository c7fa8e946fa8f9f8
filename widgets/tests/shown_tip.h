#pragma once
// The text of the desktop's tip window while one is up, read from GTK's own windows (empty while
// none is up): what a person sees under the pointer, whichever widget asked for it.
#include <functional>
#include <string>

#include <gtk/gtk.h>

namespace dw::test {

inline std::string ShownTipText() {
  std::string shown;
  GList* windows = gtk_window_list_toplevels();
  for (GList* at = windows; at != nullptr; at = at->next) {
    GtkWindow* window = GTK_WINDOW(at->data);
    if (!gtk_widget_get_visible(GTK_WIDGET(window)) || gtk_window_get_type_hint(window) != GDK_WINDOW_TYPE_HINT_TOOLTIP)
      continue;
    std::function<void(GtkWidget*)> find = [&](GtkWidget* widget) {
      if (GTK_IS_LABEL(widget) && gtk_widget_get_visible(widget)) shown += gtk_label_get_text(GTK_LABEL(widget));
      if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child != nullptr; child = child->next) find(GTK_WIDGET(child->data));
        g_list_free(children);
      }
    };
    find(GTK_WIDGET(window));
  }
  g_list_free(windows);
  return shown;
}

}  // namespace dw::test
