#include "xsect/xsect_module.h"

#include <atomic>

#include "base/app/resource_override.h"

namespace {

const dw::StringResource kXsectStrings[] = {
    {2000, L"粗度係数", L"Roughness coefficients"},
    {2001, L"底面粗度係数", L"Bottom roughness coefficients"},
    {2002, L"側面粗度係数", L"Side roughness coefficients"},
    {2003, L"頂版粗度係数", L"Top roughness coefficients"},
    {2004, L"幅", L"Width"},
    {2005, L"上幅", L"Top width"},
    {2006, L"下幅", L"Bottom width"},
    {2007, L"高さ", L"Height"},
    {2008, L"内径", L"Diameter"},
    {2009, L"底部R", L"Bottom R"},
    {2010, L"頂部R", L"Top R"},
    {2011, L"上部ハンチ", L"Top haunch"},
    {2012, L"上部ハンチR", L"Top haunch R"},
    {2013, L"下部ハンチ", L"Bottom haunch"},
    {2014, L"下部ハンチR", L"Bottom haunch R"},
    {4000, L"%1にはゼロ以上の値を入力してください。", L"Enter a value greater than or equal to zero for %1."},
    {4001, L"%1にはゼロより大きい値を入力してください。", L"Enter a value greater than zero for %1."},
    {4002, L"%1の値が範囲外です。", L"The value of %1 is out of range."},
};

enum class State { NotYet, Attached, Detached };

// Constant-initialised, so it is valid before any dynamic initialisation of the library.
std::atomic<State> g_state{State::NotYet};

struct XsectModule {
  dw::CModule module{"dwxsect", kXsectStrings};
  XsectModule() { g_state.store(State::Attached); }
  ~XsectModule() { g_state.store(State::Detached); }
};

// Built on first use, also when that is during another library's static initialisation; its
// destruction when the library is unloaded detaches it from the search chain.
XsectModule* TheModule() {
  if (g_state.load() == State::Detached) return nullptr;
  static XsectModule m;
  return &m;
}

// Attach at load time, as the library did when the process loaded it.
[[maybe_unused]] const bool g_attachedAtLoad = TheModule() != nullptr;

}  // namespace

dw::ModuleHandle GetDwxsectModuleHandle() {
  XsectModule* m = TheModule();
  return m ? &m->module : nullptr;
}

namespace dw::xsect {

std::wstring FormatItemMessage(uint32_t templateId, uint32_t itemId) {
  // The guard keeps the framework's current module pointing at ours while the texts load, for
  // callers that look further strings up by id alone; the loads themselves name the module.
  ZUResourceOverride guard(GetDwxsectModuleHandle());
  const std::wstring pattern = dw::LoadResString(GetDwxsectModuleHandle(), templateId);
  const std::wstring name = dw::LoadResString(GetDwxsectModuleHandle(), itemId);
  std::wstring text;
  text.reserve(pattern.size() + name.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] == L'1') {
      text += name;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace dw::xsect
