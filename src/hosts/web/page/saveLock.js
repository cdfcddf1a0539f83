"use strict";

/**
 * Keeps a second tab of the site off the save while one plays on it. The second one asks first, and if the player
 * takes it over, the first saves and ends before the second reads a file. A tab that is closed or killed lets go.
 */
window.saveLock = (() => {
  const name = "tilepop.save";
  const channel = window.BroadcastChannel ? new BroadcastChannel(name) : null;
  let release = null;

  /** Holds the save until `release`, and hears meanwhile from the tabs that want it. */
  function hold(listener) {
    return new Promise((released) => {
      release = released;
      channel.onmessage = (message) => message.data === "wanted" && listener("wanted");
      // Tabs that asked while another one let go asked that one, and ask again when they hear this.
      channel.postMessage("held");
      listener("held");
    });
  }

  return {
    /** Says "held" once the game may read its save, and then "wanted" when another tab takes it over. */
    take(listener) {
      // A page that is not served securely has no locks, and plays as it did before there were any.
      if (!navigator.locks || !channel) return listener("held");
      navigator.locks.request(name, { ifAvailable: true }, (lock) => {
        if (lock) return hold(listener);
        notices.elsewhere(() => {
          channel.onmessage = (message) => message.data === "held" && channel.postMessage("wanted");
          channel.postMessage("wanted");
          navigator.locks.request(name, () => {
            notices.back();
            return hold(listener);
          });
        });
      });
    },

    /** After the game has ended, and saved. */
    release() {
      if (channel) channel.onmessage = null;
      release?.();
      release = null;
    },
  };
})();
