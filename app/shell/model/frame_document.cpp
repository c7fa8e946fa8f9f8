#include "app/shell/model/frame_document.h"

namespace dw::shell {

namespace {
IFrameDocument* g_document = nullptr;  // interface thread only
}  // namespace

IFrameDocument* GetCurrentFrameDocument() { return g_document; }
void SetCurrentFrameDocument(IFrameDocument* document) { g_document = document; }

}  // namespace dw::shell
