#pragma once

#include "core/base/memory.hpp"

#include <cstdint>
#include <memory>
#include <vector>

// The first base of every record that comes from a pool. Like list links, these two belong to the record and are never
// copied with its value.
struct pooled {
    bool valid = false;
    std::uint32_t generation = 0;

    constexpr pooled() = default;
    constexpr pooled(const pooled&) {}
    constexpr pooled& operator=(const pooled&) { return *this; }
};

// Makes the records that were recycled since the last call available again. Runs when a pulse ends.
void reclaim_recycled_records();

class pool_base {
protected:
    pool_base();
    ~pool_base() = default;

private:
    friend void reclaim_recycled_records();
    virtual void reclaim() = 0;

    pool_base* next_pool_;
};

// The free list of one record type. A recycled record stays readable, with `valid` false, until the pulse ends.
template <class T>
class pool final : pool_base {
public:
    T& alloc()
    {
        T* record;
        if (free_.empty()) {
            record = std::construct_at(static_cast<T*>(alloc_perm(sizeof(T), alignof(T))));
            ++made_;
        } else {
            record = free_.back();
            free_.pop_back();
            unpoison_memory(record, sizeof(T));
        }
        record->valid = true;
        return *record;
    }

    // Recycling twice is harmless.
    void recycle(T& record)
    {
        if (!record.valid)
            return;
        record.valid = false;
        ++record.generation;
        recycled_.push_back(&record);
    }

    // Records ever taken from permanent memory, and those of them that are not in use.
    int made() const { return made_; }
    int idle() const { return static_cast<int>(free_.size() + recycled_.size()); }

private:
    void reclaim() override
    {
        for (T* record : recycled_) {
            const std::uint32_t generation = record->generation;
            std::destroy_at(record);
            std::construct_at(record)->generation = generation;
            poison_memory(record, sizeof(T));
            unpoison_memory(static_cast<pooled*>(record), sizeof(pooled));
            free_.push_back(record);
        }
        recycled_.clear();
    }

    std::vector<T*> recycled_;
    std::vector<T*> free_;
    int made_ = 0;
};

// The one pool of a record type.
template <class T>
pool<T>& pool_of()
{
    static pool<T> instance;
    return instance;
}

// A pointer to a pooled record that turns null once the record is recycled, even if its memory is in use again.
template <class T>
class ref {
public:
    ref() = default;
    ref(std::nullptr_t) {}
    ref(T* target) : target_(target && target->valid ? target : nullptr), generation_(target ? target->generation : 0)
    {
    }
    ref(T& target) : ref(&target) {}

    T* get() const { return target_ && target_->generation == generation_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* target_ = nullptr;
    std::uint32_t generation_ = 0;
};
