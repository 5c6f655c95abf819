/*
 * Hashes the bytes in one OpenSSL call and writes each digest byte as two digits, 64 characters in
 * all.
 */
#include "engine/assets/sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace engine {

std::string Sha256(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
