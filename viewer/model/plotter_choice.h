#pragma once
// The drawing parameter dialog's work without its window: the plotter makers and models of the
// system setting file (read by the plot library's list reader), the combo selections they open
// with, the selection changes, and OK's store of "Control"/"ActivePlotter" as "%d,%d".
//
// Opening: the maker at active maker - 1; the models of that maker (the first maker's when the
// number names none) with active model - 1 selected when it lies in 1 .. models, else the first.
// A new maker keeps the active model number (and shows the first model when the new maker has
// fewer); OK writes the number as it stands.
#include <cstdint>
#include <string>
#include <vector>

#include "plotlib/plotter_list.h"

namespace dw::viewer {

class CPlotterChoice {
 public:
  // Reads the list; 0 when the dialog may open, else message 1066 (missing file, no makers, no
  // "maker,model" active plotter, a model value without a comma).
  uint32_t Read(const std::wstring& systemSettingFile);
  // Writes the active plotter; 0 when stored, else message 1047 (a file no one may write
  // included).
  uint32_t Write() const;

  const std::wstring& File() const { return m_file; }
  std::vector<std::wstring> MakerNames() const;
  // The maker combo's selection (-1: none).
  int32_t MakerSelection() const;
  // The model combo's entries and selection (-1 when the list is empty).
  const std::vector<std::wstring>& ModelNames() const;
  int32_t ModelSelection() const;
  void SelectMaker(int32_t index);
  void SelectModel(int32_t index);
  int32_t ActiveMaker() const { return m_list.activeMaker; }
  int32_t ActiveModel() const { return m_list.activeModel; }

 private:
  std::wstring m_file;
  plot::CPlotterList m_list;
};

}  // namespace dw::viewer
