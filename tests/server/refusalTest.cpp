/*
 * Sends the server calls it has to turn down and checks that they leave no trace. The first test
 * records all that four players can see, runs a table of forbidden and malformed calls, and
 * compares a second record with the first. The second test sends oversized requests in several
 * forms and looks at the gold afterwards.
 */
#include "server/serverFixture.hpp"

#include <httplib.h>

namespace tilepop::server {
namespace {

using Refusals = ServerTest;

// The result is one flat array in a fixed order, so two of them can be compared entry by entry.
// Each method is called without a change in its form, since a snapshot that altered the players
// would spoil the comparison.
Json everythingSeenBy(const std::vector<Caller>& players) {
    Json seen;
    for (const Caller& player : players) {
        for (const char* method : {"data", "hearts", "powerups", "achieves", "cPing", "teamData", "teamTop"}) {
            seen.push_back(player(method, "chat=true"));
        }
        seen.push_back(player("getNames", "list=" + player.uid));
    }
    return seen;
}

TEST_F(Refusals, ForbiddenAndMalformedCallsChangeNothing) {
    // These switches are read when a server starts, hence the restart before anyone logs in. With
    // them off, orders, resets and social logins have to be refused even for a player in good
    // standing.
    options.testPurchases = options.developer = options.social = false;
    restart();
    const Caller owner = player("owner", 10);
    const Caller member = player("member", 10);
    const Caller outsider = player("outsider", 4);
    const Caller novice = player("novice");
    // Neither of these two has logged in: one sends no token, the other a token that no login gave
    // out.
    const Caller nobody{server->address()};
    const Caller forger{server->address(), std::string(32, '0')};
    // The setup gives each refusal its reason: the team asks for level 5, which member has passed
    // and outsider at 4 has not, and an open request for help exists that outsider must not
    // answer.
    ASSERT_EQ(owner.outcome("teamCreate", "name=Poppers&level=5&picture=1"), "ok");
    ASSERT_EQ(member.outcome("teamJoin", "team=1"), "ok");
    ASSERT_EQ(owner.outcome("teamHelp", "ask=1"), "ok");

    // Many rows pair a valid field with a bad one, as in gold=5&level=high. Were fields applied as
    // they are read, the owner would end with 105 gold and the snapshots would differ, so a form
    // has to be checked as a whole before anything is stored. The largest 64-bit number is there
    // because adding it to a balance would overflow.
    const struct {
        // A reference is enough, as the callers above outlive the table.
        const Caller& caller;
        const char* method;
        std::string form;
        // This is the server's word for the refusal, or the HTTP status as text where the request
        // is too large, as in 413.
        const char* outcome;
    } calls[] = {
        {nobody, "data", "gold=5", "expired"},
        {forger, "data", "gold=5", "expired"},
        {nobody, "connect", "api=device", "invalid"},
        {nobody, "connect", "api=root&key=1", "invalid"},
        {owner, "connect", "api=fb&key=1001&access_token=any", "forbidden"},
        {owner, "dropTables", "", "unknown"},
        {owner, "order", "src=none&pack=multi.1&oid=a", "forbidden"},
        {owner, "devReset", "level=true", "forbidden"},
        {owner, "data", "gold=5&level=high", "invalid"},
        {owner, "data", "gold=9223372036854775807", "invalid"},
        {owner, "data", "gold=5&padding=" + std::string(70'000, 'x'), "413"},
        {owner, "data", "gold=5&rid=", "invalid"},
        {owner, "data", "gold=5&rid=" + std::string(65, 'r'), "invalid"},
        {owner, "data", "gold=5&rid=a+b", "invalid"},
        {owner, "data", "gold=5&rid=a%2Fb", "invalid"},
        {owner, "data", "gold=5&rid=%C3%A9", "invalid"},
        {owner, "powerups", "b1=3&b4=1e3", "invalid"},
        {owner, "hearts", "inc=-1&max=", "invalid"},
        {owner, "config", "id=../tilepop", "invalid"},
        {owner, "setName", "name=" + std::string(31, 'n'), "invalid"},
        {owner, "setName", "name=%FF%FE", "invalid"},
        {owner, "getNames", "list=1+OR+1", "invalid"},
        {owner, "setLevels", "loc=1&1[score]=5&1[stars]=1&3[score]=5&3[stars]=1", "invalid"},
        {owner, "setLevels", "loc=1&1[score]=5&1[stars]=4", "invalid"},
        {owner, "achieves", "stats[loc]=5&stats[plays]=-1", "invalid"},
        {owner, "achieves", "claim=plays:1", "invalid"},
        {owner, "achieves", "claim=plays", "invalid"},
        {owner, "cData", "stats[star]=3&stats[cubes4]=x", "invalid"},
        {novice, "teamCreate", "name=Early&level=1&picture=1", "forbidden"},
        {member, "teamCreate", "name=Second&level=1&picture=1", "joined"},
        {outsider, "teamCreate", "name=Lofty&level=5&picture=1", "invalid"},
        {outsider, "teamCreate", "name=Sly&level=1&picture=../x", "invalid"},
        {outsider, "teamJoin", "team=1", "forbidden"},
        {member, "teamJoin", "team=1", "joined"},
        {outsider, "teamLeave", "team=1", "invalid"},
        {outsider, "teamChat", "msg=Hi", "forbidden"},
        {member, "teamChat", "msg=" + std::string(141, 'm'), "invalid"},
        {outsider, "teamHelp", "send=" + owner.uid, "forbidden"},
        {owner, "teamHelp", "claim=" + member.uid, "invalid"},
        {member, "teamUpdate", "id=1&name=Mine&level=1&picture=1", "forbidden"},
        {member, "teamAdmin", "team=1&cmd=requests", "forbidden"},
        {member, "teamAdmin", "team=1&cmd=remove&uid=" + owner.uid, "forbidden"},
        {owner, "teamAdmin", "team=1&cmd=remove&uid=" + owner.uid, "invalid"},
        {owner, "teamAdmin", "team=1&cmd=accept&uid=" + outsider.uid, "invalid"},
    };
    const std::vector<Caller> players{owner, member, outsider, novice};
    // It is taken after the team is set up, so that the calls in the table are all that lies
    // between the two snapshots.
    const Json before = everythingSeenBy(players);
    for (const auto& call : calls) {
        // The form is cut to 60 characters in the message, because one of them carries 70,000 of
        // padding.
        EXPECT_EQ(call.caller.outcome(call.method, call.form), call.outcome) << call.method << call.form.substr(0, 60);
    }
    // A JSON diff lists the steps from one value to the other, so an empty array means that
    // nothing changed.
    EXPECT_EQ(Json::diff(before, everythingSeenBy(players)), Json::array());
    EXPECT_EQ(get("/social/dialog/oauth").status, 404);
}

TEST_F(Refusals, ARequestCannotGrowBeyondItsLimits) {
    const Caller ann = player("ann");
    // The gold and the token come first, so a server that cut the request short and used the
    // beginning would add 5 gold. The check for 100 at the end would then find 105 or more.
    const std::string form = "gold=5&token=" + ann.token + "&padding=";
    const std::string filler(4000, 'x');
    constexpr const char* type = "application/x-www-form-urlencoded";
    httplib::Client client{server->address()};

    httplib::Headers headers;
    // Thirty headers of 4,000 characters make about 120,000 bytes before the body begins.
    for (int i = 0; i < 30; ++i) headers.emplace("X-Padding", filler);
    client.Post("/tilepop/data", headers, form, type);

    // This body is sent in chunks without a length announced, so its size shows as it arrives. The
    // form goes out first, then filler until more than 120,000 bytes are sent; a failed write
    // returns false and ends the upload early.
    const auto chunks = [&](std::size_t sent, httplib::DataSink& sink) {
        const std::string& chunk = sent == 0 ? form : filler;
        const bool isWritten = sink.write(chunk.data(), chunk.size());
        if (sent > 30 * filler.size()) sink.done();
        return isWritten;
    };
    client.Post("/tilepop/data", chunks, type);

    // A mebibyte of one letter compresses to very little, so the limit has to hold for the
    // unpacked size too.
    client.set_compress(true);
    client.Post("/tilepop/data", form + std::string(1 << 20, 'x'), type);
    // The three answers above are not looked at, as the balance alone tells whether a request was
    // carried out.
    EXPECT_EQ(ann("data")["gold"], 100);

    // The same range asked for three times must not multiply the answer: the page comes back once,
    // whole.
    EXPECT_EQ(client.Get("/", {{"Range", "bytes=0-,0-,0-"}})->body, get("/").body);
}

}  // namespace
}  // namespace tilepop::server
