#pragma once
// Splitting texts into fields and finding texts and numbers in lists.
#include <cstdint>
#include <string>
#include <vector>

// Cuts the text at every character that occurs in `delimiters`; empty pieces are fields too,
// except that an empty last piece is dropped ("a," gives [a], "a,," gives [a, ""]). The empty
// text gives no fields. A null text gives none; null delimiters cut nowhere.
void zun_parse_string(const wchar_t* text, const wchar_t* delimiters, std::vector<std::wstring>& fields);

// Cuts the text at every occurrence of the whole separator (for example the two characters
// backslash and n that mark a line break in drawing texts), left to right without overlap;
// the pieces are fields as with zun_parse_string. A text without the separator is the only
// field unless it is empty. An empty or null separator occurs nowhere.
void zun_parse_string_empty(const wchar_t* text, const wchar_t* separator, std::vector<std::wstring>& fields);

// Index of the last element equal to the text (case-sensitive), -1 when there is none.
int32_t zun_search_string(const std::vector<std::wstring>& list, const wchar_t* text);

// Index of the last element equal to the value, -1 when there is none.
int32_t zun_search_uint(const std::vector<uint32_t>& list, uint32_t value);
