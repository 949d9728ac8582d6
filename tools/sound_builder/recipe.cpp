/*
 * Parses the two text files of the sound builder: voices made of sine and noise partials, and
 * clips made of tracks and notes. Voices come first, since a track looks its voice up by name.
 * RecipeReader carries state from line to line: a clip sets the tempo, a track sets the voice and
 * starts again at beat 0, and each note moves the beat on. Mistakes in the text are thrown as
 * runtime errors.
 */
#include "recipe.h"

#include <cmath>
#include <optional>

#include "words.h"

namespace {

/// Cuts `text` at the first `mark` and returns what stood after it.
std::optional<std::string> CutAt(std::string& text, char mark) {
  const size_t at = text.find(mark);
  if (at == std::string::npos) return std::nullopt;
  std::string after = text.substr(at + 1);
  text.resize(at);
  return after;
}

/// "A4" is 440 hertz; "F#3" and "Bb5" are sharp and flat.
double Frequency(const std::string& pitch) {
  // The place in this string is the number of semitones above C, with gaps for the black keys: C
  // is 0, F is 5, A is 9.
  const size_t letter = std::string_view("C_D_EF_G_A_B").find(pitch[0]);
  if (pitch.size() < 2 || letter == std::string::npos) {
    throw std::runtime_error("expected a note or a phrase, found '" + pitch + "'");
  }
  const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
  const double octave = ParseNumber(pitch.substr(accidental ? 2 : 1));
  // Twelve semitones double the frequency, counted from A in octave 4. For "F#3" the exponent is 3
  // - 4 + (5 + 1 - 9) / 12 = -1.25, about 185 hertz.
  return 440 * std::exp2(octave - 4 + (static_cast<int>(letter) + accidental - 9) / 12.0);
}

class RecipeReader {
 public:
  explicit RecipeReader(const Voices& voices) : voices(voices) {}

  void ReadLine(Words& words) {
    const std::string first = words.Next();
    if (first == "clip") return StartClip(words);
    if (first == "track") return StartTrack(words);
    if (first == "phrase") return DefinePhrase(words);
    // Any other line is notes, so its first word is put back in front.
    Play(first + words.Rest());
  }

  std::vector<Recipe> recipes;

 private:
  void StartClip(Words& words) {
    Recipe& clip = recipes.emplace_back(Recipe{.name = words.Next()});
    double tempo = 60;
    double loopBars = 0;
    // A member, unlike the tempo, so it must be reset or the last clip's value would carry over.
    beatsPerBar = 4;
    words.Settings({{"peak", &clip.peak},
                    {"reverb", &clip.reverb},
                    {"room", &clip.reverbTime},
                    {"tempo", &tempo},
                    {"beats", &beatsPerBar},
                    {"bars", &loopBars}});
    secondsPerBeat = 60 / tempo;
    // At tempo 120 with 4 beats, 8 bars last 8 * 4 * 0.5 = 16 seconds. Without bars the length is
    // 0, which Mixdown takes as a sound that plays once.
    clip.loopLength = loopBars * beatsPerBar * secondsPerBeat;
    // The old track belongs to the clip before. Clearing it makes notes that come before a new
    // track an error.
    track = nullptr;
  }

  void StartTrack(Words& words) {
    if (recipes.empty()) throw std::runtime_error("a track must follow a clip");
    const std::string name = words.Next();
    if (!voices.contains(name)) throw std::runtime_error("unknown voice '" + name + "'");
    // Points into a vector that may move when it grows, so the pointer is set anew here and
    // cleared in StartClip, the two places that add elements.
    track = &recipes.back().tracks.emplace_back(Track{.voice = voices.at(name)});
    words.Settings({{"level", &track->level},
                    {"pan", &track->pan},
                    {"strum", &track->strum},
                    {"loose", &track->loose}});
    // Tracks of a clip each start at its beginning, and so sound together.
    beat = 0;
    noteBeats = 1;
  }

  void DefinePhrase(Words& words) {
    const std::string name = words.Next();
    // Kept as text and read only when played, so a phrase may name others defined later. Phrases
    // outlast the clip.
    phrases[name] = words.Rest();
  }

  void Play(const std::string& notes) {
    if (!track) throw std::runtime_error("notes must follow a track");
    for (Words words(notes); !words.AtEnd();) {
      const std::string word = words.Next();
      if (word == "|") {
        CheckBarLine();
      } else if (auto phrase = phrases.extract(word)) {  // taken out, so it cannot play itself
        Play(phrase.mapped());
        // Put back once played, so it can be used again. While it is out, its own name inside it
        // goes to PlayChord as a pitch, which stops endless recursion.
        phrases.insert(std::move(phrase));
      } else {
        PlayChord(word);
      }
    }
  }

  void CheckBarLine() const {
    // The remainder is taken to the nearest bar, so a sum that rounding left a hair short or over
    // passes. Beat 4.5 in bars of 4 leaves 0.5 and throws.
    if (std::abs(std::remainder(beat, beatsPerBar)) > 1e-6) {
      throw std::runtime_error("a bar does not add up");
    }
  }

  void PlayChord(std::string word) {
    // The level is cut off before the length, so it must come last, as in "C4+E4:2*0.5". It holds
    // for this chord only, while the length stays for the notes that follow.
    const double level = ParseNumber(CutAt(word, '*').value_or("1"));
    if (const auto beats = CutAt(word, ':')) noteBeats = ParseNumber(*beats);
    if (noteBeats <= 0) throw std::runtime_error("a note must have some length");

    double start = beat * secondsPerBeat;
    // Moves on before the test for a rest, so that "-" takes up its time without a note.
    beat += noteBeats;
    if (word == "-") return;
    // Each pitch of a chord starts one strum later than the last: with 0.02 seconds, three pitches
    // start at 0, 0.02 and 0.04 after the beat.
    for (std::optional<std::string> rest = word; rest; start += track->strum) {
      std::string pitch = *rest;
      rest = CutAt(pitch, '+');
      // "C4>G4" slides from the first pitch to the second; without the mark both frequencies are
      // the same.
      const auto glide = CutAt(pitch, '>');
      track->notes.push_back({start, noteBeats * secondsPerBeat, Frequency(pitch),
                              Frequency(glide.value_or(pitch)), level});
    }
  }

  // Only a reference, so the voices must outlive the reader.
  const Voices& voices;
  std::map<std::string, std::string> phrases;
  double secondsPerBeat = 1;
  double beatsPerBar = 4;
  Track* track = nullptr;
  double beat = 0;
  double noteBeats = 1;
};

Partial ReadPartial(Words& words, bool isNoise) {
  // The ratio has to come before the settings. Noise starts with a width of 1 and a sine with 0,
  // and either can be set otherwise.
  Partial partial{.ratio = words.Number(), .width = isNoise ? 1.0 : 0.0};
  words.Settings({{"level", &partial.level}, {"decay", &partial.decay}, {"width", &partial.width}});
  return partial;
}

}  // namespace

Voices ReadVoices(const std::filesystem::path& file) {
  Voices voices;
  Voice* voice = nullptr;
  ForEachLine(file, [&](Words& words) {
    const std::string first = words.Next();
    if (first == "voice") {
      // Naming a voice again goes on with the same one and adds to its partials.
      voice = &voices[words.Next()];
      words.Settings(
          {{"attack", &voice->attack}, {"release", &voice->release}, {"vibrato", &voice->vibrato}});
    } else if (voice && (first == "sine" || first == "noise")) {
      voice->partials.push_back(ReadPartial(words, first == "noise"));
    } else {
      throw std::runtime_error("expected a voice, or its sine or noise, found '" + first + "'");
    }
  });
  return voices;
}

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file, const Voices& voices) {
  RecipeReader reader(voices);
  ForEachLine(file, [&](Words& words) { reader.ReadLine(words); });
  // A member is not moved out by a plain return, so without this the whole list would be copied.
  return std::move(reader.recipes);
}
