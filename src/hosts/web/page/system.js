"use strict";

/** The browser as the game's operating system. */
window.system = {
  language: () => navigator.language,
  origin: () => location.origin,

  openURL(url) {
    // The address may come from the server, and a "javascript:" one would run in this page.
    if (/^(https?|mailto):/i.test(url)) window.open(url, "_blank", "noopener");
  },

  confirm(text, answer) {
    setTimeout(() => answer(window.confirm(text)));
  },

  /** Reports "hidden" and "shown" in turns, and "closed" at the end. */
  listen(listener) {
    let hidden = false;
    const follow = (now) => {
      if (now === hidden) return;
      hidden = now;
      listener(hidden ? "hidden" : "shown");
    };
    document.addEventListener("visibilitychange", () => follow(document.hidden));
    window.addEventListener("pageshow", () => follow(document.hidden));
    window.addEventListener("pagehide", (event) => {
      follow(true);
      if (!event.persisted) listener("closed");
    });
  },
};
