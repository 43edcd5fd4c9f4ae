/*
 * Seals bytes under a password with libsodium and opens them again, in memory or as whole files.
 * encrypt gets the salt of the current data directory, finds or derives the key, and builds
 * header, nonce and sealed content in one buffer; decrypt takes the salt from the buffer it is
 * given and needs no salt file. Both use one process-wide state of cached keys and salts, whose
 * mutex stays held during a derivation. prepare fills that cache ahead of the first save.
 */
#include "engine/files/encrypted_file.h"

#include <sodium.h>

#include <array>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/files/atomic_write.h"
#include "engine/files/data_dir.h"

namespace zad {

namespace {

constexpr uint8_t MAGIC[4] = {'Z', 'A', 'D', 'E'};
constexpr uint8_t VERSION = 1;
constexpr uint8_t KDF_ARGON2ID_INTERACTIVE = 1;
// The 8 leading header bytes and the 16 of salt put the nonce at 24; its 24 bytes end at 48, where
// the sealed part begins.
constexpr size_t NONCE_OFFSET = 8 + EncryptedFile::SALT_SIZE;
// These asserts tie the file layout to libsodium's sizes, so a mismatch stops the build instead of
// changing the format.
static_assert(crypto_pwhash_SALTBYTES == EncryptedFile::SALT_SIZE);
static_assert(NONCE_OFFSET + crypto_secretbox_NONCEBYTES == EncryptedFile::HEADER_SIZE);
constexpr size_t CACHE_LIMIT = 8;

using Key = std::array<uint8_t, crypto_secretbox_KEYBYTES>;

struct State {
  std::mutex mutex;
  std::map<std::string, Key> keys;                    // password + '\0' + salt -> key
  std::map<std::string, std::vector<uint8_t>> salts;  // data directory root -> salt
  bool warned_salt = false;
};

State& state() {
  static State s;
  return s;
}

bool sodium_ready() {
  // sodium_init answers 1 when the library is already running, so only a negative result is a
  // failure. The outcome is kept for the whole process.
  static const bool ok = sodium_init() >= 0;
  return ok;
}

// Caller holds the state mutex.
bool key_for(State& s, std::string_view password, std::span<const uint8_t> salt, Key& out) {
  // The salt part has a fixed length in both callers, so two different pairs cannot give the same
  // id, even if a password contains a zero byte.
  std::string id(password);
  id.push_back('\0');
  id.append(reinterpret_cast<const char*>(salt.data()), salt.size());
  if (auto it = s.keys.find(id); it != s.keys.end()) {
    out = it->second;
    return true;
  }
  // Reached only on a cache miss. It is slow and runs under the mutex, so a second thread that
  // wants the same key waits and then finds it cached.
  if (crypto_pwhash(out.data(), out.size(), password.data(), password.size(), salt.data(),
                    crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                    crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return false;  // out of memory
  }
  // Keeps at most 8 keys. The map is ordered by id, so the one dropped is the first in byte order,
  // not the oldest; losing it costs only another derivation.
  if (s.keys.size() >= CACHE_LIMIT) s.keys.erase(s.keys.begin());
  s.keys.emplace(std::move(id), out);
  return true;
}

// Caller holds the state mutex.
std::vector<uint8_t> salt_locked(State& s) {
  const std::string root = DataDir::root();
  if (auto it = s.salts.find(root); it != s.salts.end()) return it->second;
  std::vector<uint8_t> salt;
  auto path = DataDir::resolve(EncryptedFile::SALT_FILE);
  if (path) {
    auto existing = read_file(*path);
    // A file of the wrong size counts as no salt, and a new one is drawn. Files sealed before
    // still open, because each carries its own salt.
    if (existing && existing->size() == EncryptedFile::SALT_SIZE) salt.assign(existing->begin(), existing->end());
  }
  if (salt.empty()) {
    salt.resize(EncryptedFile::SALT_SIZE);
    randombytes_buf(salt.data(), salt.size());
    FileStatus st = path ? atomic_write(*path, salt) : FileStatus::failure(FileError::InvalidParameter, "");
    if (!st && !s.warned_salt) {
      s.warned_salt = true;
      log::warning("Encryption salt cannot be stored, using one for this run: " + st.message);
    }
  }
  // Cached even when it could not be stored. Otherwise each call would draw another salt, and each
  // save would pay for a derivation.
  s.salts[root] = salt;
  return salt;
}

}  // namespace

bool EncryptedFile::looks_encrypted(std::span<const uint8_t> data) {
  return data.size() >= 4 && std::memcmp(data.data(), MAGIC, 4) == 0;
}

FileResult<std::vector<uint8_t>> EncryptedFile::encrypt(std::span<const uint8_t> plain, std::string_view password) {
  using R = FileResult<std::vector<uint8_t>>;
  if (password.empty()) return R::failure(FileError::InvalidParameter, "empty password");
  if (!sodium_ready()) return R::failure(FileError::CantWrite, "libsodium could not start");
  // The vector starts out zeroed, which is what sets header bytes 6 and 7. For 100 plain bytes the
  // size is 48 + 16 + 100 = 164.
  std::vector<uint8_t> out(HEADER_SIZE + crypto_secretbox_MACBYTES + plain.size());
  Key key;
  {
    // Only the salt and the key lookup need the lock; the sealing below works on local copies
    // outside it.
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::vector<uint8_t> salt = salt_locked(s);
    if (!key_for(s, password, salt, key)) return R::failure(FileError::CantWrite, "key derivation failed");
    std::memcpy(out.data() + 8, salt.data(), SALT_SIZE);
  }
  std::memcpy(out.data(), MAGIC, 4);
  out[4] = VERSION;
  out[5] = KDF_ARGON2ID_INTERACTIVE;
  uint8_t* nonce = out.data() + NONCE_OFFSET;
  // The cached key is used for many writes, and secretbox must not see the same nonce twice under
  // one key, so each call draws a new one.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(out.data() + HEADER_SIZE, plain.data(), plain.size(), nonce, key.data());
  // Wipes the local copy only; the cached key stays for the next call.
  sodium_memzero(key.data(), key.size());
  return R::success(std::move(out));
}

FileResult<std::vector<uint8_t>> EncryptedFile::decrypt(std::span<const uint8_t> sealed, std::string_view password) {
  using R = FileResult<std::vector<uint8_t>>;
  if (password.empty()) return R::failure(FileError::InvalidParameter, "empty password");
  if (!sodium_ready()) return R::failure(FileError::CantOpen, "libsodium could not start");
  // Tested before the length, so a short plain file is reported as NotEncrypted, and Corrupt is
  // left for data that has the magic.
  if (!looks_encrypted(sealed)) return R::failure(FileError::NotEncrypted, "not an encrypted file");
  // Guards the salt slice and the subtraction that sizes plain. 63 bytes are refused; 64 are
  // accepted and hold empty content.
  if (sealed.size() < HEADER_SIZE + crypto_secretbox_MACBYTES)
    return R::failure(FileError::Corrupt, "encrypted file is truncated");
  if (sealed[4] != VERSION || sealed[5] != KDF_ARGON2ID_INTERACTIVE) {
    return R::failure(FileError::Corrupt, "unknown encrypted file version");
  }
  Key key;
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!key_for(s, password, sealed.subspan(8, SALT_SIZE), key)) {
      return R::failure(FileError::CantOpen, "key derivation failed");
    }
  }
  std::vector<uint8_t> plain(sealed.size() - HEADER_SIZE - crypto_secretbox_MACBYTES);
  const int rc = crypto_secretbox_open_easy(plain.data(), sealed.data() + HEADER_SIZE, sealed.size() - HEADER_SIZE,
                                            sealed.data() + NONCE_OFFSET, key.data());
  sodium_memzero(key.data(), key.size());
  // The tag check fails in the same way for a wrong key and for altered bytes, so one error has to
  // cover both.
  if (rc != 0) return R::failure(FileError::Unauthorized, "wrong password or damaged file");
  return R::success(std::move(plain));
}

FileStatus EncryptedFile::write(const std::string& path, std::span<const uint8_t> plain, std::string_view password) {
  auto sealed = encrypt(plain, password);
  if (!sealed) return FileStatus::failure(sealed.error, sealed.message + " ('" + path + "')");
  return atomic_write(path, *sealed);
}

FileStatus EncryptedFile::write_text(const std::string& path, std::string_view text, std::string_view password) {
  return write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), password);
}

FileResult<std::string> EncryptedFile::read_text(const std::string& path, std::string_view password) {
  using R = FileResult<std::string>;
  auto raw = read_file(path);
  if (!raw) return raw;
  auto plain = decrypt(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(raw->data()), raw->size()), password);
  if (!plain) return R::failure(plain.error, plain.message + " ('" + path + "')");
  return R::success(std::string(plain->begin(), plain->end()));
}

void EncryptedFile::prepare(std::string_view password) {
  if (password.empty() || !sodium_ready()) return;
  State& s = state();
  std::lock_guard lock(s.mutex);
  std::vector<uint8_t> salt = salt_locked(s);
  Key key;
  // The result is ignored: after a failure nothing is cached, and the next encrypt tries the
  // derivation again.
  key_for(s, password, salt, key);
  sodium_memzero(key.data(), key.size());
}

std::vector<uint8_t> EncryptedFile::installation_salt() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return salt_locked(s);
}

void EncryptedFile::reset_caches() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  // The keys are wiped first because clear() frees their memory without overwriting it.
  for (auto& [id, key] : s.keys) sodium_memzero(key.data(), key.size());
  s.keys.clear();
  s.salts.clear();
  s.warned_salt = false;
}

size_t EncryptedFile::cached_key_count() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.keys.size();
}

}  // namespace zad
