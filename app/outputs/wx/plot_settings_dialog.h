#pragma once
// "Plot settings" (805): the plotter makers of the system setting file and the models of the
// chosen maker. Command 32859 reads the makers, shows the dialog from maker 1, model 1 and
// writes the active plotter on OK (app/shell). The list is read by plotlib; the messages for a
// missing or read-only file are this program's (4013, 4014).
#include <cstdint>
#include <string>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/shell/model/app_command_rules.h"
#include "plotlib/plotter_list.h"

class wxChoice;

class CDlgProfileDataSet : public CHxResizeDialog {
 public:
  enum : int { IDD = 805, IDC_MAKER = 10044, IDC_MODEL = 10045 };
  explicit CDlgProfileDataSet(wxWindow* parent = nullptr);
  // Reads the file into the dialog; false (after 4013 or 4014, or silently for a list without
  // makers or with a malformed entry) when the dialog must not be shown.
  bool ReadPlotterMakers(const std::wstring& path);
  const dw::plot::CPlotterList& List() const { return m_list; }
  int32_t GetActiveMaker() const { return m_list.activeMaker; }
  int32_t GetActiveModel() const { return m_list.activeModel; }
  void SetActive(int32_t maker, int32_t model) {
    m_list.activeMaker = maker;
    m_list.activeModel = model;
  }
  const std::wstring& GetIniPath() const { return m_path; }
  wxChoice* MakerBox() const { return m_makers; }
  wxChoice* ModelBox() const { return m_models; }
  // The boxes' handlers, as the controls call them.
  void OnMakerChosen(int index);
  void OnModelChosen(int index);

 protected:
  bool OnInitDialog() override;

 private:
  void FillModelBox(int index);
  std::wstring m_path;
  dw::plot::CPlotterList m_list;
  wxChoice* m_makers = nullptr;
  wxChoice* m_models = nullptr;
};

// The dialog as command 32859 reaches it.
class CPlotSettingsDialogPort : public dw::shell::IPlotSettingsDialog {
 public:
  CPlotSettingsDialogPort() = default;
  ~CPlotSettingsDialogPort() override;
  CPlotSettingsDialogPort(const CPlotSettingsDialogPort&) = delete;
  CPlotSettingsDialogPort& operator=(const CPlotSettingsDialogPort&) = delete;
  bool ReadPlotterMakers(const std::wstring& systemSettingFile) override;
  bool Show(int32_t& maker, int32_t& model) override;
  std::wstring PlotterFile() const override { return m_path; }

 private:
  void Drop();
  std::wstring m_path;
  CDlgProfileDataSet* m_dialog = nullptr;  // read, not yet shown
};
