// make<T>() is the only way to create an implementation object: every class is abstract until
// make's heap object completes it, so a stack object (whose last Release would delete memory new
// never gave) does not compile.
#include <gtest/gtest.h>

#include <type_traits>

#include "VellWebObjects/automation/ClassTable.h"
#include "VellWebObjects/automation/DaywheelObject.h"
#include "VellWebObjects/automation/ScheduleObjects.h"

namespace vell::test {
namespace {

using namespace vell::automation;

static_assert(!std::is_constructible_v<DaywheelObject>);
static_assert(!std::is_constructible_v<CollectionObject, std::shared_ptr<vell::SchedObjectColl>>);
static_assert(!std::is_constructible_v<ItemObject, std::shared_ptr<vell::SchedObject>, std::weak_ptr<WrapperTable>>);
static_assert(!std::is_constructible_v<ItemEnumerator, std::shared_ptr<const ItemEnumerator::Snapshot>,
                                        std::shared_ptr<WrapperTable>, size_t>);
static_assert(!std::is_constructible_v<ClassFactory, const ClassEntry&>);

TEST(AutomationMake, TheLastReleaseDestroysWhatMakeCreated) {
    const long before = ModuleLifetime::LiveObjects();
    {
        ComPtr<DaywheelObject> wheel = make<DaywheelObject>();
        EXPECT_EQ(ModuleLifetime::LiveObjects(), before + 2);  // the calendar object and its collection
        ComPtr<VellWebObjects::SchedObjectColl> collection;
        ASSERT_EQ(wheel->get_ScheduleCollection(collection.put()), S_OK);
        wheel = nullptr;
        EXPECT_EQ(ModuleLifetime::LiveObjects(), before + 1);  // the collection outlives its calendar object
    }
    EXPECT_EQ(ModuleLifetime::LiveObjects(), before);
}

}  // namespace
}  // namespace vell::test
