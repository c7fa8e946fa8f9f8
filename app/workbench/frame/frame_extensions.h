#pragma once
// Toolkit classes of the shell beyond the frame: the pipe-class combo box of the pipe-section
// view's toolbar and the two items of the property pane's project-defaults page (a button
// item that runs a list editor, a file item that starts in its initial folder).
#include <cstdint>
#include <functional>
#include <string>

#include <wx/combobox.h>
#include <wx/propgrid/props.h>

// The combo box of command 33347 (the pipe classes): typing selects the next item after the
// current one that equals the text, else that starts with it, and keeps what was typed; a
// chosen item's text becomes the button's text. No command is sent and other buttons of the
// same command are not synchronised.
class CSectionToolBarComboBoxButton : public wxComboBox {
 public:
  static constexpr int kWidth = 250;
  CSectionToolBarComboBoxButton(wxWindow* parent, wxWindowID id);
  const std::wstring& GetButtonText() const { return m_buttonText; }
  // The list's current item. The toolkit's own selection is lost as soon as the text differs
  // from every item, so the box keeps it itself.
  int GetCurrentIndex() const { return m_current; }
  using wxComboBox::SetSelection;
  void SetSelection(int n) override {
    m_current = n;
    wxComboBox::SetSelection(n);
  }
  // What the edit's text-changed notification does (the toolkit calls it on typing).
  void OnEditTextChanged();

 private:
  void OnSelectionAccepted(wxCommandEvent& event);
  std::wstring m_buttonText;
  bool m_inSearch = false;
  int m_current = wxNOT_FOUND;
};

// A read-only item whose button runs a handler (context, argument) and keeps its result; the
// page reads it: nonzero means the list behind the item changed. While not enabled the value
// is drawn grey.
class CXRPropertyGridButtonProperty : public wxStringProperty {
 public:
  using ClickHandler = std::function<int32_t(void* context, int32_t argument)>;
  explicit CXRPropertyGridButtonProperty(const wxString& name);

  void SetClickHandler(ClickHandler handler, void* context, int32_t argument);
  void SetEnabledLook(bool enabled);
  bool IsEnabledLook() const { return m_bEnabled != 0; }
  int32_t GetLastResult() const { return m_lastResult; }
  // The button's click: without a handler, false (the framework's handling).
  bool RunClick();

 protected:
  bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

 private:
  uint8_t m_bEnabled = 0;
  ClickHandler m_handler;
  void* m_context = nullptr;
  int32_t m_argument = 0;
  int32_t m_lastResult = 0;
};

// A file item whose dialog starts in its initial folder while its value is empty.
class CXRPropertyGridFileProperty : public wxFileProperty {
 public:
  CXRPropertyGridFileProperty(const wxString& label, const wxString& name, const wxString& value,
                              const std::wstring& initialFolder);
  const std::wstring& GetInitialFolder() const { return m_initialFolder; }

 protected:
  bool DisplayEditorDialog(wxPropertyGrid* grid, wxVariant& value) override;

 private:
  std::wstring m_initialFolder;
};
