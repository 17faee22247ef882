/*
 * Binds a listening socket on the loopback address, then starts one thread that runs serve(). That
 * thread polls for a client, accepts it, and handles it completely before closing it, so clients
 * are served one at a time. handle() reads the request head, records it under requestLock, and
 * then either sends the fixed reply or stays silent until the client leaves. Every wait polls in
 * 20 ms steps and checks running, so the destructor's store of false ends the thread quickly. The
 * destructor then joins the thread and closes the listener.
 */
#include "LoopbackHttpServer.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
    // The poll period limits how long any loop takes to see that running has gone false. The byte
    // limit caps how much request head is read.
    constexpr int pollPeriodMs = 20;
    constexpr size_t maxRequestBytes = 64 * 1024;

    sockaddr_in loopback (int port)
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        // Port 0 lets the system choose a free port when the socket is bound.
        address.sin_port = htons ((uint16_t) port);
        address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
        return address;
    }

    // A socket bound to 127.0.0.1 at a port of the system's choosing; the port goes to boundPort.
    int bindLoopback (int& boundPort)
    {
        const auto socketFd = socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);

        if (socketFd < 0)
            throw std::runtime_error ("no socket");

        auto address = loopback (0);
        socklen_t length = sizeof (address);

        // getsockname writes the chosen port back into address. On either failure the socket is
        // closed before the throw, so it does not leak.
        if (bind (socketFd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) != 0
            || getsockname (socketFd, reinterpret_cast<sockaddr*> (&address), &length) != 0)
        {
            close (socketFd);
            throw std::runtime_error ("cannot bind to 127.0.0.1");
        }

        boundPort = ntohs (address.sin_port);
        return socketFd;
    }

    bool waitReadable (int fd, int timeoutMs)
    {
        pollfd entry { fd, POLLIN, 0 };
        // Returns false on a timeout or a poll error alike, and callers simply loop again.
        return poll (&entry, 1, timeoutMs) > 0;
    }

    const char* reasonFor (int status)
    {
        switch (status)
        {
            case 200: return "OK";
            case 404: return "Not Found";
            case 500: return "Internal Server Error";
            // Any other code gets a generic reason phrase, while the number itself is still sent.
            default: return "Status";
        }
    }

    std::string lowerCase (std::string text)
    {
        // The cast to unsigned char keeps tolower defined for bytes above 127.
        std::transform (text.begin(), text.end(), text.begin(), [] (unsigned char c) { return (char) std::tolower (c); });
        return text;
    }
}

LoopbackHttpServer::LoopbackHttpServer (Reply replyToGive)
    : reply (std::move (replyToGive))
{
    listener = bindLoopback (port);

    // Because clients are served one at a time, later connections wait in this backlog of 8.
    if (listen (listener, 8) != 0)
    {
        close (listener);
        throw std::runtime_error ("cannot listen on 127.0.0.1");
    }

    // The thread starts only once the socket is listening, and it captures this, so the object
    // must stay put until the destructor joins.
    thread = std::thread ([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The thread notices within about one poll period, and the listener is closed only after the
    // join.
    running = false;
    thread.join();
    close (listener);
}

std::string LoopbackHttpServer::addressOf (const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string (port) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::getRequests() const
{
    const std::lock_guard<std::mutex> lock (requestLock);
    return requests;
}

size_t LoopbackHttpServer::getNumRequests() const
{
    const std::lock_guard<std::mutex> lock (requestLock);
    return requests.size();
}

int LoopbackHttpServer::findClosedPort()
{
    // Bound and closed again without listening: nobody accepts there, so the system refuses.
    int closedPort = 0;
    close (bindLoopback (closedPort));
    return closedPort;
}

void LoopbackHttpServer::serve()
{
    while (running)
    {
        // On a timeout the loop goes back to check running.
        if (! waitReadable (listener, pollPeriodMs))
            continue;

        // A failed accept is ignored, and the loop polls again.
        const auto client = accept4 (listener, nullptr, nullptr, SOCK_CLOEXEC);

        if (client >= 0)
        {
            // The flag stays true through the whole handling, including a silent reply's wait for
            // the client to leave.
            clientConnected = true;
            handle (client);
            close (client);
            clientConnected = false;
        }
    }
}

void LoopbackHttpServer::handle (int client)
{
    Request request;

    // A client that closes early or never sends a blank line is not recorded and gets no answer.
    if (! readRequest (client, request))
        return;

    {
        const std::lock_guard<std::mutex> lock (requestLock);
        requests.push_back (request);
    }

    // In silent mode nothing is ever written; the connection is held until the client closes it or
    // the server stops.
    if (reply.silent)
        waitForClientToLeave (client);
    else
        sendReply (client);
}

bool LoopbackHttpServer::readRequest (int client, Request& request)
{
    std::string received;

    // Reading stops at the first blank line, at 64 KiB, or at shutdown. A recv of 0 (client
    // closed) or an error abandons the request.
    while (running && received.find ("\r\n\r\n") == std::string::npos && received.size() < maxRequestBytes)
    {
        if (! waitReadable (client, pollPeriodMs))
            continue;

        char buffer[4096];
        const auto got = recv (client, buffer, sizeof (buffer), 0);

        if (got <= 0)
            return false;

        received.append (buffer, (size_t) got);
    }

    const auto headerEnd = received.find ("\r\n\r\n");

    // This also covers reaching the byte cap, or being stopped, before the end of the head.
    if (headerEnd == std::string::npos)
        return false;

    // For "GET /x HTTP/1.1" the method is GET and the path is /x. Anything after the blank line,
    // such as a body, is ignored.
    const auto lineEnd = received.find ("\r\n");
    const auto requestLine = received.substr (0, lineEnd);
    const auto firstSpace = requestLine.find (' ');
    const auto secondSpace = requestLine.find (' ', firstSpace + 1);

    request.method = requestLine.substr (0, firstSpace);
    // If there is no second space, the count overflows and substr clamps it, so the path runs to
    // the end of the line.
    request.path = requestLine.substr (firstSpace + 1, secondSpace - firstSpace - 1);
    // This keeps everything between the request line and the blank line, CRLFs included,
    // lower-cased so tests can search it without regard to case.
    request.headers = lowerCase (received.substr (lineEnd + 2, headerEnd - lineEnd - 2));
    return true;
}

void LoopbackHttpServer::sendReply (int client)
{
    // For status 404 with body "no", the head is "HTTP/1.1 404 Not Found", then Content-Type, then
    // Content-Length: 2, then Connection: close.
    const auto head = "HTTP/1.1 " + std::to_string (reply.status) + " " + reasonFor (reply.status)
        + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string (reply.body.size())
        + "\r\nConnection: close\r\n\r\n";
    const auto message = head + reply.body;

    size_t sent = 0;

    while (running && sent < message.size())
    {
        pollfd entry { client, POLLOUT, 0 };

        // A timeout or poll error goes back to check running, so a client that never reads cannot
        // hold the thread past shutdown.
        if (poll (&entry, 1, pollPeriodMs) <= 0)
            continue;

        // No SIGPIPE when the client has hung up: the test process must live on.
        const auto put = send (client, message.data() + sent, message.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);

        // A full send buffer is retried after the next poll.
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            continue;

        // Any other error, or a send of zero bytes, gives up; the reply then counts as not
        // delivered whole.
        if (put <= 0)
            break;

        sent += (size_t) put;
    }

    // Stopping in the middle of a send also leaves this false.
    wholeReplyDelivered = sent == message.size();
    // Shutting down the write side tells the client the reply has ended, while the socket can
    // still detect the client closing.
    shutdown (client, SHUT_WR);

    // Let the client read the rest before the socket closes under it.
    if (wholeReplyDelivered)
        waitForClientToLeave (client);
}

void LoopbackHttpServer::waitForClientToLeave (int client)
{
    while (running)
    {
        if (! waitReadable (client, pollPeriodMs))
            continue;

        char buffer[4096];

        // Returns once the client closes or the read fails; whatever the client sends in the
        // meantime is thrown away.
        if (recv (client, buffer, sizeof (buffer), 0) <= 0)
            return;
    }
}
