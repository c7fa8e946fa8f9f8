/*
 * Owns the library's resource module and serves its texts. The module is a function-local static
 * that is built on first use, at the latest while the library loads, and joined there by the page
 * strings. An atomic state outlives it, so that after its destruction callers get null and not a
 * dangling pointer. Texts are looked up by id, and the two replace functions then fill in their
 * numbered places.
 */
#include "drawing/drawing_module.h"

#include <atomic>

#include "drawing/page/page_strings.h"

namespace {

// The ids must match the IDS_ values in drawing_module.h. Both languages of a row use the same %n
// numbers, because the arguments are filled in by number and the two word orders may differ.
const dw::StringResource kDrawingStrings[] = {
    {170, L"DXFファイル(%1)の書き込みに失敗しました。", L"Failed to write (%1) DXF file."},
    {171, L"DXFヘッダファイル(%1)の読み込みに失敗しました。", L"Failure to read DXF header file (%1)."},
    {172, L"DXFファイルテーブル(%1)の読み込みに失敗しました。", L"Failed to load (%1) DXF file table."},
    {173, L"DXFブロックファイル(%1)の読み込みに失敗しました。", L"Failure to read DXF block file (%1)."},
    {185, L"‰", L"per mille sign"},
    {192, L"ＭＳ ゴシック", L"MS Gothic"},
    {212, L"縦断ペン(#%1)：%2ペンが定義されていません。縦断フォーマットのペン設定を確認してください。",
     L"longitudinal pen(#%1)：No %2 pen defined. Check the pen settings in the longitudinal format."},
    {240, L"帯「%1」の補正で0による割り算になります。値は補正せずに描きます。",
     L"The correction of the band \"%1\" divides by zero. Its values are drawn uncorrected."},
    {270, L"%1個の図形をSXFファイル(%2)に書き込めませんでした。ファイルは出力していません。",
     L"%1 figure(s) could not be written to the SXF file (%2). The file was not written."},
    {271, L"ファイル(%1)の書き込みに失敗しました。", L"Failed to write the file (%1)."},
    {272, L"レイヤ名「%1」は256バイトを超えるためSXFのレイヤ表に入りません。ファイルは出力していません。",
     L"The layer name \"%1\" is longer than 256 bytes and does not fit the SXF layer table. The file was not written."},
    {273, L"フォント名「%1」は256バイトを超えるためSXFのフォント表に入りません。ファイルは出力していません。",
     L"The font name \"%1\" is longer than 256 bytes and does not fit the SXF font table. The file was not written."},
    {274, L"縦断フォント(#%1)が定義されていません。縦断フォーマットのフォント設定を確認してください。",
     L"longitudinal font(#%1): not defined. Check the font settings in the longitudinal format."},
    {275, L"DXFテンプレート(%1)が壊れています：%2。DXFファイルは出力していません。",
     L"The DXF template (%1) is damaged: %2. No DXF file was written."},
    {276, L"ファイルが空です", L"the file is empty"},
    {277, L"%1行目にDXFのテキストにない制御バイトがあります(バイナリファイル？)",
     L"line %1 holds a control byte no DXF text holds (a binary file?)"},
    {278, L"%1行目が%2バイトを超えています", L"line %1 is longer than %2 bytes"},
    {279, L"%1行目「%2」はグループコードではありません", L"line %1 \"%2\" is no group code"},
    {280, L"%1行目のグループコードに値がありません(途中で切れたファイル？)",
     L"the group code of line %1 has no value after it (a cut file?)"},
    {281, L"%1行目の「%2」はその位置に置けません", L"line %1 \"%2\" does not belong where it stands"},
    {282, L"開いたセクションまたはテーブルが閉じられずに終わっています(途中で切れたファイル？)",
     L"it ends inside a section or table it opened (a cut file?)"},
    {283, L"EOFで終わっていません(途中で切れたファイル？)", L"it does not end with EOF (a cut file?)"},
    {284, L"図面の続きが入るセクションを閉じています", L"it closes the section the page goes on in"},
};

enum class State { NotYet, Attached, Detached };

// Constant-initialised, so it is valid before any dynamic initialisation of the library.
std::atomic<State> g_state{State::NotYet};

struct DrawingModule {
  dw::CModule module{"dwdrawing", kDrawingStrings};
  // The page strings are added before the state changes to Attached, so the table is complete by
  // then.
  DrawingModule() {
    module.AddStrings(dw::drawing::PageStrings());
    g_state.store(State::Attached);
  }
  ~DrawingModule() { g_state.store(State::Detached); }
};

DrawingModule* TheModule() {
  // This test must come before the static: once m has been destroyed, its address would still be
  // returned but would point to a dead object.
  if (g_state.load() == State::Detached) return nullptr;
  static DrawingModule m;
  return &m;
}

// Forces construction while the library loads. A static initialiser that runs earlier and asks for
// the handle simply builds the module sooner.
[[maybe_unused]] const bool g_attachedAtLoad = TheModule() != nullptr;

}  // namespace

dw::ModuleHandle GetDwdrawingModuleHandle() {
  DrawingModule* m = TheModule();
  return m ? &m->module : nullptr;
}

namespace dw::drawing {

std::wstring LoadDrawingString(uint32_t id) {
  CProfileDrawRcOverride guard;
  return dw::LoadResString(GetDwdrawingModuleHandle(), id);
}

std::wstring ReplaceArgument(const std::wstring& pattern, const std::wstring& argument) {
  std::wstring text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Replaces %1 only: "%1 of %2" with "3" becomes "3 of %2".
    if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] == L'1') {
      text += argument;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::wstring ReplaceArguments(const std::wstring& pattern, const std::vector<std::wstring>& arguments) {
  std::wstring text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A place is one digit long, so "%12" is argument 1 followed by the character 2. With two
    // arguments "%3" falls through and is copied unchanged.
    if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] >= L'1' && pattern[i + 1] <= L'9') {
      const auto index = static_cast<size_t>(pattern[i + 1] - L'1');
      if (index < arguments.size()) {
        text += arguments[index];
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

}  // namespace dw::drawing
