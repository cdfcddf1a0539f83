"use strict";

/** Fingers, the mouse and its wheel. */
window.pointer = {
  listen(listener) {
    const { canvas } = display;
    const pixelOf = (event) => display.toPixel(event.clientX, event.clientY);
    const held = new Set();

    function report(event) {
      if (held.has(event.pointerId)) listener({ type: event.type, id: event.pointerId, ...pixelOf(event) });
    }

    canvas.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) return;
      canvas.setPointerCapture(event.pointerId);
      held.add(event.pointerId);
      keyboard.standAt(event.clientY);
      report(event);
    });
    canvas.addEventListener("pointermove", report);
    for (const type of ["pointerup", "pointercancel"]) {
      canvas.addEventListener(type, (event) => {
        report(event);
        held.delete(event.pointerId);
      });
    }

    // By `deltaMode`: pixels, lines, pages.
    const unitsInNotch = [100, 3, 1];
    const onWheel = (event) => listener({ notches: -event.deltaY / unitsInNotch[event.deltaMode], ...pixelOf(event) });
    canvas.addEventListener("wheel", onWheel, { passive: true });
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  },
};
