#pragma once
// The install extension's texts. It speaks Japanese only, as the installer it serves did.

namespace dw::setupext::text {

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

}  // namespace dw::setupext::text
