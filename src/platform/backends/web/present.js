// The page's present (a --js-library of its own, beside page.js): the
// 640×350 frame onto the canvas, blown up by whole factors (nearest pixel),
// then scaled to the canvas with smoothing: sharp text without uneven rows,
// as in the window.
//
// Where the browser has WebGL, the frame is a texture of which only the
// rows that changed are sent, and one shader does both steps on the GPU:
// for each pixel of the canvas it mixes the four nearest pixels of the
// blown-up frame (bilinear), each read from the frame's texture by whole
// factors. Elsewhere the 2D canvas does the same in two drawImage, over the
// changed rows only.
//
// `vrWeb.frame` is a 2D canvas holding the frame (brought up to date when it
// is read); `vrWeb.shownPixels()` reads back what the canvas shows, for the
// browser test; `vrWeb.presenter` says which path is taken ("webgl", "2d").

mergeInto(LibraryManager.library, {
  $vrMakePresenter: function(s, canvas) {
    var W = 640, H = 350, ROW = W * 4;
    var frame = document.createElement("canvas");
    frame.width = W;
    frame.height = H;
    var frameCtx = frame.getContext("2d", {alpha: false});
    var image = frameCtx.createImageData(W, H);
    var stale = false;  // `image` holds rows the frame canvas has not yet
    s.frameCtx = frameCtx;
    s.image = image;
    s.deviceW = W;
    s.deviceH = H;
    Object.defineProperty(s, "frame", {
      get: function() {
        if (stale) {
          frameCtx.putImageData(image, 0, 0);
          stale = false;
        }
        return frame;
      },
    });
    function fitCanvas() {
      if (canvas.width !== s.deviceW || canvas.height !== s.deviceH) {
        canvas.width = s.deviceW;
        canvas.height = s.deviceH;
      }
    }

    var gl = null;
    if (!/[?&]present=2d(&|$)/.test(location.search)) {
      try {
        gl = canvas.getContext("webgl", {alpha: false, antialias: false, depth: false, stencil: false,
          premultipliedAlpha: false, preserveDrawingBuffer: false, powerPreference: "low-power"});
      } catch (e) {
        gl = null;
      }
    }
    var program = gl && (function() {
      var vs = "attribute vec2 a; void main() { gl_Position = vec4(a, 0.0, 1.0); }";
      // out: the canvas's size; big: the blown-up frame's; factor: whole
      // factors. Pixel centres are at .5; the canvas's rows go downwards.
      var fs = "precision highp float;" +
        "uniform sampler2D frame; uniform vec2 outSize, big, factor;" +
        "vec4 at(vec2 i) { i = clamp(i, vec2(0.0), big - 1.0);" +
        "  return texture2D(frame, (floor(i / factor) + 0.5) / vec2(640.0, 350.0)); }" +
        "void main() {" +
        "  vec2 p = vec2(gl_FragCoord.x, outSize.y - gl_FragCoord.y);" +
        "  vec2 t = p * big / outSize - 0.5; vec2 i = floor(t); vec2 f = t - i;" +
        "  gl_FragColor = mix(mix(at(i), at(i + vec2(1.0, 0.0)), f.x)," +
        "                     mix(at(i + vec2(0.0, 1.0)), at(i + vec2(1.0, 1.0)), f.x), f.y);" +
        "}";
      function shader(type, text) {
        var sh = gl.createShader(type);
        gl.shaderSource(sh, text);
        gl.compileShader(sh);
        return gl.getShaderParameter(sh, gl.COMPILE_STATUS) ? sh : null;
      }
      var v = shader(gl.VERTEX_SHADER, vs), f = shader(gl.FRAGMENT_SHADER, fs);
      if (!v || !f) return null;
      var p = gl.createProgram();
      gl.attachShader(p, v);
      gl.attachShader(p, f);
      gl.linkProgram(p);
      return gl.getProgramParameter(p, gl.LINK_STATUS) ? p : null;
    })();
    if (gl && !program) {
      // A WebGL without the shader: the canvas has taken a WebGL context and
      // can take no other, so a fresh canvas takes its place.
      var fresh = canvas.cloneNode(false);
      canvas.parentNode.replaceChild(fresh, canvas);
      canvas = s.canvas = fresh;
      gl = null;
    }

    if (gl) {
      s.presenter = "webgl";
      gl.useProgram(program);
      var quad = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, quad);
      gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
      var a = gl.getAttribLocation(program, "a");
      gl.enableVertexAttribArray(a);
      gl.vertexAttribPointer(a, 2, gl.FLOAT, false, 0, 0);
      var texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      [gl.TEXTURE_MIN_FILTER, gl.TEXTURE_MAG_FILTER].forEach(function(k) { gl.texParameteri(gl.TEXTURE_2D, k, gl.NEAREST); });
      [gl.TEXTURE_WRAP_S, gl.TEXTURE_WRAP_T].forEach(function(k) { gl.texParameteri(gl.TEXTURE_2D, k, gl.CLAMP_TO_EDGE); });
      gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, W, H, 0, gl.RGBA, gl.UNSIGNED_BYTE, image.data);
      var uOut = gl.getUniformLocation(program, "outSize");
      var uBig = gl.getUniformLocation(program, "big");
      var uFactor = gl.getUniformLocation(program, "factor");
      gl.uniform1i(gl.getUniformLocation(program, "frame"), 0);
      var draw = function() {
        fitCanvas();
        var w = canvas.width, h = canvas.height;
        var fx = Math.ceil(w / W), fy = Math.ceil(h / H);
        gl.viewport(0, 0, w, h);
        gl.uniform2f(uOut, w, h);
        gl.uniform2f(uBig, W * fx, H * fy);
        gl.uniform2f(uFactor, fx, fy);
        gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
      };
      s.paint = draw;
      s.present = function(rgba, y0, y1) {
        var rows = HEAPU8.subarray(rgba + y0 * ROW, rgba + y1 * ROW);
        image.data.set(rows, y0 * ROW);
        stale = true;
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, y0, W, y1 - y0, gl.RGBA, gl.UNSIGNED_BYTE, rows);
        draw();
      };
      // After a drawing on the frame canvas itself (the closing note).
      s.frameDrawn = function() {
        image.data.set(frameCtx.getImageData(0, 0, W, H).data);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, W, H, gl.RGBA, gl.UNSIGNED_BYTE, image.data);
        draw();
      };
      s.shownPixels = function() {
        draw();
        var w = canvas.width, h = canvas.height;
        var up = new Uint8Array(w * h * 4), down = new Uint8ClampedArray(w * h * 4);
        gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, up);
        for (var y = 0; y < h; ++y) down.set(up.subarray((h - 1 - y) * w * 4, (h - y) * w * 4), y * w * 4);
        return down;
      };
      return;
    }

    s.presenter = "2d";
    var ctx = canvas.getContext("2d", {alpha: false});
    var scaled = document.createElement("canvas"), scaledCtx = null;
    // The rows y0..y1 of the frame onto the canvas (all of it by default).
    var paint = function(y0, y1) {
      if (y0 === undefined) {
        y0 = 0;
        y1 = H;
      }
      var resized = canvas.width !== s.deviceW || canvas.height !== s.deviceH;
      fitCanvas();
      var w = canvas.width, h = canvas.height;
      var fx = Math.ceil(w / W), fy = Math.ceil(h / H);
      if (w === W * fx && h === H * fy) {
        ctx.imageSmoothingEnabled = false;
        ctx.drawImage(s.frame, 0, y0, W, y1 - y0, 0, y0 * fy, w, (y1 - y0) * fy);
        return;
      }
      if (scaled.width !== W * fx || scaled.height !== H * fy) {
        scaled.width = W * fx;
        scaled.height = H * fy;
        scaledCtx = scaled.getContext("2d", {alpha: false});
        resized = true;
      }
      if (resized) {
        y0 = 0;
        y1 = H;
      }
      scaledCtx.imageSmoothingEnabled = false;
      scaledCtx.drawImage(s.frame, 0, y0, W, y1 - y0, 0, y0 * fy, W * fx, (y1 - y0) * fy);
      // The smoothing reaches a row beyond the changed ones: the canvas's
      // rows from one above to one below, the whole picture drawn through
      // that band.
      var top = Math.max(0, Math.floor((y0 - 1) * h / H)), bottom = Math.min(h, Math.ceil((y1 + 1) * h / H));
      ctx.save();
      ctx.beginPath();
      ctx.rect(0, top, w, bottom - top);
      ctx.clip();
      ctx.imageSmoothingEnabled = true;
      ctx.imageSmoothingQuality = "high";
      ctx.drawImage(scaled, 0, 0, w, h);
      ctx.restore();
    };
    s.paint = function() { paint(); };
    s.present = function(rgba, y0, y1) {
      image.data.set(HEAPU8.subarray(rgba + y0 * ROW, rgba + y1 * ROW), y0 * ROW);
      frameCtx.putImageData(image, 0, 0, 0, y0, W, y1 - y0);
      paint(y0, y1);
    };
    s.frameDrawn = function() {
      image.data.set(frameCtx.getImageData(0, 0, W, H).data);
      paint();
    };
    s.shownPixels = function() { return ctx.getImageData(0, 0, canvas.width, canvas.height).data; };
  },
});
