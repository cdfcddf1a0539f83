/*
 * Runs the jobs of a plan on several threads and installs what they make in the output folder.
 * Each worker takes the next job, gets its outputs from the cache or by making them, claims each
 * name for that job and writes the file if its content differs. Files that nobody claimed are
 * removed at the end, after all the workers have stopped.
 */
#include "assets/pipeline/runner.hpp"

#include "assets/pipeline/cache.hpp"

#include <atomic>
#include <thread>

namespace tilepop::assets {
namespace {

class Runner {
public:
    Runner(const Plan& plan, const RunOptions& options) : plan_{plan}, options_{options}, cache_{options.cache} {}

    RunSummary run() {
        std::vector<std::jthread> workers;
        // The calling thread works too, so this starts `threads` - 1 workers, and 0 counts as 1.
        for (unsigned count = 1; count < options_.threads; ++count) workers.emplace_back([this] { work(); });
        work();
        // Joins the workers, since `makers_` is read without its lock from here on.
        workers.clear();
        // A job that failed may not have claimed its outputs, and its files from an earlier run
        // would look stale.
        const int removed = plan_.problems.lines().empty() ? removeStale() : 0;
        return {.made = made_, .written = written_, .removed = removed};
    }

private:
    void work() {
        for (std::size_t index = next_++; index < plan_.jobs.size(); index = next_++) {
            const Job& job = plan_.jobs[index];
            plan_.problems.attempt(job.source, [&] {
                for (const auto& [name, content] : outputsOf(job)) install(job, name, content);
            });
        }
    }

    Outputs outputsOf(const Job& job) {
        // Without ingredients a job bypasses the cache, is made at each run and does not count in
        // `made_`.
        if (job.ingredients.empty()) return job.make();
        if (auto cached = cache_.find(job)) return std::move(*cached);
        Outputs outputs = job.make();
        cache_.store(job, outputs);
        ++made_;
        return outputs;
    }

    void install(const Job& job, const std::string& name, const std::string& content) {
        // The claim comes before the write, so a second job with the same output name throws
        // instead of overwriting the file.
        claim(job, name);
        const Path file = options_.output / name;
        if (tryReadFile(file) == content) return;
        writeFile(file, content);
        ++written_;
    }

    void claim(const Job& job, const std::string& name) {
        const std::scoped_lock lock{mutex_};
        const auto [claimed, isNew] = makers_.emplace(name, job.source);
        if (!isNew) throw std::runtime_error{name + " is also made from " + claimed->second};
    }

    int removeStale() const {
        std::set<Path> folders;
        // Takes the first folder of each name: `ui/a/b.png` opens everything below `ui` to
        // removal.
        for (const auto& [name, source] : makers_) folders.insert(*Path{name}.begin());
        int removed = 0;
        for (const Path& folder : folders) {
            for (const Path& file : filesBelow(options_.output / folder)) {
                if (!makers_.contains(file.lexically_relative(options_.output))) removed += remove(file);
            }
        }
        return removed;
    }

    const Plan& plan_;
    const RunOptions& options_;
    Cache cache_;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<int> made_ = 0;
    std::atomic<int> written_ = 0;
    std::mutex mutex_;
    /// The source of each output so far.
    std::map<std::string, std::string> makers_;
};

}  // namespace

RunSummary run(const Plan& plan, const RunOptions& options) {
    // Removal would take the sources for stale files. `equivalent` needs paths that exist, hence
    // the test before it.
    if (exists(options.output) && equivalent(options.output, plan.project)) {
        throw std::runtime_error{"the assets cannot be built into the folder of their sources"};
    }
    return Runner{plan, options}.run();
}

}  // namespace tilepop::assets
