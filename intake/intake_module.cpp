/*
 * Keeps the importer's message texts in a module object of its own and turns them into finished
 * log lines. The module is built by whichever comes first, a call to TheModule or this library's
 * own static initialisation, and a state flag makes later calls yield null once it has been
 * destroyed. LoadIntakeString fetches a pattern through the module handle, and FormatMessage2 then
 * puts the caller's values into it. The flag outlives the module, which is what makes a call
 * during shutdown answerable.
 */
#include "intake/intake_module.h"

#include <atomic>

namespace {

// Each row holds the id, the Japanese text and the English text. The ids have to agree with the
// IDS_ constants of the header, as most rows give them as bare numbers. Rows are not sorted by id:
// 34 comes after 301. Both languages must use the same markers, but may place them in a different
// order: in row 116 the Japanese text has %1 first and the English one %2, and each value still
// lands where it belongs because markers are matched by digit, not by position.
const dw::StringResource kIntakeStrings[] = {
    {1, L"=== インポートを開始します。 ===", L"=== Start the import. ==="},
    {2, L"=== インポートが正常に終了しました。 ===", L"=== Import was completed successfully. ==="},
    {4, L"[%1]ファイルを読み込みます....", L"Loading a [%1]file...."},
    {5, L"*** 管網指定がないため、管網[%1]にインポートを開始します。",
     L"*** No network is named: the import goes into the network [%1]."},
    {6, L"*** 断面コード(%1)が存在しません。", L"*** Does not exist (%1) cross-section code."},
    {7, L"*** 係数セット番号(%1)が存在しません。", L"*** There is no coefficient set number(%1) ."},
    {9, L"*** KEY情報が見つかりません。", L"*** Seen no information is KEY."},
    {10, L"*** KEY情報とデータ数が一致しません。", L"*** KEY information and data number does not match."},
    {11, L"*** 管網が断定できません。", L"*** The network cannot be determined."},
    {12, L"*** スパン路線が断定できません。", L"*** Span line can not be determined."},
    {14, L"*** CSVファイルの処理に失敗しました。", L"*** Failed to process CSV files"},
    {40, L"*** エラーのためインポートを中断しました。 ***", L"*** Import aborted due to errors. ***"},
    {41, L"路線データのインポートを開始します。", L"Start the import of Route data."},
    {42, L"*** 路線が断定できません。", L"*** Can not conclude route."},
    {43, L"*** 接続関係が断定できません。", L"*** Connection relationship can not be determined."},
    {44, L"*** 処理タイプ未定義のため管網が構築できません。",
     L"*** The network cannot be built: its disposal type is not given."},
    {45, L"*** 処理タイプの定義が不正です。", L"*** Processing type definition is invalid."},
    {48, L"*** 管網データの構築に失敗しました。", L"*** Failed to build the network data."},
    {50, L"*** 路線データの構築に失敗しました。", L"*** Failed to build the data line."},
    {51, L"*** ノードデータの構築に失敗しました。", L"*** Data node fails to build."},
    {52, L"*** マンホールコード(%1)が存在しません。", L"*** Manhole code (%1) does not exist."},
    {53, L"*** スパンデータの構築に失敗しました。", L"*** Fails to build data span."},
    {54, L"*** 路線番号(%1)の接続先路線番号(%2)が存在しません。",
     L"*** Does not exist (%2) route number to connect to (%1) route number."},
    {55, L"*** 面積が取得できません。", L"*** Can not get the area."},
    {56, L"*** 面積データの構築に失敗しました。", L"*** Failure to build a data area."},
    {57, L"*** プロジェクトデータの取得に失敗しました。", L"*** Failed to get the project data."},
    {62, L"*** 路線番号( %1 )のデータが重複定義されています。", L"*** Route Number( %1 ) of data are multiply defined."},
    {70, L"インポート中....", L"During the import ...."},
    {75, L"路線番号(%1)を更新します。", L"Update the Route number (%1)."},
    {76, L"ファイル[%1]へのインポートを開始します。", L"To begin importing the file[%1]."},
    {77, L"NEW 管網[%1]を新規作成します。", L"NEW Create a new network[%1]."},
    {78, L"NEW 路線[%1]を新規作成します。", L"NEW Create a new route[%1]."},
    {79, L"NEW スパン[%1-%2]を新規作成します。", L"NEW Create a new span[%1-%2]."},
    {82, L"UP 路線[%1]の接続先路線を変更しました。( %2 )", L"Changed the connected Route from UP Route[%1].( %2 )"},
    {83, L"UP 路線[%1]の路線種別を変更しました。( %2 )", L"Changed the Type of Route for UP Route[%1].( %2 )"},
    {84, L"UP 路線[%1]の路線属性を変更しました。( %2 )", L"Changed the attribute of Route for UP Route[%1].( %2 )"},
    {85, L"UP 路線[%1]の拡張路線番号を変更しました。( %2 )",
     L"Changed the Extended Route number of UP Route[%1].( %2 )"},
    {86, L"UP スパン[%1]のスパン属性を変更しました。( %2 )", L"UP Change the Span attribute Span[%1].( %2 )"},
    {87, L"UP スパン[%1]の延長を変更しました。( %2 )", L"UP Change the length of Span [%1].( %2 )"},
    {88, L"UP スパン[%1]の最小段差を変更しました。( %2 )", L"UP Change the minimum step Span [%1]. (%2)"},
    {89, L"UP スパン[%1]の計画地盤高を変更しました。( %2 )",
     L"Changed the Designed ground elevation of UP Span[%1].( %2 )"},
    {90, L"UP スパン[%1]の現況地盤高を変更しました。( %2 )", L"Changed the Existing Elevation of UP Span[%1].( %2 )"},
    {91, L"UP スパン[%1]の断面コードを変更しました。( %2 )", L"UP Change the code Span cross section [%1]. (%2)"},
    {92, L"UP スパン[%1]の勾配を変更しました。( %2 )", L"UP Change the gradient Span [%1]. (%2)"},
    {93, L"UP スパン[%1]の上流管底高を変更しました。( %2 )",
     L"Changed the elevation of inside bottom of upstream UP Span[%1].( %2 )"},
    {94, L"UP スパン[%1]の下流管底高を変更しました。( %2 )",
     L"Changed the inside bottom of downstream of UP Span[%1]. ( %2 )"},
    {95, L"UP スパン[%1]の上流土被りを変更しました。( %2 )", L"Changed the upstream covering of UP Span[%1].( %2 )"},
    {96, L"UP スパン[%1]の下流土被りを変更しました。( %2 )", L"Changed the downstream covering of UP Span[%1].( %2 )"},
    {97, L"UP スパン[%1]の副管径を変更しました。( %2 )", L"UP Change the tube diameter of the sub-Span [%1]. (%2)"},
    {98, L"UP スパン[%1]の流出側管長減を変更しました。( %2 )",
     L"Changed the Decreased pipe length of outflow of UP Span[%1]. ( %2 )"},
    {99, L"UP スパン[%1]の流入側管長減を変更しました。( %2 )",
     L"Changed the Decreased pipe length of inflow of UP Span[%1]. ( %2 )"},
    {101, L"UP スパン[%1]の最小段差固定を変更しました。( %2 )", L"UP Fixing the minimum step change Span [%1]. (%2)"},
    {102, L"UP スパン[%1]の計画地盤高固定を変更しました。( %2 )",
     L"Changed the fixed flag for Designed ground elevation of UP Span[%1].( %2 )"},
    {103, L"UP スパン[%1]の現況地盤高固定を変更しました。( %2 )",
     L"Changed the Existing Downstream Elevation of UP Span[%1].( %2 )"},
    {104, L"UP スパン[%1]の断面コード固定を変更しました。( %2 )",
     L"UP Span of a fixed cross-section change the code [%1]. (%2)"},
    {105, L"UP スパン[%1]の勾配固定を変更しました。( %2 )", L"UP Change the slope fixed Span [%1]. (%2)"},
    {106, L"UP スパン[%1]の上流管底高固定を変更しました。( %2 )",
     L"Changed the fixed flag for elevation of inside bottom of upstream UP Span[%1].( %2 )"},
    {107, L"UP スパン[%1]の下流管底高固定を変更しました。( %2 )",
     L"Changed the fixed flag for elevation of inside bottom of downstream UP Span[%1].( %2 )"},
    {108, L"UP スパン[%1]の上流土被り固定を変更しました。( %2 )",
     L"Changed the fixed flag for upstream covering of UP Span[%1].( %2 )"},
    {109, L"UP スパン[%1]の下流土被り固定を変更しました。( %2 )",
     L"Changed the fixed flag for downstream covering of UP Span[%1].( %2 )"},
    {110, L"UP スパン[%1]の副管固定を変更しました。( %2 )", L"UP Change the pipe fixing deputy Span [%1]. (%2)"},
    {111, L"UP スパン[%1]の流出側管長減固定を変更しました。( %2 )",
     L"Changed the fixed flag for Decreased pipe length of outflow of UP Span[%1].( %2 )"},
    {112, L"UP スパン[%1]の流入側管長減固定を変更しました。( %2 )",
     L"Changed the fixed flag for Decreased pipe length of inflow of UP Span[%1].( %2 )"},
    {113, L"UP スパン[%1]の面積を変更しました。(%2)", L"UP Change the Span area [%1]. (%2)"},
    {114, L"UP スパン[%1]の右戸数を変更しました。( %2 )", L"UP Changed the number of right household of the span[%1].( %2 )"},
    {115, L"UP スパン[%1]の左戸数を変更しました。(%2)", L"UP Change the number of units left Span [%1]. (%2)"},
    {116, L"NEW スパン[%1]の面積[%2]を新規作成します。", L"NEW Create a new area[%2] of the span[%1]."},
    {117, L"UP ノード[%1]のマンホール番号を変更しました。(%2)", L"UP Change the number of manhole node [%1]. (%2)"},
    {118, L"UP ノード[%1]のマンホールコードを変更しました。(%2)", L"UP Change the code manhole node [%1]. (%2)"},
    {119, L"UP ノード[%1]のマンホール深さを変更しました。(%2)", L"UP Change the depth of manhole node [%1]. (%2)"},
    {120, L"UP ノード[%1]のマンホール種別を変更しました。(%2)", L"UP Change the type of manhole node [%1]. (%2)"},
    {121, L"UP ノード[%1]の測点番号を変更しました。(%2)", L"UP Change the number of node stations [%1]. (%2)"},
    {122, L"UP ノード[%1]のマンホールコード固定を変更しました。(%2)", L"UP Manhole code change fixed node [%1]. (%2)"},
    {123, L"UP ノード[%1]のマンホール深さ固定を変更しました。(%2)", L"UP Change the manhole depth fixed node [%1]. (%2)"},
    {207, L"スパン[%1]の座標が不正です。", L"Coordinates span [%1] is invalid."},
    {227, L"*** 管網(%1)の更新に失敗しました。", L"*** Failed to update the network(%1)."},
    {228, L"*** 路線(%1)の更新に失敗しました。", L"*** Failed to update the line(%1)."},
    {229, L"*** スパン(%1-%2)の更新に失敗しました。", L"*** Span(%1-%2) - Failed to update."},
    {230, L"UP 路線[%1]のコメントを変更しました。( %2 )", L"Changed the comment of UP Route[%1].( %2 )"},
    {231, L"UP スパン[%1]の流達時間を変更しました。( %2 )", L"Changed the Concentration time of UP Span[%1]. ( %2 )"},
    {232, L"UP スパン[%1]の流達時間固定を変更しました。( %2 )",
     L"Changed the fixed flag for Concentration time of  UP Span[%1].( %2 )"},
    {233, L"UP スパン[%1]の既設断面コードを変更しました。( %2 )", L"Changed the Existing Section Code of UP Span[%1].( %2 )"},
    {234, L"UP スパン[%1]の既設勾配を変更しました。( %2 )", L"Changed the Existing Gradient of UP Span[%1].( %2 )"},
    {235, L"UP スパン[%1]の既設上流管底高を変更しました。( %2 )",
     L"UP Change the Existing Upstream Elevation of Under side Span[%1].( %2 )"},
    {236, L"UP スパン[%1]の既設下流管底高を変更しました。( %2 )",
     L"Changed the Existing Downstream Elevation of UP Span[%1].( %2 )"},
    {237, L"UP スパン[%1]のコメントを変更しました。( %2 )", L"UP Changing the comment in Span[%1].( %2 )"},
    {238, L"UP ノード[%1]のコメントを変更しました。(%2)", L"UP Change the comment node [%1]. (%2)"},
    {250, L"*** 接続関係が断定できません。", L"*** Connection relationship can not be determined."},
    {dw::intake::IDS_SPAN_ON_ONE_NODE,
     L"*** 路線番号(%1) スパン(%2)の上流側と下流側が同じノードになるため、この行は取り込みません。",
     L"*** Route number (%1) span (%2) would start and end at the same node; the line is not imported."},
    {dw::intake::IDS_UNDECODABLE_LINES,
     L"*** %1 行目にシフト JIS として読めないバイトがあります（全 %2 行）。その文字は置き換え文字として読み込まれます。",
     L"*** Line %1 holds bytes that are not Shift-JIS (%2 lines in all); they are read as replacement characters."},
    // The network checks and the disposal-type step.
    {34, L"*** 山地流入データの削除に失敗しました。", L"*** Failed to delete the data inflow mountains."},
    {58, L"*** 接続関係が不正です。路線番号(%1) マンホール番号(%2)",
     L"*** Connections  is invalid  route number(%1) manhole number (%2)"},
    {60, L"*** 路線番号(%1)を流末に接続します。", L"*** Is connected to the Ryumatsu (%1) route number."},
    {61, L"*** 処理タイプにより山地流入データを削除します。",
     L"*** Because the processing type is changed, the data is deleted inflow mountains."},
    {226, L"UP スパン[%1]の面積を初期化します。", L"UP Initialize the area Span [%1]."},
};

// NotYet and Detached both mean that there is no module, but they must stay distinct: from NotYet
// the module may still be built, from Detached it must never be touched again.
enum class State { NotYet, Attached, Detached };

// Constant-initialised, so it is valid before any dynamic initialisation of the library.
std::atomic<State> g_state{State::NotYet};

// Ties the state flag to the lifetime of the module. The member is constructed before the
// constructor's body runs, so Attached is stored only once the module is complete.
struct IntakeModule {
  dw::CModule module{"dwintake", kIntakeStrings};
  IntakeModule() { g_state.store(State::Attached); }
  // A destructor's body runs before the members are destroyed, so Detached is already set while
  // `module` is being torn down, and a call to TheModule from then on gets null.
  ~IntakeModule() { g_state.store(State::Detached); }
};

// Built on first use, also when that is during another library's static initialisation; its
// destruction when the library is unloaded detaches it from the search chain.
IntakeModule* TheModule() {
  // This test has to come before the static below. Once that object has been destroyed the
  // language does not build it again, so passing its declaration would hand out a pointer to a
  // dead object.
  if (g_state.load() == State::Detached) return nullptr;
  // A local static is constructed once, when control first reaches it, and other threads arriving
  // meanwhile wait for it. That makes the moment of construction independent of the order in which
  // libraries initialise their globals.
  static IntakeModule m;
  return &m;
}

// Exists for its initialiser alone, which builds the module during static initialisation even if
// no text has been asked for yet. If an earlier call has built it already, this changes nothing.
// The attribute silences the warning about a constant that nobody reads.
[[maybe_unused]] const bool g_attachedAtLoad = TheModule() != nullptr;

}  // namespace

// The handle points into the static object, so it is valid only until that is destroyed. Ask for
// it at each use, as LoadIntakeString does, rather than keeping it.
dw::ModuleHandle GetDwintakeModuleHandle() {
  IntakeModule* m = TheModule();
  return m ? &m->module : nullptr;
}

namespace dw::intake {

// Names the module explicitly instead of relying on the current resource module, because the same
// id can stand for another text in another library's table.
std::wstring LoadIntakeString(uint32_t id) { return dw::LoadResString(GetDwintakeModuleHandle(), id); }

// One pass from left to right. With row 79, "12" and "3", the pattern "NEW Create a new
// span[%1-%2]." gives "NEW Create a new span[12-3].". When `second` is omitted it is empty, so a
// "%2" in the pattern simply disappears.
std::wstring FormatMessage2(const std::wstring& pattern, const std::wstring& first, const std::wstring& second) {
  std::wstring text;
  // Enough room when each marker occurs at most once; a pattern that repeats one may make the
  // string grow, which costs time but does not change the result.
  text.reserve(pattern.size() + first.size() + second.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    // The length test keeps a "%" at the very end from reading past the pattern; it is copied like
    // any other character. So is one before anything but 1 or 2: "%3" stays as it is. Only one
    // digit is looked at, so "%12" becomes the first argument followed by "2".
    if (pattern[i] == L'%' && i + 1 < pattern.size() && (pattern[i + 1] == L'1' || pattern[i + 1] == L'2')) {
      // The argument goes straight to the output and is not scanned again, so a name that itself
      // contains "%2" appears unchanged.
      text += pattern[i + 1] == L'1' ? first : second;
      // Steps over the marker's digit; the loop's own increment passes the "%". Without it the
      // digit would be copied after the argument.
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace dw::intake
