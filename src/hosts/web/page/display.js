"use strict";

/** Keeps the canvas as large as the page allows, with a pixel for each pixel of the screen. */
window.display = (() => {
  const canvas = document.getElementById("canvas");
  let shape = null;

  function fit() {
    const room = document.body.getBoundingClientRect();
    const { width, height } = shape ?? room;
    const scale = Math.min(room.width / width, room.height / height) * devicePixelRatio;
    for (const [side, length] of Object.entries({ width, height })) {
      const pixels = Math.round(length * scale) || 1;
      if (canvas[side] !== pixels) canvas[side] = pixels;
      canvas.style[side] = `${pixels / devicePixelRatio}px`;
    }
  }

  /** A window that moves to a screen of another density may keep its size. */
  function followDensity() {
    fit();
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", followDensity, { once: true });
  }

  followDensity();
  window.addEventListener("resize", fit);

  return {
    canvas,

    /** The game lays itself out once, so from then on the canvas has these proportions. */
    keepShape(width, height) {
      shape = { width, height };
      fit();
    },

    /** From a place on the page to a pixel of the canvas, and back. */
    toPixel(x, y) {
      const box = canvas.getBoundingClientRect();
      return { x: ((x - box.left) * canvas.width) / box.width, y: ((y - box.top) * canvas.height) / box.height };
    },
    toPage(x, y) {
      const box = canvas.getBoundingClientRect();
      return { x: box.left + (x * box.width) / canvas.width, y: box.top + (y * box.height) / canvas.height };
    },
  };
})();
