# Rewrites a BMP with its info header cut or padded with zeros to N bytes
# (the colour table, if any, kept after it), or stored top-down; the pixels stay as they were.
import struct, sys
src, dst, mode = sys.argv[1], sys.argv[2], sys.argv[3]
data = open(src, 'rb').read()
offset, = struct.unpack_from('<I', data, 10)
size, width, height, planes, bpp = struct.unpack_from('<IiiHH', data, 14)
pixels = data[offset:]
header = bytearray(data[14:offset])
if mode == 'topdown':
    row = (width * bpp + 31) // 32 * 4
    rows = [pixels[i * row:(i + 1) * row] for i in range(height)]
    pixels = b''.join(reversed(rows))
    struct.pack_into('<i', header, 8, -height)
else:
    n = int(mode)
    palette = header[size:]
    header = bytearray(header[:size][:n].ljust(n, b'\0')) + palette
    struct.pack_into('<I', header, 0, n)
out = b'BM' + struct.pack('<IHHI', 14 + len(header) + len(pixels), 0, 0, 14 + len(header)) + bytes(header) + pixels
open(dst, 'wb').write(out)
