#pragma once

#include "engine/lifetime.hpp"
#include "umbo/log.hpp"

namespace tilepop {

class Group;
class Shell;
class Ui;

/// The way from the splash, which it shows at once, to the home page. When the data hub first announces its records, it
/// has the terms of service accepted where that is needed, starts the hub, and opens the home page two seconds later.
/// Nothing of it waits for the server.
class Launch : public Owner {
public:
    static constexpr const char* splashImage = "res/Orvane.jpg";

    Launch(Shell& shell, umbo::Logger logger);

    /// The splash, over the whole screen.
    static Group& showSplash(Ui& ui);

private:
    void onData();
    void askForTerms(const std::string& link);
    void ready();
    void openFirstPage();

    Shell& shell_;
    const umbo::Logger logger_;
    Group& splash_;
    Scope untilData_;
};

}  // namespace tilepop
