#include "server/social/dialogs.hpp"

#include "server/base/secrets.hpp"
#include "umbo/core.hpp"
#include "umbo/net.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace tilepop::server {
namespace {

constexpr int longestText = 1000;

std::string redirectOf(const Request& request) {
    std::string address = request.form.text("redirect_uri", longestText);
    // A `?` or `#` would clash with the query that `endOfDialog` appends.
    const bool isPlain = std::ranges::all_of(address, [](char c) { return c > ' ' && c != '?' && c != '#'; });
    // The slash belongs to the comparison: without it, an origin ending in port 80 would also
    // match an address on port 8080.
    if (!isPlain || !address.starts_with(request.origin + "/")) throw Refusal{};
    return address;
}

Link cancelLink(const Request& request) {
    const Json answer{{"error", "access_denied"}, {"error_code", 200}, {"error_reason", "user_denied"}};
    return {"Cancel", endOfDialog(request, answer)};
}

/// A scope travels as one text or as a list.
std::string scopeOf(const Form& form) {
    std::vector<std::string> names;
    for (const std::string& key : form.keys()) {
        // Takes both `scope` and keys such as `scope[0]`, and joins what they hold into one text,
        // such as `public_profile,user_friends`.
        if (key != "scope" && !key.starts_with("scope[")) continue;
        for (const std::string& name : form.list(key)) names.push_back(name);
    }
    return umbo::Array::join(names, ",");
}

Page loginPage(const Request& request, const SocialAccount* user) {
    const std::string scope = scopeOf(request.form);
    const bool wantsFriends = scope.find("user_friends") != std::string::npos;
    Page page{.title = "Log in",
              .paragraphs = {wantsFriends ? "Tilepop would like to see your name and your friends."
                                          : "Tilepop would like to see your name."}};
    for (const SocialAccount& account : socialAccounts) {
        // Whoever is logged in is offered only their own account; with nobody logged in, all are
        // offered. Comparing addresses works because `user` points into `socialAccounts` itself.
        if (user && user != &account) continue;
        const Json query{{"account", account.id}, {"scope", scope}, {"redirect_uri", redirectOf(request)}};
        page.links.push_back({fmt::format("Continue as {}", account.name),
                              request.origin + "/social/dialog/allow?" + umbo::net::uvt(query)});
    }
    return page;
}

Page sharePage(const Request& request, const SocialAccount*) {
    return {.title = "Share a link",
            .paragraphs = {request.form.text("href", longestText)},
            .links = {{"Share", endOfDialog(request, Json{{"post_id", randomToken()}})}}};
}

Page invitationPage(const Request& request, const SocialAccount* user) {
    Page page{.title = "Invite a friend",
              .paragraphs = {request.form.optionalText("message", longestText).value_or("")}};
    for (const SocialAccount& account : socialAccounts) {
        // With nobody logged in `user` is null and equals no account, so every account can be
        // invited.
        if (user == &account) continue;
        const Json answer{{"request", randomToken()}, {"to", account.id}};
        page.links.push_back({fmt::format("Invite {}", account.name), endOfDialog(request, answer)});
    }
    return page;
}

Page paymentPage(const Request& request, const SocialAccount*) {
    const std::string product = request.form.text("product", longestText);
    const Json answer{{"status", "completed"}, {"payment_id", randomToken()}, {"product", product}};
    return {.title = "Test payment",
            .paragraphs = {product, "No money moves."},
            .links = {{"Pay", endOfDialog(request, answer)}}};
}

// All builders share one signature so that they fit this table, which is why some take an account
// that they do not use.
struct Dialog {
    std::string_view name;
    Page (*page)(const Request&, const SocialAccount*);
};

constexpr Dialog dialogs[] = {
    {"oauth", loginPage}, {"share", sharePage}, {"apprequests", invitationPage}, {"pay", paymentPage}};

}  // namespace

std::string endOfDialog(const Request& request, JsonView answer) {
    return redirectOf(request) + "?" + umbo::net::uvt(answer);
}

std::optional<Page> dialogPage(const Request& request, const SocialAccount* user) {
    const auto* dialog = std::ranges::find(dialogs, request.name, &Dialog::name);
    // An unknown name gives no page, which the caller turns into a 404.
    if (dialog == std::end(dialogs)) return std::nullopt;
    Page page = dialog->page(request, user);
    page.paragraphs.emplace_back("This is a stand-in for a social network.");
    // This also checks the `redirect_uri` for every dialog, whatever links its own page has.
    page.links.push_back(cancelLink(request));
    return page;
}

}  // namespace tilepop::server
