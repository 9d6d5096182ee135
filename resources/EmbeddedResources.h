// The table that the build generates from the files under resources/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ostrel {

struct EmbeddedResource {
    std::string_view type;
    int id;
    const std::uint8_t* data;
    std::size_t size;
};

std::span<const EmbeddedResource> EmbeddedResources();

}  // namespace ostrel
