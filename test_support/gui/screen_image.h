#pragma once
// The X server's screen as a toolkit image, for the windowed tests' screenshots and goldens; with
// a file given, also written there as PNG. The PNG handler it adds is removed at the end of the
// process (the leak check would count it).
#include <wx/image.h>

#include <filesystem>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace dw::test {

inline void EnsurePngHandler() {
  struct Handler {
    Handler() {
      if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        wxImage::AddHandler(new wxPNGHandler);
        added = true;
      }
    }
    ~Handler() {
      if (added) wxImage::CleanUpHandlers();
    }
    bool added = false;
  };
  static Handler handler;
}

inline wxImage ScreenImage(Display* display, const std::filesystem::path& file = {}) {
  if (!display) return {};
  XWindowAttributes root{};
  XGetWindowAttributes(display, DefaultRootWindow(display), &root);
  XImage* shot = XGetImage(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(root.width),
                           static_cast<unsigned>(root.height), AllPlanes, ZPixmap);
  if (!shot) return {};
  wxImage image(root.width, root.height);
  for (int y = 0; y < root.height; ++y)
    for (int x = 0; x < root.width; ++x) {
      const unsigned long p = XGetPixel(shot, x, y);
      image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  XDestroyImage(shot);
  if (!file.empty()) {
    EnsurePngHandler();
    image.SaveFile(wxString(file.string()), wxBITMAP_TYPE_PNG);
  }
  return image;
}

}  // namespace dw::test
