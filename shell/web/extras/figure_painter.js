// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer's figure of one step painted with a canvas, over the drawing and never into it,
// as the desktop paints it: the chain and the construction lines, the marks, the labels with a
// halo at a free corner of their point, the caption in the field's lower-left corner. The
// figure and its look come from the program (figure_json.h), in logical pixels; the painter
// scales them to the canvas's device pixels.
'use strict';

const CatenaFigurePainter = (() => {
    const finite = (...values) => values.every((v) => typeof v === 'number' && isFinite(v));

    function font(look) {
        return `${look.sizes.text_pixels}px "Liberation Sans", sans-serif`;
    }

    function strokeStyle(ctx, look, stroke) {
        const c = look.colours;
        const s = look.sizes;
        if (stroke === 'chain') {
            ctx.strokeStyle = c.chain;
            ctx.lineWidth = s.chain_width;
            ctx.lineCap = 'round';
            ctx.setLineDash([]);
            return;
        }
        ctx.strokeStyle = stroke === 'first_level' ? c.first_level : c.second_level;
        ctx.lineWidth = s.line_width;
        ctx.lineCap = 'butt';
        // Dashes and gaps in line widths, as on the desktop.
        ctx.setLineDash([s.dash * s.line_width, s.gap * s.line_width]);
    }

    function markFill(look, point) {
        if (point === 'T') {
            return look.colours.curve_point;
        }
        return point === 'L1' || point === 'L2' ? look.colours.first_level
                                                : look.colours.chain_point;
    }

    function intersects(a, b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    // Above and to the right of the point, else at another corner where that one is taken by an
    // earlier label.
    function label(ctx, look, entry, taken) {
        const s = look.sizes;
        const metrics = ctx.measureText(entry.text);
        const width = metrics.width;
        const ascent = metrics.actualBoundingBoxAscent || s.text_pixels * 0.9;
        const descent = metrics.actualBoundingBoxDescent || 0;
        const below = s.label_offset + ascent;
        const corners = [[s.label_offset, -s.label_offset], [s.label_offset, below],
                         [-s.label_offset - width, -s.label_offset],
                         [-s.label_offset - width, below]];
        let chosen = null;
        for (const [dx, dy] of corners) {
            const x = entry.x + dx;
            const y = entry.y + dy;
            const box = {left: x - 1, top: y - ascent - 1, right: x + width + 1,
                         bottom: y + descent + 1};
            const free = !taken.some((t) => intersects(t, box));
            if (!chosen || free) {
                chosen = {x, y, box};
            }
            if (free) {
                break;
            }
        }
        taken.push(chosen.box);
        ctx.lineWidth = s.halo_width;
        ctx.lineJoin = 'round';
        ctx.setLineDash([]);
        ctx.strokeStyle = look.colours.halo;
        ctx.strokeText(entry.text, chosen.x, chosen.y);
        ctx.fillStyle = look.colours.text;
        ctx.fillText(entry.text, chosen.x, chosen.y);
    }

    function caption(ctx, look, figure) {
        const s = look.sizes;
        if (!finite(figure.corner.x, figure.corner.y)) {
            return;
        }
        // The font's own ascent and line spacing, as the desktop measures them.
        const metrics = ctx.measureText('Hg');
        const ascent = metrics.fontBoundingBoxAscent;
        const spacing = ascent + metrics.fontBoundingBoxDescent;
        const width = Math.max(0, ...figure.caption.map((line) => ctx.measureText(line).width));
        const height = spacing * figure.caption.length + 2 * s.caption_padding;
        const left = figure.corner.x + s.caption_margin;
        const top = figure.corner.y - s.caption_margin - height;
        ctx.setLineDash([]);
        ctx.lineWidth = 1;
        ctx.strokeStyle = look.colours.chain;
        ctx.fillStyle = look.colours.halo;
        ctx.fillRect(left, top, width + 2 * s.caption_padding, height);
        ctx.strokeRect(left, top, width + 2 * s.caption_padding, height);
        ctx.fillStyle = look.colours.text;
        figure.caption.forEach((line, i) => {
            ctx.fillText(line, left + s.caption_padding,
                         top + s.caption_padding + ascent + i * spacing);
        });
    }

    // Paints the figure onto the context, whose units are `ratio` device pixels to one logical
    // pixel of the drawing.
    function paint(ctx, look, figure, ratio) {
        ctx.save();
        ctx.scale(ratio, ratio);
        ctx.font = font(look);
        ctx.textBaseline = 'alphabetic';
        for (const segment of figure.segments) {
            if (!finite(segment.x1, segment.y1, segment.x2, segment.y2)) {
                continue;
            }
            strokeStyle(ctx, look, segment.stroke);
            ctx.beginPath();
            ctx.moveTo(segment.x1, segment.y1);
            ctx.lineTo(segment.x2, segment.y2);
            ctx.stroke();
        }
        ctx.setLineDash([]);
        for (const mark of figure.marks) {
            if (!finite(mark.x, mark.y)) {
                continue;
            }
            const radius = mark.point === 'T' ? look.sizes.curve_mark_radius
                                              : look.sizes.mark_radius;
            ctx.beginPath();
            ctx.arc(mark.x, mark.y, radius, 0, 2 * Math.PI);
            ctx.fillStyle = markFill(look, mark.point);
            ctx.fill();
            ctx.lineWidth = look.sizes.outline_width;
            ctx.strokeStyle = look.colours.chain;
            ctx.stroke();
        }
        const taken = [];
        for (const entry of figure.labels) {
            if (finite(entry.x, entry.y)) {
                label(ctx, look, entry, taken);
            }
        }
        caption(ctx, look, figure);
        ctx.restore();
    }

    return {paint};
})();
