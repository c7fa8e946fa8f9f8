// Web export and import.
//
// An export stamps the store's file header (product, version, date and time of one clock
// reading) before the worker writes. A successful import marks the document modified (it wrote
// records) and then either rebuilds the project tree (new webs) or closes the open grid and web
// views, whose rows no longer match the appended routes. An import that stops takes back what it
// did (the store's records are then copies: the tree is rebuilt and those views close); one that
// left records or changes all the same does what a successful one does, rebuilds the tree in any
// case, and says in the message pane what stayed (a fingerprint of the store taken before the
// import tells a change).
#include "app/document/exchange_ports.h"
#include "app/document/doc_strings.h"
#include "app/document/doc_files.h"
#include "app/document/hx_doc.h"

#include <algorithm>
#include <cwchar>
#include <unordered_set>

#include "base/text/format.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/kind_orders.h"
#include "keeper/store/object_container.h"
#include "keeper/store/object_manager.h"
#include "records/base/text_output.h"
#include "platform/ini/profile.h"

namespace dw::doc {

namespace {
constexpr uint32_t kWmCloseFrame = 0x0010;

// A fingerprint of every record as the project file would hold it (64-bit FNV-1a over the
// written text): tells a store an import changed from one it left alone, without a copy of it.
class CHashingOutput : public ITextOutput {
 public:
  void WriteString(std::wstring_view text) override {
    for (const wchar_t c : text) {
      m_hash ^= static_cast<uint32_t>(c);
      m_hash *= 0x100000001B3ULL;
    }
  }
  uint64_t Hash() const noexcept { return m_hash; }

 private:
  uint64_t m_hash = 0xCBF29CE484222325ULL;
};

uint64_t StoreFingerprint(const CObjectManager& store) {
  CHashingOutput out;
  for (int32_t kind = 0; kind < kStoredKindCount; ++kind)
    if (const CObjectContainer* container = store.GetContainer(kind)) container->FileOutObjects(out, nullptr, nullptr, 16);
  out.WriteString(std::to_wstring(store.GetCurrentObjectId()));
  return out.Hash();
}
}  // namespace

bool CDocFiles::ExportWeb() {
  if (m_pObjectManager == nullptr || m_pWebExchange == nullptr) return false;
  StampProfile(0, 0);
  return m_pWebExchange->Export(*m_pObjectManager);
}

bool CDocFiles::ImportWeb() {
  if (m_pObjectManager == nullptr || m_pWebExchange == nullptr) return false;
  IdList webs;
  IdList routes;
  const int32_t lastIdBefore = m_pObjectManager->GetCurrentObjectId();
  const uint64_t fingerprintBefore = StoreFingerprint(*m_pObjectManager);
  RecordPtrList<CPipeObject> recordsBefore;
  m_pObjectManager->GetAllObject(recordsBefore);
  const bool imported = m_pWebExchange->Import(*m_pObjectManager, webs, routes);
  if (!imported) {
    // An import that stopped takes back what it did: the store then holds copies of its records
    // in place of those the views show, so the views are built again from the store.
    RecordPtrList<CPipeObject> recordsAfter;
    m_pObjectManager->GetAllObject(recordsAfter);
    const std::unordered_set<const CPipeObject*> held(recordsAfter.begin(), recordsAfter.end());
    if (std::any_of(recordsBefore.begin(), recordsBefore.end(),
                    [&held](const CPipeObject* record) { return held.count(record) == 0; })) {
      if (m_pWindow != nullptr) m_pWindow->RebuildProjectTree();
      if (m_pFrames != nullptr) {
        CFrameMessage close;
        close.message = kWmCloseFrame;
        for (const CViewFrame& view : m_pFrames->ListViews())
          if (view.visible && (view.webView || view.dataView)) m_pFrames->SendToFrame(view.frameId, close);
      }
    }
    // A stop part-way keeps what was made before it. That is not left for a later save to keep
    // unannounced: the project is marked changed, the views are brought up to date, and the
    // message pane says how many records stayed and which webs.
    RecordPtrList<CPipeObject> records;
    m_pObjectManager->GetAllObject(records);
    std::size_t left = 0;
    std::wstring webNames;
    for (const CPipeObject* record : records) {
      if (static_cast<int32_t>(record->GetObjectId()) <= lastIdBefore) continue;
      ++left;
      if (const auto* web = dynamic_cast<const CWeb*>(record)) {
        if (!webNames.empty()) webNames += L", ";
        webNames += L"[" + web->GetSubAttribute(L"webname") + L"]";
      }
    }
    if (left == 0) {
      // No record made, but records changed (a parameter import stops after its first groups).
      if (StoreFingerprint(*m_pObjectManager) == fingerprintBefore) return false;
      ShowMessageId(IDS_IMPORT_LEFT_CHANGES);
    } else {
      Line(FormatDocString(IDS_IMPORT_LEFT_RECORDS, std::to_wstring(left), webNames.empty() ? L"-" : webNames), true);
    }
  }
  SetModifiedFlag();
  // After a stop the tree is rebuilt whatever was made, and views of appended routes close too.
  if (!webs.empty() || !imported) {
    if (m_pWindow != nullptr) m_pWindow->RebuildProjectTree();
  }
  if ((webs.empty() || !imported) && !routes.empty() && m_pFrames != nullptr) {
    CFrameMessage close;
    close.message = kWmCloseFrame;
    for (const CViewFrame& view : m_pFrames->ListViews())
      if (view.visible && (view.webView || view.dataView)) m_pFrames->SendToFrame(view.frameId, close);
  }
  return imported;
}

}  // namespace dw::doc
