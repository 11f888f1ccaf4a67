#include "platform/scene/Pool.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

class CensusTest : public EngineTest {};

// Spares wait to be handed out again; an object the pool never made is stranded once it is put away.
TEST_F(CensusTest, TellsSparesFromStrandedAndLivingObjects) {
    const Template coin("Coin", [](Object& root) { root.AddChild("Face"); });
    std::vector<Ref<Object>> coins;
    Build([&] {
        for (int n = 0; n < 3; ++n)
            coins.push_back(Pool::Spawn(coin));
        Object::Create("Lost").AddChild("Face");
    });
    Pool::Despawn(coins[0]);
    Pool::Despawn(coins[1]);
    Pool::Despawn(Scenes::Find("Lost"));
    Step();

    const Json census = Do("census");
    EXPECT_EQ(census["objects"], Do("stats")["objects"]);
    EXPECT_EQ(census["scene"], Json({{"Coin", 1}, {"Face", 1}}));
    EXPECT_EQ(census["spare"], Json({{"Coin", 2}}));
    EXPECT_EQ(census["stranded"], Json({{"Lost", 1}}));
    EXPECT_EQ(Do("census 1")["scene"].size(), 1);
    EXPECT_THAT(Try("census some")["error"], testing::HasSubstr("not a number"));
    EXPECT_THAT(Try("census -1")["error"], testing::HasSubstr("fewer than no names"));
}

} // namespace
} // namespace tb
