#pragma once
// The format editor's document in the toolkit's document framework: it holds the format store
// (CFormatDocument) and runs its open with the read-only question, its save with the backup,
// and keeps the "*" of the title in step with the store's modified flag.
#include <string>

#include <wx/docview.h>

#include "layouter/model/format_document.h"

namespace dw::layouter {

// The three answers of the read-only question.
enum class ReadOnlyAnswer { RemoveAttribute, OpenAsItIs, Cancel };

class CDwlayouterDoc : public wxDocument {
  wxDECLARE_DYNAMIC_CLASS(CDwlayouterDoc);

 public:
  CDwlayouterDoc();
  ~CDwlayouterDoc() override;

  CFormatDocument& Format() { return m_format; }

  bool OnNewDocument() override;
  bool OnOpenDocument(const wxString& path) override;
  bool OnSaveDocument(const wxString& path) override;
  // Save As through the document manager's dialog when it is the format editor's own.
  bool SaveAs() override;
  bool OnCloseDocument() override;
  // The save question of a modified format, in the program's language and without the title's
  // modified mark: Yes saves, No discards, Cancel keeps the document open.
  bool OnSaveModified() override;
  void Modify(bool modified) override;
  // After a command changed the store: the document's flag and title follow it.
  void SyncModified();
  std::wstring Path() const;

  // The read-only question; tests replace it.
  static std::function<ReadOnlyAnswer(const std::wstring& fileName)>& ReadOnlyQuestion();

 private:
  CFormatDocument m_format;
};

}  // namespace dw::layouter
