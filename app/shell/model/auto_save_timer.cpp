// The main frame's auto-save timer as decisions over a timer port.
#include "app/shell/model/auto_save_timer.h"

#include "app/shell/model/frame_strings.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/frame_document.h"

namespace dw::shell {

// The upper limit keeps the product within int32_t: 35791 minutes give 2147460000 ms, while 35792
// would overflow. An interval of 0 gives 60000.
int32_t AutoSaveTimerMilliseconds(int32_t minutes) {
  constexpr int32_t kMaxMinutes = INT32_MAX / 60000;
  if (minutes < 1) minutes = 1;
  if (minutes > kMaxMinutes) minutes = kMaxMinutes;
  return minutes * 60000;
}

void CAutoSaveTimer::StartAutoSaveTimer() {
  // The settings are held by reference and read at each start, so a new interval counts from the
  // next start. Switching the option off does not stop a running timer.
  if (m_settings.m_bAutoSave) m_timer.Start(AutoSaveTimerMilliseconds(m_settings.m_nAutoSaveInterval));
}

bool CAutoSaveTimer::OnTimer(int32_t timerId, IFrameDocument* document) {
  if (timerId != kAutoSaveTimerId) return false;
  if (m_settings.m_bAutoSave && !m_settings.m_strAutoSaveFileName.empty() && document &&
      document->HasOperation(DocOperation::AutoSave)) {
    // Stopped so that no tick arrives during the save; OnAutoSaveDone starts it again. When the
    // conditions fail, the timer simply keeps running.
    m_timer.Stop();
    document->AutoSave(m_settings.m_strAutoSaveFileName);
  }
  return true;
}

std::wstring CAutoSaveTimer::OnAutoSaveDone(IFrameDocument* document) {
  std::wstring shown;
  if (document) {
    if (document->GetAutoSaveState() == 1 && m_settings.m_bDisplayAutoSaveMsg) {
      shown = FormatFrameString(LoadFrameString(IDS_AUTOSAVED), {m_settings.m_strAutoSaveFileName});
    }
    document->SetAutoSaveState(0);
  }
  StartAutoSaveTimer();
  return shown;
}

}  // namespace dw::shell
