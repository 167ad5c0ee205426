// The learning platform's side of the browser backend (web_backend.cpp):
// the SCORM API a platform (Moodle, the school platforms) offers to the
// package it plays, found and called here; linked into vuridi-rezuruz.js
// with emscripten's --js-library. The program decides what to set; this
// side only finds the API, starts and finishes the session, and tells on
// the console, with the element and the value, what the platform refuses.
// Nothing here ever throws into the program or waits.
//
// The session is finished exactly once: by the program when the pupil
// leaves through the final report (exit normal), else when the page is
// left (exit suspend, so that the platform resumes the attempt). Its state
// lives in `window.vrScorm`.

mergeInto(LibraryManager.library, {
  // Looks for the API: API_1484_11 (SCORM 2004) or API (SCORM 1.2) in this
  // window, then up the chain of its parents, then up the chain of the
  // window that opened it, a bounded number of steps, each inside try/catch
  // (a frame of another origin throws). Starts the session there. Returns
  // 0 when there is none (or it will not start), 1 for SCORM 1.2, 2 for
  // SCORM 2004.
  vr_scorm_start: function() {
    var found = null;
    var look = function(win) {
      for (var steps = 0; win && steps < 12 && !found; steps++) {
        try {
          if (win.API_1484_11) found = {api: win.API_1484_11, edition: 2};
          else if (win.API) found = {api: win.API, edition: 1};
        } catch (e) {}
        var up = null;
        try {
          up = win.parent;
        } catch (e) {}
        if (!up || up === win) break;
        win = up;
      }
    };
    look(window);
    if (!found) {
      var opener = null;
      try {
        opener = window.top.opener || window.opener;
      } catch (e) {}
      look(opener);
    }
    if (!found) return 0;
    var v12 = found.edition === 1;
    var s = {
      api: found.api, edition: found.edition, startMs: Date.now(), finished: false,
      calls: 0, refusals: 0
    };
    // A call of the API, its errors told and never thrown.
    s.call = function(name, args, element, value) {
      var result = "";
      s.calls++;
      try {
        result = s.api[name].apply(s.api, args);
      } catch (e) {
        s.refusals++;
        console.warn("vuridi-rezuruz: la plateforme échoue sur " + name + "(" + (element || "") + ") : " + e);
        return "";
      }
      try {
        var code = String(s.api[v12 ? "LMSGetLastError" : "GetLastError"]());
        // An element not yet given a value reads as empty (SCORM 2004: 403).
        if (code !== "0" && code !== "" && !(name === "GetValue" && code === "403")) {
          s.refusals++;
          var text = "";
          try {
            text = String(s.api[v12 ? "LMSGetErrorString" : "GetErrorString"](code));
          } catch (e) {}
          console.warn("vuridi-rezuruz: la plateforme refuse " + name + (element ? " " + element : "") +
                       (value !== undefined ? " = « " + value + " »" : "") + " : erreur " + code +
                       (text ? " (" + text + ")" : ""));
        }
      } catch (e) {}
      return result === undefined || result === null ? "" : String(result);
    };
    s.get = function(element) {
      return s.call(v12 ? "LMSGetValue" : "GetValue", [element], element);
    };
    s.set = function(element, value) {
      s.call(v12 ? "LMSSetValue" : "SetValue", [element, value], element, value);
    };
    s.commit = function() {
      s.call(v12 ? "LMSCommit" : "Commit", [""]);
    };
    // The time since the start, as the edition writes it (web/rules.js).
    s.sessionTime = function() { return vrRules.sessionTime(Date.now() - s.startMs, v12); };
    // The end of the session, once: normal (the program set the exit) or
    // suspended.
    s.finish = function(normal) {
      if (s.finished) return;
      s.finished = true;
      if (!normal) s.set(v12 ? "cmi.core.exit" : "cmi.exit", "suspend");
      s.set(v12 ? "cmi.core.session_time" : "cmi.session_time", s.sessionTime());
      s.commit();
      s.call(v12 ? "LMSFinish" : "Terminate", [""]);
    };
    var started = s.call(v12 ? "LMSInitialize" : "Initialize", [""]);
    if (started !== "true") {
      console.warn("vuridi-rezuruz: la plateforme ne démarre pas la séance ; les résultats ne lui seront pas donnés");
      return 0;
    }
    window.vrScorm = s;
    // Browsers drop a request made while a tab closes: one more commit when
    // the page is hidden, and the session finished when it is left for good.
    window.addEventListener("pagehide", function(e) {
      if (s.finished) return;
      s.commit();
      if (!e.persisted) s.finish(false);
    });
    return found.edition;
  },

  // The value of `element` as UTF-8 into `out` (at most `size` bytes with
  // its end); returns the value's whole length in bytes.
  vr_scorm_get: function(element, out, size) {
    var s = window.vrScorm;
    var value = s ? s.get(UTF8ToString(element)) : "";
    stringToUTF8(value, out, size);
    return lengthBytesUTF8(value);
  },

  vr_scorm_set: function(element, value) {
    var s = window.vrScorm;
    if (s && !s.finished) s.set(UTF8ToString(element), UTF8ToString(value));
  },

  vr_scorm_commit: function() {
    var s = window.vrScorm;
    if (s && !s.finished) s.commit();
  },

  // The session finished: `normal` after the final report, else suspended
  // (the program ended otherwise). Nothing once finished, or without one.
  vr_scorm_finish: function(normal) {
    var s = window.vrScorm;
    if (s) s.finish(!!normal);
  },
});
