// dw_controls_probe: lists the controls that the programs on the accessibility bus show, one a
// line: "<role>\t<name>\t<x>\t<y>\t<width>\t<height>\t<window>" (screen coordinates; the window is
// the name of the top-level window the control stands in). The journeys' driver
// (test_support/journey.h, Journey::Controls) runs it with the journey's own bus in
// DBUS_SESSION_BUS_ADDRESS, so that it sees the journey's program alone.
//   dw_controls_probe [<part of a window's name>]   only the windows whose name holds the part
//   dw_controls_probe --cells [<part>]               with the cells of tables and lists that show
// Hidden controls (not showing) and, without --cells, the cells of tables and lists (a grid's
// thousands) are left out.
#include <atspi/atspi.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool Showing(AtspiAccessible* a) {
  AtspiStateSet* states = atspi_accessible_get_state_set(a);
  const bool showing = states && atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
  if (states) g_object_unref(states);
  return showing;
}

std::string Flat(const char* text) {
  std::string flat = text ? text : "";
  for (char& ch : flat)
    if (ch == '\t' || ch == '\n') ch = ' ';
  return flat;
}

void Walk(AtspiAccessible* a, const std::string& window, int depth, bool cells) {
  if (depth > 40) return;
  GError* error = nullptr;
  gchar* role = atspi_accessible_get_role_name(a, &error);
  g_clear_error(&error);
  gchar* name = atspi_accessible_get_name(a, &error);
  g_clear_error(&error);
  const AtspiRole kind = atspi_accessible_get_role(a, &error);
  g_clear_error(&error);
  if (AtspiComponent* component = atspi_accessible_get_component_iface(a)) {
    if (AtspiRect* r = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error)) {
      std::printf("%s\t%s\t%d\t%d\t%d\t%d\t%s\n", Flat(role).c_str(), Flat(name).c_str(), r->x, r->y, r->width,
                  r->height, window.c_str());
      g_free(r);
    }
    g_clear_error(&error);
    g_object_unref(component);
  }
  g_free(role);
  g_free(name);
  if (!cells && (kind == ATSPI_ROLE_TABLE || kind == ATSPI_ROLE_TREE_TABLE || kind == ATSPI_ROLE_LIST)) return;
  const int children = atspi_accessible_get_child_count(a, &error);
  g_clear_error(&error);
  for (int i = 0; i < children && i < 500; ++i) {
    AtspiAccessible* child = atspi_accessible_get_child_at_index(a, i, &error);
    g_clear_error(&error);
    if (!child) continue;
    if (Showing(child)) Walk(child, window, depth + 1, cells);
    g_object_unref(child);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool cells = argc > 1 && std::strcmp(argv[1], "--cells") == 0;
  const int first = cells ? 2 : 1;
  const char* part = argc > first ? argv[first] : "";
  if (atspi_init() < 0) return 2;
  AtspiAccessible* desktop = atspi_get_desktop(0);
  GError* error = nullptr;
  const int apps = atspi_accessible_get_child_count(desktop, &error);
  g_clear_error(&error);
  for (int i = 0; i < apps; ++i) {
    AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, &error);
    g_clear_error(&error);
    if (!app) continue;
    const int windows = atspi_accessible_get_child_count(app, &error);
    g_clear_error(&error);
    for (int w = 0; w < windows; ++w) {
      AtspiAccessible* window = atspi_accessible_get_child_at_index(app, w, &error);
      g_clear_error(&error);
      if (!window) continue;
      gchar* name = atspi_accessible_get_name(window, &error);
      g_clear_error(&error);
      const std::string title = Flat(name);
      g_free(name);
      if (Showing(window) && title.find(part) != std::string::npos) Walk(window, title, 0, cells);
      g_object_unref(window);
    }
    g_object_unref(app);
  }
  g_object_unref(desktop);
  return 0;
}
