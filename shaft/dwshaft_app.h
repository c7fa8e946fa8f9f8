#pragma once
// The manhole editor's application object: the catalogue editors' shared start-up and exit
// (widgets/app/catalogue_editor_app.h) with this editor's names, strings, defaults reader,
// document and frame. The desktop entry and the ".hxm" file type come with the package.
#include <memory>
#include <string>

#include "shaft/model/shaft_doc.h"
#include "widgets/app/catalogue_editor_app.h"

class CMainFrame;

class CDwshaftApp : public CCatalogueEditorApp {
 public:
  CDwshaftApp();
  ~CDwshaftApp() override;

 protected:
  dw::ModuleHandle EditorModule() const override;
  dw::CatalogueStartupTexts EditorStartupTexts() const override;
  bool ReadDefaultFile(const std::wstring& file, std::wstring& message) override;
  unsigned RegisterClipFormat(const char* name) override;
  wxFrame* CreateEditorFrame(const std::wstring& appName) override;
  bool OpenStartFile(const std::wstring& fullPath) override;
  bool NewStartDocument() override;
  void DestroyDocument() override { m_doc.reset(); }

 private:
  std::unique_ptr<dw::shaft::CDwshaftDoc> m_doc;
  CMainFrame* m_frame = nullptr;
};
