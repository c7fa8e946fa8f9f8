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
    // The network, management-system and GIS CSV writers (flowtable/csvout/).
    {119, L"プロジェクトIDの取得に失敗しました。", L"Failed to get project ID."},
    {120, L"座標データの取得に失敗しました。", L"Failed to get a coordinate data."},
    {121, L"取付管データが不正です。", L"House connection data are illegal."},
    {124, L"ファイルの出力に失敗しました。", L"Failure to output files."},
    {125, L"ヒューム管", L"centrifugal reinforced concrete pipe"},
    {126, L"塩化ビニル管<VP>", L"PVC pipe<VP>"},
    {127, L"塩化ビニル管<VU>", L"PVC pipe<VU>"},
    {128, L"高剛性塩化ビニル管", L"High rigidity PVC pipe"},
    {129, L"強化プラスチック管", L"Reinforced plastic pipe"},
    {130, L"セラミックパイプ", L"Ceramic pipe"},
    {131, L"鋳鉄管", L"cast-iron pipe"},
    {132, L"アーチカルバート", L"Arch culvert"},
    {133, L"ボックスカルバート", L"Box culvert"},
    {134, L"矩形", L"Rectangular"},
    {135, L"陶管", L"ceramic pipe"},
    {136, L"Ｕ字溝", L"U-shaped gutter"},
    {138, L"ファイルの出力が終了しました。", L"File output Finished."},
    {139, L"処理分区番号(%s)が不正です。", L"Number of Treatment sub Area (%s) is illegal."},
    {140, L"路線番号(%s)が不正です。", L"Route number(%s) is illegal."},
    {141, L"マンホール番号(%s)が不正です。", L"Manhole number(%s) is Invalid."},
    {142, L"取付ます番号(%s)が不正です。", L"Number of house connection inlet (%s) are illegal."},
    {143, L"スパンデータ(%1(%2))が不正です。", L"Span data(%1(%2)) is invalid."},
    {144, L"マンホールデータ(%1(%2))が不正です。", L"Manhole data(%1(%2)) is invalid."},
    {145, L"取付管データ(%1(%2))が不正です。", L"House connection data (%1(%2)) are illegal."},
    {146, L"マンホール番号(%s)が重複しています。", L"Manhole number(%s) is duplication."},
    {147, L"取付ます番号(%s)が重複しています。", L"House connection inlet number(%s) is duplicated."},
    {148, L"塩ビ管リブパイプ", L"PV Rib pipe"},
    {149, L"レジンパイプ", L"Pipe Resin"},
    {150, L"ポリエチレン管", L"polyethylene pipe"},
    // The classic layout: a route whose spans have no flow order, and a record group that
    // stopped without a message of its own (%1 the route number and span position).
    {171, L"路線[%1]のスパンを流下順に並べられません。", L"The spans of route [%1] cannot be put in flow order."},
    {172, L"流量表の出力が[%1]で失敗しました。", L"The flow table could not be written at [%1] (route / span)."},
    // A value of the table beyond what a number holds (%1 the route number, span position and column).
    {173, L"流量表の値が数値の範囲を超えたため出力できません: [%1] (路線 / スパン, 列)。",
     L"The flow table cannot be written: a value at [%1] (route / span, column) is beyond the range of a number."},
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
