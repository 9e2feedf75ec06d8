package com.plomvik.local;

import static java.nio.charset.StandardCharsets.UTF_8;
import static java.nio.file.LinkOption.NOFOLLOW_LINKS;
import static java.nio.file.StandardOpenOption.CREATE_NEW;
import static java.nio.file.StandardOpenOption.READ;
import static java.nio.file.StandardOpenOption.SYNC;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.io.InputStream;
import java.io.StringReader;
import java.io.StringWriter;
import java.nio.channels.FileChannel;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Iterator;
import java.util.Map;
import java.util.Properties;
import java.util.Set;
import java.util.concurrent.ThreadLocalRandom;
import java.util.function.Consumer;
import java.util.zip.CRC32;

/**
 * Texts by key in a file that several running games may share. A change is made under a lock and replaces the file
 * as a whole, so a reader needs no lock and a crash leaves the old contents. Almost any bytes read as properties, so
 * the last line is a checksum, and a file that fails it is set aside.
 */
public final class PropertyFile {
    private static final String SEAL = "#crc32=";
    private static final Properties NOTHING = new Properties();

    // No real store comes near these, and they keep a hostile one from filling the memory of the Java layer.
    // At up to three bytes a character, the most entries of the longest kind still fit in the largest file.
    static final int MAX_FILE_BYTES = 1 << 20;
    static final int MAX_ENTRIES = 1000;
    static final int MAX_ENTRY_CHARS = 300;

    private final Path path;
    // The log tells it once a run.
    private boolean toldOfTheWay;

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

    /** Throws for a text with a broken escape. */
    static Properties parse(String text) throws IOException {
        Properties values = new Properties();
        try {
            values.load(new StringReader(text));
        } catch (IllegalArgumentException brokenEscape) {
            throw new IOException("a \\u in it is not followed by four hexadecimal digits", brokenEscape);
        }
        return values;
    }

    /** Refuses a file that no real use makes, before it is read in full. */
    static final class UnfitFile extends IOException {
        private static final long serialVersionUID = 1;

        UnfitFile(String whatIsWrong) {
            super(whatIsWrong);
        }
    }

    /** The new contents are in place, but their folder could not be synced, so a crash may yet bring back the old. */
    public static final class FolderNotSynced extends IOException {
        private static final long serialVersionUID = 1;

        FolderNotSynced(IOException problem) {
            super("cannot sync its folder", problem);
        }
    }

    /** The whole file, which a link may name. A device or a pipe would never end, and a huge file fills the memory. */
    static String readAtMost(Path path, int maxBytes) throws IOException {
        if (Files.exists(path) && !Files.isRegularFile(path)) throw new UnfitFile("it is not a plain file");
        try (InputStream in = Files.newInputStream(path)) {
            byte[] bytes = in.readNBytes(maxBytes + 1);
            if (bytes.length > maxBytes) throw new UnfitFile("it is larger than " + maxBytes / 1024 + " KB");
            return new String(bytes, UTF_8);
        }
    }

    /** For the player: what is wrong, without the name of the file, which the line gives already. */
    static String whatIsWrong(IOException problem) {
        if (problem instanceof AccessDeniedException) return "you may not read it";
        if (problem instanceof FileSystemException failure && failure.getReason() != null) return failure.getReason();
        return problem.getMessage();
    }

    /** Empty while there is no file, and in place of a damaged one. */
    public Properties read() throws IOException {
        Properties values = readIfWhole();
        if (values == null) {
            // It is judged again under the lock: another game may have put a good one in its place by now.
            return edit(unchanged -> {});
        }
        bound(values, NOTHING);
        return values;
    }

    /** Answers the new contents. The file lock keeps other processes out, but not this one's other threads. */
    public synchronized Properties edit(Consumer<Properties> change) throws IOException {
        Files.createDirectories(path.getParent());
        try (FileChannel lock = openLock()) {
            lock.lock();
            Properties before = readIfWhole();
            if (before == null) {
                setAside(path, "cannot read " + path);
                before = new Properties();
            }
            boolean cutDown = bound(before, NOTHING);
            Properties after = (Properties) before.clone();
            change.accept(after);
            bound(after, before);
            if (cutDown || !after.equals(before)) replaceWith(after);
            return after;
        }
    }

    /**
     * Only a plain file is opened, and never through a link: a pipe would keep the open waiting for ever, and a
     * device may do anything. Reading as well as writing, the open does not wait even for a pipe put in at the last
     * moment. Anything else is set aside, as a damaged file is.
     */
    private FileChannel openLock() throws IOException {
        Path lock = sibling(".lock");
        for (int attempt = 0;; attempt++) {
            createLock(lock);
            if (Files.readAttributes(lock, BasicFileAttributes.class, NOFOLLOW_LINKS).isRegularFile()) {
                try {
                    return FileChannel.open(lock, READ, WRITE, NOFOLLOW_LINKS);
                } catch (AccessDeniedException writeOnly) {
                    // A friend's folder may give the right to write alone.
                    return FileChannel.open(lock, WRITE, NOFOLLOW_LINKS);
                }
            }
            if (attempt > 0) throw new UnfitFile(lock + " is not a plain file, again");
            setAside(lock, lock + " is not a plain file");
        }
    }

    /** Locking needs the right to write, which friends under other user names get wherever the folder gives it. */
    private void createLock(Path lock) throws IOException {
        try {
            Files.createFile(lock);
            Set<PosixFilePermission> rights = Files.getPosixFilePermissions(path.getParent());
            rights.removeAll(PosixFilePermissions.fromString("--x--x--x"));
            Files.setPosixFilePermissions(lock, rights);
        } catch (FileSystemException problem) {
            // It was there already, or its file system keeps no rights.
            if (!Files.exists(lock, NOFOLLOW_LINKS)) throw problem;
        }
    }

    private static String sealed(String text) {
        CRC32 checksum = new CRC32();
        checksum.update(text.getBytes(UTF_8));
        return text + SEAL + Long.toHexString(checksum.getValue()) + "\n";
    }

    /** Null for a damaged file. */
    private Properties readIfWhole() throws IOException {
        try {
            String text = readAtMost(path, MAX_FILE_BYTES);
            int seal = text.lastIndexOf(SEAL);
            return seal >= 0 && text.equals(sealed(text.substring(0, seal))) ? parse(text) : null;
        } catch (NoSuchFileException notYet) {
            return new Properties();
        } catch (UnfitFile unfit) {
            Log.error("cannot read " + path + ": " + unfit.getMessage());
            return null;
        }
    }

    /**
     * Drops what no real use stores: an entry that is too long, and those past the limit, the ones that are as they
     * were kept first, so that a full store still takes what the player does. True when it dropped some.
     */
    private boolean bound(Properties values, Properties kept) {
        int before = values.size();
        values.entrySet().removeIf(entry -> entry.getKey().toString().length()
                + entry.getValue().toString().length() > MAX_ENTRY_CHARS);
        for (boolean untouchedOnly : new boolean[] {true, false}) {
            Iterator<Map.Entry<Object, Object>> entries = values.entrySet().iterator();
            while (values.size() > MAX_ENTRIES && entries.hasNext()) {
                Map.Entry<Object, Object> entry = entries.next();
                if (!untouchedOnly || entry.getValue().equals(kept.get(entry.getKey()))) entries.remove();
            }
        }
        int dropped = before - values.size();
        if (dropped > 0) {
            Log.error("dropped " + dropped + " entries of " + path + ": it keeps at most " + MAX_ENTRIES + ", of "
                    + MAX_ENTRY_CHARS + " characters each");
        }
        return dropped > 0;
    }

    /** Keeps what cannot be used under a name of its own, never overwriting an earlier one, and says where. */
    private static void setAside(Path file, String whatIsWrong) throws IOException {
        Path kept = file.resolveSibling(file.getFileName() + ".damaged");
        for (int copy = 2; Files.exists(kept, NOFOLLOW_LINKS); copy++) {
            kept = file.resolveSibling(file.getFileName() + ".damaged" + copy);
        }
        Files.move(file, kept);
        Log.error(whatIsWrong + "; it is kept as " + kept);
    }

    private void replaceWith(Properties values) throws IOException {
        StringWriter text = new StringWriter();
        values.store(text, null);
        // A file of its own, never one that was there: a link planted in its place would carry the write elsewhere.
        Path next = nameForSave();
        try {
            Files.write(next, sealed(text.toString()).getBytes(UTF_8), CREATE_NEW, WRITE, SYNC, NOFOLLOW_LINKS);
            Files.move(next, path, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException problem) {
            if (!(problem instanceof FileAlreadyExistsException)) deleteAfterFailure(next, problem);
            throw problem;
        }
        try (FileChannel folder = FileChannel.open(path.getParent(), READ)) {
            folder.force(true);
        } catch (IOException problem) {
            throw new FolderNotSynced(problem);
        }
    }

    /**
     * The lock keeps every other writer out, so what lies at the usual name was left by a crash, and goes. What
     * cannot be removed, such as a folder with files in it, is left alone, and the save takes a fresh name instead.
     */
    private Path nameForSave() {
        Path usual = sibling(".new");
        try {
            Files.deleteIfExists(usual);
            return usual;
        } catch (IOException inTheWay) {
            if (!toldOfTheWay) {
                toldOfTheWay = true;
                String what = Files.isDirectory(usual, NOFOLLOW_LINKS) ? "it is a folder" : whatIsWrong(inTheWay);
                Log.error("cannot remove " + usual + " before a save: " + what + "; saves go by other names beside it");
            }
            return sibling(".new." + Long.toUnsignedString(ThreadLocalRandom.current().nextLong(), 36));
        }
    }

    private static void deleteAfterFailure(Path file, IOException failure) {
        try {
            Files.deleteIfExists(file);
        } catch (IOException alsoFailed) {
            failure.addSuppressed(alsoFailed);
        }
    }

    private Path sibling(String suffix) {
        return path.resolveSibling(path.getFileName() + suffix);
    }
}
