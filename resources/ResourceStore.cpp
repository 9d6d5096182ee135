/*
 * Looks up an embedded resource by scanning the built-in table for the first entry whose id and
 * type both match.
 */
#include "resources/ResourceStore.h"

#include "resources/EmbeddedResources.h"

namespace ostrel {

std::optional<std::span<const std::uint8_t>> FindResource(std::string_view type, int id)
{
    for (const EmbeddedResource& r : EmbeddedResources())
        if (r.id == id && r.type == type)
            return std::span<const std::uint8_t>(r.data, r.size);
    // No entry matched, which is also the answer when the table is empty.
    return std::nullopt;
}

}  // namespace ostrel
