#pragma once
// Line breaking of the texts our dialogs show, without the toolkit: the caller measures.
//
// A line breaks at the last opportunity that still fits the width: after a run of spaces
// (the spaces go with the break), after a path separator, or beside a Japanese or other wide
// character (except before closing punctuation and small kana, or after an opening bracket).
// A line with no opportunity breaks between any two characters, so no line is ever wider than
// the width unless it holds a single character. Line feeds in the text are kept.
#include <functional>
#include <string>
#include <string_view>

namespace dw {

// The width of a piece of text in the caller's units (pixels for a dialog's font).
using TextMeasure = std::function<double(std::wstring_view)>;

// The text with line feeds inserted so that every line fits in maxWidth.
std::wstring WrapText(std::wstring_view text, double maxWidth, const TextMeasure& measure);

}  // namespace dw
