/*
 * Shows a reward amount and switches two marker nodes, selected and collected. The two switches
 * are independent, so the caller has to clear one itself when it sets the other.
 */
#pragma once

#include <string>

#include "core/math/BigInteger.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// One step of a ladder of video rewards.
class FreeWindowItem : public Component {
public:
    void Describe(Fields& fields) override;

    void SetAmount(const BigInteger& value) const;
    void SetCollected(bool value) const { collected->SetActive(value); }
    void SetSelected(bool value) const { selected->SetActive(value); }

protected:
    virtual std::string GetFormat() const { return "+{0}"; }

private:
    Ref<Node> selected;
    Ref<Node> collected;
    Ref<Label> amount;
};

}  // namespace hollyfen
