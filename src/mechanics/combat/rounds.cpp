#include "mechanics/combat/rounds.hpp"

[[gnu::weak]] void offhand_hit(character&, character&, int) {}
[[gnu::weak]] void strike_back(character&, character&) {}
