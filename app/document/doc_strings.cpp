// The project document's string table in both languages, and its look-ups.
#include "app/document/doc_strings.h"

namespace dw::doc {

namespace {

// Holds the document's message texts as constant data and turns a string id into a finished
// message. Code elsewhere reaches this file-local table through the module handle that
// GetDocModuleHandle returns. LoadDocString fetches a text by id through that handle, and the
// FormatDocString family fetches one the same way and puts the caller's arguments in place of its
// numbered markers. A row holds the id, the Japanese text and the English text, and both texts
// need the same markers, though their order may differ. Rows do not stand in id order, so nothing
// may rely on sorted ids.
constexpr StringResource kStrings[] = {
    {IDS_COPY_SUFFIX, L" のコピー", L" copy"},
    {IDS_ENTER_ROUTENUM, L"路線番号を入力してください。", L"Enter the route number."},
    {IDS_RESERVED_FLOW_END,
     L"指定された路線番号 %1 は流末名として予約されています。流末名と重複しない名前を入力してください。",
     L"The specified route number %1 is reserved as the flow end point name. Please enter a name that does not "
     L"duplicate the flow end point name."},
    {IDS_DUPLICATE_ROUTENUM, L"路線番号が重複しています。重複しない路線番号を入力してください。",
     L"Duplicate route number. Please enter a unique route number."},
    {IDS_DUPLICATE_WEBNAME, L"管網名が重複しています。重複しない管網名を入力してください。",
     L"Duplicate web name. Please enter a unique web name."},
    {IDS_DOWNMOST_CONNECTNUM,
     L"指定された路線番号 %1 は最下流路線の接続先路線番号に使われています。最下流路線の接続先路線番号と重複しない"
     L"路線番号を入力してください。",
     L"The specified route number %1 is used for the destination route number of the most downstream route. "
     L"Please enter the route number so that it does not duplicate the downstream most route's destination route "
     L"number."},
    {IDS_UPSTREAM_CONNECTION, L"上流への接続はできません。", L"Upstream connection is not allowed."},
    {IDS_ROUTENUM_IS_CONNECTNUM, L"路線番号と接続先路線番号が重複しています。",
     L"Duplicate route number and destination route number."},
    {IDS_ENTER_CONNECTNUM, L"接続先路線番号を入力してください。", L"Enter the destination route number."},
    {IDS_MINSTEP_RELEASED, L"他の固定条件により最小段差の固定を解除しました。",
     L"Minimum step fixation has been released due to other fixation conditions."},
    {IDS_AUTOSAVE_STARTED, L"%1 に自動保存しています...", L"Automatically saved in %1..."},
    {IDS_AUTOSAVE_DONE, L"%1 を自動保存しました。", L"%1 automatically saved."},
    {IDS_MERGE_SECTION_FAILED, L"管断面データのマージに失敗しました。", L"Failed to merge section data."},
    {IDS_SAVE_CHANGES, L"%1 への変更を保存しますか?", L"Save changes to %1?"},
    {IDS_FILE_CANNOT_BE_READ, L"このファイルは読み込めません。", L"This file cannot be read."},
    {IDS_DATA_VERSION_TOO_NEW, L"このバージョンのHXFファイルは読み込めません。",
     L"This version of the HXF file cannot be read."},
    {IDS_PIPE_SECTION_GROUP, L"管断面グループ", L"Pipe section group"},
    {IDS_PIPE_SECTION_RANGE, L"管断面範囲", L"Pipe section range"},
    {IDS_LIST_OPEN, L"（", L"("},
    {IDS_LIST_CLOSE, L"）", L")"},
    {IDS_LIST_SEPARATOR, L"、", L", "},
    {IDS_DUPLICATE, L"%1が重複しています。", L"Duplicate %1."},
    {IDS_DATA_CONVERTED, L"データを新しい形式に変換しました。Ver.12より前のバージョンでは使用できません。",
     L"Data has been converted to the new format. Not available for versions prior to Ver.12."},
    {IDS_HOUSE_LEADER_FONT_NOT_CREATED, L"縦断図フォント(取付管引出線)の作成に失敗しました。",
     L"Failed to create longitudinal section font(House connection leader)."},
    {IDS_GL_LEADER_FONT_NOT_CREATED, L"縦断図フォント(地盤変化点引出線)の作成に失敗しました。",
     L"Failed to create longitudinal section font(Ground level change point leader)."},
    {IDS_PEN_NOT_CREATED, L"縦断図ペン(%1)の作成に失敗しました。", L"Failed to create longitudinal section pen(%1)."},
    {IDS_DUPLICATES_DELETED, L"重複したデータを削除しました。", L"Duplicate records deleted."},
    {IDS_NOT_CP932, L"文字「%1」(%2)はこの形式では保存できません。拡張子「.hxx」で保存してください。",
     L"The character \"%1\" (%2) cannot be saved in this format. Save the project as \".hxx\"."},
    {IDS_AUTOSAVE_FOLDER_REFUSED, L"自動保存フォルダ %1 を使用できないため、自動保存を行いませんでした。",
     L"Auto save skipped: the folder %1 cannot be used."},
    {IDS_AUTOSAVE_HUNG, L"自動保存が応答しません(%1)。", L"Auto save does not respond (%1)."},
    {IDS_NO_PROJECT_RECORD, L"%1 にはプロジェクトのデータがないため、プロジェクトとして開けません。",
     L"%1 holds no project data and cannot be opened as a project."},
    {IDS_UNTITLED, L"無題", L"Untitled"},
    {IDS_RECOVERED_COPY_REMOVED, L"復旧したデータを %2 に保存し、自動保存のコピー %1 を削除しました。",
     L"The recovered data was saved to %2; the auto-save copy %1 was removed."},
    {IDS_RECOVERED_SAVE_AS, L"復旧したデータはまだ保存されていません。保存すると保存先を尋ねます。",
     L"The recovered data has not been saved yet: Save asks where to save it."},
    {IDS_PROJECT_IN_USE,
     L"%1 は %2 で開かれています。\n\n読み取り専用で開くと、このファイルへの上書き保存はできません。コピーとして開くと、保存するときに新しい名前を尋ねます。",
     L"%1 is open in %2.\n\nOpened read-only, it cannot be saved over the file; opened as a copy, saving it asks for a new name."},
    {IDS_PROJECT_IN_USE_ELSEWHERE,
     L"%1 は別のコンピューターの %2 で開かれています。そのプログラムがまだ動いているか、終わったまま残ったロックなのかは、ここからは確かめられません。\n\nそのプログラムが終わっていると分かっている場合だけ、ロックを引き継いでください。動いているうちに引き継ぐと、両方から同じファイルを変更することになります。",
     L"%1 is open in %2 on another computer. Whether that program still runs, or left the lock behind when it ended, cannot be checked from here.\n\nTake over the lock only when you know that program has ended: while it runs, both would change the same file."},
    {IDS_PROJECT_LOCK_UNCHECKED,
     L"%1 は %2 で開かれています。このロックは以前のバージョンのもので、このコンピューターのものか同じ名前の別のコンピューターのものか、そのプログラムがまだ動いているか、同じプロセス番号の別のプログラム(コンピューターの再起動の後など)なのかは確かめられません。\n\nそのプログラムが終わっていると分かっている場合だけ、ロックを引き継いでください。",
     L"%1 is open in %2. The lock is of an earlier version: whether it was made on this computer or on another of the same name, and whether that program still runs or another program now has its process id (after the computer started again), cannot be checked.\n\nTake over the lock only when you know that program has ended."},
    {IDS_LOCK_NOT_A_FILE,
     L"%1 をロックできません。ロックの名前 %2 にはロックファイルではなく%3があります。これは読みも書きもしません。\n\nプロジェクトは読み取り専用かコピーとして開けます。",
     L"%1 cannot be locked: at the name of its lock, %2, stands a %3, not a lock file. It is neither read nor written.\n\nThe project can be opened read-only or as a copy."},
    {IDS_LOCK_FOLDER_READ_ONLY,
     L"%1 をロックできません。フォルダー %2 は読み取り専用のため、ロックを作れません(このフォルダーには保存もできません)。\n\nプロジェクトは読み取り専用かコピーとして開けます。",
     L"%1 cannot be locked: its folder %2 is read-only, so no lock can be made there (nor can the project be saved there).\n\nThe project can be opened read-only or as a copy."},
    {IDS_LOCK_NOT_MADE,
     L"%1 をロックできません。ロック %2 を作れませんでした(%3)。\n\nプロジェクトは読み取り専用かコピーとして開けます。",
     L"%1 cannot be locked: the lock %2 could not be made (%3).\n\nThe project can be opened read-only or as a copy."},
    {IDS_OPEN_READ_ONLY, L"読み取り専用で開く", L"Open Read-Only"},
    {IDS_OPEN_COPY, L"コピーとして開く", L"Open a Copy"},
    {IDS_TAKE_OVER_LOCK, L"ロックを引き継ぐ", L"Take Over the Lock"},
    {IDS_SAVED_WITHOUT_LOCK,
     L"%1 を保存しましたが、ロックしていません。ロックの名前 %2 にはロックファイルではなく%3があります。",
     L"%1 was saved but is not locked: at the name of its lock, %2, stands a %3, not a lock file."},
    {IDS_SAVED_LOCK_NOT_MADE, L"%1 を保存しましたが、ロックしていません。ロック %2 を作れませんでした(%3)。",
     L"%1 was saved but is not locked: the lock %2 could not be made (%3)."},
    {IDS_SAVED_LOCK_HELD, L"%1 を保存しましたが、ロックしていません。このファイルは %2 で開かれています。",
     L"%1 was saved but is not locked: it is open in %2."},
    {IDS_LOCK_TAKEN_BACK, L"%1 のロックは別のプログラムに引き継がれていましたが、空いたため、再びこのウィンドウでロックしました。",
     L"The lock of %1 had been taken over by another program and is free again: this window holds it again."},
    {IDS_LOCK_NOW_ELSEWHERE,
     L"%1 のロックは %2 に引き継がれています。このウィンドウはロックしていません。保存すると、そちらの作業と食い違います。",
     L"The lock of %1 has been taken over by %2: this window holds no lock on it. Saving puts the file at odds with the work there."},
    {IDS_LOCK_NOT_MADE_AGAIN, L"%1 はこのウィンドウでロックしていません。ロック %2 を作り直せませんでした(%3)。",
     L"This window holds no lock on %1: the lock %2 could not be made again (%3)."},
    {IDS_READ_ONLY_NOT_SAVED, L"%1 は読み取り専用で開いているため上書きできません。「名前を付けて保存」で別のファイルに保存してください。",
     L"%1 is open read-only and cannot be overwritten. Use Save As to save it to another file."},
    {IDS_CHANGED_ON_DISK,
     L"%1 は読み込んだ後に別のプログラムで変更されています。上書きすると、その変更は失われます。上書きしますか?",
     L"%1 has been changed by another program since it was read. Overwriting it loses those changes. Overwrite it?"},
    {IDS_NAME_NOT_OPENED,
     L"%1 は読み込んだときのファイルではなくなっています。現在そこにあるのは%2です。"
     L"その先には何も書き込みません。その名前にプロジェクトを通常のファイルとして保存しますか?",
     L"%1 is no longer the file that was read; standing there now: %2. Nothing will be written to it or "
     L"through it. Save the project as a regular file at that name in its place?"},
    {IDS_SAVE_OVER_OPEN, L"%1 は %2 で開かれています。上書きすると、そちらの作業と食い違います。上書きしますか?",
     L"%1 is open in %2. Overwriting it puts it at odds with the work there. Overwrite it?"},
    {IDS_LOCK_UNREADABLE,
     L"%1 のロック %2(アカウント %4 のもの)を読めません(%3)。どのプログラムが開いているか、そのプログラムがまだ動いているかは確かめられないため、ロックは引き継げません。\n\nプロジェクトは読み取り専用かコピーとして開けます。",
     L"The lock %2 of %1, which belongs to the account %4, cannot be read (%3). Which program holds the project, and whether it still runs, cannot be told, so the lock cannot be taken over.\n\nThe project can be opened read-only or as a copy."},
    {IDS_STALE_LOCK_KEPT,
     L"%1 は %2 で開かれていましたが、そのプログラムはもう終わっています。残ったロックはここでは削除できません: %3\n\nプロジェクトは読み取り専用かコピーとして開けます。",
     L"%1 was open in %2, and that program has ended. The lock it left cannot be removed here: %3\n\nThe project can be opened read-only or as a copy."},
    {IDS_SAVE_LOCK_UNREADABLE,
     L"%1 のロック %2 を読めません(%3)。ほかのプログラムがこのプロジェクトを開いているかどうかは確かめられません。上書きしますか?",
     L"The lock %2 of %1 cannot be read (%3): whether another program has the project open cannot be told. Overwrite it?"},
    {IDS_TAKEN_OVER_LOCK_KEPT,
     L"%1 は %2 で開かれていました。そのプログラムは終わっているとしてロックを引き継ぐことにしましたが、残ったロックはここでは削除できません: %3\n\nプロジェクトは読み取り専用かコピーとして開けます。",
     L"%1 was open in %2, which you took for ended. The lock it left cannot be removed here: %3\n\nThe project can be opened read-only or as a copy."},
    {IDS_STALE_KEPT_STICKY,
     L"フォルダー %2 にはスティッキービットがあり、%1 はアカウント %3 のものなので、削除できるのは %3 かフォルダーの所有者 %4 だけです。どちらかに削除を頼んでください。",
     L"the folder %2 has the sticky bit and the lock %1 belongs to the account %3, so only %3 or the folder's owner %4 may remove it. Ask one of them to remove it."},
    {IDS_STALE_KEPT_FOLDER,
     L"ロック %1 をフォルダー %2 から削除できません(%3)。フォルダーに書き込めるアカウントに削除を頼んでください。",
     L"the lock %1 cannot be removed from the folder %2 (%3). Ask someone who may write the folder to remove it."},
    {IDS_FOLDER_GONE,
     L"%1 を保存できません。フォルダー %2 は開いた後に削除されたか名前が変わりました。「名前を付けて保存」で別のフォルダーに保存してください。",
     L"%1 cannot be saved: its folder %2 was removed or renamed after the project was opened. Use Save As to save it to another folder."},
    {IDS_SAVE_STICKY_REFUSED,
     L"%1 を上書きできません。フォルダー %2 にはスティッキービットがあり、このファイルはアカウント %3 のものなので、置き換えられるのは %3 かフォルダーの所有者 %4 だけです。「名前を付けて保存」で別の名前に保存してください。",
     L"%1 cannot be saved over: its folder %2 has the sticky bit and the file belongs to the account %3, so only %3 or the folder's owner %4 may replace it. Use Save As to save it under another name."},
    {IDS_NOT_WRITABLE_OPENED, L"%1 は読み取り専用で開きました: %2",
     L"%1 was opened read-only: %2"},
    {IDS_NOT_WRITABLE_NOT_SAVED,
     L"%1 は読み取り専用で開いているため上書きできません: %2 「名前を付けて保存」で別のファイルに保存してください。",
     L"%1 is open read-only and cannot be overwritten: %2 Use Save As to save it to another file."},
    {IDS_UNWRITABLE_NO_WRITE_BIT, L"このファイルは書き込み禁止になっています(誰にも書き込みの許可がありません)。",
     L"the file is write-protected (nobody has write permission on it)."},
    {IDS_UNWRITABLE_OWNER, L"このファイルの所有者(%1 のアカウント)に書き込みの許可がありません。",
     L"its owner, this account %1, has no write permission on it."},
    {IDS_UNWRITABLE_GROUP, L"このファイルのグループ %1 に書き込みの許可がありません(所有者は %2)。",
     L"its group %1 has no write permission on it (its owner is %2)."},
    {IDS_UNWRITABLE_OTHERS,
     L"このファイルは %1 とグループ %2 のもので、このアカウントはどちらでもなく、その他のアカウントには書き込みの許可がありません。",
     L"it belongs to %1 and the group %2; this account is neither, and others may not write it."},
    {IDS_UNWRITABLE_ACL, L"このファイルのアクセス制御リスト(ACL)が、このアカウント %1 に書き込みを許していません。",
     L"its access control list (ACL) does not let this account, %1, write it."},
    {IDS_UNWRITABLE_MOUNT, L"このファイルのあるファイルシステムは読み取り専用でマウントされています。",
     L"its file system is mounted read-only."},
    {IDS_PROJECT_NOT_CREATED, L"プロジェクトのデータを作成できませんでした。",
     L"The project record could not be created."},
    {IDS_PLACEMENT_FAILED, L"配置データの生成に失敗しました。", L"Failed to generate placement data."},
    {IDS_NOT_SPECIFIED, L"指定なし", L"not specified"},
    {IDS_RANGE_TO, L" ～ ", L" to "},
    {IDS_SPAN_OF_ROUTE, L"路線(%1)の%2番スパン", L"Span #%2 of Route(%1)"},
    {IDS_FORMAT_FILE_MISSING, L"縦断図書式ファイルが指定されていないか、存在しません。",
     L"The longitudinal section format file is not specified or does not exist."},
    {IDS_OLD_EXECUTION_GROUP, L"施工方法OLD", L"Construction method OLD"},
    {IDS_OLD_RETAIN_GROUP, L"山留工OLD", L"Landslide protection wall OLD"},
    {IDS_OLD_TIMBER_GROUP, L"支保工OLD", L"Shoring work OLD"},
    {IDS_OLD_FOUNDATION_GROUP, L"基礎工OLD", L"Foundation work OLD"},
    {IDS_RANGE_DATA_CONVERTED, L"データは、バージョン６形式に変換されました。\n下位バージョンでは使用できません。",
     L"Data was converted to version 6 format.\nNot available in lower versions."},
    {IDS_OLD_FOUNDATION_CLASS_GROUP, L"基礎工管種OLD", L"Foundation work pipe class OLD"},
    {IDS_OLD_FOUNDATION_COVER_GROUP, L"基礎工土被OLD", L"Foundation work covering OLD"},
    {IDS_WEB_NOT_ACQUIRED, L"管網の取得を失敗しました。", L"Failed to acquire the web."},
    {IDS_AUTO_RANGE_FAILED, L"区間データ自動設定に失敗しました。", L"Automatic section data setup failed."},
    {IDS_AUTO_RANGE_NOT_SAVED, L"区間データ自動設定のルールを保存できませんでした。",
     L"The automatic range data rules could not be saved."},
    {IDS_STAIRS_FAILED, L"段差接合の設定に失敗しました。", L"Failed to set up stair joint."},
    {IDS_NO_CALC_STYLE, L"処理式がありません。", L"There is no processing formula."},
    {IDS_CANNOT_OPEN_FILE, L"%sファイルを開けません。", L"Unable to open %s file."},
    // The rows of the digit settings, by their string ids.
    {2306, L"路線長", L"Route length"},
    {2307, L"管体延長", L"Pipe length"},
    {2308, L"逓加距離", L"Successively increasing distance"},
    {2309, L"計画･現況地盤高", L"Planned/Existing ground level"},
    {2310, L"管底高･管頂高･管芯高", L"Pipe bottom level/Pipe top level/Pipe center level"},
    {2311, L"基礎敷高", L"Base level"},
    {2312, L"管底深･掘削深", L"Pipe bottom depth/Digging depth"},
    {2313, L"マンホール深", L"Manhole depth"},
    {2314, L"土被り", L"Covering"},
    {2315, L"副管落下高", L"Step of drop pipe"},
    {2316, L"勾配", L"Gradient"},
    {2317, L"面積", L"Area"},
    {2318, L"換算面積", L"Conversion area"},
    {2319, L"管内流速", L"Velocity of flow in pipe"},
    {2320, L"流速", L"Velocity of flow"},
    {2321, L"流達時間", L"Concentration time"},
    {2322, L"流出量", L"Amount of outflow"},
    {2323, L"流下量", L"Capacity of flow"},
    {2324, L"実水深", L"Water depth"},
    {2325, L"単位汚水量", L"Unit sewage quantity"},
    {2326, L"人口密度", L"Population density"},
    {2327, L"１戸当り人数", L"Person per a household"},
    {2328, L"流出係数", L"Runoff coefficient"},
    {2329, L"事業排水量", L"Business drainage discharge"},
    {2330, L"地下水量", L"Amount of ground water"},
    {2331, L"水路排水量", L"Amount of channel density"},
    {2332, L"人口", L"Population density"},
    {2333, L"合流式汚水量", L"Sewage quantity(combined)"},
    {2966, L"離隔", L"Offset distance"},
    {2967, L"流達時間(雨水量計算用)", L"Our current time (for calculation of rainwater)"},
    {IDS_NO_DATA_LIST_FILE, L"出力ファイル名が指定されていません。", L"Output file name is not specified."},
    {IDS_NO_DATA_LIST_ITEM, L"出力項目が指定されていません。", L"Output item is not specified."},
    {IDS_ANALYSIS_TOOL_FILTER, L"解析ツールファイル(*.xls)|*.xls|すべてのファイル (*.*)|*.*||",
     L"Analysis Tool File(*.xls)|*.xls|All Files (*.*)|*.*||"},
    {IDS_NO_ANALYSIS_TOOL, L"解析ツールファイルが指定されていません。", L"Analysis tool file not specified."},
    {IDS_GRAPHIC_DATA_NOT_WRITTEN, L"図形データの書き込みに失敗しました。", L"Failed to write the graphic data."},
    {IDS_ANALYSIS_TOOL_MISSING, L"解析ツールファイル %1 がありません。何も出力しませんでした。",
     L"The analysis tool file %1 does not exist: nothing was written."},
    {IDS_ANALYSIS_TOOL_NOT_COPIED, L"解析ツールファイルを %1 にコピーできませんでした。",
     L"Could not copy the analysis tool file to %1."},
    {IDS_IMPORT_LEFT_RECORDS,
     L"*** 取り込みは途中で止まりました。それまでに作られたレコード %1 件（網 %2）はプロジェクトに残っています。",
     L"*** The import stopped part-way. The %1 records it made before the stop (webs: %2) stay in the project."},
    {IDS_IMPORT_LEFT_CHANGES,
     L"*** 取り込みは途中で止まりました。それまでに書き換えた設定はプロジェクトに残っています。",
     L"*** The import stopped part-way. The settings it changed before the stop stay in the project."},
    {IDS_PAGE_NOT_BUILT, L"%1ページを作成できませんでした。", L"Page %1 could not be built."},
    {IDS_SHEET_TABLE_WRITTEN, L"流量表を書き出しました: %1", L"Flow report written: %1"},
    {IDS_LEDGER_TABLE_WRITTEN, L"数量帳票を書き出しました: %1", L"Quantity ledger written: %1"},
    {IDS_SHEET_BOOK_WRITTEN, L"計算書のブックを書き出しました: %1", L"Calculation sheet workbook written: %1"},
    {IDS_SHEET_LAYOUT_UNUSABLE, L"計算書のレイアウト %1 を使えません (%2)。CSV だけを書き出しました。",
     L"The sheet layout %1 can't be used (%2). Only the CSV was written."},
    {IDS_SHEET_BOOK_FAILED, L"計算書のブック %1 を書き出せませんでした (%2)。", L"The calculation sheet workbook %1 could not be written (%2)."},
    {IDS_SHEET_PROGRESS, L"流量表を出力しています", L"Writing the flow report"},
    {IDS_WORKBOOK_HELD_TITLE, L"表計算プログラムで開いているブック", L"Workbook open in the spreadsheet program"},
    {IDS_WORKBOOK_HELD_QUESTION, L"%1 は表計算プログラムで開かれています。", L"%1 is open in the spreadsheet program."},
    {IDS_WORKBOOK_HELD_BY,
     L"開いている人: %1 (同じフォルダーのロックファイル %2)。書き直すと、表計算プログラムの画面は読み込み直すまで以前の内容のままです。",
     L"Held by %1 (lock file %2 beside it). If it is written again, the spreadsheet program goes on showing the "
     L"earlier content until it loads the file again."},
    {IDS_WORKBOOK_WRITE_AS, L"別の名前で書き出す\n同じフォルダーの %1 に書き出します。開いているブックはそのまま残ります。",
     L"Write it under another name\nIt is written as %1 beside it; the open workbook stays as it is."},
    {IDS_WORKBOOK_REPLACE_HELD, L"開いているブックを置き換える\n表計算プログラムで読み込み直してください。",
     L"Replace the open workbook\nLoad it again in the spreadsheet program."},
    {IDS_WORKBOOK_HELD_NOT_WRITTEN, L"%1 は表計算プログラムで開かれているため、書き出しませんでした。",
     L"%1 was not written: it is open in the spreadsheet program."},
    {IDS_WORKBOOK_HELD_WRITTEN_AS, L"%1 は表計算プログラムで開かれているため、%2 として書き出します。",
     L"%1 is open in the spreadsheet program; it is written as %2."},
    {IDS_CSV_CHARACTER_LOST,
     L"%1: 文字 %2 はコードページ 932 の CSV に書けないため、「?」として書き出しました(%3)。ブックにはそのまま書き出します。",
     L"%1: the character %2 cannot be written in the code page 932 CSV, so it was written as \"?\" (%3). The workbook "
     L"keeps it."},
    {IDS_CSV_CHARACTER_PLACES, L"%1 行目の列 %2 から、全 %3 か所", L"line %1, column %2 first, %3 places in all"},
    {IDS_LAYOUT_ROW_UNLINKED,
     L"レイアウト「%2」の%1ページ：%3行目の開始スパンから終了スパンまでがつながっていません（スパンが削除または移動されました）。[縦断図] > [レイアウト] で配置し直してください。このページは作成しませんでした。",
     L"Page %1 of the layout \"%2\": its row %3 no longer runs from its start span to its end span (a span was deleted or moved). Lay the pages out again (Longitudinal section drawing > Layout); this page was not built."},
    {IDS_NO_FLOW_REPORT_FORMAT, L"流量表の書式を取得できませんでした。", L"Failed to obtain flow report format."},
    {IDS_NO_LEDGER_FORMAT, L"数量帳票の書式を取得できませんでした。", L"Failed to obtain quantity ledger sheet format."},
    {IDS_NO_OUTPUT_ROUTE, L"出力する路線が存在しません。", L"Output route does not exist."},
    {IDS_LEDGER_FORMAT_FILTER,
     L"書式ファイル (*.xls *.xlsm *.dwsheet)|*.xls;*.xlsm;*.dwsheet|すべてのファイル (*.*)|*.*||",
     L"Format File (*.xls *.xlsm *.dwsheet)|*.xls;*.xlsm;*.dwsheet|All Files (*.*)|*.*||"},
    {IDS_COVER_OUTPUT_FAILED, L"表紙の出力に失敗しました。(%1)", L"Faild to output sheet cover.(%1)"},
    {IDS_SHEET_OUTPUT_FAILED, L"計算書の出力に失敗しました。(%1)", L"Faild to output sheet.(%1)"},
};

}  // namespace

// Gives access to the one module object that carries the table. The handle points to an object
// with static storage, so it stays valid after the call, the same handle comes back on later
// calls, and a caller must not delete it.
ModuleHandle GetDocModuleHandle() {
  // Being a function-local static, the module is built on the first call, so a text can be
  // requested while other static objects are still being constructed, without depending on the
  // order of initialization between source files. The language guarantees that concurrent first
  // calls build it only once. The table is a compile-time constant and is therefore ready before
  // this constructor runs.
  static const CModule module("DrainWrightDocument", kStrings);
  // The address may leave the function only because the object is static; an automatic object
  // would be gone by the time a caller used the handle.
  return &module;
}

// Every text the formatters below use comes through here, so they share one way of resolving an
// id. The language is not chosen in this function: it passes only the module and the id, and
// leaves the rest to LoadResString. The text comes back with its markers still in it, so call this
// directly for texts that take no argument, such as the list separator, or for those whose markers
// the caller fills itself.
std::wstring LoadDocString(uint32_t id) { return LoadResString(GetDocModuleHandle(), id); }

// Fills one marker by position search, not by printf rules. IDS_CANNOT_OPEN_FILE carries "%s"
// instead of "%1", so this function returns that text unchanged. Arguments are text: a number has
// to be converted by the caller first. The overloads with two and three arguments build on this
// one, so a change here reaches them too.
std::wstring FormatDocString(uint32_t id, const std::wstring& argument) {
  // A local string of its own, so the replacement below edits this call's text and leaves the
  // constant table as it was for the next call.
  std::wstring text = LoadDocString(id);
  // Finds the first "%1" only; a second one in the same text would stay. For IDS_PAGE_NOT_BUILT in
  // English, "Page %1 could not be built.", the result is 5, the length of "Page " before the
  // marker.
  const std::size_t at = text.find(L"%1");
  // The test is needed because replace throws std::out_of_range when given npos as its position. A
  // text without the marker, an empty one included, is thus returned as loaded and the argument is
  // dropped silently. The 2 is the length of "%1": with the argument "3" the example becomes "Page
  // 3 could not be built." An empty argument simply removes the marker.
  if (at != std::wstring::npos) text.replace(at, 2, argument);
  return text;
}

// Works in two passes: the one-argument overload loads the text and fills "%1", then this function
// fills "%2". Arguments are matched by number and not by place, which lets a translation reorder
// them. The English IDS_SPAN_OF_ROUTE, "Span #%2 of Route(%1)", with "12" and "3" becomes "Span
// #%2 of Route(12)" and then "Span #3 of Route(12)".
std::wstring FormatDocString(uint32_t id, const std::wstring& first, const std::wstring& second) {
  // The text is loaded inside this call, so the id is resolved once and the second pass continues
  // on the result of the first.
  std::wstring text = FormatDocString(id, first);
  // The position has to be looked up after the first replacement, since an argument longer or
  // shorter than its marker shifts everything behind it. The search covers the whole text from its
  // start, because "%2" can stand before "%1", as it does in the Japanese text of
  // IDS_RECOVERED_COPY_REMOVED.
  const std::size_t at = text.find(L"%2");
  // As with the first marker, a text that has no "%2" passes through without an error, so a
  // mismatch between a text and its call shows only in the message itself.
  if (at != std::wstring::npos) text.replace(at, 2, second);
  return text;
}

std::wstring FormatDocString(uint32_t id, const std::wstring& first, const std::wstring& second,
                             const std::wstring& third) {
  // Runs the "%1" and "%2" passes first, in that order; the last search then works on their
  // result.
  std::wstring text = FormatDocString(id, first, second);
  // One occurrence is filled here. A text that names its third argument twice, such as
  // IDS_STALE_KEPT_STICKY or IDS_SAVE_STICKY_REFUSED, belongs to FormatDocStringEach, which fills
  // each occurrence.
  const std::size_t at = text.find(L"%3");
  if (at != std::wstring::npos) text.replace(at, 2, third);
  return text;
}

// Reads the loaded text once from left to right and builds the result separately, so inserted
// arguments are never scanned for markers. With "%1 is open in %2." and the arguments "a%2.hxx"
// and "PC1" the result is "a%2.hxx is open in PC1." A marker may repeat, and one whose number
// exceeds the count of arguments stays in the text as written. Pass at most nine arguments, since
// markers have a single digit: "%10" reads as "%1" followed by "0".
std::wstring FormatDocStringEach(uint32_t id, std::initializer_list<std::wstring> arguments) {
  // Kept const and apart from the output, so that the loop index always refers to the loaded text,
  // whatever the length of the arguments already inserted.
  const std::wstring text = LoadDocString(id);
  std::wstring out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Yields the zero-based argument index: "%1" gives 0 and "%4" gives 3. Where no marker can
    // start, including at a "%" that ends the text, it yields 9, which is out of range for up to
    // nine arguments. Other characters after "%" fall out of range by themselves: "%s" gives 115 -
    // 49 = 66, and "%0" gives -1, which the conversion to an unsigned type turns into a huge
    // number.
    const std::size_t number = at + 1 < text.size() && text[at] == L'%' ? static_cast<std::size_t>(text[at + 1] - L'1') : 9;
    // This one comparison rejects the value 9, the wrapped negatives and markers without an
    // argument alike. With an empty argument list it never holds, and the text is copied
    // unchanged.
    if (number < arguments.size()) {
      // std::initializer_list has no index operator, hence the step from begin(); the comparison
      // above keeps it inside the list.
      out += *(arguments.begin() + number);
      // Moves onto the marker's digit, and the loop's own increment then moves past it. Without
      // this step the digit would be copied as well, and "%1" with the argument "A" would come out
      // as "A1".
      ++at;
    } else {
      // Copies one character only, even for a "%" that starts no marker, so the character after it
      // is still examined in its own turn. "%%1" with the argument "A" therefore gives "%A".
      out += text[at];
    }
  }
  return out;
}

}  // namespace dw::doc
