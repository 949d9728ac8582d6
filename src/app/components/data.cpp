/*
 * Registers the one data component that content can name.
 */
#include "app/components.h"
#include "data/rewards/reward_manager.h"
#include "platform/scene/component_types.h"

void RegisterDataComponents() { ComponentTypes::Register<RewardManager>("RewardManager"); }
