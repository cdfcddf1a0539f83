#include "fuzz/targets.hpp"
#include "server/api/api.hpp"
#include "server/base/database.hpp"
#include "server/base/form.hpp"

#include <sstream>

namespace tilepop::fuzz {
namespace {

using server::Form;

constexpr EpochSeconds start = 1'700'000'000;
/// Between two calls, so that hearts come back and tournaments end within one input.
constexpr EpochSeconds pause = EpochSeconds{5} * 3600;

}  // namespace

void readRequests(std::string_view input) {
    server::Database database{{}};
    server::Api api{{.documents = TILEPOP_FUZZ_DOCUMENTS, .testPurchases = true, .developer = true},
                    database,
                    [](const auto&) { return JsonDocument{}; }};

    // Two players take turns.
    std::string tokens[2];
    for (int player = 0; player < 2; ++player) {
        const Form login{"api=device&key=" + std::to_string(player)};
        tokens[player] = api.answer("connect", login, start)["token"].text().value();
    }

    std::istringstream lines{std::string{input}};
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        const std::size_t mark = std::min(line.find('?'), line.size());
        const std::string form = "token=" + tokens[count % 2] + "&" + line.substr(std::min(mark + 1, line.size()));
        try {
            api.answer(line.substr(0, mark), Form{form}, start + count * pause).dump();
        } catch (const server::Refusal&) {
            // A malformed form. Any other exception would be an answer with the status 500.
        }
    }
}

}  // namespace tilepop::fuzz
