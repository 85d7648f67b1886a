/*
 * Builds the banner text once and derives the number of words to skip from what is really written,
 * so writing and skipping stay in step. Nombre_de_mots sends Sortie_banniere into a string and
 * counts the words there; Passage_lecture_banniere then discards that many words from the stream
 * it is given.
 */
#include "frame/Banniere.h"

#include <iostream>
#include <sstream>

#include "containers/Tableau.h"

namespace {

// Line written after the framed block.
const char* const ligne_de_fin = "\n# (version avec le plus de verifications pendant le calcul et les I/O ) ";

}  // namespace

const Tableau<std::string>& Banniere::la_banniere()
{
  // The word count of this text is how restart files skip it: keep it stable.
  static const char* const texte[16] = {
      "\n#######################################################################",
      "\n#                                                                     #",
      "\n#     *   *   ***   ****   *   *  *****  *             *      *       #",
      "\n#     *  *   *   *  *   *  *   *  *      *             *      *       #",
      "\n#     ***    *   *  ****   *   *  ****   *          *****  *****      #",
      "\n#     *  *   *   *  *  *    * *   *      *             *      *       #",
      "\n#     *   *   ***   *   *    *    *****  *****         *      *       #",
      "\n#                                                                     #",
      "\n#######################################################################",
      "\n#    Korvel++ : elements finis, mecanique non lineaire des solides    #",
      "\n#     Logiciel libre : vous pouvez le redistribuer et le modifier     #",
      "\n#     selon les termes de sa licence ; il est fourni SANS AUCUNE      #",
      "\n#    GARANTIE, pas meme celle d'adequation a un usage particulier.    #",
      "\n#   Contact : equipe de developpement Korvel++ (cf. documentation)    #",
      "\n#                                                                     #",
      "\n#######################################################################",
  };
  static const Tableau<std::string> lignes = [] {
    Tableau<std::string> t(16);
    for (int i = 1; i <= 16; ++i)
      t(i) = texte[i - 1];
    return t;
  }();
  return lignes;
}

void Banniere::Sortie_banniere(std::ostream& sort)
{
  const Tableau<std::string>& lignes = la_banniere();
  for (int i = 1; i <= lignes.Taille(); ++i)
    sort << lignes(i);
  // The closing line ends with a blank, which keeps the next item written from joining its last
  // word and upsetting the count.
  sort << ligne_de_fin;
}

void Banniere::Sortie_banniere() { Sortie_banniere(std::cout); }

int Banniere::Nombre_de_mots()
{
  static const int nombre = [] {
    std::ostringstream texte;
    Sortie_banniere(texte);
    std::istringstream mots(texte.str());
    std::string mot;
    int n = 0;
    while (mots >> mot)
      ++n;
    return n;
  }();
  return nombre;
}

void Banniere::Passage_lecture_banniere(std::istream& ent)
{
  std::string mot;
  const int n = Nombre_de_mots();
  // The test on i comes first, so no word beyond the banner is taken; a stream that ends early
  // stops the loop.
  for (int i = 0; i < n && ent >> mot; ++i)
  {
  }
}

std::string Banniere::CopiPirate()
{
  return "Korvel++ : programme d'elements finis pour la mecanique non lineaire des solides";
}
