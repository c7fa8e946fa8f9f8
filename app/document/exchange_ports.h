#pragma once
// The web export and import workers as the document drives them: the dialogs, the file writing
// and the copying with new ids are theirs; they report their own failures.
#include "keeper/store/store_types.h"

class CObjectManager;

namespace dw::doc {

class IWebExchange {
 public:
  virtual ~IWebExchange() = default;
  // Web choice, save dialog and writing; false when nothing was written.
  virtual bool Export(CObjectManager& store) = 0;
  // The webs it created and the routes it appended to existing webs; false when it stopped.
  virtual bool Import(CObjectManager& store, IdList& createdWebs, IdList& appendedRoutes) = 0;
};

}  // namespace dw::doc
