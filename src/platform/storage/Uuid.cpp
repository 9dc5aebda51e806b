#include "platform/storage/Uuid.h"

#include "platform/data/Hex.h"
#include "platform/storage/SecretBox.h"

namespace platform {

std::string Uuid::NewV4() {
    std::string bytes = SecretBox::RandomBytes(16);
    bytes[6] = static_cast<char>((static_cast<unsigned char>(bytes[6]) & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<char>((static_cast<unsigned char>(bytes[8]) & 0x3F) | 0x80);  // RFC 4122 variant
    const std::string hex = Hex::Of(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20, 12);
}

}  // namespace platform
