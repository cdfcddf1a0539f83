"use strict";

/** The game's log, on the browser's console. */
window.umbo_log_js = (() => {
  const muted = {};
  const writer = (flag, level) => (...parts) => {
    if (!muted[flag]) console[level](parts.join(" "));
  };

  return {
    setMute(flags) {
      Object.assign(muted, flags);
    },
    log: writer("d", "log"),
    warn: writer("w", "warn"),
    error: writer("e", "error"),
  };
})();
