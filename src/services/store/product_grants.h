#pragma once

#include "platform/core/task.h"
#include "platform/sdk/store.h"

/// Gives the player what the purchase contains, bar what an earlier run has given and saved, and
/// completes when all of it is in the record. It goes on through scene loads.
Task<> GrantPurchase(Purchase purchase);
