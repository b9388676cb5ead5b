#include "engine/cipher/cipher.h"

#include "engine/base/fault.h"

#include <mbedtls/base64.h>
#include <mbedtls/cipher.h>

#include <memory>

namespace nightjar {
namespace {

constexpr std::size_t kBlockBytes = 8;

const unsigned char* BytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Lets `write(buffer, &length)` fill a buffer of this capacity, and gives what it wrote if it returns 0.
template <class Write>
std::optional<std::string> Collect(std::size_t capacity, Write write)
{
    std::string output(capacity, '\0');
    std::size_t length = 0;
    if (write(reinterpret_cast<unsigned char*>(output.data()), &length) != 0) {
        return std::nullopt;
    }
    output.resize(length);
    return output;
}

std::optional<std::string> RunDes(mbedtls_operation_t operation, std::string_view key, std::string_view vector,
                                  std::string_view input)
{
    mbedtls_cipher_context_t context;
    mbedtls_cipher_init(&context);
    const std::unique_ptr<mbedtls_cipher_context_t, decltype(&mbedtls_cipher_free)> cleanUp(&context,
                                                                                            &mbedtls_cipher_free);
    if (mbedtls_cipher_setup(&context, mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_DES_CBC)) != 0 ||
        mbedtls_cipher_set_padding_mode(&context, MBEDTLS_PADDING_PKCS7) != 0 ||
        mbedtls_cipher_setkey(&context, BytesOf(key), kBlockBytes * 8, operation) != 0) {
        throw Fault("DES is not available");
    }
    return Collect(input.size() + kBlockBytes, [&](unsigned char* output, std::size_t* length) {
        return mbedtls_cipher_crypt(&context, BytesOf(vector), vector.size(), BytesOf(input), input.size(), output,
                                    length);
    });
}

}  // namespace

DesCipher::DesCipher(std::string key, std::string vector) : key(std::move(key)), vector(std::move(vector))
{
    if (this->key.size() != kBlockBytes || this->vector.size() != kBlockBytes) {
        throw Fault("a DES key and vector are 8 bytes each");
    }
}

std::string DesCipher::Encipher(std::string_view plain) const
{
    return RunDes(MBEDTLS_ENCRYPT, key, vector, plain).value();
}

std::optional<std::string> DesCipher::Decipher(std::string_view ciphered) const
{
    return RunDes(MBEDTLS_DECRYPT, key, vector, ciphered);
}

std::string ToBase64(std::string_view bytes)
{
    const std::size_t capacity = (bytes.size() + 2) / 3 * 4 + 1;  // with a terminator
    const auto encode = [&](unsigned char* output, std::size_t* length) {
        return mbedtls_base64_encode(output, capacity, length, BytesOf(bytes), bytes.size());
    };
    return Collect(capacity, encode).value();
}

std::optional<std::string> FromBase64(std::string_view text)
{
    return Collect(text.size(), [&](unsigned char* output, std::size_t* length) {
        return mbedtls_base64_decode(output, text.size(), length, BytesOf(text), text.size());
    });
}

}  // namespace nightjar
