/*
 * Checks the words and values of a law's data and ends the reading at the first one refused: a
 * message goes to standard output, MessageBuffer is called, then the exception is thrown. Lit and
 * Fin_du_record consume the reader's stream, so they must be called in the order of the data. The
 * functions that scan ligne_filtree work on a stream of their own and leave the reading position
 * where it was.
 */
#include "laws/framework/VerifCoefLoi.h"

#include <cmath>
#include <iostream>
#include <locale>
#include <sstream>
#include <vector>

#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "laws/framework/Loi_comp_abstraite.h"

namespace {

bool Dans(double v, VerifCoefLoi::Domaine d)
{
  // NaN and infinities are refused for every range, which is why FINI has nothing more to test.
  if (!std::isfinite(v))
    return false;
  switch (d)
  {
    case VerifCoefLoi::STRICTEMENT_POSITIF: return v > 0.;
    case VerifCoefLoi::POSITIF_OU_NUL: return v >= 0.;
    // Both ends are excluded: the isotropic elastic moduli divide by 1 + nu and 1 - 2 nu, which
    // vanish at -1 and 0.5.
    case VerifCoefLoi::POISSON: return v > -1. && v < 0.5;
    case VerifCoefLoi::FINI: return true;
  }
  // Reached only for a value outside the enumeration, which is refused.
  return false;
}

[[noreturn]] void Refus(UtilLecture& entree, Enum_comp loi, const std::string& nom)
{
  entree.MessageBuffer("** erreur en lecture de la loi " + Nom_comp(loi) + " : coefficient " + nom + " **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

}  // namespace

const char* VerifCoefLoi::Texte(Domaine d)
{
  switch (d)
  {
    case STRICTEMENT_POSITIF: return "doit etre strictement positif";
    case POSITIF_OU_NUL: return "ne doit pas etre negatif";
    case POISSON: return "doit etre dans l'intervalle ]-1, 0.5[";
    case FINI: return "doit etre un nombre fini";
  }
  return "";
}

void VerifCoefLoi::Verifie(UtilLecture& entree, Enum_comp loi, const std::string& nom, double v, Domaine d)
{
  if (Dans(v, d))
    return;
  std::cout << "\n erreur en lecture de la loi " << Nom_comp(loi) << " : le coefficient " << nom << " " << v << " "
            << Texte(d) << " ";
  Refus(entree, loi, nom);
}

void VerifCoefLoi::Verifie_loi_interne_3D(UtilLecture& entree, Enum_comp loi, Enum_comp interne, int dim)
{
  if (dim == 3)
    return;
  std::cout << "\n erreur en lecture de la loi " << Nom_comp(loi) << " : la loi interne " << Nom_comp(interne)
            << " est une loi de dimension " << dim << ", il faut une loi 3D ";
  entree.MessageBuffer("** erreur en lecture de la loi " + Nom_comp(loi) + " : loi interne " + Nom_comp(interne) +
                       " **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

void VerifCoefLoi::Verifie_loi_interne_tangente(UtilLecture& entree, Enum_comp loi, const Loi_comp_abstraite& interne,
                                                const std::string& besoin)
{
  // The answer of the inner law itself decides; the laws it holds are searched only to name the
  // one at fault.
  if (interne.Calcul_dsigma_deps_fourni())
    return;
  // down the laws held, to the one that lacks the tangent itself
  const Loi_comp_abstraite* fautive = &interne;
  std::string chemin;
  // Each pass goes down one level, to the first held law without a tangent, and the search ends
  // when a pass finds none. If A holds B and B holds C, all three without it, the message names C
  // (dans B dans A).
  for (bool descend = true; descend;)
  {
    descend = false;
    for (int i = 1; i <= fautive->Nb_lois_tenues() && !descend; ++i)
    {
      const Loi_comp_abstraite* l = fautive->Loi_tenue(i);
      if (l != nullptr && !l->Calcul_dsigma_deps_fourni())
      {
        // The holder's name is put in front of the path before fautive moves on to the held law.
        chemin = " dans " + Nom_comp(fautive->Id_comport()) + chemin;
        fautive = l;
        descend = true;
      }
    }
  }
  const std::string nom = Nom_comp(fautive->Id_comport());
  if (!chemin.empty())
    chemin = " (" + chemin.substr(1) + ")";
  std::cout << "\n erreur en lecture de la loi " << Nom_comp(loi) << " : la loi interne " << nom << chemin
            << " ne calcule pas sa tangente d sigma / d eps (Calcul_dsigma_deps), dont " << besoin << " a besoin ";
  entree.MessageBuffer("** erreur en lecture de la loi " + Nom_comp(loi) + " : loi interne " + nom + " **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

double VerifCoefLoi::Lit(UtilLecture& entree, Enum_comp loi, const std::string& nom, Domaine d)
{
  std::string mot;
  *entree.flot_donnee >> mot;
  // The word is taken whole and then parsed apart, in the classic locale, so the decimal mark is a
  // point whatever the global locale. A word with something left over, such as 1.5mm or 2,5, is
  // refused, and so is the empty word obtained at the end of the record.
  std::istringstream flot(mot);
  flot.imbue(std::locale::classic());
  double v = 0.;
  if (!(flot >> v) || flot.peek() != std::char_traits<char>::eof())
  {
    std::cout << "\n erreur en lecture de la loi " << Nom_comp(loi) << " : on attendait un nombre pour le coefficient "
              << nom << ", mot lu : \"" << mot << "\" ";
    Refus(entree, loi, nom);
  }
  Verifie(entree, loi, nom, v, d);
  return v;
}

void VerifCoefLoi::Mot_de_trop(UtilLecture& entree, Enum_comp loi, const std::string& mot, const std::string& apres)
{
  Mot_de_trop(entree, Nom_comp(loi), mot, apres);
}

// Only the words around the file name and line number follow the chosen language; the rest of the
// message stays in French.
void VerifCoefLoi::Mot_de_trop(UtilLecture& entree, const std::string& nom_loi, const std::string& mot,
                               const std::string& apres)
{
  const bool fr = ParaGlob::Francais();
  std::cout << "\n erreur en lecture de la loi " << nom_loi << " : le mot " << mot << " est de trop apres " << apres
            << (fr ? ", fichier " : ", file ") << entree.Nom_fichier_courant() << (fr ? " ligne " : " line ")
            << entree.Numero_ligne_courante() << " ";
  entree.MessageBuffer("** erreur en lecture de la loi " + nom_loi + " : un mot de trop apres " + apres + " **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

void VerifCoefLoi::Fin_du_record(UtilLecture& entree, Enum_comp loi, std::initializer_list<const char*> seuls,
                                 std::initializer_list<const char*> avec_valeur, const std::string& apres)
{
  std::istream& flot = *entree.flot_donnee;
  std::string mot;
  std::vector<std::string> vus;  // each word allowed here is taken once
  // The lambda holds mot by reference and so tests the word just read. Deja_lu does not return, so
  // a word is added to vus only at its first occurrence.
  auto une_fois = [&]() {
    for (const std::string& v : vus)
      if (v == mot)
        Deja_lu(entree, loi, mot);
    vus.push_back(mot);
  };
  while (flot >> mot)
  {
    bool permis = false;
    for (const char* s : seuls)
      permis = permis || mot == s;
    if (permis)
    {
      une_fois();
      continue;
    }
    for (const char* s : avec_valeur)
      permis = permis || mot == s;
    if (permis)
    {
      une_fois();
      // The value is stepped over without being checked. It replaces mot after the keyword has
      // been recorded, so a value spelled like a keyword does not count as one.
      flot >> mot;
      continue;
    }
    VerifCoefLoi::Mot_de_trop(entree, loi, mot, apres);
  }
}

void VerifCoefLoi::Deja_lu(UtilLecture& entree, Enum_comp loi, const std::string& mot)
{
  Mot_de_trop(entree, loi, mot, mot + " (une seule fois)");
}

void VerifCoefLoi::Une_seule_fois(UtilLecture& entree, Enum_comp loi, const std::string& mot,
                                  std::vector<std::string>& lus)
{
  // The caller must keep the same list for the whole block, and start with an empty one for the
  // next block, or repeats would be missed or wrongly found.
  for (const std::string& l : lus)
    if (l == mot)
      Deja_lu(entree, loi, mot);
  lus.push_back(mot);
}

int VerifCoefLoi::Nombre_sur_le_record(const UtilLecture& entree, const char* mot)
{
  // Whole words are compared: E= is not counted in a record that holds E=210.
  std::istringstream flot(entree.ligne_filtree);
  std::string lu;
  int n = 0;
  while (flot >> lu)
    n += (lu == mot);
  return n;
}

void VerifCoefLoi::Apres_le_mot_cle(UtilLecture& entree, Enum_comp loi, const std::string& mot)
{
  std::istringstream flot(entree.ligne_filtree);
  std::string lu;
  // Stops just after the first occurrence of mot, so the next word, if there is one, is the one
  // refused. If mot is absent, the stream is exhausted and nothing is refused.
  while (flot >> lu && lu != mot)
    ;
  if (flot >> lu)
    VerifCoefLoi::Mot_de_trop(entree, loi, lu, mot);
}

void VerifCoefLoi::Record_du_mot_cle(UtilLecture& entree, Enum_comp loi, const std::string& mot,
                                     std::initializer_list<const char*> seuls)
{
  std::istringstream flot(entree.ligne_filtree);
  std::string lu;
  while (flot >> lu)
  {
    // Only the identity of the words is tested, not their order or number: mot standing twice is
    // accepted here, and Nombre_sur_le_record can count it.
    bool permis = lu == mot;
    for (const char* s : seuls)
      permis = permis || lu == s;
    if (!permis)
      VerifCoefLoi::Mot_de_trop(entree, loi, lu, mot);
  }
}
