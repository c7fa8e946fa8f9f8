/*
 * Defines the object kinds once, as a macro table that other code expands with its own row macro.
 * The enum below takes the enumerator and number of each row; object_types.cpp takes the
 * enumerator and name and builds its two lookups from them. Type2Name then indexes an array by
 * number, while Name2Type does a binary search over the names in sorted order. The numbers
 * therefore have to run from 0 without gaps or repeats, and the names have to differ from one
 * another. Since the names are also the element names in data files, changing one changes what is
 * written and recognised there.
 */
#pragma once
// The object kinds of the suite, numbered 0 to 98, and their element names: the name of the
// kind's element in every data file and the word by which the defaults and the file reader and
// writer refer to it. Kinds 0 to 92 have a record class (records/kinds/record_classes.h); 93 to
// 98 have only a number and a name.
#include <cstdint>
#include <string>

// The kinds with their numbers and element names, in number order. X(ENUMERATOR, number, name)
#define DW_OBJECT_TYPE_TABLE(X)                                     \
  X(PROJECT, 0, L"project")                                         \
  X(NODE, 1, L"node")                                               \
  X(SPAN, 2, L"span")                                               \
  X(ROUTE, 3, L"route")                                             \
  X(WEB, 4, L"web")                                                 \
  X(MANHOLE, 5, L"manhole")                                         \
  X(SECTION, 6, L"section")                                         \
  X(PIPE, 7, L"pipe")                                               \
  X(OBOX, 8, L"obox")                                               \
  X(CBOX, 9, L"cbox")                                               \
  X(UBOX, 10, L"ubox")                                              \
  X(EGG, 11, L"egg")                                                \
  X(AREAINQ, 12, L"areainq")                                        \
  X(AREAOUTQ, 13, L"areaoutq")                                      \
  X(AREASET, 14, L"areaset")                                        \
  X(DIVSPANREC, 15, L"divspanrec")                                  \
  X(FIXINQ, 16, L"fixinq")                                          \
  X(ICPINQ, 17, L"icpinq")                                          \
  X(GLCHANGE, 18, L"glchange")                                      \
  X(INTERS, 19, L"inters")                                          \
  X(INTPOS, 20, L"intpos")                                          \
  X(LATERAL, 21, L"lateral")                                        \
  X(MOUNTINQ, 22, L"mountinq")                                      \
  X(SUBSECREC, 23, L"subsecrec")                                    \
  X(SECGROUP, 24, L"secgroup")                                      \
  X(SECGROUPREC, 25, L"secgrouprec")                                \
  X(RATIOSET, 26, L"ratioset")                                      \
  X(SVPERAREA, 27, L"svperarea")                                    \
  X(SVPERPOPULA, 28, L"svperpopula")                                \
  X(SVYOKOHAMA, 29, L"svyokohama")                                  \
  X(QRRATIONAL, 30, L"qrrational")                                  \
  X(QREXPERIMENT, 31, L"qrexperiment")                              \
  X(QRMULTI, 32, L"qrmulti")                                        \
  X(QRMULTIDAT, 33, L"qrmultidat")                                  \
  X(QRLINE, 34, L"qrline")                                          \
  X(QRRIVER, 35, L"qrriver")                                        \
  X(AREASUPVE, 36, L"areasupve")                                    \
  X(QRRIVERTIME, 37, L"qrrivertime")                                \
  X(COMBI, 38, L"combi")                                            \
  X(RURAL, 39, L"rural")                                            \
  X(AREATSET, 40, L"areatset")                                      \
  X(OUTQ, 41, L"outq")                                              \
  X(CALCFIG, 42, L"calcfig")                                        \
  X(DRAWFIG, 43, L"drawfig")                                        \
  X(SHEETFIG, 44, L"sheetfig")                                      \
  X(EXECUTION, 45, L"execution")                                    \
  X(RETAIN, 46, L"retain")                                          \
  X(TIMBER, 47, L"timber")                                          \
  X(FOUNDATION, 48, L"foundation")                                  \
  X(PROFILEARANG, 49, L"profilearang")                              \
  X(PROFILEAREA, 50, L"profilearea")                                \
  X(PROFILELAYOUT, 51, L"profilelayout")                            \
  X(DRAWFORMDAT, 52, L"drawformdat")                                \
  X(DRAWPENDAT, 53, L"drawpendat")                                  \
  X(DRAWFONTDAT, 54, L"drawfontdat")                                \
  X(DRAWBELTDAT, 55, L"drawbeltdat")                                \
  X(DRAWSECINFODAT, 56, L"drawsecinfodat")                          \
  X(DRAWINDXFDAT, 57, L"drawindxfdat")                              \
  X(DRAWINTEXTDAT, 58, L"drawintextdat")                            \
  X(SHEETAREA, 59, L"sheetarea")                                    \
  X(SHEETARANG, 60, L"sheetarang")                                  \
  X(SPDXFIN, 61, L"spdxfin")                                        \
  X(DRAWBELTTX, 62, L"drawbelttx")                                  \
  X(RETAINAUTO, 63, L"retainauto")                                  \
  X(TIMBERAUTO, 64, L"timberauto")                                  \
  X(FOUNSECAUTO, 65, L"founsecauto")                                \
  X(FOUNCOVAUTO, 66, L"founcovauto")                                \
  X(INAREASET, 67, L"inareaset")                                    \
  X(OUTAREASET, 68, L"outareaset")                                  \
  X(GEOMETRY, 69, L"geometry")                                      \
  X(PPMARK, 70, L"ppmark")                                          \
  X(ATTBOX, 71, L"attbox")                                          \
  X(ATTBOXVU, 72, L"attboxvu")                                      \
  X(EXEC, 73, L"exec")                                              \
  X(ROADCODE, 74, L"roadcode")                                      \
  X(ASPCODE, 75, L"aspcode")                                        \
  X(EXECDIVIDE, 76, L"execdivide")                                  \
  X(EXECREPORT, 77, L"execreport")                                  \
  X(LCARRY, 78, L"lcarry")                                          \
  X(MANHOLECAPCODE, 79, L"manholecapcode")                          \
  X(NODEUNIT, 80, L"nodeunit")                                      \
  X(LAUNIT, 81, L"launit")                                          \
  X(ATTUSER, 82, L"attuser")                                        \
  X(VJOINT, 83, L"vjoint")                                          \
  X(VACUNIT, 84, L"vacunit")                                        \
  X(SECVALVE, 85, L"secvalve")                                      \
  X(OHAUL, 86, L"ohaul")                                            \
  X(PUBLINE, 87, L"publine")                                        \
  X(GLLINE, 88, L"glline")                                          \
  X(USEDAREA, 89, L"usedarea")                                      \
  X(NOAREA, 90, L"noarea")                                          \
  X(DIVIDE, 91, L"divide")                                          \
  X(BORDER, 92, L"border")                                          \
  X(PPSTYLE, 93, L"ppstyle")                                        \
  X(INTERSDISPATT, 94, L"intersdispatt")                            \
  X(LAYER, 95, L"layer")                                            \
  X(SECTIONLINE, 96, L"sectionline")                                \
  X(SECTIONCHILDLINE, 97, L"sectionchildline")                      \
  X(SECTINTPOS, 98, L"sectintpos")

namespace objectdata {

// The enum is unscoped with a fixed int32_t base, so a kind converts to a plain number by itself:
// SECTION can be passed straight to Type2Name or to the text list functions, which take int32_t.
// The other direction needs a cast, and a cast value may be any 32-bit number, which is why
// Type2Name checks the range before it indexes its array.
enum OBJECTTYPE : int32_t {
  // Being below 0, it falls outside the table, so Type2Name(NOTYPE) gives the empty text. The trip
  // from name to kind and back thus loses an unlisted name: a default set built from such a name
  // keeps the text beside kind -1, but calling SetObjType(NOTYPE, true) on it would empty the
  // name.
  NOTYPE = -1,  // no kind: the answer to a name that is not in the table
// Turns a row into one enumerator and ignores the name: the row for SECTION becomes "SECTION =
// 6,". The comma after the last row is allowed in an enum. Macros take no notice of namespaces, so
// the helper is undefined as soon as the table has been expanded.
#define DW_OBJECT_TYPE_ENUMERATOR(e, n, name) e = n,
  // Each value comes from the row's number, not from its position. A new kind after SECTINTPOS
  // would take number 99 and need kObjectTypeCount raised to 100; the static_assert in
  // object_types.cpp stops the build when the row count and that constant differ. It compares
  // counts only, so a repeated number would compile, with the later row's name replacing the
  // earlier one in the lookup by number.
  DW_OBJECT_TYPE_TABLE(DW_OBJECT_TYPE_ENUMERATOR)
#undef DW_OBJECT_TYPE_ENUMERATOR
};

// Number of kinds (0 to 98) and of kinds with a record class (0 to 92).
constexpr int32_t kObjectTypeCount = 99;
// A bound for code that needs a record class, where kObjectTypeCount is too wide: LAYER (95) is a
// valid kind with a name, yet it lies beyond this limit. The test "number below 93" works only
// while the kinds with a class fill the front of the table without a break, with BORDER (92) as
// the last. The static_assert on the table's size doesn't cover this constant, so it has to be
// kept in step by hand.
constexpr int32_t kRecordTypeCount = 93;

// The element name of a kind; an empty text for a number that is not a kind.
const std::wstring& Type2Name(int32_t type);
// The kind of an element name (exact, case-sensitive); NOTYPE (-1) for any other name.
OBJECTTYPE Name2Type(const std::wstring& name);

}  // namespace objectdata
