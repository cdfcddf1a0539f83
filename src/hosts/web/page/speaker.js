"use strict";

/** One endless stereo stream, played as a chain of short buffers. */
window.speaker = (() => {
  /** In seconds: enough to outlast a slow frame or two, and little enough that a pop is heard as it is seen. */
  const ahead = 0.09;
  /** What a stream that has run dry waits, so that its next buffer is not late too. */
  const restart = 0.02;
  let context = null;
  let sampleRate = 0;
  /** Where the queued sound ends, in frames on the clock of `now`. */
  let end = 0;
  let audible = false;

  /** Until sound is allowed the stream runs on unheard, or the first touch would set off all that came before. */
  const now = () => (audible ? context.currentTime : performance.now() / 1000);
  const frameAt = (time) => Math.round(time * sampleRate);

  function wake() {
    if (!sampleRate || navigator.userActivation?.isActive === false) return;
    context ??= new AudioContext({ sampleRate });
    if (context.state !== "running") context.resume();
  }

  for (const type of ["pointerdown", "pointerup", "touchend", "keydown"]) window.addEventListener(type, wake);

  return {
    /** How many frames it would take now. */
    room(rate) {
      sampleRate = rate;
      if (audible !== (context?.state === "running")) {
        audible = !audible;
        end = 0;
      }
      const time = now();
      if (end < frameAt(time)) end = frameAt(time + restart);
      return Math.max(frameAt(time + ahead) - end, 0);
    },

    /** Takes interleaved 16-bit samples. */
    play(samples) {
      const length = samples.length / 2;
      const start = end / sampleRate;
      end += length;
      if (!audible) return;

      const buffer = new AudioBuffer({ length, sampleRate, numberOfChannels: 2 });
      for (const channel of [0, 1]) {
        const levels = buffer.getChannelData(channel);
        for (let frame = 0; frame < length; ++frame) levels[frame] = samples[frame * 2 + channel] / 0x8000;
      }
      const source = new AudioBufferSourceNode(context, { buffer });
      source.connect(context.destination);
      source.start(start);
    },

    /** For good: what is queued is cut off, and no touch wakes the sound again. */
    stop() {
      sampleRate = 0;
      context?.close();
    },
  };
})();
