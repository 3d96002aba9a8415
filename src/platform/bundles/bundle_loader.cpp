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

std::string NameIn(const std::string& link) {
    return std::filesystem::path(link).filename();
}

std::optional<std::filesystem::path> ShippedFile(const std::string& name) {
    return IsPlainFileName(name) ? Content::Find("bundles/" + name) : std::nullopt;
}

} // namespace

Request<BundleLoader::Result> BundleLoader::Load(const std::string& name) {
    return Start(name, "", 0, Source::CacheOrWeb);
}

BundleLoader::Result BundleLoader::LoadNow(const std::string& name) {
    if (Result bundle = FindLoaded(name))
        return bundle;
    const auto file = ShippedFile(name);
    if (const auto zip = file ? readShipped(*file) : std::nullopt)
        return Open(name, *zip, file->string(), *file);
    Log::Error("There is no bundle \"{}\"", name);
    return nullptr;
}

Request<BundleLoader::Result> BundleLoader::ReadShipped(const std::string& name) {
    struct Read {
        std::shared_ptr<Bundle::Unpacked> unpacked;
        std::string fault;
    };
    const auto file = ShippedFile(name);
    const Request<Read> reading = this->reading.Answer(this, Read{}, [file, read = readShipped]() -> Read {
        const auto zip = file ? read(*file) : std::nullopt;
        if (!zip)
            return {};
        try {
            return {std::make_shared<Bundle::Unpacked>(Bundle::Unpack(*zip, *file)), ""};
        } catch (const std::runtime_error& error) {
            return {nullptr, error.what()};
        }
    });
    const Request<Result> opened;
    reading.Then(this, [this, name, file, opened](const Read& read) {
        // One that was meanwhile loaded at once is the one to give.
        Result bundle = read.unpacked ? FindLoaded(name) : nullptr;
        std::string fault = read.fault;
        if (read.unpacked && !bundle) {
            // Its index and the sizes of its pages are read only here, as its pictures are mounted.
            try {
                bundle = std::make_shared<Bundle>(name, std::move(*read.unpacked), *file);
                loaded[name] = bundle;
            } catch (const std::runtime_error& error) {
                fault = error.what();
            }
        }
        if (!bundle && fault.empty())
            Log::Error("There is no bundle \"{}\"", name);
        else if (!bundle)
            Log::Error("The bundle \"{}\" from {} cannot be loaded: {}", name, file->string(), fault);
        opened.Finish(std::move(bundle));
    });
    return opened;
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

BundleLoader::Result BundleLoader::FindDownloaded(const std::string& link) {
    const std::string name = NameIn(link);
    const Result bundle = FindLoaded(name);
    return bundle || !IsPlainFileName(name) ? bundle : OpenCached(name, {});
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
    if (!bundle && isRemote && source != Source::Web)
        bundle = OpenCached(name, load);
    if (!bundle && !isRemote && source != Source::Web && loadsByNextFrame)
        bundle = LoadNow(name);
    if (!bundle && !isRemote && source != Source::Web && !loadsByNextFrame) {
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

    const WebResponse& response = download.Result();
    Result bundle = response.Succeeded() ? Open(name, response.body, PathOf(link)) : nullptr;
    if (bundle)
        Cache(cacheFolder / name, response.body);
    Finish(name, std::move(bundle), std::move(load));
}

BundleLoader::Result BundleLoader::Open(const std::string& name, std::string_view zip, const std::string& from,
                                        const std::filesystem::path& shipped) {
    try {
        const auto bundle = std::make_shared<Bundle>(name, zip, shipped);
        loaded[name] = bundle;
        return bundle;
    } catch (const std::runtime_error& error) {
        Log::Error("The bundle \"{}\" from {} cannot be loaded: {}", name, from, error.what());
        return nullptr;
    }
}

// A damaged copy counts as none, and the download then replaces it.
BundleLoader::Result BundleLoader::OpenCached(const std::string& name, const Transfer<Result>& load) {
    const auto file = cacheFolder / name;
    const auto zip = ReadFile(file);
    const Result bundle = zip ? Open(name, *zip, file.string()) : nullptr;
    if (bundle)
        load.SetBytes(std::ssize(*zip), std::ssize(*zip));
    return bundle;
}

// Takes the request over from the routine, whose remains would otherwise hold the bundle until the frame ends.
void BundleLoader::Finish(const std::string& name, Result bundle, Transfer<Result> load) {
    loading.erase(name);
    load.Finish(std::move(bundle));
}
