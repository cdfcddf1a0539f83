"use strict";

/** The game's HTTP client. */
window.network = (() => {
  /** Calls `take` with each piece of a response's body as it arrives. */
  async function eachChunk(response, take) {
    const reader = response.body?.getReader();
    for (let chunk = await reader?.read(); chunk?.value; chunk = await reader.read()) take(chunk.value);
  }

  async function perform({ method, url, body, timeout, sizeLimit, followRedirects }) {
    const posts = method === "POST";
    const response = await fetch(url, {
      method,
      body: posts ? body : null,
      headers: posts ? { "Content-Type": "application/x-www-form-urlencoded" } : {},
      redirect: followRedirects ? "follow" : "manual",
      cache: "no-store",
      signal: AbortSignal.timeout(timeout),
    });

    let bytes = "";
    await eachChunk(response, (chunk) => {
      if (bytes.length + chunk.length > sizeLimit) throw new Error("the answer is too long");
      for (const byte of chunk) bytes += String.fromCharCode(byte);
    });
    return { status: response.status, body: bytes };
  }

  return {
    eachChunk,

    /** The answer's body has a character for each byte. */
    send(request, answer) {
      perform(request).then(answer, (error) => answer({ isError: true, body: error.message }));
    },
  };
})();
