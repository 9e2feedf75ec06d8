package com.plomvik.server;

import com.plomvik.local.Log;
import java.io.IOException;

/** The score or the message server, whether it is played in this process or reached over the network. */
public interface Server {
    String ask(String query) throws IOException;

    default String askOrEmpty(String query) {
        try {
            return ask(query);
        } catch (IOException | RuntimeException problem) {
            // Only its kind: the text may quote the query, with the checksum and the access token.
            Log.debug("A server query failed: " + problem.getClass().getSimpleName());
            return "";
        }
    }
}
