/*
 * Reads and writes whole files, hashes bytes, and runs other programs to their end. RunProgram
 * ties the parts together: the child writes into a ScratchFolder, and ReadFile loads the results
 * before the folder is removed on return.
 */
#include "files.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  // The temporary lies beside the target, so the rename stays within one file system and swaps the
  // file in a single step.
  const std::filesystem::path temporary = path.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  std::filesystem::rename(temporary, path, error);
  return !error;
}

std::string Digest(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  // SHA-256 sets `length` to 32, so the text has 64 digits.
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
  std::string text;
  for (unsigned int i = 0; i < length; ++i) text += fmt::format("{:02x}", digest[i]);
  return text;
}

namespace {

constexpr int kCannotRun = 127;  // what a shell says of a program it cannot start

}  // namespace

int RunProgram(const std::vector<std::string>& arguments, std::string* errors, std::string* output) {
  // Error output goes to a file so that a chatty program cannot fill a pipe and stall.
  ScratchFolder scratch;
  const std::filesystem::path errorFile = scratch / "errors";
  const std::filesystem::path outputFile = scratch / "output";
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // _exit runs no destructors, so a failing child leaves the scratch folder for its parent to
    // read.
    if (!freopen(outputFile.c_str(), "w", stdout) || !freopen(errorFile.c_str(), "w", stderr)) _exit(kCannotRun);
    if (!freopen("/dev/null", "r", stdin)) _exit(kCannotRun);
    execvp(argv[0], argv.data());
    _exit(kCannotRun);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  if (errors) *errors = ReadFile(errorFile).value_or("");
  if (output) *output = ReadFile(outputFile).value_or("");
  // A program that exits with 3 gives 3; one ended by a signal gives -1, like a failed fork, and
  // one that cannot be started gives 127.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pack-XXXXXX").string();
  // mkdtemp fills in the X's in place; if it fails, m_path stays empty and the destructor removes
  // nothing.
  if (mkdtemp(pattern.data())) m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  if (!m_path.empty()) std::filesystem::remove_all(m_path, error);
}
