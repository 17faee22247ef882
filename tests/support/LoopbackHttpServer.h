#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1 at a port the system picks, for tests that make the plug-in
// talk to a server: it answers every request with one fixed reply, or holds the connection
// open without a word until the client gives up or the server stops.
class LoopbackHttpServer
{
public:
    struct Reply
    {
        int status = 200;
        std::string body;
        bool silent = false; // accept and read the request, never answer
    };

    struct Request
    {
        std::string method;
        std::string path;
        std::string headers; // the header lines as sent, lower-cased
    };

    explicit LoopbackHttpServer (Reply reply);
    ~LoopbackHttpServer();

    int getPort() const noexcept { return port; }

    // "http://127.0.0.1:<port>" followed by the path.
    std::string addressOf (const std::string& path) const;

    std::vector<Request> getRequests() const;
    size_t getNumRequests() const;

    // Whether the last reply went out whole before the client closed the connection.
    bool deliveredWholeReply() const noexcept { return wholeReplyDelivered.load(); }

    // Whether a client is connected right now (the silent reply holds its client until it leaves).
    bool hasClient() const noexcept { return clientConnected.load(); }

    // A loopback port that nothing listens on: connections to it are refused.
    static int findClosedPort();

    LoopbackHttpServer (const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator= (const LoopbackHttpServer&) = delete;

private:
    void serve();
    void handle (int client);
    bool readRequest (int client, Request& request);
    void sendReply (int client);
    void waitForClientToLeave (int client);

    const Reply reply;
    int listener = -1;
    int port = 0;
    std::atomic<bool> running { true };
    std::atomic<bool> wholeReplyDelivered { false };
    std::atomic<bool> clientConnected { false };

    mutable std::mutex requestLock;
    std::vector<Request> requests;

    std::thread thread;
};
