// What the shell's services ask of the open project, and the stand-in while there is none.
#include "app/shell/model/document_port.h"

namespace dw::shell {

bool ProjectHasWebs(const IDocumentPort& port) {
  const IShellDocument* doc = port.GetDocument();
  return doc && doc->HasWebs();
}

bool IsWebSelected(const IDocumentPort& port, const IProjectTreeSelection* tree) {
  if (!tree || !port.GetDocument()) return false;
  const uintptr_t root = tree->GetProjectRootItem();
  const uintptr_t selected = tree->GetSelectedTreeItem();
  return root != 0 && selected != 0 && root != selected;
}

bool IsWebWithSpansSelected(const IDocumentPort& port, const IProjectTreeSelection* tree) {
  if (!IsWebSelected(port, tree)) return false;
  const IShellDocument* doc = port.GetDocument();
  return doc->GetRouteCount(doc->GetCurrentWebId()) > 0;
}

}  // namespace dw::shell
