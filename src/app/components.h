#pragma once

// The game's component types, as content names them. Each list is a file in components/.
void RegisterFoundationComponents();
void RegisterDataComponents();
void RegisterServicesComponents();
void RegisterUiComponents();

/// A level's rules, camera, balls, dispensers and tubes.
void RegisterGameplayComponents();
/// What the player drags, and what moves by itself.
void RegisterObstacleComponents();
/// Ropes, screws, chalk and the tutorials.
void RegisterMechanicComponents();
void RegisterBoosterComponents();
