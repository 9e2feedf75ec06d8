package com.plomvik.pictures;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.GradientPaint;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.AffineTransform;
import java.awt.geom.Ellipse2D;
import java.awt.geom.Path2D;
import java.awt.image.BufferedImage;
import java.util.Arrays;

/** A small drawing in the game's manner, made in memory. It is 100 units wide at any size, with y downwards. */
final class Sketch {
    static final int OUTLINE = 0x3b2416;

    private static final int JPEG_QUALITY = 93;

    private final BufferedImage image;
    private final Graphics2D pen;
    private final float outlineWidth;

    Sketch(int width, int height, float outlineWidth, int topColor, int bottomColor) {
        this.outlineWidth = outlineWidth;
        image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        pen = image.createGraphics();
        pen.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        pen.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);
        pen.setPaint(new GradientPaint(0, 0, new Color(topColor), 0, height, new Color(bottomColor)));
        pen.fillRect(0, 0, width, height);
        pen.scale(width / 100.0, width / 100.0);
    }

    /** From the absolute commands M, L, Q, C and Z of SVG paths. */
    static Shape path(String commands) {
        Path2D path = new Path2D.Double();
        for (String command : commands.split("(?=[MLQCZ])")) {
            double[] n = Arrays.stream(command.substring(1).split(" "))
                    .filter(word -> !word.isEmpty())
                    .mapToDouble(Double::parseDouble)
                    .toArray();
            switch (command.charAt(0)) {
                case 'M' -> path.moveTo(n[0], n[1]);
                case 'L' -> path.lineTo(n[0], n[1]);
                case 'Q' -> path.quadTo(n[0], n[1], n[2], n[3]);
                case 'C' -> path.curveTo(n[0], n[1], n[2], n[3], n[4], n[5]);
                default -> path.closePath();
            }
        }
        return path;
    }

    static Shape oval(double x, double y, double radiusX, double radiusY) {
        return new Ellipse2D.Double(x - radiusX, y - radiusY, 2 * radiusX, 2 * radiusY);
    }

    static Shape placed(Shape shape, double x, double y, double scale, double degrees) {
        AffineTransform place = AffineTransform.getTranslateInstance(x, y);
        place.rotate(Math.toRadians(degrees));
        place.scale(scale, scale);
        return place.createTransformedShape(shape);
    }

    /** About the drawing's middle. */
    static Shape mirrored(Shape shape) {
        return new AffineTransform(-1, 0, 0, 1, 100, 0).createTransformedShape(shape);
    }

    void fill(Shape shape, int color) {
        pen.setColor(new Color(color));
        pen.fill(shape);
    }

    void glaze(Shape shape, int color, float opacity) {
        pen.setColor(new Color(color | Math.round(opacity * 255) << 24, true));
        pen.fill(shape);
    }

    void line(Shape shape, int color, float width) {
        pen.setColor(new Color(color));
        pen.setStroke(new BasicStroke(width, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
        pen.draw(shape);
    }

    void outlined(Shape shape, int color) {
        fill(shape, color);
        line(shape, OUTLINE, outlineWidth);
    }

    void outlinedLine(Shape shape, int color, float width) {
        line(shape, OUTLINE, width + 2 * outlineWidth);
        line(shape, color, width);
    }

    byte[] jpeg() {
        int width = image.getWidth();
        int height = image.getHeight();
        return JpegEncoder.encode(image.getRGB(0, 0, width, height, null, 0, width), width, height, JPEG_QUALITY);
    }
}
