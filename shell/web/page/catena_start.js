// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked with --pre-js. The program starts once the fonts served with the page are there, as the
// captions are broken into lines by their widths in those fonts.
Module['preRun'] = (Module['preRun'] || []).concat(function() {
  addRunDependency('fonts');
  var faces = ['1em "Liberation Sans"', 'bold 1em "Liberation Sans"', '1em "Liberation Mono"',
               'bold 1em "Liberation Mono"'];
  Promise.all(faces.map(function(face) { return document.fonts.load(face); }))
      .finally(function() { removeRunDependency('fonts'); });
});

// main is called here once the runtime is ready, not by the runtime's own start, which follows
// main's return with exit(): an exception thrown through the module to end it, which would cost
// the title card 1.5 ms; the module lives on for the page's events.
Module['noInitialRun'] = true;
Module['postRun'] = (Module['postRun'] || []).concat(function() { Module['_main'](0, 0); });

// The module that the page began to compile as it arrived; without that (a browser that cannot
// compile as it loads), catena.js fetches and compiles it itself. Its instance is made at once
// (compiled, the module takes no compiling to instantiate): made by the promise's way, it would
// wait for a task of its own behind the rest of the page's parsing.
if (Module['compiling']) {
  Module['instantiateWasm'] = function(imports, receive) {
    Module['compiling']
        .then(function(module) { return new WebAssembly.Instance(module, imports); })
        .then(function(instance) { receive(instance); }, function(reason) { abort(reason); });
    return {};
  };
}

// The plot window's extras (extras.css, then extras.js) are asked for once the title card has
// been painted, which needs none of them. They attach to the plot window when it is made, or,
// made before they arrived, as they arrive.
(function() {
  var loadScript = function() {
    var script = document.createElement('script');
    script.src = 'extras.js';
    document.head.appendChild(script);
  };
  var load = function() {
    var style = document.createElement('link');
    style.rel = 'stylesheet';
    style.href = 'extras.css';
    style.onload = style.onerror = loadScript;
    document.head.appendChild(style);
  };
  document.addEventListener('catena-form-shown', function() {
    requestAnimationFrame(function() { setTimeout(load, 0); });
  }, {once: true});
})();

// A browser that cannot run the module, or a fault that stops it, leaves a page that says so
// rather than one that no longer answers.
Module['onAbort'] = function() {
  var notice = document.createElement('main');
  notice.id = 'FailedNotice';
  notice.className = 'notice';
  notice.textContent = 'Catena si è interrotto: questo browser non può eseguirlo, o qualcosa è ' +
      'andato storto. Ricaricare la pagina per riprovare.';
  document.body.replaceChildren(notice);
};
