package com.plomvik.local;

import static java.nio.charset.StandardCharsets.UTF_8;
import static java.nio.file.StandardOpenOption.CREATE;
import static java.nio.file.StandardOpenOption.READ;
import static java.nio.file.StandardOpenOption.SYNC;
import static java.nio.file.StandardOpenOption.TRUNCATE_EXISTING;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.io.StringReader;
import java.io.StringWriter;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Properties;
import java.util.function.Consumer;

/**
 * Texts by key in a file that several running games may share. A change is made under a lock and replaces the file
 * as a whole, so a reader needs no lock and a crash leaves the old contents.
 */
public final class PropertyFile {
    private final Path path;

    public PropertyFile(Path path) {
        this.path = path;
    }

    /** A stored count or score; 0 for a text that is none. */
    public static int number(String text) {
        try {
            return Math.max(0, Integer.parseInt(text));
        } catch (NumberFormatException notANumber) {
            return 0;
        }
    }

    /** Empty while there is no file. */
    public Properties read() throws IOException {
        Properties values = new Properties();
        try {
            values.load(new StringReader(new String(Files.readAllBytes(path), UTF_8)));
        } catch (NoSuchFileException notYet) {
            return values;
        } catch (IllegalArgumentException damaged) {
            throw new IOException(path + " is damaged", damaged);
        }
        return values;
    }

    public void edit(Consumer<Properties> change) throws IOException {
        Files.createDirectories(path.getParent());
        // The file lock keeps other processes out, but not this one's other threads.
        synchronized (this) {
            try (FileChannel lock = FileChannel.open(sibling(".lock"), CREATE, WRITE)) {
                lock.lock();
                Properties before = read();
                Properties after = (Properties) before.clone();
                change.accept(after);
                if (!after.equals(before)) replaceWith(after);
            }
        }
    }

    private void replaceWith(Properties values) throws IOException {
        StringWriter text = new StringWriter();
        values.store(text, null);
        Path next = sibling(".new");
        Files.write(next, text.toString().getBytes(UTF_8), CREATE, TRUNCATE_EXISTING, WRITE, SYNC);
        Files.move(next, path, StandardCopyOption.ATOMIC_MOVE);
        try (FileChannel folder = FileChannel.open(path.getParent(), READ)) {
            folder.force(true);
        }
    }

    private Path sibling(String suffix) {
        return path.resolveSibling(path.getFileName() + suffix);
    }
}
