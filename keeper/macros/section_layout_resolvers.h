#pragma once
// The resolvers of a pipe section, the drawing format and the page layouts, in the shape of
// project_resolvers.h.
//
// Section (kind 6, a section argument): the section's name, symbol and size text (its size
// template filled from the argument's cross-section record), the cross-section keys of notes
// ("[M:SECHI]" ...) and the outer dimensions of the record ("[M:DIA]", "[M:HEICM]" ...), each
// only for the shapes it describes.
// Its catalogue is empty for an argument that is not a section argument.
// Drawing format (kind 52): its name and title, and the two scales as "1:n" texts.
// Page layouts (kind 51, a page-layout argument): page number, drawing range, page count.
#include "keeper/macros/macro_resolver.h"

class XRCMacroSection : public XRCMacro {
  DW_DECLARE_MACRO_RESOLVER(XRCMacroSection)

 protected:
  bool ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                         const CPipeObject* record, XRCMacroItem& item) const override;
  bool ResolveCharAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                              const CPipeObject* record, XRCMacroItem& item) const override;
};

class XRCMacroDrawformdat : public XRCMacro {
  DW_DECLARE_MACRO_RESOLVER(XRCMacroDrawformdat)

 protected:
  bool ResolveDoubleAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                const CPipeObject* record, XRCMacroItem& item) const override;
};

class XRCMacroProfilelayout : public XRCMacro {
  DW_DECLARE_MACRO_RESOLVER(XRCMacroProfilelayout)

 protected:
  bool ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                         const CPipeObject* record, XRCMacroItem& item) const override;
};
