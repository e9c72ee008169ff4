/*
 * Chains every pool as it is constructed, so that one call can reclaim them all.
 */
#include "core/base/pool.hpp"

namespace {

pool_base* first_pool = nullptr;

} // namespace

pool_base::pool_base() : next_pool_(first_pool)
{
    first_pool = this;
}

void reclaim_recycled_records()
{
    for (pool_base* each = first_pool; each; each = each->next_pool_)
        each->reclaim();
}
