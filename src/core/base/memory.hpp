#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t PERM_BLOCK_SIZE = 2 * 1024 * 1024 - sizeof(void*);
constexpr std::size_t PERM_ALIGNMENT = 8;

// Figures of the staff memory report.
inline int perm_block_count = 0;
inline std::int64_t perm_bytes = 0;

// Zero-filled memory that is never given back, at an address that is a multiple of the alignment (a power of two).
void* alloc_perm(std::size_t size, std::size_t alignment = PERM_ALIGNMENT);

// Uncleared memory from the smallest size class that holds it. free_mem needs the same size again.
void* alloc_block(std::size_t size);
void free_mem(void* memory, std::size_t size);

// Under the address sanitizer, any use of poisoned memory is reported. Otherwise these do nothing.
void poison_memory(const void* memory, std::size_t size);
void unpoison_memory(const void* memory, std::size_t size);
