#pragma once
// The texts of dwkeeper's file part (writer, readers, the duplicate-name question), in Japanese
// and English, looked up by id from dwkeeper's own string table.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace dw::xml {

// Texts of ours that have no number in the original string table: the refusal of a document
// type declaration and the duplicate-network-name question. They live in a range of their own.
inline constexpr uint32_t kIdsDoctypeRefused = 9101;
inline constexpr uint32_t kIdsDuplicateWebCaption = 9102;
inline constexpr uint32_t kIdsDuplicateWebInstruction = 9103;  // "Following web name is duplicated"
inline constexpr uint32_t kIdsDuplicateWebChange = 9104;       // "Change the name of web"
inline constexpr uint32_t kIdsDuplicateWebRename = 9105;       // command button: rename to %s
inline constexpr uint32_t kIdsFileWriteError = 9106;           // "%s: %s" a write failed
inline constexpr uint32_t kIdsSaveCommitError = 9107;          // the finished file could not replace the old
inline constexpr uint32_t kIdsWriteProtected = 9108;           // the reason a save over a protected file gives
inline constexpr uint32_t kIdsIdOfTwoKinds = 9109;             // "ID=%d is used by both %s and %s."
inline constexpr uint32_t kIdsUndecodableValues = 9110;        // values with bytes that are not Shift-JIS
inline constexpr uint32_t kIdsParseErrorAt = 9111;             // file, line, column, the parser's text
inline constexpr uint32_t kIdsParseLibraryError = 9112;        // the parser library's text
inline constexpr uint32_t kIdsTooManyAttributeNames = 9113;    // a file names more attributes than any project
inline constexpr uint32_t kIdsAttributeNamesSpent = 9114;      // failed reads left too many names behind
inline constexpr uint32_t kIdsNumberNotFinite = 9115;         // %s ID=%d "%s" = "%s": no finite number
inline constexpr uint32_t kIdsRefusedAt = 9116;               // file, line, column, what is wrong there
inline constexpr uint32_t kIdsNestedTooDeep = 9117;            // the element, its depth
inline constexpr uint32_t kIdsNumberBeyondLimit = 9118;        // kind, id, attribute, text, limit
inline constexpr uint32_t kIdsUtf16OddSize = 9119;             // file, its size in bytes
inline constexpr uint32_t kIdsUnknownElement = 9120;           // the element name
// What stands at a project lock's name when it is no lock file.
inline constexpr uint32_t kIdsKindLink = 9121;
inline constexpr uint32_t kIdsKindFifo = 9122;
inline constexpr uint32_t kIdsKindFolder = 9123;
inline constexpr uint32_t kIdsKindOther = 9124;
// A file's name and the kind of entry standing there ("x.dxf is a folder, not a regular file").
inline constexpr uint32_t kIdsNotRegularAtName = 9140;
inline constexpr uint32_t kIdsFileReadError = 9141;            // "%s: %s" a read failed
// A document's name that holds another file than the one opened: the name, what stands there.
inline constexpr uint32_t kIdsNameNotOpened = 9142;
inline constexpr uint32_t kIdsNowLinkTo = 9143;       // "a symbolic link to %s"
inline constexpr uint32_t kIdsNowAnotherFile = 9144;  // "another file"
inline constexpr uint32_t kIdsRulesNotKept = 9145;    // the file saved, the clauses of what of its rules it lost
inline constexpr uint32_t kIdsRuleGroupLost = 9146;   // the group, the reason
inline constexpr uint32_t kIdsRuleAclLost = 9147;     // the reason
inline constexpr uint32_t kIdsRuleModeLost = 9148;    // the mode wanted, the reason, the mode it has
inline constexpr uint32_t kIdsRulesRefused = 9149;    // the clauses, the new file's mode, the most it may have
inline constexpr uint32_t kIdsFolderNotFlushed = 9150;  // the file saved, its folder, the reason
inline constexpr uint32_t kIdsRuleSeparator = 9151;   // between two clauses
// The question every editor asks before it saves over a file another program changed since it
// was read (the file).
inline constexpr uint32_t kIdsChangedOnDisk = 9152;
// A file this account may not read: the file, its owner, its mode, its group, its owner again.
inline constexpr uint32_t kIdsReadDeniedByMode = 9153;
// ... whose group may read it: the file, its owner, its group, its mode, its group again.
inline constexpr uint32_t kIdsReadDeniedNotInGroup = 9154;
inline constexpr uint32_t kIdsNowLinkUnread = 9158;   // "a symbolic link whose target could not be read (%s)"
inline constexpr uint32_t kIdsDataVersionTooNew = 10699;       // %s the file's data version

// Adds the file part's table to dwkeeper's module (once; every lookup below does it first).
void RegisterFileStrings();

// The text of id in the current language from dwkeeper's table; empty when the id is unknown.
std::wstring LoadFileString(uint32_t id);

// The text of id with its placeholders ("%s", "%d", "%1", "%2") replaced by the arguments in
// order. The arguments are inserted as they are, never read as a format.
std::wstring FormatFileString(uint32_t id, std::initializer_list<std::wstring> arguments);

}  // namespace dw::xml
