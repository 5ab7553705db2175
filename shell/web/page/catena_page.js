// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the web adapter, linked with --js-library: it builds the forms' elements
// as the C++ side asks (shell/web/page_glue.h) and reports the user's clicks, changes, focus
// moves, frames and resizes back through the exports of shell/web/page_events.cpp. The page
// tells whoever listens on `document` what happens, by these events (detail in brackets):
// "catena-form-made" {form, element}, "catena-form-shown" {form, element}, "catena-msgbox"
// {open, text}, "catena-drawn" {form}, "catena-ended".

mergeInto(LibraryManager.library, {
  $CatenaPage: {
    kinds: ['frame', 'label', 'textbox', 'button', 'scrollbar', 'document'],
    forms: [],
    top: 0,  // the z-index of the form on top
    focused: null,  // the form number that last took the focus, -1 for none of them
    frameAsked: false,

    text: function(pointer, length) {
      return length ? UTF8ToString(pointer, length) : '';
    },
    colour: function(packed) {
      return '#' + packed.toString(16).padStart(6, '0');
    },
    simplified: function(text) {
      return text.replace(/\s+/g, ' ').trim();
    },
    tell: function(name, detail) {
      document.dispatchEvent(new CustomEvent(name, {detail: detail}));
    },

    // The form's place on the page: a maximised one fills it, another stands centred at its
    // designed size, on whole pixels so that its drawing stays crisp.
    place: function(record) {
      if (record.maximised) {
        return;
      }
      var page = document.documentElement;
      record.element.style.left = Math.max(0, Math.round((page.clientWidth - record.width) / 2)) + 'px';
      record.element.style.top = Math.max(0, Math.round((page.clientHeight - record.height) / 2)) + 'px';
    },
    clientArea: function(record) {
      if (record.maximised) {
        var page = document.documentElement;
        return [page.clientWidth, page.clientHeight];
      }
      return [record.width, record.height];
    },

    raise: function(record) {
      if (!record.z || record.z !== CatenaPage.top) {
        record.z = ++CatenaPage.top;
        record.element.style.zIndex = record.z;
      }
      CatenaPage.coverDrawings();
    },
    // A form under a maximised one cannot be seen: its drawing is not rendered, since the
    // browser would otherwise hand every canvas on the page to its compositor again at each
    // frame that any of them changes, and the frame after a click would wait for all of them.
    coverDrawings: function() {
      var top = 0;
      CatenaPage.forms.forEach(function(record) {
        if (record && record.maximised && !record.element.hidden) top = Math.max(top, record.z);
      });
      CatenaPage.forms.forEach(function(record) {
        if (record) record.canvas.classList.toggle('covered', record.z < top);
      });
    },
    // Gives the form the focus where it was last, or on the first control of its order.
    focusForm: function(record) {
      var target = record.lastFocus && record.lastFocus.isConnected ? record.lastFocus : record.order[0];
      (target || record.element).focus({preventScroll: true});
    },

    formOf: function(node) {
      var element = node && node.closest ? node.closest('.form') : null;
      return element ? Number(element.dataset.form) : -1;
    },

    watchFocus: function() {
      document.addEventListener('focusin', function(event) {
        var form = CatenaPage.formOf(event.target);
        if (form >= 0) {
          var record = CatenaPage.forms[form];
          record.lastFocus = event.target;
          CatenaPage.raise(record);
        }
        if (form !== CatenaPage.focused) {
          CatenaPage.focused = form;
          Module['_catena_focus_moved'](form);
        }
      });
      // Ctrl+F6 brings the program's window that lies lowest to the front, as a desktop's
      // window switcher would, one after another.
      document.addEventListener('keydown', function(event) {
        if (event.key !== 'F6' || !event.ctrlKey || document.getElementById('MsgBox').open) {
          return;
        }
        event.preventDefault();
        var shown = CatenaPage.forms.filter(function(record) { return record && !record.element.hidden; });
        if (shown.length < 2) {
          return;
        }
        shown.sort(function(a, b) { return a.z - b.z; });
        CatenaPage.raise(shown[0]);
        CatenaPage.focusForm(shown[0]);
      });
      var resized = false;
      var resize = function() {
        if (resized) {
          return;
        }
        resized = true;
        requestAnimationFrame(function() {
          resized = false;
          CatenaPage.forms.forEach(function(record) { if (record) CatenaPage.place(record); });
          Module['_catena_resized']();
        });
      };
      window.addEventListener('resize', resize);
      // A move to a screen of another pixel ratio.
      var watchRatio = function() {
        matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
            .addEventListener('change', function() { resize(); watchRatio(); }, {once: true});
      };
      watchRatio();
    },

    // A horizontal scroll bar: arrows, track and thumb. One position per arrow key, click on an
    // arrow or in the track; a drag changes the position once, when the thumb is let go.
    scrollBar: function(element, width, height, minimum, maximum, value, changed) {
      element.setAttribute('role', 'scrollbar');
      element.setAttribute('aria-orientation', 'horizontal');
      element.setAttribute('aria-valuemin', minimum);
      element.setAttribute('aria-valuemax', maximum);
      var left = document.createElement('div');
      left.className = 'arrow left';
      var track = document.createElement('div');
      track.className = 'track';
      var thumb = document.createElement('div');
      thumb.className = 'thumb';
      var right = document.createElement('div');
      right.className = 'arrow right';
      track.appendChild(thumb);
      element.append(left, track, right);
      var arrow = Math.min(height, Math.floor(width / 3));
      var trackWidth = width - 2 * arrow;
      var positions = maximum - minimum + 1;
      var thumbWidth = Math.min(trackWidth, Math.max(Math.round(trackWidth / positions), 16));
      left.style.width = right.style.width = arrow + 'px';
      track.style.left = arrow + 'px';
      track.style.width = trackWidth + 'px';
      thumb.style.width = thumbWidth + 'px';
      var travel = trackWidth - thumbWidth;
      var offsetOf = function(position) {
        return maximum > minimum ? Math.round((position - minimum) * travel / (maximum - minimum)) : 0;
      };
      var show = function(position) {
        thumb.style.left = offsetOf(position) + 'px';
        element.setAttribute('aria-valuenow', position);
      };
      element.catenaValue = value;
      show(value);
      var set = function(position) {
        position = Math.max(minimum, Math.min(maximum, position));
        show(position);
        if (position !== element.catenaValue) {
          element.catenaValue = position;
          changed();
        }
      };
      element.addEventListener('keydown', function(event) {
        var steps = {ArrowLeft: -1, ArrowUp: -1, PageUp: -1, ArrowRight: 1, ArrowDown: 1, PageDown: 1};
        if (event.key in steps) {
          set(element.catenaValue + steps[event.key]);
        } else if (event.key === 'Home') {
          set(minimum);
        } else if (event.key === 'End') {
          set(maximum);
        } else {
          return;
        }
        event.preventDefault();
      });
      // An arrow held down steps on, after half a second, every 50 ms until it is let go, as a
      // desktop scroll bar does.
      var holdArrow = function(arrow, step) {
        arrow.addEventListener('pointerdown', function(event) {
          arrow.setPointerCapture(event.pointerId);
          set(element.catenaValue + step);
          var repeat = null;
          var wait = setTimeout(function() {
            repeat = setInterval(function() { set(element.catenaValue + step); }, 50);
          }, 500);
          var stop = function() {
            clearTimeout(wait);
            clearInterval(repeat);
            arrow.removeEventListener('pointerup', stop);
            arrow.removeEventListener('pointercancel', stop);
          };
          arrow.addEventListener('pointerup', stop);
          arrow.addEventListener('pointercancel', stop);
        });
      };
      holdArrow(left, -1);
      holdArrow(right, 1);
      track.addEventListener('pointerdown', function(event) {
        if (event.target !== track) {
          return;
        }
        var at = event.clientX - track.getBoundingClientRect().left;
        set(element.catenaValue + (at < offsetOf(element.catenaValue) ? -1 : 1));
      });
      thumb.addEventListener('pointerdown', function(event) {
        thumb.setPointerCapture(event.pointerId);
        var start = event.clientX - offsetOf(element.catenaValue);
        var positionAt = function(moved) {
          var offset = Math.max(0, Math.min(travel, moved.clientX - start));
          return travel > 0 ? minimum + Math.round(offset * (maximum - minimum) / travel) : minimum;
        };
        var move = function(moved) { thumb.style.left = offsetOf(positionAt(moved)) + 'px'; };
        var end = function(ended) {
          thumb.removeEventListener('pointermove', move);
          thumb.removeEventListener('pointerup', end);
          thumb.removeEventListener('pointercancel', end);
          if (ended.type === 'pointerup') {
            set(positionAt(ended));
          } else {
            show(element.catenaValue);
          }
        };
        thumb.addEventListener('pointermove', move);
        thumb.addEventListener('pointerup', end);
        thumb.addEventListener('pointercancel', end);
      });
    },
  },

  catena_page_colours__deps: ['$CatenaPage'],
  catena_page_colours: function(window, text, dark, highlightedText) {
    var style = document.documentElement.style;
    style.setProperty('--window', CatenaPage.colour(window));
    style.setProperty('--window-text', CatenaPage.colour(text));
    style.setProperty('--dark', CatenaPage.colour(dark));
    style.setProperty('--highlighted-text', CatenaPage.colour(highlightedText));
    CatenaPage.watchFocus();
  },

  catena_page_form__deps: ['$CatenaPage'],
  catena_page_form: function(form, name, nameLength, label, labelLength, width, height, maximised) {
    var element = document.createElement('section');
    element.id = CatenaPage.text(name, nameLength);
    element.className = 'form' + (maximised ? ' maximised' : '');
    element.dataset.form = form;
    element.setAttribute('aria-label', CatenaPage.text(label, labelLength));
    element.tabIndex = -1;
    element.hidden = true;
    if (!maximised) {
      element.style.width = width + 'px';
      element.style.height = height + 'px';
    }
    var canvas = document.createElement('canvas');
    canvas.className = 'drawing';
    element.appendChild(canvas);
    var record = {
      element: element, canvas: canvas, context: null, controls: [], order: [],
      lastFocus: null, width: width, height: height, maximised: !!maximised, z: 0,
    };
    CatenaPage.forms[form] = record;
    // The focus moves among the form's own controls, round in its order, as in a window.
    element.addEventListener('keydown', function(event) {
      if (event.key !== 'Tab' || event.ctrlKey || event.altKey || !record.order.length) {
        return;
      }
      event.preventDefault();
      var at = record.order.indexOf(document.activeElement);
      var count = record.order.length;
      var next = at < 0 ? 0 : (at + (event.shiftKey ? count - 1 : 1)) % count;
      record.order[next].focus();
    });
    // A press where no control takes it brings the form forward, its focus where it was.
    element.addEventListener('pointerdown', function(event) {
      if (!event.target.closest('input, button, .scrollbar')) {
        event.preventDefault();
        CatenaPage.raise(record);
        CatenaPage.focusForm(record);
      }
    });
    document.body.appendChild(element);
  },

  catena_page_control__deps: ['$CatenaPage'],
  catena_page_control: function(form, control, kind, name, nameLength, caption, captionLength,
                                left, top, width, height, parent, family, familyLength,
                                fontPixels, bold, fore, back, minimum, maximum, value, label,
                                labelLength) {
    var record = CatenaPage.forms[form];
    var text = CatenaPage.text(caption, captionLength);
    var kindName = CatenaPage.kinds[kind];
    var element;
    if (kindName === 'textbox') {
      element = document.createElement('input');
      element.type = 'text';
      element.value = text;
      element.autocomplete = 'off';
      // As long as a desktop field takes.
      element.maxLength = 32767;
      element.spellcheck = false;
      element.addEventListener('input', function() {
        Module['_catena_text_edited'](form, control);
      });
    } else if (kindName === 'button') {
      element = document.createElement('button');
      element.type = 'button';
      var face = document.createElement('span');
      face.textContent = text;
      element.appendChild(face);
      element.addEventListener('click', function() {
        Module['_catena_clicked'](form, control);
      });
    } else {
      element = document.createElement('div');
      if (kindName === 'frame') {
        element.setAttribute('role', 'group');
        var title = document.createElement('span');
        title.className = 'caption';
        title.textContent = text;
        element.appendChild(title);
      } else if (kindName === 'label') {
        element.textContent = text;
      } else if (kindName === 'scrollbar') {
        CatenaPage.scrollBar(element, width, height, minimum, maximum, value, function() {
          Module['_catena_changed'](form, control);
        });
      }
    }
    element.id = CatenaPage.text(name, nameLength);
    element.classList.add('control', kindName);
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    element.style.fontFamily = '"' + CatenaPage.text(family, familyLength) + '"';
    element.style.fontSize = fontPixels + 'px';
    element.style.fontWeight = bold ? 'bold' : 'normal';
    if (fore >= 0) {
      element.style.color = CatenaPage.colour(fore);
    }
    if (back >= 0) {
      element.style.backgroundColor = CatenaPage.colour(back);
      element.classList.add('faced');
    }
    var accessible = CatenaPage.text(label, labelLength);
    if (accessible) {
      element.setAttribute('aria-label', accessible);
    }
    if (parent >= 0) {
      element.classList.add('inside');
    }
    record.controls[control] = element;
    (parent >= 0 ? record.controls[parent] : record.element).appendChild(element);
  },

  catena_page_caption_room__deps: ['$CatenaPage'],
  catena_page_caption_room: function(form, control) {
    // From the style, which a hidden form has too.
    var element = CatenaPage.forms[form].controls[control];
    var style = getComputedStyle(element);
    return parseFloat(element.style.width) - parseFloat(style.paddingLeft) -
        parseFloat(style.paddingRight) - parseFloat(style.borderLeftWidth) -
        parseFloat(style.borderRightWidth);
  },

  catena_page_text_width__deps: ['$CatenaPage'],
  catena_page_text_width: function(form, control, text, textLength) {
    var style = getComputedStyle(CatenaPage.forms[form].controls[control]);
    if (!CatenaPage.measure) {
      CatenaPage.measure = document.createElement('canvas').getContext('2d');
    }
    CatenaPage.measure.font = style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
    return CatenaPage.measure.measureText(CatenaPage.text(text, textLength)).width;
  },

  catena_page_set_caption__deps: ['$CatenaPage'],
  catena_page_set_caption: function(form, control, text, textLength) {
    var element = CatenaPage.forms[form].controls[control];
    (element.querySelector('span') || element).textContent = CatenaPage.text(text, textLength);
  },

  catena_page_document__deps: ['$CatenaPage'],
  catena_page_document: function(form, control, margin, family, familyLength, fontPixels) {
    var element = CatenaPage.forms[form].controls[control];
    var page = document.createElement('div');
    page.className = 'page';
    page.style.padding = margin + 'px';
    page.style.fontFamily = '"' + CatenaPage.text(family, familyLength) + '"';
    page.style.fontSize = fontPixels + 'px';
    element.appendChild(page);
  },

  catena_page_document_run__deps: ['$CatenaPage'],
  catena_page_document_run: function(form, control, line, indent, text, textLength, bold) {
    var page = CatenaPage.forms[form].controls[control].querySelector('.page');
    while (page.children.length <= line) {
      var row = document.createElement('div');
      row.className = 'line';
      page.appendChild(row);
    }
    var row = page.children[line];
    if (!row.childNodes.length) {
      row.style.paddingLeft = indent + 'px';
    }
    var run = document.createElement('span');
    run.textContent = CatenaPage.text(text, textLength);
    if (bold) {
      run.style.fontWeight = 'bold';
    }
    row.appendChild(run);
  },

  catena_page_tab_order__deps: ['$CatenaPage'],
  catena_page_tab_order: function(form, controls, count) {
    var record = CatenaPage.forms[form];
    record.order = [];
    for (var i = 0; i < count; ++i) {
      var element = record.controls[HEAP32[(controls >> 2) + i]];
      element.tabIndex = 0;
      record.order.push(element);
    }
    CatenaPage.tell('catena-form-made', {form: record.element.id, element: record.element});
  },

  catena_page_show__deps: ['$CatenaPage'],
  catena_page_show: function(form) {
    var record = CatenaPage.forms[form];
    record.element.hidden = false;
    // Raised before it is placed, so that the page is laid out once for all three.
    CatenaPage.raise(record);
    CatenaPage.place(record);
    CatenaPage.focusForm(record);
    CatenaPage.tell('catena-form-shown', {form: record.element.id, element: record.element});
  },

  catena_page_hide__deps: ['$CatenaPage'],
  catena_page_hide: function(form) {
    CatenaPage.forms[form].element.hidden = true;
    CatenaPage.coverDrawings();
  },

  catena_page_visible__deps: ['$CatenaPage'],
  catena_page_visible: function(form) {
    var record = CatenaPage.forms[form];
    return record && !record.element.hidden ? 1 : 0;
  },

  catena_page_text__deps: ['$CatenaPage'],
  catena_page_text: function(form, control) {
    return allocateUTF8(CatenaPage.forms[form].controls[control].value);
  },

  catena_page_set_text__deps: ['$CatenaPage'],
  catena_page_set_text: function(form, control, text, textLength) {
    var element = CatenaPage.forms[form].controls[control];
    var value = CatenaPage.text(text, textLength);
    if (element.value === value) {
      return 0;
    }
    element.value = value;
    return 1;
  },

  catena_page_set_back_colour__deps: ['$CatenaPage'],
  catena_page_set_back_colour: function(form, control, colour) {
    CatenaPage.forms[form].controls[control].style.backgroundColor = CatenaPage.colour(colour);
  },

  catena_page_scroll_value__deps: ['$CatenaPage'],
  catena_page_scroll_value: function(form, control) {
    return CatenaPage.forms[form].controls[control].catenaValue;
  },

  catena_page_client_area__deps: ['$CatenaPage'],
  catena_page_client_area: function(form, width, height, ratio) {
    var area = CatenaPage.clientArea(CatenaPage.forms[form]);
    HEAPF64[width >> 3] = area[0];
    HEAPF64[height >> 3] = area[1];
    HEAPF64[ratio >> 3] = window.devicePixelRatio || 1;
  },

  catena_page_put_pixels__deps: ['$CatenaPage'],
  catena_page_put_pixels: function(form, pixels, width, height, left, top, right, bottom) {
    var record = CatenaPage.forms[form];
    var canvas = record.canvas;
    if (canvas.width !== width || canvas.height !== height) {
      // A new size clears the canvas.
      canvas.width = width;
      canvas.height = height;
      record.context = null;
    }
    // The canvas's pixels are the device's, one for one.
    var ratio = window.devicePixelRatio || 1;
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
    if (!record.context) {
      // A canvas cleared, or never drawn on (the drawing was blank until now): all of it is put.
      record.context = canvas.getContext('2d', {alpha: false});
      left = 0;
      top = 0;
      right = width;
      bottom = height;
    }
    if (width && height) {
      var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
      record.context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
    }
    CatenaPage.tell('catena-drawn', {form: record.element.id});
  },

  catena_page_describe_drawing__deps: ['$CatenaPage'],
  catena_page_describe_drawing: function(form, name, nameLength, description, descriptionLength) {
    var canvas = CatenaPage.forms[form].canvas;
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', CatenaPage.text(name, nameLength));
    canvas.setAttribute('aria-description', CatenaPage.text(description, descriptionLength));
  },

  catena_page_request_frame__deps: ['$CatenaPage'],
  catena_page_request_frame: function() {
    if (CatenaPage.frameAsked) {
      return;
    }
    CatenaPage.frameAsked = true;
    requestAnimationFrame(function() {
      CatenaPage.frameAsked = false;
      Module['_catena_frame']();
    });
  },

  catena_page_later: function(number, milliseconds) {
    setTimeout(function() { Module['_catena_timer_fired'](number); }, milliseconds);
  },

  // The handler that asked waits, suspended by Asyncify, until the box is closed by its OK,
  // Enter, Space or Escape; the focus then goes back where it was, which activates nothing.
  catena_page_msgbox__deps: ['$CatenaPage', '$Asyncify'],
  catena_page_msgbox: function(text, textLength) {
    return Asyncify.handleSleep(function(wakeUp) {
      var box = document.getElementById('MsgBox');
      var message = CatenaPage.text(text, textLength);
      document.getElementById('MsgBoxText').textContent = message;
      var before = document.activeElement;
      box.addEventListener('close', function() {
        if (before && before.isConnected && before !== document.body) {
          before.focus({preventScroll: true});
        }
        CatenaPage.tell('catena-msgbox', {open: false, text: message});
        wakeUp();
      }, {once: true});
      box.showModal();
      CatenaPage.tell('catena-msgbox', {open: true, text: message});
    });
  },

  catena_page_ended__deps: ['$CatenaPage'],
  catena_page_ended: function() {
    var box = document.getElementById('MsgBox');
    var ended = document.getElementById('Ended').content.cloneNode(true);
    document.body.replaceChildren(box, ended);
    var again = document.getElementById('StartAgain');
    again.addEventListener('click', function() { location.reload(); });
    again.focus();
    CatenaPage.tell('catena-ended', {});
  },
});
