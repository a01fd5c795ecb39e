/*
 * Reads the catalogue from its JSON asset, with the Describe methods naming the fields, and finds
 * products by id.
 */
#include "platform/store/ProductCatalog.h"

#include <algorithm>

#include "engine/assets/JsonAsset.h"

namespace hollyfen {

ProductCatalog ProductCatalog::Load() {
    return ReadJsonAsset<ProductCatalog>("store/catalog.json");
}

const ProductCatalog::Entry* ProductCatalog::Find(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &Entry::id);
    // The pointer leads into the list itself, so it is good only while the catalogue lives and its
    // list is unchanged. Of two entries with one id, the first is found.
    return found == products.end() ? nullptr : &*found;
}

void ProductCatalog::Entry::Describe(Fields& fields) {
    fields("id", id);
    fields("title", title);
    fields("price", price);
    fields("payouts", payouts);
}

void ProductCatalog::Describe(Fields& fields) {
    fields("products", products);
}

}  // namespace hollyfen
