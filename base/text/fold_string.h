#pragma once
// Finding and replacing text while ignoring letter case, character width (full-width and
// half-width letters, digits and katakana), or both; and counting up the trailing number or
// letter of a name.
//
// Folding may change a text's length: a voiced full-width katakana ("バ") folds to two
// half-width characters ("ﾊﾞ"). Positions and lengths that the functions report refer to the
// text as given, and a match never starts or ends inside one given character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text folded by the two sensitivity flags (0 folds): lower case when not case-sensitive,
// half-width when not width-sensitive. 0 with folded untouched for an empty text, else 1.
int32_t zun_map_string(const wchar_t* text, int32_t caseSensitive, int32_t widthSensitive, std::wstring& folded);

// The number of characters of the text's half-width form; 0 for the empty text.
int32_t zun_get_mojisu(const wchar_t* text);

// Looks for key in text from the character index start, both folded by the flags. With
// wholeText, 1 only when the folded texts are equal (position and length are not written).
// Otherwise 1 when found, with the match's index and length in the given text written to
// position and length (either may be null). 0 for an empty text or key and when not found.
int32_t zun_find_string(const std::wstring& text, const std::wstring& key, int32_t wholeText, int32_t caseSensitive,
                        int32_t widthSensitive, int32_t start, int32_t* position, int32_t* length);

// Replaces every match of find in text (both folded by the flags; matches do not overlap) by
// replacement, keeping the rest of the text as given. 1 when something was replaced; 0 with
// result equal to the text when nothing matched; 0 with an empty result when the text, find
// text or replacement is empty, or the folded text is shorter than the folded find text.
int32_t zun_replace_string(const wchar_t* text, const wchar_t* find, const wchar_t* replacement,
                           int32_t caseSensitive, int32_t widthSensitive, std::wstring& result);

// Counts up the text's trailing digits and letters like an odometer (9 -> 10, A9 -> B0,
// Z9 -> AA0, az -> ba), passing over trailing characters of skipChars; full-width wheels stay
// full-width. A text with nothing to count comes back unchanged. notUsed is not read.
std::wstring zun_countup_string(const wchar_t* text, const wchar_t* notUsed, const wchar_t* skipChars);

namespace dw {

// Folds text by the flags. origins (when given) receives, for each folded character, the index
// of the given character it came from, and one more entry: the given text's length.
void FoldText(std::wstring_view text, bool caseSensitive, bool widthSensitive, std::wstring& folded,
              std::vector<size_t>* origins = nullptr);

}  // namespace dw
