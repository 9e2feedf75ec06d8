package com.plomvik.server;

import com.plomvik.server.MessageServer.Message;
import java.io.IOException;
import java.util.List;

/** The sandbox's friends. They write to the player once a run, and give a life whenever they are asked for one. */
public final class SampleFriends {
    private static final String LIFE_REQUEST = "0";
    private static final String LIFE_GIFT = "1";
    private static final String COINS_GIFT = "2";

    /** The greeting is the type of the message that the friend sends unasked, or null. */
    private record Friend(String id, String name, String scores, String greeting) {}

    // From a score that a first round can pass to one that takes weeks.
    private static final List<Friend> FRIENDS = List.of(
            new Friend("9001", "Ariadne", "150", LIFE_REQUEST),
            new Friend("9002", "Theseus", "640", LIFE_GIFT),
            new Friend("9003", "Kalliope", "2900", COINS_GIFT),
            new Friend("9004", "Odysseus", "11200,24500", null),
            new Friend("9005", "Atalanta", "18400,162000,381000", LIFE_GIFT),
            new Friend("9006", "Daidalos", "26000,210000,740000,1350000,920000", null));

    private final MessageServer messages;
    private boolean greeted;

    public SampleFriends(MessageServer messages) {
        this.messages = messages;
    }

    public void join(ScoreTable table) throws IOException {
        for (Friend friend : FRIENDS) table.publish(friend.id, friend.name, friend.scores);
    }

    public void writeTo(String playerId) throws IOException {
        for (Friend friend : FRIENDS) {
            if (!greeted && friend.greeting != null) send(friend, friend.greeting, playerId);
            answerRequests(friend);
        }
        greeted = true;
    }

    private void answerRequests(Friend friend) throws IOException {
        List<Message> inbox = messages.inbox(friend.id);
        for (Message message : inbox) {
            if (message.type().equals(LIFE_REQUEST)) send(friend, LIFE_GIFT, message.senderId());
        }
        messages.acknowledge(friend.id, inbox.stream().map(Message::id).toList());
    }

    private void send(Friend friend, String type, String receiverId) throws IOException {
        messages.post(type, friend.id, friend.name, List.of(receiverId), "0");
    }
}
