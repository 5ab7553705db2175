# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A bare WebAssembly module of a given size, the yardstick of the page's start: one function
that fills width x height pixels of its memory with one opaque colour, for a canvas, and a data
segment that brings the module to the size of the one it stands beside.

    python3 bare_module.py SIZE OUT.wasm
"""

import sys

# The pixels start at 0; the padding lies beyond the largest canvas filled, 1920 x 1080.
PADDING_AT = 9 << 20


def leb(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def sleb(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if (value == 0 and not byte & 0x40) or (value == -1 and byte & 0x40):
            out.append(byte)
            return bytes(out)
        out.append(byte | 0x80)


def section(kind, content):
    return bytes([kind]) + leb(len(content)) + content


def vector(items):
    return leb(len(items)) + b"".join(items)


def name(text):
    return leb(len(text)) + text.encode()


I32 = 0x7F
# fill(count, colour): stores colour at 4 * i for i below count.
FILL = bytes([
    0x01, 0x01, I32,                    # one local: i
    0x02, 0x40,                         # block
    0x03, 0x40,                         # loop
    0x20, 0x02, 0x20, 0x00, 0x4F,       # i >= count (unsigned)
    0x0D, 0x01,                         # br_if out of the block
    0x20, 0x02, 0x41, 0x02, 0x74,       # i << 2
    0x20, 0x01,                         # colour
    0x36, 0x02, 0x00,                   # i32.store
    0x20, 0x02, 0x41, 0x01, 0x6A, 0x21, 0x02,  # i += 1
    0x0C, 0x00,                         # br to the loop
    0x0B, 0x0B, 0x0B,                   # end loop, block, function
])


def module(padding):
    types = section(1, vector([bytes([0x60]) + vector([bytes([I32]), bytes([I32])]) + vector([])]))
    functions = section(3, vector([leb(0)]))
    memory = section(5, vector([b"\x00" + leb((PADDING_AT + padding + 0xFFFF) >> 16)]))
    exports = section(7, vector([name("memory") + b"\x02" + leb(0),
                                 name("fill") + b"\x00" + leb(0)]))
    code = section(10, vector([leb(len(FILL)) + FILL]))
    data = section(11, vector([b"\x00" + b"\x41" + sleb(PADDING_AT) + b"\x0B" + leb(padding) +
                               bytes(i * 151 % 251 for i in range(padding))]))
    return b"\x00asm\x01\x00\x00\x00" + types + functions + memory + exports + code + data


def of_size(size):
    """The module of exactly that many bytes."""
    padding = max(0, size - len(module(0)))
    while len(module(padding)) > size and padding:
        padding -= 1
    made = module(padding)
    if len(made) != size:
        raise ValueError(f"no bare module of {size} bytes (the nearest has {len(made)})")
    return made


if __name__ == "__main__":
    with open(sys.argv[2], "wb") as out:
        out.write(of_size(int(sys.argv[1])))
