#include "platform/bundles/bundle_loader.h"

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "platform/services.h"
#include "platform/storage/database.h"
#include "platform/storage/files.h"
#include "server/web_service.h"

namespace {

// A bundle that cannot be cached is still good to play with.
void Cache(const std::filesystem::path& file, std::string_view zip) {
    try {
        WriteFile(file, zip);
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
    }
}

// A copy that cannot be loaded would be read again, and fail again, at every load until a new version comes.
void Drop(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::remove(file, error) && error)
        Log::Warning("{} cannot be removed: {}", file.string(), error.message());
}

std::string NameIn(const std::string& link) {
    return std::filesystem::path(link).filename();
}

std::optional<std::filesystem::path> ShippedFile(const std::string& name) {
    return IsPlainFileName(name) ? Content::Find("bundles/" + name) : std::nullopt;
}

} // namespace

struct BundleLoader::Unpacking {
    std::shared_ptr<Bundle::Unpacked> unpacked; // None when there were no bytes, or they are no sound bundle.
    std::string fault;
    int64_t size = 0;

    static Unpacking Of(std::string_view zip, const std::filesystem::path& shipped = {}) {
        try {
            return {std::make_shared<Bundle::Unpacked>(Bundle::Unpack(zip, shipped)), "", std::ssize(zip)};
        } catch (const std::runtime_error& error) {
            return {nullptr, error.what(), std::ssize(zip)};
        }
    }
};

Request<BundleLoader::Result> BundleLoader::Load(const std::string& name) {
    return Start(name, "", 0, Source::CacheOrWeb);
}

Request<BundleLoader::Result> BundleLoader::ReadShipped(const std::string& name) {
    const auto file = ShippedFile(name);
    const Request<Unpacking> unpacking = Beside([file, read = readFile] {
        const auto zip = file ? read(*file) : std::nullopt;
        return zip ? Unpacking::Of(*zip, *file) : Unpacking{};
    });
    const Request<Result> opened;
    unpacking.Then(this, [this, name, file, opened](const Unpacking& read) {
        if (!read.unpacked && read.fault.empty()) {
            Log::Error("There is no bundle \"{}\"", name);
            return opened.Finish(nullptr);
        }
        opened.Finish(Mount(name, read, file->string(), *file, false));
    });
    return opened;
}

// A damaged copy counts as none, and the download then replaces it.
Request<BundleLoader::Result> BundleLoader::ReadCached(const std::string& name, const Transfer<Result>& load) {
    const auto file = cacheFolder / name;
    const Request<Unpacking> unpacking = Beside([file, read = readFile] {
        const auto zip = read(file);
        return zip ? Unpacking::Of(*zip) : Unpacking{};
    });
    const Request<Result> opened;
    unpacking.Then(this, [this, name, file, load, opened](const Unpacking& read) {
        if (load.IsDone())
            return opened.Finish(nullptr);
        const Result bundle = Mount(name, read, file.string(), {}, false);
        if (bundle)
            load.SetBytes(read.size, read.size);
        else if (read.unpacked || !read.fault.empty())
            Beside([file] {
                Drop(file);
                return true;
            });
        opened.Finish(bundle);
    });
    return opened;
}

BundleLoader::Result BundleLoader::Mount(const std::string& name, const Unpacking& unpacking, const std::string& from,
                                         const std::filesystem::path& shipped, bool fresh) {
    Result bundle = unpacking.unpacked && !fresh ? FindLoaded(name) : nullptr;
    std::string fault = unpacking.fault;
    if (unpacking.unpacked && !bundle) {
        // Its index and the sizes of its pages are read only here, as its pictures are mounted, and then its tables.
        try {
            bundle = std::make_shared<Bundle>(name, std::move(*unpacking.unpacked), shipped);
            if (shipped.empty() && checkDownload)
                checkDownload(*bundle);
            loaded[name] = bundle;
        } catch (const std::runtime_error& error) {
            bundle = nullptr;
            fault = error.what();
        }
    }
    if (!fault.empty())
        Log::Error("The bundle \"{}\" from {} cannot be loaded: {}", name, from, fault);
    return bundle;
}

Transfer<BundleLoader::Result> BundleLoader::Download(const std::string& link, double timeout, Source source) {
    return Start(NameIn(link), link, timeout, source);
}

void BundleLoader::GiveUp(const std::string& link) {
    const auto found = loading.find(NameIn(link));
    if (found == loading.end())
        return;
    // Out of the list at once, so that whoever asks next gets a download of their own.
    const Transfer<Result> load = found->second;
    loading.erase(found);
    load.Finish(nullptr);
}

Request<BundleLoader::Result> BundleLoader::FindDownloaded(const std::string& link) {
    const Request<Result> found;
    Routines::Start(this, FindCached(NameIn(link), found));
    return found;
}

Routine BundleLoader::FindCached(std::string name, Request<Result> found) {
    // Held across the wait, as in Run.
    Result bundle = FindLoaded(name);
    co_await NextFrame();
    if (!bundle && IsPlainFileName(name))
        bundle = co_await ReadCached(name, {});
    found.Finish(std::move(bundle));
}

BundleLoader::Result BundleLoader::FindLoaded(const std::string& name) const {
    const auto found = loaded.find(name);
    return found == loaded.end() ? nullptr : found->second.lock();
}

Transfer<BundleLoader::Result> BundleLoader::Start(const std::string& name, const std::string& link, double timeout,
                                                   Source source) {
    const auto [entry, isNew] = loading.try_emplace(name);
    if (isNew)
        Routines::Start(this, Run(name, link, timeout, source, entry->second));
    return entry->second;
}

Routine BundleLoader::Run(std::string name, std::string link, double timeout, Source source, Transfer<Result> load) {
    // Held across the wait, so that a bundle asked for just before its last user lets go is not loaded twice.
    Result bundle = source == Source::Web ? nullptr : FindLoaded(name);
    co_await NextFrame();
    if (load.IsDone())
        co_return;

    const bool isRemote = !link.empty() && IsPlainFileName(name);
    if (!bundle && isRemote && source != Source::Web) {
        bundle = co_await ReadCached(name, load);
        if (load.IsDone())
            co_return;
    }
    if (!bundle && !isRemote && source != Source::Web) {
        bundle = co_await ReadShipped(name);
        if (load.IsDone())
            co_return;
    }
    if (!bundle && isRemote)
        Routines::Start(this, Fetch(name, link, timeout, std::move(load)));
    else
        Finish(name, std::move(bundle), std::move(load));
}

Routine BundleLoader::Fetch(std::string name, std::string link, double timeout, Transfer<Result> load) {
    const Transfer<WebResponse> download = Services::Web().Get(PathOf(link), timeout);
    while (!download.IsDone()) {
        co_await NextFrame();
        if (load.IsDone()) {
            download.Finish({WebError::Network});
            co_return;
        }
        load.SetBytes(download.BytesReceived(), download.BytesExpected());
    }

    Result bundle;
    if (download.Result().Succeeded()) {
        bundle = co_await OpenFetched(name, link, download, load);
        // One that was given up meanwhile leaves the cached copy as it was.
        if (load.IsDone())
            co_return;
    }
    // Only a sound bundle takes the cached one's place. A later read of the cached copy comes after the write, on the
    // same lane.
    if (bundle)
        Beside([file = cacheFolder / name, download] {
            Cache(file, download.Result().body);
            return true;
        });
    Finish(name, std::move(bundle), std::move(load));
}

Request<BundleLoader::Result> BundleLoader::OpenFetched(const std::string& name, const std::string& link,
                                                        const Transfer<WebResponse>& download,
                                                        const Transfer<Result>& load) {
    // The answer is unpacked where it lies rather than copied on the frame: nothing changes an answer that has ended.
    const Request<Unpacking> unpacking = Beside([download] { return Unpacking::Of(download.Result().body); });
    const Request<Result> opened;
    unpacking.Then(this, [this, name, link, load, opened](const Unpacking& fetched) {
        opened.Finish(load.IsDone() ? nullptr : Mount(name, fetched, PathOf(link), {}, true));
    });
    return opened;
}

// Takes the request over from the routine, whose remains would otherwise hold the bundle until the frame ends.
void BundleLoader::Finish(const std::string& name, Result bundle, Transfer<Result> load) {
    loading.erase(name);
    load.Finish(std::move(bundle));
}
