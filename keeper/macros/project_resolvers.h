#pragma once
// The resolvers of the project, a web and a route. Every resolver of a kind has the same shape:
// its default constructor binds its kind, a copy serves no kind (as the base's), Clone makes a
// copy that the caller owns, and the static get_uiinfo builds its catalogue for an argument
// (null: object id 0, every rounding mode 0 and figure 4), which GetUIInfo forwards to.
//
//   project: attribute texts only ("[M:PRJNAME]", "[M:CITYNAME]", "[M:COMPANY]")
//   web:     texts; "outareaname" falls back to the flow end name; the disposal type and the
//            area-set unit as words; "[M:WEBLENGTH]" and "[M:WEBAREA]" summed over its routes
//   route:   texts; route type and attribute as words; "[M:ROUTELENGTH]", "[M:ROUTEAREA]",
//            "[M:ROUTEAREAT]" from the store, rounded by the row
#include "keeper/macros/macro_resolver.h"

class XRCMacroProject : public XRCMacro {
  DW_DECLARE_MACRO_RESOLVER(XRCMacroProject)
};

class XRCMacroWeb : public XRCMacro {
  DW_DECLARE_MACRO_RESOLVER(XRCMacroWeb)
  // The catalogue for the argument, only the rows of the keys wanted (all for null).
  static int get_uiinfo(const XRCMacroArgPipeObject* argument, const dw::macro::MacroKeys* wanted,
                        XRCMacroItemArray& items);

 protected:
  bool ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                         const CPipeObject* record, XRCMacroItem& item) const override;
  bool ResolveIntAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                             const CPipeObject* record, XRCMacroItem& item) const override;
  bool ResolveCharAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                              const CPipeObject* record, XRCMacroItem& item) const override;
};

class XRCMacroRoute : public XRCMacro {
  DW_DECLARE_MACRO_RESOLVER(XRCMacroRoute)
  // The catalogue for the argument, only the rows of the keys wanted (all for null).
  static int get_uiinfo(const XRCMacroArgPipeObject* argument, const dw::macro::MacroKeys* wanted,
                        XRCMacroItemArray& items);

 protected:
  bool ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                         const CPipeObject* record, XRCMacroItem& item) const override;
  bool ResolveIntAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                             const CPipeObject* record, XRCMacroItem& item) const override;
};
