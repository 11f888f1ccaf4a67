/*
 * Loads gifts and shop packs from framework/rewards.json and registers the reward, pack and shop
 * popups that present them. BuildRewards fills the gift database and the controller's pack list
 * first; the popup builders are only handed over as functions and run when a template is used. The
 * shop relies on that, since it makes one row for each pack in the controller's list at the moment
 * it is built. Both reward popups come from the same two templates, BuildRewardPopup and
 * BuildCell, and differ in their component types and in the pack popup's clickable backdrop.
 */
#include "content/framework/Popups.h"
#include "foundation/startup/GameController.h"
#include "platform/assets/Assets.h"
#include "platform/drawing/Painter.h"
#include "services/framework/GiftDatabase.h"
#include "services/framework/IapController.h"
#include "services/framework/InappBox.h"
#include "services/framework/PopupRewardBase.h"
#include "services/framework/RewardElement.h"

#include <map>

namespace tb {

namespace {

Sprite EmojiSprite(const std::string& emoji) {
    // One sprite is kept per emoji, so a picture used by several gifts or packs is generated once.
    // The reference points into the map, so the assignment below fills the entry itself. The
    // painter captures the text by value and does not depend on the caller's string.
    static std::map<std::string, Sprite> sprites;
    Sprite& sprite = sprites[emoji];
    return sprite ? sprite
                  : sprite =
                        Sprite::Generate(128, 128, [emoji](Painter& painter) { painter.Emoji(emoji, Vec2(64), 112); });
}

/// The value below `count` whose name is this text.
template <class Enum> Enum Named(const AssetNode& node, int count) {
    // Tries 0, 1, 2 and so on, so it suits enumerations numbered from 0. The name has to match
    // exactly.
    for (int value = 0; value < count; ++value) {
        if (NameOf(Enum(value)) == node.String())
            return Enum(value);
    }
    // Fail must not return, as there is no value to give back after it.
    node.Fail("is no known kind");
}

// HammerStory is taken as the last kind: a kind added after it is refused until this bound moves.
GiftType ReadGiftType(const AssetNode& node) { return Named<GiftType>(node, int(GiftType::HammerStory) + 1); }

std::shared_ptr<IAPPack> ReadPack(const AssetNode& node) {
    auto pack = std::make_shared<IAPPack>();
    // RoyalPassPack marks the end of the pack types in the same way.
    pack->type = Named<TypePackIAP>(node["type"], int(TypePackIAP::RoyalPassPack) + 1);
    pack->typeBuy =
        node["buy"].Enum<TypeBuy>({"", "Diamod", "Video", "Coin", "Free", "Event", "Limited", "SpecialVideo"});
    // One id fills all three names. BuildShop uses the title, together with "Shop", as the caption
    // of the row.
    pack->namePack = pack->tittle = pack->shortID = node["id"].String();
    pack->icon = EmojiSprite(node["picture"].String());
    // A price is read for coin packs alone; for the other ways to buy, a price in the data is
    // ignored and 0 is stored.
    pack->price = pack->typeBuy == TypeBuy::Coin ? node["price"].Int(1, 1'000'000) : 0;
    for (const AssetNode& item : node["items"].Items()) {
        const GiftType kind = ReadGiftType(item["kind"]);
        // The presence of "seconds" decides what the amount means. An item with "seconds": 900
        // gets amount 900 and isUnlimited true; without that field "amount" is read as a plain
        // count. Two items of one kind in a pack do not add up, as the later one replaces the
        // earlier.
        const bool unlimited = item.Has("seconds");
        pack->itemsResult[kind] = {.typeItem = kind,
                                   .amount = item[unlimited ? "seconds" : "amount"].Int(1, 1'000'000),
                                   .isUnlimited = unlimited};
    }
    return pack;
}

template <class Cell> void BuildCell(Object& root) {
    Kit::Widget(UiRect::Of(root)).Add<Image>(Palette::kCream, Theme::kControlRadius);
    Cell& cell = root.Add<Cell>();
    // Glow and icon share an anchor and an offset, so the 96 wide glow shows 24 beyond the 48 wide
    // icon on each side.
    cell.rotateObj = Kit::Panel(root, "Glow", Palette::kSun.WithAlpha(0.35f), Image::kRound)
                         .At(Anchor::kCenter, {0, -14})
                         .Size(96, 96)
                         .Hidden();
    cell.iconImg = Kit::Picture(root, "Icon", {}, Vec2(48)).At(Anchor::kCenter, {0, -14});
    cell.valueTxt = Kit::Label(root, "Value", "", Theme::kHeading.Centered().OneLine()).At(Anchor::kBottom, {0, -6});
    cell.unlimitedObj = Kit::Badge(root, "Unlimited", "all_inclusive", 36).At(Anchor::kTopRight, {-6, 6});
    cell.x2ItemObj =
        Kit::Label(root, "Doubled", "×2", Theme::kStrong.Colored(Theme::kLoss)).At(Anchor::kTopLeft, {10, 8});
    cell.fxXValueObj =
        Kit::Icon(root, "Sparkle", "auto_awesome", 24, Palette::kOrange).At(Anchor::kBottomRight, {-8, -10});
}

template <class Popup, class Cell> Popup& BuildRewardPopup(Object& root) {
    Popup& popup = root.Add<Popup>();
    const auto card = PopupCard(popup, {"Shop", "reward"}, "redeem", 580); // two of the large cells fit a row
    const auto sparkles =
        Kit::Icon(card, "Sparkles", "auto_awesome", 44, Palette::kSun).At(Anchor::kTopRight, {-24, 28});
    popup.parslayer = {Kit::Screen(sparkles.Owner(), SortingOrder::kPopups)};

    const auto layer = Kit::Column(card, "Rewards");
    popup.canvasRewardContent = Kit::Screen(layer.Owner(), SortingOrder::kPopups);
    // Only the height is really limited, to 420; the width limit of 1e6 is out of reach.
    popup.contentPool = Kit::GridList(layer, "List", {150, 150}).MaxSize(1e6f, 420)->Content();
    // Large and small rewards share one cell template, so whichever the popup picks looks the
    // same.
    popup.rewardTemplate = popup.smallRewardTemplate = {"Reward", BuildCell<Cell>};
    popup.claimBtn = Kit::PrimaryButton(card, "Claim", {"Shop", "claim"}, "check");
    return popup;
}

void BuildPackPopup(Object& root) {
    RewardIAPBox& popup = BuildRewardPopup<RewardIAPBox, RewardIAPElement>(root);
    // The common builder has to run first, because it creates the "Modal" that is looked up here.
    // The backdrop fills it, and a click there claims just as the button does. Index 0 moves the
    // backdrop ahead of the card among its siblings, so that it lies behind the card and does not
    // cover its buttons.
    const auto backdrop = Kit::BareButton(*root.Find("Modal"), "Backdrop").Fill();
    backdrop.Owner().SetSiblingIndex(0);
    backdrop->onClick.Connect(&popup, &RewardIAPBox::Claim);
    popup.bgButton = backdrop;
}

Kit::Widget<Button> AddBuyButton(Object& row, const IAPPack& pack) {
    if (pack.typeBuy == TypeBuy::Coin)
        return Kit::SecondaryButton(row, "Buy", "🪙 " + std::to_string(pack.price));
    if (pack.typeBuy == TypeBuy::Video)
        return Kit::PrimaryButton(row, "Buy", {"Shop", "watch"}, "smart_display");
    // Whatever is neither coin nor video ends here and is labelled as free.
    return Kit::PrimaryButton(row, "Buy", {"Shop", "free"});
}

void BuildShop(Object& root) {
    InappBox& shop = root.Add<InappBox>();
    const auto card = PopupCard(shop, {"Shop", "title"}, "storefront", 680);
    Kit::IconButton(*card.Owner().Find("Header"), "Close", "close")->onClick.Connect(&shop, &InappBox::Close);
    const auto list = Kit::List(card, "Packs").MaxSize(1e6f, 500);
    // The game controller must exist and BuildRewards must have filled this list. Rows keep the
    // order of the data.
    for (const auto& pack : GameController::Instance()->iapController->inappDatabase.lstPacksNotInapp) {
        const auto row = Kit::Panel(list->Content(), NameOf(pack->type), Theme::kWell).Row(16, 14);
        Kit::Picture(row, "Icon", pack->icon, Vec2(64));
        Kit::Label(row, "Title", {"Shop", pack->tittle}, Theme::kStrong).Grow();
        IAPItem& item = row.Add<IAPItem>();
        // The row remembers its pack by type alone, so two packs of one type could not be told
        // apart.
        item.typePack = pack->type;
        item.btBuy = AddBuyButton(row, *pack).Width(190);
        shop.lsPackItem.push_back(item);
    }
}

} // namespace

void BuildRewards(GameController& game) {
    const AssetNode table = Assets::Load("framework/rewards.json");
    auto gifts = std::make_shared<GiftDatabase>();
    // A kind listed twice keeps its last entry.
    for (const AssetNode& gift : table["gifts"].Items())
        gifts->giftList[ReadGiftType(gift["kind"])] = {.giftSprite = EmojiSprite(gift["picture"].String()),
                                                       .nameGift = gift["name"].String()};
    game.dataContains->giftDatabase = gifts;

    // The controller comes before the packs, since they are stored in its database.
    game.iapController = game.Owner().Add<IapController>();
    for (const AssetNode& pack : table["packs"].Items())
        game.iapController->inappDatabase.lstPacksNotInapp.push_back(ReadPack(pack));

    Resources::Register("UI/Popups/PopupRewardBase",
                        {"PopupRewardBase", BuildRewardPopup<PopupRewardBase, RewardElement>});
    Resources::Register("UI/Popups/RewardIAPBox", {"RewardIAPBox", BuildPackPopup});
    Resources::Register("UI/ShopBox", {"ShopBox", BuildShop});
}

} // namespace tb
