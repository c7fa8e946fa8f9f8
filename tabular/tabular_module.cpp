#include "tabular/tabular_module.h"

#include <atomic>

#include "base/app/user_interface.h"
#include "base/files/input_file.h"
#include "base/files/path_text.h"

namespace {

const dw::StringResource kTabularStrings[] = {
    {101, L"管網名が指定されていません。", L"No network is specified."},
    {102, L"convert.iniファイルが指定されていません。", L"convert.ini file has not been specified."},
    {103, L"変換パラメータが読み込めません。", L"Conversion parameters cannot be read."},
    {104, L"変換パラメータの桁数指定が正しくありません。",
     L"Number of digits in the conversion parameter specified is incorrect."},
    {105, L"ファイルがオープンできません。", L"Cannot open the file."},
    {106, L"不正なフィールド番号が指定されています。", L"Invalid field number is specified."},
    {107, L"固定長フィールドの取得に失敗しました。", L"Failed to get a fixed-length fields."},
    {108, L"CSVフィールドの取得に失敗しました。", L"Failed to get the CSV field."},
    {109, L"%sﾌｧｲﾙ(*.%s)|*.%s||", L"%s File(*.%s)|*.%s||"},
    {111, L"横断図", L"Cross section"},
    {112, L"材料集計", L"Aggregate Quantity"},
    {113, L"入力シート", L"Input sheet"},
    {114, L"FENCHART2.35", L"FENCHART2.35"},
    {115, L"変換ファイルの取り込みに失敗しました。", L"Failed to import the converted file."},
    {116, L"変換ファイルの出力に失敗しました。", L"Failed to export the converted file."},
    {117, L"変換ファイルの取り込みが終了しました。", L"Converted files Import has ended."},
    {118, L"変換ファイルの出力が終了しました。", L"Converted files Export has ended."},
    {119, L"(なし)", L"(None)"},
    {120, L"管渠断面コードが設定されていません。", L"PIPE section code has not been set."},
    {122, L"マンホールコードが重複する場合、読み込んだデータで置き換えますか？",
     L"If the manhole code is duplicated, replace it with read data?"},
    {123, L"路線の接続関係が不正です。", L"Connection relationship of the route is invalid."},
    {124, L"路線番号(%1)が存在しません。[%2]を流末に接続します。",
     L"Route number (%1) does not exist. [%2] is connected to flow end point."},
    {125, L"XRPKR1", L"XRPKR1"},
    {126, L"XRP3DCAD", L"XRP3DCAD"},
    {127, L"XRPMHLIST", L"XRPMHLIST"},
    // A line of a conversion file that cannot be read stops the import; %1 is its line number
    // (counted from 1, header lines included), %2 the reason.
    {128, L"%1行目: %2", L"Line %1: %2"},
    // A route that reaches the outlet without a single span cannot be joined to it.
    {129, L"路線[%1]は流末に接続されますが、スパンがありません。", L"Route [%1] flows to the outlet but has no span."},
    // The export failed and the earlier output could not be put back under its own name.
    {130, L"以前の出力ファイルは[%1]に残っています。", L"The previous output file is kept as [%1]."},
    // A numeric field that reads as no finite number, or one beyond what a value of the project
    // holds; %1 is the field code, %2 the field's text.
    {131, L"フィールド %1 の値 [%2] は数値として扱える範囲にありません。",
     L"Field %1: the value [%2] is not a number the field can hold."},
    // The store refused a record that a line of the file makes: the import stops; %1 names it.
    {141, L"%1のデータを作成できませんでした。", L"Failed to create the %1 data."},
    {142, L"人孔", L"manhole"},
    {143, L"路線", L"route"},
    {144, L"スパン", L"span"},
};

enum class State { NotYet, Attached, Detached };

std::atomic<State> g_tabularState{State::NotYet};

struct TabularModule {
  dw::CModule module{"dwtabular", kTabularStrings};
  TabularModule() { g_tabularState.store(State::Attached); }
  ~TabularModule() { g_tabularState.store(State::Detached); }
};

TabularModule* TheTabularModule() {
  if (g_tabularState.load() == State::Detached) return nullptr;
  static TabularModule m;
  return &m;
}

[[maybe_unused]] const bool g_tabularAttachedAtLoad = TheTabularModule() != nullptr;

}  // namespace

dw::ModuleHandle GetDwtabularModuleHandle() {
  TabularModule* m = TheTabularModule();
  return m ? &m->module : nullptr;
}

namespace dw::tabular {

std::wstring LoadTabularString(uint32_t id) {
  CCsvResourceOverride guard;
  return dw::LoadResString(GetDwtabularModuleHandle(), id);
}

std::wstring FormatTabular2(const std::wstring& pattern, const std::wstring& first, const std::wstring& second) {
  std::wstring out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == L'%' && i + 1 < pattern.size() && (pattern[i + 1] == L'1' || pattern[i + 1] == L'2')) {
      out += pattern[i + 1] == L'1' ? first : second;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::wstring FileFilter(const std::wstring& extension) {
  const std::wstring pattern = LoadTabularString(IDS_CV_FILTER);
  std::wstring out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] == L's') {
      out += extension;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

void ShowTabularBox(uint32_t id, bool error) {
  CCsvResourceOverride guard;
  dw::GetUserInterface().MessageBox(LoadTabularString(id), L"", dw::MsgButtons::Ok,
                                    error ? dw::MsgIcon::Error : dw::MsgIcon::Information, dw::MsgResult::Ok);
}

bool ReadTabularInput(const std::wstring& path, std::string& bytes) {
  std::wstring message;
  InputKind found = InputKind::Regular;
  if (ReadCheckedInput(PathFromText(path), InputNoun::Csv, bytes, message, &found)) return true;
  if (found == InputKind::Regular || found == InputKind::Missing) {
    ShowTabularBox(IDS_CV_CANNOT_OPEN);
  } else {
    dw::GetUserInterface().MessageBox(message, L"", dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
  }
  return false;
}

}  // namespace dw::tabular
