// Addresses, requests, a server's reply and what it wraps around the audio, and when it is asked again.
#include "player/Address.h"
#include "player/ChunkedBody.h"
#include "player/HttpReply.h"
#include "player/IcyDemuxer.h"
#include "player/RetrySchedule.h"

#include <gtest/gtest.h>
#include <set>

using namespace quillon;
using namespace std::chrono_literals;

namespace {

std::string Shown(const std::optional<StreamAddress>& address) {
    if (!address) return "none";
    const std::string text = address->host + " " + std::to_string(address->port) + " " + address->target;
    return address->secure ? "secure " + text : text;
}

TEST(Address, IsReadFromText) {
    const std::pair<const char*, const char*> rows[] = {
        {"http://feeds.example/egll", "feeds.example 80 /egll"},
        {"  HTTP://feeds.example:8000/a?b=c#d \r\n", "feeds.example 8000 /a?b=c"},
        {"http://feeds.example", "feeds.example 80 /"},
        {"http://feeds.example:/", "feeds.example 80 /"},
        {"http://feeds.example?x", "feeds.example 80 /?x"},
        {"http://me:pass@word@feeds.example:81/", "feeds.example 81 /"},
        {"http://[::1]:8000/a", "::1 8000 /a"},
        {"http://[fe80::1]", "fe80::1 80 /"},
        {"http://h/a b\r\nX: y\xC3\xBC", "h 80 /a%20b%0D%0AX:%20y%C3%BC"},
        {"http://h:0/", "none"},
        {"http://h:65536/", "none"},
        {"http://h:8x/", "none"},
        {"http://h\r\nX: y/", "none"},
        {"http://[::1", "none"},
        {"http://a[b/", "none"},
        {"http://:80/", "none"},
        {"http:///a", "none"},
        {"HTTPS://h", "secure h 443 /"},
        {"https://h:8443/a", "secure h 8443 /a"},
        {"mms://h/", "none"},
        {"C:\\Chatter\\a.wav", "none"},
    };
    for (const auto& [text, shown] : rows) EXPECT_EQ(Shown(ParseAddress(text)), shown) << text;
    EXPECT_TRUE(IsStreamAddress("https://h/"));
    EXPECT_FALSE(IsStreamAddress("C:\\Chatter\\a.wav"));
}

TEST(Address, FollowsALocation) {
    const StreamAddress from{"h", 8000, "/radio/live/egll?bitrate=16"};
    const std::pair<const char*, const char*> rows[] = {
        {"http://other.example/x", "other.example 80 /x"},
        {"//other.example/x", "other.example 80 /x"},
        {"/x?y", "h 8000 /x?y"},
        {"kjfk", "h 8000 /radio/live/kjfk"},
        {"./kjfk", "h 8000 /radio/live/kjfk"},
        {"../kjfk/", "h 8000 /radio/kjfk/"},
        {"../../../../..", "h 8000 /"},
        {"?bitrate=32", "h 8000 /radio/live/egll?bitrate=32"},
        {"a/b:c d#e", "h 8000 /radio/live/a/b:c%20d"},
        {"https://other.example/", "secure other.example 443 /"},
        {"mms://other.example/", "none"},
        {"file:c:/x", "none"},
    };
    for (const auto& [location, shown] : rows)
        EXPECT_EQ(Shown(ResolveLocation(from, location)), shown) << location;
}

TEST(Address, KeepsItsSchemeAndReadsBackTheSame) {
    const StreamAddress from{"h", 443, "/a", true};
    EXPECT_EQ(Shown(ResolveLocation(from, "//other.example/b")), "secure other.example 443 /b");
    EXPECT_EQ(Shown(ResolveLocation(from, "b")), "secure h 443 /b");
    for (const char* text : {"http://h/a?b=c", "https://h:8443/", "http://[::1]:8000/", "https://[::1]/"})
        EXPECT_EQ(AddressText(*ParseAddress(text)), text);
}

TEST(Address, MakesARequest) {
    const std::string request = RequestText({"::1", 8000, "/a"}, "Quillon/1.2");
    EXPECT_TRUE(request.starts_with("GET /a HTTP/1.0\r\nHost: [::1]:8000\r\nUser-Agent: Quillon/1.2\r\n"));
    EXPECT_TRUE(request.ends_with("\r\n\r\n"));
    EXPECT_NE(RequestText({"h", 80, "/"}, "1.2").find("\r\nHost: h\r\n"), std::string::npos);
    EXPECT_NE(RequestText({"h", 443, "/", true}, "1.2").find("\r\nHost: h\r\n"), std::string::npos);
}

struct Read {
    HttpReply reply;
    HttpReply::Progress progress = HttpReply::Progress::Head;
    std::string body;
};

/// Feeds a reply in pieces of `step` bytes.
Read ReadReply(std::string_view bytes, std::size_t step) {
    Read read;
    for (; !bytes.empty() && read.progress == HttpReply::Progress::Head;
         bytes.remove_prefix(std::min(step, bytes.size())))
        read.progress = read.reply.Feed(bytes.substr(0, step));
    if (read.progress == HttpReply::Progress::Complete) read.body = read.reply.TakeBody().append(bytes);
    return read;
}

TEST(HttpReply, IsReadInPiecesOfAnySize) {
    const std::tuple<const char*, int, const char*, const char*, const char*> rows[] = {
        {"HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n\r\nBODY", 200, "audio/mpeg", "", "BODY"},
        {"HTTP/1.1 200\r\nCONTENT-TYPE:Text/HTML; charset=x\r\n\r\n\r\n\n", 200, "text/html", "", "\r\n\n"},
        {"ICY 200 OK\nicy-name:Tower\ncontent-type:audio/mpeg\n\n\xFF\xFB", 200, "audio/mpeg", "", "\xFF\xFB"},
        {"HTTP/1.1 302 Found\r\nno colon\r\n: x\r\nLocation:\t http://h/a \r\nLocation: b\r\n\r\n", 302, "",
         "http://h/a", ""},
        {"HTTP/1.0 404 Not Found\r\n\r\n", 404, "", "", ""},
        {"ICY 401\r\n\r\n", 401, "", "", ""},
    };
    for (const auto& [bytes, status, type, location, body] : rows) {
        for (const std::size_t step : {1U, 2U, 7U, 1000U}) {
            const Read read = ReadReply(bytes, step);
            EXPECT_EQ(read.progress, HttpReply::Progress::Complete) << bytes;
            EXPECT_EQ(read.reply.Status(), status) << bytes;
            EXPECT_EQ(read.reply.ContentType(), type) << bytes;
            EXPECT_EQ(read.reply.Header("location"), location) << bytes;
            EXPECT_EQ(read.body, body) << step;
        }
    }
}

TEST(HttpReply, RejectsAnythingElse) {
    const std::string endless = "HTTP/1.0 200 OK\r\n" + std::string(HttpReply::MaximumHead, 'x');
    std::string many = "HTTP/1.0 200 OK\r\n";
    while (many.size() < HttpReply::MaximumHead) many += "X: y\r\n";
    const std::string rows[] = {
        "\xFF\xFB\x90\x40",
        "HTTP/2 200 OK\r\n\r\n",
        "HTTP/1.0 20 OK\r\n\r\n",
        "HTTP/1.0 2000\r\n\r\n",
        "HTTP/1.0\r\n\r\n",
        "ICY OK\r\n",
        endless,
        many + "\r\n",
    };
    for (const std::string& row : rows)
        for (const std::size_t step : {1U, 4096U})
            EXPECT_EQ(ReadReply(row, step).progress, HttpReply::Progress::Malformed) << row.substr(0, 40);
    EXPECT_EQ(ReadReply("HTTP/1.0 200 OK\r\nX: y\r\n", 5).progress, HttpReply::Progress::Head);
}

/// What the filter keeps of the bytes when they come in pieces of `step`.
template <typename Filter>
std::string Stripped(Filter& filter, std::string bytes, std::size_t step) {
    std::string kept;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        const std::size_t count = std::min(step, bytes.size() - at);
        const std::span piece(reinterpret_cast<std::uint8_t*>(bytes.data()) + at, count);
        kept.append(bytes, at, filter.Strip(piece));
    }
    return kept;
}

TEST(ChunkedBody, IsUnwrapped) {
    const struct {
        std::string bytes;
        const char* body;
        char then; // E: ended, M: malformed, -: unfinished
    } rows[] = {
        {"3\r\nabc\r\n\r\nxyz", "abc", 'M'},
        {"3\r\nabc\r\n0A\r\n0123456789\r\n0\r\nTrailer: x\r\n\r\n", "abc0123456789", 'E'},
        {"3;name=\"v;\"\r\nabc\r\n2 \nde\n", "abcde", '-'},
        {"4\r\nab", "ab", '-'},
        {"\r\n", "", 'M'},
        {"x\r\nabc", "", 'M'},
        {"-1\r\nabc", "", 'M'},
        {"3\r\nabcd\r\n", "abc", 'M'},
        {"1FFFFFFFF\r\n", "", 'M'},
        {"3;" + std::string(5000, 'x'), "", 'M'},
    };
    for (const auto& row : rows) {
        for (const std::size_t step : {1U, 2U, 5U, 10000U}) {
            ChunkedBody body;
            EXPECT_EQ(Stripped(body, row.bytes, step), row.body) << row.bytes;
            EXPECT_EQ(body.HasEnded() ? 'E' : body.IsMalformed() ? 'M' : '-', row.then) << row.bytes;
        }
    }
}

std::string Metadata(std::string text) {
    text.resize((text.size() + 15) / 16 * 16);
    return static_cast<char>(text.size() / 16) + text;
}

TEST(IcyDemuxer, StripsMetadata) {
    const std::string longest = "StreamTitle='" + std::string(255 * 16 - 15, 'x') + "';";
    const std::string bytes = "abcde" + Metadata("StreamTitle='Tower';StreamUrl='';") + "fghij" + Metadata("") +
                              "klmno" + Metadata("StreamUrl='x';") + "pqrst";
    for (const std::size_t step : {1U, 3U, 16U, 10000U}) {
        IcyDemuxer demuxer(5);
        EXPECT_EQ(Stripped(demuxer, bytes, step), "abcdefghijklmnopqrst") << step;
        EXPECT_EQ(demuxer.Title(), "Tower");
        EXPECT_EQ(Stripped(demuxer, Metadata(longest) + "uv", step), "uv");
        EXPECT_EQ(demuxer.Title(), std::string(120, 'x'));
    }
}

TEST(IcyDemuxer, ReadsTitles) {
    const std::pair<std::string, const char*> rows[] = {
        {"StreamTitle='KJFK Tower';StreamUrl='http://h/';", "KJFK Tower"},
        {"StreamUrl='';StreamTitle=' It's \n O'Hare ';", "It's O'Hare"},
        {"StreamTitle='a\r\n\tb\x7F\x01\xC2\x85\xE2\x80\xA9\xE2\x80\xAE\xE2\x81\xA6\xC3\x96';", "a b \xC3\x96"},
        {"StreamTitle='\xE2\x80';", "\xC3\xA2"},
        {"StreamTitle='cut sho", "cut sho"},
        {"StreamTitle='no end'", "no end"},
        {"StreamTitle='Z\xFCrich';", "Z\xC3\xBCrich"},
        {"StreamTitle='Z\xC3\xBCrich';", "Z\xC3\xBCrich"},
        {"StreamTitle='';", ""},
        {"nothing", ""},
    };
    for (const auto& [text, title] : rows) EXPECT_EQ(TitleOf(text), title);
}

/// The waits after failures in a row, as "waits in whole steps of the schedule"; "x" when it gives up.
std::string Waits(RetrySchedule& retries, Outcome outcome, int count, std::chrono::milliseconds played = {}) {
    std::string text;
    for (; count > 0; --count) {
        const auto next = retries.NextTry("u", outcome, played, 1h);
        std::string shown = "x";
        for (const int round : {1, 2, 4, 8, 15, 30})
            if (next && *next - 1h >= round * 800ms && *next - 1h <= round * 1200ms)
                shown = std::to_string(round);
        text += shown + " ";
    }
    return text;
}

TEST(RetrySchedule, WaitsLongerEachTimeUntilThereWasSound) {
    std::set<std::chrono::milliseconds> first;
    for (int seed = 0; seed < 50; ++seed) {
        RetrySchedule retries;
        retries.Begin("u", seed * 1s);
        EXPECT_EQ(Waits(retries, Outcome::Dropped, 8), "1 2 4 8 15 30 30 30 ");
        EXPECT_EQ(Waits(retries, Outcome::Dropped, 1, 29s), "30 ");
        EXPECT_EQ(Waits(retries, Outcome::Dropped, 3, 30s), "1 1 1 ");
        retries.Begin("u", seed * 1s);
        first.insert(*retries.NextTry("u", Outcome::Dropped, 0s, 0s));
    }
    EXPECT_GT(first.size(), 25U) << "listeners come back one by one";
}

TEST(RetrySchedule, GivesUpWhatIsRefusedOrThreeTimesNoSound) {
    RetrySchedule retries;
    EXPECT_EQ(Waits(retries, Outcome::NotAudio, 3), "1 2 x ");
    EXPECT_EQ(retries.NotBefore("u"), 1h + 60s);
    retries.Begin("u", 1h + 59s);
    EXPECT_EQ(retries.NotBefore("u"), 1h + 60s) << "whoever plays it next";
    EXPECT_EQ(Waits(retries, Outcome::Refused, 1), "x ");
    retries.Begin("v", 2h);
    EXPECT_EQ(Waits(retries, Outcome::NotAudio, 2), "1 2 ");
    EXPECT_EQ(Waits(retries, Outcome::Dropped, 1), "4 ");
    EXPECT_EQ(Waits(retries, Outcome::NotAudio, 2), "8 15 ");
    EXPECT_EQ(Waits(retries, Outcome::NotAudio, 3, 31s), "1 1 1 ");
}

} // namespace
