// A string table of a made-up library: four texts name a thing with a word of another thing's
// name, the rest are right.
static const Text kTexts[] = {
    {1, L"処理分区(%1)の路線(%2)", L"Route(%2) of Web(%1)"},
    {2, L"管網(%1)の路線(%2)", L"Route(%2) of Web(%1)"},
    {3, L"この路線番号(%1)はウェブに存在しません。", L"This route number (%1) does not exist in the web."},
    {4, L"終点マンホール", L"End Point Manhole"},
    {5, L"流末マンホール", L"End point manhole"},
    {6, L"数量調書出力", L"Output quantity ledger sheet"},
    {7, L"処理分区：", L"Sub Region:"},
    {8, L"処理分区番号(%s)が不正です。", L"Number of Treatment sub Area (%s) is illegal."},
};
