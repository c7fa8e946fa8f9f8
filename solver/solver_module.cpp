/*
 * Holds the message texts of the solver library in Japanese and English, registers them as one
 * string module and turns an id plus arguments into finished text. A function-local static owns
 * the module: the first call for it builds it, and a namespace-scope constant makes that call
 * during start-up if nothing has done so earlier. An atomic state outlives the module, so requests
 * made during shutdown get a null handle instead of a destroyed object. Callers first load a
 * pattern by id and then fill its numbered placeholders. The filling functions touch no shared
 * state and work on any pattern, loaded or not.
 */
#include "solver/solver_module.h"

#include <atomic>
#include <vector>

#include "solver/datalist/datalist_strings.h"
#include "solver/stepreview/stepreview_strings.h"

namespace {

// A row is an id, the Japanese text and the English text. Rows are grouped by subject, not sorted
// by id, so search the whole table before taking a number. Both languages must use the same
// placeholder numbers, because the caller passes one argument list whichever text is loaded; their
// order may differ: 2659 puts %1 before %2 in Japanese and after it in English. Some rows are
// fragments rather than sentences, such as 2660 and 2675, and the leading or trailing blanks in
// rows like 2650, 2668 and 2447 are part of the text.
const dw::StringResource kSolverStrings[] = {
    {2315, L"径間データの取得に失敗しました。", L"Failed to get a span data."},
    {2318, L"径間長が不正です。", L"Span length is invalid."},
    {2331, L"管断面の口径が不正です。", L"Incorrect diameter called Pipe cross-section."},
    {2354, L"集水時間の分単位の丸め値が不正です。",
     L"This counting value by minutes for Concentration time is illegal."},
    {2356, L"流入時間の取得に失敗しました。", L"Failed to get Inflow time."},
    {2357, L"面積セットデータの初期化に失敗しました。", L"Failed to initialize Area set data."},
    {2370, L"下流径間の段差の取得に失敗しました。", L"Failed to get the steps of downstream span."},
    {2376, L"地下埋設物データの取得に失敗しました。", L"Failed to get the data of underground installations."},
    {2378, L"取付管データの取得に失敗しました。", L"Failed to get house connection data."},
    {2337, L"流速の設定に失敗しました。", L"Failed to set Flow velocity."},
    {2338, L"集水時間の設定に失敗しました。", L"Failed to set Concentration time."},
    {2339, L"総流出量の設定に失敗しました。", L"Failed to set Total runoff amount."},
    {2380, L"集水時間の取得に失敗しました。", L"Failed to get Concentration time."},
    {2384, L"基本流出係数の取得に失敗しました。", L"Failed to get the coefficient of basis."},
    {2388, L"管底高の決定に失敗しました。", L"Failed to define the elevation of inside bottom of pipe."},
    {2392, L"地盤線の交差位置が径間長を超えています。",
     L"Cross-section of ground lines and a span exceeds the span length."},
    {2393, L"地下埋設物の接続位置が径間長を超えています。",
     L"Underground facilities connecting location exceeds span length."},
    {2394, L"取付管の接続位置が径間長を超えています。", L"House connection connecting location exceeds span length."},
    {2395, L"地下埋設物のサイズの取得に失敗しました。", L"Failed to get the size of Underground facilities."},
    {2396, L"取付管のサイズの取得に失敗しました。", L"Failed to get the size of house connection."},
    {2397, L"面積セットデータの作成に失敗しました。", L"Failed to create Area set data"},
    {2398, L"流量計算式が不正です。", L"Flow calculation method is illegal."},
    {2399, L"管断面データの設定に失敗しました。", L"Failed to set Pipe cross section data."},
    {2400, L"流量計算式の初期化に失敗しました。", L"Failed to initialize Flow calculation method."},
    // What the failed set-up of a method lacked, put after its message.
    {2650, L"（径間に流量計算式名がありません。プロジェクトの流量計算式を指定してください。）",
     L" (The span names no flow calculation method: choose one of the project's methods.)"},
    {2651, L"（流量計算式「%1」はプロジェクトにありません。流量計算式の編集で追加するか、径間の流量計算式を変えてください。）",
     L" (No flow calculation method is named \"%1\": add it through Edit Flow Calculation Method or choose another for the span.)"},
    {2652, L"（流量計算式「%1」は処理区分に合わず、プロジェクトの既定の流量計算式「%2」もありません。）",
     L" (The method \"%1\" does not fit the web's disposal type and the project's default method \"%2\" does not exist.)"},
    {2653, L"（流量計算式「%1」の流出係数セット番号 %2 がありません。）",
     L" (The method \"%1\" names coefficient set %2, which the project does not hold.)"},
    {2654, L"（流量計算式「%1」を読み込めません。）", L" (The method \"%1\" cannot be loaded.)"},
    {2655, L"（プロジェクトにマンホールデータがありません。マンホールのカタログを取り込んでください。）",
     L" (The project holds no manhole records: add a manhole catalogue.)"},
    {2656, L"（プロジェクトにマンホールデータがありません。節点のマンホールコードは %1 です。マンホールＤＢ編集では空のカタログに追加できません。新規プロジェクトはマンホールのカタログファイルを取り込みます。）",
     L" (The project holds no manhole records; its nodes name manhole code %1. Edit Manhole DB cannot add to an empty catalogue: a project made by New Project takes the manhole catalogue files.)"},
    {2657, L"（処理区に%1の管断面グループ名がありません。管断面順序の決定で指定してください。）",
     L" (The web names no pipe-section group for its %1: choose one in Determine the Pipe Section Order.)"},
    {2658, L"（処理区の%1の管断面グループ「%2」はプロジェクトにありません。）",
     L" (The web's %1 use the pipe-section group \"%2\", which the project does not hold.)"},
    {2659, L"（%1の管断面グループ「%2」から管断面が得られません。グループの範囲と管断面DBを確認してください。）",
     L" (The pipe-section group \"%2\" of the %1 gives no section of the catalogue: check its ranges against the pipe-section DB.)"},
    {2660, L"幹線", L"main lines"},
    {2661, L"枝線", L"branch lines"},
    {2662, L"（マンホールコード「%1」のマンホールデータがありません。）", L" (No manhole record carries the code \"%1\".)"},
    {2663, L"管種「%1」（管断面グループ「%2」）は流速を標準流速に固定していますが、標準流速が 0 です。",
     L"Pipe class \"%1\" of the pipe-section group \"%2\" fixes its velocity at its standard velocity, which is 0."},
    {2665, L"管種「%1」（管断面グループ「%2」）の管断面はどれも%3式で流量を計算できません。どの管断面も 0 です：%4。%5",
     L"No size of pipe class \"%1\" in the pipe-section group \"%2\" can carry a flow by the %3 formula: every size has 0 as its %4.%5"},
    {2668, L"管種は入力時計算を行わず、値も入力されていません。",
     L" The class does not calculate them on input, and none is entered."},
    {2669, L"通水断面積", L"flow area"},
    {2670, L"マニング", L"Manning"},
    {2671, L"クッター", L"Kutter"},
    {2672, L"潤辺長", L"wetted perimeter"},
    {2673, L"粗度係数", L"roughness coefficient"},
    {2674, L"条数", L"number of barrels"},
    {2675, L"、", L", "},
    {2401, L"計算桁数データの取得に失敗しました。", L"Failed to get the digit data for the calculation."},
    {2402, L"山地からの流入データの勾配値が不正です。", L"Inflow data from the mountains, the gradient value is invalid."},
    {2403, L"流出係数の平均化に失敗しました。", L"Failed to average the runoff coefficient."},
    {2405, L"単位流出量の取得に失敗しました。", L"Failed to get unit sewage quantity. "},
    {2406, L"流出量の取得に失敗しました。", L"Failed to get the run-off."},
    {2407, L"ha当たり流出量の取得に失敗しました。", L"Failed to get runoff per ha."},
    {2412, L"管底高と勾配が固定されています。", L"The elevation of inside bottom and gradient are fixed."},
    {2413, L"雨水流出量の取得に失敗しました。", L"Failed to obtain the discharge of storm."},
    {2414, L"汚水量の取得に失敗しました。", L"Failed to get the sanitary outflow."},
    {2415, L"管断面データの値が不正です。", L"Pipe cross-section data value is invalid."},
    {2418, L"通水断面積から潤辺長の計算に失敗しました。", L"Failed to calculate water flow length from Discharge area."},
    {2419, L"潤辺長の値が不正です。", L"Water flow length of value is invalid."},
    {2420, L"実流速の収束に失敗しました。", L"Failed to converge Actual flow velocity."},
    {2421, L"係数セット番号の取得に失敗しました。", L"Failed to get Coefficient set number."},
    {2424, L"最大流速を超えて流速を上げることはできません。", L"Cannot increase the flow velocity over the maximum flow velocity."},
    {2425, L"圧送管の現在の流速は上げられません。", L"Can not increase the current velocity of Pressure Pipe."},
    {2443, L"エラー：", L"Error:"},
    {2444, L"警告：", L"Warning message:"},
    {2445, L"注意：", L"Notice:"},
    {2446, L"確認：", L"Confirmation:"},
    {2447, L"路線番号[%1(%2)] : ", L"Route number [%1(%2)] : "},
    {2451, L"[%1]を開けません。", L"can not open the [%1]."},
    {2535, L"地盤線の接続位置が路線長を超えています。",
     L"The connected position of ground line exceeds the Route length."},
    {2536, L"地盤線の径間番号が不正です。", L"Number of spans of ground line are illegal."},
    {2571, L"地下埋設物の接続位置が路線長を超えています。",
     L"Underground facilities connecting location exceeds Route length."},
    {2572, L"取付管の接続位置が路線長を超えています。", L"House connection connecting location exceeds Route length."},
    {2600, L"地下埋設物の径間番号が不正です。", L"Span number of Underground facilities are illegal."},
    {2601, L"取付管の径間番号が不正です。", L"Number of spans for house connection are illegal."},
    {2602, L"区域外流入の径間番号が不正です。", L"Number of spans of inflow from outside of district are illegal."},
    {2603, L"固定流入の径間番号が不正です。", L"Inlet inflow span number of Invalid."},
    {2604, L"山地流入の径間番号が不正です。", L"Number of span for Inflow from the mountain is illegal."},
    {2605, L"固定流出の径間番号が不正です。", L"Span number for outflow to fixed outside district is invalid."},
    {2620, L"取付管の高さの計算に失敗しました。", L"Failed to calculate the elevation of house connection."},
    {2621, L"地下埋設物の高さの計算に失敗しました。",
     L"Failed to calculate the elevation of underground installations."},
    {2625, L"不正な処理式です。初期値が設定されます。", L"Flow calculation method is illegal."},
    {2626, L"区域外流出の径間番号が不正です。", L"Span number for outflow to outside district is invalid."},
    {2634, L"現在の流速が0.0のため仮の水深を設定しました。", L"Provisional depth by current velocity of 0.0 has been set."},
    {2635, L"遮集流入データが不正です。", L"Interceptor inflow data is invalid."},
    // Manholes, construction and design choices.
    {2316, L"マンホールデータの取得に失敗しました。", L"Failed to get data manhole record."},
    {2334, L"径間計算データの初期化に失敗しました。", L"Failed to initialize the data span calculation."},
    {2353, L"断面コード[%1]が見つかりません。", L"Cannot find Section code[%1]."},
    {2368, L"副管の設定に失敗しました。", L"Failed to set drop pipe."},
    {2423, L"管断面の呼び径の選択に失敗しました。", L"Fail to select the nominal diameter Pipe cross-section."},
    {2595, L"上流管底高がマンホール深さより深い位置に設定されました。",
     L"Upstream level were set to the position deeper than depth of manhole."},
    {2596, L"下流管底高がマンホール深さより深い位置に設定されました。",
     L"Downstream level were set to the position deeper than depth of manhole."},
    {2629, L"区域外流出の高さより低い高さが定義されています。",
     L"This elevation is defined as lower elevation than outflow elevation to outside district."},
    {2630, L"区域外固定流出の高さより低い高さが定義されています。",
     L"This elevation is defined as lower elevation than fixed outflow elevation to outside district."},
    {2640, L"マンホールコードが0または空白です。このマンホールは作図されない場合があります。",
     L"The manhole code is zero or blank. This manhole drawer may not be drawn."},
    {2700, L"段差の丸め方が不正です。四捨五入で計算します。",
     L"The rounding way of drops is invalid; they are rounded half up."},
    // Area sets, conversions, population and times of flow.
    {2358, L"面積セットデータの換算に失敗しました。", L"Failed to convert Area set data."},
    {2382, L"累加人口の取得に失敗しました。", L"Failed to get cumulative population."},
    {2383, L"人口の換算に失敗しました。", L"Failed to convert the population."},
    {2385, L"仮定流速の取得に失敗しました。", L"Failed to get Assumed flow velocity."},
    {2404, L"計算流速の取得に失敗しました。", L"Failed to get Calculated flow rate."},
    {2408, L"面積から汚水量への換算に失敗しました。", L"Failed to transfer sanitary outflow from value of Area."},
    {2409, L"流速計算モードの取得に失敗しました。", L"Failed to get Flow velocity calculation mode."},
    {2410, L"面積ごとの仮定流速の取得に失敗しました。", L"Failed to get Assumed flow velocity of each Areas."},
    {2411, L"幹線・枝線ごとの仮定流速の取得に失敗しました。",
     L"Failed to get Assumed flow velocity per Main and Branch Routes."},
    {2417, L"路線長の取得に失敗しました。", L"Failed to get length of Route."},
    {2529, L"基本係数が'0'に設定されています。", L"The coefficient of basis is set as '0'."},
    {2590, L"路線[%1]は、未計算のため1番スパンの流速を採用しました。",
     L"The Route[%1] has not been calculated, so the flow velocity of span 1 was adopted."},
    {2591, L"路線[%1]の流速は、%2番スパンの流速を採用しました。",
     L"Flow velocity of the Route[%1] was adopted as flow velocity of %2 th span.  "},
    {2631, L"区域外流出データが累加面積値を超えています。",
     L"Outflow data to outside district exceeds the cumulative area value."},
    // The editing engine: warnings its message groups know, run start and end notices, and
    // the failures of a run's set-up.
    {2306, L"地盤線を回避できません。", L"Cannot avoid the ground line."},
    {2307, L"地下埋設物と接触しています。", L"Contact with the Underground facilities."},
    {2308, L"取付管と接触しています。", L"Touched to House Connection."},
    {2314, L"路線データの取得に失敗しました。", L"Failed to get the route data."},
    {2320, L"下流側の高さが限度を超えています。", L"Downstream level is beyond a limit."},
    {2321, L"最小土被りの条件を満たしていません。", L"Don't satisfy a requirement of minimum covering."},
    {2322, L"最大土被りの条件を満たしていません。", L"Don't satisfy a requirement of maximum covering."},
    {2323, L"勾配が指定範囲を超えています。", L"This gradient exceeds the specified range. "},
    {2324, L"上流管より勾配が急です。", L"This gradient is steeper than the upstream pipe."},
    {2325, L"流速の範囲を超えています。", L"Exceed the limit of range of Flow velocity."},
    {2326, L"より大きな断面が必要です。", L"Requires a larger cross section."},
    {2327, L"上流管渠より断面が小さくなっています。",
     L"The cross section of this conduit is smaller than the upstream conduit."},
    {2328, L"指定管断面が流量を満たしていません。", L"Specified pipe cross-section doesn't satisfy the flow rate."},
    {2329, L"指定管断面が余裕率を満たしていません。", L"Specified pipe cross-section doesn't satisfy the margin ratio."},
    {2341, L"上流より流速が小さくなっています。", L"This value of flow velocity is smaller than the upstream."},
    {2342, L"現在の設定では路線内で管断面を変更できません。",
     L"In the current setting, pipe cross section cannot  be edited in the route."},
    {2343, L"上流側の高さがこのマンホールの段差または接続条件を満たしていません。",
     L"Upstream level does not meet requirements of step or connecting condition for this manhole."},
    {2508, L"%1の計算を開始します。", L"Start the calculation of %1"},
    {2509, L"%1の管底逆算を開始します。", L"Start the inverse calculation of %1 tube bottom"},
    {2510, L"%1の計算が正常に終了しました。", L"Successfully completed computation of %1"},
    {2511, L"%1の管底逆算が正常に終了しました。", L"Successfully completed the inverse calculation of %1 tube bottom"},
    {2512, L"動水勾配線の計算を開始します。", L"Start the calculation of Hydraulic gradeline."},
    {2513, L"動水勾配線の計算が正常に終了しました。", L"Successful calculation of Hydraulic gradeline."},
    {2514, L"計算中...", L"Computing ..."},
    {2562, L"分割する路線の位置が不正です。", L"Position of Route being divided. "},
    {2563, L"路線データの作成に失敗しました。", L"Failed to build Route data."},
    {2564, L"路線の結合位置が不正です。", L"The position of Route connection is illegal."},
    {2565, L"径間の分割位置が不正です。", L"Incorrect position of the split span."},
    {2566, L"管底高の計算に失敗しました。", L"Failed to calculate the elevation of inside bottom of pipe."},
    {2567, L"節点データの取得に失敗しました。", L"Failed to get node data."},
    {2568, L"径間の結合位置が不正です。", L"Incorrect position of the bond span."},
    {2569, L"径間の結合処理に失敗しました。", L"Failure to join processing span."},
    {2570, L"縦断図の帯項目の文字列作成に失敗しました。", L"Failed to build string of Band item for Longitudinal section."},
    {2616, L"管網データ解析中.....", L"Analysing the sewer network data....."},
    {2533, L"共通データの初期化に失敗しました。", L"Failed to initialize common data."},
    {2534, L"ログファイルを開けませんでした。", L"Failed to open log file."},
    // Change points at intervals.
    {2537, L"地盤線の節点データリストの初期化に失敗しました。", L"Failed to initialize data list of nodes of ground line."},
    {2538, L"地盤線の節点データの作成に失敗しました。", L"Failed to create the node data of ground lines."},
    {dw::solver::IDS_SV_GL_TOO_MANY_POINTS, L"この間隔では 1 径間の地盤線の節点が 1,000,000 点を超えるため、作成しません。",
     L"The interval would place more than 1,000,000 ground-line change points on one span; none were created."},
    {dw::solver::IDS_SV_LOG_WRITE_FAILED, L"ログファイル %1 に書き込めませんでした。ログは不完全です。",
     L"Failed to write to the log file %1; the log is incomplete."},
    // The design engine's runs.
    {2317, L"管断面の選択リストの取得に失敗しました。", L"Failed to get the selection list Pipe cross-section."},
    {2335, L"縦断設計計算に失敗しました。", L"Failed to calculate Longitudinal flow design."},
    {2336, L"径間の分割に失敗しました。", L"Failed to divide a span "},
    {2347, L"ユーザーにより計算が中断されました。", L"Calculation is aborted by user."},
    {2351, L"径間を分割します。", L"Divide the span."},
    {2363, L"径間データの更新に失敗しました。", L"Failed to update the data span."},
    {2381, L"面積セットデータの設定に失敗しました。", L"Failed to set Area set data."},
    {2386, L"人口の取得に失敗しました。", L"Failed to get the population."},
    {2628, L"区域外流入の設計の参照フラグ定義が不正です。",
     L"Reference flag definition for design of inflow from outside district is invalid."},
    {2390, L"管底高の決定方法フラグの取得に失敗しました。",
     L"Failed to get the flag to define the elevation of inside bottom of pipe."},
    // Upstream conditions, steps, level checks and sizing for the flow.
    {2319, L"上流側の管底高が制限を超えています。", L"Upstream level is beyond a limit."},
    {2344, L"圧送管の勾配は自動では決められません。", L"Gradient of Pressure Pipe can not be automatically determined."},
    {2345, L"流速の値が不正です。", L"Flow velocity value is incorrect."},
    {2346, L"勾配計算が収束しませんでした。", L"Failed the convergence of gradient calculation."},
    {2350, L"断面コード[%1]の管断面が不正です。", L"Cross-Section of Section code[%1] is illegal."},
    {2359, L"マンホール種別の決定に失敗しました。", L"Failure to determine the Manhole Class."},
    {2360, L"流速と流量の設定に失敗しました。", L"Failed to set Flow velocity and Flow rate."},
    {2361, L"段差の計算に失敗しました。", L"Failure to calculate the step."},
    {2362, L"勾配の丸めに失敗しました。", L"Failed to round this gradient."},
    {2387, L"幹線の自動選択に失敗しました。", L"Failed to select Main Routes automatically."},
    {2389, L"開渠の土被りの設定に失敗しました。", L"Failed to set overburden of open conduit."},
    {2391, L"段差の取得に失敗しました。", L"Failed to get the step."},
    {2632, L"実水深の取得に失敗しました。", L"You failed to obtain the actual depth."},
    // Obstacles, ground lines and house connections on a span.
    {2309, L"管底高が固定されているため、この地盤線を回避できません。",
     L"Cannot avoid this ground line because of this fixed elevation of inside bottom of pipe."},
    {2310, L"管底高が固定されているため、この地下埋設物を回避できません。",
     L"Cannot avoid this underground installation because of this fixed elevation of inside bottom of pipe."},
    {2311, L"管底高が固定されているため、この取付管を回避できません。",
     L"Cannot avoid this house connection because of this fixed elevation of inside bottom of pipe."},
    {2313, L"地盤線・地下埋設物・取付管の回避に失敗しました。",
     L"Failed to avoid Nodes of Ground lines or Underground facilities or house connection."},
    {2333, L"副管の段差の設定に失敗しました。", L"Failed to set drop of drop pipe."},
    {2427, L"この地盤線を上方に回避できません。", L"Cannot avoid this ground line to upside."},
    {2519, L"計算処理を終了します.......", L"Calculation end While processing......."},
    // The design modes and their fix modes.
    {2340, L"マンホール深さの計算に失敗しました。", L"Failed to compute Manhole depth."},
    {2364, L"上流データからの継続に失敗しました。", L"Failed to continuation from upstream data."},
    {2365, L"管底高の決定に失敗しました。", L"Failed to define the elevation of inside bottom of pipe."},
    {2366, L"勾配から管断面を決定できませんでした。", L"Couldn't decide the Pipe Cross-Section by the gradient."},
    {2367, L"この勾配または流速は指定範囲を超えています。",
     L"This gradient or flow velocity exceeds the specified range. "},
    {2369, L"地下埋設物との接触の確認に失敗しました。", L"Failed to check touching of underground facilities."},
    {2371, L"流速から管断面を設定できませんでした。", L"Couldn't set pipe section from Flow velocity."},
    // Span division.
    {2575, L"固定データの径間長が更新されました。", L"Fixed data span length has been updated."},
    // Ground-level interpolation.
    {2523, L"高さ基準が土被りの地盤変化点があります。",
     L"There are ground level change points whose height is given by cover."},
    {2524, L"[計画]", L"[Plan]"},
    {2525, L"[現況]", L"[Present situation]"},
    {2526, L"路線番号[%1(%2)]", L"Route number [%1(%2)]"},
    // The hydraulic grade line and the band strings.
    {2348, L"動水位の計算に失敗しました。", L"Failed to compute Dynamic level."},
    {2527, L"終点側管頂高より低い出発水位が指定されています。",
     L"The start water level is specified lower than the pipe crown at the downstream end."},
    {2528, L"出発水位が要求水位より低く指定されています。",
     L"Lower start level is specified lower than the requested level."},
    {2612, L"上流側の動水位を管底高に設定しました。",
     L"Running water level of upstream side was set to the elevation of inside bottom of pipe."},
    {2515, L"%1を設定中...", L"While setting the %1 ..."},
    {2516, L"山留工番号", L"Landslide protection wall number"},
    {2517, L"支保工番号", L"Timbering number"},
    {2518, L"基礎工番号", L"Foundation work number"},
    // Stepped junctions.
    {2349, L"段差接合の設定に失敗しました。", L"Failed to set the stepped junction."},
    {2352, L"地盤高の補間に失敗しました。", L"Failed to the interpolation of ground level."},
    {2379, L"段差の値が不正です。", L"Value of the step is incorrect."},
    // The data list: a value beyond what a number holds (%1 the list's line, %2 its column).
    {2798, L"データリストの%1行目[%2]の値が数値の範囲を超えたため、データリストを出力できません。",
     L"The data list cannot be written: the value in line %1 under [%2] is beyond the range of a number."},
};

// The module's life runs one way, from NotYet through Attached to Detached. TheModule refuses only
// Detached: NotYet has to pass, since the call that finds it is the one that builds the module.
enum class State { NotYet, Attached, Detached };

// Constant-initialised, so it is valid before any dynamic initialisation of the library.
std::atomic<State> g_state{State::NotYet};

// Ties the state flag to the lifetime of the module object, so that constructing and destroying
// this one struct keeps both in step. The only instance is the static inside TheModule; a second
// one would set the shared flag to Detached on its own destruction and cut off the first.
struct SolverModule {
  // The table is passed as an array without a separate count, so a new row needs no other edit
  // here. As a member, the module is complete before the constructor body runs and still exists
  // while the destructor body runs; both bodies rely on that.
  dw::CModule module{"dwsolver", kSolverStrings};
  // Runs inside the initialisation of the static in TheModule. Nothing called from here may ask
  // for the module handle or load a solver string, because entering that initialisation again from
  // the same thread is undefined behaviour.
  SolverModule() {
    // The data list and the step review keep their texts in lists of their own, but these join the
    // same module, so one handle reaches all three sources. A lookup passes only the handle and an
    // id, with nothing to say which list is meant, so an id must be unique across all of them.
    module.AddStrings(dw::solver::DatalistStrings());
    module.AddStrings(dw::solver::StepReviewStrings());
    // Stored last, once all the lists are in. If an earlier step throws, the flag stays NotYet and
    // the static counts as not initialised, so the next call to TheModule tries the whole
    // construction again.
    g_state.store(State::Attached);
  }
  // The body runs before the members are destroyed, so the flag already reads Detached when the
  // module starts to go. A later call to TheModule then returns null. The flag itself can still be
  // read at that point, because the atomic has a trivial destructor.
  ~SolverModule() { g_state.store(State::Detached); }
};

// Gives the one module, building it on first use, or null once it has been destroyed. Building on
// demand lets a static initialiser in another source file load a string before this file's own
// initialisers have run, whatever order the files are initialised in.
SolverModule* TheModule() {
  // This test must come before the static. Once the static has been destroyed, passing its
  // declaration again does not rebuild it, and the return below would hand out the address of a
  // dead object.
  if (g_state.load() == State::Detached) return nullptr;
  // The language guarantees that one thread constructs it while others arriving at the same time
  // wait, so no lock is needed here. It is destroyed at normal program end or library unload, in
  // reverse order of construction among the static objects.
  static SolverModule m;
  return &m;
}

// Only the call matters; the value is there because a namespace-scope initialiser needs something
// to initialise, hence maybe_unused. Building the module this early also places its destruction
// late: static objects completed after it are destroyed before it, so their destructors can still
// load strings. Those completed before it are destroyed afterwards and get the null handle.
[[maybe_unused]] const bool g_attachedAtLoad = TheModule() != nullptr;

}  // namespace

// The handle points into the static object and stays owned by it: callers must not delete it, nor
// keep it for use during shutdown. A handle fetched anew at that stage is null, so code that can
// run then has to allow for null.
dw::ModuleHandle GetDwsolverModuleHandle() {
  SolverModule* m = TheModule();
  return m ? &m->module : nullptr;
}

namespace dw::solver {

// Returns the text as the table holds it, with placeholders such as %1 still in place. Filling
// them is a separate step through FormatPositional or AppendPositional, as CalcScan does with the
// web's name for its start notice.
std::wstring LoadSolverString(uint32_t id) {
  // The guard needs its name although nothing reads it. A named object lives until the function
  // returns, so it covers the lookup and the making of the result; an unnamed temporary would be
  // gone at the end of this statement.
  CDwsolverResourceOverride guard;
  return dw::LoadResString(GetDwsolverModuleHandle(), id);
}

namespace {

// The plain stretches between placeholders go in whole; "%n" without an argument n stays.
template <class Text>
void AppendPlaced(std::wstring& out, std::wstring_view pattern, std::initializer_list<Text> arguments) {
  // Start of the pattern text not yet written. Everything before it has gone to out, either as
  // plain text or as an argument. With the pattern "[%1(%2)]" and the arguments "A1" and "3", the
  // first placeholder writes "[" and "A1" and moves this to 3; the second writes "(" and "3" and
  // moves it to 6; the tail ")]" completes "[A1(3)]".
  size_t plain = 0;
  // Comparing i + 1 with the size, instead of i with size() - 1, keeps an empty pattern from
  // wrapping the unsigned value round to a huge limit. It also leaves a following character for
  // the test below to read; a lone percent sign at the very end is never tested and goes out with
  // the tail.
  for (size_t i = 0; i + 1 < pattern.size(); ++i) {
    // A placeholder is a percent sign and exactly one digit from 1 to 9. "%12" is therefore
    // placeholder 1 followed by a plain 2, and "%0" is plain text. There is no escape: in "%%1"
    // the first sign stays and the second still opens placeholder 1.
    if (pattern[i] != L'%' || pattern[i + 1] < L'1' || pattern[i + 1] > L'9') continue;
    // Placeholders count from 1 and arguments from 0, so "%1" gives 0 and "%9" gives 8.
    const size_t n = static_cast<size_t>(pattern[i + 1] - L'1');
    // Skipping without moving plain is what keeps an unmatched placeholder: its two characters
    // stay part of the pending stretch and are copied with it. With two arguments, "%3" comes out
    // as "%3".
    if (n >= arguments.size()) continue;
    // Empty when two placeholders touch or when one opens the pattern, which is harmless: nothing
    // is appended.
    out.append(pattern.substr(plain, i - plain));
    // The argument goes straight to out while the scan goes on reading the pattern, so a percent
    // sign inside an argument is never expanded: a web named "%1" appears in the notice under just
    // that name. The same number may occur several times in a pattern and gets the same text each
    // time. An initializer_list has no index operator, hence begin()[n].
    out.append(arguments.begin()[n]);
    plain = i + 2;
    // Together with the loop's own increment this steps over the digit, so the scan resumes
    // exactly at plain.
    ++i;
  }
  // Writes what follows the last filled placeholder, or the whole pattern if none was filled. The
  // loop condition keeps plain at or below the pattern's size; at exactly the size, as when the
  // pattern ends in a placeholder, substr gives an empty view and does not throw.
  out.append(pattern.substr(plain));
}

}  // namespace

// Builds a new string and leaves the pattern untouched, which suits a text just returned by
// LoadSolverString. The arguments are whole strings held by the list for the length of the call,
// so temporaries can be passed.
std::wstring FormatPositional(const std::wstring& pattern, std::initializer_list<std::wstring> arguments) {
  std::wstring text;
  // Only a first estimate that saves early reallocations. The result may be longer or shorter than
  // the pattern, depending on the arguments, and the string grows by itself where needed.
  text.reserve(pattern.size());
  AppendPlaced(text, pattern, arguments);
  return text;
}

// Adds to what out already holds, so a line can be put together from several patterns without a
// temporary string for each. Text already in out is not scanned for placeholders. The pattern and
// the arguments are views and nothing here copies them first: their characters must stay valid
// during the call and must not lie in out itself, since an append can move its buffer and leave
// such a view dangling.
void AppendPositional(std::wstring& out, std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments) {
  AppendPlaced(out, pattern, arguments);
}

}  // namespace dw::solver
