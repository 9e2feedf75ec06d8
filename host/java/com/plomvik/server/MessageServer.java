package com.plomvik.server;

import com.plomvik.local.PropertyFile;
import java.io.IOException;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import java.util.Properties;
import java.util.concurrent.ThreadLocalRandom;
import java.util.stream.Collectors;

/** The message server, played from a file. A message stays there until its receiver acknowledges it. */
public final class MessageServer implements Server {
    private static final String FETCH = "1";
    private static final String SEND = "2";

    /** Stored under its id in the very form in which a reply carries it. */
    record Message(String type, String id, String senderId, String senderName, String receiverId, String userData) {
        @Override
        public String toString() {
            return List.of(type, id, senderId, senderName, receiverId, userData).stream()
                    .map(Query::withoutSeparators)
                    .collect(Collectors.joining("~"));
        }
    }

    private final PropertyFile file;
    private final String salt;
    private long lastStamp;

    public MessageServer(Path path, String salt) {
        file = new PropertyFile(path);
        this.salt = salt;
    }

    @Override
    public String ask(String text) throws IOException {
        Query query = new Query(text);
        String action = query.get("action");
        String player = query.get(action.equals(SEND) ? "senderid" : "myid");
        if (!Query.isPlayerId(player) || !query.hasChecksumOf(player + salt + action)) return Query.REFUSED;
        return switch (action) {
            case FETCH -> fetch(player, query);
            case SEND -> send(player, query);
            default -> Query.REFUSED;
        };
    }

    private String fetch(String player, Query query) throws IOException {
        acknowledge(player, query.list("handleids"));
        return FETCH + ";" + inbox(player).stream().map(Message::toString).collect(Collectors.joining(";"));
    }

    private String send(String player, Query query) throws IOException {
        post(query.get("type"), player, query.get("sendername"), query.list("receiverid"), query.get("userdata"));
        return SEND + ";OK";
    }

    /** The oldest first. */
    List<Message> inbox(String player) throws IOException {
        return inbox(player, file.read());
    }

    /** Only the receiver can acknowledge a message. */
    void acknowledge(String player, List<String> ids) throws IOException {
        if (ids.isEmpty()) return;
        file.edit(stored -> inbox(player, stored).stream()
                .map(Message::id)
                .filter(ids::contains)
                .forEach(stored::remove));
    }

    void post(String type, String senderId, String senderName, List<String> receiverIds, String userData)
            throws IOException {
        file.edit(stored -> receiverIds.stream().filter(Query::isPlayerId).forEach(receiverId -> {
            String id = newId();
            stored.setProperty(id, new Message(type, id, senderId, senderName, receiverId, userData).toString());
        }));
    }

    private static List<Message> inbox(String player, Properties stored) {
        return stored.values().stream()
                .map(text -> text.toString().split("~", -1))
                .filter(parts -> parts.length == 6 && parts[4].equals(player))
                .map(parts -> new Message(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]))
                .sorted(Comparator.comparing(Message::id))
                .toList();
    }

    // The game skips an id that it holds already, so none may ever come twice, from whichever store.
    private String newId() {
        lastStamp = Math.max(lastStamp + 1, System.currentTimeMillis());
        return lastStamp + "x" + Integer.toHexString(ThreadLocalRandom.current().nextInt());
    }
}
