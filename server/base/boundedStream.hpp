#pragma once

#include <httplib.h>

#include <chrono>

namespace tilepop::server {

/// A connection that reads as broken once the caller has sent too much or taken too long. The library bounds only a
/// body of declared length: it would keep an endless line, endless headers or endless chunks in memory.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(httplib::Stream& stream, std::size_t bytes, std::chrono::seconds time)
        : stream_{stream}, bytesLeft_{bytes}, deadline_{Stopwatch::now() + time} {}

    ssize_t read(char* bytes, std::size_t count) override {
        if (bytesLeft_ == 0 || Stopwatch::now() > deadline_) return -1;
        const ssize_t got = stream_.read(bytes, std::min(count, bytesLeft_));
        if (got > 0) bytesLeft_ -= static_cast<std::size_t>(got);
        return got;
    }

    ssize_t write(const char* bytes, std::size_t count) override { return stream_.write(bytes, count); }
    bool is_readable() const override { return stream_.is_readable(); }
    bool is_writable() const override { return stream_.is_writable(); }
    socket_t socket() const override { return stream_.socket(); }

    /// Nothing here goes by a caller's address.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    using Stopwatch = std::chrono::steady_clock;

    httplib::Stream& stream_;
    std::size_t bytesLeft_;
    Stopwatch::time_point deadline_;
};

}  // namespace tilepop::server
