#include "app/texts.hpp"

#include "data/data.hpp"
#include "utils/ui.hpp"

namespace tilepop {

Texts::Texts(Ui& ui, Data& data, const umbo::Logger& logger) : data_{data} {
    follow("fontfix", [&ui, logger](JsonView fix) {
        for (const auto& [font, offset] : ui.fonts.applyFix(fix)) logger.warning("fontfix:set ->", font, offset);
    });
    // The packaged texts lie under a server version, which may hold only some languages. Without one, the record
    // that follow applies is the packaged file itself, read once.
    if (data.configKept("locales")) ui.LOC.load(data.configDir() + "locales.json");
    follow("locales", [&ui](JsonView texts) { ui.LOC.set(texts); });
}

void Texts::follow(const std::string& document, const std::function<void(JsonView)>& apply) {
    apply(data_.config(document).data);
    data_.listen<ConfigRecord>(document, *this, [apply](const ConfigRecord& record) { apply(record.data); });
}

}  // namespace tilepop
