// What the server grants arrives once: a claim is kept with its id until its answer is owed in the ledger, and owed
// goods stay with the player they were owed to.

#include "fixture.hpp"

#include "umbo/core.hpp"
#include "umbo/net.hpp"

namespace tilepop {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// One kind of server grant as a row. The first three tests walk through all the rows, so a new
// kind of claim is checked against losses and kills by adding one.
struct Claim {
    const char* what;
    const char* method;
    const char* form;  ///< A field that tells its requests from others to the method.
    std::string reply;
    // Written out by hand because a reply need not name it: the help that is sent gets `helps` but
    // no `reward`, and still brings one gold.
    Amounts reward;
    /// Makes the claim as the page does, whose flights credit what the answer owes.
    std::function<void(Data& data, Scope& page)> make;
};

// The rows are static because serve() keeps a reference to one in the responder, which runs long
// after the call.
const std::vector<Claim>& claims() {
    const auto flies = [](Data& data) { return [&data](const umbo::Reply&, Owed owed) { data.ledger.payAll(owed); }; };
    static const std::vector<Claim> all{
        {"an achievement's tier",
         "achieves",
         "claim=plays:1",
         R"({"status": "ok", "reward": {"gold": 20}, "item": {"i": 1}})",
         {{"gold", 20}},
         [](Data& data, Scope& page) {
             data.achieves.claim("plays", 1, page, [&data](const Achieves::Claimed& claimed) {
                 data.ledger.payAll(claimed.owed);
                 return false;
             });
         }},
        {"a tournament's prize",
         "cFix",
         "fix=f1",
         R"({"status": "ok", "reward": {"gold": 30, "b1": 2}})",
         {{"gold", 30}, {"b1", 2}},
         [](Data& data, Scope& page) {
             data.challenge.fix("f1", page, [&data](const TourPrize& prize) { data.ledger.payAll(prize.owed); });
         }},
        {"a team's heart help",
         "teamHelp",
         "claim=8",
         R"({"status": "ok", "reward": {"b1": 1}})",
         {{"b1", 1}},
         [flies](Data& data, Scope& page) {
             data.qapiClaim("teamHelp", {{"claim", 8}}, page, flies(data));
         }},
        {"the gold for sending help",
         "teamHelp",
         "send=8",
         R"({"status": "ok", "helps": 2})",
         {{"gold", 1}},
         [flies](Data& data, Scope& page) {
             data.qapiClaim("teamHelp", {{"send", 8}}, page, flies(data));
         }},
    };
    return all;
}

struct ClaimsTest : HubTest {
    const MemoryFiles fresh = files.memory;
    const ScriptedHttp::Responder served = http.responder;

    // Sums up the amounts sent, so a reward that is sent twice shows as a doubled count.
    Amounts boosters;  ///< The server's counts, which "powerups" answers with.

    /// Answers the claim's requests with its reply, as the server answers a repeat too, after losing the first `lost`.
    void serve(const Claim& claim, int lost = 0) {
        http.responder = [this, &claim, lost](const HttpRequest& request) mutable -> std::optional<HttpResponse> {
            if (request.url.ends_with("/powerups")) {
                for (const std::string& pair : umbo::Array::split(umbo::net::urldecode(request.body), "&")) {
                    const std::size_t equals = pair.find('=');
                    // `b1=2` adds 2 to the count of `b1`. Pairs that don't begin with b, such as a
                    // request's id, are no boosters.
                    if (pair.starts_with('b')) boosters[pair.substr(0, equals)] += std::stoi(pair.substr(equals + 1));
                }
                return ScriptedHttp::ok(umbo::Value{boosters}.dump());
            }
            // The slash keeps out a longer method that ends alike. The body is decoded first
            // because the forms are written plain, as in `claim=plays:1`.
            const bool claims = request.url.ends_with(std::string{"/"} + claim.method) &&
                                umbo::net::urldecode(request.body).find(claim.form) != std::string::npos;
            if (!claims) return served(request);
            // Comes before the losses, so a held request uses none of them up.
            if (held.contains(claim.method)) return std::nullopt;
            if (lost-- > 0) return ScriptedHttp::failure();
            return ScriptedHttp::ok(claim.reply);
        };
    }

    /// Begins the next case with the files and the server as they were at first.
    void forget() {
        // The files and the server must be back before restart(), as the new hub starts from them.
        files.memory = fresh;
        http.responder = served;
        held.clear();
        boosters.clear();
        restart();
    }

    Amounts goods() { return {{"gold", data->get(udata::gold)}, {"b1", data->powerups.get("b1")}}; }

    Amounts expected(const Claim& claim) {
        // A hub begins with 100 gold and no `b1`, so the tournament's prize must lead to 130 and
        // 2.
        Amounts goods{{"gold", 100}, {"b1", 0}};
        for (const auto& [kind, amount] : claim.reward) goods[kind] += amount;
        return goods;
    }

    /// The ids that the claim's requests carried since the last call.
    Texts idsSent(const Claim& claim) {
        // posted() hands over what was sent since it was last asked, so this also uses up the
        // posts of other methods.
        Texts ids;
        for (const std::string& post : posted()) {
            if (!post.starts_with(std::string{claim.method} + "?") || post.find(claim.form) == std::string::npos) {
                continue;
            }
            // From `cFix?fix=f1&rid=ab12` it cuts `ab12`: with no & behind the id the length
            // becomes huge, and substr() stops at the end of the text.
            const std::size_t at = post.find("rid=");
            ids.push_back(at == std::string::npos ? "" : post.substr(at + 4, post.find('&', at) - at - 4));
        }
        return ids;
    }

    /// Starts anew from the files, as the game does: the ledger settles and the player logs in.
    void startAgain() {
        restart();
        data->ledger.settle();
        data->start();
        settle();
    }

    bool nothingKept() {
        // The outbox holds claims still to be answered, the ledger's goods those still to be
        // credited. With both empty, a later start has nothing to repeat or pay.
        return umbo::toParams(data->misc().value("outbox")).empty() &&
               umbo::toParams(data->misc().value("ledger")["goods"]).empty();
    }
};

TEST_F(ClaimsTest, AnAnswerLostOnTheWayIsAskedForAgainWithItsIdAndCreditedOnce) {
    withIds = true;
    for (const Claim& claim : claims()) {
        logIn();
        serve(claim, 3);  // Every attempt of the first sending, and the login with it.
        Scope page;
        claim.make(*data, page);
        wait(10s);
        const Texts ids = idsSent(claim);
        EXPECT_THAT(ids, SizeIs(4)) << claim.what;
        EXPECT_THAT(ids, Each(ids.front())) << claim.what;
        EXPECT_FALSE(ids.front().empty()) << claim.what;
        EXPECT_EQ(goods(), expected(claim)) << claim.what;
        EXPECT_TRUE(nothingKept()) << claim.what;

        // One more start shows that the claim is over: a leftover entry would send it again or
        // credit it twice.
        startAgain();
        EXPECT_THAT(idsSent(claim), IsEmpty()) << claim.what;
        EXPECT_EQ(goods(), expected(claim)) << claim.what;
        forget();
    }
}

TEST_F(ClaimsTest, AClaimUnansweredAtAKillIsRepeatedWithItsIdAtTheNextStartAndCreditedOnce) {
    withIds = true;
    for (const Claim& claim : claims()) {
        logIn();
        serve(claim);
        held = {claim.method};
        Scope page;
        claim.make(*data, page);
        settle();
        const Texts first = idsSent(claim);
        ASSERT_THAT(first, SizeIs(1)) << claim.what;

        held.clear();
        // The row's callback doesn't outlive a restart, so the credit has to come from what the
        // files kept of the claim.
        startAgain();
        EXPECT_THAT(idsSent(claim), ElementsAre(first.front())) << claim.what;
        EXPECT_EQ(goods(), expected(claim)) << claim.what;
        EXPECT_TRUE(nothingKept()) << claim.what;

        startAgain();
        EXPECT_THAT(idsSent(claim), IsEmpty()) << claim.what;
        EXPECT_EQ(goods(), expected(claim)) << claim.what;
        forget();
    }
}

TEST_F(ClaimsTest, AKillAtAnySaveAfterTheAnswerLeavesTheRewardCreditedOnce) {
    for (const Claim& claim : claims()) {
        logIn();
        serve(claim);
        held = {claim.method};
        Scope page;
        claim.make(*data, page);
        settle();
        // The files after each write, with the server's counts of that moment.
        std::vector<std::pair<MemoryFiles, Amounts>> states{{files.memory, boosters}};
        files.afterWrite = [&] {
            // A write that changes nothing is no new point to be killed at.
            if (files.memory != states.back().first) states.emplace_back(files.memory, boosters);
        };
        answer(claim.method, claim.reply);
        // Unhooked before the replays, which write files as well: `states` would grow under the
        // loop that walks it.
        files.afterWrite = {};
        EXPECT_EQ(goods(), expected(claim)) << claim.what;
        // More than two states means at least two changes after the held one, so that there is a
        // point between them to be killed at.
        ASSERT_THAT(states, SizeIs(testing::Gt(2))) << claim.what;

        // State 0 is from before the answer, where the start must ask again; the message calls it
        // write 1.
        for (std::size_t write = 0; write < states.size(); ++write) {
            // The server's counts go back together with the files. With the files alone, boosters
            // that the server had already heard of would be counted twice.
            std::tie(files.memory, boosters) = states[write];
            startAgain();
            EXPECT_EQ(goods(), expected(claim)) << claim.what << ", killed at write " << write + 1;
            EXPECT_TRUE(nothingKept()) << claim.what << ", killed at write " << write + 1;
        }
        forget();
    }
}

TEST_F(ClaimsTest, AHeartThatARepeatedClaimGrantsReachesTheServerAtTheStart) {
    // The start's own exchange of hearts is out when the repeat's answer lands the heart.
    replies["hearts"] = R"({"v": 2, "max": 5, "t": 600})";
    replies["teamHelp"] = R"({"status": "ok", "reward": {"heart": 1}})";
    logIn();
    held = {"teamHelp"};
    Scope page;
    data->qapiClaim("teamHelp", {{"claim", 8}}, page, [](const umbo::Reply&, Owed) {});
    settle();

    held.clear();
    startAgain();
    // The server's 2 hearts and the one granted make 3, which is sent as `max`.
    EXPECT_THAT(posted(), testing::Contains("hearts?inc=1&max=3"));
    EXPECT_FALSE(data->hearts().delta);
    EXPECT_TRUE(nothingKept());
}

TEST_F(ClaimsTest, APriceThatWaitsOnTheServerStaysPaidAcrossARestartUntilTheAnswerDecides) {
    const struct {
        const char* reply;
        // What the player has after the answer: `ok` keeps the price of 100, the other two give it
        // back.
        int gold;
    } answers[] = {{R"({"status": "ok"})", 0}, {R"({"status": "joined"})", 100}, {R"({"error": "busy"})", 100}};
    for (const auto& [reply, gold] : answers) {
        replies["teamCreate"] = reply;
        logIn();
        held = {"teamCreate"};
        const Payment paid = data->ledger.charge({{"gold", 100}});
        ASSERT_TRUE(paid) << reply;
        Scope page;
        data->qapiPurchase("teamCreate", {{"name", "Owls"}}, paid.owed, page, {});
        settle();

        held.clear();
        restart();
        // Settling pays out owed goods but must not refund this price, as no answer has come yet.
        data->ledger.settle();
        EXPECT_EQ(data->get(udata::gold), 0) << reply << ": the server may have made it";
        data->start();
        settle();
        EXPECT_EQ(data->get(udata::gold), gold) << reply;
        EXPECT_TRUE(nothingKept()) << reply;
        // nothingKept() doesn't look at `bought`, so the price's entry is checked apart.
        EXPECT_TRUE(umbo::toParams(data->misc().value("ledger")["bought"]).empty()) << reply;
        forget();
    }
}

TEST_F(ClaimsTest, GoodsOwedToAnotherPlayerWaitForHisLogin) {
    const auto waits = [this] { return system.logged("ledger:kept for another player"); };

    logIn();
    data->ledger.owe({{"gold", 40}, {"b1", 2}});  // On their way to the counters when the player is switched.
    data->srv().disconnect();
    logInAs("8");
    data->ledger.settle();
    EXPECT_EQ(goods(), (Amounts{{"gold", 100}, {"b1", 0}}));
    EXPECT_TRUE(waits());
    data->srv().disconnect();
    posted();
    logInAs("7");
    // The ledger's settle() is not called here: the login itself pays the 40 on top of the 100.
    EXPECT_EQ(data->get(udata::gold), 140) << "once he is back";
    EXPECT_THAT(posted(), testing::Contains("powerups?b1=2"));
    EXPECT_TRUE(nothingKept());

    struct Kept {
        const char* what;
        const char* owner;  ///< As the entry names it; none in files of an older version.
        const char* last;   ///< The player that the files were logged in as.
        const char* player;
        int gold;
    };
    const std::vector<Kept> cases{
        {"owed to the player who logs in", R"("7")", "7", "7", 140},
        {"owed to another player", R"("7")", "7", "8", 100},
        {"owed to another player than the files were logged in as", R"("7")", "8", "8", 100},
        {"owed to the player who logs in after another", R"("8")", "7", "8", 140},
        {"kept without its player, the last one logs in", nullptr, "7", "7", 140},
        {"kept without its player, another one logs in", nullptr, "7", "8", 100},
    };
    for (const Kept& kept : cases) {
        forget();
        // Without an owner the entry has no `uid` at all, and is judged by the player the files
        // were last logged in as.
        const std::string owner = kept.owner ? std::string{R"(, "uid": )"} + kept.owner : "";
        // For the first case this reads {"uid": 7, "ledger": {"goods": {"3": {"gold": 40, "uid":
        // "7"}}}}.
        files.put(
            Folder::documents, "ulocal.orv",
            std::string{R"({"uid": )"} + kept.last + R"(, "ledger": {"goods": {"3": {"gold": 40)" + owner + "}}}}");
        system.log.clear();
        restart();
        logInAs(kept.player);
        data->ledger.settle();
        EXPECT_EQ(data->get(udata::gold), kept.gold) << kept.what;
        // Gold of 140 means the 40 were paid and their entry is gone; at 100 they must still be
        // kept, with the log saying so.
        EXPECT_EQ(nothingKept(), kept.gold == 140) << kept.what;
        EXPECT_EQ(waits(), kept.gold == 100) << kept.what;
    }
}

}  // namespace
}  // namespace tilepop
