#include "solver/stepreview/step_review_session.h"

namespace dw::solver {

int32_t CStepReviewSession::Review(CObjectManager* store, int32_t spanId, int32_t, int32_t) {
  if (!m_dialog) return kStepTerminate;
  CStepOpening opening = m_carry.Prepare();
  int32_t answer = m_dialog->Run(store, spanId, opening);
  // Anything else the dialog might answer ends the run, as Esc does.
  if (answer != kStepContinue && answer != kStepPauseNext && answer != kStepUpdateDrawing) answer = kStepTerminate;
  m_carry.Keep(answer, opening);
  return answer;
}

}  // namespace dw::solver
