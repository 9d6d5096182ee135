// The program's embedded resources (level documents, bitmaps, ...), built into
// the binary byte for byte and looked up by type and integer id.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ostrel {

namespace ResourceType {
inline constexpr std::string_view Level = "KVN";
inline constexpr std::string_view Bitmap = "BITMAP";
}  // namespace ResourceType

std::optional<std::span<const std::uint8_t>> FindResource(std::string_view type, int id);

}  // namespace ostrel
