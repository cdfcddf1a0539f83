#pragma once

namespace tilepop {

class Engine;
class Owner;
class PageScripts;

/// Passes the page's touches, wheel, keys and typed text to the engine, as they happen: a phone shows its keyboard
/// only while a touch is being handled.
void forwardInput(PageScripts& page, Engine& engine, const Owner& owner);

}  // namespace tilepop
