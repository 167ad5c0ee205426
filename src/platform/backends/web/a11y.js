// The page side of the screens' words (web_backend.cpp's Describe and
// Announce), linked into vuridi-rezuruz.js with emscripten's --js-library
// beside page.js. The canvas is hidden from assistive technology; beside it,
// off-screen but in the page, a region holds the description of the screen
// (its heading, then its sentences) and a polite live region the
// announcements, both in French. The pupil's screen reader reads them with
// its own keys; the program takes none of them.

mergeInto(LibraryManager.library, {
  $vrA11y__postset: "vrA11y.init();",
  $vrA11y: {
    // The two regions, made when the page does not hold them already.
    init: function() {
      if (typeof document === "undefined") return;
      var make = function(id, attributes) {
        var e = document.getElementById(id);
        if (!e) {
          e = document.createElement("div");
          e.id = id;
          document.body.appendChild(e);
        }
        for (var name in attributes) e.setAttribute(name, attributes[name]);
        e.className = "vr-spoken";
        return e;
      };
      if (!document.getElementById("vr-spoken-style")) {
        var style = document.createElement("style");
        style.id = "vr-spoken-style";
        // Visually hidden, yet read: no display:none nor visibility:hidden.
        // Off the screen, with content-visibility:auto, the browser lays
        // out and paints its words only for a screen reader that asks for
        // them, so that a new announcement at each key costs nothing when
        // there is none.
        style.textContent = ".vr-spoken{position:absolute;left:-10000px;top:0;width:1px;height:1px;" +
            "margin:-1px;padding:0;border:0;overflow:hidden;clip:rect(0 0 0 0);clip-path:inset(50%);" +
            "white-space:nowrap;content-visibility:auto;contain-intrinsic-size:1px 1px}";
        document.head.appendChild(style);
      }
      var canvas = document.getElementById("screen");
      if (canvas) canvas.setAttribute("aria-hidden", "true");
      vrA11y.screen = make("vr-screen", {
        role: "region", "aria-label": "Écran", "aria-live": "polite", lang: "fr"
      });
      vrA11y.news = make("vr-news", {
        role: "status", "aria-live": "polite", "aria-atomic": "true", lang: "fr"
      });
      vrA11y.flip = false;
    },
    // Lines separated by "\n": the first becomes the heading, the others
    // the paragraphs under it. The last screen's announcement goes with it.
    describe: function(text) {
      if (!vrA11y.screen) vrA11y.init();
      vrA11y.news.textContent = "";
      if (window.vrWeb) window.vrWeb.announced = "";
      var lines = text.split("\n");
      var box = vrA11y.screen;
      box.textContent = "";
      for (var i = 0; i < lines.length; i++) {
        if (lines[i] === "") continue;
        var e = document.createElement(i === 0 ? "h2" : "p");
        e.textContent = lines[i];
        box.appendChild(e);
      }
      if (window.vrWeb) window.vrWeb.description = text;
    },
    // The same words twice are told again: a blank that comes and goes
    // makes each announcement a change of the region.
    announce: function(text) {
      if (!vrA11y.news) vrA11y.init();
      vrA11y.flip = !vrA11y.flip;
      vrA11y.news.textContent = text + (vrA11y.flip ? "\u00a0" : "");
      if (window.vrWeb) {
        window.vrWeb.announced = text;
        window.vrWeb.announcements = (window.vrWeb.announcements || 0) + 1;
      }
    }
  },

  vr_web_describe__deps: ["$vrA11y"],
  vr_web_describe: function(text) { vrA11y.describe(UTF8ToString(text)); },

  vr_web_announce__deps: ["$vrA11y"],
  vr_web_announce: function(text) { vrA11y.announce(UTF8ToString(text)); }
});
