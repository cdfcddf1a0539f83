"use strict";

/** Tells a test what is on the screen. It answers only when the page's address ends in "?probe". */
window.probe = (() => {
  let ask = () => {};
  let screen = null;

  return {
    listen(listener) {
      if (location.search === "?probe") ask = listener;
    },

    report(seen) {
      screen = seen;
      for (const thing of [...seen.sights, ...(seen.board?.pieces ?? [])]) {
        thing.at = display.toPage(thing.at.x, thing.at.y);
      }
    },

    /** The scene, its texts and pictures, and the board; null until the game runs. */
    look() {
      ask();
      return screen;
    },
  };
})();
