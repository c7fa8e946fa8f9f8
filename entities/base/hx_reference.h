#pragma once
// Wrappers whose record carries ids in its start tag (a route's web and destination, an
// intersection's two objects, an inflow's route, an area set's span) exchange them with the
// record's own fields rather than with its attribute map. These two helpers are the one body of
// that exchange.
#include "entities/base/hx_object.h"

namespace dw {

// Writes the references through `write` (given the record as its own class), then the
// attribute pairs as CHxObject::Flush does. A record of another class gets nothing at all: it
// has no such fields, and treating it as one would write past the object.
template <class Record, class Write>
void FlushWithReferences(const CHxObject& wrapper, CPipeObject* record, Write write) {
  Record* typed = dynamic_cast<Record*>(record);
  if (!typed) return;
  write(*typed);
  wrapper.CHxObject::Flush(record);
}

// Calls `read` with the record as its own class; nothing when it is of another class.
template <class Record, class Read>
void ReadReferences(const CPipeObject* record, Read read) {
  if (const Record* typed = dynamic_cast<const Record*>(record)) read(*typed);
}

}  // namespace dw
