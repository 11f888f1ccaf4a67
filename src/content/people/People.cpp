#include "content/people/People.h"

#include "content/checkout/CustomerTuning.h"
#include "content/people/PeopleTemplates.h"
#include "content/store/StoreLayout.h"
#include "customers/spawning/CustomerGenerator.h"
#include "customers/spawning/CustomerManager.h"
#include "customers/spawning/CustomerSpawnSettingManager.h"
#include "customers/spawning/CustomerStrategiesManager.h"
#include "customers/staff/EmployeeGenerator.h"
#include "customers/staff/EmployeeManager.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

void BuildCustomers() {
    Object& root = Object::Create("Customers");
    CustomerGenerator& generator = root.Add<CustomerGenerator>();
    generator.m_CustomerPrefabs = CustomerTemplates();
    // Far enough along the pavement not to be seen from inside.
    for (const Vec3& point : {Vec3(-22, 0, -1.6f), Vec3(-20, 0, -2.6f), Vec3(20, 0, -1.6f), Vec3(22, 0, -2.6f)})
        generator.SpawningTransforms.emplace_back(root.AddChild("Street Point", point, Yaw(point.x < 0 ? 90 : -90)));

    root.Add<CustomerStrategiesManager>().m_CustomerStrategies = CustomerTuning::Strategies();
    CustomerManager& manager = root.Add<CustomerManager>();
    manager.m_SpawnSetting = root.Add<CustomerSpawnSettingManager>();
    manager.m_SpawnSetting->m_SpawnSettings = CustomerTuning::SpawnRates();
    manager.m_StoreDoor = root.AddChild("Store Door", StoreLayout::kEntrance - kForward * 0.9f);
    manager.m_LatestTimeToSpawnCustomer = CustomerTuning::LastCustomerHourPm();
    manager.m_AM = false;
}

void BuildStaff() {
    Object& root = Object::Create("Staff");
    root.Add<EmployeeGenerator>();
    EmployeeManager& staff = root.Add<EmployeeManager>();
    // In a row along the storage room's wall, clear of its doorway.
    Vec3 place = StoreLayout::kStorageDoor + Vec3(-0.6f, 0, -1.3f);
    for (std::size_t count = IDManager::Instance()->m_Restockers.size(); count > 0; --count) {
        staff.m_RestockerSpawnPositions.emplace_back(root.AddChild("Restocker's Place", place, Yaw(-90)));
        place.z -= 0.7f;
    }
}

} // namespace

void BuildPeople() {
    BuildCustomers();
    BuildStaff();
}

} // namespace tb
