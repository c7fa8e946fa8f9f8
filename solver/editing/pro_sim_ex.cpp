// The engine object: run start, per-span id lists for the drawing, and progress.
#include "solver/editing/pro_sim_ex.h"

#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"

// Sets up a run in the shared CProSimCommon and answers the per-span queries from what it holds. A
// query needs a store and a web bound there beforehand, otherwise it returns -1 and leaves the
// caller's list untouched. Each query collects record pointers from the common data and turns them
// into object ids. Progress is separate state: InitProgress must precede the StepProgress calls of
// a loop.
CProSimEx::CProSimEx() : m_pCommon(std::make_unique<CProSimCommon>()) {}

// Defined here because destroying m_pProgress needs the complete IProgress, which the header only
// forward-declares.
CProSimEx::~CProSimEx() = default;

bool CProSimEx::BeginRun(CObjectManager* store, int32_t webId, const RunSettings& settings) {
  const bool common = m_pCommon->InitCommon(store, webId);
  // The message channel comes first so that a failed set-up can be reported on it.
  if (!m_pCommon->InitError(settings.logPath, settings.outputMode, settings.output, settings.displaySwitches,
                            settings.breakSwitches))
    return false;
  // The InitCommon result is held back until now so its failure can be reported; a false one also
  // skips the loaders.
  if (!common || !m_pCommon->InitAllObjects()) {
    m_pCommon->Errout(CProSimCommon::kError, static_cast<uint32_t>(2533), L"", 0, 0);
    return false;
  }
  return true;
}

namespace {

template <class T>
int32_t Ids(const dw::RecordPtrList<T>& records, dw::IdList& out) {
  // Appends, so the returned size equals the record count only because the callers clear the list
  // first.
  for (const T* r : records) out.push_back(static_cast<int32_t>(r->GetObjectId()));
  return static_cast<int32_t>(out.size());
}

}  // namespace

int32_t CProSimEx::GetGlchangeSpan(int32_t spanId, dw::IdList& out) {
  if (!HasRun()) return -1;
  out.clear();
  dw::RecordPtrList<CGlChange> records;
  m_pCommon->GetGlchangeSpan(spanId, 2, records);
  return Ids(records, out);
}

int32_t CProSimEx::GetIntposSpan(int32_t spanId, dw::IdList& out) {
  if (!HasRun()) return -1;
  out.clear();
  dw::RecordPtrList<CIntPos> records;
  m_pCommon->GetIntPosSpan(spanId, records, true);
  return Ids(records, out);
}

int32_t CProSimEx::GetLateralSpan(int32_t spanId, dw::IdList& out) {
  if (!HasRun()) return -1;
  out.clear();
  dw::RecordPtrList<CLateral> records;
  m_pCommon->GetLateralSpan(spanId, records);
  return Ids(records, out);
}

int32_t CProSimEx::GetVjointSpan(int32_t spanId, dw::IdList& out) {
  if (!HasRun()) return -1;
  out.clear();
  dw::RecordPtrList<CVjoint> records;
  m_pCommon->GetVjointSpan(spanId, records);
  return Ids(records, out);
}

void CProSimEx::InitProgress(int32_t total) {
  m_nProgressTotal = total;
  // Releases an earlier window before a new one is created.
  m_pProgress.reset();
  std::wstring title;
  if (CObjectManager* store = m_pCommon->GetObjectManager()) {
    if (const CWeb* web = store->GetWebObjectOriginal(m_pCommon->GetCalcWebID()))
      title = web->GetSubAttribute(L"webname");
  }
  title += dw::solver::LoadSolverString(2514);
  m_pProgress = dw::GetUserInterface().CreateProgress(title);
  if (m_pProgress) m_pProgress->SetRange(0, total);
  m_nProgressPos = 1;
}

bool CProSimEx::StepProgress() {
  if (!m_pProgress) return true;
  // With a total of 5 the calls show 1, 2, 3, 4, and the fifth leaves the position at 4.
  if (m_nProgressPos < m_nProgressTotal) m_pProgress->SetPos(m_nProgressPos++);
  m_pProgress->PeekAndPump();
  return m_pProgress->IsContinue();
}
