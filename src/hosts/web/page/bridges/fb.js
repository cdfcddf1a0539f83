"use strict";

/** The social network's page SDK, over its dialog and Graph addresses. It never calls back from inside a call. */
window.umbo_fb_js = (() => {
  const sessionName = "umbo.fb";
  const invalidToken = 190;
  const named = new Map();
  let config = null;
  let active = false;
  let session = null;
  let onConnect = () => {};
  let onEvent = () => {};
  let becomeReady;
  const whenReady = new Promise((resolve) => (becomeReady = resolve));

  function addressOf(base, params) {
    const given = Object.entries(params).filter(([, value]) => value != null);
    const asText = ([key, value]) => [key, typeof value === "object" ? JSON.stringify(value) : value];
    return `${base}?${new URLSearchParams(given.map(asText))}`;
  }

  async function graph(path, params, method = "GET") {
    const address = addressOf(config.graph + path, { access_token: session?.token, ...params });
    try {
      return await (await fetch(address, { method, cache: "no-store", signal: AbortSignal.timeout(30000) })).json();
    } catch (error) {
      return { error: { message: error.name } };
    }
  }

  async function openDialog(name, params) {
    if (!config) throw new Error("the SDK has not been started");
    const common = { app_id: config.appId, redirect_uri: config.redirect, access_token: session?.token };
    return dialog.show(addressOf(config.dialogs + name, { ...params, ...common }), config.redirect);
  }

  function changeSession(next) {
    session = next;
    if (next) umbo_device_js._storageSave(sessionName, next.token);
    else umbo_device_js._storageRemove(sessionName);

    const event = { type: "session", phase: next ? "login" : "logout" };
    queueMicrotask(() => {
      onConnect(event);
      onEvent({ handler: "session", event });
    });
  }

  /** Takes a token when the network knows whose it is. */
  async function adopt(token) {
    const me = await graph("me", { access_token: token, fields: "id" });
    if (me.id) changeSession({ appId: config.appId, userId: me.id, token });
    else if (me.error?.code === invalidToken) changeSession(null);
    return Boolean(me.id);
  }

  /** Gives the phase that the login ends in. */
  async function authorise(scope) {
    try {
      const answer = await openDialog("oauth", { scope });
      if (!answer) return "loginCancelled";
      return (await adopt(answer.access_token)) ? "login" : "loginFailed";
    } catch {
      return "loginFailed";
    }
  }

  async function start() {
    const token = umbo_device_js._storageLoad(sessionName);
    if (token) await adopt(token);
    active = true;
    becomeReady();
  }

  async function askPermission(name) {
    await authorise(name);
    const { data } = await graph("me/permissions", {});
    const status = data?.find((entry) => entry.permission === name)?.status;
    return { granted: status === "granted", status };
  }

  /** Gives a purchase service's transaction event. */
  async function pay(productId) {
    try {
      const response = await openDialog("pay", { product: productId });
      const state = !response ? "cancelled" : response.status === "completed" ? "purchased" : "failed";
      return { transaction: { state, productId, identifier: response?.payment_id }, e: { response } };
    } catch (error) {
      return { transaction: { state: "failed", productId, errorText: error.message } };
    }
  }

  return {
    init(callback, settings) {
      if (!config) {
        config = settings;
        start();
      }
      whenReady.then(callback);
    },
    ready(action) {
      whenReady.then(action);
    },
    isActive: () => active,
    isConnected: () => session !== null,
    getCurrentAccessToken: () => session,

    login(callback, scope) {
      authorise(scope).then((phase) => callback({ type: "session", phase }));
    },
    logout() {
      changeSession(null);
    },
    setFBConnectListener(listener) {
      onConnect = listener;
    },
    /** The module's own event channel. */
    listen(listener) {
      onEvent = listener;
    },

    permission(name, callback) {
      askPermission(name).then(callback);
    },
    showDialog(name, params, callback) {
      openDialog(name, params).then(
        (response) => callback({ type: "dialog", phase: name, response }),
        () => callback({ type: "error", phase: name }),
      );
    },
    api(path, method, params, callback) {
      graph(path, params, method).then(callback);
    },

    purchase(product, callbackName) {
      pay(product).then((event) => named.get(callbackName)?.(event));
    },
    _callback(name, action) {
      named.set(name, action);
    },

    // These concern the network's own phone application, which a page knows nothing of.
    isFacebookAppEnabled: () => false,
    publishInstall() {},
  };
})();
