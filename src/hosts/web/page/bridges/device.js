"use strict";

/** The device's identity, what the browser says of itself, the relay of application events, and the save files. */
window.umbo_device_js = (() => {
  // The first match counts, since browsers also name those they descend from.
  const browsers = { edge: /Edg/, opera: /OPR\//, firefox: /Firefox|FxiOS/, chrome: /Chrome|CriOS/, safari: /Safari/ };
  const systems = { android: /Android/, ios: /iPhone|iPad/, windows: /Windows/, macos: /Mac OS/, linux: /Linux|CrOS/ };
  const firstMatch = (names) => Object.keys(names).find((name) => names[name].test(navigator.userAgent)) ?? "unknown";

  const identityName = "umbo.device";
  const listeners = [];
  /** What the browser would not store, so that the game finds it for as long as the page lives. */
  const unsaved = new Map();
  let area = "";
  const keyOf = (name) => `${area}/${name}`;

  /** Gives null where storage is full or forbidden. */
  function withStorage(action) {
    try {
      return action(localStorage);
    } catch {
      notices.warn("noStorage");
      return null;
    }
  }

  function load(name) {
    return unsaved.get(keyOf(name)) ?? withStorage((storage) => storage.getItem(keyOf(name)));
  }

  function save(name, text) {
    const saved = withStorage((storage) => storage.setItem(keyOf(name), text)) !== null;
    if (saved) unsaved.delete(keyOf(name));
    else unsaved.set(keyOf(name), text);
    // An identity that the browser would not store is stored with the first save that it takes, or the next visit
    // would be another device, and another player.
    const identity = unsaved.get(keyOf(identityName));
    if (saved && identity !== undefined) save(identityName, identity);
    return saved;
  }

  function newIdentity() {
    const random = crypto.getRandomValues(new Uint8Array(16));
    return "html5:" + Array.from(random, (byte) => byte.toString(16).padStart(2, "0")).join("");
  }

  return {
    id() {
      if (!load(identityName)) save(identityName, newIdentity());
      return load(identityName);
    },
    browser: () => navigator.userAgent,
    browserID: () => firstMatch(browsers),
    osID: () => firstMatch(systems),

    listen(listener) {
      listeners.push(listener);
    },
    event(event) {
      for (const listener of [...listeners]) listener(event);
    },

    _storageDir(name) {
      area = name;
    },
    _storageLoad: load,
    /** False when the text will not outlast the page. */
    _storageSave: save,
    _storageRemove(name) {
      unsaved.delete(keyOf(name));
      withStorage((storage) => storage.removeItem(keyOf(name)));
    },
  };
})();
