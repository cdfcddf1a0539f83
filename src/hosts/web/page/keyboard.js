"use strict";

/**
 * Keys and typed text. The game draws its text fields itself; an invisible field of the page brings up a phone's
 * keyboard. Such a keyboard names no keys and rewrites whole words, so typing is read off the changes of that field.
 */
window.keyboard = (() => {
  const entry = document.getElementById("entry");
  /** Gives backspace something to erase when the game's field began with a text. */
  const padding = " ".repeat(64);
  const editingKeys = ["Enter", "Delete", "ArrowLeft", "ArrowRight", "Home", "End"];
  let report = () => {};
  let typing = false;
  let before = "";

  function startAfresh() {
    entry.value = before = padding;
  }

  function onInput(event) {
    if (!typing) return;
    const [old, now] = [[...before], [...entry.value]];
    before = entry.value;
    let kept = 0;
    while (kept < old.length && old[kept] === now[kept]) ++kept;

    for (let erased = kept; erased < old.length; ++erased) report({ key: "Backspace", down: true });
    if (kept < now.length) report({ text: now.slice(kept).join("") });
    if (!event.isComposing && now.length < padding.length) startAfresh();
  }

  function onKey(event) {
    const edits = typing && editingKeys.includes(event.key);
    if (event.isComposing || !(edits || event.key === "Escape")) return;
    event.preventDefault();
    if (event.repeat && ["Escape", "Enter"].includes(event.key)) return;
    if (edits) startAfresh();
    report({ key: event.key, down: event.type === "keydown" });
  }

  entry.addEventListener("input", onInput);
  window.addEventListener("keydown", onKey);
  window.addEventListener("keyup", onKey);

  // A press on the game must not take the focus from the field, and it brings back a keyboard that was put away.
  display.canvas.addEventListener("mousedown", (event) => typing && event.preventDefault());
  display.canvas.addEventListener("click", () => typing && entry.focus());

  return {
    listen(listener) {
      report = listener;
    },

    textEntry(on) {
      typing = on;
      startAfresh();
      if (on) entry.focus();
      else entry.blur();
    },

    /** A phone keeps the focused field above its keyboard, so that field waits where the player last touched. */
    standAt(y) {
      if (!typing) entry.style.top = `${y}px`;
    },
  };
})();
