// Plays saves that no play could write: the fixture saves with every document changed, numbers pushed to their limits,
// values of the wrong kind, keys dropped and lists cut or grown. Each must either play (start, a little play on the
// home field and now and then on the running event's, a restart) without a crash, a hang or a fault, or be refused to
// the report screen with its documents as they were. Every case follows from the
// seed and its number alone, and a failed one is kept as a folder that glimmerfen-playtest --save replays.

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

namespace {

// The same numbers from the same seed on every machine, which the standard's distributions do not promise.
class Chance {
public:
    explicit Chance(uint64_t seed) : state(seed) {}

    uint64_t Next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    // From 0 to below `count`.
    size_t Below(size_t count) { return count == 0 ? 0 : static_cast<size_t>(Next() % count); }
    bool OneIn(size_t count) { return Below(count) == 0; }
    template <class T>
    const T& Of(const std::vector<T>& values) {
        return values[Below(values.size())];
    }

private:
    uint64_t state;
};

struct Fixture {
    std::string name;
    // Each document of the save by its key, in the order of its file names.
    std::vector<std::pair<std::string, Json>> documents;
};

struct Mutation {
    std::string key;
    std::string path;
    std::string change;

    std::string Said() const { return fmt::format("{} {}: {}", key, path.empty() ? "/" : path, change); }
};

struct Case {
    int number = 0;
    uint64_t playSeed = 0;
    std::string date;
    const Fixture* fixture = nullptr;
    std::vector<std::pair<std::string, Json>> documents;
    std::vector<Mutation> mutations;
};

// ---- Mutations ---------------------------------------------------------------------------------------------------

// A day of the New Year season, in which its planet, its quests and its drops on the home planet all run. The other
// cases play on the run's date, in the avians' season.
const std::string newYearDate = "2026-12-26T12:00";

// Every value of a document, with the path to it.
void Collect(Json& value, const std::string& path, std::vector<std::pair<std::string, Json*>>& into) {
    into.emplace_back(path, &value);
    if (value.is_object()) {
        for (auto& [key, item] : value.items())
            Collect(item, path + "/" + key, into);
    } else if (value.is_array()) {
        for (size_t index = 0; index < value.size(); ++index)
            Collect(value[index], path + "/" + std::to_string(index), into);
    }
}

Json Limit(Chance& chance) {
    switch (chance.Below(14)) {
    case 0: return -1;
    case 1: return 0;
    case 2: return int64_t{2147483647};
    case 3: return int64_t{2147483648};
    case 4: return int64_t{-2147483649};
    case 5: return int64_t{4294967296};
    case 6: return int64_t{9007199254740993};
    case 7: return int64_t{-9007199254740993};
    case 8: return uint64_t{18446744073709551615u};
    case 9: return 1e308;
    case 10: return -1e308;
    case 11: return 5e-324;
    case 12: return 1e-9;
    default: return 0.5;
    }
}

Json OtherKind(const Json& value, Chance& chance) {
    const std::vector<Json> texts = {"", "12", "many", std::string(1000, 'x')};
    const std::vector<Json> numbers = {0, -1, 1e308, int64_t{2147483648}};
    const std::vector<Json> containers = {Json::array(), Json::array({1, 2, 3}), Json::object(),
                                          Json::object({{"Id", 1}})};
    switch (chance.Below(value.is_null() ? 3 : 4)) {
    case 0: return value.is_string() ? chance.Of(numbers) : chance.Of(texts);
    case 1: return value.is_structured() ? chance.Of(numbers) : chance.Of(containers);
    case 2:
        if (value.is_array())
            return Json::object();
        if (value.is_object())
            return Json::array({Json::object()});
        return value.is_boolean() ? Json(2) : Json(true);
    default: return nullptr;
    }
}

bool Mutate(std::pair<std::string, Json>& changed, Chance& chance, Mutation& mutation) {
    auto& [key, document] = changed;
    std::vector<std::pair<std::string, Json*>> values;
    Collect(document, "", values);
    // Each field as likely as another, however many times a list repeats it: the positions of a field's creatures
    // would otherwise take most of the changes.
    const auto pick = [&](auto&& fits) -> std::pair<std::string, Json*>* {
        std::map<std::string, std::vector<size_t>> fieldsFitting;
        for (size_t index = 0; index < values.size(); ++index) {
            if (fits(*values[index].second))
                fieldsFitting[std::regex_replace(values[index].first, std::regex(R"(/\d+)"), "/#")].push_back(index);
        }
        if (fieldsFitting.empty())
            return nullptr;
        auto field = fieldsFitting.begin();
        std::advance(field, static_cast<long>(chance.Below(fieldsFitting.size())));
        return &values[chance.Of(field->second)];
    };
    mutation.key = key;
    switch (chance.Below(11)) {
    case 0:
    case 1:
    case 2:
    case 10: {
        auto* number = pick([](const Json& v) { return v.is_number(); });
        if (!number)
            return false;
        *number->second = Limit(chance);
        mutation.path = number->first;
        mutation.change = "set to " + number->second->dump();
        return true;
    }
    case 3:
    case 4: {
        auto* any = pick([](const Json&) { return true; });
        if (any == &values.front())
            return false;
        const std::string was(any->second->type_name());
        *any->second = OtherKind(*any->second, chance);
        mutation.path = any->first;
        const std::string now = any->second->dump();
        mutation.change = fmt::format("{} made {}", was, now.size() > 40 ? now.substr(0, 40) + "…" : now);
        return true;
    }
    case 5:
    case 6: {
        auto* object = pick([](const Json& v) { return v.is_object() && !v.empty(); });
        if (!object)
            return false;
        auto item = object->second->begin();
        std::advance(item, static_cast<long>(chance.Below(object->second->size())));
        const std::string dropped = item.key();
        object->second->erase(dropped);
        mutation.path = object->first + "/" + dropped;
        mutation.change = "dropped";
        return true;
    }
    case 7: {
        auto* list = pick([](const Json& v) { return v.is_array() && !v.empty(); });
        if (!list)
            return false;
        Json& items = *list->second;
        const size_t was = items.size();
        switch (chance.Below(3)) {
        case 0: items.clear(); break;
        case 1: items.erase(items.begin() + static_cast<long>(chance.Below(was))); break;
        default: items.erase(items.begin() + static_cast<long>(was / 2), items.end());
        }
        mutation.path = list->first;
        mutation.change = fmt::format("cut from {} to {}", was, items.size());
        return true;
    }
    default: {
        auto* list = pick([](const Json& v) { return v.is_array() && !v.empty(); });
        if (!list)
            return false;
        Json& items = *list->second;
        const size_t was = items.size();
        // Copies of what the list holds: one more, twice as many, or, now and then, very many.
        const size_t wanted = chance.OneIn(8) ? 1000 + chance.Below(9000) : chance.OneIn(2) ? was + 1 : was * 2;
        const Json copies = items;
        while (items.size() < wanted)
            items.push_back(copies[chance.Below(copies.size())]);
        mutation.path = list->first;
        mutation.change = fmt::format("grown from {} to {}", was, items.size());
        return true;
    }
    }
}

// Every document of the fixture is changed at least once. Data holds most of what a player has, and takes most of the
// changes beyond those.
Case MakeCase(const std::vector<Fixture>& fixtures, uint64_t seed, int number, const std::string& date) {
    Chance chance(seed * 1'000'003 + static_cast<uint64_t>(number));
    Case made;
    made.number = number;
    made.playSeed = chance.Next() % 1'000'000;
    made.fixture = &chance.Of(fixtures);
    made.documents = made.fixture->documents;
    made.date = chance.OneIn(3) ? newYearDate : date;
    const auto change = [&](size_t which) {
        for (int tries = 0; tries < 20; ++tries) {
            Mutation mutation;
            if (Mutate(made.documents[which], chance, mutation)) {
                made.mutations.push_back(std::move(mutation));
                return;
            }
        }
    };
    for (size_t which = 0; which < made.documents.size(); ++which)
        change(which);
    for (size_t more = chance.Below(3); more > 0; --more)
        change(chance.OneIn(3) ? chance.Below(made.documents.size()) : 0);
    return made;
}

// ---- Playing -----------------------------------------------------------------------------------------------------

struct Options {
    fs::path playtest;
    fs::path saves = "tests/saves";
    fs::path keep = "hostile-saves";
    uint64_t seed = 1;
    int first = 0;
    int cases = 200;
    int jobs = 2;
    double timeLimit = 60;
    std::string date = "2027-03-02T12:00";
};

// The playtest as a process of its own, with a pipe each way. Its error output goes to a file.
class Game {
public:
    Game(const Options& options, const fs::path& folder, uint64_t seed, const std::string& date,
         Clock::time_point deadline)
        : deadline(deadline) {
        int input[2], output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        const std::string errors = (folder / "errors.txt").string();
        std::vector<std::string> arguments = {options.playtest.string(),
                                              "--save",
                                              folder.string(),
                                              "--data-dir",
                                              (folder / "data").string(),
                                              "--seed",
                                              std::to_string(seed),
                                              "--date",
                                              date};
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        pid = fork();
        if (pid < 0)
            throw std::runtime_error("cannot start the playtest");
        if (pid == 0) {
            // A group of its own, so that a hang is ended whole.
            setpgid(0, 0);
            const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            dup2(errorFile, STDERR_FILENO);
            execv(pointers[0], pointers.data());
            _exit(127);
        }
        setpgid(pid, pid);
        close(input[0]);
        close(output[1]);
        to = input[1];
        from = output[0];
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() {
        if (pid > 0 && !status) {
            kill(-pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        CloseInput();
        close(from);
    }

    void Say(const std::string& line) {
        script += line + "\n";
        const std::string text = line + "\n";
        // A game that has ended shows in its status.
        if (to >= 0 && write(to, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            CloseInput();
    }

    // The next line the game prints; nothing when it ends or the time is up first.
    std::optional<std::string> Hear() {
        for (;;) {
            if (const size_t end = heard.find('\n'); end != std::string::npos) {
                std::string line = heard.substr(0, end);
                heard.erase(0, end + 1);
                return line;
            }
            pollfd wait{.fd = from, .events = POLLIN};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0)
                return std::nullopt;
            char buffer[65536];
            const ssize_t got = read(from, buffer, sizeof buffer);
            if (got <= 0)
                return std::nullopt;
            heard.append(buffer, static_cast<size_t>(got));
        }
    }

    // Lets the script end and waits for the game to; nothing when the time ran out first.
    std::optional<int> End() {
        CloseInput();
        while (!status) {
            int raw = 0;
            const pid_t ended = waitpid(pid, &raw, WNOHANG);
            if (ended == pid) {
                status = raw;
                break;
            }
            if (Clock::now() > deadline)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return status;
    }

    const std::string& Script() const { return script; }

private:
    void CloseInput() {
        if (to >= 0)
            close(to);
        to = -1;
    }

    Clock::time_point deadline;
    pid_t pid = -1;
    int to = -1;
    int from = -1;
    std::string heard;
    std::string script;
    std::optional<int> status;
};

std::string ScreenOf(const std::string& tree) {
    const Json parsed = Json::parse(tree, nullptr, false);
    return parsed.is_object() && parsed.contains("screen") && parsed["screen"].is_string()
               ? parsed["screen"].get<std::string>()
               : std::string();
}

std::string LastLines(const fs::path& file, size_t most) {
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    std::string said;
    for (size_t index = lines.size() > most ? lines.size() - most : 0; index < lines.size(); ++index)
        said += lines[index].substr(0, 2000) + "\n";
    return said;
}

struct Outcome {
    enum class Kind { Played, Refused, Failed } kind = Kind::Failed;
    std::string why;
};

// A little play, with taps or a player: the same for a case whatever the machine.
std::vector<std::string> PlayOf(uint64_t seed) {
    Chance chance(seed);
    std::vector<std::string> lines;
    switch (chance.Below(3)) {
    case 0: lines = {"monkey 80", "wait 3"}; break;
    case 1: lines = {"autoplay 20"}; break;
    default: lines = {"tap 360,900", "wait 1", "monkey 30", "autoplay 10"};
    }
    // Then, in half of the cases, the planet of the event that runs, and its field.
    if (chance.OneIn(2))
        lines.push_back("event 30");
    // Away for a minute, a couple of hours or more than a day, so that timers, boxes and offline earnings come due.
    const std::vector<std::string> aways = {"60", "7200", "100000"};
    lines.insert(lines.end(), {"restart " + chance.Of(aways), "wait 2", "tree"});
    return lines;
}

Outcome Play(const Options& options, const Case& played, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::map<std::string, std::string> written;
    for (const auto& [key, document] : played.documents) {
        written[key] = document.dump();
        std::ofstream(folder / (key + ".json")) << written[key];
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int64_t>(options.timeLimit * 1000));
    Outcome outcome;
    {
        Game game(options, folder, played.playSeed, played.date, deadline);
        const auto fail = [&](const std::string& why) { outcome = {Outcome::Kind::Failed, why}; };
        game.Say("wait 2");
        game.Say("tree");
        const std::optional<std::string> first = game.Hear();
        if (first && ScreenOf(*first) == "Report Scene") {
            // Refused: every document must be as it was written.
            outcome.kind = Outcome::Kind::Refused;
            for (const auto& [key, text] : written) {
                game.Say("document " + key);
                const std::optional<std::string> stored = game.Hear();
                if (stored && *stored != text) {
                    fail(fmt::format("the report screen showed, but {} was written over", key));
                    break;
                }
            }
        } else if (first) {
            outcome.kind = Outcome::Kind::Played;
            for (const std::string& line : PlayOf(played.playSeed))
                game.Say(line);
            const std::optional<std::string> last = game.Hear();
            if (last && ScreenOf(*last) == "Report Scene")
                fail("the game refused at its next start the save it had written itself");
        }
        const std::optional<int> status = game.End();
        std::ofstream(folder / "case.play") << game.Script();
        if (!status)
            fail(fmt::format("no end within {} s: a hang", options.timeLimit));
        else if (WIFSIGNALED(*status))
            fail(fmt::format("a crash: signal {} ({})", WTERMSIG(*status), strsignal(WTERMSIG(*status))));
        else if (WEXITSTATUS(*status) != 0)
            fail(fmt::format("status {}", WEXITSTATUS(*status)));
        else if (!first)
            fail("the game printed nothing where the script asked for its screen");
    }
    if (outcome.kind == Outcome::Kind::Failed)
        outcome.why += "\n" + LastLines(folder / "errors.txt", 6);
    fs::remove_all(folder / "data");
    return outcome;
}

// ---- The run -----------------------------------------------------------------------------------------------------

std::vector<Fixture> ReadFixtures(const fs::path& saves) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(saves)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
    }
    std::ranges::sort(folders);
    std::vector<Fixture> fixtures;
    for (const fs::path& folder : folders) {
        Fixture fixture{folder.filename().string(), {}};
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
        }
        std::ranges::sort(files);
        // Data first, which the mutations favour.
        std::ranges::stable_partition(files, [](const fs::path& file) { return file.stem() == "Data"; });
        bool readable = !files.empty();
        for (const fs::path& file : files) {
            std::ifstream stream(file);
            Json document = Json::parse(stream, nullptr, false);
            readable = readable && !document.is_discarded();
            fixture.documents.emplace_back(file.stem().string(), std::move(document));
        }
        // A save that is no JSON is the report screen's own fixture; it has nothing to mutate.
        if (readable)
            fixtures.push_back(std::move(fixture));
    }
    if (fixtures.empty())
        throw std::runtime_error("no readable saves in " + saves.string());
    return fixtures;
}

int Run(Options options) {
    signal(SIGPIPE, SIG_IGN);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::vector<Fixture> fixtures = ReadFixtures(options.saves);
    options.keep = fs::absolute(options.keep);
    fs::create_directories(options.keep);

    std::mutex lock;
    std::atomic<int> next = options.first;
    int played = 0, refused = 0, failed = 0;
    const auto started = Clock::now();
    const auto work = [&] {
        for (int number; (number = next++) < options.first + options.cases;) {
            const Case made = MakeCase(fixtures, options.seed, number, options.date);
            const fs::path folder = options.keep / fmt::format("case-{}", number);
            const Outcome outcome = Play(options, made, folder);
            const std::scoped_lock held(lock);
            if (outcome.kind == Outcome::Kind::Played)
                ++played;
            else if (outcome.kind == Outcome::Kind::Refused)
                ++refused;
            else
                ++failed;
            if (outcome.kind == Outcome::Kind::Failed) {
                std::string said = fmt::format("FAILED: case {} of seed {}: the save {}, with\n", number, options.seed,
                                               made.fixture->name);
                for (const Mutation& mutation : made.mutations)
                    said += "    " + mutation.Said() + "\n";
                said += fmt::format("  {}  Replay: {} --save {} --seed {} --date {} {}\n", outcome.why,
                                    options.playtest.string(), folder.string(), made.playSeed, made.date,
                                    (folder / "case.play").string());
                std::fputs(said.c_str(), stdout);
                std::fflush(stdout);
            } else {
                fs::remove_all(folder);
            }
        }
    };
    std::vector<std::thread> workers;
    for (int job = 0; job < std::max(1, options.jobs); ++job)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();

    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    fmt::print(
        "{} cases from {} of seed {} in {:.0f} s: {} played, {} refused to the report screen untouched, {} failed",
        options.cases, options.first, options.seed, seconds, played, refused, failed);
    fmt::print("\n");
    if (failed == 0)
        fs::remove_all(options.keep);
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays the fixture saves made hostile, and fails on a crash, a hang or a fault.",
                 "glimmerfen-hostile-saves");
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("playtest", options.playtest, "The glimmerfen-playtest program")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--saves", options.saves, "The folder of fixture saves")->capture_default_str();
    app.add_option("--keep", options.keep, "Where a failed case's save and script are kept")->capture_default_str();
    app.add_option("--seed", options.seed, "The seed of the mutations")->capture_default_str();
    app.add_option("--first", options.first, "The number of the first case")->capture_default_str();
    app.add_option("--cases", options.cases, "How many cases, unless GLIMMERFEN_HOSTILE_CASES says")
        ->capture_default_str();
    app.add_option("--jobs", options.jobs, "Cases played at once")->capture_default_str();
    app.add_option("--time-limit", options.timeLimit, "Seconds a case may take")->capture_default_str();
    try {
        app.parse(argc, argv);
        // So that a long run needs no change to how the tests call it.
        if (const char* cases = std::getenv("GLIMMERFEN_HOSTILE_CASES"))
            options.cases = std::stoi(cases);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception&) {
        std::fprintf(stderr, "glimmerfen-hostile-saves: GLIMMERFEN_HOSTILE_CASES is not a number\n");
        return 2;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "glimmerfen-hostile-saves: %s\n", error.what());
        return 2;
    }
}
