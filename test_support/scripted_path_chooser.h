#pragma once
// A path chooser that tests script: every file dialog takes the next path of the script.
#include <deque>
#include <string>
#include <vector>

#include "base/files/path_chooser.h"

namespace dw::test {

// Answers every dialog with the next scripted path (an empty script cancels).
class CScriptedPathChooser : public IPathChooser {
 public:
  std::deque<std::wstring> answers;
  std::vector<std::wstring> proposed;  // what each save dialog proposed
  std::vector<std::wstring> filters;
  bool ChooseFolder(const std::wstring&, const std::wstring&, std::wstring&) override { return false; }
  bool ChooseFile(const std::wstring&, const std::wstring& filter, const std::wstring&, bool, std::wstring& chosen) override {
    filters.push_back(filter);
    return Next(chosen);
  }
  bool ChooseSaveFile(const std::wstring&, const std::wstring& filter, const std::wstring& name, const std::wstring&,
                      std::wstring& chosen) override {
    filters.push_back(filter);
    proposed.push_back(name);
    return Next(chosen);
  }

 private:
  bool Next(std::wstring& chosen) {
    if (answers.empty()) return false;
    chosen = answers.front();
    answers.pop_front();
    return true;
  }
};

}  // namespace dw::test
