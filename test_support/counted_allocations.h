#pragma once
// The thread's heap blocks counted while a test looks: the program's operator new and delete
// replaced by malloc and free, counting each block taken while a CountedAllocations lives and
// keeping the largest size asked for.
// Replacement functions stand once in a program: include this header in one file of a test
// program only.
#include <cstdlib>
#include <new>

namespace dw::test::allocations {
// Whether the thread counts, and what it counted.
inline thread_local bool counting = false;
inline thread_local long counted = 0;
inline thread_local std::size_t largest = 0;
inline void Count(std::size_t size) noexcept {
  if (!counting) return;
  ++counted;
  if (size > largest) largest = size;
}
}  // namespace dw::test::allocations

void* operator new(std::size_t size) {
  dw::test::allocations::Count(size);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  dw::test::allocations::Count(size);
  return std::malloc(size == 0 ? 1 : size);
}
// Every form that the test program's other code may call, so that no block taken by one
// allocator is given back to another (the sanitizer reports such a mismatch).
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace dw::test {

// Counts the thread's blocks from its making to its end (or to Stop).
class CountedAllocations {
 public:
  CountedAllocations() {
    allocations::counted = 0;
    allocations::largest = 0;
    allocations::counting = true;
  }
  ~CountedAllocations() { allocations::counting = false; }
  CountedAllocations(const CountedAllocations&) = delete;
  CountedAllocations& operator=(const CountedAllocations&) = delete;
  void Stop() { allocations::counting = false; }
  long Count() const { return allocations::counted; }
  // The largest block asked for (bytes).
  std::size_t Largest() const { return allocations::largest; }
};

}  // namespace dw::test
