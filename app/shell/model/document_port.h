#pragma once
// What the shell's services ask of the open project: whether there is one, whether it has webs,
// its current web and that web's routes. The project document answers through this port; until it
// exists, CNoDocumentPort stands in and reports no document, so every web command stays off.
#include <cstdint>
#include <vector>

namespace dw::shell {

class IShellDocument {
 public:
  virtual ~IShellDocument() = default;
  // Whether the store holds a web: asked at every update of the commands' states, so answered
  // without listing the webs (a city has thousands).
  virtual bool HasWebs() const = 0;
  virtual int32_t GetCurrentWebId() const = 0;
  virtual int32_t GetRouteCount(int32_t webId) const = 0;
};

class IDocumentPort {
 public:
  virtual ~IDocumentPort() = default;
  // The project document: the template's first and only document; null when none is open.
  virtual IShellDocument* GetDocument() const = 0;
};

class CNoDocumentPort : public IDocumentPort {
 public:
  IShellDocument* GetDocument() const override { return nullptr; }
};

// The main frame's project tree as the services see it: the root item (the project) and the
// selected item; 0 for none.
class IProjectTreeSelection {
 public:
  virtual ~IProjectTreeSelection() = default;
  virtual uintptr_t GetProjectRootItem() const = 0;
  virtual uintptr_t GetSelectedTreeItem() const = 0;
};

// A document is open and its store lists at least one web.
bool ProjectHasWebs(const IDocumentPort& port);
// The main window exists (tree not null), a document is open, and a tree item other than the
// root is selected: a web.
bool IsWebSelected(const IDocumentPort& port, const IProjectTreeSelection* tree);
// IsWebSelected, and the document's current web has a route.
bool IsWebWithSpansSelected(const IDocumentPort& port, const IProjectTreeSelection* tree);

}  // namespace dw::shell
