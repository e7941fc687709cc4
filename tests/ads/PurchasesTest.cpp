/*
 * Buys diamond packs through the sandbox store and checks that each payment is granted once,
 * whatever interrupts it. A purchase goes from the request, through a tap on the purchase sheet,
 * to delivery while the game runs, and stays unfinished in the store until the grant is saved.
 * Tests cut this path at different points by restarting, filling the disk or editing the store's
 * file, then compare Diamonds with the unfinished count.
 */
#include <nlohmann/json.hpp>

#include "ads/purchases/IAPHelper.h"
#include "economy/BusinessService.h"
#include "economy/shop/Shop.h"
#include "foundation/startup/GameManager.h"
#include "platform/storage/Files.h"
#include "simulated/backend/LocalBackend.h"
#include "simulated/store/SandboxStore.h"
#include "support/game/Game.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Simulated::SandboxStore;
using testing::ElementsAre;

SandboxStore& Sandbox() {
    return Platform::Use<SandboxStore>();
}

Velmora::Shop& TheShop() {
    return Velmora::BusinessService::Instance().GetShop();
}

// The player's Coins are the diamonds of these tests, not the cash of the businesses.
int Diamonds() {
    return Velmora::Player().Coins();
}

/// While it lives, no file with that name can be written.
class FullDisk {
public:
    // Matches by substring and at every step the monitor is told of, so a path that merely
    // contains the name fails as well.
    explicit FullDisk(std::string name)
        : _monitor{[name](Platform::Files::Step, const std::string& path) {
              if (path.find(name) == std::string::npos) return;
              throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "the disk is full");
          }} {}

private:
    Platform::Files::Monitor _monitor;
    // Declared after the monitor because it is built from it, and so it is also destroyed first.
    Platform::Provider<Platform::Files::Monitor> _provider{_monitor};
};

class Purchases : public StrictTest {
protected:
    Purchases() { game.Wait(1s); }

    static std::string Pack(size_t index) { return Sandbox().Products().at(index).id; }

    /// The handler writes "<tag> paid", "<tag> failed" or "<tag> refused" to `heard`.
    void Ask(const std::string& productId, const std::string& tag) {
        // A failure with a product means that the purchase ran and did not succeed; a null product
        // means that it was refused. On success the product must not be null, as its receipt is
        // read.
        Velmora::IAPHelper::Instance().Purchase(productId, [this, tag](bool success, const Platform::Product* product) {
            heard.push_back(tag + (success ? " paid" : product ? " failed" : " refused"));
            if (success) receipt = product->receipt;
        });
    }

    void Answer(const std::string& button) {
        game.Tap("PurchaseSheet/Sheet/" + button);
        game.Wait(1s);
    }

    /// Pays in the shop, and stops short of the delivery. Answers the diamonds of the pack.
    int PayFor(size_t index) {
        const VoskClient::CoinIAP pack = TheShop().CoinIaps().at(index);
        TheShop().PurchaseCoins(pack, [](bool) {});
        game.Tap("PurchaseSheet/Sheet/Confirm");
        return pack.reward_coins;
    }

    void Restart() {
        game.Restart();
        game.Wait(1s);
    }

    // Starting from zero diamonds makes Diamonds() equal to what the packs have granted.
    Game game{SaveWith().Diamonds(0).TutorialsDone()};
    std::vector<std::string> heard;
    std::string receipt;
};

// Refusals are heard at once, so "second refused" comes before "first failed", which has to wait
// for the Cancel. After that the way is free for the third.
TEST_F(Purchases, OneRunsAtATimeAndEachHandlerHearsItsOwnResult) {
    Ask("no such pack", "unknown");
    Ask(Pack(0), "first");
    Ask(Pack(1), "second");
    game.Step();
    EXPECT_THAT(game.TextOf("PurchaseSheet/Sheet/Note"), testing::HasSubstr("No money is charged"));
    Answer("Cancel");
    Ask(Pack(1), "third");
    Answer("Confirm");
    EXPECT_THAT(heard, ElementsAre("unknown refused", "second refused", "first failed", "third paid"));
    EXPECT_EQ(Sandbox().UnfinishedCount(), 0u);
}

TEST_F(Purchases, APackPaidJustBeforeTheEndIsGrantedOnceAtTheNextStart) {
    const int first = PayFor(0);
    game.Wait(1s);
    const int second = PayFor(1);
    // The second pack is paid but not delivered, so just the first one counts yet.
    ASSERT_EQ(Diamonds(), first);
    // The first restart grants the waiting pack; the second shows that it is not granted again.
    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(Diamonds(), first + second);
        EXPECT_EQ(Sandbox().UnfinishedCount(), 0u);
    }
}

TEST_F(Purchases, TheShopTracksEveryTapButOnlyAPaidPackAsBought) {
    const VoskClient::CoinIAP pack = TheShop().CoinIaps().at(0);
    for (const char* button : {"Cancel", "Confirm"}) {
        TheShop().PurchaseCoins(pack, [this](bool success) { heard.emplace_back(success ? "paid" : "failed"); });
        Answer(button);
    }
    EXPECT_THAT(heard, ElementsAre("failed", "paid"));
    EXPECT_EQ(Diamonds(), pack.reward_coins);

    game.Away(1s);  // A pause sends the events off.
    game.Wait(1s);
    std::vector<std::string> steps;
    for (const auto& event : Platform::Use<Simulated::LocalBackend>().RecentEvents()) {
        if (event.stream != "behavior" || !event.name.ends_with("_iap")) continue;
        steps.push_back(event.name);
        EXPECT_THAT(event.json, testing::HasSubstr(pack.product_id));
    }
    // The cancelled try leaves one click; the confirmed one leaves a click, the success and the
    // check.
    EXPECT_THAT(steps, ElementsAre("click_iap", "click_iap", "success_buy_iap", "check_buy_iap"));
}

TEST_F(Purchases, AForgedReceiptGrantsNothing) {
    const std::string path = game.DataPath() + "/" + SandboxStore::FileName;
    const std::string cheap = Pack(0);
    const std::string dear = Pack(5);
    // Pays for the cheap pack, then rewrites the waiting purchase in the store's file to name the
    // dear one, and restarts so that the file is read again.
    const auto claimDearPack = [&](bool alsoInReceipt) {
        PayFor(0);
        auto account = nlohmann::json::parse(Platform::Files::Read(path));
        auto& purchase = account["unfinished"][0];
        purchase["productId"] = dear;
        std::string text = purchase["receipt"];
        // The id must occur in the receipt, or replace throws. Changing it there makes the
        // products agree but breaks the signature; leaving it keeps the signature but names
        // another product.
        if (alsoInReceipt) purchase["receipt"] = text.replace(text.find(cheap), cheap.size(), dear);
        Platform::Files::Replace(path, account.dump());
        Restart();
    };

    ExpectLog("Invalid receipt, not unlocking content. its signature is wrong");
    claimDearPack(true);
    ExpectLog("Invalid receipt, not unlocking content. it is for another product");
    claimDearPack(false);
    EXPECT_EQ(Diamonds(), 0);
    // A rejected purchase is finished too, so it does not come back at each start.
    EXPECT_EQ(Sandbox().UnfinishedCount(), 0u);
}

TEST_F(Purchases, ADeferredPurchaseBlocksNoOtherAndKeepsItsHandler) {
    Sandbox().SetDeferring(true);
    Ask(Pack(0), "deferred");
    Answer("Confirm");
    Ask(Pack(1), "next");
    // Lets the deferred purchase through while the sheet for "next" is open. Its own handler hears
    // of it, and "meanwhile" is refused because of "next", not because of the deferred one.
    Sandbox().SetDeferring(false);
    game.Wait(1s);
    Ask(Pack(2), "meanwhile");
    Answer("Confirm");
    EXPECT_THAT(heard, ElementsAre("deferred paid", "meanwhile refused", "next paid"));
}

TEST_F(Purchases, TheStoreIsToldOnlyOnceTheSaveIsWritten) {
    AllowLog("the disk is full");
    // Held in an optional so that the disk can be freed in the middle of the test.
    std::optional<FullDisk> full("local_user_data");
    Ask(Pack(0), "pack");
    Answer("Confirm");
    EXPECT_THAT(heard, ElementsAre("pack paid"));
    // The player has the pack, but the store still counts it as unfinished, so a game that ended
    // now could grant it again from there.
    EXPECT_EQ(Sandbox().UnfinishedCount(), 1u);
    full.reset();
    game.Wait(4s);
    EXPECT_EQ(Sandbox().UnfinishedCount(), 0u);
}

TEST_F(Purchases, APackIsGrantedOnceWhicheverWriteTheGameEndsWithout) {
    AllowLog("the disk is full");
    int bought = 0;
    for (const char* file : {SandboxStore::FileName, "local_user_data", "preferences"}) {
        // Paid before the disk fills up, so what fails is a write during delivery or the restart,
        // not the payment.
        bought += PayFor(0);
        {
            const FullDisk full(file);
            game.Wait(1s);
            game.Restart();
        }
        // With room on the disk again, the first start makes up for whatever was lost and the
        // second must add nothing.
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_EQ(Diamonds(), bought) << file;
            EXPECT_EQ(Sandbox().UnfinishedCount(), 0u) << file;
        }
    }
}

TEST_F(Purchases, AStoreThatFailsToOpenSaysSoAndRefusesEveryPurchase) {
    const std::string pack = Pack(0);
    AllowLog("The sandbox store cannot open");
    // A folder under the file's name keeps the store from opening.
    Platform::Files::CreateFolder(game.DataPath() + "/" + SandboxStore::FileName);
    Restart();
    Ask(pack, "pack");
    Velmora::IAPHelper::Instance().InitializeIap({{pack}},
                                                 [this](bool isOpen) { heard.push_back(isOpen ? "open" : "shut"); });
    game.Step();
    EXPECT_THAT(heard, ElementsAre("pack refused", "shut"));
}

TEST_F(Purchases, NoReceiptOrTokenReachesTheLog) {
    Platform::Log::SetFilter(Platform::Log::Level::Info);
    Ask(Pack(0), "pack");
    Answer("Confirm");
    // Proves that the log of this purchase is captured; without it the two absences below would
    // mean nothing.
    ASSERT_TRUE(Logged("Receipt is valid"));

    // The receipt nests JSON as text: its Payload is a string that holds the signature and a
    // further string, the order with the token.
    const auto payload = nlohmann::json::parse(nlohmann::json::parse(receipt)["Payload"].get<std::string>());
    const auto order = nlohmann::json::parse(payload["json"].get<std::string>());
    EXPECT_FALSE(Logged(payload["signature"].get<std::string>()));
    EXPECT_FALSE(Logged(order["purchaseToken"].get<std::string>()));
}

}  // namespace
}  // namespace Testing
