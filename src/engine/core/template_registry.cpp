/*
 * Keeps templates in a map by name.
 */
#include "engine/core/template_registry.h"

namespace engine {

const Template& TemplateRegistry::add(std::string name, TemplateFactory factory) {
    // Copies the name, since the map key takes the original by move.
    Template made(name, std::move(factory));
    // Replacing a template assigns into the existing entry, so references returned earlier stay
    // valid and show the new factory.
    return templates_.insert_or_assign(std::move(name), std::move(made)).first->second;
}

const Template* TemplateRegistry::find(std::string_view name) const {
    const auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace engine
