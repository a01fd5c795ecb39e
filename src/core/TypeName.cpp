/*
 * Demangles a type's name and cuts two scopes out wherever they occur, so that
 * `hollyfen::Ambient<hollyfen::Clock>` becomes `Ambient<Clock>`.
 */
#include "core/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace hollyfen {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Demangling gives null when it fails, and the raw name then serves.
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view scope : {"hollyfen::", "(anonymous namespace)::"}) {
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope, at)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

}  // namespace hollyfen
