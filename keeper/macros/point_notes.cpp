// The notes of points along a route, from the templates of the note settings file.
#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/macros/template_expansion.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"

namespace {

namespace ini = dw::platform::ini;
using Value = std::optional<std::wstring>;

// Id 0 means "no object", and a missing container or record also gives null. Callers can therefore
// chain lookups (route, span, node) and test only the final pointer.
const CPipeObject* StoredNoteObject(const CObjectManager& store, objectdata::OBJECTTYPE kind, uint32_t id) {
  if (id == 0) return nullptr;
  const dw::CObjectContainer* container = store.GetContainer(kind);
  return container != nullptr ? container->FindRecord(static_cast<int32_t>(id)) : nullptr;
}

// Rounds first, then prints with the same number of decimals, so the printing has nothing left to
// round. A negative figure goes to the rounding as it is but prints with 0 decimals.
std::wstring Number(double v, int figures) {
  return dw::FormatFixedW(zun_round_double(v, figures, 0), std::max(figures, 0));
}

// A null record reads as an empty text, so a point without a route, span or node leaves a gap in
// its note instead of failing it.
std::wstring Text(const CPipeObject* record, const wchar_t* attrib) {
  return record != nullptr ? record->GetSubAttribute(attrib) : std::wstring();
}

// True for the keys that go to XRCMacroManager::ResolveSectionMacro. The match is exact, brackets
// included. "[M:SECDISP]" is left out on purpose of the list's use: callers answer it themselves
// before they ask here.
bool IsSectionKey(const std::wstring& key) {
  static const std::set<std::wstring> keys = {
      L"[M:SECTEXT]",      L"[M:SECFAI]",      L"[M:SECFAIMM]",     L"[M:SECFAI2]",     L"[M:SECFAI2MM]",
      L"[M:SECHI]",        L"[M:SECHIX]",      L"[M:SECHIMM]",      L"[M:SECHIMMX]",    L"[M:SECWID]",
      L"[M:SECWIDX]",      L"[M:SECWIDMM]",    L"[M:SECWIDMMX]",    L"[M:SECBWID]",     L"[M:SECBWIDX]",
      L"[M:SECBWIDMM]",    L"[M:SECBWIDMMX]",  L"[M:SECBWIDT]",     L"[M:SECBWIDTX]",   L"[M:SECBWIDMMT]",
      L"[M:SECBWIDMMTX]",  L"[M:SECTWID]",     L"[M:SECTWIDX]",     L"[M:SECTWIDMM]",   L"[M:SECTWIDMMX]",
      L"[M:SECTWIDT]",     L"[M:SECTWIDTX]",   L"[M:SECTWIDMMT]",   L"[M:SECTWIDMMTX]",
  };
  return keys.count(key) != 0;
}

// One note being built: the store, the settings file and section, the point and its
// neighbours, and the info keys already being expanded on the way here.
struct Note {
  // The store, the path and the expanding set are references, so a Note must not outlive the call
  // that builds it.
  const CObjectManager& store;
  const std::wstring& iniPath;
  std::wstring section;
  // Must be set before any value is read: Num and Common use it without a check. The route, span
  // and node below may stay null.
  const CPipeObject* point = nullptr;
  const CPipeObject* route = nullptr;
  const CPipeObject* span = nullptr;
  const CPipeObject* node = nullptr;
  // Shared by a note and the notes nested in it, which is how a nested expansion knows the info
  // keys it is inside of.
  std::set<std::wstring>& expanding;

  // A missing figure reads as 0, so the number is printed without decimals.
  int Fig(const std::wstring& key) const { return ini::GetPrivateProfileInt(section, key, 0, iniPath); }
  std::wstring Str(const std::wstring& key) const { return ini::GetPrivateProfileString(section, key, L"", iniPath); }
  // The factor is applied before rounding, so the figure counts decimals of the converted unit,
  // not of the stored one.
  std::wstring Num(const wchar_t* attrib, const std::wstring& figKey, double factor = 1.0) const {
    return Number(point->GetSubAttributeDouble(attrib, 0.0) * factor, Fig(figKey));
  }
  // The keys every kind shares; nullopt for others.
  Value Common(const std::wstring& key, const wchar_t* spanNumber) const {
    // Common answers with a value even when the route or node is null; the text is then empty and
    // the key still disappears from the note.
    if (key == L"[M:ROUTENUM]") return Text(route, L"routenum");
    if (key == L"[M:MHOLENO]") return Text(node, L"mholeno");
    if (key == L"[M:STATIONNO]") return Text(node, L"ndstationno");
    // The span number is read from the point's own attribute, so it shows even when the span
    // record can't be found.
    if (key == L"[M:SPORDER]") return dw::FormatW(L"%d", point->GetSubAttributeInt(spanNumber, 0));
    return std::nullopt;
  }
  std::wstring Section(const std::wstring& key, const std::wstring& name, const std::wstring& figKey) const {
    std::wstring out;
    // The figure and the "ShapeXText" setting come from this note's section, so each note can show
    // section sizes in its own way.
    XRCMacroManager::ResolveSectionMacro(&store, key, name, Fig(figKey), Str(L"ShapeXText"), out);
    return out;
  }
  // An info key: the template under templateKey expanded by again(); an info key met again
  // inside its own expansion gives nothing, or it would never end.
  std::wstring Info(const std::wstring& infoKey, const std::wstring& templateKey,
                    const std::function<std::wstring(const std::wstring&)>& again) const {
    // With the template "H=[M:INTHIINFO]" stored for [M:INTHIINFO] itself, the outer call inserts
    // the key, the nested call finds it already there and returns nothing, and the result is "H=".
    if (!expanding.insert(infoKey).second) return {};
    const std::wstring nested = again(Str(templateKey));
    // The key is released once its expansion is done, so a template may use the same info key
    // twice side by side and get both filled.
    expanding.erase(infoKey);
    return dw::macro::TrimmedValue(nested);
  }
};

// Number of the active note of a kind: the control section's "ActiveNoteEx" by its leading
// digits (0 when missing or not a number).
int ActiveNote(const std::wstring& control, const std::wstring& iniPath) {
  return ini::GetPrivateProfileInt(control, L"ActiveNoteEx", 0, iniPath);
}

// Route, span and node of a point that names its route and span itself.
void Neighbours(Note& note, uint32_t routeId, const wchar_t* spanAttrib) {
  // Needs note.point. A route id or span attribute of 0 leaves that pointer null, and without a
  // span there is no node either.
  note.route = StoredNoteObject(note.store, objectdata::ROUTE, routeId);
  note.span = StoredNoteObject(note.store, objectdata::SPAN, static_cast<uint32_t>(note.point->GetSubAttributeInt(spanAttrib, 0)));
  // The node of a note is the upper node of its span. The cast also covers a null span.
  if (const auto* span = dynamic_cast<const CSpan*>(note.span))
    note.node = StoredNoteObject(note.store, objectdata::NODE, span->GetUpperNodeId());
}

// Null when the route is null, is not a CRoute or has no stored web, so callers need a single
// check.
const CWeb* WebOf(const CObjectManager& store, const CPipeObject* route) {
  const auto* r = dynamic_cast<const CRoute*>(route);
  return r != nullptr ? dynamic_cast<const CWeb*>(StoredNoteObject(store, objectdata::WEB, r->GetWebId())) : nullptr;
}

// The bottom wall of the named section; nullopt when it can't be found.
std::optional<double> BottomWall(const CObjectManager& store, const std::wstring& name) {
  double bottom = 0.0;
  std::wstring kindName;
  // Of the section's measures only the bottom wall is asked for; the others are passed as null.
  if (!store.GetPipeInfo(name, nullptr, nullptr, nullptr, &bottom, nullptr, kindName)) return std::nullopt;
  return bottom;
}

// Fills the template; false when a key asks for the whole note to fail.
template <class ValueOf>
bool Fill(const std::wstring& text, std::wstring& out, ValueOf valueOf) {
  // Kept outside the callback because the callback can only return a value for one key. The flag
  // carries the failure past the end of the expansion.
  bool failed = false;
  std::wstring note = dw::macro::ExpandTemplate(text, {}, [&](const std::wstring& key) -> Value {
    // After a failure the expansion still walks through the remaining keys; they get an empty text
    // without being worked out.
    if (failed) return std::wstring();
    std::optional<Value> v = valueOf(key);
    // Two levels of optional carry three answers: an empty outer one fails the note, an empty
    // inner one keeps the key in the text, and a text replaces the key.
    if (!v) {  // the whole note fails
      failed = true;
      return std::wstring();
    }
    return *v;
  });
  if (failed) return false;
  // Written only on success, so after a failure the caller's text stays as it was, which is empty
  // because the callers clear it first.
  out = std::move(note);
  return true;
}

// The value functions answer: nullopt-of-optional to fail the note, nullopt to keep the key.
using Answer = std::optional<Value>;

// Builds the note of a crossing point. When intersId has a stored record the note describes that
// facility; otherwise it describes the crossing span, with type, section and counts taken from the
// span and its web. It calls itself for templates nested under the info keys, passing on the same
// expanding set.
bool Inters(const CObjectManager* store, const std::wstring& iniPath, const std::wstring& text, uint32_t intposId,
            uint32_t intersId, std::set<std::wstring>& expanding, std::wstring& out) {
  // Cleared before the checks, so each early return leaves an empty text.
  out.clear();
  if (store == nullptr) return false;
  const CPipeObject* point = StoredNoteObject(*store, objectdata::INTPOS, intposId);
  if (point == nullptr) return false;
  int32_t routeId = 0, facilityId = 0, spanId = 0;
  if (!store->GetIdFromIntpos(intposId, &routeId, &facilityId, &spanId)) return false;
  // The values follow the order in which Note declares its members; a member added in the middle
  // shifts them here and in Simple.
  Note note{*store, iniPath, {}, point, nullptr, nullptr, nullptr, expanding};
  note.route = StoredNoteObject(*store, objectdata::ROUTE, static_cast<uint32_t>(routeId));
  note.span = StoredNoteObject(*store, objectdata::SPAN, static_cast<uint32_t>(spanId));
  if (const auto* span = dynamic_cast<const CSpan*>(note.span))
    note.node = StoredNoteObject(*store, objectdata::NODE, span->GetUpperNodeId());
  const CPipeObject* facility = StoredNoteObject(*store, objectdata::INTERS, intersId);
  // Shape 0 means a section known by name. A crossing span keeps this 0 and so takes the same path
  // as a facility with a named section.
  int32_t type = 0, shape = 0;
  if (facility != nullptr) {
    type = facility->GetSubAttributeInt(L"ittype", 0);
    shape = facility->GetSubAttributeInt(L"shape", 0);
  } else {
    const CWeb* web = WebOf(*store, note.route);
    if (web == nullptr) return false;
    // Without a facility the type comes from the web of the point's route: disposal type 2 (storm)
    // gives 1, each other type gives 2. The type then selects the "Type..." settings, so a point
    // whose web can't be found has no note.
    type = web->GetDisposalType() == 2 ? 1 : 2;
  }
  int32_t level = point->GetSubAttributeInt(L"iphilevel", 0);
  // Levels 2 and 3 use the settings of level 1, and level 4 those of level 0; other values pass
  // unchanged. A facility of type 1 with "iphilevel" 3 thus reads "Type1Level1Fig" and
  // "Type1Level1Macro".
  if (level == 2 || level == 3) level = 1;
  else if (level == 4) level = 0;
  // The note number is a number here, so "01" and "1" name the same section.
  note.section = dw::FormatW(L"IntersNotesEx%d", ActiveNote(L"IntersControl", iniPath));
  // The facility's "inwidth" has two readings: with shape 0 it is the name of a section, with
  // other shapes it is a width and is read as a number further down.
  const std::wstring sectionName = facility != nullptr ? Text(facility, L"inwidth") : Text(note.span, L"spsecrecname");
  const std::wstring levelFig = dw::FormatW(L"Type%dLevel%dFig", type, level);
  const std::wstring shapeFig = dw::FormatW(L"Type%dShape%dFig", type, shape);
  // Re-enters Inters with the nested template. Its result is not checked: a nested note that fails
  // gives an empty text for the info key, and the outer note goes on.
  const auto again = [&](const std::wstring& nested) {
    std::wstring result;
    Inters(store, iniPath, nested, intposId, intersId, expanding, result);
    return result;
  };
  return Fill(text, out, [&](const std::wstring& key) -> Answer {
    if (key == L"[M:INTDIST]") return Value(note.Num(L"ipindist", L"IntDistFig"));
    if (key == L"[M:INTSPDIST]") return Value(note.Num(L"ipdist", L"IntDistFig"));
    if (key == L"[M:INTEPDIST]") {
      // Without the span its length is unknown, so the distance to its end is left blank instead
      // of failing the note.
      if (note.span == nullptr) return Value(std::wstring());
      // Subtracts the stored values and rounds once. Length 30.46 and distance 10.04 at figure 1
      // give 20.4; rounding each first would give 20.5.
      return Value(Number(note.span->GetSubAttributeDouble(L"splength", 0.0) - point->GetSubAttributeDouble(L"ipdist", 0.0),
                          note.Fig(L"IntDistFig")));
    }
    if (key == L"[M:INTHIINFO]")
      return Value(note.Info(key, dw::FormatW(L"Type%dLevel%dMacro", type, level), again));
    if (key == L"[M:INTHI]") return Value(note.Num(L"ipinhi", levelFig));
    if (key == L"[M:INTINV]") {
      // Stays 0 for shapes without a named section, so their level is printed as stored. With
      // shape 0, "ipinv" 10.20 and a bottom wall of 0.03 at figure 2 give "10.23".
      double wall = 0.0;
      if (shape == 0) {
        const std::optional<double> bottom = BottomWall(*store, sectionName);
        // This is the empty outer optional, so the whole note fails: a level without its wall
        // would be a wrong number in the drawing. Returning Value(std::nullopt) would only keep
        // the key.
        if (!bottom) return std::nullopt;
        wall = *bottom;
      }
      return Value(Number(point->GetSubAttributeDouble(L"ipinv", 0.0) + wall, note.Fig(levelFig)));
    }
    if (key == L"[M:INTSHAPE]")
      return Value(note.Info(key, dw::FormatW(L"Type%dShape%dMacro", type, shape), again));
    // With shape 0 the key is answered with its own text, so the placeholder stays in the note as
    // the mark behind which the section name is put later. Other shapes have no section name and
    // lose the mark.
    if (key == L"[M:SECDISP]") return Value(shape == 0 ? key : std::wstring());
    if (IsSectionKey(key)) return Value(shape == 0 ? note.Section(key, sectionName, shapeFig) : std::wstring());
    if (key == L"[M:INTSHAPEWIDM]" || key == L"[M:INTSHAPEWIDMM]") {
      // Only shapes 1 and up carry a width as a number; a named section has its sizes behind the
      // section keys.
      if (shape == 0 || facility == nullptr) return Value(std::wstring());
      // The change to millimetres comes before the rounding: a width of 0.1234 at figure 1 gives
      // "0.1" in metres and "123.4" in millimetres.
      const double factor = key == L"[M:INTSHAPEWIDMM]" ? 1000.0 : 1.0;
      return Value(Number(facility->GetSubAttributeDouble(L"inwidth", 0.0) * factor, note.Fig(shapeFig)));
    }
    if (key == L"[M:INTSHAPEHIM]" || key == L"[M:INTSHAPEHIMM]") {
      // Shapes 1 and 2 have a width but no separate height, so the height keys are blank up to
      // shape 2 and filled from 3 on.
      if (shape <= 2 || facility == nullptr) return Value(std::wstring());
      const double factor = key == L"[M:INTSHAPEHIMM]" ? 1000.0 : 1.0;
      return Value(Number(facility->GetSubAttributeDouble(L"inheight", 0.0) * factor, note.Fig(shapeFig)));
    }
    if (key == L"[M:INTROW]" || key == L"[M:INTCOL]") {
      if (facility == nullptr) return Value(std::wstring(L"1"));
      return Value(dw::FormatW(L"%d", facility->GetSubAttributeInt(key == L"[M:INTROW]" ? L"itcol" : L"itrow", 0)));
    }
    // The shared keys come last, so a key answered above takes precedence. What is still unknown
    // after this stays in the text.
    if (Value common = note.Common(key, L"ipspannum")) return Value(*common);
    return Value(std::nullopt);
  });
}

// The kinds that name their route and span, and whose keys are a table of attributes.
struct SimpleKind {
  // Tells Simple where a kind keeps its data. The attribute names must be those of the record
  // class that routeOf casts to.
  objectdata::OBJECTTYPE kind;
  // The route id comes from the record class's own getter, not from an attribute, hence a function
  // here instead of a name.
  uint32_t (*routeOf)(const CPipeObject&);
  // This attribute holds the id used to find the span record; spanNumber below names the one
  // printed for [M:SPORDER].
  const wchar_t* spanAttrib;
  const wchar_t* spanNumber;
  // With null here, section keys and [M:SECDISP] are not looked at and stay in the text as they
  // stand.
  const wchar_t* sectionAttrib;  // null: no section keys
  const wchar_t* shapeFig;
};

// The common path of the simple kinds: find the record, find its neighbours, then fill the
// template. Each key is offered to extra first, then to the section keys, then to the shared keys.
// This order lets a kind replace a shared key with its own value, as Glchange does with
// [M:STATIONNO].
template <class Extra>
bool Simple(const CObjectManager* store, const std::wstring& iniPath, const std::wstring& text, uint32_t id,
            const SimpleKind& kind, const std::wstring& section, std::set<std::wstring>& expanding, std::wstring& out,
            Extra extra) {
  out.clear();
  if (store == nullptr) return false;
  const CPipeObject* point = StoredNoteObject(*store, kind.kind, id);
  if (point == nullptr) return false;
  Note note{*store, iniPath, section, point, nullptr, nullptr, nullptr, expanding};
  // Comes after the null check, since both routeOf and Neighbours read the point.
  Neighbours(note, kind.routeOf(*point), kind.spanAttrib);
  return Fill(text, out, [&](const std::wstring& key) -> Answer {
    // An empty Answer from extra means "not answered here" and sends the key on to the steps
    // below. In Inters the same value fails the note, so the two callbacks can't be swapped.
    if (Answer a = extra(note, key)) return a;
    if (kind.sectionAttrib != nullptr) {
      if (key == L"[M:SECDISP]") return Value(key);
      if (IsSectionKey(key)) return Value(note.Section(key, Text(point, kind.sectionAttrib), kind.shapeFig));
    }
    if (Value common = note.Common(key, kind.spanNumber)) return Value(*common);
    return Value(std::nullopt);
  });
}

// The cast goes through a pointer so that a record of another class gives route id 0, which finds
// no route, instead of throwing as a reference cast would.
template <class Record>
uint32_t RouteOf(const CPipeObject& point) {
  const auto* record = dynamic_cast<const Record*>(&point);
  return record != nullptr ? static_cast<uint32_t>(record->GetRouteId()) : 0;
}

// The area total of an inflow or outflow: houses on a web of disposal type 1, else areas.
Value AreaSum(const Note& note, uint32_t id, bool inflow, const std::wstring& figKey) {
  const CWeb* web = WebOf(note.store, note.route);
  // A missing web or a failed sum blanks the key only; the rest of the note is still built.
  if (web == nullptr) return std::wstring();
  double houses = 0.0, area = 0.0;
  dw::StringArray numbers, comments;
  // The sums of inflows and outflows have separate store calls but the same outputs. The numbers
  // and comments they also collect are not needed for the note.
  const bool ok = inflow ? note.store.GetSumHouseAreaOfAreainq(id, houses, area, numbers, comments)
                         : note.store.GetSumHouseAreaOfAreaoutq(id, houses, area, numbers, comments);
  if (!ok) return std::wstring();
  // With 12 houses and an area of 3.4, a web of disposal type 1 shows "12" at figure 0, and a web
  // of another type shows "3.4" at figure 1.
  return Number(web->GetDisposalType() == 1 ? houses : area, note.Fig(figKey));
}

Answer Attr(const Note& note, const wchar_t* attrib, const wchar_t* figKey) {
  return Value(note.Num(attrib, figKey));
}

}  // namespace

bool XRCMacroManager::ResolveIntersMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                         const std::wstring& text, uint32_t intposId, uint32_t intersId,
                                         std::wstring& out) {
  // Each outside call starts with an empty set; only the nested calls inside Inters pass a filled
  // one on.
  std::set<std::wstring> expanding;
  return Inters(manager, iniPath, text, intposId, intersId, expanding, out);
}

namespace {

// The note of a ground change point, built through Simple. It is a function of its own, apart from
// the public method, so that nested templates can come back in with the expanding set of the outer
// call.
bool Glchange(const CObjectManager* store, const std::wstring& iniPath, const std::wstring& text, uint32_t id,
              std::set<std::wstring>& expanding, std::wstring& out) {
  const std::wstring section = dw::FormatW(L"GlchangeNotesEx%d", ActiveNote(L"GlchangeControl", iniPath));
  const SimpleKind kind{objectdata::GLCHANGE, RouteOf<CGlChange>, L"glspanid", L"glspannum", nullptr, nullptr};
  return Simple(store, iniPath, text, id, kind, section, expanding, out, [&](const Note& note, const std::wstring& key) -> Answer {
    // Type and level are used as stored, without the merging of levels done in Inters: "gltype" 1
    // and "glhilevel" 2 read "Gltype1Level2Fig" and "Gltype1Level2Macro".
    const int32_t g = note.point->GetSubAttributeInt(L"gltype", 0);
    const int32_t h = note.point->GetSubAttributeInt(L"glhilevel", 0);
    const std::wstring levelFig = dw::FormatW(L"Gltype%dLevel%dFig", g, h);
    if (key == L"[M:GLDIST]") return Attr(note, L"glindist", L"GlDistFig");
    if (key == L"[M:GLSPDIST]") return Attr(note, L"gldist", L"GlDistFig");
    if (key == L"[M:GLHI]") return Value(note.Num(L"glinhi", levelFig));
    if (key == L"[M:GLELEV]") return Value(note.Num(L"glelev", levelFig));
    // The point has a station number of its own. Answering here keeps the shared key from giving
    // that of the span's upper node.
    if (key == L"[M:STATIONNO]") return Value(Text(note.point, L"glstationno"));
    if (key == L"[M:GLHIINFO]") {
      // The lambda captures by reference, which holds because Info runs it before returning.
      return Value(note.Info(key, dw::FormatW(L"Gltype%dLevel%dMacro", g, h), [&](const std::wstring& nested) {
        std::wstring result;
        Glchange(store, iniPath, nested, id, expanding, result);
        return result;
      }));
    }
    return std::nullopt;
  });
}

// The note of a house connection, with the same split as Glchange. Its settings depend on the
// level alone: "lahilevel" 2 reads "LaLevel2Fig" and "LaLevel2Macro".
bool Lateral(const CObjectManager* store, const std::wstring& iniPath, const std::wstring& text, uint32_t id,
             std::set<std::wstring>& expanding, std::wstring& out) {
  const std::wstring section = dw::FormatW(L"LateralNotesEx%d", ActiveNote(L"LateralControl", iniPath));
  const SimpleKind kind{objectdata::LATERAL, RouteOf<CLateral>, L"laspanid", L"laspannum", L"lasecrecname", L"LaShapeFig"};
  return Simple(store, iniPath, text, id, kind, section, expanding, out, [&](const Note& note, const std::wstring& key) -> Answer {
    const int32_t h = note.point->GetSubAttributeInt(L"lahilevel", 0);
    const std::wstring levelFig = dw::FormatW(L"LaLevel%dFig", h);
    if (key == L"[M:LADIST]") return Attr(note, L"laindist", L"LaDistFig");
    if (key == L"[M:LASPDIST]") return Attr(note, L"ladist", L"LaDistFig");
    if (key == L"[M:LAHI]") return Value(note.Num(L"lainhi", levelFig));
    if (key == L"[M:LAINV]") {
      const std::optional<double> bottom = BottomWall(*store, Text(note.point, L"lasecrecname"));
      if (!bottom) return std::nullopt;
      // The bottom wall of the connection's own section is added to the stored elevation before
      // rounding, so the figure applies to the finished level.
      return Value(Number(note.point->GetSubAttributeDouble(L"laelev", 0.0) + *bottom, note.Fig(levelFig)));
    }
    if (key == L"[M:LAHIINFO]") {
      return Value(note.Info(key, dw::FormatW(L"LaLevel%dMacro", h), [&](const std::wstring& nested) {
        std::wstring result;
        Lateral(store, iniPath, nested, id, expanding, result);
        return result;
      }));
    }
    return std::nullopt;
  });
}

}  // namespace

bool XRCMacroManager::ResolveGlchangeMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                           const std::wstring& text, uint32_t id, std::wstring& out) {
  std::set<std::wstring> expanding;
  return Glchange(manager, iniPath, text, id, expanding, out);
}

bool XRCMacroManager::ResolveLateralMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                          const std::wstring& text, uint32_t id, std::wstring& out) {
  std::set<std::wstring> expanding;
  return Lateral(manager, iniPath, text, id, expanding, out);
}

bool XRCMacroManager::ResolveAreainqMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                          const std::wstring& text, uint32_t id, std::wstring& out) {
  std::set<std::wstring> expanding;
  const std::wstring section = dw::FormatW(L"AreainqNotesEx%d", ActiveNote(L"AreainqControl", iniPath));
  const SimpleKind kind{objectdata::AREAINQ, RouteOf<CAreaInq>, L"arspanid", L"arspannum", L"arsecrecname", L"AreainqShapeFig"};
  return Simple(manager, iniPath, text, id, kind, section, expanding, out, [&](const Note& note, const std::wstring& key) -> Answer {
    // The total comes from the store by the inflow's id, not from an attribute of the record, and
    // true selects the inflow sum.
    if (key == L"[M:AREAINQAREA]") return AreaSum(note, id, true, L"AreainqAreaFig");
    if (key == L"[M:AREAINQINV]") return Attr(note, L"arinv", L"AreainqInvFig");
    if (key == L"[M:AREAINQTIME]") return Attr(note, L"ararrivetime", L"AreainqTimeFig");
    if (key == L"[M:AREAINQLENG]") return Attr(note, L"arlength", L"AreainqLengFig");
    return std::nullopt;
  });
}

bool XRCMacroManager::ResolveFixinqMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                         const std::wstring& text, uint32_t id, std::wstring& out) {
  std::set<std::wstring> expanding;
  const std::wstring section = dw::FormatW(L"FixinqNotesEx%d", ActiveNote(L"FixinqControl", iniPath));
  const SimpleKind kind{objectdata::FIXINQ, RouteOf<CFixInq>, L"fxspanid", L"fxspannum", L"fxsecrecname", L"FixinqShapeFig"};
  return Simple(manager, iniPath, text, id, kind, section, expanding, out, [&](const Note& note, const std::wstring& key) -> Answer {
    if (key == L"[M:FIXINQQR]") return Attr(note, L"fxinq", L"FixinqQrFig");
    if (key == L"[M:FIXINQINV]") return Attr(note, L"fxinv", L"FixinqInvFig");
    return std::nullopt;
  });
}

bool XRCMacroManager::ResolveMountinqMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                           const std::wstring& text, uint32_t id, std::wstring& out) {
  std::set<std::wstring> expanding;
  const std::wstring section = dw::FormatW(L"MountinqNotesEx%d", ActiveNote(L"MountinqControl", iniPath));
  // No section attribute, so this kind leaves section keys unanswered; its own keys are plain
  // numbers, each with its own figure setting.
  const SimpleKind kind{objectdata::MOUNTINQ, RouteOf<CMountInq>, L"mtspanid", L"mtspannum", nullptr, nullptr};
  return Simple(manager, iniPath, text, id, kind, section, expanding, out, [&](const Note& note, const std::wstring& key) -> Answer {
    if (key == L"[M:MOUNTINQAREA]") return Attr(note, L"mtarea", L"MountinqAreaFig");
    if (key == L"[M:MOUNTINQLENG]") return Attr(note, L"mtlength", L"MountinqLengFig");
    if (key == L"[M:MOUNTINQSLANT]") return Attr(note, L"mtslant", L"MountinqSlantFig");
    if (key == L"[M:MOUNTINQRRATIO]") return Attr(note, L"mtrainratio", L"MountinqRratioFig");
    if (key == L"[M:MOUNTINQLRATIO]") return Attr(note, L"mtlateratio", L"MountinqLratioFig");
    return std::nullopt;
  });
}

bool XRCMacroManager::ResolveAreaoutqMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                           const std::wstring& text, uint32_t id, int noteNumber, std::wstring& out) {
  std::set<std::wstring> expanding;
  // The caller gives the note number here, and "ActiveNoteEx" is not read: 3 selects the section
  // "AreaoutqNotesEx3".
  const std::wstring section = dw::FormatW(L"AreaoutqNotesEx%d", noteNumber);
  // The figure keys have the same "Outq..." names as in ResolveOutqMacro but are read from this
  // note's own section, so the two kinds can be set apart.
  const SimpleKind kind{objectdata::AREAOUTQ, RouteOf<CAreaOutq>, L"aospanid", L"aospannum", L"aosecrec", L"OutqShapeFig"};
  return Simple(manager, iniPath, text, id, kind, section, expanding, out, [&](const Note& note, const std::wstring& key) -> Answer {
    if (key == L"[M:AREAOUTQAREA]") return AreaSum(note, id, false, L"OutqQrFig");
    if (key == L"[M:AREAOUTQINV]") return Attr(note, L"aoinv", L"OutqInvFig");
    return std::nullopt;
  });
}

bool XRCMacroManager::ResolveOutqMacro(const CObjectManager* manager, const std::wstring& iniPath,
                                       const std::wstring& text, uint32_t id, std::wstring& out) {
  std::set<std::wstring> expanding;
  const std::wstring section = dw::FormatW(L"OutqNotesEx%d", ActiveNote(L"OutqControl", iniPath));
  const SimpleKind kind{objectdata::OUTQ, RouteOf<COutq>, L"oqspanid", L"oqspannum", L"oqsecrecname", L"OutqShapeFig"};
  return Simple(manager, iniPath, text, id, kind, section, expanding, out, [&](const Note& note, const std::wstring& key) -> Answer {
    // The outflow is the record's stored quantity, printed as it is; no web or area sum takes
    // part, unlike in ResolveAreaoutqMacro.
    if (key == L"[M:OUTQQR]") return Attr(note, L"oqoutq", L"OutqQrFig");
    if (key == L"[M:OUTQINV]") return Attr(note, L"oqinv", L"OutqInvFig");
    return std::nullopt;
  });
}
