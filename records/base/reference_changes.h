#pragma once
// The log of changed references. A record's references (a span's route and end nodes, a route's
// web and the route it flows into, an area set's span, ...) are members that callers set in place,
// and the object store keeps indexes by them. Every setter that changes a reference, and every
// Copy that changes one, notes the record here; an index reads the notes made since it last
// looked and re-reads those of its own records. The log is a ring of the latest notes: an index
// that finds its place overwritten rebuilds from its records instead.
//
// Noting costs one atomic increment and one store. Notes of records that no index holds (copies,
// records of another store) are passed over by the indexes; a note is never followed to its record
// unless an index holds that record live, so a note of a record freed since is harmless.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dw {

// Notes that the record's references changed.
void NoteReferenceChange(const void* record) noexcept;
// The number of notes made so far (the position after the latest).
uint64_t ReferenceChangeCount() noexcept;
// Replaces the list by the records noted from position `from` on and sets `to` to the position
// after them; false when some of those notes were overwritten (the caller rebuilds).
bool ReferenceChangesSince(uint64_t from, uint64_t& to, std::vector<const void*>& records);
// How many notes the ring keeps.
inline constexpr std::size_t kReferenceChangeRing = std::size_t{1} << 16;

}  // namespace dw
