#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Ambient.h"
#include "engine/templates/ReadyValue.h"

namespace hollyfen {

class Assets;
struct TemplateElement;

/// Reads the XML templates of assets/templates and keeps each one expanded, ready to be built. docs/templates.md
/// describes the language.
class TemplateLibrary {
public:
    /// The current library, reading the current assets.
    TemplateLibrary();
    /// A library of its own, which is nobody's current one and reads only from `assets`: one thread can fill it while
    /// another runs the game, and the game then takes what it read with `Adopt`.
    explicit TemplateLibrary(const Assets& assets);
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    static TemplateLibrary& Current() { return Ambient<TemplateLibrary>::Get(); }

    /// Gives a template that has not been loaded yet a text in place of its file.
    void Define(std::string path, std::string xml);

    bool Exists(std::string_view path);
    const TemplateElement& Load(std::string_view path);

    /// Reads and expands these templates now, so that a later `Load` of any of them reads nothing. One that is missing
    /// or faulty is skipped, and fails as usual where it is loaded.
    void Prepare(std::span<const std::string> paths);
    /// Reads ahead the values of the nodes of every template expanded so far, and of the fields whose types are given,
    /// so that a build only copies them.
    void ReadAhead(const FieldTypes& types);
    /// Takes over what `other` has read and expanded of the files that this library has not. Nothing that was built
    /// from this library changes, and a file given its own text with `Define` keeps it. What is not taken stays in
    /// `other`, whose end may then come where freeing it costs no frame.
    void Adopt(TemplateLibrary& other);
    /// Lets go of every file, for a library that nothing has been built from, on whichever thread owns it.
    void Clear();

private:
    struct File;
    class Expander;

    /// Null when there is none.
    File* FindFile(std::string_view path);

    std::optional<Ambient<TemplateLibrary>::Scope> _scope;
    /// Null for the current assets.
    const Assets* _assets = nullptr;
    std::map<std::string, std::unique_ptr<File>, std::less<>> _files;
};

}  // namespace hollyfen
