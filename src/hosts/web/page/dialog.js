"use strict";

/** Pages of the social network, shown in a frame over the game. */
window.dialog = (() => {
  let last = Promise.resolve();

  function inFrame(url, redirect, done) {
    const shade = Object.assign(document.createElement("div"), { className: "dialog" });
    const frame = Object.assign(document.createElement("iframe"), { src: url, sandbox: "allow-same-origin" });
    const onKey = (event) => {
      event.stopPropagation();
      if (event.key === "Escape") close(null);
    };

    function close(answer) {
      window.removeEventListener("keyup", onKey, true);
      shade.remove();
      done(answer);
    }

    frame.addEventListener("load", () => {
      // There is no document to read when the page did not arrive.
      if (!frame.contentDocument) return close(null);
      frame.style.height = `${frame.contentDocument.documentElement.offsetHeight + 1}px`;
      const { origin, pathname, searchParams } = new URL(frame.contentDocument.URL);
      if (origin + pathname === redirect) close(searchParams.has("error") ? null : Object.fromEntries(searchParams));
    });
    shade.addEventListener("pointerdown", () => close(null));
    window.addEventListener("keyup", onKey, true);
    shade.append(frame);
    document.body.append(shade);
  }

  async function run(url, redirect) {
    const { ok, status } = await fetch(url, { method: "HEAD", signal: AbortSignal.timeout(30000) });
    if (!ok) throw new Error(`there is no such dialog (${status})`);
    return new Promise((done) => inFrame(url, redirect, done));
  }

  return {
    /**
     * Shows `url`, after any dialog that is open, until it arrives at `redirect`. Gives the query it arrives with, or
     * null when the player declines; fails when there is no such page.
     */
    show(url, redirect) {
      const shown = last.then(() => run(url, redirect));
      last = shown.catch(() => {});
      return shown;
    },
  };
})();
