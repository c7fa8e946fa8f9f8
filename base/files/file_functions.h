#pragma once
// File and folder functions: normalising and comparing paths, creating, copying, listing and
// deleting folders, picking a folder, a file's size, a launcher file, and file names made from
// any text. Paths may use backslashes (texts written on Windows); they are separators here.
//
// Recursive copy, count and delete stay inside the tree they are given: a symbolic link is
// copied, counted or deleted as the link itself, never followed. A folder is never copied into
// itself or into one of its own sub-folders.
#include <cstdint>
#include <string>
#include <vector>

// The path in its normal form (no "." or ".." steps, forward slashes); empty when it does not
// exist.
std::wstring GetLongFileName(const wchar_t* path);

// The file's size in bytes as a 32-bit number (2 GiB or more reads negative, 4 GiB or more
// gives -1). 0 with the system's text in message when the file can't be opened for reading
// (a folder can't).
int32_t zun_get_filesize(const wchar_t* path, std::wstring& message);

// Lets the person pick a folder (title cut to 127 characters), starting at folder, or at the
// folder chosen by the previous call when folder is empty. True with folder set on OK; false
// and folder unchanged when cancelled or when no chooser is installed.
bool zun_select_folder(std::wstring& folder, const wchar_t* title);

// Copies the content of source into target (target first), recursively, creating target
// (one level) when missing. Names starting with '.' are passed over; existing files are kept
// unless overwrite. False when a path is null, both name the same folder, target lies inside
// source, source is not a folder, or a copy fails (the first failure ends the copy).
bool zun_copy_folder(const wchar_t* target, const wchar_t* source, bool overwrite);

// The full paths of the direct sub-folders (by name); returns their number.
int32_t zun_get_subfolder(const wchar_t* folder, std::vector<std::wstring>& paths);

// Creates the folder and every missing parent; true when it exists afterwards.
bool zun_create_folder(const wchar_t* path);

// Deletes the folder with its content; a failed sub-folder ends it with false (a failed file
// deletion is not reported). The result is whether the folder itself was removed.
bool zun_delete_folder(const wchar_t* path);

// The number of entries of the folder; with recursive, plus those of every sub-folder.
uint32_t zun_count_file(const wchar_t* folder, bool recursive);

// Writes a launcher (a desktop entry) at linkPath that starts target with the arguments (split
// at spaces, double quotes grouping) in workingFolder, with a description and an icon; any of
// those may be null. False when linkPath or target is null or the file can't be written.
bool zun_create_shortcut_icon(const wchar_t* linkPath, const wchar_t* target, const wchar_t* arguments,
                              const wchar_t* workingFolder, const wchar_t* description, const wchar_t* iconFile,
                              int32_t iconIndex);

// True when both name the same folder: a path that is not an existing folder stands for the
// folder it lies in; existing folders compare by identity, others by their normal text.
bool zun_IsSameFolder(const wchar_t* a, const wchar_t* b);

// True when both exist and their absolute normal forms are equal.
bool zun_IsSameFile(const wchar_t* a, const wchar_t* b);

// True when both are existing files (not folders) with the same device and file number.
bool zun_IsSameFileByFileId(const wchar_t* a, const wchar_t* b);

// The name with each of \ / : * ? " < > | replaced by its full-width form; true when anything
// was replaced.
bool zun_CheckAndReplaceFilename(const std::wstring& name, std::wstring& result);
