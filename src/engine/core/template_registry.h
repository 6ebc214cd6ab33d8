#pragma once
// Templates by name, registered by the scene data at start-up.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/template.h"

namespace engine {

class TemplateRegistry {
public:
    // Registering a name again replaces its factory.
    const Template& add(std::string name, TemplateFactory factory);
    // nullptr when no template has that name.
    const Template* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }

private:
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace engine
