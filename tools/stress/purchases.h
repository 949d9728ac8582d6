#pragma once

#include <span>
#include <string>
#include <vector>

#include "process.h"

class Player;

namespace Purchases {

/// The ids of the products that contain something.
const std::vector<std::string>& OnOffer();

/// Opens the store's sheet for that product, and tells whether the store let it.
bool Begin(Player& player, const std::string& product);

/// How many payments the store of the open data folder has ever taken.
int PaymentsTaken();

/// Runs the game, closing its notices, until the store has nothing left to deliver.
void Settle(Player& player);

/// Throws unless the record holds just what these products contain. It began with nothing.
Tally CheckGranted(std::span<const std::string> paid);

}  // namespace Purchases
