#include "app/shell/model/shell_document.h"

namespace dw::shell {

namespace {
IShellDocument* g_document = nullptr;  // interface thread only
}  // namespace

IShellDocument* GetCurrentShellDocument() { return g_document; }
void SetCurrentShellDocument(IShellDocument* document) { g_document = document; }

}  // namespace dw::shell
