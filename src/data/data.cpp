/*
 * Sets up the hub, joins its parts to the game's global events, and handles the records as a
 * whole. The constructor reads the configuration and the saves, then attaches the listeners, and
 * last puts the requests kept from an earlier run back in the queue. From then on, changes in the
 * records and boxes pass through `relayToGlobalEvents` to the displays, and `fireAll` repeats the
 * present state for a new one.
 */
#include "data/data.hpp"

#include "engine/engine.hpp"
#include "umbo/device.hpp"

namespace tilepop {
namespace {

// A new key of the player's data belongs in the loop, which gives it its fallback, and also in
// `inc` or `max` if it is to be treated like `gold` or `level`.
Storage::Schema playerSchema() {
    Storage::Schema schema{.inc = {udata::gold.name, udata::changes.name}, .max = {udata::level.name}};
    for (const auto& key : {udata::gold, udata::power, udata::hero, udata::level, udata::changes}) {
        schema.set[key.name] = key.fallback;
    }
    return schema;
}

}  // namespace

// The parts from `starBox` to `ledger` are declared before the storages and so are built first.
// Their constructors may keep the reference to the hub but must not call it yet.
Data::Data(DataServices services, const DataSettings& settings)
    : starBox{*this, services.engine.random, services.log},
      timeBox{*this, services.engine.random, services.log},
      achieves{*this, services.log},
      powerups{*this, services.log},
      game{*this, services.device},
      challenge{*this, services.log},
      chest{*this, services.engine.random},
      ledger{*this},
      services_{services},
      log_{services.log.px("data")},
      config_{services.device, services.log, "config"},
      data_{services.device, services.log, "udata", playerSchema()},
      local_{services.device, services.log, "ulocal"},
      connection_{services.engine, services.log, services.device, services.fb, settings.srv, settings.fb},
      cfgdir_{settings.configDir} {
    // Loaded before `config("config")` is read, so that a stored document can be found.
    config_.load();
    cfg_ = GameConfig::read(config("config"));
    load();

    watchConnection();
    services.device.listen(*this, [this](AppEvent event) {
        onAppEvent(event);
        remindToReturn(event);
    });
    relayToGlobalEvents();
    local_.listen(ulocal::name, *this, [this](const std::string& name) {
        // Without a player id there is nothing to file the name under, so it is skipped.
        if (const auto id = uid()) playerNames_.names[*id] = name;
    });

    queueOutbox();
}

void Data::relayToGlobalEvents() {
    Events& events = services_.engine.events;
    data_.listen(udata::gold, *this, [&events](int gold) { events.send(CurrencyEvent{gold}); });
    // The amount is left out of the event; a receiver that needs it has to ask the hub.
    data_.listen(udata::power, *this, [&events](int) { events.send(PowerEvent{}); });
    starBox.listen<StarBox::Progress>(*this, [&events](const StarBox::Progress& box) {
        events.send(StarsEvent{box.value, box.max, box.ready});
    });
    achieves.listen<Achieves::Progress>(
        *this, [&events](const Achieves::Progress& progress) { events.send(AchievesEvent{progress.claims}); });
    handle<HeartsRecord>(*this, [this, &events](const HeartsRecord& record) {
        events.send(HeartsEvent{record});
        remindOfHearts(record);
    });
    handle<BlockedEvent>(*this, [&events](const BlockedEvent& blocked) {
        events.send(blocked);
        // Tells whoever fires it that the event was handled.
        return true;
    });
}

void Data::load() {
    data_.load();
    local_.load();
}

// The documents in `config_` are not written here.
void Data::save() const {
    data_.save();
    local_.save();
}

void Data::reset() {
    log_.warning("reset");
    data_.reset();
    local_.reset();
    config_.reset();
    // Must precede the read below, which could otherwise find the old document among those already
    // read.
    documents_.clear();
    cfg_ = GameConfig::read(config("config"));
}

void Data::fireAll() {
    data_.fireAll();
    local_.fireAll();
    fireup(Updated{});
    heartsUp(hearts());
    starBox.fireProgress();
    achieves.fireProgress();
}

EpochSeconds Data::now() const {
    return services_.engine.clock.now();
}

void Data::hero(int id) {
    set(udata::hero, id);
    // The choice is already in the record, so it holds without a login too, when this does
    // nothing.
    syncData();
}

std::vector<HeroRecord> Data::Heroes() const {
    std::vector<HeroRecord> shown = cfg_.heroes;
    // Works on a copy, so `cfg_` keeps its full list. Leaving out a hero moves those after it up a
    // place, and with that their ids.
    std::erase_if(shown, [this](const HeroRecord& record) { return !services_.device.isVersionAbove(record.v); });
    return shown;
}

std::optional<HeroRecord> Data::Hero(std::optional<int> id) const {
    const auto heroes = Heroes();
    const int place = id.value_or(hero());
    // Ids count from 1: with five heroes shown, 1 to 5 are found, while 0 and 6 give nothing. The
    // stored hero goes through the same test.
    if (place < 1 || place > static_cast<int>(heroes.size())) return std::nullopt;
    return heroes[place - 1];
}

NameLookup Data::lookup(NameDirectory& directory, const NameOptions& options) {
    return {*this, directory, log_, services_.localize(directory.placeholderKey), options};
}

}  // namespace tilepop
