#pragma once
// The first step of adding a flow-calculation method (template 892: treatment type, kind and
// a proposed unique name) and the project's common flow-calculation parameters (template 891),
// without a window.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "entities/network/hx_project.h"

namespace dw::methods {

// The choices of the add dialog, remembered for the whole program run.
struct CalcAddChoices {
  int32_t treatment = 0;  // 0 sanitary, 1 agricultural, 2 storm, 3 combined
  int32_t sanitary = 0;   // 0-2: radios 10053-10055
  int32_t storm = 0;      // 0-6: the storm radios in dialog order
};
// The program-wide last choices (0/0/0 at start), replaced only by an add dialog's OK.
CalcAddChoices GetLastCalcAddChoices();
void SetLastCalcAddChoices(const CalcAddChoices& choices);

class CalcAddForm {
 public:
  // The existing method names; the choices start as the program-wide last ones.
  explicit CalcAddForm(std::vector<std::wstring> existingNames);

  // The four treatment texts of string 2017.
  const std::vector<std::wstring>& GetTreatmentTexts() const { return m_treatments; }
  // The proposed name for the choices: treatment text + kind suffix + the first free counter
  // of 1 to 99; empty when all 99 are taken. A treatment outside the list raises
  // dw::CInvalidArgException.
  std::wstring MakeDefaultName(int32_t treatment, int32_t sanitary, int32_t storm) const;

  // The opening: the name becomes the proposal for the current choices.
  void Open();
  const CalcAddChoices& GetChoices() const { return m_choices; }
  const std::wstring& GetName() const { return m_name; }
  void SetName(std::wstring name) { m_name = std::move(name); }
  // The person changed the type or kind: the controls are read first (the duplicate check);
  // when that fails nothing changes and false is returned, else the name is the new proposal.
  bool OnTypeChanged(int32_t treatment);
  bool OnKindChanged(int32_t sanitary, int32_t storm);
  // Enabling: sanitary radios only for treatment 0, storm radios only for 2, OK only with a name.
  bool IsSanitaryEnabled() const { return m_choices.treatment == 0; }
  bool IsStormEnabled() const { return m_choices.treatment == 2; }
  bool IsOkEnabled() const { return !m_name.empty(); }
  // OK: the duplicate check; on success the choices become the program-wide last ones.
  bool OnOK();
  // Called when the duplicate check refuses the name (the window focuses the name edit).
  void SetNameFocusHook(std::function<void()> hook) { m_focusName = std::move(hook); }

 private:
  bool ReadControls() const;

  std::vector<std::wstring> m_existing;
  std::vector<std::wstring> m_treatments;
  CalcAddChoices m_choices;
  std::wstring m_name;
  std::function<void()> m_focusName;
};

class CalcCommonForm {
 public:
  enum Rounding : int { kRoundHaRatio = 0, kRoundAreaRatio = 1, kRoundAreaHa = 2 };

  // Reads the eleven values of the copy and derives the rounding box and radio.
  explicit CalcCommonForm(const CHxProject& project);

  bool convArea = false, popuRound = false, qrRound = false, perHaRound = false, minQr = false;
  // "Rounding the flow volume" (10041) and the checked radio (0: 10053, 1: 10054, 2: 10055).
  bool IsRoundingChecked() const { return m_rounding; }
  int GetRadio() const { return m_radio; }
  // The radios are enabled exactly while the box is checked.
  bool AreRadiosEnabled() const { return m_rounding; }
  void OnRoundingFlow(bool checked) { m_rounding = checked; }
  // A radio clicked: its flag 1, the other two 0.
  void OnRoundRadio(int radio);
  // Edits 10000-10002: the two time steps (minutes) and the change rate (percent).
  std::wstring timeStepText, calcTimeStepText, rateText;

  // OK: the three numbers must be numbers (else false with the field's message); without the
  // box all three rounding flags are 0; the values go into the copy in table order, the rate
  // as "veropara" = 1 + rate / 100.
  bool OnOK();
  const CHxProject& GetProject() const { return m_project; }

 private:
  CHxProject m_project;
  bool m_rounding = false;
  int m_radio = kRoundHaRatio;
  int32_t m_flags[3] = {0, 0, 0};
};

}  // namespace dw::methods
