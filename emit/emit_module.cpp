/*
 * Owns the exporter's bilingual string table and hands out texts from it for as long as the
 * library is loaded. Text requests go through GetDwemitModuleHandle to TheModule, which builds one
 * static module object on first use and returns null once that object has been destroyed. The
 * atomic g_state carries this lifetime: the object's constructor and destructor write it, and
 * TheModule reads it before touching the object. Placeholder substitution in FormatMessage1 is
 * separate and works on plain strings, so it needs no module.
 */
#include "emit/emit_module.h"

#include <atomic>

namespace {

// Caption strings list one caption per column, in the column order of the kind's key line; a
// further caption string starts with a comma because it continues the line.
const dw::StringResource kEmitStrings[] = {
    {1, L"No,管網名,所属路線番号,スパン番号,マンホール番号,断面コード,管底高,設計時参照フラグ,継承フラグ,流達時間,延長,引出し文字列",
     L"No,Network name,Route number,Span number,Manhole number,Section code,Invert level,Design reference flag,"
     L"Inheritance flag,Time of concentration,Length,Leader text"},
    {2, L"係数セット番号", L"Coefficient set number"},
    {3, L"面積", L"Area"},
    {4, L"右戸数", L"Houses right"},
    {5, L"左戸数", L"Houses left"},
    {7, L"=== エクスポートを開始します。 ===", L"=== To start the export. ===="},
    {8, L"    管網[%1]のエクスポートを開始します。", L"    Start exporting the network [%1]."},
    {9, L"--- 地区外流入データのエクスポートを開始します。", L"--- Start the export of Inflow outside of area data."},
    {10, L"[%1]ファイルに出力します。", L"Output in [%1] file"},
    {11, L"=== エクスポートが正常に終了しました。 ===", L"=== Export has terminated successfully. ==="},
    {12, L"--- 固定流入量データのエクスポートを開始します。", L"--- Start the export of Fixed inlet inflow data."},
    {13, L"No,管網名,所属路線番号,スパン番号,マンホール番号,流入量,断面コード,管底高,設計時参照フラグ,引出し文字列",
     L"No,Network name,Route number,Span number,Manhole number,Inflow,Section code,Invert level,Design reference flag,"
     L"Leader text"},
    {14, L"--- 山地流入データのエクスポートを開始します。", L"--- Start the export of Inflow from the mountains data."},
    {15, L"No,管網名,所属路線番号,スパン番号,マンホール番号,面積,流路長,勾配,流出係数,遅滞係数,引出し文字列",
     L"No,Network name,Route number,Span number,Manhole number,Area,Flow path length,Gradient,Runoff coefficient,"
     L"Retardation coefficient,Leader text"},
    {16, L"--- 地区外固定流出量データのエクスポートを開始します。",
     L"--- Start to export data of fixed outflow to outside district."},
    {17, L"No,管網名,所属路線番号,スパン番号,マンホール番号,流出量,断面コード,管底高,設計時参照フラグ,引出し文字列",
     L"No,Network name,Route number,Span number,Manhole number,Outflow,Section code,Invert level,Design reference flag,"
     L"Leader text"},
    {18, L"--- 地下埋設物データのエクスポートを開始します。", L"--- Start the export of Underground utilities data."},
    {19, L"No,管網名,所属路線番号,スパン番号,マンホール番号,方向,距離,高さ基準,高さ,種別,形状,断面コード,管幅,管高さ,行数,列数,"
         L"上クリアランス,下クリアランス,幅考慮フラグ,設計考慮フラグ,参照基準,縦断図表現フラグ,引出し文字列",
     L"No,Network name,Route number,Span number,Manhole number,Direction,Distance,Height basis,Height,Type,Shape,"
     L"Section code,Width,Height of pipe,Rows,Columns,Upper clearance,Lower clearance,Width flag,Design flag,"
     L"Reference basis,Profile drawing flag,Leader text"},
    {20, L"--- 地盤変化点データのエクスポートを開始します。", L"--- Start the export of Change-point ground data."},
    {21, L"No,管網名,所属路線番号,スパン番号,マンホール番号,方向,距離,高さ基準,高さ,種別,クリアランス,引出し文字,測点番号,"
         L"測点番号固定フラグ",
     L"No,Network name,Route number,Span number,Manhole number,Direction,Distance,Height basis,Height,Type,Clearance,"
     L"Leader text,Station number,Station number fixed flag"},
    {22, L"--- 取付管データのエクスポートを開始します。", L"--- Start the export of House connections data."},
    {23, L"No,管網名,所属路線番号,スパン番号,マンホール番号,方向,距離,高さ基準,高さ,断面コード,上クリアランス,下クリアランス,"
         L"幅考慮フラグ,設計考慮フラグ,縦断図表現フラグ,引出し文字列",
     L"No,Network name,Route number,Span number,Manhole number,Direction,Distance,Height basis,Height,Section code,"
     L"Upper clearance,Lower clearance,Width flag,Design flag,Profile drawing flag,Leader text"},
    {24, L"--- 区間データのエクスポートを開始します。", L"--- Start the export of Segment data."},
    {25, L"No,管網名,路線番号,スパン番号,マンホール番号,項目名,開始距離,終了距離,モード,固定,文字列",
     L"No,Network name,Route number,Span number,Manhole number,Item name,Start distance,End distance,Mode,Fixed,Text"},
    {26, L"--- 路線・スパンデータのエクスポートを開始します。", L"--- Start the export of Route / Span data."},
    {27, L"処理タイプ,管網名,面積配分フラグ,路線番号,接続先路線番号,路線種別,路線属性,拡張路線番号,路線コメント,スパン番号,"
         L"スパン属性,スパン長,最小ステップ,計画地盤高,現況地盤高,断面コード,勾配,起点管底高,終点管底高,起点土被り,終点土被り,"
         L"副管径,流出減長,流入減長,スパン長固定フラグ,最小ステップ固定フラグ,計画地盤高固定フラグ,現況地盤高固定フラグ,"
         L"断面コード固定フラグ,勾配固定フラグ,起点管底高固定フラグ,終点管底高固定フラグ,起点土被り固定フラグ,"
         L"終点土被り固定フラグ,副管径固定フラグ,流出減長固定フラグ,流入減長固定フラグ,流達時間,流達時間固定フラグ,"
         L"既設断面コード,既設勾配,既設起点管底高,既設終点管底高,スパンコメント,上流側マンホール番号,下流側マンホール番号,"
         L"マンホールコード,マンホール深,マンホール種別,測点番号,マンホールコード固定フラグ,マンホール深固定フラグ,"
         L"マンホールコメント",
     L"Disposal type,Network name,Area distribution flag,Route number,Connected route number,Route type,"
     L"Route attribute,Extended route number,Route comment,Span number,Span attribute,Span length,Minimum step,"
     L"Planned ground level,Existing ground level,Section code,Gradient,Upper invert level,Lower invert level,"
     L"Upper cover,Lower cover,Sub-pipe diameter,Outflow reduction length,Inflow reduction length,"
     L"Span length fixed flag,Minimum step fixed flag,Planned ground level fixed flag,"
     L"Existing ground level fixed flag,Section code fixed flag,Gradient fixed flag,Upper invert fixed flag,"
     L"Lower invert fixed flag,Upper cover fixed flag,Lower cover fixed flag,Sub-pipe diameter fixed flag,"
     L"Outflow reduction fixed flag,Inflow reduction fixed flag,Time of flow,Time of flow fixed flag,"
     L"Existing section code,Existing gradient,Existing upper invert level,Existing lower invert level,Span comment,"
     L"Upstream manhole number,Downstream manhole number,Manhole code,Manhole depth,Manhole type,Station number,"
     L"Manhole code fixed flag,Manhole depth fixed flag,Manhole comment"},
    {28, L"*** CSVファイルのオープンに失敗しました。", L"*** CSV file open fails to process"},
    {29, L"*** 管網レコードの出力に失敗しました。", L"*** Failed to export the network records."},
    {30, L"*** CSVファイルの処理に失敗しました。", L"*** Failed to process CSV files"},
    {31, L"*** 面積の取得に失敗しました。", L"*** Failed to get the area."},
    {32, L"*** 地区外流入レコードの出力に失敗しました。",
     L"*** Failure to record the output of the flow outside the district."},
    {33, L"*** 地区外流入の面積の取得に失敗しました。", L"*** Failed to get the inflow area outside the district."},
    {34, L"*** 固定流入量レコードの出力に失敗しました。", L"*** Failure to record the output of a fixed amount."},
    {35, L"*** 山地流入レコードの出力に失敗しました。", L"*** Failure to record the output of the mountains flow."},
    {36, L"*** 地区外固定流出量レコードの出力に失敗しました。",
     L"*** Failed to export records of fixed outflow to outside district."},
    {37, L"*** 地下埋設物レコードの出力に失敗しました。", L"*** Failure to record the output of underground utilities.."},
    {38, L"*** 地盤変化点レコードの出力に失敗しました。", L"*** Failure to record the output of the change point ground."},
    {39, L"*** 取付管レコードの出力に失敗しました。", L"*** Failure to record the output of the mounting tube."},
    {40, L"*** 区間データレコードの出力に失敗しました。", L"*** Failure to record the output of the data section."},
    {41, L"*** エラーによりエクスポートを中断しました。 ***", L"*** Export aborted due to errors. ***"},
    {42, L"エクスポート中....", L"During export ...."},
    {43, L"ファイル[%1]のエクスポートを開始します。", L"Start exporting the file[%1]."},
    {44, L",起点X座標,起点Y座標,終点X座標,終点Y座標,円弧中心X座標,円弧中心Y座標,円弧半径,円弧周りフラグ",
     L",Start X,Start Y,End X,End Y,Arc centre X,Arc centre Y,Arc radius,Arc direction flag"},
    {45, L",X座標,Y座標,配置角度", L",X coordinate,Y coordinate,Placement angle"},
    {46, L",取付管延長,取付管勾配,桝側土被り,桝側管底高,桝種別,桝深さ,桝天端高,桝番号,戸数,位置,桝側X座標,桝側Y座標,"
         L"本管側X座標,本管側Y座標",
     L",Connection length,Connection gradient,Inlet cover,Inlet invert level,Inlet type,Inlet depth,Inlet top level,"
     L"Inlet number,Households,Side,Inlet X,Inlet Y,Main pipe X,Main pipe Y"},
    {47, L"宅地名", L"Plot name"},
    {48, L"--- 接続管データのエクスポートを開始します。", L"--- Start the export of Connection pipe data."},
    {49, L"*** 接続管レコードの出力に失敗しました。", L"*** Failure to record the output of the connecting pipe."},
    {50, L"No,管網名,所属路線番号,スパン番号,マンホール番号,距離,高さ,断面コード,縦断図表現フラグ,引出し文字列,取付管延長,"
         L"桝側管底高,桝種別,桝深さ,桝天端高,桝番号,戸数,位置,桝側X座標,桝側Y座標,本管側X座標,本管側Y座標",
     L"No,Network name,Route number,Span number,Manhole number,Distance,Height,Section code,Profile drawing flag,"
     L"Leader text,Connection length,Unit invert level,Unit type,Unit depth,Unit top level,Unit number,Households,Side,"
     L"Unit X,Unit Y,Main pipe X,Main pipe Y"},
    {51, L"--- 図形データのエクスポートを開始します。", L"--- Start the export of Graphic data."},
    {52, L"No,管網名,路線番号,スパン番号,マンホール番号,距離,高さモード,高さ,角度モード,角度,スケール,作図,パス,ファイル名",
     L"No,Network name,Route number,Span number,Manhole number,Distance,Height mode,Height,Angle mode,Angle,Scale,"
     L"Draw,Path,File name"},
    {53, L"*** 図形レコードの出力に失敗しました。", L"*** Failure to record the output of the shape."},
    {54, L"No,管網名,所属路線番号,スパン番号,マンホール番号,断面コード,管底高,設計時参照フラグ,引出し文字列",
     L"No,Network name,Route number,Span number,Manhole number,Section code,Invert level,Design reference flag,"
     L"Leader text"},
    {55, L"--- 地区外流出データのエクスポートを開始します。", L"--- Start to export data of outflow to outside district."},
    {56, L"*** 地区外流出レコードの出力に失敗しました。", L"*** Failed to export records of outflow to outside district."},
    {57, L"*** 地区外流出の面積の取得に失敗しました。", L"*** Failed to get outflow area set data to outside district."},
    {dw::emit::IDS_INTERS_NOT_CARRIED,
     L"--- CSVは埋設物そのものを持ちません。複数の交差を持つ埋設物 %d 件はその交差ごとの行に、埋設物の引出し文字列 %d 件は"
     L"書き出されません。この管網の埋設物が無いプロジェクトに読み込むと、行ごとに埋設物ができます。",
     L"--- The CSV holds crossings, not facilities: %d facilities crossed more than once are written a line per crossing, "
     L"and the leader texts of %d facilities are not written. Read into a project without this web's facilities, each "
     L"line makes a facility of its own."},
    {dw::emit::IDS_BELTTX_NOT_CARRIED,
     L"--- CSVは区間データの項目番号を持ちません。項目番号のある区間データ %d 件はそれなしで書き出されます。",
     L"--- The CSV holds no item number of a band text: %d band texts are written without theirs (read back into "
     L"the project that has them, they keep theirs)."},
};

// The state moves one way, from NotYet to Attached to Detached, and nothing here leads back.
// TheModule tests for Detached alone; NotYet and Attached take the same path there, because the
// static object builds itself when it is first reached.
enum class State { NotYet, Attached, Detached };

// Constant-initialised, so it is valid before any dynamic initialisation of the library.
std::atomic<State> g_state{State::NotYet};

// Ties g_state to the lifetime of the module member, relying on C++ construction order: members
// are built before the constructor body runs and destroyed after the destructor body has run.
// Attached is therefore stored once the module exists, and Detached is stored while it still
// exists.
struct EmitModule {
  dw::CModule module{"dwemit", kEmitStrings};
  EmitModule() { g_state.store(State::Attached); }
  // Runs before the module member is destroyed, so a request arriving during the member's
  // destruction already gets null instead of a half-destroyed module.
  ~EmitModule() { g_state.store(State::Detached); }
};

// Built on first use, also when that is during another library's static initialisation; its
// destruction when the library is unloaded detaches it from the search chain.
EmitModule* TheModule() {
  // This test has to come before the static below. A function-local static is not built a second
  // time after its destruction, so without the test a late caller, such as another static object
  // logging from its destructor, would receive a pointer to a dead object.
  if (g_state.load() == State::Detached) return nullptr;
  // The language builds this once, when control first passes here, and makes concurrent first
  // callers wait for it. Its destructor is registered at that moment too, so how early the first
  // call comes also decides its place in the destruction order.
  static EmitModule m;
  return &m;
}

// Calling TheModule here builds the module during this file's own static initialisation if nobody
// has asked for it earlier; otherwise the call finds it ready. The call is what matters, not the
// value, hence the attribute against an unused-variable warning.
[[maybe_unused]] const bool g_attachedAtLoad = TheModule() != nullptr;

}  // namespace

// The handle points into the static object, which keeps ownership: callers must not delete it, nor
// hold it beyond the unloading of the library. Asking again for each use is cheap and gives null
// after detachment.
dw::ModuleHandle GetDwemitModuleHandle() {
  EmitModule* m = TheModule();
  // Null is tested first because the address of a member must not be formed through a null
  // pointer.
  return m ? &m->module : nullptr;
}

namespace dw::emit {

// Fetches the handle anew on each call instead of caching it, so a call after detachment passes
// null to LoadResString and not a stale pointer. Texts with "%1", such as id 10, are meant for
// FormatMessage1; ids 300 and 301 hold "%d" and go through dw::FormatW.
std::wstring LoadEmitString(uint32_t id) { return dw::LoadResString(GetDwemitModuleHandle(), id); }

// Copies the pattern from left to right in one pass and does not scan inserted text again: "[%1]"
// with the argument "a%1b" gives "[a%1b]". No other sequence is special, so "%2", "%d" and "%%"
// are copied unchanged, and "%10" becomes the argument followed by "0".
std::wstring FormatMessage1(const std::wstring& pattern, const std::wstring& argument) {
  std::wstring text;
  // Enough room for a pattern with one placeholder; with several the string simply grows further.
  text.reserve(pattern.size() + argument.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A '%' as the last character has nothing after it and is copied as ordinary text.
    if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] == L'1') {
      text += argument;
      // Steps over the '1', and the loop's own increment then moves past it. Without this step the
      // digit would be printed after the argument.
      ++i;
    } else {
      text += pattern[i];
    }
  }
  // An empty pattern gives an empty text and drops the argument, which is what happens when the
  // pattern came from an id the table does not hold.
  return text;
}

}  // namespace dw::emit
