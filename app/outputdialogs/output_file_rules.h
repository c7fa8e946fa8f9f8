#pragma once
// The rules of the drawing output file dialog ("Output file"), without its window: the proposed
// base name, the controls each output type and range enable, and what OK refuses.
#include <cstdint>
#include <string>

namespace dw::outdlg {

enum class DrawOutputType : int { Dxf = 0, Sfc = 1, P21 = 2, Bfo = 3, Hpgl = 4 };
enum DrawOutputRange : int { kAllPages = 0, kPageRange = 1, kCurrentPage = 2 };

// "dxf", "sfc", "p21", "bfo", "plt".
const wchar_t* DrawOutputExtension(DrawOutputType type);

// "%1(%2) - Longitudinal Section" with the project and web names, every character a file name
// may not hold replaced by its full-width form. The name leaves room for the number of the last
// of `pageCount` pages and the type's extension within the longest file name (255 bytes): a
// longer one is shortened as every derived name is (FitFileName), "~" and a hash of the whole
// name at its end, so that two long names still differ.
std::wstring ProposedBaseFileName(const std::wstring& project, const std::wstring& web, int pageCount = 1,
                                  DrawOutputType type = DrawOutputType::Dxf);
// Each of \ / : * ? " < > | becomes its full-width form.
std::wstring ReplaceFileNameCharacters(const std::wstring& name);

struct OutputFileChoice {
  DrawOutputType type = DrawOutputType::Dxf;
  int range = kAllPages;
  std::wstring folder, baseFile, file;
};

struct OutputFileEnabling {
  bool pages = false;            // start and end page
  bool folderAndBase = false;    // folder and base file name
  bool file = false;             // the single file
  bool authorAndDepartment = false;
};
OutputFileEnabling EnabledControls(const OutputFileChoice& choice);
// "Layer..." is offered for DXF outside the confirmation view, when there are pens.
bool LayerButtonEnabled(DrawOutputType type, bool fromConfirmationView, bool hasPens);

// OK's checks: 0 when valid; else the message id, with %1 (for 4038) in `argument`.
uint32_t CheckOutputFileChoice(const OutputFileChoice& choice, std::wstring& argument);

}  // namespace dw::outdlg
