package com.plomvik.server;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.io.InputStream;
import java.net.HttpURLConnection;
import java.net.URI;
import java.time.Duration;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.FutureTask;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/** A real server, asked over HTTP or HTTPS. However it behaves, an answer takes no longer than the time-out. */
public final class RemoteServer implements Server {
    private static final int MAX_REPLY_BYTES = 1 << 20;

    private final String base;
    private final int timeoutMillis;

    /** A query is appended to the base as it stands. */
    public RemoteServer(String base, Duration timeout) {
        this.base = base;
        timeoutMillis = (int) timeout.toMillis();
    }

    @Override
    public String ask(String query) throws IOException {
        // The connection's own time-outs start anew with every byte, so the whole exchange is timed from outside.
        FutureTask<String> exchange = new FutureTask<>(() -> exchange(query));
        Thread thread = new Thread(exchange, "HTTP");
        thread.setDaemon(true);
        thread.start();
        try {
            return exchange.get(timeoutMillis, TimeUnit.MILLISECONDS);
        } catch (ExecutionException | InterruptedException | TimeoutException problem) {
            throw new IOException(problem);
        }
    }

    private String exchange(String query) throws IOException {
        if (!(URI.create(base + query).toURL().openConnection() instanceof HttpURLConnection connection)) {
            throw new IOException("not an HTTP address");
        }
        connection.setConnectTimeout(timeoutMillis);
        connection.setReadTimeout(timeoutMillis);
        connection.setInstanceFollowRedirects(false);
        try (InputStream body = connection.getInputStream()) {
            if (connection.getResponseCode() != HttpURLConnection.HTTP_OK) throw new IOException("not a reply");
            byte[] reply = body.readNBytes(MAX_REPLY_BYTES);
            if (body.read() >= 0) throw new IOException("reply too long");
            if (reply.length < connection.getContentLengthLong()) throw new IOException("reply cut short");
            return new String(reply, UTF_8).strip();
        } finally {
            connection.disconnect();
        }
    }
}
