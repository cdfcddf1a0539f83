#pragma once

#include "scenes/team/tabPage.hpp"

namespace tilepop::team {

class Picker;

/// Edits the team that the player owns, or creates one for its price.
class Form final : public TabPage {
public:
    /// `close` takes away what the form is shown in, after it was stored or given up.
    Form(Shell& shell, const ContentFrame& frame, Callback close = {});

    void open() override;
    void endEditing() override;

private:
    void fill(const TeamView& view);
    void addFields();
    void addEmblems();
    void addLevels();
    void addTerms();
    void addSubmitButton();

    void selectEmblem(int entry);
    void showLevels(bool on);

    void submit();
    void send(Owed paid);

    Callback close_;
    TeamValues values_;
    Handle<TextInput> name_;
    Handle<TextInput> info_;
    Picker* emblems_ = nullptr;
    Picker* levels_ = nullptr;
    Label* level_ = nullptr;
    std::vector<std::string> emblemNames_;
    std::vector<Node*> emblemLights_;
    bool sending_ = false;
};

}  // namespace tilepop::team
