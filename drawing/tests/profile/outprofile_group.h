#pragma once
// What the profile programs share: the fixture project read into a store and the id of one of
// its layout groups ("OUTPROFILE" unless named).
#include <cstdint>
#include <cstdio>
#include <string>

#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"

// The group's id, or 0 after the reason on standard error.
inline int32_t LoadOutprofileGroup(CObjectManager& store, const char* projectPath,
                                   const std::wstring& groupName = L"OUTPROFILE") {
  std::wstring message;
  if (!dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(projectPath), message, false)) {
    std::fprintf(stderr, "cannot read the project: %s\n", dw::platform::text::ToUtf8(message).c_str());
    return 0;
  }
  const CProfilearang* group = store.GetProfilearangObjectFromName(groupName);
  if (group == nullptr) {
    std::fprintf(stderr, "the project has no layout group %s\n", dw::platform::text::ToUtf8(groupName).c_str());
    return 0;
  }
  return static_cast<int32_t>(group->GetObjectId());
}
