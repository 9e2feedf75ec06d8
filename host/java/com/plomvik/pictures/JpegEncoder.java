package com.plomvik.pictures;

import java.io.ByteArrayOutputStream;

/**
 * A baseline JPEG writer (one scan, full-resolution colour, the usual Huffman tables) for the stand-in pictures. The
 * JDK's own writer leaks a JNI local reference on every 4 KB that it flushes, and under -Xcheck:jni any picture above
 * about 40 KB then warns; writing the bytes here keeps our checked runs meaningful and the game still gets a JPEG.
 */
final class JpegEncoder {
    private static final int[] ZIGZAG = {
        0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14,
        21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60,
        61, 54, 47, 55, 62, 63};

    // The example tables of the JPEG standard, in natural order.
    private static final int[] LUMA_QUANT = {
        16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22,
        29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78, 87, 103,
        121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    private static final int[] CHROMA_QUANT = {
        17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99,
        99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
        99, 99, 99, 99, 99, 99, 99, 99, 99};

    private static final int[] DC_LUMA_BITS = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    private static final int[] DC_CHROMA_BITS = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    private static final int[] DC_VALUES = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    private static final int[] AC_LUMA_BITS = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
    private static final int[] AC_LUMA_VALUES = {
        0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
        0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
        0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37,
        0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
        0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
        0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
        0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
        0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
        0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
    private static final int[] AC_CHROMA_BITS = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
    private static final int[] AC_CHROMA_VALUES = {
        0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
        0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1,
        0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36,
        0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,
        0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
        0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a,
        0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba,
        0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
        0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

    /** cos((2x + 1) u pi / 16) with the scale of u folded in, by [u][x]. */
    private static final double[][] BASIS = new double[8][8];

    static {
        for (int u = 0; u < 8; u++) {
            double scale = u == 0 ? Math.sqrt(0.125) : 0.5;
            for (int x = 0; x < 8; x++) BASIS[u][x] = scale * Math.cos((2 * x + 1) * u * Math.PI / 16);
        }
    }

    /** The codes of one Huffman table, by symbol: its bits and their number. */
    private record Huffman(int[] code, int[] length) {
        static Huffman of(int[] bits, int[] values) {
            int[] code = new int[256];
            int[] length = new int[256];
            int next = 0;
            int k = 0;
            for (int size = 1; size <= 16; size++) {
                for (int i = 0; i < bits[size - 1]; i++) {
                    code[values[k]] = next++;
                    length[values[k++]] = size;
                }
                next <<= 1;
            }
            return new Huffman(code, length);
        }
    }

    private static final Huffman DC_LUMA = Huffman.of(DC_LUMA_BITS, DC_VALUES);
    private static final Huffman DC_CHROMA = Huffman.of(DC_CHROMA_BITS, DC_VALUES);
    private static final Huffman AC_LUMA = Huffman.of(AC_LUMA_BITS, AC_LUMA_VALUES);
    private static final Huffman AC_CHROMA = Huffman.of(AC_CHROMA_BITS, AC_CHROMA_VALUES);

    private final ByteArrayOutputStream out = new ByteArrayOutputStream();
    private int bitBuffer;
    private int bitCount;

    private JpegEncoder() {}

    /** Pixels are 0xRRGGBB, row by row from the top; quality is 1 to 100 as in the usual scaling of the tables. */
    static byte[] encode(int[] rgb, int width, int height, int quality) {
        int[] lumaQuant = scaled(LUMA_QUANT, quality);
        int[] chromaQuant = scaled(CHROMA_QUANT, quality);
        JpegEncoder encoder = new JpegEncoder();
        encoder.writeHeaders(width, height, lumaQuant, chromaQuant);
        encoder.writeScan(rgb, width, height, lumaQuant, chromaQuant);
        encoder.flushBits();
        encoder.marker(0xd9);
        return encoder.out.toByteArray();
    }

    private static int[] scaled(int[] table, int quality) {
        int q = Math.max(1, Math.min(100, quality));
        int percent = q < 50 ? 5000 / q : 200 - 2 * q;
        int[] result = new int[64];
        for (int i = 0; i < 64; i++) result[i] = Math.max(1, Math.min(255, (table[i] * percent + 50) / 100));
        return result;
    }

    private void writeHeaders(int width, int height, int[] lumaQuant, int[] chromaQuant) {
        marker(0xd8);
        segment(0xe0, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0);
        marker(0xdb);
        word(2 + 2 * 65);
        quantTable(0, lumaQuant);
        quantTable(1, chromaQuant);
        segment(0xc0, 8, height >> 8, height & 0xff, width >> 8, width & 0xff, 3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11,
                1);
        marker(0xc4);
        word(2 + 4 * 17 + DC_VALUES.length * 2 + AC_LUMA_VALUES.length + AC_CHROMA_VALUES.length);
        huffmanTable(0x00, DC_LUMA_BITS, DC_VALUES);
        huffmanTable(0x10, AC_LUMA_BITS, AC_LUMA_VALUES);
        huffmanTable(0x01, DC_CHROMA_BITS, DC_VALUES);
        huffmanTable(0x11, AC_CHROMA_BITS, AC_CHROMA_VALUES);
        segment(0xda, 3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0);
    }

    private void quantTable(int id, int[] table) {
        out.write(id);
        for (int i = 0; i < 64; i++) out.write(table[ZIGZAG[i]]);
    }

    private void huffmanTable(int classAndId, int[] bits, int[] values) {
        out.write(classAndId);
        for (int count : bits) out.write(count);
        for (int value : values) out.write(value);
    }

    private void marker(int kind) {
        out.write(0xff);
        out.write(kind);
    }

    private void word(int value) {
        out.write(value >> 8);
        out.write(value & 0xff);
    }

    private void segment(int kind, int... body) {
        marker(kind);
        word(2 + body.length);
        for (int b : body) out.write(b);
    }

    private void writeScan(int[] rgb, int width, int height, int[] lumaQuant, int[] chromaQuant) {
        double[][] planes = new double[3][64];
        int[] previousDc = new int[3];
        for (int top = 0; top < height; top += 8) {
            for (int left = 0; left < width; left += 8) {
                for (int i = 0; i < 64; i++) {
                    // Blocks that overhang the edge repeat its last pixels.
                    int x = Math.min(left + i % 8, width - 1);
                    int y = Math.min(top + i / 8, height - 1);
                    int pixel = rgb[y * width + x];
                    int r = pixel >> 16 & 0xff;
                    int g = pixel >> 8 & 0xff;
                    int b = pixel & 0xff;
                    planes[0][i] = 0.299 * r + 0.587 * g + 0.114 * b - 128;
                    planes[1][i] = -0.168736 * r - 0.331264 * g + 0.5 * b;
                    planes[2][i] = 0.5 * r - 0.418688 * g - 0.081312 * b;
                }
                previousDc[0] = writeBlock(planes[0], lumaQuant, previousDc[0], DC_LUMA, AC_LUMA);
                previousDc[1] = writeBlock(planes[1], chromaQuant, previousDc[1], DC_CHROMA, AC_CHROMA);
                previousDc[2] = writeBlock(planes[2], chromaQuant, previousDc[2], DC_CHROMA, AC_CHROMA);
            }
        }
    }

    /** Returns the block's DC value, from which the next block of the component counts. */
    private int writeBlock(double[] block, int[] quant, int previousDc, Huffman dc, Huffman ac) {
        int[] coefficients = new int[64];
        for (int v = 0; v < 8; v++) {
            for (int u = 0; u < 8; u++) {
                double sum = 0;
                for (int y = 0; y < 8; y++) {
                    double row = 0;
                    for (int x = 0; x < 8; x++) row += block[y * 8 + x] * BASIS[u][x];
                    sum += row * BASIS[v][y];
                }
                coefficients[v * 8 + u] = (int) Math.round(sum / quant[v * 8 + u]);
            }
        }
        int diff = coefficients[0] - previousDc;
        int size = magnitude(diff);
        bits(dc.code[size], dc.length[size]);
        bits(amplitude(diff, size), size);
        int run = 0;
        for (int k = 1; k < 64; k++) {
            int value = coefficients[ZIGZAG[k]];
            if (value == 0) {
                run++;
                continue;
            }
            for (; run > 15; run -= 16) bits(ac.code[0xf0], ac.length[0xf0]);
            size = magnitude(value);
            int symbol = run << 4 | size;
            bits(ac.code[symbol], ac.length[symbol]);
            bits(amplitude(value, size), size);
            run = 0;
        }
        if (run > 0) bits(ac.code[0], ac.length[0]);
        return coefficients[0];
    }

    private static int magnitude(int value) {
        return 32 - Integer.numberOfLeadingZeros(Math.abs(value));
    }

    /** A negative value goes out as its ones' complement in that many bits. */
    private static int amplitude(int value, int size) {
        return value < 0 ? value + (1 << size) - 1 : value;
    }

    private void bits(int value, int count) {
        for (int i = count - 1; i >= 0; i--) {
            bitBuffer = bitBuffer << 1 | (value >> i & 1);
            if (++bitCount == 8) emitByte();
        }
    }

    /** Pads the last byte with ones, as the format asks. */
    private void flushBits() {
        while (bitCount != 0) bits(1, 1);
    }

    private void emitByte() {
        out.write(bitBuffer);
        if (bitBuffer == 0xff) out.write(0);
        bitBuffer = 0;
        bitCount = 0;
    }
}
