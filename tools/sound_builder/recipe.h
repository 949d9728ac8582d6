#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// What the files in content/sound/ describe; its README explains their language.

/// One strand of a voice: a sine, or a band of noise.
struct Partial {
  double ratio = 1;  // of the note's frequency
  double level = 1;
  double decay = 0;  // seconds to fall by 60 dB; 0 holds steady
  double width = 0;  // of a noise band, as a share of its centre; 0 makes a sine
};

/// An instrument.
struct Voice {
  double attack = 0.003;  // seconds
  double release = 0.05;  // seconds to fade once a note has ended
  double vibrato = 0;     // semitones
  std::vector<Partial> partials;
};

struct Note {
  double start;          // seconds
  double length;         // seconds
  double frequency;      // hertz
  double lastFrequency;  // where it has glided to when it ends
  double level;
};

struct Track {
  Voice voice;
  double level = 1;
  double pan = 0;    // -1 left to 1 right
  double strum = 0;  // seconds between the notes of a chord
  double loose = 0;  // how unevenly the notes are struck, as a share of their level
  std::vector<Note> notes;
};

struct Recipe {
  std::string name;
  double peak = -6;         // decibels
  double reverb = 0;        // level beside the dry sound
  double reverbTime = 0.5;  // seconds to fall by 60 dB
  double loopLength = 0;    // seconds; 0 for a sound that plays once
  std::vector<Track> tracks;
};

using Voices = std::map<std::string, Voice>;

/// Both throw `std::runtime_error`, naming the file and line, at the first mistake.
Voices ReadVoices(const std::filesystem::path& file);
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file, const Voices& voices);
