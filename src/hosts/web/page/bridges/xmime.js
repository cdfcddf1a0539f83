"use strict";

/** Base64. Bytes are a text of one character for each. */
window.umbo_xmime_js = {
  toBase64: (bytes) => btoa(bytes),

  /** Skips whatever is not in the alphabet, and drops the bits that make no whole byte. */
  fromBase64(text) {
    const digits = text.replace(/[^A-Za-z0-9+/]/g, "");
    return atob(digits.length % 4 === 1 ? digits.slice(0, -1) : digits);
  },
};
