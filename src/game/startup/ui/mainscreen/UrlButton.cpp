#include <string>

#include "engine/ui/Button.h"
#include "platform/Links.h"

namespace hollyfen {
namespace {

/// Makes the button beside it open a web address.
class UrlButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("url", url); }

private:
    void OnCreated() override {
        GetNode().Require<Button>().onClick.Add(*this, [this] { Links::Current().Open(url); });
    }

    std::string url;
};

}  // namespace

HOLLYFEN_COMPONENT(UrlButton);

}  // namespace hollyfen
