/*
 * Drives simulated players who change the server's teams while the game runs. Construction gives
 * them levels and two teams; after that act() rolls the dice for who does what. Their requests use
 * World::call, past the weather, and log in afresh each time, so no token is kept here.
 */
#include "monkey/neighbours.hpp"

#include "core/shell.hpp"

namespace tilepop::monkey {
namespace {

constexpr int count = 5;
/// Teams and players are numbered from 1, and few are ever made.
constexpr int mostTeams = 4;
constexpr int mostPlayers = count + 2;

// Even numbers make closed teams: Street 1 is open, Street 2 closed.
umbo::Params teamForm(int number) {
    return {{"name", "Street " + std::to_string(number)}, {"picture", "1"}, {"level", 1}, {"closed", number % 2 == 0}};
}

}  // namespace

Neighbours::Neighbours(World& world, Dice& dice) : world_{world}, dice_{dice} {
    for (int neighbour = 1; neighbour <= count; ++neighbour) call(neighbour, "data", {{"level", 20 * neighbour}});
    for (const int founder : {1, 2}) call(founder, "teamCreate", teamForm(founder));
}

void Neighbours::act() {
    const int neighbour = dice_.range(1, count);
    const int team = dice_.range(1, mostTeams);
    const int player = dice_.range(1, mostPlayers);
    const umbo::Params statistics{{"star", dice_.range(1, 3)}, {"cubes", dice_.range(1, 300)}};

    // The whole list is built before one entry is picked, so its dice are rolled whichever deed
    // wins, and a new entry changes what a seed leads to. The second "teamJoin" gives team 3 extra
    // weight.
    const std::vector<std::pair<std::string, umbo::Params>> deeds{
        {"teamJoin", {{"team", team}}},
        {"teamJoin", {{"team", mostTeams - 1}}},
        {"teamLeave", {{"team", team}}},
        {"teamCreate", teamForm(neighbour)},
        {"teamChat", {{"msg", dice_.oneOf({"Hello", "Привет всем! 😀 Кто поможет пройти этот уровень?"})}}},
        {"teamHelp", {{"ask", true}}},
        {"teamHelp", {{"send", count + 1}}},
        {"teamAdmin", {{"team", team}, {"cmd", dice_.oneOf({"accept", "decline", "remove"})}, {"uid", player}}},
        {"cData", {{"stats", statistics}}},
        {"setName", {{"name", "Neighbour " + std::to_string(player)}}},
    };
    const auto& [method, params] = dice_.pick(deeds);
    call(neighbour, method, params);
}

void Neighbours::recruitPlayer() {
    const auto& session = world_.shell().data.srv().session();
    if (!session) return;
    // One set of parameters serves both methods: the form for founding, the team number for
    // joining.
    umbo::Params params = teamForm(dice_.range(1, 2));
    params.insert({{"token", session->token}, {"team", 1}});
    world_.call(dice_.oneOf({"teamCreate", "teamCreate", "teamJoin"}), params);
    // Lets the neighbours act on the new membership before the game goes on.
    for (int deeds = 0; deeds < 20; ++deeds) act();
}

void Neighbours::call(int neighbour, const std::string& method, umbo::Params params) {
    const umbo::Value login = world_.call("connect", {{"api", "device"}, {"key", std::to_string(neighbour)}});
    params["token"] = login["token"];
    world_.call(method, params);
}

}  // namespace tilepop::monkey
