#pragma once
// The path of a Save As, chosen in the toolkit's save dialog. The toolkit's own question for an
// existing file is not used: where no window manager runs it stands as an empty window without
// buttons and holds the program. Ours is a message box of the user interface (dw::IUserInterface)
// with the file's name, answered Yes to replace the file or No to choose again.
#include <functional>
#include <string>

class wxWindow;

namespace dw {

struct SavePathRequest {
  std::wstring title;          // the dialog's title; empty: the toolkit's
  std::wstring folder;         // the folder it opens in; empty: the toolkit's
  std::wstring name;           // the proposed file name (a path keeps only its name)
  std::wstring wildcard;       // the toolkit's filter ("text|*.ext|text|*.*")
  int filterIndex = 0;         // 0-based
  std::wstring extension;      // ".hxs": added when the chosen name has no extension
  std::wstring caption;        // the caption of the question
};

// `path` with `extension` added when its file name has none. A name that already ends in the
// extension, in any case, is kept as it is.
std::wstring WithSaveExtension(const std::wstring& path, const std::wstring& extension);

// Asks for the path (the dialog is shown by `choose`: the toolkit's dialog unless a caller hands
// its own), adds the extension, and asks before an existing file is replaced. False when the user
// cancels the dialog; No to the question shows the dialog again.
bool PromptSavePath(wxWindow* parent, const SavePathRequest& request, std::wstring& chosen,
                    const std::function<bool(const SavePathRequest&, std::wstring&)>& choose = {});

}  // namespace dw
