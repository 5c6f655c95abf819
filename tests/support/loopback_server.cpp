/*
 * Answers real HTTP or HTTPS requests by looking up the path in a map of answers, which the test
 * can change from its own thread. One mutex guards that map and the request counts; `stopping` is
 * atomic, so hanging answers can wait on it without the lock. The constructor returns once the
 * server runs, and the destructor frees the hanging answers before it joins the listening thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include "desktop/disk_files.h"
#include "engine/base/failure.h"

namespace tests {

namespace {

constexpr char Address[] = "127.0.0.1";
constexpr char ContentType[] = "application/octet-stream";

/// Its certificate is in date and names this machine; only nobody vouches for it.
std::unique_ptr<httplib::Server> NewSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                             EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // Points into the certificate, which keeps ownership, so it is not freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Address), -1, -1, 0);
    // The issuer equals the subject, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Seconds from now: it is valid from an hour ago until an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    void Set(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }
    // Counts the request, whether the path is known or not, and returns a copy of the answer. The
    // caller runs it after the lock is gone; a hanging answer run under the lock would block Set,
    // Requests and every other request.
    Answer Take(const std::string& path) {
        const std::lock_guard lock(mutex);
        ++requests[path];
        return answers.contains(path) ? answers[path] : [](httplib::Response& response) { response.status = 404; };
    }

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> requests;
    std::atomic<bool> stopping = false;
    std::string origin;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

LoopbackServer::LoopbackServer(Security security) : state(std::make_unique<State>()) {
    const bool plain = security == Security::Plain;
    state->server = plain ? std::make_unique<httplib::Server>() : NewSelfSignedServer();
    state->server->set_tcp_nodelay(true);
    state->server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state->Take(request.path)(response);
    });
    const int port = state->server->bind_to_any_port(Address);
    if (port < 0) engine::Fail("there is no free port");
    state->origin = fmt::format("{}://{}:{}", plain ? "http" : "https", Address, port);
    state->thread = std::thread([this] { state->server->listen_after_bind(); });
    while (!state->server->is_running()) std::this_thread::yield();  // A stop before that would be lost.
}

LoopbackServer::~LoopbackServer() {
    state->stopping = true;
    // Wakes the handlers held by Hang; otherwise the server would wait for them and the join would
    // never return.
    state->stopping.notify_all();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return state->origin + path;
}

int LoopbackServer::Requests(const std::string& path) const {
    const std::lock_guard lock(state->mutex);
    // Inserts a zero for a path not yet asked for, so even this read needs the lock.
    return state->requests[path];
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    state->Set(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, ContentType);
    });
}

void LoopbackServer::ServeFolder(const std::string& prefix, const engine::Path& folder) {
    const desktop::DiskFiles files;
    for (const engine::Path& file : files.List(folder)) Serve(prefix + "/" + file.string(), files.Read(folder / file));
}

void LoopbackServer::Redirect(const std::string& path, std::string to) {
    state->Set(path, [to = std::move(to)](httplib::Response& response) { response.set_redirect(to); });
}

void LoopbackServer::Hang(const std::string& path) {
    state->Set(path, [this](httplib::Response&) { state->stopping.wait(false); });
}

void LoopbackServer::Drop(const std::string& path) {
    state->Set(path, [](httplib::Response& response) {
        // Announces four bytes, writes two and then gives up, so the client sees the body end
        // early.
        response.set_content_provider(4, ContentType, [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("{}", 2);
            return false;
        });
    });
}

void LoopbackServer::Flood(const std::string& path) {
    state->Set(path, [](httplib::Response& response) {
        response.set_chunked_content_provider(ContentType, [](std::size_t, httplib::DataSink& sink) {
            const std::string blanks(64 << 10, ' ');
            // Each call sends 65536 blanks; a failed write, as when the client has gone, returns
            // false and ends the body.
            return sink.write(blanks.data(), blanks.size());
        });
    });
}

}  // namespace tests
