/*
 * Holds a separate list for each kind of asset and offers look-ups by id over them. An id has to
 * be unique only within its list, so a section and a storage section may share one. The lists are
 * filled from outside, and their order matters where the first match is taken.
 */
#pragma once

#include "platform/scene/SceneSingleton.h"
#include "world/catalogue/BankCreditSO.h"
#include "world/catalogue/BoxSO.h"
#include "world/catalogue/FurnitureSO.h"
#include "world/catalogue/ProductLicenseSO.h"
#include "world/catalogue/ProductSO.h"
#include "world/catalogue/SectionSO.h"
#include "world/catalogue/StaffSO.h"

namespace tb {

/// The one registry of data assets. A look-up of an id that it does not hold answers null, and logs unless it is -1.
class IDManager final : public SceneSingleton<IDManager> {
public:
    // The pointers don't own the assets, so destroying the registry frees none of them.
    template <class Asset> using List = std::vector<const Asset*>;

    // The assets outlive every scene.
    List<tb::ProductSO> m_Products;
    List<tb::BankCreditSO> m_BankCredits;
    List<tb::ProductLicenseSO> m_ProductLicenses;
    List<tb::FurnitureSO> m_Furnitures;
    // Typed as DisplaySO so that DisplayIDByType can read the display type without a cast. Nothing
    // here keeps it in step with m_Furnitures, so a display has to be in both to be found by type
    // and then by id.
    List<DisplaySO> m_Displays;
    List<tb::SectionSO> m_Sections;
    List<tb::StorageSO> m_StorageSections;
    List<tb::CashierSO> m_Cashiers;
    List<tb::RestockerSO> m_Restockers;
    List<tb::BoxSO> m_Boxes;

    // Inside the class the plain name ProductSO means this method, so the type needs its tb::
    // prefix; the same goes for the look-ups below.
    const tb::ProductSO* ProductSO(int id) const;
    const tb::ProductLicenseSO* ProductLicenseSO(int id) const;
    const tb::FurnitureSO* FurnitureSO(int id) const;
    const tb::SectionSO* SectionSO(int id) const;
    const tb::StorageSO* StorageSO(int id) const;
    const tb::BankCreditSO* BankCreditSO(int id) const;
    const tb::CashierSO* CashierSO(int id) const;
    const tb::RestockerSO* RestockerSO(int id) const;
    const tb::BoxSO* BoxSO(int id) const;
    /// -1 when no display has that type.
    int DisplayIDByType(DisplayType type) const;

    const List<tb::ProductSO>& Products() const { return m_Products; }
    const List<tb::FurnitureSO>& Furnitures() const { return m_Furnitures; }
    const List<tb::SectionSO>& Sections() const { return m_Sections; }
    const List<tb::BankCreditSO>& Loans() const { return m_BankCredits; }
    const List<tb::StorageSO>& StorageSections() const { return m_StorageSections; }
    const List<tb::BoxSO>& Boxes() const { return m_Boxes; }
};

} // namespace tb
