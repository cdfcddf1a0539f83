#pragma once

namespace tilepop {

class Engine;
class Owner;
class PageScripts;

/// Lets the page's `probe` ask what is on the screen. It changes nothing.
void answerProbe(PageScripts& page, const Engine& engine, const Owner& owner);

}  // namespace tilepop
