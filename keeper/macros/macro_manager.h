#pragma once
// XRCMacroManager: the entry of macro resolution. A caller gives it the store, the settings and
// the objects at hand, and it fills the placeholders of texts through the per-kind resolvers.
// This header holds the settings the resolvers read while they resolve; the placeholder
// parsing and the resolver set sit on top of it.
#include <string>

#include "base/app/runtime_class.h"
#include "records/kinds/record_classes.h"

class CObjectManager;

class XRCMacroManager : public dw::CObject {
  DW_DECLARE_DYNCREATE(XRCMacroManager)

 public:
  XRCMacroManager() = default;
  ~XRCMacroManager() override = default;

  const CObjectManager* GetManager() const { return m_objMan; }
  void SetManager(const CObjectManager* manager) { m_objMan = manager; }
  const CDrawfig* GetDrawfig() const { return m_drawfig; }
  void SetDrawfig(const CDrawfig* drawfig) { m_drawfig = drawfig; }
  const CCalcfig* GetCalcfig() const { return m_calcfig; }
  void SetCalcfig(const CCalcfig* calcfig) { m_calcfig = calcfig; }
  std::wstring GetInifilePath() const { return m_iniPath; }
  void SetInifilePath(const std::wstring& path) { m_iniPath = path; }
  // Whether a macro that gets no value is written back as its placeholder (the default) or
  // dropped.
  bool IsOutputUnresolvedMacro() const { return m_outputUnresolved; }
  void SetUnresolvedMacroOutputFlg(bool output) { m_outputUnresolved = output; }

 private:
  const CObjectManager* m_objMan = nullptr;
  const CDrawfig* m_drawfig = nullptr;
  const CCalcfig* m_calcfig = nullptr;
  std::wstring m_iniPath;
  bool m_outputUnresolved = true;
};
