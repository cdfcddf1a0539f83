"use strict";

/** What the page has to say itself, because the game cannot. */
window.notices = (() => {
  const texts = {
    en: {
      noWebGl: "Tilepop needs WebGL, which this browser lacks or has turned off.",
      oldBrowser: "This browser is too old for Tilepop. Please update it.",
      notLoaded: "The game could not be loaded. Check your connection and reload the page.",
      crashed: "Something went wrong. Please reload the page.",
      noStorage: "This browser's storage is full or turned off, so your progress may be lost when you leave.",
      ended: "The game has ended.",
      again: "Start again",
      elsewhere: "Tilepop is already open in another tab.",
      here: "Play here",
    },
    ru: {
      noWebGl: "Для игры нужен WebGL, но в этом браузере его нет или он отключён.",
      oldBrowser: "Этот браузер слишком старый для игры. Пожалуйста, обнови его.",
      notLoaded: "Не удалось загрузить игру. Проверь соединение и обнови страницу.",
      crashed: "Что-то пошло не так. Пожалуйста, обнови страницу.",
      noStorage: "Хранилище браузера заполнено или отключено: прогресс может пропасть, когда ты закроешь игру.",
      ended: "Игра окончена.",
      again: "Начать заново",
      elsewhere: "Tilepop уже открыта в другой вкладке.",
      here: "Играть здесь",
    },
  };
  const said = texts[navigator.language.split("-")[0]] ?? texts.en;
  const warningTime = 10000;
  const warned = new Set();
  const element = (id) => document.getElementById(id);

  return {
    /** Covers the game for good. */
    fail(notice, reason) {
      console.error("[page]", reason);
      element("failure").textContent = said[notice];
      element("bar").hidden = true;
      element("cover").classList.remove("lifted");
    },

    /** Covers the game that has ended, since a page cannot close itself, and offers to start it again. */
    end() {
      element("ended").textContent = said.ended;
      element("again").textContent = said.again;
      element("again").addEventListener("click", () => location.reload());
      for (const id of ["ended", "again"]) element(id).hidden = false;
      element("bar").hidden = true;
      element("cover").classList.remove("lifted");
      element("again").focus();
    },

    /** Covers the game that another tab plays, until the player takes it over with `play`. */
    elsewhere(play) {
      element("elsewhere").textContent = said.elsewhere;
      element("here").textContent = said.here;
      element("here").onclick = () => {
        element("here").disabled = true;
        play();
      };
      for (const id of ["elsewhere", "here"]) element(id).hidden = false;
      element("bar").hidden = true;
      element("here").focus();
    },

    /** Shows the loading again, once the other tab has let go of the game. */
    back() {
      for (const id of ["elsewhere", "here"]) element(id).hidden = true;
      element("bar").hidden = false;
    },

    /** Shows for a while, and only once. */
    warn(notice) {
      if (warned.has(notice)) return;
      warned.add(notice);
      element("warning").textContent = said[notice];
      element("warning").hidden = false;
      setTimeout(() => (element("warning").hidden = true), warningTime);
    },
  };
})();
