/*
 * Sets up the roots "Customers" and "Staff" with their managers, and gives these their templates,
 * tuning values and places in the world. BuildPeople only prepares this; the spawning itself is
 * left to the generators and managers.
 */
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
    // The setting manager must be assigned before the next line reaches through it to fill in the
    // rates.
    manager.m_SpawnSetting = root.Add<CustomerSpawnSettingManager>();
    manager.m_SpawnSetting->m_SpawnSettings = CustomerTuning::SpawnRates();
    // Lies 0.9 back from the entrance along -z.
    manager.m_StoreDoor = root.AddChild("Store Door", StoreLayout::kEntrance - kForward * 0.9f);
    manager.m_LatestTimeToSpawnCustomer = CustomerTuning::LastCustomerHourPm();
    // Belongs to the hour above, which is counted in the afternoon half of the day.
    manager.m_AM = false;
}

void BuildStaff() {
    Object& root = Object::Create("Staff");
    root.Add<EmployeeGenerator>();
    EmployeeManager& staff = root.Add<EmployeeManager>();
    // One spawn position is made for each entry of kRestockerPlaces, so adding a place there is
    // enough.
    for (const Vec3& place : kRestockerPlaces)
        staff.m_RestockerSpawnPositions.emplace_back(
            root.AddChild("Restocker's Place", StoreLayout::kStorageDoor + place, Yaw(-90)));
}

} // namespace

void BuildPeople() {
    BuildCustomers();
    BuildStaff();
}

} // namespace tb
