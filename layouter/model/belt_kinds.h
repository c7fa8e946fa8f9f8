#pragma once
// The band kinds of the bands grid's "Item" list, in list order: each row the band type it
// stores in "dbdtype" and its name in both languages. The drop list's text (IDS_BELT_KIND_ITEMS)
// is made from these rows, so a kind, its place in the list and its names stand together.
//
// Every band type the drawing draws (dw::drawing::FindBeltTypeRow) is either a row here or one
// of kBeltTypesNotOffered; the format editor's tests hold the two to the drawing's rows.
#include <cstdint>
#include <iterator>
#include <span>
#include <string>

#include "base/app/module.h"

namespace dw::layouter {

struct BeltKind {
  int32_t type;            // "dbdtype"
  const wchar_t* japanese;
  const wchar_t* english;
};

inline constexpr BeltKind kBeltKinds[] = {
    {0, L"空白", L"Blank"},
    {1, L"管渠表示", L"Display Conduits"},
    {2, L"路線番号", L"Route number"},
    {3, L"管径", L"Pipe diameter"},
    {4, L"勾配", L"Slope"},
    {5, L"測点", L"Station"},
    {6, L"路線距離", L"Route distance"},
    {7, L"マンホール間距離", L"Distance between the manhole"},
    {8, L"追加距離", L"Additional distance"},
    {9, L"管延長", L"Pipe length"},
    {10, L"計画地盤高", L"Planning Ground Level"},
    {11, L"現況地盤高", L"Existing Ground Level"},
    {12, L"土被り", L"Cover"},
    {13, L"管底高", L"Bottom Level"},
    {14, L"管頂高", L"Top Level"},
    {15, L"管中心高", L"Center Level"},
    {16, L"高い側の管頂", L"High-side tube top"},
    {17, L"基礎高", L"Base Level"},
    {18, L"管底深", L"Depth of Bottom"},
    {19, L"掘削深", L"Depth of Excavation"},
    {20, L"マンホール深", L"Depth of Manhole"},
    {21, L"管底段差", L"Pipe bottom difference"},
    {22, L"段差", L"Step"},
    {23, L"流速", L"Flow velocity"},
    {24, L"流量", L"Amount of flow"},
    {25, L"流出量", L"Runoff"},
    {26, L"水深", L"Water depth"},
    {27, L"管種", L"Pipe type"},
    {32, L"マンホール番号", L"Manhole number"},
    {42, L"斜距離", L"Slope distance"},
    {43, L"スパン番号", L"Span number"},
    {44, L"単独／補助", L"Non-subsidized / Subsidized"},
    {45, L"区間データ文字列", L"String of segment data"},
    {46, L"水位解析", L"Analysis of water level"},
    {47, L"マンホール情報", L"Manhole information"},
    {48, L"スパン情報", L"Span information"},
};

inline constexpr int32_t kBeltKindCount = static_cast<int32_t>(std::size(kBeltKinds));

// Band types the drawing draws that the list leaves out on purpose: the lift-height and loss
// bands of vacuum sewers (33 to 41), drawn from a format that has them but not offered for a new
// band. A band of one of them shows as "Blank" in the grid's copy.
inline constexpr int32_t kBeltTypesNotOffered[] = {33, 34, 35, 36, 37, 38, 39, 40, 41};

// The names of the rows in one language, each followed by "\n" (the drop-list cell's items).
std::wstring BeltKindNames(std::span<const BeltKind> kinds, Language language);

// The string table that holds IDS_BELT_KIND_ITEMS, made from kBeltKinds (the layouter's module
// adds it).
std::span<const StringResource> BeltKindStringTable();

}  // namespace dw::layouter
