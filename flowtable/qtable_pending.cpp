// The column groups of the span record and the record kinds that are built in their own
// change. Until then a column group writes nothing and succeeds (the span record keeps the
// columns it writes itself), and a record writer fails: a table whose settings ask for inflow,
// outflow, node or house-connection records is not written at all rather than written without
// them, and the engineer's previous table stays.
#include "flowtable/qtable_out.h"

bool CQtableOut::output_record_vqu(bool) { return true; }
bool CQtableOut::output_record_hi(bool) { return true; }
bool CQtableOut::output_record_areasyuhi(bool) { return true; }
bool CQtableOut::output_record_area(bool) { return true; }
bool CQtableOut::output_record_arearain(bool) { return true; }
bool CQtableOut::output_record_areasewage(bool) { return true; }
bool CQtableOut::output_record_Q(bool) { return true; }
bool CQtableOut::output_record_mw(bool) { return true; }
bool CQtableOut::output_record_vac(bool) { return true; }
bool CQtableOut::output_record_danmen(bool) { return true; }
bool CQtableOut::get_danmen(const CSpan*, int, std::wstring&) { return false; }
std::wstring CQtableOut::get_inqouttext(const std::wstring&, const std::wstring&) { return {}; }

bool CQtableOut::output_record_areainq(const CAreaInq*, int ownRecord) { return ownRecord != 0; }
bool CQtableOut::output_record_areaoutq(const CAreaOutq*, int ownRecord) { return ownRecord != 0; }
bool CQtableOut::output_record_mountinq(const CMountInq*, int ownRecord) { return ownRecord != 0; }
bool CQtableOut::output_record_fixinq(const CFixInq*, int) { return false; }
bool CQtableOut::output_record_icpinq(const CIcpInq*, int) { return false; }
bool CQtableOut::output_record_outq(const COutq*, int) { return false; }
bool CQtableOut::output_record_node(int) { return false; }
bool CQtableOut::output_record_late(const CLateral*) { return false; }
