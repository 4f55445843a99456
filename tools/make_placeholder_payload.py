#!/usr/bin/env python3
"""Writes stand-in files for the plug-in bundle under payload/.

The real bundle is a separate product. These stand-ins have the exact names and sizes the
installer is built around, so the packed archive has its real layout and length.
"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "payload", "Contents")
CLASS_ID = "C7D1A0E94B3F52868A0D1E6F4B2C9A71"


def fit(data: bytes, size: int) -> bytes:
    assert len(data) <= size, (len(data), size)
    return data


def plugin_binary(size: int) -> bytes:
    head = b"MZ" + bytes(58) + struct.pack("<I", 64) + b"PE\0\0"
    filler = b"Velvetorrent 2 DEMO placeholder module. "
    body = (filler * (size // len(filler) + 1))[: size - len(head)]
    return fit(head + body, size)


def editor_description(size: int) -> bytes:
    parts = ['<?xml version="1.0" encoding="UTF-8"?>\n<editor-description version="1">\n',
             '  <bitmaps/>\n  <fonts/>\n  <colors/>\n  <control-tags>\n']
    for i in range(64):
        parts.append(f'    <control-tag name="Param{i:02d}" tag="{i}"/>\n')
    parts.append('  </control-tags>\n  <template name="Editor" size="800, 480" class="container">\n')
    knob = ('    <view class="knob" origin="{x}, {y}" size="48, 48" control-tag="Param{i:02d}" '
            'default-value="0.5" min-value="0" max-value="1" wheel-inc-value="0.01"/>\n')
    closing = "  </template>\n</editor-description>\n"
    i = 0
    while sum(len(p) for p in parts) + len(knob) + 200 < size:
        parts.append(knob.format(x=(i % 16) * 50, y=(i // 16 % 9) * 52, i=i % 64))
        i += 1
    text = "".join(parts)
    pad = size - len(text) - len(closing)
    text += " " * (pad - 1) + "\n" + closing
    return fit(text.encode("ascii"), size)


def png(width: int, height: int, size: int) -> bytes:
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(
        b"\0" + bytes(v for x in range(width) for v in (x * 255 // width, y * 255 // height, 96))
        for y in range(height))
    head = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    idat = chunk(b"IDAT", zlib.compress(rows, 9))
    tail = chunk(b"IEND", b"")
    # A text chunk brings the file to its exact size; readers skip it.
    room = size - len(head) - len(idat) - len(tail) - 12
    note = (b"Comment\0" + b" " * room)[:room]
    return fit(head + chunk(b"tEXt", note) + idat + tail, size)


FILES = {
    "x86_64-win/Velvetorrent_2_DEMO.vst3": plugin_binary(5067264),
    "Resources/editor.uidesc": editor_description(289232),
    f"Resources/Snapshots/{CLASS_ID}_snapshot.png": png(40, 24, 7598),
    f"Resources/Snapshots/{CLASS_ID}_snapshot_2.0x.png": png(80, 48, 21711),
}

for name, data in FILES.items():
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print(f"{len(data):8d} {name}")
