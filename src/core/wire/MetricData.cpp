/*
 * Gives an analytics event its two JSON keys, both holding text.
 */
#include "core/wire/MetricData.h"

namespace hollyfen {

void MetricData::Describe(Fields& fields) {
    fields("eventName", eventName);
    fields("jsonData", jsonData);
}

}  // namespace hollyfen
