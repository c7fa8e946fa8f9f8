#pragma once
// The manhole edits' windows: the pipe-length reduction dialog (888) over the spans meeting one
// manhole, the end-point manhole dialog (889), and the port through which the project document
// opens them. Both work on copies; OK
// hands them back to the document, which writes what changed; Cancel writes nothing.
#include <map>
#include <string>
#include <vector>

#include <wx/string.h>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/document/node_edit_ports.h"

class wxCheckBox;
class wxChoice;
class wxSizer;
class wxTextCtrl;

namespace dw {
class CNodeEndGrid;
}
namespace dw::shell {
class CHxSettings;
}

// The two dialogs' common part: the spans grid below their fields, then OK and Cancel.
class CSpansGridDialog : public CDlgParentGrid {
 public:
  using CDlgParentGrid::CDlgParentGrid;
  dw::CNodeEndGrid* SpansGrid() const;

 protected:
  // Adds the spans grid (its rows copies of the spans) and the buttons to the fields' sizer and
  // lays the dialog out.
  void FinishLayout(wxSizer* top, dw::doc::CHxDoc& doc, std::vector<CHxSpan> spans,
                    const dw::shell::CHxSettings* settings, int gridHeight);
  // Tab visits the controls in this order (the order they stand in, top to bottom).
  static void OrderTheTabs(const std::vector<wxWindow*>& controls);
};

// "Reduction of Pipe Length Settings": the outflow span's reduction and its fix flag in the
// dialog's own fields, the inflow spans' reductions in the spans grid.
class CDlgTraverseMinus : public CSpansGridDialog {
 public:
  CDlgTraverseMinus(wxWindow* parent, dw::doc::CHxDoc& doc, const CHxSpan& outflow, std::vector<CHxSpan> inflows,
                    const dw::shell::CHxSettings* settings);

  // The values as OK left them.
  const CHxSpan& GetOutflow() const { return m_outflow; }
  const std::vector<CHxSpan>& GetInflows() const { return m_inflows; }
  const std::vector<dw::doc::CNodeCoordEdit>& GetCoordinates() const { return m_coordinates; }
  wxTextCtrl* ReductionText() const { return m_reduction; }
  wxCheckBox* FixCheck() const { return m_fix; }

  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  CHxSpan m_outflow;
  std::vector<CHxSpan> m_inflows;
  std::vector<dw::doc::CNodeCoordEdit> m_coordinates;
  wxTextCtrl* m_reduction = nullptr;
  wxString m_reductionLabel;
  wxCheckBox* m_fix = nullptr;
};

// "End point manhole": the web's flow-end manhole, its name as the web's end point, and the
// inflow reductions of the spans that reach it. OK refuses an empty end-point name or one a
// route of the web bears (message 2438), and stays open on a value the node refuses.
class CDlgNodeEnd : public CSpansGridDialog {
 public:
  CDlgNodeEnd(wxWindow* parent, dw::doc::CHxDoc& doc, const dw::doc::CEndPointData& data,
              const dw::shell::CHxSettings* settings);

  const dw::doc::CEndPointData& GetData() const { return m_data; }
  // The node's text fields by their control id (10000 to 10008).
  wxTextCtrl* Text(int id) const;
  wxCheckBox* CodeFix() const { return m_codeFix; }
  wxCheckBox* DepthFix() const { return m_depthFix; }
  wxChoice* ClassChoice() const { return m_class; }

  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  dw::doc::CHxDoc& m_doc;
  dw::doc::CEndPointData m_data;
  std::vector<wxTextCtrl*> m_texts;
  std::map<int, wxString> m_labels;  // the label of each field, by its id
  wxCheckBox* m_codeFix = nullptr;
  wxCheckBox* m_depthFix = nullptr;
  wxChoice* m_class = nullptr;
};

// The document's manhole-edit dialogs as windows over the program's top window.
class CNodeEditDialogs : public dw::doc::INodeEditDialogs {
 public:
  CNodeEditDialogs(wxWindow* parent, const dw::shell::CHxSettings* settings) : m_parent(parent), m_settings(settings) {}
  bool EndPointManhole(dw::doc::CHxDoc& doc, dw::doc::CEndPointData& data) override;
  bool PipeLengthReduction(dw::doc::CHxDoc& doc, dw::doc::CReductionData& data) override;

 private:
  wxWindow* m_parent;
  const dw::shell::CHxSettings* m_settings;
};
