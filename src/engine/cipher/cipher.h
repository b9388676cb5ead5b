#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nightjar {

/// DES in CBC mode with PKCS#7 padding, on bytes held in strings. It deters casual editing, and keeps no secret.
class DesCipher {
public:
    /// A fault unless both are 8 bytes.
    DesCipher(std::string key, std::string vector);

    std::string Encipher(std::string_view plain) const;
    /// Nothing if the bytes are no whole blocks, or their padding is wrong.
    std::optional<std::string> Decipher(std::string_view ciphered) const;

private:
    std::string key;
    std::string vector;
};

/// The standard alphabet, padded, in one line.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace nightjar
