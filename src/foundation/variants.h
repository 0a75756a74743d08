#pragma once

#include "platform/error_guard.h"

namespace quillery {

/// The row of a form's variant table whose `name` is that form name. An unknown name throws.
template <typename Variants>
const auto& variantNamed(const Variants& variants, const QString& name)
{
    for (const auto& variant : variants) {
        if (variant.name == name)
            return variant;
    }
    throw Fault("Form is not found.", name);
}

} // namespace quillery
