// Compares a rendered page with its golden image: exit status 0 when at most 0.5 % of the
// pixels differ by more than 48 in a channel; otherwise 1, with the differing pixels drawn red
// on white into the difference image. Sizes that differ fail at once.
//   drawing_png_compare <page.png> <golden.png> <diff.png>
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Compares the three colour channels one by one and skips the top byte, which is alpha or unused
// in cairo's 32-bit pixels. The limit is exclusive: 100 against 148 is a gap of 48 and still
// matches, 149 does not.
bool Differs(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > 48) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: drawing_png_compare <page.png> <golden.png> <diff.png>\n");
    // Status 2 keeps a wrong call apart from a failed comparison, which gives 1.
    return 2;
  }
  // On failure cairo returns a surface in an error state, not null, so the status check below
  // catches it and both surfaces can be destroyed on every path.
  cairo_surface_t* page = cairo_image_surface_create_from_png(argv[1]);
  cairo_surface_t* golden = cairo_image_surface_create_from_png(argv[2]);
  // Stays 1 through the unreadable and size-mismatch branches; only the pixel comparison can clear
  // it.
  int result = 1;
  if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS || cairo_surface_status(golden) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "cannot read %s or %s\n", argv[1], argv[2]);
  } else if (cairo_image_surface_get_width(page) != cairo_image_surface_get_width(golden) ||
             cairo_image_surface_get_height(page) != cairo_image_surface_get_height(golden)) {
    std::fprintf(stderr, "the page is %dx%d, the golden image %dx%d\n", cairo_image_surface_get_width(page),
                 cairo_image_surface_get_height(page), cairo_image_surface_get_width(golden),
                 cairo_image_surface_get_height(golden));
  } else {
    cairo_surface_flush(page);
    cairo_surface_flush(golden);
    const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
    cairo_surface_t* diff = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(diff);
    long off = 0;
    for (int y = 0; y < h; ++y) {
      // The stride counts bytes and may exceed w * 4, so the row offset is added before the cast
      // to pixels.
      const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(page) +
                                                        y * cairo_image_surface_get_stride(page));
      const auto* b = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(golden) +
                                                        y * cairo_image_surface_get_stride(golden));
      auto* d = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(diff) + y * cairo_image_surface_get_stride(diff));
      for (int x = 0; x < w; ++x) {
        const bool differs = Differs(a[x], b[x]);
        off += differs;
        d[x] = differs ? 0xFF0000u : 0xFFFFFFu;
      }
    }
    // The pixels were written behind cairo's back; it must be told before it reads the surface
    // again for the PNG.
    cairo_surface_mark_dirty(diff);
    const double share = static_cast<double>(off) / (static_cast<double>(w) * h);
    std::printf("%.3f %% of the pixels differ by more than 48\n", share * 100);
    // On a 1000 x 1000 page 5000 differing pixels still pass and 5001 fail.
    result = share <= 0.005 ? 0 : 1;
    if (result != 0) cairo_surface_write_to_png(diff, argv[3]);
    cairo_surface_destroy(diff);
  }
  cairo_surface_destroy(page);
  cairo_surface_destroy(golden);
  return result;
}
