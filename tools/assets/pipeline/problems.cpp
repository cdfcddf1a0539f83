/*
 * Turns exceptions into a shared list of messages, so that work can go on after a failure. The set
 * sorts the messages and drops repeated ones.
 */
#include "assets/pipeline/problems.hpp"

#include <exception>

namespace tilepop::assets {

void Problems::report(const std::string& source, const std::string& reason) {
    const std::scoped_lock lock{mutex_};
    lines_.insert(source + ": " + reason);
}

void Problems::attempt(const std::string& source, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        report(source, error.what());
    }
}

std::vector<std::string> Problems::lines() const {
    const std::scoped_lock lock{mutex_};
    return {lines_.begin(), lines_.end()};
}

}  // namespace tilepop::assets
