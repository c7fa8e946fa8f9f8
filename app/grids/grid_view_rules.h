#pragma once
// The decisions of the data views that need no toolkit: which ribbon context category a view
// shows when its frame is activated or left, and what a view needs of its document. The view
// classes of the program (app/workbench/views) stand on them.
#include <cstddef>
#include <cstdint>

namespace dw {
namespace doc {
class CHxDoc;
}

namespace shell {
class CHxSettings;
}

// The main frame's ribbon as a view sees it. Categories are counted from 0; a context
// category is named by its context id.
class IHxViewRibbon {
 public:
  virtual ~IHxViewRibbon() = default;
  // The ribbon's panels are hidden (the ribbon is minimised).
  virtual bool IsMinimised() const = 0;
  virtual bool IsContextShown(int32_t contextId) const = 0;
  // The active category is a context category.
  virtual bool IsContextActive() const = 0;
  // The normal category the frame remembers from before a context category became active
  // (-1 none) and whether a category is visible; the category becomes the active one.
  virtual int32_t RememberedMainCategory() const = 0;
  virtual bool IsCategoryVisible(int32_t index) const = 0;
  virtual void ActivateCategory(int32_t index) = 0;
  // Hides every context category; shows the categories of one context; lays the ribbon out.
  virtual void HideContexts() = 0;
  virtual void ShowContext(int32_t contextId) = 0;
  virtual void Relayout() = 0;
  // Makes the context's first category the active tab.
  virtual void ActivateContext(int32_t contextId) = 0;
  // The "Activate Context Tab" setting.
  virtual bool ActivatesContextTab() const = 0;
};

// The remembered normal category becomes active again (nothing while the ribbon is minimised,
// without one, or when it is hidden).
void HxActivateMainRibbonCategory(IHxViewRibbon& ribbon);

// A view's frame was activated (activate) or left: the view's context category (0: none)
// is shown, and made the active tab when a context tab was active before or the setting asks
// for it; leaving hides it again and returns to the remembered normal category. A view
// without a context hides any shown context tab when activated.
void HxActivateRibbonContextCategory(IHxViewRibbon& ribbon, int32_t contextId, bool activate);

// What a data view needs of its document.
class IHxViewDocument {
 public:
  virtual ~IHxViewDocument() = default;
  // The web the document shows now; 0 none.
  virtual int32_t GetViewCurrentWebId() const = 0;
  // The number of routes of a web.
  virtual std::size_t GetViewRouteCount(int32_t webId) const = 0;
  // The web of an object: -1 unknown to the document, 0 of no web.
  virtual long GetViewWebIdOfObject(long id) const = 0;
  // A number that tells this open document from others (also those of other processes) in
  // the grids' object-id clipboard blocks; never 0.
  virtual int32_t GetViewDocumentTag() const = 0;
  // The program's settings the views and their grids read (master mode, colours, fonts).
  virtual const shell::CHxSettings* GetViewSettings() const = 0;
  // Marks the document modified.
  virtual void SetViewModified() = 0;
  // The project document itself, for the views that edit the network through it; null when
  // the document has none.
  virtual doc::CHxDoc* GetViewCore() { return nullptr; }
};

}  // namespace dw
