#pragma once

#include "engine/assets/content.h"
#include "engine/core/routine.h"
#include "platform/answer.h"
#include "platform/bundles/bundle.h"
#include "platform/web/web_client.h"

#include <filesystem>

// Loads content bundles. A load that fails, for a missing or damaged bundle too, ends with a null one. Asking for a
// bundle that is loaded or on its way gives that same bundle.
class BundleLoader : public Owner {
public:
    using Result = std::shared_ptr<Bundle>;

    // How a bundle's file, shipped or cached, is read; none when it cannot be.
    using ReadBytes = std::function<std::optional<std::string>(const std::filesystem::path&)>;

    // Bundles are read and unpacked on a lane in that mode.
    explicit BundleLoader(std::filesystem::path cacheFolder, ReadBytes readFile = ReadFile,
                          LaneMode mode = LaneMode::WhenDone)
        : cacheFolder(std::move(cacheFolder)), readFile(std::move(readFile)), reading(mode) {}

    // A bundle that ships with the game, such as "creatures-simple". Its file is read and unpacked beside the game,
    // so that no frame waits for the disk.
    Request<Result> Load(const std::string& name);

    // A bundle of the web service, by a link such as "events/event-bugs". Unless the cached copy may be used and is
    // there, one attempt is made to fetch it; only a sound bundle takes the cached one's place. The cached copy is
    // read and unpacked, and a fetched one unpacked and cached, beside the game.
    enum class Source { CacheOrWeb, Web };
    Transfer<Result> Download(const std::string& link, double timeout = 0, Source source = Source::CacheOrWeb);
    // Ends a download of that bundle that is under way, with null, and lets go of its connection.
    void GiveUp(const std::string& link);
    // The loaded or cached copy of such a bundle, or null, on a later frame: the cached copy is read beside the game.
    Request<Result> FindDownloaded(const std::string& link);
    // Where the web service has it.
    static std::string PathOf(const std::string& link) { return "/vn-assets/" + link; }

    // The bundle of that name if anyone still holds it.
    Result FindLoaded(const std::string& name) const;

    // What a downloaded bundle must hold for the game to play with it, as its tables say: throws a runtime_error
    // naming what is wrong. It is asked once, as the bundle is mounted; one that fails is a failed load, and its
    // cached copy is dropped, so that the next load fetches it afresh.
    using Check = std::function<void(const Bundle&)>;
    void CheckDownloadsWith(Check check) { checkDownload = std::move(check); }

    // For tests: each reading or unpacking takes at least this long.
    void SlowDown(double secondsAPiece) { reading.SlowDown(secondsAPiece); }

private:
    // What is made of a bundle's bytes beside the game.
    struct Unpacking;

    // `link` is empty for a shipped bundle.
    Transfer<Result> Start(const std::string& name, const std::string& link, double timeout, Source source);
    Routine Run(std::string name, std::string link, double timeout, Source source, Transfer<Result> load);
    Routine Fetch(std::string name, std::string link, double timeout, Transfer<Result> load);
    // Mounts the pictures of a bundle that was unpacked beside the game, or logs why it cannot be loaded. A copy that
    // was loaded meanwhile is the one to give, unless the bundle is `fresh` from the web service. `from` names the file
    // or the link, for the log; `shipped` is given for a shipped bundle, which nothing writes over, so that its
    // pictures may be read again from it.
    Result Mount(const std::string& name, const Unpacking& unpacking, const std::string& from,
                 const std::filesystem::path& shipped, bool fresh);
    // Reads and unpacks a shipped bundle beside the game; answers with null when there is none, or it is damaged.
    Request<Result> ReadShipped(const std::string& name);
    // Reads and unpacks a downloaded bundle's cached copy beside the game; answers with null when there is none, it
    // is damaged, or the load has ended meanwhile.
    Request<Result> ReadCached(const std::string& name, const Transfer<Result>& load);
    Routine FindCached(std::string name, Request<Result> found);
    // Unpacks a fetched bundle beside the game and mounts it; answers with null when it is damaged, or the load has
    // ended meanwhile.
    Request<Result> OpenFetched(const std::string& name, const std::string& link, const Transfer<WebResponse>& download,
                                const Transfer<Result>& load);
    // Work on the lane beside the game, answered on a later frame.
    template <class Work>
    auto Beside(Work work) {
        return reading.Answer(this, std::invoke_result_t<Work&>{}, std::move(work));
    }
    void Finish(const std::string& name, Result bundle, Transfer<Result> load);

    std::filesystem::path cacheFolder;
    std::map<std::string, Transfer<Result>> loading;
    std::map<std::string, std::weak_ptr<Bundle>> loaded;
    ReadBytes readFile;
    Check checkDownload;
    Lane reading; // Last, so that it ends before what it uses.
};
