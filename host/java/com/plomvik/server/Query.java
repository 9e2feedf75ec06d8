package com.plomvik.server;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.net.URLDecoder;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HexFormat;
import java.util.List;
import java.util.Map;

/** The named values of one query, as a server reads them. A value that is missing is empty. */
final class Query {
    /** The reply of both servers to a query that they refuse. */
    static final String REFUSED = "-1";

    private final Map<String, String> encoded = new HashMap<>();

    Query(String text) {
        for (String pair : text.substring(text.indexOf('?') + 1).split("&")) {
            String[] nameAndValue = pair.split("=", 2);
            if (nameAndValue.length == 2) encoded.putIfAbsent(nameAndValue[0], nameAndValue[1]);
        }
    }

    static boolean isPlayerId(String text) {
        return text.matches("[0-9A-Za-z]{3,64}");
    }

    /** Replies have no escapes, so a text that goes into one loses their separators. */
    static String withoutSeparators(String text) {
        return text.replaceAll("[;_~]", " ");
    }

    String get(String name) {
        return URLDecoder.decode(encoded.getOrDefault(name, ""), UTF_8);
    }

    List<String> list(String name) {
        return Arrays.stream(encoded.getOrDefault(name, "").split(","))
                .filter(item -> !item.isEmpty())
                .map(item -> URLDecoder.decode(item, UTF_8))
                .toList();
    }

    boolean hasChecksumOf(String text) {
        try {
            String expected = HexFormat.of().formatHex(MessageDigest.getInstance("MD5").digest(text.getBytes(UTF_8)));
            return MessageDigest.isEqual(expected.getBytes(UTF_8), get("checksum").getBytes(UTF_8));
        } catch (NoSuchAlgorithmException problem) {
            throw new IllegalStateException(problem);
        }
    }
}
