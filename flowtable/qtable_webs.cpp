// A flow-volume table over several webs (an arrangement whose areas name more than one web):
// the page line or record of each web stands before that web's first route, so that a reader of
// the table (the laid-out workbook, a form's macros) finds each web's rows under its own names.
// The first web's page stays where it always was, after the head; a table of one web is written
// as before, byte for byte.
#include "flowtable/flowtable_module.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"

using namespace dw::flowtable;

bool CQtableOut::WritePageOfNextWeb(uint32_t& pageWebId, const CRoute& route, int32_t routeId, bool classic) {
  const uint32_t webId = route.GetWebId();
  if (webId == pageWebId) return true;
  pageWebId = webId;
  // The page of the web and its first span; the run's web is set again by the route's group.
  const uint32_t runWeb = m_webId;
  m_webId = webId;
  const bool written = classic ? OnPageOutput(routeId) : output_page(routeId);
  m_webId = runWeb;
  if (!written) {
    // The classic run names the route that stopped it; the CSV-plus run says the page failed.
    if (m_fieldCount != 0) PutNewLine();
    if (!classic) ShowError(IDS_QT_PAGE_FAILED);
    return false;
  }
  // The line ends as the first page's does.
  Write(L"\r\n");
  m_fieldCount = 0;
  return true;
}
