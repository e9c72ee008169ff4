#pragma once

#include "core/world/records.hpp"

#include <vector>

// Prototypes and rooms by vnum, newest first within a bucket.
template <class T>
class vnum_table {
public:
    static constexpr int BUCKET_COUNT = 1024;

    void add(T& record)
    {
        bucket_of(record.vnum).push_front(record);
        top_ = std::max(top_, record.vnum);
        if (!is_between(record.vnum, 0, MAX_VNUM))
            return;
        if (by_vnum_.size() <= static_cast<std::size_t>(record.vnum))
            by_vnum_.resize(record.vnum + 1);
        by_vnum_[record.vnum] = &record;
    }

    void remove(T& record)
    {
        bucket_of(record.vnum).remove(record);
        if (find(record.vnum) == &record)
            by_vnum_[record.vnum] = find_in_bucket(record.vnum);
        while (top_ > 0 && !find(top_))
            --top_;
    }

    // Never fatal, unlike the get_ functions below.
    T* find(int vnum) const
    {
        if (!is_between(vnum, 0, MAX_VNUM) || static_cast<std::size_t>(vnum) >= by_vnum_.size())
            return nullptr;
        return by_vnum_[vnum];
    }

    // The highest vnum in the table.
    int top() const { return top_; }

    // Bucket by bucket; records may be removed meanwhile.
    void for_each(auto&& visit) const
    {
        for (const list<T>& bucket : buckets_)
            for (T& record : bucket)
                visit(record);
    }

private:
    list<T>& bucket_of(int vnum) { return buckets_[vnum % BUCKET_COUNT]; }

    T* find_in_bucket(int vnum) const
    {
        return buckets_[vnum % BUCKET_COUNT].find_if([&](const T& record) { return record.vnum == vnum; });
    }

    std::array<list<T>, BUCKET_COUNT> buckets_;
    // The newest record of each vnum, as its bucket holds it first: a bucket's chain of some ten cold records took a
    // wait for each of them at every lookup.
    std::vector<T*> by_vnum_;
    int top_ = 0;
};

inline vnum_table<mob_index> mob_index_hash;
inline vnum_table<obj_index> obj_index_hash;
inline vnum_table<room_index> room_index_hash;

// Null for a missing vnum, except during boot, which it ends.
mob_index* get_mob_index(int vnum);
obj_index* get_obj_index(int vnum);
room_index* get_room_index(int vnum);

// Newest first.
inline list<prog_code> mpcode_list;
inline list<prog_code> opcode_list;
inline list<prog_code> rpcode_list;

list<prog_code>& prog_code_list(prog_owner_kind kind);
prog_code* get_prog_code(int vnum, prog_owner_kind kind);

// Gives every binding of that program its current text.
void relink_prog_code(const prog_code& program, prog_owner_kind kind);

// The first entry whose keywords the text matches.
extra_desc* extra_descr_lookup(std::string_view text, const list<extra_desc>& entries);
