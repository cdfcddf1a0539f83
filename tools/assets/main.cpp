/*
 * Offers the asset tools as three subcommands: one builds the game's assets, and two draw pictures
 * for looking at sources. Each add function binds options to a shared Arguments object and leaves
 * a callback, which runs inside program.parse. Failures reach main as exceptions or as entries in
 * the shared Problems. main prints the entries to stderr, and their presence decides the exit
 * code.
 */
#include "assets/build.hpp"
#include "assets/image/encoding.hpp"
#include "assets/preview/contactSheet.hpp"
#include "assets/preview/filmStrip.hpp"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <thread>

namespace tilepop::assets {
namespace {

/// The folder that holds the res/ in which `source` lies.
Path projectOf(const Path& source) {
    // Climbs from the source itself, so the innermost res wins: /game/res/ui/a.png gives /game.
    // The loop ends at the root, which has no relative path. Callers pass canonical paths, as a
    // relative one could run out of folders too early.
    for (Path folder = source; folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "res") return folder.parent_path();
    }
    throw std::runtime_error{source.string() + " is not in a folder named res"};
}

void addBuild(CLI::App& program, Problems& problems) {
    struct Arguments {
        Path project;
        RunOptions options{.threads = std::thread::hardware_concurrency()};
    };
    // The options keep references into this object, and the callback runs after addBuild has
    // returned. The shared pointer that the callback holds keeps it alive until then.
    const auto arguments = std::make_shared<Arguments>();
    CLI::App* command = program.add_subcommand("build", "Build everything the game loads");
    command->add_option("project", arguments->project, "The folder that holds res/")->required();
    command->add_option("output", arguments->options.output, "The folder to fill")->required();
    command->add_option("--cache", arguments->options.cache, "Where results are kept; by default beside the output")
        ->envname("TILEPOP_ASSET_CACHE");
    command->add_option("-j,--jobs", arguments->options.threads, "How many threads to use");
    command->callback([arguments, &problems] {
        RunOptions& options = arguments->options;
        // The output need not exist yet, which canonical would not accept. absolute comes first
        // because weakly_canonical can leave a path relative when nothing of it exists.
        options.output = weakly_canonical(absolute(options.output));
        // An output of /a/out gives /a/asset-cache. This must follow the line above, since ".." is
        // resolved by text alone.
        if (options.cache.empty()) options.cache = (options.output / "../asset-cache").lexically_normal();
        const RunSummary summary = build(canonical(arguments->project), options, problems);
        // Stays silent when nothing changed.
        if (summary.written + summary.removed == 0) return;
        fmt::print("Assets: {} files written, {} removed\n", summary.written, summary.removed);
    });
}

void addContact(CLI::App& program, Problems& problems) {
    struct Arguments {
        std::vector<Path> paths;
        ContactOptions options;
    };
    const auto arguments = std::make_shared<Arguments>();
    CLI::App* command = program.add_subcommand("contact", "Draw pictures side by side, labelled");
    command->add_option("paths", arguments->paths, "Folders or drawings in res/, then the PNG file to write")
        ->required()
        ->expected(2, -1);
    command->add_option("--scale", arguments->options.scale, "Pixels for each content unit");
    command->add_option("--largest", arguments->options.largest, "Shrink pictures to this many pixels");
    command->add_option("--width", arguments->options.width, "The width of the sheet");
    command->callback([arguments, &problems] {
        const Path output = arguments->paths.back();
        // The last path is always taken as the output, so this stops a call that ends in a folder
        // of sources.
        if (output.extension() != ".png") throw std::runtime_error{"the last path must be the PNG file to write"};
        // From here on the list holds only sources; expected(2, -1) leaves at least one for
        // front().
        arguments->paths.pop_back();
        for (Path& path : arguments->paths) path = canonical(path);
        // The first path alone decides the project, even when others lie elsewhere.
        const Plan plan{.project = projectOf(arguments->paths.front()), .problems = problems};
        writeFile(output, exactPng(contactSheet(plan, arguments->paths, arguments->options)));
    });
}

void addStrip(CLI::App& program, Problems& problems) {
    struct Arguments {
        Path document;
        Path output;
        StripOptions options;
    };
    const auto arguments = std::make_shared<Arguments>();
    CLI::App* command = program.add_subcommand("strip", "Draw a row of frames for each animation of a skeleton");
    command->add_option("document", arguments->document, "The skeleton's JSON file")->required();
    command->add_option("output", arguments->output, "The PNG file to write")->required();
    // "walk,run" counts as two names.
    command->add_option("--animation", arguments->options.animations, "Only these, with commas")->delimiter(',');
    command->add_option("--skin", arguments->options.skins, "A row in each of these, with commas")->delimiter(',');
    command->add_option("--frames", arguments->options.frames, "How many in a row")->check(CLI::PositiveNumber);
    command->add_option("--width", arguments->options.width, "The width of a row");
    command->callback([arguments, &problems] {
        // Stays outside the attempt below, which needs the plan to name the document. A missing
        // file therefore throws out of the callback, and main reports it.
        const Path document = canonical(arguments->document);
        const Plan plan{.project = projectOf(document), .problems = problems};
        problems.attempt(plan.nameOf(document), [&] {
            // The picture is finished before writeFile is called, so a failed drawing leaves an
            // existing output as it was.
            writeFile(arguments->output, exactPng(filmStrip(plan, document, arguments->options)));
        });
    });
}

}  // namespace
}  // namespace tilepop::assets

int main(int count, char** arguments) try {
    using namespace tilepop::assets;
    // Declared before the program, whose callbacks refer to it, and so destroyed after it.
    Problems problems;
    CLI::App program{"Builds Tilepop's assets from their sources, and shows them.", "tilepop-assets"};
    // Must come before the subcommands are added, because they take over these defaults when they
    // are created. It makes the help show the default values.
    program.option_defaults()->always_capture_default();
    program.require_subcommand(1);
    addBuild(program, problems);
    addContact(program, problems);
    addStrip(program, problems);
    try {
        program.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // Covers --help too, which CLI11 throws as a ParseError; exit prints the text and returns
        // the matching code. This handler must come first, as a ParseError is also a
        // std::exception.
        return program.exit(error);
    } catch (const std::exception& error) {
        // Reported rather than printed at once, so that problems collected before the exception
        // are shown as well.
        problems.report("tilepop-assets", error.what());
    }
    for (const std::string& line : problems.lines()) fmt::print(stderr, "{}\n", line);
    return problems.lines().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // Catches what the inner handlers do not, such as a failure while the options are set up.
    fmt::print(stderr, "tilepop-assets: {}\n", error.what());
    return EXIT_FAILURE;
}
