#ifndef MOTCLE_H
#define MOTCLE_H

// Section keywords of the command file: tells whether a record belongs to the next section.

#include <list>
#include <string>

#include "containers/Tableau.h"

class MotCle
{
 public:
  // Built-in keywords plus a copy of the extra words (tab_Zero_string() for none).
  explicit MotCle(const Tableau<std::string>& mots_en_plus);
  // The iterators point into the object's own list: no copy, no move.
  MotCle(const MotCle&) = delete;
  MotCle& operator=(const MotCle&) = delete;
  ~MotCle() = default;

  // 1 when the text contains a built-in keyword or an extra word (case-sensitive
  // substring search), else 0. One search at a time per instance.
  int SimotCle(const std::string& texte);
  // The built-in keywords, in their order.
  static std::list<std::string> Mots_du_programme();
  int SimotCle(const char* texte);

 private:
  std::list<std::string> liste_mots;  // built-in keywords, in their fixed order
  Tableau<std::string> mots_ajoutes;  // extra words given by the creator
  int nb_mots_ajoutes;                // number of extra words
  int nb_mots;                        // number of built-in keywords: 84
  std::list<std::string>::const_iterator debut, fin;  // ends of liste_mots
  std::list<std::string>::const_iterator courant;     // position of the search in progress
};

// The shared empty table given to MotCle when no extra word is wanted.
const Tableau<std::string>& tab_Zero_string();

#endif
