// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked with --pre-js: the program starts once the fonts served with the page are there, as the
// captions are broken into lines by their widths in those fonts.
Module['preRun'] = (Module['preRun'] || []).concat(function() {
  addRunDependency('fonts');
  var faces = ['1em "Liberation Sans"', 'bold 1em "Liberation Sans"', '1em "Liberation Mono"',
               'bold 1em "Liberation Mono"'];
  Promise.all(faces.map(function(face) { return document.fonts.load(face); }))
      .finally(function() { removeRunDependency('fonts'); });
});
