/*
 * Names the members of each record that pass through a save, as overloads of `Visit` that hand
 * them one by one to the caller's `field`. The same body takes a const record for writing and a
 * mutable one for reading, since constness comes from the argument. A member that is itself a
 * record is handed over whole, so it is for `field` to call `Visit` on it again. The calls run
 * from left to right, which makes their order here the order of the fields.
 */
#pragma once

#include "foundation/save/SaveContainers.h"

/// What a save holds of each record, and in which order. These tables serve both writing and reading: `field` is called
/// with the name and the member. Keep docs/save-format.md in step.
namespace tb::SavedFields {

// Const is stripped before the comparison, so `Vec3` and `const Vec3` both match. The match is
// otherwise exact: a derived or convertible type does not pick the overload.
template <class T, class Record>
concept A = std::same_as<std::remove_const_t<T>, Record>;

// The member's spelling becomes the saved name: `SAVED(x)` turns into `field("x", record.x)`.
// Renaming a member therefore renames its entry in the save.
#define SAVED(member) field(#member, record.member)

void Visit(A<Vec3> auto& record, auto&& field) { SAVED(x), SAVED(y), SAVED(z); }
// Here `w` comes last, although a `Quat` is constructed with `w` first. Matching by position must
// follow this order.
void Visit(A<Quat> auto& record, auto&& field) { SAVED(x), SAVED(y), SAVED(z), SAVED(w); }
void Visit(A<TransformData> auto& record, auto&& field) { SAVED(Position), SAVED(Rotation); }

void Visit(A<ItemQuantity::ProductsSeftDenfine> auto& record, auto&& field) { SAVED(id), SAVED(number); }
void Visit(A<ItemQuantity::ProductPriceSeftDenfine> auto& record, auto&& field) { SAVED(id), SAVED(price); }
void Visit(A<ItemQuantity::ProductsDictionary> auto& record, auto&& field) { SAVED(listProducts); }
// Both dictionaries use the name `listProducts`. Only the record around them tells products from
// prices.
void Visit(A<ItemQuantity::ProductPriceDictionary> auto& record, auto&& field) { SAVED(listProducts); }

// The type is named, unlike in the other overloads, so that the body can ask whether it is const.
// A `const ItemQuantity` yields two fields and a mutable one four, so a writer has to pass a const
// record or the two lists are written too.
template <A<ItemQuantity> Record> void Visit(Record& record, auto&& field) {
    SAVED(Products), SAVED(ProductPrice);
    if constexpr (!std::is_const_v<Record>) // read but not written: the maps say it all
        SAVED(productsDataSave), SAVED(productsPriceDataSave);
}

void Visit(A<BoxData> auto& record, auto&& field) {
    SAVED(Size), SAVED(Transform), SAVED(IsOpen), SAVED(ProductID), SAVED(ProductCount);
}
void Visit(A<FurnitureBoxData> auto& record, auto&& field) { SAVED(Size), SAVED(Transform), SAVED(FurnitureID); }
void Visit(A<FurnitureData> auto& record, auto&& field) { SAVED(FurnitureID), SAVED(Transform); }
void Visit(A<DisplayData> auto& record, auto&& field) { SAVED(Transform), SAVED(DisplaySlots), SAVED(FurnitureID); }
void Visit(A<RackSlotData> auto& record, auto&& field) { SAVED(RackedBoxDatas), SAVED(ProductID), SAVED(BoxID); }
void Visit(A<RackData> auto& record, auto&& field) { SAVED(Transform), SAVED(RackSlots), SAVED(FurnitureID); }
void Visit(A<CheckoutData> auto& record, auto&& field) { SAVED(Transform), SAVED(FurnitureID), SAVED(IsOpen); }
void Visit(A<Pricing> auto& record, auto&& field) { SAVED(ProductID), SAVED(Price); }
void Visit(A<CartData> auto& record, auto&& field) { SAVED(ProductInCarts), SAVED(FurnituresInCarts); }

void Visit(A<LoanData> auto& record, auto&& field) {
    SAVED(LoanID), SAVED(TermLength), SAVED(RemainingPayments), SAVED(Taken);
}

void Visit(A<PlayerPaymentData> auto& record, auto&& field) {
    SAVED(Date), SAVED(Amount), SAVED(PaymentType), SAVED(LatePaymentFee);
}

void Visit(A<DailyStatisticsData> auto& record, auto&& field) {
    SAVED(SatisfiedCustomerCount), SAVED(CouldntFindProduct), SAVED(ExpensiveProducts), SAVED(ShortChangeAmount);
    SAVED(TotalCustomerCount), SAVED(StorePoint);
    SAVED(CheckoutIncome), SAVED(SupplyCosts), SAVED(UpgradeCosts), SAVED(BillCosts), SAVED(RentCosts);
}

void Visit(A<SaveContainers::ProgressionContainer> auto& record, auto&& field) {
    SAVED(UnlockedLicenses), SAVED(LoanDatas), SAVED(Money), SAVED(yesterDayMoney), SAVED(CartData);
    SAVED(BoxDatas), SAVED(FurnitureBoxDatas), SAVED(DisplayDatas), SAVED(RackDatas), SAVED(CheckoutDatas);
    SAVED(DailyStatisticsData), SAVED(FurnitureDatas), SAVED(ComputerTransform);
    SAVED(CurrentTime), SAVED(CurrentDay), SAVED(LastDayPricesChanged), SAVED(MysteryBox);
    SAVED(CompletedCheckoutCount), SAVED(CurrentStorePoint), SAVED(CurrentStoreLevel), SAVED(StoreUpgradeLevel);
    SAVED(IsStoreOpen);
}

/// The lists of placed pieces, each with whether the store has it yet (`HasList`): a save holds only those it has.
/// `visit` is called with the list's name, the list, and its flag.
void VisitPlacedLists(A<SaveContainers::ProgressionContainer> auto& record, auto&& visit) {
// `PLACED(RackDatas)` becomes `visit("RackDatas", *record.RackDatas, record.HasList.RackDatas)`.
// The list is dereferenced whatever its flag says, so it must exist even when the store does not
// have it yet. A new placed list needs a flag of the same name in `HasList`.
#define PLACED(member) visit(#member, *record.member, record.HasList.member)
    PLACED(DisplayDatas), PLACED(RackDatas), PLACED(CheckoutDatas), PLACED(FurnitureDatas);
#undef PLACED
}

void Visit(A<SaveContainers::SettingsContainer> auto& record, auto&& field) {
    SAVED(QualitySetting), SAVED(ResolutionSetting), SAVED(LanguageSetting), SAVED(FullScreen);
    SAVED(MouseSensitivity), SAVED(InvertYAxis), SAVED(InvertXAxis), SAVED(FOV);
}

void Visit(A<SaveContainers::OnboardingContaioner> auto& record, auto&& field) {
    SAVED(Step), SAVED(LightsTutorial), SAVED(OverChange), SAVED(CompletedShelfObjective), SAVED(Version);
}

void Visit(A<SaveContainers::PriceContainer> auto& record, auto&& field) {
    SAVED(Prices), SAVED(PricesSetByPlayer), SAVED(AverageCosts), SAVED(DailyPriceChanges), SAVED(PreviousPrices);
}

void Visit(A<SaveContainers::ExpensesData> auto& record, auto&& field) {
    SAVED(CurrentDayBillAmount), SAVED(Bills), SAVED(Rents), SAVED(LoanRepayments);
}

void Visit(A<SaveContainers::EmployeesData> auto& record, auto&& field) { SAVED(CashiersData), SAVED(RestockersData); }
void Visit(A<SaveContainers::StorageData> auto& record, auto&& field) { SAVED(Purchased), SAVED(StorageLevel); }

void Visit(A<SaveContainers> auto& record, auto&& field) {
    // The settings are stored under "Quality", not under their member's name, so the macro cannot
    // be used for them. Writing `SAVED(Settings)` would look for a different entry.
    SAVED(Progression), field("Quality", record.Settings), SAVED(Onboarding), SAVED(Price), SAVED(Expenses);
    SAVED(Employees), SAVED(Storage);
}

#undef SAVED

} // namespace tb::SavedFields
