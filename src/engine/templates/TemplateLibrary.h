#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Ambient.h"

namespace hollyfen {

struct TemplateElement;

/// Reads the XML templates of assets/templates and keeps each one expanded, ready to be built. docs/templates.md
/// describes the language.
class TemplateLibrary {
public:
    TemplateLibrary();
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    static TemplateLibrary& Current() { return Ambient<TemplateLibrary>::Get(); }

    /// Gives a template that has not been loaded yet a text in place of its file.
    void Define(std::string path, std::string xml);

    bool Exists(std::string_view path);
    const TemplateElement& Load(std::string_view path);

private:
    struct File;
    class Expander;

    /// Null when there is none.
    File* FindFile(std::string_view path);

    Ambient<TemplateLibrary>::Scope _scope{*this};
    std::map<std::string, std::unique_ptr<File>, std::less<>> _files;
};

}  // namespace hollyfen
