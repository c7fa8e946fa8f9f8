#pragma once
// The main program's document manager: the base's file dialog and recent files; the project
// document's own file prompt comes with the project document.
#include "widgets/app/doc_manager.h"

class CHxDocManager : public CXRDocManager {
 public:
  CHxDocManager() = default;
};
