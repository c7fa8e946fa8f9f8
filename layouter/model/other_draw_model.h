#pragma once
// The drawing setup sheet without the toolkit (CDlgOtherDraw2, caption 2476): four pages, each
// an option-form table over its own copy of the sheet's working format, and the sheet's
// collecting of the pages' keys back into the working format.
//
// What a reader must know:
//  - "comittype" and "pressslantflg" show set only for a stored 1 (any other value shows
//    cleared and OK stores 0 as a change); "spindxf" is stored inverted ("Draw graphic data"
//    set stores 0); "glmarkfile" compares without regard to letter case.
//  - SaveFormdat walks a page's keys in table order: compare-only answers at the first
//    difference, otherwise every difference is written into the page's copy.
//  - A page that was never opened keeps its unchanged copy, so collecting writes back the
//    values it started with.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_draw_formdat.h"
#include "layouter/model/option_form.h"

namespace dw::layouter {

enum class OtherDrawPage : int32_t { Pipe, Drawing, Arrow, CodeZero };

COptionForm OtherDrawPipeForm();
COptionForm OtherDrawDrawingForm();
COptionForm OtherDrawArrowForm();
COptionForm OtherDrawCodeZeroForm();

class COtherDrawPageModel {
 public:
  explicit COtherDrawPageModel(OtherDrawPage page);

  OtherDrawPage Page() const { return m_page; }
  // The page's copy of the working format.
  CHxDrawFormdat formdat;
  // The page's settings from its copy; clears the edited flag.
  void Load();
  COptionForm& Form() { return m_form; }
  const COptionForm& Form() const { return m_form; }
  uint32_t Validate() const { return m_form.Validate(); }
  // Compare-only: true at the first setting that differs from the copy. Otherwise writes every
  // setting that differs and answers whether it wrote anything.
  bool SaveFormdat(bool compareOnly);
  // OK of the page (after a passed validation) and Cancel of the page: the edited flag.
  void OnOK() { edited = SaveFormdat(false); }
  void CheckOnCancel() { edited = SaveFormdat(true); }
  // The keys the sheet collects from this page, in table order.
  const std::vector<std::wstring>& Keys() const { return m_keys; }

  bool edited = false;

 private:
  OtherDrawPage m_page;
  COptionForm m_form;
  std::vector<std::wstring> m_keys;
};

class COtherDrawModel {
 public:
  COtherDrawModel();
  CHxDrawFormdat working;
  // Each page's copy from the working format, then its settings.
  void Begin();
  // The pages' keys from their copies into the working format.
  void UpdateFormdat();
  COtherDrawPageModel& Page(OtherDrawPage page) { return m_pages[static_cast<size_t>(page)]; }
  const COtherDrawPageModel& Page(OtherDrawPage page) const { return m_pages[static_cast<size_t>(page)]; }

 private:
  std::array<COtherDrawPageModel, 4> m_pages;
};

// The warning beside "Draw ground plane symbol".
enum class SymbolFileState { Hidden, Empty, Missing, Found };
// Hidden while the check is off; a bare file name is looked for in the support folder.
SymbolFileState SymbolFileWarning(bool draw, const std::wstring& file, const std::wstring& supportFolder);
// The tool tip of the warning icon (4065, 4045), 0 when no icon shows.
uint32_t SymbolFileTip(SymbolFileState state);
// The folder the symbol-file dialog starts in: the stored file's folder when it exists,
// otherwise the support folder.
std::wstring SymbolFileStartFolder(const std::wstring& file, const std::wstring& supportFolder);

}  // namespace dw::layouter
