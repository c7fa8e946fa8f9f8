#pragma once
// The format folder as the format editor deals with it, without a window: what the Open and
// Save As dialogs are asked for, the list of a folder's format files that the format-file pane
// shows, and what the pane's Open, Open File Location and Properties commands do with the item
// chosen in it.
//
// The list owns the paths of its file items; the pane's tree items hold only keys into it. A
// key is never given out twice, so a key kept from a list that has since been filled again
// finds nothing instead of a freed or a different path.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dw::layouter {

// One file dialog of File Open or File Save As.
struct FileDialogRequest {
  bool open = true;
  std::wstring title;
  // "name|patterns|name|patterns||".
  std::wstring filter;
  // With its dot ("" when the name passed in has none).
  std::wstring defaultExtension;
  std::wstring fileName;
  std::wstring initialFolder;
  // 1 for the first filter.
  int32_t filterIndex = 1;
  uint32_t callerFlags = 0;
  bool fileMustExist = false;
  bool pathMustExist = false;
  bool hideReadOnly = false;
  bool overwritePrompt = false;
  bool resizable = false;
};

// The request of CDwlDocManager::DoPromptFileName: filter 2436 for Save As, 2437 for Open, the
// filter index 2 for a ".hxd" name (any case) and 1 otherwise, the title of titleId, starting
// in the format folder. std::invalid_argument when titleId names no text.
FileDialogRequest PromptFileNameRequest(const std::wstring& fileName, uint32_t titleId, uint32_t flags, bool open,
                                        const std::wstring& formatFolder);
// The (description, patterns) pairs of a filter text.
std::vector<std::pair<std::wstring, std::wstring>> SplitFileFilter(const std::wstring& filter);
// The chosen name of a save dialog with the default extension added when it has none.
std::wstring WithDefaultExtension(const std::wstring& chosen, const std::wstring& defaultExtension);

// Tree images of the format-file pane.
enum : int32_t { FILEVIEW_IMAGE_FOLDER = 0, FILEVIEW_IMAGE_FILE = 1, FILEVIEW_IMAGE_FILE_SELECTED = 2 };

class CFormatFileList {
 public:
  enum class ItemKind { Root, File, NotFound };
  struct Item {
    ItemKind kind = ItemKind::Root;
    std::wstring text;
    bool bold = false;
    int32_t image = FILEVIEW_IMAGE_FOLDER;
    int32_t selectedImage = FILEVIEW_IMAGE_FOLDER;
    bool readOnly = false;  // shows the read-only overlay
    uint32_t key = 0;       // 0: no path (the root and the "not found" item)
  };

  // Lists the format files of folder: the root item first, then its children. A missing or
  // empty folder gives the root item 4037 alone; a folder without format files the root and
  // the item 4050. Every path of the previous list is released first.
  void Fill(const std::wstring& folder);
  const std::vector<Item>& Items() const { return m_items; }
  // The folder of the last Fill (the root item's text when it exists).
  const std::wstring& Folder() const { return m_folder; }
  // Whether the root item stands for an existing folder (and is expanded).
  bool HasFolder() const { return m_hasFolder; }
  // The path of a file item's key; null for 0 and for a key of an earlier list.
  const std::wstring* PathOf(uint32_t key) const;
  // The item of a key; null when none.
  const Item* ItemOf(uint32_t key) const;
  size_t PathCount() const { return m_paths.size(); }
  // Releases every path (the tree's items are gone).
  void Clear();

 private:
  std::vector<Item> m_items;
  std::map<uint32_t, std::wstring> m_paths;
  std::wstring m_folder;
  bool m_hasFolder = false;
  uint32_t m_nextKey = 1;
};

// What one of the pane's commands does with the chosen item.
struct FileViewAction {
  enum class Kind { None, OpenFolder, OpenDocument };
  Kind kind = Kind::None;
  std::wstring path;
};

// Open (and a double click): the root opens the folder (when its text is not empty), a file
// item opens the document; anything else, or no item, does nothing.
FileViewAction OpenActionFor(const CFormatFileList& list, const CFormatFileList::Item* selected);
// Open File Location: the root as Open; a file item opens the folder the file lies in.
FileViewAction LocationActionFor(const CFormatFileList& list, const CFormatFileList::Item* selected);
// The argument vector that opens a folder with the desktop's file manager.
std::vector<std::wstring> FolderOpenArgv(const std::wstring& folder);
// Properties: a copy of a file item's path for the properties pane; none for the root, the
// "not found" item and no item.
std::optional<std::wstring> PropertiesPathFor(const CFormatFileList& list, const CFormatFileList::Item* selected);

// Whether a folder chosen by Browse Format Folder replaces the current one: it is another
// folder (or the current one does not exist and the texts differ).
bool IsOtherFormatFolder(const std::wstring& current, const std::wstring& chosen);

}  // namespace dw::layouter
