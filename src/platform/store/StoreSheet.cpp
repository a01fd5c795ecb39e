/*
 * Builds the payment sheet from its prefab and turns a click on either button into one shared
 * answer. Ask runs on after Show has returned, until that answer is complete.
 */
#include "platform/store/StoreSheet.h"

#include "engine/scene/Stage.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(StoreSheet);

void StoreSheet::Show(const Product& product, const Completion<bool>& answer) {
    Stage& stage = Stage::Current();
    auto& sheet = Prefab::Parse("Platform/StoreSheet").Instantiate<StoreSheet>(stage.Root());
    stage.KeepAcrossScenes(sheet.GetNode());
    sheet.Ask(product, answer);
}

void StoreSheet::Describe(Fields& fields) {
    fields("title", title);
    fields("price", price);
    fields("confirmButton", confirmButton);
    fields("cancelButton", cancelButton);
}

// Both parameters are copies, because the coroutine outlives the references that Show was given.
Task<> StoreSheet::Ask(Product product, Completion<bool> answer) {
    title->SetText(product.localizedTitle);
    price->SetText(product.localizedPriceString);
    confirmButton->onClick.Add(*this, [answer] { answer.Complete(true); });
    cancelButton->onClick.Add(*this, [answer] { answer.Complete(false); });
    // Waiting on the answer, not on a click, also removes the sheet when something else completes
    // it.
    co_await answer;
    GetNode().Destroy();
}

}  // namespace hollyfen
