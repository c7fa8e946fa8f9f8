#pragma once
// The road-code list file: the store's road codes (kind 74) alone, as a data file of their own
// that another project can take them from.
//
//   <pipedata>
//   <tab><profile> ... </profile>
//   <tab><roadcode id = "n"> ... </roadcode>          every road code, in the store's order
//   </pipedata>
//
// Both data versions, with the prolog and closing lines of the project files (project_writer.h).
#include <cstdint>
#include <string>

#include "keeper/files/light_readers.h"

class CObjectManager;

namespace dw {

// Writes the store's header record and road codes to the file at path through a temporary file
// beside it. False with the message of the part that failed.
bool SaveRoadcodeListFile(const CObjectManager& store, const std::wstring& path, int32_t dataVersion,
                          std::wstring& errorText);
// Appends the road codes of a list file, with their ids and every key they carry, in file order;
// on failure the list is left as it was and the message says why.
bool ReadRoadcodeListFile(const std::wstring& path, OwnedRecordList& records, std::wstring& message);

}  // namespace dw
