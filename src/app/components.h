#pragma once

// The game's component types, as content names them: one list for each folder.
void RegisterFoundationComponents();
void RegisterDataComponents();
void RegisterServicesComponents();
void RegisterGameplayComponents();
void RegisterObstacleComponents();
void RegisterBoosterComponents();
void RegisterUiComponents();
/// Of gameplay: ropes, screws, chalk and the tutorials.
void RegisterMechanicComponents();
