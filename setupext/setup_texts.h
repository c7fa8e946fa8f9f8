#pragma once
// The install extension's texts, in Japanese as the installer it serves spoke them, and in
// English on a desktop of another language. The extension links no library of the suite, so it
// reads the desktop's language itself, by the suite's rule: Japanese when LC_ALL, LC_MESSAGES or
// LANG (the first that is set) starts with "ja", English otherwise.
#include <cstdlib>
#include <cstring>

namespace dw::setupext::text {

inline bool DesktopIsJapanese() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return std::strncmp(value, "ja", 2) == 0;
  }
  return false;
}

// The text of the desktop's language.
inline const wchar_t* Pick(const wchar_t* japanese, const wchar_t* english) {
  return DesktopIsJapanese() ? japanese : english;
}

inline constexpr wchar_t kChooseUsers[] = L"%sを使用するユーザーを選択してください";
inline constexpr wchar_t kAllUsers[] = L"すべてのユーザー用にインストール（推奨）";
inline constexpr wchar_t kCurrentUser[] = L"現在のユーザー用にインストール";
inline constexpr wchar_t kCollision[] = L"ユーザーデータのコピー先に同名のファイルが存在しています";
inline constexpr wchar_t kCollisionContent[] = L"%s\nコピー方法を選択してください";
inline constexpr wchar_t kOverwrite[] = L"上書き";
inline constexpr wchar_t kSaveAs[] = L"別名で保存";
inline constexpr wchar_t kForAll[] = L"すべてこの設定にする";
inline constexpr wchar_t kCopyFailed[] =
    L"ユーザーデータのコピーに失敗した可能性があります\nサポートセンターへ連絡をお願いします\n原因：%s";
inline constexpr wchar_t kDeleteUserData[] = L"ユーザーデータを削除しますか？";
inline constexpr wchar_t kDeleteContent[] = L"%s\nこのフォルダーを削除します";
inline constexpr wchar_t kDeleteFailed[] = L"ユーザーデータの削除に失敗しました\n原因：%s";


inline constexpr wchar_t kChooseUsersEn[] = L"Choose the users of %s";
inline constexpr wchar_t kAllUsersEn[] = L"Install for all users (recommended)";
inline constexpr wchar_t kCurrentUserEn[] = L"Install for the current user";
inline constexpr wchar_t kCollisionEn[] = L"A file of the same name is already in the user data folder";
inline constexpr wchar_t kCollisionContentEn[] = L"%s\nChoose how to copy it";
inline constexpr wchar_t kOverwriteEn[] = L"Overwrite";
inline constexpr wchar_t kSaveAsEn[] = L"Save under another name";
inline constexpr wchar_t kForAllEn[] = L"Do the same for all files";
inline constexpr wchar_t kCopyFailedEn[] =
    L"The user data may not have been copied\nPlease contact the support centre\nCause: %s";
inline constexpr wchar_t kDeleteUserDataEn[] = L"Delete the user data?";
inline constexpr wchar_t kDeleteContentEn[] = L"%s\nThis folder will be deleted";
inline constexpr wchar_t kDeleteFailedEn[] = L"The user data could not be deleted\nCause: %s";

}  // namespace dw::setupext::text
