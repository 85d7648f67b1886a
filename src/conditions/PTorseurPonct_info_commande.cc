// Command template of a point torsor load: four console menus building one record read by
// PTorseurPonct::Lecture.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "conditions/PTorseurPonct.h"
#include "blocks/SaisieGabarit.h"
#include "enums/Enum_dure.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"

using namespace SaisieGabarit;

namespace {

// One menu answer among 1..nb (default defaut); 0 for a stop (the stop choice, f or the end
// of input). A wrong answer asks again after the message naming 1..borne.
int Choix(const char* titre, const char* const* lignes, int nb, const char* defaut, int borne)
{
  while (true)
  {
    std::cout << titre;
    for (int i = 0; i < nb; ++i) std::cout << lignes[i];
    std::cout << "\n ";
    const std::string rep = Minuscules(lect_return_defaut(true, defaut));
    // The stop is the last line of each menu, so with nb = 3 the answers "3", "f" and "F" (lowered
    // just above) all give 0, a value no real choice returns.
    if (rep == "f" || rep == ChangeEntierSTring(nb)) return 0;
    // Answers are compared as text with the numbers 1 to nb - 1: "2" is accepted, while "2.0"
    // matches nothing and the menu is shown again.
    for (int i = 1; i < nb; ++i)
      if (rep == ChangeEntierSTring(i)) return i;
    // Tested after the matches, so a last valid answer still counts. Without this exit, a closed
    // input whose answer matches nothing would keep the loop asking for ever.
    if (FinEntreeConsole()) return 0;
    std::cout << "\n *** mauvais choix, vous devez donner une valeur entre 1 et " << borne << " !"
              << "\n recommencer ";
  }
}

// The dimension's reals, each followed by a blank; false at the end of input.
bool Valeurs(std::ostream& s)
{
  const int dim = ParaGlob::Dimension();
  std::cout << "\n donner les " << dim << " composantes ? ";
  Coordonnee v(dim);
  // The whole vector is read before anything goes to s, so a failed read leaves no partial vector
  // behind.
  if (!Lit_point(v)) return false;
  for (int i = 1; i <= dim; ++i) s << Texte_reel(v(i)) << " ";
  return true;
}

// Writes the name as it was read: nothing here checks that a function of that name exists. False
// when no name could be read.
bool Nom_fonction(std::ostream& s)
{
  std::cout << "\n nom de la fonction nD  ? ";
  std::string nom;
  if (!Lit_nom(nom)) return false;
  s << nom << " ";
  return true;
}

// A time among TEMPS_0, TEMPS_t, TEMPS_tdt; false at the end of input.
bool Saisie_temps(std::ostream& s)
{
  std::cout << "\n TEMPS_0 (ou) TEMPS_t (ou) TEMPS_tdt ? ";
  while (true)
  {
    std::string nom;
    if (!Lit_nom(nom)) return false;
    if (Existe_nom_dure(nom))
    {
      s << " " << nom << " ";
      return true;
    }
    std::cout << "\n *** erreur, ce temps n'est pas reconnu, nouvelle valeur ? ";
  }
}

// With a single mesh nothing is asked or written and the answer is true, so callers go on as after
// a successful entry. With several, the mesh name goes just before the node number or the
// reference it qualifies.
bool Saisie_maillage(bool plusieurs_maillages, std::ostream& s, const char* question)
{
  if (!plusieurs_maillages) return true;
  std::cout << question;
  std::string nom;
  if (!Lit_nom(nom)) return false;
  s << " nom_mail= " << nom << " ";
  return true;
}

}  // namespace

bool PTorseurPonct::Info_commande_Charges(bool plusieurs_maillages, UtilLecture& entreePrinc)
{
  std::ofstream* fichier = entreePrinc.Commande_pointInfo();
  if (fichier == nullptr) return false;
  return Info_commande_Charges(plusieurs_maillages, *fichier);
}

// The order of the menus is the order of the record: resultant, moment, centre, then the optional
// weight function. False means a stop or the end of input, without telling which.
bool PTorseurPonct::Info_commande_Charges(bool plusieurs_maillages, std::ostream& sort)
{
  // The record is built here and copied to sort only at the end, so a stop in any menu leaves sort
  // untouched.
  std::ostringstream s;
  s << " TORSEUR_PONCT ";
  // resultant and moment
  const char* const cles[2][2] = {{" Re= ", " Re= Fonction_nD_Re: "}, {" Mo= ", " Mo= Fonction_nD_Mo: "}};
  const char* const titres[2] = {"\n --- definition de la resultante du torseur ---  ",
                                 "\n --- definition du moment du torseur ---  "};
  const char* const lignes_vecteur[3] = {"\n (1)  (defaut) valeur fixe ", "\n (2)  fonction nD ",
                                         "\n (3 ou f)  arret "};
  for (int k = 0; k < 2; ++k)
  {
    const int c = Choix(titres[k], lignes_vecteur, 3, "1", 2);
    if (c == 0) return false;
    // The row is the vector and the column the kind of value: k = 1 with choice 2 writes " Mo=
    // Fonction_nD_Mo: ", and the function name follows.
    s << cles[k][c - 1];
    if (c == 1 ? !Valeurs(s) : !Nom_fonction(s)) return false;
  }
  // centre
  const char* const lignes_centre[5] = {"\n (1)  (defaut) valeur fixe ", "\n (2)  fonction nD ",
                                        "\n (3)  position d'un noeud ", "\n (4)  centre de gravite d'une ref de noeuds ",
                                        "\n (5 ou f)  arret "};
  const int c = Choix("\n --- definition du centre du torseur ---  ", lignes_centre, 5, "1", 4);
  switch (c)
  {
    case 0: return false;
    case 1:
      s << " centre_= ";
      if (!Valeurs(s)) return false;
      break;
    case 2:
      s << " centre_= Fonction_nD_centre_: ";
      if (!Nom_fonction(s)) return false;
      break;
    case 3:
    {
      s << " centre_= centre_noeud_= ";
      if (!Saisie_maillage(plusieurs_maillages, s, "\n nom du maillage contenant le noeud ? ")) return false;
      std::cout << "\n numero du noeud ? ";
      double x = 0.;
      while (true)
      {
        if (!Lit_reel(x)) return false;
        // The number is read as a real, then must equal its integer part: 12 passes, 12.5 is asked
        // again, and 0 or -3 fail the first test.
        if (x >= 1. && x == static_cast<int>(x)) break;
        std::cout << "\n *** un numero de noeud est un entier positif, nouvelle valeur ? ";
      }
      s << " " << static_cast<int>(x) << " ";
      if (!Saisie_temps(s)) return false;
      break;
    }
    // Choix returns 0 to 4 here, so this branch is choice 4, the centre of gravity of a node
    // reference.
    default:
    {
      s << " centre_= centre_gravite_ref_= ";
      if (!Saisie_maillage(plusieurs_maillages, s, "\n nom du maillage contenant la reference ? ")) return false;
      std::cout << "\n nom de la reference de noeuds ? ";
      std::string ref;
      if (!Lit_nom(ref)) return false;
      s << " " << ref << " ";
      if (!Saisie_temps(s)) return false;
      break;
    }
  }
  // weight function
  const char* const lignes_poids[3] = {"\n (1)  oui ", "\n (2)  (defaut) non ", "\n (3 ou f)  arret "};
  // The default is 2, no weight function: the record then simply lacks the keyword.
  const int p = Choix("\n --- definition eventuelle d'une fonction poids ---  ", lignes_poids, 3, "2", 2);
  if (p == 0) return false;
  if (p == 1)
  {
    s << " Fonction_nD_Poids: ";
    if (!Nom_fonction(s)) return false;
  }
  sort << s.str();
  return true;
}
