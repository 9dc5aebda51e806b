#include "platform/assets/Assets.h"

#include "platform/assets/ResourcePath.h"
#include "platform/runtime/AsyncExecutor.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <set>

namespace platform {

Assets::Assets(std::unique_ptr<AssetSource> source, std::unique_ptr<AsyncExecutor> executor, Log& log,
               const TypeRegistry& types, Engine* engine)
    : source_(std::move(source)), log_(log), types_(types), engine_(engine), executor_(std::move(executor)) {}

Assets::~Assets() {
    // Work still running holds `this`; it ends before anything else goes.
    executor_.reset();
}

bool Assets::CheckPath(std::string_view path) const {
    const auto checked = ResourcePath::Parse(path);
    if (!checked)
        log_.Error("Resource path refused: '" + std::string(path) + "': " + checked.error().message());
    return checked.ok();
}

void Assets::AddLoader(std::type_index type, AssetLoader loader) {
    const auto search = std::pair(loader.folders, loader.extensions);
    const auto known = std::find(searches_.begin(), searches_.end(), search);
    const auto number = static_cast<std::size_t>(known - searches_.begin());
    if (known == searches_.end()) searches_.push_back(search);
    loaders_[type] = RegisteredLoader{std::move(loader), number};
}

Assets::Located Assets::Search(const AssetLoader& loader, std::string_view path) const {
    for (const std::string& folder : loader.folders) {
        for (const std::string& extension : loader.extensions) {
            std::string file = folder.empty() ? std::string(path) : folder + "/" + std::string(path);
            file += extension;
            const AssetSource::Status status = source_->Probe(file);
            if (status != AssetSource::Status::Missing) return {status, std::move(file)};
        }
    }
    return {};
}

Assets::Located Assets::Find(const RegisteredLoader& loader, std::string_view path) const {
    const std::uint64_t revision = source_->revision();
    {
        std::lock_guard lock(locatedMutex_);
        if (locatedRevision_ != revision) {
            located_.clear();
            locatedRevision_ = revision;
        }
        if (located_.size() <= loader.search) located_.resize(loader.search + 1);
        const auto& paths = located_[loader.search];
        const auto known = paths.find(path);
        if (known != paths.end()) return known->second;
    }
    Located found = Search(loader.loader, path);
    std::lock_guard lock(locatedMutex_);
    if (locatedRevision_ == revision && located_.size() > loader.search)
        located_[loader.search].emplace(std::string(path), found);
    return found;
}

std::optional<AssetFile> Assets::Locate(std::type_index type, std::string_view path, bool readBytes) const {
    const auto loader = loaders_.find(type);
    if (loader == loaders_.end() || !ResourcePath::Parse(path)) return std::nullopt;
    const Located where = Find(loader->second, path);
    AssetSource::Status status = where.status;
    if (status == AssetSource::Status::Found && !readBytes)
        return AssetFile{std::string(path), where.file, {}};
    if (status == AssetSource::Status::Found) {
        AssetSource::ReadResult read = source_->Read(where.file);
        if (read.status == AssetSource::Status::Found)
            return AssetFile{std::string(path), where.file, std::move(read.bytes)};
        status = read.status;
    }
    if (status == AssetSource::Status::Refused && readBytes) {
        log_.Error("Resource path refused: '" + std::string(path) + "': " + where.file +
                   " lies outside the asset root");
    }
    return std::nullopt;
}

namespace {

// The resource path of a listed file, by the first extension its name ends with; none for a hidden file.
std::optional<std::string> ResourcePathOfFile(std::string_view file,
                                              const std::vector<std::string>& extensions) {
    for (std::size_t start = 0; start < file.size();) {
        if (file[start] == '.') return std::nullopt;
        const std::size_t slash = file.find('/', start);
        start = slash == std::string_view::npos ? file.size() : slash + 1;
    }
    for (const std::string& extension : extensions) {
        if (extension.empty()) return std::string(file);
        if (file.ends_with(extension)) {
            return std::string(file.substr(0, file.size() - extension.size()));
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> Assets::ListAny(std::type_index type, std::string_view folder) const {
    const auto loader = loaders_.find(type);
    if (loader == loaders_.end() || !CheckPath(folder)) return {};
    std::set<std::string> paths;
    for (const std::string& loaderFolder : loader->second.loader.folders) {
        const std::string prefix = loaderFolder.empty() ? "" : loaderFolder + "/";
        for (const std::string& file : source_->List(prefix + std::string(folder))) {
            std::optional<std::string> path = ResourcePathOfFile(std::string_view(file).substr(prefix.size()),
                                                                 loader->second.loader.extensions);
            if (path && ResourcePath::Parse(*path)) paths.insert(std::move(*path));
        }
    }
    return {paths.begin(), paths.end()};
}

std::shared_ptr<const Asset> Assets::LoadUncached(std::type_index type, const std::string& path) {
    const auto loader = loaders_.find(type);
    if (loader == loaders_.end()) {
        log_.Error("No loader for the asset type asked for at '" + path + "'");
        return nullptr;
    }
    const std::optional<AssetFile> file = Locate(type, path, loader->second.loader.readsBytes);
    if (!file) {
        log_.Warning("Resource not found: '" + path + "' in " + source_->Describe());
        return nullptr;
    }
    const Key key{type, path};
    {
        std::lock_guard lock(mutex_);
        std::vector<Key>& chain = loadChains_[std::this_thread::get_id()];
        if (std::find(chain.begin(), chain.end(), key) != chain.end()) {
            log_.Error("Resource '" + path + "' is placed inside itself");
            return nullptr;
        }
        if (chain.size() >= kMaxNesting) {
            log_.Error("Resource '" + path + "' is placed " + std::to_string(kMaxNesting) +
                       " resources deep, more than the limit; it is not loaded");
            return nullptr;
        }
        chain.push_back(key);
    }
    AssetLoadContext context{*this, log_, types_, engine_, *executor_};
    std::shared_ptr<const Asset> asset = loader->second.loader.decode(*file, context);
    std::lock_guard lock(mutex_);
    auto chain = loadChains_.find(std::this_thread::get_id());
    chain->second.pop_back();
    if (chain->second.empty()) loadChains_.erase(chain);
    return asset;
}

std::shared_ptr<const Asset> Assets::LoadAny(std::type_index type, std::string_view path) {
    if (!CheckPath(path)) return nullptr;
    Key key{type, std::string(path)};
    {
        std::lock_guard lock(mutex_);
        if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
    }
    std::shared_ptr<const Asset> asset = LoadUncached(type, key.second);
    if (!asset) return nullptr;
    std::lock_guard lock(mutex_);
    // Another thread may have loaded it meanwhile; everyone shares the first one cached.
    return cache_.emplace(std::move(key), std::move(asset)).first->second;
}

std::shared_ptr<const PendingLoad> Assets::StartAsync(std::type_index type, std::string_view path) {
    mainThread_.Require();
    auto load = std::make_shared<PendingLoad>();
    if (!CheckPath(path)) {
        readyNextPoll_.push_back(load);
        return load;
    }
    Key key{type, std::string(path)};
    {
        std::lock_guard lock(mutex_);
        if (const auto it = cache_.find(key); it != cache_.end()) {
            load->asset = it->second;
            readyNextPoll_.push_back(load);
            return load;
        }
    }
    auto& waiting = inFlight_[key];
    waiting.push_back(load);
    if (waiting.size() == 1) {
        executor_->Post([this, key] {
            std::shared_ptr<const Asset> asset = LoadUncached(key.first, key.second);
            {
                std::lock_guard lock(mutex_);
                completed_.push_back({key, std::move(asset)});
            }
            loadCompleted_.notify_one();
        });
    }
    return load;
}

void Assets::Poll() {
    mainThread_.Require();
    for (const auto& load : readyNextPoll_)
        load->done = true;
    readyNextPoll_.clear();

    std::vector<Completed> completed;
    {
        std::unique_lock lock(mutex_);
        // Each load in flight posts one completion.
        if (loadsByNextFrame_)
            loadCompleted_.wait(lock, [this] { return completed_.size() >= inFlight_.size(); });
        completed.swap(completed_);
        for (Completed& done : completed) {
            if (done.asset) done.asset = cache_.emplace(done.key, done.asset).first->second;
        }
    }
    for (Completed& done : completed) {
        const auto waiting = inFlight_.find(done.key);
        if (waiting == inFlight_.end()) continue;
        for (const auto& load : waiting->second) {
            load->asset = done.asset;
            load->done = true;
        }
        inFlight_.erase(waiting);
    }
}

void Assets::UnloadUnused() {
    std::lock_guard lock(mutex_);
    // Releasing a template can leave its sprites unused too, so sweep until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (it->second.use_count() == 1) {
                it = cache_.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
}

std::size_t Assets::cachedCount() const {
    std::lock_guard lock(mutex_);
    return cache_.size();
}

}  // namespace platform
