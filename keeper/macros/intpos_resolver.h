#pragma once
// The resolver of an intersection point (kind 20): where an underground facility crosses a
// span. Its rows mix the point's distances and heights, the facility's shape, size or section
// code, and the route, span and node around it. It carries the parameters of the active note
// set of the note settings file: the separator put between two dimensions, the templates that
// "[M:INTHIINFO]" and "[M:INTSHAPE]" expand, and the decimals of distances, levels and shapes.
#include <string>

#include "keeper/macros/macro_resolver.h"

class XRCMacroIntpos : public XRCMacro {
  DW_DECLARE_DYNCREATE(XRCMacroIntpos)

 public:
  XRCMacroIntpos();
  // Copies take the six parameters over; the kind is as for every copied resolver.
  XRCMacroIntpos(const XRCMacroIntpos& other);
  XRCMacroIntpos& operator=(const XRCMacroIntpos& other);
  ~XRCMacroIntpos() override;

  XRCMacro* Clone() const override;
  // The parameters of an intersection-point source; null (nothing changed) for another class.
  XRCMacro* Copy(const XRCMacro* source) override;
  XRCMacroIntpos& Copy(const XRCMacroIntpos& source);
  int GetUIInfo(XRCMacroItemArray& items) const override;
  int GetUIInfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) const override;
  // 47 rows; empty with an argument whose point is not stored or whose note settings have no
  // active note set.
  static int get_uiinfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items);
  static int get_uiinfo(XRCMacroItemArray& items) { return get_uiinfo(nullptr, items); }
  // Loads the parameters for the point from the settings file (parameter: the path as a
  // const std::wstring*) and puts the figure of the item's key on the item; false for a key
  // this resolver computes no figure for, or when loading fails.
  bool SetParameter(const CObjectManager* manager, uint32_t objectId, const void* parameter,
                    XRCMacroItem& item) override;

  const std::wstring& GetSeparator() const { return m_separator; }
  void SetSeparator(const std::wstring& text) { m_separator = text; }
  const std::wstring& GetINTHIINFODefaultMacro() const { return m_hiInfoMacro; }
  void SetINTHIINFODefaultMacro(const std::wstring& text) { m_hiInfoMacro = text; }
  const std::wstring& GetINTSHAPEDefaultMacro() const { return m_shapeMacro; }
  void SetINTSHAPEDefaultMacro(const std::wstring& text) { m_shapeMacro = text; }
  int GetRoundFigDist() const { return m_figDist; }
  void SetRoundFigDist(int figure) { m_figDist = figure; }
  int GetRoundFigLevel() const { return m_figLevel; }
  void SetRoundFigLevel(int figure) { m_figLevel = figure; }
  int GetRoundFigShape() const { return m_figShape; }
  void SetRoundFigShape(int figure) { m_figShape = figure; }

 protected:
  // Every out-parameter keeps its value unless the settings give one; false without an active
  // note set or a stored point.
  static bool LoadParameterFromInifile(const CObjectManager* manager, uint32_t intposId, const std::wstring& iniPath,
                                       std::wstring& separator, std::wstring& hiInfoMacro, std::wstring& shapeMacro,
                                       int& figDist, int& figLevel, int& figShape);
  bool ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                         const CPipeObject* record, XRCMacroItem& item) const override;

 private:
  std::wstring m_separator;
  std::wstring m_hiInfoMacro;
  std::wstring m_shapeMacro;
  int m_figDist = 2;
  int m_figLevel = 2;
  int m_figShape = 2;
};
