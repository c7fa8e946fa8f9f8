#pragma once
// One rendering of a built page at its paper size, for files, printing and the views: paper
// millimetres mapped onto the device with y up, every entity drawn with its stroke pattern.
#include <filesystem>

class CProfileDrawPage;

namespace dw::drawing {

enum class PageFileKind { Pdf, Png };

// Pixels per millimetre of a PNG page.
constexpr double kPngPixelsPerMm = 8.0;

// Writes the page as a PDF page of widthMm x heightMm, or as a PNG of 8 pixels per millimetre;
// false when an entity cannot be drawn (message 169) or the file cannot be written.
bool RenderPageToFile(CProfileDrawPage& page, double widthMm, double heightMm, const std::filesystem::path& path,
                      PageFileKind kind);

}  // namespace dw::drawing
