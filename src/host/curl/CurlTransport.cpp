/*
 * Fetches URLs and times connections with libcurl, holding the calling thread until the transfer
 * ends, fails or is broken off. Get and Ping each set up a fresh handle through Open and run it
 * through Perform. The one thing that calls share is the atomic shutdown flag: Shutdown sets it
 * from another thread, and it stays set, so later requests fail at once. Failed transfers come
 * back as values, an error text from Get and an empty optional from Ping.
 */
#include "host/curl/CurlTransport.h"

#include <curl/curl.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <utility>

namespace tb {
namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

// The longest wait for the network before the shutdown flag is looked at again.
constexpr int kShutdownCheckMs = 20;
constexpr float kPingTimeout = 5; // seconds

struct Download {
    std::string body;
    std::size_t maxBytes;
};

// curl calls this for each piece of the body. Answering less than `count` makes curl fail the
// transfer, so a body over the limit is refused rather than cut short: with a limit of 100 and 90
// bytes held, a piece of 10 passes and one of 11 ends it.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    Download& download = *static_cast<Download*>(target);
    if (download.body.size() + count > download.maxBytes)
        return 0;
    download.body.append(bytes, count);
    return count;
}

Easy Open(const std::string& url, float timeout) {
    // The global setup has to come before the first handle and run once, even when two threads
    // make their first requests together.
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    Easy easy(curl_easy_init(), curl_easy_cleanup);
    // curl copies the string, so the temporary URL that Ping passes need not outlive this call.
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server may not send us to a local file, nor from an encrypted connection to a plain one.
    curl_easy_setopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy.get(), CURLOPT_NOPROXY, "localhost,127.0.0.1");
    // Covers the whole transfer, connecting included; 2.5 seconds become 2500, and curl takes 0 as
    // no limit.
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, long(timeout * 1000));
    // Keeps curl from using signals for timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    return easy;
}

// Leaves the body empty once it is on disk. If the write fails, the whole response gives way to
// one with just an error, so the status is lost too.
void MoveBodyToFile(WebResponse& response, const std::filesystem::path& path) {
    std::error_code ignored; // the write fails too
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    // The flush brings out errors such as a full disk before the check below; without it they
    // could surface only when the file closes.
    file << std::exchange(response.body, {}) << std::flush;
    if (!file)
        response = {.error = "Cannot write " + path.string()};
}

class CurlTransport final : public IWebTransport {
public:
    WebResponse Get(const WebRequest& request) override {
        // Declared before the handle, which keeps a pointer to it, so that it is destroyed after
        // the handle.
        Download download{.maxBytes = request.maxBytes};
        const Easy easy = Open(request.url, request.timeout);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &download);
        // Turns a status of 400 or more into a failed transfer, so an error page is not taken for
        // the body.
        curl_easy_setopt(easy.get(), CURLOPT_FAILONERROR, 1L);
        const CURLcode code = Perform(easy.get());

        WebResponse response{.ok = code == CURLE_OK};
        // Read before the failure check, so that a 404 reports its status along with the error.
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
        if (!response.ok) {
            response.error = curl_easy_strerror(code);
            return response;
        }
        response.body = std::move(download.body);
        if (!request.toFile.empty())
            MoveBodyToFile(response, request.toFile);
        return response;
    }

    // An echo request needs privileges, so this times a TCP handshake.
    std::optional<int> Ping(const std::string& address) override {
        const Easy easy = Open("http://" + address, kPingTimeout);
        curl_easy_setopt(easy.get(), CURLOPT_CONNECT_ONLY, 1L);
        if (address.empty() || Perform(easy.get()) != CURLE_OK)
            return {};
        // Both times count from the start of the transfer, so the difference leaves out the name
        // lookup: 12000 and 45500 give 33 ms.
        curl_off_t resolved = 0, connected = 0; // microseconds
        curl_easy_getinfo(easy.get(), CURLINFO_NAMELOOKUP_TIME_T, &resolved);
        curl_easy_getinfo(easy.get(), CURLINFO_CONNECT_TIME_T, &connected);
        return int((connected - resolved) / 1000);
    }

    void Shutdown() override { m_ShutDown = true; }

private:
    // Through the multi interface, which can be left at any moment.
    CURLcode Perform(CURL* easy) const {
        // Each call has its own multi handle, so requests on different threads share no curl
        // state.
        const Multi multi(curl_multi_init(), curl_multi_cleanup);
        curl_multi_add_handle(multi.get(), easy);
        int running = 0;
        while (!m_ShutDown && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
            curl_multi_poll(multi.get(), nullptr, 0, kShutdownCheckMs, nullptr);

        int queued = 0;
        // There is no message when the loop was left early, by a shutdown or a multi error; that
        // counts as aborted.
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        // The result is copied out first, because removing the handle invalidates the message.
        curl_multi_remove_handle(multi.get(), easy);
        return code;
    }

    std::atomic<bool> m_ShutDown = false;
};

} // namespace

std::shared_ptr<IWebTransport> MakeCurlTransport() { return std::make_shared<CurlTransport>(); }

} // namespace tb
