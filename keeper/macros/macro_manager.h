#pragma once
// XRCMacroManager: the entry of macro resolution. A caller gives it the store, the settings and
// the objects at hand, and it fills the placeholders of texts through the per-kind resolvers.
//
// A placeholder is "[M:" + key + "]"; the opener is case-sensitive, the key is not (it is
// compared upper-cased). Two ways to resolve:
//  - the resolver path (the drawing): CreateMacroResolver names the kinds, the parameter setters
//    attach the objects, ResolveMacro fills a text;
//  - the context path (the dialogs): the context ids name the objects, GetMacroValue fills a
//    text, LoadValue lists every macro of the context.
// Both expand values that hold placeholders again, at most four passes in all. A known macro
// that gets no value is written back as its placeholder while IsOutputUnresolvedMacro (the
// default) and dropped otherwise; a key no catalogue holds always stays, upper-cased.
//
// The manager owns its resolvers and arguments; the store, the settings and the layouts are the
// caller's. One manager serves one thread.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/app/runtime_class.h"
#include "keeper/macros/macro_args.h"
#include "keeper/macros/macro_item.h"
#include "keeper/macros/macro_resolver.h"
#include "keeper/macros/intpos_resolver.h"
#include "keeper/macros/project_resolvers.h"
#include "keeper/macros/section_layout_resolvers.h"
#include "keeper/macros/span_node_resolvers.h"
#include "records/kinds/record_classes.h"

class CObjectManager;
class XRCMacro;

class XRCMacroManager : public dw::CObject {
  DW_DECLARE_DYNCREATE(XRCMacroManager)

 public:
  using LayoutList = XRCMacroArgProfilelayout::LayoutList;
  using ResolverPair = std::pair<XRCMacro*, XRCMacroArgPipeObject*>;

  XRCMacroManager();
  XRCMacroManager(const XRCMacroManager& other);
  XRCMacroManager& operator=(const XRCMacroManager& other);
  ~XRCMacroManager() override;
  // Takes over the source's resolvers and arguments (cloned), settings and context; this.
  XRCMacroManager* Copy(const XRCMacroManager& source);

  const CObjectManager* GetManager() const { return m_objMan; }
  void SetManager(const CObjectManager* manager) { m_objMan = manager; }
  const CDrawfig* GetDrawfig() const { return m_drawfig; }
  void SetDrawfig(const CDrawfig* drawfig) { m_drawfig = drawfig; }
  const CCalcfig* GetCalcfig() const { return m_calcfig; }
  void SetCalcfig(const CCalcfig* calcfig) { m_calcfig = calcfig; }
  std::wstring GetInifilePath() const { return m_iniPath; }
  void SetInifilePath(const std::wstring& path) { m_iniPath = path; }
  // Whether a macro that gets no value is written back as its placeholder (the default) or
  // dropped.
  bool IsOutputUnresolvedMacro() const { return m_outputUnresolved; }
  void SetUnresolvedMacroOutputFlg(bool output) { m_outputUnresolved = output; }

  // The context of the context path; 0 = not set. The span id also says whether the section
  // macros of that span belong to the context.
  uint32_t GetWebId() const { return m_webId; }
  void SetWebId(uint32_t id) { m_webId = id; }
  uint32_t GetRouteId() const { return m_routeId; }
  void SetRouteId(uint32_t id) { m_routeId = id; }
  uint32_t GetNodeId() const { return m_nodeId; }
  void SetNodeId(uint32_t id) { m_nodeId = id; }
  uint32_t GetIntposId() const { return m_intposId; }
  void SetIntposId(uint32_t id) { m_intposId = id; }
  uint32_t GetSpanId(bool* withSection = nullptr) const {
    if (withSection != nullptr) *withSection = m_spanSection;
    return m_spanId;
  }
  void SetSpanId(uint32_t id, bool withSection = false) {
    m_spanId = id;
    m_spanSection = withSection;
  }

  // The member resolvers of the context path (copies out; in, their parameters only).
  XRCMacroWeb GetMacroWeb() const { return m_macroWeb; }
  void SetMacroWeb(const XRCMacroWeb& resolver) { m_macroWeb.Copy(&resolver); }
  XRCMacroRoute GetMacroRoute() const { return m_macroRoute; }
  void SetMacroRoute(const XRCMacroRoute& resolver) { m_macroRoute.Copy(&resolver); }
  XRCMacroSpan GetMacroSpan() const { return m_macroSpan; }
  void SetMacroSpan(const XRCMacroSpan& resolver) { m_macroSpan.Copy(&resolver); }
  XRCMacroSection GetMacroSection() const { return m_macroSection; }
  void SetMacroSection(const XRCMacroSection& resolver) { m_macroSection.Copy(&resolver); }
  XRCMacroIntpos GetMacroIntpos() const { return m_macroIntpos; }
  void SetMacroIntpos(const XRCMacroIntpos& resolver) { m_macroIntpos.Copy(&resolver); }
  XRCMacroNode GetMacroNode() const { return m_macroNode; }
  void SetMacroNode(const XRCMacroNode& resolver) { m_macroNode.Copy(&resolver); }

  // ---- the resolver set ----
  // The primary kind's resolver, the drawing-format and page-layout resolvers (always), and
  // one resolver per further kind (the first of a repeated kind; unsupported kinds skipped).
  bool CreateMacroResolver(objectdata::OBJECTTYPE primary, const std::vector<objectdata::OBJECTTYPE>& others);
  bool CreateMacroResolver(objectdata::OBJECTTYPE primary);
  // The first kind is the primary one; false for an empty list.
  bool CreateMacroResolver(const std::vector<objectdata::OBJECTTYPE>& kinds);
  void ClearMacroResolver();

  // Each builds the argument of its kind and hands it to the resolver of that kind; false for
  // id 0 or without store, drawing or calculation settings. An argument that no resolver
  // takes is dropped and still answers true.
  bool SetProjectParameter(uint32_t projectId);
  bool SetWebParameter(uint32_t webId);
  bool SetRouteParameter(uint32_t routeId);
  bool SetSpanParameter(uint32_t spanId, int direction);  // direction 0 or 1
  bool SetNodeParameter(uint32_t nodeId, uint32_t spanId, bool flowEnd);
  bool SetIntposParameter(uint32_t intposId);
  // The section of the span: needs a section resolver among the further kinds.
  bool SetSectionParameter(uint32_t spanId);
  bool SetDrawformdatParameter(uint32_t drawformdatId);
  bool SetProfilelayoutParameter(const LayoutList& layouts);  // false for an empty list
  bool SetCommonParameter(uint32_t drawformdatId, const LayoutList& layouts);

  // Each adds a resolver of its kind (a kind present keeps its resolver), then calls the setter.
  bool CreateMacroProject(uint32_t projectId);
  bool CreateMacroWeb(uint32_t webId);
  bool CreateMacroRoute(uint32_t routeId);
  bool CreateMacroSpan(uint32_t spanId, int direction);
  bool CreateMacroNode(uint32_t nodeId, uint32_t spanId, bool flowEnd);
  bool CreateMacroIntpos(uint32_t intposId);
  bool CreateMacroSection(uint32_t spanId);
  bool CreateMacroDrawformdat(uint32_t drawformdatId);
  bool CreateMacroProfilelayout(const LayoutList& layouts);
  bool CreateMacroCommon(uint32_t drawformdatId, const LayoutList& layouts);

  // ---- resolution ----
  // The resolver path. False with an empty result for an empty text or without a store.
  bool ResolveMacro(const XRCMacroArgPipeObject* argument, const std::wstring& text, std::wstring& result) const;
  bool ResolveMacro(const std::wstring& text, std::wstring& result) const;
  // The context path. False for a null argument, an empty text or an argument without store;
  // true with the text unchanged when no context id is set.
  bool GetMacroValue(const XRCMacroArgPipeObject* argument, const std::wstring& text, std::wstring& result);
  // Appends the macros of the context, resolved when asked; false when no context id is set,
  // or a node id is and the argument has no store.
  bool LoadValue(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items, bool resolve) const;

  // ---- catalogues ----
  // Appends the catalogue of every resolver of the set, for its argument.
  void GetUIInfo(XRCMacroItemArray& items) const;
  // Appends the catalogue of one kind, taken without argument; the number of items now held.
  static int GetMacroArray(objectdata::OBJECTTYPE kind, XRCMacroItemArray& items);

  // Cuts the text into literal and macro items against the catalogue and appends them; the
  // number of items in the list afterwards.
  int ParseMacroString(const std::wstring& text, const XRCMacroItemArray& catalogue, XRCMacroItemArray& parts) const;

  // ---- cross-section and catalogue texts (section_text_macros.cpp) ----
  // The value of one cross-section key ("[M:SECHI]", "[M:SECBWIDMMX]" ...) for the section
  // named: metres, or millimetres where the key holds MM, at the figure count; keys ending in X
  // put the separator after the value. False only when the name or its kind can't be found;
  // a key without a value gives an empty text.
  static bool ResolveSectionMacro(const CObjectManager* manager, const std::wstring& key, const std::wstring& name,
                                  int figures, const std::wstring& separator, std::wstring& out);
  // The same, but false also when the key gives nothing; a width left out because both widths
  // are equal is true with an empty text.
  static bool ResolveSectionMacro2(const CObjectManager* manager, const std::wstring& key, const std::wstring& name,
                                   int figures, const std::wstring& separator, std::wstring& out);
  // The size template of a catalogue record: every bracketed token ("[" alone opens) is a key
  // such as "[M:DIA]" or "[M:HEICM]"; one without a value comes back upper-cased.
  static bool ch_pipemacro(const CObjectManager* manager, const std::wstring& text, uint32_t recordId,
                           const std::wstring& kindName, std::wstring& out);
  // A span-information template ("[M:SECNAME]", "[M:SECTEXT]", "[M:SECSIZE]", "[M:SCOMMENT]").
  static bool get_spaninfomacro(const CObjectManager* manager, const std::wstring& text, uint32_t spanId,
                                std::wstring& out);
  // A manhole-information template, "[" alone opening a key.
  static bool get_mholeinfomacro(const CObjectManager* manager, const std::wstring& text, uint32_t nodeId,
                                 std::wstring& out);

  // ---- point notes (point_notes.cpp) ----
  // The note of one point from a template of the note settings file at iniPath: each key of
  // the template is replaced by its value (trimmed; an empty value drops the key, a key the
  // kind does not know stays upper-cased). False, with an empty note, when the point is not
  // stored, and in the few cases each kind names.
  static bool ResolveIntersMacro(const CObjectManager* manager, const std::wstring& iniPath, const std::wstring& text,
                                 uint32_t intposId, uint32_t intersId, std::wstring& out);
  static bool ResolveGlchangeMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                   const std::wstring& text, uint32_t id, std::wstring& out);
  static bool ResolveLateralMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                  const std::wstring& text, uint32_t id, std::wstring& out);
  static bool ResolveAreainqMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                  const std::wstring& text, uint32_t id, std::wstring& out);
  static bool ResolveFixinqMacro(const CObjectManager* manager, const std::wstring& iniPath, const std::wstring& text,
                                 uint32_t id, std::wstring& out);
  static bool ResolveMountinqMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                   const std::wstring& text, uint32_t id, std::wstring& out);
  // The note number is given, not read from the control section.
  static bool ResolveAreaoutqMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                   const std::wstring& text, uint32_t id, int noteNumber, std::wstring& out);
  static bool ResolveOutqMacro(const CObjectManager* manager, const std::wstring& iniPath, const std::wstring& text,
                               uint32_t id, std::wstring& out);

  // The kind bits of the static catalogue listing below.
  static constexpr uint32_t kBitWeb = 0x1, kBitRoute = 0x2, kBitSpan = 0x4, kBitNode = 0x8, kBitIntpos = 0x2000,
                            kBitSection = 0x100000;

 protected:
  static XRCMacro* CreateMacro(objectdata::OBJECTTYPE kind);
  bool SetMacroArgPair(XRCMacroArgPipeObject* argument);
  void ResolveMacro(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) const;
  bool GetMacroValue(const CObjectManager* manager, const ResolverPair& entry, const XRCMacroArgPipeObject* argument,
                     XRCMacroItem& item) const;
  // Appends the catalogues of the kinds the bits select, web, route, span, section, node,
  // intersection point in that order.
  static void GetUIInfo(uint32_t kinds, const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items);

 private:
  // The common fields of a new argument; null when a setter must refuse.
  template <class Argument>
  Argument* NewArgument(objectdata::OBJECTTYPE kind, uint32_t id) const;
  bool AddToMap(objectdata::OBJECTTYPE kind);
  // One resolver step of the resolver path: nullopt when it does not serve the item.
  std::optional<bool> Offer(const XRCMacro* resolver, const XRCMacroArgPipeObject* own,
                            const XRCMacroArgPipeObject* given, XRCMacroItem& item) const;
  // The passes: catalogueFor gives the items a pass's text is matched against, resolveItem
  // fills one macro item.
  template <class CatalogueFor, class ResolveItem>
  bool Expand(const std::wstring& text, CatalogueFor catalogueFor, std::wstring& result,
              ResolveItem resolveItem) const;
  // Whether any context id is set.
  bool HasContext() const {
    return m_webId != 0 || m_routeId != 0 || m_spanId != 0 || m_nodeId != 0 || m_intposId != 0;
  }
  // LoadValue, listing only the macros among `wanted` (every macro for null).
  bool ContextCatalogue(const XRCMacroArgPipeObject* argument, const dw::macro::MacroKeys* wanted,
                        XRCMacroItemArray& items, bool resolve) const;
  const XRCMacroItemArray& Catalogue() const;
  void Forget() { m_catalogue.reset(); }

  XRCMacro* m_primary = nullptr;
  XRCMacroArgPipeObject* m_primaryArg = nullptr;
  XRCMacro* m_drawformdat = nullptr;
  XRCMacroArgPipeObject* m_drawformdatArg = nullptr;
  XRCMacro* m_profilelayout = nullptr;
  XRCMacroArgPipeObject* m_profilelayoutArg = nullptr;
  std::map<objectdata::OBJECTTYPE, ResolverPair> m_others;
  const CObjectManager* m_objMan = nullptr;
  const CDrawfig* m_drawfig = nullptr;
  const CCalcfig* m_calcfig = nullptr;
  std::wstring m_iniPath;
  bool m_outputUnresolved = true;
  XRCMacroWeb m_macroWeb;
  XRCMacroRoute m_macroRoute;
  XRCMacroSpan m_macroSpan;
  XRCMacroSection m_macroSection;
  XRCMacroNode m_macroNode;
  XRCMacroIntpos m_macroIntpos;
  uint32_t m_webId = 0;
  uint32_t m_routeId = 0;
  uint32_t m_spanId = 0;
  uint32_t m_nodeId = 0;
  uint32_t m_intposId = 0;
  bool m_spanSection = false;
  // The resolver path's catalogue: made once per resolver set and arguments, since a drawing
  // resolves many texts with one set.
  mutable std::optional<XRCMacroItemArray> m_catalogue;
};
