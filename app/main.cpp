#include <fstream>
#include <iostream>

#include "app/HeadlessDriver.h"
#include "app/Host.h"
#include "app/Options.h"

int main(int argc, char** argv) {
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
  if (!options.headless) {
    std::cerr << "purrnova: the window is not built yet; run with --headless\n";
    return 2;
  }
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
  app::RegisterAllCommands();
  app::HeadlessDriver driver(host);
  driver.RegisterCommands();
  return driver.Run(options.script.empty() ? std::cin : script, std::cout);
}
