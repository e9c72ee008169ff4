#include "core/base/memory.hpp"

#include "core/base/log.hpp"
#include "platform/process.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace {

constexpr int BLOCK_CLASS_COUNT = 11;
constexpr std::array<std::size_t, BLOCK_CLASS_COUNT> block_size_classes{16,   32,   64,   128,   256,  1024,
                                                                        2048, 4096, 8192, 16384, 32704};
constexpr std::uintptr_t BLOCK_GUARD = 0x3222C4E;

// The guard while the block is in use, the address of the next free block while it is not.
struct block_header {
    std::uintptr_t word;
};

// Chained, so that every block can be found from the newest one; the leak checker is told of each as it is made. A
// block fills a huge page: the records lie scattered over the blocks, and a pass reads a few fields of thousands of
// them, which on small pages would cost a walk of the page tables for nearly every record, besides the read itself.
struct permanent_block {
    permanent_block* older;
    std::byte bytes[PERM_BLOCK_SIZE];
};
static_assert(sizeof(permanent_block) == platform::HUGE_PAGE_SIZE);

permanent_block* perm_block = nullptr;
std::size_t perm_block_used = 0;
std::array<block_header*, BLOCK_CLASS_COUNT> block_free_lists{};

void* zeroed_or_exit(std::size_t size)
{
    void* memory = std::calloc(1, size);
    if (!memory) {
        log_system_error("Alloc_perm");
        std::exit(1);
    }
    return memory;
}

// BLOCK_CLASS_COUNT for a request that only the heap can serve.
int class_for(std::size_t size)
{
    return std::ranges::lower_bound(block_size_classes, size + sizeof(block_header)) - block_size_classes.begin();
}

} // namespace

void* alloc_perm(std::size_t size, std::size_t alignment)
{
    size = (size + PERM_ALIGNMENT - 1) / PERM_ALIGNMENT * PERM_ALIGNMENT;
    // A fresh block's first free byte lies only on PERM_ALIGNMENT, so a stricter alignment may cost the difference.
    const std::size_t most_padding = alignment > PERM_ALIGNMENT ? alignment - PERM_ALIGNMENT : 0;
    if (size + most_padding > PERM_BLOCK_SIZE)
        exit_with_bug("Alloc_perm: %d too large.", size);

    const auto padding = [&] {
        const auto start = reinterpret_cast<std::uintptr_t>(perm_block->bytes + perm_block_used);
        return (alignment - start % alignment) % alignment;
    };
    if (!perm_block || perm_block_used + padding() + size > PERM_BLOCK_SIZE) {
        auto* fresh = static_cast<permanent_block*>(platform::zeroed_huge_page_block());
        if (!fresh) {
            log_system_error("Alloc_perm");
            std::exit(1);
        }
        fresh->older = perm_block;
        perm_block = fresh;
        perm_block_used = 0;
    }
    perm_block_used += padding();

    void* memory = perm_block->bytes + perm_block_used;
    perm_block_used += size;
    perm_bytes += size;
    ++perm_block_count;
    return memory;
}

void* alloc_block(std::size_t size)
{
    const int size_class = class_for(size);
    block_header* header;
    if (size_class == BLOCK_CLASS_COUNT) {
        header = static_cast<block_header*>(zeroed_or_exit(sizeof(block_header) + size));
    } else if (block_free_lists[size_class]) {
        header = block_free_lists[size_class];
        block_free_lists[size_class] = reinterpret_cast<block_header*>(header->word);
        unpoison_memory(header + 1, size);
    } else {
        header = static_cast<block_header*>(alloc_perm(block_size_classes[size_class]));
    }
    header->word = BLOCK_GUARD;
    return header + 1;
}

void free_mem(void* memory, std::size_t size)
{
    block_header* header = static_cast<block_header*>(memory) - 1;
    if (header->word != BLOCK_GUARD) {
        unpoison_memory(memory, size);
        const char* content = static_cast<const char*>(memory);
        log_bug("Attempt to recyle invalid memory of size %d.", size);
        log_bug("%s", std::string_view{content, std::find(content, content + size, '\0')});
        std::abort();
    }

    const int size_class = class_for(size);
    if (size_class == BLOCK_CLASS_COUNT)
        return std::free(header);

    header->word = reinterpret_cast<std::uintptr_t>(block_free_lists[size_class]);
    block_free_lists[size_class] = header;
    poison_memory(memory, block_size_classes[size_class] - sizeof(block_header));
}

void poison_memory([[maybe_unused]] const void* memory, [[maybe_unused]] std::size_t size)
{
#ifdef __SANITIZE_ADDRESS__
    __asan_poison_memory_region(memory, size);
#endif
}

void unpoison_memory([[maybe_unused]] const void* memory, [[maybe_unused]] std::size_t size)
{
#ifdef __SANITIZE_ADDRESS__
    __asan_unpoison_memory_region(memory, size);
#endif
}
