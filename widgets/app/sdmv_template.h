#pragma once
// One open project, many windows onto it: a document template that keeps a table of frame and
// view classes per command id, switches to the pair of the command being opened, and always
// hands out the one existing document, so every child frame opened through it shows the same
// project. It also carries a few values from the "new project" command to the document made
// for it (the section and manhole name lists, two parameters).
//
// Frames made by class implement IDocViewFrame; a template without a frame class lets the view
// make its own frame in OnCreate, as the toolkit's views usually do.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/docview.h>

// A frame that a template creates from its class: made with the default constructor, then
// created for a document and view.
class IDocViewFrame {
 public:
  virtual ~IDocViewFrame() = default;
  virtual bool CreateForView(wxDocument* doc, wxView* view, wxWindow* parent) = 0;
  virtual wxWindow* GetFrameWindow() = 0;
  // The view made for the frame failed, or its document did not open: the frame lets go of
  // the view (the template deletes it) and goes, leaving nothing of itself in its parent.
  virtual void DiscardFrame() { GetFrameWindow()->Destroy(); }
};

class CFrmViewPackage {
 public:
  CFrmViewPackage(wxClassInfo* frameClass, wxClassInfo* viewClass) : m_pViewClass(viewClass), m_pFrameClass(frameClass) {}
  CFrmViewPackage(const CFrmViewPackage&) = default;
  CFrmViewPackage& operator=(const CFrmViewPackage&) = default;

  wxClassInfo* GetViewClass() const { return m_pViewClass; }
  wxClassInfo* GetFrameClass() const { return m_pFrameClass; }

 private:
  wxClassInfo* m_pViewClass;
  wxClassInfo* m_pFrameClass;
};

class CSDMVTemplate : public wxDocTemplate {
 public:
  using POSITION = const void*;
  // Parts of the document string, as the document templates number them.
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

  // Registers (frameClass, viewClass) under resourceId and makes it current.
  CSDMVTemplate(wxDocManager* manager, uint32_t resourceId, wxClassInfo* documentClass, wxClassInfo* frameClass,
                wxClassInfo* viewClass, const std::wstring& docString = std::wstring());
  ~CSDMVTemplate() override;

  // Registers a package under id (the template owns it); an id registered again gets the new
  // package and the old one is freed.
  void AddFrmView(int32_t id, CFrmViewPackage* package);
  void RemoveFrmView(int32_t id);
  void RemoveAllFrmView();
  // Makes the pair of id the one that frames and views are made of; false (and no change)
  // for an unknown id.
  bool SetCurrentFrmViewAt(int32_t id);
  int32_t GetCurrentID() const { return m_nCurrentID; }
  wxClassInfo* GetViewClass(int32_t id) const;
  wxClassInfo* GetCurrentFrameClass() const { return m_frameClassInfo; }
  // Sets whether new frames are shown; returns the previous setting.
  bool MakeVisible(bool visible);
  // Whether frames made now are shown (a frame made while it is off stays hidden).
  bool IsMakeVisible() const { return m_bMakeVisible; }
  void SetDDEFlg(bool on) { m_bDDE = on; }

  const std::vector<std::wstring>& GetKandanmenArray() const { return m_kandanmen; }
  void SetKandanmenArray(const std::vector<std::wstring>& names) { m_kandanmen = names; }
  const std::vector<std::wstring>& GetManholeArray() const { return m_manholes; }
  void SetManholeArray(const std::vector<std::wstring>& names) { m_manholes = names; }
  uint32_t GetWParam() const { return m_wParam; }
  void SetWParam(uint32_t v) { m_wParam = v; }
  int32_t GetLParam() const { return m_lParam; }
  void SetLParam(int32_t v) { m_lParam = v; }

  // The one document: non-null while there is one; an enumeration yields it once.
  POSITION GetFirstDocPosition() const;
  wxDocument* GetNextDoc(POSITION& position) const;
  void AddDocument(wxDocument* doc);
  void RemoveDocument(wxDocument* doc);
  // The existing document, or a new one of the document class.
  wxDocument* CreateNewDocument();

  // The document string part; while the shell-registration flag is set the window title
  // is "appname". False for a part the string does not have.
  bool GetDocString(std::wstring& text, DocStringIndex index) const;

  // Opens (or, with an empty path, creates) the document through the toolkit's template,
  // showing its frame only when the template's own visibility flag says so.
  wxDocument* OpenDocumentFile(const std::wstring& path, bool makeVisible);
  wxDocument* OpenDocumentFile(const std::wstring& path, bool addToRecentList, bool makeVisible);

  // A frame and view of the current pair for the document, updated once (the command that
  // opens a data-entry window calls it for the one document).
  wxView* CreateFrameAndView(wxDocument* doc);

  // The toolkit's creation, following the rules above.
  wxDocument* CreateDocument(const wxString& path, long flags = 0) override;
  wxView* CreateView(wxDocument* doc, long flags = 0) override;

 private:
  // Documents the toolkit has already destroyed leave the list.
  void Prune() const;
  // Deletes a view that did not come into use, with its frame.
  static void DiscardView(wxView* view);

  int32_t m_nCurrentID;
  std::map<int32_t, std::unique_ptr<CFrmViewPackage>> m_packages;
  bool m_bMakeVisible = true;
  bool m_bDDE = false;
  std::vector<std::wstring> m_kandanmen;
  std::vector<std::wstring> m_manholes;
  uint32_t m_wParam = 0;
  int32_t m_lParam = 0;
  wxClassInfo* m_frameClassInfo = nullptr;
  std::wstring m_docString;
  mutable std::vector<wxDocument*> m_docs;
};
