#pragma once

#include <random>

#include "recipe.h"
#include "samples.h"

/// One note of a voice, from its start to the end of its release.
Samples RenderNote(const Voice& voice, const Note& note, std::minstd_rand& random);

/// Uniform from -1 to 1, and the same with every standard library.
double Uniform(std::minstd_rand& random);
