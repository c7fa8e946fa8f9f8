/*
 * Copies a 32-bit Cairo image surface row by row into a new wxImage of three bytes per pixel,
 * dropping the top byte.
 */
#include "widgets/app/cairo_image.h"

#include <algorithm>
#include <cstdint>

wxImage ImageFromCairoSurface(cairo_surface_t* surface, int width, int height) {
  // Drawing still pending must reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  width = std::min(width, cairo_image_surface_get_width(surface));
  height = std::min(height, cairo_image_surface_get_height(surface));
  if (width <= 0 || height <= 0) return wxImage();
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  wxImage image(width, height, false);
  unsigned char* rgb = image.GetData();
  for (int y = 0; y < height; ++y) {
    // Rows start stride bytes apart, which may exceed width * 4.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
    for (int x = 0; x < width; ++x) {
      // For example, 0xFF112233 gives the bytes 0x11, 0x22, 0x33.
      const uint32_t p = row[x];
      *rgb++ = static_cast<unsigned char>((p >> 16) & 0xFF);
      *rgb++ = static_cast<unsigned char>((p >> 8) & 0xFF);
      *rgb++ = static_cast<unsigned char>(p & 0xFF);
    }
  }
  return image;
}
