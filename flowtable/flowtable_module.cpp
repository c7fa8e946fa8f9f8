#include "flowtable/flowtable_module.h"

#include <atomic>

namespace {

const dw::StringResource kFlowtableStrings[] = {
    {101, L"[%1]ファイルがオープンできません。", L"[%1]Can not open the file."},
    {102, L"ページ項目の出力に失敗しました。", L"Failure in the output of the page item."},
    {103, L"汚水", L"Sanitary"},
    {104, L"雨水", L"Storm"},
    {105, L"集落排水", L"Agricultural"},
    {106, L"合流式", L"Combined"},
    {107, L"真空式汚水", L"Vacuum sanitary"},
    {108, L"真空式集落排水", L"Vacuum agricultural"},
    {109, L"マニング式", L"Manning Equation"},
    {110, L"クッター式", L"Kutter\u2019s formula"},
    {111, L"新設", L"New construction"},
    {112, L"既設", L"Existing"},
    {113, L"計画", L"Planned"},
    {114, L"単独", L"Non-subsidized"},
    {115, L"補助", L"Subsidized"},
    {116, L"断面コードが指定されていません。", L"Section code is not specified."},
    {117, L"スパン長が不正です。", L"Span length is invalid."},
    // Shown when the records stop on a failure that brought no message of its own (a store
    // query, a span calculation or a column group); the table is then not written at all.
    {118, L"流量表のレコードの出力に失敗しました。", L"Failed to output the records of the flow table."},
    {152, L"縦断計算の行われていないデータは、出力できません。",
     L"The data cannot be output because the network has never been calculated."},
    // The classic layout: a route whose spans have no flow order, and a record group that
    // stopped without a message of its own (%1 the route number and span position).
    {171, L"路線[%1]のスパンを流下順に並べられません。", L"The spans of route [%1] cannot be put in flow order."},
    {172, L"流量表の出力が[%1]で失敗しました。", L"The flow table could not be written at [%1] (route / span)."},
};

enum class State { NotYet, Attached, Detached };

// Constant-initialised, so it is valid before any dynamic initialisation of the library.
std::atomic<State> g_state{State::NotYet};

struct FlowtableModule {
  dw::CModule module{"dwflowtable", kFlowtableStrings};
  FlowtableModule() { g_state.store(State::Attached); }
  ~FlowtableModule() { g_state.store(State::Detached); }
};

FlowtableModule* TheModule() {
  if (g_state.load() == State::Detached) return nullptr;
  static FlowtableModule m;
  return &m;
}

[[maybe_unused]] const bool g_attachedAtLoad = TheModule() != nullptr;

}  // namespace

dw::ModuleHandle GetDwflowtableModuleHandle() {
  FlowtableModule* m = TheModule();
  return m ? &m->module : nullptr;
}

namespace dw::flowtable {

std::wstring LoadFlowtableString(uint32_t id) {
  CDwflowtableResourceOverride guard;
  return dw::LoadResString(GetDwflowtableModuleHandle(), id);
}

}  // namespace dw::flowtable
