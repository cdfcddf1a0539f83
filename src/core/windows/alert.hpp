#pragma once

#include "engine/display/group.hpp"

namespace tilepop {

class Shell;
class Ui;

struct AlertOptions {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;  ///< From the top.
    Group* parent = nullptr;           ///< By default the menu shell.
    /// With the position of the pressed button, from 1, after the alert has closed.
    std::function<void(int index)> callback;
};

/// A question over the dimmed screen. Only its buttons close it.
void showAlert(Shell& shell, const AlertOptions& options);
/// The same before there is a shell, in `parent` whatever the options say.
void showAlert(Ui& ui, Group& parent, const AlertOptions& options);

/// Says that the account is blocked, and ends the application when that is answered. `support` is a link.
void showBlocked(Shell& shell, const std::string& reason, const std::string& support);

}  // namespace tilepop
