#pragma once
// The web frame's windows: the route tree pane fed by the headless route tree, its drop target
// on the toolkit's drag and drop, the web view with the selected route's form, and the printing
// of the tree through the toolkit's printout. Every decision is the headless rules'
// (app/panes); these classes mirror the model into controls and take the person's actions.
#include <wx/dnd.h>
#include <wx/panel.h>
#include <wx/print.h>
#include <wx/treectrl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/panes/route_tree_model.h"
#include "app/panes/route_tree_print.h"
#include "app/panes/web_doc_queries.h"
#include "app/panes/web_grid.h"

class wxStaticText;
class wxSplitterWindow;

class CHxObject;

namespace dw::doc {
class CHxDoc;
struct CObjectHint;
}
class CHxObject;

namespace dw {

// What a route drag carries: the identity of the open document it left (process and document)
// and the route id. A drop whose identity is not this document's is refused, so a drag from
// another program (or another open project) moves nothing.
class CRouteDataObject : public wxCustomDataObject {
 public:
  static wxDataFormat RouteFormat();
  CRouteDataObject();
  void SetRoute(const std::string& documentKey, int32_t routeId);
  // False when the data is not a route drag's.
  bool GetRoute(std::string& documentKey, int32_t& routeId) const;
};
// The identity of an open document within this machine's programs.
std::string DocumentDragKey(const doc::CHxDoc& doc);

// The route drag this program is running (a tree pane starts it): while it lasts, the drop
// targets judge the cursor's effect over their items by it, before any data has been handed
// over. Empty between drags.
struct RouteDragSource {
  std::string documentKey;
  int32_t routeId = 0;
};
void BeginRouteDrag(const std::string& documentKey, int32_t routeId);
void EndRouteDrag();
const RouteDragSource& CurrentRouteDrag();

class CTreePane;

class CTreeDropTarget : public wxDropTarget {
 public:
  // Within this many pixels of an edge the tree scrolls during a drag.
  static constexpr int kScrollMargin = 10;
  explicit CTreeDropTarget(CTreePane& pane);
  // Over an item: the item opens and is highlighted, the tree scrolls by a line when the cursor
  // is near an edge, and the effect is the one a drop there would have (copy with Ctrl, move,
  // or none where the drop would be refused).
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;
  void OnLeave() override;
  // The drop of the data on the item at the point (tree coordinates): a move onto the target
  // route (0 for the web), or with ctrl a copy with every upstream route; wxDragNone when the
  // rules refuse it or the document does.
  wxDragResult Drop(const CRouteDataObject& data, const wxPoint& at, bool ctrl);

 private:
  wxDragResult EffectAt(const CRouteDataObject& data, const wxPoint& at, bool ctrl) const;
  wxDragResult EffectAt(const std::string& documentKey, int32_t routeId, const wxPoint& at, bool ctrl) const;
  void ScrollNearEdge(const wxPoint& at);
  CTreePane& m_pane;
  CRouteDataObject* m_data;  // owned by the target
  wxTreeItemId m_highlighted;
};

// The web's route tree in a tree control: the model's items, images and waiting marks, label
// edits through the document, keys and drags (full mode only) by the frame's rules.
class CTreePane : public wxPanel {
 public:
  CTreePane(wxWindow* parent, doc::CHxDoc& doc, int32_t webId, bool fullMode);

  wxTreeCtrl* Tree() const { return m_tree; }
  CRouteTreeModel& Model() { return m_model; }
  const CWebDocQueries& Queries() const { return m_queries; }
  doc::CHxDoc& Document() const { return m_doc; }
  int32_t WebId() const { return m_webId; }
  bool FullMode() const { return m_fullMode; }

  // Reads the web again and refills the control.
  void Rebuild();
  // Applies a document message; the control follows the model (a new label, selection or
  // waiting mark in place; a change of the tree's shape refills it, after the control's own
  // event when the message arrives inside one).
  WebFrameMessageResult OnDocumentMessage(const doc::CFrameMessage& message);
  // Reassigns the inflow order ("floworder") of the routes flowing into a route (the web's id
  // or 0: into its flow end) as the tree orders them, 1, 2, ..., and below each of them too
  // when recursive; with notify the document's views hear of each route. Nothing when the id
  // has no item.
  void RenumberFloworder(int32_t id, bool recursive, bool notify);
  // The item of an id (route, or the web for the root); invalid when it has none.
  wxTreeItemId ItemOf(int32_t id) const;
  int32_t IdOf(const wxTreeItemId& item) const;
  // Called with the id to show whenever the selection changes (route id, or web id).
  void SetSelectionHandler(std::function<void(int32_t)> handler) { m_onSelect = std::move(handler); }
  // Called after a label edit renamed the web or a route.
  void SetRenameHandler(std::function<void()> handler) { m_onRename = std::move(handler); }
  // Where a key on the tree leads; the frame posts the commands.
  void SetKeyHandler(std::function<void(const WebTreeKeyAction&)> handler) { m_onKey = std::move(handler); }
  // Whether the pane sits in its web frame; a pane taken out of it (floating) passes nothing on.
  bool IsInWebFrame() const;

 private:
  void Refill();
  // Refills now, or after the control's event that is running.
  void RefillWhenFree();
  void AddItems(const wxTreeItemId& parent, const CRouteTreeModel::Item& item);
  void OnSelChanged(wxTreeEvent& event);
  void OnBeginDrag(wxTreeEvent& event);
  void OnBeginLabelEdit(wxTreeEvent& event);
  void OnEndLabelEdit(wxTreeEvent& event);
  void OnKeyDown(wxTreeEvent& event);

  doc::CHxDoc& m_doc;
  int32_t m_webId;
  bool m_fullMode;
  CWebDocQueries m_queries;
  CRouteTreeModel m_model;
  wxTreeCtrl* m_tree = nullptr;
  bool m_filling = false;
  // Inside one of the control's own events: its items must outlive the handler.
  int m_inTreeEvent = 0;
  bool m_refillPending = false;
  std::function<void(int32_t)> m_onSelect;
  std::function<void(const WebTreeKeyAction&)> m_onKey;
  std::function<void()> m_onRename;
};

// How the tree is printed (the printing method of Print Setup): every item ("Print by
// scaling") or only the items visible in the tree ("Print by view"), at a scale of 1 to 100
// percent.
struct RouteTreePrintMethod {
  bool printAll = true;
  int32_t scale = 100;
};

// The printed route tree: laid out with the printer's text extents on its printable area, one
// printed page per laid-out page.
class CRouteTreePrintout : public wxPrintout {
 public:
  CRouteTreePrintout(const CRouteTreeModel& tree, std::wstring endName, const RouteTreePrintMethod& method);
  void OnPreparePrinting() override;
  bool HasPage(int page) override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool OnPrintPage(int page) override;
  int PageCount() const { return static_cast<int>(m_layout.Pages().size()); }

 private:
  const CRouteTreeModel& m_tree;
  std::wstring m_endName;
  RouteTreePrintMethod m_method;
  CRouteTreePrintLayout m_layout;
};

// The web view: the selected route's form (number, destination, spans, length) with the route
// summary grid under it (hidden while the web's root is selected), New Route, Refresh and the
// tree's printing.
class CWebView : public wxPanel {
 public:
  CWebView(wxWindow* parent, CTreePane& pane);
  // The grid's window goes before the grid it draws.
  ~CWebView() override;
  CWebGrid* Grid() const { return m_grid.get(); }
  wxWindow* GridWindow() const { return m_gridWindow; }
  // Shows the route (or, for the web id, the web's summary).
  void ShowRoute(int32_t id);
  int32_t ShownId() const { return m_shown; }
  // A change hint of the document's views: the grid follows its route, spans and area sets,
  // and the form the shown route and its spans.
  void OnDocumentHint(const doc::CObjectHint& hint, const CHxObject* object);
  // An Edit, Fix or Refresh command for the grid (state null: run it); false when the grid
  // does not answer it or it is disabled. The grid's commands are off while it is hidden (the
  // web's root is shown); Refresh is always on and runs RefreshView.
  bool RouteGridCommand(int32_t command, HxCmdState* state);
  wxString FormText() const;
  bool CanPrint() const;
  // New Route: a route numbered with the first free number ("1", "2", ...) flowing into the
  // selected item (the web's flow end for the root), first among its inflows; its id, or 0 when
  // nothing is selected or the document refuses.
  int32_t NewRoute();
  // Refresh: the shown route read again and the route tree rebuilt from the store.
  void RefreshView();
  // The route grid fills its window: column 0 takes the width, the rows share the height
  // (the last one takes what the division leaves).
  void FitGridToWindow();
  // The printing method of Print Setup: by scaling prints every item at the scale, by view
  // only the items the tree shows (their ancestors expanded).
  void SetPrintMethod(bool byScaling, int32_t scale);
  const RouteTreePrintMethod& PrintMethod() const { return m_print; }
  // Prints the tree with the given print data (a file, say), after the print dialog when asked;
  // false when the web has no routes, the dialog is cancelled or the printer fails.
  bool PrintTree(const wxPrintData& data, bool showDialog = false);
  // Prints the tree into a PDF file of pages of the given size, through the same printout the
  // printer gets (the toolkit's printing steps over a PDF surface); false when there is nothing
  // to print or the file cannot be written. pages, when given, receives the printed pages.
  bool PrintTreeToPdf(const std::string& path, double widthMm, double heightMm, int* pages = nullptr);
  // Opens the toolkit's preview of the printed tree in a frame of its own (which owns the
  // preview); null when there is nothing to print.
  wxPrintPreview* PreviewTree(wxWindow* frameParent);

 private:
  // Print by view follows what the tree control shows: the model's items take the control's
  // expanded states before a layout.
  void TakeExpandedStatesFromTree();
  // The form's title and values for the shown id.
  void ShowForm();
  std::unique_ptr<CRouteTreePrintout> NewPrintout();

  CTreePane& m_pane;
  RouteTreePrintMethod m_print;
  int32_t m_shown = 0;
  wxStaticText* m_title = nullptr;
  wxStaticText* m_labels[4] = {};
  wxStaticText* m_values[4] = {};
  std::unique_ptr<CWebGrid> m_grid;
  wxWindow* m_gridWindow = nullptr;
};

// The web frame's client: the tree pane beside the web view, the frame's commands and keys.
class CWebFrame : public wxPanel {
 public:
  // treeSize, when given, holds the tree pane's width and height (the program's "WebView Tree
  // Size"): the pane opens that wide and the frame writes its size back when it closes.
  CWebFrame(wxWindow* parent, doc::CHxDoc& doc, int32_t webId, bool fullMode, int32_t* treeSize = nullptr);
  ~CWebFrame() override;
  CTreePane* Pane() const { return m_pane; }
  CWebView* View() const { return m_view; }
  // The document's messages for this frame's web.
  int64_t OnDocumentMessage(const doc::CFrameMessage& message);
  bool IsCommandEnabled(int32_t command) const;
  // Runs a route command of the frame; false when it is disabled.
  bool RunCommand(int32_t command);
  int32_t CopiedRouteId() const { return m_copied; }
  // The frame's title: "Web(name)", or "Route(number) of Web(name)" while a route is selected.
  // The handler hears it whenever the selection or a name changes.
  std::wstring Title() const;
  void SetTitleHandler(std::function<void(const std::wstring&)> handler);
  // The route commands the frame runs itself.
  static bool IsFrameCommand(int32_t command);
  // The commands of the tab's popup menus that run here: the frame's and the grid's (Edit, Fix,
  // Refresh); the grid's go to the web view, off while it shows the web's root.
  static bool IsPaneCommand(int32_t command);
  // The commands the tab answers for while it is active: the pane's, New Route, Print and
  // Print Preview.
  static constexpr int32_t kCmdWebRefresh = kHxCmdRefresh;
  static bool IsTabCommand(int32_t command);
  // A command's state (enabled; for the grid's Fix its check and text for the state's kind).
  void CommandState(int32_t command, HxCmdState& state) const;
  // A menu event or a state question for a command `answers` takes runs here; others go on.
  void OnCommandEvent(wxCommandEvent& event, bool (*answers)(int32_t));
  void OnCommandStateEvent(wxUpdateUIEvent& event, bool (*answers)(int32_t));

 private:
  CTreePane* m_pane = nullptr;
  CWebView* m_view = nullptr;
  int32_t* m_treeSize = nullptr;
  int32_t m_copied = 0;
  std::function<void(const std::wstring&)> m_onTitle;
  void UpdateTitle();
};

}  // namespace dw
