// Hands an opened or saved project to the desktop's recent-file list through GTK's recent manager.
#include "app/program/desktop_recent_files.h"

#include <gtk/gtk.h>

#include "app/shell/model/recent_files.h"

bool AddToDesktopRecentFiles(const std::wstring& path, const std::wstring& exePath, bool masterMode,
                             const std::string& xbelFile) {
  const auto data = dw::shell::RecentFileDataOf(path, exePath, masterMode);
  if (!data) return false;
  GtkRecentManager* manager = xbelFile.empty()
                                  ? gtk_recent_manager_get_default()
                                  : GTK_RECENT_MANAGER(g_object_new(GTK_TYPE_RECENT_MANAGER, "filename", xbelFile.c_str(), nullptr));
  GtkRecentData recent{};
  recent.mime_type = const_cast<char*>(data->mimeType.c_str());
  recent.app_name = const_cast<char*>(data->appName.c_str());
  recent.app_exec = const_cast<char*>(data->appExec.c_str());
  const bool added = gtk_recent_manager_add_full(manager, data->uri.c_str(), &recent) != FALSE;
  if (!xbelFile.empty()) {
    // A manager of its own writes its list when it goes: the caller finds the file at once.
    g_object_unref(manager);
  }
  return added;
}
