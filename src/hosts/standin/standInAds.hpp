#pragma once

#include "engine/ports/adNetworks.hpp"

#include <map>

namespace tilepop {

class Engine;

/// An SDK for every network. Its video is a card that counts down, and that can be skipped.
class StandInAds final : public AdNetworks {
public:
    explicit StandInAds(Engine& engine) : engine_{engine} {}

    AdSdk* sdk(const std::string& network) override;
    std::string displayDefault(const std::string& name) const override;
    void displayDefault(const std::string& name, const std::string& value) override { defaults_[name] = value; }

private:
    Engine& engine_;
    std::map<std::string, std::unique_ptr<AdSdk>> sdks_;
    std::map<std::string, std::string> defaults_;
};

}  // namespace tilepop
