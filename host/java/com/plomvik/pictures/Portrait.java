package com.plomvik.pictures;

import static com.plomvik.pictures.Sketch.OUTLINE;
import static com.plomvik.pictures.Sketch.mirrored;
import static com.plomvik.pictures.Sketch.oval;
import static com.plomvik.pictures.Sketch.path;
import static com.plomvik.pictures.Sketch.placed;

import java.awt.Shape;
import java.util.List;

/** A profile picture for a player who has none. It follows from the id alone, so all friends see the same face. */
public final class Portrait {
    private static final int SIZE = 160;

    /** The back and the beard may be null. */
    private record Hair(String back, String front, String beard, boolean laurel) {}

    private static final String FRINGE =
            "M24 50 C16 6 84 6 76 50 Q70 42 68 33 Q58 41 46 33 Q40 39 32 35 Q29 44 24 50 Z";
    private static final String PARTING = "M23 54 C14 6 86 6 77 54 Q70 36 50 28 Q30 36 23 54 Z";
    private static final String CURLS = "M25 48 Q15 40 23 31 Q21 18 34 18 Q39 7 50 13 Q61 7 66 18 Q79 18 77 31 "
            + "Q85 40 75 48 Q69 44 69 36 Q61 40 57 33 Q50 39 43 33 Q39 40 31 36 Q31 44 25 48 Z";
    private static final String LONG =
            "M26 34 C12 52 22 66 14 80 Q26 90 38 80 L62 80 Q74 90 86 80 C78 66 88 52 74 34 Z";
    private static final String BUN = "M38 22 C30 -1 70 -1 62 22 Z";
    private static final String TAIL = "M64 22 C92 6 96 44 86 56 Q84 66 92 74 C72 74 78 46 70 38 Z";
    private static final String BEARD = "M26 54 Q24 74 36 81 Q40 89 50 91 Q60 89 64 81 Q76 74 74 54 "
            + "Q70 64 62 62 Q50 57 38 62 Q30 64 26 54 Z";
    private static final String LEAF = "M0 0 Q5 -5 12 0 Q5 5 0 0 Z";

    private static final List<Hair> HAIRS = List.of(
            new Hair(LONG, PARTING, null, false), new Hair(null, FRINGE, null, true),
            new Hair(BUN, PARTING, null, true), new Hair(null, CURLS, BEARD, false),
            new Hair(TAIL, FRINGE, null, false), new Hair(null, FRINGE, BEARD, true));
    private static final int[] HAIR_COLORS = {0x6b3f22, 0xe0a93c, 0x40343a, 0xb5532a, 0x8a5a2b};
    private static final int[] SKINS = {0xf6c9a0, 0xe2a878, 0xb97c52, 0xf1bb8c};
    private static final int[] SKIES = {0x35b6c9, 0xe58a5a, 0x7fb85a, 0x9a7bd0, 0xf0c04a, 0x4f8fd9, 0xe07a9a};

    private Portrait() {}

    public static byte[] jpeg(String playerId) {
        int seed = playerId.hashCode() & Integer.MAX_VALUE;
        Hair hair = HAIRS.get(seed % HAIRS.size());
        int hairColor = HAIR_COLORS[seed % HAIR_COLORS.length];
        int skin = SKINS[seed % SKINS.length];

        Sketch sketch = new Sketch(SIZE, SIZE, 2, SKIES[seed % SKIES.length], 0xfff0d0);
        sketch.glaze(oval(50, 50, 44, 44), 0xffffff, 0.25f);
        if (hair.back != null) sketch.outlined(path(hair.back), hairColor);
        drawShoulders(sketch, skin);
        drawHead(sketch, skin);
        if (hair.beard != null) sketch.outlined(path(hair.beard), hairColor);
        drawFace(sketch);
        sketch.outlined(path(hair.front), hairColor);
        sketch.glaze(path("M33 26 Q38 19 47 19 Q39 22 33 26 Z"), 0xffffff, 0.45f);
        if (hair.laurel) drawLaurel(sketch);
        return sketch.jpeg();
    }

    private static void drawShoulders(Sketch sketch, int skin) {
        sketch.outlined(path("M14 104 Q16 85 42 82 L42 70 L58 70 L58 82 Q84 85 86 104 Z"), skin);
        sketch.outlined(path("M20 104 Q36 100 62 82 Q85 86 87 104 Z"), 0xfaf3e0);
        sketch.outlined(oval(68, 87, 3.5, 3.5), 0xf2b632);
    }

    private static void drawHead(Sketch sketch, int skin) {
        sketch.outlined(oval(25, 54, 4.5, 6), skin);
        sketch.outlined(oval(75, 54, 4.5, 6), skin);
        sketch.outlined(path("M26 44 C26 16 74 16 74 44 C76 68 64 79 50 79 C36 79 24 68 26 44 Z"), skin);
        sketch.glaze(path("M73 44 C75 68 63 78 50 78 C64 74 70 60 69 44 Z"), OUTLINE, 0.14f);
    }

    private static void drawFace(Sketch sketch) {
        for (int x : new int[] {40, 60}) {
            sketch.glaze(oval(50 + (x - 50) * 1.6, 59, 4.5, 2.8), 0xe8604a, 0.3f);
            sketch.fill(oval(x, 50, 5, 5.6), 0xffffff);
            sketch.fill(oval(x + 0.8, 50.4, 3.1, 3.8), OUTLINE);
            sketch.fill(oval(x - 0.3, 48.8, 1.1, 1.1), 0xffffff);
            sketch.line(placed(path("M-4 0 Q0 -2.5 4 0"), x, 42.5, 1, 0), OUTLINE, 1.6f);
        }
        sketch.line(path("M51 54 Q54 58 50 59"), OUTLINE, 1.4f);
        sketch.fill(path("M41 64 Q50 66 59 64 Q57 73 50 73 Q43 73 41 64 Z"), 0x7a2a22);
        sketch.fill(path("M42.5 65 Q50 66.5 57.5 65 L56.5 67.5 Q50 69 43.5 67.5 Z"), 0xffffff);
    }

    private static void drawLaurel(Sketch sketch) {
        for (int i = 0; i < 4; i++) {
            Shape leaf = placed(path(LEAF), 21 + i * (3 + i), 40 - i * (7 - i), 0.9, i * 18 - 72);
            sketch.outlined(leaf, 0x79b843);
            sketch.outlined(mirrored(leaf), 0x79b843);
        }
    }
}
