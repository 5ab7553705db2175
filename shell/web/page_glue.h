// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the C++ side asks of the page: the functions of shell/web/page/catena_page.js, which
// build and drive the forms' elements. Texts go as UTF-8 bytes with their length; forms and
// controls go by number (a form's FormId, a control's place in its layout), and colours as
// 0xRRGGBB, -1 for none.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// The page's colours, which the drawing's background and pen share with the elements.
void catena_page_colours(int window, int text, int dark, int highlighted_text);

// A form's element, hidden until shown: client size in CSS pixels, maximised or not.
void catena_page_form(int form, const char* name, std::size_t name_length, const char* label,
                      std::size_t label_length, int width, int height, int maximised);
// One control of a form, placed in CSS pixels relative to its parent (a frame, or the form).
// kind is the ControlKind's number; parent is the frame's control number, or -1.
void catena_page_control(int form, int control, int kind, const char* name, std::size_t name_length,
                         const char* caption, std::size_t caption_length, int left, int top,
                         int width, int height, int parent, const char* family,
                         std::size_t family_length, double font_pixels, int bold, int fore,
                         int back, int minimum, int maximum, int value, const char* label,
                         std::size_t label_length);
// The width that a label's or button's caption has for its lines, and how wide a text is in
// that control's font, both in CSS pixels; the caption shown, its lines broken by '\n'.
double catena_page_caption_room(int form, int control);
double catena_page_text_width(int form, int control, const char* text, std::size_t text_length);
void catena_page_set_caption(int form, int control, const char* text, std::size_t text_length);
// A run of text of the title document, on its line (counted from 0), starting its line's
// indent (CSS pixels) when it is the line's first.
void catena_page_document(int form, int control, double margin, const char* family,
                          std::size_t family_length, double font_pixels);
void catena_page_document_run(int form, int control, int line, double indent, const char* text,
                              std::size_t text_length, int bold);
// The form's focus order, as control numbers, the first taking the focus when first shown.
void catena_page_tab_order(int form, const int* controls, std::size_t count);

// Shows the form on top of the others and gives it the focus; hides it.
void catena_page_show(int form);
void catena_page_hide(int form);
int catena_page_visible(int form);

// A text box's text, allocated with malloc (the caller frees it); setting it returns 1 when the
// text changed, 0 when it was that already.
char* catena_page_text(int form, int control);
int catena_page_set_text(int form, int control, const char* text, std::size_t text_length);
void catena_page_set_back_colour(int form, int control, int colour);
int catena_page_scroll_value(int form, int control);

// The form's client area in CSS pixels and the device pixels per CSS pixel.
void catena_page_client_area(int form, double* width, double* height, double* ratio);
// The changed rectangle of a form's pixels (RGBA, width by height) put on its canvas, sized
// for that many device pixels.
void catena_page_put_pixels(int form, const std::uint8_t* pixels, int width, int height, int left,
                            int top, int right, int bottom);
// The drawing of the form named and described for assistive tools, as a picture.
void catena_page_describe_drawing(int form, const char* name, std::size_t name_length,
                                  const char* description, std::size_t description_length);
// Asks for one animation frame, at which the page calls catena_frame.
void catena_page_request_frame();
// Calls catena_timer_fired with that number after that many milliseconds, from the page's own
// event loop.
void catena_page_later(int number, double milliseconds);

// The modal message box: returns once the user has closed it (the caller is suspended meanwhile
// by Asyncify, which is told of this import by name).
void catena_page_msgbox(const char* text, std::size_t text_length);

// The program has ended: the page says so and offers to start again.
void catena_page_ended();
}
