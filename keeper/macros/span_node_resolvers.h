#pragma once
// The resolvers of a span and a node, in the shape of project_resolvers.h.
//
// Span: its attributes (numbers rounded by the row's family from the drawing settings of a
// span argument), the span number counted from the other end ("[M:SPNO2]", direction 1), the
// slope length, signed inverts ("%+.*f"), and the neighbourhood: the upstream span with the
// lowest lower invert (plain and MIN keys), the highest (MAX) or the drawn one (DRW: the span id
// the item carries as its integer parameter) for the route number, section code, lower invert,
// outlet depth and step keys, and the span below for "[M:LOWSECDISP]" and "[M:LOWUPPERINV]".
//
// Node: its attributes; the ground levels "ndnewgl" and "ndoldgl" are those of the span the
// node is drawn with (the node's own at the flow end); "[M:MHNAME]" and "[M:MHMAKER]" from the
// manhole catalogue record of its "manholecode".
#include "keeper/macros/macro_resolver.h"

class XRCMacroSpan : public XRCMacro {
  DW_DECLARE_MACRO_RESOLVER(XRCMacroSpan)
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

class XRCMacroNode : public XRCMacro {
  DW_DECLARE_MACRO_RESOLVER(XRCMacroNode)
  // The catalogue for the argument, only the rows of the keys wanted (all for null).
  static int get_uiinfo(const XRCMacroArgPipeObject* argument, const dw::macro::MacroKeys* wanted,
                        XRCMacroItemArray& items);

 protected:
  bool ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                         const CPipeObject* record, XRCMacroItem& item) const override;
  bool ResolveIntAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                             const CPipeObject* record, XRCMacroItem& item) const override;
  bool ResolveDoubleAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                const CPipeObject* record, XRCMacroItem& item) const override;
};
