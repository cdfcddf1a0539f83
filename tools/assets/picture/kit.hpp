#pragma once

#include "assets/picture/variant.hpp"
#include "assets/picture/xml.hpp"
#include "assets/pipeline/job.hpp"

namespace tilepop::assets {

/// The text of elements, by their ids.
using Definitions = std::map<std::string, std::string>;

/// Every element within `root` that has an id.
Definitions definitionsIn(pugi::xml_node root);

/// What all drawings share: the elements of res/kit and the tables of variants.
class Kit {
public:
    /// Reports the files that are broken and does without them.
    explicit Kit(const Plan& plan);

    /// The variants that `element` asks for with `data-variants` when its `name` has a "%", else the one empty variant.
    /// Takes the attribute off the element.
    VariantTable takeVariants(pugi::xml_node element, const std::string& name) const;

    /// `drawing` as `variant` fills it, with each element that it uses and lacks added from `nearby` or else from the
    /// kit. Throws when one is in neither.
    pugi::xml_document complete(pugi::xml_node drawing, const Variant& variant, const Definitions& nearby = {}) const;

private:
    void addDefinitions(const Path& file);
    void addTables(const Path& file);

    Definitions definitions_;
    std::map<std::string, VariantTable> tables_;
};

}  // namespace tilepop::assets
