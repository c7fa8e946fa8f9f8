#pragma once
// dwintake's own module and string table: the importer's log messages in Japanese and English.
// Ids overlap with other libraries' tables, so every text is loaded from this module explicitly.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/app/module.h"
#include "base/app/resource_override.h"

// The module from which dwintake loads its texts; null once the library has been unloaded.
dw::ModuleHandle GetDwintakeModuleHandle();

// Makes dwintake's module the current resource module for a scope.
class CDwintakeResourceOverride : public ZUResourceOverride {
 public:
  CDwintakeResourceOverride() : ZUResourceOverride(GetDwintakeModuleHandle()) {}
};

namespace dw::intake {

// The text of the id from dwintake's table in the current language (empty for an unknown id).
std::wstring LoadIntakeString(uint32_t id);

// The pattern with "%1" and "%2" replaced by the arguments, inserted as they are.
std::wstring FormatMessage2(const std::wstring& pattern, const std::wstring& first, const std::wstring& second = {});
// The pattern with each "%1" to "%9" replaced by that argument (a marker without one stays), in
// one pass: an argument's text is never searched for markers.
std::wstring FormatMarkers(const std::wstring& pattern, std::initializer_list<std::wstring> arguments);

// Message ids of the importer.
enum : uint32_t {
  IDS_IMPORT_START = 1,
  IDS_IMPORT_DONE = 2,
  IDS_LOADING_FILE = 4,
  IDS_NO_WEB_NAMED = 5,
  IDS_NO_SECTION = 6,
  IDS_NO_RATIOSET = 7,
  IDS_NO_KEY = 9,
  IDS_KEY_COUNT = 10,
  IDS_NO_WEB = 11,
  IDS_NO_SPAN = 12,
  IDS_CSV_FAILED = 14,
  IDS_IMPORT_ABORTED = 40,
  IDS_ROUTE_START = 41,
  IDS_NO_ROUTE = 42,
  IDS_NO_CONNECTION = 43,
  IDS_NO_DISPOSAL = 44,
  IDS_BAD_DISPOSAL = 45,
  IDS_WEB_FAILED = 48,
  IDS_ROUTE_FAILED = 50,
  IDS_NODE_FAILED = 51,
  IDS_NO_MANHOLE = 52,
  IDS_SPAN_FAILED = 53,
  IDS_NO_CONNECT_ROUTE = 54,
  IDS_NO_AREA = 55,
  IDS_AREA_FAILED = 56,
  IDS_NO_PROJECT = 57,
  IDS_ROUTE_TWICE = 62,
  IDS_PROGRESS_TITLE = 70,
  IDS_ROUTE_RENUMBERED = 75,
  IDS_PROJECT_FILE = 76,
  IDS_NEW_WEB = 77,
  IDS_NEW_ROUTE = 78,
  IDS_NEW_SPAN = 79,
  IDS_UP_CONNECT = 82,
  IDS_UP_ROUTE_TYPE = 83,
  IDS_UP_ROUTE_ATTR = 84,
  IDS_UP_ROUTE_EXT = 85,
  // Span and node updates: one id per attribute, in the order the update writes them.
  IDS_UP_SPATTRIB = 86,
  IDS_UP_SPLENGTH = 87,
  IDS_UP_MINSTEP = 88,
  IDS_UP_NEWGL = 89,
  IDS_UP_OLDGL = 90,
  IDS_UP_SECTION = 91,
  IDS_UP_SLANT = 92,
  IDS_UP_UPPERINV = 93,
  IDS_UP_LOWERINV = 94,
  IDS_UP_UPPERCOVER = 95,
  IDS_UP_LOWERCOVER = 96,
  IDS_UP_SUBSECFAI = 97,
  IDS_UP_OUTMINUS = 98,
  IDS_UP_INMINUS = 99,
  IDS_UP_MINSTEPFIX = 101,
  IDS_UP_NEWGLFIX = 102,
  IDS_UP_OLDGLFIX = 103,
  IDS_UP_SECTIONFIX = 104,
  IDS_UP_SLANTFIX = 105,
  IDS_UP_UPPERINVFIX = 106,
  IDS_UP_LOWERINVFIX = 107,
  IDS_UP_UPPERCOVERFIX = 108,
  IDS_UP_LOWERCOVERFIX = 109,
  IDS_UP_SUBSECFAIFIX = 110,
  IDS_UP_OUTMINUSFIX = 111,
  IDS_UP_INMINUSFIX = 112,
  IDS_UP_MHOLENO = 117,
  IDS_UP_MHCODE = 118,
  IDS_UP_MHDEPTH = 119,
  IDS_UP_NDTYPE = 120,
  IDS_UP_STATIONNO = 121,
  IDS_UP_MHOLEFIX = 122,
  IDS_UP_DEPTHFIX = 123,
  IDS_UP_TIMET = 231,
  IDS_UP_TIMETFIX = 232,
  IDS_UP_SECTIONSUB = 233,
  IDS_UP_SLANTSUB = 234,
  IDS_UP_UPPERINVSUB = 235,
  IDS_UP_LOWERINVSUB = 236,
  IDS_UP_SPCOMMENT = 237,
  IDS_UP_NDCOMMENT = 238,
  IDS_UP_AREA = 113,
  IDS_UP_HOUSER = 114,
  IDS_UP_HOUSEL = 115,
  IDS_NEW_AREA = 116,
  IDS_BAD_COORDS = 207,
  IDS_WEB_NOT_UPDATED = 227,
  IDS_ROUTE_NOT_UPDATED = 228,
  IDS_SPAN_NOT_UPDATED = 229,
  IDS_UP_ROUTE_COMMENT = 230,
  IDS_NO_CONNECTION_MULTI = 250,
  IDS_SPAN_ON_ONE_NODE = 300,     // %1 route number, %2 span number or upper manhole number
  IDS_UNDECODABLE_LINES = 301,    // %1 first line number, %2 number of such lines
  IDS_BAD_NAME_CHARACTER = 303,   // %1 the name, %2 the character (U+hhhh)
  IDS_BAD_ROUTE_CHARACTER = 304,  // %1 the route number, %2 the character
  IDS_BAD_MANHOLE_CHARACTER = 305,  // %1 the manhole number, %2 the character
  IDS_OUT_OF_RANGE = 306,  // %1 file, %2 line, %3 column, %4 key, %5 text, %6 least, %7 most
  IDS_IMPORT_ROLLED_BACK = 307,
  IDS_NOT_A_NUMBER = 308,  // %1 file, %2 line, %3 column, %4 key, %5 text
  IDS_SHORT_LEDGER_LINE = 309,  // %1 file, %2 line, %3 columns it has, %4 columns needed
  IDS_IMPORT_DONE_NOT_ALL = 310,  // %1 the number of lines not taken
  IDS_IMPORT_CANCELLED = 311,
  IDS_LINE_NOT_TAKEN = 312,  // %1 file, %2 line
  IDS_SHORT_LINE = 313,  // %1 file, %2 line, %3 fields it has, %4 fields of its key line
  // A run that takes nothing is refused with the reason of each file (%1 the file).
  IDS_FILE_EMPTY = 314,
  IDS_FILE_NUL = 315,          // %2 line
  IDS_FILE_NO_KEY = 316,       // %2 the codes looked for, %3 the file's lines
  IDS_FILE_NO_DATA = 317,      // %2 the codes looked for
  IDS_NOTHING_TAKEN = 318,     // %1 the lines not taken
  IDS_UPDATE_ONLY_NO_WEB = 319,  // %1 the webs named
  IDS_CUT_LINE = 320,          // %2 line, %3 fields it has, %4 fields it needs
  IDS_IMPORT_DONE_PART = 321,  // %1 lines taken, %2 not taken, %3 taken short of their keys
  IDS_SIMA_NO_POINT = 322,
  IDS_SIMA_NO_LEVEL = 323,     // %2 line, %3 column
  IDS_LEDGER_NO_STRETCH = 324,
  IDS_SIMA_EXTRA_FIELD = 325,  // %2 line, %3 column, %4 its text
  // The network checks and the disposal-type step.
  IDS_MOUNT_DELETE_FAILED = 34,
  IDS_BAD_MHOLE_CONNECTION = 58,
  IDS_TO_FLOW_END = 60,
  IDS_MOUNT_DELETED = 61,
  IDS_AREA_INITIALISED = 226,
  // The kinds that hang on a route and are matched by order number.
  IDS_AREAINQ_START = 3,
  IDS_AREAINQ_SET_FAILED = 8,
  IDS_AREAINQ_NO_SETS = 13,
  IDS_AREAINQ_FAILED = 15,
  IDS_FIXINQ_START = 16,
  IDS_FIXINQ_FAILED = 17,
  IDS_MOUNTINQ_START = 18,
  IDS_MOUNTINQ_FAILED = 19,
  IDS_OUTQ_START = 20,
  IDS_OUTQ_FAILED = 21,
  IDS_AREAINQ_DELETE_FAILED = 31,
  IDS_AREAINQ_SETS_DELETE_FAILED = 32,
  IDS_FIXINQ_DELETE_FAILED = 33,
  IDS_OUTQ_DELETE_FAILED = 35,
  IDS_AREAINQ_TWICE = 63,
  IDS_FIXINQ_TWICE = 64,
  IDS_MOUNTINQ_TWICE = 65,
  IDS_OUTQ_TWICE = 66,
  IDS_UP_AREAINQ_SECTION = 124,
  IDS_UP_AREAINQ_INV = 125,
  IDS_UP_AREAINQ_DESIGN = 126,
  IDS_UP_AREAINQ_TIME = 127,
  IDS_UP_AREAINQ_LENGTH = 128,
  IDS_UP_AREAINQ_TEXT = 129,
  IDS_UP_AREAINQ_AREA = 130,
  IDS_UP_AREAINQ_HOUSER = 131,
  IDS_UP_AREAINQ_HOUSEL = 132,
  IDS_NEW_AREAINQ_SET = 133,
  IDS_NEW_AREAINQ = 134,
  IDS_UP_FIXINQ_FLOW = 135,
  IDS_UP_FIXINQ_SECTION = 136,
  IDS_UP_FIXINQ_INV = 137,
  IDS_UP_FIXINQ_DESIGN = 138,
  IDS_UP_FIXINQ_TEXT = 139,
  IDS_NEW_FIXINQ = 140,
  IDS_UP_MOUNTINQ_AREA = 141,
  IDS_UP_MOUNTINQ_LENGTH = 142,
  IDS_UP_MOUNTINQ_SLANT = 143,
  IDS_UP_MOUNTINQ_RUNOFF = 144,
  IDS_UP_MOUNTINQ_RETARD = 145,
  IDS_UP_MOUNTINQ_TEXT = 146,
  IDS_NEW_MOUNTINQ = 147,
  IDS_UP_OUTQ_FLOW = 148,
  IDS_UP_OUTQ_SECTION = 149,
  IDS_UP_OUTQ_INV = 150,
  IDS_UP_OUTQ_DESIGN = 151,
  IDS_UP_OUTQ_TEXT = 152,
  IDS_NEW_OUTQ = 153,
  IDS_AREAOUTQ_START = 251,
  IDS_AREAOUTQ_SET_FAILED = 252,
  IDS_AREAOUTQ_NO_SETS = 253,
  IDS_AREAOUTQ_FAILED = 254,
  IDS_AREAOUTQ_DELETE_FAILED = 255,
  IDS_AREAOUTQ_SETS_DELETE_FAILED = 256,
  IDS_AREAOUTQ_TWICE = 257,
  IDS_UP_AREAOUTQ_SECTION = 258,
  IDS_UP_AREAOUTQ_INV = 259,
  IDS_UP_AREAOUTQ_DESIGN = 260,
  IDS_UP_AREAOUTQ_TEXT = 261,
  IDS_UP_AREAOUTQ_AREA = 262,
  IDS_UP_AREAOUTQ_HOUSER = 263,
  IDS_UP_AREAOUTQ_HOUSEL = 264,
  IDS_NEW_AREAOUTQ_SET = 265,
  IDS_NEW_AREAOUTQ = 266,
  IDS_UP_AREAINQ_INHERIT = 267,
  // Ground-level change points.
  IDS_GLCHANGE_START = 24,
  IDS_GLCHANGE_FAILED = 25,
  IDS_GLCHANGE_DELETE_FAILED = 37,
  IDS_GLCHANGE_TWICE = 68,
  IDS_UP_GLSPANNUM = 173,
  IDS_UP_GLINDIST = 174,
  IDS_UP_GLHILEVEL = 175,
  IDS_UP_GLINHI = 176,
  IDS_UP_GLTYPE = 177,
  IDS_UP_GLGAP = 178,
  IDS_UP_GLSTATIONNO = 179,
  IDS_UP_GLOUTTEXT = 180,
  IDS_NEW_GLCHANGE = 181,
  IDS_UP_GLDISTDIR = 240,
  // Underground facilities.
  IDS_INTERS_START = 22,
  IDS_INTERS_FAILED = 23,
  IDS_INTERS_DELETE_FAILED = 36,
  IDS_INTERS_TWICE = 67,
  IDS_UP_IPSPANNUM = 154,
  IDS_UP_IPINDIST = 155,
  IDS_UP_IPHILEVEL = 156,
  IDS_UP_IPINHI = 157,
  IDS_UP_ITTYPE = 158,
  IDS_UP_SHAPE = 159,
  IDS_UP_ITSECTION = 160,
  IDS_UP_INWIDTH = 161,
  IDS_UP_INHEIGHT = 162,
  IDS_UP_ITCOL = 163,
  IDS_UP_ITROW = 164,
  IDS_UP_IPTGAP = 165,
  IDS_UP_IPBGAP = 166,
  IDS_UP_WIDTHDEFFLG = 167,
  IDS_UP_IPPROFILEDEFFLG = 168,
  IDS_UP_DEFBASE = 169,
  IDS_UP_IPDRAWFLG = 170,
  IDS_UP_IPOUTTEXT = 171,
  IDS_NEW_INTERS = 172,
  IDS_INTERS_LOCKED = 196,
  IDS_UP_IPDISTDIR = 239,
  // House connections.
  IDS_LATERAL_START = 26,
  IDS_LATERAL_FAILED = 27,
  IDS_LATERAL_DELETE_FAILED = 38,
  IDS_LATERAL_TWICE = 69,
  IDS_UP_LASPANNUM = 182,
  IDS_UP_LAINDIST = 183,
  IDS_UP_LAHILEVEL = 184,
  IDS_UP_LAINHI = 185,
  IDS_UP_LASECTION = 186,
  IDS_UP_LATGAP = 187,
  IDS_UP_LABGAP = 188,
  IDS_UP_LAWIDTHDEFFLG = 189,
  IDS_UP_LAPROFILEDEFFLG = 190,
  IDS_UP_LADRAWFLG = 191,
  IDS_UP_LAOUTTEXT = 192,
  IDS_NEW_LATERAL = 193,
  IDS_UP_LALENG = 197,
  IDS_UP_LASLANT = 198,
  IDS_UP_LAINLETCOVER = 199,
  IDS_UP_LAINLETINV = 200,
  IDS_UP_LUCODE = 201,
  IDS_UP_LUDEPTH = 202,
  IDS_UP_LUHI = 203,
  IDS_UP_LUNUM = 204,
  IDS_UP_LUHOUSE = 205,
  IDS_UP_LADISTDIR = 241,
  // Band texts and figures.
  IDS_BELTTX_START = 28,
  IDS_BAND_FAILED = 30,
  IDS_BAND_DELETE_FAILED = 39,
  IDS_UP_BELTTX = 194,
  IDS_NEW_BELTTX = 195,
  IDS_SPDXFIN_START = 242,
  IDS_UP_SPDXFIN = 248,
  IDS_NEW_SPDXFIN = 249,
  // Vacuum joints.
  IDS_VJOINT_START = 208,
  IDS_VJOINT_TWICE = 209,
  IDS_UP_VJSPNUM = 210,
  IDS_UP_VJINDIST = 211,
  IDS_UP_VJSPINV = 212,
  IDS_UP_VJSECTION = 213,
  IDS_UP_VJDRAWFLG = 214,
  IDS_UP_VJOUTTEXT = 215,
  IDS_UP_VJLENG = 216,
  IDS_UP_VJVUINV = 217,
  IDS_UP_VUCODE = 218,
  IDS_UP_VUDEPTH = 219,
  IDS_UP_VUHI = 220,
  IDS_UP_VUNUM = 221,
  IDS_UP_VUHOUSE = 222,
  IDS_NEW_VJOINT = 223,
  IDS_VJOINT_FAILED = 224,
  IDS_VJOINT_DELETE_FAILED = 225,
  // The SIMA survey file.
  IDS_SIMA_START = 71,
  IDS_SIMA_FAILED = 72,
  IDS_SIMA_NO_ROUTE = 73,
  IDS_SIMA_NO_DISTANCE = 74,
};

}  // namespace dw::intake
