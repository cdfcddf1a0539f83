"use strict";

/** Fetches the game behind the loading bar: first its code, then the assets that the code asks for. */
window.loader = (() => {
  /** The code's share of the bar. */
  const codeShare = 0.2;
  const game = {
    canvas: display.canvas,
    onAbort: (reason) => notices.fail("crashed", reason),
  };

  function showProgress(share) {
    const percent = Math.round(share * 100);
    document.getElementById("filling").style.width = `${percent}%`;
    document.getElementById("bar").setAttribute("aria-valuenow", percent);
  }

  /** The files of a tar archive, by name. */
  function untar(archive) {
    const block = 512;
    const text = (at, length) => new TextDecoder().decode(archive.subarray(at, at + length)).split("\0")[0];
    const files = new Map();
    let longName = null;
    for (let header = 0; archive[header]; ) {
      const [name, size, kind] = [text(header, 100), parseInt(text(header + 124, 12), 8), text(header + 156, 1)];
      const start = header + block;
      if (kind === "0") files.set(longName ?? name, archive.subarray(start, start + size));
      longName = kind === "L" ? text(start, size) : null;
      header = start + Math.ceil(size / block) * block;
    }
    return files;
  }

  /** A pack is a gzipped tar archive, so that it travels compressed from any web server. */
  async function fetchPack(name, barFrom, barTo) {
    const response = await fetch(name, { cache: "no-cache" });
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const size = Number(response.headers.get("Content-Length")) || Infinity;

    const chunks = [];
    let arrived = 0;
    await network.eachChunk(response, (chunk) => {
      chunks.push(chunk);
      arrived += chunk.length;
      showProgress(barFrom + (barTo - barFrom) * Math.min(arrived / size, 1));
    });
    const unzipped = new Blob(chunks).stream().pipeThrough(new DecompressionStream("gzip"));
    return untar(new Uint8Array(await new Response(unzipped).arrayBuffer()));
  }

  async function loadCode() {
    game.wasmBinary = (await fetchPack("code.pack", 0, codeShare)).get("tilepop.wasm");
    await startTilepop(game);
  }

  async function loadAssets(pack, folder) {
    for (const [name, content] of await fetchPack(pack, codeShare, 1)) {
      const path = `${folder}/${name}`;
      game.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      game.FS.writeFile(path, content, { canOwn: true });
    }
    // Not over a game that another tab took over meanwhile.
    if (document.getElementById("ended").hidden) document.getElementById("cover").classList.add("lifted");
  }

  const giveUp = (error) => notices.fail("notLoaded", error);
  if (window.WebAssembly && window.DecompressionStream) loadCode().catch(giveUp);
  else notices.fail("oldBrowser", "no WebAssembly or no DecompressionStream");

  return {
    /** Unpacks into `folder` of the game's file system. */
    loadAssets(pack, folder, done) {
      loadAssets(pack, folder).then(done, giveUp);
    },
  };
})();
