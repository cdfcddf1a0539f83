#pragma once

#include "engine/scene/scene.hpp"
#include "scenes/team/base.hpp"

namespace tilepop {

/// The overlay in which players name themselves, and change that name once. It draws above the bars, in a group of the
/// menu shell.
class NameScene : public Scene {
public:
    explicit NameScene(Shell& shell);

    void didShow(const SceneParams& params) override;
    void didHide() override { main_.kill(); }

private:
    void tell(std::string_view textKey, std::string_view buttonKey, Callback then);
    /// `spend` is the number of changes that saving uses up.
    void fill(const std::optional<std::string>& current, int spend);
    void submit(int spend);
    void save(const std::string& name, int spend);
    void close();

    Shell& shell_;
    Ui& ui_;
    VTeam kit_;
    Handle<Group> main_;
    Handle<Spinner> loading_;
    Handle<TextInput> input_;
};

}  // namespace tilepop
