/*
 * Runs the online helpers against a loopback web server and checks what they deliver, store and
 * request. The fixture points the geolocation and sheet hosts at that server and makes m_Now the
 * wall clock, so a test ages the picture cache by adding to m_Now. Picture tests hand a stream to
 * PictureOf, which steps the engine through Settle until the web system is idle, then look at the
 * texture or at the requests the server recorded. The error, login and linked-account tests send
 * nothing to the server and only compare returned values.
 */
#include "foundation/framework/UseProfile.h"
#include "foundation/framework/online/Context.h"
#include "foundation/framework/online/Geolocation.h"
#include "foundation/framework/online/VError.h"
#include "foundation/framework/online/VObservable.h"
#include "foundation/framework/online/VServices.h"
#include "foundation/framework/sheets/GetTypeLevel.h"
#include "platform/services/Services.h"
#include "platform/web/Url.h"
#include "platform/web/WebSystem.h"
#include "services/framework/Pictures.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <stb_image_write.h>

namespace tb {
namespace {

using namespace std::chrono_literals;

std::string Png() {
    // Six bytes are 3 pixels by 2 rows by 1 channel, and the last argument of the write call is
    // the row stride of 3, so these numbers have to change together.
    constexpr unsigned char kGreys[6] = {};
    std::string bytes;
    // The lambda captures nothing because stb takes a plain function pointer; the string reaches
    // it through the context pointer instead.
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, 3, 2, 1, kGreys, 3);
    return bytes;
}

class OnlineTest : public EngineTest {
protected:
    OnlineTest() {
        // The clock reads m_Now on each call, so a later change to the member takes effect without
        // installing the clock again.
        Time::SetWallClock([this] { return m_Now; });
        Services::Settings().geolocationHost = Services::Settings().sheetHost = m_Server.Url();
        m_Server.Serve("/a.png", Png());
    }

    // ASSERT_TRUE needs a void function and leaves only this one when it fails, so a caller
    // carries on after a timeout.
    void Settle() {
        ASSERT_TRUE(PumpUntil([&] { Step(); }, [] { return WebSystem::Instance().IsIdle(); }));
    }

    TexturePtr PictureOf(const Stream<TexturePtr>& stream) {
        TexturePtr picture;
        bool ended = false;
        // The handlers write to locals, so the stream has to finish inside Settle. A failed
        // download must also end its stream; picture then stays empty, which is how the failure
        // tests recognise it.
        stream.Subscribe([&](const TexturePtr& delivered) { picture = delivered; }, {}, [&] { ended = true; });
        Settle();
        EXPECT_TRUE(ended);
        return picture;
    }

    LoopbackServer m_Server;
    Time::WallTime m_Now = std::chrono::sys_days(std::chrono::year(2025) / 2 / 10);
};

TEST_F(OnlineTest, ACachedPictureIsRenewedByEachReadAndFetchedAgainWhenStale) {
    // The steps are a minute to either side of 48 hours. After the second wait of 2879 minutes the
    // picture is 5758 minutes old, yet there is still one request, so the age counts from the last
    // read and not from the download. Waiting 2881 minutes without a read brings the second
    // request.
    for (const auto& [later, requests] : {std::pair(0min, 1u), {2879min, 1}, {2879min, 1}, {2881min, 2}}) {
        m_Now += later;
        const TexturePtr picture = PictureOf(Context::DownloadOrCache(m_Server.Url("/a.png")));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), 3);
        EXPECT_EQ(m_Server.Requests().size(), requests);
    }
    std::filesystem::path file;
    // For a cached picture the returned address leads to the stored copy, which Download can load.
    // Passing true instead gives back the web address and removes the copy, however fresh it is.
    EXPECT_TRUE(PictureOf(Context::Download(Context::getCachedWWW(m_Server.Url("/a.png"), file))));
    EXPECT_EQ(Context::getCachedWWW(m_Server.Url("/a.png"), file, true), m_Server.Url("/a.png"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(OnlineTest, FailuresAndForeignAddressesGiveNothingAndLeaveNoFile) {
    m_Server.Serve("/broken.png", Png(), 500);
    // Forty bytes hold the 8-byte signature, the 25-byte header chunk and 7 bytes of the next
    // chunk, so the data starts like a PNG but has no pixels.
    m_Server.Serve("/garbage.png", Png().substr(0, 40));
    // The content is a good PNG, so a refusal can only be due to the address.
    WriteFile(DataFolder() / "private.png", Png());
    for (const std::string& url :
         {m_Server.Url("/broken.png"), m_Server.Url("/garbage.png"), Url::OfFile(DataFolder() / "private.png")}) {
        EXPECT_FALSE(PictureOf(Context::DownloadOrCache(url))) << url;
        EXPECT_FALSE(PictureOf(Context::Download(url))) << url;
        std::filesystem::path file;
        // Getting the same address back means that no copy was stored by the two attempts above.
        EXPECT_EQ(Context::getCachedWWW(url, file), url);
    }
}

TEST_F(OnlineTest, CacheNamesComeFromTheEndOfTheAddress) {
    // The path is filled in even though nothing is cached under these addresses, so names can be
    // compared without a download.
    const auto nameOf = [](const std::string& url) {
        std::filesystem::path file;
        Context::getCachedWWW(url, file);
        return file.filename().string();
    };
    std::string wide;
    for (int i = 0; i < 100; ++i)
        wide += "語";
    // Base64 of these nine bytes is YWI/Pz8+Pj5j; the name is that text without its slash and
    // plus. The escaped question marks keep the compiler from reading trigraphs.
    EXPECT_EQ(nameOf("ab?\?\?>>>c"), "YWIPz8Pj5j");
    // Long addresses with the same ending share one cache name, since the beginning is cut off.
    EXPECT_EQ(nameOf("http://a/" + std::string(100, 'x')), nameOf(std::string(100, 'x')));
    EXPECT_EQ(nameOf(wide), "");
}

TEST_F(OnlineTest, OwnPicturesStandInForAvatarsAndAnimations) {
    const TexturePtr face = Texture::Blank(1, 1), avatar = Texture::Blank(2, 2);
    Pictures::Register("face", face);
    Pictures::Register("avatar", avatar);
    m_Server.Serve("/a.gif", "GIF89a");
    // The last part of the path up to its first dot, "face", selects the registered picture, so no
    // request is made. An empty address gets the picture registered as "avatar".
    EXPECT_EQ(PictureOf(Context::DownloadOrCache(m_Server.Url("/Wrenfold/avatar/face.v2.png"), true)), face);
    EXPECT_EQ(PictureOf(Context::DownloadOrCache("")), avatar);
    EXPECT_TRUE(m_Server.Requests().empty());
    EXPECT_EQ(PictureOf(Context::DownloadOrCache(m_Server.Url("/a.gif"))), avatar);
}

TEST_F(OnlineTest, ACountryIsStoredOnlyOnceItParses) {
    Services::Settings().flagUrl = "https://flags.example/{0}.png";
    const auto lookUp = [&](const char* answer) {
        m_Server.Serve("/json/", answer);
        Context::InitOnConnectInterner();
        Helper::GetCountryByIP();
        Settle();
    };
    // The first answer is not JSON. The second one is, but its lower-case code is not accepted, so
    // neither may leave a code or a flag link behind.
    for (const char* bad : {"{", R"({"countryCode": "vn"})"})
        lookUp(bad);
    EXPECT_EQ(Context::Country_Code() + UseProfile::FlagLink(), "");
    EXPECT_EQ(Context::CountryCode(), CountryCode::NONE);

    // The country replaces {0} in the flag address with its slash escaped, so "../VN" remains a
    // single path segment.
    lookUp(R"({"countryCode": "VN", "country": "../VN", "lat": 10})");
    EXPECT_EQ(Context::Country_Code(), "VN");
    EXPECT_EQ(UseProfile::FlagLink(), "https://flags.example/..%2FVN.png");
    // The text code and the enum are separate values: changing the text to ZW leaves the enum at
    // the VN of the last lookup.
    Context::SetCountry_Code("ZW");
    EXPECT_EQ(Context::CountryCode(), CountryCode::VN);
}

TEST_F(OnlineTest, ASheetIsDownloadedAndAFailedDownloadIsReported) {
    m_Server.Serve("/spreadsheets/d/doc/export", "Boom,CageLevel,Sleep Level,Egg Level\r\n1,2,3,4\r\n5,x,7,8");
    auto& levels = Object::Create("Levels").Add<GetTypeLevel>();
    levels.sheetID = 7;
    levels.LoadData("doc");
    // The request is already recorded here without a call to Settle, so LoadData does its download
    // before it returns. The gid is the sheetID set above.
    EXPECT_THAT(m_Server.Requests(), testing::ElementsAre("/spreadsheets/d/doc/export?format=csv&id=doc&gid=7"));
    EXPECT_THAT(levels.lsLevelType.boomLevel, testing::ElementsAre(1, 5));
    // The x under CageLevel ends the reading of the second row: Boom, to its left, is kept as 5,
    // while the 8 under Egg Level is not reached and stays 0.
    EXPECT_THAT(levels.lsLevelType.eggLevel, testing::ElementsAre(4, 0));
    EXPECT_THROW(levels.LoadData("unknown"), CSVOnlineReader::SheetError);
}

TEST(VErrorTest, WritesItsDetails) {
    const VError error{VErrorCode::ServerDown, "timeout", false, {{"a", {"x", "y"}}, {"k", {}}}};
    // A separator follows each detail, even one without values. The report below writes a line per
    // value instead, so "k" does not appear in it.
    EXPECT_EQ(error.ToString(), "PellarkError(ServerDown, timeout - Details: a: x, y | k:  | )");
    EXPECT_EQ(error.GenerateErrorReport(), "timeout\na: x\na: y");
    EXPECT_EQ((VError{VErrorCode(7), "msg"}.ToString()), "PellarkError(7, msg)");
}

TEST_F(OnlineTest, AProfileIsVerifiedByAnyOneLinkedAccount) {
    EXPECT_FALSE(VServices::IsVerified());
    using Link = std::string ProfileModel::*;
    // The order has to match the linked array in the loop, because the same index selects the id
    // to set and the check that must answer true.
    const Link links[] = {&ProfileModel::FacebookId, &ProfileModel::GoogleId, &ProfileModel::GameCenterId,
                          &ProfileModel::AppleId};
    for (std::size_t i = 0; i < std::size(links); ++i) {
        // A new profile on each pass keeps the ids of earlier passes from counting.
        auto profile = std::make_shared<ProfileModel>();
        profile.get()->*links[i] = "4021";
        Context::SetCurrentUserPlayfabProfile(profile);
        const bool linked[] = {VServices::IsFBLinked(), VServices::IsGoogleLinked(), VServices::IsGameCenterLinked(),
                               VServices::IsAppleLinked()};
        EXPECT_EQ(std::ranges::count(linked, true), 1);
        EXPECT_TRUE(linked[i]) << i;
        EXPECT_TRUE(VServices::IsVerified());
    }
    EXPECT_FALSE(VServices::LoginSequence(true));
}

TEST(VObservableTest, TheLoginSignalComesOnceToEarlyAndLateSubscribers) {
    VObservable& channels = VObservable::Instance();
    int signals = 0;
    channels.LoginAndDataSuccessSubject().Subscribe([&](Unit) { ++signals; });
    EXPECT_EQ(signals, 0);
    for (const bool success : {true, false, true})
        channels.LoginSuccess.SetValue(success);
    channels.LoginAndDataSuccessSubject().Subscribe([&](Unit) { ++signals; });
    // The three changes signal the first subscriber once, despite the second true, and the late
    // subscriber gets its own signal on subscribing: 1 + 1.
    EXPECT_EQ(signals, 2);
}

} // namespace
} // namespace tb
