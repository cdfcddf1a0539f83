/*
 * Plays the life of teams through the server's methods: founding, joining, requests to closed
 * teams, help between members, chat, rankings and search. Each test starts with a fresh server on
 * which ann is the first player, and found() and member() build the team from there. Literal ids
 * in the expectations follow from the order in which players log in and teams are founded, so
 * adding a player or a team early in a test shifts them.
 */
#include "server/serverFixture.hpp"

namespace tilepop::server {
namespace {

class Teams : public ServerTest {
protected:
    /// Returns the parameter that names the new team.
    static std::string found(const Caller& owner, const std::string& form = {}) {
        // `form` comes last so that it can override the defaults: with `name=Кубики` in it, the
        // later name wins over Poppers.
        EXPECT_EQ(owner.outcome("teamCreate", "name=Poppers&level=1&picture=pic-1&" + form), "ok");
        return "team=" + owner("teamData")["team"]["id"].dump();
    }

    Caller member(const std::string& device, const std::string& team) const {
        // Level 5 is enough for a team, which the config opens at level 3.
        Caller caller = player(device, 5);
        EXPECT_EQ(caller.outcome("teamJoin", team), "ok");
        return caller;
    }

    // The base class is constructed first, so the server already runs. As the first to log in, ann
    // gets the uid 1, and the next player gets 2.
    const Caller ann = player("ann", 10);
};

TEST_F(Teams, AClosedTeamTakesWhomItsOwnerAccepts) {
    const std::string team = found(ann, "closed=true&info=Hello");
    const Caller bob = player("bob", 20);
    EXPECT_EQ(bob.outcome("teamJoin", team), "requested");
    EXPECT_EQ(bob("teamInfo", "id=1")["me"]["status"], "candidate");
    EXPECT_EQ(bob.outcome("teamCancel", team), "ok");
    // A withdrawn request can no longer be accepted.
    EXPECT_EQ(ann.outcome("teamAdmin", team + "&cmd=accept&uid=" + bob.uid), "invalid");
    bob("teamJoin", team);
    EXPECT_EQ(ann.outcome("teamAdmin", team + "&cmd=decline&uid=" + bob.uid), "ok");
    EXPECT_EQ(ann("teamData")["team"]["requests"], 0);

    bob("teamJoin", team);
    EXPECT_EQ(ann("teamAdmin", team + "&cmd=requests")["list"], R"([{"uid": 2, "level": 20}])"_json);
    EXPECT_EQ(ann.outcome("teamAdmin", team + "&cmd=accept&uid=" + bob.uid), "ok");
    bob("setLevels", "loc=1&1[score]=5&1[stars]=1");
    // Ten minutes after ann's last call she no longer counts as online, so the answer below says 1
    // for two members. The score of 30 is the sum of their levels, 20 and 10.
    server->setNow(start + 600);
    EXPECT_EQ(bob("teamData"), R"({
        "team": {"id": 1, "name": "Poppers", "info": "Hello", "picture": "pic-1", "owner": 1, "level": 1,
                 "closed": true, "count": 2, "size": 30, "requests": 0, "online": 1, "wins": 1, "helps": 0, "score": 30},
        "me": {"uid": 2, "status": "member", "team": 1},
        "list": [{"uid": 2, "rank": 1, "level": 20, "helps": 0}, {"uid": 1, "rank": 2, "level": 10, "helps": 0}]})"_json);

    EXPECT_EQ(ann.outcome("teamUpdate", "id=1&name=Renamed&level=4&picture=flag-DE&closed=false"), "ok");
    // There is no team 2, and an unknown id is left out of the answer without an error.
    EXPECT_EQ(bob("teamNames", "list=1,2"), R"({"1": "Renamed"})"_json);
    EXPECT_EQ(ann.outcome("teamAdmin", team + "&cmd=remove&uid=" + bob.uid), "ok");
    EXPECT_FALSE(bob("teamData").contains("team"));
    // Without bob's 20, ann's 10 are left.
    EXPECT_EQ(ann("teamData")["team"]["score"], 10);
}

TEST_F(Teams, ATeamOutlivesItsOwnerButNotItsLastMember) {
    const std::string team = found(ann);
    const Caller bob = member("bob", team);
    ann("teamChat", "msg=Bye");
    EXPECT_EQ(ann.outcome("teamLeave", team), "ok");
    // The remaining member inherits the team.
    EXPECT_EQ(bob("teamData")["me"]["status"], "owner");
    EXPECT_EQ(bob.outcome("teamLeave", team), "ok");
    // bob was the last to leave, so the team no longer exists.
    EXPECT_EQ(ann.outcome("teamJoin", team), "invalid");
    // The id of a vanished team is not given out again.
    EXPECT_NE(found(ann), team);
}

TEST_F(Teams, AFullTeamTakesNobodyAndAJoinWithdrawsOtherRequests) {
    const std::string team = found(ann, "closed=true");
    const Caller waiting = player("waiting", 5);
    const Caller impatient = player("impatient", 5);
    waiting("teamJoin", team);
    impatient("teamJoin", team);
    // Founding a team of one's own withdraws the request, so the owner of the first team can no
    // longer accept it.
    found(impatient);
    EXPECT_EQ(ann.outcome("teamAdmin", team + "&cmd=accept&uid=" + impatient.uid), "invalid");

    // An update without `closed` opens the team, so the members below get in without a request.
    ann("teamUpdate", "id=1&name=Open&level=1&picture=1");
    // 29 members and ann fill the 30 places.
    for (int i = 1; i < 30; ++i) member(std::to_string(i), team);
    EXPECT_EQ(player("late", 5).outcome("teamJoin", team), "full");
    // The request made while the team was closed still stands, but there is no room. The owner
    // gets another word for it than a player who tries to join.
    EXPECT_EQ(ann.outcome("teamAdmin", team + "&cmd=accept&uid=" + waiting.uid), "youfull");
}

TEST_F(Teams, AWinUnlocksTeamsBeforeTheNewLevelIsReported) {
    const std::string team = found(ann);
    const Caller bob = player("bob", 2);
    // A result without a star is no win and unlocks nothing.
    bob("setLevels", "loc=2&1[score]=5&1[stars]=0");
    EXPECT_EQ(bob.outcome("teamJoin", team), "forbidden");
    bob("setLevels", "loc=2&1[score]=5&1[stars]=1");
    EXPECT_EQ(bob.outcome("teamJoin", team), "ok");
    // Episode 1 has two layouts, so level 1 of episode 2 is the third overall, and winning it
    // makes the player's level 4. The team list uses that, while `data` still returns the 2 that
    // bob reported.
    EXPECT_EQ(bob("teamData")["list"][1]["level"], 4);
    EXPECT_EQ(bob("data")["level"], 2);
}

TEST_F(Teams, ARequestTakesThreeHelpsEachClaimedOnce) {
    const std::string team = found(ann);
    // Braces evaluate from left to right, so the mates b, c, d and e get the uids 2, 3, 4 and 5.
    const std::vector<Caller> mates{member("b", team), member("c", team), member("d", team), member("e", team)};
    const std::string send = "send=" + ann.uid;
    // ann has not asked yet, so there is nothing to help with.
    EXPECT_EQ(mates[0].outcome("teamHelp", send), "invalid");
    EXPECT_EQ(ann("teamHelp", "ask=1")["help"], Json::array());
    EXPECT_EQ(ann.outcome("teamHelp", send), "forbidden");

    EXPECT_EQ(mates[0]("teamHelp", send), R"({"status": "ok", "helps": 1, "reward": {"gold": 1}})"_json);
    // A claimed help stays in the list with its sign turned: 2 becomes -2. It still takes one of
    // the three places.
    EXPECT_EQ(ann("teamHelp", "claim=2"), R"({"status": "ok", "help": [-2], "reward": {"heart": 1}})"_json);
    EXPECT_EQ(ann.outcome("teamHelp", "claim=2"), "invalid");
    // Asking again while a request is open changes nothing, so bob's place is not freed and the
    // same mate cannot help twice.
    EXPECT_EQ(ann("teamHelp", "ask=1")["help"], Json({-2}));
    EXPECT_EQ(mates[0].outcome("teamHelp", send), "invalid");

    // The mate with uid 4 helps before the one with uid 3, and the list below keeps that order.
    mates[2]("teamHelp", send);
    mates[1]("teamHelp", send);
    EXPECT_EQ(mates[3].outcome("teamHelp", send), "full");
    EXPECT_EQ(mates[3]("teamData")["list"][0]["help"], Json({-2, 4, 3}));
    // Somebody outside the team sees the members but not their requests for help.
    EXPECT_FALSE(player("outsider")("teamInfo", "id=1")["list"][0].contains("help"));

    ann("teamHelp", "claim=3");
    // The third claim ends the request, so `help` is missing from the reply and from ann's data.
    EXPECT_EQ(ann("teamHelp", "claim=4"), R"({"status": "ok", "reward": {"heart": 1}})"_json);
    EXPECT_FALSE(ann("teamData")["me"].contains("help"));
}

TEST_F(Teams, ARequestThatCannotFillEndsButLosesNoHelp) {
    const Caller bob = member("bob", found(ann));
    ann("teamHelp", "ask=1");
    bob("teamHelp", "send=" + ann.uid);
    // bob is the only possible helper. Once his help is claimed no other can come, so the request
    // ends with one help instead of three.
    EXPECT_FALSE(ann("teamHelp", "claim=" + bob.uid).contains("help"));

    ann("teamHelp", "ask=1");
    bob("teamHelp", "ask=1");
    bob("teamHelp", "send=" + ann.uid);
    // Four hours later bob's request, which got no help, is over. ann's stays because a help in it
    // is still unclaimed.
    server->setNow(start + EpochSeconds{4} * 3600);
    EXPECT_FALSE(bob("teamData")["me"].contains("help"));
    EXPECT_EQ(ann("teamData")["me"]["help"], Json({2}));
}

TEST_F(Teams, TheChatKeepsItsLatestMessagesToItself) {
    found(ann);
    for (int i = 1; i <= 52; ++i) ann("teamChat", "msg=" + std::to_string(i));
    const Json chat = ann("teamData", "chat=true")["chat"];
    ASSERT_EQ(chat.size(), 50u);
    // Of 52 messages the first two are dropped, so the list begins with the third.
    EXPECT_EQ(chat[0], Json({{"uid", 1}, {"time", start}, {"message", "3"}}));

    const Caller bob = player("bob", 5);
    found(bob);
    EXPECT_EQ(bob("teamChat", "msg=Hi")["data"].size(), 1u);
    // A message in the second team leaves the chat of the first as it was.
    EXPECT_EQ(ann("teamData", "chat=true")["chat"], chat);
}

TEST_F(Teams, ListsRankByTheMembersLevelsAndSearchIgnoresCase) {
    found(ann, "loc=DE");
    const Caller bob = player("bob", 5);
    found(bob, "loc=RU&name=Кубики");
    EXPECT_EQ(bob("teamTop", "name=global")["list"][1]["id"], 2);
    // bob's team goes from 5 to 11 and passes ann's with 10, so it leads the list below.
    bob("data", "level=11");

    const Json global = bob("teamTop");
    EXPECT_EQ(global["count"], 2);
    EXPECT_EQ(global["me"]["team"], 2);
    EXPECT_EQ(global["list"][0],
              R"({"id": 2, "name": "Кубики", "picture": "pic-1", "count": 1, "size": 30, "rank": 1})"_json);
    EXPECT_EQ(bob("teamTop", "loc=DE")["list"].size(), 1u);
    // Matches part of a name and ignores case in Cyrillic too.
    EXPECT_EQ(ann("teamSearch", "name=кУБ")["list"].size(), 1u);
    // The text decodes to three percent signs. They are searched for as themselves, not as SQL
    // wildcards, and so find nothing.
    EXPECT_EQ(ann("teamSearch", "name=%25%25%25")["list"], Json::array());
}

}  // namespace
}  // namespace tilepop::server
