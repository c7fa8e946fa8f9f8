#pragma once
// DrainWright's user interface: the suite's windows for messages, questions and progress, and
// the calculation's own windows (the breakpoint dialog and the question whether to go on),
// which the design engine opens through dw::IUserInterface.
#include <cstdint>
#include <memory>
#include <string>

#include "widgets/app/wx_user_interface.h"

namespace dw::shell {

class CDrainWrightUserInterface : public dw::CWxUserInterface {
 public:
  using CWxUserInterface::CWxUserInterface;
  int32_t AskContinueCalculation(const std::wstring& registryKey, const std::wstring& text) override;
  std::unique_ptr<IStepReview> OpenStepReview(const std::wstring& registryKey) override;
};

}  // namespace dw::shell
