#pragma once
// The small longitudinal-design dialogs without a window: the stepped junction's maximum step
// (913), the split-span settings' flag and interval (904), the drop-pipe settings' flag and
// diameter (907) and the batch route settings (825). Each checks its fields on OK the way its
// dialog does and keeps the values the opener reads.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CHxRouteCalcData;
class CObjectManager;

namespace dw::calcdlg {

// A field's text as a number from `lowest` to `highest`: the number message or the range
// message (naming the field) otherwise. Empty text is not a number.
bool ReadRangedNumber(const std::wstring& text, double lowest, double highest, uint32_t fieldId, double& value);

// "Set stepped junction": the web's "stairsmaxstep".
class StairsSetForm {
 public:
  StairsSetForm(CObjectManager& store, int32_t webId);
  std::wstring maxStepText;  // 10628
  // A number from 0 to 100000 is written into the web record (before the scan runs); false
  // keeps the dialog and writes nothing.
  bool OnOK();

 private:
  CObjectManager& m_store;
  int32_t m_webId;
};

// "Split of span settings": the auto-split flag and the interval above the tabulated diameters.
class SpanDivForm {
 public:
  SpanDivForm(bool autoSplit, double maxInterval);
  bool autoSplit = false;     // 10600
  std::wstring intervalText;  // 10609
  // Leaving the edit: the text read as far as it is a number, with 3 decimals ("abc" -> "0.000").
  void ReformatInterval();
  // A number from 0 to 100000; the values the hub reads afterwards.
  bool OnOK();
  bool GetFlag() const { return m_flag; }
  double GetInterval() const { return m_interval; }

 private:
  bool m_flag;
  double m_interval;
};

// "Drop pipe settings": the auto-installation flag and the drop-pipe diameter above the table.
class SubSectForm {
 public:
  SubSectForm(bool autoInstall, double diameter);
  bool autoInstall = false;   // 10615
  std::wstring diameterText;  // 10609
  // Leaving the edit: a number (empty counts as 0) is shown with 4 decimals; other text stays.
  void ReformatDiameter();
  // The flag and the diameter are taken over as they change, each change recorded; text that
  // is not a number gives 4060, a value not above 0 gives 4059, and the dialog stays. A grid
  // that reports a change records one too.
  bool OnOK(bool gridModified);
  // A change recorded by an OK, even one that then failed: Cancel asks whether to save.
  bool IsEdited() const { return m_edited; }
  bool GetFlag() const { return m_flag; }
  double GetDiameter() const { return m_diameter; }
  void SetFocusHook(std::function<void(int32_t)> hook) { m_focus = std::move(hook); }

 private:
  bool m_flag;
  double m_diameter;
  bool m_edited = false;
  std::function<void(int32_t)> m_focus;
};

// "Longitudinal Calculation Batch Settings": one set of route settings for every row.
class WebCalcForm {
 public:
  // The five drop lists in order: flow formula, velocity calculation, simulation, joining
  // method, processing formula.
  static constexpr int kLists = 5;
  // `names`: the processing formulas, each ended by a line feed. The first row gives what the
  // dialog opens with (the hub never opens it without rows).
  WebCalcForm(const std::wstring& names, const CHxRouteCalcData& first);

  std::array<std::vector<std::wstring>, kLists> items;
  std::array<int, kLists> selection{};  // -1: none (counts as 0)
  std::wstring ratioText, osmoticText, conductivityText;
  int glType = 0;  // 0 planned, 1 existing; -1 none
  std::vector<std::wstring> glItems;

  // "Run": the three numbers must be numbers; then every row takes the settings. Nothing is
  // calculated here.
  bool OnRun(std::vector<std::unique_ptr<CHxRouteCalcData>>& rows);
};

// The items of a line-feed-separated list (a last empty item dropped).
std::vector<std::wstring> SplitItems(const std::wstring& list);

}  // namespace dw::calcdlg
