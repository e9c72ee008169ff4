#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

// An enumeration of single bits. Declaring one over this type is what makes `A | B` a typed set.
using flag_bits = std::uint32_t;

// Only an enumeration that states its underlying type can be made from a braced number.
template <class E>
concept flag_enum = std::is_enum_v<E> && std::same_as<std::underlying_type_t<E>, flag_bits> && requires
{
    E{0u};
};

template <class T, class... Choices>
concept one_of = (std::same_as<T, Choices> || ...);

// A 32-bit word that takes only the bits of its own enumerations.
template <flag_enum... Enums>
class flags {
public:
    constexpr flags() = default;

    template <one_of<Enums...> E>
    constexpr flags(E bit) : bits_(bit)
    {
    }

    template <one_of<Enums...> E>
    constexpr flags(flags<E> narrower) : bits_(narrower.bits())
    {
    }

    static constexpr flags from_bits(flag_bits bits)
    {
        flags result;
        result.bits_ = bits;
        return result;
    }

    constexpr flag_bits bits() const { return bits_; }
    constexpr bool empty() const { return bits_ == 0; }

    // True when any of the given bits is set.
    constexpr bool has(flags wanted) const { return (bits_ & wanted.bits_) != 0; }
    constexpr bool has_all(flags wanted) const { return (bits_ & wanted.bits_) == wanted.bits_; }

    constexpr void set(flags which) { bits_ |= which.bits_; }
    constexpr void clear(flags which) { bits_ &= ~which.bits_; }
    constexpr void toggle(flags which) { bits_ ^= which.bits_; }
    constexpr void assign(flags which, bool on) { on ? set(which) : clear(which); }

    constexpr flags operator|(flags other) const { return from_bits(bits_ | other.bits_); }
    constexpr flags operator&(flags other) const { return from_bits(bits_ & other.bits_); }
    constexpr bool operator==(const flags&) const = default;

private:
    flag_bits bits_ = 0;
};

template <flag_enum E>
constexpr flags<E> operator|(E left, E right)
{
    return flags<E>{left} | right;
}

// For the words that are stored as plain numbers: an object's values and an affect's bitvector.

template <flag_enum E>
constexpr bool has_bit(std::integral auto word, E bit)
{
    return (static_cast<flag_bits>(word) & bit) != 0;
}

template <std::integral Word, flag_enum E>
constexpr void set_bit(Word& word, E bit)
{
    word = static_cast<Word>(static_cast<flag_bits>(word) | bit);
}

template <std::integral Word, flag_enum E>
constexpr void clear_bit(Word& word, E bit)
{
    word = static_cast<Word>(static_cast<flag_bits>(word) & ~static_cast<flag_bits>(bit));
}
