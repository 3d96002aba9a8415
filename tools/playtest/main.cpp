/*
 * Plays a script on the game without a window, under a clock that starts at a chosen date. Play
 * sets up chance, clocks and content, builds the game and feeds lines to Commands until the input
 * ends or a Restart comes out. For a restart the process replaces itself with the same program:
 * hidden flags carry the times, the line number and the commands to run first, while the data
 * folder stays on disk and standard input stays open at the byte where reading stopped.
 */
#include "app/command_line.h"
#include "app/game.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "player_data/saving/plain_documents.h"
#include "playtest/autoplay.h"
#include "playtest/commands.h"
#include "playtest/player.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>

namespace fs = std::filesystem;

namespace {

struct Options {
    ServiceOptions services{.locale = "en_US", .headless = true, .besideTheGameByNextFrame = true};
    fs::path save;
    fs::path shots = ".";
    std::vector<fs::path> content;
    std::string script;
    std::string date = "2027-03-02T12:00";
    uint64_t seed = 1;
    Vec2 size = Display::referenceSize;
    bool verbose = false;
    bool roams = false;

    // What a run hands on to the process that continues it after a restart.
    int restarts = 0;
    // The number of the last line read, handed on so that messages go on counting through the
    // script after a restart.
    int line = 0;
    double secondsPassed = 0;
    double bootSecondsPassed = 0;
    // Set only when this run made its own data folder, and handed on so that the process that ends
    // the run removes it.
    bool ownsDataFolder = false;
    std::string firstCommands;
};

void DeclareFlags(CLI::App& app, Options& options) {
    // Options inherit these defaults when they are added, so this comes first. A restart relies on
    // the last value winning, as it appends --data-dir behind one that may already be there.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("script", options.script, "The script; standard input without one")->check(CLI::ExistingFile);
    app.add_option("--data-dir", options.services.dataFolder, "The data folder; a new temporary one by default");
    app.add_option("--save", options.save, "Store each <key>.json of this folder first")->check(CLI::ExistingDirectory);
    // An empty answer means that the text passes; anything else is the error shown.
    const CLI::Validator wholeNumber(
        [](const std::string& text) {
            return ParseNumber<uint64_t>(text) ? std::string() : "\"" + text + "\" is not a whole number of 0 or more";
        },
        "N");
    app.add_option("--seed", options.seed, "The seed of all chance")->check(wholeNumber);
    app.add_option("--date", options.date, "When the run starts, in UTC")->capture_default_str();
    CommandLine::AddSize(app, options.size);
    app.add_option("--settings", options.services.settingsFile, "Laid over the shipped settings");
    // An exception to the last value winning: every --content counts, in the order given. Each
    // takes a single value, so a script's path behind it is not swallowed as another folder.
    app.add_option("--content", options.content, "Laid over the shipped content")->take_all()->allow_extra_args(false);
    app.add_option("--locale", options.services.locale, "The device's language and country")->capture_default_str();
    app.add_option("--shots", options.shots, "The folder for pictures");
    app.add_flag("--verbose", options.verbose, "Print the game's log");
    app.add_flag("--roam", options.roams, "Let autoplay go back to older planets and start events anew");

    // A group without a name is left out of the help.
    CLI::App& hidden = *app.add_option_group("");
    hidden.add_option("--restarts", options.restarts);
    hidden.add_option("--line", options.line);
    hidden.add_option("--seconds-passed", options.secondsPassed);
    hidden.add_option("--boot-seconds-passed", options.bootSecondsPassed);
    hidden.add_option("--owns-data-dir", options.ownsDataFolder);
    hidden.add_option("--first-commands", options.firstCommands);
}

double UnixTimeOf(const std::string& date) {
    for (const char* form : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M", "%Y-%m-%d"}) {
        // Zeroed for each form, so that what a form does not mention is 0: "2027-03-02" means
        // midnight.
        std::tm parts{};
        const char* end = strptime(date.c_str(), form, &parts);
        if (!end || *end != '\0')
            continue;
        // timegm carries what is out of range, such as 30 February, into the next month, and writes back what it did.
        const std::tm read = parts;
        const std::time_t time = timegm(&parts);
        const auto fields = [](const std::tm& t) {
            return std::tie(t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
        };
        // For "2027-02-30" timegm leaves 2 March in parts while read still says 30 February, so
        // the date is refused.
        if (fields(parts) == fields(read))
            return static_cast<double>(time);
        break;
    }
    throw std::runtime_error(fmt::format("--date: \"{}\" is not a date like 2027-03-02T12:00", date));
}

fs::path MakeTemporaryFolder() {
    // mkdtemp writes the name it chose over the X's, so the string must be modifiable and holds
    // the real path afterwards.
    std::string name = fs::temp_directory_path() / "glimmerfen-playtest-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return name;
}

// A script file takes the place of standard input, so that a restarted process simply reads on.
void OpenAsInput(const std::string& script) {
    const int file = open(script.c_str(), O_RDONLY | O_CLOEXEC);
    // The copy that dup2 makes does not inherit O_CLOEXEC: standard input outlives execv, while
    // the first descriptor closes.
    if (file < 0 || dup2(file, STDIN_FILENO) < 0)
        throw std::runtime_error("cannot read " + script);
}

// A byte at a time: whatever a buffer had read ahead would be lost in a restart.
std::optional<std::string> ReadLine() {
    std::string line;
    for (char letter; read(STDIN_FILENO, &letter, 1) == 1; line += letter) {
        if (letter == '\n')
            return line;
    }
    // A last line without a line break still counts. An empty line within the script comes back as
    // an empty string, so only the end of input gives none.
    return line.empty() ? std::nullopt : std::optional(line);
}

// Puts the source and line number before an error. A Restart is no std::exception and passes
// through untouched.
void RunLine(Commands& commands, std::string_view line, const Options& options) {
    try {
        commands.Run(line);
    } catch (const std::exception& error) {
        const std::string source = options.script.empty() ? "standard input" : options.script;
        throw std::runtime_error(fmt::format("{}: line {}: {}: {}", source, options.line, Trim(line), error.what()));
    }
}

// Plays until the script ends or asks for a restart.
std::optional<Restart> Play(Options& options) {
    const bool isFirst = options.restarts == 0;
    // Each process gets its own seed, or chance would repeat itself after every restart: seed 1 is
    // followed by 1000004 and then 2000007.
    const uint64_t seed = options.seed + static_cast<uint64_t>(options.restarts) * 1'000'003;
    // Without --verbose a fault shows only in the message that ends the run. With it every line shows, also while the
    // game keeps the terminal quiet.
    Log::SetTerminalLevel(std::nullopt);
    std::optional<Log::Handler> printer;
    if (options.verbose)
        printer.emplace([](LogLevel level, const std::string& line) {
            std::fprintf(stderr, "%s: %s\n", EnumName(level).c_str(), line.c_str());
        });
    Random() = RandomGenerator(seed);
    Autoplay::SetRoaming(options.roams);
    Display::FitInto(options.size);
    for (const fs::path& folder : options.content)
        Content::Mount(folder);
    // Only the first process opens the script. Opening it again after a restart would begin it
    // from the top.
    if (isFirst && !options.script.empty())
        OpenAsInput(options.script);
    options.services.clock = [start = UnixTimeOf(options.date) + options.secondsPassed] {
        return start + Time::Real() + Player::ClockSetOn();
    };
    // Leaves out what the script has set the clock on by, so "clock" moves the time of day but not
    // the time since boot.
    options.services.bootClock = [start = options.bootSecondsPassed] { return start + Time::Real(); };

    const Game game(options.services, [&] {
        // Importing again after a restart would lay the starting save over what has been played
        // since.
        if (isFirst && !options.save.empty())
            PlainDocuments::Import(options.save);
    });
    // The inverted seed gives the monkey a sequence of its own, apart from the one the game draws
    // from.
    Commands commands(options.shots, ~seed);
    try {
        // These run under the number of the line that caused the restart, since the count goes up
        // only when a line is read.
        for (const std::string_view line : Split(options.firstCommands, ';'))
            RunLine(commands, line, options);
        for (std::optional<std::string> line; (line = ReadLine());) {
            ++options.line;
            RunLine(commands, *line, options);
        }
    } catch (const Restart& restart) {
        // Leaving this function destroys the game, so it has shut down before main starts the next
        // process.
        return restart;
    }
    return std::nullopt;
}

[[noreturn]] void ContinueInNewProcess(std::vector<std::string> arguments, const Options& options,
                                       const Restart& restart) {
    // The service modes come before what is left of a command, so that the rest runs under the
    // same modes.
    std::string firstCommands;
    for (const Service service : EnumValues<Service>())
        firstCommands += fmt::format("service {} {};", EnumName(service), EnumName(Services::Mode(service)));

    // The flags of an earlier restart give way to these.
    arguments.erase(std::ranges::find(arguments, "--restarts"), arguments.end());
    // With 100 seconds passed on both counts, 40 played here, the clock set on by 3600 and 60
    // away, the first becomes 3800 and the second 200.
    arguments.insert(
        arguments.end(),
        {"--restarts", std::to_string(options.restarts + 1), "--line", std::to_string(options.line), "--seconds-passed",
         fmt::to_string(options.secondsPassed + Time::Real() + Player::ClockSetOn() + restart.secondsAway),
         "--boot-seconds-passed", fmt::to_string(options.bootSecondsPassed + Time::Real() + restart.secondsAway),
         "--data-dir", options.services.dataFolder, "--owns-data-dir", fmt::to_string(options.ownsDataFolder),
         "--first-commands", firstCommands + restart.firstCommand});
    // These point into the strings of arguments, which must not change from here on.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    // Returns only when it fails. On success nothing after it runs, the removal of the data folder
    // in main included, so the next process finds the folder in place.
    execv("/proc/self/exe", pointers.data());
    throw std::runtime_error("cannot start a new process");
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Glimmerfen by a script, with a virtual clock and no window.", "glimmerfen-playtest");
    DeclareFlags(app, options);
    if (const auto status = CommandLine::Read(app, argc, argv))
        return *status;

    int status = 0;
    try {
        if (options.services.dataFolder.empty()) {
            options.services.dataFolder = MakeTemporaryFolder();
            options.ownsDataFolder = true;
        }
        const std::optional<Restart> restart = Play(options);
        // Catches a fault that came up after the last command's own check, and does so before any
        // restart.
        Player::ThrowIfFaulted();
        if (restart)
            ContinueInNewProcess({argv, argv + argc}, options, *restart);
    } catch (const std::exception& error) {
        fmt::print(stderr, "glimmerfen-playtest: {}\n", error.what());
        status = 1;
    }
    // Reached after success and failure alike. A folder named by --data-dir is kept, and an error
    // in removing does not change the status.
    if (std::error_code ignored; options.ownsDataFolder)
        fs::remove_all(options.services.dataFolder, ignored);
    return status;
}
