#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/FileBytes.h"
#include "platform/assets/ResourceRequest.h"
#include "platform/runtime/MainThread.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class AsyncExecutor;
class Assets;
class Engine;
class Log;
class TypeRegistry;

struct AssetLoadContext {
    Assets& assets;
    Log& log;
    const TypeRegistry& types;
    Engine* engine;
    // The loads' threads, for a decoder that shares its work out (AsyncExecutor::ForEach).
    AsyncExecutor& executor;
};

// One file found for a resource path.
struct AssetFile {
    std::string resourcePath;
    std::string file;  // relative to the asset root, extension included
    FileBytes bytes;   // empty when the loader reads no bytes
};

// How one asset type is found and made: the folders (below the asset root) and extensions to try, in
// order, and the decoder, which may run on a worker thread and may load other assets it depends on.
struct AssetLoader {
    std::vector<std::string> folders{""};
    std::vector<std::string> extensions;
    bool readsBytes = true;
    std::function<std::shared_ptr<const Asset>(const AssetFile&, AssetLoadContext&)> decode;
};

// Resources by resource path, cached until unused. Where each path's file lies is looked for once (the
// folders and extensions of its type tried in order) and kept, found or not, until the source's files
// change. A path that would leave the asset root is refused
// with an error and never opened. Loads run synchronously (Load) or on the executor (LoadAsync), whose
// requests complete on the main thread in Poll, which the engine calls at the start of each frame.
// Load may run on any thread; LoadAsync and Poll are main thread only (checked in debug builds).
class Assets {
  public:
    // How many resources may be loaded inside one another (a template placing a template placing ...);
    // one deeper is refused, as each level takes stack of its own.
    static constexpr std::size_t kMaxNesting = 32;

    Assets(std::unique_ptr<AssetSource> source, std::unique_ptr<AsyncExecutor> executor, Log& log,
           const TypeRegistry& types, Engine* engine);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    template <class T>
    void RegisterLoader(AssetLoader loader) {
        AddLoader(typeid(T), std::move(loader));
    }

    template <class T>
    AssetPtr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<const T>(LoadAny(typeid(T), path));
    }

    template <class T>
    std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        return std::make_shared<ResourceRequest<T>>(StartAsync(typeid(T), path));
    }

    // Whether a file for the path exists, without loading it.
    template <class T>
    bool Exists(std::string_view path) const {
        return Locate(typeid(T), path, false).has_value();
    }

    // The resource paths of every asset of type T below `folder`, at any depth, in the order in which
    // the loader lists them: by resource path, byte by byte. A file counts under the first of the
    // loader's extensions that its name ends with; hidden files (a name starting with ".") are left out.
    template <class T>
    std::vector<std::string> List(std::string_view folder) const {
        return ListAny(typeid(T), folder);
    }

    // Every asset of type T below `folder`, loaded in the order of List; those that fail to load are
    // logged and left out.
    template <class T>
    std::vector<AssetPtr<T>> LoadAll(std::string_view folder) {
        std::vector<AssetPtr<T>> assets;
        for (const std::string& path : List<T>(folder)) {
            if (AssetPtr<T> asset = Load<T>(path)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    // Drops the cached assets that nothing else holds any more.
    void UnloadUnused();
    std::size_t cachedCount() const;
    void Poll();
    // On simulated time run as fast as the CPU allows, a frame takes none of the world's time, so an
    // asynchronous load would last a number of frames that depends on the machine and on how long the
    // frames take to draw. With this, every load asked for in one frame is complete when the next one
    // begins (Poll waits for it), as on a machine fast enough: the run is the same everywhere.
    void CompleteLoadsByNextFrame(bool on) { loadsByNextFrame_ = on; }

    AssetSource& source() { return *source_; }

  private:
    using Key = std::pair<std::type_index, std::string>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::type_index>()(key.first) * 31 + std::hash<std::string>()(key.second);
        }
    };
    struct Completed {
        Key key;
        std::shared_ptr<const Asset> asset;
    };
    // A loader, with the number of its search: types looked for in the same folders with the same
    // extensions (textures and sprites) share one, and so what was found for a path.
    struct RegisteredLoader {
        AssetLoader loader;
        std::size_t search = 0;
    };
    // Where a search found a path: its file, the file it was refused, or nothing.
    struct Located {
        AssetSource::Status status = AssetSource::Status::Missing;
        std::string file;
    };

    std::shared_ptr<const Asset> LoadAny(std::type_index type, std::string_view path);
    std::shared_ptr<const Asset> LoadUncached(std::type_index type, const std::string& path);
    std::vector<std::string> ListAny(std::type_index type, std::string_view folder) const;
    void AddLoader(std::type_index type, AssetLoader loader);
    std::optional<AssetFile> Locate(std::type_index type, std::string_view path, bool readBytes) const;
    Located Find(const RegisteredLoader& loader, std::string_view path) const;
    Located Search(const AssetLoader& loader, std::string_view path) const;
    std::shared_ptr<const PendingLoad> StartAsync(std::type_index type, std::string_view path);
    bool CheckPath(std::string_view path) const;

    std::unique_ptr<AssetSource> source_;
    Log& log_;
    MainThread mainThread_;
    const TypeRegistry& types_;
    Engine* engine_;
    std::map<std::type_index, RegisteredLoader> loaders_;
    // Each search's folders and extensions, by number.
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> searches_;

    mutable std::mutex locatedMutex_;  // guards where paths were found, asked for from every thread
    mutable std::vector<std::map<std::string, Located, std::less<>>> located_;  // by search
    mutable std::uint64_t locatedRevision_ = 0;

    mutable std::mutex mutex_;  // guards what worker threads reach: the cache, completions, load chains
    std::condition_variable loadCompleted_;
    // Looked in for every sprite a scene names as it compiles: hashed.
    std::unordered_map<Key, std::shared_ptr<const Asset>, KeyHash> cache_;
    std::vector<Completed> completed_;
    // The assets each thread is loading right now, outermost first, to catch a template placed in itself.
    std::map<std::thread::id, std::vector<Key>> loadChains_;

    // Main thread only.
    std::map<Key, std::vector<std::shared_ptr<PendingLoad>>> inFlight_;
    std::vector<std::shared_ptr<PendingLoad>> readyNextPoll_;

    std::unique_ptr<AsyncExecutor> executor_;
    bool loadsByNextFrame_ = false;
};

}  // namespace platform
