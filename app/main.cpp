/*
 * Parses the command line, starts the host and hands it to the window loop or the headless driver,
 * whose result becomes the exit status; 2 stands for an unusable command line or script, 1 for a
 * host that did not start.
 */
#include <fstream>
#include <iostream>

#include "app/HeadlessDriver.h"
#include "app/Host.h"
#include "app/Options.h"
#include "app/WakeableInput.h"
#include "app/WindowHost.h"
#include "engine/base/Allocator.h"
#include "engine/base/LoaderPages.h"
#include "engine/formats/Http.h"

int main(int argc, char** argv) {
  engine::Allocator::Configure();
  engine::LoaderPages::Release();
  // Every way out of main passes here before the exit handlers: the web
  // worker stops, and with it any download still running in a fetcher.
  struct WebWorkerJoined {
    // Declared before the host, so it is destroyed after it: the shutdown runs once the host is
    // gone.
    ~WebWorkerJoined() { engine::Http::Shutdown(); }
  } webWorkerJoined;
  app::Options options;
  std::string error;
  if (!app::ParseOptions(argc, argv, options, error)) {
    std::cerr << "purrnova: " << error << "\n" << app::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << app::Usage();
    return 0;
  }
  // Opened before the host starts, so an unreadable script ends the run with no game begun.
  std::ifstream script;
  if (!options.script.empty()) {
    script.open(options.script);
    if (!script) {
      std::cerr << "purrnova: cannot read " << options.script << "\n";
      return 2;
    }
  }
  app::Host host;
  if (!host.Start(options, error)) {
    std::cerr << "purrnova: " << error << "\n";
    return 1;
  }
  if (!options.headless) return app::RunWindow(host);
  app::RegisterAllCommands();
  app::HeadlessDriver driver(host);
  driver.RegisterCommands();
  return driver.Run(options.script.empty() ? app::StandardInput() : script, std::cout);
}
