package com.plomvik.server;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.net.ProxySelector;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.net.http.HttpResponse.BodySubscriber;
import java.net.http.HttpResponse.BodySubscribers;
import java.net.http.HttpResponse.ResponseInfo;
import java.nio.ByteBuffer;
import java.time.Duration;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CompletionStage;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.Flow;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/**
 * A real server, asked over HTTP or HTTPS. However it behaves, an exchange ends by the time-out, and its connection
 * with it: a server that trickles a byte at a time would keep a connection's own read time-out waiting for ever.
 */
public final class RemoteServer implements Server {
    private static final int MAX_REPLY_BYTES = 1 << 20;
    private static final int OK = 200;

    private final String base;
    private final Duration timeout;

    /** A query is appended to the base as it stands. */
    public RemoteServer(String base, Duration timeout) {
        this.base = base;
        this.timeout = timeout;
    }

    @Override
    public String ask(String query) throws IOException {
        HttpRequest request;
        try {
            request = HttpRequest.newBuilder(URI.create(base + query)).GET().build();
        } catch (IllegalArgumentException notAnAddress) {
            throw new IOException(notAnAddress);
        }
        CompletableFuture<HttpResponse<String>> exchange = Client.SHARED.sendAsync(request, RemoteServer::reply);
        try {
            HttpResponse<String> response = exchange.get(timeout.toMillis(), TimeUnit.MILLISECONDS);
            if (response.statusCode() != OK) throw new IOException("not a reply");
            return response.body();
        } catch (ExecutionException | TimeoutException problem) {
            throw new IOException(problem);
        } catch (InterruptedException problem) {
            Thread.currentThread().interrupt();
            throw new IOException(problem);
        } finally {
            // Whatever stage the exchange is in, this ends it and closes its connection.
            exchange.cancel(true);
        }
    }

    /** Only the body of a good answer is read; any other is left unread. */
    private static BodySubscriber<String> reply(ResponseInfo info) {
        return info.statusCode() == OK ? new Reply() : BodySubscribers.replacing("");
    }

    /** One client for every server: redirects are not followed, and proxies are those of the system. */
    private static final class Client {
        static final HttpClient SHARED = make();

        private static HttpClient make() {
            HttpClient.Builder builder = HttpClient.newBuilder()
                    .version(HttpClient.Version.HTTP_1_1)
                    .followRedirects(HttpClient.Redirect.NEVER);
            ProxySelector proxies = ProxySelector.getDefault();
            if (proxies != null) builder.proxy(proxies);
            return builder.build();
        }
    }

    /** The text of a body of at most MAX_REPLY_BYTES. A longer one is refused as soon as it shows. */
    private static final class Reply implements BodySubscriber<String> {
        private final CompletableFuture<String> text = new CompletableFuture<>();
        private final ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        private Flow.Subscription subscription;

        @Override
        public CompletionStage<String> getBody() {
            return text;
        }

        @Override
        public void onSubscribe(Flow.Subscription subscription) {
            this.subscription = subscription;
            subscription.request(Long.MAX_VALUE);
        }

        @Override
        public void onNext(List<ByteBuffer> buffers) {
            for (ByteBuffer buffer : buffers) {
                if (text.isDone()) return;
                if (bytes.size() + buffer.remaining() > MAX_REPLY_BYTES) {
                    subscription.cancel();
                    text.completeExceptionally(new IOException("reply too long"));
                    return;
                }
                byte[] chunk = new byte[buffer.remaining()];
                buffer.get(chunk);
                bytes.write(chunk, 0, chunk.length);
            }
        }

        @Override
        public void onError(Throwable problem) {
            text.completeExceptionally(problem);
        }

        @Override
        public void onComplete() {
            text.complete(bytes.toString(UTF_8).strip());
        }
    }
}
