/*
 * Makes pseudo-random numbers from one shared state: random_init fills it, random_next advances it
 * by one word, and the other functions build ranges, bits and dice on those draws. Until
 * random_init runs, the state is all zero and so is every draw. The same seed gives the same
 * sequence.
 */
#include "core/base/random.hpp"

#include "core/base/numbers.hpp"

#include <array>
#include <bit>

namespace {

// An additive lagged generator over 55 words of 30 bits.
constexpr int STATE_WORDS = 55;
constexpr int LAG = 31;
constexpr int WORD_MASK = (1 << 30) - 1;
constexpr int DRAW_BITS = 24;

std::array<int, STATE_WORDS> random_state{};
int random_index_a = 0;
int random_index_b = LAG;

// Rejects instead of taking a remainder, so that no value is favoured.
int64_t random_below(int64_t size)
{
    // The smallest run of one bits that covers size - 1: a size of 6 gives mask 7, and draws of 6
    // and 7 are thrown away.
    const int64_t mask = std::bit_ceil(static_cast<std::uint64_t>(size)) - 1;
    for (;;) {
        int64_t draw = random_next();
        // A mask wider than one draw needs two, joined into 48 bits.
        if (mask >> DRAW_BITS)
            draw = draw << DRAW_BITS | random_next();
        if ((draw & mask) < size)
            return draw & mask;
    }
}

} // namespace

void random_init(int64_t seed)
{
    random_index_a = 0;
    random_index_b = LAG;
    random_state[0] = static_cast<int>(seed & WORD_MASK);
    random_state[1] = 1;
    for (int i = 2; i < STATE_WORDS; ++i)
        random_state[i] = (random_state[i - 1] + random_state[i - 2]) & WORD_MASK;
}

int random_next()
{
    const int word = (random_state[random_index_a] + random_state[random_index_b]) & WORD_MASK;
    random_state[random_index_a] = word;
    if (++random_index_a == STATE_WORDS)
        random_index_a = 0;
    if (++random_index_b == STATE_WORDS)
        random_index_b = 0;
    return word >> 6;
}

int random_range(int low, int high)
{
    return high <= low ? low : static_cast<int>(low + random_below(int64_t{high} - low + 1));
}

int random_percent()
{
    return random_range(1, 100);
}

int random_direction()
{
    return random_range(0, 5);
}

int random_bits(int width)
{
    return random_next() & ((1 << width) - 1);
}

int fuzz_number(int number)
{
    // Of the four draws, 0 lowers the number, 3 raises it, and 1 and 2 keep it.
    const int draw = random_bits(2);
    return std::max(1, saturate(int64_t{number} + (draw == 0 ? -1 : draw == 3 ? 1 : 0)));
}

int roll_dice(int count, int sides)
{
    // random_range(1, 0) gives 1, so dice without sides would otherwise add one each.
    if (sides == 0 || sides == 1)
        return count * sides;

    // Staff can store any number as a weapon's dice, and two thousand million draws would stall the game.
    constexpr int MOST_DICE = 32767;
    int64_t sum = 0;
    for (int die = 0; die < std::min(count, MOST_DICE); ++die)
        sum += random_range(1, sides);
    return saturate(sum);
}
