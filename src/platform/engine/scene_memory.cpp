#include "platform/engine/scene_memory.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FL_POISONS_FREED_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FL_POISONS_FREED_MEMORY 1
#endif
#endif
#if defined(FL_POISONS_FREED_MEMORY)
#include <sanitizer/asan_interface.h>
#endif

namespace fl::scene_memory {

namespace {

// Blocks are aligned to their size, so the block of an allocation is found from its address.
constexpr std::size_t kBlockSize = std::size_t{256} * 1024;
// Larger allocations take their own memory from the system.
constexpr std::size_t kLargest = kBlockSize / 16;
constexpr std::size_t kAlign = alignof(std::max_align_t);

struct alignas(kAlign) Block {
  std::size_t live;  // allocations not yet freed
  char* next;        // where the next allocation starts
};

// The block being filled, one for each kind (the last kind sets the count).
constexpr std::size_t kKinds = static_cast<std::size_t>(Kind::inactive_component) + 1;
Block* current[kKinds] = {};

char* block_start(Block* b) { return reinterpret_cast<char*>(b) + sizeof(Block); }
char* block_end(Block* b) { return reinterpret_cast<char*>(b) + kBlockSize; }

void poison(void* p, std::size_t size) {
#if defined(FL_POISONS_FREED_MEMORY)
  ASAN_POISON_MEMORY_REGION(p, size);
#else
  static_cast<void>(p);
  static_cast<void>(size);
#endif
}
void unpoison(void* p, std::size_t size) {
#if defined(FL_POISONS_FREED_MEMORY)
  ASAN_UNPOISON_MEMORY_REGION(p, size);
#else
  static_cast<void>(p);
  static_cast<void>(size);
#endif
}

Block* new_block() {
  void* memory = std::aligned_alloc(kBlockSize, kBlockSize);
  if (memory == nullptr) throw std::bad_alloc();
  auto* b = ::new (memory) Block{0, nullptr};
  b->next = block_start(b);
  poison(b->next, static_cast<std::size_t>(block_end(b) - b->next));
  return b;
}

std::size_t rounded(std::size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }

}  // namespace

void* allocate(std::size_t size, Kind kind) {
  if (size > kLargest) return ::operator new(size);
  const std::size_t n = rounded(size == 0 ? 1 : size);
  Block*& current = fl::scene_memory::current[static_cast<std::size_t>(kind)];
  if (current == nullptr || static_cast<std::size_t>(block_end(current) - current->next) < n) {
    // A full block stays until its last allocation is freed.
    if (current != nullptr && current->live == 0) std::free(current);
    current = new_block();
  }
  void* p = current->next;
  current->next += n;
  ++current->live;
  unpoison(p, size);
  return p;
}

void free(void* p, std::size_t size) noexcept {
  if (p == nullptr) return;
  if (size > kLargest) {
    ::operator delete(p);
    return;
  }
  auto* b = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(p) & ~(std::uintptr_t{kBlockSize} - 1));
  poison(p, rounded(size == 0 ? 1 : size));
  if (--b->live != 0) return;
  if (std::find(std::begin(current), std::end(current), b) != std::end(current)) {
    b->next = block_start(b);  // empty again: the next scene starts at its beginning
  } else {
    std::free(b);
  }
}

}  // namespace fl::scene_memory
