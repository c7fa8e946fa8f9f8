/*
 * Expands the "[M:...]" keys in a text by cutting it into literal and macro parts, letting a
 * resolver write each macro's value and joining the parts again, over several passes. There are
 * two ways in. One uses resolvers paired with arguments: CreateMacroResolver or AddToMap comes
 * first, the parameter setters follow, and ResolveMacro then matches the text against a cached
 * catalogue. The other takes the object ids of the context and the built-in member resolvers, and
 * lists just the macros a text names. Both share ParseMacroString and Expand.
 */
#include "keeper/macros/macro_manager.h"

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <memory>

#include "keeper/macros/macro_resolver.h"
#include "keeper/store/object_manager.h"

DW_IMPLEMENT_DYNCREATE(XRCMacroManager, dw::CObject)

namespace {

// Searched as written, so "[m:routenum]" stays literal text, while the case of the letters after
// the opener does not matter because tokens are put in capitals before they are compared.
constexpr wchar_t kOpener[] = L"[M:";
// A resolved value may itself name macros, so the text is parsed again. The limit ends the work
// when a value leads back to itself: a macro A whose value is "[M:A]" would otherwise be replaced
// forever.
constexpr int kMaxPasses = 4;

std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return text;
}

// The keys a text names, as the parser cuts them.
dw::macro::MacroKeys KeysOf(const std::wstring& text) {
  // The cutting must stay in step with ParseMacroString: a key missed here is left out of the
  // filtered catalogue, and the parser then treats its token as plain text. "[M:b] [M:a] [M:B]"
  // gives the two keys "[M:A]" and "[M:B]", sorted and without the duplicate.
  dw::macro::MacroKeys keys;
  std::size_t p = 0;
  for (;;) {
    const std::size_t open = text.find(kOpener, p);
    if (open == std::wstring::npos) break;
    const std::size_t close = text.find(L']', open);
    if (close == std::wstring::npos) break;
    keys.push_back(Upper(text.substr(open, close - open + 1)));
    p = close + 1;
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

XRCMacroItem TextItem(const std::wstring& value) {
  XRCMacroItem item(XRCMacroItem::MACROTYPE_TEXT, XRCMacroItem::DATATYPE_CHAR);
  item.SetValue(value);
  return item;
}

// Gives a copy that the caller owns, or null for null. The cast is unchecked, so Clone() has to
// return an object of the source's own class.
template <class T>
T* CloneOf(const T* source) {
  return source != nullptr ? static_cast<T*>(source->Clone()) : nullptr;
}

}  // namespace

XRCMacroManager::XRCMacroManager() = default;

XRCMacroManager::XRCMacroManager(const XRCMacroManager& other) : dw::CObject(other) { Copy(other); }

XRCMacroManager& XRCMacroManager::operator=(const XRCMacroManager& other) {
  Copy(other);
  return *this;
}

// The resolvers and arguments are held by raw pointers and go here. The object manager and the two
// figure objects are not deleted with them: they are borrowed and must outlive their use by this
// manager.
XRCMacroManager::~XRCMacroManager() { ClearMacroResolver(); }

XRCMacroManager* XRCMacroManager::Copy(const XRCMacroManager& source) {
  // Copying onto itself has to stop here, since the next step deletes the resolvers and arguments
  // that the lines after it clone.
  if (&source == this) return this;
  ClearMacroResolver();
  // Resolvers and arguments are cloned, because each manager deletes its own; sharing them would
  // delete them twice. The store and figure pointers further down are copied as pointers, so both
  // managers work on the same objects.
  m_primary = CloneOf(source.m_primary);
  m_primaryArg = CloneOf(source.m_primaryArg);
  m_drawformdat = CloneOf(source.m_drawformdat);
  m_drawformdatArg = CloneOf(source.m_drawformdatArg);
  m_profilelayout = CloneOf(source.m_profilelayout);
  m_profilelayoutArg = CloneOf(source.m_profilelayoutArg);
  for (const auto& [kind, entry] : source.m_others) m_others[kind] = {CloneOf(entry.first), CloneOf(entry.second)};
  m_objMan = source.m_objMan;
  m_drawfig = source.m_drawfig;
  m_calcfig = source.m_calcfig;
  m_iniPath = source.m_iniPath;
  m_outputUnresolved = source.m_outputUnresolved;
  m_macroWeb.Copy(&source.m_macroWeb);
  m_macroRoute.Copy(&source.m_macroRoute);
  m_macroSpan.Copy(&source.m_macroSpan);
  m_macroSection.Copy(&source.m_macroSection);
  m_macroNode.Copy(&source.m_macroNode);
  m_macroIntpos.Copy(&source.m_macroIntpos);
  m_webId = source.m_webId;
  m_routeId = source.m_routeId;
  m_spanId = source.m_spanId;
  m_nodeId = source.m_nodeId;
  m_intposId = source.m_intposId;
  m_spanSection = source.m_spanSection;
  return this;
}

// ---- the resolver set ----

XRCMacro* XRCMacroManager::CreateMacro(objectdata::OBJECTTYPE kind) {
  // The caller owns the new resolver. A kind outside this list, such as PIPE, gives null, and
  // callers have to check for it or accept an empty slot.
  switch (kind) {
    case objectdata::PROJECT: return new XRCMacroProject;
    case objectdata::NODE: return new XRCMacroNode;
    case objectdata::SPAN: return new XRCMacroSpan;
    case objectdata::ROUTE: return new XRCMacroRoute;
    case objectdata::WEB: return new XRCMacroWeb;
    case objectdata::SECTION: return new XRCMacroSection;
    case objectdata::INTPOS: return new XRCMacroIntpos;
    case objectdata::PROFILELAYOUT: return new XRCMacroProfilelayout;
    case objectdata::DRAWFORMDAT: return new XRCMacroDrawformdat;
    default: return nullptr;
  }
}

bool XRCMacroManager::CreateMacroResolver(objectdata::OBJECTTYPE primary,
                                          const std::vector<objectdata::OBJECTTYPE>& others) {
  // The arguments go together with the old resolvers, so parameters have to be set after this
  // call; those set before it are lost.
  ClearMacroResolver();
  // May be null for a kind without a resolver. The other methods test m_primary before they use
  // it, and the remaining resolvers still work.
  m_primary = CreateMacro(primary);
  // The drawing format and the page layouts serve every text of a sheet, whatever it names.
  m_drawformdat = new XRCMacroDrawformdat;
  m_profilelayout = new XRCMacroProfilelayout;
  for (objectdata::OBJECTTYPE kind : others) AddToMap(kind);
  return true;
}

bool XRCMacroManager::CreateMacroResolver(objectdata::OBJECTTYPE primary) { return CreateMacroResolver(primary, {}); }

bool XRCMacroManager::CreateMacroResolver(const std::vector<objectdata::OBJECTTYPE>& kinds) {
  if (kinds.empty()) return false;
  // The first kind becomes the primary one: {SPAN, WEB, NODE} makes SPAN primary and puts WEB and
  // NODE into the map.
  return CreateMacroResolver(kinds.front(), std::vector<objectdata::OBJECTTYPE>(kinds.begin() + 1, kinds.end()));
}

bool XRCMacroManager::AddToMap(objectdata::OBJECTTYPE kind) {
  // One resolver per kind: a repeated kind keeps the resolver and the argument it already has.
  // False therefore also means "already there", which is why the CreateMacro... methods below
  // ignore the result.
  if (m_others.count(kind) != 0) return false;
  XRCMacro* resolver = CreateMacro(kind);
  if (resolver == nullptr) return false;
  m_others[kind] = {resolver, nullptr};
  Forget();
  return true;
}

void XRCMacroManager::ClearMacroResolver() {
  // The loops run over the addresses of the members so that each can be set to null after its
  // delete. A later call, the destructor's included, then finds nothing to delete again.
  for (XRCMacro** r : {&m_primary, &m_drawformdat, &m_profilelayout}) {
    delete *r;
    *r = nullptr;
  }
  for (XRCMacroArgPipeObject** a : {&m_primaryArg, &m_drawformdatArg, &m_profilelayoutArg}) {
    delete *a;
    *a = nullptr;
  }
  for (auto& [kind, entry] : m_others) {
    delete entry.first;
    delete entry.second;
  }
  m_others.clear();
  Forget();
}

template <class Argument>
Argument* XRCMacroManager::NewArgument(objectdata::OBJECTTYPE kind, uint32_t id) const {
  // An argument is made only when the id and all three shared objects are set, so the store and
  // the figures have to be given to the manager before any parameter. The caller owns the result.
  if (id == 0 || m_objMan == nullptr || m_drawfig == nullptr || m_calcfig == nullptr) return nullptr;
  auto* argument = new Argument;
  argument->SetObjMan(m_objMan);
  argument->SetDrawfig(m_drawfig);
  argument->SetCalcfig(m_calcfig);
  argument->SetPipeObjectType(kind);
  argument->SetPipeObjectId(id);
  return argument;
}

// Takes ownership in every case: the argument is stored in place of the old one or deleted.
// Callers must not touch it after this call, so they finish filling it first. The primary resolver
// is tried before the map, so a kind present in both places gets its argument at the primary one.
bool XRCMacroManager::SetMacroArgPair(XRCMacroArgPipeObject* argument) {
  Forget();
  const objectdata::OBJECTTYPE kind = argument->GetPipeObjectType();
  if (m_primary != nullptr && m_primary->GetObjectType() == kind) {
    delete m_primaryArg;
    m_primaryArg = argument;
    return true;
  }
  const auto it = m_others.find(kind);
  if (it == m_others.end()) {
    delete argument;  // no resolver takes it
    return false;
  }
  delete it->second.second;
  it->second.second = argument;
  return true;
}

bool XRCMacroManager::SetProjectParameter(uint32_t projectId) {
  auto* argument = NewArgument<XRCMacroArgPipeObject>(objectdata::PROJECT, projectId);
  if (argument == nullptr) return false;
  SetMacroArgPair(argument);
  return true;
}

bool XRCMacroManager::SetWebParameter(uint32_t webId) {
  auto* argument = NewArgument<XRCMacroArgPipeObject>(objectdata::WEB, webId);
  if (argument == nullptr) return false;
  SetMacroArgPair(argument);
  return true;
}

bool XRCMacroManager::SetRouteParameter(uint32_t routeId) {
  auto* argument = NewArgument<XRCMacroArgPipeObject>(objectdata::ROUTE, routeId);
  if (argument == nullptr) return false;
  SetMacroArgPair(argument);
  return true;
}

bool XRCMacroManager::SetIntposParameter(uint32_t intposId) {
  auto* argument = NewArgument<XRCMacroArgPipeObject>(objectdata::INTPOS, intposId);
  if (argument == nullptr) return false;
  SetMacroArgPair(argument);
  return true;
}

bool XRCMacroManager::SetSpanParameter(uint32_t spanId, int direction) {
  // Checked before the allocation, so a direction other than 0 or 1 leaves the current span
  // argument in place.
  if (direction != 0 && direction != 1) return false;
  auto* argument = NewArgument<XRCMacroArgSpan>(objectdata::SPAN, spanId);
  if (argument == nullptr) return false;
  argument->SetDir(direction);
  // Comes last because the store, the span id and the direction have to be in the argument before
  // its neighbouring spans are set.
  argument->SetUpperAndLowerSpanId();
  SetMacroArgPair(argument);
  return true;
}

bool XRCMacroManager::SetNodeParameter(uint32_t nodeId, uint32_t spanId, bool flowEnd) {
  auto* argument = NewArgument<XRCMacroArgNode>(objectdata::NODE, nodeId);
  if (argument == nullptr) return false;
  argument->SetLowerSpanId(spanId);
  argument->SetFlowendFlag(flowEnd);
  SetMacroArgPair(argument);
  return true;
}

bool XRCMacroManager::SetSectionParameter(uint32_t spanId) {
  // NewArgument makes the same test, but the store is needed here already. Having passed it, a
  // null from NewArgument further down can only mean a section id of 0.
  if (spanId == 0 || m_objMan == nullptr || m_drawfig == nullptr || m_calcfig == nullptr) return false;
  const CSpan* span = m_objMan->GetSpanObjectOriginal(static_cast<int32_t>(spanId));
  // The section resolver has to be in the map beforehand; CreateMacroSection sees to that with
  // AddToMap.
  if (span == nullptr || m_others.count(objectdata::SECTION) == 0) return false;
  const std::wstring name = span->GetSubAttribute(L"spsecrecname");
  std::wstring kindName;
  // The section name stored in the span leads to two things: the record's id as the return value
  // and the name of its kind in kindName. The kind then decides which container holds the record
  // and which attribute holds its section key. For "egg" these are the EGG container and
  // "egsectionkey".
  const uint32_t recordId = m_objMan->GetSectRecId(name, kindName, nullptr);
  if (recordId == 0) return false;
  struct Kind {
    const wchar_t* name;
    const wchar_t* keyAttrib;
    objectdata::OBJECTTYPE type;
  };
  static const Kind kinds[] = {
      {L"pipe", L"pesectionkey", objectdata::PIPE},  {L"cbox", L"cbsectionkey", objectdata::CBOX},
      {L"obox", L"obsectionkey", objectdata::OBOX},  {L"ubox", L"ubsectionkey", objectdata::UBOX},
      {L"egg", L"egsectionkey", objectdata::EGG},
  };
  const Kind* kind = nullptr;
  for (const Kind& k : kinds)
    if (kindName == k.name) kind = &k;
  if (kind == nullptr) return false;
  const dw::CObjectContainer* container = m_objMan->GetContainer(kind->type);
  const CPipeObject* stored = container != nullptr ? container->FindRecord(static_cast<int32_t>(recordId)) : nullptr;
  const auto* section = dynamic_cast<const CPipeSection*>(stored);
  if (section == nullptr) return false;
  // The copy is created through the runtime class, so it has the stored record's own class and not
  // just the base. LoadSpec then works on the copy, and the record in the store stays unchanged.
  auto* copy = dynamic_cast<CPipeSection*>(section->GetRuntimeClass()->CreateObject());
  if (copy == nullptr) return false;
  copy->Copy(section);
  copy->LoadSpec(false);
  // Read from the copy after LoadSpec, with the key attribute that belongs to the kind found
  // above.
  const int32_t sectionId = m_objMan->GetSectionId(copy->GetSubAttribute(kind->keyAttrib));
  auto* argument = NewArgument<XRCMacroArgSection>(objectdata::SECTION, static_cast<uint32_t>(sectionId));
  if (argument == nullptr) {  // a section key that names no section record still makes the argument
    argument = new XRCMacroArgSection;
    argument->SetObjMan(m_objMan);
    argument->SetDrawfig(m_drawfig);
    argument->SetCalcfig(m_calcfig);
    argument->SetPipeObjectType(objectdata::SECTION);
  }
  argument->SetSpanId(spanId);
  argument->SetSecname(name);
  argument->SetPipeSection(copy);
  argument->SetPipeSectionType(kind->type);
  SetMacroArgPair(argument);
  return true;
}

bool XRCMacroManager::SetDrawformdatParameter(uint32_t drawformdatId) {
  auto* argument = NewArgument<XRCMacroArgPipeObject>(objectdata::DRAWFORMDAT, drawformdatId);
  if (argument == nullptr) return false;
  // The drawing format and the layouts have slots of their own and do not pass through
  // SetMacroArgPair. The old argument is deleted only once the new one exists, so a failed call
  // leaves the former setting in force.
  delete m_drawformdatArg;
  m_drawformdatArg = argument;
  Forget();
  return true;
}

bool XRCMacroManager::SetProfilelayoutParameter(const LayoutList& layouts) {
  // The first layout gives the argument its object id, so it must exist. The whole list is handed
  // over as well, and its later entries are not checked here.
  if (layouts.empty() || layouts.front() == nullptr) return false;
  auto* argument = NewArgument<XRCMacroArgProfilelayout>(objectdata::PROFILELAYOUT,
                                                         static_cast<uint32_t>(layouts.front()->GetObjectId()));
  if (argument == nullptr) return false;
  argument->SetDrawlayoutList(layouts);
  delete m_profilelayoutArg;
  m_profilelayoutArg = argument;
  Forget();
  return true;
}

bool XRCMacroManager::SetCommonParameter(uint32_t drawformdatId, const LayoutList& layouts) {
  // The order shows on failure: when the drawing format is refused, the layouts are not touched;
  // when only the layouts are refused, the new drawing format stays set.
  return SetDrawformdatParameter(drawformdatId) && SetProfilelayoutParameter(layouts);
}

bool XRCMacroManager::CreateMacroProject(uint32_t id) {
  // Adds the resolver before the argument, as SetMacroArgPair deletes an argument that no resolver
  // takes. The methods below for the kinds held in the map follow the same order.
  AddToMap(objectdata::PROJECT);
  return SetProjectParameter(id);
}
bool XRCMacroManager::CreateMacroWeb(uint32_t id) {
  AddToMap(objectdata::WEB);
  return SetWebParameter(id);
}
bool XRCMacroManager::CreateMacroRoute(uint32_t id) {
  AddToMap(objectdata::ROUTE);
  return SetRouteParameter(id);
}
bool XRCMacroManager::CreateMacroSpan(uint32_t id, int direction) {
  AddToMap(objectdata::SPAN);
  return SetSpanParameter(id, direction);
}
bool XRCMacroManager::CreateMacroNode(uint32_t id, uint32_t spanId, bool flowEnd) {
  AddToMap(objectdata::NODE);
  return SetNodeParameter(id, spanId, flowEnd);
}
bool XRCMacroManager::CreateMacroIntpos(uint32_t id) {
  AddToMap(objectdata::INTPOS);
  return SetIntposParameter(id);
}
bool XRCMacroManager::CreateMacroSection(uint32_t spanId) {
  AddToMap(objectdata::SECTION);
  return SetSectionParameter(spanId);
}
bool XRCMacroManager::CreateMacroDrawformdat(uint32_t id) {
  AddToMap(objectdata::DRAWFORMDAT);
  return SetDrawformdatParameter(id);
}
bool XRCMacroManager::CreateMacroProfilelayout(const LayoutList& layouts) {
  AddToMap(objectdata::PROFILELAYOUT);
  return SetProfilelayoutParameter(layouts);
}
bool XRCMacroManager::CreateMacroCommon(uint32_t id, const LayoutList& layouts) {
  return CreateMacroDrawformdat(id) && CreateMacroProfilelayout(layouts);
}

// ---- parsing and passes ----

int XRCMacroManager::ParseMacroString(const std::wstring& text, const XRCMacroItemArray& catalogue,
                                      XRCMacroItemArray& parts) const {
  std::size_t p = 0;
  for (;;) {
    const std::size_t open = text.find(kOpener, p);
    if (open == std::wstring::npos) break;
    // The first "]" after the opener ends the token, so openers do not nest: "[M:A[M:B]" is one
    // token, not a macro inside another.
    const std::size_t close = text.find(L']', open);
    if (close == std::wstring::npos) break;  // the rest, opener included, is literal
    // The text between the last token and this one. "a[M:x]b" gives the parts "a", the macro
    // "[M:X]" and "b"; two adjacent tokens have no empty part between them.
    if (open > p) parts.push_back(TextItem(text.substr(p, open - p)));
    const std::wstring token = Upper(text.substr(open, close - open + 1));
    // The first item with the key wins, so the order of the catalogue decides when two kinds offer
    // the same key. The match is copied into the parts, and resolving it leaves the catalogue as
    // it was.
    const auto match = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const XRCMacroItem& item) { return item.GetMacro() == token; });
    // An unknown macro becomes literal text in capitals. It therefore stays in the output whatever
    // m_outputUnresolved says, since that flag is read only for items found in the catalogue.
    parts.push_back(match != catalogue.end() ? *match : TextItem(token));
    p = close + 1;
  }
  if (p < text.size()) parts.push_back(TextItem(text.substr(p)));
  return static_cast<int>(parts.size());
}

template <class CatalogueFor, class ResolveItem>
bool XRCMacroManager::Expand(const std::wstring& text, CatalogueFor catalogueFor, std::wstring& result,
                             ResolveItem resolveItem) const {
  std::wstring current = text;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    XRCMacroItemArray parts;
    // Fails for an empty text only. A text that becomes empty during a pass leaves the loop at the
    // opener test below and counts as a success.
    if (ParseMacroString(current, catalogueFor(current), parts) < 1) return false;
    std::wstring assembled;
    for (XRCMacroItem& part : parts) {
      if (part.GetMacroType() == XRCMacroItem::MACROTYPE_TEXT) {
        assembled += part.GetValue();
      } else if (resolveItem(part)) {
        assembled += part.GetValue();
      } else if (m_outputUnresolved) {
        // Puts the key back for the reader to see. Without the flag the macro vanishes from the
        // text. A key put back still contains the opener, so later passes try it again until the
        // limit is reached.
        assembled += part.GetMacro();
      }
    }
    current = std::move(assembled);
    if (current.find(kOpener) == std::wstring::npos) break;
  }
  // Written at the very end, and after the last pass it may still hold macros; true does not
  // promise that each one was resolved.
  result = std::move(current);
  return true;
}

const XRCMacroItemArray& XRCMacroManager::Catalogue() const {
  // Built on first use and then kept, because many texts may be resolved with the same setup. The
  // list depends on the resolvers and on their arguments, so the methods that change either call
  // Forget().
  if (!m_catalogue) {
    XRCMacroItemArray items;
    GetUIInfo(items);
    m_catalogue = std::move(items);
  }
  return *m_catalogue;
}

std::optional<bool> XRCMacroManager::Offer(const XRCMacro* resolver, const XRCMacroArgPipeObject* own,
                                           const XRCMacroArgPipeObject* given, XRCMacroItem& item) const {
  if (resolver == nullptr || !resolver->IsTargetObjectType(item.GetObjectType())) return std::nullopt;
  // A resolver's own argument goes before the one given by the caller, which serves only resolvers
  // that have none.
  const XRCMacroArgPipeObject* argument = own != nullptr ? own : given;
  if (argument == nullptr) return true;  // the item keeps its current value
  return resolver->ResolveMacro(argument, this, argument->GetPipeObject(m_objMan), item);
}

bool XRCMacroManager::ResolveMacro(const XRCMacroArgPipeObject* argument, const std::wstring& text,
                                   std::wstring& result) const {
  // Cleared before text is read, so text and result must be different strings: passing the same
  // one would empty the input.
  result.clear();
  if (text.empty() || m_objMan == nullptr) return false;
  const auto catalogue = [this](const std::wstring&) -> const XRCMacroItemArray& { return Catalogue(); };
  return Expand(text, catalogue, result, [&](XRCMacroItem& item) {
    const std::pair<const XRCMacro*, const XRCMacroArgPipeObject*> chain[] = {
        {m_primary, m_primaryArg}, {m_drawformdat, m_drawformdatArg}, {m_profilelayout, m_profilelayoutArg}};
    // A refusal does not end the search. The item goes on to the next resolver when one is not in
    // charge of its kind and also when one is in charge but answers false; the map entry of the
    // item's kind is asked last.
    for (const auto& [resolver, own] : chain) {
      const std::optional<bool> done = Offer(resolver, own, argument, item);
      if (done && *done) return true;
    }
    const auto it = m_others.find(item.GetObjectType());
    if (it == m_others.end()) return false;
    return GetMacroValue(m_objMan, it->second, argument, item);
  });
}

bool XRCMacroManager::ResolveMacro(const std::wstring& text, std::wstring& result) const {
  return ResolveMacro(nullptr, text, result);
}

bool XRCMacroManager::GetMacroValue(const CObjectManager* /*manager*/, const ResolverPair& entry,
                                    const XRCMacroArgPipeObject* argument, XRCMacroItem& item) const {
  const std::optional<bool> done = Offer(entry.first, entry.second, argument, item);
  // A resolver that is not in charge of the item counts as unresolved, so Expand handles it like a
  // failed macro.
  return done.value_or(false);
}

// ---- the context path ----

bool XRCMacroManager::GetMacroValue(const XRCMacroArgPipeObject* argument, const std::wstring& text,
                                    std::wstring& result) {
  // With a null argument the result is left untouched. From the next line on it is cleared, so an
  // empty text or a missing store leaves it empty, and text and result must be different strings
  // here too.
  if (argument == nullptr) return false;
  result.clear();
  const CObjectManager* store = argument->GetObjMan();
  if (text.empty() || store == nullptr) return false;
  const CDrawfig* drawfig = argument->GetDrawfig();
  const std::wstring iniPath = argument->GetInifilePath();
  // With no context there is nothing to resolve against: the text comes back unchanged, its macros
  // included, and the call succeeds.
  if (!HasContext()) {
    result = text;
    return true;
  }
  // Each pass is matched against the macros its text names only: the same items, in the same
  // order, as in the whole list of the context, without copying the whole list for every text.
  XRCMacroItemArray catalogue;
  // The list lives outside the lambda, so the returned reference stays valid while Expand parses
  // with it. It is refilled for each pass, since resolved values may name macros that the first
  // text did not. Values are not resolved here; that happens below for the items used.
  const auto catalogueFor = [&](const std::wstring& current) -> const XRCMacroItemArray& {
    const dw::macro::MacroKeys keys = KeysOf(current);
    catalogue.clear();
    ContextCatalogue(argument, &keys, catalogue, false);
    return catalogue;
  };
  return Expand(text, catalogueFor, result, [&](XRCMacroItem& item) {
    const uint32_t id = item.GetObjectId();
    XRCMacro* member = nullptr;
    switch (item.GetObjectType()) {
      case objectdata::NODE: member = &m_macroNode; break;
      case objectdata::SPAN: member = &m_macroSpan; break;
      case objectdata::ROUTE: member = &m_macroRoute; break;
      case objectdata::WEB: member = &m_macroWeb; break;
      case objectdata::INTPOS:
        // The point reads its note settings where the argument says.
        m_macroIntpos.SetParameter(store, id, &iniPath, item);
        return m_macroIntpos.ResolveMacro(argument, this, item.GetPipeObject(store), item);
      case objectdata::SECTION: {
        // The section macros of a span: the span's section argument, the span as record.
        m_macroSection.SetParameter(store, id, drawfig, item);
        XRCMacroArgSection section(argument);
        section.SetSpanId(id);
        return m_macroSection.ResolveMacro(&section, this, store->GetSpanObjectOriginal(static_cast<int32_t>(id)),
                                           item);
      }
      default: return false;
    }
    // The member resolvers are shared by all items, so each is pointed at this item's object right
    // before it resolves. This changes the manager, which is why this way in is not const while
    // the list overload of ResolveMacro is.
    member->SetParameter(store, id, drawfig, item);
    return member->ResolveMacro(argument, this, item.GetPipeObject(store), item);
  });
}

bool XRCMacroManager::LoadValue(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items, bool resolve) const {
  return ContextCatalogue(argument, nullptr, items, resolve);
}

bool XRCMacroManager::ContextCatalogue(const XRCMacroArgPipeObject* argument, const dw::macro::MacroKeys* wanted,
                                       XRCMacroItemArray& items, bool resolve) const {
  if (argument == nullptr) return false;
  // The caller's argument is const and may describe another object, so a clone is given the type
  // and id of each kind in turn. The kinds are listed as web, route, span, section, node and
  // intersection point; as the parser takes the first match, this order also settles which kind
  // answers a key shared by two.
  std::unique_ptr<XRCMacroArgPipeObject> clone(static_cast<XRCMacroArgPipeObject*>(argument->Clone()));
  const auto take = [&](const XRCMacroArgPipeObject& kindArgument, auto getCatalogue) {
    XRCMacroItemArray list;
    getCatalogue(&kindArgument, list);
    // The kinds without a filtered catalogue (section, intersection point) are cut here.
    if (wanted != nullptr)
      std::erase_if(list, [&](const XRCMacroItem& item) { return !dw::macro::HasKey(*wanted, item.GetMacro()); });
    // Done after the cut, so no value is worked out for an item that is dropped, and while
    // kindArgument still describes this kind.
    if (resolve) ResolveMacro(&kindArgument, list);
    items.insert(items.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  };
  bool any = false;
  if (m_webId != 0) {
    any = true;
    clone->SetPipeObjectType(objectdata::WEB);
    clone->SetPipeObjectId(m_webId);
    take(*clone, [wanted](const XRCMacroArgPipeObject* a, XRCMacroItemArray& l) {
      XRCMacroWeb::get_uiinfo(a, wanted, l);
    });
  }
  if (m_routeId != 0) {
    any = true;
    clone->SetPipeObjectType(objectdata::ROUTE);
    clone->SetPipeObjectId(m_routeId);
    take(*clone, [wanted](const XRCMacroArgPipeObject* a, XRCMacroItemArray& l) {
      XRCMacroRoute::get_uiinfo(a, wanted, l);
    });
  }
  if (m_spanId != 0) {
    any = true;
    XRCMacroArgSpan span(clone.get());
    span.SetPipeObjectId(m_spanId);
    take(span, [wanted](const XRCMacroArgPipeObject* a, XRCMacroItemArray& l) {
      XRCMacroSpan::get_uiinfo(a, wanted, l);
    });
    // Section macros belong to the span, so they are listed only when a span is set, and they
    // follow its own macros.
    if (m_spanSection) {
      XRCMacroArgSection section(clone.get());
      section.SetSpanId(m_spanId);
      take(section, [](const XRCMacroArgPipeObject* a, XRCMacroItemArray& l) { XRCMacroSection::get_uiinfo(a, l); });
    }
  }
  if (m_nodeId != 0) {
    any = true;
    const CObjectManager* store = clone->GetObjMan();
    if (store == nullptr) return false;
    XRCMacroArgNode node(clone.get());
    node.SetPipeObjectId(m_nodeId);
    node.SetLowerSpanId(m_spanId);
    // Whether the node is the web's flow end changes only the values (a node's ground levels);
    // the list itself does not depend on it. Finding the flow end reads every span of the web,
    // and the context path lists the macros once for every text it fills, so the question is
    // asked only when the values are wanted.
    if (resolve) {
      int32_t flowEnd = 0;
      // True only when a web is set, its flow end can be found and it is this node: with web 3
      // whose flow end is node 12, node 12 gets true and node 11 false.
      node.SetFlowendFlag(m_webId != 0 && store->GetFlowEndNodeId(static_cast<int32_t>(m_webId), flowEnd) &&
                          static_cast<uint32_t>(flowEnd) == m_nodeId);
    }
    take(node, [wanted](const XRCMacroArgPipeObject* a, XRCMacroItemArray& l) {
      XRCMacroNode::get_uiinfo(a, wanted, l);
    });
  }
  if (m_intposId != 0) {
    any = true;
    clone->SetPipeObjectType(objectdata::INTPOS);
    clone->SetPipeObjectId(m_intposId);
    take(*clone, [](const XRCMacroArgPipeObject* a, XRCMacroItemArray& l) { XRCMacroIntpos::get_uiinfo(a, l); });
  }
  return any;
}

void XRCMacroManager::ResolveMacro(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) const {
  const CObjectManager* store = argument->GetObjMan();
  if (store == nullptr) return;
  // The results of the resolvers are ignored: one item that fails does not stop the others. Items
  // of a kind outside the switch, such as literal text with NOTYPE, are passed over. The argument
  // must not be null.
  for (XRCMacroItem& item : items) {
    const XRCMacro* member = nullptr;
    switch (item.GetObjectType()) {
      case objectdata::NODE: member = &m_macroNode; break;
      case objectdata::SPAN: member = &m_macroSpan; break;
      case objectdata::ROUTE: member = &m_macroRoute; break;
      case objectdata::WEB: member = &m_macroWeb; break;
      case objectdata::INTPOS: member = &m_macroIntpos; break;
      case objectdata::SECTION: {
        XRCMacroArgSection section(argument);
        section.SetSpanId(item.GetObjectId());
        m_macroSection.ResolveMacro(&section, this, store->GetSpanObjectOriginal(static_cast<int32_t>(item.GetObjectId())),
                                    item);
        continue;
      }
      default: continue;
    }
    member->ResolveMacro(argument, this, item.GetPipeObject(store), item);
  }
}

// ---- catalogues ----

void XRCMacroManager::GetUIInfo(XRCMacroItemArray& items) const {
  const auto append = [&](const XRCMacro* resolver, const XRCMacroArgPipeObject* argument) {
    if (resolver == nullptr) return;
    XRCMacroItemArray list;
    resolver->GetUIInfo(argument, list);
    items.insert(items.end(), list.begin(), list.end());
  };
  // The same order as in ResolveMacro: the primary kind, the drawing format, the layouts, then the
  // map. A resolver without an argument is asked with null and still lists its macros.
  append(m_primary, m_primaryArg);
  append(m_drawformdat, m_drawformdatArg);
  append(m_profilelayout, m_profilelayoutArg);
  for (const auto& [kind, entry] : m_others) append(entry.first, entry.second);
}

int XRCMacroManager::GetMacroArray(objectdata::OBJECTTYPE kind, XRCMacroItemArray& items) {
  // A temporary resolver is enough for a plain list, so the manager's own set is not touched. New
  // items are added behind those already present, and the returned count includes both.
  std::unique_ptr<XRCMacro> resolver(CreateMacro(kind));
  if (resolver) {
    XRCMacroItemArray list;
    resolver->GetUIInfo(list);
    items.insert(items.end(), list.begin(), list.end());
  }
  return static_cast<int>(items.size());
}

void XRCMacroManager::GetUIInfo(uint32_t kinds, const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) {
  // The order of this table fixes the order of the list, whatever the values of the bits: node and
  // web together give the web's macros first. The same argument goes to each kind, and items
  // already in the list stay in front.
  const std::pair<uint32_t, objectdata::OBJECTTYPE> order[] = {
      {kBitWeb, objectdata::WEB},         {kBitRoute, objectdata::ROUTE}, {kBitSpan, objectdata::SPAN},
      {kBitSection, objectdata::SECTION}, {kBitNode, objectdata::NODE},   {kBitIntpos, objectdata::INTPOS},
  };
  for (const auto& [bit, kind] : order) {
    if ((kinds & bit) == 0) continue;
    std::unique_ptr<XRCMacro> resolver(CreateMacro(kind));
    if (!resolver) continue;
    XRCMacroItemArray list;
    resolver->GetUIInfo(argument, list);
    items.insert(items.end(), list.begin(), list.end());
  }
}
