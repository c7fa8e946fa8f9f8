// The string table of the method editors, the add dialog, the common parameters and the velocity
// dialogs.
#include "app/methods/method_strings.h"

namespace dw::methods {

namespace {

// Each row is an id, the Japanese text and the English text; a placeholder used in one text must
// stand in the other too. Ids written as a base plus a number, such as the titles from
// IDS_TITLE_SVPERAREA to + 10, must stay consecutive. In IDS_SLOPE_ROUNDINGS the position of an
// entry is the mode CalcFigForm stores, 0 for the first and 5 for the last, so its entries may not
// be reordered. The rows with plain numbers carry the same ids as kFigItems in
// digit_aid_store.cpp.
constexpr StringResource kMethodStrings[] = {
    {IDS_TREATMENT_TYPES, L"汚水,集落排水,雨水,合流式", L"Sanitary,Agricultural,Storm,Combined"},
    {IDS_COEFFICIENT_SET, L"係数セット", L"Coefficient set"},
    {IDS_RANGE, L"%1は %2 ～ %3 の範囲で入力してください。", L"Enter %1 in the range of %2 to %3."},
    {IDS_PROCESSING_FORMULA, L"処理式", L"Processing formula"},
    {IDS_DUPLICATE, L"入力された%1は重複しています。他の%1と重複しないように入力してください。",
     L"The %1 entered is a duplicate. Please enter a %1 that does not duplicate other %1."},
    {IDS_PROCESS_NAME, L"処理名", L"Process name"},
    {IDS_SUFFIX_UNIT_SEWAGE, L"単位汚水量式", L"Unit sewage quantity"},
    {IDS_SUFFIX_POPULATION, L"人口密度式", L"Population density"},
    {IDS_SUFFIX_EXPERIMENTAL, L"実験式", L"Experimental method"},
    {IDS_SUFFIX_COMBINED_FLOW, L"複合式", L"Combined flow method"},
    {IDS_SUFFIX_LINEAR, L"線形式", L"Linear curve method"},
    {IDS_SUFFIX_RIVER, L"河川式", L"River flow method"},
    {IDS_STORM, L"雨水", L"Storm"},
    {IDS_ARRIVAL_MODE_FIRST, L"管内流速（路線単位）", L"Velocity of flow in pipe(by route)"},
    {IDS_ARRIVAL_MODE_FIRST + 1, L"管内流速（スパン単位）", L"Velocity of flow in pipe(by span)"},
    {IDS_ARRIVAL_MODE_FIRST + 2, L"仮定流速（路線単位）", L"Assumed flow velocity(by route)"},
    {IDS_ARRIVAL_MODE_FIRST + 3, L"仮定流速（スパン単位）", L"Assumed flow velocity(by span)"},
    {IDS_ARRIVAL_MODE_FIRST + 4, L"最長距離/仮定流速", L"Maximum distance/Assumed flow velocity"},
    {IDS_ADDITIONAL_AREA_METHOD, L"逓加面積", L"Additional area"},
    {IDS_COMBINED_FLOW_AREA_METHOD, L"複合式面積", L"Combined flow method area"},
    {IDS_RIVER_AREA_METHOD, L"河川式面積", L"River flow method area"},
    {IDS_SETTING_ITEMS, L"設定する項目", L"Setting items"},
    {IDS_NUMBER_OF_DIGITS, L"桁数", L"Number of digits"},
    {IDS_ROUNDING_ENTRIES, L"四捨五入\n切り捨て\n切り上げ\n丸めない\n", L"Rounding off\nRounding down\nRounding up\nNone\n"},
    {IDS_ROUNDING, L"丸め", L"Rounding"},
    {IDS_SUFFIX_RATIONAL_1, L"合理式1", L"Rational method 1"},
    {IDS_SUFFIX_RATIONAL_1 + 1, L"合理式2", L"Rational method 2"},
    {IDS_SUFFIX_RATIONAL_1 + 2, L"合理式3", L"Rational method 3"},
    {IDS_REFERENCE_COEFFICIENT_SET, L"参照係数セット", L"Reference coefficient set"},
    {IDS_METHOD_COUNTER, L"%1", L"Method %1"},
    {IDS_RATIONAL_COUNTER, L" - %1", L" - %1"},
    {IDS_ADDITIONAL_AREA, L"逓加面積", L"Additional area"},
    {IDS_ASSUMED_VELOCITY, L"仮定流速", L"Assumed flow velocity"},
    {IDS_DRAINAGE_AREA, L"排水面積", L"Drainage area"},
    {IDS_CONCENTRATION_TIME, L"流達時間", L"Concentration time"},
    {IDS_UNIT_FORMAT, L"[%1]", L"[%1]"},
    {IDS_UNIT_MIN, L"min", L"min"},
    {IDS_UNIT_MPS, L"m/s", L"m/s"},
    {IDS_UNIT_HA, L"ha", L"ha"},
    {IDS_NOT_A_NUMBER, L"%1には数値を入力してください。", L"Enter a number for %1."},
    {IDS_MAIN_LINE_VELOCITY, L"幹線の仮定流速", L"Main line velocity"},
    {IDS_BRANCH_LINE_VELOCITY, L"枝線の仮定流速", L"Branch line velocity"},
    {IDS_INFLOW_TIME, L"始線の流入時間", L"Inflow time of the uppermost route"},
    {IDS_FLOW_PER_PERSON, L"1人1日当り汚水量", L"Sanitary flow per person per day"},
    {IDS_TIME_STEP, L"流達時間刻み", L"Concentration time step"},
    {IDS_CALC_TIME_STEP, L"計算流達時間刻み", L"Count by minutes for concentration time"},
    {IDS_VELOCITY_CHANGE_RATE, L"流速変化率", L"Flow velocity change rate"},
    {IDS_AGRICULTURAL, L"集落排水", L"Agricultural"},
    {IDS_PROCESS_TYPE, L"処理タイプ", L"Process type"},
    {IDS_CALCULATION_FORMULA, L"算定式", L"Calculation Formula"},
    {IDS_SUFFIX_YOKOHAMA, L"横浜式", L"Yokohama style"},
    {IDS_COMBINED, L"合流式", L"Combined"},
    {IDS_SANITARY, L"汚水", L"Sanitary"},
    {IDS_REFERENCED_METHOD, L"参照されている処理式です。削除できません。",
     L"Referenced processing formula. Cannot be deleted."},
    {IDS_NO_SANITARY_OR_STORM, L"汚水または雨水の処理式が存在しません。",
     L"No sewage or stormwater flow calculation method exists."},
    {IDS_SPAN, L"スパン", L"Span"},
    {IDS_REFERENCE, L"参照", L"Reference"},
    {IDS_DEFAULT_SANITARY, L"処理式の初期値(汚水)", L"Initial value of flow calculation method(Sanitary)"},
    {IDS_DEFAULT_SANITARY + 1, L"処理式の初期値(雨水)", L"Initial value of flow calculation method(Storm)"},
    {IDS_DEFAULT_SANITARY + 2, L"処理式の初期値(合流式)", L"Initial value of flow calculation method(Combined)"},
    {IDS_DEFAULT_SANITARY + 3, L"処理式の初期値(集落排水)",
     L"Initial value of flow calculation method(Agricultural)"},
    {IDS_USED_AT, L"%1で使用されています。", L"Used at %1."},
    {IDS_USAGE_SEPARATOR, L"、", L","},
    {IDS_METHOD_NOT_CREATED, L"処理式「%1」を作成できませんでした。", L"The flow calculation method \"%1\" could not be created."},
    {IDS_SLOPE_ROUNDINGS, L"四捨五入\n切り捨て\n切り上げ\n丸めない\n自動\n0.5丸め\n",
     L"Rounding off\nRounding down\nRounding up\nNone\nAuto\nRounding 0.5\n"},
    {IDS_SLOPE, L"勾配", L"Slope"},
    {IDS_PIPE_SIZE_CRITERIA, L"管径基準", L"Pipe size criteria"},
    {IDS_OUTFLOW_CRITERIA, L"流出量基準", L"Outflow criteria"},
    {IDS_AREA_CRITERIA, L"面積基準", L"Area criteria"},
    {IDS_CONST_A_LOWER, L"定数a", L"Constant a"},
    {IDS_CONST_B, L"定数b", L"Constant b"},
    {IDS_CONST_M, L"定数m", L"Constant m"},
    {IDS_CONST_N, L"定数n", L"Constant n"},
    {IDS_RAIN_FREQ_F, L"降雨確率f", L"Rainfall frequency f"},
    {IDS_RAIN_FREQ_COEF_E, L"降雨確率係数E", L"Rainfall frequency coefficient E"},
    {IDS_CONST_A_UPPER, L"定数A", L"Constant A"},
    {IDS_CONST_E, L"定数E", L"Constant E"},
    {IDS_RAIN_FREQ_P, L"降雨確率年P", L"Rainfall frequency P"},
    {IDS_RAIN_INTENSITY_R, L"降雨強度R", L"Rainfall intensity R"},
    {IDS_GROUND_GRADIENT_S, L"平均地表勾配S", L"Average ground gradient S"},
    {IDS_CONST_F, L"定数F", L"Constant F"},
    {IDS_CONST_G, L"定数G", L"Constant G"},
    {IDS_TOOL_OK, L"OK", L"OK"},
    {IDS_TOOL_CANCEL, L"キャンセル", L"Cancel"},
    {IDS_TOOL_ADD, L"追加", L"Add"},
    {IDS_TOOL_DELETE, L"削除", L"Delete"},
    {IDS_TOOL_INSERT, L"挿入", L"Insert"},
    {IDS_TOOL_CURSOR_DOWN, L"カーソル下移動", L"Cursor down move"},
    {IDS_TOOL_EDIT, L"編集", L"Edit"},
    {IDS_TITLE_SVPERAREA, L"処理式の%1(汚水：単位汚水量＋地下水量)",
     L"%1 flow calculation method(Sanitary:Unit sewage quantity + Underground water)"},
    {IDS_TITLE_SVPERAREA + 1, L"処理式の%1(汚水：人口密度＋地下水量)",
     L"%1 flow calculation method(Sanitary:Population density + Underground water)"},
    {IDS_TITLE_SVPERAREA + 2, L"処理式の%1(汚水：人口密度＋営業排水＋地下水量＋放流係数)",
     L"%1 flow calculation method(Sanitary:Population density + Business drainage + Underground water + Discharged "
     L"coefficient)"},
    {IDS_TITLE_SVPERAREA + 3, L"処理式の%1(集落排水)", L"%1 flow calculation method(Agricultural)"},
    {IDS_TITLE_SVPERAREA + 4, L"処理式の%1(合流式)", L"%1 flow calculation method(Combined)"},
    {IDS_TITLE_SVPERAREA + 5, L"処理式の%1(雨水：合理式)", L"%1 flow calculation method(Storm:Rational method)"},
    {IDS_TITLE_SVPERAREA + 6, L"処理式の%1(雨水：実験式)", L"%1 flow calculation method(Storm:Experimental method)"},
    {IDS_TITLE_SVPERAREA + 7, L"処理式の%1(雨水：線形式)", L"%1 flow calculation method(Storm:Linear curve method)"},
    {IDS_TITLE_SVPERAREA + 8, L"処理式の%1(雨水：河川式)", L"%1 flow calculation method(Storm:River flow method)"},
    {IDS_TITLE_SVPERAREA + 9, L"処理式の%1(雨水：複合式)", L"%1 flow calculation method(Storm:Combined flow method)"},
    {IDS_TITLE_SVPERAREA + 10, L"処理式の%1(雨水：合理式)", L"%1 flow calculation method(Storm:Rational method)"},
    {IDS_METHOD_LIST, L"処理式一覧", L"Flow calculation method list"},
    // The digit items of the calculated digit setting.
    {2318, L"換算面積", L"Conversion area"},
    {2319, L"管内流速", L"Velocity of flow in pipe"},
    {2320, L"流速", L"Velocity of flow"},
    {2321, L"流達時間", L"Concentration time"},
    {2967, L"現時刻（雨水計算用）", L"Our current time (for calculation of rainwater)"},
    {2322, L"流出量", L"Amount of outflow"},
    {2325, L"単位汚水量", L"Unit sewage quantity"},
    {2326, L"人口密度", L"Population density"},
    {2327, L"1戸当り人口", L"Person per a household"},
    {2328, L"流出係数", L"Runoff coefficient"},
    {2329, L"営業排水量", L"Business drainage discharge"},
    {2330, L"地下水量", L"Amount of ground water"},
    {2331, L"水路密度量", L"Amount of channel density"},
    {2332, L"人口", L"Population density"},
    {2333, L"汚水量（合流）", L"Sewage quantity(combined)"},
    {2309, L"計画/現況地盤高", L"Planned/Existing ground level"},
    {2312, L"管底深/掘削深", L"Pipe bottom depth/Digging depth"},
    {2314, L"土被り", L"Covering"},
    {IDS_COMMON_PARAMETERS_BUTTON, L"共通パラメータ...", L"Common Parameters..."},
    {IDS_METHOD_NOT_DELETED, L"処理式「%1」を削除できませんでした。", L"The flow calculation method \"%1\" could not be deleted."},
};

}  // namespace

// The module is made on the first call and not at program start, so code that asks for a string
// while other static objects are still being built also gets a finished module. The table itself
// is constexpr and needs no run-time set-up, so it is ready whenever that first call comes.
ModuleHandle GetMethodsModuleHandle() {
  // A local static is initialised exactly once, even when several threads make the first call
  // together. Later calls skip the construction and reuse the same object.
  static const CModule module("dwmethods", kMethodStrings);
  // The handle is the address of the static object, so it is the same on every call and stays
  // valid until the program's static objects are destroyed. Callers must not delete it.
  return &module;
}

// Ties the lookup to this module's table, so callers pass only the id. Nothing here chooses
// between the Japanese and the English text; that is left to LoadResString.
std::wstring LoadMethodString(uint32_t id) { return LoadResString(GetMethodsModuleHandle(), id); }

// Builds the result in one pass from left to right over the pattern and never looks again at
// inserted text, so a method name that itself contains "%2" comes out unchanged. With the English
// IDS_RANGE and the arguments "Slope", "0" and "10" the result is "Enter Slope in the range of 0
// to 10." Replacing the placeholders one after another over the whole string would lose this
// property.
std::wstring FormatMethodString(uint32_t id, const std::wstring& a1, const std::wstring& a2, const std::wstring& a3) {
  const std::wstring pattern = LoadMethodString(id);
  std::wstring out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The length test must come before the read of the next character, so a "%" at the very end is
    // copied as it is. It is written as i + 1 < size because size - 1 would wrap round for an
    // empty string. Only %1 to %3 are placeholders: "%4" stays literal, "%%1" gives a "%" followed
    // by the first argument, and "%12" gives the first argument followed by "2".
    if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] >= L'1' && pattern[i + 1] <= L'3') {
      // The test above lets through only the digits 1 to 3, so the last branch can only be %3. A
      // placeholder may occur more than once: the English IDS_DUPLICATE uses %1 three times and
      // each is replaced.
      out += pattern[i + 1] == L'1' ? a1 : pattern[i + 1] == L'2' ? a2 : a3;
      // Steps over the digit, and the loop then steps past it to the next character. Without this
      // "%1 to" would become "Slope1 to".
      ++i;
    } else {
      // Everything else is copied unit by unit, so line breaks and Japanese characters in a
      // pattern pass through unchanged.
      out += pattern[i];
    }
  }
  // An empty pattern never enters the loop and gives an empty string, whatever the arguments are.
  return out;
}

}  // namespace dw::methods
