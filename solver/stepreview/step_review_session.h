#pragma once
// The step review of one calculation run: it carries the preview's view state from one
// breakpoint to the next and runs the breakpoint dialog through IStepDialog, which the window
// layer implements (tests script it).
#include <cstdint>
#include <memory>

#include "base/app/user_interface.h"
#include "solver/stepreview/step_view_info.h"

namespace dw::solver {

class IStepDialog {
 public:
  virtual ~IStepDialog() = default;
  // Shows the span with the carried state, lets the dialog update `opening` (view, widths,
  // scales, zoom, current block) and returns kStepContinue, kStepPauseNext, kStepUpdateDrawing
  // or kStepTerminate. What the person fixed is in the span's record when it returns.
  virtual int32_t Run(CObjectManager* store, int32_t spanId, CStepOpening& opening) = 0;
};

class CStepReviewSession : public IStepReview {
 public:
  explicit CStepReviewSession(std::unique_ptr<IStepDialog> dialog) : m_dialog(std::move(dialog)) {}
  int32_t Review(CObjectManager* store, int32_t spanId, int32_t position, int32_t projectId) override;

 private:
  std::unique_ptr<IStepDialog> m_dialog;
  CStepCarry m_carry;
};

}  // namespace dw::solver
