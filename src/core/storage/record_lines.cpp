/*
 * Writes affects as lines of a player's record and reads such records back line by line. A caller
 * loops on record_reader::next, which fetches a key, and then offers that key to the read
 * functions, which consume the values behind it. A line that nobody takes must be skipped, or its
 * values would be read as keys.
 */
#include "core/storage/record_lines.hpp"

#include "core/core.hpp"

void record_writer::affects(const list<affect>& affects, int stand_in_sn)
{
    for (const affect& aff : affects)
        affect_line(aff, stand_in_sn);
}

void record_writer::affects(const list<affect>& affects, const std::function<bool(const affect&)>& kept)
{
    for (const affect& aff : affects)
        if (kept(aff))
            affect_line(aff, -1);
}

void record_writer::affect_line(const affect& aff, int stand_in_sn)
{
    const int sn = aff.sn < 0 ? stand_in_sn : aff.sn;
    if (is_named_skill(sn))
        line("Affc '%s' %3d %3d %3d %3d %3d %10d\n", skill_table[sn].name, aff.where, aff.level, aff.duration,
             aff.modifier, aff.location, signed_bits(aff.bitvector));
}

bool record_reader::next()
{
    while (!file.at_end()) {
        key_ = fread_word(file);
        // False also after a fault, so a loop over next ends there too.
        if (!key_.starts_with('*'))
            return !same_text(key_, "End") && !file.failed();
        fread_skip_line(file);
    }
    file.fault("Fread_record: the file ends before the record's End.");
    return false;
}

int remembered_rows::operator()(const std::string& name)
{
    constexpr std::size_t MOST_NAMES = 4096;
    if (const auto known = rows_.find(name); known != rows_.end())
        return known->second;
    const int row = lookup_(name);
    if (row >= 0 && rows_.size() < MOST_NAMES)
        rows_.emplace(name, row);
    return row;
}

bool record_reader::read_affect(list<affect>& affects, std::string_view unknown_skill_bug)
{
    if (!is({"Affc", "AffD"}))
        return false;

    affect& aff = alloc_affect();
    // Each affect goes to the head, so lines A, B give the list B, A.
    affects.push_front(aff);

    // Two rows are called gouge, and affects belong to the second.
    if (const int sn = skill_by_name(fread_word(file)); sn >= 0)
        aff.sn = sn == sn_gouge_taught ? sn_gouge : sn;
    else
        log_bug_text(unknown_skill_bug);

    // The older key AffD has no such field.
    if (is({"Affc"}))
        read_value(file, aff.where);
    read_values(file, aff.level, aff.duration, aff.modifier, aff.location);
    // The cast undoes signed_bits: a stored -1 comes back with every bit set.
    aff.bitvector = static_cast<flag_bits>(fread_long_number(file));
    return true;
}

void record_reader::skip_unknown(std::string_view bug)
{
    log_bug_text(bug);
    fread_skip_line(file);
}
