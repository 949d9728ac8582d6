#pragma once

#include "platform/core/task.h"
#include "platform/sdk/store.h"

/// Gives the player what a product contains, and completes when all of it is in the record.
/// It goes on through scene loads.
Task<> GrantProduct(Product product);
