/*
 * Turns the text of a score into notes timed in seconds. Read sorts the lines: indented ones hold
 * steps, the others open a track or change a setting. The current track carries the position in
 * beats, and AddNote and ReadStep convert it with the tempo of that moment, so tempo and bar
 * length must stand before the tracks that rely on them. Mistakes in a line end in Fail, which
 * throws with the line number.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "bake/core/error.h"
#include "bake/core/strings.h"

namespace bake {

namespace {

using WordList = std::span<const std::string_view>;

constexpr double OffBeatVolume = 0.8; // a player leans on the beat
constexpr double BarTolerance = 1e-6;

// Reads a score line by line. Positions are counted in beats until a note is written down.
class ScoreReader {
public:
    explicit ScoreReader(const Path& file) : file(file) {}

    Score Read(std::string_view source) {
        for (const std::string_view text : Lines(source)) {
            ++line;
            const auto words = Words(text);
            if (words.empty() || words[0].starts_with('#')) {
                continue;
            }
            // An indented line does not begin with its own first word.
            if (!text.starts_with(words[0])) {
                ReadSteps(words);
            } else if (const Instrument* instrument = Instrument::Find(words[0])) {
                StartTrack(*instrument, WordList(words).subspan(1));
            } else {
                ReadSetting(words);
            }
        }
        // Rests and holds add to the length too, so only a score without a single step is refused.
        if (score.length == 0) {
            throw Error(file, "has no steps");
        }
        return score;
    }

private:
    struct Track {
        Note voice;
        double step = 1;
        double beat = 0;
        size_t sounding = 0; // how many of the score's last notes a hold lengthens
    };

    [[noreturn]] void Fail(std::string_view message) const { throw Error(file, line, message); }

    // A missing word, one that is no number and one out of range fail alike. The message blames
    // words[0], so callers pass a list that starts with the word to be named.
    double Number(WordList words, size_t index, double least, double most) const {
        const auto number = index < words.size() ? ToNumber(words[index]) : std::nullopt;
        if (!number || *number < least || *number > most) {
            Fail(fmt::format("{} needs a number from {} to {}", words[0], least, most));
        }
        return *number;
    }

    void ReadSetting(WordList words) {
        const std::string_view name = words[0];
        if (name == "tempo") {
            // 120 beats a minute make 0.5 seconds a beat.
            secondsPerBeat = 60 / Number(words, 1, 20, 2000);
        } else if (name == "bar") {
            beatsPerBar = Number(words, 1, 1, 16);
        } else if (name == "peak") {
            score.peak = Number(words, 1, -60, -1);
        } else if (name == "reverb") {
            score.reverbAmount = Number(words, 1, 0, 1);
            score.reverbSeconds = Number(words, 2, 0.1, 10);
        } else if (name == "loop") {
            score.loops = true;
        } else {
            Fail(fmt::format("\"{}\" is neither a setting nor an instrument", name));
        }
    }

    void StartTrack(const Instrument& instrument, WordList options) {
        // A fresh Track drops the options, position and held notes of the one before.
        track = Track{.voice = {.instrument = &instrument}};
        // Options come in pairs of name and number. Number has checked that the second word exists
        // before the loop skips both.
        for (; !options.empty(); options = options.subspan(2)) {
            if (options[0] == "volume") {
                track->voice.volume = Number(options, 1, 0, 2);
            } else if (options[0] == "pan") {
                track->voice.pan = Number(options, 1, -1, 1);
            } else if (options[0] == "step") {
                track->step = Number(options, 1, 0.01, 16);
            } else if (options[0] == "from") {
                // Bars count from 1: "from 3" with four beats to the bar starts at beat 8.
                track->beat = (Number(options, 1, 1, 1000) - 1) * beatsPerBar;
            } else {
                Fail(fmt::format("a track has no option \"{}\"", options[0]));
            }
        }
    }

    void ReadSteps(WordList words) {
        if (!track) {
            Fail("these steps are under no instrument");
        }
        int times = 1;
        if (words.back().starts_with('x')) {
            // The count is split from its "x" so that Number can name the x in its message. "C4 .
            // x3" plays the two steps three times.
            times = static_cast<int>(Number({{"x", words.back().substr(1)}}, 1, 1, 256));
            words = words.first(words.size() - 1);
        }
        for (int time = 0; time < times; ++time) {
            std::ranges::for_each(words, [&](std::string_view word) { ReadStep(word); });
        }
    }

    void ReadStep(std::string_view word) {
        if (word == "|") {
            // The remainder is the distance to the nearest bar line on either side, so rounding
            // errors from fractional steps pass. With four beats to the bar, beat 7 gives -1 and
            // fails.
            if (std::abs(std::remainder(track->beat, beatsPerBar)) > BarTolerance) {
                Fail("a bar is too long or too short");
            }
            return;
        }
        if (word == "-") {
            // Tracks are read one after another, so the notes last struck are at the end of the
            // list. At 0.5 seconds a step, "C4+E4 - -" leaves both notes 1.5 seconds long. After a
            // rest `sounding` is 0 and a hold only passes time.
            for (Note& note : std::span(score.notes).last(track->sounding)) {
                note.length += track->step * secondsPerBeat;
            }
        } else {
            const auto chord = word == "." ? std::vector<std::string_view>() : Words(word, "+");
            std::ranges::for_each(chord, [&](std::string_view name) { AddNote(name); });
            track->sounding = chord.size();
        }
        track->beat += track->step;
        score.length = std::max(score.length, track->beat * secondsPerBeat);
    }

    void AddNote(std::string_view word) {
        const size_t arrow = word.find('>');
        Note note = track->voice;
        note.start = track->beat * secondsPerBeat;
        note.length = track->step * secondsPerBeat;
        note.pitch = Pitch(word.substr(0, arrow));
        note.endPitch = arrow == word.npos ? note.pitch : Pitch(word.substr(arrow + 1));
        // A note at beat 1.5 is off the beat and gets 0.8 of the track's volume; one at beat 2
        // keeps it all.
        if (std::abs(std::remainder(track->beat, 1)) > BarTolerance) {
            note.volume *= OffBeatVolume;
        }
        score.notes.push_back(note);
    }

    // "C4" is middle C; "F#5" and "Bb3" are sharp and flat.
    double Pitch(std::string_view name) const {
        // A letter's place in this string is its distance from C in semitones: E is at 4, F at 5,
        // A at 9.
        constexpr std::string_view Octave = "C D EF G A B";
        const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
        // The length is checked first, so an empty name fails before its characters are read.
        if ((name.size() != 2 && !altered) || Octave.find(name[0]) == Octave.npos || name.back() < '0' ||
            name.back() > '8') {
            Fail(fmt::format("\"{}\" is not a note", name));
        }
        const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
        // A4 is 12 * 5 + 9 = 69, and Bb3 is 12 * 4 + 11 - 1 = 58.
        return 12 * (name.back() - '0' + 1) + static_cast<int>(Octave.find(name[0])) + accidental;
    }

    Path file;
    // Blank lines and comments count as well, so that messages give the line as an editor shows
    // it.
    int line = 0;
    double secondsPerBeat = 0.5;
    double beatsPerBar = 4;
    // Empty until the first instrument line; steps before that are an error.
    std::optional<Track> track;
    Score score;
};

} // namespace

Score Score::Parse(const Path& file, std::string_view source) {
    return ScoreReader(file).Read(source);
}

} // namespace bake
