#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes as text, without line breaks. Bytes are held in a std::string throughout the game.
namespace hollyfen::Base64 {

/// The standard alphabet, padded.
std::string Encode(std::string_view bytes);
/// The alphabet of links and session tokens, unpadded.
std::string EncodeUrl(std::string_view bytes);
/// Reads either form; none when the text is neither.
std::optional<std::string> Decode(std::string_view text);

}  // namespace hollyfen::Base64
