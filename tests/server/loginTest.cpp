/*
 * Logs devices and social accounts in against a running server and follows which game each one
 * reaches. Tokens come from a device login or a social connect, and a uid or a telltale level
 * shows whose account answered. The server's clock is moved rather than waited for, and the last
 * test shuts the server down to read the files it left.
 */
#include "server/serverFixture.hpp"

#include <fstream>

namespace tilepop::server {
namespace {

using Login = ServerTest;
constexpr EpochSeconds day = EpochSeconds{24} * 3600;

// The limit itself is already too late: the token works on day 29 and is refused at exactly day
// 30, for a social connect as well as for data.
TEST_F(Login, ADeviceFindsItsAccountAgainAndItsTokenExpires) {
    const Caller ann = player("ann");
    EXPECT_EQ(player("ann").uid, ann.uid);
    EXPECT_NE(player("bob").uid, ann.uid);

    server->setNow(start + 29 * day);
    EXPECT_EQ(ann("data")["gold"], 100);
    server->setNow(start + 30 * day);
    EXPECT_EQ(ann.outcome("data"), "expired");
    EXPECT_EQ(ann.outcome("connect", socialLogin(1001)), "expired");
}

TEST_F(Login, ASocialAccountIsLinkedAndASecondDeviceMovesToItOnlyWhenAgreed) {
    // Level 7 marks the phone's game, so that a later reading tells it from a fresh one at level
    // 1.
    Caller phone = player("phone", 7);
    const std::string uid = phone.uid;
    const Json session = phone.connect(socialLogin(1001));
    EXPECT_EQ(phone.uid, uid);
    EXPECT_EQ(session["api"], "fb");
    EXPECT_EQ(session["connected"], "device,fb");
    EXPECT_EQ(session["name"], "Alex Tester");

    Caller tablet = player("tablet");
    // The social account already belongs to the phone's game, so neither a plain connect nor
    // resolve=new may take it over; the tablet moves with resolve=switch.
    const Json collision = R"({"error": "collision", "resolve": "switch"})"_json;
    EXPECT_EQ(tablet.connect(socialLogin(1001)), collision);
    EXPECT_EQ(tablet.connect(socialLogin(1001) + "&resolve=new"), collision);
    EXPECT_NE(player("tablet").uid, uid);

    tablet.connect(socialLogin(1001) + "&resolve=switch");
    EXPECT_EQ(tablet("data")["level"], 7);
    EXPECT_EQ(player("tablet").uid, uid);
}

TEST_F(Login, ASecondSocialAccountBeginsANewGameAndTheFirstKeepsItsOwn) {
    Caller phone = player("phone", 7);
    phone("setName", "name=Chosen");
    EXPECT_EQ(phone.connect(socialLogin(1001))["name"], "Chosen");

    // Nobody holds 1002 yet, so the proposal is a new game, not a switch.
    EXPECT_EQ(phone.connect(socialLogin(1002))["resolve"], "new");
    phone.connect(socialLogin(1002) + "&resolve=new");
    EXPECT_EQ(player("phone")("data")["level"], 1);

    phone.connect(socialLogin(1001) + "&resolve=switch");
    EXPECT_EQ(player("phone")("data")["level"], 7);
}

TEST_F(Login, AnOutsideNetworkIsAskedWhoseTokenItIs) {
    const Server other{{.documents = documents.path(), .graph = server->address() + "/social/graph/"}};
    const Caller caller = logIn(other.address(), "phone");
    EXPECT_EQ(caller.outcome("connect", "api=fb&key=1001&access_token=guess"), "forbidden");
    // This token belongs to 1002 and so proves nothing about key 1001.
    EXPECT_EQ(caller.outcome("connect", "api=fb&key=1001&access_token=" + accessToken(1002)), "forbidden");
    EXPECT_EQ(caller("connect", socialLogin(1001))["name"], "Alex Tester");
}

TEST_F(Login, NoSecretIsStoredInTheClear) {
    const std::string social = accessToken(1001);
    Caller caller = player("my-device-identity");
    caller.connect("api=fb&key=1001&access_token=" + social);
    // The server has to be gone before its files are read.
    server.reset();

    std::ostringstream stored;
    for (const auto& file : std::filesystem::directory_iterator{data.path()})
        stored << std::ifstream{file.path()}.rdbuf();
    // Without this check an empty read would pass the searches below.
    ASSERT_THAT(stored.str(), testing::HasSubstr("Alex Tester"));
    for (const std::string& secret : {std::string{"my-device-identity"}, caller.token, social}) {
        EXPECT_EQ(stored.str().find(secret), std::string::npos) << secret;
    }
}

}  // namespace
}  // namespace tilepop::server
