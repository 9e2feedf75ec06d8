package com.plomvik.pictures;

import static com.plomvik.pictures.Sketch.OUTLINE;
import static com.plomvik.pictures.Sketch.mirrored;
import static com.plomvik.pictures.Sketch.oval;
import static com.plomvik.pictures.Sketch.path;
import static com.plomvik.pictures.Sketch.placed;

import java.awt.Shape;
import java.util.Locale;
import java.util.Map;
import java.util.function.Consumer;

/** The sandbox's promotions, for three made-up games. Each is titled with its own name. */
public enum Poster {
    IKAROS(101, 0xf08a3c, 0xffe6a8, Poster::drawWings),
    TRIREME(102, 0x3a9be0, 0xd8f4ff, Poster::drawShip),
    KRATER(103, 0x5b3a8c, 0xe89a8a, Poster::drawVase);

    // Strokes in a box of 4 by 6, since a machine without a desktop may have no fonts.
    private static final Map<Character, String> LETTERS = Map.of(
            'A', "M0 6 L2 0 L4 6 M0.8 4.4 L3.2 3.6",
            'E', "M4 0 L0.3 0 L0.3 6 L4 6 M0.3 3 L3 3",
            'I', "M2 0 L2 6 M0.8 0 L3.2 0 M0.8 6 L3.2 6",
            'K', "M0.3 0 L0.3 6 M3.8 0 L0.5 3 L3.8 6",
            'M', "M0 6 L0.3 0 L2 3.5 L3.7 0 L4 6",
            'O', "M2 0 L4.2 3 L2 6 L-0.2 3 Z",
            'R', "M0.3 6 L0.3 0 L3.8 1.8 L0.6 3.4 L3.8 6",
            'S', "M3.5 0 L0.3 2 L3.7 4 L0.5 6",
            'T', "M0 0 L4 0 M2 0 L2 6");
    private static final double LETTER_SCALE = 1.6;
    private static final double LETTER_STEP = 10.5;

    public final int id;
    private final int topColor;
    private final int bottomColor;
    private final Consumer<Sketch> scene;

    Poster(int id, int topColor, int bottomColor, Consumer<Sketch> scene) {
        this.id = id;
        this.topColor = topColor;
        this.bottomColor = bottomColor;
        this.scene = scene;
    }

    public String url() {
        return "https://store.example/apps/" + name().toLowerCase(Locale.ROOT);
    }

    public byte[] jpeg() {
        Sketch sketch = new Sketch(640, 480, 0.7f, topColor, bottomColor);
        for (int degrees = 0; degrees < 360; degrees += 24) {
            sketch.glaze(placed(path("M0 0 L90 -9 L90 9 Z"), 50, 28, 1, degrees), 0xffffff, 0.13f);
        }
        scene.accept(sketch);
        drawTitle(sketch);
        sketch.line(path("M0 0 L100 0 L100 75 L0 75 Z"), OUTLINE, 3.6f);
        sketch.line(path("M0 0 L100 0 L100 75 L0 75 Z"), 0xf2b632, 2.2f);
        return sketch.jpeg();
    }

    private void drawTitle(Sketch sketch) {
        double x = 50 - (name().length() - 1) * LETTER_STEP / 2 - 2 * LETTER_SCALE;
        for (char letter : name().toCharArray()) {
            sketch.outlinedLine(placed(path(LETTERS.get(letter)), x, 59.5, LETTER_SCALE, 0), 0xfff8e6, 2);
            x += LETTER_STEP;
        }
    }

    private static void drawSea(Sketch sketch, double top) {
        int[] blues = {0x3cc0d0, 0x2496bd, 0x1a6fa0};
        for (int row = 0; row < blues.length; row++) {
            for (int x = -6 * row; x < 100; x += 12) {
                sketch.fill(placed(path("M0 0 Q6 4.5 12.3 0 L12.3 40 L0 40 Z"), x, top + 5 * row, 1, 0), blues[row]);
            }
        }
    }

    private static void drawWings(Sketch sketch) {
        drawSea(sketch, 50);
        for (int i = 0; i < 6; i++) {
            Shape feather = placed(path("M0 0 Q18 -6 34 0 Q18 5 0 0 Z"), 55, 29, 0.68 + 0.09 * i, 38 - 14 * i);
            sketch.outlined(feather, i % 2 == 0 ? 0xf3e2c0 : 0xfffaf0);
            sketch.outlined(mirrored(feather), i % 2 == 0 ? 0xf3e2c0 : 0xfffaf0);
        }
        sketch.outlined(oval(50, 28, 12, 12), 0xffcb3d);
        sketch.glaze(oval(46, 22, 4.5, 2.6), 0xffffff, 0.5f);
        sketch.line(path("M43.5 27.5 Q45.5 24.5 47.5 27.5 M52.5 27.5 Q54.5 24.5 56.5 27.5"), OUTLINE, 0.9f);
        sketch.line(path("M45 32 Q50 37 55 32"), OUTLINE, 0.9f);
    }

    private static void drawShip(Sketch sketch) {
        sketch.outlinedLine(path("M50 6 L50 42"), 0x8a5a2b, 1.2f);
        sketch.outlined(path("M33 9 L67 9 Q73 22 68 34 Q51 30 35 34 Q39 22 33 9 Z"), 0xfffaf0);
        sketch.outlined(path("M45 9 L55 9 Q61 22 56 32.2 Q51 31.8 46.5 32.2 Q51 22 45 9 Z"), 0xd9573b);
        sketch.outlinedLine(path("M31 9 L69 9"), 0x8a5a2b, 1.2f);
        sketch.outlined(path("M20 22 C8 24 10 52 32 52 L90 52 L82 46 Q80 38 86 30 "
                + "Q78 30 74 39 L30 39 C18 39 16 30 24 26 Z"), 0xb5672f);
        sketch.outlined(oval(76, 43.5, 3, 1.9), 0xffffff);
        sketch.fill(oval(76.6, 43.5, 1.2, 1.3), OUTLINE);
        for (int x = 33; x < 70; x += 7) {
            sketch.outlinedLine(placed(path("M0 0 L-6 11"), x, 43, 1, 0), 0xe9c58a, 0.8f);
            sketch.outlined(oval(x, 40.5, 2.8, 2.8), 0xf2b632);
        }
        drawSea(sketch, 48);
    }

    private static void drawVase(Sketch sketch) {
        sketch.fill(path("M0 53 Q50 47 100 53 L100 75 L0 75 Z"), 0x4a2a5e);
        Shape handle = path("M37 13 C20 4 18 26 34 28");
        sketch.outlinedLine(handle, 0xc4612f, 2);
        sketch.outlinedLine(mirrored(handle), 0xc4612f, 2);
        sketch.outlined(path("M33 9 L67 9 Q61 15 65 21 C73 34 60 43 54 46 Q54 50 61 53 "
                + "L39 53 Q46 50 46 46 C40 43 27 34 35 21 Q39 15 33 9 Z"), 0xdd7a3c);
        sketch.fill(path("M34 23 L66 23 Q68.4 28 66.4 33 L33.6 33 Q31.6 28 34 23 Z"), OUTLINE);
        for (int x = 35; x < 62; x += 6) {
            sketch.line(placed(path("M0 6 L0 0 L4 0 L4 3.6 L2 3.6 L2 2 M0 6 L6 6"), x, 25, 1, 0), 0xf2b632, 0.7f);
        }
        sketch.glaze(path("M38 35 Q40 40 45 42 Q42 39 41 35 Z"), 0xffffff, 0.45f);
        sketch.outlined(oval(50, 9, 17, 2.4), 0x7a2440);
    }
}
