#pragma once
// The document manager of CXRApp: the toolkit's manager with a file dialog whose filter,
// default extension, title and start folder the application sets, and whose recent files are
// the application's own list.
#include <cstdint>
#include <string>

#include <wx/docview.h>
#include <wx/filedlg.h>

namespace dw {

// The filter to preselect (1 or 2): 2 when the file name's extension is the default extension
// (letter case and a leading dot aside), else 1.
int32_t PromptFilterIndex(const std::wstring& fileName, const std::wstring& defaultExt);

}  // namespace dw

class CXRDocManager : public wxDocManager {
 public:
  CXRDocManager();

  std::wstring GetFilter() const { return m_strFilter; }
  void SetFilter(const std::wstring& v) { m_strFilter = v; }
  std::wstring GetDefExt() const { return m_strDefExt; }
  void SetDefExt(const std::wstring& v) { m_strDefExt = v; }
  std::wstring GetTitle() const { return m_strTitle; }
  void SetTitle(const std::wstring& v) { m_strTitle = v; }
  std::wstring GetInitialDir() const { return m_strInitialDir; }
  void SetInitialDir(const std::wstring& v) { m_strInitialDir = v; }

  // Asks for a file name; true with fileName set when the person chose one. titleId: the
  // dialog title when the title field is empty (this library's standard title when the id
  // names no text).
  virtual bool DoPromptFileName(std::wstring& fileName, uint32_t titleId, uint32_t flags, bool openDialog,
                                wxDocTemplate* docTemplate);

  wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path, long flags,
                                    bool save = false) override;
  // Recent files go to the application's list (and its menu).
  void AddFileToHistory(const wxString& file) override;
  wxFileHistory* OnCreateFileHistory() override;

 protected:
  // Runs the dialog; the tests replace it.
  virtual bool RunFileDialog(wxFileDialog& dialog);

 private:
  std::wstring m_strFilter;
  std::wstring m_strDefExt;
  std::wstring m_strTitle;
  std::wstring m_strInitialDir;
};
