#pragma once

#include "engine/json.hpp"
#include "engine/lifetime.hpp"
#include "umbo/log.hpp"

namespace tilepop {

class Data;
class Ui;

/// Gives the toolkit its font offsets and its texts, and renews them whenever the server has newer ones.
class Texts : public Owner {
public:
    Texts(Ui& ui, Data& data, const umbo::Logger& logger);

private:
    void follow(const std::string& document, const std::function<void(JsonView)>& apply);

    Data& data_;
};

}  // namespace tilepop
