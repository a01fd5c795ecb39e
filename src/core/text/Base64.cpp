/*
 * Passes bytes through a 32-bit buffer that takes eight bits at one end and gives six at the
 * other, or the reverse when decoding. Both encoders share one unpadded loop and differ in
 * alphabet and padding; the decoder takes either alphabet, even mixed.
 */
#include "core/text/Base64.h"

#include <algorithm>
#include <cstdint>

namespace hollyfen::Base64 {
namespace {

constexpr std::string_view StandardAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view UrlAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string EncodeUnpadded(std::string_view bytes, std::string_view alphabet) {
    std::string text;
    text.reserve(bytes.size() / 3 * 4 + 4);
    std::uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // Bits already written drop off the top; only the lowest `count` matter.
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6; count -= 6) {
            text += alphabet[bits >> (count - 6) & 0x3F];
        }
    }
    if (count > 0) {
        // The last bits are filled up with zeros on the right: one byte leaves two bits, which
        // need four more.
        text += alphabet[bits << (6 - count) & 0x3F];
    }
    return text;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text = EncodeUnpadded(bytes, StandardAlphabet);
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::string EncodeUrl(std::string_view bytes) {
    return EncodeUnpadded(bytes, UrlAlphabet);
}

std::optional<std::string> Decode(std::string_view text) {
    // Any other '=' stays in the text and fails the lookup below.
    if (text.size() % 4 == 0 && text.ends_with('=')) {
        text.remove_suffix(text.ends_with("==") ? 2 : 1);
    }
    // One digit over a multiple of four holds six bits, too few for a byte.
    if (text.size() % 4 == 1) {
        return std::nullopt;
    }
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char character : text) {
        // A failed find gives npos, the largest value, so the smaller result is the alphabet that
        // knows the character.
        const std::size_t digit = std::min(StandardAlphabet.find(character), UrlAlphabet.find(character));
        if (digit == std::string_view::npos) {
            return std::nullopt;
        }
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        if (count += 6; count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

}  // namespace hollyfen::Base64
