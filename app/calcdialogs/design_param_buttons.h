#pragma once
// The buttons of the design-parameter dialog (Longitudinal Design/Parameters, 32882): each
// reads the current web's rows from the project document, opens its sub-dialog on them and,
// after OK, writes the web's own settings, hands the rows back and marks the document
// modified. After Cancel the record copies the rows hold are freed and nothing is written.
#include <memory>
#include <string>
#include <vector>

class CHxAidData;
class CHxMinCoverData;
class CHxRouteCalcData;
class CSpanDivData;
class CSubSectData;

namespace dw::doc {
class CHxDoc;
}

class CDesignParamButtons;

// The design-parameter dialog and its sub-dialogs; each edits what it is given, true for OK.
class IDesignParamDialogs {
 public:
  virtual ~IDesignParamDialogs() = default;
  // The design-parameter dialog itself: its buttons call the operations of `buttons`.
  virtual void ShowParameters(CDesignParamButtons& buttons) = 0;
  // Per route, and all routes at once; `styleNames` ends each name with a line feed.
  virtual bool RouteCalc(const std::wstring& styleNames, std::vector<std::unique_ptr<CHxRouteCalcData>>& rows) = 0;
  virtual bool WebCalc(const std::wstring& styleNames, std::vector<std::unique_ptr<CHxRouteCalcData>>& rows) = 0;
  virtual bool MinCover(std::vector<std::unique_ptr<CHxMinCoverData>>& rows) = 0;
  virtual bool Aid(CHxAidData& data) = 0;
  virtual bool SpanDiv(CSpanDivData& data) = 0;
  virtual bool SubSect(CSubSectData& data) = 0;
};

class CDesignParamButtons {
 public:
  CDesignParamButtons(dw::doc::CHxDoc& document, IDesignParamDialogs& dialogs) : m_doc(document), m_dialogs(dialogs) {}
  dw::doc::CHxDoc& Document() const { return m_doc; }

  // Each is true when its sub-dialog was confirmed and its result written. "Route unit" and
  // "Batch" stop with message 2185 when the web has no calculation style at all.
  bool RouteUnit();
  bool Batch();
  bool MinCovering();
  bool Subsidy();
  bool SplitSpan();
  bool DropPipe();

 private:
  bool RouteRows(bool batch);

  dw::doc::CHxDoc& m_doc;
  IDesignParamDialogs& m_dialogs;
};
