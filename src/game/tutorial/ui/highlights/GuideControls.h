#pragma once

#include <string>
#include <string_view>

namespace hollyfen {

class Node;

/// The controls that the side events wait for. While a side event runs whose overlay holds the screen, the guide
/// (overlay, panel and hand) shows only as long as one of the event's controls can be tapped: it is there, shown,
/// enabled, on screen and not under anything else. When none can, the guide gives way and lets every touch through,
/// and it comes back with its control, the event still where it was. The main steps are not concerned: they hold the
/// input themselves.
namespace GuideControls {

/// A control that ends the event of that name. One `inGuide` belongs to the guide itself, as a tap anywhere does, and
/// can always be tapped while the guide shows.
void Add(std::string_view event, Node& control, bool inGuide = false);
void Remove(const Node& control);

/// Whether the guide of this event may show now. True for an event that holds nothing.
bool Holds(std::string_view event);

/// The running events that wait for a control, each with its controls and what keeps them from a tap; for reports.
std::string Report();

}  // namespace GuideControls

}  // namespace hollyfen
