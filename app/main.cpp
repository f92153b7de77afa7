// The fenodar executable: the window, and the headless modes that reuse the core.
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Hasznalat(std::FILE* ki) {
  std::fputs(
      "Usage: fenodar [MODEL.mdl]\n"
      "       fenodar --solve MODEL.mdl [--lang hu|en] [--json OUT.json] [--matrix] [--save OUT.mdl]\n"
      "       fenodar --render MODEL.mdl OUT.png [options]\n"
      "       fenodar --help | --version\n"
      "\n"
      "Linear static finite-element analysis of small spatial structures.\n",
      ki);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("fenodar %s\n", FENODAR_VERSION);
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
    Hasznalat(stdout);
    return 0;
  }
  Hasznalat(argc > 1 ? stderr : stdout);
  return argc > 1 ? 2 : 0;
}
