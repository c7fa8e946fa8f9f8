#pragma once
// The preview's page without a window: the open format is written to a temporary copy, the
// sample project is read into a store of the preview's own and pointed at that copy, its webs
// are laid out on one page of the layout group "OUTPROFILE" and the drawing page is built.
// Every failure is reported as an output line (a text, or a string id); after a failure the
// page is a new, empty one, so it never refers to a store that was deleted.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"

namespace dw::layouter {

class CFormatDocument;

inline constexpr wchar_t kOutputLayoutName[] = L"OUTPROFILE";

// The support files the build reads.
struct PreviewSupport {
  std::wstring sampleProject;  // "drawsample.hxf"
  std::wstring hxsysIni;
  std::wstring vfontIndex;  // "index.vp"
  std::wstring vfontData;   // "data.vp"
  std::wstring supportFolder;
  std::wstring temporaryBase;  // where the temporary copies of the format go
};

class CPreviewBuilder {
 public:
  // text: an output line as 0x509 carries it; the id form as 0x50A.
  using TextSink = std::function<void(const std::wstring&)>;
  using IdSink = std::function<void(uint32_t)>;

  CPreviewBuilder();
  ~CPreviewBuilder();

  void SetSinks(TextSink text, IdSink id) {
    m_text = std::move(text);
    m_id = std::move(id);
  }

  // Builds the page anew on the dc (the memory device the page measures its texts on).
  // documentPath: the format's own name, which sets the data version of the copy.
  bool BuildPreview(CFormatDocument& document, const std::wstring& documentPath, const PreviewSupport& support,
                    dw::CDC* dc);

  // The layout group of the name in the sample store (making "OUTPROFILE" first when there is
  // none); 0 when none has the name.
  int32_t FindLayoutIdByName(const std::wstring& name);
  int32_t CreateOutputLayout();
  // Area rows for every web, then the page's layout rows as records of the group.
  bool BuildOutputLayout(int32_t layoutId);

  CProfileDrawPage& Page() { return *m_page; }
  CObjectManager* SampleStore() { return m_sample.get(); }
  // Drops the page and the sample store (the document closes).
  void Release();

 private:
  void Fail(const std::wstring& text);
  void FailId(uint32_t id);
  void ResetPage();

  std::unique_ptr<CObjectManager> m_sample;
  std::unique_ptr<CProfileDrawPage> m_page;
  TextSink m_text;
  IdSink m_id;
};

}  // namespace dw::layouter
