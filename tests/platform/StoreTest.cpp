/*
 * Follows a purchase from a seller's button to its goods, through failures and restarts, and
 * checks how amounts of money are written. Store starts a purchase, DesktopStoreFront holds it
 * until Answer tells whether the player pays, and listeners write what they hear to `heard` in the
 * order they run. Launch rebuilds both objects on one data folder to play a restart; paid
 * purchases are then handed over only after ReleaseCompletions. SavedLedger plays the game's save,
 * for runs that end between payment and goods.
 */
#include <algorithm>
#include <map>
#include <set>

#include "core/io/Files.h"
#include "platform/store/Money.h"
#include "platform/store/Store.h"
#include "support/core/CoreTest.h"
#include "support/platform/TestPlatform.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

const std::string Coins = "com.velkor.hollyfen.coins1";

class StoreTest : public CoreTest {
protected:
    StoreTest() {
        Launch();
        // A new store holds its completions back, and most tests want them delivered at once.
        store->ReleaseCompletions();
    }

    /// Starts the application again on the same data folder.
    void Launch() {
        // The store was built on `*front`, so it has to go before emplace destroys the old front.
        store.reset();
        front.emplace(ProductCatalog::Load(), platform.dataFolder.Path());
        store.emplace(*front);
        // The listeners went with the old store, so each start adds them anew. "fallback" is heard
        // when no seller takes the purchase.
        store->Grants(Coins).Add(owner, [this] { heard.emplace_back("grant"); });
        store->FallbackGrants(Coins).Add(owner, [this] { heard.emplace_back("fallback"); });
        store->onPurchaseComplete.Add(owner, [this] { heard.emplace_back("complete"); });
        store->onPurchaseFailed.Add(
            owner, [this](const Product&, PurchaseFailureReason reason) { heard.push_back(EnumName(reason)); });
    }

    // The test owns the seller, and the store is merely told of it. Destroying the returned
    // pointer therefore plays a button that vanishes while its purchase is open.
    std::unique_ptr<ProductSeller> Seller(const std::string& name) {
        auto seller = std::make_unique<ProductSeller>();
        seller->productId = Coins;
        seller->onPurchaseComplete.Add(owner, [this, name] { heard.push_back(name); });
        seller->onPurchaseFailed.Add(owner, [this, name] { heard.push_back(name + " failed"); });
        store->AddSeller(*seller);
        return seller;
    }

    std::vector<std::string> Heard() {
        // Outcomes arrive on a later frame, not inside the call that caused them. The exchange
        // empties the list, so each check sees what is new since the last one.
        StepFrames(2);
        return std::exchange(heard, {});
    }

    // Declared first so that it outlives the front and the store, which use its data folder.
    TestPlatform platform;
    std::optional<DesktopStoreFront> front;
    std::optional<Store> store;
    std::vector<std::string> heard;
};

TEST_F(StoreTest, APurchaseReachesOnlyTheSellerThatStartedItEvenWhenHidden) {
    const auto pressed = Seller("pressed");
    const auto other = Seller("other");
    store->InitiatePurchase(*pressed);
    // Removed but not destroyed: the seller that started the purchase still gets the outcome, and
    // "other" hears nothing.
    store->RemoveSeller(*pressed);
    EXPECT_THAT(Heard(), IsEmpty());

    front->Answer(true);
    // By now no purchase is waiting, so a second answer must not grant the goods again.
    front->Answer(true);
    EXPECT_THAT(Heard(), ElementsAre("grant", "pressed", "complete"));

    // The purchase was delivered in the last run, so a new start must not bring it back.
    Launch();
    store->ReleaseCompletions();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(StoreTest, AnotherSellerOrElseTheFallbackStandsInForOneThatIsGone) {
    auto seller = Seller("first");
    store->InitiatePurchase(Coins);
    // "second" is created before the assignment destroys "first", and is the one seller left when
    // the answer comes.
    seller = Seller("second");
    front->Answer(true);
    EXPECT_THAT(Heard(), ElementsAre("grant", "second", "complete"));

    store->InitiatePurchase(*seller);
    // This time no seller is left for the product, so the fallback grant takes its place.
    seller.reset();
    front->Answer(true);
    EXPECT_THAT(Heard(), ElementsAre("grant", "fallback", "complete"));
}

TEST_F(StoreTest, EveryRefusalIsOneFailureAfterTheCall) {
    const auto seller = Seller("button");
    store->InitiatePurchase("no.such.product");
    // Reads `heard` itself, which steps no frame: the refusal must not be reported from inside the
    // call.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Heard(), ElementsAre("ProductUnavailable"));

    // Switches off one condition at a time and restores it, so each is shown to be enough by
    // itself to refuse a purchase.
    for (bool* needed : {&Device::Current().isOnline, &front->isInitialized}) {
        *needed = false;
        store->InitiatePurchase(*seller);
        EXPECT_THAT(Heard(), ElementsAre("button failed", "PurchasingUnavailable"));
        *needed = true;
    }

    store->InitiatePurchase(*seller);
    // The first purchase is still open, so this one is refused. The refusal must leave the first
    // alone, which Answer(false) then cancels: two calls, two failures.
    store->InitiatePurchase(*seller);
    EXPECT_THAT(Heard(), ElementsAre("button failed", "ExistingPurchasePending"));
    front->Answer(false);
    EXPECT_THAT(Heard(), ElementsAre("button failed", "UserCancelled"));
}

TEST_F(StoreTest, AHeldPurchaseComesBackAtEveryStartUntilItIsDeliveredOnce) {
    store->HoldCompletions();
    store->InitiatePurchase(Coins);
    front->Answer(true);
    Launch();
    Launch();
    EXPECT_THAT(Heard(), IsEmpty());

    // Buys the same product again while the purchase from the first run is still held. The release
    // owes two deliveries, and the restore that follows it must not add a third.
    store->InitiatePurchase(Coins);
    front->Answer(true);
    store->ReleaseCompletions();
    store->RestoreTransactions();
    EXPECT_THAT(Heard(), ElementsAre("grant", "fallback", "complete", "grant", "fallback", "complete"));

    Launch();
    store->ReleaseCompletions();
    EXPECT_THAT(Heard(), IsEmpty());
}

/// A save that holds what was handed over. A new start knows only what reached the disk.
struct SavedLedger final : PurchaseLedger {
    bool IsHandedOver(std::string_view id) const override { return std::ranges::find(inMemory, id) != inMemory.end(); }
    void NoteHandedOver(const std::string& id) override { inMemory.push_back(id); }
    // Keeps the ids that are still in `unconfirmed` and drops the rest, so the record does not
    // grow with each purchase ever made.
    void KeepOnly(const std::vector<std::string>& unconfirmed) override {
        std::erase_if(inMemory,
                      [&](const auto& id) { return std::ranges::find(unconfirmed, id) == unconfirmed.end(); });
    }
    void NoteOffer(const std::string& productId, const std::string& offer) override {
        // Erased first because emplace leaves an existing entry as it is. An empty offer stops
        // here and so clears the note.
        offers.erase(productId);
        if (!offer.empty()) {
            offers.emplace(productId, offer);
        }
    }
    std::string NotedOffer(std::string_view productId) const override {
        const auto found = offers.find(std::string(productId));
        return found != offers.end() ? found->second : std::string();
    }
    // The throw comes after the copy: with `diesAfterTheWrite` the disk holds the purchase, but
    // the caller gets no answer. With `writes` off nothing is copied and the result is false.
    bool SaveAndWait() override {
        if (writes) {
            onDisk = inMemory;
            offersOnDisk = offers;
        }
        if (diesAfterTheWrite) {
            throw Error("ended");
        }
        return writes;
    }

    std::vector<std::string> inMemory;
    std::vector<std::string> onDisk;
    std::map<std::string, std::string> offers;
    std::map<std::string, std::string> offersOnDisk;
    bool writes = true;
    bool diesAfterTheWrite = false;
};

TEST_F(StoreTest, APurchaseIsConfirmedOnlyOnceASaveHoldsItsGoodsAndIsHandedOverOnce) {
    SavedLedger ledger;
    const auto launch = [&] {
        Launch();
        // What was in memory but not on disk is lost with the old run. The ledger must be in place
        // before the release, since it tells which purchases were already handed over.
        ledger.inMemory = ledger.onDisk;
        store->SetLedger(&ledger);
        store->ReleaseCompletions();
    };
    store->SetLedger(&ledger);

    // The save fails: the goods are lost with the run, so the next start hands them over again.
    ledger.writes = false;
    store->InitiatePurchase(Coins);
    front->Answer(true);
    EXPECT_THAT(Heard(), ElementsAre("grant", "fallback", "complete"));
    // The goods were granted, but SaveAndWait returned false, so the purchase must stay open for
    // the next start.
    EXPECT_EQ(front->UnconfirmedPurchases().size(), 1U);
    ledger.writes = true;
    launch();
    EXPECT_THAT(Heard(), ElementsAre("grant", "fallback", "complete"));
    EXPECT_THAT(front->UnconfirmedPurchases(), IsEmpty());
    EXPECT_EQ(ledger.onDisk.size(), 1U);

    // The save lands and the game ends before the store hears of it: the next start only confirms.
    ledger.diesAfterTheWrite = true;
    store->InitiatePurchase(Coins);
    front->Answer(true);
    EXPECT_THAT(Heard(), ElementsAre("grant", "fallback", "complete"));
    // The error that SaveAndWait threw is logged and does not reach the test.
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(front->UnconfirmedPurchases().size(), 1U);
    ledger.diesAfterTheWrite = false;
    launch();
    // The id came back from the disk, so the purchase is confirmed without a second grant.
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(front->UnconfirmedPurchases(), IsEmpty());

    // Once the store no longer lists them, the ledger forgets them.
    launch();
    EXPECT_THAT(ledger.inMemory, IsEmpty());
}

TEST_F(StoreTest, TheOfferOfAPurchaseIsOnDiskBeforeThePlayerPaysAndReachesItsGrantAtWhicheverStart) {
    SavedLedger ledger;
    std::vector<std::string> offers;
    const auto launch = [&] {
        Launch();
        ledger.inMemory = ledger.onDisk;
        ledger.offers = ledger.offersOnDisk;
        store->SetLedger(&ledger);
        // Launch adds only the fixture's listeners, so this one has to be added at each start.
        // `offers` lives outside the store and gathers the grants of all runs.
        store->Grants(Coins).Add(owner, [&](const Product& product) { offers.push_back(product.offer); });
        store->ReleaseCompletions();
    };
    store->SetLedger(&ledger);
    store->Grants(Coins).Add(owner, [&](const Product& product) { offers.push_back(product.offer); });
    const auto seller = Seller("button");
    seller->offer = "window";

    store->InitiatePurchase(*seller);
    // Checked before the answer: once the player can pay, the run may end at any moment, and the
    // offer must already be on disk.
    EXPECT_THAT(ledger.offersOnDisk, ElementsAre(Pair(Coins, "window")));
    front->Answer(false);
    Heard();
    // A cancelled purchase takes its note with it, or a later one could be credited to the wrong
    // offer.
    EXPECT_THAT(ledger.offers, IsEmpty());

    store->InitiatePurchase(*seller);
    front->Answer(true);
    EXPECT_THAT(Heard(), ElementsAre("grant", "button", "complete"));
    EXPECT_THAT(offers, ElementsAre("window"));
    EXPECT_THAT(ledger.offersOnDisk, IsEmpty());

    // The store takes the money, and the game ends before the purchase is handed over.
    store->HoldCompletions();
    store->InitiatePurchase(*seller);
    front->Answer(true);
    launch();
    // `seller` was not added to the new store, so the fallback takes the purchase. Its grant still
    // carries "window", read back from the ledger.
    EXPECT_THAT(Heard(), ElementsAre("grant", "fallback", "complete"));
    EXPECT_THAT(offers, ElementsAre("window", "window"));
    EXPECT_THAT(ledger.offersOnDisk, IsEmpty());
    launch();
    EXPECT_THAT(Heard(), IsEmpty());

    // One started with no offer forgets an earlier one that it finds.
    ledger.NoteOffer(Coins, "stale");
    // Started by product id, so without an offer. It has to clear "stale", and the last grant
    // carries an empty text.
    store->InitiatePurchase(Coins);
    front->Answer(true);
    Heard();
    EXPECT_THAT(offers, ElementsAre("window", "window", ""));
}

TEST_F(StoreTest, AnUnreadableRecordOfPurchasesIsKeptAsideAndNotWrittenOver) {
    const auto journal = platform.dataFolder.Path() / "purchases.json";
    // Breaks off inside a string, so it cannot be parsed.
    const std::string damaged = R"([{"id": "test-1", "productId": ")";
    Files::Write(journal, damaged);
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith(journal.string())));
    store->ReleaseCompletions();
    store->InitiatePurchase(Coins);
    front->Answer(true);
    EXPECT_THAT(Heard(), ElementsAre("grant", "fallback", "complete"));
    EXPECT_EQ(Files::Read(journal.string() + ".unreadable-1"), damaged);
    // The new purchase went into a fresh record and was taken out again once delivered, which
    // leaves an empty list. The damaged text lies beside it, unchanged.
    EXPECT_EQ(Files::Read(journal), "[]");
}

TEST_F(StoreTest, AListenerThatFailsNeitherLosesNorRepeatsThePurchase) {
    // Added after the fixture's listener, so "grant" is heard before the throw. The steps after it
    // must still run, and the restore must find nothing to repeat.
    store->Grants(Coins).Add(owner, [] { throw Error("broken"); });
    store->InitiatePurchase(Coins);
    front->Answer(true);
    store->RestoreTransactions();
    EXPECT_THAT(Heard(), ElementsAre("grant", "fallback", "complete"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(StoreTest, APurchaseThatCannotBeRecordedFails) {
    // Makes purchases.json a folder with a file in it, so the record cannot be written in its
    // place. The purchase then ends as a failure and grants nothing.
    Files::Write(platform.dataFolder.Path() / "purchases.json" / "in-the-way", "");
    store->InitiatePurchase(Coins);
    front->Answer(true);
    EXPECT_THAT(Heard(), ElementsAre("Unknown"));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(StoreTest, TheShippedProductsAreDistinctAndHaveATitleAndAPrice) {
    std::set<std::string> ids;
    for (const auto& entry : ProductCatalog::Load().products) {
        // `second` is false when the id is already in the set.
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
        EXPECT_TRUE(Translation::Current().Has(entry.title)) << entry.id;
        EXPECT_GT(entry.price, 0) << entry.id;
    }
}

TEST_F(StoreTest, WithoutTheSystemsMoneyAPriceIsInTheMoneyOfThePlayersLanguage) {
    const struct {
        std::string_view language;
        std::string_view id;
        std::string_view shown;
    } cases[] = {
        {"en", Coins, "$1.99"},
        {"en", "com.velkor.hollyfen.coins6", "$99.99"},
        {"es", Coins, "1,99 €"},
        {"es", "com.velkor.hollyfen.coins6", "99,99 €"},
    };
    // One store serves all four rows, so the price text must follow the language at the time of
    // asking and not the one at launch.
    for (const auto& [language, id, shown] : cases) {
        Translation::Current().SetLanguageCode(language);
        const auto product = store->FindProduct(id);
        EXPECT_EQ(product->localizedPriceString, shown) << language;
        EXPECT_EQ(product->isoCurrencyCode, language == "en" ? "USD" : "EUR");
    }
}

TEST_F(StoreTest, TheSystemsMoneyOutranksThePlayersLanguage) {
    const MoneyStyle pounds{.currencyCode = "GBP", .symbol = "£"};
    const DesktopStoreFront british(ProductCatalog::Load(), platform.dataFolder.Path(), pounds);
    // By language alone the price would read "1,99 €".
    Translation::Current().SetLanguageCode("es");
    EXPECT_EQ(british.FindProduct(Coins)->localizedPriceString, "£1.99");
    EXPECT_EQ(british.FindProduct(Coins)->isoCurrencyCode, "GBP");
}

TEST(MoneyTest, AnAmountIsWrittenAsItsPlaceWritesIt) {
    const MoneyStyle dollars = LanguageMoneyStyle("en");
    const MoneyStyle euros = LanguageMoneyStyle("es");
    const MoneyStyle yen{.currencyCode = "JPY", .symbol = "¥", .digits = 0};
    const MoneyStyle francs{
        .currencyCode = "CHF", .symbol = "CHF", .spaced = true, .decimalPoint = ".", .thousandsSeparator = "'"};
    // The rows cover rounding to the style's digits (1234567.891 ends in .89, and 120.4 yen
    // becomes 120), padding (0.5 becomes 0.50), a symbol before or after the amount, and a minus
    // sign that goes before the symbol. `style` is a reference, so the styles above must outlive
    // the table.
    const struct {
        double amount;
        const MoneyStyle& style;
        std::string_view shown;
    } cases[] = {
        {1.99, dollars, "$1.99"},          {0.5, dollars, "$0.50"},
        {1299.0, dollars, "$1,299.00"},    {1234567.891, dollars, "$1,234,567.89"},
        {1.99, euros, "1,99 €"},           {1299.0, euros, "1.299,00 €"},
        {99.99, euros, "99,99 €"},         {120.4, yen, "¥120"},
        {1999.95, francs, "CHF 1'999.95"}, {-2.5, dollars, "-$2.50"},
    };
    for (const auto& [amount, style, shown] : cases) {
        EXPECT_EQ(FormatMoney(amount, style), shown) << amount;
    }
}

TEST(MoneyTest, ALocaleThatNamesNoCountryHasNoMoney) {
    // The last name has the right form, but its country does not exist. The result is nullopt and
    // not some default currency, so the caller can tell that it has to choose another.
    for (const std::string locale : {"", "C", "POSIX", "C.UTF-8", "xx_QQ.UTF-8"}) {
        EXPECT_EQ(LocaleMoneyStyle(locale), std::nullopt) << locale;
    }
}

TEST(MoneyTest, AnInstalledLocaleGivesItsCountrysMoney) {
    const auto american = LocaleMoneyStyle("en_US.UTF-8");
    const auto spanish = LocaleMoneyStyle("es_ES.UTF-8");
    // Which locales exist depends on the computer, and the checks below need both.
    if (!american || !spanish) {
        GTEST_SKIP() << "this computer lacks the locales en_US.UTF-8 and es_ES.UTF-8";
    }
    EXPECT_EQ(FormatMoney(1.99, *american), "$1.99");
    EXPECT_EQ(american->currencyCode, "USD");
    EXPECT_EQ(FormatMoney(1.99, *spanish), "1,99 €");
    EXPECT_EQ(spanish->currencyCode, "EUR");
}

}  // namespace
}  // namespace hollyfen
