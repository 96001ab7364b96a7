#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// What the census saw break one of its rules.
struct Finding {
  double time = 0;  // game seconds since the level appeared
  std::string object;
  int rule = 0;
  std::string what;
};

/// The shots of one kind of enemy at a hero standing where they aimed, and those that hurt him.
struct ShotTally {
  int aimed = 0;
  int hits = 0;
  std::string first;  // where the first aimed shot flew from and to
};

/// Watches a level after every frame against the census's rules, as a player would see it: it never changes what it
/// looks at. `standing` says the hero stands still all along.
class CensusWatch {
 public:
  explicit CensusWatch(bool standing);
  ~CensusWatch();
  CensusWatch(const CensusWatch&) = delete;
  CensusWatch& operator=(const CensusWatch&) = delete;

  void AfterFrame();
  const std::vector<Finding>& Findings() const;
  const std::map<std::string, ShotTally>& Shots() const;

 private:
  class Rules;
  std::unique_ptr<Rules> m_rules;
};
