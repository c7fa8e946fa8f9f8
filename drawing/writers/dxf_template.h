#pragma once
// The check a DXF template of the support folder passes before a page is made from it. A template
// is a piece of the page cut at a section or table boundary: the writer puts its own records
// before and after it, so what matters is that the piece is DXF (group codes and values in
// pairs, texts without control bytes, lines of a sane length) and that it opens and ends the
// sections and tables the page needs where the writer expects them. A damaged template (a
// binary file, plain text, an empty or cut file) would otherwise become every page of an export.
#include <string>
#include <string_view>

namespace dw::drawing {

// Where a template starts and ends in the page's structure.
struct DxfTemplateShape {
  bool startsInSection = false;  // the writer has opened a section (no table) before it
  bool endsInSection = false;    // it leaves one section open (no table) for the writer to close
  bool endsWithEof = false;      // it ends the page: its last pair is "0 EOF", at the top level
};

// Whether the bytes of a template are DXF of that shape; false with the reason in words when they
// are not ("line 3 is no group code: ...").
bool CheckDxfTemplate(std::string_view bytes, const DxfTemplateShape& shape, std::wstring& reason);

}  // namespace dw::drawing
