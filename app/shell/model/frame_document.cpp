// The project document as the main frame sees it: the port the frame talks to it through.
#include "app/shell/model/frame_document.h"

namespace dw::shell {

namespace {
IFrameDocument* g_document = nullptr;  // interface thread only
}  // namespace

IFrameDocument* GetCurrentFrameDocument() { return g_document; }
void SetCurrentFrameDocument(IFrameDocument* document) { g_document = document; }

}  // namespace dw::shell
