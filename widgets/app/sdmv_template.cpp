/*
 * Opens any number of frame and view pairs onto one document. OpenDocumentFile calls
 * CreateDocument, which gets the listed document or a new one from CreateNewDocument; the
 * document's OnCreate then normally comes back to CreateView for the window. CreateView uses
 * whichever class pair is current, so SetCurrentFrmViewAt has to run before the open. The list
 * m_docs holds plain pointers the template does not own, and Prune checks them against the
 * document manager before they are used.
 */
#include "widgets/app/sdmv_template.h"

#include <algorithm>

#include <wx/app.h>

#include "widgets/app/wx_text.h"

namespace {

// Part `index` of a document string ("title\ndocName\nfileNew\nfilterName\n.ext\nid\nname");
// false when the string has no such part.
bool DocStringPart(const std::wstring& s, int index, std::wstring& part) {
  // For "a\nb", index 1 skips one line feed and yields "b"; index 2 finds no second one, so the
  // result is false and `part` stays untouched. An empty string still has part 0, which is empty.
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    const std::size_t nl = s.find(L'\n', start);
    if (nl == std::wstring::npos) return false;
    start = nl + 1;
  }
  const std::size_t end = s.find(L'\n', start);
  part = s.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
  return true;
}

// A missing part reads as empty here, which the constructor relies on to choose its defaults.
std::wstring Part(const std::wstring& s, int index) {
  std::wstring p;
  DocStringPart(s, index, p);
  return p;
}

}  // namespace

// An extension part ".abc" becomes the filter "*.abc" and the default extension "abc"; without one
// the filter is "*.*" and the default extension is empty.
CSDMVTemplate::CSDMVTemplate(wxDocManager* manager, uint32_t resourceId, wxClassInfo* documentClass,
                             wxClassInfo* frameClass, wxClassInfo* viewClass, const std::wstring& docString)
    : wxDocTemplate(manager, dw::ToWx(Part(docString, filterName)),
                    Part(docString, filterExt).empty() ? wxString("*.*") : dw::ToWx(L"*" + Part(docString, filterExt)),
                    wxEmptyString, dw::ToWx(Part(docString, filterExt)).AfterFirst('.'), dw::ToWx(Part(docString, docName)),
                    dw::ToWx(Part(docString, docName)) + "View", documentClass, viewClass),
      m_nCurrentID(static_cast<int32_t>(resourceId)),
      m_frameClassInfo(frameClass),
      m_docString(docString) {
  // The pair is already current through the members set above; registering it lets
  // SetCurrentFrmViewAt come back to it after another id was chosen.
  AddFrmView(m_nCurrentID, new CFrmViewPackage(frameClass, viewClass));
}

CSDMVTemplate::~CSDMVTemplate() { RemoveAllFrmView(); }

void CSDMVTemplate::AddFrmView(int32_t id, CFrmViewPackage* package) { m_packages[id].reset(package); }

// Removing the current id does not change what is created next: the class pointers were copied out
// of the package when it became current.
void CSDMVTemplate::RemoveFrmView(int32_t id) { m_packages.erase(id); }

void CSDMVTemplate::RemoveAllFrmView() { m_packages.clear(); }

bool CSDMVTemplate::SetCurrentFrmViewAt(int32_t id) {
  const auto it = m_packages.find(id);
  if (it == m_packages.end() || !it->second) return false;
  // m_viewClassInfo belongs to the toolkit's base class, whose DoCreateView makes the view from
  // it; the frame class is read by CreateView. Both change together so that a frame never meets
  // another id's view.
  m_viewClassInfo = it->second->GetViewClass();
  m_frameClassInfo = it->second->GetFrameClass();
  m_nCurrentID = id;
  return true;
}

wxClassInfo* CSDMVTemplate::GetViewClass(int32_t id) const {
  const auto it = m_packages.find(id);
  return it == m_packages.end() || !it->second ? nullptr : it->second->GetViewClass();
}

bool CSDMVTemplate::MakeVisible(bool visible) {
  const bool previous = m_bMakeVisible;
  m_bMakeVisible = visible;
  return previous;
}

void CSDMVTemplate::Prune() const {
  wxDocManager* manager = GetDocumentManager();
  if (!manager) return;
  const wxList& known = manager->GetDocuments();
  // Only the pointer values are compared, so an entry whose document has been destroyed is dropped
  // without being dereferenced.
  m_docs.erase(std::remove_if(m_docs.begin(), m_docs.end(), [&](wxDocument* d) { return !known.Member(d); }),
               m_docs.end());
}

CSDMVTemplate::POSITION CSDMVTemplate::GetFirstDocPosition() const {
  Prune();
  // The list's own address serves as the "first" position; it is a token to compare and is never
  // read through.
  return m_docs.empty() ? nullptr : static_cast<POSITION>(&m_docs);
}

wxDocument* CSDMVTemplate::GetNextDoc(POSITION& position) const {
  wxDocument* doc = nullptr;
  // Any other position, null included, yields no document. Since the position is nulled below, a
  // loop over it ends after one document.
  if (position == static_cast<POSITION>(&m_docs)) {
    Prune();
    if (!m_docs.empty()) doc = m_docs.front();
  }
  position = nullptr;
  return doc;
}

void CSDMVTemplate::AddDocument(wxDocument* doc) {
  if (!doc) return;
  if (!doc->GetDocumentTemplate()) doc->SetDocumentTemplate(this);
  // The toolkit's manager must know the document too, or it would leave our list at once.
  if (wxDocManager* manager = GetDocumentManager()) manager->AddDocument(doc);
  // The same pointer may be in the list more than once, as CreateNewDocument adds an existing
  // document again; readers take only the front entry.
  m_docs.push_back(doc);
}

void CSDMVTemplate::RemoveDocument(wxDocument* doc) {
  if (doc && doc->GetDocumentTemplate() == this) doc->SetDocumentTemplate(nullptr);
  m_docs.clear();
}

wxDocument* CSDMVTemplate::CreateNewDocument() {
  if (!m_docClassInfo) return nullptr;
  Prune();
  if (!m_docs.empty()) {
    wxDocument* existing = m_docs.front();
    AddDocument(existing);
    return existing;
  }
  wxDocument* doc = DoCreateDocument();
  if (!doc) return nullptr;
  AddDocument(doc);
  return doc;
}

bool CSDMVTemplate::GetDocString(std::wstring& text, DocStringIndex index) const {
  if (m_bDDE && index == windowTitle) {
    text = L"appname";
    return true;
  }
  return DocStringPart(m_docString, index, text);
}

wxDocument* CSDMVTemplate::CreateDocument(const wxString& path, long flags) {
  Prune();
  // Must be read before CreateNewDocument, which puts a new document into the list and would make
  // every document look like an existing one.
  const bool existed = !m_docs.empty();
  wxDocument* doc = CreateNewDocument();
  if (!doc) return nullptr;
  // InitDocument does the first-time setup, file name included, and runs OnCreate itself; an
  // existing document needs only OnCreate.
  if (!existed) return InitDocument(doc, path, flags) ? doc : nullptr;
  // The one document gets another frame and view.
  return doc->OnCreate(path, flags) ? doc : nullptr;
}

// The frame goes first, through its own discard (a frame that is a page of a notebook leaves
// the notebook, and a frame that owns its view lets go of it), then the view.
void CSDMVTemplate::DiscardView(wxView* view) {
  wxWindow* window = view->GetFrame();
  // Cleared first, so that the view holds no pointer to a window that is about to go.
  view->SetFrame(nullptr);
  if (auto* frame = dynamic_cast<IDocViewFrame*>(window)) frame->DiscardFrame();
  else if (window) window->Destroy();
  delete view;
}

wxView* CSDMVTemplate::CreateView(wxDocument* doc, long flags) {
  wxView* view = DoCreateView();
  if (!view) return nullptr;
  // This also enters the view in the document's view list; the view's destructor takes it out
  // again on the failure paths below.
  view->SetDocument(doc);
  wxWindow* frameWindow = nullptr;
  if (m_frameClassInfo) {
    wxObject* object = m_frameClassInfo->CreateObject();
    auto* frame = dynamic_cast<IDocViewFrame*>(object);
    if (!frame || !frame->CreateForView(doc, view, wxTheApp ? wxTheApp->GetTopWindow() : nullptr)) {
      delete object;
      delete view;
      return nullptr;
    }
    frameWindow = frame->GetFrameWindow();
    view->SetFrame(frameWindow);
  }
  // The frame is attached by now, so a failure has to discard both; in the branch above the view
  // had no frame yet and is deleted directly.
  if (!view->OnCreate(doc, flags)) {
    DiscardView(view);
    return nullptr;
  }
  // Without a frame class frameWindow is null, and showing the window is left to the view that
  // made it.
  if (frameWindow && m_bMakeVisible) frameWindow->Show();
  return view;
}

wxView* CSDMVTemplate::CreateFrameAndView(wxDocument* doc) {
  if (!doc) return nullptr;
  wxView* view = CreateView(doc, 0);
  if (view) view->OnUpdate(nullptr, nullptr);
  return view;
}

wxDocument* CSDMVTemplate::OpenDocumentFile(const std::wstring& path, bool makeVisible) {
  return OpenDocumentFile(path, true, makeVisible);
}

wxDocument* CSDMVTemplate::OpenDocumentFile(const std::wstring& path, bool addToRecentList, bool /*makeVisible*/) {
  // The caller's visibility gives way to the template's own flag (MakeVisible).
  const bool isNew = path.empty();
  Prune();
  // Counted before CreateDocument adds a view, so that a failed open can tell its own views from
  // the earlier ones.
  const std::size_t viewsBefore = m_docs.empty() ? 0 : m_docs.front()->GetViewsVector().size();
  wxDocument* doc = CreateDocument(dw::ToWx(path), isNew ? wxDOC_NEW : wxDOC_SILENT);
  if (!doc) return nullptr;
  const bool ok = isNew ? doc->OnNewDocument() : doc->OnOpenDocument(dw::ToWx(path));
  if (!ok) {
    // Only the frames made for this request go; the project's other windows stay.
    const wxViewVector views = doc->GetViewsVector();
    // With 2 views before and 3 now, only views[2] is discarded; a new document starts from 0 and
    // loses all of them. The loop walks a copy because deleting a view changes the document's own
    // list.
    for (std::size_t i = views.size(); i > viewsBefore; --i) DiscardView(views[i - 1]);
    return nullptr;
  }
  // Reached only after a successful open, so a path that failed to load does not enter the
  // history.
  if (!isNew && addToRecentList && GetDocumentManager()) GetDocumentManager()->AddFileToHistory(dw::ToWx(path));
  return doc;
}
