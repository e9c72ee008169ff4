#pragma once

#include "core/world/records.hpp"

inline ref<object> auction_item;
inline ref<character> auction_seller;
inline ref<character> auction_buyer;
inline int auction_bid = 0;
inline int auction_going = 0;
inline int auction_gold_held = 0;

void auction_tick();

// The item goes back to the seller and the held gold to the bidder, and both are saved: while the auction holds them,
// they are in no player file. Call it before a restart or shutdown.
void cancel_auction();

// The same, only when the auction involves this character or object, which is about to leave the world.
void cancel_auction_involving(character& ch);
void cancel_auction_involving(object& obj);

void do_auction(character& ch, std::string_view argument);
