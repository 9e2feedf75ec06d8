package com.plomvik.local;

import java.io.IOException;
import java.net.URI;
import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.time.Duration;
import java.util.Properties;
import java.util.function.Function;

/**
 * What the player may set in services.properties. The first start writes that file with everything explained;
 * after that it is the player's, and is never rewritten or moved.
 */
final class Settings {
    private static final int DEFAULT_TIMEOUT_MS = 10_000;
    // Its explanation takes a kilobyte.
    private static final int MAX_BYTES = 64 * 1024;
    private static final String EXPLANATION = """
            # Aiora's settings for friends, scores and links. Remove the # before a setting to use it.
            # docs/services.md explains them.

            # The name that friends see. By default, your user name.
            #player.name=Ikaros

            # The folder in which scores and messages are kept. Players who name the same folder are friends.
            #store=store

            # A score and message server to use in place of that folder, and how long to wait for it.
            #server.address=https://example.org/aiora
            #server.timeout.ms=10000

            # The secret in the checksums. It must be the same for the server and for all its players.
            #server.salt=

            # The program that opens links in your browser (from the package xdg-utils).
            #link.opener=xdg-open
            """;

    private final Path data;
    private final Path file;
    private Properties values = new Properties();

    Settings(Path data) {
        this.data = data;
        file = data.resolve("services.properties");
        try {
            if (Files.exists(file)) {
                values = PropertyFile.parse(withoutByteOrderMark(PropertyFile.readAtMost(file, MAX_BYTES)));
            } else {
                Files.createDirectories(data);
                Files.writeString(file, EXPLANATION, StandardOpenOption.CREATE_NEW);
            }
        } catch (IOException problem) {
            Log.error("Cannot read " + file + ": " + PropertyFile.whatIsWrong(problem)
                    + ". The online services start with their usual settings.");
        }
    }

    String playerName() {
        String name = get("player.name", System.getProperty("user.name", ""), Function.identity());
        // The game takes a shorter name for one that has not arrived yet.
        return name.length() >= 2 ? name : "Player " + name;
    }

    Path store() {
        return get("store", data.resolve("store"), data::resolve);
    }

    /** Without a slash at the end; empty when there is none. */
    String serverAddress() {
        return get("server.address", "", Settings::webAddress);
    }

    Duration serverTimeout() {
        return get("server.timeout.ms", Duration.ofMillis(DEFAULT_TIMEOUT_MS), Settings::positiveMillis);
    }

    String salt(String defaultSalt) {
        return get("server.salt", defaultSalt, Function.identity());
    }

    String linkOpener() {
        return get("link.opener", "xdg-open", Settings::withoutNul);
    }

    /** An editor may begin the file with one, which would otherwise join the first key. */
    private static String withoutByteOrderMark(String text) {
        return text.startsWith("\uFEFF") ? text.substring(1) : text;
    }

    /** A value that cannot be used gives way to the default, with a line that names its setting. */
    private <T> T get(String key, T defaultValue, Function<String, T> use) {
        String value = values.getProperty(key, "").strip();
        if (value.isEmpty()) return defaultValue;
        try {
            return use.apply(value);
        } catch (IllegalArgumentException unusable) {
            String why = unusable instanceof InvalidPathException path ? path.getReason() : unusable.getMessage();
            Log.error("cannot use " + key + " of " + file + ": " + why + "; it has its usual value");
            return defaultValue;
        }
    }

    /** No program's name holds a nul, and none can be started with one. */
    private static String withoutNul(String value) {
        if (value.indexOf('\0') >= 0) throw new IllegalArgumentException("it holds a nul character");
        return value;
    }

    private static String webAddress(String value) {
        String address = value.endsWith("/") ? value.substring(0, value.length() - 1) : value;
        URI uri;
        try {
            uri = new URI(address + "/");
        } catch (URISyntaxException notAnAddress) {
            throw new IllegalArgumentException("it is not a web address", notAnAddress);
        }
        if (uri.getScheme() == null || !uri.getScheme().matches("(?i)https?") || uri.getHost() == null) {
            throw new IllegalArgumentException("it is not an http or https address with a host");
        }
        return address;
    }

    private static Duration positiveMillis(String value) {
        int millis = PropertyFile.number(value);
        if (millis <= 0) throw new IllegalArgumentException("it is not a number of milliseconds above 0");
        return Duration.ofMillis(millis);
    }
}
