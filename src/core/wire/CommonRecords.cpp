#include "core/wire/CommonRecords.h"

namespace hollyfen {

void IdDTO::Describe(Fields& fields) {
    fields("id", id);
}

void CollectionObjectKey::Describe(Fields& fields) {
    fields("collection", collection);
    fields("elementKey", elementKey);
}

void ServerTransportProtocol::Describe(Fields& fields) {
    fields("jsonData", jsonData);
    fields("error", error);
}

void ErrorValue::Describe(Fields& fields) {
    fields("Code", code);
    fields("Message", message);
}

}  // namespace hollyfen
