/*
 * Holds the Japanese and English texts of dwrecords in one constant table and hands them out
 * through a single CModule. RecordsModule builds that object around the table at its first call,
 * and the reference initialised at load makes sure such a call happens even if nobody asks for a
 * string. LoadRecordsString and GetDwrecordsModuleHandle both go through RecordsModule, so they
 * reach the same object as code that calls AddStrings on it. The table stands above the load-time
 * reference, since the module is constructed from it.
 */
#include "records/base/records_module.h"

// The string table of dwrecords. Pen-type names are 2000 + type (types 1 to 92) and 2093 for
// type 200; 2094 to 2097 are attribute keys and the same in both languages.

namespace dw {
namespace {

// Each row is an id, the Japanese text, then the English text. Ids 2000, 2100 and 2101 use
// numbered marks (%1, %2), while 2102 and 2103 are printf formats that RefusedNumberMessage fills
// by position, so both languages must keep the same conversions in the same order. The English
// 2103 begins with a space because it is inserted directly after a closing quote: attribute Level,
// kind Pipe, id 7 and count 2 give "Level" of Pipe ID=7 in the finished sentence, and an empty
// insert leaves no stray space.
const StringResource kRecordsStrings[] = {
    {IDS_FILEOUT_CONVERT, L"変換できない文字が含まれています。\"%1\"を\"%2\"に変換して出力します。",
     L"The letter which I cannot convert is included. I convert \"%1\" into \"%2\" and output it."},
    {2001, L"図枠（外側）", L"Drawing frame (outside)"},
    {2002, L"図枠（内側）", L"Drawing frame (inside)"},
    {2003, L"表題文字", L"Title text"},
    {2004, L"表題縮尺文字", L"Title scale text"},
    {2005, L"計画地盤線", L"Planned ground line"},
    {2006, L"現況地盤線", L"Existing ground line"},
    {2007, L"管渠（計画）", L"Pipe(Planned)"},
    {2008, L"管渠（既設）", L"Pipe(Existing)"},
    {2009, L"管渠（将来計画）", L"Pipe(Future planned)"},
    {2010, L"路線番号枠（計画）", L"Route number frame(Planned)"},
    {2011, L"路線番号枠（既設）", L"Route number frame(Existing)"},
    {2012, L"路線番号枠（将来計画）", L"Route number frame(Future planned)"},
    {2013, L"地下埋設物", L"Underground facility"},
    {2014, L"マンホール引出線", L"Manhole leader"},
    {2015, L"マンホール引出線文字", L"Manhole leader text"},
    {2016, L"地下埋設物引出線", L"Underground facility leader"},
    {2017, L"地下埋設物引出線文字", L"Underground facility leader text"},
    {2018, L"下部引出線", L"Under leader"},
    {2019, L"下部引出線文字", L"Under leader text"},
    {2020, L"離れ距離引出線", L"Offset distance leader"},
    {2021, L"離れ距離引出線文字", L"Offset distance leader text"},
    {2022, L"標高線", L"Elevation line"},
    {2023, L"標高文字", L"Elevation text"},
    {2024, L"DL", L"DL"},
    {2025, L"帯横矢印", L"Band horizontal arrow"},
    {2026, L"帯枠", L"Band frame"},
    {2027, L"帯タイトル", L"Band title"},
    {2028, L"帯データ文字", L"Band data text"},
    {2029, L"縮尺記号", L"Scale symbol"},
    {2030, L"縮尺記号文字", L"Scale symbol text"},
    {2031, L"路線表枠", L"Route table frame"},
    {2032, L"路線表タイトル", L"Route table title"},
    {2033, L"路線表文字", L"Route table text"},
    {2034, L"水位線", L"Water line"},
    {2035, L"離れ距離間隔", L"Offset distance interval"},
    {2036, L"流下方向矢印", L"Flow direction arrow"},
    {2037, L"管渠（設計対象外）", L"Pipe(Not covered by design)"},
    {2038, L"管渠（圧送）", L"Pipe(pressure)"},
    {2039, L"取付管引出線", L"Lateral leader"},
    {2040, L"地盤変化点引出線", L"Ground change point leader"},
    {2041, L"取付管引出線文字", L"Lateral leader text"},
    {2042, L"地盤変化点引出線文字", L"Ground change point leader text"},
    {2043, L"動水位線", L"Dynamic water level line"},
    {2044, L"管中心線（計画）", L"Pipe center line(Planned)"},
    {2045, L"管中心線（既設）", L"Pipe center line(Existing)"},
    {2046, L"管中心線（将来計画）", L"Pipe center line(Future planned)"},
    {2047, L"管中心線（設計対象外）", L"Pipe center line(Not covered by design)"},
    {2048, L"管中心線（圧送）", L"Pipe center line(pressure)"},
    {2049, L"地下埋設物（上水）", L"Underground facility(water supply)"},
    {2050, L"地下埋設物（上水）引出線", L"Underground facility(water supply) leader"},
    {2051, L"地下埋設物（上水）引出線文字", L"Underground facility(water supply) leader text"},
    {2052, L"地下埋設物（雨水）", L"Underground facility(Rain)"},
    {2053, L"地下埋設物（雨水）引出線", L"Underground facility(Rain) leader"},
    {2054, L"地下埋設物（雨水）引出線文字", L"Underground facility(Rain) leader text"},
    {2055, L"地下埋設物（汚水）", L"Underground facility(Sewage)"},
    {2056, L"地下埋設物（汚水）引出線", L"Underground facility(Sewage) leader"},
    {2057, L"地下埋設物（汚水）引出線文字", L"Underground facility(Sewage) leader text"},
    {2058, L"地下埋設物（水路）", L"Underground facility(Channel)"},
    {2059, L"地下埋設物（水路）引出線", L"Underground facility(Channel) leader"},
    {2060, L"地下埋設物（水路）引出線文字", L"Underground facility(Channel) leader text"},
    {2061, L"地下埋設物（ガス）", L"Underground facility(Gas)"},
    {2062, L"地下埋設物（ガス）引出線", L"Underground facility(Gas) leader"},
    {2063, L"地下埋設物（ガス）引出線文字", L"Underground facility(Gas) leader text"},
    {2064, L"地下埋設物（電気）", L"Underground facility(Electricity)"},
    {2065, L"地下埋設物（電気）引出線", L"Underground facility(Electricity) leader"},
    {2066, L"地下埋設物（電気）引出線文字", L"Underground facility(Electricity) leader text"},
    {2067, L"地下埋設物（通信）", L"Underground facility(Communication)"},
    {2068, L"地下埋設物（通信）引出線", L"Underground facility(Communication) leader"},
    {2069, L"地下埋設物（通信）引出線文字", L"Underground facility(Communication) leader text"},
    {2070, L"取付管", L"Lateral"},
    {2071, L"管渠（計画-補助対象外）", L"Pipe(Planned-No Subsidy)"},
    {2072, L"管渠（計画-補助対象）", L"Pipe(Planned-Subsidy)"},
    {2073, L"管渠（既設-補助対象外）", L"Pipe(Existing-No Subsidy)"},
    {2074, L"管渠（既設-補助対象）", L"Pipe(Existing-Subsidy)"},
    {2075, L"管渠（将来計画-補助対象外）", L"Pipe(Future planned-No Subsidy)"},
    {2076, L"管渠（将来計画-補助対象）", L"Pipe(Future planned-Subsidy)"},
    {2077, L"管渠（圧送-補助対象外）", L"Pipe(pressure-No Subsidy)"},
    {2078, L"管渠（圧送-補助対象）", L"Pipe(pressure-Subsidy)"},
    {2079, L"管中心線（計画-補助対象外）", L"Pipe center line(Planned-No Subsidy)"},
    {2080, L"管中心線（計画-補助対象）", L"Pipe center line(Planned-Subsidy)"},
    {2081, L"管中心線（既設-補助対象外）", L"Pipe center line(Existing-No Subsidy)"},
    {2082, L"管中心線（既設-補助対象）", L"Pipe center line(Existing-Subsidy)"},
    {2083, L"管中心線（将来計画-補助対象外）", L"Pipe center line(Future planned-No Subsidy)"},
    {2084, L"管中心線（将来計画-補助対象）", L"Pipe center line(Future planned-Subsidy)"},
    {2085, L"管中心線（圧送-補助対象外）", L"Pipe center line(pressure-No Subsidy)"},
    {2086, L"管中心線（圧送-補助対象）", L"Pipe center line(pressure-Subsidy)"},
    {2087, L"路線番号枠（計画-補助対象外）", L"Route number frame(Planned-No Subsidy)"},
    {2088, L"路線番号枠（計画-補助対象）", L"Route number frame(Planned-Subsidy)"},
    {2089, L"路線番号枠（既設-補助対象外）", L"Route number frame(Existing-No Subsidy)"},
    {2090, L"路線番号枠（既設-補助対象）", L"Route number frame(Existing-Subsidy)"},
    {2091, L"路線番号枠（将来計画-補助対象外）", L"Route number frame(Future planned-No Subsidy)"},
    {2092, L"路線番号枠（将来計画-補助対象）", L"Route number frame(Future planned-Subsidy)"},
    {2093, L"標高水平線", L"Elevation horizon line"},
    {IDS_DEFAULT_SECTION_COUNT, L"hxsNUM", L"hxsNUM"},
    {IDS_DEFAULT_SECTION_PREFIX, L"hxs", L"hxs"},
    {IDS_DEFAULT_MANHOLE_COUNT, L"hxmNUM", L"hxmNUM"},
    {IDS_DEFAULT_MANHOLE_PREFIX, L"hxm", L"hxm"},
    {IDS_FILEOUT_XML_CHARACTER,
     L"属性\"%1\"の値にファイルに書けない文字が含まれています。\"?\"に置き換えて\"%2\"を出力します。",
     L"The value of the attribute \"%1\" holds characters that cannot be written to the file. They are replaced "
     L"with \"?\" and \"%2\" is written."},
    {IDS_FILEOUT_XML_NAME, L"属性名\"%1\"はファイルに書ける名前ではないため、この属性は出力しません。",
     L"The attribute name \"%1\" cannot be written to the file; the attribute is left out."},
    {IDS_REFUSED_NUMBER, L"\"%ls\"%lsの値が有限の数値ではないため、0 を書き込みました（%lu 件）。",
     L"The value of \"%ls\"%ls was not a finite number; 0 was written in its place (%lu values)."},
    {IDS_REFUSED_NUMBER_RECORD, L"（%ls ID=%d）", L" of %ls ID=%d"},
};

// Attached when the library is loaded, so that lookups through the search chain find it too.
[[maybe_unused]] CModule& g_attachedAtLoad = RecordsModule();

}  // namespace

// Returns the same object at every call, so strings added to it with AddStrings go to the module
// that LoadRecordsString and the handle use. The function keeps ownership; callers must not delete
// the module.
CModule& RecordsModule() {
  // A function-local static is constructed when control first reaches it, once, even if several
  // threads arrive together. Other source files may therefore call RecordsModule from their own
  // static initialisers, which can run before those of this file; a namespace-scope object could
  // still be unconstructed at that point.
  static CModule module("dwrecords", kRecordsStrings);
  return module;
}

// A pen-type name is asked for as 2000 plus the type, so type 7 is id 2007, but type 200 needs id
// 2093: the sum 2200 is not in the table. The text is returned by value, so a c_str() taken from
// the temporary lasts only to the end of the full expression; RefusedNumberMessage therefore calls
// it inside the FormatW argument list.
std::wstring LoadRecordsString(uint32_t id) { return LoadResString(&RecordsModule(), id); }

}  // namespace dw

// The address of the function's static object: never null, the same at every call, and constructed
// on the spot if this is the first use.
dw::ModuleHandle GetDwrecordsModuleHandle() { return &dw::RecordsModule(); }
