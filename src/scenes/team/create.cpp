#include "scenes/team/create.hpp"

#include "scenes/team/edit.hpp"

namespace tilepop::team {

void FormScene::activate() {
    const float rise = 375 + ui_.AS.margin.top;
    CentredPage& page = kit_.pageCC(*main_, ui_.AS.cc - Vec2{0, rise});
    ContentFrame frame = page.S;
    frame.cc.y = 375;  // The spinner turns in the middle of the form.
    page.add<Form>(shell_, frame, [this] { close(); }).open();
}

}  // namespace tilepop::team
