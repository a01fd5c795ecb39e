#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Product.h"

namespace hollyfen {

/// Every product that the game sells, from assets/store/catalog.json. A product is paid either by its payouts or by
/// the feature that sells it, never by both.
struct ProductCatalog {
    struct Entry {
        std::string id;
        /// A translation key.
        std::string title;
        double price = 0;
        std::vector<Payout> payouts;

        void Describe(Fields& fields);
    };

    /// Raises an error when the file is missing or broken.
    static ProductCatalog Load();

    /// Null for an unknown id.
    const Entry* Find(std::string_view id) const;

    void Describe(Fields& fields);

    std::vector<Entry> products;
};

}  // namespace hollyfen
