"use strict";

/** Text by characters. */
window.umbo_utf8_js = (() => {
  /** A letter that would become several, such as "ß", stays as it is. */
  const eachLetter = (convert) => (text) =>
    Array.from(text, (letter) => ([...convert(letter)].length === 1 ? convert(letter) : letter)).join("");

  return {
    upper: eachLetter((letter) => letter.toUpperCase()),
    lower: eachLetter((letter) => letter.toLowerCase()),
    length: (text) => [...text].length,

    /** Counted from 1; a negative position counts from the end. */
    sub(text, first, last = -1) {
      const characters = [...text];
      const place = (position) => (position < 0 ? characters.length + position + 1 : position);
      return characters.slice(Math.max(place(first) - 1, 0), Math.max(place(last), 0)).join("");
    },
  };
})();
