#pragma once
// The preference keys by name: Kljuc::jezik.Get(), Kljuc::brojKoina.Set(5),
// Kljuc::pokupioNagradu(3).Has(). Each key, its one type and its one
// default are one line of core/PrefsKljucevi.inc; every read, write, test
// and delete goes through PlayerPrefs, so writes stay registered for the
// save slots.
//
// GetIli(default) reads with another default: only for the few readers
// whose own fallback the game defines apart (a time that means "now", the
// resume's balance, a scene's own language).
#include <string>
#include <type_traits>
#include <utility>

#include "core/PlayerPrefs.h"

// How an entry's default is held: texts as C text, so entries stay constant.
template <class T>
using PrefsPodrazumevano = std::conditional_t<std::is_same_v<T, std::string>, const char*, T>;

template <class T, class Tekst = const char*>
class PrefsKljuc {
 public:
  constexpr PrefsKljuc(Tekst tekst, PrefsPodrazumevano<T> podrazumevano)
      : tekst_(std::move(tekst)), podrazumevano_(podrazumevano) {}

  // The key as stored.
  std::string Ime() const { return std::string(tekst_); }
  T Podrazumevano() const { return T(podrazumevano_); }

  T Get() const { return GetIli(T(podrazumevano_)); }
  T GetIli(const T& drugo) const {
    if constexpr (std::is_same_v<T, int>) return PlayerPrefs::GetInt(Ime(), drugo);
    else if constexpr (std::is_same_v<T, float>) return PlayerPrefs::GetFloat(Ime(), drugo);
    else return PlayerPrefs::GetString(Ime(), drugo);
  }
  void Set(const T& v) const {
    if constexpr (std::is_same_v<T, int>) PlayerPrefs::SetInt(Ime(), v);
    else if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat(Ime(), v);
    else PlayerPrefs::SetString(Ime(), v);
  }
  bool Has() const { return PlayerPrefs::HasKey(Ime()); }
  void Delete() const { PlayerPrefs::DeleteKey(Ime()); }

 private:
  Tekst tekst_;
  PrefsPodrazumevano<T> podrazumevano_;
};

// A family of keys from one stem: stem + index (+ what follows), stem + a
// name, or stem + c + "E" + e for an element of a category.
template <class T>
class PrefsPorodica {
 public:
  using Kljuc = PrefsKljuc<T, std::string>;
  constexpr PrefsPorodica(const char* stem, PrefsPodrazumevano<T> podrazumevano, const char* posle = "")
      : stem_(stem), posle_(posle), podrazumevano_(podrazumevano) {}

  Kljuc operator()(int i) const { return {stem_ + std::to_string(i) + posle_, podrazumevano_}; }
  Kljuc operator()(const std::string& ime) const { return {stem_ + ime + posle_, podrazumevano_}; }
  Kljuc operator()(int c, int e) const {
    return {stem_ + std::to_string(c) + "E" + std::to_string(e) + posle_, podrazumevano_};
  }
  constexpr const char* Stem() const { return stem_; }

 private:
  const char* stem_;
  const char* posle_;
  PrefsPodrazumevano<T> podrazumevano_;
};

namespace Kljuc {
using tekst = std::string;
#define KLJUC(T, ime, ...) inline constexpr PrefsKljuc<T> ime{#ime, __VA_ARGS__};
#define KLJUC_TEKST(T, ime, tekst, ...) inline constexpr PrefsKljuc<T> ime{tekst, __VA_ARGS__};
#define PORODICA(T, ime, ...) inline constexpr PrefsPorodica<T> ime{#ime, __VA_ARGS__};
#define PORODICA_POSLE(T, ime, posle, ...) inline constexpr PrefsPorodica<T> ime{#ime, __VA_ARGS__, posle};
#define PORODICA_TEKST(T, ime, tekst, ...) inline constexpr PrefsPorodica<T> ime{tekst, __VA_ARGS__};
#include "core/PrefsKljucevi.inc"
#undef KLJUC
#undef KLJUC_TEKST
#undef PORODICA
#undef PORODICA_POSLE
#undef PORODICA_TEKST
}  // namespace Kljuc
