// The drawing parameter dialog's work: plotter makers and models, and the active plotter stored on
// OK.
#include "viewer/model/plotter_choice.h"

#include <sys/stat.h>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "platform/ini/profile.h"
#include "viewer/model/output_strings.h"

namespace dw::viewer {

uint32_t CPlotterChoice::Read(const std::wstring& systemSettingFile) {
  m_file = systemSettingFile;
  plot::CPlotterList list;
  const plot::PlotterListStatus status = plot::ReadPlotterMakers(systemSettingFile, list);
  // A file no one may write still opens: OK then says the choice was not stored.
  if (status != plot::PlotterListStatus::Ok && status != plot::PlotterListStatus::FileReadOnly)
    return IDS_OUT_PLOTTER_READ_FAILED;
  m_list = std::move(list);
  return 0;
}

uint32_t CPlotterChoice::Write() const {
  // The file's own write permission is honoured even for a user the system would let through.
  struct stat info {};
  const std::string native = PathFromText(m_file).string();
  if (stat(native.c_str(), &info) == 0 && (info.st_mode & 0222) == 0) return IDS_OUT_PLOTTER_WRITE_FAILED;
  const std::wstring value = FormatW(L"%d,%d", m_list.activeMaker, m_list.activeModel);
  if (!platform::ini::WritePrivateProfileString(L"Control", L"ActivePlotter", value, m_file))
    return IDS_OUT_PLOTTER_WRITE_FAILED;
  return 0;
}

std::vector<std::wstring> CPlotterChoice::MakerNames() const {
  std::vector<std::wstring> names;
  for (const plot::CPlotterMaker& maker : m_list.makers) names.push_back(maker.name);
  return names;
}

int32_t CPlotterChoice::MakerSelection() const {
  const int32_t index = m_list.activeMaker - 1;
  return index >= 0 && static_cast<std::size_t>(index) < m_list.makers.size() ? index : -1;
}

const std::vector<std::wstring>& CPlotterChoice::ModelNames() const {
  return plot::PlotterModelsOf(m_list, m_list.activeMaker);
}

int32_t CPlotterChoice::ModelSelection() const {
  const std::vector<std::wstring>& models = ModelNames();
  if (models.empty()) return -1;
  const int32_t model = m_list.activeModel;
  return model >= 1 && static_cast<std::size_t>(model) <= models.size() ? model - 1 : 0;
}

void CPlotterChoice::SelectMaker(int32_t index) { m_list.activeMaker = index + 1; }

void CPlotterChoice::SelectModel(int32_t index) { m_list.activeModel = index + 1; }

}  // namespace dw::viewer
