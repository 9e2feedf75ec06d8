package com.plomvik.local;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.time.Duration;
import java.util.Properties;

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
    private Properties values = new Properties();

    Settings(Path data) {
        this.data = data;
        Path file = data.resolve("services.properties");
        try {
            if (Files.exists(file)) {
                values = PropertyFile.parse(PropertyFile.readAtMost(file, MAX_BYTES));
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
        String name = get("player.name", System.getProperty("user.name", ""));
        // The game takes a shorter name for one that has not arrived yet.
        return name.length() >= 2 ? name : "Player " + name;
    }

    Path store() {
        return data.resolve(get("store", "store"));
    }

    /** Without a slash at the end; empty when there is none. */
    String serverAddress() {
        String address = get("server.address", "");
        return address.endsWith("/") ? address.substring(0, address.length() - 1) : address;
    }

    Duration serverTimeout() {
        int millis = PropertyFile.number(get("server.timeout.ms", ""));
        return Duration.ofMillis(millis > 0 ? millis : DEFAULT_TIMEOUT_MS);
    }

    String salt(String defaultSalt) {
        return get("server.salt", defaultSalt);
    }

    String linkOpener() {
        return get("link.opener", "xdg-open");
    }

    private String get(String key, String defaultValue) {
        String value = values.getProperty(key, "").strip();
        return value.isEmpty() ? defaultValue : value;
    }
}
