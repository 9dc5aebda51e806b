#include "platform/assets/FileAssetSource.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

FileAssetSource::FileAssetSource(std::filesystem::path root) {
    std::error_code error;
    root_ = std::filesystem::weakly_canonical(std::filesystem::absolute(root, error), error);
    if (error) root_ = std::move(root);
}

AssetSource::Status FileAssetSource::Locate(const std::string& relativePath,
                                            std::filesystem::path& file) const {
    std::error_code error;
    const std::filesystem::path candidate = root_ / relativePath;
    if (!std::filesystem::is_regular_file(candidate, error)) return Status::Missing;
    file = std::filesystem::canonical(candidate, error);
    if (error) return Status::Missing;
    const auto mismatch = std::mismatch(root_.begin(), root_.end(), file.begin(), file.end());
    return mismatch.first == root_.end() ? Status::Found : Status::Refused;
}

AssetSource::ReadResult FileAssetSource::Read(const std::string& relativePath) const {
    std::filesystem::path file;
    const Status status = Locate(relativePath, file);
    if (status != Status::Found) return {status, {}};
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return {Status::Missing, {}};
    // In one read of the size the file has: fonts and scenes are read at every start.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    stream.seekg(0);
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    // A file that grew meanwhile is read to its end.
    if (stream) bytes.append(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return {Status::Found, std::move(bytes)};
}

AssetSource::Status FileAssetSource::Probe(const std::string& relativePath) const {
    std::filesystem::path file;
    return Locate(relativePath, file);
}

std::vector<std::string> FileAssetSource::List(const std::string& folder) const {
    std::vector<std::string> files;
    std::error_code error;
    // Links to folders are not followed; a linked file is listed only when it stays inside the root.
    for (auto it = std::filesystem::recursive_directory_iterator(
             root_ / folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::string relative = it->path().lexically_relative(root_).generic_string();
        if (Probe(relative) == Status::Found) files.push_back(std::move(relative));
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace platform
