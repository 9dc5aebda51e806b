#pragma once

#include "platform/assets/FileBytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Where asset files come from: a folder on disk for the game, an in-memory set for tests.
class AssetSource {
  public:
    enum class Status { Found, Missing, Refused };
    struct ReadResult {
        Status status = Status::Missing;
        FileBytes bytes;
    };

    virtual ~AssetSource() = default;
    // Reads the file at a path relative to the asset root, given as checked names joined by "/".
    // Refused means the file lies outside the root (through a symbolic link) and was not opened.
    virtual ReadResult Read(const std::string& relativePath) const = 0;
    virtual Status Probe(const std::string& relativePath) const = 0;
    // The files below a folder (a relative path as above), at any depth, as relative paths in byte
    // order. Files that lie outside the root (through a symbolic link) are left out.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
    // For messages: the folder or the name of the set.
    virtual std::string Describe() const = 0;
    // Changes whenever files are added or removed, so that where a path was found can be kept until
    // then. A folder on disk is taken as it stands: an installed program's assets stay as they are while it
    // runs.
    virtual std::uint64_t revision() const { return 0; }
};

}  // namespace platform
